#pragma once
// Deployment settings (endpoints, ids, passphrases): "<folder>/settings.json", a flat JSON
// object of string or number values. A missing key or file gives the caller's default.
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  // False when settings.json exists but cannot be used (not a regular file, too large, not a
  // JSON object): the game must not run on the built-in values, which would read the save
  // under the wrong passphrase. The defaults stay in force; LoadError() says what is wrong.
  // textKeys: keys that, when the file has them, must hold a non-empty string (a passphrase
  // of null or "" would silently put the built-in one in force); anything else there makes
  // the file unusable like a parse failure.
  static bool Open(const std::string& folder, std::span<const std::string_view> textKeys = {});
  static std::string LoadError();
  static constexpr const char* kFileName = "settings.json";
  static std::string GetString(std::string_view key, std::string_view def);
  static int GetInt(std::string_view key, int def);
  static void SetOverride(std::string_view key, std::string_view value);  // tests
  static void ClearOverrides();
  static void Close();  // forgets the file and the overrides
};

}  // namespace engine
