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
#include "tests/frontend/XvfbDisplay.h"

namespace {

bool HasNonAscii(const std::string& s) {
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
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("korv-toast-" + std::to_string(::getpid()) + c.name);
    std::filesystem::remove_all(dir);
    const std::filesystem::path shot = std::filesystem::path(KORV_BIN_DIR) / (std::string("frontend_toast_") + c.name + ".png");
    std::filesystem::remove(shot);
    {
      korv::GameSession session(dir.string(), nullptr, korv::GameSession::Mode::Window);
      session.Boot();
      ASSERT_TRUE(session.RunUntilScene("3_Lobby", 30.0));
      engine::PlayerPrefs::SetInt("Language", c.language);
      auto* fx = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
      ConfigureEffectManager(*fx);
      session.Step();
      fx->MSG_NOT_ENOUGH_MATERIAL();

      korv::SessionLoop loop(session);
      korv::RunOptions options;
      options.screenshotPath = shot.string();
      options.quitAfter = 0.3;  // the toast has come in and not yet gone
      EXPECT_EQ(korv::RunWindow(options, loop), 0);

      bool shown = false;
      for (engine::UILabel* label : engine::FindObjectsOfType<engine::UILabel>())
        shown = shown || (label->PlainText() == DataTableManager::Instance()->GetLanguageData(EffectManager::kTextNotEnough) &&
                          HasNonAscii(label->PlainText()));
      EXPECT_TRUE(shown) << "the toast carries the text in that language";
      session.Quit();
    }
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
}

}  // namespace
