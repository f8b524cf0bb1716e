/*
 * Start sets the application-wide frame rate target to 60, once.
 */
#include "core/fps60.h"

#include "engine/core/Application.h"

void fps60::Start() { engine::Application::SetTargetFrameRate(60); }
