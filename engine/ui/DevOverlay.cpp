/*
 * Keeps one frame's list of labels and buttons, plus clicks queued by label. Label and Button
 * rebuild the list as they are called each frame; ClickNext queues a click that a later Button
 * call with the same text takes and reports.
 */
#include "engine/ui/DevOverlay.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct PendingClick {
  std::string label;
  long long frame = 0;  // frame count when it was recorded
};

struct State {
  std::vector<DevOverlayItem> items;
  long long itemsFrame = -1;
  std::vector<PendingClick> clicks;
  DevOverlay::KeyHelpText keyHelp;
};

State& S() {
  static State s;
  return s;
}

// The first item of a frame starts that frame's list and drops clicks nobody took.
void Touch(State& s) {
  if (s.itemsFrame == Time::frameCount) return;
  s.items.clear();
  s.itemsFrame = Time::frameCount;
  // A click recorded in frame 10 survives into frame 11 and is dropped by the first item of frame
  // 12.
  std::erase_if(s.clicks, [](const PendingClick& c) { return c.frame < Time::frameCount - 1; });
}

}  // namespace

void DevOverlay::Label(std::string text, UIRect rect) {
  State& s = S();
  Touch(s);
  s.items.push_back({DevOverlayKind::Label, std::move(text), rect});
}

bool DevOverlay::Button(std::string label, UIRect rect) {
  State& s = S();
  Touch(s);
  auto it = std::find_if(s.clicks.begin(), s.clicks.end(),
                         [&](const PendingClick& c) { return c.label == label; });
  const bool clicked = it != s.clicks.end();
  // One call takes one click, so two queued clicks on a label need two Button calls.
  if (clicked) s.clicks.erase(it);
  s.items.push_back({DevOverlayKind::Button, std::move(label), rect});
  return clicked;
}

bool DevOverlay::ClickNext(std::string_view label) {
  State& s = S();
  s.clicks.push_back({std::string(label), Time::frameCount});
  // The previous frame's list counts too, as this frame's may not have begun. The click stays
  // queued even when the result is false.
  const bool shown = s.itemsFrame >= Time::frameCount - 1 &&
                     std::any_of(s.items.begin(), s.items.end(), [&](const DevOverlayItem& i) {
                       return i.kind == DevOverlayKind::Button && i.text == label;
                     });
  if (!shown) Debug::LogError("DevOverlay: no button \"" + std::string(label) + "\" shown");
  return shown;
}

const std::vector<DevOverlayItem>& DevOverlay::Items() {
  static const std::vector<DevOverlayItem> kNone;
  const State& s = S();
  // A list left from an earlier frame reads as empty, so old items vanish once nothing is added.
  return s.itemsFrame == Time::frameCount ? s.items : kNone;
}

ENGINE_REGISTER_RESET("dev overlay", [] { DevOverlay::Reset(); });

// Items and clicks go, but the key help stays set.
void DevOverlay::Reset() {
  State& s = S();
  s.items.clear();
  s.itemsFrame = -1;
  s.clicks.clear();
}

void DevOverlay::SetKeyHelp(KeyHelpText help) { S().keyHelp = std::move(help); }
const DevOverlay::KeyHelpText& DevOverlay::KeyHelp() { return S().keyHelp; }

}  // namespace engine
