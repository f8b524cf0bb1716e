/*
 * Checks that a GameData record written as JSON text reads back equal, and pins exact texts and
 * errors on the way. Filler and RandomRecord build seeded records, GameDataToJson writes them, and
 * Read parses them back for comparison. MemberText cuts one value out of a written text and
 * WithMember swaps one in, so a test can inspect or break a single member. Later tests feed
 * hand-written, truncated and mutated texts to GameDataFromJson, expecting either a record
 * completed with defaults or a failure that leaves a default record.
 */
#include "core/GameDataJson.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Up to this magnitude a double holds each integer exactly; 2^53+1 is the first it cannot.
// NumberTexts expects 2^53 as a bare number and 2^53+1 in quotes.
constexpr std::int64_t kTwo53 = std::int64_t{1} << 53;

// ------------------------------------------------------------ random records

struct Filler {
  std::mt19937 rng;

  // The list must not be empty: the distribution includes both ends, so size() - 1 is the last
  // index, and for size 0 it would wrap to a huge one.
  template <typename T>
  T Pick(std::initializer_list<T> values) {
    return values.begin()[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(rng)];
  }
  // One mt19937 draw gives 32 bits, so two are joined. The cast comes before the shift because
  // shifting a 32-bit value by 32 is undefined.
  std::uint64_t Bits() { return (std::uint64_t{rng()} << 32) | rng(); }

  void Fill(std::int32_t& v) { v = static_cast<std::int32_t>(rng()); }
  // Plain random bits land within 2^53 of zero about once in 1024 draws (2^54 of 2^64 values), so
  // a quarter of the draws use a list of edge values instead.
  void Fill(std::int64_t& v) {
    v = rng() % 4 == 0 ? Pick<std::int64_t>({kTwo53 + 1, -kTwo53 - 1, kTwo53, std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max(), std::int64_t{1} << 62, 0})
                       : static_cast<std::int64_t>(Bits());
  }
  // NaN stays in the mix, from the list and from random bits, so the round-trip tests depend on
  // GameData's == counting two NaNs as equal whatever their bits.
  void Fill(float& v) {
    if (rng() % 3 == 0) {
      v = Pick<float>({FLT_MAX, -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(), -0.0f, 0.35f,
                       7.038531e-26f, 1e16f, 123456789.0f, std::numeric_limits<float>::quiet_NaN()});
      return;
    }
    // Infinity is drawn again: it is written as null and reads back as NaN, so a record holding it
    // could not round-trip.
    do {
      v = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    } while (std::isinf(v));
  }
  void Fill(double& v) {
    if (rng() % 3 == 0) {
      // The literal 9007199254740993.0 lies halfway between two doubles and is stored as the even
      // neighbour, 9007199254740992.
      v = Pick<double>({DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), -0.0, 0.1,
                        1.2345678901234567e20, 9007199254740993.0, 1e300, std::numeric_limits<double>::quiet_NaN()});
      return;
    }
    do {
      v = std::bit_cast<double>(Bits());
    } while (std::isinf(v));
  }
  void Fill(bool& v) { v = rng() % 2 == 0; }
  // No value and an empty string are separate cases because they must stay distinct: the first is
  // written as null and must not come back as "".
  void Fill(std::optional<std::string>& v) {
    switch (rng() % 6) {
      case 0: v.reset(); break;
      case 1: v = ""; break;
      case 2: v = "quote \" backslash \\ slash / tab \t newline \n"; break;
      // The length is given because the text holds a NUL, at which the constructor taking just a
      // pointer would stop: 11 characters, the NUL, then "end" make 15.
      case 3: v = std::string("ctl \x01\x1f nul \0end", 15); break;
      case 4: v = "\xED\x95\x9C\xEA\xB8\x80 \xE2\x82\xAC \xF0\x9F\x98\x80 caf\xC3\xA9"; break;
      default: {
        std::string s;
        // Codes 0x20 to 0x7E, printable ASCII, which includes the quote and backslash that need
        // escaping. The length is 0 to 39.
        for (int i = 0, n = static_cast<int>(rng() % 40); i < n; ++i) s += static_cast<char>(0x20 + rng() % 0x5F);
        v = s;
      }
    }
  }
  template <typename T>
  void Fill(std::vector<T>& v) {
    // Now and then longer than the constructor made it.
    if (rng() % 8 == 0) v.resize(v.size() + 1 + rng() % 5);
    for (std::size_t i = 0; i < v.size(); ++i) {
      // Filled in a local first because v[i] of a vector<bool> is a proxy object, which cannot
      // bind to the bool& that Fill takes.
      T e{};
      Fill(e);
      v[i] = e;
    }
  }
};

// A seed gives the same record on each run of one build. Another standard library may give a
// different one, since the algorithm of uniform_int_distribution is left to the library.
GameData RandomRecord(unsigned seed) {
  Filler f{std::mt19937(seed)};
  GameData d;
// The member's type picks the Fill overload; kind and length go unused. A member added to the
// field list is filled without a change here, as long as its type has an overload.
#define FILL_FIELD(kind, name, length) f.Fill(d.name);
  KORV_GAMEDATA_FIELDS(FILL_FIELD)
#undef FILL_FIELD
  return d;
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed read
// the test therefore goes on with whatever d holds.
GameData Read(const std::string& text) {
  GameData d;
  const GameDataReadResult r = GameDataFromJson(text, d);
  EXPECT_TRUE(r.ok) << r.error;
  return d;
}

// The text of one member, as written.
std::string MemberText(const std::string& json, std::string_view name) {
  // The quotes and colon keep a name from matching the tail of a longer one. The text must be
  // compact, as a space before the colon would hide the key.
  const std::string key = "\"" + std::string(name) + "\":";
  const std::size_t at = json.find(key);
  if (at == std::string::npos) return "<missing>";
  std::size_t begin = at + key.size(), end = begin;
  int depth = 0;
  bool inString = false;
  // Stops at the first comma or closing brace outside strings and brackets. In [0,0,0],"x":1 the
  // inner commas are passed at depth 1, the bracket brings depth back to 0, and the next comma
  // ends the value. Opening braces are not counted, so a member's value must not be an object.
  for (; end < json.size(); ++end) {
    const char c = json[end];
    if (inString) {
      // Skips the escaped character, so \" inside a value does not end the string.
      if (c == '\\') ++end;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[') ++depth;
    else if (c == ']') --depth;
    if (depth <= 0 && (c == ',' || c == '}' || depth < 0)) break;
  }
  if (json[end] == ']') ++end;
  return json.substr(begin, end - begin);
}

// A record text with one member's value replaced.
std::string WithMember(std::string_view name, const std::string& value) {
  std::string json = GameDataToJson(GameData());
  const std::string old = MemberText(json, name);
  const std::string key = "\"" + std::string(name) + "\":";
  json.replace(json.find(key) + key.size(), old.size(), value);
  return json;
}

// ------------------------------------------------------------ tests

TEST(GameDataJson, RandomRecordsRoundTrip) {
  for (unsigned seed : {1u, 2u, 3u, 42u, 2024u, 77777u}) {
    const GameData original = RandomRecord(seed);
    const std::string text = GameDataToJson(original);
    const GameData back = Read(text);
    EXPECT_TRUE(back == original) << "seed " << seed;
    // Comparing texts also tells -0.0 from 0.0, which an ordinary floating-point == calls equal.
    EXPECT_EQ(GameDataToJson(back), text) << "seed " << seed;
  }
}

TEST(GameDataJson, MembersInDeclarationOrderCompact) {
  const std::string text = GameDataToJson(GameData());
  EXPECT_EQ(text.find(' '), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos);

  // The key views point into the parser's buffers, so the parser has to outlive the comparison
  // below.
  simdjson::dom::parser parser;
  simdjson::dom::object object;
  ASSERT_EQ(parser.parse(text).get_object().get(object), simdjson::SUCCESS);
  std::vector<std::string_view> keys;
  for (const auto field : object) keys.push_back(field.key);
  EXPECT_EQ(keys, GameData::FieldNames());

  EXPECT_EQ(MemberText(text, "UserName"), "null");
  // A default other than zero, which shows that the constructor's values are written and not
  // blanks.
  EXPECT_EQ(MemberText(text, "Equiped_Skin"), "1");
  EXPECT_EQ(MemberText(text, "SkillEquip"), "[0,0,0]");
  EXPECT_EQ(MemberText(text, "Get_Reward_7_Day"), "[false,false,false,false,false,false,false]");
  EXPECT_EQ(text.back(), '}');
}

TEST(GameDataJson, NumberTexts) {
  struct Case {
    const char* what;
    void (*set)(GameData&);
    const char* member;
    const char* text;
  };
  constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Each row sets one member and gives its exact text. Floats use the fewest digits that give the
  // same float back, so 0.35f is 0.35 and not its longer double expansion. Negative zero keeps a
  // fraction because -0 taken as an integer would lose its sign. NaN and both infinities become
  // null, as JSON has no number for them.
  const Case cases[] = {
      {"float shortest", [](GameData& d) { d.Infor_Play_Time = 0.35f; }, "Infor_Play_Time", "0.35"},
      {"float whole", [](GameData& d) { d.RaidTime = 600.0f; }, "RaidTime", "600"},
      {"float max", [](GameData& d) { d.DefTime = FLT_MAX; }, "DefTime", "3.4028235e+38"},
      {"float denormal", [](GameData& d) { d.DefTime = std::numeric_limits<float>::denorm_min(); }, "DefTime", "1e-45"},
      {"float NaN", [](GameData& d) { d.Delay_Stream_7Day = kNaNf; }, "Delay_Stream_7Day", "null"},
      {"float inf", [](GameData& d) { d.Delay_Stream_Mine = -std::numeric_limits<float>::infinity(); },
       "Delay_Stream_Mine", "null"},
      {"float negative zero", [](GameData& d) { d.RaidTime = -0.0f; }, "RaidTime", "-0.0"},
      {"double shortest", [](GameData& d) { d.gold = 0.1; }, "gold", "0.1"},
      {"double inf", [](GameData& d) { d.gem = kInf; }, "gem", "null"},
      {"double large", [](GameData& d) { d.b_coin = 1.2345678901234567e20; }, "b_coin", "1.2345678901234567e+20"},
      {"int negative", [](GameData& d) { d.playerLevel = -2147483647 - 1; }, "playerLevel", "-2147483648"},
      {"long 2^53", [](GameData& d) { d.Saved_7_Day_Time_long = kTwo53; }, "Saved_7_Day_Time_long",
       "9007199254740992"},
      {"long 2^53+1", [](GameData& d) { d.Saved_7_Day_Time_long = kTwo53 + 1; }, "Saved_7_Day_Time_long",
       "\"9007199254740993\""},
      {"long max", [](GameData& d) { d.Saved_Time_Offline = std::numeric_limits<std::int64_t>::max(); },
       "Saved_Time_Offline", "\"9223372036854775807\""},
      {"long min", [](GameData& d) { d.Saved_Time_Offline = std::numeric_limits<std::int64_t>::min(); },
       "Saved_Time_Offline", "-9223372036854775808"},
      {"long ticks", [](GameData& d) { d.Saved_Time_Clock_Check = 638400000000000001; }, "Saved_Time_Clock_Check",
       "\"638400000000000001\""},
  };
  for (const Case& c : cases) {
    GameData d;
    c.set(d);
    const std::string text = GameDataToJson(d);
    EXPECT_EQ(MemberText(text, c.member), c.text) << c.what;
    GameData back = Read(text);
    // Placed after Read so that null is still checked to parse. The string_view compares
    // characters; == on the bare pointer would compare addresses.
    if (std::string_view(c.text) == "null") continue;  // infinities come back as NaN
    EXPECT_TRUE(back == d) << c.what;
  }
}

TEST(GameDataJson, InfinityReadsBackAsNaN) {
  GameData d;
  d.gem = std::numeric_limits<double>::infinity();
  // Covers a float inside an array as well as the plain double above.
  d.Stream_Time[4] = std::numeric_limits<float>::infinity();
  const GameData back = Read(GameDataToJson(d));
  EXPECT_TRUE(std::isnan(back.gem));
  EXPECT_TRUE(std::isnan(back.Stream_Time[4]));
}

TEST(GameDataJson, EveryFloatNearTrickyValuesRoundTrips) {
  // The reader goes through double; walk a band of floats around values where
  // that is delicate (a stored array longer than its constructor length keeps
  // every element, so one record carries the whole band).
  for (float centre : {7.038531e-26f, 0.35f, FLT_MAX, FLT_MIN, 1e16f}) {
    // Neighbouring bit patterns of one sign are neighbouring floats, so counting through the
    // integers visits each float in the band.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(centre);
    GameData d;
    d.Stream_Time.clear();
    // 2000 floats below the centre, the centre itself and 1999 above, each with both signs: 8000
    // elements. Around FLT_MIN the lower half is denormal; around FLT_MAX the loop ends one step
    // past the centre.
    for (std::uint32_t b = bits - 2000; b < bits + 2000; ++b) {
      const float f = std::bit_cast<float>(b);
      if (std::isinf(f)) break;  // past FLT_MAX
      d.Stream_Time.push_back(f);
      d.Stream_Time.push_back(-f);
    }
    const std::string text = GameDataToJson(d);
    ASSERT_TRUE(Read(text) == d) << centre;
  }
}

TEST(GameDataJson, StringsEscapedAndRepaired) {
  GameData d;
  // The quote, backslash, newline and 0x01 must be escaped, while 0x7F goes out as it is.
  d.UserName = std::string("a\"b\\c\n\x01\x7f", 8);
  d.playerName = "\xEA\xB0\x80\xF0\x9F\x98\x80";
  d.STRING_IAP_BUYED[0] = std::string("nul\0here", 8);
  std::string text = GameDataToJson(d);
  EXPECT_EQ(MemberText(text, "UserName"), "\"a\\\"b\\\\c\\n\\u0001\x7f\"");
  EXPECT_EQ(MemberText(text, "playerName"), "\"\xEA\xB0\x80\xF0\x9F\x98\x80\"");
  EXPECT_TRUE(Read(text) == d);

  // Bytes that are not UTF-8 would make the whole text unreadable.
  d.UserName = "ok\xFF\xC0\xAF\xED\xA0\x80x\xE2\x82";
  text = GameDataToJson(d);
  const GameData back = Read(text);
  // Each bad byte becomes its own U+FFFD (EF BF BD): six for FF, C0, AF, ED, A0 and 80, then x,
  // then two for the cut-off E2 82.
  EXPECT_EQ(back.UserName,
            "ok\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(GameDataJson, MissingAndUnknownMembers) {
  GameData d;
  ASSERT_TRUE(GameDataFromJson("{}", d).ok);
  EXPECT_TRUE(d == GameData());
  EXPECT_EQ(d.Equiped_Skin, 1);

  // Starts from a filled record, so a value left over from before the read would show up in the
  // comparison.
  GameData dirty = RandomRecord(5);
  ASSERT_TRUE(GameDataFromJson(R"({"gold":12.5,"Unknown":{"a":[1,{"b":null}]},"NewThing":"x"})", dirty).ok);
  GameData expected;
  expected.gold = 12.5;
  EXPECT_TRUE(dirty == expected);  // the record is reset before reading

  // An unknown member of 5 MiB has to be skipped whole for the gem after it to be found.
  const std::string huge = R"({"Padding":")" + std::string(5 << 20, 'x') + R"(","gem":3})";
  ASSERT_TRUE(GameDataFromJson(huge, d).ok);
  EXPECT_EQ(d.gem, 3.0);
}

TEST(GameDataJson, ReaderAcceptsEachKindsForms) {
  struct Case {
    const char* json;
    bool (*check)(const GameData&);
  };
  // Some rows sit on an edge. 18446744073709551615 is beyond int64 but still valid for a double.
  // 3.4028235e38 is slightly above FLT_MAX when held as a double, so it must round to FLT_MAX and
  // not be refused as too large. A null array leaves the default elements, and of two equal keys
  // the last wins.
  const Case cases[] = {
      {R"({"Saved_7_Day_Time_long":"-9007199254740993"})",
       [](const GameData& d) { return d.Saved_7_Day_Time_long == -kTwo53 - 1; }},
      {R"({"Saved_7_Day_Time_long":-42})", [](const GameData& d) { return d.Saved_7_Day_Time_long == -42; }},
      {R"({"gold":7})", [](const GameData& d) { return d.gold == 7.0; }},
      {R"({"gold":18446744073709551615})", [](const GameData& d) { return d.gold == 18446744073709551615.0; }},
      {R"({"gold":null})", [](const GameData& d) { return std::isnan(d.gold); }},
      {R"({"RaidTime":3})", [](const GameData& d) { return d.RaidTime == 3.0f; }},
      {R"({"RaidTime":3.4028235e38})", [](const GameData& d) { return d.RaidTime == FLT_MAX; }},
      {R"({"Stream_Time":[1,null,2.5]})",
       [](const GameData& d) {
         return d.Stream_Time.size() == 20 && d.Stream_Time[0] == 1.0f && std::isnan(d.Stream_Time[1]) &&
                d.Stream_Time[2] == 2.5f && d.Stream_Time[3] == 0.0f;
       }},
      {R"({"STRING_IAP_BUYED":["a",null]})",
       [](const GameData& d) {
         return d.STRING_IAP_BUYED.size() == 50 && d.STRING_IAP_BUYED[0] == "a" && !d.STRING_IAP_BUYED[1];
       }},
      {R"({"UserName":"x","UserName":"y"})", [](const GameData& d) { return d.UserName == "y"; }},
      {R"({"material":null})", [](const GameData& d) { return d.material == std::vector<std::int32_t>(100, 0); }},
      {R"({"playerLevel":2147483647,"Now_Sp":-2147483648})",
       [](const GameData& d) { return d.playerLevel == 2147483647 && d.Now_Sp == -2147483647 - 1; }},
  };
  for (const Case& c : cases) {
    GameData d;
    const GameDataReadResult r = GameDataFromJson(c.json, d);
    // Must stop here on failure: a failed read is expected to leave a default record, and the null
    // material check would pass on that.
    ASSERT_TRUE(r.ok) << c.json << ": " << r.error;
    EXPECT_TRUE(c.check(d)) << c.json;
  }
}

TEST(GameDataJson, ShortArraysPaddedLongArraysKept) {
  std::string achievements = "[";
  for (int i = 0; i < 50; ++i) achievements += i ? ",true" : "true";
  achievements += "]";
  std::string stages = "[";
  for (int i = 0; i < 1003; ++i) stages += (i ? "," : "") + std::to_string(i);
  stages += "]";

  GameData d;
  const std::string json = R"({"Achivement_Clear":)" + achievements + R"(,"stageClear":)" + stages +
                           R"(,"SkillEquip":[],"Get_Reward_7_Day":[true]})";
  const GameDataReadResult r = GameDataFromJson(json, d);
  ASSERT_TRUE(r.ok) << r.error;

  // ASSERT on the size, because indexing past the end of a shorter vector would be undefined.
  ASSERT_EQ(d.Achivement_Clear.size(), 100u);
  EXPECT_TRUE(d.Achivement_Clear[49]);
  EXPECT_FALSE(d.Achivement_Clear[50]);
  ASSERT_EQ(d.stageClear.size(), 1003u);
  EXPECT_EQ(d.stageClear[1002], 1002);
  // An empty array still gives three elements, as missing ones are filled with defaults.
  EXPECT_EQ(d.SkillEquip, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(d.Get_Reward_7_Day, (std::vector<bool>{true, false, false, false, false, false, false}));
}

TEST(GameDataJson, MalformedTextsFailNamingTheMember) {
  struct Case {
    std::string json;
    const char* mention;  // expected in the error
  };
  // First come texts that do not parse or whose root is no object, then single members with a
  // wrong value. 1e400 overflows a double, so the parser itself refuses it and the error says
  // JSON; 1e39 is a valid double but too large for a float, so the error names RaidTime. Element
  // numbers count from 0: in [1,2,null] the null is element 2.
  const Case cases[] = {
      {"", "JSON"},
      {"not json", "JSON"},
      {"[1,2,3]", "object"},
      {"\"text\"", "object"},
      {"null", "object"},
      {R"({"gold":1})" "x", "JSON"},
      {R"({"gold":)", "JSON"},
      {R"({"gold":1e400})", "JSON"},
      {WithMember("playerLevel", "2147483648"), "playerLevel"},
      {WithMember("playerLevel", "-2147483649"), "playerLevel"},
      {WithMember("playerLevel", "1.5"), "playerLevel"},
      {WithMember("playerLevel", "\"3\""), "playerLevel"},
      {WithMember("playerLevel", "null"), "playerLevel"},
      {WithMember("Saved_7_Day_Time_long", "\"9223372036854775808\""), "Saved_7_Day_Time_long"},
      {WithMember("Saved_7_Day_Time_long", "9223372036854775808"), "Saved_7_Day_Time_long"},
      {WithMember("Saved_7_Day_Time_long", "\"12a\""), "Saved_7_Day_Time_long"},
      {WithMember("Saved_7_Day_Time_long", "\"+12\""), "Saved_7_Day_Time_long"},
      {WithMember("Saved_7_Day_Time_long", "\"-\""), "Saved_7_Day_Time_long"},
      {WithMember("Saved_7_Day_Time_long", "\"\""), "Saved_7_Day_Time_long"},
      {WithMember("Saved_7_Day_Time_long", "1.0"), "Saved_7_Day_Time_long"},
      {WithMember("gold", "\"1\""), "gold"},
      {WithMember("gold", "true"), "gold"},
      {WithMember("RaidTime", "1e39"), "RaidTime"},
      {WithMember("First_7Day", "1"), "First_7Day"},
      {WithMember("First_7Day", "null"), "First_7Day"},
      {WithMember("UserName", "5"), "UserName"},
      {WithMember("UserName", "[]"), "UserName"},
      {WithMember("material", "5"), "material"},
      {WithMember("material", "{}"), "material"},
      {WithMember("material", "[1,2,null]"), "material\" element 2"},
      {WithMember("Weapon_Locked", "[true,0]"), "Weapon_Locked\" element 1"},
      {WithMember("STRING_IAP_BUYED", "[\"a\",1]"), "STRING_IAP_BUYED\" element 1"},
      {WithMember("KILL_MONSTER", "[[1]]"), "KILL_MONSTER\" element 0"},
      {WithMember("UserName", "\"\xC3\""), "JSON"},
  };
  for (const Case& c : cases) {
    // A random record makes the final check meaningful: a default one would pass even if the
    // reader left it untouched.
    GameData d = RandomRecord(9);
    const GameDataReadResult r = GameDataFromJson(c.json, d);
    EXPECT_FALSE(r.ok) << c.json.substr(0, 80);
    EXPECT_NE(r.error.find(c.mention), std::string::npos) << r.error;
    EXPECT_TRUE(d == GameData()) << c.mention;
  }
}

TEST(GameDataJson, TruncatedAndGarbageInputsNeverCrash) {
  const std::string text = GameDataToJson(RandomRecord(11));
  // Any proper prefix lacks the closing brace and must fail. Steps of 97 bytes keep the number of
  // parses down; cut 0 is the empty text.
  for (std::size_t cut = 0; cut < text.size(); cut += 97) {
    GameData d;
    EXPECT_FALSE(GameDataFromJson(std::string_view(text).substr(0, cut), d).ok) << cut;
  }
  GameData d;
  // The missing brace still lies in memory just past the view, so a reader that ignored the view's
  // length would wrongly succeed.
  EXPECT_FALSE(GameDataFromJson(std::string_view(text).substr(0, text.size() - 1), d).ok);

  std::mt19937 rng(123);
  for (int i = 0; i < 300; ++i) {
    std::string bytes(rng() % 200, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    // The prefix takes a third of the random inputs past the opening brace to a member's value.
    if (i % 3 == 0) bytes = "{\"gold\":" + bytes;
    // Flipping bytes of a real text reaches deeper into the reader.
    std::string mutated = text;
    for (int k = 0; k < 5; ++k) mutated[rng() % mutated.size()] = static_cast<char>(rng());
    // Whatever reads as a record is a record: written out again it reads back the same.
    for (const std::string* input : {&bytes, &mutated}) {
      GameData out;
      const GameDataReadResult r = GameDataFromJson(*input, out);
      if (!r.ok) {
        EXPECT_FALSE(r.error.empty());
        continue;
      }
      GameData again;
      EXPECT_TRUE(GameDataFromJson(GameDataToJson(out), again).ok);
      // Holds because accepted input cannot bring in an infinity: 1e400 is refused by the parser
      // and 1e39 by the float member.
      EXPECT_EQ(again, out);
    }
  }
}

}  // namespace
