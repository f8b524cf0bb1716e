/*
 * Redraws a currency bar every frame. Each pass takes the current record, formats its amounts and
 * writes them to the labels whose group switch is on; gold and gem have no switch. Ticket labels
 * also need the dungeon manager for their maximum, and a refill time that comes from the live
 * stream or else from the record.
 */
#include "lobby/UI_TOPFORM.h"

#include <iterator>
#include <string>

#include "core/DB_Dungeon_Manager.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"
#include "engine/core/Numeric.h"

#include "core/DataStream_PFB.h"

float UI_TOPFORM::TicketRefillSeconds(int mode) {
  engine::Ref<DataStream_PFB> stream = DataStream_PFB::instance;
  if (DataStream_PFB* s = stream.get()) {
    // The negative test comes first because the cast would turn -1 into a huge index. A mode
    // beyond the live array falls through to the record, and one outside both gives 0.
    if (mode >= 0 && static_cast<size_t>(mode) < std::size(s->Time_Ticket_T))
      return s->Time_Ticket_T[static_cast<size_t>(mode)];
  }
  const GameData& d = DataBaseScript::Record();
  if (mode < 0 || static_cast<size_t>(mode) >= d.Ticket_Time.size()) return 0.0f;
  return d.Ticket_Time[static_cast<size_t>(mode)];
}

void UI_TOPFORM::Update() { SetUI(); }

void UI_TOPFORM::SetTicketLabel(engine::UILabel* label, int mode) {
  if (!label) return;
  const DB_Dungeon_Manager* dungeon = DB_Dungeon_Manager::instance();
  if (!dungeon) {
    // This path can run every frame, so the flag keeps it to one log entry per bar.
    if (!loggedNoDungeon_) engine::Debug::LogError("UI_TOPFORM: no DB_Dungeon_Manager for the ticket label");
    loggedNoDungeon_ = true;
    return;
  }
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const GameData& d = DataBaseScript::Record();
  // Both ticket labels write this field, so with both switches on it is left holding the maximum
  // of mode 2.
  Max_Ticket = dungeon->Get_Max_Ticket(d, mode);
  const int now = numeric::At(d.Now_Ticket, mode, "Now_Ticket");
  const float timer = TicketRefillSeconds(mode);
  std::string text = std::to_string(now);
  text += " / ";
  text += std::to_string(Max_Ticket);
  text += " (";
  text += db.SecondToTime(numeric::Trunc(timer, "Ticket_Time"));
  text += ")";
  // Unchanged text is not set again, although this runs every frame.
  if (label->text() != text) label->SetText(text);
  label->color = now <= 0 ? engine::Color::red : engine::Color::green;
}

void UI_TOPFORM::SetUI() {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const GameData& d = DataBaseScript::Record();
  Max_Potion = db.Get_Total_Potion_Max_End(d);
  engine::SetText(LABEL_GOLD, db.Get_String_Number_Gold(d.gold));
  engine::SetText(LABEL_GEM, db.Get_String_Number_Gold(d.gem));
  if (Key_Bool) {
    engine::SetText(LABEL_S_KEY, db.Get_String_Number_Gold(d.Sliver_Key));
    engine::SetText(LABEL_G_KEY, db.Get_String_Number_Gold(d.Gold_Key));
  }
  if (Book_Bool) {
    engine::SetText(LABEL_S_BOOK, db.Get_String_Number_Gold(d.Normal_Book));
    engine::SetText(LABEL_G_BOOK, db.Get_String_Number_Gold(d.Rare_Book));
  }
  if (Honor_Bool) engine::SetText(LABEL_B_HONOR, db.Get_String_Number_Gold(d.B_Honor));
  if (Potion_Bool) engine::SetText(LABEL_POTION, std::to_string(d.PotionHave) + " / " + std::to_string(Max_Potion));
  if (Ticket_Bool) SetTicketLabel(LABEL_TICKET.get(), 1);
  if (Ticket_Bool_m2) SetTicketLabel(LABEL_TICKET_m2.get(), 2);
  if (P_Coin_Bool) engine::SetText(LABEL_PCOIN, db.Get_String_Number_Gold(d.b_coin));
  if (Chest_Bool) {
    // Stars start at 1, so label 0 is skipped; a shorter list ends the loop early.
    for (int star = 1; star <= 5 && star < static_cast<int>(Label_Chest.size()); ++star) {
      const int index = db.Get_Chest_Index_by_Star(star);
      engine::SetText(Label_Chest[static_cast<size_t>(star)],
                      std::to_string(numeric::At(d.material, index, "material")));
    }
  }
}
