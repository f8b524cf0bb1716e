/*
 * Fills one weapon card from the rules tables and, when UI_DEACTIVE is set, lowers the shared
 * State_Main::UI_ACTIVE flag on waking; Desthis raises it again. SetUI_Eq has to come before
 * toSFX_Click, since the sound is picked from the rarity it stores.
 */
#include "economy/Draw_Eq.h"

#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "engine/input/Input.h"
#include "rules/DataBaseScript.h"

void Draw_Eq::Awake() {
  if (!UI_DEACTIVE) return;
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = false;
}

void Draw_Eq::Update() {
  if (!UI_DEACTIVE) return;
  // Escape counts only while UI_ACTIVE is down; once something has raised the flag, the key is
  // left unconsumed.
  State_Main* s = State_Main::instance.get();
  // The press is taken so a back handler later in the frame does not also leave the screen.
  if (s && !s->UI_ACTIVE && engine::Input::ConsumeKeyDown(engine::KeyCode::Escape)) Desthis();
}

void Draw_Eq::SetUI_Eq(int id) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  if (engine::UILabel* l = Label_No.get()) l->SetText("no." + std::to_string(id));
  String_Name = db.Get_String_Weapon_Name(id);
  Rare_This = db.Get_Rare_Weapon(id);
  const engine::Color colour = db.Get_Color_Star(Rare_This);
  if (engine::UILabel* l = Label_Name.get()) {
    l->SetText(String_Name);
    l->color = colour;
  }
  if (engine::GameObject* e = OB_ELECT.get()) e->SetActive(true);
  if (engine::UISprite* glow = Sprite_FX_GLOW.get()) {
    // Switched off first so that a card filled again loses the glow of its earlier weapon: with
    // GLOW_RARE at 3, rarity 2 stays dark and rarity 3 lights up.
    glow->gameObject()->SetActive(false);
    if (Rare_This >= GLOW_RARE) {
      glow->gameObject()->SetActive(true);
      glow->color = colour;
    }
  }
  if (SetGradeStar* stars = Star_Script.get()) stars->SetStar(Rare_This);
  if (engine::UISprite* s = Sprite_Eq.get()) s->spriteName = db.Get_Sprite_Name_Weapon(id);
}

void Draw_Eq::toSFX_Click() {
  EffectManager* fx = EffectManager::instance.get();
  if (!fx) return;
  if (Rare_This < GLOW_RARE) fx->AudioPlay_Drop(0);
  else fx->AudioPlay_Elect();
}

void Draw_Eq::Desthis() {
  // A second call, say a button message after Escape, must not repeat the click or raise UI_ACTIVE
  // again.
  if (closed_) return;
  closed_ = true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = true;
  engine::Destroy(gameObject());
}

const engine::MessageTable& Draw_Eq::Messages() const {
  static const engine::MessageTable t{{EffectManager::kSetUI_Eq, &Draw_Eq::SetUI_Eq},
                                      {"toSFX_Click", &Draw_Eq::toSFX_Click},
                                      {"Desthis", &Draw_Eq::Desthis}};
  return t;
}
