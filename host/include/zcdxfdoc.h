// Whole drawings as DXF text files (release 2000, "AC1015"): the header,
// the classes of the custom entities, the tables, the blocks, the entities
// of model space and the objects. Entities are written and read through
// their own DXF filing (dxfOutFields / dxfInFields).
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "zcdb.h"

namespace zchost {

struct DxfReadReport {
  // One line per problem: what was wrong and where. A drawing with problems
  // still loads whatever could be read.
  std::vector<std::wstring> errors;
  int entitiesRead = 0;
  int entitiesSkipped = 0;
};

// Writes the drawing. Model space entities whose class has no DXF name are
// left out (and counted in skipped, when given).
Zcad::ErrorStatus writeDxfDrawing(ZcDbDatabase* db, std::ostream& out, int* skipped = nullptr);
Zcad::ErrorStatus writeDxfFile(ZcDbDatabase* db, const std::string& path, int* skipped = nullptr);

// Reads a drawing into a new database. Returns null only when the text is
// not a DXF drawing at all; otherwise the database holds every entity that
// could be read, and the report says what could not.
std::unique_ptr<ZcDbDatabase> readDxfDrawing(std::istream& in, DxfReadReport& report);
std::unique_ptr<ZcDbDatabase> readDxfFile(const std::string& path, DxfReadReport& report);

// Shortest text of a real that reads back to the same value ("C" locale).
std::string formatDxfReal(double value);

}  // namespace zchost
