// Database objects and their open protocol, the entity base, the block table
// and its records, the database and the working-database services.
#include "zcdb.h"

#include <cwctype>

#include "zced.h"

namespace zchost {
// What an object id stands for: it outlives the object (an id of a deleted
// object reads as invalid) and lives as long as its database.
struct ObjectStub {
  // Set to null when the object is destroyed, by its own destructor or by the database's, so that
  // ids still held elsewhere read as invalid instead of dangling.
  ZcDbObject* object = nullptr;
  // Equals the key under which the database files this stub; setObjectHandle() changes both
  // together.
  ZcDbHandle handle;
  ZcDbDatabase* database = nullptr;
  // A copy of the object's erased flag, so that ids can answer and opening can refuse without
  // touching the object.
  bool erased = false;
};
}  // namespace zchost

ZCRX_DEFINE_MEMBERS(ZcDbObject, ZcRxObject, "AcDbObject", "")
ZCRX_DEFINE_MEMBERS(ZcDbEntity, ZcDbObject, "AcDbEntity", "")
ZCRX_DEFINE_MEMBERS_CONS(ZcDbBlockTable, ZcDbObject, "AcDbBlockTable", "TABLE")
ZCRX_DEFINE_MEMBERS_CONS(ZcDbBlockTableRecord, ZcDbObject, "AcDbBlockTableRecord", "BLOCK_RECORD")

namespace {

// Tells the database's undo recorder (if any) that the object was opened for write.
void recordOpenForWrite(ZcDbObject& object) {
  // An object outside a database has a null id and hence a null database here, so its changes are
  // not recorded.
  ZcDbDatabase* db = object.database();
  if (zchost::UndoRecorder* recorder = db ? db->undoRecorder() : nullptr) recorder->openedForWrite(object);
}

// The "?" keeps an abort message printable for an object without a class description.
const wchar_t* className(const ZcRxObject* obj) {
  const ZcRxClass* cls = obj->isA();
  return cls ? cls->name() : L"?";
}

// Symbol-table names compare without regard to case, as users type them.
bool sameName(const wchar_t* a, const wchar_t* b) {
  // A null name matches nothing, not even another null.
  if (!a || !b) return false;
  // The loop ends at the shorter name's terminator, and the last test then needs both names to
  // have ended: "AB" against "ABC" compares 0 with 'C' and fails.
  for (; *a && *b; ++a, ++b)
    if (std::towlower(static_cast<wint_t>(*a)) != std::towlower(static_cast<wint_t>(*b))) return false;
  return *a == *b;
}

}  // namespace

// ------------------------------------------------------------- object ids

const ZcDbObjectId ZcDbObjectId::kNull;

// An erased object still counts as valid, since its stub keeps the pointer; a null id or a deleted
// object does not.
bool ZcDbObjectId::isValid() const { return stub_ && stub_->object; }
// Read from the stub, so the answer stays available after the object itself has been deleted.
bool ZcDbObjectId::isErased() const { return stub_ && stub_->erased; }
ZcDbHandle ZcDbObjectId::handle() const { return stub_ ? stub_->handle : ZcDbHandle(); }
ZcDbDatabase* ZcDbObjectId::database() const { return stub_ ? stub_->database : nullptr; }

// ------------------------------------------------------------- objects

ZcDbObject::ZcDbObject() = default;

// When the database destroys its objects it has cleared the stub's pointer beforehand, so the test
// below fails and the stub is left alone.
ZcDbObject::~ZcDbObject() {
  // An object deleted behind its database's back must not leave a dangling
  // pointer in its id.
  if (zchost::ObjectStub* stub = id_.stub(); stub && stub->object == this) stub->object = nullptr;
}

// Both answers come through the id, so an object not yet added to a database gives a null database
// and a default handle.
ZcDbDatabase* ZcDbObject::database() const { return id_.database(); }
ZcDbHandle ZcDbObject::objectHandle() const { return id_.handle(); }

// The base class files no data of its own. The four filing methods here check the filer, then the
// open state, and hand back the filer's status, so that a derived class can chain to them first
// and add its fields after.
Zcad::ErrorStatus ZcDbObject::dwgInFields(ZcDbDwgFiler* filer) {
  if (!filer) return Zcad::eInvalidInput;
  assertWriteEnabled();
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbObject::dwgOutFields(ZcDbDwgFiler* filer) const {
  if (!filer) return Zcad::eInvalidInput;
  assertReadEnabled();
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbObject::dxfInFields(ZcDbDxfFiler* filer) {
  if (!filer) return Zcad::eInvalidInput;
  assertWriteEnabled();
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbObject::dxfOutFields(ZcDbDxfFiler* filer) const {
  if (!filer) return Zcad::eInvalidInput;
  assertReadEnabled();
  return filer->filerStatus();
}

// Using an object in the wrong open state ends in zcrx_abort() with its class and handle rather
// than in a status the caller could overlook.
void ZcDbObject::assertReadEnabled() const {
  if (!isReadEnabled()) zcrx_abort(L"%s (handle %I64u) is not open for read", className(this), objectHandle().value());
}

void ZcDbObject::assertWriteEnabled(bool, bool) {
  if (!isWriteEnabled())
    zcrx_abort(L"%s (handle %I64u) is not open for write", className(this), objectHandle().value());
}

// Write access covers notification too, so an object open for write passes.
void ZcDbObject::assertNotifyEnabled() const {
  if (!isNotifyEnabled() && !isWriteEnabled())
    zcrx_abort(L"%s (handle %I64u) is not open for notify", className(this), objectHandle().value());
}

// Turns the one reader into the writer. With readers_ at 2 the call returns eWasOpenForRead and
// changes nothing, because the other reader relies on the object staying as it is.
Zcad::ErrorStatus ZcDbObject::upgradeOpen() {
  switch (openMode_) {
    case ZcDb::kForWrite: return Zcad::eWasOpenForWrite;
    case ZcDb::kForRead:
      if (readers_ > 1) return Zcad::eWasOpenForRead;  // another reader holds it
      openMode_ = ZcDb::kForWrite;
      // The count has a meaning only in read mode; zero is its value in the other modes.
      readers_ = 0;
      // Reported after the mode has changed, as in zchost_openObject(), so the recorder meets an
      // object that is already open for write.
      recordOpenForWrite(*this);
      return Zcad::eOk;
    case ZcDb::kForNotify: return Zcad::eInvalidOpenState;
    case ZcDb::kNotOpen: break;
  }
  return Zcad::eNotOpenForRead;
}

// The writer becomes the sole reader. The count must be 1 here, so that the next close() brings it
// to 0 and really closes the object.
Zcad::ErrorStatus ZcDbObject::downgradeOpen() {
  if (openMode_ != ZcDb::kForWrite) return Zcad::eNotOpenForWrite;
  openMode_ = ZcDb::kForRead;
  readers_ = 1;
  return Zcad::eOk;
}

// Ends one open. For an object outside a database this also ends its life, so the caller's pointer
// must not be used afterwards.
Zcad::ErrorStatus ZcDbObject::close() {
  if (openMode_ == ZcDb::kNotOpen) return Zcad::eNotOpenForRead;
  if (isNewObject()) {
    // Nobody else can reach an object outside a database: closing it ends it.
    delete this;
    // No member may be read or written between the delete and this return.
    return Zcad::eOk;
  }
  // Each reader closes once: with three readers the first two calls leave here at counts 2 and 1,
  // and the third reaches 0 and goes on to mark the object closed.
  if (openMode_ == ZcDb::kForRead && --readers_ > 0) return Zcad::eOk;
  openMode_ = ZcDb::kNotOpen;
  readers_ = 0;
  return Zcad::eOk;
}

// Only marks the object: it stays in memory and in its database, and erase(false) brings it back.
Zcad::ErrorStatus ZcDbObject::erase(bool erasing) {
  if (!isWriteEnabled()) return Zcad::eNotOpenForWrite;
  // Erasing twice is reported as an error, while restoring an object that is not erased succeeds
  // without doing anything.
  if (erasing == erased_) return erasing ? Zcad::eWasErased : Zcad::eOk;
  erased_ = erasing;
  // An object without a stub keeps just its own flag, which addZcDbObject() copies into the new
  // stub later.
  if (zchost::ObjectStub* stub = id_.stub()) stub->erased = erasing;
  return Zcad::eOk;
}

// A running count rather than a flag, so that somebody who remembers an earlier value can tell
// that the graphics changed since. Passing false leaves the count as it is.
void ZcDbObject::recordGraphicsModified(bool setModified) {
  if (setModified) ++graphicsModified_;
}

// Opens by id under the rule of many readers or one writer. The object pointer is null on every
// failure, and a refused open leaves the mode and the reader count untouched.
Zcad::ErrorStatus zchost_openObject(ZcDbObject*& object, ZcDbObjectId id, ZcDb::OpenMode mode, bool openErased) {
  object = nullptr;
  zchost::ObjectStub* stub = id.stub();
  // A null id and the id of a deleted object give the same status.
  if (!stub || !stub->object) return Zcad::eNullObjectId;
  if (stub->erased && !openErased) return Zcad::eWasErased;
  ZcDbObject* obj = stub->object;
  switch (mode) {
    case ZcDb::kForRead:
      // Readers can join other readers, but not a writer or a notification in progress.
      if (obj->openMode_ == ZcDb::kForWrite) return Zcad::eWasOpenForWrite;
      if (obj->openMode_ == ZcDb::kForNotify) return Zcad::eInvalidOpenState;
      obj->openMode_ = ZcDb::kForRead;
      ++obj->readers_;
      break;
    case ZcDb::kForWrite:
    case ZcDb::kForNotify:
      // Writing and notifying both need the object to be closed; the status tells which mode
      // stands in the way.
      if (obj->openMode_ == ZcDb::kForWrite) return Zcad::eWasOpenForWrite;
      if (obj->openMode_ == ZcDb::kForRead) return Zcad::eWasOpenForRead;
      if (obj->openMode_ == ZcDb::kForNotify) return Zcad::eInvalidOpenState;
      obj->openMode_ = mode;
      obj->readers_ = 0;
      // Opening for notification is not a change, so the recorder hears of write opens alone.
      if (mode == ZcDb::kForWrite) recordOpenForWrite(*obj);
      break;
    // kNotOpen ends up here as well, since it is not a mode an object can be opened in.
    default:
      return Zcad::eInvalidInput;
  }
  object = obj;
  return Zcad::eOk;
}

// ------------------------------------------------------------- entities

ZcDbEntity::ZcDbEntity() = default;
ZcDbEntity::~ZcDbEntity() = default;

Zcad::ErrorStatus ZcDbEntity::setColor(const ZcCmColor& color, bool) {
  assertWriteEnabled();
  color_ = color;
  return Zcad::eOk;
}

// Whether the index is in range is decided by the colour itself, whose status is passed on.
Zcad::ErrorStatus ZcDbEntity::setColorIndex(Adesk::UInt16 index, bool) {
  assertWriteEnabled();
  return color_.setColorIndex(index);
}

// The name is stored as given and not looked up in any table, so a layer that does not exist is
// accepted; a null or empty name is refused before the open state is checked.
Zcad::ErrorStatus ZcDbEntity::setLayer(const wchar_t* name, bool) {
  if (!name || !*name) return Zcad::eInvalidInput;
  assertWriteEnabled();
  layer_ = name;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEntity::setLinetype(const wchar_t* name, bool) {
  if (!name || !*name) return Zcad::eInvalidInput;
  assertWriteEnabled();
  linetype_ = name;
  return Zcad::eOk;
}

// The working database may be null, for instance after its destruction; the overload takes that,
// as it does not look at its argument.
void ZcDbEntity::setDatabaseDefaults() { setDatabaseDefaults(zcdbHostApplicationServices()->workingDatabase()); }

void ZcDbEntity::setDatabaseDefaults(ZcDbDatabase*) {
  // The stand-in database has no current layer, colour or linetype settings
  // of its own: its defaults are those of a new drawing.
  assertWriteEnabled();
  color_ = ZcCmColor();
  layer_ = L"0";
  linetype_ = L"ByLayer";
}

void ZcDbEntity::subList() const {
  assertReadEnabled();
  const wchar_t* space = L"";
  // An entity outside a database is listed with an empty space name.
  if (ZcDbDatabase* db = database()) {
    // Owners are compared with model space alone; any other owner is listed as paper space.
    space = ownerId() == db->modelSpaceId() ? L"Model space" : L"Paper space";
  }
  zcutPrintf(L"%18s%-16s Layer: \"%s\"\n", L"", className(this), layer());
  zcutPrintf(L"%28sSpace: %s\n", L"", space);
  ZcString colour;
  // The special colours are asked for first, because a true colour is printed as three numbers
  // such as 255,0,0 and the rest as one index such as 1.
  if (color_.isByLayer()) colour = L"BYLAYER";
  else if (color_.isByBlock()) colour = L"BYBLOCK";
  else if (color_.isByColor())
    colour.format(L"%u,%u,%u", unsigned(color_.red()), unsigned(color_.green()), unsigned(color_.blue()));
  else colour.format(L"%u", unsigned(color_.colorIndex()));
  zcutPrintf(L"%19sColor: %s    Linetype: \"%s\"\n", L"", colour.kwszPtr(), linetype());
  // Handles are listed in hexadecimal: handle 26 shows as 1a.
  zcutPrintf(L"%19sHandle = %I64x\n", L"", objectHandle().value());
}

// Layer first, then the packed colour: dwgInFields() reads by position, so the two methods must
// keep the same order.
Zcad::ErrorStatus ZcDbEntity::dwgOutFields(ZcDbDwgFiler* filer) const {
  if (!filer) return Zcad::eInvalidInput;
  assertReadEnabled();
  ZcDbObject::dwgOutFields(filer);
  filer->writeString(layer_);
  filer->writeUInt32(color_.color());
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbEntity::dwgInFields(ZcDbDwgFiler* filer) {
  if (!filer) return Zcad::eInvalidInput;
  assertWriteEnabled();
  ZcDbObject::dwgInFields(filer);
  ZcString layer;
  Adesk::UInt32 packed = 0;
  // An empty name in the data leaves the present layer in place.
  if (filer->readString(layer) == Zcad::eOk && !layer.isEmpty()) layer_ = layer;
  if (filer->readUInt32(&packed) == Zcad::eOk) {
    // Unpacked into a temporary, so that a packed value the colour refuses leaves the entity's
    // colour as it was.
    ZcCmColor colour;
    if (colour.setColor(packed) == Zcad::eOk) color_ = colour;
  }
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbEntity::dxfOutFields(ZcDbDxfFiler* filer) const {
  if (!filer) return Zcad::eInvalidInput;
  assertReadEnabled();
  ZcDbObject::dxfOutFields(filer);
  filer->writeString(ZcDb::kDxfSubclass, L"AcDbEntity");
  filer->writeString(ZcDb::kDxfLayerName, layer_);
  // By layer is what dxfInFields() assumes when the item is absent, so it is not written.
  if (!color_.isByLayer()) filer->writeInt16(ZcDb::kDxfColor, static_cast<Adesk::Int16>(color_.colorIndex()));
  if (color_.isByColor()) {
    // Packed as 0xRRGGBB: red 18, green 52 and blue 86 give 0x123456. The index above is written
    // as well, and on reading the true colour wins over it.
    Adesk::Int32 rgb = (Adesk::Int32(color_.red()) << 16) | (Adesk::Int32(color_.green()) << 8) | color_.blue();
    filer->writeInt32(ZcDb::kDxfColorRGB, rgb);
  }
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbEntity::dxfInFields(ZcDbDxfFiler* filer) {
  if (!filer) return Zcad::eInvalidInput;
  assertWriteEnabled();
  if (Zcad::ErrorStatus es = ZcDbObject::dxfInFields(filer); es != Zcad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbEntity")) return Zcad::eBadDxfSequence;
  // The reading starts from defaults and not from the entity's present values, so an item missing
  // from the data resets its property.
  ZcString layer = L"0";
  ZcString linetype = L"ByLayer";
  int index = ZcCmEntityColor::kACIbyLayer;
  // Negative means that no true colour was given; the mask applied on reading keeps a real one
  // between 0 and 0xFFFFFF.
  Adesk::Int32 rgb = -1;
  // The entity's items run up to the next subclass marker, which belongs to
  // the derived class and is given back for it.
  while (!filer->atEOF()) {
    const ZcDbDxfItem* read = nullptr;  // read in place: the proxy graphics' long texts are not copied
    if (filer->readItem(read) != Zcad::eOk) break;
    const ZcDbDxfItem& item = *read;
    if (item.code == ZcDb::kDxfSubclass) {
      // Without this the derived class would not find its own marker when it calls
      // atSubclassData().
      filer->pushBackItem();
      break;
    }
    if (item.code == ZcDb::kDxfLayerName) {
      if (auto* s = std::get_if<ZcString>(&item.value); s && !s->isEmpty()) layer = *s;
    } else if (item.code == 6) {
      if (auto* s = std::get_if<ZcString>(&item.value); s && !s->isEmpty()) linetype = *s;
    } else if (item.code == ZcDb::kDxfColor) {
      if (auto* v = std::get_if<Adesk::Int32>(&item.value)) index = *v;
    } else if (item.code == ZcDb::kDxfColorRGB) {
      if (auto* v = std::get_if<Adesk::Int32>(&item.value)) rgb = *v & 0xFFFFFF;
    }
    // Other items of the entity's data (handles, owners, ...) are not kept.
  }
  ZcCmColor colour;
  // A true colour takes precedence over the index, whatever order they came in. An index out of
  // range leaves the default colour.
  if (rgb >= 0) {
    colour.setRGB(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb));
  } else if (index >= 0 && index <= ZcCmEntityColor::kACInone) {
    colour.setColorIndex(static_cast<Adesk::UInt16>(index));
  }
  // The members are set after the loop, so the steps that return early above leave them unchanged.
  color_ = colour;
  layer_ = layer;
  linetype_ = linetype;
  return filer->filerStatus();
}

// A plain entity cannot be copied and says so with null; the curve classes override this.
ZcRxObject* ZcDbEntity::clone() const { return nullptr; }

// ------------------------------------------------------------- block table record

Zcad::ErrorStatus ZcDbBlockTableRecord::setName(const wchar_t* name) {
  // The owning table is reached through its stub, not by opening it, so a rename works whatever
  // the table's open state.
  if (!name || !*name) return Zcad::eInvalidInput;
  assertWriteEnabled();
  // A record in a table is known there by its name: keep the two in step.
  zchost::ObjectStub* ownerStub = ownerId().stub();
  auto* table = ownerStub ? ZcDbBlockTable::cast(ownerStub->object) : nullptr;
  if (table) {
    // All names are checked before anything changes, so a clash leaves both table and record as
    // they were. The record's own entry is skipped, which lets "Door" be renamed to "DOOR".
    for (const auto& [key, id] : table->records_)
      if (id != objectId() && sameName(key.kwszPtr(), name)) return Zcad::eDuplicateKey;
    // The table is keyed by name, so the old entry has to be found by its id and taken out; the
    // loop must stop there, as the iterator is no longer usable.
    for (auto it = table->records_.begin(); it != table->records_.end(); ++it) {
      if (it->second == objectId()) {
        table->records_.erase(it);
        break;
      }
    }
    table->records_.emplace(name, objectId());
  }
  name_ = name;
  return Zcad::eOk;
}

namespace {
// While this is not eOk, each append to any block record fails with it, ahead of all other checks;
// it stays in force until it is set back.
Zcad::ErrorStatus gAppendFailure = Zcad::eOk;
}  // namespace

void zchost::setAppendFailure(Zcad::ErrorStatus status) { gAppendFailure = status; }

// The null handle asks the database to choose a free one.
Zcad::ErrorStatus ZcDbBlockTableRecord::appendZcDbEntity(ZcDbObjectId& id, ZcDbEntity* entity) {
  return appendZcDbEntity(id, entity, ZcDbHandle());
}

// On failure the id is null, the entity stays out of the database and remains the caller's; on
// success the database owns it.
Zcad::ErrorStatus ZcDbBlockTableRecord::appendZcDbEntity(ZcDbObjectId& id, ZcDbEntity* entity, ZcDbHandle handle) {
  id = ZcDbObjectId::kNull;
  if (gAppendFailure != Zcad::eOk) return gAppendFailure;
  if (!entity) return Zcad::eNullEntityPointer;
  if (!isWriteEnabled()) return Zcad::eNotOpenForWrite;
  if (!entity->isNewObject()) return Zcad::eInvalidInput;  // it belongs to a database already
  ZcDbDatabase* db = database();
  if (!db) return Zcad::eInvalidInput;  // a record outside a database has nowhere to put the entity
  if (Zcad::ErrorStatus es = db->addZcDbObject(id, entity, objectId(), handle); es != Zcad::eOk) return es;
  // Listed after the database has accepted the entity, so a refused one leaves no id behind.
  entities_.push_back(id);
  return Zcad::eOk;
}

// Erased entities are left out here but stay in the list, so a restored one shows up again in its
// old place.
ZcDbObjectIdArray ZcDbBlockTableRecord::entityIds() const {
  assertReadEnabled();
  ZcDbObjectIdArray ids;
  for (const ZcDbObjectId& id : entities_)
    if (id.isValid() && !id.isErased()) ids.append(id);
  return ids;
}

// Takes the id off the list and does nothing to the entity itself; an id that is not listed is
// ignored.
void ZcDbBlockTableRecord::removeEntityId(ZcDbObjectId id) {
  std::erase(entities_, id);
}

// ------------------------------------------------------------- block table

Zcad::ErrorStatus ZcDbBlockTable::getAt(const wchar_t* name, ZcDbObjectId& id, bool getErased) const {
  id = ZcDbObjectId::kNull;
  if (!name) return Zcad::eInvalidInput;
  assertReadEnabled();
  ZcDbObjectId found = lookUp(name);
  // An erased record looks like a missing one unless the caller asks for erased records.
  if (found.isNull() || (found.isErased() && !getErased)) return Zcad::eKeyNotFound;
  id = found;
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockTable::getAt(const wchar_t* name, ZcDbBlockTableRecord*& record, ZcDb::OpenMode mode,
                                        bool openErased) const {
  record = nullptr;
  ZcDbObjectId id;
  // openErased is used twice: here to find an erased record and below to be allowed to open it.
  if (Zcad::ErrorStatus es = getAt(name, id, openErased); es != Zcad::eOk) return es;
  return zcdbOpenObject(record, id, mode, openErased);
}

// A null name is simply not in the table, and neither is an erased record.
bool ZcDbBlockTable::has(const wchar_t* name) const {
  assertReadEnabled();
  ZcDbObjectId id = name ? lookUp(name) : ZcDbObjectId::kNull;
  return !id.isNull() && !id.isErased();
}

// Tries the exact name first and falls back to a walk through all records that ignores case.
// Erased records are found too, so callers must filter them; the name must not be null.
ZcDbObjectId ZcDbBlockTable::lookUp(const wchar_t* name) const {
  if (auto it = records_.find(name); it != records_.end()) return it->second;
  for (const auto& [key, id] : records_)
    if (sameName(key.kwszPtr(), name)) return id;
  return ZcDbObjectId::kNull;
}

Zcad::ErrorStatus ZcDbBlockTable::add(ZcDbObjectId& id, ZcDbBlockTableRecord* record) {
  id = ZcDbObjectId::kNull;
  if (!record) return Zcad::eNullEntityPointer;
  if (!isWriteEnabled()) return Zcad::eNotOpenForWrite;
  if (!record->isNewObject()) return Zcad::eInvalidInput;
  const wchar_t* name = record->getName();
  // The name is the key in the table, so it has to be set before the record is added.
  if (!*name) return Zcad::eInvalidInput;
  // The lookup finds erased records as well, so the name of an erased record stays taken.
  if (!lookUp(name).isNull()) return Zcad::eDuplicateKey;
  ZcDbDatabase* db = database();
  if (!db) return Zcad::eInvalidInput;
  if (Zcad::ErrorStatus es = db->addZcDbObject(id, record, objectId()); es != Zcad::eOk) return es;
  records_.emplace(name, id);
  return Zcad::eOk;
}

// Returns copies, so the caller may rename or erase records while walking through the result.
std::vector<std::pair<ZcString, ZcDbObjectId>> ZcDbBlockTable::records() const {
  assertReadEnabled();
  std::vector<std::pair<ZcString, ZcDbObjectId>> out;
  for (const auto& [key, id] : records_)
    if (!id.isErased()) out.emplace_back(key, id);
  return out;
}

// ------------------------------------------------------------- database

ZcDbDatabase::ZcDbDatabase(bool buildDefaultDrawing, bool) {
  // A database made this way has no block table, and modelSpaceId() then answers with a null id.
  if (!buildDefaultDrawing) return;
  auto* table = new ZcDbBlockTable();
  // The table goes in first: add() below needs it to belong to a database and makes it the owner
  // of the records.
  addZcDbObject(blockTableId_, table);
  for (const wchar_t* name : {ZCDB_MODEL_SPACE, ZCDB_PAPER_SPACE}) {
    auto* record = new ZcDbBlockTableRecord();
    record->setName(name);
    ZcDbObjectId id;
    table->add(id, record);
    // The record belongs to the database by now, so closing it ends its open state and does not
    // delete it.
    record->close();
  }
  table->close();
  currentSpaceId_ = modelSpaceId();
}

ZcDbDatabase::~ZcDbDatabase() {
  ZcDbHostApplicationServices* services = zcdbHostApplicationServices();
  // The services must not be left pointing at a database that is gone.
  if (services->workingDatabase() == this) services->setWorkingDatabase(nullptr);
  // Newest first, so that owners outlive what they own while it goes.
  for (auto it = stubs_.rbegin(); it != stubs_.rend(); ++it) {
    ZcDbObject* obj = it->second->object;
    // Cleared before the delete, so that ids of this object read as invalid while it is being
    // destroyed. The stubs themselves last until the map goes, so ids held by the remaining
    // objects can still be asked.
    it->second->object = nullptr;
    delete obj;
  }
}

Zcad::ErrorStatus ZcDbDatabase::getBlockTable(ZcDbBlockTable*& table, ZcDb::OpenMode mode) {
  return zcdbOpenObject(table, blockTableId_, mode);
}

ZcDbObjectId ZcDbDatabase::modelSpaceId() const {
  // Looked up without opening the table, so that it answers whatever the
  // table's open state.
  zchost::ObjectStub* stub = blockTableId_.stub();
  auto* table = stub ? ZcDbBlockTable::cast(stub->object) : nullptr;
  return table ? table->lookUp(ZCDB_MODEL_SPACE) : ZcDbObjectId::kNull;
}

// Passes a null handle, which lets the database pick one.
Zcad::ErrorStatus ZcDbDatabase::addZcDbObject(ZcDbObjectId& id, ZcDbObject* object, ZcDbObjectId ownerId) {
  return addZcDbObject(id, object, ownerId, ZcDbHandle());
}

// Gives the object its stub, id and handle and takes ownership: the destructor deletes it. All
// refusals come before the first change, so a failed call leaves the object as it was.
Zcad::ErrorStatus ZcDbDatabase::addZcDbObject(ZcDbObjectId& id, ZcDbObject* object, ZcDbObjectId ownerId,
                                              ZcDbHandle handle) {
  id = ZcDbObjectId::kNull;
  if (!object) return Zcad::eNullEntityPointer;
  if (!object->isNewObject()) return Zcad::eInvalidInput;
  if (handle.isNull()) handle = freeHandle();
  const Adesk::UInt64 value = handle.value();
  // A handle asked for by the caller may already belong to an object or to a file record.
  if (isHandleTaken(handle)) return Zcad::eDuplicateKey;
  auto stub = std::make_unique<zchost::ObjectStub>();
  stub->object = object;
  stub->handle = ZcDbHandle(value);
  stub->database = this;
  stub->erased = object->erased_;
  // The id points at the stub on the heap, whose address does not change when its owning pointer
  // is moved into the map below.
  object->id_ = ZcDbObjectId(stub.get());
  if (!ownerId.isNull()) object->ownerId_ = ownerId;
  stubs_.emplace(value, std::move(stub));
  // Keeps the seed above this handle, so adding handle 31 asks for a seed of 32.
  setHandseed(value + 1);
  id = object->id_;
  // Told last, when the object's id, handle and owner are all in place.
  if (undoRecorder_) undoRecorder_->added(*object);
  return Zcad::eOk;
}

// Gives an object another handle while every id that refers to it stays good, because the stub is
// kept.
Zcad::ErrorStatus ZcDbDatabase::setObjectHandle(ZcDbObjectId id, ZcDbHandle handle) {
  zchost::ObjectStub* stub = id.stub();
  if (!stub || stub->database != this || handle.isNull()) return Zcad::eInvalidInput;
  // Has to come before the next test, which would report the object's own handle as taken.
  if (stub->handle == handle) return Zcad::eOk;
  if (isHandleTaken(handle)) return Zcad::eDuplicateKey;
  // A key in a map cannot be changed in place. Extracting the node lets it change without
  // destroying the stub.
  auto node = stubs_.extract(stub->handle.value());
  if (node.empty()) return Zcad::eInvalidInput;
  node.key() = handle.value();
  stub->handle = handle;
  stubs_.insert(std::move(node));
  setHandseed(handle.value() + 1);
  return Zcad::eOk;
}

// Reserves nothing: two calls in a row give the same handle until one of them is put to use. Zero,
// the null handle, is passed over, also when counting wraps around at the top of the range.
ZcDbHandle ZcDbDatabase::freeHandle() const {
  // The seed lies above every handle given so far; only handles kept from a
  // drawing at the very top of the range can be in its way.
  Adesk::UInt64 value = nextHandle_;
  while (value == 0 || isHandleTaken(ZcDbHandle(value))) ++value;
  return ZcDbHandle(value);
}

// Objects and file records draw on one range of handles, so both sets are searched.
bool ZcDbDatabase::isHandleTaken(ZcDbHandle handle) const {
  return stubs_.count(handle.value()) > 0 || fileRecordHandles_.count(handle.value()) > 0;
}

// The first request for a name reserves a handle, and later requests for that name return the same
// one.
ZcDbHandle ZcDbDatabase::fileRecordHandle(const std::wstring& name) {
  auto it = fileRecords_.find(name);
  if (it != fileRecords_.end()) return ZcDbHandle(it->second);
  const ZcDbHandle handle = freeHandle();
  fileRecords_.emplace(name, handle.value());
  fileRecordHandles_.insert(handle.value());
  setHandseed(handle.value() + 1);
  return handle;
}

// Registers a handle that a file record already has, so that fileRecordHandle() returns it for
// this name. False means nothing was changed: the handle is null or taken, or the name has one
// already.
bool ZcDbDatabase::keepFileRecordHandle(const std::wstring& name, ZcDbHandle handle) {
  if (handle.isNull() || isHandleTaken(handle) || fileRecords_.count(name)) return false;
  fileRecords_.emplace(name, handle.value());
  fileRecordHandles_.insert(handle.value());
  setHandseed(handle.value() + 1);
  return true;
}

// A handle whose object was deleted gives a null id, although its stub still exists; erased
// objects are found.
ZcDbObjectId ZcDbDatabase::getObjectId(const ZcDbHandle& handle) const {
  auto it = stubs_.find(handle.value());
  return it == stubs_.end() || !it->second->object ? ZcDbObjectId::kNull : ZcDbObjectId(it->second.get());
}

// Deleted objects are left out in either case, erased ones unless they are asked for.
ZcDbObjectIdArray ZcDbDatabase::objectIds(bool withErased) const {
  ZcDbObjectIdArray ids;
  for (const auto& [handle, stub] : stubs_)
    if (stub->object && (withErased || !stub->erased)) ids.append(ZcDbObjectId(stub.get()));
  return ids;
}

// One instance for the whole process, made on the first call.
ZcDbHostApplicationServices* zcdbHostApplicationServices() {
  static ZcDbHostApplicationServices services;
  return &services;
}
