// The lobby's panels over the hub: options, game services, the check-in and coupon panels,
// and the small dialogs (review, exit, busy, cloud save and load).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/Lobby_Script.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scene_Select_CheckIn.h"
#include "scenes/UiBuild.h"

namespace lobby_scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::UISprite;
using engine::Vector2;

// Each root that Overlay makes gets this same depth, so it does not order these panels against one
// another.
constexpr int kOverlayDepth = 300;
// Text ids handed to the label and button helpers. Two serve twice: kTextSettings is the options
// title and its first tab, kTextCoupon the coupon title and its confirm button.
constexpr int kTextOk = 1330, kTextCancel = 1331, kTextClose = 1332, kTextSettings = 1308, kTextLanguage = 1362,
              kTextMusic = 1363, kTextEffects = 1364, kTextFrameRate = 1403, kTextVideo = 1418,
              kTextServices = 1402, kTextSignIn = 1365, kTextRanking = 1311, kTextAchievements = 1312,
              kTextCloudSave = 1313, kTextCloudLoad = 1314, kTextQuit = 1315, kTextReviewAsk = 1408,
              kTextReview = 1409, kTextWait = 1413, kTextSaveAsk = 1406, kTextLoadAsk = 1407,
              kTextCheckIn = 1309, kTextCoupon = 1310, kTextCouponHint = 1414, kTextSignedIn = 383,
              kTextExit = 1421;

// Each language by its own name, in the order of the "Language" preference.
struct LanguageName {
  const char* name;
  const char* font;  // the face that has its letters
};
// A row's index is the number its button sends with "BTN_LANGUAGE", so reordering the rows changes
// what a tap selects. Too many rows fail to compile; too few leave null pointers, which
// BuildOptions would read through.
constexpr LanguageName kLanguages[Lobby_Script::kLanguageCount] = {
    {"English", ""},        {"한국어", "NotoSansCJK KR"}, {"日本語", "NotoSansCJK JP"},
    {"简体中文", "NotoSansCJK SC"}, {"繁體中文", "NotoSansCJK TC"}, {"Français", ""},
    {"Español", ""},        {"Deutsch", ""},            {"Português", ""},
    {"Русский", ""}};

// An overlay: a dimmer that keeps touches off the hub, and a panel with a title.
GameObject* Overlay(GameObject* ui, std::string_view name, float width, float height, int titleId) {
  GameObject* root = MakePopupRoot(ui, name, kOverlayDepth);
  // Depths count upward from the dimmer at 0 and the sheet at 1; titles, messages and buttons use
  // 3, and labels laid on a choice use 5.
  MakeDimmer(root, 0);
  MakeSheet(root, width, height, {}, 1, "Face", "popup_mid", palette::kPanel);
  // A titleId of 0 means no title, as Ask and the busy panel use it. Otherwise the title's centre
  // sits 40 below the top edge: a height of 560 puts it at y = 240.
  if (titleId > 0)
    FitLabel(
        MakeLangLabel(root, "Title", titleId, 32.0f, {0.0f, height * 0.5f - 40.0f}, palette::kGold, 3, width - 40.0f),
        width - 40.0f);
  return root;
}

void Message(GameObject* root, int textId, float width, Vector2 pos = {0.0f, 20.0f}) {
  FitLabel(MakeLangLabel(root, "Message", textId, 28.0f, pos, Color::white, 3, width), width);
}

// A face that reads as a switch or a choice; the lobby tints or swaps its sprite.
UISprite* Choice(GameObject* parent, std::string_view name, Vector2 pos, float w, float h, GameObject* hub,
                 std::string method, engine::MessageArg arg = {}) {
  // The handler is named by a string, so renaming a method on the hub's side still compiles here
  // but breaks the tap. The sprite is fetched from the button's own object, and callers use it
  // without a null check.
  engine::UIButton* b = MakeButton(parent, name, w, h, pos, hub, std::move(method), std::move(arg), 3);
  return b->gameObject()->GetComponent<UISprite>();
}

void BuildOptions(GameObject* ui, GameObject* hub, Lobby_Script* lobby) {
  GameObject* root = Overlay(ui, "UI_OPTION", 860.0f, 560.0f, kTextSettings);
  lobby->UI_OPTION = root;
  // Two pages: sound and frame rate, and the language list.
  const int tabs[2] = {kTextSettings, kTextLanguage};
  // The tab sends its index i with "totap_option". UI_Inven_Option must therefore be filled in the
  // same order: GENERAL first as 0, LANGUAGE second as 1.
  for (int i = 0; i < 2; ++i)
    MakeFittedButton(root, "TAB_" + std::to_string(i), tabs[i], 220.0f, 46.0f,
                     {-120.0f + 240.0f * static_cast<float>(i), 190.0f}, hub, "totap_option", i, 3);
  GameObject* general = MakeUINode(root, "GENERAL");
  lobby->UI_Inven_Option.emplace_back(general);
  FitLabel(MakeLangLabel(general, "Caption_BGM", kTextMusic, 26.0f, {-180.0f, 110.0f}, Color::white, 3, 300.0f),
           300.0f);
  lobby->SPRITE_BGM = Choice(general, "BTN_BGM", {150.0f, 110.0f}, 120.0f, 52.0f, hub, "BTN_BGM");
  // Both switches start with the "on" look whatever the player's settings are, since no preference
  // is read here. The lobby keeps the sprites to change them later.
  lobby->SPRITE_BGM.get()->spriteName = "BTN_ON";
  lobby->SPRITE_BGM.get()->color = Color::white;
  FitLabel(MakeLangLabel(general, "Caption_EFFECT", kTextEffects, 26.0f, {-180.0f, 40.0f}, Color::white, 3, 300.0f),
           300.0f);
  lobby->SPRITE_EFFECT = Choice(general, "BTN_EFFECT", {150.0f, 40.0f}, 120.0f, 52.0f, hub, "BTN_EFFECT");
  lobby->SPRITE_EFFECT.get()->spriteName = "BTN_ON";
  lobby->SPRITE_EFFECT.get()->color = Color::white;
  FitLabel(MakeLangLabel(general, "Caption_FPS", kTextFrameRate, 26.0f, {-180.0f, -30.0f}, Color::white, 3, 300.0f),
           300.0f);
  // The position in this list, not the rate itself, goes out with "tofps": 60 sends 0, 45 sends 1
  // and 30 sends 2. SPRITE_FPS is filled in the same order, so one index serves both.
  const char* rates[Lobby_Script::kFpsCount] = {"60", "45", "30"};
  for (int i = 0; i < Lobby_Script::kFpsCount; ++i) {
    UISprite* s = Choice(general, std::string("BTN_FPS_") + rates[i], {60.0f + 95.0f * static_cast<float>(i), -30.0f},
                         84.0f, 50.0f, hub, "tofps", i);
    MakeLabel(s->gameObject(), "Label", rates[i], 24.0f, {}, Color::white, 5);
    lobby->SPRITE_FPS.emplace_back(s);
  }
  MakeFittedButton(general, "BTN_YOUTUBE", kTextVideo, 260.0f, 52.0f, {-140.0f, -110.0f}, hub, "toyoutube", {}, 3);
  // This sends the hub "Btn_Lobby_" with 4, not the "toexit" message that the yes button of
  // UI_EXIT carries.
  MakeFittedButton(general, "BTN_EXIT", kTextExit, 200.0f, 52.0f, {140.0f, -110.0f}, hub, "Btn_Lobby_", 4, 3);
  lobby->Label_UserID = MakeTextLabel(general, "Label_UserID", "", 20.0f, 760.0f, {0.0f, -170.0f}, palette::kSoft, 3);

  GameObject* languages = MakeUINode(root, "LANGUAGE");
  lobby->UI_Inven_Option.emplace_back(languages);
  for (int i = 0; i < Lobby_Script::kLanguageCount; ++i) {
    // Five to a row, filled left to right and then down. For i = 7 the column is 2 and the row is
    // 1, giving x = -300 + 300 = 0 and y = 90 - 90 = 0. The row must be divided as integers before
    // the cast, or the buttons would drift down in a slant.
    const Vector2 pos{-300.0f + 150.0f * static_cast<float>(i % 5), 90.0f - 90.0f * static_cast<float>(i / 5)};
    UISprite* s = Choice(languages, "BTN_LANGUAGE_" + std::to_string(i), pos, 140.0f, 64.0f, hub, "BTN_LANGUAGE", i);
    engine::UILabel* l = MakeTextLabel(s->gameObject(), "Label", kLanguages[i].name, 22.0f, 136.0f, {}, Color::white, 5);
    // Only languages that name a font override the one MakeTextLabel chose. The test reads the
    // first character, so font may be empty but not null.
    if (*kLanguages[i].font) l->SetFontName(kLanguages[i].font);
    lobby->Sprite_Select_Language.emplace_back(s);
  }
  // Parented to the root and not to a page, so it stays in place when the pages are switched.
  MakeFittedButton(root, "BTN_CLOSE", kTextClose, 200.0f, 56.0f, {0.0f, -230.0f}, hub, "tox", {}, 3);
}

void BuildServices(GameObject* ui, GameObject* hub, Lobby_Script* lobby) {
  GameObject* root = Overlay(ui, "UI_GPC", 760.0f, 520.0f, kTextServices);
  lobby->UI_GPC = root;
  lobby->BTN_TOLOGIN =
      MakeFittedButton(root, "BTN_TOLOGIN", kTextSignIn, 260.0f, 56.0f, {-150.0f, 140.0f}, hub, "tologin", {}, 3)
          ->gameObject();
  // Has the same size and spot as the sign-in button, so the two are meant to be shown one at a
  // time; the lobby holds both for that. It has no target or method because it only reports a
  // state.
  GameObject* logined =
      MakeFittedButton(root, "BTN_LOGINED", kTextSignedIn, 260.0f, 56.0f, {-150.0f, 140.0f}, nullptr, "", {}, 3)
          ->gameObject();
  logined->GetComponent<engine::UIButton>()->SetIsEnabled(false);
  logined->GetComponent<UISprite>()->color = kDone;
  lobby->BTN_LOGINED = logined;
  // This label and the two further down are built with empty text and handed to the lobby to fill
  // in.
  lobby->Label_GPCID = MakeTextLabel(root, "Label_GPCID", "", 22.0f, 300.0f, {170.0f, 140.0f}, palette::kSoft, 3);
  MakeFittedButton(root, "BTN_RANKING", kTextRanking, 260.0f, 56.0f, {-150.0f, 60.0f}, hub, "toleader", {}, 3);
  MakeFittedButton(root, "BTN_ACHIEVE", kTextAchievements, 260.0f, 56.0f, {150.0f, 60.0f}, hub, "toachieve", {}, 3);
  MakeFittedButton(root, "BTN_SAVE", kTextCloudSave, 260.0f, 56.0f, {-150.0f, -20.0f}, hub, "to_s_save", {}, 3);
  MakeFittedButton(root, "BTN_LOAD", kTextCloudLoad, 260.0f, 56.0f, {150.0f, -20.0f}, hub, "to_s_load", {}, 3);
  lobby->Label_SavedTime = MakeTextLabel(root, "Label_SavedTime", "", 22.0f, 700.0f, {0.0f, -85.0f}, palette::kSoft, 3);
  lobby->Label_Power_Rank =
      MakeTextLabel(root, "Label_Power_Rank", "", 22.0f, 700.0f, {0.0f, -125.0f}, palette::kGold, 3);
  MakeFittedButton(root, "BTN_CLOSE", kTextClose, 200.0f, 56.0f, {0.0f, -205.0f}, hub, "tox", {}, 3);
}

// A question with two answers.
GameObject* Ask(GameObject* ui, std::string_view name, int textId, GameObject* hub, int yesId, std::string yes,
                int noId, std::string no) {
  // The question sits above the buttons, yes on the left and no on the right. At 220 wide and
  // centred on -130 and 130, the buttons leave a gap of 40 between them.
  GameObject* root = Overlay(ui, name, 680.0f, 320.0f, 0);
  Message(root, textId, 620.0f, {0.0f, 50.0f});
  MakeFittedButton(root, "BTN_YES", yesId, 220.0f, 60.0f, {-130.0f, -90.0f}, hub, std::move(yes), {}, 3);
  MakeFittedButton(root, "BTN_NO", noId, 220.0f, 60.0f, {130.0f, -90.0f}, hub, std::move(no), {}, 3);
  return root;
}

}  // namespace

// Needs a valid lobby, and the hub's side buttons must already exist under ui, because the
// check-in dot is attached to one of them. A panel added here must also join the list at the end,
// or it will start out visible.
void BuildLobbyOverlays(GameObject* ui, GameObject* hub, Lobby_Script* lobby) {
  BuildOptions(ui, hub, lobby);
  BuildServices(ui, hub, lobby);
  lobby->UI_REVIEW = Ask(ui, "UI_REVIEW", kTextReviewAsk, hub, kTextReview, "toreview", kTextClose, "tox");
  lobby->UI_EXIT = Ask(ui, "UI_EXIT", kTextQuit, hub, kTextOk, "toexit", kTextCancel, "tox");
  // Has no title and no buttons, so the player cannot dismiss it; whoever shows it has to hide it
  // again.
  GameObject* busy = Overlay(ui, "UI_Loading", 480.0f, 200.0f, 0);
  Message(busy, kTextWait, 440.0f, {});
  lobby->UI_Loading = busy;
  lobby->UI_R_SAVE = Ask(ui, "UI_R_SAVE", kTextSaveAsk, hub, kTextOk, "tosave", kTextCancel, "tox");
  // Cancelling a load sends its own message, unlike the other dialogs, whose second button sends
  // the shared "tox".
  lobby->UI_R_LOAD = Ask(ui, "UI_R_LOAD", kTextLoadAsk, hub, kTextOk, "toload_new", kTextCancel, "load_cancel_new");

  // The check-in panel with its components; its red dot is its own, on the check-in button.
  GameObject* checkInDot = nullptr;
  // The path is looked up from ui and must match the names the hub was built with. If it is not
  // found, no dot is made and PlaceCheckIn receives null.
  if (engine::Transform* b = ui->transform().Find("UI_NORMAL/SIDE/BTN_DAY7")) {
    checkInDot = RedDot(b->gameObject(), {82.0f, 20.0f});
    // RedDot gives each dot the name "RedIcon"; the new name lets this one be told apart.
    checkInDot->SetName("RedIcon_Event");
  }
  lobby->UI_DAY7 = PlaceCheckIn(ui, hub, checkInDot);

  GameObject* coupon = Overlay(ui, "UI_10_COUPON", 680.0f, 340.0f, kTextCoupon);
  Message(coupon, kTextCouponHint, 620.0f, {0.0f, 30.0f});
  MakeFittedButton(coupon, "BTN_COUPON", kTextCoupon, 220.0f, 60.0f, {-130.0f, -95.0f}, hub, "tocoupon", {}, 3);
  MakeFittedButton(coupon, "BTN_CLOSE", kTextClose, 220.0f, 60.0f, {130.0f, -95.0f}, hub, "tox", {}, 3);
  lobby->UI_10_COUPON = coupon;

  // Built inactive; the lobby shows the one its state names.
  for (auto* ob : {&lobby->UI_OPTION, &lobby->UI_GPC, &lobby->UI_REVIEW, &lobby->UI_EXIT, &lobby->UI_Loading,
                   &lobby->UI_R_SAVE, &lobby->UI_R_LOAD, &lobby->UI_DAY7, &lobby->UI_10_COUPON})
    if (GameObject* go = ob->get()) go->SetActive(false);
}

}  // namespace lobby_scene
