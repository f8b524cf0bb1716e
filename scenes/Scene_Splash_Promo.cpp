// "1_Promo": the promotion splash. The picture uitexture opens the game's link; exitbtn moves on.
#include "core/Language_Set_Csv.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Settings.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "services/opernurl.h"

namespace {
constexpr int kTextOtherGame = 1911, kTextOpenStore = 1912, kTextSkip = 1910;
}  // namespace

// The two buttons both call methods on the holder object, which carries the opernurl component.
// The holder is therefore made before them, and its fields are filled once the picture exists.
void BuildScene_1_Promo() {
  using engine::GameObject;
  GameObject* ui = MakeUIRoot();
  MakeSprite(ui, "BackGround", kUiAtlas, "white", kScreenWidth, kScreenHeight, {},
             engine::Color{0.07f, 0.08f, 0.12f, 1.0f}, 0);
  GameObject* holder = GameObject::Create("opernurl");
  // Kept inactive until the end of the function, so the component can't start before its addresses
  // and next scene are set.
  holder->SetActive(false);
  auto* promo = holder->AddComponent<opernurl>();

  engine::UILabel* title = MakeTextLabel(ui, "Title", DataBaseScript::Text(kTextOtherGame), 40.0f, 900.0f,
                                         {0.0f, 280.0f}, engine::Color::white, 1);
  // The id is used twice: Text() fills the label at once, and CSVNUM leaves the id with the
  // language component. Change both together.
  title->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = kTextOtherGame;
  engine::UIButton* picture = MakeButton(ui, "uitexture", 800.0f, 450.0f, {0.0f, 10.0f}, holder, "intoad", {}, 1);
  auto* face = picture->gameObject()->GetComponent<engine::UISprite>();
  face->spriteName = "splash";
  face->color = engine::Color::white;
  engine::UILabel* open = MakeTextLabel(picture->gameObject(), "Label", DataBaseScript::Text(kTextOpenStore), 28.0f,
                                        760.0f, {0.0f, -190.0f}, engine::Color::white, 2);
  open->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = kTextOpenStore;
  // The caption is a child of the picture and hides with it. The exit button hangs on the UI root,
  // so it stays available even if no picture comes.
  picture->gameObject()->SetActive(false);  // shown once the picture has come
  MakeCaptionButton(ui, "exitbtn", kTextSkip, 240.0f, 70.0f, {480.0f, -300.0f}, holder, "exitbtn", {}, 1);

  promo->uitexture = face;
  promo->Android_Game = true;
  promo->StoreBase = engine::Settings::GetString(opernurl::kStoreSetting, "");
  // One setting is read once and given to both list fields; without the setting both are empty.
  promo->server_get = promo->server_get_ios = engine::Settings::GetString(opernurl::kListSetting, "");
  promo->NEXTSCENE = scene_names::kDataUpdate;
  holder->SetActive(true);
}
