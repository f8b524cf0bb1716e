/*
 * Shows the weapons of a multiple draw. SetEq_10x fills and hides the cards, then starts the
 * coroutine Wait_Active_Eq, which reveals them using the count left in filled_. Start lowers
 * State_Main::UI_ACTIVE and Desthis raises it before destroying the popup.
 */
#include "economy/Draw_Eq_10x.h"

#include <algorithm>
#include <string>

#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"

void Draw_Eq_10x::Start() {
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = false;
}

void Draw_Eq_10x::Update() {
  State_Main* s = State_Main::instance.get();
  if (s && !s->UI_ACTIVE && engine::Input::ConsumeKeyDown(engine::KeyCode::Escape)) Desthis();
}

void Draw_Eq_10x::SetEq_10x(const std::vector<int>& ids) {
  // A popup with fewer cards than weapons shows what it can; extra cards stay hidden.
  filled_ = static_cast<int>(std::min(ids.size(), Invens.size()));
  // A mismatch is logged but not fatal: 12 ids for 10 cards fill 10, and 8 ids fill 8.
  if (ids.size() != Invens.size())
    engine::Debug::LogError("Draw_Eq_10x: " + std::to_string(ids.size()) + " weapons for " +
                            std::to_string(Invens.size()) + " cards");
  for (std::size_t i = 0; i < Invens.size(); ++i) {
    Draw_Eq* card = Invens[i].get();
    if (!card) continue;
    if (static_cast<int>(i) < filled_) card->SetUI_Eq(ids[i]);
    // Hides filled and spare cards alike; the coroutine turns on just the first filled_ of them.
    card->gameObject()->SetActive(false);
  }
  shown_ = 0;
  StartCoroutine("Wait_Active_Eq", Wait_Active_Eq());
}

engine::Routine Draw_Eq_10x::Wait_Active_Eq() {
  co_await engine::WaitForSeconds(Start_Active_Times);
  for (int i = 0; i < filled_; ++i) {
    if (Draw_Eq* card = Invens[static_cast<std::size_t>(i)].get()) {
      card->gameObject()->SetActive(true);
      // The sound depends on the card's rarity, which SetUI_Eq stored before the reveal began.
      card->toSFX_Click();
    }
    // Counts the position even when its card is missing, so the progress still ends at filled_.
    shown_ = i + 1;
    co_await engine::WaitForSeconds(Active_Times);
  }
}

void Draw_Eq_10x::Desthis() {
  if (closed_) return;
  closed_ = true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = true;
  engine::Destroy(gameObject());
}

const engine::MessageTable& Draw_Eq_10x::Messages() const {
  static const engine::MessageTable t{{EffectManager::kSetEq_10x, &Draw_Eq_10x::SetEq_10x},
                                      {"Desthis", &Draw_Eq_10x::Desthis}};
  return t;
}
