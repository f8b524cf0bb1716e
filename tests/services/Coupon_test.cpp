// The coupon request's text and the reading of its reply, without a server.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "services/CouponManager.h"

namespace {

// Checks the pure text steps around a coupon request, with no connection made: hashing and
// building the JSON body, reading the reply's members, turning the reward text into a number and
// shortening text for the log. A reply is read in two stages, first into strings and then the
// reward into an integer, so bad input has to be turned down at either stage without an exception.
TEST(CouponRequest, HashIsTheSaltedConcatenationAndMembersKeepTheirOrder) {
  // The digest is written out, so a change in the order of the joined parts or in the letter case
  // of the hex digits fails here.
  EXPECT_EQ(CouponManager::MakeHash("A", "B", "C", "saltsalts"),
            "acd4d1f985de0afeac22dcaef48dc95c698a848abbd65be7233d04248d377493");
  // The code goes as typed: spaces and case are part of it.
  EXPECT_NE(CouponManager::MakeHash("A", "b ", "C", "saltsalts"), CouponManager::MakeHash("A", "B", "C", "saltsalts"));
  const std::string body = CouponManager::MakeRequestJson("A", " Co\"de ", "C", "h");
  // The quote inside the code is escaped, and the spaces around the code survive.
  EXPECT_EQ(body, R"({"userId":"A","coupon":" Co\"de ","appId":"C","hash":"h"})");
  // Bytes that are not UTF-8 never stop the request.
  const std::string odd = CouponManager::MakeRequestJson("A", "\xff\xfe", "C", "h");
  EXPECT_TRUE(nlohmann::json::accept(odd)) << odd;
}

TEST(CouponReply, RewardIsAWholeInt32OrNothing) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"5", true, 5},        {"500", true, 500},          {"99", true, 99},          {"0", true, 0},
      {"-3", true, -3},      {"2147483647", true, 2147483647}, {"99999999999", false, 0}, {"", false, 0},
      {"5 ", false, 0},      {" 5", false, 0},            {"+5", false, 0},          {"5.0", false, 0},
      {"abc", false, 0},     {"0x10", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto v = CouponManager::ReadReward(c.text);
    // An optional keeps a reward of 0 apart from an unreadable one: "0" gives the value 0, while
    // "5 " gives nothing because the whole text must be a number.
    EXPECT_EQ(v.has_value(), c.ok);
    if (v) {
      EXPECT_EQ(*v, c.value);
    }
  }
}

TEST(CouponReply, OnlyStringMembersOfAnObjectAreRead) {
  const struct {
    std::string body;
    bool object;
    const char* result;
    const char* reward;
  } cases[] = {
      {R"({"result":"success","reward":"5"})", true, "success", "5"},
      {R"({"reward":"5","result":"expired","extra":[1,2]})", true, "expired", "5"},
      {R"({"result":1,"reward":5})", true, "", ""},
      {R"({})", true, "", ""},
      {R"(["success"])", false, "", ""},
      {"", false, "", ""},
      {"not json", false, "", ""},
      {"{\"result\":\"\xff\"}", false, "", ""},  // invalid UTF-8 reads as no object, never throws
      {R"({"result":"success")", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const CouponResponse r = CouponManager::ReadResponse(c.body);
    // The flag tells an empty object from a body that can't be read, as both leave the two strings
    // empty. Numbers such as 1 and 5 are not converted to text.
    EXPECT_EQ(r.object, c.object);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.reward, c.reward);
  }
}

TEST(CouponReply, TheLoggedTextIsShortAndPrintable) {
  // Carriage return, line feed, escape and delete become one question mark apiece, so a reply
  // can't break or colour a log line; the harmless "[31m" stays.
  EXPECT_EQ(CouponManager::ForLog("a\r\nb\x1b[31m\x7f"), "a??b?[31m?");
  const std::string logged = CouponManager::ForLog(std::string(70000, 'x'));
  // The text is cut, but its full size is still named.
  EXPECT_LT(logged.size(), 1100u);
  EXPECT_NE(logged.find("70000 bytes"), std::string::npos);
  // The cast matters where char is signed: 0xff would read as -1 and fail the comparison.
  for (char c : CouponManager::ForLog("\xff\xfe ok")) EXPECT_GE(static_cast<unsigned char>(c), 0x20u);
}

}  // namespace
