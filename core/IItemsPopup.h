#pragma once
// What the feedback service needs of a sweep reward popup (a weapon and three counts); the
// popup's component (in a layer above) implements it.
class IItemsPopup {
 public:
  virtual ~IItemsPopup() = default;
  virtual void Set_Items_wp_item1_item2_item_3(int weapon, int count1, int count2, int count3) = 0;
};
