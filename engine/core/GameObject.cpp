/*
 * Hands object creation, tag changes, activation changes, new components and destroy requests on
 * to World, keeping the object's own flags and component list in step. Messages run in two stages:
 * the receivers are collected first, then Deliver calls them, so the hierarchy is not being walked
 * while handlers run. Lookups scan World's entries and skip those no longer alive or already
 * destroyed. Template builders sit in a separate name map, from which Instantiate runs one.
 */
#include "engine/core/GameObject.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string_view name) : name_(name) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string_view name, GameObject* parent) {
  return World::Get().CreateObject(name, parent);
}

void GameObject::SetTag(std::string_view t) {
  if (tag_ == t) return;
  // Retag is given the old tag as well as the new one, so it has to run before tag_ is
  // overwritten.
  World::Get().Retag(this, tag_, t);
  tag_ = t;
}

bool GameObject::activeInHierarchy() const {
  // Starts at this object and climbs to the root; one switched-off ancestor is enough to make the
  // answer false.
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject()->active_) return false;
  return true;
}

// World hears about a change only when the state in the hierarchy flips. Under an inactive parent,
// SetActive(true) just stores the flag: was and now are both false.
void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  const bool was = activeInHierarchy();
  active_ = on;
  const bool now = activeInHierarchy();
  if (!was && now)
    World::Get().Activated(this);
  else if (was && !now)
    World::Get().Deactivated(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  // The back pointer is set and the component stored before World is told, so OnAttached sees a
  // complete owner. The raw pointer stays good because the move hands over ownership without
  // moving the component.
  components_.push_back(std::move(c));
  World::Get().OnAttached(raw);
}

// ---- messages ----

namespace {

struct Receiver {
  Ref<Component> component;
  // Points into what Messages() returns, so that storage must outlive the delivery.
  const MessageBinding* binding;
};

void CollectReceivers(const GameObject* go, std::string_view message, std::vector<Receiver>& out) {
  for (const auto& c : go->components()) {
    if (c->IsDestroyed()) continue;
    for (const MessageBinding& b : c->Messages()) {
      if (b.name == message) {
        out.push_back({Ref<Component>(c.get()), &b});
        // One binding per component: the first with a matching name wins.
        break;
      }
    }
  }
}

void CollectTree(const GameObject* go, std::string_view message, std::vector<Receiver>& out) {
  CollectReceivers(go, message, out);
  for (const Transform* ch : go->transform().children()) {
    const GameObject* child = ch->gameObject();
    // Testing activeSelf is enough here, because the caller has checked the top object's whole
    // ancestry and each level below is tested on the way down.
    if (child->activeSelf() && !child->IsDestroyed()) CollectTree(child, message, out);
  }
}

// Calls from a copy of the receiver list: a handler may destroy itself or any other receiver.
bool Deliver(const GameObject* target, std::string_view message, const MessageArg& arg,
             SendOptions options, const std::vector<Receiver>& receivers) {
  bool ran = false;
  for (const Receiver& r : receivers) {
    Component* c = r.component.get();
    // The reference comes back null when an earlier handler's work has removed this component.
    if (!c) continue;
    if (r.binding->call(c, arg)) {
      ran = true;
    } else {
      Debug::LogError("SendMessage " + std::string(message) + ": argument " +
                      DescribeMessageArg(arg) + " does not fit the handler on " + c->name());
    }
  }
  // Looks at the list, not at ran: a receiver whose argument did not fit has had its own error
  // logged and is not reported as missing.
  if (receivers.empty() && options == SendOptions::RequireReceiver)
    Debug::LogError("SendMessage " + std::string(message) + " has no receiver (" +
                    (target ? target->name() : std::string("none")) + ")");
  return ran;
}

}  // namespace

bool GameObject::SendMessage(std::string_view message, MessageArg arg, SendOptions options) {
  std::vector<Receiver> receivers;
  // Inactive objects receive no messages.
  if (!IsDestroyed() && activeInHierarchy()) CollectReceivers(this, message, receivers);
  return Deliver(this, message, arg, options, receivers);
}

bool GameObject::BroadcastMessage(std::string_view message, MessageArg arg, SendOptions options) {
  std::vector<Receiver> receivers;
  if (!IsDestroyed() && activeInHierarchy()) CollectTree(this, message, receivers);
  return Deliver(this, message, arg, options, receivers);
}

// ---- destroy and persistence ----

void Destroy(GameObject* go, float delay) {
  if (!go) return;
  // A delay becomes an absolute due time on the Time::time clock; zero or a negative delay takes
  // the ordinary request.
  if (delay > 0.0f)
    World::Get().RequestDestroyLater(go, Time::time + delay);
  else
    World::Get().RequestDestroy(go);
}

void Destroy(Component* c, float delay) {
  if (!c) return;
  if (delay > 0.0f)
    World::Get().RequestDestroyLater(c, Time::time + delay);
  else
    World::Get().RequestDestroy(c);
}

void DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // The flag goes on the root, so calling this for a child keeps the whole tree it belongs to.
  go->transform().root()->gameObject()->persistent_ = true;
}

// ---- lookups ----

GameObject* Find(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  bool rooted = false;
  if (nameOrPath.front() == '/') {
    rooted = true;
    nameOrPath.remove_prefix(1);
  }
  // "/A/B/C" arrives here as "A/B/C" with rooted set, and splits into first "A" and rest "B/C".
  // Without the leading slash, "A" may match at any depth.
  const size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view()
                                                                : nameOrPath.substr(slash + 1);
  World& w = World::Get();
  for (const World::Entry& e : w.objectEntries()) {
    if (!w.Alive(e) || e.object->IsDestroyed()) continue;
    auto* go = static_cast<GameObject*>(e.object);
    if (go->name() != first) continue;
    if (rooted && go->transform().parent()) continue;
    GameObject* target = go;
    if (!rest.empty()) {
      Transform* t = go->transform().Find(rest);
      // A candidate lacking the rest of the path does not end the search; a later object of the
      // same name may have it.
      if (!t) continue;
      target = t->gameObject();
    }
    if (!target->IsDestroyed() && target->activeInHierarchy()) return target;
  }
  return nullptr;
}

GameObject* FindWithTag(std::string_view tag) {
  World& w = World::Get();
  const bool indexed = World::Indexed(tag);
  for (const World::Entry& e : indexed ? w.TaggedEntries(tag) : w.objectEntries()) {
    if (!w.Alive(e) || e.object->IsDestroyed()) continue;
    auto* go = static_cast<GameObject*>(e.object);
    // For a tag that is not indexed the loop covers every object entry, so this comparison does
    // the selecting.
    if (go->tag() == tag && go->activeInHierarchy()) return go;
  }
  return nullptr;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World& w = World::Get();
  const bool indexed = World::Indexed(tag);
  for (const World::Entry& e : indexed ? w.TaggedEntries(tag) : w.objectEntries()) {
    if (!w.Alive(e) || e.object->IsDestroyed()) continue;
    auto* go = static_cast<GameObject*>(e.object);
    if (go->tag() == tag && go->activeInHierarchy()) out.push_back(go);
  }
  return out;
}

std::vector<GameObject*> AllGameObjects() { return World::Get().Objects(); }

// ---- templates ----

namespace {
std::map<std::string, TemplateBuilder, std::less<>>& Templates() {
  // Built on first use and never freed, so registration works from static initialisers in any
  // order and the map is still there during exit. std::less<> allows lookup by string_view without
  // building a string.
  static auto* templates = new std::map<std::string, TemplateBuilder, std::less<>>;
  return *templates;
}
}  // namespace

void RegisterTemplate(std::string name, TemplateBuilder builder) {
  // Registering a name again replaces its earlier builder.
  Templates()[std::move(name)] = std::move(builder);
}

bool HasTemplate(std::string_view name) { return Templates().find(name) != Templates().end(); }

GameObject* Instantiate(std::string_view templateName, GameObject* parent) {
  auto it = Templates().find(templateName);
  // An empty function counts as unknown too, since calling it would throw.
  if (it == Templates().end() || !it->second) {
    Debug::LogError("Instantiate: unknown template '" + std::string(templateName) + "'");
    return nullptr;
  }
  // A copy: the builder may register templates itself.
  TemplateBuilder builder = it->second;
  return builder(parent);
}

}  // namespace engine
