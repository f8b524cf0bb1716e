#pragma once
// Weapon_Draw: the shop's draw panel: gold, gem and draw-box draws, chests by star, the free
// draw and the video ten-draw on their countdowns, and the boss-raid ticket.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;

class Weapon_Draw : public engine::Component {
 public:
  static inline engine::Ref<Weapon_Draw> instance;

  // Rate kinds of the draw rules.
  static constexpr int kDrawNormal = 0;
  static constexpr int kDrawPremium = 1;
  static constexpr int kBagSize = 100;

  int Price_Normal = 0;  // scene
  std::array<int, 10> Price_Draw_Wp_Gem{};
  std::array<int, 10> Price_Draw_Wp_Box{};
  int Price_Ticket = 100;
  int State_WeaponDraw = 0;
  int Now_Box = 0;
  double Now_Gem = 0.0;

  // Scene parts. The chest buttons are indexed by star (entry 0 unused).
  std::vector<engine::Ref<engine::UILabel>> Label_Price_Draw_Wp_Gem, Label_Price_Draw_Wp_Box;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Btn_Draw_Wp_Gem, Sprite_Btn_Draw_Wp_Box;
  engine::Ref<engine::UILabel> Label_Price_Ticket;
  engine::Ref<engine::UISprite> Sprite_Btn_Ticket;
  engine::Ref<engine::GameObject> SHOPUI;
  engine::Ref<engine::GameObject> BTN_VIDEO_WEAPON, BTN_VIDEO_WEAPON_END;
  engine::Ref<engine::UILabel> Label_VIDEO_WEAPON_Time;
  engine::Ref<engine::GameObject> BTN_VIDEO_WEAPON_2, BTN_VIDEO_WEAPON_END_2;
  engine::Ref<engine::UILabel> Label_VIDEO_WEAPON_Time_2;
  engine::Ref<engine::GameObject> BTN_VIDEO_TICKET, BTN_VIDEO_TICKET_END;
  engine::Ref<engine::UILabel> Label_VIDEO_TICKET_Time;
  std::vector<engine::Ref<engine::UISprite>> Sprite_Btn_Open_Weapon_Rare_1x, Sprite_Btn_Open_Weapon_Rare_10x;
  std::vector<engine::Ref<engine::UILabel>> Label_Chest_Numb;  // chests held, by star
  engine::Ref<engine::UILabel> Label_Now_Weapon_Numb;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Button handlers.
  void todraw_n();
  void tobuy_wp_gem(int t);
  void tobuy_wp_box(int t);
  void todraw_star(int star);
  void todraw_star_10x(int star);
  void tofree_wp_box();
  void tofree_wp_10_video();
  void ViewViedeo_ticket();
  void buy_ticket();

  // Rewards the ad broker hands over when a video of type 1 or 4 has played to the end.
  void toend_video_wp_10x();
  void view_end_ticket();

  void SetPrice();
  void SetUI_DrawBox();
  void SetUI_Video();
  void SetUI_Stream();
  // The legacy wait of the older draw popups; bindable, started by no draw.
  engine::Routine Drawing();
  void StartDrawing();

  // Draws count weapons of rate kind `type` (a star when byStar) into the bag; false, and
  // nothing granted, when the bag has no room for all of them.
  bool CHECK_DRAW_AND_GET_WP_DRAW(int type, int count, bool byStar);

  const engine::MessageTable& Messages() const override;

 private:
  static GameData* Record();
  void SaveData_Weapon_Draw();
  void toend_free_wp();
  // A refused draw: the toast, and the error sound unless silent.
  static void Refuse(bool bagFull, bool sound = true);
};
