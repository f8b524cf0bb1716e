#pragma once
// GetCountryCode: the mobile network's country code, asked of the device every time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GetCountryCode : public engine::Component {
 public:
  static inline engine::Ref<GetCountryCode> instance;

  bool TestMode = false;      // scene value: shows the code on a developer button
  std::string STRING_LANG;    // the code read when it woke

  void Awake() override;
  // Usually two lower-case letters; "" without a mobile network.
  std::string GetGDPRCoumtryCode() const;
};
