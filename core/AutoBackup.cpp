/*
 * Both methods have empty bodies, so the component does nothing at run time.
 */
#include "core/AutoBackup.h"

void AutoBackup::Start() {}

void AutoBackup::SetiCloudNoBackupFlag() {}
