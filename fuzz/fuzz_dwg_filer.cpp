// The binary filer on arbitrary bytes. The first byte chooses what reads
// the filer's values: the filer's own read operations in turn, or the
// binary reader (dwgInFields) of one entity class, the host's or a garment's.
// An entity that took the data is drawn and written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "zced.h"
#include "zcgi.h"

namespace {

// Every read operation of the filer, one after another, until the values
// run out (bounded by twice their number: a read of the wrong kind does not
// advance).
void readValues(ZcDbDwgFiler& filer) {
  const std::size_t steps = 2 * filer.size() + 2;
  for (std::size_t k = 0; k < steps; ++k) {
    filer.resetFilerStatus();
    double real = 0;
    ZcGePoint3d point;
    ZcGePoint2d point2d;
    ZcGeVector3d vector;
    ZcString text;
    Adesk::Int32 int32 = 0;
    Adesk::Int16 int16 = 0;
    Adesk::UInt32 uint32 = 0;
    bool flag = false;
    switch (k % 9) {
      case 0: filer.readDouble(&real); break;
      case 1: filer.readPoint3d(&point); break;
      case 2: filer.readPoint2d(&point2d); break;
      case 3: filer.readVector3d(&vector); break;
      case 4: filer.readString(text); break;
      case 5: filer.readInt32(&int32); break;
      case 6: filer.readInt16(&int16); break;
      case 7: filer.readUInt32(&uint32); break;
      default: filer.readBool(&flag); break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)fuzzsupport::entityClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ZcDbDwgFiler filer;
  if (!filer.fromBytes(std::vector<unsigned char>(data + 1, data + size))) return 0;
  if (data[0] == 0xFF) {
    readValues(filer);
    return 0;
  }
  ZcDbEntity* entity = fuzzsupport::makeEntity(data[0]);
  if (!entity) return 0;
  if (entity->dwgInFields(&filer) == Zcad::eOk) {
    ZcGiRecordingWorldDraw draw(kZcGiStandardDisplay);
    entity->worldDraw(&draw);
    ZcDbDwgFiler out;
    entity->dwgOutFields(&out);
  }
  delete entity;
  zchost::clearConsole();
  return 0;
}
