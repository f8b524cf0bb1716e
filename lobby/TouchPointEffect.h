#pragma once
// The touch-point effect both equipment screens place: the n-th effect template, made under
// the anchor after the anchor moves to where the player last touched.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

void PlaceTouchPointEffect(engine::GameObject* anchor, const std::vector<std::string>& templates, int n,
                           std::string_view owner);
