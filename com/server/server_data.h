// The data the server carries: its type library, built from the wrappers'
// own rows, and its registry scripts.
#pragma once

#include <string>

#include "class_list.h"
#include "zcoleauto.h"

namespace velmora::com {

// The library VelmoraDBCom 1.0: the alias "visibiliy" of an unnamed
// enumeration (Visible = 0, Hidden = 1), then every built wrapper's
// interface and then its coclass, in the type library's order. A member's
// methods follow the 57 of the host's entity interface, one get (and put)
// per row in row order; help strings are stored in code page 1250.
const zchost::TypeLibraryData& typeLibrary();

// The braced upper-case text of a GUID.
std::wstring guidText(const GUID& guid);
// The registry scripts as the server stores them (8-bit text in code page
// 1250, lines ended by carriage return and line feed, indented with tabs):
// the application-id script, and the class script of a wrapper.
std::string appIdScript();
std::string classScript(const WrapperIdentity& identity);

}  // namespace velmora::com
