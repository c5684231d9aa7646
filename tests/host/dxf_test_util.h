// Shared helpers of the DXF drawing tests: model space, appending, and
// writing and reading whole drawings in memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "zcdb.h"
#include "zcdxfdoc.h"

namespace dxftest {

inline ZcDbObjectIdArray modelSpace(ZcDbDatabase* db) {
  ZcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(zcdbOpenObject(model, db->modelSpaceId(), ZcDb::kForRead), Zcad::eOk);
  ZcDbObjectIdArray ids = model ? model->entityIds() : ZcDbObjectIdArray();
  if (model) model->close();
  return ids;
}

// Appends the entity to model space and closes it; its id in id, when given.
inline void append(ZcDbDatabase* db, ZcDbEntity* ent, ZcDbObjectId* id = nullptr) {
  ZcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(zcdbOpenObject(model, db->modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
  ZcDbObjectId made;
  ASSERT_EQ(model->appendZcDbEntity(made, ent), Zcad::eOk);
  model->close();
  ent->close();
  if (id) *id = made;
}

inline std::string write(ZcDbDatabase* db) {
  std::ostringstream out;
  EXPECT_EQ(zchost::writeDxfDrawing(db, out), Zcad::eOk);
  return out.str();
}

inline std::unique_ptr<ZcDbDatabase> read(const std::string& text, zchost::DxfReadReport& report) {
  std::istringstream in(text);
  return zchost::readDxfDrawing(in, report);
}

}  // namespace dxftest
