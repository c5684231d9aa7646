// The plug-in's runtime classes as the server finds them. The server does
// not link the plug-in: it asks the host's class registry by the registered
// name. A class found is kept while the registry is unchanged since, and
// looked up again after any registration or deletion, so that a class the
// plug-in deleted at its unload (and maybe registered anew) is never used
// after it was freed. A name the registry does not hold is never kept.
#pragma once

#include <cstdint>

#include "zcrx.h"

namespace velmora::com {

class RuntimeClassCache {
 public:
  explicit constexpr RuntimeClassCache(const wchar_t* name) : name_(name) {}
  ZcRxClass* get();

 private:
  const wchar_t* name_;
  ZcRxClass* class_ = nullptr;
  std::uint64_t generation_ = 0;
};

// The class "DynamicGridEnt": the server's own form of DynamicGridEnt::desc,
// which the typed open of every accessor is given.
ZcRxClass* gridEntityClass();

}  // namespace velmora::com
