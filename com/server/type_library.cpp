// The server's type library, from the wrappers' rows: see server_data.h.
#include <algorithm>

#include "atl_registrar.h"
#include "server_data.h"

namespace velmora::com {

namespace {

// The standard library of OLE Automation ({00020430-0000-0000-C000-000000000046}).
constexpr GUID kStandardOleLibrary{0x00020430, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The switch has no default, so a compiler that checks enumerations can report a newly added kind;
// a value outside the listed kinds ends as VT_EMPTY.
VARTYPE typeOf(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::kBase:
    case PropertyKind::kNormal: return VT_VARIANT;
    case PropertyKind::kMeasurement: return VT_R8;
    case PropertyKind::kFlag:
    case PropertyKind::kVisibility: return VT_BOOL;
    case PropertyKind::kColor: return VT_DISPATCH;
  }
  return VT_EMPTY;
}

// Describes a wrapper's dual interface from its property rows. Slots run on from the host's entity
// interface: with its 57 methods, a first row with get and put takes slots 57 and 58 and the next
// row starts at 59. The row order is thus part of the binary interface, and moving or inserting a
// row shifts the slots after it.
zchost::TypeLibType interfaceOf(const WrapperClass& wrapper) {
  zchost::TypeLibType t;
  t.kind = TKIND_INTERFACE;
  t.name = wrapper.identity->interfaceName;
  t.guid = *wrapper.identity->iid;
  t.flags = TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
  t.baseName = L"IZcadEntity";
  t.baseGuid = IID_IZcadEntity;
  t.baseSlots = kZcadEntityMethodCount;
  int slot = kZcadEntityMethodCount;
  for (const PropertyRow& row : wrapper.rows) {
    zchost::TypeLibFunction f;
    f.name = row.name;
    f.member = row.dispid;
    f.type = typeOf(row.kind);
    // Only colour rows have this type; they also name the interface behind the dispatch pointer.
    if (f.type == VT_DISPATCH) {
      f.interfaceId = IID_IZcadZcCmColor;
      f.interfaceName = L"IZcadZcCmColor";
    }
    // The get, then the put unless the row is get-only: one place each.
    auto add = [&](INVOKEKIND kind, const wchar_t* help) {
      // f is shared by both calls and copied into the list, so get and put differ only in kind,
      // slot and help text and keep the same name and dispatch id.
      f.kind = kind;
      f.slot = slot++;
      f.help = zchost::toCodePage1250(help);
      t.functions.push_back(f);
    };
    add(INVOKE_PROPERTYGET, row.helpGet);
    if (row.access != Access::kGetOnly) add(INVOKE_PROPERTYPUT, row.helpPut);
  }
  return t;
}

zchost::TypeLibType coclassOf(const WrapperClass& wrapper) {
  zchost::TypeLibType t;
  t.kind = TKIND_COCLASS;
  t.name = wrapper.identity->coclass;
  t.guid = *wrapper.identity->clsid;
  t.flags = TYPEFLAG_FCANCREATE;
  // Refers to the interface by name, so this must be the same name interfaceOf gives it.
  t.implemented = {{wrapper.identity->interfaceName, IMPLTYPEFLAG_FDEFAULT}};
  return t;
}

zchost::TypeLibraryData build() {
  zchost::TypeLibraryData data;
  data.name = L"VelmoraDBCom";
  data.guid = LIBID_VelmoraDBCom;
  data.majorVersion = 1;
  data.minorVersion = 0;
  data.locale = 0;
  data.nameHashLocale = 0x409;
  data.system = SYS_WIN64;
  data.imports = {{L"stdole2.tlb", kStandardOleLibrary, 2, 0}, {L"zwauto25.tlb", LIBID_ZcadAutomation, 1, 0}};
  zchost::TypeLibType alias;
  alias.kind = TKIND_ALIAS;
  alias.name = L"visibiliy";
  // An index into data.types: the enumeration stands at 1, right after the alias at 0. The order
  // of the two below must keep to it.
  alias.aliasOf = 1;
  zchost::TypeLibType choices;
  choices.kind = TKIND_ENUM;
  choices.constants = {{L"Visible", 0}, {L"Hidden", 1}};
  data.types = {alias, choices};
  std::vector<const WrapperClass*> ordered;
  const std::vector<WrapperClass*> classes = wrapperClasses();
  for (UINT script : typeLibraryOrder()) {
    // An id without a wrapper is skipped. A wrapper whose script id is not in the order list gets
    // no entry at all, so a new class needs its id there as well as its row.
    auto it = std::find_if(classes.begin(), classes.end(),
                           [script](const WrapperClass* w) { return w->identity->scriptId == script; });
    if (it != classes.end()) ordered.push_back(*it);
  }
  // All interfaces come first, then all coclasses in the same order. With 23 wrappers, the
  // interfaces take indexes 2 to 24 and the coclasses 25 to 47.
  for (const WrapperClass* w : ordered) data.types.push_back(interfaceOf(*w));
  for (const WrapperClass* w : ordered) data.types.push_back(coclassOf(*w));
  return data;
}

}  // namespace

// Built once, on first use; the module's resource list keeps this address.
const zchost::TypeLibraryData& typeLibrary() {
  static const zchost::TypeLibraryData data = build();
  return data;
}

}  // namespace velmora::com
