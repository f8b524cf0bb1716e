#pragma once
// Book_ScriptBox: the weapon book: every weapon of the table in pages of cells, the ones ever
// owned marked, and one weapon's numbers at level 0 and at its top level beside its model.
#include <string_view>
#include <vector>

#include "core/ICellScreens.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;

class Book_ScriptBox : public engine::Component {
 public:
  static inline engine::Ref<Book_ScriptBox> instance;

  static constexpr int kBookEntries = 200;

  int State_Book = 1;
  int State_Inven = 0;
  int Max_Book_Index = 10;
  int Now_Book_Have = 0;

  engine::Ref<engine::GameObject> OB_3DWEAPON;
  engine::Ref<engine::GameObject> UI_ALL;
  std::vector<engine::Ref<engine::GameObject>> UI_INVEN;  // the pages of cells
  engine::Ref<engine::GameObject> BTN_LEFT, BTN_RIGHT;
  engine::Ref<engine::UILabel> Label_Index, Label_Now_Book, Label_WeaponName, Label_Dps, Label_Damage, Label_10_Dps,
      Label_10_Damage, Label_As, Label_Sp, Label_Max_Lv;
  engine::Ref<engine::GameObject> Star_Grade;

  void Awake() override;
  void OnDestroy() override;

  void SelectBook(int id);
  void toright();
  void toleft();

  // The first opening's marks on a record: entries 0 and 1, then every bag weapon's entry.
  // Returns whether the record changed (and so must be saved).
  static bool MarkFirstOpening(GameData& d);

  const engine::MessageTable& Messages() const override;

 private:
  void CheckOnce();
  void SetUI();
  void SetUI_Book();
  void SetUI_INFOR();
  void CheckRLbtn();
  int Pages() const { return static_cast<int>(UI_INVEN.size()); }

  class Cells final : public ICellScreens {
   public:
    explicit Cells(const Book_ScriptBox& b) : b_(b) {}
    int State_Book() const override { return b_.State_Book; }

   private:
    const Book_ScriptBox& b_;
  };
  Cells cells_{*this};
  engine::Service<ICellScreens>::Installation cellsInstalled_;
};
