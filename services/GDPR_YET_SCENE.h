#pragma once
// GDPR_YET_SCENE: a scene switch that passes the consent gate by once consent is given.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Message.h"

class GDPR_YET_SCENE : public engine::Component {
 public:
  // Scene values.
  std::string NextScne;         // consent not yet given
  std::string NextScne_Agreed;  // consent given

  void toscene_go();
  const engine::MessageTable& Messages() const override;
};
