// The server's class list: one row per wrapper class in the order in which
// registration visits them. A row of a wrapper this build does not hold yet
// has no class; building a wrapper means including its header in
// class_list.cpp and naming its class in its row.
#pragma once

#include <span>
#include <vector>

#include "garment_wrapper.h"

namespace velmora::com {

// What the server knows of one wrapper class: its entry of the ATL class
// list, its identity and its rows.
struct WrapperClass {
  _ATL_OBJMAP_ENTRY entry;
  const WrapperIdentity* identity;
  std::span<const PropertyRow> rows;
};

template <class C>
WrapperClass* wrapperClassOf() {
  static WrapperClass wrapper{OBJECT_ENTRY(*C::kIdentity.clsid, C), &C::kIdentity, C::rows()};
  return &wrapper;
}

struct ServerClassRow {
  const wchar_t* wrapperClass;
  WrapperClass* (*wrapper)();
};

// The 23 rows.
std::span<const ServerClassRow> serverClassList();
// The wrapper classes, in list order.
std::vector<WrapperClass*> wrapperClasses();
// The order of the type library's interfaces and coclasses, by script id:
// the order of the class scripts, but the base blouse before the simple one.
std::span<const UINT> typeLibraryOrder();

}  // namespace velmora::com
