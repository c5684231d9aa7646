// Drawing-database operations: finding model space and the current space,
// appending new entities to an owner, creating lines, circles, arcs, texts,
// points, polylines and aligned dimensions, and copying entities.
//
// Everything works on the host's working database and follows its open and
// close protocol: what an operation opens it closes again, and a new entity
// is closed before its id is handed back. Results are host error statuses
// (0 for success). An entity that could not be appended is deleted: nothing
// of a failed operation stays in the drawing or in memory.
//
// An owner is given either as a block table record (an object pointer; null
// means model space) or as an object id (the null id means the current
// space). The record route closes the record it appended to.
#pragma once

#include "zcdb.h"
#include "zcdbents.h"
#include "zcgearrays.h"

// Statuses of the operations themselves.
inline constexpr Zcad::ErrorStatus kDbNullEntity = Zcad::eNullEntityPointer;                       // 20
inline constexpr Zcad::ErrorStatus kDbNoModelSpace = static_cast<Zcad::ErrorStatus>(221);          // model space unreachable
inline constexpr Zcad::ErrorStatus kDbOwnerNotBlockRecord = static_cast<Zcad::ErrorStatus>(34);    // owner of another kind
inline constexpr Zcad::ErrorStatus kDbTextNotCreated = static_cast<Zcad::ErrorStatus>(15);         // text not created
inline constexpr Zcad::ErrorStatus kDbNothingToCreate = Zcad::eInvalidInput;                       // 3

// ---------------------------------------------------------------- spaces

// Clears record, then opens the table's "*Model_Space" for write into it.
Zcad::ErrorStatus openModelSpaceForWrite(ZcDbBlockTable* table, ZcDbDatabase* unused, ZcDbBlockTableRecord*& record);
Zcad::ErrorStatus modelSpaceIdOf(ZcDbBlockTable* table, ZcDbDatabase* unused, ZcDbObjectId& id);
// Model space of the working database open for write (the caller closes
// it), or null.
ZcDbBlockTableRecord* modelSpaceForWrite();
// The id of model space of the working database, or the null id.
ZcDbObjectId modelSpaceId();

// ---------------------------------------------------------------- appending

// A null owner id means the current space of the working database.
Zcad::ErrorStatus appendToOwner(ZcDbEntity* entity, ZcDbObjectId ownerId);
// A null record means model space; a record that is not open for write is
// opened for write by its id. The record is closed afterwards.
Zcad::ErrorStatus appendToRecord(ZcDbEntity* entity, ZcDbBlockTableRecord* record);

// ---------------------------------------------------------------- creating

Zcad::ErrorStatus createLine(const ZcGePoint3d& start, const ZcGePoint3d& end, ZcDbObjectId& id,
                             ZcDbObjectId ownerId = ZcDbObjectId::kNull);
// Only x and y of the points are used.
Zcad::ErrorStatus createLine2d(const ZcGePoint2d& start, const ZcGePoint2d& end, ZcDbObjectId& id,
                               ZcDbBlockTableRecord* owner = nullptr);
Zcad::ErrorStatus createLine2d(const ZcGePoint3d& start, const ZcGePoint3d& end, ZcDbObjectId& id,
                               ZcDbBlockTableRecord* owner = nullptr);
Zcad::ErrorStatus createCircle(const ZcGePoint3d& center, double radius, ZcDbObjectId& id,
                               ZcDbBlockTableRecord* owner = nullptr);
Zcad::ErrorStatus createArc(const ZcGePoint3d& center, double radius, double startAngle, double endAngle,
                            ZcDbObjectId& id, ZcDbBlockTableRecord* owner = nullptr);
Zcad::ErrorStatus createMText(const CString& text, const ZcGePoint3d& location, double height, ZcDbObjectId& id,
                              ZcDbBlockTableRecord* owner = nullptr);
Zcad::ErrorStatus createMTextIn(const CString& text, const ZcGePoint3d& location, double height, ZcDbObjectId& id,
                                ZcDbObjectId ownerId = ZcDbObjectId::kNull);
Zcad::ErrorStatus createText(const CString& text, const ZcGePoint3d& position, double height, ZcDbObjectId& id,
                             ZcDbBlockTableRecord* owner = nullptr);
Zcad::ErrorStatus createTextIn(const CString& text, const ZcGePoint3d& position, double height, ZcDbObjectId& id,
                               ZcDbObjectId ownerId = ZcDbObjectId::kNull);
Zcad::ErrorStatus createPoint(const ZcGePoint3d& point, ZcDbObjectId& id, ZcDbBlockTableRecord* owner = nullptr);
Zcad::ErrorStatus createPointIn(const ZcGePoint3d& point, ZcDbObjectId& id, ZcDbObjectId ownerId = ZcDbObjectId::kNull);
Zcad::ErrorStatus createPoint2d(const ZcGePoint2d& point, ZcDbObjectId& id, ZcDbBlockTableRecord* owner = nullptr);
// One point entity per point in model space, each id appended to ids; the
// first failure ends it with its status.
Zcad::ErrorStatus createPoints(ZcGePoint3dArray points, ZcDbObjectIdArray& ids, int unused = 0);
// A polyline through the points (bulge 0, default widths); 3 for no points.
Zcad::ErrorStatus createPolyline(ZcGePoint2dArray points, ZcDbObjectId& id, ZcDbObjectId ownerId = ZcDbObjectId::kNull);
// As createPolyline, vertex j getting bulge j; bulges beyond the last vertex
// have no vertex to go to and are not used.
Zcad::ErrorStatus createPolylineWithBulges(ZcGePoint2dArray points, ZcGeDoubleArray bulges, ZcDbObjectId& id,
                                           ZcDbObjectId ownerId = ZcDbObjectId::kNull);
// The dimension line passes through the midpoint of p1 and p2 moved by the
// perpendicular of the unit direction from p1 to p2. The id is written (the
// null id when the append failed) and the entity closed either way.
Zcad::ErrorStatus createAlignedDimension(const ZcGePoint3d& p1, const ZcGePoint3d& p2, ZcDbObjectId& id,
                                         ZcDbObjectId ownerId = ZcDbObjectId::kNull);
Zcad::ErrorStatus createAlignedDimensionAt(const ZcGePoint3d& p1, const ZcGePoint3d& p2,
                                           const ZcGePoint3d& dimLinePoint, ZcDbObjectId& id,
                                           ZcDbObjectId ownerId = ZcDbObjectId::kNull);

// ---------------------------------------------------------------- existing entities

// Appends each entity (an element that is not an entity counts as null);
// the first failure is printed and returned. Appended entities are closed
// and their ids appended to ids. Entities not appended stay the caller's.
Zcad::ErrorStatus appendEntities(ZcDbVoidPtrArray entities, ZcDbObjectIdArray& ids,
                                 ZcDbObjectId ownerId = ZcDbObjectId::kNull);
// A copy of the entity appended to the owner; 3 when the copy is not an entity.
Zcad::ErrorStatus cloneEntity(ZcDbObjectId sourceId, ZcDbObjectId& id, ZcDbObjectId ownerId = ZcDbObjectId::kNull);
// cloneEntity of each valid id; the copy's id or the null id appended to
// ids for each. Returns 0.
Zcad::ErrorStatus cloneEntities(ZcDbObjectIdArray sourceIds, ZcDbObjectIdArray& ids,
                                ZcDbObjectId ownerId = ZcDbObjectId::kNull);
