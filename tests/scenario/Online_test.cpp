// The start-up chain and the coupon page against the loopback web and time servers.
#include <array>
#include <string>

#include "core/DataStream_PFB.h"
#include "core/GameDataJson.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "scenario/OnlineFixture.h"
#include "services/Policy_Main.h"

namespace {

using online::OnlineTest;
using nlohmann::json;

constexpr const char* kField = "\"UI Root/Coupon/Input_UIINPUT\"";
constexpr const char* kConfirm = "\"UI Root/Coupon/toinput_coupon\"";

std::string Redeem(const std::string& code) {
  return std::string("type ") + kField + " \"" + code + "\"\nclick " + kConfirm + "\nwait 0.1\n";
}

// ---- consent ----

TEST_F(OnlineTest, ConsentFollowsTheDeviceLanguageAndTheNetworkCountry) {
  const std::string korea = "UI Root/UI_0_ALL/UI_CHECKIMG_KOREA/";
  const std::string notice = "UI Root/UI_0_ALL/UI_CHECKING_GDPR/";
  const struct Case {
    const char* language;
    const char* country;
    std::string answers;  // what the player does at the gate
    int agreeKorea, county;
  } cases[] = {
      {"Korean", "de",
       "click " + korea + "btn_korea_check_0\nclick " + korea + "btn_korea_check_1\nexpect ui " + notice +
           "tonext\nclick " + notice + "tonext\n",
       1, 1},
      {"Korean", "kr", "click " + korea + "btn_korea_check_0\nclick " + korea + "btn_korea_check_1\n", 1, 0},
      // Unticking is possible until both are ticked.
      {"Korean", "KR",
       "click " + korea + "btn_korea_check_0\nclick " + korea + "btn_korea_check_0\nclick " + korea +
           "btn_korea_check_1\nexpect scene GDPR_KORVALUNE\nclick " + korea + "btn_korea_check_0\n",
       1, 0},
      {"French", "fr", "expect ui " + notice + "Notice\nclick " + notice + "tonext\n", 0, 1},
      {"English", "GB", "click " + notice + "tonext\n", 0, 1},
      {"English", "De", "", 0, 0},  // mixed case is no listed code
      {"English", "", "", 0, 0},    // no mobile network
      {"Japanese", "jp", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " / " + c.country);
    korvtest::TempDir folder("korv-consent");
    session = std::make_unique<korv::GameSession>(folder.path().string());
    ASSERT_TRUE(session->Boot());
    ASSERT_EQ(Run(std::string("device language ") + c.language + "\ndevice country \"" + c.country +
                  "\"\nwait scene GDPR_KORVALUNE\nwait 0.1\n" + c.answers + "wait scene 1_AD 1\n"),
              0)
        << LastFailure();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_COUNTY_AGREE", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_AGREE_KOREA", 0), c.agreeKorea);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_COUNTY", 0), c.county);
    if (c.answers.empty()) EXPECT_NEAR(TimeOfScene("1_AD") - TimeOfScene("GDPR_KORVALUNE"), 0.5, 0.05);
    session.reset();
  }
}

TEST_F(OnlineTest, ConsentBackKeyAsksToQuitAndTheNextSceneLoadsOnce) {
  engine::Device::SetSystemLanguage("French");
  engine::Device::SetCountryCode("fr");
  Boot(json::object());
  ASSERT_EQ(Run("wait scene GDPR_KORVALUNE\nwait 0.1\nback\nexpect ui \"UI Root/UI_1_EXIT/toquit\"\nback\n"
                "wait 0.1\nexpect ui \"UI Root/UI_0_ALL/UI_CHECKING_GDPR/tonext\"\n"
                "click \"UI Root/UI_0_ALL/UI_CHECKING_GDPR/tomoregames\"\n"),
            0)
      << LastFailure();
  EXPECT_TRUE(session->Logged("device: open link (headless) https://"));
  Policy_Main* gate = engine::FindObjectOfType<Policy_Main>();
  ASSERT_NE(gate, nullptr);
  gate->tonext();
  gate->tonext();
  gate->tonext();
  ASSERT_EQ(Run("wait scene 1_AD 1\nwait 2\n"), 0) << LastFailure();
  int loads = 0;
  for (const korv::RunEvent& e : session->Events())
    if (e.kind == korv::RunEvent::Kind::Scene && e.text == "1_AD") ++loads;
  EXPECT_EQ(loads, 1);
}

TEST_F(OnlineTest, QuittingAtTheGateLeavesConsentUnansweredForTheNextLaunch) {
  engine::Device::SetCountryCode("se");
  Boot(json::object());
  const korv::ScriptResult r = korv::RunScript(*session, "wait scene GDPR_KORVALUNE\nwait 0.1\nback\n"
                                                         "click \"UI Root/UI_1_EXIT/toquit\"\n");
  EXPECT_EQ(r.exitCode, 0) << LastFailure();
  EXPECT_TRUE(session->Done());
  session = std::make_unique<korv::GameSession>(data.string());
  ASSERT_TRUE(session->Boot());
  ASSERT_EQ(Run("wait scene GDPR_KORVALUNE\nwait 0.1\nexpect ui \"UI Root/UI_0_ALL/UI_CHECKING_GDPR/tonext\"\n"), 0)
      << LastFailure();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_COUNTY_AGREE", 0), 0);
}

}  // namespace
