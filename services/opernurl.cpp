/*
 * Shows one picture from a remote list on a splash, then moves on to NEXTSCENE. Start launches
 * Run, which settles the language, starts the timer, and fetches first the list and then the
 * picture. Failures, the exit button and the timer all end in Leave, whose leaving_ flag lets only
 * the first of them load the scene.
 */
#include "services/opernurl.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/RemotePicture.h"

const engine::MessageTable& opernurl::Messages() const {
  static const engine::MessageTable t{{"intoad", &opernurl::intoad}, {"exitbtn", &opernurl::exitbtn}};
  return t;
}

bool opernurl::IsFileId(std::string_view id) {
  // Slashes, dots and percent signs fail the test below, so an id stays a single path segment. 128
  // characters pass and 129 do not.
  if (id.empty() || id.size() > 128) return false;
  for (unsigned char c : id)
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  return true;
}

bool opernurl::ReadEntry(std::string_view list, int k, std::string& uuid, std::string& url) {
  // The last argument turns off exceptions: malformed text gives a discarded value, which the
  // is_object test refuses.
  const nlohmann::json j = nlohmann::json::parse(list.begin(), list.end(), nullptr, false);
  if (!j.is_object()) return false;
  auto entities = j.find("entities");
  if (entities == j.end() || !entities->is_array() || entities->empty() || !(*entities)[0].is_object()) return false;
  const nlohmann::json& first = (*entities)[0];
  const std::string n = std::to_string(k);
  auto img = first.find("UUID_IMG_" + n), link = first.find("URL_" + n);
  // A missing or non-text field becomes an empty string and the entry still counts as read; Run
  // then refuses an empty picture id through IsFileId.
  uuid = img != first.end() && img->is_string() ? img->get<std::string>() : "";
  url = link != first.end() && link->is_string() ? link->get<std::string>() : "";
  return true;
}

void opernurl::CheckLanguage() {
  const std::string system = engine::Device::SystemLanguage();
  // lang follows the device even when a different Language is already stored. A system language
  // not named here gives 0.
  lang = system == "Korean" ? 1 : system == "Japanese" ? 2 : system == "Chinese" ? 3 : 0;
  // A language already chosen (by the player or the new game) is the player's: the splash
  // only fills in one that is missing.
  if (engine::PlayerPrefs::HasKey("Language")) return;
  engine::PlayerPrefs::SetInt("Language", lang);
}

void opernurl::Start() { StartCoroutine("Run", Run()); }

void opernurl::Leave(std::string_view why) {
  if (leaving_) return;
  leaving_ = true;
  if (!why.empty()) engine::Debug::Log("opernurl: " + std::string(why));
  engine::SceneManager::LoadScene(NEXTSCENE);
}

engine::Routine opernurl::AUTO_NEXT() {
  // The picture's arrival does not stop this timer, so the splash moves on after 15 seconds even
  // while the picture is showing.
  co_await engine::WaitForSeconds(15.0f);
  engine::Debug::Log("go next");
  Leave("");
}

engine::Routine opernurl::Run() {
  engine::Debug::Log(engine::Device::SystemLanguage());
  CheckLanguage();
  // Started before any request, so a slow network cannot hold the splash longer than the timer.
  StartCoroutine("AUTO_NEXT", AUTO_NEXT());
  const std::string listId = Android_Game ? server_get : server_get_ios;
  if (StoreBase.empty() || listId.empty()) {
    // Leave does not end this routine, so co_return has to follow it here and at the later exits.
    Leave("no \"promo_store_url\" or \"promo_list_id\" is set; the splash moves on");
    co_return;
  }
  if (!IsFileId(listId)) {
    Leave("the list file id is not a store id; the splash moves on");
    co_return;
  }
  const std::string base = StoreBase + "/file/";
  severin = base + listId;
  engine::HttpOptions options;
  options.timeoutMs = kTimeoutMs;
  options.maxBodyBytes = kMaxListBytes;
  engine::HttpRequest list = engine::Http::Get(severin, options);
  while (!list.IsDone()) co_await engine::NextFrame();
  if (!list.Ok()) {
    Leave("the list did not come: " + (!list.Error().empty() ? list.Error() : "HTTP " + std::to_string(list.Status())));
    co_return;
  }
  // The list numbers its fields from 1, so a draw of 0 reads UUID_IMG_1 and URL_1.
  const int k = engine::Random::Range(0, 6) + 1;
  if (!ReadEntry(list.Body(), k, uuid_img, url_game)) {
    Leave("the list is not a promotion list");
    co_return;
  }
  // The id becomes part of a path: only a plain store id may.
  if (!IsFileId(uuid_img)) {
    Leave("entry " + std::to_string(k) + " has no usable picture id");
    co_return;
  }
  // The scene may change while the picture is on its way, so the callback holds a Ref and drops
  // the result if the splash is gone.
  engine::Ref<opernurl> self(this);
  RemotePicture::Fetch(base + uuid_img + "/data", [self](const PictureCheck& c) {
    opernurl* o = self.get();
    if (!o) return;
    if (!c.ok) {
      o->Leave("the picture is refused: " + c.error);
      return;
    }
    if (engine::UISprite* s = o->uitexture.get()) {
      // The picture is set before the object is activated, so the panel does not appear without
      // it.
      ShowPicture(*s->gameObject(), c.picture);
      s->gameObject()->SetActive(true);
    }
    engine::Debug::Log("opernurl: picture " + std::to_string(c.width) + " x " + std::to_string(c.height));
  });
}

void opernurl::intoad() { engine::Device::OpenUrl(url_game); }

void opernurl::exitbtn() { Leave(""); }
