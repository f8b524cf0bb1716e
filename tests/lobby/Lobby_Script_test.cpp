// The hub: the back key across panel states, panels from the state, tabs kept in range, the
// option toggles, and the cloud dialogs' answers (with a services side that never answers).
#include <gtest/gtest.h>

#include <functional>

#include "Lobby_ScriptFixture.h"
#include "core/PlayerPrefsPro2.h"
#include "core/Main_Vip.h"
#include "engine/audio/Audio.h"
#include "core/IAds.h"
#include "core/IGameServices.h"
#include "lobby/Lobby_State.h"

namespace lobbytest {
namespace {

// A hub whose panels and tabs are bare objects, so a test can set Lobby_State or State_Invens and
// look at which objects are active.
class HubTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    engine::GameObject* hub = MakeHub(false);
    const char* names[lobby_state::kCount] = {"N", "O", "G", "R", "E", "L", "S", "D", "-", "7", "C"};
    // The position in this list is the state number, so it must keep the order of the states.
    // State 8, the popup state, has no panel of its own and stays null here and in panels.
    engine::Ref<engine::GameObject>* slots[lobby_state::kCount] = {
        &lobby->UI_NORMAL, &lobby->UI_OPTION, &lobby->UI_GPC, &lobby->UI_REVIEW, &lobby->UI_EXIT, &lobby->UI_Loading,
        &lobby->UI_R_SAVE, &lobby->UI_R_LOAD, nullptr, &lobby->UI_DAY7, &lobby->UI_10_COUPON};
    for (int i = 0; i < lobby_state::kCount; ++i)
      if (slots[i]) *slots[i] = panels[i] = engine::GameObject::Create(names[i], hub);
    // Three tabs make 0 to 2 the valid indices that the range tests count on.
    for (int i = 0; i < 3; ++i) lobby->UI_INVENS.emplace_back(engine::GameObject::Create("Tab" + std::to_string(i), hub));
    Step();
  }
  // Which panel is up, -1 for none, -2 for more than one.
  int Shown() const {
    int shown = -1;
    // The first active panel gives its index and any further one turns the result into -2, which
    // then sticks. With panels 1 and 4 up, the value goes from -1 to 1 to -2.
    for (int i = 0; i < lobby_state::kCount; ++i)
      if (panels[i] && panels[i]->activeSelf()) shown = shown == -1 ? i : -2;
    return shown;
  }
  engine::GameObject* panels[lobby_state::kCount] = {};
};

// In the normal state an open tab is closed first, and only a press with no tab open raises the
// quit panel, state 4. States 1, 2, 4 and 10 go back to normal, while 3 and 5 to 9 ignore the key.
// No press may leave the scene.
TEST_F(HubTest, BackKeyAcrossStates) {
  struct Case {
    int state, tab, wantState, wantTab;
  };
  const Case cases[] = {
      {0, 2, 0, 0},  // closes the open tab first
      {0, 0, 4, 0},  // then asks to quit
      {1, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 0}, {10, 0, 0, 0},
      {3, 0, 3, 0}, {5, 0, 5, 0}, {6, 0, 6, 0}, {7, 0, 7, 0}, {8, 0, 8, 0}, {9, 0, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state) + " tab " + std::to_string(c.tab));
    // State and tab are set directly, so each case stands alone and does not depend on where the
    // previous press ended.
    lobby->Lobby_State = c.state;
    lobby->State_Invens = c.tab;
    PressBack();
    EXPECT_EQ(lobby->Lobby_State, c.wantState);
    EXPECT_EQ(lobby->State_Invens, c.wantTab);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "FeedbackScene");
  }
}

TEST_F(HubTest, PanelsFollowTheStateAndUnknownStatesChangeNothing) {
  for (int s = 0; s < lobby_state::kCount; ++s) {
    lobby->Lobby_State = s;
    Step();
    // The popup state hides every panel, since it has none to show; each other state shows exactly
    // its own.
    EXPECT_EQ(Shown(), s == lobby_state::kPopup ? -1 : s) << "state " << s;
  }
  lobby->Lobby_State = 1;
  Step();
  // -1 and 11 lie just outside the states 0 to 10, and 1000 far outside. Panel 1 must stay up for
  // each of them.
  for (int bad : {-1, 11, 1000}) {
    lobby->Lobby_State = bad;
    Step();
    EXPECT_EQ(Shown(), 1) << "state " << bad;
  }
}

TEST_F(HubTest, TabsStayInsideTheirListsAndWaitForTheLock) {
  lobby->toinven(2);
  EXPECT_EQ(lobby->State_Invens, 2);
  // 3 is the first index past the three tabs. A refused index keeps tab 2 open and does not fall
  // back to tab 0.
  for (int bad : {-1, 3, 99}) {
    lobby->toinven(bad);
    EXPECT_EQ(lobby->State_Invens, 2) << bad;
  }
  lobby->totap_2(0);  // the quest area has no pages here
  EXPECT_EQ(lobby->State_2_Quest, 0);
  // With the lock held even a valid tab is refused.
  state->UI_ACTIVE = false;
  lobby->toinven(1);
  EXPECT_EQ(lobby->State_Invens, 2) << "a popup holds the lock";
}

// The preference stores "off" as 1, so the first press on a fresh setting writes 1 and shows
// BTN_OFF, and the second brings BTN_ON back.
TEST_F(HubTest, OptionTogglesAndFrameRate) {
  engine::GameObject* go = engine::GameObject::Create("Sprites");
  auto* bgm = go->AddComponent<engine::UISprite>();
  auto* effect = engine::GameObject::Create("E")->AddComponent<engine::UISprite>();
  lobby->SPRITE_BGM = bgm;
  lobby->SPRITE_EFFECT = effect;
  for (int i = 0; i < 3; ++i) lobby->SPRITE_FPS.emplace_back(engine::GameObject::Create("F")->AddComponent<engine::UISprite>());
  lobby->BTN_BGM();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bgmoff", 0), 1);
  EXPECT_EQ(bgm->spriteName, "BTN_OFF");
  lobby->BTN_BGM();
  EXPECT_EQ(bgm->spriteName, "BTN_ON");
  lobby->BTN_EFFECT();
  EXPECT_EQ(effect->spriteName, "BTN_OFF");
  lobby->tofps(2);
  // The option's index is stored, not a frame rate.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("fps", 0), 2);
  // The chosen option is lit; the others share the unlit colour.
  const engine::Color chosen = lobby->SPRITE_FPS[2].get()->color;
  const engine::Color other0 = lobby->SPRITE_FPS[0].get()->color, other1 = lobby->SPRITE_FPS[1].get()->color;
  EXPECT_TRUE(chosen.r != other0.r || chosen.g != other0.g || chosen.b != other0.b);
  EXPECT_TRUE(other0.r == other1.r && other0.g == other1.g && other0.b == other1.b);
  // There are three options, so 7 is out of range and the stored 2 must survive.
  lobby->tofps(7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("fps", 0), 2) << "no such option";
}

// With nobody signed in, no answer would ever come to take the busy overlay down. The buttons must
// therefore leave the state as it was and not switch to loading.
TEST_F(HubTest, SignedOutCloudButtonsNeverLeaveTheBusyOverlayUp) {
  lobby->Lobby_State = lobby_state::kSave;
  lobby->tosave();
  EXPECT_EQ(lobby->Lobby_State, lobby_state::kSave) << "sign-in first; nothing else";
  lobby->Lobby_State = lobby_state::kLoad;
  lobby->toload_new();
  EXPECT_EQ(lobby->Lobby_State, lobby_state::kLoad);
}

// Signed in with the saved game open, and a services side that never answers.
struct SilentServices : IGameServices {
  bool IsLogined() const override { return true; }
  bool Check_Bool_Opend() const override { return true; }
  // The callback is dropped without being called, which is what makes the load hang. The count
  // shows that the request did reach the services.
  void Load_Cloud(LoadDone) override { ++loads; }
  int loads = 0;
};

// Whatever raises the busy overlay (a cloud load, a request such as the coupon's) gives up
// after the time-out with an error toast; an answer in time stops the clock, so no stale
// time-out changes the screen afterwards.
TEST_F(HubTest, TheBusyOverlayGivesUpOnAnythingThatNeverAnswers) {
  SilentServices services;
  // services is declared first, so it is destroyed after this handle and outlives its own
  // installation.
  auto installed = engine::Service<IGameServices>::Install(services);
  struct Case {
    const char* what;
    std::function<void(Lobby_Script&)> start, answer;
    int answered;  // the state the answer leaves
  };
  const Case cases[] = {
      {"cloud load", [](Lobby_Script& l) { l.toload_new(); }, [](Lobby_Script& l) { l.loadend_error(); },
       lobby_state::kNormal},
      {"request", [](Lobby_Script& l) { l.to_Start_Loading(); }, [](Lobby_Script& l) { l.to_End_Loading(); },
       lobby_state::kCoupon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Toasts from the previous case are removed and given a frame to go, so the toast found
    // further down belongs to this case.
    for (engine::GameObject* toast : Named("SystemMessageOb_2")) engine::Destroy(toast);
    Step();
    lobby->Lobby_State = lobby_state::kNormal;
    c.start(*lobby);
    EXPECT_EQ(lobby->Lobby_State, lobby_state::kLoading);
    // One second short of the limit the overlay must still be up; the next 1.5 seconds carry the
    // time half a second past it.
    StepFor(Lobby_Script::kCloudTimeout - 1.0f);
    EXPECT_EQ(lobby->Lobby_State, lobby_state::kLoading);
    StepFor(1.5f);
    EXPECT_EQ(lobby->Lobby_State, lobby_state::kNormal);
    EXPECT_FALSE(Named("SystemMessageOb_2").empty()) << "an error toast";

    // Second round, answered at once. The state is then moved to the option panel, where a timer
    // still running from this start would show itself by forcing the normal state.
    c.start(*lobby);
    c.answer(*lobby);
    EXPECT_EQ(lobby->Lobby_State, c.answered);
    lobby->Lobby_State = lobby_state::kOption;
    StepFor(Lobby_Script::kCloudTimeout + 1.0f);
    EXPECT_EQ(lobby->Lobby_State, lobby_state::kOption) << "a stale timeout changes nothing";
  }
  // Two starts of the cloud case make two loads. The plain request raises the overlay without
  // asking the services for anything.
  EXPECT_EQ(services.loads, 2);
}

// A downloaded text must be read successfully before it may replace the record. On failure the
// overlay closes, the local gold stays at 1234, and there is neither a reload nor a success toast.
// The failing texts come first because the good one ends in a scene change.
TEST_F(HubTest, AnUnreadableCloudCopyKeepsTheLocalRecord) {
  D().gold = 1234;
  dm->SaveData();
  for (const std::string& text : {std::string(), std::string("not a save"), std::string("QUJDRA==")}) {
    lobby->Lobby_State = lobby_state::kLoading;
    lobby->loadend(text);
    Step();
    EXPECT_EQ(lobby->Lobby_State, lobby_state::kNormal);
    EXPECT_EQ(D().gold, 1234);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "FeedbackScene") << "no reload";
    EXPECT_TRUE(Named("SystemMessageOb_1").empty()) << "no success toast for '" << text << "'";
  }

  // A readable copy replaces the record and reloads the lobby.
  GameData cloud = D();
  cloud.gold = 777;
  // Packs the changed record under the save key, the form in which loadend expects a cloud copy.
  const std::string text = PlayerPrefsPro2::GetStringData(DataManager::kSaveKey, cloud);
  ASSERT_FALSE(text.empty());
  lobby->loadend(text);
  // The gold and the toast are checked before the Step, because the scene load that follows takes
  // the scene's objects with it.
  EXPECT_EQ(D().gold, 777);
  EXPECT_FALSE(Named("SystemMessageOb_1").empty());
  Step();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "3_Lobby");
}

// Starting the lobby cuts an achievement list of 200 entries down to 100 and stores the result, so
// both the live and the saved record are checked. The gift adds 500 gems on the first call and
// nothing on the second.
TEST_F(HubTest, StartRepairsAchievementsAndGiftIsTakenOnce) {
  D().Achivement_Clear.assign(200, true);
  engine::GameObject* hub = engine::GameObject::Create("Hub2");
  hub->SetActive(false);
  auto* second = hub->AddComponent<Lobby_Script>();
  // Index 0 is shown while the gift can be claimed and index 1 once it has been. The pair is wired
  // before the hub wakes, since the start decides which one to show.
  second->BTN_VIP = {engine::GameObject::Create("Claim"), engine::GameObject::Create("Claimed")};
  hub->SetActive(true);
  Step();
  EXPECT_EQ(D().Achivement_Clear.size(), 100u);
  EXPECT_EQ(Stored().Achivement_Clear.size(), 100u);
  EXPECT_TRUE(second->BTN_VIP[0].get()->activeSelf());
  const double gem = D().gem;
  second->toget_vip();
  second->toget_vip();
  EXPECT_EQ(D().gem, gem + 500);
  EXPECT_FALSE(second->BTN_VIP[0].get()->activeSelf());
  EXPECT_TRUE(second->BTN_VIP[1].get()->activeSelf());
}

// No Step runs inside the loop, so the loads are requested but never carried out and the same
// lobby can take every press. Each press replaces the scene name left pending by the one before.
TEST_F(HubTest, NavigationWritesItsPreferenceThenLoadsItsScene) {
  struct Case {
    void (*press)(Lobby_Script&);
    const char* scene;
    const char* pref;  // null: none written
    int value;
  };
  const Case cases[] = {
      {[](Lobby_Script& l) { l.toweapon(); }, "5_Weapon", nullptr, 0},
      {[](Lobby_Script& l) { l.tochar(); }, "6_Character", nullptr, 0},
      {[](Lobby_Script& l) { l.toplay(); }, "15_Select", nullptr, 0},
      {[](Lobby_Script& l) { l.topassive(); }, "17_Passive", nullptr, 0},
      {[](Lobby_Script& l) { l.tomine(); }, "10_Mine", nullptr, 0},
      {[](Lobby_Script& l) { l.toupgrade(); }, "11_Upgrade", "UPGRADE", 0},
      {[](Lobby_Script& l) { l.toarmor(); }, "12_Armor", nullptr, 0},
      {[](Lobby_Script& l) { l.toskill(); }, "13_Skill", nullptr, 0},
      {[](Lobby_Script& l) { l.tocraft(); }, "14_Craft", nullptr, 0},
      {[](Lobby_Script& l) { l.tobook(); }, "16_Book", nullptr, 0},
      {[](Lobby_Script& l) { l.tocoupon(); }, "4_Shop", "SHOP", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Gives the target name an empty scene, so the request names a scene that exists.
    engine::SceneManager::Register(c.scene, [] {});
    // 77 is none of the expected values, so a press that forgot to write its preference would be
    // noticed.
    if (c.pref) engine::PlayerPrefs::SetInt(c.pref, 77);
    // The navigation buttons do not wait for the popup lock.
    state->UI_ACTIVE = false;
    c.press(*lobby);
    state->UI_ACTIVE = true;
    EXPECT_EQ(engine::SceneManager::PendingSceneName(), c.scene);
    if (c.pref) {
      EXPECT_EQ(engine::PlayerPrefs::GetInt(c.pref, -1), c.value);
    }
  }
  lobby->BTN_LANGUAGE(4);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Language", -1), 4);
  EXPECT_EQ(engine::SceneManager::PendingSceneName(), "3_Lobby") << "the lobby reloads in the new language";
}

// The setting is changed before the click is played, so the press that turns effects off is
// already silent and the one that turns them on is heard.
TEST_F(HubTest, EffectsToggleClicksOnlyWhenTurnedOn) {
  engine::PlayerPrefs::SetInt("effectoff", 0);
  engine::Audio::ClearPlayedLog();
  lobby->BTN_EFFECT();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("effectoff", 0), 1);
  EXPECT_EQ(engine::Audio::PlayedCount("ui_click"), 0) << "turned off: silent";
  lobby->BTN_EFFECT();
  // The default is the opposite of the expected value here and above, so a missing preference
  // fails the check.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("effectoff", 1), 0);
  EXPECT_EQ(engine::Audio::PlayedCount("ui_click"), 1) << "turned on: heard";
}

// A hub with a camera animation, woken as a fresh lobby visit.
struct CameraHub {
  Lobby_Script* lobby;
  engine::Component* cam;
};
// Wires the camera component while the hub is inactive, because the lobby decides about the move
// when it starts. A UILabel will do as the component, since the test reads nothing but its enabled
// flag.
CameraHub MakeCameraHub() {
  engine::GameObject* hub = engine::GameObject::Create("CamHub");
  hub->SetActive(false);
  auto* l = hub->AddComponent<Lobby_Script>();
  engine::Component* cam = engine::GameObject::Create("Cam", hub)->AddComponent<engine::UILabel>();
  l->Ani_Cam = cam;
  hub->SetActive(true);
  return {l, cam};
}

// FIRSTCAM is 0 until a lobby has played the move and 1 afterwards. It is set to 0 here, after
// SetUp, because the fixture's own hub has already had its first frame.
TEST_F(HubTest, CameraMovePlaysOnTheFirstVisitOfALaunchOnly) {
  // The start-up chain clears the mark at every launch.
  engine::PlayerPrefs::SetInt("FIRSTCAM", 0);
  CameraHub first = MakeCameraHub();
  Step();
  EXPECT_TRUE(first.cam->enabled()) << "first visit";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRSTCAM", 0), 1);
  // The first hub is removed completely, so the second one can learn of the earlier visit only
  // from the stored mark.
  engine::Destroy(first.lobby->gameObject());
  Step();
  CameraHub second = MakeCameraHub();
  Step();
  EXPECT_FALSE(second.cam->enabled()) << "a later visit of the same run";
}

// Counts the preloads the lobby asks for.
struct CountingAds : IAds {
  void Request_Ads_On() override { ++videos; }
  void Request_Ads() override { ++interstitials; }
  int videos = 0, interstitials = 0;
};

// The video is preloaded in both editions, the interstitial only when Vip is off. The fixture's
// hub started before the counter was installed, so each count comes from the hub made in the loop.
TEST_F(HubTest, StartPreloadsTheVideoAndTheInterstitialUnlessVip) {
  CountingAds ads;
  auto installed = engine::Service<IAds>::Install(ads);
  auto* vip = engine::GameObject::Create("Main_Vip")->AddComponent<Main_Vip>();
  for (bool edition : {false, true}) {
    SCOPED_TRACE(edition ? "vip edition" : "normal edition");
    // Set before the hub is made, because the lobby looks at the edition when it starts.
    vip->Vip = edition;
    // Clears the counts in place, so the installed service remains the same object.
    ads = CountingAds{};
    CameraHub hub = MakeCameraHub();
    Step();
    EXPECT_EQ(ads.videos, 1);
    EXPECT_EQ(ads.interstitials, edition ? 0 : 1);
    engine::Destroy(hub.lobby->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace lobbytest
