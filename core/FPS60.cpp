/*
 * Turns vertical sync off, then requests the component's configured frame rate.
 */
#include "core/FPS60.h"

#include "engine/core/Application.h"

void FPS60::Start() {
  engine::Application::vSyncCount = 0;
  engine::Application::SetTargetFrameRate(FrameRate);
}
