/*
 * Assembles the coupon panel in one call and wires it by pointer. The title, input box and button
 * hang under one node, which also carries Coupon_Korvalune, so the button's message goes to that
 * same node. The component gets the field first and the overlay last, once the overlay has its
 * dimmer and text. Nothing is kept here between calls; the caller gets the node back.
 */
#include "scenes/CouponPanel.h"

#include "core/Language_Set_Csv.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "scenes/UiBuild.h"
#include "services/Coupon_Korvalune.h"

namespace {
constexpr int kTextCouponCode = 1914, kTextRedeem = 1915, kTextLoading = 1913;
constexpr int kCouponLength = 64;  // characters a code may have
}  // namespace

engine::GameObject* PlaceCouponPanel(engine::GameObject* parent, engine::Vector2 pos) {
  engine::GameObject* panel = MakeUINode(parent, "Coupon", pos);
  MakeSprite(panel, "Panel", kUiAtlas, "popup_mid", 480.0f, 300.0f, {}, kPanelColour, 1);
  engine::UILabel* title = MakeTextLabel(panel, "Title", DataBaseScript::Text(kTextCouponCode), 32.0f, 440.0f,
                                         {0.0f, 100.0f}, engine::Color::white, 2);
  // The same id fills the label now and is stored in CSVNUM, so change both together.
  title->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = kTextCouponCode;

  engine::UISprite* box = MakeSprite(panel, "Input_UIINPUT", kUiAtlas, "white", 420.0f, 70.0f, {0.0f, 15.0f},
                                     engine::Color{0.95f, 0.95f, 0.92f, 1.0f}, 2);
  engine::UILabel* typed = MakeTextLabel(box->gameObject(), "Label", "", 32.0f, 400.0f, {},
                                         engine::Color{0.1f, 0.1f, 0.12f, 1.0f}, 3);
  typed->SetSupportEncoding(false);  // a code is shown as typed, never as colour markup
  auto* field = box->gameObject()->AddComponent<engine::UIInput>();
  // The field writes into this label, a child of the box that carries the field.
  field->label = typed;
  field->characterLimit = kCouponLength;

  auto* coupon = panel->AddComponent<Coupon_Korvalune>();
  coupon->Input_UIINPUT = field;
  // The last "toinput_coupon" names the handler and must match the one that Coupon_Korvalune
  // answers to.
  MakeCaptionButton(panel, "toinput_coupon", kTextRedeem, 260.0f, 74.0f, {0.0f, -90.0f}, panel, "toinput_coupon",
                    {}, 2);

  engine::GameObject* loading = MakePopupRoot(panel, "Loading", 20);
  MakeDimmer(loading);
  engine::UILabel* wait = MakeTextLabel(loading, "Label", DataBaseScript::Text(kTextLoading), 36.0f, 500.0f, {},
                                        engine::Color::white, 1);
  wait->gameObject()->AddComponent<Language_Set_Csv>()->CSVNUM = kTextLoading;
  // Dimmer and text are children of this root, so switching it shows or hides both.
  coupon->Loading = loading;
  return panel;
}
