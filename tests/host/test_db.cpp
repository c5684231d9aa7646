// The drawing database: ids and handles, the block table, appending
// entities, the open protocol and the entity base's common properties and
// filing.
#include <gtest/gtest.h>

#include "zcdb.h"
#include "zced.h"
#include "zchost_testing.h"

namespace {

// GoogleTest builds a new fixture for each test, so the handle numbers expected below count from a
// default drawing that nothing else has touched.
class DbTest : public testing::Test {
 protected:
  // Appends a new entity to model space and closes both; returns its id.
  ZcDbObjectId appendEntity() {
    // Write mode is required: a record open only for read refuses the append with
    // eNotOpenForWrite.
    ZcDbBlockTableRecord* ms = openModelSpace(ZcDb::kForWrite);
    auto* entity = new ZcDbEntity();
    ZcDbObjectId id;
    // EXPECT rather than ASSERT, because ASSERT macros can only be used in functions that return
    // void.
    EXPECT_EQ(ms->appendZcDbEntity(id, entity), Zcad::eOk);
    // Both closes matter to callers. They reopen the entity and model space by id, and an object
    // still open for write would answer eWasOpenForWrite.
    entity->close();
    ms->close();
    return id;
  }
  // The caller closes the record. A failed open is reported here, and the caller then gets a null
  // pointer if the open left it unset.
  ZcDbBlockTableRecord* openModelSpace(ZcDb::OpenMode mode) {
    ZcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(zcdbOpenObject(ms, db.modelSpaceId(), mode), Zcad::eOk);
    return ms;
  }

  // Declared before the database, so it is constructed first and destroyed last. Tests rely on it
  // to receive an abort as a ZcRxAbortException.
  ZcRxAbortCatcher catcher;
  ZcDbDatabase db;
};

}  // namespace

TEST_F(DbTest, DefaultDrawingHasModelAndPaperSpaceWithHandlesFromOne) {
  ZcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, ZcDb::kForRead), Zcad::eOk);
  ZcDbObjectId ms, ps;
  EXPECT_EQ(table->getAt(ZCDB_MODEL_SPACE, ms), Zcad::eOk);
  EXPECT_EQ(table->getAt(ZCDB_PAPER_SPACE, ps), Zcad::eOk);
  EXPECT_EQ(table->getAt(L"*model_space", ms), Zcad::eOk);  // table names ignore case
  // Starts as a valid id, so the null check below proves that a failed lookup clears its output
  // instead of leaving the old value.
  ZcDbObjectId missing = ms;
  EXPECT_EQ(table->getAt(L"Nope", missing), Zcad::eKeyNotFound);
  EXPECT_TRUE(missing.isNull());
  EXPECT_TRUE(table->has(ZCDB_PAPER_SPACE));
  EXPECT_EQ(table->records().size(), 2u);
  EXPECT_EQ(table->close(), Zcad::eOk);

  EXPECT_EQ(db.modelSpaceId(), ms);
  EXPECT_EQ(db.currentSpaceId(), ms);
  // The default objects take handles in order: block table 1, model space 2, paper space 3. The
  // seed is the next free handle, hence 4.
  EXPECT_EQ(db.blockTableId().handle().value(), 1u);
  EXPECT_EQ(ms.handle().value(), 2u);
  EXPECT_EQ(ps.handle().value(), 3u);
  EXPECT_EQ(db.handseed().value(), 4u);
  EXPECT_EQ(db.getObjectId(ZcDbHandle(3)), ps);
  EXPECT_TRUE(db.getObjectId(ZcDbHandle(99)).isNull());
  EXPECT_EQ(ms.database(), &db);

  ZcDbObjectId line = appendEntity();
  EXPECT_EQ(line.handle().value(), 4u);
  EXPECT_EQ(db.handseed().value(), 5u);
  // Three default objects plus the new entity make four ids, listed in handle order, so index i
  // holds handle i + 1.
  ZcDbObjectIdArray ids = db.objectIds();
  ASSERT_EQ(ids.length(), 4);
  for (int i = 0; i < ids.length(); ++i) EXPECT_EQ(ids[i].handle().value(), Adesk::UInt64(i + 1));
}

TEST_F(DbTest, AppendGivesTheEntityAnIdAndKeepsItOpenForWrite) {
  ZcDbBlockTableRecord* ms = openModelSpace(ZcDb::kForWrite);
  auto* entity = new ZcDbEntity();
  ZcDbObjectId id;
  ASSERT_EQ(ms->appendZcDbEntity(id, entity), Zcad::eOk);
  EXPECT_TRUE(id.isValid());
  EXPECT_EQ(entity->objectId(), id);
  EXPECT_EQ(entity->ownerId(), ms->objectId());
  EXPECT_EQ(entity->database(), &db);
  EXPECT_TRUE(entity->isWriteEnabled());
  // The entity got its id from the first append and cannot be added twice. The refused call adds
  // nothing, so the record still lists one entity below.
  EXPECT_EQ(ms->appendZcDbEntity(id, entity), Zcad::eInvalidInput);  // not new any more
  EXPECT_EQ(ms->appendZcDbEntity(id, nullptr), Zcad::eNullEntityPointer);
  EXPECT_EQ(entity->close(), Zcad::eOk);
  // The pointer may still be used after the close, because the database now owns the entity.
  EXPECT_EQ(entity->openMode(), ZcDb::kNotOpen);
  EXPECT_EQ(ms->entityIds().length(), 1);
  ms->close();

  // A record open only for read takes nothing.
  ms = openModelSpace(ZcDb::kForRead);
  auto* other = new ZcDbEntity();
  EXPECT_EQ(ms->appendZcDbEntity(other), Zcad::eNotOpenForWrite);
  // The refused entity is still new and belongs to no database, so this close deletes it.
  other->close();
  ms->close();
}

TEST_F(DbTest, ObjectsAndFileRecordsKeepTheHandlesADrawingGivesThem) {
  // An entity under the handle a drawing gives it; the seed moves above it.
  ZcDbBlockTableRecord* ms = openModelSpace(ZcDb::kForWrite);
  auto* kept = new ZcDbEntity();
  ZcDbObjectId id;
  // The handle lies well above the seed of 4. The seed jumps to 0x41, and the free numbers from 4
  // to 0x3F are passed over.
  ASSERT_EQ(ms->appendZcDbEntity(id, kept, ZcDbHandle(0x40)), Zcad::eOk);
  kept->close();
  EXPECT_EQ(id.handle().value(), 0x40u);
  EXPECT_EQ(db.handseed().value(), 0x41u);
  // One entity goes through two refusals and is then accepted, which shows that a refused append
  // leaves it new.
  auto* clash = new ZcDbEntity();
  EXPECT_EQ(ms->appendZcDbEntity(id, clash, ZcDbHandle(0x40)), Zcad::eDuplicateKey);
  EXPECT_EQ(ms->appendZcDbEntity(id, clash, ZcDbHandle(2)), Zcad::eDuplicateKey);  // model space's
  // Without a requested handle the append uses the seed, 0x41, and moves the seed on to 0x42.
  ASSERT_EQ(ms->appendZcDbEntity(id, clash), Zcad::eOk);  // the next free one
  clash->close();
  EXPECT_EQ(id.handle().value(), 0x41u);
  ms->close();

  // Model space takes another handle; its id stays the same.
  const ZcDbObjectId model = db.modelSpaceId();
  // 0x41 now belongs to the entity appended last, and a null handle is no handle to move to. Both
  // are refused before the valid change below.
  EXPECT_EQ(db.setObjectHandle(model, ZcDbHandle(0x41)), Zcad::eDuplicateKey);
  EXPECT_EQ(db.setObjectHandle(model, ZcDbHandle()), Zcad::eInvalidInput);
  // 0x1F is free and below the seed, so the seed stays at 0x42, as the handle given to TABLE/LAYER
  // further down confirms.
  ASSERT_EQ(db.setObjectHandle(model, ZcDbHandle(0x1F)), Zcad::eOk);
  EXPECT_EQ(model.handle().value(), 0x1Fu);
  EXPECT_EQ(db.getObjectId(ZcDbHandle(0x1F)), model);
  // The old handle no longer finds anything, while ids held from before the change stay equal:
  // identity rests on the id, not on the handle number.
  EXPECT_TRUE(db.getObjectId(ZcDbHandle(2)).isNull());
  EXPECT_EQ(db.modelSpaceId(), model);

  // File records: kept as given, or given once from the seed and then the same.
  EXPECT_TRUE(db.keepFileRecordHandle(L"LAYER/0", ZcDbHandle(0x10)));
  EXPECT_FALSE(db.keepFileRecordHandle(L"LAYER/1", ZcDbHandle(0x40)));  // an entity's
  EXPECT_FALSE(db.keepFileRecordHandle(L"LAYER/0", ZcDbHandle(0x11)));  // has one
  EXPECT_EQ(db.fileRecordHandle(L"LAYER/0").value(), 0x10u);
  // This record has no handle yet, so the first request takes 0x42 from the seed. Asking again
  // must return the same handle, or records would be renumbered on repeated saves.
  const ZcDbHandle table = db.fileRecordHandle(L"TABLE/LAYER");
  EXPECT_EQ(table.value(), 0x42u);
  EXPECT_EQ(db.fileRecordHandle(L"TABLE/LAYER"), table);
  EXPECT_TRUE(db.isHandleTaken(table));
  // A new object never takes a record's handle.
  ms = openModelSpace(ZcDb::kForWrite);
  auto* after = new ZcDbEntity();
  ASSERT_EQ(ms->appendZcDbEntity(id, after), Zcad::eOk);
  after->close();
  ms->close();
  // 0x42 went to the TABLE/LAYER record, so the entity gets the one after it. Objects and file
  // records share one range of handles.
  EXPECT_EQ(id.handle().value(), 0x43u);
}

TEST_F(DbTest, OpenModesClashAsTheProtocolSays) {
  ZcDbObjectId id = appendEntity();
  ZcDbEntity *a = nullptr, *b = nullptr, *c = nullptr;
  ASSERT_EQ(zcdbOpenZcDbEntity(a, id, ZcDb::kForRead), Zcad::eOk);
  ASSERT_EQ(zcdbOpenZcDbEntity(b, id, ZcDb::kForRead), Zcad::eOk);
  // Any number of readers may share an object, as a and b do here, but a writer needs it alone.
  EXPECT_EQ(zcdbOpenZcDbEntity(c, id, ZcDb::kForWrite), Zcad::eWasOpenForRead);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(a->upgradeOpen(), Zcad::eWasOpenForRead);  // two readers
  b->close();
  EXPECT_TRUE(a->isReadEnabled());
  // With b closed, a is the only reader left, and the upgrade that was refused above succeeds.
  EXPECT_EQ(a->upgradeOpen(), Zcad::eOk);
  EXPECT_TRUE(a->isWriteEnabled());
  // A single writer shuts out readers and writers alike, with the same status for both.
  EXPECT_EQ(zcdbOpenZcDbEntity(c, id, ZcDb::kForRead), Zcad::eWasOpenForWrite);
  EXPECT_EQ(zcdbOpenZcDbEntity(c, id, ZcDb::kForWrite), Zcad::eWasOpenForWrite);
  EXPECT_EQ(a->downgradeOpen(), Zcad::eOk);
  // The first downgrade already left the entity open for read, so there is no write access left to
  // give up.
  EXPECT_EQ(a->downgradeOpen(), Zcad::eNotOpenForWrite);
  a->close();
  EXPECT_EQ(a->close(), Zcad::eNotOpenForRead);

  // The wrong class is refused and the object left closed.
  ZcDbBlockTable* table = nullptr;
  EXPECT_EQ(zcdbOpenObject(table, id, ZcDb::kForWrite), Zcad::eWrongObjectType);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(zcdbOpenZcDbEntity(a, ZcDbObjectId::kNull, ZcDb::kForRead), Zcad::eNullObjectId);

  // Also proves that the refused open above left nothing open; otherwise this would fail with
  // eWasOpenForWrite.
  ASSERT_EQ(zcdbOpenZcDbEntity(a, id, ZcDb::kForWrite), Zcad::eOk);
  EXPECT_EQ(a->erase(), Zcad::eOk);
  a->close();
  // Erasing marks the object but keeps it in the database, so its id can still be asked about and
  // opened on request.
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(zcdbOpenZcDbEntity(a, id, ZcDb::kForRead), Zcad::eWasErased);
  // The last argument asks for erased objects too; without it the same open fails with eWasErased.
  ASSERT_EQ(zcdbOpenZcDbEntity(a, id, ZcDb::kForRead, true), Zcad::eOk);
  a->close();
  ZcDbBlockTableRecord* ms = openModelSpace(ZcDb::kForRead);
  EXPECT_EQ(ms->entityIds().length(), 0);  // erased entities are left out
  ms->close();
}

TEST_F(DbTest, AccessOutsideTheOpenModeAbortsWithAClearMessage) {
  ZcDbObjectId id = appendEntity();
  ZcDbEntity* entity = nullptr;
  ASSERT_EQ(zcdbOpenZcDbEntity(entity, id, ZcDb::kForRead), Zcad::eOk);
  try {
    // The entity is open only for read, so the setter must abort. FAIL is reached only if it
    // returns normally.
    entity->setLayer(L"Grid");
    FAIL() << "no abort";
  } catch (const ZcRxAbortException& e) {
    EXPECT_NE(e.message.find(L"AcDbEntity"), std::wstring::npos) << e.message;
    EXPECT_NE(e.message.find(L"not open for write"), std::wstring::npos) << e.message;
  }
  // The setter aborted before changing the layer, and the entity is still open for read, so it can
  // be queried and then closed.
  EXPECT_STREQ(entity->layer(), L"0");
  entity->close();
  try {
    entity->assertReadEnabled();
    FAIL() << "no abort";
  } catch (const ZcRxAbortException& e) {
    EXPECT_NE(e.message.find(L"not open for read"), std::wstring::npos) << e.message;
  }
  ZcDbDwgFiler filer;
  // Writing the fields out reads the entity, so it needs at least read access and aborts on a
  // closed one.
  EXPECT_THROW(entity->dwgOutFields(&filer), ZcRxAbortException);
}

TEST_F(DbTest, ClosingANewObjectDeletesItAndTheDatabaseDeletesItsOwn) {
  // Taken after the fixture's database was built, so its blocks are part of the baseline and do
  // not disturb the counts.
  std::size_t before = zcHeapLiveBlocks();
  auto* loose = new ZcDbEntity();
  EXPECT_TRUE(loose->isNewObject());
  EXPECT_TRUE(loose->isWriteEnabled());
  EXPECT_EQ(zcHeapLiveBlocks(), before + 1);
  loose->close();
  EXPECT_EQ(zcHeapLiveBlocks(), before);

  {
    // The inner scope destroys this database before the last count, which must be back at the
    // baseline.
    ZcDbDatabase other;
    ZcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(zcdbOpenObject(ms, other.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    for (int i = 0; i < 3; ++i) {
      auto* entity = new ZcDbEntity();
      ms->appendZcDbEntity(entity);
      entity->close();  // in a database: only closed
    }
    ms->close();
    // The three entities outlive their close, and the database's own objects add further live
    // blocks, so the count is more than three higher.
    EXPECT_GT(zcHeapLiveBlocks(), before + 3);
  }
  EXPECT_EQ(zcHeapLiveBlocks(), before);
}

TEST_F(DbTest, GraphicsChangesAreCounted) {
  auto* entity = new ZcDbEntity();
  EXPECT_EQ(entity->graphicsModifiedCount(), 0);
  entity->recordGraphicsModified();
  entity->recordGraphicsModified();
  // A call with false is not counted: three calls give a count of 2.
  entity->recordGraphicsModified(false);
  EXPECT_EQ(entity->graphicsModifiedCount(), 2);
  entity->close();
}

TEST_F(DbTest, BlockTableAddsRenamesAndRefusesDuplicates) {
  ZcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, ZcDb::kForWrite), Zcad::eOk);
  auto* record = new ZcDbBlockTableRecord();
  record->setName(L"Pattern");
  ZcDbObjectId id;
  ASSERT_EQ(table->add(id, record), Zcad::eOk);
  EXPECT_EQ(record->ownerId(), table->objectId());
  auto* twin = new ZcDbBlockTableRecord();
  // Differs from the record above only in case, which table names ignore, so the add is refused.
  twin->setName(L"PATTERN");
  EXPECT_EQ(table->add(id, twin), Zcad::eDuplicateKey);
  twin->close();

  // A record already in the table cannot be renamed to a name in use. The refusal leaves it
  // usable, and the next rename works.
  EXPECT_EQ(record->setName(ZCDB_MODEL_SPACE), Zcad::eDuplicateKey);
  EXPECT_EQ(record->setName(L"Sleeve"), Zcad::eOk);
  // Has to be closed before getAt opens the same record for read, since it is still open for write
  // from its creation.
  record->close();
  // The lookup follows the record's current name; the table needs no separate call after a rename.
  EXPECT_FALSE(table->has(L"Pattern"));
  ZcDbBlockTableRecord* found = nullptr;
  ASSERT_EQ(table->getAt(L"Sleeve", found, ZcDb::kForRead), Zcad::eOk);
  EXPECT_STREQ(found->getName(), L"Sleeve");
  found->close();
  table->close();
}

TEST_F(DbTest, WorkingDatabaseIsNullUntilSetAndForgottenWithItsDatabase) {
  ZcDbHostApplicationServices* services = zcdbHostApplicationServices();
  EXPECT_EQ(services, zcdbHostApplicationServices());
  EXPECT_EQ(services->workingDatabase(), nullptr);
  {
    // With false the database is built without the default contents, so it has no block table.
    ZcDbDatabase other(false);
    EXPECT_TRUE(other.blockTableId().isNull());
    services->setWorkingDatabase(&other);
    EXPECT_EQ(services->workingDatabase(), &other);
  }
  // Destroying the working database resets the pointer to null, so the services object does not
  // keep a dangling one.
  EXPECT_EQ(services->workingDatabase(), nullptr);
}

// ------------------------------------------------------------- entity base

TEST_F(DbTest, EntityStartsWithTheDrawingDefaults) {
  auto* entity = new ZcDbEntity();
  EXPECT_TRUE(entity->color().isByLayer());
  // Index 256 is the by-layer value, the same state that isByLayer reports.
  EXPECT_EQ(entity->colorIndex(), 256);
  EXPECT_STREQ(entity->layer(), L"0");
  EXPECT_STREQ(entity->linetype(), L"ByLayer");
  EXPECT_EQ(entity->setLayer(L""), Zcad::eInvalidInput);
  entity->setLayer(L"Grid");
  entity->setColorIndex(41);
  EXPECT_EQ(entity->entityColor().colorIndex(), 41);
  entity->setDatabaseDefaults();
  EXPECT_TRUE(entity->color().isByLayer());
  EXPECT_STREQ(entity->layer(), L"0");
  // The base entity gives no copy of itself; callers of clone have to expect null.
  EXPECT_EQ(entity->clone(), nullptr);
  entity->close();
}

TEST_F(DbTest, ListingPrintsTheCommonProperties) {
  ZcDbObjectId id = appendEntity();
  ZcDbEntity* entity = nullptr;
  ASSERT_EQ(zcdbOpenZcDbEntity(entity, id, ZcDb::kForWrite), Zcad::eOk);
  entity->setLayer(L"Back");
  entity->setColorIndex(142);
  // Listing only reads, so read access is enough once the properties are set.
  entity->downgradeOpen();
  // Drops earlier output, so the text searched below comes from this listing alone.
  zchost::clearConsole();
  entity->list();
  std::wstring text = zchost::consoleText();
  for (const wchar_t* part : {L"AcDbEntity", L"Layer: \"Back\"", L"Model space", L"Color: 142", L"Handle = 4"})
    EXPECT_NE(text.find(part), std::wstring::npos) << part << " in:\n" << text;
  entity->close();
  EXPECT_THROW(entity->list(), ZcRxAbortException);
}

namespace {

// One colour and the DXF groups it must produce: 62 for an index other than by layer, 420 for a
// true colour.
struct ColourCase {
  const char* name;
  void (*set)(ZcCmColor&);
  bool has62;
  bool has420;
};

// By layer is the default and is written as no group at all, while a true colour writes 420 along
// with 62.
const ColourCase kColours[] = {
    {"by layer", [](ZcCmColor&) {}, false, false},
    {"by block", [](ZcCmColor& c) { c.setColorIndex(0); }, true, false},
    {"index 41", [](ZcCmColor& c) { c.setColorIndex(41); }, true, false},
    {"true colour", [](ZcCmColor& c) { c.setRGB(10, 200, 30); }, true, true},
};

bool hasCode(const ZcDbDxfFiler& filer, int code) {
  for (const ZcDbDxfItem& item : filer.items())
    if (item.code == code) return true;
  return false;
}

}  // namespace

TEST_F(DbTest, EntityFieldsRoundTripThroughBothFilers) {
  for (const ColourCase& c : kColours) {
    SCOPED_TRACE(c.name);
    ZcCmColor colour;
    c.set(colour);
    auto* source = new ZcDbEntity();
    source->setColor(colour);
    source->setLayer(L"Front");

    ZcDbDxfFiler dxf;
    ASSERT_EQ(source->dxfOutFields(&dxf), Zcad::eOk);
    // Guards the two indexed reads below; a failed ASSERT leaves the test before they run.
    ASSERT_GE(dxf.items().size(), 2u);
    EXPECT_EQ(dxf.items()[0].code, 100);
    EXPECT_EQ(std::get<ZcString>(dxf.items()[0].value), L"AcDbEntity");
    EXPECT_EQ(std::get<ZcString>(dxf.items()[1].value), L"Front");
    EXPECT_EQ(hasCode(dxf, 62), c.has62);
    EXPECT_EQ(hasCode(dxf, 420), c.has420);
    // Stands in for the data of a derived class. The base reader must stop at this marker and
    // leave both groups unread.
    dxf.writeString(100, L"NextClass");
    dxf.writeDouble(40, 1.0);

    auto* fromDxf = new ZcDbEntity();
    ASSERT_EQ(fromDxf->dxfInFields(&dxf), Zcad::eOk);
    EXPECT_EQ(fromDxf->color(), colour);
    EXPECT_STREQ(fromDxf->layer(), L"Front");
    // To find the end of its own part the base has to read the next marker, so it must hand it
    // back or the derived reader could not find its start.
    EXPECT_TRUE(dxf.atSubclassData(L"NextClass"));  // the derived class's marker was given back

    ZcDbDwgFiler dwg;
    ASSERT_EQ(source->dwgOutFields(&dwg), Zcad::eOk);
    auto* fromDwg = new ZcDbEntity();
    ASSERT_EQ(fromDwg->dwgInFields(&dwg), Zcad::eOk);
    EXPECT_EQ(fromDwg->color(), colour);
    EXPECT_STREQ(fromDwg->layer(), L"Front");

    // None of the three was added to a database, so these closes delete them.
    source->close();
    fromDxf->close();
    fromDwg->close();
  }
}

TEST_F(DbTest, EntityDxfWithoutItsMarkerIsABadSequence) {
  // The layer comes before the marker. The reader refuses that order, and the entity keeps its
  // default layer.
  ZcDbDxfFiler filer({{8, ZcString(L"Front")}, {100, ZcString(L"AcDbEntity")}});
  auto* entity = new ZcDbEntity();
  EXPECT_EQ(entity->dxfInFields(&filer), Zcad::eBadDxfSequence);
  EXPECT_STREQ(entity->layer(), L"0");

  // The marker alone, at the end of the data, is a complete entity.
  ZcDbDxfFiler bare({{100, ZcString(L"AcDbEntity")}});
  EXPECT_EQ(entity->dxfInFields(&bare), Zcad::eOk);
  entity->close();
}
