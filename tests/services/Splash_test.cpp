// The sheet's cell walk, its flags and address, the promotion store's ids, the picture check
// and the consent gate's country list.
#include <gtest/gtest.h>

#include <string>

#include "services/GDriver.h"
#include "services/GoSheets.h"
#include "services/Policy_Main.h"
#include "services/RemotePicture.h"
#include "services/opernurl.h"

namespace {

// Checks the pure functions behind the sheet, the promotion list, the pictures and the consent
// gate, with no engine, network or files. Each takes text or raw bytes and returns a value or a
// refusal, so the tests are tables of inputs with the exact limits and their nearest misses.
// Several rows pin behaviour that looks odd but is expected as it stands, such as the cell walk's
// reading of short cells.
TEST(SheetCells, TheWalkKeepsItsKnownReadingAndStaysInBounds) {
  const std::string text = "ab\tcd\tef\na\tcd\tef\nxy\tcd\r\n\n";
  const struct {
    int column, row;
    const char* cell;  // nullptr = no callback
  } cases[] = {
      {1, 1, "ab"}, {2, 1, "cd"},       {3, 1, "ef"},   {4, 1, nullptr},
      {1, 2, "a\tcd"},                     // a one-character first cell runs into the next
      {2, 3, "cd\r"},                      // a carriage return stays in the last cell
      {1, 4, ""},   {2, 4, nullptr},   {1, 5, ""}, {1, 6, nullptr}, {0, 1, nullptr}, {1, 0, nullptr},
      {1000000, 1, nullptr}, {1, 1000000, nullptr},
  };
  // The text has five rows: the fourth lies between the last two newlines and the fifth after the
  // final one. Both have an empty first cell, while row 6 does not exist.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    const auto cell = GoSheets::Cell(text, c.column, c.row);
    ASSERT_EQ(cell.has_value(), c.cell != nullptr);
    if (cell) {
      EXPECT_EQ(*cell, c.cell);
    }
  }
}

// What is left must be a number from end to end: a space, a trailing letter or an overflow gives
// 0. "é7" gives 7 although é takes two bytes in UTF-8, so a character is dropped and not a byte.
TEST(SheetFlags, TheFirstCharacterIsDroppedAndTheRestReadAsANumber) {
  const struct {
    const char* cell;
    int value;
  } cases[] = {{"E2", 2}, {"x15", 15}, {"E0", 0},     {"E", 0},      {"", 0},  {"NULL", 0},
               {"E-4", -4}, {"E 5", 0}, {"E99999999999", 0}, {"é7", 7}, {"E7x", 0}};
  for (const auto& c : cases) EXPECT_EQ(GDriver::ReadFlag(c.cell), c.value) << c.cell;
}

// Slashes, question marks, ampersands and the like are percent-encoded in both places the id
// appears, and the base may end in a slash or not.
TEST(SheetAddress, TheIdCannotReshapeTheAddress) {
  EXPECT_EQ(GDriver::ExportUrl("https://sheets.example/", "abc_D-1"),
            "https://sheets.example/spreadsheets/u/0/d/abc_D-1/export?format=tsv&id=abc_D-1&gid=0");
  EXPECT_EQ(GDriver::ExportUrl("http://h", "../x?y=1&z#"),
            "http://h/spreadsheets/u/0/d/..%2Fx%3Fy%3D1%26z%23/export?format=tsv&id=..%2Fx%3Fy%3D1%26z%23&gid=0");
}

TEST(PromotionList, OnlyPlainStoreIdsGoIntoAPath) {
  for (const char* ok : {"a", "A-b_9", "0123456789abcdefABCDEF"}) EXPECT_TRUE(opernurl::IsFileId(ok)) << ok;
  EXPECT_TRUE(opernurl::IsFileId(std::string(128, 'a')));
  for (const char* bad : {"", "..", "../x", "a/b", "a b", "a%2F", "a.png", "a\\b", "é"})
    EXPECT_FALSE(opernurl::IsFileId(bad)) << bad;
  // 128 characters is the longest id accepted.
  EXPECT_FALSE(opernurl::IsFileId(std::string(129, 'a')));

  std::string uuid, url;
  EXPECT_TRUE(opernurl::ReadEntry(R"({"entities":[{"UUID_IMG_3":"p3","URL_3":"https://x/3"}]})", 3, uuid, url));
  EXPECT_EQ(uuid, "p3");
  EXPECT_EQ(url, "https://x/3");
  // The id still holds "p3" from the call before, so this also shows that an old value is
  // overwritten.
  EXPECT_TRUE(opernurl::ReadEntry(R"({"entities":[{"UUID_IMG_3":7}]})", 3, uuid, url));
  EXPECT_EQ(uuid, "");  // not a string: an empty id, which the splash refuses
  for (const char* bad : {"", "[]", "{\"entities\":[]}", "{\"entities\":{}}", "{\"entities\":[1]}", "{oops"})
    EXPECT_FALSE(opernurl::ReadEntry(bad, 1, uuid, url)) << bad;
}

// Builds the first 24 bytes of a PNG: signature, chunk length and name, then width and height with
// the high byte first, so 640 becomes 00 00 02 80. The explicit 16 keeps the zero bytes that would
// otherwise end the literal.
std::string PngHeader(unsigned w, unsigned h) {
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (unsigned v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b += static_cast<char>((v >> s) & 0xFF);
  return b;
}

TEST(RemotePictures, KindAndPixelSizeAreChecked) {
  EXPECT_TRUE(RemotePicture::Check(PngHeader(640, 360)).ok);
  EXPECT_EQ(RemotePicture::Check(PngHeader(640, 360)).width, 640);
  EXPECT_FALSE(RemotePicture::Check(PngHeader(100000, 10)).ok);
  EXPECT_FALSE(RemotePicture::Check(PngHeader(0, 10)).ok);
  EXPECT_TRUE(RemotePicture::Check(std::string("GIF89a\x20\x00\x10\x00", 10)).ok);
  // A JPEG: an APP0 segment, then the frame header with height 200 and width 300.
  const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\xC8\x01\x2C\x03", 18);
  // The APP0 length of 4 includes its own two bytes, so skipping it lands on the frame header.
  // There the height comes first: 00 C8 is 200 and 01 2C is 300.
  const PictureCheck j = RemotePicture::Check(jpeg);
  EXPECT_TRUE(j.ok) << j.error;
  EXPECT_EQ(j.width, 300);
  EXPECT_EQ(j.height, 200);
  // The third input has a segment length of 0, less than the length field itself; the last is cut
  // off after the width.
  for (const std::string& bad : {std::string(), std::string("<html>"), std::string("\xFF\xD8\xFF\xE0\x00\x00", 6),
                                PngHeader(10, 10).substr(0, 20)})
    EXPECT_FALSE(RemotePicture::Check(bad).ok);
}

// A code matches all in lower or all in upper case; "gb" is listed but "uk" is not.
TEST(ConsentCountries, ListedCodesMatchInOneCaseOnly) {
  for (const char* in : {"de", "DE", "gb", "GB", "li", "ee", "is", "NO"}) EXPECT_TRUE(Policy_Main::IsListedCountry(in)) << in;
  for (const char* out : {"De", "dE", "", "kr", "us", "deu", "d", "uk", "ch"})
    EXPECT_FALSE(Policy_Main::IsListedCountry(out)) << out;
}

}  // namespace
