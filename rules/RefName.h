#pragma once
// One item or equipment name (data/Name.csv) in the ten languages: the same columns as a
// language-table row.
#include "rules/RefLanguage.h"

struct RefName : RefLanguage {};
