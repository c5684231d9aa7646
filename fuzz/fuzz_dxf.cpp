// The DXF drawing reader on arbitrary text, with the plug-in's garment
// classes registered: whatever it reads (garments, host entities, proxies
// of classes no application defines, with the proxy graphics they carry)
// is drawn once, drawn for the proxy graphics, copied, and written again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "zcdxfdoc.h"
#include "zced.h"
#include "zcgi.h"
#include "zcproxygraphics.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::registerGridClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  zchost::DxfReadReport report;
  std::unique_ptr<ZcDbDatabase> db = zchost::readDxfDrawing(in, report);
  if (db) {
    ZcGiRecordingWorldDraw draw(kZcGiStandardDisplay);
    for (const ZcDbObjectId& id : db->objectIds()) {
      ZcDbEntity* entity = nullptr;
      if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
      entity->worldDraw(&draw);
      zchost::proxyGraphicsOf(entity);
      delete entity->clone();
      entity->close();
    }
    std::ostringstream out;
    zchost::writeDxfDrawing(db.get(), out);
  }
  zchost::clearConsole();
  return 0;
}
