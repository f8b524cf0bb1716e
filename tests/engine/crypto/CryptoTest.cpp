/*
 * Checks the digests, two-key Triple DES in ECB mode, strict Base64 and UTF-8 repair against fixed
 * vectors, and the threaded cipher against its own single-threaded output. That second comparison
 * means something only because the fixed vectors pin the single result first. Small helpers turn
 * hex into bytes and back, and most cipher cases share one key. Random input comes from fixed
 * seeds, so a failure repeats with the same bytes.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <string>
#include <vector>

using namespace engine::crypto;

namespace {

// Reads two digits at a time, so "0aff" gives two bytes. An odd last digit is dropped without a
// word, and a pair such as "zz" makes std::stoi throw.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

std::string Hex(std::string_view bytes) {
  return ToHex({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// Takes at most 32 hex digits, since std::copy does not stop at the end of k by itself. Fewer
// digits leave zeros at the tail.
std::array<uint8_t, 16> Key(std::string_view hex) {
  std::array<uint8_t, 16> k{};
  const std::string b = FromHex(hex);
  std::copy(b.begin(), b.end(), k.begin());
  return k;
}

// The output of mt19937 for a given seed is fixed by the C++ standard, so the same n and seed give
// the same bytes on any platform.
std::string RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

// The two 8-byte halves differ, so the encrypt, decrypt, encrypt steps do not cancel down to
// single DES as they do for desKey below. The openssl vectors were made with this key; changing it
// invalidates them.
const auto kKey = Key("0123456789abcdeffedcba9876543210");

}  // namespace

TEST(Digest, KnownVectors) {
  EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ToHex(Md5("gameData")), "3e40c24f654b5db313544900af53b5f7");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // RFC 4231 test case 2.
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // The explicit length keeps the zero byte inside the string. A digest that stopped at it would
  // hash "a" both times.
  EXPECT_NE(ToHex(Md5(std::string("a\0b", 3))), ToHex(Md5("a")));
}

TEST(TripleDes, MatchesReferenceVectors) {
  // K1 == K2 collapses EDE to single DES: the textbook DES vector.
  const auto desKey = Key("133457799bbcdff1133457799bbcdff1");
  const Bytes one = TripleDesEcbEncrypt(desKey, FromHex("0123456789abcdef"));
  // PKCS7 always adds padding, so a plain text of exactly one block grows to two. Only the first
  // block belongs to the textbook vector.
  ASSERT_EQ(one.size(), 16u);
  EXPECT_EQ(Hex(one.substr(0, 8)), "85e813540f0ab405");

  // Produced by `openssl enc -des-ede -K 0123456789abcdeffedcba9876543210` (PKCS7).
  struct Case {
    std::string plain, cipherHex;
  };
  // The empty text is a single block of padding. The same cipher block ends the "12345678" row,
  // because ECB does not chain blocks. The 43-character sentence gets 5 bytes of padding and fills
  // six blocks.
  const std::vector<Case> cases = {
      {"", "2e24eeb85aef49ae"},
      {"12345678", "41d2ffba3cdc15fe2e24eeb85aef49ae"},
      {"The quick brown fox jumps over the lazy dog",
       "ae904afd69fe1c514be1efd932e34fac4bbc5fdd3ab5e1b2cb9ae6e2d4d1c7a1d220e6401b8e51c44510853e183b5174"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(TripleDesEcbEncrypt(kKey, c.plain)), c.cipherHex) << c.plain;
    // Decrypts the reference text rather than our own output, so a mistake made alike in both
    // directions cannot cancel out.
    const auto back = TripleDesEcbDecrypt(kKey, FromHex(c.cipherHex));
    ASSERT_TRUE(back.has_value()) << c.plain;
    EXPECT_EQ(*back, c.plain);
  }
}

TEST(TripleDes, ThreadedOutputEqualsSingleThreaded) {
  // At least 4, so that a machine with one or two cores still exercises the split.
  const int threads = std::max(HardwareThreads(), 4);
  std::vector<size_t> sizes = {0, 1, 7, 8, 9, 15, 16, 17, 23, 24, 25, 1000};
  // Around the split thresholds: pieces start at 512 blocks (4 KiB).
  for (size_t blocks : {511u, 512u, 1023u, 1024u, 1025u, 2047u, 2048u, 2049u, 4097u})
    for (int d : {-1, 0, 3}) sizes.push_back(blocks * 8 + d);
  sizes.push_back(110 * 1024);
  sizes.push_back(110 * 1024 + 5);
  uint32_t seed = 1;
  for (size_t n : sizes) {
    const std::string plain = RandomBytes(n, seed++);
    const Bytes single = TripleDesEcbEncrypt(kKey, plain, 1);
    // The padded length: 7 bytes give 8, while 8 and 9 both give 16.
    ASSERT_EQ(single.size(), (n / 8 + 1) * 8) << n;
    ASSERT_EQ(TripleDesEcbEncryptBase64(kKey, plain, 1), Base64Encode(single)) << n;
    // 64 is asked for even when the input is a single block, so a thread count larger than the
    // work must not change the result.
    for (int t : {2, 3, threads, 64}) {
      ASSERT_EQ(TripleDesEcbEncrypt(kKey, plain, t), single) << "size " << n << " threads " << t;
      // Pieces encode their own share of the text; joined they are the text of the whole.
      ASSERT_EQ(TripleDesEcbEncryptBase64(kKey, plain, t), Base64Encode(single)) << "size " << n << " threads " << t;
      const auto back = TripleDesEcbDecrypt(kKey, single, t);
      ASSERT_TRUE(back.has_value()) << n;
      ASSERT_EQ(*back, plain) << "size " << n << " threads " << t;
    }
  }
}

// Four callers run at once and each asks for 4 threads itself. Odd ones encrypt a and even ones b,
// which differ in length and content, so pieces handed to the wrong caller would show up as a
// mismatch.
TEST(TripleDes, ConcurrentCallersGetTheirOwnResults) {
  const std::string a = RandomBytes(64 * 1024, 11), b = RandomBytes(48 * 1024 + 3, 12);
  const Bytes ea = TripleDesEcbEncrypt(kKey, a), eb = TripleDesEcbEncrypt(kKey, b);
  std::vector<std::thread> callers;
  std::atomic<int> bad{0};
  for (int i = 0; i < 4; ++i)
    callers.emplace_back([&, i] {
      for (int k = 0; k < 20; ++k)
        if (TripleDesEcbEncrypt(kKey, i % 2 ? a : b, 4) != (i % 2 ? ea : eb)) ++bad;
    });
  // The join has to come before bad is read, and before the vector goes: destroying a std::thread
  // that is still joinable ends the program.
  for (auto& t : callers) t.join();
  EXPECT_EQ(bad.load(), 0);
}

TEST(TripleDes, RejectsDamagedOrForeignCipherText) {
  const Bytes good = TripleDesEcbEncrypt(kKey, "some record text");
  ASSERT_TRUE(TripleDesEcbDecrypt(kKey, good).has_value());
  // Even an empty plain text encrypts to one block, so empty cipher text can never be valid. The
  // next two lengths, 23 and 25, are not multiples of 8.
  EXPECT_FALSE(TripleDesEcbDecrypt(kKey, "").has_value());
  EXPECT_FALSE(TripleDesEcbDecrypt(kKey, good.substr(0, good.size() - 1)).has_value());
  EXPECT_FALSE(TripleDesEcbDecrypt(kKey, good + "x").has_value());

  // Under another key the last block's padding is almost surely garbage; a handful of
  // different texts must not all decode.
  const auto other = Md5("another passphrase");
  int decoded = 0;
  for (int i = 0; i < 8; ++i) {
    const Bytes c = TripleDesEcbEncrypt(kKey, "record " + std::to_string(i));
    // A wrong key can still yield valid-looking padding, for instance when the last byte happens
    // to be 01. A decode therefore counts only if it also returns the original text.
    auto d = TripleDesEcbDecrypt(other, c);
    if (d && *d == "record " + std::to_string(i)) ++decoded;
  }
  EXPECT_EQ(decoded, 0);

  // Padding bytes that disagree, or a pad value of 0 or > 8.
  for (const std::string lastBlock : {"abcdefg\x00", "abcdef\x01\x02", "abcdefg\x09", "abcde\x03\x02\x03"}) {
    // The literal ending in \x00 becomes a string of seven characters; the explicit length 8 takes
    // in its terminator as the zero pad byte.
    std::string plainBlock(lastBlock.data(), 8);
    // Encrypt without our padding: take the first block of a padded encryption of 8 bytes.
    const Bytes c = TripleDesEcbEncrypt(kKey, plainBlock).substr(0, 8);
    EXPECT_FALSE(TripleDesEcbDecrypt(kKey, c).has_value()) << Hex(plainBlock);
  }
}

TEST(Base64, RoundTripsAndMatchesKnownText) {
  struct Case {
    std::string plain, text;
  };
  // Lengths 0 to 6 meet each remainder of 3 twice or more, with both forms of padding. The last
  // row reaches the final alphabet character, '/', and a zero byte.
  const std::vector<Case> cases = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.plain), c.text);
    const auto back = Base64Decode(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(*back, c.plain);
  }
  const std::string big = RandomBytes(5000, 3);
  EXPECT_EQ(Base64Decode(Base64Encode(big)).value_or(""), big);
}

TEST(Base64, StrictDecoderRejectsMalformedText) {
  // "Zh==" and "Zm9=" have the right shape but leave set bits that belong to no byte: 'h' is 33,
  // binary 100001, and its low four bits must be zero, as they are in "Zg==".
  for (std::string_view bad : {"Zg=", "Zg", "Z===", "====", "Zm9v\n", "Zm 9v", "Zm9-", "Zm_v", "Z=g=",
                               "Zh==", "Zm9=", "Zg==Zg==", "*AAA"}) {
    EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
  }
}

TEST(Utf8Sanitize, ReplacesMaximalSubparts) {
  const std::string R = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  // A good start cut short is replaced as one unit, so E2 82 gives one mark. E0 80 is no start of
  // anything valid, so there each byte gets its own.
  const std::vector<Case> cases = {
      {"plain ascii", "plain ascii"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\xED\x95\x9C\xEA\xB8\x80", "\xED\x95\x9C\xEA\xB8\x80"},  // Hangul
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      // The standard's worked example: one replacement per maximal subpart.
      {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", "a" + R + R + R + "b" + R + "c" + R + R + "d"},
      {"\xC0\xAF", R + R},           // overlong lead is never valid
      {"\xE0\x80\xAF", R + R + R},   // E0 needs A0..BF next
      {"\xED\xA0\x80", R + R + R},   // surrogates
      {"\xF4\x90\x80\x80", R + R + R + R},
      {"\xF5\x80", R + R},
      {"\xE2\x82", R},               // truncated at the end
      {"\xF0\x9F\x98", R},
      {"\xFF", R},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8Sanitize(c.in), c.out) << Hex(c.in);
    // Text counts as valid exactly when sanitizing leaves it unchanged, which ties the two
    // functions together.
    EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out) << Hex(c.in);
  }
  // The digest of a key read as text: every byte accounted for, result always valid.
  const auto d = Md5("gameData");
  const std::string name = Utf8Sanitize({reinterpret_cast<const char*>(d.data()), d.size()});
  EXPECT_TRUE(IsValidUtf8(name));
  // The digest starts 3e 40 c2 4f: '>' and '@' pass, c2 wants a continuation byte and 4f is none,
  // so it becomes a mark and 'O' stays. The zero byte is appended separately because a plain
  // literal would end there.
  EXPECT_EQ(name, ">@" + R + "OeK]" + R + "\x13TI" + std::string("\0", 1) + R + "S" + R + R);
}

TEST(HardwareThreads, AtLeastOne) { EXPECT_GE(HardwareThreads(), 1); }
