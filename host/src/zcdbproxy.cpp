// The proxy entity: a kept DXF record, its class record and its picture.
#include "zcdbproxy.h"

#include <cstdlib>

#include "zcdbents_detail.h"
#include "zced.h"

ZCRX_DEFINE_MEMBERS(ZcDbProxyEntity, ZcDbEntity, "AcDbProxyEntity", "ACAD_PROXY_ENTITY")

namespace {

using DxfGroups = ZcDbProxyEntity::DxfGroups;

// The bytes of a value as one character each, so that the binary filer's
// strings carry them unchanged whatever they are.
ZcString bytesAsText(const std::string& bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return ZcString(text);
}

bool textAsBytes(const ZcString& text, std::string& bytes) {
  bytes.clear();
  for (wchar_t c : text.str()) {
    if (c < 0 || c > 0xFF) return false;
    bytes += static_cast<char>(c);
  }
  return true;
}

const std::string* groupValue(const DxfGroups& groups, int code) {
  for (const auto& g : groups)
    if (g.code == code) return &g.value;
  return nullptr;
}

std::wstring textOf(const DxfGroups& groups, int code) {
  const std::string* v = groupValue(groups, code);
  return v ? zchost::fromUtf8(*v) : std::wstring();
}

void writeGroups(ZcDbDwgFiler* filer, const DxfGroups& groups) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(groups.size()));
  for (const auto& g : groups) {
    filer->writeInt32(g.code);
    filer->writeString(bytesAsText(g.value));
  }
}

bool readGroups(ZcDbDwgFiler* filer, DxfGroups& groups) {
  Adesk::UInt32 n = 0;
  if (filer->readUInt32(&n) != Zcad::eOk || n > filer->size()) return false;
  groups.assign(n, {});
  for (auto& g : groups) {
    Adesk::Int32 code = 0;
    ZcString value;
    if (filer->readInt32(&code) != Zcad::eOk || filer->readString(value) != Zcad::eOk) return false;
    g.code = code;
    if (!textAsBytes(value, g.value)) return false;
  }
  return true;
}

}  // namespace

ZcDbProxyEntity::ZcDbProxyEntity(std::string recordType, DxfGroups classRecord, DxfGroups record)
    : recordType_(std::move(recordType)), classRecord_(std::move(classRecord)), record_(std::move(record)) {
  takeGraphics();
}

void ZcDbProxyEntity::takeGraphics() {
  // The groups 310 of the common part, from its marker to the next one.
  graphics_.clear();
  bool common = false;
  for (const auto& g : record_) {
    if (g.code == ZcDb::kDxfSubclass) {
      if (common) break;
      common = g.value == "AcDbEntity";
      continue;
    }
    if (common && g.code == 310 && !zchost::appendProxyGraphicsChunk(g.value, graphics_)) {
      graphics_.clear();
      return;
    }
  }
}

std::wstring ZcDbProxyEntity::originalClassName() const { return textOf(classRecord_, 2); }
std::wstring ZcDbProxyEntity::originalDxfName() const { return zchost::fromUtf8(recordType_); }
std::wstring ZcDbProxyEntity::applicationDescription() const { return textOf(classRecord_, 3); }

int ZcDbProxyEntity::proxyFlags() const {
  const std::string* v = groupValue(classRecord_, 90);
  return v ? std::atoi(v->c_str()) : 0;
}

Zcad::ErrorStatus ZcDbProxyEntity::dwgOutFields(ZcDbDwgFiler* filer) const {
  if (!filer) return Zcad::eInvalidInput;
  assertReadEnabled();
  ZcDbEntity::dwgOutFields(filer);
  filer->writeString(bytesAsText(recordType_));
  writeGroups(filer, classRecord_);
  writeGroups(filer, record_);
  return filer->filerStatus();
}

Zcad::ErrorStatus ZcDbProxyEntity::dwgInFields(ZcDbDwgFiler* filer) {
  if (!filer) return Zcad::eInvalidInput;
  assertWriteEnabled();
  if (Zcad::ErrorStatus es = ZcDbEntity::dwgInFields(filer); es != Zcad::eOk) return es;
  ZcString type;
  std::string recordType;
  DxfGroups classRecord, record;
  if (filer->readString(type) != Zcad::eOk || !textAsBytes(type, recordType) || !readGroups(filer, classRecord) ||
      !readGroups(filer, record)) {
    if (filer->filerStatus() == Zcad::eOk) filer->setFilerStatus(Zcad::eFilerError);
    return filer->filerStatus();
  }
  recordType_ = std::move(recordType);
  classRecord_ = std::move(classRecord);
  record_ = std::move(record);
  takeGraphics();
  return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbProxyEntity::dxfInFields(ZcDbDxfFiler* filer) { return ZcDbEntity::dxfInFields(filer); }

Zcad::ErrorStatus ZcDbProxyEntity::dxfOutFields(ZcDbDxfFiler* filer) const {
  if (!filer) return Zcad::eInvalidInput;
  assertReadEnabled();
  for (const auto& g : record_) filer->writeString(g.code, ZcString(zchost::fromUtf8(g.value)));
  return filer->filerStatus();
}

ZcRxObject* ZcDbProxyEntity::clone() const { return zchost::ents::cloneByFiling(*this); }

bool ZcDbProxyEntity::subWorldDraw(ZcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  if (!worldDraw) return false;
  worldDraw->subEntityTraits().setTrueColor(entityColor());
  zchost::drawProxyGraphics(graphics_, worldDraw);
  return true;
}

void ZcDbProxyEntity::subList() const {
  assertReadEnabled();
  ZcDbEntity::subList();
  const std::wstring cls = originalClassName();
  zcutPrintf(L"%12sProxy entity of class %s (DXF name %s), kept as the drawing holds it\n", L"",
             cls.empty() ? L"?" : cls.c_str(), originalDxfName().c_str());
}
