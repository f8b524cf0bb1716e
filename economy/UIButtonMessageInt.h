#pragma once
// UIButtonMessageInt: a plain number button: sends the number its row gave it ("SetNum").
#include <string_view>

#include "economy/CellButton.h"

class UIButtonMessageInt : public CellButton {
 public:
  static constexpr std::string_view kMsgSetNum = "SetNum";

  int num = 0;
  bool Num_Set = false;  // set by the first "SetNum"

  void Start() override;
  void OnEnable() override;
  // A row that never gave its number would otherwise buy slot 0 at slot 0's price.
  void SetNum(int n) {
    num = n;
    Num_Set = true;
  }
  bool HasPayload() const override { return Num_Set; }
  int Payload() const override { return num; }

  const engine::MessageTable& Messages() const override;
};
