/*
 * Checks the packed and encrypted text formats against something other than themselves: packed
 * text goes through shell tools in both directions, and one ciphertext is a fixed string. The
 * packed layout is a hex digest followed by the base64 of a gzip stream. Damaged, oversized and
 * wrongly keyed inputs must each be refused.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/format.hpp"
#include "engine/headless/temp_folder.hpp"
#include "foundation/storage/crypto_string.hpp"
#include "foundation/storage/string_zip.hpp"
#include "foundation/utilities/text.hpp"

namespace hexfold {

namespace {

constexpr std::string_view kDocument = R"({"coins": 500, "name": "Гравець"})";

// What a shell script prints, given the input as the file "in".
std::string Shell(std::string_view script, std::string_view input = {}) {
  const TempFolder folder;
  folder.Write("in", input);
  // The parentheses send the output of every command in the script to "out", not just that of the
  // last one. Each path in a script is relative to the temporary folder.
  EXPECT_EQ(std::system(Format("cd '{0}' && ({1}) > out", folder.Path().string(), script).c_str()), 0) << script;
  return folder.Read("out");
}

TEST(PackedSave, IsWhatTheStandardToolsReadAndWrite) {
  // The lengths are in hex characters, two for each byte: MD5 has 16 bytes, so its digest takes
  // 32.
  const std::pair<HashType, int> kDigests[] = {{HashType::MD5, 32},
                                               {HashType::SHA1, 40},
                                               {HashType::SHA256, 64},
                                               {HashType::SHA384, 96},
                                               {HashType::SHA512, 128}};
  for (const auto& [type, length] : kDigests) {
    // For MD5 this gives "md5sum | head -c 32", which cuts off the file name and line end that the
    // tool prints after the digest.
    const std::string digest = Format("{0}sum | head -c {1}", ToLowerAscii(ToString(type)), length);
    const std::string theirs = Shell("gzip < in | base64 -w0 > body; cat body | " + digest + "; cat body", kDocument);
    EXPECT_EQ(StringZip::GetUnzip(theirs, type), kDocument);

    const std::string ours = StringZip::GetZip(kDocument, type);
    const std::string body = ours.substr(static_cast<std::size_t>(length));
    EXPECT_EQ(Shell("base64 -d in | gunzip", body), kDocument);
    // The digest is taken over the base64 text, not over the document or the gzip bytes.
    EXPECT_EQ(Shell(Format("cat in | {0}", digest), body).append(body), ours);
  }
}

TEST(PackedSave, IsKnownByItsContentAndCheckedByItsDigest) {
  using namespace StringZip;
  const std::string bare = Zip(kDocument, HashType::NONE);
  EXPECT_EQ(GetUnzip(bare, HashType::NONE), kDocument);
  // Text that is already packed comes back unchanged instead of being packed twice.
  EXPECT_EQ(GetZip(bare, HashType::NONE), bare);
  EXPECT_EQ(GetContentType("5", HashType::SHA256, false), ContentType::Json);
  // Eight base64 characters hold at most six bytes, so the cut falls in the eight-byte gzip
  // trailer and the stream is incomplete.
  EXPECT_EQ(GetContentType(bare.substr(0, bare.size() - 8), HashType::NONE, false), ContentType::Invalid);
  // 32 zeros have the length of an MD5 digest, so the body is found in its place and only the
  // comparison fails.
  EXPECT_THAT([&] { GetUnzip(std::string(32, '0') + bare, HashType::MD5); },
              testing::ThrowsMessage<std::runtime_error>("Data integrity check failed: hash mismatch"));
}

TEST(PackedSave, DoesNotInflateWithoutBound) {
  // Twenty million zero bytes shrink to a small input, so the limit has to act on the unpacked
  // size.
  const std::string bomb = Shell("head -c 20000000 /dev/zero | gzip -1 | base64 -w0");
  EXPECT_EQ(StringZip::GetContentType(bomb, HashType::NONE, false), ContentType::Invalid);
  EXPECT_ANY_THROW(StringZip::Zip(std::string(StringZip::kMaxUnpackedSize + 1, ' '), HashType::NONE))
      << "nor is a save written that could not be read";
}

TEST(CryptoString, RoundTripsAndReadsACiphertextMadeElsewhere) {
  const std::string secret = CryptoString::Encrypt(kDocument, "password");
  EXPECT_TRUE(CryptoString::IsEncrypted(secret));
  // Equal text and password still give different ciphertexts, so two of them can't be compared to
  // see whether their contents match.
  EXPECT_NE(secret, CryptoString::Encrypt(kDocument, "password"));
  EXPECT_EQ(CryptoString::TryDecrypt(secret, "password"), kDocument);
  EXPECT_THROW(CryptoString::Encrypt(kDocument, ""), std::invalid_argument);

  constexpr std::string_view kForeign = "QUJFTkMxMDEyMzQ1Njc4OWFiY2RlZmZlZGNiYTk4NzY1NDMyMTBTY4JmgFndr/lb3xBQU6Wa";
  EXPECT_EQ(CryptoString::TryDecrypt(kForeign, "password"), "hexfold");
  // A wrong password or a cut ciphertext gives an empty optional, whereas encrypting with an empty
  // password throws.
  EXPECT_EQ(CryptoString::TryDecrypt(kForeign, "wrong"), std::nullopt);
  EXPECT_EQ(CryptoString::TryDecrypt(kForeign.substr(0, 40), "password"), std::nullopt);
  EXPECT_FALSE(CryptoString::IsEncrypted(kDocument));
}

}  // namespace

}  // namespace hexfold
