#pragma once
// Every scene of the game, built by name. RegisterAllScenes hands each builder to the
// scene manager; a builder places the scene's objects and their configured values.

void RegisterAllScenes();

// Start-up chain.
void BuildScene_0_Main();
void BuildScene_GDPR_KORVALUNE();
void BuildScene_1_AD();
void BuildScene_1_Promo();
void BuildScene_2_DataUpdate();

// Lobby screens.
void BuildScene_3_Lobby();
void BuildScene_4_Shop();
void BuildScene_5_Weapon();
void BuildScene_6_Character();
void BuildScene_10_Mine();
void BuildScene_11_Upgrade();
void BuildScene_12_Armor();
void BuildScene_13_Skill();
void BuildScene_14_Craft();
void BuildScene_15_Select();
void BuildScene_16_Book();
void BuildScene_17_Passive();
void BuildScene_Lobby();

// Loading scenes.
void BuildScene_8_Loading_togame();
void BuildScene_9_Loading_tolobby();

// Battles.
void BuildScene_7_Game_01();
void BuildScene_7_Game_02();
void BuildScene_7_Game_03();
void BuildScene_7_Game_04();
void BuildScene_7_Game_05();
void BuildScene_7_Game_06();
void BuildScene_7_Game_07();
void BuildScene_7_Game_08();
void BuildScene_7_Game_09();
void BuildScene_7_Game_10();
void BuildScene_7_Game_11();
void BuildScene_7_Game_12();
void BuildScene_7_Game_13();
void BuildScene_7_Game_14();
void BuildScene_7_Game_15();
void BuildScene_7_Game_BossRaid();
void BuildScene_7_Game_Golem();
void BuildScene_7_Game_DeathKnight();
