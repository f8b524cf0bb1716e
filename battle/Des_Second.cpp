/*
 * Counts from Start, 1.5 seconds unless DesTime was changed.
 */
#include "battle/Des_Second.h"

#include "engine/core/GameObject.h"

void Des_Second::Start() { engine::Destroy(gameObject(), DesTime); }
