/*
 * Checks the widget side of the UI without relying on click events: where widgets lie, how they
 * fade, which one a point hits, what their paths are, and what the dump and draw list report.
 * Widgets are built with the fixture's helpers and centred on their position unless a pivot says
 * otherwise. UI units have their origin at the screen centre with y upwards, and UIRoot scales
 * them to the window. The expected numbers follow from these rules.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/ui/UILabel.h"

namespace uitest {
namespace {

using WidgetTest = UITest;

TEST_F(WidgetTest, RectsFollowPivotParentsAndScale) {
  UISprite* panel = Sprite("Panel", nullptr, 100, 50, 400, 300);
  UISprite* icon = Sprite("Icon", panel->gameObject(), 10, 20, 40, 30);
  icon->pivot = {0, 1};  // top-left on the position
  UIRect r = icon->uiRect();
  EXPECT_FLOAT_EQ(r.x, 110);
  // The icon sits at 50 + 20 = 70, and its pivot is the top edge, so the rect starts 30 lower at
  // 40.
  EXPECT_FLOAT_EQ(r.y, 40);
  EXPECT_FLOAT_EQ(r.width, 40);
  EXPECT_FLOAT_EQ(r.height, 30);

  panel->transform().localScale = {2, 2, 1};
  r = icon->uiRect();
  // The parent's scale applies to both offset and size: x is 100 + 2 * 10 = 120, the top is 50 + 2
  // * 20 = 90 and the width is 2 * 40 = 80.
  EXPECT_FLOAT_EQ(r.x, 120);
  EXPECT_FLOAT_EQ(r.yMax(), 90);
  EXPECT_FLOAT_EQ(r.width, 80);

  // The root placed anywhere in the world keeps UI units relative to it.
  rootObject->transform().localPosition = {1000, -500, 0};
  EXPECT_FLOAT_EQ(icon->uiRect().x, 120);
}

TEST_F(WidgetTest, VirtualScreenFitsTheWindow) {
  struct Case {
    int w, h;
    float scale;
    Vector2 screenOfCorner;  // UI (-640, -360)
  };
  // The scale is the smaller of w / 1280 and h / 720, and the rest is split evenly. For 1920 x 720
  // that is min(1.5, 1) = 1, leaving (1920 - 1280) / 2 = 320 at each side; 1024 high leaves (1024
  // - 720) / 2 = 152.
  const Case cases[] = {{1280, 720, 1.0f, {0, 0}},
                        {2560, 1440, 2.0f, {0, 0}},
                        {1920, 720, 1.0f, {320, 0}},   // wider: bars at the sides
                        {1280, 1024, 1.0f, {0, 152}}};  // taller: bars above and below
  UISprite* s = Sprite("Full", nullptr, 0, 0, 1280, 720);
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    EXPECT_FLOAT_EQ(root->scale(), c.scale) << c.w << "x" << c.h;
    const UIRect sr = s->screenRect();
    EXPECT_NEAR(sr.x, c.screenOfCorner.x, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(sr.y, c.screenOfCorner.y, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(sr.width, 1280 * c.scale, 1e-3f);
    const Vector2 back = root->ScreenToUI(root->UIToScreen({-300, 200}));
    EXPECT_NEAR(back.x, -300, 1e-3f);
    EXPECT_NEAR(back.y, 200, 1e-3f);
  }
  Screen::SetSize(0, 0);  // refused
  // The width is still that of the last case in the table.
  EXPECT_EQ(Screen::width, 1280);
  // The offset is added to the anchor: (-640, 360) + (20, -10) = (-620, 350).
  EXPECT_EQ(root->AnchorPoint(UIAnchor::TopLeft, {20, -10}), Vector2(-620, 350));
  EXPECT_EQ(root->AnchorPoint(UIAnchor::BottomRight), Vector2(640, -360));
}

TEST_F(WidgetTest, AlphaMultipliesDownAndDecidesVisibility) {
  GameObject* popup = GameObject::Create("Popup", rootObject);
  UIPanel* panel = popup->AddComponent<UIPanel>();
  UISprite* bg = Sprite("Bg", popup, 0, 0, 100, 100);
  UISprite* icon = Sprite("Icon", bg->gameObject(), 0, 0, 10, 10);
  bg->SetAlpha(0.5f);
  panel->alpha = 0.5f;
  icon->SetAlpha(0.8f);
  // The panel, the parent widget and the icon itself multiply: 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_FLOAT_EQ(icon->finalAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(icon->finalColor().a, 0.2f);
  EXPECT_TRUE(icon->isVisible());

  bg->SetAlpha(0.0f);
  // A parent at zero hides its children whatever their own alpha.
  EXPECT_FALSE(icon->isVisible());
  bg->SetAlpha(1.0f);
  icon->SetEnabled(false);
  EXPECT_FALSE(icon->isVisible());
  icon->SetEnabled(true);
  popup->SetActive(false);
  EXPECT_FALSE(icon->isVisible());
  popup->SetActive(true);
  bg->SetAlpha(std::nanf(""));
  // The setter refuses a value that is not a number and keeps the last good one.
  EXPECT_FLOAT_EQ(bg->alpha(), 1.0f);

  // A fade tween drives a panel.
  TweenAlpha* fade = popup->AddComponent<TweenAlpha>();
  fade->from = 0.0f;
  fade->to = 1.0f;
  fade->duration = 0.5f;
  // 15 frames are 0.25 s, half of the fade's duration, so the panel should be about halfway from 0
  // to 1.
  Frames(15);
  EXPECT_NEAR(panel->alpha, 0.5f, 0.02f);
}

TEST_F(WidgetTest, HitTestTakesTheTopmostWidgetThatTakesTouches) {
  UISprite* back = Sprite("Back", nullptr, 0, 0, 400, 400, 0);
  back->receivesTouches = true;
  UISprite* front = Sprite("Front", nullptr, 50, 0, 100, 100, 5);
  front->receivesTouches = true;
  UISprite* deco = Sprite("Deco", nullptr, 50, 0, 100, 100, 9);  // on top, but takes no touches
  UISprite* tie = Sprite("Tie", nullptr, -100, 0, 50, 50, 0);     // same depth as Back, later
  tie->receivesTouches = true;
  (void)deco;

  EXPECT_EQ(UICamera::HitTest(At(50, 0)), front->gameObject());
  EXPECT_EQ(UICamera::HitTest(At(-150, 100)), back->gameObject());
  // At equal depth the widget created later wins.
  EXPECT_EQ(UICamera::HitTest(At(-100, 0)), tie->gameObject());
  EXPECT_EQ(UICamera::HitTest(At(300, 0)), nullptr);
  // Front is centred on (50, 0) and 100 wide, so (100, 50) is exactly its top right corner.
  EXPECT_EQ(UICamera::HitTest(At(100, 50)), front->gameObject());  // the edge counts

  // A panel of higher depth lifts all of its widgets over everything else.
  GameObject* popup = GameObject::Create("Popup", rootObject);
  // Panel depth is compared before widget depth, so Shade at depth 0 beats Front at depth 5.
  popup->AddComponent<UIPanel>()->depth = 1;
  UISprite* shade = Sprite("Shade", popup, 0, 0, 1280, 720, 0);
  shade->receivesTouches = true;
  shade->SetAlpha(0.0f);  // clear, still catching touches
  EXPECT_EQ(UICamera::HitTest(At(50, 0)), shade->gameObject());
  popup->SetActive(false);
  EXPECT_EQ(UICamera::HitTest(At(50, 0)), front->gameObject());
  // A disabled widget drops out of the hit test and the next one below takes the touch.
  front->SetEnabled(false);
  EXPECT_EQ(UICamera::HitTest(At(50, 0)), back->gameObject());
}

TEST_F(WidgetTest, PathsAreStableAndNameRepeatedSiblings) {
  GameObject* panel = GameObject::Create("Panel", rootObject);
  GameObject* a = GameObject::Create("BTN_STAGE", panel);
  GameObject* b = GameObject::Create("BTN_STAGE", panel);
  GameObject* c = GameObject::Create("BTN_STAGE", panel);
  GameObject* other = GameObject::Create("UI Root");  // a second top-level of the same name
  GameObject* deep = GameObject::Create("Label", c);

  // The first of several equally named siblings has no number; later ones count from #1. Top-level
  // objects are numbered in the same way.
  EXPECT_EQ(UI::PathOf(a), "UI Root/Panel/BTN_STAGE");
  EXPECT_EQ(UI::PathOf(b), "UI Root/Panel/BTN_STAGE#1");
  EXPECT_EQ(UI::PathOf(deep), "UI Root/Panel/BTN_STAGE#2/Label");
  EXPECT_EQ(UI::PathOf(other), "UI Root#1");
  for (GameObject* go : {a, b, c, deep, other, rootObject}) EXPECT_EQ(UI::FindByPath(UI::PathOf(go)), go);
  EXPECT_EQ(UI::FindByPath("UI Root/Panel/Missing"), nullptr);
  // Three siblings end at #2. A number past the end, a suffix that is not a number and an empty
  // path all give null instead of a near match.
  EXPECT_EQ(UI::FindByPath("UI Root/Panel/BTN_STAGE#3"), nullptr);
  EXPECT_EQ(UI::FindByPath("UI Root/Panel/BTN_STAGE#x"), nullptr);
  EXPECT_EQ(UI::FindByPath(""), nullptr);
  // If inactive objects were skipped, hiding b would renumber c and saved paths would point at the
  // wrong button.
  b->SetActive(false);  // inactive objects still have their path
  EXPECT_EQ(UI::FindByPath("UI Root/Panel/BTN_STAGE#1"), b);
}

TEST_F(WidgetTest, DumpListsVisibleWidgetsWithTypesRectsAndText) {
  GameObject* panel = GameObject::Create("Panel", rootObject);
  Button("BTN_PLAY", panel, 0, -100, 200, 80);
  UISprite* hidden = Sprite("Hidden", panel, 0, 0, 10, 10);
  hidden->SetAlpha(0.0f);
  UILabel* title = GameObject::Create("Label_Title", panel)->AddComponent<UILabel>();
  title->width = 300;
  title->height = 40;
  title->transform().localPosition = {0, 200, 0};
  title->SetText("[ffcc00]Korvalune[-]\nv1");
  UIButton* off = Button("BTN_OFF", panel, 300, 0, 50, 50);
  off->SetIsEnabled(false);

  // Each rect is given by its lower left corner and size: BTN_PLAY is centred on (0, -100), so it
  // starts at (-100, -140). Text appears without markup and with its newline escaped. The clear
  // sprite is left out, while a disabled button stays listed and is marked.
  const std::vector<std::string> expected = {
      "UI Root/Panel/BTN_PLAY [UISprite,UIButton] (-100,-140 200x80)",
      "UI Root/Panel/Label_Title [UILabel] (-150,180 300x40) \"Korvalune\\nv1\"",
      "UI Root/Panel/BTN_OFF [UISprite,UIButton] (275,-25 50x50) disabled",
  };
  EXPECT_EQ(UI::DumpTree(), expected);
}

TEST_F(WidgetTest, DrawListIsInDepthOrderWithWhatARendererNeeds) {
  UISprite* bar = Sprite("BAR", nullptr, 0, 0, 200, 20, 3);
  bar->type = UISpriteType::Filled;
  bar->SetFillAmount(0.25f);
  bar->color = Color(1, 0, 0, 0.5f);
  Sprite("BG", nullptr, 0, 0, 400, 300, 1);
  UILabel* label = GameObject::Create("Label", rootObject)->AddComponent<UILabel>();
  label->depth = 2;
  label->SetFontName("NotoSansKR");
  label->SetFontSize(30);
  label->SetText("a[00ff00]b");
  GameObject::Create("Empty", rootObject)->AddComponent<UIWidget>()->depth = 9;  // draws nothing
  Screen::SetSize(2560, 1440);

  // The widgets were created in the order 3, 1, 2 by depth, so the list must be sorted to put BG
  // first and BAR last.
  const std::vector<UIDrawItem> items = UI::CollectDrawList();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].sprite, "BG");
  EXPECT_EQ(items[1].kind, UIDrawKind::Label);
  EXPECT_EQ(items[1].font, "NotoSansKR");
  // Font size scales with the window like everything else: 30 * 2 = 60.
  EXPECT_FLOAT_EQ(items[1].fontSize, 60.0f);
  ASSERT_EQ(items[1].lines->size(), 1u);
  EXPECT_EQ((*items[1].lines)[0].runs.size(), 2u);
  EXPECT_EQ(items[2].sprite, "BAR");
  EXPECT_EQ(items[2].atlas, "Lobby");
  EXPECT_EQ(items[2].spriteType, UISpriteType::Filled);
  EXPECT_FLOAT_EQ(items[2].fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(items[2].color.a, 0.5f);
  // The bar spans -100 to 100 around a screen centre of 1280, and doubling gives a left edge at
  // 1280 - 200.
  EXPECT_FLOAT_EQ(items[2].screenRect.x, 1280 - 200);
  EXPECT_FLOAT_EQ(items[2].screenRect.width, 400);
  bar->SetFillAmount(7.0f);
  // Fill amounts above the range are clamped to 1.
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace uitest
