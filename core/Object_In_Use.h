#pragma once
// A list of objects a template hands to whoever uses it (e.g. one effect per condition slot).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Object_In_Use : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> OB_THIS;  // set by the template
};
