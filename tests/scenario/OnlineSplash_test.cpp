// The sheet splash and the promotion splash of the start-up chain against korvalune-web.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Picture.h"
#include "engine/ui/UI.h"
#include "scenario/OnlineFixture.h"

namespace {

using nlohmann::json;
using online::OnlineTest;
namespace fs = std::filesystem;

// CRC-32 one bit at a time with the reflected polynomial that PNG chunks use. The factor 0 - (c &
// 1) is all ones when the low bit is set and zero otherwise, so the polynomial is mixed in without
// a branch. Empty input gives 0.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Appends the highest byte first, the order PNG wants: 64 becomes 00 00 00 40.
void Be32(std::string& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

// A real w x h PNG of one colour (deflate's stored blocks, so no compressor is needed).
std::string Png(int w, int h) {
  // Each row is one filter byte and four bytes a pixel, so 64 x 64 makes 64 * 257 = 16448 bytes
  // and 320 x 180 makes 180 * 1281 = 230580.
  std::string raw;
  for (int y = 0; y < h; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < w; ++x) raw += std::string("\xC0\x40\x20\xFF", 4);
  }
  std::string z("\x78\x01", 2);
  // A stored block has a 16-bit length, so the data is cut at 65535 bytes: 230580 bytes take three
  // full blocks and one of 33975. The test for at == 0 lets empty data through once, as a single
  // final block of length 0.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    // Block header: the final-block bit, set just on the last one, then the length and its
    // complement, both low byte first, unlike the big-endian numbers elsewhere in the file.
    z += static_cast<char>(at + n >= raw.size() ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z += raw.substr(at, n);
    if (n == 0) break;
  }
  // Adler-32 of the uncompressed bytes, which closes the zlib stream; a decoder may reject the
  // picture if it is wrong.
  std::uint32_t a = 1, b = 0;
  for (unsigned char ch : raw) {
    a = (a + ch) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);
  auto chunk = [](const std::string& type, const std::string& data) {
    std::string c;
    Be32(c, static_cast<std::uint32_t>(data.size()));
    c += type + data;
    // The checksum covers the type and the data but not the length in front of them.
    Be32(c, Crc32(type + data));
    return c;
  };
  std::string header;
  Be32(header, static_cast<std::uint32_t>(w));
  Be32(header, static_cast<std::uint32_t>(h));
  // Eight bits a channel, colour type 6 (RGBA), then default compression, default filtering and no
  // interlace. The explicit length 5 keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x06\0\0\0", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", z) + chunk("IEND", "");
}

// Puts a tab-separated sheet and its five pictures where the game's download will ask for them.
// Sheet() and Settings() both build on the server's address, so StartWeb() has to come first.
class SheetTest : public OnlineTest {
 protected:
  static constexpr const char* kSheetId = "SHEET1";
  // A sheet with five promotion entries (rows 3 to 7) and 100 event rows (9 to 108), every row
  // another game's except those given.
  std::string Sheet(const std::string& promoApp, const std::vector<std::pair<int, std::string>>& mine) {
    // Rows count from 1. These two lines are rows 1 and 2, and the "events" line is row 8, so the
    // position of each line is part of the format.
    std::string text = "header\tline\nsecond\tline\n";
    for (int i = 0; i < 5; ++i) {
      const std::string pic = server->Url("/pics/p" + std::to_string(i) + ".png");
      // An empty promoApp gives five different foreign names; any other value goes into all five
      // entries.
      text += "promo\t" + (promoApp.empty() ? "otherapp" + std::to_string(i) : promoApp) + "\t" + pic + "\t" + pic +
              "\thttps://store.example/game" + std::to_string(i) + "\t-\n";
    }
    text += "events\tfollow\n";
    for (int row = 9; row <= 108; ++row) {
      // A given line replaces the decoy with its row number. Numbers outside 9 to 108 have no
      // effect, and of two lines for one row the later wins.
      std::string line = "ev\totherapp\tE1\tE1\tE1\tdecoy notice";
      for (const auto& [r, l] : mine)
        if (r == row) line = l;
      text += line + "\n";
    }
    return text;
  }
  void Serve(const std::string& sheet) {
    Write(web / "spreadsheets/u/0/d" / kSheetId / "export", sheet);
    for (int i = 0; i < 5; ++i) Write(web / "pics" / ("p" + std::to_string(i) + ".png"), Png(64, 64));
  }
  json Settings() const { return {{"sheet_url", server->Url()}, {"sheet_id", kSheetId}, {"app_id", "korvalune"}}; }
  int SheetRequests() const {
    int n = 0;
    // rfind with position 0 tests for a prefix, so picture requests are not counted.
    for (const json& r : Requests())
      if (r["path"].get<std::string>().rfind("/spreadsheets/", 0) == 0) ++n;
    return n;
  }
};

// Rows 20 and 77 both name this game and the later one must win; row 40 would show up as 5/5/5 if
// the app name were ignored. The flags are read past their first letter: a7 gives 7, b15 gives 15,
// c0 gives 0.
TEST_F(SheetTest, TheLastMatchingEventRowSetsTheFlagsFromOneDownload) {
  StartWeb();
  Serve(Sheet("", {{20, "ev\tkorvalune\tE1\tE2\tE3\tfirst notice"},
                   {40, "ev\tanotherapp\tE5\tE5\tE5\tdecoy"},
                   {77, "ev\tkorvalune\ta7\tb15\tc0\tthe last notice"}}));
  Boot(Settings());
  ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\nwait scene 1_AD\nwait 0.5\nexpect log SHOW ADS_IMG\n"
                "expect ui \"UI Root/AD_OB/Img_Texture\"\nclick \"UI Root/AD_OB/Img_Texture\"\n"
                "wait scene 2_DataUpdate 8\n"),
            0)
      << LastFailure();
  // The default -1 tells a flag that was never stored from one stored as 0, which matters most for
  // EVENT3.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT1", -1), 7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT2", -1), 15);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT3", -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString("NOTICE1", ""), "the last notice");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRST_PLAY", 0), 1);
  EXPECT_TRUE(session->Logged("EVENT 1,2,3 : 7/15/0"));
  EXPECT_TRUE(session->Logged("device: open link (headless) https://store.example/game"));
  // The click half a second in opens the link but does not cut the splash short.
  EXPECT_NEAR(TimeOfScene("2_DataUpdate") - TimeOfScene("1_AD"), 7.0, 0.05);
  // Promotions and event flags must come out of the same single download.
  EXPECT_EQ(SheetRequests(), 1);
  for (const json& r : Requests()) {
    if (r["path"].get<std::string>().rfind("/spreadsheets/", 0) != 0) continue;
    EXPECT_EQ(r["method"], "GET");
    EXPECT_EQ(r["path"], std::string("/spreadsheets/u/0/d/") + kSheetId + "/export");
    EXPECT_EQ(r["query"], (json{{"format", "tsv"}, {"id", kSheetId}, {"gid", "0"}}));
  }
}

// All three address columns hold a file: link. The picture has to be refused when it is loaded and
// the link when it is clicked, and the chain must still reach the next scene.
TEST_F(SheetTest, LinksAndPicturesFromTheSheetMustBeWebAddresses) {
  StartWeb();
  std::string sheet = "header\tline\nsecond\tline\n";
  for (int i = 0; i < 5; ++i) sheet += "promo\totherapp\tfile:///etc/passwd\tfile:///etc/passwd\tfile:///etc/passwd\t-\n";
  Serve(sheet);
  Boot(Settings());
  ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\nwait scene 1_AD\nwait 0.5\nclick \"UI Root/AD_OB/Img_Texture\"\n"
                "wait scene 2_DataUpdate 8\n"),
            0)
      << LastFailure();
  EXPECT_TRUE(session->Logged("the promotion picture is refused: only http and https"));
  EXPECT_FALSE(session->Logged("SHOW ADS_IMG"));
  EXPECT_TRUE(session->Logged("refused to open a link that is not http(s)"));
  EXPECT_FALSE(session->Logged("open link (headless) file:"));
}

// Two ways to a shorter splash: with no foreign promotion to show it ends after 3.5 seconds
// instead of 7, and with the close button, clicked at 0.5 seconds, it ends at 1.5.
TEST_F(SheetTest, CloseAndOnlyOwnPromotionsShortenTheSplash) {
  StartWeb();
  Serve(Sheet("korvalune", {}));  // every promotion entry is this game
  Boot(Settings());
  ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\nwait scene 2_DataUpdate 20\n"), 0) << LastFailure();
  EXPECT_TRUE(session->Logged("ERROR NOT HAVE ADS"));
  EXPECT_NEAR(TimeOfScene("2_DataUpdate") - TimeOfScene("1_AD"), 3.5, 0.1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT1", -1), 0);  // no row of this game

  // End the first session before moving to a new folder, so that the second launch starts with no
  // stored preferences or record.
  session.reset();
  korvtest::TempDir folder("korv-sheet");
  data = folder.path();
  Serve(Sheet("", {}));
  Boot(Settings());
  ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\nwait scene 1_AD\nwait 0.5\nclick \"UI Root/AD_OB/ToX\"\n"
                "wait scene 2_DataUpdate 2\n"),
            0)
      << LastFailure();
  EXPECT_NEAR(TimeOfScene("2_DataUpdate") - TimeOfScene("1_AD"), 1.5, 0.05);
}

TEST_F(SheetTest, WithoutTheSheetTheFlagsResetAndTheChainGoesOnInTime) {
  StartWeb();
  Write(web / "spreadsheets/u/0/d/EMPTY/export", "");
  Write(web / "spreadsheets/u/0/d/NUMBERS/export",
        Sheet("", {{9, "ev\tkorvalune\tEx\t7\t\xff\xfe\t" + std::string(5000, 'n')}}));
  // One row for each way the sheet can fail. The # at the end of the server error address turns
  // whatever is appended to it into a fragment, which is not sent, so the request stays on the
  // error path. In the last row the sheet does arrive, but "Ex", a bare "7" and two stray bytes
  // hold no number after their first character.
  const struct {
    const char* name;
    json settings;
    bool noInternet;
  } cases[] = {
      {"not configured", json::object(), true},
      {"server error", {{"sheet_url", server->Url("/hostile/status/500#")}, {"sheet_id", "X"}}, true},
      {"no such sheet", {{"sheet_url", server->Url()}, {"sheet_id", "MISSING"}}, true},
      {"empty export", {{"sheet_url", server->Url()}, {"sheet_id", "EMPTY"}}, true},
      {"nobody listening", {{"sheet_url", "http://127.0.0.1:1"}, {"sheet_id", "X"}}, true},
      // Flags that do not read as numbers read 0; the notice is capped.
      {"unreadable flags", {{"sheet_url", server->Url()}, {"sheet_id", "NUMBERS"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    korvtest::TempDir folder("korv-sheet");
    data = folder.path();
    Boot(c.settings);
    // Old values are stored first, so the zeros and the empty notice below prove a reset and not
    // just a missing key.
    ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\npref EVENT1 5\npref EVENT2 5\npref NOTICE1 \"old\"\n"
                  "wait scene 2_DataUpdate 20\n"),
              0)
        << LastFailure();
    EXPECT_EQ(session->Logged("NO INTERNET"), c.noInternet);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT1", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EVENT2", -1), 0);
    if (c.noInternet) {
      // The default "?" tells a notice stored as empty from one that is absent.
      EXPECT_EQ(engine::PlayerPrefs::GetString("NOTICE1", "?"), "");
    } else {
      // The 5000 letters served are cut to 1024.
      EXPECT_EQ(engine::PlayerPrefs::GetString("NOTICE1", "").size(), 1024u);
    }
    // A failed download must neither hold up nor shorten the splash.
    EXPECT_NEAR(TimeOfScene("2_DataUpdate") - TimeOfScene("1_AD"), 7.0, 0.05);
    // The session ends here, before this round's folder object goes out of scope.
    session.reset();
  }
}

// ---- the promotion splash ----

class PromoTest : public OnlineTest {
 protected:
  void ServeList(const std::string& list) {
    Write(web / "store/org/app/file/LIST1", list);
    for (int k = 1; k <= 6; ++k) Write(web / "store/org/app/file" / ("pic" + std::to_string(k)) / "data", Png(320, 180));
  }
  // All six pairs are valid and the tests compare the link just up to "promo", so they hold
  // whichever pair the game shows.
  static std::string GoodList() {
    json first;
    for (int k = 1; k <= 6; ++k) {
      first["UUID_IMG_" + std::to_string(k)] = "pic" + std::to_string(k);
      first["URL_" + std::to_string(k)] = "https://store.example/promo" + std::to_string(k);
    }
    return json{{"entities", json::array({first})}}.dump();
  }
  json Settings() const {
    return {{"promo_splash", 1}, {"promo_store_url", server->Url("/store/org/app")}, {"promo_list_id", "LIST1"}};
  }
};

TEST_F(PromoTest, ThePictureShowsItsLinkOpensAndTheSplashEndsAfterFifteenSeconds) {
  StartWeb();
  ServeList(GoodList());
  Boot(Settings());
  ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\nwait scene 1_Promo 20\nwait 0.2\nexpect log picture 320 x 180\n"),
            0)
      << LastFailure();
  // The picture itself is on the panel, decoded, for the window to draw.
  engine::GameObject* panel = engine::UI::FindByPath("UI Root/uitexture");
  ASSERT_NE(panel, nullptr);
  // These pointers belong to the running scene, so they are read before the next Run() lets that
  // scene change.
  const engine::PictureView* view = panel->GetComponent<engine::PictureView>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->picture(), nullptr);
  EXPECT_EQ(view->picture()->width, 320);
  EXPECT_EQ(view->picture()->height, 180);
  // Four bytes a pixel, 230400 in all; the filter bytes of the file are gone, and the first byte
  // is the red value Png() wrote.
  EXPECT_EQ(view->picture()->rgba.size(), 320u * 180u * 4u);
  EXPECT_EQ(view->picture()->rgba[0], 0xC0);
  // The scene check straight after the click proves that opening the link leaves the splash
  // running its full time.
  ASSERT_EQ(Run("click \"UI Root/uitexture\"\nexpect scene 1_Promo\nwait scene 2_DataUpdate 16\n"), 0)
      << LastFailure();
  EXPECT_TRUE(session->Logged("device: open link (headless) https://store.example/promo"));
  EXPECT_TRUE(session->Logged("go next"));
  EXPECT_NEAR(TimeOfScene("2_DataUpdate") - TimeOfScene("1_Promo"), 15.0, 0.05);
  int lists = 0;
  for (const json& r : Requests()) lists += r["path"] == "/store/org/app/file/LIST1";
  EXPECT_EQ(lists, 1);
}

// The language is stored while the first splash runs, on a device set to Korean, so a later step
// that took the device language again would overwrite the 9. The one-second limit on the last wait
// shows that the button works, as the splash would otherwise last fifteen.
TEST_F(PromoTest, TheSkipButtonMovesOnAndTheLanguageChosenStays) {
  StartWeb();
  ServeList(GoodList());
  engine::Device::SetSystemLanguage("Korean");
  Boot(Settings());
  ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\nwait scene 1_AD\npref Language 9\nwait scene 1_Promo 20\nwait 0.2\n"
                "click \"UI Root/exitbtn\"\nwait scene 2_DataUpdate 1\n"),
            0)
      << LastFailure();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Language", -1), 9);
}

TEST_F(PromoTest, ABadListOrPictureEndsTheSplashAtOnce) {
  StartWeb();
  // Each broken list spoils all six entries; one good entry left over could be picked and hide the
  // failure.
  json traversal = json::parse(GoodList());
  for (int k = 1; k <= 6; ++k) traversal["entities"][0]["UUID_IMG_" + std::to_string(k)] = "../LIST1";
  json missing = json::parse(GoodList());
  for (int k = 1; k <= 6; ++k) missing["entities"][0].erase("UUID_IMG_" + std::to_string(k));
  json notPictures = json::parse(GoodList());
  for (int k = 1; k <= 6; ++k) notPictures["entities"][0]["UUID_IMG_" + std::to_string(k)] = "LIST1";
  const struct {
    const char* name;
    std::string list;  // "" = no list file
  } cases[] = {
      {"no list", ""},
      {"not JSON", "{entities: oops"},
      {"no entities", R"({"other":[]})"},
      {"an id that climbs out of the store", traversal.dump()},
      {"no picture ids", missing.dump()},
      {"a picture that is no picture", notPictures.dump()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The web folder is shared by all cases, so files of the case before must go. An empty list
    // then leaves the server with nothing at that path.
    fs::remove_all(web / "store");
    if (!c.list.empty()) ServeList(c.list);
    korvtest::TempDir folder("korv-promo");
    data = folder.path();
    Boot(Settings());
    ASSERT_EQ(Run("pref GDPR_COUNTY_AGREE 1\nwait scene 1_Promo 20\nwait scene 2_DataUpdate 1\n"), 0) << LastFailure();
    // A failure must not wait out the fifteen seconds of a shown picture.
    EXPECT_LT(TimeOfScene("2_DataUpdate") - TimeOfScene("1_Promo"), 0.2);
    // The request log grows over the cases, so each round also checks the requests of earlier
    // ones. No path may carry the ".." from the list.
    for (const json& r : Requests()) EXPECT_EQ(r["path"].get<std::string>().find(".."), std::string::npos);
    session.reset();
  }
}

}  // namespace
