/*
 * Packs a text as gzip in Base64, with a digest of that Base64 in front unless the hash type is
 * `NONE`. Zip and UnzipAndVerify do the conversion, while GetZip and GetUnzip first ask
 * GetContentType whether there is anything to convert. Writer and reader must use the same hash
 * type, since the text does not name it.
 */
#include "foundation/storage/string_zip.hpp"

#include <array>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/format.hpp"
#include "engine/base/scope_guard.hpp"
#include "foundation/storage/encoding.hpp"

namespace hexfold::inline foundation::StringZip {

namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip wrapper.
constexpr int kGzipWindow = MAX_WBITS + 16;

// Feeds the whole input through zlib. None when the stream is broken, cut short or too long.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush) {
  stream.next_in = Bytes(input);
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::string block(4096, '\0');
  int status = Z_OK;
  // Each round yields up to 4096 bytes, so 10000 come as 4096, 4096 and 1808. Input that ends too
  // early gives an error status instead of Z_STREAM_END, which ends the loop with none.
  while (status == Z_OK) {
    stream.next_out = WritableBytes(block);
    stream.avail_out = static_cast<uInt>(block.size());
    status = step(&stream, flush);
    output.append(block, 0, block.size() - stream.avail_out);
    // Tested after each block, so a small input that unpacks to a huge text is dropped at most one
    // block past the limit.
    if (output.size() > kMaxUnpackedSize) return std::nullopt;
  }
  return status == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

std::string Pack(std::string_view text) {
  // The same limit as in Pump, so a text that could not be unpacked again is refused while the
  // caller still has it.
  if (text.size() > kMaxUnpackedSize) throw std::runtime_error("the text is too long to be read back");
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const ScopeGuard end([&stream] { deflateEnd(&stream); });
  return ToBase64(Pump(stream, text, deflate, Z_FINISH).value());
}

std::optional<std::string> Unpack(std::string_view payload) {
  const auto bytes = FromBase64(payload);
  if (!bytes) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
  const ScopeGuard end([&stream] { inflateEnd(&stream); });
  return Pump(stream, *bytes, inflate, Z_NO_FLUSH);
}

}  // namespace

std::string Zip(std::string_view text, HashType hashType) {
  if (text.empty()) return {};
  try {
    const std::string payload = Pack(text);
    return hashType == HashType::NONE ? payload : HashHelper::ComputeHash(payload, hashType) + payload;
  } catch (const std::exception& error) {
    throw std::runtime_error(Format("Error zip string: {0}", error.what()));
  }
}

std::string UnzipAndVerify(std::string_view text, HashType hashType) {
  if (text.empty()) return {};
  // A text shorter than the digest is taken whole as the digest. The payload is then empty, and
  // Unpack refuses it.
  const std::string_view digest = text.substr(0, HashHelper::GetHashLength(hashType));
  const std::string_view payload = text.substr(digest.size());
  auto unpacked = Unpack(payload);
  if (!unpacked) throw std::runtime_error("The text is not a packed save");
  if (hashType != HashType::NONE && digest != HashHelper::ComputeHash(payload, hashType)) {
    throw std::runtime_error("Data integrity check failed: hash mismatch");
  }
  return *std::move(unpacked);
}

// With `isZip` the text is tried as a bare payload, otherwise the digest is skipped first. The
// test unpacks the whole payload but does not compare the hash.
ContentType GetContentType(std::string_view text, HashType hashType, bool isZip) {
  if (text.empty()) return ContentType::Invalid;
  const std::size_t digestLength = HashHelper::GetHashLength(hashType);
  // The min keeps substr from throwing on short texts: "{}" with SHA256 leaves an empty payload,
  // fails to unpack and is then recognised as JSON.
  if (Unpack(isZip ? text : text.substr(std::min(digestLength, text.size())))) return ContentType::Compressed;
  return nlohmann::json::accept(text) ? ContentType::Json : ContentType::Invalid;
}

// Packed text is not JSON and comes back unchanged, so it is not packed twice.
std::string GetZip(std::string_view text, HashType hashType) {
  return GetContentType(text, hashType, true) == ContentType::Json ? Zip(text, hashType) : std::string(text);
}

// Text that is neither packed nor JSON also comes back as it is, so the caller has to validate the
// result.
std::string GetUnzip(std::string_view text, HashType hashType) {
  const bool isPacked = GetContentType(text, hashType, false) == ContentType::Compressed;
  return isPacked ? UnzipAndVerify(text, hashType) : std::string(text);
}

}  // namespace hexfold::inline foundation::StringZip
