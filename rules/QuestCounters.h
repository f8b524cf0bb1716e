#pragma once
// The quest counters the player's activity moves (daily, chain and the video total), written
// once for every layer that counts: the battle's clear, the weapon screens and the ad broker.
// Each adds to the record only; the next save of the record stores the counts. A counter
// stops at the int maximum instead of wrapping round to a negative count.
class GameData;

namespace quest_counters {

// A cleared battle of mode 0 (normal) or 1 (boss raid) counts a daily clear; other modes
// count nothing.
void Clear_Mode(GameData& d, int mode);
void TRK_KILL_ENEMY(GameData& d, int kills);
void TRK_KILL_ENEMY_BOSS(GameData& d, int kills);
void TRK_UPGRADE(GameData& d);
void TRK_DRAW_EQUIPMENT(GameData& d, int count);
// One rewarded video watched (whatever its reward).
void TRK_ADS_VIEW(GameData& d);

}  // namespace quest_counters
