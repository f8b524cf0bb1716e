// "1_AD": the sheet splash. The promotion panel AD_OB (the picture Img_Texture opens the
// store page, ToX closes it) over the game's splash; the live-event flags come with it.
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
#include "services/GDriver.h"
#include "services/GoSheets.h"

namespace {
constexpr int kTextOtherGame = 1911, kTextOpenStore = 1912, kTextLoading = 1913;
}  // namespace

// Lays the promotion panel over the splash and the loading text, then wires the driver to it. The
// panel's two buttons call methods on the object that holds GDriver.
void BuildScene_1_AD() {
  using engine::GameObject;
  GameObject* ui = MakeUIRoot();
  MakeSprite(ui, "BackGround", kUiAtlas, "splash", kScreenWidth, kScreenHeight, {}, engine::Color::white, 0);
  engine::UILabel* wait = MakeTextLabel(ui, "Loading", DataBaseScript::Text(kTextLoading), 30.0f, 600.0f,
                                        {0.0f, -300.0f}, engine::Color::white, 1);
  wait->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = kTextLoading;

  GameObject* holder = GameObject::Create("GDriver");
  auto* sheets = holder->AddComponent<GoSheets>();
  // The sheet reader and the driver share one object, but the driver reaches the reader through
  // its sheets field, set below.
  auto* driver = holder->AddComponent<GDriver>();

  GameObject* ad = MakePopupRoot(ui, "AD_OB", 10);
  MakeDimmer(ad);
  // Inside the panel the sheet is at depth 1, title and buttons at 2 and the picture's caption at
  // 3, so each lies over what it sits on.
  MakeSprite(ad, "Panel", kUiAtlas, "popup_large", 900.0f, 600.0f, {}, kPanelColour, 1);
  engine::UILabel* title = MakeTextLabel(ad, "Title", DataBaseScript::Text(kTextOtherGame), 36.0f, 800.0f,
                                         {0.0f, 240.0f}, engine::Color::white, 2);
  title->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = kTextOtherGame;
  // The picture's frame; the picture itself is checked and then shown here.
  engine::UIButton* picture = MakeButton(ad, "Img_Texture", 720.0f, 380.0f, {0.0f, 10.0f}, holder, "OpenURL", {}, 2);
  // The button's own face serves as the picture: it takes the splash image, and white leaves that
  // image untinted.
  picture->gameObject()->GetComponent<engine::UISprite>()->spriteName = "splash";
  picture->gameObject()->GetComponent<engine::UISprite>()->color = engine::Color::white;
  // A child of the picture, so the caption moves and hides with it.
  engine::UILabel* open = MakeTextLabel(picture->gameObject(), "Label", DataBaseScript::Text(kTextOpenStore), 28.0f,
                                        700.0f, {0.0f, -160.0f}, engine::Color::white, 3);
  open->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = kTextOpenStore;
  MakeCaptionButton(ad, "ToX", kTextClose, 220.0f, 70.0f, {0.0f, -250.0f}, holder, "ToX", {}, 2);

  // The driver gets the whole panel and, separately, the picture's sprite, so it can close the one
  // or change the other.
  driver->AD_OB = ad;
  driver->sheets = sheets;
  driver->Img_Texture = picture->gameObject()->GetComponent<engine::UISprite>();
  driver->Portrait = false;
  // The built-in id applies only when the setting is absent. The host and sheet settings below
  // fall back to an empty string instead.
  driver->APPID = engine::Settings::GetString("app_id", "korvalune");
  driver->SheetHost = engine::Settings::GetString(GDriver::kHostSetting, "");
  driver->URL_GSHEET = engine::Settings::GetString(GDriver::kSheetSetting, "");
  // Only the exact value 1 leads to the promotion splash. A missing setting reads as 0 and goes
  // straight to the data update, and so would a 2.
  driver->NextScene = engine::Settings::GetInt("promo_splash", 0) == 1 ? scene_names::kPromo : scene_names::kDataUpdate;
}
