#pragma once
// What a list cell reads of the screen that owns it: the selection marks of the bag, book,
// craft, skill and costume screens. Each screen installs itself while it lives; with none
// installed nothing is selected.
#include "engine/core/Service.h"

class ICellScreens {
 public:
  static constexpr int kNone = -1;
  // The costume panels that keep a chosen item in `State_Shd`.
  enum class Panel { Shield, Helmet, Wing };

  virtual ~ICellScreens() = default;
  virtual int SelectedW_I_Num() const { return kNone; }       // the bag's selected slot
  virtual int State_Book() const { return kNone; }            // the book's chosen weapon
  virtual int Inven_State_Selected() const { return kNone; }  // the craft tab of the choice
  virtual int Inven_Num() const { return kNone; }             // the craft recipe of the choice
  virtual int Skill_Num() const { return kNone; }             // the skill screen's chosen skill
  virtual int Skill_State() const { return 0; }               // the equip slot being filled
  virtual int State_Shd(Panel) const { return kNone; }
  virtual int State_Skin() const { return kNone; }

  static const ICellScreens& Get() { return engine::Service<ICellScreens>::Get(); }
};
