#include "dbops.h"

#include <new>
#include <utility>

#include "printer.h"

namespace {

ZcDbDatabase* workingDatabase() { return zcdbHostApplicationServices()->workingDatabase(); }

// A new entity on the host heap; null when there is no memory for it.
template <typename T, typename... Args>
T* make(Args&&... args) {
  try {
    return new T(std::forward<Args>(args)...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// After an append: on success the id is written and the entity closed (the
// close's status is the result); on failure the entity is deleted.
Zcad::ErrorStatus finish(ZcDbEntity* entity, Zcad::ErrorStatus appended, ZcDbObjectId& id) {
  if (appended != Zcad::eOk) {
    delete entity;
    return appended;
  }
  id = entity->objectId();
  return entity->close();
}

ZcDbObjectId idOf(const ZcDbBlockTableRecord* record) { return record ? record->objectId() : ZcDbObjectId::kNull; }

ZcGePoint3d flat(double x, double y) { return ZcGePoint3d(x, y, 0.0); }

}  // namespace

// ---------------------------------------------------------------- spaces

Zcad::ErrorStatus openModelSpaceForWrite(ZcDbBlockTable* table, ZcDbDatabase*, ZcDbBlockTableRecord*& record) {
  record = nullptr;
  if (!table) return kDbNoModelSpace;
  ZcDbObjectId id;
  const Zcad::ErrorStatus es = table->getAt(ZCDB_MODEL_SPACE, id);
  if (es != Zcad::eOk) return es;
  return zcdbOpenObject(record, id, ZcDb::kForWrite);
}

Zcad::ErrorStatus modelSpaceIdOf(ZcDbBlockTable* table, ZcDbDatabase*, ZcDbObjectId& id) {
  if (!table) return kDbNoModelSpace;
  return table->getAt(ZCDB_MODEL_SPACE, id);
}

ZcDbBlockTableRecord* modelSpaceForWrite() {
  ZcDbDatabase* db = workingDatabase();
  ZcDbBlockTable* table = nullptr;
  if (!db || db->getBlockTable(table, ZcDb::kForRead) != Zcad::eOk || !table) return nullptr;
  ZcDbBlockTableRecord* record = nullptr;
  openModelSpaceForWrite(table, db, record);
  table->close();
  return record;
}

ZcDbObjectId modelSpaceId() {
  ZcDbDatabase* db = workingDatabase();
  ZcDbBlockTable* table = nullptr;
  if (!db || db->getBlockTable(table, ZcDb::kForRead) != Zcad::eOk || !table) return ZcDbObjectId::kNull;
  ZcDbObjectId id;
  if (modelSpaceIdOf(table, db, id) != Zcad::eOk) id = ZcDbObjectId::kNull;
  table->close();
  return id;
}

// ---------------------------------------------------------------- appending

Zcad::ErrorStatus appendToOwner(ZcDbEntity* entity, ZcDbObjectId ownerId) {
  if (!entity) return kDbNullEntity;
  if (ownerId.isNull()) {
    if (ZcDbDatabase* db = workingDatabase()) {
      const ZcDbObjectId current = db->currentSpaceId();
      ZcDbObject* space = nullptr;
      if (zcdbOpenZcDbObject(space, current, ZcDb::kForRead) == Zcad::eOk) {
        if (space->isKindOf(ZcDbBlockTableRecord::desc())) ownerId = current;
        space->close();
      }
    }
  }
  ZcDbObject* owner = nullptr;
  Zcad::ErrorStatus es = zcdbOpenZcDbObject(owner, ownerId, ZcDb::kForWrite);
  if (es != Zcad::eOk) return es;
  auto* record = ZcDbBlockTableRecord::cast(owner);
  if (!record) {
    owner->close();
    return kDbOwnerNotBlockRecord;
  }
  ZcDbObjectId id;
  es = record->appendZcDbEntity(id, entity);
  record->close();
  return es;
}

Zcad::ErrorStatus appendToRecord(ZcDbEntity* entity, ZcDbBlockTableRecord* record) {
  if (!entity) {
    printBool(true);
    return kDbNullEntity;
  }
  if (!record) {
    record = modelSpaceForWrite();
    if (!record) return kDbNoModelSpace;
  } else if (!record->isWriteEnabled()) {
    ZcDbBlockTableRecord* reopened = nullptr;
    const Zcad::ErrorStatus es = zcdbOpenObject(reopened, record->objectId(), ZcDb::kForWrite);
    if (es != Zcad::eOk) return es;
    record = reopened;
  }
  ZcDbObjectId id;
  const Zcad::ErrorStatus es = record->appendZcDbEntity(id, entity);
  // A record outside any database is the caller's; closing would end it.
  if (!record->isNewObject()) record->close();
  return es;
}

// ---------------------------------------------------------------- creating

namespace {

// Appends the new entity to the record (model space when null) or to the
// owner (the current space when null) and finishes it; no entity (there was
// no memory for it) gives the status for that.
Zcad::ErrorStatus fileNew(ZcDbEntity* entity, Zcad::ErrorStatus noEntity, ZcDbObjectId& id,
                          ZcDbBlockTableRecord* owner) {
  if (!entity) return noEntity;
  return finish(entity, appendToRecord(entity, owner), id);
}
Zcad::ErrorStatus fileNew(ZcDbEntity* entity, Zcad::ErrorStatus noEntity, ZcDbObjectId& id, ZcDbObjectId ownerId) {
  if (!entity) return noEntity;
  return finish(entity, appendToOwner(entity, ownerId), id);
}

}  // namespace

Zcad::ErrorStatus createLine(const ZcGePoint3d& start, const ZcGePoint3d& end, ZcDbObjectId& id, ZcDbObjectId ownerId) {
  auto* line = make<ZcDbLine>();
  if (!line) return kDbNullEntity;
  line->setStartPoint(start);
  line->setEndPoint(end);
  return finish(line, appendToOwner(line, ownerId), id);
}

Zcad::ErrorStatus createLine2d(const ZcGePoint2d& start, const ZcGePoint2d& end, ZcDbObjectId& id,
                               ZcDbBlockTableRecord* owner) {
  return createLine(flat(start.x, start.y), flat(end.x, end.y), id, idOf(owner));
}

Zcad::ErrorStatus createLine2d(const ZcGePoint3d& start, const ZcGePoint3d& end, ZcDbObjectId& id,
                               ZcDbBlockTableRecord* owner) {
  return createLine(flat(start.x, start.y), flat(end.x, end.y), id, idOf(owner));
}

Zcad::ErrorStatus createCircle(const ZcGePoint3d& center, double radius, ZcDbObjectId& id,
                               ZcDbBlockTableRecord* owner) {
  auto* circle = make<ZcDbCircle>();
  if (!circle) return kDbNullEntity;
  circle->setCenter(center);
  circle->setRadius(radius);
  return finish(circle, appendToRecord(circle, owner), id);
}

Zcad::ErrorStatus createArc(const ZcGePoint3d& center, double radius, double startAngle, double endAngle,
                            ZcDbObjectId& id, ZcDbBlockTableRecord* owner) {
  return fileNew(make<ZcDbArc>(center, radius, startAngle, endAngle), kDbNullEntity, id, owner);
}

namespace {

ZcDbMText* newMText(const CString& text, const ZcGePoint3d& location, double height) {
  auto* mtext = make<ZcDbMText>();
  if (!mtext) return nullptr;
  mtext->setDatabaseDefaults();
  mtext->setContents(text);
  mtext->setLocation(location);
  mtext->setTextHeight(height);
  return mtext;
}

ZcDbText* newText(const CString& text, const ZcGePoint3d& position, double height) {
  auto* t = make<ZcDbText>();
  if (!t) return nullptr;
  t->setDatabaseDefaults();
  t->setTextString(text);
  t->setHeight(height);
  t->setPosition(position);
  return t;
}

}  // namespace

Zcad::ErrorStatus createMText(const CString& text, const ZcGePoint3d& location, double height, ZcDbObjectId& id,
                              ZcDbBlockTableRecord* owner) {
  return fileNew(newMText(text, location, height), kDbTextNotCreated, id, owner);
}

Zcad::ErrorStatus createMTextIn(const CString& text, const ZcGePoint3d& location, double height, ZcDbObjectId& id,
                                ZcDbObjectId ownerId) {
  return fileNew(newMText(text, location, height), kDbTextNotCreated, id, ownerId);
}

Zcad::ErrorStatus createText(const CString& text, const ZcGePoint3d& position, double height, ZcDbObjectId& id,
                             ZcDbBlockTableRecord* owner) {
  return fileNew(newText(text, position, height), kDbTextNotCreated, id, owner);
}

Zcad::ErrorStatus createTextIn(const CString& text, const ZcGePoint3d& position, double height, ZcDbObjectId& id,
                               ZcDbObjectId ownerId) {
  return fileNew(newText(text, position, height), kDbTextNotCreated, id, ownerId);
}

Zcad::ErrorStatus createPoint(const ZcGePoint3d& point, ZcDbObjectId& id, ZcDbBlockTableRecord* owner) {
  return fileNew(make<ZcDbPoint>(point), kDbNullEntity, id, owner);
}

Zcad::ErrorStatus createPointIn(const ZcGePoint3d& point, ZcDbObjectId& id, ZcDbObjectId ownerId) {
  auto* p = make<ZcDbPoint>(point);
  if (p) p->setDatabaseDefaults();
  return fileNew(p, kDbNullEntity, id, ownerId);
}

Zcad::ErrorStatus createPoint2d(const ZcGePoint2d& point, ZcDbObjectId& id, ZcDbBlockTableRecord* owner) {
  return createPoint(flat(point.x, point.y), id, owner);
}

Zcad::ErrorStatus createPoints(ZcGePoint3dArray points, ZcDbObjectIdArray& ids, int) {
  for (const ZcGePoint3d& point : points) {
    ZcDbObjectId id;
    const Zcad::ErrorStatus es = createPoint(point, id, nullptr);
    if (es != Zcad::eOk) return es;
    ids.append(id);
  }
  return Zcad::eOk;
}

Zcad::ErrorStatus createPolyline(ZcGePoint2dArray points, ZcDbObjectId& id, ZcDbObjectId ownerId) {
  return createPolylineWithBulges(std::move(points), ZcGeDoubleArray(), id, ownerId);
}

Zcad::ErrorStatus createPolylineWithBulges(ZcGePoint2dArray points, ZcGeDoubleArray bulges, ZcDbObjectId& id,
                                           ZcDbObjectId ownerId) {
  if (points.isEmpty()) return kDbNothingToCreate;
  auto* polyline = make<ZcDbPolyline>(static_cast<unsigned>(points.length()));
  if (!polyline) return kDbNullEntity;
  for (int i = 0; i < points.length(); ++i) {
    const Zcad::ErrorStatus es = polyline->addVertexAt(static_cast<unsigned>(i), points[i], 0.0, -1.0, -1.0);
    if (es != Zcad::eOk) {
      delete polyline;
      return es;
    }
  }
  for (int j = 0; j < bulges.length() && j < points.length(); ++j) {
    polyline->setBulgeAt(static_cast<unsigned>(j), bulges[j]);
  }
  return finish(polyline, appendToOwner(polyline, ownerId), id);
}

Zcad::ErrorStatus createAlignedDimension(const ZcGePoint3d& p1, const ZcGePoint3d& p2, ZcDbObjectId& id,
                                         ZcDbObjectId ownerId) {
  const ZcGePoint3d middle = p1 + (p2 - p1) * 0.5;
  const ZcGePoint3d dimLine = middle + (p2 - p1).normal().perpVector();
  return createAlignedDimensionAt(p1, p2, dimLine, id, ownerId);
}

Zcad::ErrorStatus createAlignedDimensionAt(const ZcGePoint3d& p1, const ZcGePoint3d& p2,
                                           const ZcGePoint3d& dimLinePoint, ZcDbObjectId& id, ZcDbObjectId ownerId) {
  auto* dim = make<ZcDbAlignedDimension>();
  if (!dim) return kDbNullEntity;
  dim->setDatabaseDefaults();
  dim->setXLine1Point(p1);
  dim->setXLine2Point(p2);
  dim->setDimLinePoint(dimLinePoint);
  const Zcad::ErrorStatus es = appendToOwner(dim, ownerId);
  id = dim->objectId();
  // Closing a dimension that did not get into the drawing ends it.
  dim->close();
  return es;
}

// ---------------------------------------------------------------- existing entities

Zcad::ErrorStatus appendEntities(ZcDbVoidPtrArray entities, ZcDbObjectIdArray& ids, ZcDbObjectId ownerId) {
  for (void* element : entities) {
    ZcDbEntity* entity = element ? ZcDbEntity::cast(static_cast<ZcRxObject*>(element)) : nullptr;
    const Zcad::ErrorStatus es = appendToOwner(entity, ownerId);
    if (es != Zcad::eOk) {
      printErrorStatus(es);
      return es;
    }
    ids.append(entity->objectId());
    entity->close();
  }
  return Zcad::eOk;
}

Zcad::ErrorStatus cloneEntity(ZcDbObjectId sourceId, ZcDbObjectId& id, ZcDbObjectId ownerId) {
  ZcDbEntity* source = nullptr;
  Zcad::ErrorStatus es = zcdbOpenZcDbEntity(source, sourceId, ZcDb::kForRead);
  if (es != Zcad::eOk) return es;
  ZcRxObject* copy = source->clone();
  source->close();
  ZcDbEntity* entity = ZcDbEntity::cast(copy);
  if (!entity) {
    delete copy;
    return kDbNothingToCreate;
  }
  return finish(entity, appendToOwner(entity, ownerId), id);
}

Zcad::ErrorStatus cloneEntities(ZcDbObjectIdArray sourceIds, ZcDbObjectIdArray& ids, ZcDbObjectId ownerId) {
  for (const ZcDbObjectId& source : sourceIds) {
    ZcDbObjectId copy;
    if (!source.isValid() || cloneEntity(source, copy, ownerId) != Zcad::eOk) copy = ZcDbObjectId::kNull;
    ids.append(copy);
  }
  return Zcad::eOk;
}
