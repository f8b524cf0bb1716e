// Floating numbers and effect sounds: the preferences that switch them off, the damage kinds,
// the digit drawing and the capped large numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "battle/Img_Text.h"
#include "battle/IngameEffectManager.h"
#include "battle/ItemManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Billboard.h"

namespace {

// Asks the number maker and the effect sound player for popups and sounds, and checks what
// appears, where it stands and when nothing is made. The fixture registers small stand-alone
// templates and hands their names to the number maker, which returns the object it made or null.
// Preferences live in a temporary folder and are read at the time of each call, so a test can
// switch them midway.
class NumbersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    // The process id keeps test processes running side by side out of each other's preferences.
    dir_ = std::filesystem::temp_directory_path() / ("korv-numbers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    engine::PlayerPrefs::Open(dir_.string());
    engine::Engine::Init();
    engine::Audio::Reset();
    engine::RegisterTemplate("Num", [](engine::GameObject* p) {
      engine::GameObject* go = engine::GameObject::Create("Num", p);
      auto* t = go->AddComponent<Img_Text>();
      // Six digit places, which is why the largest number that can be drawn is 999999.
      for (int k = 0; k < 6; ++k) {
        t->NumberRender.emplace_back(engine::GameObject::Create("D" + std::to_string(k), go)->AddComponent<engine::Billboard>());
      }
      return go;
    });
    engine::RegisterTemplate("Word", [](engine::GameObject* p) { return engine::GameObject::Create("Word", p); });
    numbers = engine::GameObject::Create("Numbers")->AddComponent<ItemManager>();
    numbers->DAMAGETEXT_EF = {"Num", "Num", "Num", "Num", "Num"};
    // Fifty slots with only the first given a template: slot 1 then tests an unfilled slot and
    // slot 80 one past the end.
    numbers->DAMAGETEXT_SP.assign(50, "");
    numbers->DAMAGETEXT_SP[0] = "Num";
    numbers->DAMAGETEXT_HEAL = "Num";
    numbers->DAMAGETEXT_MISS = "Word";
    numbers->DAMAGETEXT_BLOCK = "Word";
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::Audio::Reset();
    // Closed before its folder is removed. The error code overload keeps a failed removal from
    // throwing out of the teardown.
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // The digits shown, units first.
  static std::string Shown(engine::GameObject* go) {
    std::string s;
    for (auto& r : go->GetComponent<Img_Text>()->NumberRender) {
      if (r->gameObject()->activeSelf()) s += r->sprite.substr(1);
    }
    return s;
  }
  std::filesystem::path dir_;
  ItemManager* numbers = nullptr;
};

TEST_F(NumbersTest, DigitsAndTheCap) {
  struct Case {
    int n;
    const char* digits;  // units first
  };
  // 999999 is the last value that fits and 1000000 the first that does not. Larger numbers are
  // shown as 999999 and not cut to their low digits, so 1234567 does not become 234567.
  for (const Case& c : {Case{123, "321"}, Case{7, "7"}, Case{999999, "999999"}, Case{1234567, "999999"},
                        Case{1000000, "999999"}}) {
    SCOPED_TRACE(c.n);
    engine::GameObject* go = numbers->Make_Popup_Damage(0, c.n, {});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(Shown(go), c.digits);
  }
}

TEST_F(NumbersTest, DamageKindsAndZeroDamage) {
  // The first flag counts 2 and the second 1, which gives the four kinds 0 to 3.
  EXPECT_EQ(ItemManager::DamageKind(false, false), 0);
  EXPECT_EQ(ItemManager::DamageKind(false, true), 1);
  EXPECT_EQ(ItemManager::DamageKind(true, false), 2);
  EXPECT_EQ(ItemManager::DamageKind(true, true), 3);
  // The normal and enemy calls drop zero and negative damage, so callers must be ready for null.
  EXPECT_EQ(numbers->Make_Popup_Normal_Damage(false, false, 0, {}), nullptr);
  EXPECT_EQ(numbers->Make_Popup_Enemy_Damage(true, -5, {}), nullptr);
  // Condition and heal numbers show whatever their value.
  EXPECT_NE(numbers->Make_Popup_Damage_Sp(0, 0, {}), nullptr);
  EXPECT_NE(numbers->Make_Popup_Damage_Heal(0, {}), nullptr);
  // Kinds and slots without a template are skipped.
  EXPECT_EQ(numbers->Make_Popup_Damage(7, 10, {}), nullptr);
  EXPECT_EQ(numbers->Make_Popup_Damage_Sp(1, 10, {}), nullptr);
  EXPECT_EQ(numbers->Make_Popup_Damage_Sp(80, 10, {}), nullptr);
}

TEST_F(NumbersTest, NumbersOfOneMomentStackSoEachStaysReadable) {
  const engine::Vector3 at{2.0f, 1.0f, 3.0f};
  std::vector<float> heights;
  for (int i = 0; i < 3; ++i) heights.push_back(numbers->Make_Popup_Damage(0, 10 + i, at)->transform().position().y);
  // A word about 0.36 away on the ground (0.3 across, 0.2 deep) still joins the same stack, so it
  // stands three steps above the first number. Words and numbers share one stack.
  heights.push_back(numbers->Make_Popup_MISS({2.3f, 1.0f, 3.2f})->transform().position().y);
  for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_NEAR(heights[i] - heights[i - 1], ItemManager::kStackStep, 1e-4f);
  EXPECT_FLOAT_EQ(heights[0], at.y) << "the first stands where it was asked";
  // Elsewhere, or once the moment has passed, a number stands where it is asked for.
  EXPECT_FLOAT_EQ(numbers->Make_Popup_Damage(0, 5, {9.0f, 1.0f, 3.0f})->transform().position().y, 1.0f);
  // Thirty steps of 1/60 s make half a second, by which time the stack has to be forgotten.
  for (int i = 0; i < 30; ++i) engine::Engine::Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(numbers->Make_Popup_Damage(0, 5, at)->transform().position().y, at.y);
}

TEST_F(NumbersTest, DamTextHidesEveryNumberAndWord) {
  engine::PlayerPrefs::SetInt("DAMTEXT", 1);
  EXPECT_EQ(numbers->Make_Popup_Damage(0, 50, {}), nullptr);
  EXPECT_EQ(numbers->Make_Popup_Damage_Sp(0, 5, {}), nullptr);
  EXPECT_EQ(numbers->Make_Popup_Damage_Heal(5, {}), nullptr);
  EXPECT_EQ(numbers->Make_Popup_MISS({}), nullptr);
  EXPECT_EQ(numbers->Make_Popup_BLOCK({}), nullptr);
  engine::PlayerPrefs::SetInt("DAMTEXT", 0);
  EXPECT_NE(numbers->Make_Popup_MISS({}), nullptr);
}

TEST_F(NumbersTest, EffectOffSilencesEffectSounds) {
  engine::GameObject* go = engine::GameObject::Create("Fx");
  go->AddComponent<engine::AudioSource>();
  auto* fx = go->AddComponent<IngameEffectManager>();
  fx->SFX_EF.assign(8, engine::AudioClip{"ef", 0.2f});
  // Slot 7 is the one the potion call plays; its own clip name lets it be counted apart from the
  // others.
  fx->SFX_EF[7] = {"potion", 0.2f};
  fx->SFX_SLASH = {{"slash", 0.2f}};
  engine::PlayerPrefs::SetInt("effectoff", 1);
  fx->Play_Audio_Potion();
  fx->PlayAudio_Slash(0);
  EXPECT_EQ(engine::Audio::PlayedCount("potion"), 0);
  EXPECT_EQ(engine::Audio::PlayedCount("slash"), 0);
  engine::PlayerPrefs::SetInt("effectoff", 0);
  // Exactly one play each afterwards shows that the muted calls were dropped and not kept for
  // later.
  fx->Play_Audio_Potion();
  fx->PlayAudio_Slash(0);
  fx->PlayAudioEffect(40);  // no such sound: skipped
  EXPECT_EQ(engine::Audio::PlayedCount("potion"), 1);
  EXPECT_EQ(engine::Audio::PlayedCount("slash"), 1);
}

}  // namespace
