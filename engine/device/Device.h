#pragma once
// Facts about the machine the game runs on, each overridable by tests and the headless runner.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Device {
 public:
  // 32 lower-case hex digits: a one-way id derived from /etc/machine-id (or
  // /var/lib/dbus/machine-id), else an id generated once and kept in the data folder ("device-id").
  static std::string UniqueIdentifier();
  // "English", "Korean", "ChineseTraditional", ... from LC_ALL / LC_MESSAGES / LANG.
  static std::string SystemLanguage();
  static std::string Model();
  static std::string CountryCode();  // "KR" from the locale; "" when unknown
  static std::string Version();      // the game's version text
  // The platform family the game was built for: "Android", "WebGL", "iOS", "Mac",
  // "Windows", else "Unknown" (desktop Unix).
  static std::string OperatingSystem();
  // "<system> <release> <machine>" of the running kernel, "Unknown" when it cannot be read.
  static std::string KernelText();

  static void SetUniqueIdentifier(std::string id);
  static void SetSystemLanguage(std::string language);
  static void SetModel(std::string model);
  static void SetCountryCode(std::string code);
  static void SetVersion(std::string version);
  static void ResetOverrides();

  // Where a generated device id is kept (PlayerPrefs::Open sets it to the prefs folder).
  static void SetDataFolder(std::string folder);
  // The id kept in "<folder>/device-id", made and stored when missing or damaged (exposed
  // for tests; UniqueIdentifier uses it only without a machine id).
  static std::string FolderIdentifier(const std::string& folder);

  // Pure mappings of a locale name such as "ko_KR.UTF-8" (exposed for tests).
  static std::string LanguageFromLocale(std::string_view locale);
  static std::string CountryFromLocale(std::string_view locale);

  // Opens an http(s) URL in the desktop browser (xdg-open, no shell). Other schemes are
  // refused and logged. Headless: logged only.
  static void OpenUrl(const std::string& url);
  static void SetHeadless(bool headless);
  static bool IsHeadless();
  // Replaces the browser launch (tests); an empty function restores it.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  static void Quit();  // asks the runner to stop at the end of the frame
  // From now on SIGTERM, SIGINT and SIGHUP ask to quit (as Quit) instead of ending the
  // process at once.
  static void QuitOnTerminate();
  static bool QuitRequested();
  static void ClearQuitRequest();
};

}  // namespace engine
