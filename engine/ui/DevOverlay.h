#pragma once
// Developer overlays described immediate-mode: game code calls Label and Button every frame
// it wants them shown; the window draws the latest frame's items and feeds clicks back, and
// headless runs and tests click them by label. Game code never sees the drawing library.
//
// Rects are in the UI root's virtual units (1280x720), origin bottom-left, like UI rects.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {

enum class DevOverlayKind { Label, Button };

struct DevOverlayItem {
  DevOverlayKind kind = DevOverlayKind::Label;
  std::string text;
  UIRect rect;
};

class DevOverlay {
 public:
  static void Label(std::string text, UIRect rect);
  // True when a click on this label was recorded since the previous frame (by the window or
  // ClickNext); each click is used by one Button call.
  static bool Button(std::string label, UIRect rect);

  // The next Button(label) call returns true. Clicks nobody takes by the end of the following
  // frame are dropped. False (and logged) when the latest frame showed no such button; the
  // click is still kept, since the button may appear next frame.
  static bool ClickNext(std::string_view label);

  // The items declared in the current frame (Time::frameCount); empty once a frame passes
  // without any.
  static const std::vector<DevOverlayItem>& Items();

  // The key help the window shows on F1, in the player's language: a title and rows of
  // (key, what it does). The game fills it (the engine has no texts); empty until then.
  struct KeyHelpText {
    std::string title;
    std::vector<std::pair<std::string, std::string>> rows;
  };
  static void SetKeyHelp(KeyHelpText help);
  static const KeyHelpText& KeyHelp();

  // Forgets items and pending clicks (tests, engine restart).
  static void Reset();
};

}  // namespace engine
