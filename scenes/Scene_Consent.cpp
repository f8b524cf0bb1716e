// "GDPR_KORVALUNE": the consent gate. Under UI_0_ALL one of three views shows (nothing to
// answer, the two Korean terms, the privacy notice); UI_1_EXIT is the quit confirmation.
#include "core/Language_Set_Csv.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "services/GetCountryCode.h"
#include "services/Policy_Main.h"

namespace {

// These ids are the only link between this scene and the text table. Each is passed to Text or
// MakeCaptionButton, so a changed id changes the caption with no compile error.
constexpr int kTextTitle = 1900, kTextTerm1 = 1901, kTextTerm2 = 1902, kTextNotice = 1903;
constexpr int kTextAccept = 1904, kTextPolicy = 1905, kTextMoreGames = 1906;
constexpr int kTextQuitAsk = 1907, kTextQuit = 1908, kTextCancel = 1909;

// A text from the language table that wraps within width.
engine::UILabel* Text(engine::GameObject* parent, std::string_view name, int textId, float size, float width,
                      engine::Vector2 pos, int depth = 2) {
  // The caption is looked up once here so that the label has its words at creation.
  engine::UILabel* l = MakeTextLabel(parent, name, DataBaseScript::Text(textId), size, width, pos,
                                     engine::Color::white, depth);
  l->SetMaxWidth(width);
  // This must be the same id as the lookup above. With two different ids the label would be built
  // with one text and hand another to its language component.
  l->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = textId;
  return l;
}

}  // namespace

void BuildScene_GDPR_KORVALUNE() {
  using engine::GameObject;
  GameObject* ui = MakeUIRoot();
  // The buttons of this scene name this object as their target and give the method as a string, so
  // a method renamed on its components must be renamed in these calls too.
  GameObject* holder = GameObject::Create("Policy_Main");
  holder->AddComponent<GetCountryCode>();
  auto* gate = holder->AddComponent<Policy_Main>();

  GameObject* all = MakeUINode(ui, "UI_0_ALL");
  MakeSprite(all, "Panel", kUiAtlas, "popup_large", 1000.0f, 600.0f, {}, kPanelColour, 0);
  Text(all, "Title", kTextTitle, 40.0f, 900.0f, {0.0f, 240.0f});

  // An empty node, so that the case with nothing to answer has an object at index 0 of Views like
  // the other two.
  GameObject* none = MakeUINode(all, "UI_NONE");

  GameObject* korea = MakeUINode(all, "UI_CHECKIMG_KOREA");
  for (int i = 0; i < 2; ++i) {
    // The rows stand 130 apart: row 0 at y = 90, row 1 at y = -40. The box and its term share this
    // y.
    const float y = 90.0f - 130.0f * static_cast<float>(i);
    // Both boxes call the same method, and the argument i (0 or 1) tells them apart.
    engine::UIButton* box = MakeButton(korea, "btn_korea_check_" + std::to_string(i), 70.0f, 70.0f,
                                       {-400.0f, y}, holder, "btn_korea_check", i, 1);
    engine::UISprite* tick = MakeSprite(box->gameObject(), "OB_CHECK_BTN_KOR_" + std::to_string(i), kUiAtlas,
                                        "BTN_ON", 50.0f, 50.0f, {}, engine::Color{0.55f, 1.0f, 0.35f, 1.0f}, 2);
    // Slot i must belong to the box that sends i. The tick is a child of its box, so it is placed
    // from the box's centre.
    gate->OB_CHECK_BTN_KOR[i] = tick->gameObject();
    engine::UILabel* term = Text(korea, "Term_" + std::to_string(i), i == 0 ? kTextTerm1 : kTextTerm2, 28.0f, 700.0f,
                                 {40.0f, y});
    term->alignment = engine::UITextAlignment::Left;  // reads on from its tick box
  }
  // Unlike the notice, this view gets no tonext button; its two boxes are what the player answers
  // with.
  MakeCaptionButton(korea, "togdpr_site", kTextPolicy, 320.0f, 70.0f, {0.0f, -220.0f}, holder, "togdpr_site", {}, 1);

  GameObject* notice = MakeUINode(all, "UI_CHECKING_GDPR");
  Text(notice, "Notice", kTextNotice, 30.0f, 860.0f, {0.0f, 80.0f});
  MakeCaptionButton(notice, "tonext", kTextAccept, 300.0f, 80.0f, {0.0f, -110.0f}, holder, "tonext", {}, 1);
  MakeCaptionButton(notice, "togdpr_site", kTextPolicy, 380.0f, 70.0f, {-200.0f, -220.0f}, holder, "togdpr_site",
                    {}, 1);
  MakeCaptionButton(notice, "tomoregames", kTextMoreGames, 380.0f, 70.0f, {200.0f, -220.0f}, holder,
                    "tomoregames", {}, 1);

  // A child of ui and not of all, so switching UI_0_ALL off does not take the quit question with
  // it.
  GameObject* exit = MakePopupRoot(ui, "UI_1_EXIT", 10);
  MakeDimmer(exit);
  MakeSprite(exit, "Panel", kUiAtlas, "popup_small", 600.0f, 320.0f, {}, kPanelColour, 1);
  Text(exit, "Ask", kTextQuitAsk, 36.0f, 540.0f, {0.0f, 70.0f});
  MakeCaptionButton(exit, "toquit", kTextQuit, 220.0f, 80.0f, {-130.0f, -70.0f}, holder, "toquit", {}, 2);
  MakeCaptionButton(exit, "tox", kTextCancel, 220.0f, 80.0f, {130.0f, -70.0f}, holder, "tox", {}, 2);

  // The position in this list is the view's index: 0 nothing to answer, 1 the Korean terms, 2 the
  // notice. Keep the order when adding a view.
  gate->Views = {none, korea, notice};
  gate->UI_0_ALL = all;
  gate->UI_1_EXIT = exit;
  gate->Next_Scene = scene_names::kAd;
  // Hidden until the gate knows which view it needs, so no view flashes in the first frame.
  korea->SetActive(false);
  // The empty view is left active, so at first only the panel and the title show.
  notice->SetActive(false);
}
