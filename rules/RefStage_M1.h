#pragma once
// One boss raid dungeon stage (data/Stage_M1.csv); same columns as a normal stage.
#include "rules/RefStage.h"

struct RefStage_M1 : RefStage {};
