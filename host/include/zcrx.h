// The host's runtime-extension layer: runtime classes, their registry, the
// host heap and the abort that ends the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "zcadstd.h"
#include "zcstring.h"

class ZcRxClass;
class ZcRxObject;

using ZcRxPseudoConstructor = ZcRxObject* (*)();
using AppNameChangeFuncPtr = void (*)(const ZcRxClass* cls, wchar_t*& newAppName, int saveVer);

class ZcRxObject {
 public:
  virtual ~ZcRxObject() = default;
  virtual ZcRxClass* isA() const;

  bool isKindOf(const ZcRxClass* cls) const;
  static ZcRxClass* desc();
  // Returns this object when it is of the class, else null.
  ZcRxObject* queryX(const ZcRxClass* cls) const { return isKindOf(cls) ? const_cast<ZcRxObject*>(this) : nullptr; }
  template <typename T>
  static T* cast(const ZcRxObject* obj) {
    return obj && obj->isKindOf(T::desc()) ? static_cast<T*>(const_cast<ZcRxObject*>(obj)) : nullptr;
  }
};

// A registered runtime class. Everything given at registration is kept so
// that a test (or the drawing writer) can look at it.
class ZcRxClass : public ZcRxObject {
 public:
  ZcRxClass* isA() const override;
  static ZcRxClass* desc();

  const wchar_t* name() const { return name_.kwszPtr(); }
  const wchar_t* dxfName() const { return dxfName_.kwszPtr(); }
  const wchar_t* appName() const { return appName_.kwszPtr(); }
  // The parent given by name at registration; resolved by
  // zcrxBuildClassHierarchy (or at once when it is already registered).
  ZcRxClass* myParent() const;
  const wchar_t* parentName() const { return parentName_.kwszPtr(); }
  bool isDerivedFrom(const ZcRxClass* other) const;
  ZcRxObject* create() const { return constructor_ ? constructor_() : nullptr; }
  ZcRxPseudoConstructor constructor() const { return constructor_; }
  int dwgVersion() const { return dwgVersion_; }
  int maintenanceVersion() const { return maintenanceVersion_; }
  int proxyFlags() const { return proxyFlags_; }
  AppNameChangeFuncPtr appNameCallback() const { return callback_; }

 private:
  friend ZcRxClass* newZcRxClass(const wchar_t*, const wchar_t*, int, int, int, ZcRxPseudoConstructor, const wchar_t*,
                                 const wchar_t*, AppNameChangeFuncPtr);
  friend void deleteZcRxClass(ZcRxClass*);
  friend bool zcrxBuildClassHierarchy();
  ZcRxClass() = default;

  ZcString name_;
  ZcString parentName_;
  ZcString dxfName_;
  ZcString appName_;
  mutable ZcRxClass* parent_ = nullptr;
  int dwgVersion_ = 0;
  int maintenanceVersion_ = 0;
  int proxyFlags_ = 0;
  ZcRxPseudoConstructor constructor_ = nullptr;
  AppNameChangeFuncPtr callback_ = nullptr;
};

// Registers a class under its name; the parent is looked up by name.
// Returns null when the name is taken already (the caller checks with
// zcrxFindZcRxClass first).
ZcRxClass* newZcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion = 0,
                        int maintenanceVersion = 0, int proxyFlags = 0,
                        ZcRxPseudoConstructor pseudoConstructor = nullptr, const wchar_t* dxfName = nullptr,
                        const wchar_t* appName = nullptr, AppNameChangeFuncPtr callback = nullptr);
// The registered class of that name, or null.
ZcRxClass* zcrxFindZcRxClass(const wchar_t* className);
// Removes the class from the registry and frees it. Accepts null. Children
// whose parent is deleted first lose their parent link and stay usable.
void deleteZcRxClass(ZcRxClass* cls);
// Resolves every class's parent by name; true when all were found.
bool zcrxBuildClassHierarchy();
// Every registered class, in registration order.
std::vector<ZcRxClass*> zcrxRegisteredClasses();

namespace zchost {
// The application text of the host's own classes.
inline constexpr const wchar_t* kHostAppName = L"zchost";
// Whether an application (not the host) registered the class.
inline bool isApplicationClass(const ZcRxClass* cls) {
  return cls && cls->appName() && *cls->appName() && std::wstring(cls->appName()) != kHostAppName;
}
}  // namespace zchost

// Ends the host with the message. The handler can be replaced (tests turn
// it into an exception); the default prints the message and aborts.
[[noreturn]] void zcrx_abort(const wchar_t* format, ...);
using ZcRxAbortHandler = void (*)(const wchar_t* message);
ZcRxAbortHandler zcrxSetAbortHandler(ZcRxAbortHandler handler);

// The host heap. Objects of the database classes come from it.
void* zcHeapAlloc(void* heap, std::size_t size);
void zcHeapFree(void* heap, void* ptr);
// Number of blocks taken from the host heap and not given back.
std::size_t zcHeapLiveBlocks();

namespace zchost {
// Counts every registration and deletion of a runtime class: a class
// pointer kept from a lookup is still the registered one while the count
// is the same.
std::uint64_t classRegistryGeneration();
// While on, the host heap gives nothing (for tests of out-of-memory paths).
void setHostHeapFailing(bool failing);
}  // namespace zchost

// Class-level new and delete on the host heap, for entity classes.
#define ZCRX_HEAP_OPERATORS()                                                   \
  static void* operator new(std::size_t size) {                                 \
    void* p = zcHeapAlloc(nullptr, size);                                       \
    if (!p) throw std::bad_alloc();                                             \
    return p;                                                                   \
  }                                                                             \
  static void operator delete(void* p) { zcHeapFree(nullptr, p); }              \
  static void* operator new(std::size_t, void* where) { return where; }         \
  static void operator delete(void*, void*) {}

// Declares the runtime-class members of a class: desc(), isA() and the
// registration of the host's own classes.
#define ZCRX_DECLARE_MEMBERS(CLASS) \
 public:                            \
  static ZcRxClass* desc();         \
  ZcRxClass* isA() const override;  \
  static CLASS* cast(const ZcRxObject* obj) { return ZcRxObject::cast<CLASS>(obj); }


namespace zchost {
// The runtime class of a host-defined class, registered on first use under
// its name with the parent given by parentDesc. The class is cached in slot;
// when the class is deleted from the registry the slot is cleared, so the
// next call registers it again instead of handing out a freed class.
ZcRxClass* hostClass(ZcRxClass*& slot, const wchar_t* name, ZcRxClass* (*parentDesc)(), const wchar_t* dxfName,
                     ZcRxPseudoConstructor constructor);
// A pseudo-constructor that makes a default-constructed T.
template <typename T>
ZcRxObject* hostConstruct() { return new T(); }
}  // namespace zchost

// Defines desc() and isA() of a host class declared with
// ZCRX_DECLARE_MEMBERS. NAME and DXFNAME are string literals (narrow or
// wide), e.g. ZCRX_DEFINE_MEMBERS(ZcDbLine, ZcDbEntity, "AcDbLine", "LINE").
// Place it in the class's .cpp file at global scope (CLASS unqualified); the
// class is registered when the library loads, and again on first use should
// it have been deleted from the registry since. The class has no
// pseudo-constructor; ZCRX_DEFINE_MEMBERS_CONS gives it one that makes a
// default-constructed object (the class must be default-constructible).
#define ZCRX_DEFINE_MEMBERS_WITH(CLASS, PARENT, NAME, DXFNAME, CONSTRUCTOR)                  \
  ZcRxClass* CLASS::desc() {                                                                 \
    static ZcRxClass* slot = nullptr;                                                        \
    return zchost::hostClass(slot, L"" NAME, &PARENT::desc, L"" DXFNAME, CONSTRUCTOR);       \
  }                                                                                          \
  ZcRxClass* CLASS::isA() const { return CLASS::desc(); }                                  \
  namespace {                                                                                \
  [[maybe_unused]] const bool zcrxLoadRegistration_##CLASS = CLASS::desc() != nullptr;     \
  }
#define ZCRX_DEFINE_MEMBERS(CLASS, PARENT, NAME, DXFNAME) \
  ZCRX_DEFINE_MEMBERS_WITH(CLASS, PARENT, NAME, DXFNAME, nullptr)
#define ZCRX_DEFINE_MEMBERS_CONS(CLASS, PARENT, NAME, DXFNAME) \
  ZCRX_DEFINE_MEMBERS_WITH(CLASS, PARENT, NAME, DXFNAME, &zchost::hostConstruct<CLASS>)
