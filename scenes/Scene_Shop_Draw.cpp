// The draw section of "4_Shop": gold, gem and free draws, draw boxes, the boss-raid ticket and
// the weapon chests by star; the potion page; and the result popups of 1, 10 and 50 cards.
#include <string>

#include "economy/Draw_Eq.h"
#include "economy/Draw_Eq_10x.h"
#include "economy/SetGradeStar.h"
#include "economy/Shop_Items.h"
#include "economy/Shop_Script.h"
#include "economy/Weapon_Draw.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "scenes/Scene_Shop.h"
#include "scenes/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::UILabel;
using engine::UISprite;
using engine::Vector2;
using namespace shop_scene;

namespace {

// Fills the draw and potion pages with cells and gives their changing labels, faces and buttons to
// Weapon_Draw and Shop_Items, whose nodes also receive the button messages. Offers with a waiting
// time consist of a ready button and a spent twin on the same spot. The result popups are built
// apart from the pages: both sizes use Card, which makes the parts of one Draw_Eq. They differ in
// who takes the closing message, Draw_Eq itself for one card and Draw_Eq_10x for many.
constexpr int kTextGoldDraw = 2410, kTextFreeDraw = 2414, kTextVideoDraw = 2415, kTextTicket = 2416;
// Indexed by the draw size 0, 1 or 2, which stands for 1, 10 or 50 draws and is also what the gem
// and box buttons send.
constexpr int kTextDrawCount[3] = {2411, 2412, 2413};
constexpr int kTextOpen = 2417, kTextOpen10 = 2418, kTextFree = 1339, kTextBuy = 1333,
              kTextMax = 1336, kTextDrawBox = 2408, kTextPotions = 190;
// Higher than the shop's busy overlay at 300.
constexpr int kPopupDepth = 400;

UILabel* LabelOf(GameObject* go) { return go->GetComponent<UILabel>(); }

// A draw offer: title, picture, how many weapons, and its button below.
GameObject* DrawCell(GameObject* page, std::string_view name, int title, std::string picture, Vector2 pos,
                     float w = 320.0f, float h = 270.0f) {
  // The caller adds the button. In the default cell, 270 high, a button 56 high at y -98 ends at
  // -126, inside the lower edge at -135.
  GameObject* cell = Cell(page, name, pos, w, h);
  TextOf(cell, "Label_Name", title, 26.0f, w - 20.0f, {0.0f, h * 0.5f - 28.0f}, kGoldText);
  Picture(cell, "Icon", std::move(picture), 110.0f, {0.0f, 14.0f});
  return cell;
}

// Draws full stars only, centred on pos whatever their number. Three stars of size 24 stand at
// -25.2, 0 and 25.2, and a single star stands at 0. Depth 7 lets the row lie over a cell's
// picture.
void StarRow(GameObject* parent, int star, Vector2 pos, float size) {
  GameObject* row = MakeUINode(parent, "Stars", pos);
  for (int i = 0; i < star; ++i)
    MakeSprite(row, "Star_" + std::to_string(i), kUiAtlas, std::string(SetGradeStar::kStarFull), size, size,
               {(static_cast<float>(i) - 0.5f * static_cast<float>(star - 1)) * size * 1.05f, 0.0f}, Color::white, 7);
}

void WeaponsPage(GameObject* page, Weapon_Draw& draw, GameObject* drawNode) {
  // Two rows of cells 270 high: the upper spans -55 to 215 and the lower -340 to -70, which leaves
  // 15 between them.
  const float top = 80.0f, bottom = -205.0f;
  const float xs[3] = {kContentCentre.x - 340.0f, kContentCentre.x, kContentCentre.x + 340.0f};
  // Gold draw.
  GameObject* gold = DrawCell(page, "DRAW_GOLD", kTextGoldDraw, "card_back", {xs[0], top});
  StarRow(gold, 1, {0.0f, 14.0f}, 26.0f);
  GameObject* goldBtn = PriceButton(gold, "todraw_n", "gold", 260.0f, {0.0f, -98.0f}, drawNode, "todraw_n");
  // The price is written once, and the button is not handed to Weapon_Draw. Price_Normal must
  // therefore have its value before the page is built.
  PriceLabel(goldBtn)->SetText(DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(draw.Price_Normal));
  // Free draw on slot 2.
  GameObject* free = DrawCell(page, "DRAW_FREE", kTextFreeDraw, "icon_gift", {xs[1], top});
  draw.BTN_VIDEO_WEAPON_2 = Caption(free, "BTN_VIDEO_WEAPON_2", kTextFree, 260.0f, 56.0f, {0.0f, -98.0f}, drawNode,
                                    "tofree_wp_box");
  // The twin lies exactly over the free button, so only one of them should be active at a time.
  // Weapon_Draw gets both, along with the countdown label, which is found by the name passed here.
  GameObject* freeEnd = SpentTwin(free, "BTN_VIDEO_WEAPON_END_2", "Label_VIDEO_WEAPON_Time_2", 260.0f, {0.0f, -98.0f});
  draw.BTN_VIDEO_WEAPON_END_2 = freeEnd;
  draw.Label_VIDEO_WEAPON_Time_2 = LabelOf(freeEnd->transform().Find("Label_VIDEO_WEAPON_Time_2")->gameObject());
  // Ten draws for a video on slot 1.
  GameObject* video = DrawCell(page, "DRAW_VIDEO", kTextVideoDraw, "icon_video", {xs[2], top});
  GameObject* videoBtn = VideoButton(video, "BTN_VIDEO_WEAPON", 260.0f, {0.0f, -98.0f}, drawNode, "tofree_wp_10_video");
  draw.BTN_VIDEO_WEAPON = videoBtn;
  GameObject* videoEnd = SpentTwin(video, "BTN_VIDEO_WEAPON_END", "Label_VIDEO_WEAPON_Time", 260.0f, {0.0f, -98.0f});
  draw.BTN_VIDEO_WEAPON_END = videoEnd;
  draw.Label_VIDEO_WEAPON_Time = LabelOf(videoEnd->transform().Find("Label_VIDEO_WEAPON_Time")->gameObject());
  // Gem draws of 1, 10 and 50.
  const char* gemPictures[3] = {"pack_gem_0", "pack_gem_1", "pack_gem_3"};
  // One index picks the text, picture and column, goes out with the message and is the slot in
  // both lists, so these have to keep the same order. The price labels start empty.
  for (int t = 0; t < 3; ++t) {
    GameObject* cell = DrawCell(page, "DRAW_GEM_" + std::to_string(t), kTextDrawCount[t], gemPictures[t], {xs[t], bottom});
    GameObject* btn = PriceButton(cell, "tobuy_wp_gem_" + std::to_string(t), "gem", 260.0f, {0.0f, -98.0f}, drawNode,
                                  "tobuy_wp_gem", t, "Label_Price_Draw_Wp_Gem");
    draw.Sprite_Btn_Draw_Wp_Gem.emplace_back(btn->GetComponent<UISprite>());
    draw.Label_Price_Draw_Wp_Gem.emplace_back(PriceLabel(btn));
  }
}

void BoxPage(GameObject* page, Weapon_Draw& draw, GameObject* drawNode) {
  for (int t = 0; t < 3; ++t) {
    const float x = kContentCentre.x - 340.0f + 340.0f * static_cast<float>(t);
    GameObject* cell = DrawCell(page, "DRAW_BOX_" + std::to_string(t), kTextDrawCount[t], "draw_box",
                                {x, kContentCentre.y + 20.0f}, 320.0f, 360.0f);
    TextOf(cell, "Label_Box", kTextDrawBox, 22.0f, 280.0f, {0.0f, -70.0f});
    GameObject* btn = PriceButton(cell, "tobuy_wp_box_" + std::to_string(t), "draw_box", 260.0f, {0.0f, -135.0f},
                                  drawNode, "tobuy_wp_box", t, "Label_Price_Draw_Wp_Box");
    draw.Sprite_Btn_Draw_Wp_Box.emplace_back(btn->GetComponent<UISprite>());
    // The single draw's price is not redrawn: it reads its price only.
    PriceLabel(btn)->SetText("1");
    draw.Label_Price_Draw_Wp_Box.emplace_back(PriceLabel(btn));
  }
}

void TicketPage(GameObject* page, Weapon_Draw& draw, GameObject* drawNode) {
  const float y = kContentCentre.y + 20.0f;
  GameObject* buy = DrawCell(page, "TICKET_GEM", kTextTicket, "ticket", {kContentCentre.x - 200.0f, y}, 360.0f, 360.0f);
  // There is just one ticket offer, so no argument is sent, and face and label go into single
  // fields instead of lists.
  GameObject* btn = PriceButton(buy, "buy_ticket", "gem", 280.0f, {0.0f, -135.0f}, drawNode, "buy_ticket", {},
                                "Label_Price_Ticket");
  draw.Sprite_Btn_Ticket = btn->GetComponent<UISprite>();
  draw.Label_Price_Ticket = PriceLabel(btn);
  ValueLabel(buy, "Label_Count", "+1", 28.0f, 200.0f, {0.0f, -70.0f});

  GameObject* video = DrawCell(page, "TICKET_VIDEO", kTextTicket, "ticket", {kContentCentre.x + 200.0f, y}, 360.0f, 360.0f);
  Picture(video, "Icon_Video", "icon_video", 48.0f, {60.0f, -20.0f}, 7);
  ValueLabel(video, "Label_Count", "+1", 28.0f, 200.0f, {0.0f, -70.0f});
  GameObject* vbtn = VideoButton(video, "BTN_VIDEO_TICKET", 280.0f, {0.0f, -135.0f}, drawNode, "ViewViedeo_ticket");
  draw.BTN_VIDEO_TICKET = vbtn;
  GameObject* end = SpentTwin(video, "BTN_VIDEO_TICKET_END", "Label_VIDEO_TICKET_Time", 280.0f, {0.0f, -135.0f});
  draw.BTN_VIDEO_TICKET_END = end;
  draw.Label_VIDEO_TICKET_Time = LabelOf(end->transform().Find("Label_VIDEO_TICKET_Time")->gameObject());
}

void ChestPage(GameObject* page, Weapon_Draw& draw, GameObject* drawNode) {
  // Six slots let the star number 1 to 5 be used directly as the index. Slot 0 stays empty, and
  // code that walks these lists has to allow for it.
  draw.Sprite_Btn_Open_Weapon_Rare_1x.resize(6);
  draw.Sprite_Btn_Open_Weapon_Rare_10x.resize(6);
  draw.Label_Chest_Numb.resize(6);
  for (int star = 1; star <= 5; ++star) {
    // Star 3 stands at the content centre, and the columns are 205 apart. With cells 196 wide the
    // row takes 4 * 205 + 196 = 1016 of the content width of 1060.
    const float x = kContentCentre.x + 205.0f * static_cast<float>(star - 3);
    GameObject* cell = Cell(page, "CHEST_" + std::to_string(star), {x, kContentCentre.y}, 196.0f, 440.0f);
    Picture(cell, "Icon", "chest_" + std::to_string(star), 120.0f, {0.0f, 130.0f});
    StarRow(cell, star, {0.0f, 50.0f}, 24.0f);
    draw.Label_Chest_Numb[static_cast<std::size_t>(star)] =
        LabelOf(ValueLabel(cell, "Label_Chest_Numb", "x0", 28.0f, 180.0f, {0.0f, 10.0f}));
    // The star goes out as the argument of both messages, so the opening of one and of ten chests
    // is told apart by the message name alone.
    GameObject* one = Caption(cell, "todraw_star_" + std::to_string(star), kTextOpen, 170.0f, 56.0f, {0.0f, -90.0f},
                              drawNode, "todraw_star", star);
    draw.Sprite_Btn_Open_Weapon_Rare_1x[static_cast<std::size_t>(star)] = one->GetComponent<UISprite>();
    GameObject* ten = Caption(cell, "todraw_star_10x_" + std::to_string(star), kTextOpen10, 170.0f, 56.0f,
                              {0.0f, -165.0f}, drawNode, "todraw_star_10x", star);
    draw.Sprite_Btn_Open_Weapon_Rare_10x[static_cast<std::size_t>(star)] = ten->GetComponent<UISprite>();
  }
}

}  // namespace

namespace shop_scene {

void BuildDrawPages(GameObject* /*section*/, Shop_Script& /*shop*/, Weapon_Draw& draw, GameObject* drawNode,
                    GameObject* pages[7]) {
  // Only pages 0, 1, 3 and 6 are read and they must not be null; entries 4 and 5 are null in the
  // caller's array.
  WeaponsPage(pages[0], draw, drawNode);
  BoxPage(pages[1], draw, drawNode);
  TicketPage(pages[3], draw, drawNode);
  ChestPage(pages[6], draw, drawNode);
}

void BuildPotionPage(GameObject* page, Shop_Items& items, GameObject* itemsNode) {
  const float y = kContentCentre.y + 20.0f;
  GameObject* buy = Cell(page, "POTION_BUY", {kContentCentre.x - 200.0f, y}, 360.0f, 400.0f);
  TextOf(buy, "Label_Name", kTextPotions, 26.0f, 340.0f, {0.0f, 170.0f}, kGoldText);
  Picture(buy, "Icon", "potion", 120.0f, {0.0f, 80.0f});
  items.Label_LV_TEXT_POTION = LabelOf(ValueLabel(buy, "Label_LV_TEXT_POTION", "", 24.0f, 340.0f, {0.0f, -5.0f}));
  Picture(buy, "Icon_Gold", "gold", 34.0f, {-60.0f, -55.0f});
  items.Label_Price_POTION = LabelOf(ValueLabel(buy, "Label_Price_POTION", "", 26.0f, 120.0f, {20.0f, -55.0f}));
  GameObject* btn = Caption(buy, "tobuy_potion", kTextBuy, 280.0f, 56.0f, {0.0f, -140.0f}, itemsNode, "tobuy_potion");
  items.SPRITE_BTN_BUY_POTION = btn->GetComponent<UISprite>();
  // Covers the buy button when no more potions can be bought. It carries a fixed text instead of a
  // countdown, so it is not made with SpentTwin.
  GameObject* full = MakeSprite(buy, "BTN_BUY_POTION_FULL", kUiAtlas, "btn_base", 280.0f, 56.0f, {0.0f, -140.0f},
                                kSpentFace, 5)->gameObject();
  TextOf(full, "Label", kTextMax, 26.0f, 260.0f, {}, Color::white, 7);
  // The order matters to whoever reads the list: 0 is the buy button and 1 is the full face.
  items.BTN_BUY_POTION = {btn, full};

  GameObject* video = Cell(page, "POTION_VIDEO", {kContentCentre.x + 200.0f, y}, 360.0f, 400.0f);
  TextOf(video, "Label_Name", kTextPotions, 26.0f, 340.0f, {0.0f, 170.0f}, kGoldText);
  Picture(video, "Icon", "potion_pack", 120.0f, {0.0f, 80.0f});
  TextOf(video, "Label_Max", kTextMax, 28.0f, 300.0f, {0.0f, -20.0f});
  VideoButton(video, "toads_potion", 280.0f, {0.0f, -140.0f}, itemsNode, "toads_potion");
}

}  // namespace shop_scene

// ---- draw result popups ----

namespace {

// One card: the Draw_Eq sits on the card object, which the ten-card popup hides and shows.
// The single-draw popup hosts the card's component on its root, so closing it closes the popup.
Draw_Eq* Card(GameObject* parent, std::string_view name, Vector2 pos, float w, float h, bool withName,
              GameObject* host = nullptr) {
  GameObject* card = MakeUINode(parent, name, pos);
  auto* eq = (host ? host : card)->AddComponent<Draw_Eq>();
  // Wider than the card by 30 percent and one depth below the frame, so only its rim shows around
  // the card. It starts hidden and Draw_Eq keeps the reference.
  eq->Sprite_FX_GLOW = MakeSprite(card, "Glow", kUiAtlas, "glow_round", w * 1.3f, w * 1.3f, {0.0f, h * 0.08f},
                                  Color::white, 2);
  eq->Sprite_FX_GLOW->gameObject()->SetActive(false);
  MakeSprite(card, "Frame", kUiAtlas, "card_back", w, h, {}, Color::white, 3);
  // Lies between the frame at 3 and the weapon at 5, mostly transparent, and starts hidden like
  // the glow.
  eq->OB_ELECT = MakeSprite(card, "OB_ELECT", kUiAtlas, "glow_ray", w * 0.9f, w * 0.9f, {0.0f, h * 0.08f},
                            Color{1.0f, 1.0f, 1.0f, 0.35f}, 4)->gameObject();
  eq->OB_ELECT->SetActive(false);
  eq->Sprite_Eq = MakeSprite(card, "Sprite_Eq", kUiAtlas, "S0", w * 0.68f, w * 0.68f, {0.0f, h * 0.08f}, Color::white, 5);
  const float small = w < 120.0f ? 14.0f : 18.0f;
  eq->Label_No = MakeTextLabel(card, "Label_No", "", small, w - 8.0f, {0.0f, h * 0.5f - small}, Color::white, 6);
  // The small cards of the fifty-card popup get no name, and Label_Name then stays unset.
  if (withName) {
    UILabel* n = MakeTextLabel(card, "Label_Name", "", 16.0f, w - 10.0f, {0.0f, -h * 0.5f + 44.0f}, Color::white, 6);
    n->SetMaxWidth(w - 10.0f);
    eq->Label_Name = n;
  }
  GameObject* stars = MakeUINode(card, "Stars", {0.0f, -h * 0.5f + 14.0f});
  auto* grade = stars->AddComponent<SetGradeStar>();
  const float s = w < 120.0f ? 14.0f : 20.0f;
  // All five stars are made empty and given to SetGradeStar, so a card can be reused for another
  // grade without building stars again. On a card 100 wide they stand 14.7 apart and take about
  // 73.
  for (int i = 0; i < 5; ++i)
    grade->Sprite_Star.emplace_back(MakeSprite(stars, "Star_" + std::to_string(i), kUiAtlas,
                                               std::string(SetGradeStar::kStarEmpty), s, s,
                                               {(static_cast<float>(i) - 2.0f) * s * 1.05f, 0.0f}, Color::white, 6));
  eq->Star_Script = grade;
  return eq;
}

}  // namespace

GameObject* BuildDrawPopup1x(GameObject* parent, std::string_view name) {
  GameObject* root = MakePopupRoot(parent, name, kPopupDepth);
  MakeDimmer(root, 0);
  MakeSprite(root, "BG", kUiAtlas, "popup_mid", 420.0f, 500.0f, {}, kPanelColour, 1);
  // With root as host, the Draw_Eq sits on the node that the button below sends "Desthis" to. On
  // the card node it would not be where that message goes.
  Draw_Eq* card = Card(root, "Card", {0.0f, 30.0f}, 220.0f, 300.0f, true, root);
  // Modal while open, closed by its button or the back key.
  card->UI_DEACTIVE = true;
  MakeCaptionButton(root, "Desthis", kTextOk, 200.0f, 60.0f, {0.0f, -190.0f}, root, "Desthis", {}, 7);
  return root;
}

GameObject* BuildDrawPopupMany(GameObject* parent, std::string_view name, int cards) {
  GameObject* root = MakePopupRoot(parent, name, kPopupDepth);
  auto* popup = root->AddComponent<Draw_Eq_10x>();
  MakeDimmer(root, 0);
  const bool fifty = cards > 10;
  const int perRow = fifty ? 10 : 5;
  const float w = fifty ? 100.0f : 150.0f, h = fifty ? 112.0f : 200.0f;
  const float gapX = fifty ? 8.0f : 18.0f, gapY = fifty ? 6.0f : 18.0f;
  // Rounds up, so a row that is only partly filled still counts: 10 cards in fives give 2 rows,
  // and 7 would also give 2.
  const int rows = (cards + perRow - 1) / perRow;
  const float gridW = static_cast<float>(perRow) * w + static_cast<float>(perRow - 1) * gapX;
  const float gridH = static_cast<float>(rows) * h + static_cast<float>(rows - 1) * gapY;
  // The extra 110 is 20 above the cards, 20 below them, 56 for the button and 14 under it. For ten
  // cards the grid is 822 by 418 and the panel 528 high.
  const float panelH = gridH + 110.0f;
  MakeSprite(root, "BG", kUiAtlas, "popup_large", gridW + 40.0f, panelH, {0.0f, 0.0f}, kPanelColour, 1);
  // Centre of the first row. For ten cards it is 264 - 20 - 100 = 144, and the second row is 218
  // lower at -74.
  const float top = panelH * 0.5f - 20.0f - h * 0.5f;
  GameObject* grid = MakeUINode(root, "Invens");
  for (int i = 0; i < cards; ++i) {
    const int r = i / perRow, c = i % perRow;
    const Vector2 pos{-gridW * 0.5f + w * 0.5f + static_cast<float>(c) * (w + gapX),
                      top - static_cast<float>(r) * (h + gapY)};
    // Cards are added row by row from the left, so the slot in Invens is the order on screen.
    // Without a host each card carries its own Draw_Eq and can be hidden alone.
    popup->Invens.emplace_back(Card(grid, "Card_" + std::to_string(i), pos, w, h, !fifty));
  }
  MakeCaptionButton(root, "Desthis", kTextOk, 200.0f, 56.0f, {0.0f, -panelH * 0.5f + 42.0f}, root, "Desthis", {}, 7);
  return root;
}
