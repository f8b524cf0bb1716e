#pragma once
// One golem dungeon stage (data/Stage_M2.csv); same columns as a normal stage.
#include "rules/RefStage.h"

struct RefStage_M2 : RefStage {};
