#pragma once
// Shop_Script: the shop screen's controller (sections, pages, gold packs, timed rewards, goal
// packs, pack offers, the busy overlay) and the one product grant, which works on the record
// whether or not the shop is open.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/DataStream_PFB.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;

class Shop_Script : public engine::Component, public IShopVideoRedraw {
 public:
  static inline engine::Ref<Shop_Script> instance;

  // The hand-off the callers write before loading the shop; "UPGRADE" is also the upgrade
  // screen's page.
  static constexpr std::string_view kPrefShopAll = "SHOP_ALL";
  static constexpr std::string_view kPrefShop = "SHOP";
  static constexpr std::string_view kPrefUpgrade = "UPGRADE";
  static constexpr int kProducts = 13;   // products with goods: 0 to 12
  static constexpr int kCounters = 20;   // products with a counter: 0 to 19
  static constexpr int kGoalSteps = 4;

  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  using Sprites = std::vector<engine::Ref<engine::UISprite>>;
  using Labels = std::vector<engine::Ref<engine::UILabel>>;

  Objects UI_ON;
  int State_On = 0;
  Objects UI_ALL;
  Sprites Sprite_Tap_All;
  int State_All = 0;
  Objects UI_SHOP;
  Sprites SPRITE_BTN;
  int Shop_State = 0;
  Objects UI_1_DRAWSHOP;
  Sprites Sprite_Tap_1_Drawshop;
  int State_1_DrawShop = 0;
  Objects UI_2_GIFT;
  Sprites Sprite_Tap_2_Gift;
  int State_2_Gift = 0;
  Objects BTN_INAPP_ONCE, BTN_INAPP_ONCE_BUYED;  // by product; used from product 4 up

  Objects BTN_GOALPACK_GET, BTN_GOALPACK_GET_END, BTN_GOALPACK_LOCKED;
  Sprites SPRITE_BTN_GOALPACK_GET;
  std::array<int, 5> GOAL_LV{};
  Objects BTN_GOALPACK2_GET, BTN_GOALPACK2_GET_END, BTN_GOALPACK2_LOCKED;
  Sprites SPRITE_BTN_GOALPACK2_GET;
  std::array<int, 5> GOAL_LV_2{};

  Labels Label_Get_Gold_Pack, Label_Price_Gold_Pack;
  Sprites Sprite_Btn_Buy_Goldpack;
  std::array<int, 4> Goldpack_Gold{}, Goldpack_Price{};

  engine::Ref<engine::GameObject> BTN_VIDEO_GEM, BTN_VIDEO_GEM_END;
  engine::Ref<engine::UILabel> Label_VIDEO_GEM_Time;
  int Get_Video_Gem = 20;
  int Get_FreeGem = 10;
  int Get_FreeGold = 500;
  engine::Ref<engine::GameObject> BTN_VIDEO_FREEGEM, BTN_VIDEO_FREEGEM_END;
  engine::Ref<engine::UILabel> Label_VIDEO_FREEGEM_Time;
  engine::Ref<engine::GameObject> BTN_VIDEO_FREEKEY, BTN_VIDEO_FREEKEY_END;
  engine::Ref<engine::UILabel> Label_VIDEO_FREEKEY_Time;

  bool Bool_Loading = false;
  float Loading_Exit_Time = 10.0f;
  float Loading_Exit_Time_Stream = 10.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Tabs.
  void totap_all(int section);
  void SelectBtn(int page);
  void totap_1(int page);
  void totap_2(int page);
  // Offers.
  void GetGold(int pack);
  void ViewViedeo_gem();
  void ViewViedeo_free_gem();
  void ViewViedeo_free_key();
  void get_reward_goalpack(int step);
  void get_reward_goalpack2(int step);
  void toyoutube();
  // Back to the lobby, as the back key (not while a popup or the busy overlay is up).
  void tolobby();
  // A pack offer pressed: this build sells nothing for money, so it says so and grants nothing.
  void tobuy_inapp(int product);
  // Rewards of the videos of types 0 and 15, and the free reward.
  void view_end_gem();
  void view_end_free_gem();
  void view_end_free_key();
  // The coupon's busy overlay.
  void toLoading_Ing();
  void toLoading_End();

  // The product grant and the other coupon rewards; they need no open shop.
  static void BuySuccess(int itemnum);
  static void Plus_Gem(int n);
  static void GetReward_Reset();
  // The network time of the reward reset, in 100 ns ticks since 0001-01-01; a time before
  // the year 2000 (a failed query) keeps the old stamp.
  static void Apply_Reset_Stamp(std::int64_t ticks);
  // The goods of product n added to d; false for a number without goods.
  static bool GrantProduct(GameData& d, int n);

  void SetUI_Inven();
  void SetUI_Shop();
  void SetUI_Video();
  void SetUI_Stream();
  void Check_GoalPack_UI();
  void Check_Goldpack();
  // A countdown ran out while the shop is open: its reward and draw buttons come back.
  void RedrawVideoButtons() override;

  const engine::MessageTable& Messages() const override;

 private:
  static void SaveData_Shop();
  void ClaimGoalStep(int pack, int step);
  void Update_Stream();
  void Update_Check_BackBtn();

  engine::Service<IShopVideoRedraw>::Installation redraw_;
};
