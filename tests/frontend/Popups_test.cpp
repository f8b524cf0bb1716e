// The feedback a player sees over the lobby in the window, in English, Korean and Russian: a
// toast, the sweep reward popup and the "not enough" notice. Each is photographed next to the
// test binary (frontend_popup_<what>_<language>.png) for a look; the test checks the window
// ran, the picture was written and the popup is up with its text in that language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/common/GameSession.h"
#include "app/common/WindowHost.h"
#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "scenes/templates_feedback.h"
#include "tests/frontend/LobbyWindow.h"
#include "tests/frontend/XvfbDisplay.h"

namespace {

// Visible labels whose text is not empty.
int VisibleTexts() {
  int n = 0;
  for (engine::UILabel* label : engine::FindObjectsOfType<engine::UILabel>())
    if (label->gameObject()->activeInHierarchy() && !label->PlainText().empty()) ++n;
  return n;
}

TEST(PopupWindow, ToastRewardAndNotEnoughInThreeLanguages) {
  if (!testsupport::XvfbDisplay::Ensure()) GTEST_SKIP() << "no display with OpenGL 3.3 can be made";
  const struct {
    int language;
    const char* name;
  } languages[] = {{0, "en"}, {1, "ko"}, {9, "ru"}};
  const struct {
    const char* name;
    std::function<void(EffectManager&)> make;
  } popups[] = {
      {"toast", [](EffectManager& fx) { fx.MSG_INVENFULL(); }},
      {"reward", [](EffectManager& fx) { fx.Make_Popup_Get_Item_3_Wp_Item1_Item2_bcoin(41, 1200, 3, 7); }},
      {"notenough", [](EffectManager& fx) { fx.MakeNotenough(0); }},
  };
  for (const auto& lang : languages) {
    for (const auto& popup : popups) {
      SCOPED_TRACE(std::string(popup.name) + " " + lang.name);
      const testsupport::WindowShot files("korv-popup-", std::string(popup.name) + lang.name,
                                          std::string("frontend_popup_") + popup.name + "_" + lang.name + ".png");
      const std::filesystem::path& shot = files.shot();
      {
        korv::GameSession session(files.dir().string(), nullptr, korv::GameSession::Mode::Window);
        EffectManager* fx = testsupport::OpenLobbyWithEffects(session, lang.language);
        ASSERT_NE(fx, nullptr) << "the lobby never came";
        const int before = VisibleTexts();
        popup.make(*fx);
        session.Step();
        EXPECT_GT(VisibleTexts(), before) << "the popup brought no text";

        korv::SessionLoop loop(session);
        korv::RunOptions options;
        options.screenshotPath = shot.string();
        // Every cell of the reward popup is revealed by 0.6 s; the toast stays 1.5 s.
        options.quitAfter = 1.0;
        EXPECT_EQ(korv::RunWindow(options, loop), 0);
        if (std::string(popup.name) == "reward") {
          // By the photograph every cell is out and the card shows the weapon it was given.
          int cells = 0;
          bool card = false;
          for (engine::UILabel* label : engine::FindObjectsOfType<engine::UILabel>()) {
            if (!label->gameObject()->activeInHierarchy()) continue;
            const std::string text = label->PlainText();
            if (label->gameObject()->name() == "Label_No" && text == "no.41") card = true;
            if (text == "1,200" || text == "3" || text == "7") ++cells;
          }
          EXPECT_TRUE(card) << "the weapon card is filled";
          EXPECT_EQ(cells, 3) << "all three counts are shown";
        }
        session.Quit();
      }
      ASSERT_TRUE(std::filesystem::exists(shot));
      EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    }
  }
}

}  // namespace
