// Runtime-class registration and COM class-id binding of the grid entity
// classes, written once for all of them.
//
// Every grid entity class (the entity base, the family bases and each
// garment) is registered with the host's runtime class system with the same
// values (versions 33 and 248, proxy flags 14, the application text below)
// and keeps three class-level values: its cached descriptor, the COM class id
// of its ProgID and whether that id was found. A class takes part by
//
//   1. putting VELMORA_GRID_CLASS(<C>) in its class body, which declares
//      desc, isA, cast, the two forms of rxInit, lookupComClassId,
//      subGetClassID and gridIdentity (and leaves the access public);
//   2. writing its identity once in its .cpp file:
//        VELMORA_GRID_CLASS_DEFINE(<C>, <Parent>, L"<parent literal>", L"<registered name>",
//                                  L"<DXF name>", L"<ProgID>" or nullptr, &make<C>)
//   3. giving its pseudo-constructor, as a rule
//        ZcRxObject* make<C>() { return makeGridEntity<<C>>(); }
//
// The class-id lookup runs CLSIDFromProgID and, when the ProgID is not
// registered yet, sets up the COM server and looks once more. Both calls
// belong to the plug-in frame (Windows and the server loader), so they are
// hooks here: the frame installs them with setComBindingHooks at start-up.
// Until then the lookup reports "not registered" and loading the server does
// nothing.
#pragma once

#include <cstdint>

#include "zcadstd.h"
#include "zcguid.h"
#include "zcrx.h"

// ------------------------------------------------------------- identity and state

// What the class table gives for one runtime class.
struct GridClassIdentity {
  const wchar_t* name;             // registered name, looked up by desc
  const wchar_t* parentName;       // literal parent name, used when the parent's descriptor is not found
  ZcRxClass* (*parentDesc)();      // the parent's descriptor
  const wchar_t* dxfName;
  const wchar_t* progId;           // null for a class without a COM class
  ZcRxPseudoConstructor constructor;
};

// The class-level values of one runtime class.
struct GridClassState {
  ZcRxClass* descriptor = nullptr;  // null until registration or the first successful lookup
  bool clsidFound = false;          // set by lookupComClassId
  CLSID clsid{};
};

// Registration values shared by every grid class.
constexpr int kGridClassDwgVersion = 33;
constexpr int kGridClassMaintenanceVersion = 248;
constexpr int kGridClassProxyFlags = 14;

// "VelmoraDB|Product: Wevanta |Company: Kalvorn |Website: " followed by the
// maker's web address (the build setting VELMORA_WEB_ADDRESS).
const wchar_t* gridApplicationText();
// The maker's web address alone.
const wchar_t* gridWebAddress();

// ------------------------------------------------------------- COM binding hooks

// CLSIDFromProgID: writes the class id of the ProgID; a negative result
// (an HRESULT) means the ProgID is not registered.
using ClsidFromProgIdHook = std::int32_t (*)(const wchar_t* progId, CLSID* clsid);
// Loads the COM server beside the plug-in and runs its set-up; its result is
// not used by the lookup.
using LoadComServerHook = bool (*)();

struct ComBindingHooks {
  ClsidFromProgIdHook clsidFromProgId = nullptr;  // null: nothing is registered
  LoadComServerHook loadComServer = nullptr;      // null: there is no server to load
};

inline ComBindingHooks& comBindingHooks() {
  static ComBindingHooks hooks;
  return hooks;
}
// Installs the hooks; returns the ones installed before.
inline ComBindingHooks setComBindingHooks(ComBindingHooks hooks) {
  ComBindingHooks previous = comBindingHooks();
  comBindingHooks() = hooks;
  return previous;
}

namespace gridclass {

// "Invalid class string": what the lookup answers while no hook is installed.
constexpr std::int32_t kProgIdNotRegistered = static_cast<std::int32_t>(0x800401F3u);

inline std::int32_t clsidFromProgId(const wchar_t* progId, CLSID* clsid) {
  const ClsidFromProgIdHook hook = comBindingHooks().clsidFromProgId;
  return hook ? hook(progId, clsid) : kProgIdNotRegistered;
}

inline void loadComServer() {
  const LoadComServerHook hook = comBindingHooks().loadComServer;
  if (hook) hook();
}

// ------------------------------------------------------------- the pattern

// The class's descriptor: the class the host's registry holds under the
// registered name. The first one found is cached (the registration compares
// against it). A cached descriptor that the registry no longer holds (the
// class was deleted at unload) is never handed out: desc then answers what
// the registry holds now, null when nothing.
inline ZcRxClass* desc(GridClassState& state, const GridClassIdentity& identity) {
  ZcRxClass* registered = zcrxFindZcRxClass(identity.name);
  if (!state.descriptor) state.descriptor = registered;
  return registered;
}

// Registers the class (the callback is passed on to the host):
// 1. with a cached descriptor, the registry is asked for the name: the cached
//    class itself is returned unchanged; another class of that name stops the
//    host with "Class mismatch"; no class goes on to register anew;
// 2. the parent name is the name of the parent's descriptor, else the literal;
// 3. newZcRxClass with the shared values; the new descriptor is cached.
inline ZcRxClass* rxInit(GridClassState& state, const GridClassIdentity& identity, AppNameChangeFuncPtr callback) {
  if (state.descriptor) {
    ZcRxClass* registered = zcrxFindZcRxClass(identity.name);
    // The cached class is recognised by its address and its pseudo-constructor
    // (a class registered by someone else may sit at the address of a deleted one).
    if (registered == state.descriptor && registered->constructor() == identity.constructor) return registered;
    if (registered) zcrx_abort(L"Class mismatch");
  }
  const ZcRxClass* parent = identity.parentDesc ? identity.parentDesc() : nullptr;
  const wchar_t* parentName = parent ? parent->name() : identity.parentName;
  state.descriptor = newZcRxClass(identity.name, parentName, kGridClassDwgVersion, kGridClassMaintenanceVersion,
                                  kGridClassProxyFlags, identity.constructor, identity.dxfName,
                                  gridApplicationText(), callback);
  return state.descriptor;
}

// Fills the found flag and the class id from the ProgID: one lookup; when it
// fails, the COM server is set up and the ProgID looked up once more. A class
// without a ProgID is never found.
inline bool lookupComClassId(GridClassState& state, const GridClassIdentity& identity) {
  if (!identity.progId) {
    state.clsidFound = false;
    return false;
  }
  state.clsidFound = clsidFromProgId(identity.progId, &state.clsid) >= 0;
  if (!state.clsidFound) {
    loadComServer();
    state.clsidFound = clsidFromProgId(identity.progId, &state.clsid) >= 0;
  }
  return state.clsidFound;
}

// The class-id query: 0 and the 16 bytes of the id when it was found; 1 and
// the output untouched otherwise (a null output is refused with 3).
inline Zcad::ErrorStatus classId(const GridClassState& state, CLSID* out) {
  if (!state.clsidFound) return Zcad::eNotImplementedYet;
  if (!out) return Zcad::eInvalidInput;
  *out = state.clsid;
  return Zcad::eOk;
}

}  // namespace gridclass

// The class-level operations of one grid class C (C::gridIdentity gives its
// identity); the state lives here, one per class.
template <class C>
struct GridClass {
  static GridClassState& state() {
    static GridClassState classState;
    return classState;
  }
  static ZcRxClass* desc() { return gridclass::desc(state(), C::gridIdentity()); }
  static ZcRxClass* rxInit(AppNameChangeFuncPtr callback) {
    return gridclass::rxInit(state(), C::gridIdentity(), callback);
  }
  static bool lookupComClassId() { return gridclass::lookupComClassId(state(), C::gridIdentity()); }
  static Zcad::ErrorStatus classId(CLSID* out) { return gridclass::classId(state(), out); }
};

// The pseudo-constructor of a grid class: a default-constructed C on the host
// heap; null when the allocation or the constructor fails (the memory then
// goes back to the host heap).
template <class C>
ZcRxObject* makeGridEntity() noexcept {
  try {
    return new C();
  } catch (...) {
    return nullptr;
  }
}

// Declares the class-level members of a grid class inside its body. Leaves
// the access public.
#define VELMORA_GRID_CLASS(CLASS)                                                                     \
 public:                                                                                              \
  static const GridClassIdentity& gridIdentity();                                                     \
  static ZcRxClass* desc() { return GridClass<CLASS>::desc(); }                                       \
  ZcRxClass* isA() const override { return GridClass<CLASS>::desc(); }                                \
  static CLASS* cast(const ZcRxObject* object) { return ZcRxObject::cast<CLASS>(object); }            \
  static ZcRxClass* rxInit() { return GridClass<CLASS>::rxInit(nullptr); }                            \
  static ZcRxClass* rxInit(AppNameChangeFuncPtr callback) { return GridClass<CLASS>::rxInit(callback); } \
  static bool lookupComClassId() { return GridClass<CLASS>::lookupComClassId(); }                     \
                                                                                                      \
 protected:                                                                                           \
  Zcad::ErrorStatus subGetClassID(CLSID* clsid) const override {                                      \
    assertReadEnabled();                                                                              \
    return GridClass<CLASS>::classId(clsid);                                                          \
  }                                                                                                   \
                                                                                                      \
 public:

// Defines the identity of a grid class; place it in the class's .cpp file.
// PARENT is the parent class (its desc gives the parent name), PARENT_LITERAL
// the name used when that descriptor is not found. The strings are wide
// literals; PROGID is nullptr for a class without a COM class.
#define VELMORA_GRID_CLASS_DEFINE(CLASS, PARENT, PARENT_LITERAL, NAME, DXFNAME, PROGID, CONSTRUCTOR) \
  const GridClassIdentity& CLASS::gridIdentity() {                                                   \
    static const GridClassIdentity identity{NAME, PARENT_LITERAL, &PARENT::desc, DXFNAME, PROGID, CONSTRUCTOR}; \
    return identity;                                                                                 \
  }
