#pragma once
// Digests, the save cipher, Base64 and UTF-8 repair. OpenSSL stays behind this header.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::crypto {

using Bytes = std::string;  // raw byte buffer

std::array<uint8_t, 16> Md5(std::string_view data);
std::array<uint8_t, 32> Sha256(std::string_view data);
std::array<uint8_t, 32> HmacSha256(std::string_view key, std::string_view data);
std::string ToHex(std::span<const uint8_t> bytes);  // lower case

// Two-key TripleDES (EDE, K1 = first 8 bytes, K2 = last 8, K3 = K1), ECB, PKCS7 padding.
// threads > 1 splits whole blocks across the shared cipher pool; the output is
// byte-identical to threads == 1.
Bytes TripleDesEcbEncrypt(const std::array<uint8_t, 16>& key, std::string_view plain, int threads = 1);
// Base64Encode(TripleDesEcbEncrypt(key, plain, threads)), with each piece of the split
// encoded where it was enciphered, so the caller's thread does only its own share of both.
std::string TripleDesEcbEncryptBase64(const std::array<uint8_t, 16>& key, std::string_view plain, int threads = 1);
// nullopt when the input is empty, not a whole number of blocks, or its padding is invalid.
std::optional<Bytes> TripleDesEcbDecrypt(const std::array<uint8_t, 16>& key, std::string_view cipher,
                                         int threads = 1);

std::string Base64Encode(std::string_view data);           // standard alphabet, '=' padding
std::optional<Bytes> Base64Decode(std::string_view text);  // strict: wrong chars/length/padding -> nullopt

// Invalid sequences become U+FFFD, one per maximal subpart (the usual decoder rule).
std::string Utf8Sanitize(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

// Threads worth using for the cipher (1 on a single-core machine).
int HardwareThreads();

}  // namespace engine::crypto
