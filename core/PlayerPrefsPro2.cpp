/*
 * Keeps records in the preference store as enciphered text. Writing goes from JSON through the
 * cipher to a size check and a hashed entry name, and reading runs the same steps backwards. Init
 * must set the shared key before either direction is used. Unreadable texts can be copied to
 * plainly named entries, which are numbered so that they can be listed later.
 */
#include "core/PlayerPrefsPro2.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <utility>
#include <string>

#include "core/GameDataJson.h"
#include "engine/core/Debug.h"
#include "engine/crypto/Crypto.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace crypto = engine::crypto;

// Keeps the default between 1 and 8: 16 hardware threads give 8, and a reported 0 gives 1.
int DefaultCipherThreads() { return std::clamp(crypto::HardwareThreads(), 1, 8); }

std::atomic<int>& CipherThreadSetting() {
  static std::atomic<int> threads{DefaultCipherThreads()};
  return threads;
}

}  // namespace

// The name is made from the raw digest bytes, not hex digits. Changing the digest or the
// sanitising would leave existing entries unfound.
std::string HashedKeyName(std::string_view key) {
  const auto digest = crypto::Md5(key);
  return crypto::Utf8Sanitize(
      std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string PrefsCodec<GameData>::Write(const GameData& value) { return GameDataToJson(value); }

bool PrefsCodec<GameData>::Read(std::string_view json, GameData& out, std::string& error) {
  GameDataReadResult r = GameDataFromJson(json, out);
  if (!r.ok) error = r.error.empty() ? "the text is not a save record" : r.error;
  // A record with cut arrays still counts as read; the loss is only logged.
  if (r.ok && !r.cut.empty())
    engine::Debug::LogError("The save record's arrays " + r.cut + " held more than " +
                            std::to_string(kMaxStoredArrayLength) + " entries; cut to that length");
  return r.ok;
}

void PlayerPrefsPro2::Init(std::string_view passphrase) { secret = crypto::Md5(passphrase); }

std::string PlayerPrefsPro2::Encipher(const std::string& json) {
  return crypto::TripleDesEcbEncryptBase64(secret, json, CipherThreads());
}

bool PlayerPrefsPro2::Decipher(std::string_view text, std::string& json, std::string& error) {
  std::optional<crypto::Bytes> cipher = crypto::Base64Decode(text);
  if (!cipher) {
    error = "the stored text is not Base64";
    return false;
  }
  // A wrong key can by chance leave valid padding, so success here does not prove the text is a
  // record; the JSON read decides that.
  std::optional<crypto::Bytes> plain = crypto::TripleDesEcbDecrypt(secret, *cipher, CipherThreads());
  if (!plain) {
    error = "the stored text does not decipher (another key, cut short or damaged)";
    return false;
  }
  // Invalid UTF-8 is repaired rather than refused, leaving the JSON reader to judge the result.
  json = crypto::IsValidUtf8(*plain) ? std::move(*plain) : crypto::Utf8Sanitize(*plain);
  return true;
}

bool PlayerPrefsPro2::HasKey(std::string_view key) {
  return engine::PlayerPrefs::HasKey(HashedKeyName(key));
}

void PlayerPrefsPro2::DeleteKey(std::string_view key) {
  engine::PlayerPrefs::DeleteKey(HashedKeyName(key));
}

void PlayerPrefsPro2::DeleteAll() { engine::PlayerPrefs::DeleteAll(); }

bool PlayerPrefsPro2::ReadStoredText(std::string_view key, std::string& out) {
  const std::string name = HashedKeyName(key);
  // Asking first tells a missing entry from one that holds an empty text.
  if (!engine::PlayerPrefs::HasKey(name)) return false;
  out = engine::PlayerPrefs::GetString(name);
  return true;
}

std::string PlayerPrefsPro2::BackupEntry(std::string_view key) {
  std::string text;
  if (!ReadStoredText(key, text)) return "";
  return KeepAside(key, text);
}

std::string PlayerPrefsPro2::KeepAside(std::string_view key, const std::string& text) {
  if (text.size() > kMaxStoredTextBytes) {
    // A copy would make the store too large to be read back; the file that holds the text
    // is kept aside whole instead (the store keeps its previous copy until a good one is in).
    engine::Debug::LogError("The unreadable record is " + std::to_string(text.size()) +
                            " bytes, too large to keep in the store; the store file holding it is kept aside");
    return "";
  }
  std::string base(key);
  base += "_broken_";
  // If _broken_1 holds another text and _broken_2 is free, the copy goes to _broken_2. If
  // _broken_1 already holds this text, its name is returned and nothing is written.
  for (int n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    // The same damaged text met again on a later launch is kept once.
    if (engine::PlayerPrefs::HasKey(name)) {
      if (engine::PlayerPrefs::GetString(name) == text) return name;
      continue;
    }
    engine::PlayerPrefs::SetString(name, text);
    // Flushed at once, unlike StoreText, so the copy does not depend on a later save by the
    // caller.
    engine::PlayerPrefs::Save();
    return name;
  }
}

std::vector<std::string> PlayerPrefsPro2::KeptAsideEntries(std::string_view key) {
  const std::string base = std::string(key) + "_broken_";
  std::vector<std::pair<long, std::string>> found;
  for (std::string& name : engine::PlayerPrefs::Keys()) {
    // Also skips a name that is the bare prefix with no number after it.
    if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0) continue;
    long n = 0;
    const char* first = name.data() + base.size();
    const char* last = name.data() + name.size();
    const auto [p, ec] = std::from_chars(first, last, n);
    // The whole rest of the name must be a number that fits: "_broken_2" is listed, "_broken_2x"
    // is not.
    if (ec != std::errc() || p != last) continue;
    found.emplace_back(n, std::move(name));
  }
  // Sorting by the parsed number puts 2 before 10, which sorting by name would reverse.
  std::sort(found.begin(), found.end());
  std::vector<std::string> out;
  for (auto& [n, name] : found) out.push_back(std::move(name));
  return out;
}

bool PlayerPrefsPro2::StoreText(std::string_view key, std::string text) {
  // The limit applies to the enciphered Base64 text, which is about a third longer than the JSON.
  // A text of exactly the limit is accepted, as it is in GetClass_String.
  if (text.size() > kMaxStoredTextBytes) {
    // Stored, it would be refused at the next start and the progress lost with it.
    engine::Debug::LogError("The save record would take " + std::to_string(text.size()) +
                            " bytes stored, more than the " + std::to_string(kMaxStoredTextBytes) +
                            " a read accepts; the stored one is kept");
    return false;
  }
  engine::PlayerPrefs::SetString(HashedKeyName(key), text);
  return true;
}

void PlayerPrefsPro2::SetCipherThreads(int threads) {
  // Zero or a negative count restores the default; a positive one is taken as given, without the
  // default's cap of 8.
  CipherThreadSetting().store(threads > 0 ? threads : DefaultCipherThreads());
}

int PlayerPrefsPro2::CipherThreads() { return CipherThreadSetting().load(); }
