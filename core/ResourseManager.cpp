/*
 * Start publishes this component through the static handle; until then readers find none.
 */
#include "core/ResourseManager.h"

void ResourseManager::Start() { instance = this; }
