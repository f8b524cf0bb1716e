// The sounds the frontend makes: every sound row of the shipped list plays the cue its source
// column names, the cues sound apart, and a clip without a row keeps a tone of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetNames.h"
#include "engine/core/CsvFile.h"
#include "engine/core/Debug.h"
#include "frontend/SynthAudio.h"

namespace {

using frontend::Cue;

bool SameCue(const Cue& a, const Cue& b) {
  if (a.count != b.count || a.gain != b.gain) return false;
  for (int i = 0; i < a.count; ++i) {
    const frontend::Note &x = a.notes[i], &y = b.notes[i];
    if (x.f0 != y.f0 || x.f1 != y.f1 || x.seconds != y.seconds || x.wave != y.wave) return false;
  }
  return true;
}

class SynthAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEchoToStderr(false);
    engine::AssetNames::Reset();
  }
  void TearDown() override { engine::AssetNames::Reset(); }
};

TEST_F(SynthAudioTest, EverySoundRowPlaysTheCueItsSourceNames) {
  const std::string list = std::string(KORV_SOURCE_DIR) + "/data/sprites.csv";
  ASSERT_TRUE(engine::AssetNames::LoadFile(list));
  struct Row {
    std::string name, source;
  };
  std::vector<Row> sounds;
  engine::CsvFile::Load(list, [&](const engine::CsvRow& row) {
    if (row.size() == 4 && row[1] == "sound") sounds.push_back({std::string(row[0]), std::string(row[2])});
  });
  ASSERT_FALSE(sounds.empty());
  engine::LogCapture log;
  for (const Row& r : sounds) {
    const Cue* named = frontend::NamedCue(r.source);
    ASSERT_NE(named, nullptr) << r.name << ": no cue '" << r.source << "'";
    EXPECT_TRUE(SameCue(frontend::CueFor(r.name), *named)) << r.name << " does not play '" << r.source << "'";
    EXPECT_GT(named->length(), 0.0f) << r.source;
  }
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SynthAudioTest, CuesSoundApartAndUnlistedNamesKeepTheirOwnTone) {
  const std::vector<std::string_view> names = frontend::CueNames();
  for (size_t i = 0; i < names.size(); ++i) {
    const Cue& a = *frontend::NamedCue(names[i]);
    if (names[i].substr(0, 6) != "music_") {
      EXPECT_LT(a.length(), 1.0f) << names[i] << ": UI cues stay short";
    }
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(SameCue(a, *frontend::NamedCue(names[j]))) << names[i] << " = " << names[j];
  }
  EXPECT_EQ(frontend::NamedCue("no such cue"), nullptr);

  engine::LogCapture log;
  engine::AssetNames::Load("name,kind,source,use\nui_odd,sound,whistle,a cue nobody made\nui_click,sound,click,x",
                           "list.csv");
  EXPECT_TRUE(SameCue(frontend::CueFor("ui_click"), *frontend::NamedCue("click")));
  // A source that names no cue is reported once and falls back to the name's tone.
  EXPECT_TRUE(SameCue(frontend::CueFor("ui_odd"), frontend::CueFor("ui_odd")));
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(log.ContainsError("whistle"));
  // Without a row: the same name always sounds the same, two names sound apart.
  EXPECT_TRUE(SameCue(frontend::CueFor("sword_swing"), frontend::CueFor("sword_swing")));
  EXPECT_FALSE(SameCue(frontend::CueFor("sword_swing"), frontend::CueFor("shield_bash")));
}

}  // namespace
