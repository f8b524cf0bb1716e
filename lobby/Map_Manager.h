#pragma once
// Map_Manager: the map list of the older selection screen (names and texts per map) and the
// highest stage number it offers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// One map of the list.
struct MapData {
  std::string MAPNAME;
  std::string INFORTEXT;
};

class Map_Manager : public engine::Component {
 public:
  static inline engine::Ref<Map_Manager> instance;

  std::vector<MapData> MapData_Manager;
  int MaxStageNumber = 0;

  void Awake() override;
  void OnDestroy() override;
};
