#pragma once

// A password cipher for texts: the Base64 of "ABENC1", a salt, an initialisation vector and the AES-256-CBC ciphertext,
// with the key from PBKDF2.

#include <optional>
#include <string>
#include <string_view>

namespace hexfold::inline foundation::CryptoString {

// Throws `std::invalid_argument` when either is empty.
std::string Encrypt(std::string_view plainText, std::string_view password);
// None for a wrong password, as far as the padding shows it, and for anything that `Encrypt` did not make.
std::optional<std::string> TryDecrypt(std::string_view encryptedText, std::string_view password);
bool IsEncrypted(std::string_view text);

}  // namespace hexfold::inline foundation::CryptoString
