/*
 * Every frame Update places three developer buttons, and one that reports a press logs a value
 * read at that moment from the shared data tables.
 */
#include "core/Test.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UIRoot.h"
#include "rules/DataBaseScript.h"

namespace {
// to_chars writes no terminating zero, so the string ends at the returned pointer; 0.5 gives
// "0.5", and the shortest form of a float fits easily in 32 characters.
std::string Number(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

void Test::Update() {
  // A column of three buttons at the top right.
  constexpr float kW = 200.0f, kH = 100.0f;
  constexpr float kX = engine::UIRoot::kVirtualWidth - kW;
  // Each y is the button's lower edge measured down from the top: height minus 100, 200 and 300,
  // so they stack without gaps.
  constexpr float kTop = engine::UIRoot::kVirtualHeight;
  const DataTableManager& tables = DataBaseScript::Tables();
  if (engine::DevOverlay::Button("ITEM NAME", {kX, kTop - kH, kW, kH}))
    engine::Debug::Log("ITEM NAME " + tables.Weapon(0).ITEM_NAME);
  if (engine::DevOverlay::Button("result", {kX, kTop - 2 * kH, kW, kH})) {
    const auto w = tables.GetWeaponData(1, 0);
    engine::Debug::Log("result " + Number(w[0]) + " " + Number(w[1]));
  }
  if (engine::DevOverlay::Button("Language", {kX, kTop - 3 * kH, kW, kH}))
    engine::Debug::Log("Language " + tables.GetLanguageData(0));
}
