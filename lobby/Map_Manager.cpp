/*
 * Registers the map list component as the shared instance while it lives.
 */
#include "lobby/Map_Manager.h"

void Map_Manager::Awake() { instance = this; }

void Map_Manager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}
