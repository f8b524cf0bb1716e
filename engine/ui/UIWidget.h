#pragma once
// The base of every widget: a rectangle placed by its object's Transform in the UI units of
// its root, with a depth, a colour and an alpha. Widgets hold state only; the frontend draws
// them from the draw list (UI::CollectDrawList).
//
// Rect: width x height around the Transform's position, the pivot (0..1 of the rect) sitting
// on that position; the Transform's scale (with its parents') scales it; rotation is ignored.
// Alpha: the widget's own alpha times that of every widget and panel above it.
// Visible: active in the hierarchy, enabled, and an alpha above zero after that product.
// Touches: only widgets with receivesTouches take them (whatever their alpha, so a clear
// widget can catch touches), and the topmost in draw order wins.
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

namespace engine {

class UIRoot;

class UIWidget : public Component, public AlphaTarget {
 public:
  float width = 100.0f;
  float height = 100.0f;
  Vector2 pivot{0.5f, 0.5f};
  int depth = 0;
  Color color = Color::white;
  bool receivesTouches = false;

  float alpha() const { return color.a; }
  void SetAlpha(float a);
  float tweenAlpha() const override { return color.a; }
  void SetTweenAlpha(float a) override { SetAlpha(a); }

  // The kind shown in tree dumps and draw lists.
  virtual const char* typeName() const { return "UIWidget"; }

  UIRoot* root() const;  // the nearest root above (or on) the object; null outside any
  // The rectangle in the root's UI units.
  UIRect uiRect() const;
  // The rectangle in display dots (origin bottom-left).
  UIRect screenRect() const;
  Vector2 screenCenter() const { return screenRect().center(); }
  float finalAlpha() const;
  Color finalColor() const;
  bool isVisible() const;
  // The depth of the nearest panel above (0 without one); it orders before `depth`.
  int panelDepth() const;
};

// Groups widgets: its depth orders its whole subtree above panels of lower depth, and its
// alpha fades the subtree (popups carry one).
class UIPanel : public Component, public AlphaTarget {
 public:
  int depth = 0;
  float alpha = 1.0f;
  float tweenAlpha() const override { return alpha; }
  void SetTweenAlpha(float a) override;
};

}  // namespace engine
