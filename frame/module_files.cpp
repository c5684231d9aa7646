// The module's file locations, the COM server loader and the settings-file
// defaults: everything that finds a file beside the module.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "class_table.h"
#include "ini.h"
#include "printer.h"
#include "ui_path.h"
#include "zccrt.h"
#include "zceditor.h"
#include "zcwin.h"

namespace {

constexpr const wchar_t* kConfigFolderName = L"Config\\";
constexpr const wchar_t* kDefaultsFileName = L"VelmoraDefaults.ini";
// The module file as AppFilesRepo names it (with a lower-case "b").
constexpr const wchar_t* kModuleFileEntry = L"VelmoraDb.zrx";

ComServerLoadStats& loadStats() {
  static ComServerLoadStats stats;
  return stats;
}

// The server's export: no arguments, an HRESULT that the loader does not use.
using ComServerSetUp = HRESULT (*)();

}  // namespace

// ------------------------------------------------------------- module files

ZcString moduleFilePath() {
  const HMODULE self = GetModuleHandleW(kModuleFileName);
  // The host program answers to the name only when it is itself called so;
  // its file is never taken for the module's.
  if (!self || self == GetModuleHandleW(nullptr)) return ZcString();
  std::wstring buffer(kMaxModulePath, L'\0');
  const DWORD size = static_cast<DWORD>(buffer.size());
  SetLastError(static_cast<DWORD>(ERROR_SUCCESS));
  const DWORD length = GetModuleFileNameW(self, buffer.data(), size);
  // A path that fills the whole buffer was cut: it names some other file.
  if (length == 0 || length >= size || GetLastError() == static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER)) {
    return ZcString();
  }
  buffer.resize(length);
  return ZcString(buffer.c_str());
}

ZcString getModuleFolder() {
  const ZcString path = moduleFilePath();
  if (path.isEmpty()) return ZcString();
  return UI_Path(path).folder();
}

ZcString& moduleFolder() {
  static ZcString folder;
  return folder;
}

ZcString& moduleDefaultsPath() {
  static ZcString path;
  return path;
}

ZcString AppFilesRepo::folder() {
  const ZcString& held = moduleFolder();
  return held.isEmpty() ? getModuleFolder() : held;
}

ZcString AppFilesRepo::configFolder() const {
  const ZcString base = folder();
  return base.isEmpty() ? ZcString() : base + kConfigFolderName;
}

ZcString AppFilesRepo::defaultsIniPath() const {
  const ZcString config = configFolder();
  return config.isEmpty() ? ZcString() : config + kDefaultsFileName;
}

ZcString AppFilesRepo::moduleFile() const {
  const ZcString base = folder();
  return base.isEmpty() ? ZcString() : base + kModuleFileEntry;
}

// ------------------------------------------------------------- the COM server

bool loadComServer() {
  ++loadStats().attempts;
  const std::wstring own = moduleFilePath().str();
  // The server lies in the module's own folder; without that folder there
  // is nowhere safe to load it from.
  const std::size_t cut = own.find_last_of(L"\\/");
  if (cut == std::wstring::npos) return false;
  const std::wstring server = own.substr(0, cut + 1) + kComServerFileName;
  const HMODULE library = LoadLibraryW(server.c_str());
  if (!library) return false;
  const FARPROC proc = GetProcAddress(library, kComServerSetUpExport);
  if (proc) {
    ++loadStats().setUpCalls;
    reinterpret_cast<ComServerSetUp>(proc)();
  }
  FreeLibrary(library);
  return proc != nullptr;
}

ComServerLoadStats comServerLoadStats() { return loadStats(); }

// ------------------------------------------------------------- settings

namespace {

// The host's readings of drawing files, numbered: while one runs, its number
// (0 outside any).
class DrawingReads : public ZcEditorReactor {
 public:
  void beginDxfIn(ZcDbDatabase*) override { current = ++count; }
  void abortDxfIn(ZcDbDatabase*) override { current = 0; }
  void dxfInComplete(ZcDbDatabase*) override { current = 0; }

  std::uint64_t count = 0;
  std::uint64_t current = 0;
};

DrawingReads& drawingReads() {
  static DrawingReads reads;
  return reads;
}

}  // namespace

void listenForDrawingReads() { zcedEditor()->addReactor(&drawingReads()); }

void stopListeningForDrawingReads() {
  zcedEditor()->removeReactor(&drawingReads());
  drawingReads().current = 0;
}

Measurements settingsFileDefaults(const wchar_t* section) {
  ZcString fallback;
  const ZcString& path =
      moduleDefaultsPath().isEmpty() ? (fallback = AppFilesRepo().defaultsIniPath()) : moduleDefaultsPath();
  if (path.isEmpty()) {
    // The module does not know where it lies: the settings file beside it
    // cannot be found. Said as for any missing settings file.
    ZWPrinter().print(ZcString(kDefaultsFileName) + L"! ");
    printErrorStatus(Zcad::eFileNotFound);
    return Measurements();
  }
  INI::settingsPath() = path;
  // Every garment read from a drawing asks for its section. The parsed file,
  // and each section's set once it has been asked for, are kept while the
  // file's path, size and modification time stay the same; the file is
  // looked at again at every call, but only at the first one of a drawing
  // read (the editor's beginDxfIn to dxfInComplete). Opening a drawing of
  // many garments thus reads the file and each section once, and an edited
  // file is read again.
  struct Cached {
    ZcString path;
    std::string disk;  // the path on this system's disk
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    std::unique_ptr<INI> reader;
    std::map<std::wstring, Measurements, std::less<>> sections;  // by the name asked for
    std::uint64_t lookedAtInRead = 0;  // the drawing read that looked at the file last
  };
  static Cached cached;
  const std::uint64_t reading = drawingReads().current;
  if (!cached.reader || cached.path != path || reading == 0 || cached.lookedAtInRead != reading) {
    std::string disk = cached.reader && cached.path == path ? cached.disk : zchost::diskPath(path.str());
    std::error_code sizeError, timeError;
    const std::uintmax_t size = std::filesystem::file_size(disk, sizeError);
    const auto time = std::filesystem::last_write_time(disk, timeError);
    const bool present = !sizeError && !timeError;
    if (!present || !cached.reader || cached.path != path || cached.size != size || cached.time != time) {
      auto reader = std::make_unique<INI>(INI::NoRead{});
      reader->readFile(path);  // reports a missing file on the console, at every call
      if (!present) return Measurements();
      cached = Cached{path, std::move(disk), size, time, std::move(reader), {}, 0};
    }
    cached.lookedAtInRead = reading;
  }
  const std::wstring_view name = section ? section : L"";
  auto found = cached.sections.find(name);
  if (found == cached.sections.end()) {
    found = cached.sections.emplace(std::wstring(name), cached.reader->measurementsOf(CString(name))).first;
  }
  return found->second;
}
