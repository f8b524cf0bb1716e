/*
 * Defines the save record from a macro list: each entry's kind and length select a C++ type, and
 * the class body expands the list into members. The constructor brings arrays to their listed
 * lengths, and a separate function then applies new-game values on top. Loading also starts from a
 * fresh record, overwrites the members found in the text and fills out short arrays, so indexes
 * below a listed length are valid after a load. Member names double as JSON keys, and static
 * tables expose names, kinds and lengths to code that walks the record.
 */
#pragma once

// GameData: the player's whole saved progress, one plain record of public fields.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The single list of the record's fields, in declaration order (which is also
// the member order of the stored JSON). Each entry is X(kind, name, length):
// length 0 is a scalar, any other value an array created with that many
// elements. The declaration, the JSON writer and reader and operator== are all
// generated from this list, so a field is added in exactly one place.
#define KORV_GAMEDATA_FIELDS(X)            \
  X(String, UserName, 0)                   \
  X(String, playerName, 0)                 \
  X(Int, playerLevel, 0)                   \
  X(Double, playerExp, 0)                  \
  X(Double, gold, 0)                       \
  X(Double, gem, 0)                        \
  X(Int, scroll, 6)                        \
  X(Int, material, 100)                    \
  X(Int, PotionHave, 0)                    \
  X(Int, UpgradeLv, 100)                   \
  X(Int, WeaponHave, 100)                  \
  X(Int, WeaponLv, 100)                    \
  X(Int, RelicsHave, 100)                  \
  X(Int, RelicsLv, 100)                    \
  X(Int, ArmorLv, 10)                      \
  X(Int, SkillEquip, 3)                    \
  X(Int, RelicsEquip, 3)                   \
  X(Int, WeaponEquip, 0)                   \
  X(Int, Maxstageclear, 0)                 \
  X(Int, Maxstageclear_normal, 0)          \
  X(Int, Maxstageclear_hard, 0)            \
  X(Int, Maxstageclear_hell, 0)            \
  X(Int, Maxstageclear_firehell, 0)        \
  X(Int, stageClear, 1000)                 \
  X(Bool, SkinHave, 200)                   \
  X(Bool, ShieldHave, 200)                 \
  X(Bool, PetHave, 200)                    \
  X(Int, SkinLv, 200)                      \
  X(Int, ShieldLv, 200)                    \
  X(Int, PetLv, 200)                       \
  X(Int, Sliver_Key, 0)                    \
  X(Int, Gold_Key, 0)                      \
  X(Int, Dark_Key, 0)                      \
  X(Int, Light_Key, 0)                     \
  X(Bool, HelmetHave, 200)                 \
  X(Bool, WingHave, 200)                   \
  X(Int, HelmetLv, 200)                    \
  X(Int, WingLv, 200)                      \
  X(Int, Normal_Book, 0)                   \
  X(Int, Rare_Book, 0)                     \
  X(Int, B_Honor, 0)                       \
  X(Int, S_Honor, 0)                       \
  X(Int, G_Honor, 0)                       \
  X(Bool, Achivement_Clear, 100)           \
  X(Int, T_killmonster, 0)                 \
  X(Int, T_weapondraw, 0)                  \
  X(Int, T_upgradeweapon, 0)               \
  X(Int, T_evolutionweapon, 0)             \
  X(Bool, Book_Weapon, 200)                \
  X(Bool, Book_Artipact, 200)              \
  X(Int, INAPP, 20)                        \
  X(Bool, Weapon_Locked, 100)              \
  X(Bool, GET_VIP_ITEM, 0)                 \
  X(Double, b_coin, 0)                     \
  X(Int, Upgrade_Ability_Lv, 100)          \
  X(Int, Maxstageclear_BossRaid, 0)        \
  X(Float, Stream_Time, 20)                \
  X(Int, RaidTicket, 0)                    \
  X(Float, RaidTime, 0)                    \
  X(Int, DefTicket, 0)                     \
  X(Float, DefTime, 0)                     \
  X(Int, WeaponHave_Break, 200)            \
  X(Bool, GOALPACK_END, 10)                \
  X(Int, ITEM_BOX, 10)                     \
  X(Int, mat_break_item, 0)                \
  X(Int, Now_Day, 0)                       \
  X(Int, Now_Month, 0)                     \
  X(Bool, BAN_USER, 0)                     \
  X(Int, BAN_PASS, 0)                      \
  X(Int, VIP_IAP, 0)                       \
  X(Int, INAPP_BUY, 0)                     \
  X(Int, DRAW_BOX_11X, 0)                  \
  X(Int, DAY7_GET_NUM, 0)                  \
  X(Bool, Fast_Quest, 100)                 \
  X(Int, Fast_Quest_Now_index, 0)          \
  X(Int, Fast_Quest_Now_Value, 100)        \
  X(String, STRING_IAP_BUYED, 50)          \
  X(Bool, Bool_Advanturer, 100)            \
  X(Int, Now_Advanturer, 0)                \
  X(Int, Skin_Lv, 200)                     \
  X(Bool, Skin_Bool, 200)                  \
  X(Int, Equiped_Skin, 0)                  \
  X(Int, Now_Use_Ticket_Daily, 10)         \
  X(Int, Equiped_17_Swordsoul, 0)          \
  X(Bool, Eq_17_Swordsoul_Bool, 200)       \
  X(Int, Eq_17_Swordsoul_Plus, 200)        \
  X(Bool, Eq_17_Swordsoul_Book, 200)       \
  X(Int, Eq_17_Swordsoul_Have, 200)        \
  X(Double, KILL_MONSTER, 500)             \
  X(Double, KILL_MONSTER_TYPE, 50)         \
  X(Int, Equiped_13_Tb, 0)                 \
  X(Bool, Eq_13_Tb_Bool, 100)              \
  X(Int, Eq_13_Tb_Plus, 100)               \
  X(Int, Eq_13_Tb_Lv, 100)                 \
  X(Bool, Eq_13_Tb_Book, 100)              \
  X(Int, Eq_13_Tb_Have, 100)               \
  X(Int, TB_DRAW_LV, 0)                    \
  X(Int, TB_DRAW_EXP, 0)                   \
  X(Bool, Oneday_Shop_Buyed, 100)          \
  X(Int, TOTAL_VIDEO_VIEW, 0)              \
  X(Int, Skin_Material, 100)               \
  X(Int, Equiped_Character, 0)             \
  X(Int, Equiped_Shield, 0)                \
  X(Int, Equiped_Helmet, 0)                \
  X(Int, Equiped_Wing, 0)                  \
  X(Double, Material_Have, 200)            \
  X(Int, Equiped_1, 0)                     \
  X(Bool, Eq_1_Bool, 200)                  \
  X(Int, Eq_1_Have, 200)                   \
  X(Int, Eq_1_Plus, 200)                   \
  X(Int, Eq_1_Lv, 200)                     \
  X(Bool, Eq_1_Book, 200)                  \
  X(Int, Equiped_2, 0)                     \
  X(Bool, Eq_2_Bool, 200)                  \
  X(Int, Eq_2_Have, 200)                   \
  X(Int, Eq_2_Plus, 200)                   \
  X(Int, Eq_2_Lv, 200)                     \
  X(Bool, Eq_2_Book, 200)                  \
  X(Int, Equiped_3, 0)                     \
  X(Bool, Eq_3_Bool, 200)                  \
  X(Int, Eq_3_Have, 200)                   \
  X(Int, Eq_3_Plus, 200)                   \
  X(Int, Eq_3_Lv, 200)                     \
  X(Bool, Eq_3_Book, 200)                  \
  X(Int, Equiped_4, 0)                     \
  X(Bool, Eq_4_Bool, 200)                  \
  X(Int, Eq_4_Have, 200)                   \
  X(Int, Eq_4_Plus, 200)                   \
  X(Int, Eq_4_Lv, 200)                     \
  X(Bool, Eq_4_Book, 200)                  \
  X(Int, Equiped_5, 0)                     \
  X(Bool, Eq_5_Bool, 200)                  \
  X(Int, Eq_5_Have, 200)                   \
  X(Int, Eq_5_Plus, 200)                   \
  X(Int, Eq_5_Lv, 200)                     \
  X(Bool, Eq_5_Book, 200)                  \
  X(Int, Equiped_6, 0)                     \
  X(Bool, Eq_6_Bool, 200)                  \
  X(Int, Eq_6_Have, 200)                   \
  X(Int, Eq_6_Plus, 200)                   \
  X(Int, Eq_6_Lv, 200)                     \
  X(Bool, Eq_6_Book, 200)                  \
  X(Int, Equiped_7, 0)                     \
  X(Bool, Eq_7_Bool, 200)                  \
  X(Int, Eq_7_Have, 200)                   \
  X(Int, Eq_7_Plus, 200)                   \
  X(Int, Eq_7_Lv, 200)                     \
  X(Bool, Eq_7_Book, 200)                  \
  X(Int, Equiped_8, 0)                     \
  X(Bool, Eq_8_Bool, 200)                  \
  X(Int, Eq_8_Have, 200)                   \
  X(Int, Eq_8_Plus, 200)                   \
  X(Int, Eq_8_Lv, 200)                     \
  X(Bool, Eq_8_Book, 200)                  \
  X(Int, Equiped_9, 0)                     \
  X(Bool, Eq_9_Bool, 200)                  \
  X(Int, Eq_9_Have, 200)                   \
  X(Int, Eq_9_Plus, 200)                   \
  X(Int, Eq_9_Lv, 200)                     \
  X(Bool, Eq_9_Book, 200)                  \
  X(Int, Equiped_10, 0)                    \
  X(Bool, Eq_10_Bool, 200)                 \
  X(Int, Eq_10_Have, 200)                  \
  X(Int, Eq_10_Plus, 200)                  \
  X(Int, Eq_10_Lv, 200)                    \
  X(Bool, Eq_10_Book, 200)                 \
  X(Int, TIME_BACK_NUM, 0)                 \
  X(Int, Delay_Stream_Cloud, 0)            \
  X(Int, Cloud_Load_Today, 0)              \
  X(Int, Infor_Cloud_Load_Total_Numb, 0)   \
  X(Int, Now_Day_New, 0)                   \
  X(Bool, Get_Reward_7_Day, 7)             \
  X(Long, Saved_7_Day_Time_long, 0)        \
  X(Long, Saved_Time_Offline, 0)           \
  X(Bool, Offline_Working, 0)              \
  X(Float, Delay_Stream_7Day, 0)           \
  X(Float, Delay_Stream_Mine, 0)           \
  X(Bool, First_7Day, 0)                   \
  X(Bool, First_Mine, 0)                   \
  X(Bool, Magic_Shop_Bool, 200)            \
  X(Long, Saved_Time_Clock_Check, 0)       \
  X(Int, Equiped_Ult, 0)                   \
  X(Bool, Ult_Bool, 100)                   \
  X(Int, Ult_Lv, 100)                      \
  X(Bool, GOALPACK_2_END, 20)              \
  X(Bool, GOALPACK_3_END, 20)              \
  X(Bool, GOALPACK_4_END, 20)              \
  X(Bool, GOALPACK_5_END, 20)              \
  X(Double, Wp_Break_Soul, 200)            \
  X(Bool, WP_Break_COLLECTION, 200)        \
  X(Int, WP_Break_COLLECTION_LV, 200)      \
  X(Double, Eq_Soul_Rare, 20)              \
  X(Double, Sd_Break_Soul, 200)            \
  X(Bool, SD_Break_COLLECTION, 200)        \
  X(Int, SD_Break_COLLECTION_LV, 200)      \
  X(Double, Skin_Break_Soul, 200)          \
  X(Bool, Skin_Break_COLLECTION, 200)      \
  X(Int, Skin_Break_COLLECTION_LV, 200)    \
  X(Bool, Quest_Gift, 200)                 \
  X(Bool, Quest_LV_Quest_End_Level, 500)   \
  X(Int, QuestLv, 100)                     \
  X(Int, QuestLv_Normal, 100)              \
  X(Int, Quest_Daily_Value, 100)           \
  X(Bool, Quest_Daily_End, 100)            \
  X(Int, Now_Ticket, 20)                   \
  X(Float, Ticket_Time, 20)                \
  X(Int, Now_Buyed_Ticket_Daily, 10)       \
  X(Int, Status_Player, 100)               \
  X(Int, Now_Sp, 0)                        \
  X(Float, Infor_Play_Time, 0)             \
  X(Bool, Logined_Once, 0)

// Element kind of a field (the kind of each element for an array field).
enum class GameDataKind : std::uint8_t { String, Int, Long, Float, Double, Bool };

// Maps a kind to the C++ type of one value. The primary template has no definition, so adding an
// enum value and using it in the list fails to compile until a specialization exists. A new type
// also needs matching WriteValue and ReadScalar overloads in the JSON code.
template <GameDataKind K> struct GameDataScalar;
// The optional keeps an absent string apart from an empty one: absent is written as null and read
// back as absent, while an empty string is written as a pair of quotes. Test for a value before
// dereferencing, since a new record holds none.
template <> struct GameDataScalar<GameDataKind::String> { using type = std::optional<std::string>; };
// Fixed at 32 bits, and the reader enforces that range: 2147483648 fails the whole load instead of
// wrapping. A number stored with a fraction or exponent, such as 1.0, is refused too, because it
// parses as a double.
template <> struct GameDataScalar<GameDataKind::Int> { using type = std::int32_t; };
// JSON readers that hold numbers as doubles lose large integers, so a value is written as a number
// only if it survives the trip through double. For example, 9007199254740993 becomes
// 9007199254740992 on the way and is therefore written as a quoted string. The reader accepts both
// forms.
template <> struct GameDataScalar<GameDataKind::Long> { using type = std::int64_t; };
// Finite values come back with the same bits, because the writer parses its own text the way the
// reader does and falls back to the double form on a mismatch. NaN and both infinities are written
// as null and come back as NaN.
template <> struct GameDataScalar<GameDataKind::Float> { using type = float; };
// The shortest text that restores the same bits is written, and negative zero keeps its sign
// because record comparison tells it from zero. As with float, a non-finite value returns as NaN.
template <> struct GameDataScalar<GameDataKind::Double> { using type = double; };
// Only true and false are read; a stored 0 or 1 fails the load. An array of this kind is a
// bit-packed std::vector<bool>, so its elements cannot be bound to a bool& and generic code has to
// copy them out.
template <> struct GameDataScalar<GameDataKind::Bool> { using type = bool; };

// Length only chooses between scalar and vector: Int with 0 gives std::int32_t, Int with 6 gives
// std::vector<std::int32_t>. The number itself is not kept in the type, so Int with 100 has the
// same type as Int with 6, and the constructor must set the actual size. An array of listed length
// 0 cannot be expressed.
template <GameDataKind K, std::size_t Length>
using GameDataFieldType =
    std::conditional_t<Length == 0, typename GameDataScalar<K>::type,
                       std::vector<typename GameDataScalar<K>::type>>;

// One row of the field list, for tools and tests that walk the record.
struct GameDataFieldInfo {
  // Views the literal made from the member's identifier, so it stays valid for the whole run. The
  // same text is the JSON key, and the reader skips keys it does not know: after a rename, older
  // text leaves the field at its constructor value.
  std::string_view name;
  // Does not tell an array from a scalar; check length for that.
  GameDataKind kind;
  // A minimum after loading, not an exact size: shorter stored arrays are filled up to it, while
  // longer ones keep their extra elements up to kMaxStoredArrayLength. Take the size from the
  // vector itself when looping over a live record.
  std::size_t length;  // constructor length of an array; 0 for a scalar
};

// The saved progress of the player; the save manager owns the one live copy.
class GameData {
 public:
// Pastes each entry into a member declaration; X(Int, scroll, 6) becomes a vector member named
// scroll. No initialiser is emitted, so the constructor has to give every number its first value.
#define KORV_GAMEDATA_DECLARE_(kind, name, length) GameDataFieldType<GameDataKind::kind, length> name;
  KORV_GAMEDATA_FIELDS(KORV_GAMEDATA_DECLARE_)
#undef KORV_GAMEDATA_DECLARE_

  // Every scalar 0, false or absent (Equiped_Skin 1); every array at its length.
  GameData();

  // Floats are equal when bitwise equal, or both NaN; arrays by length and elements.
  bool operator==(const GameData& other) const;
  // Follows operator==, so a record holding NaN does not differ from its own copy, while a change
  // from 0.0 to -0.0 counts as a difference.
  bool operator!=(const GameData& other) const { return !(*this == other); }

  // Grows every array that is shorter than its constructor length with default
  // elements; longer arrays are left as they are.
  void PadArraysToConstructorLengths();

  // Written by hand and checked at compile time against both the list and the JSON reader table,
  // so it has to change whenever an entry is added or removed. FieldNames also reserves its space
  // from it.
  static constexpr std::size_t kFieldCount = 211;
  // Counts the entries with a non-zero length, which leaves 211 - 130 = 81 scalars. Turning a
  // scalar into an array changes this count but not kFieldCount.
  static constexpr std::size_t kArrayFieldCount = 130;

  // Built from Fields() on the first call and shared afterwards, so position i in both tables
  // means the same field.
  static const std::vector<std::string_view>& FieldNames();
  static const std::vector<GameDataFieldInfo>& Fields();
};

// The values a new game starts from, applied to a freshly constructed record:
// armour, potions, materials, the first costumes, skills 0 to 3, the equipped
// skills and the first two ultimate skills.
void ApplyNewGameValues(GameData& d);
