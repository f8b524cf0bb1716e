#pragma once
// EquipmentBox: what the four costume panels (shield, helmet, wing, skin) share: the modal
// check, the feedback calls, the touch effect, the fresh record their buys start from, the
// check of a costume index against its table, and the cells' view of the chosen items.
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "economy/CostumeCell.h"
#include "core/ICellScreens.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class DataManager;
class EffectManager;

class EquipmentBox : public engine::Component {
 public:
  // The named message the touch-point effect answers (the lobby's effect component).
  static constexpr const char* kMsgMake_EF_Box = "Make_EF_Box";

  // The costume families, in the order of the craft tabs.
  enum class Family { Skin = 0, Shield = 1, Helmet = 2, Wing = 3 };

  // Receiver of the touch-point effect (scene); none: no effect.
  engine::Ref<engine::GameObject> EF_Box;

  void Awake() override;

  // Whether a costume index has a row in its family's table.
  static bool HasRow(Family f, int index);
  // index when it has a row, else the first item (logged, naming what held it).
  static int CheckedIndex(Family f, int index, std::string_view what);
  // The number of rows of a family's table (the items a panel can offer).
  static int Rows(Family f);

 protected:
  static bool UiActive();
  static EffectManager* Fx();
  static DataManager* Dm();
  void TouchEffect();
  static void Show(const engine::Ref<engine::GameObject>& go, bool on) { engine::SetActive(go, on); }
  static void Put(const engine::Ref<engine::UILabel>& l, const std::string& text) { engine::SetText(l, text); }
  static void Colour(const engine::Ref<engine::UILabel>& l, engine::Color c);
  static void Alpha(const engine::Ref<engine::UISprite>& s, float a);
  static void RedrawCells(const std::vector<engine::Ref<CostumeCell>>& cells);
  // Whether i indexes v (a stored array reads back with the length it was stored with).
  template <class V>
  static bool InRange(const V& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size());
  }

 private:
  engine::Service<ICellScreens>::Installation screens_;
};
