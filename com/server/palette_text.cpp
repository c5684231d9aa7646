// The palette texts of the language pack: see palette_text.h.
#include "palette_text.h"

#include <string>

#include "zcrxrt.h"
#include "zcwin.h"

namespace velmora::com {

namespace {

HMODULE gPack = nullptr;
LanguagePackEntry gEntry = nullptr;

// A path that this platform takes as absolute: one that starts at the root
// ("/...", written with either separator, "\\server\..." included), so that
// loading it never goes through a library search or the current folder. A
// drive-letter path ("C:\...") is relative here: it would load from a folder
// "C:" under the current one.
bool isFullPath(const std::wstring& path) { return !path.empty() && (path[0] == L'/' || path[0] == L'\\'); }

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
