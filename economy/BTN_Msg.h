#pragma once
// BTN_Msg: an upgrade button that sends the row number its row gave it ("SetNum").
#include <string_view>

#include "economy/CellButton.h"

class BTN_Msg : public CellButton {
 public:

  int num = 0;
  bool Num_Set = false;  // set by the first "SetNum"
  bool Start_Bool = false;

  void Start() override;
  void OnEnable() override;
  // A row that never gave its number would otherwise buy slot 0 at slot 0's price.
  void SetNum(int n) {
    num = n;
    Num_Set = true;
  }
  bool HasPayload() const override { return Num_Set; }
  void SetData() {}  // kept for the rows that call it; draws nothing
  int Payload() const override { return num; }

  const engine::MessageTable& Messages() const override;
};
