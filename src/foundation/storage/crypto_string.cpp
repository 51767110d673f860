/*
 * Turns a text into a self-contained encrypted string and back. Encrypt draws a new salt and
 * vector for each call, and Cipher derives the key from the salt and the password, so equal texts
 * give different results. TryDecrypt finds both in the preamble and runs Cipher the other way. A
 * failed decryption is an empty optional, a failed encryption an exception.
 */
#include "foundation/storage/crypto_string.hpp"

#include <array>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "foundation/storage/encoding.hpp"

namespace hexfold::inline foundation::CryptoString {

namespace {

constexpr std::string_view kHeader = "ABENC1";
constexpr int kSaltSize = 16;
constexpr int kVectorSize = 16;
constexpr int kKeySize = 32;
// The count is not stored in the text, so a change here makes what was encrypted before
// unreadable.
constexpr int kIterations = 100;
constexpr std::size_t kPreambleSize = kHeader.size() + kSaltSize + kVectorSize;

// Cast to int for EVP_CipherInit, which takes 0 for decryption and 1 for encryption, so the order
// matters.
enum class Direction { Decrypt, Encrypt };

// The preamble is the header, the salt and the initialisation vector.
std::optional<std::string> Cipher(Direction direction, std::string_view preamble, std::string_view input,
                                  std::string_view password) {
  const unsigned char* salt = Bytes(preamble) + kHeader.size();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  std::array<unsigned char, kKeySize> key{};
  // CBC padding adds 1 to 16 bytes: a text of 20 becomes 32, with 16 in `body` and 16 in `tail`.
  // The resize below drops the spare room.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  const bool succeeded = context &&
                         PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, kSaltSize,
                                           kIterations, EVP_sha256(), kKeySize, key.data()) == 1 &&
                         EVP_CipherInit(context.get(), EVP_aes_256_cbc(), key.data(), salt + kSaltSize,
                                        static_cast<int>(direction)) == 1 &&
                         EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input),
                                          static_cast<int>(input.size())) == 1 &&
                         EVP_CipherFinal(context.get(), WritableBytes(output) + body, &tail) == 1;
  if (!succeeded) return std::nullopt;
  output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
  return output;
}

}  // namespace

std::string Encrypt(std::string_view plainText, std::string_view password) {
  if (plainText.empty()) throw std::invalid_argument("CryptoString Plain text is empty");
  if (password.empty()) throw std::invalid_argument("CryptoString Password is empty");
  std::string preamble(kHeader);
  preamble.resize(kPreambleSize);
  if (RAND_bytes(WritableBytes(preamble) + kHeader.size(), kSaltSize + kVectorSize) != 1) {
    throw std::runtime_error("No random source is available");
  }
  return ToBase64(preamble + Cipher(Direction::Encrypt, preamble, plainText, password).value());
}

std::optional<std::string> TryDecrypt(std::string_view encryptedText, std::string_view password) {
  const std::string bytes = FromBase64(encryptedText).value_or("");
  // Cipher reads the salt and the vector without a length check, so anything under 6 + 16 + 16 =
  // 38 bytes must stop here. Text that is not Base64 has become empty and stops too.
  if (password.empty() || bytes.size() < kPreambleSize || !bytes.starts_with(kHeader)) return std::nullopt;
  return Cipher(Direction::Decrypt, bytes, std::string_view(bytes).substr(kPreambleSize), password);
}

// Tests the header alone, so true does not promise that TryDecrypt will succeed.
bool IsEncrypted(std::string_view text) { return FromBase64(text).value_or("").starts_with(kHeader); }

}  // namespace hexfold::inline foundation::CryptoString
