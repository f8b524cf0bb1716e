#pragma once
// The top of a UI tree. It lays a fixed virtual screen (1280 x 720 units, a landscape phone)
// over the window, scaled uniformly to fit and centred (bars fill the rest). UI units are
// the root's local space: origin at the screen centre, x right, y up, so the virtual screen
// spans -640..640 by -360..360.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

namespace engine {

enum class UIAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class UIRoot : public Component {
 public:
  static constexpr int kVirtualWidth = 1280;
  static constexpr int kVirtualHeight = 720;

  int manualWidth = kVirtualWidth;
  int manualHeight = kVirtualHeight;

  // Display dots per UI unit for the current window.
  float scale() const { return ScaleFor(manualWidth, manualHeight); }
  Vector2 ScreenToUI(Vector2 screen) const { return ScreenToUI(screen, manualWidth, manualHeight); }
  Vector2 UIToScreen(Vector2 ui) const { return UIToScreen(ui, manualWidth, manualHeight); }
  // The virtual screen in UI units.
  UIRect virtualArea() const;
  // A point of the virtual screen's edge, plus an offset: the simple anchors of the layout.
  Vector2 AnchorPoint(UIAnchor anchor, Vector2 offset = {}) const;

  // Mappings for a virtual size (widgets outside any root use the default size).
  static float ScaleFor(int virtualWidth, int virtualHeight);
  static Vector2 ScreenToUI(Vector2 screen, int virtualWidth, int virtualHeight);
  static Vector2 UIToScreen(Vector2 ui, int virtualWidth, int virtualHeight);

  // Live roots, in the order they woke.
  static const std::vector<UIRoot*>& All();
  static UIRoot* First();  // the first active one, or null

  void Awake() override;
  ~UIRoot() override;
};

}  // namespace engine
