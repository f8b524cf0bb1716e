// The feedback a player sees over the lobby in the window, in English, Korean and Russian:
// toasts, the sweep reward popup and the "not enough" notice. Each is photographed before it
// opens and while it is up: the popup's own rectangle must change on screen, and its text must
// be in the language asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>

#include "app/common/GameSession.h"
#include "app/common/WindowHost.h"
#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "rules/DataTableManager.h"
#include "tests/frontend/LobbyWindow.h"
#include "tests/frontend/XvfbDisplay.h"
#include "tests/support/TempDir.h"

namespace {

bool HasNonAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return true;
  return false;
}

std::unordered_set<engine::Object*> LiveObjects() {
  std::unordered_set<engine::Object*> live;
  for (const auto& e : engine::World::Get().objectEntries())
    if (engine::World::Get().Alive(e)) live.insert(e.object);
  return live;
}

// The bounds of the widgets that came up since `before`, not counting full-screen dimmers.
engine::UIRect NewWidgetBounds(const std::unordered_set<engine::Object*>& before) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (engine::UIWidget* w : engine::FindObjectsOfType<engine::UIWidget>()) {
    if (!w->gameObject()->activeInHierarchy() || before.count(w->gameObject())) continue;
    const engine::UIRect r = w->uiRect();
    if (r.width >= engine::UIRoot::kVirtualWidth && r.height >= engine::UIRoot::kVirtualHeight) continue;
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.xMax());
    y1 = std::max(y1, r.yMax());
  }
  if (x1 < x0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// One photograph of the running session, `seconds` of game time on.
int Photograph(korv::GameSession& session, const std::filesystem::path& file, double seconds) {
  korv::SessionLoop loop(session);
  korv::RunOptions options;
  options.screenshotPath = file.string();
  options.quitAfter = seconds;
  return korv::RunWindow(options, loop);
}

TEST(PopupWindow, FeedbackShowsOverTheLobbyInItsLanguage) {
  if (!testsupport::XvfbDisplay::Ensure()) GTEST_SKIP() << "no display with OpenGL 3.3 can be made";
  const struct {
    int language;
    const char* name;
  } languages[] = {{0, "en"}, {1, "ko"}, {9, "ru"}};
  const struct {
    const char* name;
    std::function<void(EffectManager&)> make;
    int textId;        // a language text the popup shows, or 0
    double photoAt;    // when it is fully up: reward cells are out by 0.6 s, a toast stays 1.5 s
  } popups[] = {
      {"toast", [](EffectManager& fx) { fx.MSG_INVENFULL(); }, EffectManager::kTextInvenFull, 0.4},
      {"material toast", [](EffectManager& fx) { fx.MSG_NOT_ENOUGH_MATERIAL(); }, 0, 0.3},
      {"reward", [](EffectManager& fx) { fx.Make_Popup_Get_Item_3_Wp_Item1_Item2_bcoin(41, 1200, 3, 7); }, 0, 1.0},
      {"notenough", [](EffectManager& fx) { fx.MakeNotenough(0); }, 0, 1.0},
  };
  for (const auto& lang : languages) {
    for (const auto& popup : popups) {
      SCOPED_TRACE(std::string(popup.name) + " " + lang.name);
      const korvtest::TempDir files("korv-popup");
      korv::GameSession session((files / "data").string(), nullptr, korv::GameSession::Mode::Window);
      EffectManager* fx = testsupport::OpenLobbyWithEffects(session, lang.language);
      ASSERT_NE(fx, nullptr) << "the lobby never came";
      ASSERT_EQ(Photograph(session, files / "before.png", 0.2), 0);

      const std::unordered_set<engine::Object*> before = LiveObjects();
      popup.make(*fx);
      session.Step();
      const engine::UIRect rect = NewWidgetBounds(before);
      EXPECT_GT(rect.width * rect.height, 0.0f) << "nothing came up";

      // Its texts are the ones of the language asked for.
      bool languageText = false, ownText = popup.textId == 0;
      const std::string expected = popup.textId ? DataTableManager::Instance()->GetLanguageData(popup.textId) : "";
      for (engine::UILabel* label : engine::FindObjectsOfType<engine::UILabel>()) {
        if (before.count(label->gameObject()) || !label->gameObject()->activeInHierarchy()) continue;
        const std::string text = label->PlainText();
        if (text.empty()) continue;
        if (lang.language == 0 || HasNonAscii(text)) languageText = true;
        if (!expected.empty() && text == expected) ownText = true;
      }
      EXPECT_TRUE(languageText) << "no text of the popup is in that language";
      EXPECT_TRUE(ownText) << "the popup does not carry \"" << expected << "\"";

      ASSERT_EQ(Photograph(session, files / "after.png", popup.photoAt), 0);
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
      // The popup is on the screen: most of its rectangle looks different from the lobby.
      const double changed = testsupport::ChangedShare(files / "before.png", files / "after.png", rect);
      EXPECT_GT(changed, 0.3) << "the popup's rectangle barely changed on screen";
      session.Quit();
    }
  }
}

}  // namespace
