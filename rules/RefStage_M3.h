#pragma once
// One death knight dungeon stage (data/Stage_M3.csv); same columns as a normal stage.
#include "rules/RefStage.h"

struct RefStage_M3 : RefStage {};
