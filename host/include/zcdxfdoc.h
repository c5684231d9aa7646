// Whole drawings as DXF text files (release 2000, "AC1015"): the header,
// the classes of the custom entities, the tables, the blocks, the entities
// of model space and the objects. Entities are written and read through
// their own DXF filing (dxfOutFields / dxfInFields); each custom entity
// (of a class an application registered) carries its proxy graphics.
//
// Reading keeps the drawing's identity: every entity keeps its handle, the
// file's own records (tables, blocks, dictionaries) keep theirs for the
// next save, and new objects take handles above the file's handle seed, so
// that a drawing saved, read and saved again is the same file. An entity
// whose class no loaded application defines (a class the CLASSES section
// names), or that its class refuses as written by a newer version, is kept
// as a proxy entity (zcdbproxy.h) and written back as it was read.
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
  // What the reader did that is no problem, one line per class: the
  // entities kept as proxies because no application defines their class.
  std::vector<std::wstring> notes;
  int entitiesRead = 0;  // proxies included
  int entitiesSkipped = 0;
  int entitiesKeptAsProxies = 0;  // of classes no application defines
};

// Writes the drawing. Model space entities whose class has no DXF name are
// left out (and counted in skipped, when given).
Zcad::ErrorStatus writeDxfDrawing(ZcDbDatabase* db, std::ostream& out, int* skipped = nullptr);
// The file is replaced only by a whole new drawing (see zcsafefile.h): on
// any failure it keeps its old content. eFileNotFound when the file cannot
// be created, eFilerError when it cannot be written; fileError, when given,
// says why (0 on success, a failure of zcsafefile.h otherwise).
Zcad::ErrorStatus writeDxfFile(ZcDbDatabase* db, const std::string& path, int* skipped = nullptr,
                               int* fileError = nullptr);

// Reads a drawing into a new database. Returns null only when the text is
// not a DXF drawing at all; otherwise the database holds every entity that
// could be read, and the report says what could not.
std::unique_ptr<ZcDbDatabase> readDxfDrawing(std::istream& in, DxfReadReport& report);
// Reads a regular file only (a FIFO, a device or a folder is refused with
// an error), and no more of it than it holds; null when it cannot be read.
std::unique_ptr<ZcDbDatabase> readDxfFile(const std::string& path, DxfReadReport& report);

// Shortest text of a real that reads back to the same value ("C" locale).
std::string formatDxfReal(double value);

}  // namespace zchost
