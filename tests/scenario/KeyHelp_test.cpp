// The window's key help (F1) is handed to the frontend in the player's language, and follows
// a change of language.
#include <gtest/gtest.h>

#include "app/common/GameSession.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/DevOverlay.h"
#include "support/TempDir.h"

namespace {

TEST(KeyHelp, ReadsInThePlayersLanguage) {
  const korvtest::TempDir files("korv-keyhelp");
  korv::GameSession session((files / "data").string());
  ASSERT_TRUE(session.Boot());
  const struct {
    int language;
    const char* title;
    const char* attack;
  } cases[] = {{0, "Keys", "attack"}, {9, "Клавиши", "атака"}, {1, "키 안내", "공격"}, {7, "Tasten", "angreifen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    engine::PlayerPrefs::SetInt("Language", c.language);
    session.Step();
    const engine::DevOverlay::KeyHelpText& help = engine::DevOverlay::KeyHelp();
    EXPECT_EQ(help.title, c.title);
    ASSERT_EQ(help.rows.size(), 13u);
    EXPECT_EQ(help.rows[1].second, c.attack);
    for (const auto& [key, what] : help.rows) EXPECT_FALSE(key.empty() || what.empty());
  }
  session.Quit();
}

}  // namespace
