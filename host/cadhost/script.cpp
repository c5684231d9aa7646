#include "script.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <istream>
#include <ostream>
#include <unordered_set>

#include "dynamic_grid.h"
#include "zcom.h"
#include "zcrxrt.h"
#include "zcdbproxy.h"
#include "zcdxfdoc.h"
#include "zced.h"
#include "zcgi.h"
#include "zcsafefile.h"
#include "zcsvg.h"

namespace cadhost {

namespace {

std::wstring upper(std::wstring s) {
  std::transform(s.begin(), s.end(), s.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
  return s;
}

}  // namespace

bool parseNumber(const std::wstring& text, double& value) {
  std::string narrow = zchost::toUtf8(text);
  if (narrow.empty()) return false;
  char* end = nullptr;
  // Parsed in the "C" conventions whatever the process locale.
  value = zchost::parseReal(text.c_str());
  // Accept only a complete number: the longest valid prefix must be all.
  std::size_t i = 0;
  if (narrow[i] == '+' || narrow[i] == '-') ++i;
  bool digits = false;
  while (i < narrow.size() && std::isdigit(static_cast<unsigned char>(narrow[i]))) { ++i; digits = true; }
  if (i < narrow.size() && narrow[i] == '.') {
    ++i;
    while (i < narrow.size() && std::isdigit(static_cast<unsigned char>(narrow[i]))) { ++i; digits = true; }
  }
  if (digits && i < narrow.size() && (narrow[i] == 'e' || narrow[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < narrow.size() && (narrow[j] == '+' || narrow[j] == '-')) ++j;
    bool expDigits = false;
    while (j < narrow.size() && std::isdigit(static_cast<unsigned char>(narrow[j]))) { ++j; expDigits = true; }
    if (expDigits) i = j;
  }
  (void)end;
  return digits && i == narrow.size() && std::isfinite(value);
}

namespace {

// The plug-in's grid entity class, found by name as any automation client
// finds it: the host knows no plug-in type.
DynamicGridEnt* asGrid(ZcDbEntity* ent) {
  ZcRxClass* gridClass = zcrxFindZcRxClass(L"DynamicGridEnt");
  if (!ent || !gridClass || !ent->isKindOf(gridClass)) return nullptr;
  return static_cast<DynamicGridEnt*>(ent);
}

std::string narrowPath(const std::wstring& path) { return zchost::toUtf8(path); }

ZcEdCommandStack* commandStack() {
  ZcRxDictionary* registry = zcrxSysRegistry();
  ZcRxObject* obj = registry ? registry->at(L"ZCAD_REGISTERED_COMMANDS") : nullptr;
  return obj ? ZcEdCommandStack::cast(obj) : nullptr;
}

bool endsWithNoCase(const std::wstring& s, const std::wstring& suffix) {
  return s.size() >= suffix.size() && upper(s.substr(s.size() - suffix.size())) == upper(suffix);
}

// Why a command leaves the entity alone when it is a proxy (no application
// defines its class, or its application refused it): the class named; an
// empty text for any other entity.
std::wstring proxyRefusal(ZcDbObjectId id) {
  ZcDbProxyEntity* proxy = nullptr;
  if (zcdbOpenObject(proxy, id, ZcDb::kForRead) != Zcad::eOk) return L"";
  std::wstring name = proxy->originalClassName();
  if (name.empty()) name = proxy->originalDxfName();
  proxy->close();
  return L"the current entity is a proxy of class " + name + L", kept as the drawing holds it; "
         L"it cannot be read or changed";
}

// Whether the grid's filing holds the measurement at the value: a fresh
// entity of its class read from what the grid files out must have it. What
// the probe's own calculation prints is dropped with the console's text, so
// the caller prints that text first.
bool keepsMeasurement(const ZcDbEntity& grid, const std::wstring& name, double value) {
  ZcDbDwgFiler filer;
  filer.setFilerType(ZcDb::kCopyFiler);
  if (grid.dwgOutFields(&filer) != Zcad::eOk) return false;
  filer.rewind();
  std::unique_ptr<ZcRxObject> probe(grid.isA()->create());
  DynamicGridEnt* copy = asGrid(ZcDbEntity::cast(probe.get()));
  const bool kept = copy && copy->dwgInFields(&filer) == Zcad::eOk &&
                    static_cast<DynamicGrid*>(copy)->measurementValue(CString(name.c_str())) == value;
  zchost::clearConsole();
  return kept;
}

}  // namespace

std::vector<std::wstring> splitCommandLine(const std::wstring& line) {
  std::vector<std::wstring> words;
  std::wstring word;
  bool inWord = false, quoted = false;
  for (wchar_t c : line) {
    if (quoted) {
      if (c == L'"') quoted = false;
      else word += c;
      continue;
    }
    if (c == L';') break;
    if (c == L'"') {
      quoted = true;
      inWord = true;
      continue;
    }
    if (std::iswspace(c)) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    word += c;
    inWord = true;
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

// An entity as it was before a command first opened it for write.
struct Session::KeptState {
  ZcDbObjectId id;
  bool erased = false;
  ZcDbDwgFiler filer;
};

struct Session::UndoStep {
  using Changed = KeptState;
  ZcDbObjectId current;
  std::vector<std::unique_ptr<Changed>> changed;  // in the order first opened
  std::vector<ZcDbObjectId> created;              // in the order added
  std::unordered_set<zchost::ObjectStub*> seen;   // every entity kept or noted, once
};

namespace {
// The undo history keeps this many steps; the oldest go first.
constexpr std::size_t kUndoSteps = 100;
// At most this many states of dropped steps are kept for their storage.
constexpr std::size_t kSpareStates = 16;
}  // namespace

Session::Session(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
  setDatabase(std::make_unique<ZcDbDatabase>(true));
}

Session::~Session() {
  // Entities of an application must go before the application's code does.
  zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
  stopRecording();
  undo_.clear();
  graphics_.clear();
  db_.reset();
  CoUninitialize();  // the automation servers go before the modules they serve
  unloadAll();
}

void Session::setDatabase(std::unique_ptr<ZcDbDatabase> db) {
  stopRecording();
  undo_.clear();
  graphics_.clear();
  current_ = ZcDbObjectId::kNull;
  zcdbHostApplicationServices()->setWorkingDatabase(db.get());
  db_ = std::move(db);
}

bool Session::fail(const std::wstring& message) {
  flushConsole();
  err_ << "error: " << zchost::toUtf8(message) << std::endl;
  return false;
}

void Session::flushConsole() {
  std::wstring text = zchost::consoleText();
  if (!text.empty()) {
    print(text);
    if (text.back() != L'\n') print(L"\n");
    out_.flush();
    zchost::clearConsole();
  }
}

bool Session::loadApplication(const std::wstring& path) {
  CString error;
  bool ok = zchost::loadApplication(path.c_str(), &error) == Zcad::eOk;
  flushConsole();
  if (!ok) return fail(L"cannot load " + path + (error.IsEmpty() ? L"" : L": " + error.str()));
  loaded_.push_back(path);
  return true;
}

void Session::unloadAll() {
  while (!loaded_.empty()) {
    zchost::unloadApplication(loaded_.back().c_str(), nullptr);
    loaded_.pop_back();
  }
  flushConsole();
}

void Session::print(const std::wstring& text) { out_ << zchost::toUtf8(text); }

int Session::runScript(std::istream& in) {
  int failures = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!runLine(zchost::fromUtf8(line))) ++failures;
  }
  return failures;
}

bool Session::runLine(const std::wstring& line) {
  std::vector<std::wstring> words = splitCommandLine(line);
  if (words.empty()) return true;
  bool ok = false;
  try {
    ok = run(words);
  } catch (const std::exception& e) {
    ok = fail(words[0] + L": " + zchost::fromUtf8(e.what()));
  }
  // Whatever the command changed is in its undo step now.
  stopRecording();
  flushConsole();
  return ok;
}

ZcDbObjectIdArray Session::modelSpaceEntities() const {
  ZcDbObjectIdArray ids;
  ZcDbBlockTableRecord* model = nullptr;
  if (zcdbOpenObject(model, db_->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return ids;
  ids = model->entityIds();
  model->close();
  return ids;
}

void Session::remember() {
  stopRecording();
  auto step = std::make_unique<UndoStep>();
  step->current = current_;
  recording_ = step.get();
  undo_.push_back(std::move(step));
  // A bounded history: the oldest states go first (their storage serves
  // the states to come).
  if (undo_.size() > kUndoSteps) {
    for (auto& state : undo_.front()->changed) {
      if (spareStates_.size() < kSpareStates) spareStates_.push_back(std::move(state));
    }
    undo_.pop_front();
  }
  db_->setUndoRecorder(this);
}

void Session::stopRecording() {
  if (db_) db_->setUndoRecorder(nullptr);
  recording_ = nullptr;
}

void Session::forget() {
  if (recording_ && !undo_.empty() && undo_.back().get() == recording_) undo_.pop_back();
  stopRecording();
}

void Session::openedForWrite(ZcDbObject& object) {
  ZcDbEntity* ent = ZcDbEntity::cast(&object);
  if (!recording_ || !ent || !recording_->seen.insert(object.objectId().stub()).second) return;
  std::unique_ptr<KeptState> entry;
  if (spareStates_.empty()) {
    entry = std::make_unique<KeptState>();
  } else {
    entry = std::move(spareStates_.back());
    spareStates_.pop_back();
    entry->filer.clear();
  }
  entry->id = object.objectId();
  entry->erased = object.isErased();
  entry->filer.setFilerType(ZcDb::kUndoFiler);
  ent->dwgOutFields(&entry->filer);
  recording_->changed.push_back(std::move(entry));
}

void Session::added(ZcDbObject& object) {
  if (!recording_ || !ZcDbEntity::cast(&object)) return;
  recording_->seen.insert(object.objectId().stub());
  recording_->created.push_back(object.objectId());
}

std::size_t Session::undoEntityStates() const {
  std::size_t states = 0;
  for (const auto& step : undo_) states += step->changed.size();
  return states;
}

bool Session::run(const std::vector<std::wstring>& words) {
  const std::wstring name = upper(words[0]);
  const std::vector<std::wstring> args(words.begin() + 1, words.end());
  if (name == L"NEW") return cmdNew(args);
  if (name == L"SET") return cmdSet(args);
  if (name == L"GET") return cmdGet(args);
  if (name == L"GRIPS") return cmdGrips();
  if (name == L"LIST") return cmdList();
  if (name == L"MOVE") return cmdMove(args);
  if (name == L"EXPLODE") return cmdExplode();
  if (name == L"UNDO") return cmdUndo();
  if (name == L"REGEN") return cmdRegen(args);
  if (name == L"SAVEAS") return cmdSaveAs(args);
  if (name == L"OPEN") return cmdOpen(args);
  if (name == L"RENDER") return cmdRender(args);
  if (name == L"ARRANGE") return cmdArrange(args);
  if (name == L"APPLOAD") return cmdAppLoad(args);
  if (name == L"APPUNLOAD") return cmdAppUnload(args);
  bool handled = false;
  const bool done = runAutomation(name, args, handled);
  if (handled) return done;

  // A command a loaded module registered.
  if (!args.empty()) return fail(words[0] + L": takes no arguments");
  ZcEdCommandStack* stack = commandStack();
  if (!stack || !stack->lookupGlobalCmd(words[0].c_str())) return fail(L"unknown command " + words[0]);
  remember();
  UndoStep* step = recording_;
  if (stack->invokeCommand(words[0].c_str()) != Zcad::eOk) {
    forget();
    return fail(words[0] + L" failed");
  }
  // The last entity the command added to model space (and left there)
  // becomes the current entity.
  const ZcDbObjectId model = db_->modelSpaceId();
  for (const ZcDbObjectId& id : step->created) {
    ZcDbEntity* ent = nullptr;
    if (zcdbOpenObject(ent, id, ZcDb::kForRead) != Zcad::eOk) continue;
    if (ent->ownerId() == model) current_ = id;
    ent->close();
  }
  return true;
}

bool Session::cmdNew(const std::vector<std::wstring>& args) {
  if (args.empty() || (args.size() != 1 && args.size() != 4))
    return fail(L"NEW takes a class name and an optional x y z");
  ZcGePoint3d base;
  if (args.size() == 4) {
    for (int k = 0; k < 3; ++k) {
      if (!parseNumber(args[k + 1], base[k])) return fail(L"NEW: not a number: " + args[k + 1]);
    }
  }
  ZcRxClass* cls = zcrxFindZcRxClass(args[0].c_str());
  if (!cls) return fail(L"NEW: no registered class " + args[0]);
  if (!cls->constructor()) return fail(L"NEW: class " + args[0] + L" cannot be created");
  ZcRxObject* obj = cls->create();
  ZcDbEntity* ent = ZcDbEntity::cast(obj);
  if (!ent) {
    delete obj;
    return fail(L"NEW: " + args[0] + L" is not an entity class");
  }
  remember();
  ent->setDatabaseDefaults(db_.get());
  if (DynamicGridEnt* grid = asGrid(ent)) {
    static_cast<DynamicGrid*>(grid)->setBasePoint(base);
  } else if (!base.isEqualTo(ZcGePoint3d::kOrigin)) {
    ent->transformBy(ZcGeMatrix3d::translation(base.asVector()));
  }
  ZcDbBlockTableRecord* model = nullptr;
  Zcad::ErrorStatus es = zcdbOpenObject(model, db_->modelSpaceId(), ZcDb::kForWrite);
  if (es == Zcad::eOk) {
    ZcDbObjectId id;
    es = model->appendZcDbEntity(id, ent);
    model->close();
    if (es == Zcad::eOk) {
      ent->close();
      current_ = id;
      return true;
    }
  }
  delete ent;
  forget();
  return fail(L"NEW: cannot add to model space (status " + std::to_wstring(static_cast<int>(es)) + L")");
}

bool Session::cmdSet(const std::vector<std::wstring>& args) {
  if (args.size() != 2) return fail(L"SET takes a measurement name and a value");
  double value = 0;
  if (!parseNumber(args[1], value)) return fail(L"SET: not a number: " + args[1]);
  if (current_.isNull()) return fail(L"SET: no current entity");
  if (std::wstring why = proxyRefusal(current_); !why.empty()) return fail(L"SET: " + why);
  ZcDbEntity* ent = nullptr;
  if (zcdbOpenObject(ent, current_, ZcDb::kForRead) != Zcad::eOk) return fail(L"SET: cannot open the current entity");
  bool isGrid = asGrid(ent) != nullptr;
  ent->close();
  if (!isGrid) return fail(L"SET: the current entity is not a grid");
  remember();
  if (zcdbOpenObject(ent, current_, ZcDb::kForWrite) != Zcad::eOk) {
    forget();
    return fail(L"SET: cannot open the current entity for write");
  }
  asGrid(ent)->setMeasurement(CString(args[0].c_str()), value);
  flushConsole();
  const bool kept = keepsMeasurement(*ent, args[0], value);
  ent->close();
  // The garment has the value either way; only its filing decides whether
  // a saved drawing holds it.
  if (!kept)
    err_ << "note: " << zchost::toUtf8(L"SET: " + args[0] + L" is not a measurement the garment files: the value "
                                       L"is used, but not kept in the drawing") << std::endl;
  return true;
}

bool Session::cmdGet(const std::vector<std::wstring>& args) {
  if (args.size() != 1) return fail(L"GET takes a measurement name");
  if (current_.isNull()) return fail(L"GET: no current entity");
  if (std::wstring why = proxyRefusal(current_); !why.empty()) return fail(L"GET: " + why);
  ZcDbEntity* ent = nullptr;
  if (zcdbOpenObject(ent, current_, ZcDb::kForRead) != Zcad::eOk) return fail(L"GET: cannot open the current entity");
  DynamicGridEnt* grid = asGrid(ent);
  if (!grid) {
    ent->close();
    return fail(L"GET: the current entity is not a grid");
  }
  double value = static_cast<DynamicGrid*>(grid)->measurementValue(CString(args[0].c_str()));
  ent->close();
  out_ << zchost::formatDxfReal(value) << "\n";
  return true;
}

bool Session::cmdGrips() {
  if (current_.isNull()) return fail(L"GRIPS: no current entity");
  if (std::wstring why = proxyRefusal(current_); !why.empty()) return fail(L"GRIPS: " + why);
  ZcDbEntity* ent = nullptr;
  if (zcdbOpenObject(ent, current_, ZcDb::kForRead) != Zcad::eOk) return fail(L"GRIPS: cannot open the current entity");
  ZcGePoint3dArray grips;
  ZcDbIntArray modes, ids;
  Zcad::ErrorStatus es = ent->getGripPoints(grips, modes, ids);
  ent->close();
  if (es != Zcad::eOk) return fail(L"GRIPS: status " + std::to_wstring(static_cast<int>(es)));
  for (const ZcGePoint3d& p : grips) {
    out_ << zchost::formatDxfReal(p.x) << ' ' << zchost::formatDxfReal(p.y) << ' ' << zchost::formatDxfReal(p.z)
         << '\n';
  }
  return true;
}

bool Session::cmdList() {
  if (current_.isNull()) return fail(L"LIST: no current entity");
  ZcDbEntity* ent = nullptr;
  if (zcdbOpenObject(ent, current_, ZcDb::kForRead) != Zcad::eOk) return fail(L"LIST: cannot open the current entity");
  ent->list();
  ent->close();
  return true;
}

bool Session::cmdMove(const std::vector<std::wstring>& args) {
  if (args.size() != 3) return fail(L"MOVE takes dx dy dz");
  ZcGeVector3d d;
  for (int k = 0; k < 3; ++k) {
    if (!parseNumber(args[k], d[k])) return fail(L"MOVE: not a number: " + args[k]);
  }
  if (current_.isNull()) return fail(L"MOVE: no current entity");
  if (std::wstring why = proxyRefusal(current_); !why.empty()) return fail(L"MOVE: " + why);
  remember();
  ZcDbEntity* ent = nullptr;
  if (zcdbOpenObject(ent, current_, ZcDb::kForWrite) != Zcad::eOk) {
    forget();
    return fail(L"MOVE: cannot open the current entity for write");
  }
  Zcad::ErrorStatus es = ent->transformBy(ZcGeMatrix3d::translation(d));
  ent->close();
  if (es != Zcad::eOk) {
    cmdUndo();
    // A grid refuses a move that would take its base point beyond the range
    // of numbers, and stays where it was.
    if (es == Zcad::eInvalidInput) return fail(L"MOVE: the entity would leave the range of numbers");
    return fail(L"MOVE: status " + std::to_wstring(static_cast<int>(es)));
  }
  return true;
}

bool Session::cmdExplode() {
  remember();
  bool ok = true;
  for (const ZcDbObjectId& id : modelSpaceEntities()) {
    // Only the grids are changed (and so kept for undo).
    ZcDbEntity* ent = nullptr;
    if (zcdbOpenObject(ent, id, ZcDb::kForRead) != Zcad::eOk) continue;
    if (!asGrid(ent) || ent->upgradeOpen() != Zcad::eOk) {
      ent->close();
      continue;
    }
    ZcDbVoidPtrArray parts;
    Zcad::ErrorStatus es = ent->explode(parts);
    if (es != Zcad::eOk) {
      ent->close();
      for (void* p : parts) delete static_cast<ZcRxObject*>(p);
      ok = fail(L"EXPLODE: status " + std::to_wstring(static_cast<int>(es)));
      continue;
    }
    ent->erase();
    ent->close();
    ZcDbBlockTableRecord* model = nullptr;
    if (zcdbOpenObject(model, db_->modelSpaceId(), ZcDb::kForWrite) != Zcad::eOk) {
      for (void* p : parts) delete static_cast<ZcRxObject*>(p);
      return fail(L"EXPLODE: cannot open model space");
    }
    for (void* p : parts) {
      ZcDbEntity* part = ZcDbEntity::cast(static_cast<ZcRxObject*>(p));
      if (part && model->appendZcDbEntity(part) == Zcad::eOk) {
        part->close();
      } else {
        delete static_cast<ZcRxObject*>(p);
      }
    }
    model->close();
    if (id == current_) current_ = ZcDbObjectId::kNull;
  }
  return ok;
}

bool Session::cmdUndo() {
  stopRecording();
  if (undo_.empty()) return fail(L"UNDO: nothing to undo");
  std::unique_ptr<UndoStep> step = std::move(undo_.back());
  undo_.pop_back();
  // Entities the command made go; the ones it changed get their state back.
  for (const ZcDbObjectId& id : step->created) {
    ZcDbEntity* ent = nullptr;
    if (zcdbOpenObject(ent, id, ZcDb::kForWrite) == Zcad::eOk) {
      ent->erase();
      ent->close();
    }
  }
  bool ok = true;
  for (auto& entry : step->changed) {
    ZcDbEntity* ent = nullptr;
    if (zcdbOpenObject(ent, entry->id, ZcDb::kForWrite, true) != Zcad::eOk) {
      ok = false;
      continue;
    }
    if (ent->isErased() != entry->erased) ent->erase(entry->erased);
    entry->filer.rewind();
    if (ent->dwgInFields(&entry->filer) != Zcad::eOk) ok = false;
    ent->close();
  }
  current_ = step->current;
  return ok ? true : fail(L"UNDO: some entities could not be restored");
}

bool Session::cmdRegen(const std::vector<std::wstring>& args) {
  int times = 1;
  if (args.size() > 1) return fail(L"REGEN takes an optional count");
  if (args.size() == 1) {
    double n = 0;
    if (!parseNumber(args[0], n) || n < 1 || n > 1e7 || n != static_cast<int>(n))
      return fail(L"REGEN: bad count " + args[0]);
    times = static_cast<int>(n);
  }
  // Each pass draws into the graphics kept from the pass before.
  for (int k = 0; k < times; ++k) {
    if (!graphics_.regenerate(*db_)) return fail(L"REGEN: cannot open model space");
  }
  return true;
}

bool Session::cmdSaveAs(const std::vector<std::wstring>& args) {
  if (args.size() != 1) return fail(L"SAVEAS takes a file name");
  if (endsWithNoCase(args[0], L".dwg")) return fail(L"SAVEAS: this host cannot write DWG files; save as .dxf");
  if (!endsWithNoCase(args[0], L".dxf")) return fail(L"SAVEAS: the file name must end in .dxf");
  int skipped = 0, fileError = 0;
  Zcad::ErrorStatus es = zchost::writeDxfFile(db_.get(), narrowPath(args[0]), &skipped, &fileError);
  if (es != Zcad::eOk && fileError != 0)
    return fail(L"SAVEAS: cannot write " + args[0] + L": " + zchost::fromUtf8(zchost::fileErrorText(fileError)));
  if (es != Zcad::eOk)
    return fail(L"SAVEAS: cannot write " + args[0] + L" (status " + std::to_wstring(static_cast<int>(es)) + L")");
  if (skipped > 0) return fail(L"SAVEAS: " + std::to_wstring(skipped) + L" entities could not be written");
  return true;
}

bool Session::cmdOpen(const std::vector<std::wstring>& args) {
  if (args.size() != 1) return fail(L"OPEN takes a file name");
  zchost::DxfReadReport report;
  std::unique_ptr<ZcDbDatabase> db = zchost::readDxfFile(narrowPath(args[0]), report);
  if (!db) {
    std::wstring why = report.errors.empty() ? L"unreadable" : report.errors.front();
    return fail(L"OPEN: " + args[0] + L": " + why);
  }
  setDatabase(std::move(db));
  ZcDbObjectIdArray ids = modelSpaceEntities();
  if (!ids.isEmpty()) current_ = ids.last();
  flushConsole();
  // Entities kept as proxies are no failure: the drawing is whole.
  for (const std::wstring& note : report.notes)
    err_ << "note: " << zchost::toUtf8(L"OPEN: " + args[0] + L": " + note) << std::endl;
  bool ok = true;
  for (const std::wstring& e : report.errors) ok = fail(L"OPEN: " + args[0] + L": " + e);
  return ok;
}

bool Session::cmdRender(const std::vector<std::wstring>& args) {
  if (args.size() != 1) return fail(L"RENDER takes a file name");
  if (!graphics_.regenerate(*db_)) return fail(L"RENDER: cannot open model space");
  // The picture on disk is replaced only by a whole new one.
  if (const int error = zchost::replaceFileContents(narrowPath(args[0]), zchost::renderSvg(graphics_.allPrimitives())))
    return fail(L"RENDER: cannot write " + args[0] + L": " + zchost::fromUtf8(zchost::fileErrorText(error)));
  return true;
}

// Lays the entities of model space out in rows by what they draw: each
// entity that draws something is moved so that its extents sit in the next
// place of a row, left to right, rows of the given number of entities going
// downwards, with the gap between neighbours; the first place's top-left
// corner is the drawing's origin. Entities that draw nothing stay where they are.
bool Session::cmdArrange(const std::vector<std::wstring>& args) {
  if (args.empty() || args.size() > 2) return fail(L"ARRANGE takes a number of entities per row and an optional gap");
  double columns = 0;
  double gap = 100;
  if (!parseNumber(args[0], columns) || columns < 1 || columns > 1e6 || columns != static_cast<int>(columns)) {
    return fail(L"ARRANGE: bad number per row " + args[0]);
  }
  if (args.size() == 2 && (!parseNumber(args[1], gap) || !std::isfinite(gap) || gap < 0)) {
    return fail(L"ARRANGE: bad gap " + args[1]);
  }
  struct Placed {
    ZcDbObjectId id;
    zchost::Extents extents;
  };
  std::vector<Placed> drawn;
  for (const ZcDbObjectId& id : modelSpaceEntities()) {
    ZcDbEntity* ent = nullptr;
    if (zcdbOpenObject(ent, id, ZcDb::kForRead) != Zcad::eOk) continue;
    ZcGiRecordingWorldDraw wd(kZcGiStandardDisplay);
    ent->worldDraw(&wd);
    ent->close();
    const zchost::Extents extents = zchost::extentsOf(wd.primitives());
    if (!extents.empty) drawn.push_back({id, extents});
  }
  remember();
  const auto perRow = static_cast<std::size_t>(columns);
  double top = 0;
  bool ok = true;
  for (std::size_t first = 0; first < drawn.size(); first += perRow) {
    const std::size_t last = std::min(first + perRow, drawn.size());
    double left = 0;
    double rowHeight = 0;
    for (std::size_t k = first; k < last; ++k) {
      const zchost::Extents& e = drawn[k].extents;
      const ZcGeVector3d offset(left - e.minX, top - e.maxY, 0);
      ZcDbEntity* ent = nullptr;
      if (zcdbOpenObject(ent, drawn[k].id, ZcDb::kForWrite) == Zcad::eOk) {
        ok = ent->transformBy(ZcGeMatrix3d::translation(offset)) == Zcad::eOk && ok;
        ent->close();
      } else {
        ok = false;
      }
      left += (e.maxX - e.minX) + gap;
      rowHeight = std::max(rowHeight, e.maxY - e.minY);
    }
    top -= rowHeight + gap;
  }
  return ok ? true : fail(L"ARRANGE: some entities could not be moved");
}

bool Session::cmdAppLoad(const std::vector<std::wstring>& args) {
  if (args.size() != 1) return fail(L"APPLOAD takes a module file");
  return loadApplication(args[0]);
}

bool Session::cmdAppUnload(const std::vector<std::wstring>& args) {
  if (args.size() != 1) return fail(L"APPUNLOAD takes a module file");
  auto it = std::find(loaded_.begin(), loaded_.end(), args[0]);
  if (it == loaded_.end()) return fail(L"APPUNLOAD: " + args[0] + L" is not loaded");
  // Entities of an application cannot outlive its code: while the drawing
  // holds any, the application stays.
  int held = 0;
  // Erased objects (an exploded grid, say) stay in the drawing for undo and
  // are deleted with it, which needs their class's code too: every object
  // counts, erased or not. (The objects themselves, not every handle below
  // the seed: a drawing read from a file may have its seed anywhere.)
  for (const ZcDbObjectId& id : db_->objectIds(true)) {
    ZcDbObject* obj = nullptr;
    if (zcdbOpenObject(obj, id, ZcDb::kForRead, true) != Zcad::eOk) continue;
    if (zchost::isApplicationClass(obj->isA())) ++held;
    obj->close();
  }
  if (held > 0) {
    return fail(L"APPUNLOAD: the drawing holds " + std::to_wstring(held) +
                L" entities of loaded applications; save the drawing and start a new one first");
  }
  stopRecording();
  undo_.clear();
  graphics_.clear();
  CString error;
  bool ok = zchost::unloadApplication(args[0].c_str(), &error) == Zcad::eOk;
  loaded_.erase(it);
  return ok ? true : fail(L"APPUNLOAD: " + error.str());
}

}  // namespace cadhost
