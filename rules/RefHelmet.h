#pragma once
// One row of the helmet table (data/Helmet.csv), keyed by helmet index + 1. Same columns as a
// shield row; SHIELD_DEF holds the evasion percent here.
#include "rules/RefShield.h"

struct RefHelmet : RefShield {};
