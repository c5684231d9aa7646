// The palette texts of the language pack: see palette_text.h.
#include "palette_text.h"

#include <string>

#include "zcrxrt.h"
#include "zcwin.h"

namespace velmora::com {

namespace {

HMODULE gPack = nullptr;
LanguagePackEntry gEntry = nullptr;

// A path that names its folder from a root ("/...", "C:\...", "\\server\..."),
// so that loading it never goes through a library search.
bool isFullPath(const std::wstring& path) {
  if (path.size() >= 1 && (path[0] == L'/' || path[0] == L'\\')) return true;
  return path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
}

}  // namespace

void loadLanguagePack() {
  ZcadAppInfo record;
  record.setAppName(kRegisteredApplication);
  if (record.readFromRegistry() != ZcadApp::eOk) return;
  // The pack lies beside the plug-in module, whatever the letter case the
  // module's file name was registered with: the file-name part of the
  // registered path is replaced.
  const std::wstring module = record.moduleName() ? record.moduleName() : L"";
  const std::size_t cut = module.find_last_of(L"\\/");
  if (cut == std::wstring::npos || !isFullPath(module)) return;
  const std::wstring pack = module.substr(0, cut + 1) + kLanguagePackFile;
  HMODULE library = LoadLibraryW(pack.c_str());
  if (!library) return;
  FARPROC entry = GetProcAddress(library, kLanguagePackExport);
  if (!entry) {
    FreeLibrary(library);
    return;
  }
  gPack = library;
  gEntry = reinterpret_cast<LanguagePackEntry>(entry);
}

CString loadModuleText(int id) {
  if (!gEntry) loadLanguagePack();
  if (!gEntry) return CString(kMissingText);
  CString text;
  gEntry(id, text);
  return text;
}

}  // namespace velmora::com
