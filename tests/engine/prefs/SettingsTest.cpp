#include "engine/prefs/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("korv-settings-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    Settings::Close();
    fs::remove_all(dir_);
  }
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
  EXPECT_EQ(Settings::GetString("ntp_port", ""), "1123");
  EXPECT_EQ(Settings::GetInt("neg", 0), -4);
  EXPECT_EQ(Settings::GetInt("text_num", 0), 77);
  EXPECT_EQ(Settings::GetString("absent", "d"), "d");

  Settings::SetOverride("ntp_host", "localhost");
  EXPECT_EQ(Settings::GetString("ntp_host", "pool"), "localhost");
  Settings::ClearOverrides();
  EXPECT_EQ(Settings::GetString("ntp_host", "pool"), "127.0.0.1");
}

TEST_F(SettingsTest, BadFilesAndValuesFallBackAndNeverLogValues) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {Case{"{ not json", "using defaults"}, Case{"[\"SECRETVALUE\"]", "using defaults"},
                        Case{R"({"k":{"a":"SECRETVALUE"}})", "\"k\""}, Case{R"({"k":["SECRETVALUE"]})", "\"k\""}}) {
    SCOPED_TRACE(c.text);
    Write(c.text);
    LogCapture cap;
    Settings::Open(dir_.string());
    EXPECT_EQ(Settings::GetString("k", "def"), "def");
    EXPECT_TRUE(cap.ContainsError(c.error));
    EXPECT_FALSE(cap.Contains("SECRETVALUE"));
  }
  Write(R"({"n":"SECRETVALUE","f":1.5})");
  LogCapture cap;
  Settings::Open(dir_.string());
  EXPECT_EQ(Settings::GetInt("n", 9), 9);
  EXPECT_EQ(Settings::GetInt("f", 9), 9);
  EXPECT_TRUE(cap.ContainsError("\"n\""));
  EXPECT_FALSE(cap.Contains("SECRETVALUE"));
}
