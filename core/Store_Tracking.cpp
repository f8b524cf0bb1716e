/*
 * Start is empty, so the component merely holds its store setting.
 */
#include "core/Store_Tracking.h"

void Store_Tracking::Start() {}
