// The registry stand-in: see win_registry.h.
#include "win_registry.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <istream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "win_text.h"
#include "zccrt.h"
#include "zcsafefile.h"

namespace {

using zchost::detail::foldCase;

struct Value {
  std::wstring name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct Node {
  std::wstring name;
  // Sub-keys by folded name: the map's order is the enumeration order.
  std::map<std::wstring, std::shared_ptr<Node>> children;
  std::vector<Value> values;  // in the order they were first set
  std::unordered_map<std::wstring, std::size_t> valueIndex;  // folded name -> position in values
  // Lines of the registry file under this key that could not be read, and
  // its comments, as they stood: the next save writes them back.
  std::vector<std::string> keptLines;
  bool deleted = false;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  // A tree goes without a stack frame a level: a key may be nested
  // thousands deep. A sub-key that an open handle still holds stays, with
  // everything under it.
  ~Node() {
    std::vector<std::shared_ptr<Node>> pending;
    auto takeChildren = [&pending](Node& node) {
      for (auto& entry : node.children) pending.push_back(std::move(entry.second));
      node.children.clear();
    };
    takeChildren(*this);
    while (!pending.empty()) {
      std::shared_ptr<Node> node = std::move(pending.back());
      pending.pop_back();
      if (node.use_count() == 1) takeChildren(*node);
    }
  }

  Node* child(const std::wstring& name) const {
    auto it = children.find(foldCase(name));
    return it == children.end() ? nullptr : it->second.get();
  }
  Value* value(const std::wstring& name) {
    auto it = valueIndex.find(foldCase(name));
    return it == valueIndex.end() ? nullptr : &values[it->second];
  }
  // The value of that name, added (with no type and no data) when there is none.
  Value& setValue(const std::wstring& name) {
    auto [it, added] = valueIndex.emplace(foldCase(name), values.size());
    if (added) values.push_back(Value{name, REG_NONE, {}});
    return values[it->second];
  }
  bool removeValue(const std::wstring& name) {
    auto it = valueIndex.find(foldCase(name));
    if (it == valueIndex.end()) return false;
    const std::size_t at = it->second;
    valueIndex.erase(it);
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& entry : valueIndex) {
      if (entry.second > at) --entry.second;
    }
    return true;
  }
  void clearValues() {
    values.clear();
    valueIndex.clear();
  }
  void markDeleted() {
    std::vector<Node*> pending{this};
    while (!pending.empty()) {
      Node* node = pending.back();
      pending.pop_back();
      node->deleted = true;
      for (auto& entry : node->children) pending.push_back(entry.second.get());
    }
  }
};

using Path = std::vector<std::wstring>;

enum class Root { Classes, CurrentUser, LocalMachine, Users };

// An open handle: a plain key, or a key of the merged classes view named by
// its path below "Software\Classes".
struct Handle {
  std::shared_ptr<Node> node;  // plain keys
  bool merged = false;
  Path classesPath;  // merged keys
  REGSAM access = 0;
};

// The trees of the three roots, and the lines of the registry file before
// its first key that could not be read (or were comments), kept to be
// written back.
struct Roots {
  std::shared_ptr<Node> currentUser, localMachine, users;
  std::vector<std::string> keptLines;
};

class Registry {
 public:
  Registry() { reset(); }

  std::mutex mutex;
  std::shared_ptr<Node> currentUser, localMachine, users;
  std::vector<std::string> keptLines;
  std::map<ULONG_PTR, Handle> handles;
  ULONG_PTR nextHandle = 0x1000;
  REGSAM lastOpenAccess = 0;

  // What the enumerations of a handle give, built once for each state of
  // the registry, so that enumerating n items costs n steps, not n squared.
  // The sub-keys of a key change only with the keys; its values (through
  // the merged view) with the keys and the values.
  struct Listing {
    std::uint64_t keysAt = 0;                 // keyChanges when keys was built
    std::uint64_t valuesAt[2] = {0, 0};       // keyChanges and valueChanges when values was built
    std::vector<const Node*> keys;
    std::vector<const Value*> values;
  };
  std::unordered_map<ULONG_PTR, Listing> listings;  // by handle
  std::uint64_t keyChanges = 1;    // counts the keys created or deleted, and the loads
  std::uint64_t valueChanges = 1;  // counts the values set or deleted

  void keysChanged() { ++keyChanges; }
  void valuesChanged() { ++valueChanges; }

  // Only the roots and their standard keys.
  static Roots emptyRoots() {
    Roots roots{std::make_shared<Node>(), std::make_shared<Node>(), std::make_shared<Node>(), {}};
    roots.currentUser->name = L"HKEY_CURRENT_USER";
    roots.localMachine->name = L"HKEY_LOCAL_MACHINE";
    roots.users->name = L"HKEY_USERS";
    ensure(*roots.currentUser, {L"Software", L"Classes"});
    ensure(*roots.localMachine, {L"SOFTWARE", L"Classes"});
    ensure(*roots.users, {L".DEFAULT"});
    return roots;
  }

  void reset() { install(emptyRoots()); }

  // Replaces the whole content; keys that handles hold become deleted keys.
  void install(Roots roots) {
    for (auto& h : handles) {
      if (h.second.node) h.second.node->markDeleted();
    }
    currentUser = std::move(roots.currentUser);
    localMachine = std::move(roots.localMachine);
    users = std::move(roots.users);
    keptLines = std::move(roots.keptLines);
    keysChanged();
  }

  static Node* ensure(Node& from, const Path& path) {
    Node* node = &from;
    for (const std::wstring& part : path) {
      auto& slot = node->children[foldCase(part)];
      if (!slot) {
        slot = std::make_shared<Node>();
        slot->name = part;
      }
      node = slot.get();
    }
    return node;
  }
  static std::shared_ptr<Node> walk(const std::shared_ptr<Node>& from, const Path& path) {
    std::shared_ptr<Node> node = from;
    for (const std::wstring& part : path) {
      if (!node) return nullptr;
      auto it = node->children.find(foldCase(part));
      node = it == node->children.end() ? nullptr : it->second;
    }
    return node;
  }
  std::shared_ptr<Node> userClasses() const { return walk(currentUser, {L"Software", L"Classes"}); }
  std::shared_ptr<Node> machineClasses() const { return walk(localMachine, {L"SOFTWARE", L"Classes"}); }

  // The per-user and the machine key of a merged path (either may be null).
  std::pair<std::shared_ptr<Node>, std::shared_ptr<Node>> mergedNodes(const Path& path) const {
    return {walk(userClasses(), path), walk(machineClasses(), path)};
  }

  HKEY addHandle(Handle handle) {
    ULONG_PTR id = nextHandle;
    nextHandle += 4;
    handles.emplace(id, std::move(handle));
    return reinterpret_cast<HKEY>(id);
  }

  // The handle behind an HKEY (predefined roots included: full access).
  std::optional<Handle> lookup(HKEY key) const {
    ULONG_PTR id = reinterpret_cast<ULONG_PTR>(key);
    Handle h;
    h.access = KEY_ALL_ACCESS;
    switch (id) {
      case 0x80000000u: h.merged = true; return h;
      case 0x80000001u: h.node = currentUser; return h;
      case 0x80000002u: h.node = localMachine; return h;
      case 0x80000003u: h.node = users; return h;
      default: break;
    }
    auto it = handles.find(id);
    if (it == handles.end()) return std::nullopt;
    return it->second;
  }
};

Registry& registry() {
  static Registry instance;
  return instance;
}

bool isPredefined(HKEY key) {
  ULONG_PTR id = reinterpret_cast<ULONG_PTR>(key);
  return id >= 0x80000000u && id <= 0x80000003u;
}

// Splits a sub-key path at backslashes. A final backslash is allowed; an
// empty component elsewhere or a component longer than 255 characters is not.
LSTATUS splitPath(LPCWSTR subKey, Path& out) {
  out.clear();
  if (!subKey) return ERROR_SUCCESS;
  std::wstring text(subKey);
  if (!text.empty() && text.back() == L'\\') text.pop_back();
  if (text.empty()) return ERROR_SUCCESS;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(L'\\', start);
    std::wstring part = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    if (part.empty()) return ERROR_BAD_PATHNAME;
    if (part.size() > REG_MAX_KEY_NAME) return ERROR_INVALID_PARAMETER;
    out.push_back(std::move(part));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return ERROR_SUCCESS;
}

// The key rights an access mask grants (generic rights mapped as the registry maps them).
REGSAM effectiveAccess(REGSAM access) {
  constexpr REGSAM kGenericRead = 0x80000000u, kGenericWrite = 0x40000000u, kGenericAll = 0x10000000u;
  constexpr REGSAM kMaximumAllowed = 0x02000000u;
  REGSAM rights = access & KEY_ALL_ACCESS;
  if (access & (kGenericAll | kMaximumAllowed)) rights |= KEY_ALL_ACCESS;
  if (access & kGenericRead) rights |= KEY_READ;
  if (access & kGenericWrite) rights |= KEY_WRITE;
  return rights;
}

std::wstring valueNameOf(LPCWSTR name) { return name ? std::wstring(name) : std::wstring(); }

// The view of one key that the value and listing operations work on: for a
// merged key, the per-user key wins for values, and sub-keys are the union.
struct KeyView {
  std::shared_ptr<Node> primary;    // plain key, or the per-user merged key
  std::shared_ptr<Node> secondary;  // the machine merged key

  bool exists() const { return (primary && !primary->deleted) || (secondary && !secondary->deleted); }
  Value* findValue(const std::wstring& name) const {
    if (primary && !primary->deleted) {
      if (Value* v = primary->value(name)) return v;
    }
    if (secondary && !secondary->deleted) return secondary->value(name);
    return nullptr;
  }
  std::vector<const Node*> subKeys() const {
    const bool first = primary && !primary->deleted, second = secondary && !secondary->deleted;
    std::vector<const Node*> list;
    if (first != second) {  // one key: its sub-keys are in order already
      for (const auto& entry : (first ? primary : secondary)->children) list.push_back(entry.second.get());
      return list;
    }
    std::map<std::wstring, const Node*> all;
    for (const auto& node : {secondary, primary}) {
      if (!node || node->deleted) continue;
      for (const auto& entry : node->children) all[entry.first] = entry.second.get();
    }
    for (const auto& entry : all) list.push_back(entry.second);
    return list;
  }
  std::vector<const Value*> allValues() const {
    std::vector<const Value*> list;
    if (primary && !primary->deleted) {
      for (const Value& v : primary->values) list.push_back(&v);
    }
    if (secondary && !secondary->deleted) {
      for (const Value& v : secondary->values) {
        bool shadowed = primary && !primary->deleted && primary->value(v.name);
        if (!shadowed) list.push_back(&v);
      }
    }
    return list;
  }
  // The key that takes writes of values: the per-user merged key when it exists.
  Node* writeTarget() const {
    if (primary && !primary->deleted) return primary.get();
    if (secondary && !secondary->deleted) return secondary.get();
    return nullptr;
  }
};

KeyView viewOf(const Registry& reg, const Handle& h) {
  if (!h.merged) return {h.node, nullptr};
  auto nodes = reg.mergedNodes(h.classesPath);
  return {nodes.first, nodes.second};
}

// Opens (or, with create, creates) path below the key of a handle. The
// caller holds the lock.
LSTATUS openBelow(Registry& reg, const Handle& parent, const Path& path, bool create, REGSAM access, Handle& out,
                  DWORD* disposition) {
  out = Handle();
  out.access = access;
  if (parent.merged) {
    KeyView parentView = viewOf(reg, parent);
    if (!parentView.exists() && !parent.classesPath.empty()) return ERROR_KEY_DELETED;
    Path full = parent.classesPath;
    full.insert(full.end(), path.begin(), path.end());
    auto nodes = reg.mergedNodes(full);
    KeyView target{nodes.first, nodes.second};
    if (!target.exists()) {
      if (!create) return ERROR_FILE_NOT_FOUND;
      if (!(parent.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
      // A new key of the classes view goes to the machine's classes key,
      // unless its parent exists only among the current user's classes.
      bool userOnly = parentView.primary && !parentView.primary->deleted &&
                      !(parentView.secondary && !parentView.secondary->deleted) && !parent.classesPath.empty();
      Path rooted = userOnly ? Path{L"Software", L"Classes"} : Path{L"SOFTWARE", L"Classes"};
      rooted.insert(rooted.end(), full.begin(), full.end());
      Registry::ensure(userOnly ? *reg.currentUser : *reg.localMachine, rooted);
      reg.keysChanged();
      if (disposition) *disposition = REG_CREATED_NEW_KEY;
    } else if (disposition) {
      *disposition = REG_OPENED_EXISTING_KEY;
    }
    out.merged = true;
    out.classesPath = std::move(full);
    return ERROR_SUCCESS;
  }
  if (!parent.node || parent.node->deleted) return ERROR_KEY_DELETED;
  std::shared_ptr<Node> node = parent.node;
  bool created = false;
  for (const std::wstring& part : path) {
    auto it = node->children.find(foldCase(part));
    if (it == node->children.end()) {
      if (!create) return ERROR_FILE_NOT_FOUND;
      if (!(parent.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
      auto fresh = std::make_shared<Node>();
      fresh->name = part;
      it = node->children.emplace(foldCase(part), fresh).first;
      created = true;
    }
    node = it->second;
  }
  if (created) reg.keysChanged();
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  out.node = std::move(node);
  return ERROR_SUCCESS;
}

// Runs fn(registry, handle) under the registry's lock on the handle behind
// an HKEY; ERROR_INVALID_HANDLE for an HKEY that is not open.
template <typename Fn>
LSTATUS withHandle(HKEY key, Fn fn) {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  std::optional<Handle> h = reg.lookup(key);
  if (!h) return ERROR_INVALID_HANDLE;
  return fn(reg, *h);
}

LSTATUS openOrCreate(HKEY key, LPCWSTR subKey, REGSAM access, bool create, PHKEY result, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  Path path;
  if (LSTATUS status = splitPath(subKey, path); status != ERROR_SUCCESS) return status;
  return withHandle(key, [&](Registry& reg, Handle& parent) -> LSTATUS {
    Handle opened;
    LSTATUS status = openBelow(reg, parent, path, create, effectiveAccess(access), opened, disposition);
    if (status != ERROR_SUCCESS) return status;
    reg.lastOpenAccess = access;
    *result = reg.addHandle(std::move(opened));
    return ERROR_SUCCESS;
  });
}

// Runs fn(view, handle) on the key behind an HKEY after checking the rights.
template <typename Fn>
LSTATUS withKey(HKEY key, REGSAM needed, Fn fn) {
  return withHandle(key, [&](Registry& reg, Handle& h) -> LSTATUS {
    if ((h.access & needed) != needed) return ERROR_ACCESS_DENIED;
    KeyView view = viewOf(reg, h);
    if (!view.exists() && !(h.merged && h.classesPath.empty())) return ERROR_KEY_DELETED;
    return fn(view, h);
  });
}

// Copies a value's data the way the registry does: the size alone when no
// buffer is given, ERROR_MORE_DATA (with the needed size) when it is too small.
LSTATUS copyData(const Value& v, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  if (data && !dataSize) return ERROR_INVALID_PARAMETER;
  if (type) *type = v.type;
  if (!dataSize) return ERROR_SUCCESS;
  DWORD size = static_cast<DWORD>(v.data.size());
  if (data) {
    if (*dataSize < size) {
      *dataSize = size;
      return ERROR_MORE_DATA;
    }
    if (size) std::memcpy(data, v.data.data(), size);
  }
  *dataSize = size;
  return ERROR_SUCCESS;
}

// Writes a name into a caller's buffer of *length characters (terminator included).
LSTATUS copyName(const std::wstring& name, LPWSTR buffer, LPDWORD length) {
  if (!buffer || !length) return ERROR_INVALID_PARAMETER;
  if (name.size() + 1 > *length) return ERROR_MORE_DATA;
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = L'\0';
  *length = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result) {
  return openOrCreate(key, subKey, access, false, result, nullptr);
}

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                        const SECURITY_ATTRIBUTES* security, PHKEY result, LPDWORD disposition) {
  if (reserved != 0) return ERROR_INVALID_PARAMETER;
  return openOrCreate(key, subKey, access, true, result, disposition);
}

LSTATUS RegCloseKey(HKEY key) {
  if (isPredefined(key)) return ERROR_SUCCESS;
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  reg.listings.erase(reinterpret_cast<ULONG_PTR>(key));
  return reg.handles.erase(reinterpret_cast<ULONG_PTR>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD dataSize) {
  if (reserved) return ERROR_INVALID_PARAMETER;
  return withKey(key, KEY_QUERY_VALUE, [&](const KeyView& view, const Handle&) -> LSTATUS {
    const Value* v = view.findValue(valueNameOf(valueName));
    if (!v) return ERROR_FILE_NOT_FOUND;
    return copyData(*v, type, data, dataSize);
  });
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize) {
  if (reserved != 0) return ERROR_INVALID_PARAMETER;
  if (!data && dataSize) return ERROR_INVALID_PARAMETER;
  std::wstring name = valueNameOf(valueName);
  if (name.size() > REG_MAX_VALUE_NAME) return ERROR_INVALID_PARAMETER;
  return withKey(key, KEY_SET_VALUE, [&](const KeyView& view, const Handle&) -> LSTATUS {
    Node* target = view.writeTarget();
    if (!target) return ERROR_KEY_DELETED;
    Value& v = target->setValue(name);
    v.type = type;
    v.data.assign(data, data + dataSize);
    registry().valuesChanged();
    return ERROR_SUCCESS;
  });
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
  const std::wstring name = valueNameOf(valueName);
  return withKey(key, KEY_SET_VALUE, [&](const KeyView& view, const Handle&) -> LSTATUS {
    for (const auto& node : {view.primary, view.secondary}) {
      if (!node || node->deleted || !node->removeValue(name)) continue;
      registry().valuesChanged();
      return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
  });
}

namespace {

// Deletes the key at path below a handle's key; tree deletes its sub-keys too.
LSTATUS deleteKey(HKEY key, LPCWSTR subKey, bool tree) {
  Path path;
  if (LSTATUS status = splitPath(subKey, path); status != ERROR_SUCCESS) return status;
  return withHandle(key, [&](Registry& reg, Handle& h) -> LSTATUS {
    if (path.empty()) {
      if (!tree) return ERROR_ACCESS_DENIED;  // a key cannot delete itself
      // Empties the key itself: all its sub-keys and values.
      KeyView view = viewOf(reg, h);
      if (!view.exists()) return ERROR_KEY_DELETED;
      if ((h.access & (KEY_SET_VALUE | KEY_ENUMERATE_SUB_KEYS)) != (KEY_SET_VALUE | KEY_ENUMERATE_SUB_KEYS)) {
        return ERROR_ACCESS_DENIED;
      }
      for (const auto& node : {view.primary, view.secondary}) {
        if (!node || node->deleted) continue;
        for (auto& entry : node->children) entry.second->markDeleted();
        node->children.clear();
        node->clearValues();
      }
      reg.keysChanged();
      return ERROR_SUCCESS;
    }
    Path parentPath(path.begin(), path.end() - 1);
    const std::wstring& last = path.back();
    std::vector<std::shared_ptr<Node>> parents;
    if (h.merged) {
      Path full = h.classesPath;
      full.insert(full.end(), parentPath.begin(), parentPath.end());
      auto nodes = reg.mergedNodes(full);
      // The per-user key goes first, as the classes view shows it first.
      if (nodes.first && nodes.first->child(last)) parents.push_back(nodes.first);
      else if (nodes.second && nodes.second->child(last)) parents.push_back(nodes.second);
    } else {
      if (!h.node || h.node->deleted) return ERROR_KEY_DELETED;
      auto parent = Registry::walk(h.node, parentPath);
      if (parent && parent->child(last)) parents.push_back(parent);
    }
    if (parents.empty()) return ERROR_FILE_NOT_FOUND;
    Node& parent = *parents.front();
    auto it = parent.children.find(foldCase(last));
    if (!tree && !it->second->children.empty()) return ERROR_ACCESS_DENIED;
    it->second->markDeleted();
    parent.children.erase(it);
    reg.keysChanged();
    return ERROR_SUCCESS;
  });
}

}  // namespace

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
  if (!subKey || !*subKey) return ERROR_BAD_PATHNAME;
  return deleteKey(key, subKey, false);
}

LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey) { return deleteKey(key, subKey, true); }

namespace {

// The sub-keys and the values of the key behind a handle, in the order
// the enumerations give them; kept with the handle until the registry
// changes. The caller holds the lock.
const std::vector<const Node*>& listedSubKeys(HKEY key, const KeyView& view) {
  Registry& reg = registry();
  Registry::Listing& listing = reg.listings[reinterpret_cast<ULONG_PTR>(key)];
  if (listing.keysAt != reg.keyChanges) {
    listing.keys = view.subKeys();
    listing.keysAt = reg.keyChanges;
  }
  return listing.keys;
}

const std::vector<const Value*>& listedValues(HKEY key, const KeyView& view) {
  Registry& reg = registry();
  Registry::Listing& listing = reg.listings[reinterpret_cast<ULONG_PTR>(key)];
  if (listing.valuesAt[0] != reg.keyChanges || listing.valuesAt[1] != reg.valueChanges) {
    listing.values = view.allValues();
    listing.valuesAt[0] = reg.keyChanges;
    listing.valuesAt[1] = reg.valueChanges;
  }
  return listing.values;
}

// The enumerations: copies the name of the index-th item that list
// (listedSubKeys or listedValues) gives, then runs fn(item);
// ERROR_NO_MORE_ITEMS past the last.
template <typename List, typename Fn>
LSTATUS enumerateAt(HKEY key, REGSAM needed, DWORD index, List list, LPWSTR name, LPDWORD nameLength, Fn fn) {
  return withKey(key, needed, [&](const KeyView& view, const Handle&) -> LSTATUS {
    const auto& items = list(key, view);
    if (index >= items.size()) return ERROR_NO_MORE_ITEMS;
    LSTATUS status = copyName(items[index]->name, name, nameLength);
    if (status != ERROR_SUCCESS) return status;
    return fn(*items[index]);
  });
}

}  // namespace

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved, LPWSTR keyClass,
                      LPDWORD classLength, PFILETIME lastWriteTime) {
  if (reserved) return ERROR_INVALID_PARAMETER;
  auto clearRest = [&](const Node&) -> LSTATUS {
    if (keyClass && classLength && *classLength > 0) {
      keyClass[0] = L'\0';
      *classLength = 0;
    }
    if (lastWriteTime) *lastWriteTime = FILETIME{};
    return ERROR_SUCCESS;
  };
  return enumerateAt(key, KEY_ENUMERATE_SUB_KEYS, index, listedSubKeys, name, nameLength, clearRest);
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength, LPDWORD reserved, LPDWORD type,
                      LPBYTE data, LPDWORD dataSize) {
  if (reserved) return ERROR_INVALID_PARAMETER;
  return enumerateAt(key, KEY_QUERY_VALUE, index, listedValues, valueName, valueNameLength,
                     [&](const Value& v) { return copyData(v, type, data, dataSize); });
}

LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classLength, LPDWORD reserved, LPDWORD subKeys,
                         LPDWORD maxSubKeyLength, LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength,
                         LPDWORD maxValueLength, LPDWORD securityDescriptor, PFILETIME lastWriteTime) {
  if (reserved) return ERROR_INVALID_PARAMETER;
  return withKey(key, KEY_QUERY_VALUE, [&](const KeyView& view, const Handle&) -> LSTATUS {
    const std::vector<const Node*>& keys = listedSubKeys(key, view);
    const std::vector<const Value*>& vals = listedValues(key, view);
    DWORD longestKey = 0, longestName = 0, largestData = 0;
    for (const Node* k : keys) longestKey = std::max(longestKey, static_cast<DWORD>(k->name.size()));
    for (const Value* v : vals) {
      longestName = std::max(longestName, static_cast<DWORD>(v->name.size()));
      largestData = std::max(largestData, static_cast<DWORD>(v->data.size()));
    }
    if (keyClass && classLength && *classLength > 0) keyClass[0] = L'\0';
    if (classLength) *classLength = 0;
    if (subKeys) *subKeys = static_cast<DWORD>(keys.size());
    if (maxSubKeyLength) *maxSubKeyLength = longestKey;
    if (maxClassLength) *maxClassLength = 0;
    if (values) *values = static_cast<DWORD>(vals.size());
    if (maxValueNameLength) *maxValueNameLength = longestName;
    if (maxValueLength) *maxValueLength = largestData;
    if (securityDescriptor) *securityDescriptor = 0;
    if (lastWriteTime) *lastWriteTime = FILETIME{};
    return ERROR_SUCCESS;
  });
}

// ---------------------------------------------------------------------------
// Persistence. The header line "velmora-registry 2" (or "velmora-registry
// 1", of a file written before "sub" lines were), then one record a line,
// UTF-8:
//   key <ROOT>                                        HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER or HKEY_USERS
//   sub <level> "<name>"                              a sub-key, see below
//   key <ROOT> "<name>" "<name>" ...                  a key by its whole path (version 1 writes these)
//   value "<name>" <type> text "<escaped units>"      (string types)
//   value "<name>" <type> hex <two hex digits a byte> (everything else)
//   # a comment
// A key line names a key and the keys above it, one a level, the root at
// level 0; a "sub" line of level n names a sub-key of the level n-1 key of
// the latest key line read, and takes its place at level n. So a key
// nested deep takes a line of its own name, not of its whole path. Value
// lines go to the latest key line's key. Texts are quoted with the escapes
// \\ \" \n \r \t \0 and \u{hex}.
//
// A line that cannot be read (and a comment) is kept as it stands with the
// key of the latest key line read (before the first, at the top), and is
// written back there, after the key's values. It changes none of the keys
// above; a key line that cannot be read leaves no key for the value lines
// after it.

namespace {

using zchost::fromUtf8;
using zchost::toUtf8;

constexpr const char kHeader1[] = "velmora-registry 1";
constexpr const char kHeader2[] = "velmora-registry 2";

// The characters a quoted text writes as a backslash and a letter.
struct Escape {
  wchar_t raw;
  wchar_t letter;
};
constexpr Escape kEscapes[] = {{L'\\', L'\\'}, {L'"', L'"'},  {L'\n', L'n'},
                               {L'\r', L'r'},  {L'\t', L't'}, {L'\0', L'0'}};

template <typename Pred>
const Escape* findEscape(Pred pred) {
  for (const Escape& e : kEscapes)
    if (pred(e)) return &e;
  return nullptr;
}

std::string quote(const std::wstring& text) {
  std::wstring escaped;
  escaped.reserve(text.size());
  for (wchar_t ch : text) {
    if (const Escape* e = findEscape([ch](const Escape& x) { return x.raw == ch; })) {
      escaped += L'\\';
      escaped += e->letter;
      continue;
    }
    auto code = static_cast<std::uint32_t>(ch);
    bool plain = code >= 0x20 && code != 0x7F && code < 0x110000 && !(code >= 0xD800 && code <= 0xDFFF);
    if (plain) {
      escaped += ch;
    } else {
      static const wchar_t* digits = L"0123456789abcdef";
      std::wstring hex;
      do {
        hex.insert(hex.begin(), digits[code & 0xF]);
        code >>= 4;
      } while (code);
      escaped += L"\\u{" + hex + L"}";
    }
  }
  return "\"" + toUtf8(escaped) + "\"";
}

// Reads a quoted text at pos; false for anything malformed.
bool unquote(const std::string& line, std::size_t& pos, std::wstring& out) {
  out.clear();
  while (pos < line.size() && line[pos] == ' ') ++pos;
  if (pos >= line.size() || line[pos] != '"') return false;
  std::size_t end = pos + 1;
  std::string raw;
  while (end < line.size() && line[end] != '"') {
    if (line[end] == '\\') {
      if (end + 1 >= line.size()) return false;
      raw += line[end];
      ++end;
    }
    raw += line[end];
    ++end;
  }
  if (end >= line.size()) return false;
  pos = end + 1;
  // Bytes that are no UTF-8 become U+FFFD: the text still loads.
  std::wstring text = fromUtf8(raw);
  for (std::size_t i = 0; i < text.size(); ++i) {
    wchar_t ch = text[i];
    if (ch != L'\\') {
      out += ch;
      continue;
    }
    if (++i >= text.size()) return false;
    const wchar_t letter = text[i];
    if (const Escape* e = findEscape([letter](const Escape& x) { return x.letter == letter; })) {
      out += e->raw;
      continue;
    }
    switch (letter) {
      case L'u': {
        if (i + 1 >= text.size() || text[i + 1] != L'{') return false;
        std::size_t close = text.find(L'}', i + 2);
        if (close == std::wstring::npos || close == i + 2 || close - (i + 2) > 8) return false;
        std::uint32_t code = 0;
        for (std::size_t k = i + 2; k < close; ++k) {
          wchar_t d = text[k];
          int digit = d >= L'0' && d <= L'9' ? d - L'0' : d >= L'a' && d <= L'f' ? d - L'a' + 10
                    : d >= L'A' && d <= L'F' ? d - L'A' + 10 : -1;
          if (digit < 0) return false;
          code = code << 4 | static_cast<std::uint32_t>(digit);
        }
        if (sizeof(wchar_t) == 2 && code > 0xFFFF) return false;
        out += static_cast<wchar_t>(code);
        i = close;
        break;
      }
      default: return false;
    }
  }
  return true;
}

bool readWord(const std::string& line, std::size_t& pos, std::string& word) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  std::size_t start = pos;
  while (pos < line.size() && line[pos] != ' ') ++pos;
  word = line.substr(start, pos - start);
  return !word.empty();
}

bool atEnd(const std::string& line, std::size_t pos) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\r')) ++pos;
  return pos == line.size();
}

bool isDigits(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

bool isStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Values larger than this are refused when loading (the registry's own
// guideline for a value is well under it).
constexpr std::size_t kMaxLoadedValueBytes = 1u << 20;

// Reads the lines of a registry file after its header into a new tree.
class Loader {
 public:
  explicit Loader(std::vector<zchost::RegistryFileReport::Line>& unread)
      : roots_(Registry::emptyRoots()), unread_(unread) {}

  void readLine(const std::string& line, std::size_t number) {
    if (atEnd(line, 0)) return;  // a blank line holds nothing
    if (line[0] == '#') {
      keep(line);
      return;
    }
    // The records without the carriage return of a line that ends in one.
    const bool crlf = line.back() == '\r';
    const std::string& record = crlf ? withoutReturn_.assign(line, 0, line.size() - 1) : line;
    std::size_t pos = 0;
    std::string word;
    readWord(record, pos, word);
    const bool keyLine = word == "key" || word == "sub";
    const char* why = word == "key"     ? readKey(record, pos)
                      : word == "sub"   ? readSub(record, pos)
                      : word == "value" ? readValue(record, pos)
                                        : "neither a key, a sub-key nor a value";
    if (!why) return;
    if (keyLine) current_ = nullptr;  // the values after it have no key to go to
    keep(line);
    unread_.push_back({number, why});
  }

  Roots take() { return std::move(roots_); }

 private:
  void keep(const std::string& line) {
    (chain_.empty() ? roots_.keptLines : chain_.back()->keptLines).push_back(line);
  }

  static Node* childOf(Node& parent, const std::wstring& name) {
    auto& slot = parent.children[foldCase(name)];
    if (!slot) {
      slot = std::make_shared<Node>();
      slot->name = name;
    }
    return slot.get();
  }

  static const char* readKeyName(const std::string& line, std::size_t& pos, std::wstring& name) {
    if (!unquote(line, pos, name)) return "a key name that is not a sound quoted text";
    if (name.empty() || name.size() > REG_MAX_KEY_NAME || name.find(L'\\') != std::wstring::npos)
      return "a key name that is empty, longer than 255 characters or holds a backslash";
    return nullptr;
  }

  const char* readKey(const std::string& line, std::size_t pos) {
    std::string rootName;
    readWord(line, pos, rootName);
    Node* root = rootName == "HKEY_LOCAL_MACHINE"  ? roots_.localMachine.get()
                 : rootName == "HKEY_CURRENT_USER" ? roots_.currentUser.get()
                 : rootName == "HKEY_USERS"        ? roots_.users.get()
                                                   : nullptr;
    if (!root) return "a key under none of the roots HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER and HKEY_USERS";
    Path parts;
    std::wstring part;
    while (!atEnd(line, pos)) {
      if (const char* why = readKeyName(line, pos, part)) return why;
      parts.push_back(part);
    }
    chain_.assign(1, root);
    for (const std::wstring& name : parts) chain_.push_back(childOf(*chain_.back(), name));
    current_ = chain_.back();
    return nullptr;
  }

  const char* readSub(const std::string& line, std::size_t pos) {
    std::string levelText;
    readWord(line, pos, levelText);
    if (!isDigits(levelText) || levelText.size() > 9 || std::stoul(levelText) == 0)
      return "a sub-key level that is not a number from 1";
    const std::size_t level = std::stoul(levelText);
    if (chain_.empty()) return "a sub-key with no key line above it";
    if (level > chain_.size()) return "a sub-key level deeper than the keys above it";
    std::wstring name;
    if (const char* why = readKeyName(line, pos, name)) return why;
    if (!atEnd(line, pos)) return "more after the sub-key's name";
    chain_.resize(level);
    chain_.push_back(childOf(*chain_.back(), name));
    current_ = chain_.back();
    return nullptr;
  }

  const char* readValue(const std::string& line, std::size_t pos) {
    if (!current_) return "a value with no key line above it";
    std::wstring name;
    if (!unquote(line, pos, name)) return "a value name that is not a sound quoted text";
    if (name.size() > REG_MAX_VALUE_NAME) return "a value name longer than 16383 characters";
    std::string typeText, encoding;
    readWord(line, pos, typeText);
    if (!isDigits(typeText) || typeText.size() > 10 || std::stoull(typeText) > 0xFFFFFFFFull)
      return "a type that is not a number up to 4294967295";
    const auto type = static_cast<DWORD>(std::stoull(typeText));
    readWord(line, pos, encoding);
    std::vector<BYTE> data;
    if (encoding == "text") {
      std::wstring units;
      if (!unquote(line, pos, units)) return "data that is not a sound quoted text";
      if (!atEnd(line, pos)) return "more after the value's text";
      if (units.size() * sizeof(wchar_t) > kMaxLoadedValueBytes) return "data larger than 1 MiB";
      if (!units.empty()) {
        data.resize(units.size() * sizeof(wchar_t));
        std::memcpy(data.data(), units.data(), data.size());
      }
    } else if (encoding == "hex") {
      std::string hex;
      readWord(line, pos, hex);
      if (!hex.empty() && hex.back() == '\r') hex.pop_back();
      if (!atEnd(line, pos)) return "more after the value's hexadecimal digits";
      if (hex.size() % 2 != 0) return "an odd number of hexadecimal digits";
      if (hex.size() / 2 > kMaxLoadedValueBytes) return "data larger than 1 MiB";
      auto nibble = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
      };
      data.reserve(hex.size() / 2);
      for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return "a character that is not a hexadecimal digit";
        data.push_back(static_cast<BYTE>(hi << 4 | lo));
      }
    } else {
      return "data neither as text nor as hex";
    }
    Value& v = current_->setValue(name);
    v.type = type;
    v.data = std::move(data);
    return nullptr;
  }

  Roots roots_;
  std::string withoutReturn_;
  std::vector<Node*> chain_;  // the keys of the latest key line read: the root, then one a level
  Node* current_ = nullptr;   // where value lines go
  std::vector<zchost::RegistryFileReport::Line>& unread_;
};

// Reads the header line (at most a few bytes of it): its version, 0 when
// it is no registry file's header, -1 when the file is empty.
int readHeader(std::istream& in) {
  constexpr std::size_t kLongest = 64;
  std::string first;
  int c = 0;
  while (first.size() < kLongest && (c = in.get()) != std::char_traits<char>::eof() && c != '\n') {
    first += static_cast<char>(c);
  }
  if (first.empty() && c == std::char_traits<char>::eof()) return -1;
  while (!first.empty() && (first.back() == ' ' || first.back() == '\r')) first.pop_back();
  return first == kHeader2 ? 2 : first == kHeader1 ? 1 : 0;
}

void writeValue(zchost::FileSink& sink, const Value& v) {
  sink.write("value ");
  sink.write(quote(v.name));
  sink.put(' ');
  sink.write(std::to_string(v.type));
  if (isStringType(v.type) && v.data.size() % sizeof(wchar_t) == 0) {
    std::wstring units(v.data.size() / sizeof(wchar_t), L'\0');
    if (!units.empty()) std::memcpy(units.data(), v.data.data(), v.data.size());
    sink.write(" text ");
    sink.write(quote(units));
  } else {
    static const char* digits = "0123456789abcdef";
    sink.write(" hex ");
    for (BYTE b : v.data) {
      sink.put(digits[b >> 4]);
      sink.put(digits[b & 0xF]);
    }
  }
  sink.put('\n');
}

void writeLines(zchost::FileSink& sink, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    sink.write(line);
    sink.put('\n');
  }
}

// A root and every key under it, depth first in name order, each key by a
// "sub" line of its level; no stack frame a level.
void writeTree(zchost::FileSink& sink, const Node& root, const char* rootName) {
  sink.write("key ");
  sink.write(rootName);
  sink.put('\n');
  for (const Value& v : root.values) writeValue(sink, v);
  writeLines(sink, root.keptLines);
  struct Level {
    const Node* node;
    std::map<std::wstring, std::shared_ptr<Node>>::const_iterator next;
  };
  std::vector<Level> levels{{&root, root.children.begin()}};
  while (!levels.empty()) {
    Level& top = levels.back();
    if (top.next == top.node->children.end()) {
      levels.pop_back();
      continue;
    }
    const Node& key = *top.next->second;
    ++top.next;
    sink.write("sub ");
    sink.write(std::to_string(levels.size()));
    sink.put(' ');
    sink.write(quote(key.name));
    sink.put('\n');
    for (const Value& v : key.values) writeValue(sink, v);
    writeLines(sink, key.keptLines);
    levels.push_back({&key, key.children.begin()});
  }
}

}  // namespace

namespace zchost {

void registryReset() {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  reg.reset();
}

int registryOpenHandleCount() {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  return static_cast<int>(reg.handles.size());
}

REGSAM registryLastOpenAccess() {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  return reg.lastOpenAccess;
}

int registrySaveFile(const std::string& path) {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  // Written as it is made, never whole in memory; the file on disk is
  // replaced only by a whole new one.
  return replaceFileWith(path, [&reg](FileSink& sink) {
    sink.write(kHeader2);
    sink.put('\n');
    writeLines(sink, reg.keptLines);
    writeTree(sink, *reg.localMachine, "HKEY_LOCAL_MACHINE");
    writeTree(sink, *reg.currentUser, "HKEY_CURRENT_USER");
    writeTree(sink, *reg.users, "HKEY_USERS");
  });
}

bool registryLoadFile(const std::string& path, RegistryFileReport& report) {
  report = RegistryFileReport{};
  RegularFileStream in(path);
  if (const int error = in.error()) {
    report.missing = error == ENOENT;
    report.error = fileErrorText(error);
    return false;
  }
  const int version = readHeader(in);
  if (in.error()) {
    report.error = fileErrorText(in.error());
    return false;
  }
  if (version == 0) {
    report.error = std::string("not a registry file (its first line is not \"") + kHeader2 + "\" nor \"" + kHeader1 +
                   "\")";
    return false;
  }
  Loader loader(report.unreadLines);
  std::string line;
  for (std::size_t number = 2; version > 0 && std::getline(in, line); ++number) loader.readLine(line, number);
  if (in.error()) {
    report.error = fileErrorText(in.error());
    report.unreadLines.clear();
    return false;
  }
  Roots roots = loader.take();
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  reg.install(std::move(roots));
  return true;
}

bool registrySave(const wchar_t* path) { return path && registrySaveFile(diskPath(path)) == 0; }

bool registryLoad(const wchar_t* path, int* skippedLines) {
  if (skippedLines) *skippedLines = 0;
  if (!path) return false;
  RegistryFileReport report;
  const bool loaded = registryLoadFile(diskPath(path), report);
  if (skippedLines) *skippedLines = static_cast<int>(report.unreadLines.size());
  return loaded;
}

}  // namespace zchost
