// Writes the seed corpus of the fuzz targets: a few valid settings files,
// drawings and binary filings, made by the code they feed.
//
//   fuzz_make_seeds CORPUS_FOLDER
//
// writes CORPUS_FOLDER/fuzz_ini, fuzz_dxf and fuzz_dwg_filer.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "dynamic_grid.h"
#include "fuzz_support.h"
#include "garment_fixtures.h"
#include "zcdxfdoc.h"
#include "zcgi.h"
#include "zcproxygraphics.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string utf16le(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// Each garment's full measurement set, as the benchmarks give it (its
// section of the shipped settings file, or its inline values), by class.
const std::map<const ZcRxClass*, Measurements>& garmentSets() {
  static const std::map<const ZcRxClass*, Measurements> sets = [] {
    setDefaultsProvider(&garmentbench::cachedSection);
    std::map<const ZcRxClass*, Measurements> bySet;
    for (const garmentbench::GarmentKind& kind : garmentbench::kGarments) {
      const std::unique_ptr<DynamicGridEnt> entity(kind.makeEntity());
      Measurements set = kind.defaults();
      for (const garmentbench::Value& v : kind.inlineValues) set.set(v.key, v.value);
      bySet.emplace(entity->isA(), std::move(set));
    }
    return bySet;
  }();
  return sets;
}

// Measures a grid entity: a garment with its own set; a family base (which
// files whatever it holds) with a few keys the skirts file.
void measure(ZcDbEntity* entity) {
  DynamicGridEnt* grid = DynamicGridEnt::cast(entity);
  if (!grid) return;
  const auto& sets = garmentSets();
  if (const auto found = sets.find(grid->isA()); found != sets.end()) {
    grid->setMeasurements(found->second);
    return;
  }
  const struct {
    const wchar_t* key;
    double value;
  } values[] = {{L"ot", 700.0},  {L"ob", 960.0},  {L"obt", 960.0}, {L"obt2", 980.0}, {L"ZW", 1680.0},
                {L"ZWo", 1680.0}, {L"TD", 600.0}, {L"DS", 600.0},  {L"DS.", 600.0},  {L"dk", 10.0},
                {L"dk1", 10.0},  {L"TB", 200.0}};
  for (const auto& v : values) grid->setMeasurement(v.key, v.value);
}

// A drawing with one entity of a class no application defines, its proxy
// graphics holding a polyline, a circle, both arc forms, a text and colour
// changes.
std::string proxyGraphicsDrawing() {
  ZcGiRecordingWorldDraw draw;
  ZcGiWorldDraw& wd = draw;
  const ZcGePoint3d points[] = {{0, 0, 0}, {10, 5, 0}, {20, 0, 0}};
  wd.geometry().polyline(3, points);
  wd.subEntityTraits().setColor(41);
  wd.geometry().circle(ZcGePoint3d(5, 5, 0), 2.5, ZcGeVector3d::kZAxis);
  wd.geometry().circularArc(ZcGePoint3d(5, 5, 0), 4.0, ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 2.0);
  wd.subEntityTraits().setTrueColor(ZcCmEntityColor(10, 20, 30));
  wd.geometry().circularArc(points[0], points[1], points[2]);
  wd.geometry().text(ZcGePoint3d(0, -10, 0), ZcGeVector3d::kZAxis, ZcGeVector3d::kXAxis, 2.5, 1.0, 0.0,
                     L"Sp\u00f3dnica");
  const zchost::ProxyGraphics data = zchost::encodeProxyGraphics(draw.primitives());
  std::string text =
      "  0\nSECTION\n  2\nHEADER\n  9\n$HANDSEED\n  5\n40\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n  1\nWIDGET\n  2\nWidget\n  3\nWidgetApp\n 90\n1\n280\n0\n281\n1\n"
      "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nWIDGET\n  5\n30\n330\n2\n100\nAcDbEntity\n  8\n0\n 92\n" +
      std::to_string(data.size()) + "\n";
  for (const std::string& chunk : zchost::proxyGraphicsChunks(data)) text += "310\n" + chunk + "\n";
  text += "100\nAcDbWidget\n 40\n1.5\n  0\nENDSEC\n  0\nEOF\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_make_seeds CORPUS_FOLDER\n";
    return 2;
  }
  const fs::path corpus = argv[1];
  const std::string ini =
      "; defaults\n[BaseSkirt-Muller]\nZWo=1680\not = 700\nobt=960 ; hips\ndk1=10,5\n\n"
      "[Skirt-Bell]\nZW=1680\not=700\nob=960\na=b=c\n=5\n[broken\n";
  write(corpus / "fuzz_ini" / "utf8.ini", ini);
  write(corpus / "fuzz_ini" / "utf8_bom.ini", "\xEF\xBB\xBF" + ini);
  write(corpus / "fuzz_ini" / "utf16.ini", utf16le(ini));

  // One of every entity class, garments measured: one drawing, and each
  // entity's binary filing behind its selector byte.
  const std::vector<ZcRxClass*>& classes = fuzzsupport::entityClasses();
  ZcDbDatabase db(true);
  ZcDbBlockTableRecord* model = nullptr;
  if (zcdbOpenObject(model, db.modelSpaceId(), ZcDb::kForWrite) != Zcad::eOk) return 1;
  for (std::size_t k = 0; k < classes.size(); ++k) {
    ZcDbEntity* entity = fuzzsupport::makeEntity(static_cast<std::uint8_t>(k));
    if (!entity) continue;
    measure(entity);
    ZcDbDwgFiler filer;
    entity->dwgOutFields(&filer);
    const std::vector<unsigned char> bytes = filer.toBytes();
    std::string seed(1, static_cast<char>(k));
    seed.append(bytes.begin(), bytes.end());
    write(corpus / "fuzz_dwg_filer" / (zchost::toUtf8(classes[k]->name()) + ".bin"), seed);
    if (k == 0) write(corpus / "fuzz_dwg_filer" / "values.bin", "\xFF" + seed.substr(1));
    if (model->appendZcDbEntity(entity) == Zcad::eOk) {
      entity->close();
    } else {
      delete entity;
    }
  }
  model->close();
  std::ostringstream drawing;
  if (zchost::writeDxfDrawing(&db, drawing) != Zcad::eOk) return 1;
  write(corpus / "fuzz_dxf" / "every_class.dxf", drawing.str());

  // The same drawing where no loaded class defines the garments: every
  // garment a proxy, the measured ones with their proxy graphics.
  std::string proxies = drawing.str();
  for (const GridClassRow& row : gridClassTable()) {
    const std::string name = "\n" + zchost::toUtf8(row.dxfName) + "\n";
    const std::string unknown = "\n" + zchost::toUtf8(row.dxfName) + "OLD\n";
    for (std::size_t at = proxies.find(name); at != std::string::npos; at = proxies.find(name, at + unknown.size()))
      proxies.replace(at, name.size(), unknown);
  }
  write(corpus / "fuzz_dxf" / "proxies.dxf", proxies);
  // One garment record written by a newer version: a proxy of a known class.
  std::string newer = drawing.str();
  if (const std::size_t at = newer.find("BaseSkirt\n 40\n1.0\n"); at != std::string::npos)
    newer.replace(at, 18, "BaseSkirt\n 40\n2.0\n");
  write(corpus / "fuzz_dxf" / "newer.dxf", newer);
  // A proxy whose graphics hold every command the host draws.
  write(corpus / "fuzz_dxf" / "proxy_graphics.dxf", proxyGraphicsDrawing());
  ZcDbDatabase empty(true);
  std::ostringstream emptyDrawing;
  zchost::writeDxfDrawing(&empty, emptyDrawing);
  write(corpus / "fuzz_dxf" / "empty.dxf", emptyDrawing.str());
  return 0;
}
