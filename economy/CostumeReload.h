#pragma once
// CostumeReload: the costume buys, upgrades and the skin equip start from the stored record.
// What only memory holds (the play-time clocks, the quest counters that are stored with the
// next save) rides across that reload, so no play time or quest progress is lost.
class DataManager;

namespace costume_reload {

// Replaces the record in memory with the stored one, keeping the counters above.
void ReloadKeepingCounters(DataManager& dm);

}  // namespace costume_reload
