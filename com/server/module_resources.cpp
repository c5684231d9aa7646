// The resources the server module carries: its type library (TYPELIB 1),
// its registry scripts (REGISTRY 2000 and one per class, Polish), its string
// table (21000, 21001, Polish), its version block (1) and its manifest (2).
#include <string>
#include <vector>

#include "server_data.h"
#include "win_resource.h"

namespace velmora::com {

namespace {

// The version block: its entries as UTF-16 text, one "name<TAB>value" a line.
constexpr wchar_t kVersionBlock[] =
    L"FileVersion\t1.0.0.1\r\n"
    L"ProductVersion\t1.0.0.1\r\n"
    L"FileType\tVFT_DLL\r\n"
    L"InternalName\tVelmoraDBCom.dll\r\n"
    L"OriginalFilename\tVelmoraDBCom.dll\r\n"
    L"CompanyName\tTODO: <Company name>\r\n"
    L"FileDescription\tTODO: <File description>\r\n"
    L"ProductName\tTODO: <Product name>\r\n"
    L"LegalCopyright\tTODO: (c) <Company name>.  All rights reserved.\r\n";

// Narrow text, unlike the version block and the strings, so its size in bytes is the array size
// less one.
constexpr char kManifest[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\r\n"
    "  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">\r\n"
    "    <security>\r\n"
    "      <requestedPrivileges>\r\n"
    "        <requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>\r\n"
    "      </requestedPrivileges>\r\n"
    "    </security>\r\n"
    "  </trustInfo>\r\n"
    "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\r\n"
    "    <windowsSettings>\r\n"
    "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>\r\n"
    "    </windowsSettings>\r\n"
    "  </application>\r\n"
    "</assembly>\r\n";

constexpr wchar_t kGeometry[] = L"Geometria";
constexpr wchar_t kInsertWhere[] = L"Gdzie wstawić";

// Owns the script texts and the table that describes every resource. The entries of list point
// into scripts and into static data, and table points into list, so a copied object would still
// refer to the original's memory. The single instance is therefore built in place and never moved.
struct Resources {
  std::vector<std::string> scripts;  // kept for the life of the module
  std::vector<zchost::ModuleResource> list;
  zchost::ModuleResourceTable table;

  Resources() {
    const std::vector<WrapperClass*> classes = wrapperClasses();
    // Room for the application-id script and one script per class, 24 with the present list.
    // Without it a later push_back could reallocate and move the strings, and a string short
    // enough to be stored inside its own object would leave the data() pointers already taken
    // dangling.
    scripts.reserve(classes.size() + 1);
    scripts.push_back(appIdScript());
    // The size counts the 8-bit characters of the script without the closing null.
    list.push_back({L"REGISTRY", kAppIdScript, LANG_POLISH, scripts.back().data(),
                    static_cast<DWORD>(scripts.back().size())});
    for (const WrapperClass* w : classes) {
      scripts.push_back(classScript(*w->identity));
      // The resource id is the wrapper's own script id, the same number that places the wrapper in
      // the type library.
      list.push_back({L"REGISTRY", w->identity->scriptId, LANG_POLISH, scripts.back().data(),
                      static_cast<DWORD>(scripts.back().size())});
    }
    // The entry carries the address of the in-memory description, not a serialized library, and
    // its size is that of the structure alone. The object is a function-local static, so the
    // address stays good.
    list.push_back({L"TYPELIB", kTypeLibraryResource, LANG_ENGLISH_US, &typeLibrary(),
                    sizeof(zchost::TypeLibraryData)});
    // Sizes are in bytes and leave out the closing null: "Geometria" counts as nine characters
    // times sizeof(wchar_t).
    list.push_back({RT_STRING, kGeometryText, LANG_POLISH, kGeometry, sizeof(kGeometry) - sizeof(wchar_t)});
    list.push_back({RT_STRING, kInsertWhereText, LANG_POLISH, kInsertWhere, sizeof(kInsertWhere) - sizeof(wchar_t)});
    list.push_back({RT_VERSION, kVersionResource, LANG_ENGLISH_US, kVersionBlock,
                    sizeof(kVersionBlock) - sizeof(wchar_t)});
    list.push_back({RT_MANIFEST, kManifestResource, LANG_ENGLISH_US, kManifest, sizeof(kManifest) - 1});
    // Taken last, because a further push_back could move the array that data() points to.
    table = zchost::ModuleResourceTable{list.data(), list.size()};
  }
};

// The resources are built on the first call and then kept, so each caller gets the same table.
const zchost::ModuleResourceTable* moduleResources() {
  static const Resources resources;
  return &resources.table;
}

}  // namespace

}  // namespace velmora::com

ZCHOST_MODULE_RESOURCES(velmora::com::moduleResources)
