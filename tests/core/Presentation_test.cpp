// The presentation settings: label localisers and their fonts, the culture switch, the lobby
// music with its mute, and the frame-rate policy.
#include <string>
#include <vector>

#include "core/BGM_MANAGER.h"
#include "core/BGM_SET.h"
#include "core/FPS60.h"
#include "core/FrameManager.h"
#include "core/Korvalune_Culture.h"
#include "core/Language_Set.h"
#include "core/Language_Set_Csv.h"
#include "core/Language_Set_Csv_Plus.h"
#include "core/fps60_Restore.h"
#include "tests/core/PresentationSupport.h"

namespace {

using presentationtest::PresentationTest;

TEST_F(PresentationTest, LanguageSetFallsBackToEnglishForEveryEmptyText) {
  struct Case {
    const char* what;
    int language;
    // Pointers to members let a row fill just the texts it names.
    std::vector<std::pair<std::string Language_Set::*, std::string>> texts;
    std::string shown;
  };
  // Language 8 with ENG and GER filled shows ENG, so an empty text does not borrow from a
  // neighbouring language. For language 7 a filled VIT wins over ENG. With no text at all the
  // label becomes empty and does not keep "old".
  const Case cases[] = {
      {"only ENG, Korean", 1, {{&Language_Set::ENG, "Hello"}}, "Hello"},
      {"only ENG, Russian", 9, {{&Language_Set::ENG, "Hello"}}, "Hello"},
      {"POR empty", 8, {{&Language_Set::ENG, "Hello"}, {&Language_Set::GER, "Hallo"}}, "Hello"},
      {"only VIT besides ENG", 7, {{&Language_Set::ENG, "Hello"}, {&Language_Set::VIT, "Xin chao"}}, "Xin chao"},
      {"English itself", 0, {{&Language_Set::ENG, "Hello"}, {&Language_Set::KOR, "Annyeong"}}, "Hello"},
      {"its own text", 1, {{&Language_Set::ENG, "Hello"}, {&Language_Set::KOR, "Annyeong"}}, "Annyeong"},
      {"no text at all", 3, {}, ""},
  };
  for (const Case& c : cases) {
    // Set before Labelled, which runs the frame in which the localiser does its work.
    engine::PlayerPrefs::SetInt("Language", c.language);
    engine::UILabel* label = Labelled<Language_Set>([&](Language_Set& s) {
      for (const auto& [field, text] : c.texts) s.*field = text;
    });
    EXPECT_EQ(label->text(), c.shown) << c.what;
  }
}

TEST_F(PresentationTest, LanguageOutsideTheTenShowsEnglishAndJustFontKeepsTheText) {
  // The two values just outside the valid range 0 to 9.
  for (int language : {10, -1}) {
    engine::PlayerPrefs::SetInt("Language", language);
    engine::UILabel* label = Labelled<Language_Set>([](Language_Set& s) { s.ENG = "Hello"; });
    EXPECT_EQ(label->text(), "Hello") << language;
    EXPECT_EQ(label->fontName(), "F0") << language;
  }
  engine::PlayerPrefs::SetInt("Language", 2);
  engine::UILabel* label = Labelled<Language_Set>([](Language_Set& s) {
    s.JUSTFONT = true;
    s.ENG = "Hello";
  });
  // "old" is the text Labelled put there, so just the font has changed.
  EXPECT_EQ(label->text(), "old");
  EXPECT_EQ(label->fontName(), "F1");
}

TEST_F(PresentationTest, FontIndexByLanguageForInlineAndTableLabels) {
  // language -> {Language_Set font, Language_Set_Csv font}
  const struct {
    int language;
    const char* inlineFont;
    const char* tableFont;
  } cases[] = {{0, "F0", "F0"}, {1, "F1", "F1"}, {2, "F1", "F2"}, {3, "F1", "F3"}, {4, "F4", "F4"},
               {5, "F4", "F5"}, {8, "F4", "F8"}, {9, "F4", "F9"}};
  // Inline labels share fonts: languages 1 to 3 use F1 and the rows from 4 up use F4. Table labels
  // take the language number itself as the font index, so language 5 gives F4 inline and F5 from
  // the table.
  for (const auto& c : cases) {
    engine::PlayerPrefs::SetInt("Language", c.language);
    EXPECT_EQ(Labelled<Language_Set>([](Language_Set& s) { s.ENG = "x"; })->fontName(), c.inlineFont)
        << c.language;
    EXPECT_EQ(Labelled<Language_Set_Csv>([](Language_Set_Csv& s) { s.CSVNUM = 3; })->fontName(), c.tableFont)
        << c.language;
  }
}

TEST_F(PresentationTest, TableLabelsShowTheTextOfTheCurrentLanguageWithTheirAffixes) {
  engine::PlayerPrefs::SetInt("Language", 5);
  // Language 5 is the FR column and the fixture fills ids 0 to 20, so id 7 reads "FR-7".
  EXPECT_EQ(Labelled<Language_Set_Csv>([](Language_Set_Csv& s) { s.CSVNUM = 7; })->text(), "FR-7");
  engine::UILabel* plus = Labelled<Language_Set_Csv_Plus>([](Language_Set_Csv_Plus& s) {
    s.CSVNUM = 12;
    s.PRI_STRING = "[ff0000]";
    s.BACK_STRING = " >";
  });
  EXPECT_EQ(plus->text(), "[ff0000]FR-12 >");

  // Capturing starts before the lookup of an id the tables lack. The label must end up empty, not
  // keep "old", and the error must name the id.
  engine::LogCapture log;
  EXPECT_EQ(Labelled<Language_Set_Csv>([](Language_Set_Csv& s) { s.CSVNUM = 999; })->text(), "");
  EXPECT_TRUE(log.ContainsError("no text 999"));
}

TEST_F(PresentationTest, LocalisersWithoutFontsOrLabelKeepGoing) {
  engine::PlayerPrefs::SetInt("Language", 1);
  // Leaves index 0 alone, while language 1 asks for index 1. The label keeps its font "none" but
  // still gets its text, so a missing font does not stop the translation.
  fonts->Font_UI.resize(1);
  engine::LogCapture log;
  engine::UILabel* label = Labelled<Language_Set_Csv>([](Language_Set_Csv& s) { s.CSVNUM = 2; });
  EXPECT_EQ(label->fontName(), "none");
  EXPECT_EQ(label->text(), "KO-2");
  EXPECT_TRUE(log.ContainsError("no font 1"));

  engine::GameObject::Create("Bare")->AddComponent<Language_Set>()->ENG = "x";
  Step();
  EXPECT_TRUE(log.ContainsError("Language_Set: no label on Bare"));
}

TEST_F(PresentationTest, CultureSwitchesToRussianOnlyWhenAskedAndLogsItsName) {
  {
    // The inner scope ends this capture before the second begins, so the exact list compared at
    // the end holds nothing from the first part.
    engine::LogCapture log;
    engine::GameObject::Create("Culture")->AddComponent<Korvalune_Culture>();
    Step();
    EXPECT_EQ(engine::Cultures::Current().name, "");
    EXPECT_TRUE(log.Contains("LAN:Invariant Language (Invariant Country)"));
  }
  engine::LogCapture log;
  engine::GameObject::Create("Culture")->AddComponent<Korvalune_Culture>()->Bool_Ru = true;
  Step();
  // The groups are parted by no-break spaces (C2 A0 in UTF-8). The literal is split after each
  // because a hex escape takes in all hex digits that follow, and \xA0234 would be read as one
  // character.
  EXPECT_EQ(engine::Cultures::FormatGrouped(1234567), "1\xC2\xA0" "234\xC2\xA0" "567");
  const std::vector<std::string> want{"LAN:Russian"};
  EXPECT_EQ(log.Lines(), want);
}

class MusicTest : public PresentationTest {
 protected:
  // The source and its clip are ready, and thisaudio is set, before the frame in which the manager
  // starts. Preferences a test wants in force at the start must be set before this call.
  BGM_MANAGER* StartMusic() {
    engine::GameObject* go = engine::GameObject::Create("BGM_MANAGER");
    source = go->AddComponent<engine::AudioSource>();
    source->clip = {"bgm_lobby", 60.0f};
    source->loop = true;
    auto* bgm = go->AddComponent<BGM_MANAGER>();
    bgm->thisaudio = source;
    Step();
    return bgm;
  }
  // Counts starts that could be heard: music started muted is expected to leave it at 0.
  int AudibleStarts() { return engine::Audio::PlayedCount("bgm_lobby"); }
  engine::AudioSource* source = nullptr;
};

TEST_F(MusicTest, MusicSwitchedOffStaysSilentInTheLobbyAndRestartsFromTheBeginningWhenOn) {
  // Battle mode is stored on purpose, to show that the manager resets it to 0 on its own.
  engine::PlayerPrefs::SetInt("bgm", 1);
  engine::PlayerPrefs::SetInt("bgmoff", 1);
  BGM_MANAGER* bgm = StartMusic();
  EXPECT_EQ(BGM_MANAGER::instance.get(), bgm);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bgm"), 0) << "the manager starts in lobby mode";
  EXPECT_TRUE(source->mute());
  EXPECT_EQ(AudibleStarts(), 0);

  // Back from a battle, where the music ran on muted.
  engine::PlayerPrefs::SetInt("bgm", 1);
  bgm->SetBgm();
  // 120 frames of 1/60 s make 2 s, well inside the 60 s clip, so the looping position cannot have
  // wrapped.
  Step(120);
  const float playedFor = source->time();
  ASSERT_GT(playedFor, 1.5f);
  // Back to lobby mode with the music still switched off: neither the mute nor the position may
  // change.
  engine::PlayerPrefs::SetInt("bgm", 0);
  bgm->SetBgm();
  EXPECT_TRUE(source->mute()) << "switched off: the lobby stays silent";
  EXPECT_FLOAT_EQ(source->time(), playedFor) << "and the music is not restarted";

  // Switching on unmutes and starts again at 0, which gives the one audible start counted below.
  engine::PlayerPrefs::SetInt("bgmoff", 0);
  bgm->SetBgm();
  EXPECT_FALSE(source->mute());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  EXPECT_EQ(AudibleStarts(), 1);
}

TEST_F(MusicTest, SceneKindSetsTheModeAndBattleMutesTheLobbyMusic) {
  BGM_MANAGER* bgm = StartMusic();
  // Without sound here, the mute expected after TOGAME would prove nothing.
  ASSERT_FALSE(source->mute());
  engine::GameObject::Create("Set")->AddComponent<BGM_SET>()->STATE_BGM_ = State_BGM::TOGAME;
  Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bgm"), 1);
  EXPECT_TRUE(source->mute());
  // The battle mutes the music without stopping it, so it runs on unheard.
  EXPECT_TRUE(source->isPlaying());

  engine::GameObject::Create("Set")->AddComponent<BGM_SET>()->STATE_BGM_ = State_BGM::TOLOBBY;
  Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bgm"), 0);
  EXPECT_FALSE(source->mute());

  engine::PlayerPrefs::SetInt("bgm", 7);
  // Muted by hand first, so that treating mode 7 as the lobby would show by unmuting.
  source->SetMute(true);
  bgm->SetBgm();
  EXPECT_TRUE(source->mute()) << "an unknown mode changes nothing";
}

TEST_F(PresentationTest, FrameRateOptionSetsTheRateAndAnUnknownValueLeavesIt) {
  // A rate set beforehand, so that the unknown option 3 can be seen to leave it alone.
  engine::Application::SetTargetFrameRate(45);
  engine::PlayerPrefs::SetInt("fps", 3);
  // No Step follows: the settings must be in force as soon as the component is added.
  engine::GameObject::Create("FrameManager")->AddComponent<FrameManager>();
  EXPECT_EQ(engine::Application::targetFrameRate, 45);
  EXPECT_TRUE(engine::Application::neverSleep);
  EXPECT_EQ(engine::Application::vSyncCount, 0);

  // Options 0, 1 and 2 give 60, 45 and 30. The rows for -1 and 99 expect 30 just because option 2
  // ran before them, so the order of the rows matters.
  const int expected[] = {60, 45, 30, 30, 30};
  const int options[] = {0, 1, 2, -1, 99};
  for (int i = 0; i < 5; ++i) {
    engine::PlayerPrefs::SetInt("fps", options[i]);
    FrameManager::instance->SetFrame();
    EXPECT_EQ(engine::Application::targetFrameRate, expected[i]) << "fps " << options[i];
  }
}

TEST_F(PresentationTest, SceneFrameRateComponents) {
  // FrameRate is set after the component is added but before the first frame, and must still take
  // effect.
  engine::GameObject::Create("FPS60")->AddComponent<FPS60>()->FrameRate = 50;
  Step();
  EXPECT_EQ(engine::Application::targetFrameRate, 50);
  EXPECT_EQ(engine::Application::vSyncCount, 0);
  // A different type from FPS60. It takes the rate to 60 while the component that set 50 is still
  // in the scene.
  engine::GameObject::Create("fps60")->AddComponent<fps60>();
  Step();
  EXPECT_EQ(engine::Application::targetFrameRate, 60);
}

}  // namespace
