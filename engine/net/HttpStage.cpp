// Http::Poll as the engine's frame stage for HTTP completions.
#include "engine/core/Engine.h"
#include "engine/net/Http.h"

namespace engine::net_internal {

void RegisterHttpStage() {
  Engine::RegisterStage(Engine::Stage::Http, [](float) { Http::Poll(); });
}

}  // namespace engine::net_internal
