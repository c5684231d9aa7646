// The host's drawing database: object ids, objects and entities with their
// open protocol, the filers, the database with its block table, and the
// working database.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "zccolor.h"
#include "zcge.h"
#include "zcgearrays.h"
#include "zcguid.h"
#include "zcresbuf.h"
#include "zcrx.h"
#include "zcstring.h"

class ZcDbDatabase;
class ZcDbObject;
class ZcDbEntity;
class ZcDbDwgFiler;
class ZcDbDxfFiler;
class ZcGiWorldDraw;
class ZcGiViewportDraw;

namespace ZcDb {
enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };
enum OsnapMode {
  kOsModeEnd = 1, kOsModeMid = 2, kOsModeCen = 3, kOsModeNode = 4, kOsModeQuad = 5, kOsModeIns = 7,
  kOsModePerp = 8, kOsModeTan = 9, kOsModeNear = 10,
};
enum FilerType { kFileFiler = 0, kCopyFiler = 1, kUndoFiler = 2, kBagFiler = 3, kIdXlateFiler = 4 };
// DXF group codes used by name.
enum DxfCode {
  kDxfStart = 0, kDxfText = 1, kDxfXTextString = 3, kDxfHandle = 5, kDxfLayerName = 8,
  kDxfXCoord = 10, kDxfYCoord = 20, kDxfZCoord = 30, kDxfReal = 40, kDxfColor = 62,
  kDxfInt16 = 70, kDxfInt32 = 90, kDxfSubclass = 100, kDxfNormalX = 210, kDxfSoftPointerId = 330,
  kDxfColorRGB = 420,
};
enum { kDfltPrec = -1 };
}  // namespace ZcDb

using ZcDbVoidPtrArray = ZcArray<void*>;
using ZcDbIntArray = ZcArray<int>;
using ZcGsMarker = Adesk::GsMarker;

// A drawing-database handle.
class ZcDbHandle {
 public:
  ZcDbHandle() = default;
  explicit ZcDbHandle(Adesk::UInt64 value) : value_(value) {}
  Adesk::UInt64 value() const { return value_; }
  bool isNull() const { return value_ == 0; }
  bool operator==(const ZcDbHandle& o) const { return value_ == o.value_; }
  bool operator<(const ZcDbHandle& o) const { return value_ < o.value_; }

 private:
  Adesk::UInt64 value_ = 0;
};

namespace zchost {
struct ObjectStub;
// The host's undo recording: while a database has a recorder, it tells the
// recorder of every object opened for write (before the caller can change
// it) and of every object added to it. The recorder decides what to keep.
class UndoRecorder {
 public:
  virtual ~UndoRecorder() = default;
  // The object is open for write now and unchanged yet.
  virtual void openedForWrite(ZcDbObject& object) = 0;
  // The object has just been added (it is open for write).
  virtual void added(ZcDbObject& object) = 0;
};
}  // namespace zchost

// Identifies an object of a database for the life of the database.
class ZcDbObjectId {
 public:
  ZcDbObjectId() = default;
  bool isNull() const { return stub_ == nullptr; }
  bool isValid() const;
  bool isErased() const;
  ZcDbHandle handle() const;
  ZcDbDatabase* database() const;
  bool operator==(const ZcDbObjectId& o) const { return stub_ == o.stub_; }
  bool operator!=(const ZcDbObjectId& o) const { return stub_ != o.stub_; }
  bool operator<(const ZcDbObjectId& o) const { return stub_ < o.stub_; }
  explicit ZcDbObjectId(zchost::ObjectStub* stub) : stub_(stub) {}
  zchost::ObjectStub* stub() const { return stub_; }

  static const ZcDbObjectId kNull;

 private:
  zchost::ObjectStub* stub_ = nullptr;
};
using ZcDbObjectIdArray = ZcArray<ZcDbObjectId>;

// ------------------------------------------------------------- drawable

class ZcGiDrawable : public ZcRxObject {
 public:
  enum DrawableType { kGeometry = 0, kDistantLight = 1, kPointLight = 2, kSpotLight = 3 };
  // The entity's drawing; calls subWorldDraw.
  bool worldDraw(ZcGiWorldDraw* wd) { return subWorldDraw(wd); }
  Adesk::UInt32 viewportDrawLogicalFlags(ZcGiViewportDraw* vd) { return subViewportDrawLogicalFlags(vd); }

  virtual DrawableType drawableType() const { return kGeometry; }
  virtual bool rolloverHit(Adesk::IntPtr nSubent, Adesk::IntPtr nInput, bool bReset) { return false; }
 protected:
  virtual bool subWorldDraw(ZcGiWorldDraw* wd) { return true; }
  virtual Adesk::UInt32 subViewportDrawLogicalFlags(ZcGiViewportDraw* vd) { return 0; }
};

// ------------------------------------------------------------- objects

class ZcDbObject : public ZcGiDrawable {
  ZCRX_DECLARE_MEMBERS(ZcDbObject)
 public:
  ZCRX_HEAP_OPERATORS()
  ZcDbObject();
  ~ZcDbObject() override;
  ZcDbObject(const ZcDbObject&) = delete;
  ZcDbObject& operator=(const ZcDbObject&) = delete;

  // Filing: the object's own fields. Derived classes call their parent first.
  virtual Zcad::ErrorStatus dwgInFields(ZcDbDwgFiler* filer);
  virtual Zcad::ErrorStatus dwgOutFields(ZcDbDwgFiler* filer) const;
  virtual Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer);
  virtual Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const;
 protected:
  virtual Zcad::ErrorStatus subGetClassID(CLSID* pClsid) const { return Zcad::eNotApplicable; }
 public:
  Zcad::ErrorStatus getClassID(CLSID* pClsid) const { return subGetClassID(pClsid); }

  ZcDbObjectId objectId() const { return id_; }
  ZcDbObjectId ownerId() const { return ownerId_; }
  void setOwnerId(ZcDbObjectId owner) { ownerId_ = owner; }
  ZcDbDatabase* database() const;
  ZcDbHandle objectHandle() const;

  // The open protocol. An object that is not in a database is open for
  // write from construction until it is closed (closing it deletes it).
  ZcDb::OpenMode openMode() const { return openMode_; }
  bool isReadEnabled() const { return openMode_ != ZcDb::kNotOpen; }
  bool isWriteEnabled() const { return openMode_ == ZcDb::kForWrite; }
  bool isNotifyEnabled() const { return openMode_ == ZcDb::kForNotify; }
  bool isNewObject() const { return id_.isNull(); }
  // Fail loudly (through zcrx_abort) when the object is not open for read
  // (respectively write).
  void assertReadEnabled() const;
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  void assertNotifyEnabled() const;
  Zcad::ErrorStatus upgradeOpen();
  Zcad::ErrorStatus downgradeOpen();
  Zcad::ErrorStatus close();
  Zcad::ErrorStatus erase(bool erasing = true);
  bool isErased() const { return erased_; }

  // Graphics changes are counted so that a caller can see them.
  void recordGraphicsModified(bool setModified = true);
  int graphicsModifiedCount() const { return graphicsModified_; }

 private:
  friend struct zchost::ObjectStub;
  friend class ZcDbDatabase;
  friend Zcad::ErrorStatus zchost_openObject(ZcDbObject*&, ZcDbObjectId, ZcDb::OpenMode, bool);
  ZcDbObjectId id_;
  ZcDbObjectId ownerId_;
  ZcDb::OpenMode openMode_ = ZcDb::kForWrite;
  int readers_ = 0;
  bool erased_ = false;
  int graphicsModified_ = 0;
};

// ------------------------------------------------------------- entities

class ZcDbEntity : public ZcDbObject {
  ZCRX_DECLARE_MEMBERS(ZcDbEntity)
 public:
  ZcDbEntity();
  ~ZcDbEntity() override;

  // Common properties.
  ZcCmColor color() const { return color_; }
  Zcad::ErrorStatus setColor(const ZcCmColor& color, bool doSubents = true);
  Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
  Zcad::ErrorStatus setColorIndex(Adesk::UInt16 index, bool doSubents = true);
  ZcCmEntityColor entityColor() const { return color_.entityColor(); }
  const wchar_t* layer() const { return layer_.kwszPtr(); }
  Zcad::ErrorStatus setLayer(const wchar_t* name, bool doSubents = true);
  const wchar_t* linetype() const { return linetype_.kwszPtr(); }
  Zcad::ErrorStatus setLinetype(const wchar_t* name, bool doSubents = true);
  // Colour by layer, layer "0", linetype "ByLayer" (the working database's defaults).
  void setDatabaseDefaults();
  void setDatabaseDefaults(ZcDbDatabase* db);

  // Host operations, each calling the virtual sub-operation.
  void list() const { subList(); }
  Zcad::ErrorStatus getOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker gsSelectionMark, const ZcGePoint3d& pickPoint,
                                   const ZcGePoint3d& lastPoint, const ZcGeMatrix3d& viewXform,
                                   ZcGePoint3dArray& snapPoints, ZcDbIntArray& geomIds) const {
    return subGetOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  }
  Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) { return subTransformBy(xform); }
  Zcad::ErrorStatus explode(ZcDbVoidPtrArray& entitySet) const { return subExplode(entitySet); }
  Zcad::ErrorStatus getGripPoints(ZcGePoint3dArray& gripPoints, ZcDbIntArray& osnapModes, ZcDbIntArray& geomIds) const {
    return subGetGripPoints(gripPoints, osnapModes, geomIds);
  }
  Zcad::ErrorStatus moveGripPointsAt(const ZcDbIntArray& indices, const ZcGeVector3d& offset) {
    return subMoveGripPointsAt(indices, offset);
  }

  Zcad::ErrorStatus dwgInFields(ZcDbDwgFiler* filer) override;
  Zcad::ErrorStatus dwgOutFields(ZcDbDwgFiler* filer) const override;
  Zcad::ErrorStatus dxfInFields(ZcDbDxfFiler* filer) override;
  Zcad::ErrorStatus dxfOutFields(ZcDbDxfFiler* filer) const override;

  // The entity interface, in its fixed order.
  virtual bool isPlanar() const { return false; }
  virtual Zcad::ErrorStatus getPlane(ZcGePoint3d& planePoint, ZcGeVector3d& planeNormal, bool& planar) const {
    return Zcad::eNotApplicable;
  }
 protected:
  // Prints the common properties (class, layer, colour, handle) on the console.
  virtual void subList() const;
  virtual Zcad::ErrorStatus subGetOsnapPoints(ZcDb::OsnapMode osnapMode, ZcGsMarker gsSelectionMark,
                                              const ZcGePoint3d& pickPoint, const ZcGePoint3d& lastPoint,
                                              const ZcGeMatrix3d& viewXform, ZcGePoint3dArray& snapPoints,
                                              ZcDbIntArray& geomIds) const {
    return Zcad::eOk;
  }
  virtual Zcad::ErrorStatus subTransformBy(const ZcGeMatrix3d& xform) { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus subExplode(ZcDbVoidPtrArray& entitySet) const { return Zcad::eNotApplicable; }
  virtual Zcad::ErrorStatus subGetGripPoints(ZcGePoint3dArray& gripPoints, ZcDbIntArray& osnapModes,
                                             ZcDbIntArray& geomIds) const {
    return Zcad::eOk;
  }
  virtual Zcad::ErrorStatus subMoveGripPointsAt(const ZcDbIntArray& indices, const ZcGeVector3d& offset) {
    return Zcad::eNotApplicable;
  }

 public:
  // A new entity (not in a database) with the same fields; null for classes
  // that cannot be copied.
  virtual ZcRxObject* clone() const;

 private:
  ZcCmColor color_;
  ZcString layer_ = L"0";
  ZcString linetype_ = L"ByLayer";
};

// ------------------------------------------------------------- filers

class ZcDbFiler : public ZcRxObject {
 public:
  virtual Zcad::ErrorStatus filerStatus() const { return status_; }
  virtual ZcDb::FilerType filerType() const { return type_; }
  virtual void setFilerStatus(Zcad::ErrorStatus status) { status_ = status; }
  virtual void resetFilerStatus() { status_ = Zcad::eOk; }
  void setFilerType(ZcDb::FilerType type) { type_ = type; }

 protected:
  Zcad::ErrorStatus status_ = Zcad::eOk;
  ZcDb::FilerType type_ = ZcDb::kFileFiler;
};

// The binary filer. Values are kept in memory in the order they were
// written; a read of the wrong kind or past the end sets the filer status
// (eEndOfFile) and leaves the destination unchanged.
class ZcDbDwgFiler : public ZcDbFiler {
 public:
  ZcDbDwgFiler() = default;

  Zcad::ErrorStatus readDouble(double* value);
  Zcad::ErrorStatus writeDouble(double value);
  Zcad::ErrorStatus readPoint3d(ZcGePoint3d* value);
  Zcad::ErrorStatus writePoint3d(const ZcGePoint3d& value);
  Zcad::ErrorStatus readPoint2d(ZcGePoint2d* value);
  Zcad::ErrorStatus writePoint2d(const ZcGePoint2d& value);
  Zcad::ErrorStatus readVector3d(ZcGeVector3d* value);
  Zcad::ErrorStatus writeVector3d(const ZcGeVector3d& value);
  Zcad::ErrorStatus readString(ZcString& value);
  Zcad::ErrorStatus writeString(const ZcString& value);
  Zcad::ErrorStatus readInt32(Adesk::Int32* value);
  Zcad::ErrorStatus writeInt32(Adesk::Int32 value);
  Zcad::ErrorStatus readInt16(Adesk::Int16* value);
  Zcad::ErrorStatus writeInt16(Adesk::Int16 value);
  Zcad::ErrorStatus readUInt32(Adesk::UInt32* value);
  Zcad::ErrorStatus writeUInt32(Adesk::UInt32 value);
  Zcad::ErrorStatus readBool(bool* value);
  Zcad::ErrorStatus writeBool(bool value);

  // Reading starts again at the first value.
  void rewind() { cursor_ = 0; resetFilerStatus(); }
  // Empties the filer for new values (its storage is kept).
  void clear() {
    values_.clear();
    rewind();
  }
  // How many values the filer can hold (unlimited unless set): a write past
  // it fails with eFilerError, as writing to a full medium does.
  void setCapacity(std::size_t values) { capacity_ = values; }
  std::size_t size() const { return values_.size(); }
  // A byte form of the content (for undo records and the fuzzer) and back.
  std::vector<unsigned char> toBytes() const;
  // False (and an empty filer) when the bytes are not a valid content.
  bool fromBytes(const std::vector<unsigned char>& bytes);

 private:
  using Value = std::variant<double, ZcGePoint3d, ZcGePoint2d, ZcGeVector3d, ZcString, Adesk::Int32, Adesk::Int16,
                             Adesk::UInt32, bool>;
  template <typename T>
  Zcad::ErrorStatus take(T* out);
  template <typename T>
  Zcad::ErrorStatus put(const T& value);
  std::vector<Value> values_;
  std::size_t cursor_ = 0;
  std::size_t capacity_ = static_cast<std::size_t>(-1);
};

// One DXF item: a group code and its value.
struct ZcDbDxfItem {
  using Value = std::variant<std::monostate, double, ZcGePoint3d, ZcString, Adesk::Int32, Adesk::Int64>;
  int code = 0;
  Value value;
};

// The DXF filer: a sequence of group-code items in memory. Readers take
// items one by one; the end of the object's data is a failed read
// (eEndOfObject). The value kind of each group code follows the DXF ranges
// (0-9 and 100 text, 10-18 points, 40-59 reals, 60-79 16-bit, 90-99 32-bit
// integers, ...).
class ZcDbDxfFiler : public ZcDbFiler {
 public:
  ZcDbDxfFiler() = default;
  explicit ZcDbDxfFiler(std::vector<ZcDbDxfItem> items) : items_(std::move(items)) {}

  // Writers. A precision of kDfltPrec keeps every real exactly.
  Zcad::ErrorStatus writeItem(int code, double value, int precision = ZcDb::kDfltPrec) {
    return writeDouble(code, value, precision);
  }
  Zcad::ErrorStatus writeItem(int code, const ZcGePoint3d& value, int precision = ZcDb::kDfltPrec) {
    return writePoint3d(code, value, precision);
  }
  Zcad::ErrorStatus writeItem(int code, const wchar_t* value) { return writeString(code, value); }
  Zcad::ErrorStatus writeItem(int code, const ZcString& value) { return writeString(code, value); }
  Zcad::ErrorStatus writeItem(int code, int value);
  Zcad::ErrorStatus writeItem(const resbuf& rb);
  Zcad::ErrorStatus writeDouble(int code, double value, int precision = ZcDb::kDfltPrec);
  Zcad::ErrorStatus writePoint3d(int code, const ZcGePoint3d& value, int precision = ZcDb::kDfltPrec);
  Zcad::ErrorStatus writePoint2d(int code, const ZcGePoint2d& value, int precision = ZcDb::kDfltPrec);
  Zcad::ErrorStatus writeVector3d(int code, const ZcGeVector3d& value, int precision = ZcDb::kDfltPrec);
  Zcad::ErrorStatus writeString(int code, const ZcString& value);
  Zcad::ErrorStatus writeInt16(int code, Adesk::Int16 value);
  Zcad::ErrorStatus writeInt32(int code, Adesk::Int32 value);
  Zcad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value) {
    return writeInt16(code, static_cast<Adesk::Int16>(value));
  }
  Zcad::ErrorStatus writeBool(int code, bool value) { return writeInt16(code, value ? 1 : 0); }

  // Reads the next item into the buffer (restype = the group code; the value
  // in rreal, rpoint, rint, rlong or rstring, which the caller frees with
  // zcutRelRb or by reusing the buffer through readItem/readResBuf).
  Zcad::ErrorStatus readItem(resbuf* rb);
  Zcad::ErrorStatus readResBuf(resbuf* rb) { return readItem(rb); }
  // The next item as it is stored.
  Zcad::ErrorStatus readItem(ZcDbDxfItem& item);
  // The same without a copy: item points at the filer's own item, valid
  // while the filer lives unchanged.
  Zcad::ErrorStatus readItem(const ZcDbDxfItem*& item);
  // Makes the last item read the next one again.
  Zcad::ErrorStatus pushBackItem();
  // When the next item is the subclass marker (group 100) of that name, it is
  // consumed and the answer is true; otherwise nothing is consumed.
  bool atSubclassData(const wchar_t* subClassName);
  bool atEOF() const { return cursor_ >= items_.size(); }
  bool atEndOfObject() const { return atEOF(); }
  // Skips items up to (not including) the next subclass marker or the end.
  void skipToNextSubclass();

  const std::vector<ZcDbDxfItem>& items() const { return items_; }
  std::vector<ZcDbDxfItem>& items() { return items_; }
  void rewind() { cursor_ = 0; lastRead_ = npos; resetFilerStatus(); }

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::vector<ZcDbDxfItem> items_;
  std::size_t cursor_ = 0;
  std::size_t lastRead_ = npos;
};

// The value kind of a group code.
enum class ZcDbDxfKind { kText, kPoint, kReal, kInt16, kInt32, kInt64, kHandle, kBool, kUnknown };
ZcDbDxfKind zcdbDxfKindOf(int groupCode);

// ------------------------------------------------------------- tables

class ZcDbBlockTableRecord : public ZcDbObject {
  ZCRX_DECLARE_MEMBERS(ZcDbBlockTableRecord)
 public:
  ZcDbBlockTableRecord() = default;
  const wchar_t* getName() const { return name_.kwszPtr(); }
  Zcad::ErrorStatus setName(const wchar_t* name);
  // Adds the entity to the record's database (giving it an id) and to the
  // record. The record must be open for write; the entity must be new.
  Zcad::ErrorStatus appendZcDbEntity(ZcDbObjectId& id, ZcDbEntity* entity);
  Zcad::ErrorStatus appendZcDbEntity(ZcDbEntity* entity) { ZcDbObjectId id; return appendZcDbEntity(id, entity); }
  // The same under the handle given (a drawing being read keeps its
  // handles); a null handle takes the next free one. eDuplicateKey when the
  // handle is taken.
  Zcad::ErrorStatus appendZcDbEntity(ZcDbObjectId& id, ZcDbEntity* entity, ZcDbHandle handle);
  // The ids of the entities in the record, in the order they were appended
  // (erased ones left out).
  ZcDbObjectIdArray entityIds() const;
  // Calls fn with the id of each of those entities, in the same order,
  // without making a list of them.
  template <typename Fn>
  void forEachEntityId(Fn&& fn) const {
    assertReadEnabled();
    for (const ZcDbObjectId& id : entities_)
      if (id.isValid() && !id.isErased()) fn(id);
  }
  void removeEntityId(ZcDbObjectId id);

 private:
  ZcString name_;
  std::vector<ZcDbObjectId> entities_;
};

class ZcDbBlockTable : public ZcDbObject {
  ZCRX_DECLARE_MEMBERS(ZcDbBlockTable)
 public:
  ZcDbBlockTable() = default;
  Zcad::ErrorStatus getAt(const wchar_t* name, ZcDbObjectId& id, bool getErased = false) const;
  Zcad::ErrorStatus getAt(const wchar_t* name, ZcDbBlockTableRecord*& record, ZcDb::OpenMode mode,
                          bool openErased = false) const;
  bool has(const wchar_t* name) const;
  // Adds a record (new, open for write) to the table's database.
  Zcad::ErrorStatus add(ZcDbObjectId& id, ZcDbBlockTableRecord* record);
  std::vector<std::pair<ZcString, ZcDbObjectId>> records() const;

 private:
  friend class ZcDbBlockTableRecord;  // a renamed record renames its entry
  friend class ZcDbDatabase;          // finds model space whatever the table's open state
  // The id of the record of that name (case-insensitive), erased or not.
  ZcDbObjectId lookUp(const wchar_t* name) const;
  std::map<ZcString, ZcDbObjectId, std::less<>> records_;  // found by a wide text without making a string
};

namespace zchost {
// Makes every append to a block table record fail with the status (eOk:
// appends work again), for tests of failure paths.
void setAppendFailure(Zcad::ErrorStatus status);
}  // namespace zchost

constexpr const wchar_t* ZCDB_MODEL_SPACE = L"*Model_Space";
constexpr const wchar_t* ZCDB_PAPER_SPACE = L"*Paper_Space";

// ------------------------------------------------------------- database

class ZcDbDatabase : public ZcRxObject {
 public:
  // With buildDefaultDrawing a block table with model and paper space.
  explicit ZcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  ~ZcDbDatabase() override;
  ZcDbDatabase(const ZcDbDatabase&) = delete;
  ZcDbDatabase& operator=(const ZcDbDatabase&) = delete;

  ZcDbObjectId blockTableId() const { return blockTableId_; }
  Zcad::ErrorStatus getBlockTable(ZcDbBlockTable*& table, ZcDb::OpenMode mode);
  ZcDbObjectId currentSpaceId() const { return currentSpaceId_; }
  Zcad::ErrorStatus setCurrentSpaceId(ZcDbObjectId id) { currentSpaceId_ = id; return Zcad::eOk; }
  ZcDbObjectId modelSpaceId() const;

  // Gives a new object an id and a handle in this database. The object stays
  // open for write; the database owns it from now on.
  Zcad::ErrorStatus addZcDbObject(ZcDbObjectId& id, ZcDbObject* object, ZcDbObjectId ownerId = ZcDbObjectId::kNull);
  // The same under the handle given (null: the next free one); eDuplicateKey
  // when the handle is taken. The handle seed moves above it.
  Zcad::ErrorStatus addZcDbObject(ZcDbObjectId& id, ZcDbObject* object, ZcDbObjectId ownerId, ZcDbHandle handle);
  // Gives an object of this database another handle (a drawing being read
  // keeps the handles of its block table and its spaces): eDuplicateKey
  // when the handle is taken, eInvalidInput for a null handle or an id of
  // another database.
  Zcad::ErrorStatus setObjectHandle(ZcDbObjectId id, ZcDbHandle handle);
  // The next free handle.
  ZcDbHandle handseed() const { return ZcDbHandle(nextHandle_); }
  void setHandseed(Adesk::UInt64 value) { if (value > nextHandle_) nextHandle_ = value; }
  ZcDbObjectId getObjectId(const ZcDbHandle& handle) const;
  // Whether an object or a file record (below) holds the handle.
  bool isHandleTaken(ZcDbHandle handle) const;

  // The handles of the drawing's records that are not objects of this
  // database (the symbol tables, blocks and dictionaries a drawing file
  // holds), under the name the file writer knows each one by. A name asked
  // for the first time takes the next free handle, so that every later save
  // gives the record the same handle.
  ZcDbHandle fileRecordHandle(const std::wstring& name);
  // Keeps a record's handle as a drawing being read gives it; false (and
  // nothing kept) when the handle is null or taken or the name has one.
  bool keepFileRecordHandle(const std::wstring& name, ZcDbHandle handle);
  // Every live object's id, in handle order (with the erased ones too when
  // withErased).
  ZcDbObjectIdArray objectIds(bool withErased = false) const;

  // The undo recorder told of the changes to this database (null: none, so
  // nothing is recorded). It is not owned.
  void setUndoRecorder(zchost::UndoRecorder* recorder) { undoRecorder_ = recorder; }
  zchost::UndoRecorder* undoRecorder() const { return undoRecorder_; }

 private:
  friend struct zchost::ObjectStub;
  ZcDbHandle freeHandle() const;
  zchost::UndoRecorder* undoRecorder_ = nullptr;
  std::map<Adesk::UInt64, std::unique_ptr<zchost::ObjectStub>> stubs_;
  std::map<std::wstring, Adesk::UInt64> fileRecords_;
  std::set<Adesk::UInt64> fileRecordHandles_;  // the values of fileRecords_
  Adesk::UInt64 nextHandle_ = 1;
  ZcDbObjectId blockTableId_;
  ZcDbObjectId currentSpaceId_;
};

class ZcDbHostApplicationServices {
 public:
  ZcDbDatabase* workingDatabase() const { return working_; }
  void setWorkingDatabase(ZcDbDatabase* db) { working_ = db; }

 private:
  ZcDbDatabase* working_ = nullptr;
};
ZcDbHostApplicationServices* zcdbHostApplicationServices();

// Opens the object of the id in the mode. Fails with eNullObjectId,
// eWasErased (unless openErased), eWasOpenForWrite/eWasOpenForRead when the
// modes clash, and eWrongObjectType when it is not of the class asked for.
Zcad::ErrorStatus zchost_openObject(ZcDbObject*& object, ZcDbObjectId id, ZcDb::OpenMode mode, bool openErased);
template <typename T>
Zcad::ErrorStatus zcdbOpenObject(T*& object, ZcDbObjectId id, ZcDb::OpenMode mode, bool openErased = false) {
  object = nullptr;
  ZcDbObject* obj = nullptr;
  Zcad::ErrorStatus es = zchost_openObject(obj, id, mode, openErased);
  if (es != Zcad::eOk) return es;
  if (!obj->isKindOf(T::desc())) {
    obj->close();
    return Zcad::eWrongObjectType;
  }
  object = static_cast<T*>(obj);
  return Zcad::eOk;
}
inline Zcad::ErrorStatus zcdbOpenZcDbObject(ZcDbObject*& object, ZcDbObjectId id, ZcDb::OpenMode mode,
                                            bool openErased = false) {
  return zcdbOpenObject(object, id, mode, openErased);
}
inline Zcad::ErrorStatus zcdbOpenZcDbEntity(ZcDbEntity*& entity, ZcDbObjectId id, ZcDb::OpenMode mode,
                                            bool openErased = false) {
  return zcdbOpenObject(entity, id, mode, openErased);
}
