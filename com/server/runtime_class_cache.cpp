// The plug-in's runtime classes by name: see runtime_class_cache.h.
#include "runtime_class_cache.h"

namespace velmora::com {

ZcRxClass* RuntimeClassCache::get() {
  const std::uint64_t generation = zchost::classRegistryGeneration();
  if (class_ && generation == generation_) return class_;
  class_ = zcrxFindZcRxClass(name_);
  generation_ = generation;
  return class_;
}

ZcRxClass* gridEntityClass() {
  static RuntimeClassCache cache(L"DynamicGridEnt");
  return cache.get();
}

}  // namespace velmora::com
