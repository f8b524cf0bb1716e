/*
 * Exercises the encrypted store that keeps the save record in the player preferences. A record is
 * turned into JSON, enciphered under a key set by Init and written as Base64 text under a hashed
 * entry name; reading goes back the same way and ends in a result holding the value or an error.
 * Init must come before anything that enciphers or deciphers, because the key is shared static
 * state. The tests check round trips, fixed worked values, damaged input, backups and agreement
 * with the openssl tool.
 */
#include "core/PlayerPrefsPro2.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/GameDataJson.h"
#include "engine/crypto/Crypto.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/core/SaveTestSupport.h"

namespace {

namespace crypto = engine::crypto;
using savetest::SaveTest;

// Touches text, floating-point, integer, 64-bit and array members, so that a round trip covers the
// different ways of writing a value.
GameData SampleRecord() {
  GameData d;
  ApplyNewGameValues(d);
  d.playerName = "4D2A89ABCDEF";
  d.UserName = "플레이어";
  d.gold = 12345.5;
  d.playerLevel = 17;
  // Needs more than the 53 bits a double holds: near 2^60 doubles are 256 apart, so the 7 would be
  // lost if the number passed through one.
  d.Saved_7_Day_Time_long = (int64_t{1} << 60) + 7;
  d.material[93] = 4;
  d.Stream_Time[4] = 0.1f;
  return d;
}

// A missing entry fails the test here but does not stop it; the caller goes on with whatever text
// it gets.
std::string StoredText(std::string_view key) {
  std::string text;
  EXPECT_TRUE(PlayerPrefsPro2::ReadStoredText(key, text));
  return text;
}

TEST_F(SaveTest, EntryNameIsTheSanitisedDigestOfTheKey) {
  PlayerPrefsPro2::Init("QUENDRAVIM");
  const std::string name = HashedKeyName("gameData");
  EXPECT_NE(name, "gameData");
  EXPECT_TRUE(crypto::IsValidUtf8(name));
  EXPECT_NE(name.find("\xEF\xBF\xBD"), std::string::npos);  // replacement characters
  EXPECT_EQ(name, HashedKeyName("gameData"));
  EXPECT_NE(name, HashedKeyName("gameDatb"));

  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  PlayerPrefsPro2::SetClass("gameData", SampleRecord());
  EXPECT_TRUE(PlayerPrefsPro2::HasKey("gameData"));
  // Exactly one entry, under the hashed name: the plain key must not appear in the store.
  const std::vector<std::string> keys = engine::PlayerPrefs::Keys();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0], name);

  PlayerPrefsPro2::DeleteKey("gameData");
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
}

TEST_F(SaveTest, StoredTextDependsOnTheRecordAloneAndReadsBack) {
  PlayerPrefsPro2::Init("QUENDRAVIM");
  const GameData record = SampleRecord();
  PlayerPrefsPro2::SetClass("gameData", record);
  const std::string first = StoredText("gameData");
  // A second save of the same record must give identical text, so nothing random or time-dependent
  // may enter it. The key only names the entry, which is why "anything" yields the same text
  // below.
  PlayerPrefsPro2::SetClass("gameData", record);
  EXPECT_EQ(StoredText("gameData"), first);
  EXPECT_EQ(PlayerPrefsPro2::GetStringData("anything", record), first);
  EXPECT_EQ(SaveCipherText(record), first);
  EXPECT_TRUE(crypto::Base64Decode(first).has_value());

  ClassRead<GameData> stored = PlayerPrefsPro2::GetClass<GameData>("gameData");
  ASSERT_TRUE(stored.ok) << stored.error;
  EXPECT_EQ(stored.value, record);
  ClassRead<GameData> given = PlayerPrefsPro2::GetClass_String<GameData>("other", first);
  ASSERT_TRUE(given.ok) << given.error;
  EXPECT_EQ(given.value, record);

  // The split cipher gives the same text as the single-threaded one.
  PlayerPrefsPro2::SetCipherThreads(1);
  EXPECT_EQ(PlayerPrefsPro2::GetStringData("gameData", record), first);
  // The thread setting is static too, so it is put back to 0 for later tests.
  PlayerPrefsPro2::SetCipherThreads(0);
}

// Values worked out independently (MD5 and the stock cipher tool), so a change of key
// derivation, cipher variant, padding or name decoding shows here by value.
TEST_F(SaveTest, StoredFormWorkedValues) {
  PlayerPrefsPro2::Init("QUENDRAVIM");
  EXPECT_EQ(crypto::ToHex(PlayerPrefsPro2::secret), "56c12596451c05ec6329f6ed7270d01f");

  // MD5("gameData") = 3e40c24f654b5db313544900af53b5f7: each ill-formed part is one U+FFFD,
  // and the 0x00 byte stays in the name.
  const std::string name = HashedKeyName("gameData");
  // Traced by byte: c2 would need a continuation byte but 4f follows, and b3, af, b5 and f7 cannot
  // stand alone. These five grow from one byte to three, so the 16 byte digest becomes a 26 byte
  // name.
  EXPECT_EQ(crypto::ToHex(std::span(reinterpret_cast<const std::uint8_t*>(name.data()), name.size())),
            "3e40efbfbd4f654b5defbfbd13544900efbfbd53efbfbdefbfbd");

  const struct {
    const char* json;
    const char* stored;
  } cases[] = {{R"({"gold":1})", "yKTUdcLB9QESBnb4J9IJxQ=="}, {"", "etQJikm1HP8="}};
  // The ten bytes of {"gold":1} are padded to 16, giving 24 Base64 characters. Empty text still
  // gets a full block of padding, giving 12.
  for (const auto& c : cases) {
    EXPECT_EQ(PlayerPrefsPro2::Encipher(c.json), c.stored) << c.json;
    std::string json, error;
    ASSERT_TRUE(PlayerPrefsPro2::Decipher(c.stored, json, error)) << error;
    EXPECT_EQ(json, c.json);
  }
  ClassRead<GameData> read = PlayerPrefsPro2::GetClass_String<GameData>("gameData", "yKTUdcLB9QESBnb4J9IJxQ==");
  ASSERT_TRUE(read.ok) << read.error;
  // Members absent from the JSON keep their constructor values, so Equiped_Skin stays 1.
  EXPECT_EQ(read.value.gold, 1.0);
  EXPECT_EQ(read.value.Equiped_Skin, 1);
}

TEST_F(SaveTest, UnreadableTextsFailWithAReasonAndAFreshRecord) {
  PlayerPrefsPro2::Init("QUENDRAVIM");
  const std::string good = SaveCipherText(SampleRecord());
  // Enciphers bad content correctly, so that the failure comes from the content and not from the
  // cipher. It reads the key when called, so the first passphrase has to be set again before the
  // table is built.
  auto encipher = [](std::string plain) {
    return crypto::Base64Encode(crypto::TripleDesEcbEncrypt(PlayerPrefsPro2::secret, plain));
  };
  PlayerPrefsPro2::Init("OTHERWORDS");
  const std::string otherKey = SaveCipherText(SampleRecord());
  PlayerPrefsPro2::Init("QUENDRAVIM");

  // The cases fail at different stages. With one block lost the rest still deciphers, as ECB
  // blocks do not depend on each other, but the JSON has lost its start. Padding alone deciphers
  // to empty text, which is no record.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"not Base64", "this is not base64!"},
      {"not whole blocks", crypto::Base64Encode("1234567")},
      {"cut short", good.substr(0, good.size() - 12)},
      {"one block lost", crypto::Base64Encode(crypto::Base64Decode(good)->substr(8))},
      {"another passphrase", otherKey},
      {"not JSON", encipher("hello, world")},
      {"JSON but not an object", encipher("[1,2,3]")},
      {"wrong member types", encipher(R"({"playerLevel":"high","gold":[1]})")},
      {"not UTF-8", encipher("{\"UserName\":\"\xff\xfe\"")},
      {"nothing but padding", encipher("")},
  };
  for (const auto& c : cases) {
    ClassRead<GameData> r = PlayerPrefsPro2::GetClass_String<GameData>("gameData", c.text);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    // A failed read hands back a freshly built record, never one filled halfway.
    EXPECT_EQ(r.value, GameData()) << c.what;
  }
  // A missing entry is a failure too, not a crash.
  ClassRead<GameData> missing = PlayerPrefsPro2::GetClass<GameData>("gameData");
  EXPECT_FALSE(missing.ok);
}

// Whatever the stored text holds, reading it ends in a result, never a crash.
TEST_F(SaveTest, ReadingSurvivesRandomAndCutTexts) {
  PlayerPrefsPro2::Init("QUENDRAVIM");
  const std::string json = GameDataToJson(SampleRecord());
  // The fixed seed makes a failure repeatable with the same standard library.
  std::mt19937 rng(2024);
  auto bytes = [&](std::size_t n) {
    std::string b(n, '\0');
    for (char& c : b) c = static_cast<char>(rng());
    return b;
  };
  for (int i = 0; i < 150; ++i) {
    const std::size_t cut = std::uniform_int_distribution<std::size_t>(0, json.size())(rng);
    std::string damaged = json.substr(0, cut);
    // Every third round also overwrites one byte, so damage occurs inside the text as well as at
    // its end.
    if (i % 3 == 0 && !damaged.empty()) damaged[rng() % damaged.size()] = static_cast<char>(rng());
    const std::string texts[] = {
        bytes(rng() % 64),
        crypto::Base64Encode(bytes(8 * (rng() % 16))),
        crypto::Base64Encode(crypto::TripleDesEcbEncrypt(PlayerPrefsPro2::secret, damaged)),
    };
    for (const std::string& t : texts) {
      ClassRead<GameData> r = PlayerPrefsPro2::GetClass_String<GameData>("gameData", t);
      // Success is allowed, since the cut may fall at the very end and leave the JSON whole. Only
      // a failure has to give a reason.
      if (!r.ok) {
        EXPECT_FALSE(r.error.empty());
      }
    }
  }
}

TEST_F(SaveTest, BackupKeepsTheExactTextOncePerDistinctText) {
  engine::PlayerPrefs::SetString(HashedKeyName("gameData"), "damaged text");
  EXPECT_EQ(PlayerPrefsPro2::BackupEntry("gameData"), "gameData_broken_1");
  EXPECT_EQ(engine::PlayerPrefs::GetString("gameData_broken_1"), "damaged text");
  // Backing up unchanged text returns the existing slot, so repeated failed launches do not pile
  // up copies. Different text takes the next number and leaves the first copy alone.
  EXPECT_EQ(PlayerPrefsPro2::BackupEntry("gameData"), "gameData_broken_1");
  engine::PlayerPrefs::SetString(HashedKeyName("gameData"), "damaged again");
  EXPECT_EQ(PlayerPrefsPro2::BackupEntry("gameData"), "gameData_broken_2");
  EXPECT_EQ(engine::PlayerPrefs::GetString("gameData_broken_1"), "damaged text");
  EXPECT_EQ(PlayerPrefsPro2::BackupEntry("nothing"), "");
}

TEST_F(SaveTest, DeleteAllEmptiesTheWholeStore) {
  PlayerPrefsPro2::Init("QUENDRAVIM");
  PlayerPrefsPro2::SetClass("gameData", SampleRecord());
  // A plain preference, written without the cipher, to show that DeleteAll clears those as well.
  engine::PlayerPrefs::SetInt("Language", 3);
  PlayerPrefsPro2::DeleteAll();
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_TRUE(engine::PlayerPrefs::Keys().empty());
}

// The stored form is plain two-key TripleDES-ECB with PKCS7 and Base64, so the stock
// command-line tool reads and writes it.
class OpensslTool : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // Skipping in SetUp also keeps the test body from running. The key is taken as hex only after
    // Init, which sets it.
    if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl tool";
    PlayerPrefsPro2::Init("QUENDRAVIM");
    keyHex = crypto::ToHex(PlayerPrefsPro2::secret);
  }
  std::string Run(const std::string& args, const std::string& input) {
    const std::string in = dir.str() + "/in", out = dir.str() + "/out";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // openssl opens it.
    std::ofstream(in, std::ios::binary) << input;
    // -des-ede is the two-key ECB form, and -A keeps the Base64 on one line in both directions.
    const std::string cmd = "openssl enc " + args + " -des-ede -K " + keyHex +
                            " -nosalt -base64 -A -in '" + in + "' -out '" + out + "' 2>/dev/null";
    // The marker matches no expected text, so a failed command shows up in the caller's
    // comparison.
    if (std::system(cmd.c_str()) != 0) return "<openssl failed>";
    std::ifstream f(out, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string keyHex;
};

TEST_F(OpensslTool, DeciphersTheStoredTextAndEnciphersALoadableOne) {
  GameData record = SampleRecord();
  PlayerPrefsPro2::SetClass("gameData", record);
  EXPECT_EQ(Run("-d", StoredText("gameData")), GameDataToJson(record));

  record.gold = 777.0;
  std::string text = Run("-e", GameDataToJson(record));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // Written straight to the hashed entry, bypassing SetClass, so the read below depends on the
  // tool's output alone.
  engine::PlayerPrefs::SetString(HashedKeyName("gameData"), text);
  ClassRead<GameData> read = PlayerPrefsPro2::GetClass<GameData>("gameData");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.value, record);
}

}  // namespace
