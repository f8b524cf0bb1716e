#pragma once
// The developer's on-screen log: the five newest lines, shown only in test builds.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DebugManager : public engine::Component {
 public:
  static inline engine::Ref<DebugManager> instance;
  static constexpr int kLines = 5;

  bool TestMode = false;  // scene setting
  std::array<std::string, kLines> DebugText;  // newest first

  void Start() override;
  void Update() override;

  // Pushes a line, stamped with the local date and time, in front of the others.
  void GetData(const std::string& text);
};
