/*
 * Start fills UserID from DataManager; CheckID repeats that and returns it.
 */
#include "core/Main_Init_Data.h"

#include "core/DataManager.h"

void Main_Init_Data::Start() { CheckID(); }

std::string Main_Init_Data::CheckID() {
  UserID = DataManager::ReadOrMakeUserID();
  return UserID;
}
