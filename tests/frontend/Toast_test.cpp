// The real game in the window with a toast up, in Korean and in Russian: the pictures are
// kept next to the test binary for a look (frontend_toast_<language>.png).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/common/GameSession.h"
#include "app/common/WindowHost.h"
#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "rules/DataTableManager.h"
#include "scenes/templates_feedback.h"
#include "tests/frontend/LobbyWindow.h"
#include "tests/frontend/XvfbDisplay.h"

namespace {

// One byte is enough to decide. In UTF-8 each byte of a Korean or Cyrillic letter is 0x80 or
// above, while ASCII stays below; an empty string gives false.
bool HasNonAscii(const std::string& s) {
  // The bytes are read as unsigned because plain char may be signed, and then no byte could reach
  // 0x80.
  for (unsigned char c : s)
    if (c >= 0x80) return true;
  return false;
}

TEST(ToastWindow, NotEnoughToastShowsInKoreanAndRussian) {
  if (!testsupport::XvfbDisplay::Ensure()) GTEST_SKIP() << "no display with OpenGL 3.3 can be made";

  const struct {
    int language;
    const char* name;
  } cases[] = {{1, "ko"}, {9, "ru"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testsupport::WindowShot files("korv-toast-", c.name, std::string("frontend_toast_") + c.name + ".png");
    const std::filesystem::path& shot = files.shot();
    {
      // Declared after `files`, so the session is gone before the data folder it was given is
      // removed.
      korv::GameSession session(files.dir().string(), nullptr, korv::GameSession::Mode::Window);
      EffectManager* fx = testsupport::OpenLobbyWithEffects(session, c.language);
      ASSERT_NE(fx, nullptr) << "the lobby never came";
      fx->MSG_NOT_ENOUGH_MATERIAL();

      korv::SessionLoop loop(session);
      korv::RunOptions options;
      options.screenshotPath = shot.string();
      options.quitAfter = 0.3;  // the toast has come in and not yet gone
      EXPECT_EQ(korv::RunWindow(options, loop), 0);

      bool shown = false;
      // Matching the language table alone would also pass if the lookup gave an English text on
      // both sides, so the label must hold a non-ASCII letter too.
      for (engine::UILabel* label : engine::FindObjectsOfType<engine::UILabel>())
        shown = shown || (label->PlainText() == DataTableManager::Instance()->GetLanguageData(EffectManager::kTextNotEnough) &&
                          HasNonAscii(label->PlainText()));
      EXPECT_TRUE(shown) << "the toast carries the text in that language";
      session.Quit();
    }
    // A fatal check, because file_size below throws when the file does not exist.
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
  }
}

}  // namespace
