// Shared pieces of the entity implementations: angle and normal rules, the
// DWG field walkers, DXF item access, cloning and the small drawing and
// snapping helpers.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "zcdb.h"
#include "zcdbents.h"
#include "zcgi.h"

namespace zchost::ents {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

inline bool isFinite(double v) { return std::isfinite(v); }
inline bool isFinite(const ZcGePoint3d& p) { return isFinite(p.x) && isFinite(p.y) && isFinite(p.z); }
inline bool isFinite(const ZcGeVector3d& v) { return isFinite(v.x) && isFinite(v.y) && isFinite(v.z); }
inline bool isFinite(const ZcGePoint2d& p) { return isFinite(p.x) && isFinite(p.y); }

// An angle brought into [0, 2 pi); a non-finite one counts as 0.
double normalizeAngle(double angle);
// An angle as the DXF writer gives it: in degrees, in [0, 360), rounded to
// 1e-9 degree (far below drawing precision). The conversion from radians
// leaves 270 as 269.9999999999996 and a whole turn as 359.99999999999915;
// readers that take such an angle literally draw the arc the long way
// round, so every angle is written as the value it stands for.
double dxfDegrees(double radians);
// The unit vector of a normal; false for a zero or non-finite vector.
bool unitNormal(const ZcGeVector3d& v, ZcGeVector3d& unit);

// ------------------------------------------------------------- DWG walkers

// Writes the fields a Data::file(io) names, in order.
struct DwgOut {
  ZcDbDwgFiler* f;
  void operator()(const double& v) { f->writeDouble(v); }
  void operator()(const ZcGePoint3d& v) { f->writePoint3d(v); }
  void operator()(const ZcGePoint2d& v) { f->writePoint2d(v); }
  void operator()(const ZcGeVector3d& v) { f->writeVector3d(v); }
  void operator()(const ZcString& v) { f->writeString(v); }
  void operator()(const Adesk::Int32& v) { f->writeInt32(v); }
  void operator()(const Adesk::Int16& v) { f->writeInt16(v); }
  void operator()(const bool& v) { f->writeBool(v); }
  template <typename T>
  void operator()(std::vector<T>& items) {
    f->writeUInt32(static_cast<Adesk::UInt32>(items.size()));
    for (T& item : items) item.file(*this);
  }
  void operator()(std::vector<ZcGePoint3d>& items) {
    f->writeUInt32(static_cast<Adesk::UInt32>(items.size()));
    for (const ZcGePoint3d& p : items) f->writePoint3d(p);
  }
};

// Reads the same fields back. A count larger than what is left in the
// filer marks the filer as failed instead of growing a list.
struct DwgIn {
  ZcDbDwgFiler* f;
  void operator()(double& v) { f->readDouble(&v); }
  void operator()(ZcGePoint3d& v) { f->readPoint3d(&v); }
  void operator()(ZcGePoint2d& v) { f->readPoint2d(&v); }
  void operator()(ZcGeVector3d& v) { f->readVector3d(&v); }
  void operator()(ZcString& v) { f->readString(v); }
  void operator()(Adesk::Int32& v) { f->readInt32(&v); }
  void operator()(Adesk::Int16& v) { f->readInt16(&v); }
  void operator()(bool& v) { f->readBool(&v); }
  bool count(std::size_t& n) {
    Adesk::UInt32 value = 0;
    if (f->readUInt32(&value) != Zcad::eOk || f->filerStatus() != Zcad::eOk) return false;
    if (value > f->size()) {
      f->setFilerStatus(Zcad::eFilerError);
      return false;
    }
    n = value;
    return true;
  }
  template <typename T>
  void operator()(std::vector<T>& items) {
    std::size_t n = 0;
    if (!count(n)) return;
    items.assign(n, T());
    for (T& item : items) item.file(*this);
  }
  void operator()(std::vector<ZcGePoint3d>& items) {
    std::size_t n = 0;
    if (!count(n)) return;
    items.assign(n, ZcGePoint3d());
    for (ZcGePoint3d& p : items) f->readPoint3d(&p);
  }
};

template <typename Data>
Zcad::ErrorStatus dwgOutData(ZcDbDwgFiler* filer, const Data& data) {
  DwgOut io{filer};
  const_cast<Data&>(data).file(io);
  return filer->filerStatus();
}

// Takes every Data that was read whole.
struct AcceptAll {
  template <typename Data>
  bool operator()(Data&) const { return true; }
};

// Reads into a copy and keeps it only when everything was read and accept
// (which may also bring the copy into its stored form) takes it; a copy
// accept refuses is Zcad::eInvalidInput.
template <typename Data, typename Accept = AcceptAll>
Zcad::ErrorStatus dwgInData(ZcDbDwgFiler* filer, Data& data, Accept accept = {}) {
  Data read = data;
  DwgIn io{filer};
  read.file(io);
  Zcad::ErrorStatus es = filer->filerStatus();
  if (es != Zcad::eOk) return es;
  if (!accept(read)) return Zcad::eInvalidInput;
  data = std::move(read);
  return Zcad::eOk;
}

// An entity's DWG filing: the fields of its parent class Base, then its Data.
template <typename Base, typename Data>
Zcad::ErrorStatus dwgOutEntity(const Base& self, ZcDbDwgFiler* filer, const Data& data) {
  self.assertReadEnabled();
  Zcad::ErrorStatus es = self.Base::dwgOutFields(filer);
  return es != Zcad::eOk ? es : dwgOutData(filer, data);
}

template <typename Base, typename Data, typename Accept = AcceptAll>
Zcad::ErrorStatus dwgInEntity(Base& self, ZcDbDwgFiler* filer, Data& data, Accept accept = {}) {
  self.assertWriteEnabled();
  Zcad::ErrorStatus es = self.Base::dwgInFields(filer);
  return es != Zcad::eOk ? es : dwgInData(filer, data, accept);
}

// ------------------------------------------------------------- DXF items

bool itemReal(const ZcDbDxfItem& item, double& value);
bool itemPoint(const ZcDbDxfItem& item, ZcGePoint3d& value);
bool itemVector(const ZcDbDxfItem& item, ZcGeVector3d& value);
bool itemInt(const ZcDbDxfItem& item, long long& value);
bool itemText(const ZcDbDxfItem& item, ZcString& value);

constexpr double kRadToDeg = 180.0 / kPi;
constexpr double kDegToRad = kPi / 180.0;

// The value of an item when it is a finite one, else current.
inline double readRealOr(const ZcDbDxfItem& item, double current) {
  double v;
  return itemReal(item, v) && isFinite(v) ? v : current;
}

inline ZcGePoint3d readPointOr(const ZcDbDxfItem& item, const ZcGePoint3d& current) {
  ZcGePoint3d p;
  return itemPoint(item, p) && isFinite(p) ? p : current;
}

// Reads the normal of a DXF item (210), ignoring a zero one.
inline void readNormal(const ZcDbDxfItem& item, ZcGeVector3d& normal) {
  ZcGeVector3d v;
  if (itemVector(item, v)) unitNormal(v, normal);
}

// The start of an entity's DXF filing: the fields of its parent class Base,
// then its subclass marker.
template <typename Base>
Zcad::ErrorStatus dxfOutBegin(const Base& self, ZcDbDxfFiler* filer, const wchar_t* marker) {
  self.assertReadEnabled();
  Zcad::ErrorStatus es = self.Base::dxfOutFields(filer);
  if (es != Zcad::eOk) return es;
  filer->writeString(ZcDb::kDxfSubclass, marker);
  return Zcad::eOk;
}

// The start of reading it back: Zcad::eBadDxfSequence when the marker is not
// the expected one.
template <typename Base>
Zcad::ErrorStatus dxfInBegin(Base& self, ZcDbDxfFiler* filer, const wchar_t* marker) {
  self.assertWriteEnabled();
  Zcad::ErrorStatus es = self.Base::dxfInFields(filer);
  if (es != Zcad::eOk) return es;
  return filer->atSubclassData(marker) ? Zcad::eOk : Zcad::eBadDxfSequence;
}

// Takes the items of the current subclass one by one until the next
// subclass marker (left for the caller) or the end of the object.
template <typename Handler>
void forEachItem(ZcDbDxfFiler* filer, Handler&& handle) {
  // Each item is taken once, so the number of items bounds the loop.
  const std::size_t bound = filer->items().size() + 1;
  ZcDbDxfItem item;
  for (std::size_t step = 0; step < bound; ++step) {
    if (filer->readItem(item) != Zcad::eOk) break;
    if (item.code == ZcDb::kDxfSubclass || item.code == ZcDb::kDxfStart) {
      filer->pushBackItem();
      break;
    }
    handle(item);
  }
}

// A new entity of the same class with the same content, by a copy filer.
template <typename T>
ZcRxObject* cloneByFiling(const T& source) {
  source.assertReadEnabled();
  ZcDbDwgFiler filer;
  filer.setFilerType(ZcDb::kCopyFiler);
  if (source.dwgOutFields(&filer) != Zcad::eOk) return nullptr;
  filer.rewind();
  T* copy = new T();
  if (copy->dwgInFields(&filer) != Zcad::eOk) {
    delete copy;
    return nullptr;
  }
  copy->setLinetype(source.linetype());  // not part of the entity's binary record
  return copy;
}

// ------------------------------------------------------------- drawing, snapping

inline bool drawPolyline(ZcGiWorldDraw* wd, const std::vector<ZcGePoint3d>& points, const ZcGeVector3d* normal) {
  if (points.empty()) return true;
  return wd->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data(), normal);
}

// Points sampled on the arc about centre (in the plane of the axes) from
// angle a0 over sweep, both ends included; appended without the first point
// when skipFirst.
void sampleArc(const ZcGePoint3d& center, const ZcGeVector3d& xAxis, const ZcGeVector3d& yAxis, double radius,
               double a0, double sweep, bool skipFirst, std::vector<ZcGePoint3d>& out);

inline void addSnap(ZcGePoint3dArray& snaps, const ZcGePoint3d& p) { snaps.append(p); }

// ------------------------------------------------------------- setters

// Each stores the value into field after its check, or refuses it
// (Zcad::eInvalidInput) and leaves field as it was.
inline Zcad::ErrorStatus setNormalField(ZcGeVector3d& field, const ZcGeVector3d& v) {
  ZcGeVector3d unit;
  if (!unitNormal(v, unit)) return Zcad::eInvalidInput;
  field = unit;
  return Zcad::eOk;
}

inline Zcad::ErrorStatus setPointField(ZcGePoint3d& field, const ZcGePoint3d& p) {
  if (!isFinite(p)) return Zcad::eInvalidInput;
  field = p;
  return Zcad::eOk;
}

inline Zcad::ErrorStatus setRealField(double& field, double v) {
  if (!isFinite(v)) return Zcad::eInvalidInput;
  field = v;
  return Zcad::eOk;
}

}  // namespace zchost::ents
