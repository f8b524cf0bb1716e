/*
 * Start sets the application-wide target to 60 again, replacing whatever was set before.
 */
#include "core/fps60_Restore.h"

#include "engine/core/Application.h"

void fps60::Start() { engine::Application::SetTargetFrameRate(60); }
