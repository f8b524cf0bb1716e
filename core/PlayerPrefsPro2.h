#pragma once
// Whole objects kept in the preference store as enciphered text: JSON, TripleDES
// (two-key, ECB, PKCS7) under the key made from the save passphrase, then Base64.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"

// The preference entry name for a key: the MD5 digest of the key, read as UTF-8 with every
// invalid sequence replaced by U+FFFD.
std::string HashedKeyName(std::string_view key);

// The outcome of reading a stored object. On failure `value` is a freshly constructed T and
// `error` says what went wrong (never the key or the text).
template <class T>
struct ClassRead {
  T value{};
  bool ok = false;
  std::string error;
};

// How an object becomes JSON and back; one specialisation per stored type.
template <class T>
struct PrefsCodec;

template <>
struct PrefsCodec<GameData> {
  static std::string Write(const GameData& value);
  // False with error set when the text is not a record.
  static bool Read(std::string_view json, GameData& out, std::string& error);
};

class PlayerPrefsPro2 {
 public:
  // The 16-byte cipher key (MD5 of the passphrase).
  static inline std::array<std::uint8_t, 16> secret{};

  static void Init(std::string_view passphrase);

  // Stores the enciphered text under HashedKeyName(key); not flushed to disk here. False,
  // logged, with the stored entry unchanged, when the text is longer than a read accepts.
  template <class T>
  static bool SetClass(std::string_view key, const T& value) {
    return StoreText(key, Encipher(PrefsCodec<T>::Write(value)));
  }
  // The enciphered text of value, not stored (the key plays no part).
  template <class T>
  static std::string GetStringData(std::string_view key, const T& value) {
    return Encipher(PrefsCodec<T>::Write(value));
  }
  template <class T>
  static ClassRead<T> GetClass(std::string_view key) {
    ClassRead<T> r;
    std::string text;
    if (!ReadStoredText(key, text)) {
      r.error = "no stored entry";
      return r;
    }
    return GetClass_String<T>(key, text);
  }
  // Reads a given enciphered text (the key plays no part).
  template <class T>
  static ClassRead<T> GetClass_String(std::string_view key, std::string_view text) {
    ClassRead<T> r;
    if (text.size() > kMaxStoredTextBytes) {
      r.error = "the stored text is " + std::to_string(text.size()) + " bytes, more than the " +
                std::to_string(kMaxStoredTextBytes) + " a record may take";
      return r;
    }
    std::string json;
    if (!Decipher(text, json, r.error)) return r;
    r.ok = PrefsCodec<T>::Read(json, r.value, r.error);
    if (!r.ok) r.value = T{};
    return r;
  }

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Empties the whole preference store, settings and hand-off values included.
  static void DeleteAll();

  // Copies the stored text of key, exactly as stored, to the plain entry
  // "<key>_broken_<n>" (first free n) and returns that name; "" when there is no entry.
  static std::string BackupEntry(std::string_view key);
  // Keeps a given text the same way (a previous copy's unreadable record, for one).
  static std::string KeepAside(std::string_view key, const std::string& text);
  // The kept-aside entries of key, in number order.
  static std::vector<std::string> KeptAsideEntries(std::string_view key);

  // A record is some hundreds of kilobytes; text far past that is refused unread, so one
  // hostile entry cannot make every load and save take seconds.
  static constexpr std::size_t kMaxStoredTextBytes = 8u << 20;
  // The stored text of key exactly as stored; false when there is none.
  static bool ReadStoredText(std::string_view key, std::string& out);

  // The JSON text -> the stored form, and back. Decipher never fails loudly: a text that
  // is not Base64, not whole cipher blocks, badly padded or not UTF-8 gives false.
  static std::string Encipher(const std::string& json);
  static bool Decipher(std::string_view text, std::string& json, std::string& error);

  // Worker threads of the split cipher (1 = single-threaded).
  static void SetCipherThreads(int threads);
  static int CipherThreads();

 private:
  static bool StoreText(std::string_view key, std::string text);
};

// The stored form of a record under the current key, as the store and the cloud hold it.
inline std::string SaveCipherText(const GameData& record) {
  return PlayerPrefsPro2::Encipher(PrefsCodec<GameData>::Write(record));
}
