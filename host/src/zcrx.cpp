// Runtime classes, their registry, the host heap and the host's abort.
#include "zcrx.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace {

// The one registry of the process. It is created on first use and never
// destroyed, so that classes can be looked up from static initialisers and
// destructors of any library in any order.
// Names are hashed as views, so that a lookup by any text makes no string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::wstring_view name) const { return std::hash<std::wstring_view>{}(name); }
};

struct Registry {
  std::recursive_mutex mutex;
  std::vector<ZcRxClass*> order;  // registration order
  std::unordered_map<std::wstring, ZcRxClass*, NameHash, std::equal_to<>> byName;
  std::map<const ZcRxClass*, ZcRxClass**> slots;  // cache of a host class, cleared when it is deleted
  std::uint64_t generation = 0;
};

Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

ZcRxClass* findLocked(Registry& r, const wchar_t* name) {
  if (!name) return nullptr;
  auto it = r.byName.find(std::wstring_view(name));
  return it == r.byName.end() ? nullptr : it->second;
}

void defaultAbortHandler(const wchar_t* message) {
  std::string text = zchost::toUtf8(message ? message : L"");
  std::fprintf(stderr, "zcrx_abort: %s\n", text.c_str());
  std::fflush(stderr);
  std::abort();
}

std::atomic<ZcRxAbortHandler> gAbortHandler{&defaultAbortHandler};
std::atomic<std::size_t> gLiveBlocks{0};

}  // namespace

// ------------------------------------------------------------- ZcRxObject

ZcRxClass* ZcRxObject::desc() {
  static ZcRxClass* slot = nullptr;
  return zchost::hostClass(slot, L"AcRxObject", nullptr, L"", nullptr);
}

ZcRxClass* ZcRxObject::isA() const { return ZcRxObject::desc(); }

bool ZcRxObject::isKindOf(const ZcRxClass* cls) const {
  const ZcRxClass* mine = isA();
  return cls && mine && mine->isDerivedFrom(cls);
}

// ------------------------------------------------------------- ZcRxClass

ZcRxClass* ZcRxClass::desc() {
  static ZcRxClass* slot = nullptr;
  return zchost::hostClass(slot, L"AcRxClass", &ZcRxObject::desc, L"", nullptr);
}

ZcRxClass* ZcRxClass::isA() const { return ZcRxClass::desc(); }

namespace {
// The root classes are in the registry as soon as the library is loaded.
[[maybe_unused]] const bool gRootsRegistered = ZcRxObject::desc() && ZcRxClass::desc();
}  // namespace

ZcRxClass* ZcRxClass::myParent() const {
  if (!parent_ && !parentName_.isEmpty()) {
    // The parent was not registered yet (or was deleted): look it up again.
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    ZcRxClass* found = findLocked(r, parentName_.kwszPtr());
    if (found != this) parent_ = found;
  }
  return parent_;
}

bool ZcRxClass::isDerivedFrom(const ZcRxClass* other) const {
  if (!other) return false;
  // Parents are linked by name, so a chain could loop; no chain is longer
  // than the number of registered classes.
  std::size_t bound;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    bound = r.order.size() + 1;
  }
  const ZcRxClass* cls = this;
  for (std::size_t step = 0; cls && step <= bound; ++step) {
    if (cls == other) return true;
    cls = cls->myParent();
  }
  return false;
}

ZcRxClass* newZcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, ZcRxPseudoConstructor pseudoConstructor,
                        const wchar_t* dxfName, const wchar_t* appName, AppNameChangeFuncPtr callback) {
  if (!className || !*className) return nullptr;
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (findLocked(r, className)) return nullptr;
  ZcRxClass* cls = new ZcRxClass();
  cls->name_ = className;
  cls->parentName_ = parentClassName ? parentClassName : L"";
  cls->dxfName_ = dxfName ? dxfName : L"";
  cls->appName_ = appName ? appName : L"";
  cls->dwgVersion_ = dwgVersion;
  cls->maintenanceVersion_ = maintenanceVersion;
  cls->proxyFlags_ = proxyFlags;
  cls->constructor_ = pseudoConstructor;
  cls->callback_ = callback;
  cls->parent_ = findLocked(r, parentClassName);
  r.order.push_back(cls);
  r.byName.emplace(className, cls);
  ++r.generation;
  return cls;
}

ZcRxClass* zcrxFindZcRxClass(const wchar_t* className) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return findLocked(r, className);
}

void deleteZcRxClass(ZcRxClass* cls) {
  if (!cls) return;
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = std::find(r.order.begin(), r.order.end(), cls);
  if (it == r.order.end()) return;  // not one of ours (or deleted already): leave it alone
  r.order.erase(it);
  r.byName.erase(cls->name_.str());
  if (auto slot = r.slots.find(cls); slot != r.slots.end()) {
    *slot->second = nullptr;
    r.slots.erase(slot);
  }
  // Children keep their parent's name and find it again when it comes back.
  for (ZcRxClass* other : r.order)
    if (other->parent_ == cls) other->parent_ = nullptr;
  ++r.generation;
  delete cls;
}

std::uint64_t zchost::classRegistryGeneration() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.generation;
}

bool zcrxBuildClassHierarchy() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  bool all = true;
  for (ZcRxClass* cls : r.order) {
    if (cls->parentName_.isEmpty()) continue;
    ZcRxClass* parent = findLocked(r, cls->parentName_.kwszPtr());
    if (parent == cls) parent = nullptr;
    cls->parent_ = parent;
    if (!parent) all = false;
  }
  return all;
}

std::vector<ZcRxClass*> zcrxRegisteredClasses() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.order;
}

ZcRxClass* zchost::hostClass(ZcRxClass*& slot, const wchar_t* name, ZcRxClass* (*parentDesc)(), const wchar_t* dxfName,
                             ZcRxPseudoConstructor constructor) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (slot) return slot;
  ZcRxClass* cls = findLocked(r, name);
  if (!cls) {
    ZcRxClass* parent = parentDesc ? parentDesc() : nullptr;
    cls = newZcRxClass(name, parent ? parent->name() : nullptr, 0, 0, 0, constructor, dxfName, zchost::kHostAppName);
  }
  if (cls) {
    slot = cls;
    r.slots[cls] = &slot;
  }
  return cls;
}

// ------------------------------------------------------------- abort

void zcrx_abort(const wchar_t* format, ...) {
  std::wstring message;
  if (format) {
    va_list args;
    va_start(args, format);
    message = zchost::formatWide(format, args);
    va_end(args);
  }
  ZcRxAbortHandler handler = gAbortHandler.load();
  if (handler) handler(message.c_str());
  // A handler that returns does not keep the host alive.
  defaultAbortHandler(message.c_str());
  std::abort();
}

ZcRxAbortHandler zcrxSetAbortHandler(ZcRxAbortHandler handler) {
  return gAbortHandler.exchange(handler ? handler : &defaultAbortHandler);
}

// ------------------------------------------------------------- heap

namespace {
std::atomic<bool> gHeapFailing{false};
}  // namespace

void zchost::setHostHeapFailing(bool failing) { gHeapFailing = failing; }

void* zcHeapAlloc(void* /*heap*/, std::size_t size) {
  if (gHeapFailing) return nullptr;
  void* p = std::malloc(size ? size : 1);
  if (p) ++gLiveBlocks;
  return p;
}

void zcHeapFree(void* /*heap*/, void* ptr) {
  if (!ptr) return;
  std::free(ptr);
  --gLiveBlocks;
}

std::size_t zcHeapLiveBlocks() { return gLiveBlocks.load(); }
