// The language-chosen privacy notice and the consent scene switch.
#include "services/GDPR_Script.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/GDPR_YET_SCENE.h"
#include "support/GameFixture.h"

namespace {

// Drives the notice by hand through a device language, a stored "GDPR" flag and stepped frames,
// and reads the result from its four view objects and the scene manager. "After" and "Gate" are
// empty scenes, registered so that a load has somewhere to go. The notice either holds its scene
// until both accept calls are made or leaves by itself, while the switch picks its target at the
// moment it is called.
class NoticeTest : public korvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::SceneManager::Register("After", [] {});
    engine::SceneManager::Register("Gate", [] {});
  }
  void TearDown() override { engine::Device::ResetOverrides(); }
  GDPR_Script* Make() {
    engine::GameObject* go = engine::GameObject::Create("GDPR");
    auto* n = go->AddComponent<GDPR_Script>();
    for (auto* ref : {&n->UI_NONE, &n->UI_EXIST, &n->UI_GDPR_1, &n->UI_GDPR_2})
      *ref = engine::GameObject::Create("View", go);
    n->NextScene = "After";
    return n;
  }
};

TEST_F(NoticeTest, ListedLanguagesSeeTheNoticeUntilItIsAccepted) {
  engine::Device::SetSystemLanguage("German");
  GDPR_Script* n = Make();
  // 20 frames are a third of a second, longer than the automatic leave takes, so the missing load
  // below shows that the notice really waits.
  Step(20);
  EXPECT_TRUE(n->UI_EXIST->activeSelf());
  EXPECT_FALSE(n->UI_NONE->activeSelf());
  EXPECT_TRUE(n->UI_GDPR_1->activeSelf());
  EXPECT_FALSE(engine::SceneManager::LoadPending());
  n->toaccept();
  EXPECT_FALSE(n->UI_GDPR_1->activeSelf());
  EXPECT_TRUE(n->UI_GDPR_2->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR", 0), 1);
  n->toaccept_end();
  EXPECT_EQ(engine::SceneManager::PendingSceneName(), "After");
}

TEST_F(NoticeTest, OtherLanguagesAndAnAcceptedNoticeLeaveAfterAFifthOfASecond) {
  for (const char* language : {"English", "Korean", "German"}) {
    SCOPED_TRACE(language);
    // The previous language ended in "After", so the test scene has to be active again before the
    // next notice is made.
    engine::SceneManager::LoadSceneNow(kScene);
    engine::Device::SetSystemLanguage(language);
    engine::PlayerPrefs::SetInt("GDPR", std::string(language) == "German" ? 1 : 0);
    GDPR_Script* n = Make();
    Step(1);
    EXPECT_TRUE(n->UI_NONE->activeSelf());
    EXPECT_FALSE(n->UI_EXIST->activeSelf());
    // With the frame before, 11 frames or about 0.18 s have passed, still short of 0.2 s; three
    // more make 14, about 0.23 s.
    Step(10);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kScene);
    Step(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "After");
  }
}

TEST_F(NoticeTest, TheSwitchPassesTheGateByOnceConsentIsGiven) {
  engine::GameObject* go = engine::GameObject::Create("Switch");
  auto* s = go->AddComponent<GDPR_YET_SCENE>();
  s->NextScne = "Gate";
  s->NextScne_Agreed = "After";
  s->toscene_go();
  EXPECT_EQ(engine::SceneManager::PendingSceneName(), "Gate");
  engine::PlayerPrefs::SetInt("GDPR_COUNTY_AGREE", 1);
  // No frame ran since the first call, so its load is still pending and this one replaces it.
  s->toscene_go();
  EXPECT_EQ(engine::SceneManager::PendingSceneName(), "After");
}

}  // namespace
