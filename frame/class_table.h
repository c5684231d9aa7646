// The plug-in's runtime classes by one fixed table, the binding of the
// garment classes to the COM classes of their automation wrappers, and the
// module's file locations.
//
// The table lists every runtime class in registration order, parents before
// children: the entity base, then each family base followed by its garments.
// Start-up registers the classes in that order, binds each class that has a
// ProgID to its COM class, and unload deletes them in the same order.
//
// Module files. The module finds its own file by its name, "VelmoraDB.zrx";
// everything beside it (the "Config" folder with the settings file, the COM
// server "VelmoraDBCom.dll") is found from that file's folder. When the
// module cannot find its own file, or its full path is longer than the
// longest path the system allows, every location here is empty and the COM
// server is not loaded: no path is ever derived from the host program's own
// file, and no library is ever loaded from anywhere but the module's folder.
#pragma once

#include <cstddef>
#include <span>

#include "measurements.h"
#include "zcrx.h"
#include "zcstring.h"

// ------------------------------------------------------------- the class table

// The class-level operations of one runtime class.
struct GridClassOps {
  ZcRxClass* (*rxInit)() = nullptr;
  ZcRxClass* (*desc)() = nullptr;
  bool (*lookupComClassId)() = nullptr;

  // All three are there (every row of the table has them).
  bool built() const { return rxInit && desc && lookupComClassId; }
};

struct GridClassRow {
  const wchar_t* className;   // the registered name, looked up by desc
  const wchar_t* parentName;  // the literal parent name (used when the parent's descriptor is not found)
  const wchar_t* dxfName;
  const wchar_t* progId;      // null for a class without a COM class
  GridClassOps ops;
};

// The 26 rows, in registration order.
std::span<const GridClassRow> gridClassTable();

// rxInit of every built class, in table order.
void initAllGridClasses();
// deleteZcRxClass of the descriptor of every built class, in table order
// (the entity base first).
void deleteAllGridClasses();
// The class-id lookup of every built class that has a ProgID, in table order.
// A class whose ProgID is not registered sets up the COM server (once per
// such class) and looks again.
void lookupEntityClsids();

// ------------------------------------------------------------- the COM server

inline constexpr const wchar_t* kModuleFileName = L"VelmoraDB.zrx";
inline constexpr const wchar_t* kComServerFileName = L"VelmoraDBCom.dll";
inline constexpr const char* kComServerSetUpExport = "SetUp";

// Loads "VelmoraDBCom.dll" from the module's own folder, calls its export
// SetUp (which registers the server and every ProgID for the current user),
// and frees it again. True when the file was loaded and SetUp was found and
// called; false when the module cannot find its own file, the server is
// not there or has no SetUp.
bool loadComServer();

// How often loadComServer ran since the module was loaded, and how often it
// found and called SetUp.
struct ComServerLoadStats {
  int attempts = 0;
  int setUpCalls = 0;
};
ComServerLoadStats comServerLoadStats();

// ------------------------------------------------------------- module files

// The longest path the system allows, in characters with the terminator.
inline constexpr std::size_t kMaxModulePath = 32768;

// The full path of the loaded module file "VelmoraDB.zrx"; empty when no
// such module is loaded, when the name answers to the host program itself,
// or when the path does not fit in kMaxModulePath characters.
ZcString moduleFilePath();
// The folder of the module file with "/" separators, ending in "/"; empty
// when moduleFilePath is.
ZcString getModuleFolder();

// The module-wide locations, set by start-up (empty before).
ZcString& moduleFolder();
ZcString& moduleDefaultsPath();

// The module's file locations; each answer is empty when the module folder
// is unknown (never a path relative to the working folder).
class IAppFilesRepo {
 public:
  // Module folder + "Config\".
  virtual ZcString configFolder() const = 0;
  // configFolder + "VelmoraDefaults.ini".
  virtual ZcString defaultsIniPath() const = 0;
  // Module folder + "VelmoraDb.zrx".
  virtual ZcString moduleFile() const = 0;
  virtual ~IAppFilesRepo() = default;
};

// The implementation over the module folder held since start-up (before
// start-up, the one getModuleFolder finds).
class AppFilesRepo : public IAppFilesRepo {
 public:
  ZcString configFolder() const override;
  ZcString defaultsIniPath() const override;
  ZcString moduleFile() const override;

 private:
  static ZcString folder();
};

// ------------------------------------------------------------- settings

// The defaults of a garment's section of the settings file at the module's
// defaults path, every value read as a number (the provider the grid core
// asks when a garment is read from a drawing). The file is read once, and
// each section once, while the file stays as it is (the same path, size and
// modification time, looked at once per drawing read); an edited file is
// read again. An empty set when the
// section or the file is missing (the reader then reports the missing file
// on the command line, at every call) or when the module's location is
// unknown.
Measurements settingsFileDefaults(const wchar_t* section);

// While the host reads a drawing file, settingsFileDefaults looks at the
// file for the first garment only: it listens to the host's editor for the
// readings (start-up starts, unload stops).
void listenForDrawingReads();
void stopListeningForDrawingReads();
