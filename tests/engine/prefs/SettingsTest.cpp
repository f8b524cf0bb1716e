/*
 * Checks what settings lookups give when settings.json is missing, good, broken or holds values of
 * the wrong type. A test writes the file into a scratch directory, opens that directory, then
 * compares the values, the load error and the captured log. The settings are static state shared
 * by the tests, so the fixture closes them after each one. Two kinds of trouble are kept apart: an
 * unusable file makes Open return false, while a single value of the wrong type falls back to the
 * caller's default.
 */
#include "engine/prefs/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>
#include <string>

#include "engine/core/Debug.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's directory.
    // Removing it first clears what an earlier process with the same id may have left.
    dir_ = fs::temp_directory_path() / ("korv-settings-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    Settings::Close();
    fs::remove_all(dir_);
  }
  // The stream closes at the end of the scope, so the text is in the file before a following Open
  // reads it. Earlier text is replaced whole.
  void Write(std::string_view text) {
    std::ofstream out(dir_ / "settings.json", std::ios::trunc);
    out << text;
  }
  fs::path dir_;
};

}  // namespace

TEST_F(SettingsTest, MissingFileGivesDefaults) {
  LogCapture cap;
  Settings::Open(dir_.string());
  EXPECT_EQ(Settings::GetString("save_passphrase", "QUENDRAVIM"), "QUENDRAVIM");
  EXPECT_EQ(Settings::GetInt("ntp_port", 123), 123);
  EXPECT_TRUE(cap.Errors().empty());
}

TEST_F(SettingsTest, FileValuesAndOverridesWinOverDefaults) {
  Write(R"({"ntp_host":"127.0.0.1","ntp_port":1123,"ratio":0.5,"neg":-4,"text_num":"77"})");
  Settings::Open(dir_.string());
  EXPECT_EQ(Settings::GetString("ntp_host", "pool"), "127.0.0.1");
  EXPECT_EQ(Settings::GetInt("ntp_port", 123), 1123);
  // Numbers and text convert both ways: 1123 is read as "1123" here, and "77" as 77 below.
  EXPECT_EQ(Settings::GetString("ntp_port", ""), "1123");
  EXPECT_EQ(Settings::GetInt("neg", 0), -4);
  EXPECT_EQ(Settings::GetInt("text_num", 0), 77);
  EXPECT_EQ(Settings::GetString("absent", "d"), "d");

  Settings::SetOverride("ntp_host", "localhost");
  EXPECT_EQ(Settings::GetString("ntp_host", "pool"), "localhost");
  // Dropping the override uncovers the file's value again without another Open.
  Settings::ClearOverrides();
  EXPECT_EQ(Settings::GetString("ntp_host", "pool"), "127.0.0.1");
}

// A settings file that exists but cannot be used is an error the caller must stop on (the
// built-in passphrase would read the save wrongly); the message names the file and what is
// wrong, never a value.
TEST_F(SettingsTest, AnUnusableFileIsReportedWithItsNameAndNeverItsValues) {
  struct Case {
    const char* name;
    // Returns void because ASSERT_EQ, used in the fifo case, needs a function that does.
    std::function<void()> make;
    const char* error;
  };
  const fs::path file = dir_ / "settings.json";
  // Keeps the pointer, not a copy of the text. That holds because the cases pass string literals,
  // which live as long as the program.
  auto text = [&](const char* t) { return [this, t] { Write(t); }; };
  const std::vector<Case> cases = {
      {"not json", text("{ not json"), "line 1, column 4"},
      {"trailing comma", text("{\"save_passphrase\": \"SECRETVALUE\",\n}"), "line 2, column 1"},
      {"cut in a value", text("{\"save_passphrase\": \"SECRETVAL"), "not valid JSON"},
      {"array", text("[\"SECRETVALUE\"]"), "not a JSON object"},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
      {"device", [&] { fs::create_symlink("/dev/zero", file); }, "not a regular file"},
      {"huge", [&] { std::ofstream(file).close(); fs::resize_file(file, 8u << 20); }, "bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes a link itself, not its target. The name must be free, as mkfifo and create_symlink
    // fail on one that exists.
    fs::remove(file);
    c.make();
    LogCapture cap;
    EXPECT_FALSE(Settings::Open(dir_.string()));
    const std::string error = Settings::LoadError();
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // In the trailing comma case the passphrase stands before the fault, so this also shows that
    // no part of a broken file is kept.
    EXPECT_EQ(Settings::GetString("save_passphrase", "def"), "def");
    EXPECT_TRUE(cap.ContainsError("settings.json"));
    EXPECT_FALSE(cap.Contains("SECRET"));
    EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
  }
  fs::remove(file);
  EXPECT_TRUE(Settings::Open(dir_.string()));
  EXPECT_EQ(Settings::LoadError(), "");
}

TEST_F(SettingsTest, BadValuesFallBackAndNeverLogValues) {
  for (const char* text : {R"({"k":{"a":"SECRETVALUE"}})", R"({"k":["SECRETVALUE"]})"}) {
    SCOPED_TRACE(text);
    Write(text);
    LogCapture cap;
    EXPECT_TRUE(Settings::Open(dir_.string()));
    EXPECT_EQ(Settings::GetString("k", "def"), "def");
    EXPECT_TRUE(cap.ContainsError("\"k\""));
    EXPECT_FALSE(cap.Contains("SECRETVALUE"));
  }
  Write(R"({"n":"SECRETVALUE","f":1.5})");
  LogCapture cap;
  Settings::Open(dir_.string());
  EXPECT_EQ(Settings::GetInt("n", 9), 9);
  // 1.5 is not cut to 1: a number with a fraction falls back like text does.
  EXPECT_EQ(Settings::GetInt("f", 9), 9);
  EXPECT_TRUE(cap.ContainsError("\"n\""));
  EXPECT_FALSE(cap.Contains("SECRETVALUE"));
}

// A key that must be text (a passphrase) holding anything else, or a settings file that is a
// link to nothing, makes the file unusable: running on the built-in value would misread the
// save. Elsewhere such a value only falls back.
TEST_F(SettingsTest, ATextKeyWithoutTextAndADanglingLinkAreUnusable) {
  static constexpr std::string_view kText[] = {"secret"};
  for (const char* value : {"null", "{}", "true", "[]", "[\"x\"]", "\"\""}) {
    SCOPED_TRACE(value);
    Write(std::string(R"({"secret": )") + value + "}");
    EXPECT_FALSE(Settings::Open(dir_.string(), kText));
    EXPECT_NE(Settings::LoadError().find("\"secret\""), std::string::npos) << Settings::LoadError();
    EXPECT_TRUE(Settings::Open(dir_.string()));  // not a text key here: the default serves
  }
  Write(R"({"secret": "ABC", "other": null})");
  EXPECT_TRUE(Settings::Open(dir_.string(), kText));
  EXPECT_EQ(Settings::GetString("secret", "def"), "ABC");

  fs::remove(dir_ / "settings.json");
  // gone.json is not created, so a check that follows the link would find no file and quietly
  // serve the defaults, which is right only for the last step here.
  fs::create_symlink(dir_ / "gone.json", dir_ / "settings.json");
  EXPECT_FALSE(Settings::Open(dir_.string(), kText));
  EXPECT_NE(Settings::LoadError().find("link"), std::string::npos) << Settings::LoadError();
  fs::remove(dir_ / "settings.json");
  EXPECT_TRUE(Settings::Open(dir_.string(), kText));  // no file at all: the defaults
}
