/*
 * Reads a remote sheet cell by cell while a timer runs towards the next scene. Start asks for one
 * cell, and its arrival makes OnCheck ask for all the others and file each by column and row. The
 * last cell of the promotion block starts SelectAds, the last of the event block starts
 * CheckEvent. The timers and ToX end in NextSceneGo, which checks the events once more, waits a
 * second and leaves once.
 */
#include "services/GDriver.h"

#include <cctype>
#include <charconv>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/RemotePicture.h"

namespace {

// The sheet id goes into the path and the query: anything but the unreserved characters is
// escaped, so a setting can never reshape the address.
std::string Escape(std::string_view s) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The bytes are taken as unsigned: a negative char would be invalid for isalnum and would give a
  // wrong index into kHex. Example: '/' is 0x2F, so it becomes "%2F".
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

const engine::MessageTable& GDriver::Messages() const {
  static const engine::MessageTable t{{"OpenURL", &GDriver::OpenURL}, {"ToX", &GDriver::ToX}};
  return t;
}

std::string GDriver::ExportUrl(std::string_view host, std::string_view sheetId) {
  // Trailing slashes are dropped because the path added below begins with one.
  std::string h(host);
  while (!h.empty() && h.back() == '/') h.pop_back();
  const std::string id = Escape(sheetId);
  return h + "/spreadsheets/u/0/d/" + id + "/export?format=tsv&id=" + id + "&gid=0";
}

int GDriver::ReadFlag(std::string_view cell) {
  // The first character may be more than one byte.
  std::size_t skip = cell.empty() ? 0 : 1;
  while (skip < cell.size() && (static_cast<unsigned char>(cell[skip]) & 0xC0) == 0x80) ++skip;
  // "a12" gives 12. A two-byte first character followed by "5" gives 5, as the loop above also
  // skips its continuation byte. A lone "7" leaves no digits and reads 0.
  const std::string_view digits = cell.substr(skip);
  int v = 0;
  const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // The whole rest must be a number that fits an int: "x1a" stops before the end and an
  // overflowing value sets ec, so both read 0.
  if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size()) {
    engine::Debug::LogError("GDriver: the event flag \"" + engine::crypto::Utf8Sanitize(cell.substr(0, 32)) +
                            "\" is no number; it reads 0");
    return 0;
  }
  return v;
}

void GDriver::Start() {
  engine::SetActive(AD_OB, false);
  MoveNumber = 20;
  engine::PlayerPrefs::SetInt("FIRST_PLAY", 1);
  if (SheetHost.empty() || URL_GSHEET.empty()) {
    // Not configured: the way of no network, at once.
    engine::Debug::Log("GDriver: no \"sheet_url\" or \"sheet_id\" is set; the sheet is not read");
    // Update hides the panel for as long as this flag is set.
    if (GoSheets* s = sheets.get()) s->ERROR_BOOL = true;
    engine::Debug::Log("NO INTERNET");
  } else {
    Ask(2, 3);
  }
  // Started with or without a sheet, so the splash ends even if no cell arrives: 6 seconds here
  // plus 1 in NextSceneGo.
  StartCoroutine("NextGo", NextGo(6.0f));
}

void GDriver::Ask(int column, int row) {
  GoSheets* s = sheets.get();
  if (!s) return;
  engine::Ref<GDriver> self(this);
  s->GetCell(ExportUrl(SheetHost, URL_GSHEET), column, row,
             [self](const std::string& url, int c, int r, const std::string& value) {
               // A cell that comes after the splash has gone has nobody to file it.
               if (GDriver* d = self.get()) d->OnCheck(url, c, r, value);
             });
}

void GDriver::OnCheck(const std::string&, int column, int row, const std::string& value) {
  // The first cell doubles as a probe: only its arrival sends the other 4 + 15 + 500 = 519
  // requests. Keep their order, as column 5 of row 7 and column 6 of row 108 close their blocks
  // and trigger the next steps.
  if (column == 2 && row == 3) {
    APP_ID[0] = value;
    for (int r = 4; r <= 7; ++r) Ask(2, r);
    for (int c = 3; c <= 5; ++c)
      for (int r = 3; r <= 7; ++r) Ask(c, r);
    for (int r = 9; r <= 108; ++r)
      for (int c = 2; c <= 6; ++c) Ask(c, r);
    return;
  }
  if (row >= 3 && row <= 7) {
    // Rows 3 to 7 map to indices 0 to 4.
    const int i = row - 3;
    if (column == 2) APP_ID[i] = value;
    else if (column == 3) URL_IMG_P[i] = value;
    else if (column == 4) URL_IMG_L[i] = value;
    else if (column == 5) {
      URL_STORE[i] = value;
      if (row == 7) SelectAds();
    }
    return;
  }
  if (row >= 9 && row <= 108) {
    // Rows 9 to 108 map to indices 0 to 99, the full size of EVENT.
    EventClass& e = EVENT[row - 9];
    if (column == 2) e.APP_ID_ = value;
    else if (column == 3) e.EVENT1 = value;
    else if (column == 4) e.EVENT2 = value;
    else if (column == 5) e.EVENT3 = value;
    else if (column == 6) {
      e.ACTIVE = value;
      if (row == 108) CheckEvent();
    }
  }
}

void GDriver::SelectAds() {
  int r = engine::Random::Range(0, 5);
  // Draws again while the entry is this game itself. MoveNumber caps the redraws at 20 after
  // Start, so the loop ends even if all five entries carry this APPID.
  while (APP_ID[r] == APPID && MoveNumber > 0) {
    --MoveNumber;
    r = engine::Random::Range(0, 5);
  }
  // Kept for OpenURL, so the store link belongs to the picture on show.
  randnum = r;
  // The redraws may have run out on this game's own entry, hence the second test; then the splash
  // leaves on a shorter timer.
  if (APP_ID[r] == APPID) {
    engine::Debug::Log("ERROR NOT HAVE ADS");
    StartCoroutine("NextGo", NextGo(2.5f));
    return;
  }
  engine::Debug::Log("SHOW ADS");
  engine::SetActive(AD_OB, true);
  engine::Ref<GDriver> self(this);
  RemotePicture::Fetch(Portrait ? URL_IMG_P[r] : URL_IMG_L[r], [self](const PictureCheck& c) {
    GDriver* d = self.get();
    if (!d) return;
    if (!c.ok) {
      // The panel stays without a picture; the timers still move on.
      engine::Debug::Log("GDriver: the promotion picture is refused: " + c.error);
      return;
    }
    if (engine::UISprite* s = d->Img_Texture.get()) {
      ShowPicture(*s->gameObject(), c.picture);
      s->gameObject()->SetActive(true);
    }
    engine::Debug::Log("SHOW ADS_IMG");
  });
}

void GDriver::CheckEvent() {
  checkedEvents_ = true;
  const EventClass* found = nullptr;
  // Rows that never arrived still hold "NULL" and normally match no game, so a run without the
  // sheet takes the branch below and overwrites the flags of the previous run with 0.
  for (const EventClass& e : EVENT)
    if (e.APP_ID_ == APPID) found = &e;  // the last matching row applies
  if (!found) {
    engine::Debug::Log("EVENT ERROR 1,2,3 : 0,0,0");
    for (const char* key : {"EVENT1", "EVENT2", "EVENT3"}) engine::PlayerPrefs::SetInt(key, 0);
    engine::PlayerPrefs::SetString("NOTICE1", "");
    engine::Debug::Log("Internet Error");
    return;
  }
  // A flag cell that has not arrived is still "NULL"; without its first character that is "ULL",
  // no number, so it reads 0.
  const int e1 = ReadFlag(found->EVENT1), e2 = ReadFlag(found->EVENT2), e3 = ReadFlag(found->EVENT3);
  engine::PlayerPrefs::SetInt("EVENT1", e1);
  engine::PlayerPrefs::SetInt("EVENT2", e2);
  engine::PlayerPrefs::SetInt("EVENT3", e3);
  // The cut counts bytes and can split a multi-byte character, so the sanitising comes after it.
  std::string notice = found->ACTIVE.substr(0, kMaxNotice);
  engine::PlayerPrefs::SetString("NOTICE1", engine::crypto::Utf8Sanitize(notice));
  engine::Debug::Log("EVENT 1,2,3 : " + std::to_string(e1) + "/" + std::to_string(e2) + "/" + std::to_string(e3));
}

void GDriver::OpenURL() {
  if (randnum >= 0 && randnum < 5) engine::Device::OpenUrl(URL_STORE[randnum]);
}

void GDriver::ToX() {
  engine::SetActive(AD_OB, false);
  StartCoroutine("NextSceneGo", NextSceneGo());
}

void GDriver::Update() {
  if (GoSheets* s = sheets.get(); s && s->ERROR_BOOL) engine::SetActive(AD_OB, false);
  // TonextBool lets the key act once, however often it is pressed.
  if (!TonextBool && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    TonextBool = true;
    ToX();
  }
}

engine::Routine GDriver::NextGo(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  StartCoroutine("NextSceneGo", NextSceneGo());
}

engine::Routine GDriver::NextSceneGo() {
  // Runs before the wait, so the preferences are written before the next scene loads, even if the
  // last event cell never came.
  CheckEvent();
  co_await engine::WaitForSeconds(1.0f);
  // Whichever routine gets here first leaves the splash.
  if (leaving_) co_return;
  leaving_ = true;
  engine::SceneManager::LoadScene(NextScene);
}
