/*
 * Wraps its two scene strings around table text CSVNUM through ShowTableText.
 */
#include "core/Language_Set_Csv_Plus.h"

#include "core/Language_Set_Csv.h"

void Language_Set_Csv_Plus::Start() { Language_Set_Csv::ShowTableText(*this, CSVNUM, PRI_STRING, BACK_STRING); }
