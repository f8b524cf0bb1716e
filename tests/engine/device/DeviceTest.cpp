/*
 * Checks what the program learns from its machine: language and country from the locale variables,
 * a device id, which links may be opened, the quit flag, and how dates and numbers are written per
 * culture. Device and Cultures keep process-wide state, so the DeviceTest fixture puts it back
 * after each case. The environment has a guard of its own in the case that changes it. The last
 * case goes without the fixture, works on real files in a temporary folder and restores the log
 * echo itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CsvFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Clock.h"
#include "engine/device/Culture.h"
#include "engine/device/Device.h"

using namespace engine;

namespace {

// Remembers the locale variables and puts them back when it goes out of scope, which also happens
// when an ASSERT leaves the test early.
class EnvGuard {
 public:
  EnvGuard() {
    // The text is copied because a later setenv or unsetenv may invalidate the pointer from
    // getenv. nullopt keeps a variable that was unset apart from one that was set but empty.
    for (const char* n : kNames) saved_.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);
  }
  ~EnvGuard() {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  // Leaves at most one of the variables set; a null name clears them all. Call it only while an
  // EnvGuard is alive, or the change outlasts the test.
  static void Only(const char* name, const char* value) {
    for (const char* n : kNames) unsetenv(n);
    if (name) setenv(name, value, 1);
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // Entry i belongs to kNames[i]; the destructor relies on that order.
  std::vector<std::optional<std::string>> saved_;
};

class DeviceTest : public ::testing::Test {
 protected:
  // googletest runs this after a failed ASSERT in the body too, so overrides do not reach the next
  // case.
  void TearDown() override {
    Device::ResetOverrides();
    Device::SetHeadless(false);
    Device::ClearQuitRequest();
    Cultures::SetCurrent("");
  }
};

}  // namespace

TEST_F(DeviceTest, LocaleNamesMapToLanguagesAndCountries) {
  struct Case {
    const char* locale;
    const char* language;
    const char* country;
  };
  // For Chinese the country picks the script: TW and HK give traditional, CN or no country
  // simplified. Anything after '.' or '@' is ignored. Language and country fail separately:
  // "xx_YY" falls back to English but keeps YY, while "en_123" keeps English and yields no
  // country.
  const std::vector<Case> cases = {
      {"ko_KR.UTF-8", "Korean", "KR"},
      {"en_US.UTF-8", "English", "US"},
      {"ja_JP.eucJP", "Japanese", "JP"},
      {"zh_CN.UTF-8", "ChineseSimplified", "CN"},
      {"zh_TW.UTF-8", "ChineseTraditional", "TW"},
      {"zh_HK", "ChineseTraditional", "HK"},
      {"zh", "ChineseSimplified", ""},
      {"fr_FR@euro", "French", "FR"},
      {"es_MX", "Spanish", "MX"},
      {"de_DE.UTF-8", "German", "DE"},
      {"pt_BR.UTF-8", "Portuguese", "BR"},
      {"ru_RU.UTF-8", "Russian", "RU"},
      {"it_IT", "Italian", "IT"},
      {"C", "English", ""},
      {"POSIX", "English", ""},
      {"C.UTF-8", "English", ""},
      {"", "English", ""},
      {"xx_YY", "English", "YY"},
      {"en_123", "English", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
    EXPECT_EQ(Device::CountryFromLocale(c.locale), c.country) << c.locale;
  }
}

TEST_F(DeviceTest, SystemFactsComeFromTheEnvironmentUnlessOverridden) {
  EnvGuard env;
  EnvGuard::Only("LANG", "ko_KR.UTF-8");
  EXPECT_EQ(Device::SystemLanguage(), "Korean");
  EXPECT_EQ(Device::CountryCode(), "KR");
  // LC_ALL wins over LANG, as for every other program.
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(Device::SystemLanguage(), "Japanese");
  EnvGuard::Only(nullptr, nullptr);
  EXPECT_EQ(Device::SystemLanguage(), "English");
  EXPECT_EQ(Device::CountryCode(), "");

  Device::SetSystemLanguage("Russian");
  Device::SetCountryCode("RU");
  Device::SetModel("Test Rig");
  Device::SetVersion("9.9.9");
  Device::SetUniqueIdentifier("abc");
  EXPECT_EQ(Device::SystemLanguage(), "Russian");
  EXPECT_EQ(Device::CountryCode(), "RU");
  EXPECT_EQ(Device::Model(), "Test Rig");
  EXPECT_EQ(Device::Version(), "9.9.9");
  EXPECT_EQ(Device::UniqueIdentifier(), "abc");
  Device::ResetOverrides();
  // The locale variables are still unset here, so with the override gone the answer is the English
  // fallback and not the Korean or Japanese seen earlier.
  EXPECT_EQ(Device::SystemLanguage(), "English");
  EXPECT_EQ(Device::Version(), "1.0.0");
  EXPECT_FALSE(Device::Model().empty());
}

TEST_F(DeviceTest, UniqueIdentifierIsStableAcrossCalls) {
  // The process id in the name keeps test programs running side by side out of each other's
  // folder.
  const auto dir = std::filesystem::temp_directory_path() / ("korv-device-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  Device::SetDataFolder(dir.string());
  const std::string id = Device::UniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(Device::UniqueIdentifier(), id);
  // Never the raw system id.
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string raw;
    // A system without this file fails the read and skips the check.
    if (in >> raw) {
      // Looks for the last 12 of the 32 characters, so an id that shares just its tail with the
      // system's is caught as well as a full copy.
      EXPECT_EQ(raw.find(id.substr(20)), std::string::npos);
    }
  }
  // The folder setting is changed before the directory is deleted, so it does not go on naming a
  // path that is gone.
  Device::SetDataFolder("");
  std::filesystem::remove_all(dir);
}

TEST_F(DeviceTest, OpenUrlTakesOnlyWebLinks) {
  std::vector<std::string> opened;
  // The recorder stands in for the real opener, so no browser starts. It holds a reference to the
  // local vector and must be replaced before that goes out of scope.
  Device::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
  LogCapture cap;
  // Besides other schemes, the rows cover a scheme with no host, blanks and a newline inside the
  // link, and text that a command line would take for an option.
  for (const std::string bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "http://",
                                "https://", "", "-h", "http://a b", "http://x\n--help", "xdg-open http://x"}) {
    Device::OpenUrl(bad);
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(cap.ContainsError("refused"));
  Device::OpenUrl("https://example.com/page?a=1");
  Device::OpenUrl("HTTP://example.com");
  // The scheme is matched without regard to case, and the link is handed on exactly as given.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/page?a=1", "HTTP://example.com"}));

  Device::SetUrlOpener(nullptr);
  Device::SetHeadless(true);
  // Emptied so that only the next call can satisfy the check on the log.
  cap.Clear();
  Device::OpenUrl("https://example.com/x");
  EXPECT_TRUE(cap.Contains("https://example.com/x"));
}

TEST_F(DeviceTest, QuitRaisesAFlagForTheRunner) {
  EXPECT_FALSE(Device::QuitRequested());
  Device::Quit();
  EXPECT_TRUE(Device::QuitRequested());
  Device::ClearQuitRequest();
  EXPECT_FALSE(Device::QuitRequested());
}

// The general date form is the culture's; the invariant one (the stored "TIME_SAVE") is not.
TEST_F(DeviceTest, CultureFormatsTheGeneralDateForm) {
  // Hour 9 shows whether the hour is padded: 09:05:03 by default, 9:05:03 under RU. The second
  // date, 2 January, shows the order of day and month: 01/02 against 02.01.
  const DateTime t = MakeDateTime(2026, 12, 27, 9, 5, 3);
  const DateTime evening = MakeDateTime(2027, 1, 2, 23, 59, 59);
  Cultures::SetCurrent("");
  EXPECT_EQ(Cultures::FormatGeneralDate(t), "12/27/2026 09:05:03");
  EXPECT_EQ(Cultures::FormatGeneralDate(evening), "01/02/2027 23:59:59");
  Cultures::SetCurrent("RU");
  EXPECT_EQ(Cultures::FormatGeneralDate(t), "27.12.2026 9:05:03");
  EXPECT_EQ(Cultures::FormatGeneralDate(evening), "02.01.2027 23:59:59");
  // RU is still current here, and this function must not follow it.
  EXPECT_EQ(FormatGeneral(t), "12/27/2026 09:05:03");
  Cultures::SetCurrent("");
}

TEST_F(DeviceTest, TheEngineResetPutsTheCultureBack) {
  Cultures::SetCurrent("RU");
  // Shows first that RU really changes the grouping; without that, the last check would pass even
  // if Init reset nothing.
  ASSERT_NE(Cultures::FormatGrouped(1234567), "1,234,567");
  engine::Engine::Init();
  EXPECT_EQ(Cultures::FormatGrouped(1234567), "1,234,567");
}

TEST_F(DeviceTest, CultureFormatsNumbers) {
  struct Case {
    const char* culture;
    int64_t value;
    const char* grouped;
  };
  // INT64_MIN has no positive counterpart in 64 bits, so a formatter that simply negates the value
  // would overflow. The RU separator C2 A0 is a no-break space in UTF-8; its literals are split
  // because the digits after \xA0 would otherwise be read as part of the escape.
  const std::vector<Case> cases = {
      {"", 0, "0"},
      {"", 999, "999"},
      {"", 1000, "1,000"},
      {"", -1234567, "-1,234,567"},
      {"", INT64_MIN, "-9,223,372,036,854,775,808"},
      {"", INT64_MAX, "9,223,372,036,854,775,807"},
      {"RU", 1234567, "1\xC2\xA0" "234\xC2\xA0" "567"},
      {"ru", -1000, "-1\xC2\xA0" "000"},
  };
  for (const auto& c : cases) {
    Cultures::SetCurrent(c.culture);
    EXPECT_EQ(Cultures::FormatGrouped(c.value), c.grouped) << c.culture << " " << c.value;
  }
  Cultures::SetCurrent("");
  EXPECT_EQ(Cultures::Current().decimal, ".");
  EXPECT_EQ(Cultures::FormatFixed(3.14159, 2), "3.14");
  // The value rounds to zero, and the minus sign must go with it.
  EXPECT_EQ(Cultures::FormatFixed(-0.001, 2), "0.00");
  EXPECT_EQ(Cultures::FormatFixed(12.0, 1), "12.0");
  Cultures::SetCurrent("RU");
  EXPECT_EQ(Cultures::Current().name, "RU");
  EXPECT_EQ(Cultures::FormatFixed(0.35, 2), "0,35");
  LogCapture cap;
  Cultures::SetCurrent("XX");
  // RU was current just before, so the comma shows that an unknown name falls back to the default
  // rather than keeping the previous culture.
  EXPECT_EQ(Cultures::Current().group, ",");
  EXPECT_TRUE(cap.ContainsError("XX"));
}

// The files the start reads beside the store are read only when they are regular files of
// sane size: a FIFO in their place returns at once (a blocking open would hang the start),
// a huge sparse file is refused unread, and the device id is then made for this run only
// without writing through what stands there.
TEST(DeviceFiles, TheDeviceIdAndTheSpriteListAreReadOnlyFromRegularFilesOfSaneSize) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("korv-devfiles-" + std::to_string(::getpid()));
  // A folder left by an earlier run with the same process id would make create and mkfifo meet old
  // files.
  fs::remove_all(dir);
  fs::create_directories(dir);
  Debug::SetEchoToStderr(false);
  const auto makeFifo = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
  const auto makeHuge = [](const fs::path& p) {
    // The temporary stream closes at the end of this statement, so the file exists with its one
    // byte before resize_file extends it.
    std::ofstream(p) << "x";
    fs::resize_file(p, 4ull << 30);  // sparse: 4 GiB that take no room
  };
  // Each lambda has its own type, so both are wrapped in std::function to share one list.
  for (const auto& make : {std::function<void(const fs::path&)>(makeFifo), std::function<void(const fs::path&)>(makeHuge)}) {
    // mkfifo fails on a path that exists, so the previous round's file has to go first.
    fs::remove(dir / "device-id");
    make(dir / "device-id");
    LogCapture log;
    const std::string id = Device::FolderIdentifier(dir.string());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(log.ContainsError("device-id"));
    // Two calls giving two ids show that nothing was stored; with a usable file, as at the end of
    // this test, they agree.
    EXPECT_NE(Device::FolderIdentifier(dir.string()), id);  // not kept: made for this run only
    EXPECT_FALSE(fs::is_regular_file(dir / "device-id") && fs::file_size(dir / "device-id") == 33u);

    fs::remove(dir / "sprites.csv");
    make(dir / "sprites.csv");
    int rows = 0;
    // The refusal has to come before the first row, so the callback must not have run at all.
    EXPECT_EQ(CsvFile::Load((dir / "sprites.csv").string(), [&](const CsvRow&) { ++rows; }), -1);
    EXPECT_EQ(rows, 0);
  }
  // A sound id is kept and read back.
  fs::remove(dir / "device-id");
  // With the path free again, the first call stores the id it makes and the second reads it back.
  const std::string id = Device::FolderIdentifier(dir.string());
  EXPECT_EQ(Device::FolderIdentifier(dir.string()), id);
  Debug::SetEchoToStderr(true);
  fs::remove_all(dir);
}
