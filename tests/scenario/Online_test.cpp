// The start-up chain and the coupon page against the loopback web and time servers.
#include <array>
#include <string>

#include "core/DataStream_PFB.h"
#include "core/GameDataJson.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "scenario/OnlineFixture.h"
#include "services/CouponManager.h"
#include "economy/Shop_Script.h"
#include "services/Policy_Main.h"

namespace {

using online::OnlineTest;
using nlohmann::json;

// The shop's coupon page, in its gifts section.
constexpr const char* kField = "\"UI Root/Shop/UI_ALL_2/UI_2_GIFT_0/Coupon/Input_UIINPUT\"";
// The quotes are part of the value because the path contains a space.
constexpr const char* kConfirm = "\"UI Root/Shop/UI_ALL_2/UI_2_GIFT_0/Coupon/toinput_coupon\"";

// Script text for one redemption. The code is put between quotes as it is, so it must not contain
// a quote itself. The short wait runs the frames in which the reply lands and the toast appears.
std::string Redeem(const std::string& code) {
  return std::string("type ") + kField + " \"" + code + "\"\nclick " + kConfirm + "\nwait 0.1\n";
}

// ---- consent ----

TEST_F(OnlineTest, ConsentFollowsTheDeviceLanguageAndTheNetworkCountry) {
  // The language decides on the two Korean tick boxes and the country on the GDPR notice,
  // independently: Korean with "de" gets both in turn, Korean with "kr" just the boxes, English
  // with "GB" just the notice, and Japanese with "jp" neither. In the unticking case box 0 is
  // ticked and cleared again before box 1 is ticked, so the gate must still stand until box 0 is
  // ticked once more.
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
    // Language and country are set by the script before the gate's scene is reached. The country
    // is quoted so that an empty one still counts as an argument.
    ASSERT_EQ(Run(std::string("device language ") + c.language + "\ndevice country \"" + c.country +
                  "\"\nwait scene GDPR_KORVALUNE\nwait 0.1\n" + c.answers + "wait scene 1_AD 1\n"),
              0)
        << LastFailure();
    // The gate is marked as answered in each case, even when nothing was asked; the two values
    // after it tell which pages the player agreed to.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_COUNTY_AGREE", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_AGREE_KOREA", 0), c.agreeKorea);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_COUNTY", 0), c.county);
    if (c.answers.empty()) {
      // With no question to ask, the gate passes by itself after half a second.
      EXPECT_NEAR(TimeOfScene("1_AD") - TimeOfScene("GDPR_KORVALUNE"), 0.5, 0.05);
    }
    session.reset();
  }
}

TEST_F(OnlineTest, ConsentBackKeyAsksToQuitAndTheNextSceneLoadsOnce) {
  engine::Device::SetSystemLanguage("French");
  engine::Device::SetCountryCode("fr");
  Boot(json::object());
  // The first back opens the quit question, the second closes it and the consent page is there
  // again.
  ASSERT_EQ(Run("wait scene GDPR_KORVALUNE\nwait 0.1\nback\nexpect ui \"UI Root/UI_1_EXIT/toquit\"\nback\n"
                "wait 0.1\nexpect ui \"UI Root/UI_0_ALL/UI_CHECKING_GDPR/tonext\"\n"
                "click \"UI Root/UI_0_ALL/UI_CHECKING_GDPR/tomoregames\"\n"),
            0)
      << LastFailure();
  EXPECT_TRUE(session->Logged("device: open link (headless) https://"));
  Policy_Main* gate = engine::FindObjectOfType<Policy_Main>();
  ASSERT_NE(gate, nullptr);
  // Called directly and not through clicks, so that three presses fall before the next frame. They
  // must lead to one scene load.
  gate->tonext();
  gate->tonext();
  gate->tonext();
  // The two extra seconds give a second load time to show up in the events.
  ASSERT_EQ(Run("wait scene 1_AD 1\nwait 2\n"), 0) << LastFailure();
  int loads = 0;
  for (const korv::RunEvent& e : session->Events())
    if (e.kind == korv::RunEvent::Kind::Scene && e.text == "1_AD") ++loads;
  EXPECT_EQ(loads, 1);
}

// Country "se" brings up the notice. Leaving through the quit question must store no consent, so a
// second launch on the same data folder asks again.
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


// ---- coupons ----

class CouponTest : public OnlineTest {
 protected:
  // The game in the shop, pointed at the coupon endpoint (and the time server when given).
  void OpenShop(json settings) {
    // A value given by the test is kept and a missing one gets the default. The default is worked
    // out either way, so the server must be running even when the test brings its own address.
    settings["coupon_url"] = settings.value("coupon_url", server->Url("/coupon"));
    settings["coupon_secret"] = settings.value("coupon_secret", std::string(online::kSalt));
    Boot(settings);
    // Consent is stored up front to get past the gate. The shop section is chosen before the shop
    // loads: 2 is the UI_ALL_2 part of the coupon page's path.
    ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\nwait scene 3_Lobby\npref SHOP_ALL 2\nload 4_Shop\nwait 0.2\n"), 0)
        << LastFailure();
  }
  // The record without the counters that run with the frames (play time, countdowns).
  static json RecordJson() {
    // A key goes if "Time" or "time" stands anywhere in it, so changed time stamps do not show up
    // in Changed() and need a check of their own. erase() returns the next element, which is why
    // the loop advances just in the other branch.
    json j = json::parse(GameDataToJson(Record()));
    for (auto it = j.begin(); it != j.end();) {
      if (it.key().find("Time") != std::string::npos || it.key().find("time") != std::string::npos ||
          it.key().rfind("Delay_Stream", 0) == 0)
        it = j.erase(it);
      else ++it;
    }
    return j;
  }
  // The members of before that differ now, for a short failure message.
  static std::string Changed(const json& before) {
    // An empty result means that no compared member differs. The walk goes over the old record, so
    // a member that is new since then is not reported.
    const json now = RecordJson();
    std::string out;
    for (auto it = before.begin(); it != before.end(); ++it)
      if (now[it.key()] != it.value()) out += it.key() + " ";
    return out;
  }
};

// GEMS500 is redeemed twice: the first time it grants 500 gems, the second time the server answers
// that it was used. The other codes cover the result words and two rewards that grant nothing.
TEST_F(CouponTest, TheRequestCarriesTheSaltedHashAndEachResultWordIsShown) {
  StartWeb({{"GEMS500", {{"reward", "500"}}},
            {"ZERO", {{"reward", "0"}}},
            {"WORDS", {{"reward", "abc"}}},
            {"GONE", {{"result", "sold_out"}}},
            {"OLD", {{"result", "expired"}}},
            {"ODD", {{"result", "something_else"}}}});
  OpenShop(json::object());
  const double gems = Record().gem;
  ASSERT_EQ(Run(Redeem("GEMS500")), 0) << LastFailure();
  EXPECT_EQ(Record().gem, gems + 500);
  EXPECT_TRUE(LabelShows("+500"));
  EXPECT_TRUE(session->Logged("쿠폰 성공! 보상: 500"));

  // The request as the server saw it: four members in order, the hash over the plain
  // concatenation with the salt, and the salt itself nowhere.
  const std::vector<json> requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["method"], "POST");
  EXPECT_EQ(requests[0]["headers"]["Content-Type"], "application/json");
  const std::string body = requests[0]["body"];
  const std::string user = Record().playerName.value_or("");
  // Order is checked on the raw text because parsing sorts the members by name. Position 1 means
  // that userId follows the opening brace directly.
  EXPECT_EQ(body.find("\"userId\""), 1u);
  EXPECT_LT(body.find("\"coupon\""), body.find("\"appId\""));
  EXPECT_LT(body.find("\"appId\""), body.find("\"hash\""));
  EXPECT_EQ(json::parse(body)["userId"], user);
  EXPECT_EQ(body.find(online::kSalt), std::string::npos);
  // The salt must not reach the session's events either.
  for (const korv::RunEvent& e : session->Events()) EXPECT_EQ(e.text.find(online::kSalt), std::string::npos) << e.text;

  // An unfamiliar result word is shown as "unknown". The last two codes succeed on the server, but
  // 0 and "abc" are no amounts to grant, so there is neither toast nor change.
  const struct {
    const char* code;
    const char* toast;  // "" = none
  } cases[] = {
      {"GEMS500", "ERROR : already_used"}, {"NOSUCH", "ERROR : not_found"}, {"GONE", "ERROR : sold_out"},
      {"OLD", "ERROR : expired"},          {"ODD", "ERROR : unknown"},      {"ZERO", ""},
      {"WORDS", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const json before = RecordJson();
    ASSERT_EQ(Run(Redeem(c.code)), 0) << LastFailure();
    EXPECT_EQ(Changed(before), "");
    if (*c.toast) {
      EXPECT_TRUE(LabelShows(c.toast));
    }
    // Without this wait the next case could find the toast of this one.
    ASSERT_EQ(Run("wait 3\n"), 0);  // the toast goes
    EXPECT_FALSE(LabelShows("ERROR : "));
  }
  EXPECT_TRUE(session->Logged("is not a number; nothing is granted"));
}

// The reward number decides what it means: 500 and 2147483647 are gems in the tests around this
// one, while 1 and 49 are handed to the shop as product numbers.
TEST_F(CouponTest, ProductCouponsGrantThroughTheShopsProductGrant) {
  StartWeb({{"PROD1", {{"reward", "1"}}}, {"PROD49", {{"reward", "49"}}}});
  OpenShop(json::object());
  const int bought = Record().INAPP_BUY;
  const double gold = Record().gold;
  ASSERT_EQ(Run(Redeem("PROD1")), 0) << LastFailure();
  EXPECT_TRUE(session->Logged("BuySuccess: product 1"));
  EXPECT_EQ(Record().INAPP_BUY, bought + 1);
  EXPECT_GT(Record().gold + Record().gem, gold);  // product 1 has goods
  // 49 is still a product number, though no product has it: the grant refuses it, no gems.
  const double gems = Record().gem;
  ASSERT_EQ(Run(Redeem("PROD49")), 0) << LastFailure();
  EXPECT_TRUE(session->Logged("BuySuccess: no product 49"));
  EXPECT_EQ(Record().gem, gems);
}

TEST_F(CouponTest, AWrongSaltIsRefusedByTheServer) {
  StartWeb({{"GEMS500", {{"reward", "500"}}}});
  // The server checks with the salt from StartWeb() while the game hashes with this one, so a
  // valid code fails on its hash alone.
  OpenShop({{"coupon_secret", "notthesalt"}});
  const json before = RecordJson();
  ASSERT_EQ(Run(Redeem("GEMS500")), 0) << LastFailure();
  EXPECT_TRUE(LabelShows("ERROR : invalid_hash"));
  EXPECT_EQ(Changed(before), "");
}

TEST_F(CouponTest, GemsSaturateAtTheLargestCount) {
  StartWeb({{"BIG", {{"reward", "2147483647"}}}});
  OpenShop(json::object());
  // The sum would be 2147483000 + 2147483647 = 4294966647, beyond a signed 32-bit count, so the
  // result has to stop at 2147483647.
  Record().gem = 2147483000;
  ASSERT_EQ(Run(Redeem("BIG")), 0) << LastFailure();
  EXPECT_EQ(Record().gem, 2147483647.0);
}

// A reward of 99 is neither gems nor a product: it sets the countdowns to twenty seconds and asks
// the time server for the new stamp.
TEST_F(CouponTest, TheResetSetsEveryCountdownAndStampsTheSevenDayGateWithNetworkTime) {
  StartWeb({{"RESET", {{"reward", "99"}}}, {"RESET2", {{"reward", "99"}}}});
  online::Server sntp("korvalune-sntp", {"--time", "2031-02-03T04:05:06"});
  ASSERT_EQ(sntp.error(), "");
  // The long deadline keeps a slow machine from falling into the failure path, which the next test
  // covers.
  OpenShop({{"ntp_host", "127.0.0.1"}, {"ntp_port", sntp.port()}, {"ntp_deadline_ms", 60000}});
  Record().Saved_7_Day_Time_long = 12345;
  ASSERT_EQ(Run(Redeem("RESET") + "wait 0.1\n"), 0) << LastFailure();
  // The server's time is turned from ticks into Unix milliseconds and then into local ticks, the
  // form the record holds, so the check works in any time zone.
  const engine::DateTime sent = *engine::ParseIso("2031-02-03T04:05:06");
  EXPECT_EQ(Record().Saved_7_Day_Time_long,
            engine::UnixMsToLocal((sent.ticks - engine::kUnixEpochTicks) / engine::kTicksPerMillisecond).ticks);
  DataStream_PFB* streams = DataStream_PFB::instance.get();
  ASSERT_NE(streams, nullptr);
  for (int i = 0; i < DataStream_PFB::kCount; ++i) {
    // The tolerance covers the frames already run by the two short waits of the script.
    EXPECT_NEAR(streams->Stream_Time[i], 20.0f, 0.5f) << i;
    EXPECT_FALSE(streams->Stream_On[i]) << i;
  }
  // Twenty seconds later every timed reward is ready again.
  ASSERT_EQ(Run("wait 21\n"), 0);
  for (int i = 0; i < DataStream_PFB::kCount; ++i) EXPECT_TRUE(streams->Stream_On[i]) << i;
}

TEST_F(CouponTest, TheResetKeepsTheOldStampWhenNetworkTimeFails) {
  StartWeb({{"RESET", {{"reward", "99"}}}});
  online::Server sntp("korvalune-sntp", {"--silent"});
  ASSERT_EQ(sntp.error(), "");
  // The time server never answers, and the short deadline keeps the test quick. The old value
  // 12345 must survive.
  OpenShop({{"ntp_host", "127.0.0.1"}, {"ntp_port", sntp.port()}, {"ntp_deadline_ms", 300}});
  Record().Saved_7_Day_Time_long = 12345;
  ASSERT_EQ(Run(Redeem("RESET") + "wait 0.1\n"), 0) << LastFailure();
  EXPECT_EQ(Record().Saved_7_Day_Time_long, 12345);
  EXPECT_TRUE(session->Logged("the 7-day stamp is kept"));
}

// Each case starts on a fresh data folder with its own endpoint. Replies without a usable result
// show an error; a success with a reward that is negative or too large shows nothing and grants
// nothing. The redirect leads to a reply that would give no toast, so seeing "ERROR : server"
// proves that it was not followed.
TEST_F(CouponTest, HostileRepliesChangeNothingInTheRecord) {
  StartWeb();
  Write(web / "replies" / "notjson", "<html>busy</html>");
  Write(web / "replies" / "noresult", R"({"reward":"500"})");
  Write(web / "replies" / "numberresult", R"({"result":7,"reward":500})");
  Write(web / "replies" / "toolarge", R"({"result":"success","reward":"99999999999"})");
  Write(web / "replies" / "negative", R"({"result":"success","reward":"-5"})");
  const struct {
    const char* path;
    const char* toast;  // "" = nothing shown
  } cases[] = {
      {"/hostile/status/500", "ERROR : server"},
      {"/reply/notjson", "ERROR : fail"},
      {"/reply/noresult", "ERROR : unknown"},
      {"/reply/numberresult", "ERROR : unknown"},
      {"/reply/toolarge", ""},
      {"/reply/negative", ""},
      {"/hostile/huge/50", "ERROR : server"},
      {"/hostile/raw", "ERROR : fail"},
      {"/hostile/silent", "ERROR : server"},
      {"/hostile/redirect/307?to=/reply/toolarge", "ERROR : server"},
      {"/nothing-here", "ERROR : server"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    korvtest::TempDir folder("korv-coupon");
    data = folder.path();
    // The timeout bounds the case in which the server stays silent.
    OpenShop({{"coupon_url", server->Url(c.path)}, {"coupon_timeout_ms", 400}});
    const json before = RecordJson();
    ASSERT_EQ(Run(Redeem("ANY")), 0) << LastFailure();
    EXPECT_EQ(Changed(before), "");
    if (*c.toast) {
      EXPECT_TRUE(LabelShows(c.toast));
    } else {
      EXPECT_FALSE(LabelShows("ERROR : "));
    }
    // The log keeps at most about a kilobyte of any reply, with no control characters.
    for (const korv::RunEvent& e : session->Events()) {
      // The limit leaves room for the log's own words around the kept part of the reply.
      EXPECT_LT(e.text.size(), 1400u);
      // The cast matters where char is signed: the bytes of Korean log text are 0x80 and above and
      // would otherwise be negative and count as control characters.
      for (char ch : e.text) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << e.text;
    }
    session.reset();
  }
}

TEST_F(CouponTest, AHeadlessRunHoldsItsClockUntilTheReplyLands) {
  StartWeb();
  OpenShop({{"coupon_url", server->Url("/hostile/slow/300")}});
  ASSERT_EQ(Run(Redeem("SLOW")), 0) << LastFailure();
  double clicked = -1.0, replied = -1.0;
  // Finds the session times of the click and of the logged reply. If no reply was logged, replied
  // stays at -1 and the comparison below fails.
  for (const korv::RunEvent& e : session->Events()) {
    if (e.kind == korv::RunEvent::Kind::Step && e.text.rfind("click", 0) == 0) clicked = e.time;
    if (e.text.rfind("서버 응답: ", 0) == 0) replied = e.time;
  }
  ASSERT_GE(clicked, 0.0);
  // However long the server takes, the reply lands in the frame after the click.
  EXPECT_NEAR(replied - clicked, korv::GameSession::kFixedStep, 1e-6);
  EXPECT_TRUE(session->Logged("BuySuccess: product 1"));  // the slow reply names product 1
}

TEST_F(CouponTest, WithoutAnEndpointTheCouponFailsAtOnceAndNothingIsSent) {
  // Boot() is used here because OpenShop() needs a running server. The script repeats its steps to
  // the coupon page.
  Boot({{"coupon_url", ""}});
  ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\nwait scene 3_Lobby\npref SHOP_ALL 2\nload 4_Shop\nwait 0.2\n" + Redeem("ANY")), 0)
      << LastFailure();
  EXPECT_TRUE(LabelShows("ERROR : server"));
  EXPECT_TRUE(session->Logged("no \"coupon_url\" is set"));
}

// No frame runs between sending and the scene change, so the reply can be handled in the lobby at
// the earliest. The grant therefore has to work with no shop instance present.
TEST_F(CouponTest, AReplyThatComesAfterTheShopHasClosedIsStillGranted) {
  StartWeb({{"GEMS500", {{"reward", "500"}}}});
  OpenShop(json::object());
  const double gems = Record().gem;
  // The request goes out and the shop is gone before its reply can land.
  CouponManager::Instance()->SendCoupon(Record().playerName.value_or(""), "GEMS500");
  engine::SceneManager::LoadSceneNow("3_Lobby");
  EXPECT_EQ(Shop_Script::instance.get(), nullptr);
  // These frames let the reply land; the gems must arrive just as they would with the shop open.
  ASSERT_EQ(Run("wait 0.5\n"), 0) << LastFailure();
  EXPECT_EQ(Record().gem, gems + 500);
}

}  // namespace
