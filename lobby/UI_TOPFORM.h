#pragma once
// UI_TOPFORM: the currency bar at the top of every lobby screen, redrawn from the record
// every frame; switches pick which groups this bar shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class UI_TOPFORM : public engine::Component {
 public:
  bool Key_Bool = false;
  bool Book_Bool = false;
  bool Potion_Bool = false;
  bool Honor_Bool = false;
  bool Ticket_Bool = false;     // boss raid, mode 1
  bool Ticket_Bool_m2 = false;  // golem, mode 2
  bool P_Coin_Bool = false;
  bool Chest_Bool = false;

  engine::Ref<engine::UILabel> LABEL_GOLD, LABEL_GEM, LABEL_S_KEY, LABEL_G_KEY, LABEL_S_BOOK,
      LABEL_G_BOOK, LABEL_POTION, LABEL_B_HONOR, LABEL_TICKET, LABEL_TICKET_m2, LABEL_PCOIN;
  // By chest star; [1] to [5] are used.
  std::vector<engine::Ref<engine::UILabel>> Label_Chest = std::vector<engine::Ref<engine::UILabel>>(6);

  int Max_Potion = 0;
  int Max_Ticket = 0;

  void Update() override;
  void SetUI();

  // Seconds until the next ticket of a mode: the live countdown when one runs, else the copy
  // in the record.
  static float TicketRefillSeconds(int mode);

 private:
  void SetTicketLabel(engine::UILabel* label, int mode);
  bool loggedNoDungeon_ = false;
};
