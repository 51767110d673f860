/*
 * Converts bytes to Base64 and back, and to hexadecimal digests, with OpenSSL doing the work.
 * GetHashLength and ComputeHash both go through DigestOf, so a reader can cut a digest off the
 * front of a text by its length alone.
 */
#include "foundation/storage/encoding.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace hexfold::inline foundation {

namespace {

// `NONE` has no digest and would throw here, so both callers deal with it first.
const EVP_MD* DigestOf(HashType type) {
  switch (type) {
    case HashType::MD5:
      return EVP_md5();
    case HashType::SHA1:
      return EVP_sha1();
    case HashType::SHA256:
      return EVP_sha256();
    case HashType::SHA384:
      return EVP_sha384();
    case HashType::SHA512:
      return EVP_sha512();
    default:
      throw std::out_of_range("Undefined algorithm");
  }
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing zero byte, hence the extra place and the pop_back. For 4
  // bytes that is 8 + 1, cut back to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  text.pop_back();
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Counts from the first '=' to the end: "QQ==" gives 2, and "Q=Q=" gives 3 and is refused.
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  const int count = EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
  if (count != static_cast<int>(bytes.size())) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes, so "QQ==" yields 3 bytes, of which 1 is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::size_t HashHelper::GetHashLength(HashType type) {
  // Two digits for a byte: the 32 bytes of SHA256 make 64 characters.
  return type == HashType::NONE ? 0 : 2 * static_cast<std::size_t>(EVP_MD_get_size(DigestOf(type)));
}

std::string HashHelper::ComputeHash(std::string_view input, HashType type) {
  if (type == HashType::NONE) return std::string(input);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  if (EVP_Digest(input.data(), input.size(), digest.data(), &size, DigestOf(type), nullptr) != 1) {
    throw std::runtime_error("The digest is not available");
  }
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

}  // namespace hexfold::inline foundation
