// The host's annotation entities: multiline and single-line texts, the
// point and the aligned dimension.
#include <algorithm>
#include <cmath>

#include "zcdbents.h"
#include "zcdbents_detail.h"
#include "zcgi.h"

using namespace zchost::ents;

namespace {

// Each entity keeps its geometry in a Data struct, d_, which the getters read and the setters
// change after asserting that the object is open for that access. Setters that check their input
// do so before storing, so a refused value leaves the field as it was. For DWG filing Data::file
// passes the fields in one fixed order, while the DXF methods name each group code, and the
// readers take the groups of a subclass part in whatever order they come. Readers with several
// fields fill a local copy of d_ and assign it back at the end, so absent groups keep their
// present value. Text directions, dimension line ends and the measured length are worked out on
// demand from the stored fields.
constexpr double kDefaultTextHeight = 2.5;
// DXF text values longer than this are filed in pieces (3 groups, then a 1).
constexpr int kDxfTextChunk = 250;

// Zero, negative, infinite and NaN heights are refused with field unchanged. The DXF readers rely
// on that: they ignore the status, and a bad group 40 simply keeps the earlier height.
Zcad::ErrorStatus setHeight(double& field, double h) {
  if (!isFinite(h) || h <= 0.0) return Zcad::eInvalidInput;
  field = h;
  return Zcad::eOk;
}

// Works in radians. The finite check comes first, so a NaN or infinity never reaches
// normalizeAngle or the field.
Zcad::ErrorStatus setAngle(double& field, double a) {
  if (!isFinite(a)) return Zcad::eInvalidInput;
  field = normalizeAngle(a);
  return Zcad::eOk;
}

// The direction at angle in the plane of the normal.
ZcGeVector3d directionAt(const ZcGeVector3d& normal, double angle) {
  // Angle 0 gives the plane's x axis and a quarter turn gives its y axis, so a rotation is always
  // measured within the entity's own plane and not from the world x axis.
  ZcGeVector3d ax, ay;
  zchost::ocsAxes(normal, ax, ay);
  return ax * std::cos(angle) + ay * std::sin(angle);
}

// A text of 600 characters becomes groups of 250 and 250 and a closing group of 100. The closing
// group is written even for an empty text, so the reader always meets an end to the pieces.
void writeLongText(ZcDbDxfFiler* filer, const ZcString& text) {
  const std::wstring& s = text.str();
  std::size_t at = 0;
  // The comparison is strict, so exactly 250 characters go into the closing group alone. Since at
  // advances only while more than a full chunk remains, it never passes s.size() and the unsigned
  // subtraction cannot wrap.
  while (s.size() - at > static_cast<std::size_t>(kDxfTextChunk)) {
    filer->writeString(ZcDb::kDxfXTextString, ZcString(s.substr(at, kDxfTextChunk)));
    at += kDxfTextChunk;
  }
  filer->writeString(ZcDb::kDxfText, ZcString(s.substr(at)));
}

}  // namespace

// ============================================================= ZcDbMText

ZCRX_DEFINE_MEMBERS_CONS(ZcDbMText, ZcDbEntity, "AcDbMText", "MTEXT")

template <typename Io>
void ZcDbMText::Data::file(Io& io) {
  // The order of these calls is the order of the fields in the filed data. Moving, adding or
  // removing one changes how data already filed would be read.
  io(contents);
  io(location);
  io(height);
  io(attachment);
  io(normal);
  io(width);
  io(rotation);
}

ZcString ZcDbMText::contents() const { assertReadEnabled(); return d_.contents; }
ZcGePoint3d ZcDbMText::location() const { assertReadEnabled(); return d_.location; }
double ZcDbMText::textHeight() const { assertReadEnabled(); return d_.height; }
// The field is a plain Int16 so that it can be filed. The cast relies on setAttachment and the DXF
// reader, which both keep it between kTopLeft and kBottomRight.
ZcDbMText::AttachmentPoint ZcDbMText::attachment() const {
  assertReadEnabled();
  return static_cast<AttachmentPoint>(d_.attachment);
}
ZcGeVector3d ZcDbMText::normal() const { assertReadEnabled(); return d_.normal; }
double ZcDbMText::width() const { assertReadEnabled(); return d_.width; }
double ZcDbMText::rotation() const { assertReadEnabled(); return d_.rotation; }
ZcGeVector3d ZcDbMText::direction() const { assertReadEnabled(); return directionAt(d_.normal, d_.rotation); }

// A null pointer counts as an empty text, so the call does not fail.
Zcad::ErrorStatus ZcDbMText::setContents(const wchar_t* text) {
  assertWriteEnabled();
  d_.contents = text ? text : L"";
  return Zcad::eOk;
}
Zcad::ErrorStatus ZcDbMText::setLocation(const ZcGePoint3d& point) {
  assertWriteEnabled();
  return setPointField(d_.location, point);
}
Zcad::ErrorStatus ZcDbMText::setTextHeight(double height) { assertWriteEnabled(); return setHeight(d_.height, height); }
Zcad::ErrorStatus ZcDbMText::setNormal(const ZcGeVector3d& normal) {
  assertWriteEnabled();
  return setNormalField(d_.normal, normal);
}
Zcad::ErrorStatus ZcDbMText::setRotation(double angle) { assertWriteEnabled(); return setAngle(d_.rotation, angle); }

Zcad::ErrorStatus ZcDbMText::setAttachment(AttachmentPoint attachment) {
  assertWriteEnabled();
  if (attachment < kTopLeft || attachment > kBottomRight) return Zcad::eInvalidInput;
  d_.attachment = static_cast<Adesk::Int16>(attachment);
  return Zcad::eOk;
}

// Zero is a valid width, unlike a zero text height; negative and non-finite values are refused.
Zcad::ErrorStatus ZcDbMText::setWidth(double width) {
  assertWriteEnabled();
  if (!isFinite(width) || width < 0.0) return Zcad::eInvalidInput;
  d_.width = width;
  return Zcad::eOk;
}

// Calls directionAt on the fields directly and not through direction(), which would also assert
// read access.
bool ZcDbMText::subWorldDraw(ZcGiWorldDraw* wd) {
  return wd->geometry().text(d_.location, d_.normal, directionAt(d_.normal, d_.rotation), d_.height, 1.0, 0.0,
                             d_.contents.kwszPtr());
}

// The insertion mode offers the location. Other modes add nothing and still return eOk, so having
// no snap point is not an error.
Zcad::ErrorStatus ZcDbMText::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&,
                                               const ZcGePoint3d&, const ZcGeMatrix3d&, ZcGePoint3dArray& snaps,
                                               ZcDbIntArray&) const {
  if (mode == ZcDb::kOsModeIns) addSnap(snaps, d_.location);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMText::dwgOutFields(ZcDbDwgFiler* filer) const {
  return dwgOutEntity<ZcDbEntity>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbMText::dwgInFields(ZcDbDwgFiler* filer) {
  // Accepts the fields just read only when they satisfy the ranges the setters enforce for
  // attachment and height. A NaN height fails as well, because its comparison with zero is false.
  return dwgInEntity<ZcDbEntity>(*this, filer, d_, [](const Data& read) {
    return read.attachment >= kTopLeft && read.attachment <= kBottomRight && read.height > 0.0;
  });
}

Zcad::ErrorStatus ZcDbMText::dxfOutFields(ZcDbDxfFiler* filer) const {
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbEntity>(*this, filer, L"AcDbMText");
  if (es != Zcad::eOk) return es;
  // The location goes out as stored, in world coordinates, with no conversion by the normal.
  // ZcDbText differs here, so the two group 10 values are not interchangeable.
  filer->writePoint3d(10, d_.location);
  filer->writeDouble(40, d_.height);
  filer->writeDouble(41, d_.width);
  filer->writeInt16(71, d_.attachment);
  filer->writeInt16(72, 1);  // left to right
  writeLongText(filer, d_.contents);
  filer->writeVector3d(210, d_.normal);
  filer->writeDouble(50, d_.rotation);  // radians for this entity type
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbMText::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbEntity>(*this, filer, L"AcDbMText");
  if (es != Zcad::eOk) return es;
  // Groups are gathered in a copy, which becomes the entity's data only once the whole part has
  // been walked.
  Data read = d_;
  std::wstring pieces;
  bool sawText = false;
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    ZcString text;
    long long value = 0;
    switch (item.code) {
      case 10: read.location = readPointOr(item, read.location); break;
      case 40: setHeight(read.height, readRealOr(item, read.height)); break;
      // A negative width, or one that is not a number, fails the comparison and leaves the earlier
      // width.
      case 41: { double w = readRealOr(item, read.width); if (w >= 0.0) read.width = w; break; }
      case 71:
        // The range is checked on the wide value before narrowing. Narrowed first, 65537 would
        // turn into 1 and pass as a valid attachment.
        if (itemInt(item, value) && value >= kTopLeft && value <= kBottomRight)
          read.attachment = static_cast<Adesk::Int16>(value);
        break;
      // Pieces only accumulate here; the contents change when the closing group 1 arrives, so the
      // order of the pieces in the file is the order of the text.
      case 3: if (itemText(item, text)) pieces += text.str(); break;
      case 1:
        if (itemText(item, text)) {
          // Joins the pieces met so far with the final one. Clearing them afterwards means a
          // second group 1 replaces the contents and does not repeat the earlier pieces.
          read.contents = ZcString(pieces + text.str());
          pieces.clear();
          sawText = true;
        }
        break;
      case 210: readNormal(item, read.normal); break;
      // Taken as radians, matching the writer; converting from degrees here would break the round
      // trip.
      case 50: read.rotation = normalizeAngle(readRealOr(item, read.rotation)); break;
      default: break;
    }
  });
  // Applies only if no group 1 came at all. Pieces that trail after a group 1 are dropped, and
  // with neither kind of group the earlier contents stay.
  if (!sawText && !pieces.empty()) read.contents = ZcString(pieces);  // pieces without the closing 1
  d_ = read;
  return Zcad::eOk;
}

ZcRxObject* ZcDbMText::clone() const { return cloneByFiling(*this); }

// ============================================================= ZcDbText

ZCRX_DEFINE_MEMBERS_CONS(ZcDbText, ZcDbEntity, "AcDbText", "TEXT")

template <typename Io>
void ZcDbText::Data::file(Io& io) {
  // The position passes through as stored, in world coordinates, while the rotation stays in
  // radians; the conversions to plane coordinates and degrees belong to DXF alone.
  io(text);
  io(position);
  io(height);
  io(rotation);
  io(normal);
}

// A constructor has no status to return, so bad input falls back: null text becomes empty, a
// height of 0 or -1 becomes 2.5, and a non-finite rotation leaves the field at its initial value.
ZcDbText::ZcDbText(const ZcGePoint3d& position, const wchar_t* text, ZcDbObjectId /*style*/, double height,
                   double rotation) {
  setPointField(d_.position, position);
  d_.text = text ? text : L"";
  // The leading :: is required. Inside the class the member setHeight hides the file's
  // two-argument helper of the same name.
  if (::setHeight(d_.height, height) != Zcad::eOk) d_.height = kDefaultTextHeight;
  setAngle(d_.rotation, rotation);
}

ZcString ZcDbText::textString() const { assertReadEnabled(); return d_.text; }
ZcGePoint3d ZcDbText::position() const { assertReadEnabled(); return d_.position; }
double ZcDbText::height() const { assertReadEnabled(); return d_.height; }
double ZcDbText::rotation() const { assertReadEnabled(); return d_.rotation; }
ZcGeVector3d ZcDbText::normal() const { assertReadEnabled(); return d_.normal; }

Zcad::ErrorStatus ZcDbText::setTextString(const wchar_t* text) {
  assertWriteEnabled();
  d_.text = text ? text : L"";
  return Zcad::eOk;
}
Zcad::ErrorStatus ZcDbText::setPosition(const ZcGePoint3d& point) {
  assertWriteEnabled();
  return setPointField(d_.position, point);
}
Zcad::ErrorStatus ZcDbText::setHeight(double height) { assertWriteEnabled(); return ::setHeight(d_.height, height); }
Zcad::ErrorStatus ZcDbText::setRotation(double angle) { assertWriteEnabled(); return setAngle(d_.rotation, angle); }
Zcad::ErrorStatus ZcDbText::setNormal(const ZcGeVector3d& normal) {
  assertWriteEnabled();
  return setNormalField(d_.normal, normal);
}

bool ZcDbText::subWorldDraw(ZcGiWorldDraw* wd) {
  return wd->geometry().text(d_.position, d_.normal, directionAt(d_.normal, d_.rotation), d_.height, 1.0, 0.0,
                             d_.text.kwszPtr());
}

Zcad::ErrorStatus ZcDbText::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&, const ZcGePoint3d&,
                                              const ZcGeMatrix3d&, ZcGePoint3dArray& snaps, ZcDbIntArray&) const {
  if (mode == ZcDb::kOsModeIns) addSnap(snaps, d_.position);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbText::dwgOutFields(ZcDbDwgFiler* filer) const {
  return dwgOutEntity<ZcDbEntity>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbText::dwgInFields(ZcDbDwgFiler* filer) {
  // The height is the one field checked on the way in; the test also turns away NaN.
  return dwgInEntity<ZcDbEntity>(*this, filer, d_, [](const Data& read) { return read.height > 0.0; });
}

Zcad::ErrorStatus ZcDbText::dxfOutFields(ZcDbDxfFiler* filer) const {
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbEntity>(*this, filer, L"AcDbText");
  if (es != Zcad::eOk) return es;
  // DXF gives this point in the coordinate system of the entity's plane. With normal (0,0,1) the
  // numbers equal the world ones; with (0,0,-1) the DXF axis rule turns world (5,2,0) into
  // (-5,2,0).
  filer->writePoint3d(10, zchost::worldToOcs(d_.normal, d_.position));
  filer->writeDouble(40, d_.height);
  filer->writeString(ZcDb::kDxfText, d_.text);
  // Degrees here, unlike the multiline text's group 50, so the reader below has to convert back.
  filer->writeDouble(50, dxfDegrees(d_.rotation));
  filer->writeVector3d(210, d_.normal);
  // The second marker of the type opens its vertical-alignment data.
  filer->writeString(ZcDb::kDxfSubclass, L"AcDbText");
  filer->writeInt16(73, 0);
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbText::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbEntity>(*this, filer, L"AcDbText");
  if (es != Zcad::eOk) return es;
  Data read = d_;
  // The fallback for a missing group 10 must be in plane coordinates too, because the result is
  // converted to world after the loop. With neither 10 nor 210 in the data, the position goes
  // there and back and keeps its place up to rounding.
  ZcGePoint3d ocsPosition = zchost::worldToOcs(d_.normal, d_.position);
  // Kept in degrees during the loop so that a missing group 50 and a present one go through the
  // same conversion at the end.
  double degrees = d_.rotation * kRadToDeg;
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    switch (item.code) {
      case 10: ocsPosition = readPointOr(item, ocsPosition); break;
      case 40: ::setHeight(read.height, readRealOr(item, read.height)); break;
      case 1: itemText(item, read.text); break;
      case 50: degrees = readRealOr(item, degrees); break;
      case 210: readNormal(item, read.normal); break;
      default: break;
    }
  });
  // Steps over the second AcDbText part, whose groups are not kept, so that the filer does not
  // stay in front of it. The part is optional: without the marker nothing is consumed.
  if (filer->atSubclassData(L"AcDbText")) forEachItem(filer, [](const ZcDbDxfItem&) {});
  // Has to wait until the loop is done: the writer puts the normal (210) after the point (10), so
  // converting as group 10 arrives would use the old normal.
  read.position = zchost::ocsToWorld(read.normal, ocsPosition);
  read.rotation = normalizeAngle(degrees * kDegToRad);
  d_ = read;
  return Zcad::eOk;
}

ZcRxObject* ZcDbText::clone() const { return cloneByFiling(*this); }

// ============================================================= ZcDbPoint

ZCRX_DEFINE_MEMBERS_CONS(ZcDbPoint, ZcDbEntity, "AcDbPoint", "POINT")

template <typename Io>
void ZcDbPoint::Data::file(Io& io) {
  io(position);
}

ZcDbPoint::ZcDbPoint(const ZcGePoint3d& position) { setPointField(d_.position, position); }

ZcGePoint3d ZcDbPoint::position() const { assertReadEnabled(); return d_.position; }
Zcad::ErrorStatus ZcDbPoint::setPosition(const ZcGePoint3d& point) {
  assertWriteEnabled();
  return setPointField(d_.position, point);
}

// A point is drawn as a line of zero length, by passing the same position twice.
bool ZcDbPoint::subWorldDraw(ZcGiWorldDraw* wd) {
  ZcGePoint3d pts[2] = {d_.position, d_.position};
  return wd->geometry().polyline(2, pts);
}

// A point answers to the node mode, not to the insertion mode that the texts use.
Zcad::ErrorStatus ZcDbPoint::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&,
                                               const ZcGePoint3d&, const ZcGeMatrix3d&, ZcGePoint3dArray& snaps,
                                               ZcDbIntArray&) const {
  if (mode == ZcDb::kOsModeNode) addSnap(snaps, d_.position);
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPoint::dwgOutFields(ZcDbDwgFiler* filer) const {
  return dwgOutEntity<ZcDbEntity>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbPoint::dwgInFields(ZcDbDwgFiler* filer) {
  return dwgInEntity<ZcDbEntity>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbPoint::dxfOutFields(ZcDbDxfFiler* filer) const {
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbEntity>(*this, filer, L"AcDbPoint");
  if (es != Zcad::eOk) return es;
  filer->writePoint3d(10, d_.position);
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbPoint::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbEntity>(*this, filer, L"AcDbPoint");
  if (es != Zcad::eOk) return es;
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    // Written straight into d_ with no copy, since there is a single field and no step after this
    // one can fail. If group 10 is repeated, the last readable one stands.
    if (item.code == 10) d_.position = readPointOr(item, d_.position);
  });
  return Zcad::eOk;
}

ZcRxObject* ZcDbPoint::clone() const { return cloneByFiling(*this); }

// ============================================================= ZcDbAlignedDimension

ZCRX_DEFINE_MEMBERS_CONS(ZcDbAlignedDimension, ZcDbEntity, "AcDbAlignedDimension", "DIMENSION")

template <typename Io>
void ZcDbAlignedDimension::Data::file(Io& io) {
  // Only the three defining points and the normal are filed; the line ends and the length follow
  // from them, so they cannot disagree with the points after reading.
  io(xLine1);
  io(xLine2);
  io(dimLine);
  io(normal);
}

ZcDbAlignedDimension::ZcDbAlignedDimension(const ZcGePoint3d& xLine1Point, const ZcGePoint3d& xLine2Point,
                                           const ZcGePoint3d& dimLinePoint) {
  setPointField(d_.xLine1, xLine1Point);
  setPointField(d_.xLine2, xLine2Point);
  setPointField(d_.dimLine, dimLinePoint);
}

ZcGePoint3d ZcDbAlignedDimension::xLine1Point() const { assertReadEnabled(); return d_.xLine1; }
ZcGePoint3d ZcDbAlignedDimension::xLine2Point() const { assertReadEnabled(); return d_.xLine2; }
ZcGePoint3d ZcDbAlignedDimension::dimLinePoint() const { assertReadEnabled(); return d_.dimLine; }
ZcGeVector3d ZcDbAlignedDimension::normal() const { assertReadEnabled(); return d_.normal; }
Zcad::ErrorStatus ZcDbAlignedDimension::setXLine1Point(const ZcGePoint3d& p) {
  assertWriteEnabled();
  return setPointField(d_.xLine1, p);
}
Zcad::ErrorStatus ZcDbAlignedDimension::setXLine2Point(const ZcGePoint3d& p) {
  assertWriteEnabled();
  return setPointField(d_.xLine2, p);
}
Zcad::ErrorStatus ZcDbAlignedDimension::setDimLinePoint(const ZcGePoint3d& p) {
  assertWriteEnabled();
  return setPointField(d_.dimLine, p);
}
Zcad::ErrorStatus ZcDbAlignedDimension::setNormal(const ZcGeVector3d& n) {
  assertWriteEnabled();
  return setNormalField(d_.normal, n);
}

// The straight distance in space between the two extension line origins. The dimension line's own
// position has no effect on it.
double ZcDbAlignedDimension::measurement() const { assertReadEnabled(); return d_.xLine1.distanceTo(d_.xLine2); }

// Goes through the other overload, so the read assertion and the formula stay in one place.
Zcad::ErrorStatus ZcDbAlignedDimension::measurement(double& value) const {
  value = measurement();
  return Zcad::eOk;
}

// Shifts both origins by the part of dimLine - xLine1 that is perpendicular to the measured
// direction. For origins (0,0,0) and (10,0,0) and a dimension line point (4,3,0), the part along
// the line is 4, the offset is (0,3,0), and the ends are (0,3,0) and (10,3,0). It asserts nothing
// itself.
void ZcDbAlignedDimension::dimLineEnds(ZcGePoint3d& first, ZcGePoint3d& second) const {
  ZcGeVector3d along = d_.xLine2 - d_.xLine1;
  double len = along.length();
  // With origins that coincide there is no direction to divide out, and dividing by a zero length
  // would spread NaN into both ends. The x axis of the entity's plane stands in.
  if (len > 1e-12) {
    along = along / len;
  } else {
    ZcGeVector3d ay;
    zchost::ocsAxes(d_.normal, along, ay);
  }
  ZcGeVector3d toLine = d_.dimLine - d_.xLine1;
  // Removes the component along the measured direction, so sliding the dimension line point
  // parallel to that direction leaves the ends where they are.
  ZcGeVector3d offset = toLine - along * toLine.dotProduct(along);
  first = d_.xLine1 + offset;
  second = d_.xLine2 + offset;
}

bool ZcDbAlignedDimension::subWorldDraw(ZcGiWorldDraw* wd) {
  ZcGePoint3d e1, e2;
  dimLineEnds(e1, e2);
  ZcGiWorldGeometry& g = wd->geometry();
  // Two extension lines, each from its origin to its line end, then the dimension line between
  // those ends.
  const ZcGePoint3d lines[3][2] = {{d_.xLine1, e1}, {d_.xLine2, e2}, {e1, e2}};
  bool ok = true;
  // The call stands before && ok so that a line that fails does not keep the later ones from being
  // drawn. The text below follows the same pattern.
  for (const auto& line : lines) ok = g.polyline(2, line, &d_.normal) && ok;
  ZcGeVector3d along = e2 - e1;
  // Same guard as in dimLineEnds: the label needs a direction even when both ends fall together.
  if (along.length() > 1e-12) {
    along = along / along.length();
  } else {
    ZcGeVector3d ay;
    zchost::ocsAxes(d_.normal, along, ay);
  }
  // Four decimals, so a length of 10 reads 10.0000.
  std::wstring label = zchost::formatWideArgs(L"%.4f", measurement());
  // Placed at the midpoint of the dimension line, (5,3,0) in the example of dimLineEnds, and
  // running from the first end towards the second.
  ok = g.text(e1 + (e2 - e1) * 0.5, d_.normal, along, kDefaultTextHeight, 1.0, 0.0, label.c_str()) && ok;
  return ok;
}

Zcad::ErrorStatus ZcDbAlignedDimension::subGetOsnapPoints(ZcDb::OsnapMode mode, ZcGsMarker, const ZcGePoint3d&,
                                                          const ZcGePoint3d&, const ZcGeMatrix3d&,
                                                          ZcGePoint3dArray& snaps, ZcDbIntArray&) const {
  if (mode == ZcDb::kOsModeNode) {
    addSnap(snaps, d_.xLine1);
    addSnap(snaps, d_.xLine2);
    // This is the point as stored, which need not be an end of the drawn dimension line.
    addSnap(snaps, d_.dimLine);
  }
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbAlignedDimension::dwgOutFields(ZcDbDwgFiler* filer) const {
  return dwgOutEntity<ZcDbEntity>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbAlignedDimension::dwgInFields(ZcDbDwgFiler* filer) {
  return dwgInEntity<ZcDbEntity>(*this, filer, d_);
}

Zcad::ErrorStatus ZcDbAlignedDimension::dxfOutFields(ZcDbDxfFiler* filer) const {
  // dimLineEnds reads the fields without an assertion of its own.
  assertReadEnabled();
  Zcad::ErrorStatus es = dxfOutBegin<ZcDbEntity>(*this, filer, L"AcDbDimension");
  if (es != Zcad::eOk) return es;
  ZcGePoint3d e1, e2;
  dimLineEnds(e1, e2);
  // The stored point is written, not a computed end, so reading it back gives exactly the same
  // field.
  filer->writePoint3d(10, d_.dimLine);
  filer->writePoint3d(11, e1 + (e2 - e1) * 0.5);
  filer->writeInt16(70, 1);  // aligned
  filer->writeString(ZcDb::kDxfText, L"");
  // Derived output: the reader below ignores groups 11 and 42 and works both out again from the
  // points.
  filer->writeDouble(42, measurement());
  filer->writeVector3d(210, d_.normal);
  filer->writeString(ZcDb::kDxfSubclass, L"AcDbAlignedDimension");
  // The two origins must follow the second marker, because the reader looks for groups 13 and 14
  // only in that part.
  filer->writePoint3d(13, d_.xLine1);
  filer->writePoint3d(14, d_.xLine2);
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbAlignedDimension::dxfInFields(ZcDbDxfFiler* filer) {
  Zcad::ErrorStatus es = dxfInBegin<ZcDbEntity>(*this, filer, L"AcDbDimension");
  if (es != Zcad::eOk) return es;
  Data read = d_;
  // Groups belong to the part in which they appear: 10 and 210 are taken before the second marker,
  // 13 and 14 after it. Others are passed over.
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    if (item.code == 10) read.dimLine = readPointOr(item, read.dimLine);
    if (item.code == 210) readNormal(item, read.normal);
  });
  // Without the second part the origins are unknown, so reading fails. The values gathered so far
  // sit in the copy, and d_ keeps its former points and normal.
  if (!filer->atSubclassData(L"AcDbAlignedDimension")) return Zcad::eBadDxfSequence;
  forEachItem(filer, [&](const ZcDbDxfItem& item) {
    if (item.code == 13) read.xLine1 = readPointOr(item, read.xLine1);
    if (item.code == 14) read.xLine2 = readPointOr(item, read.xLine2);
  });
  d_ = read;
  return Zcad::eOk;
}

ZcRxObject* ZcDbAlignedDimension::clone() const { return cloneByFiling(*this); }
