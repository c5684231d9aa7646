// The editor's reactors are told of every reading of a drawing file: once
// before its objects are read, once after, with the database read into.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "zcdb.h"
#include "zcdbents.h"
#include "zcdxfdoc.h"
#include "zceditor.h"

namespace {

struct Log : ZcEditorReactor {
  void beginDxfIn(ZcDbDatabase* db) override { events.push_back({"begin", db}); }
  void abortDxfIn(ZcDbDatabase* db) override { events.push_back({"abort", db}); }
  void dxfInComplete(ZcDbDatabase* db) override { events.push_back({"complete", db}); }
  struct Event {
    std::string what;
    ZcDbDatabase* database;
  };
  std::vector<Event> events;
};

std::string drawingWithALine() {
  ZcDbDatabase db(true);
  ZcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(zcdbOpenObject(model, db.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
  auto* line = new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 1, 0));
  EXPECT_EQ(model->appendZcDbEntity(line), Zcad::eOk);
  line->close();
  model->close();
  std::ostringstream out;
  EXPECT_EQ(zchost::writeDxfDrawing(&db, out), Zcad::eOk);
  return out.str();
}

TEST(EditorReactors, AreToldOfEveryDrawingRead) {
  Log log;
  zcedEditor()->addReactor(&log);
  zcedEditor()->addReactor(&log);  // told once all the same
  const std::string text = drawingWithALine();
  for (int read = 0; read < 2; ++read) {
    std::istringstream in(text);
    zchost::DxfReadReport report;
    const std::unique_ptr<ZcDbDatabase> db = zchost::readDxfDrawing(in, report);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(report.entitiesRead, 1);
    ASSERT_EQ(log.events.size(), 2u * (read + 1));
    EXPECT_EQ(log.events[2 * read].what, "begin");
    EXPECT_EQ(log.events[2 * read + 1].what, "complete");
    EXPECT_EQ(log.events[2 * read].database, db.get());
    EXPECT_EQ(log.events[2 * read + 1].database, db.get());
  }
  // Text that is no drawing is not a reading of one.
  std::istringstream notADrawing("hello");
  zchost::DxfReadReport report;
  EXPECT_EQ(zchost::readDxfDrawing(notADrawing, report), nullptr);
  EXPECT_EQ(log.events.size(), 4u);

  zcedEditor()->removeReactor(&log);
  std::istringstream again(text);
  zchost::readDxfDrawing(again, report);
  EXPECT_EQ(log.events.size(), 4u);
}

}  // namespace
