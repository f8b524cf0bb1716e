#include "battle/Skill_Heal.h"
