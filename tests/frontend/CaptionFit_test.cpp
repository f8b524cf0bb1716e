// Every language-table caption of every screen fits the widget that shows it, in all ten
// languages, measured with the window's real fonts: a button's caption stays inside its face
// (width and height), any other table label inside its own width. Each screen is built anew
// in each language, as the game does after the language option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/GameSession.h"
#include "core/Language_Set_Csv.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frontend/TextRenderer.h"
#include "scenes/UiBuild.h"
#include "tests/support/TempDir.h"

namespace {

std::string PathOf(engine::GameObject* go) {
  std::string path = go->name();
  for (engine::Transform* t = go->transform().parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

// The screens a player meets, one battle scene for all fifteen (they share their builder).
const std::vector<std::string_view> kScreens = {
    scene_names::kLobby,   scene_names::kShop,    scene_names::kWeapon,  scene_names::kCharacter,
    scene_names::kMine,    scene_names::kUpgrade, scene_names::kArmor,   scene_names::kSkill,
    scene_names::kCraft,   scene_names::kSelect,  scene_names::kBook,    scene_names::kPassive,
    scene_names::kLoadingToGame, scene_names::kLoadingToLobby, scene_names::kBattleNormal[0],
};


// The table labels of the live scene (shown or not) that overflow their widget.
std::vector<std::string> Misfits(const std::string& scene, int language) {
  std::vector<std::string> out;
  const float slack = 0.5f;
  for (const auto& e : engine::World::Get().objectEntries()) {
    if (!engine::World::Get().Alive(e)) continue;
    auto* go = dynamic_cast<engine::GameObject*>(e.object);
    if (!go || !go->GetComponent<Language_Set_Csv>()) continue;
    engine::UILabel* label = go->GetComponent<engine::UILabel>();
    if (!label || label->PlainText().empty()) continue;
    float roomW = label->width, roomH = 0.0f;
    engine::Transform* parent = go->transform().parent();
    engine::GameObject* owner = parent ? parent->gameObject() : nullptr;
    const engine::UISprite* face = nullptr;
    if (owner && owner->GetComponent<engine::UIButton>() && owner->GetComponent<engine::UISprite>() &&
        go->name() == "Label") {
      face = owner->GetComponent<engine::UISprite>();
      roomW = face->width;
      roomH = face->height;
    }
    float widest = 0.0f;
    for (const engine::UITextLine& line : label->lines()) widest = std::max(widest, line.width);
    const float tall = static_cast<float>(label->lines().size()) * label->lineHeight();
    // A caption's lines, centred in its own rect, stay on the face top to bottom.
    bool onFace = true;
    if (face) {
      const engine::UIRect r = label->uiRect(), f = face->uiRect();
      const float mid = r.y + r.height * 0.5f;
      onFace = mid + tall * 0.5f <= f.yMax() + slack && mid - tall * 0.5f >= f.y - slack;
    }
    if (widest > roomW + slack || (roomH > 0.0f && tall > roomH + slack) || !onFace)
      out.push_back(scene + " " + PathOf(go) + " language " + std::to_string(language) + ": \"" +
                    label->PlainText() + "\" " + std::to_string(widest) + " x " + std::to_string(tall) +
                    " in " + std::to_string(roomW) + " x " + std::to_string(roomH) + " at size " +
                    std::to_string(label->drawnFontSize()));
  }
  return out;
}

engine::GameObject* Named(std::string_view name) {
  for (const auto& e : engine::World::Get().objectEntries()) {
    if (!engine::World::Get().Alive(e)) continue;
    auto* go = dynamic_cast<engine::GameObject*>(e.object);
    if (go && go->name() == name) return go;
  }
  return nullptr;
}

std::string SpriteOf(engine::GameObject* go, std::string_view child) {
  engine::Transform* t = go ? go->transform().Find(child) : nullptr;
  auto* s = t ? t->gameObject()->GetComponent<engine::UISprite>() : nullptr;
  return s ? s->spriteName : "(none)";
}

// What the sweep checks on the screens besides captions: popup frames drawn sliced in their own
// colours, battle switches showing their state, the selection screen's level panel filled.
void CheckScreen(std::string_view screen) {
  for (engine::UISprite* s : engine::FindObjectsOfType<engine::UISprite>(true)) {
    if (s->spriteName.rfind("popup_", 0) != 0) continue;
    EXPECT_EQ(s->type, engine::UISpriteType::Sliced) << screen << " " << PathOf(s->gameObject());
    EXPECT_TRUE(s->color.r == 1.0f && s->color.g == 1.0f && s->color.b == 1.0f)
        << screen << " " << PathOf(s->gameObject()) << " is tinted";
  }
  if (screen == scene_names::kLobby) {
    // The bottom row's captions sit at one height, locked buttons or not.
    engine::GameObject* row = Named("BOTTOM");
    ASSERT_NE(row, nullptr);
    float y0 = 0.0f;
    bool first = true;
    for (engine::Transform* b : row->transform().children()) {
      engine::Transform* t = b->Find("Label");
      if (!t) continue;
      const float y = t->gameObject()->GetComponent<engine::UILabel>()->uiRect().y;
      if (first) y0 = y, first = false;
      EXPECT_FLOAT_EQ(y, y0) << PathOf(t->gameObject());
    }
  }
  if (screen == scene_names::kBattleNormal[0]) {
    EXPECT_EQ(SpriteOf(Named("BTN_AUTOPLAY"), "OnOff"), "BTN_ON");
    EXPECT_EQ(SpriteOf(Named("BTN_AUTOSKILL"), "OnOff"), "BTN_OFF") << "a switch that is off shows a check mark";
  }
  if (screen == scene_names::kSelect) {
    engine::GameObject* info = Named("PlayerInfor");
    ASSERT_NE(info, nullptr) << "the selection screen has no level panel";
    auto text = [&](std::string_view child) {
      engine::Transform* t = info->transform().Find(child);
      auto* l = t ? t->gameObject()->GetComponent<engine::UILabel>() : nullptr;
      return l ? l->PlainText() : std::string();
    };
    EXPECT_EQ(text("PlayerLv").rfind("Lv.", 0), 0u) << text("PlayerLv");
    EXPECT_FALSE(text("PlayerExp").empty());
  }
}

TEST(CaptionFit, EveryTableCaptionFitsItsWidgetInEveryLanguage) {
  frontend::TextRenderer fonts;
  ASSERT_TRUE(fonts.Open()) << "the window's fonts are needed to measure";
  engine::UILabel::SetMeasure([&fonts](std::string_view s, const std::string& font, float size) {
    return fonts.Measure(s, font, size);
  });
  const korvtest::TempDir files("korv-fit");
  {
    korv::GameSession session((files / "data").string());
    ASSERT_TRUE(session.Boot());
    std::vector<std::string> misfits;
    engine::PlayerPrefs::SetInt("AUTOPLAY", 1);
    engine::PlayerPrefs::SetInt("AUTOSKILL", 0);
    engine::PlayerPrefs::SetInt("STAGE", 1);  // the battle opens on a real stage
    int checked = 0;
    for (int language = 0; language < 10; ++language) {
      fonts.BeginFrame(0, language);
      engine::PlayerPrefs::SetInt("Language", language);
      for (std::string_view screen : kScreens) {
        engine::SceneManager::LoadScene(screen);
        session.Step();
        session.Step();
        if (engine::SceneManager::ActiveSceneName() != screen) {
          ADD_FAILURE() << std::string(screen) << " did not open";
          continue;
        }
        for (std::string& m : Misfits(std::string(screen), language)) misfits.push_back(std::move(m));
        if (language == 0) CheckScreen(screen);
        ++checked;
      }
    }
    EXPECT_EQ(checked, 10 * static_cast<int>(kScreens.size()));
    for (const std::string& m : misfits) ADD_FAILURE() << m;
    session.Quit();
  }
  engine::UILabel::SetMeasure(nullptr);
}

}  // namespace
