// The wrappers as their descriptions give them, typed here row by row and
// never taken from the server's own tables: identity and registration, every
// property (name, DISPID, the entity key or state it reaches, category,
// get-only, scaling, help strings) and the palette's answers. The wrapper
// tests run the same behaviours over every row.
#pragma once

#include <ostream>
#include <span>
#include <vector>

#include "zcopm.h"

namespace comtest {

enum class Kind { kPoint, kMeasurement, kFlag, kVisibility, kColor };

// The entity state a flag or colour property reaches: a layer of the grid
// entity, or a flag or colour the garment's own class adds (the bell skirt's
// wedges, the base and simple blouses' sleeve).
enum class Slot { kNone, kLayer1, kLayer2, kLayer3, kWedge2, kWedge4, kSleeve };

struct Property {
  const wchar_t* name;
  DISPID dispid;
  Kind kind;
  const wchar_t* key = nullptr;  // measurements: the entity's measurement name
  PROPCAT category = 2;
  bool getOnly = false;
  double scale = 1.0;  // the client's value is the entity's times this
  Slot slot = Slot::kNone;
  const wchar_t* helpGet = L"";
  const wchar_t* helpPut = nullptr;  // null: the get's
};

// How the palette names properties: the family's texts for DISPIDs 101-103
// and 111-113, or only Base ("my Text String") and the class (DISPID 1025).
enum class DisplayNames { kFamily, kBaseOnly };
// The visibility choices the palette gets: the family's two, none
// (E_NOTIMPL), or no IPerPropertyBrowsing at all.
enum class Choices { kFamily, kNone, kNotAnswered };

struct WrapperCase {
  const char* label;
  const CLSID* clsid;
  const IID* iid;
  const wchar_t* coclass;
  const wchar_t* interfaceName;
  const wchar_t* progId;
  const wchar_t* independentProgId;
  const wchar_t* progIdDescription;
  const wchar_t* clsidDescription;
  UINT script;
  const wchar_t* runtimeClass;
  const wchar_t* creationMessage;
  // The wrapper class's property map (the class as the server's headers
  // declare it), checked against the properties.
  const ZCAD_OPMPROPMAP_ENTRY* (*propertyMap)();
  std::vector<Property> properties = {};
  int ownMembers = 0;  // methods after those of the host's entity interface
  // Names the interface does not have (besides the keys spelled otherwise
  // than their properties and the family's layer properties it lacks, which
  // the tests add).
  std::vector<const wchar_t*> absent = {};
  DisplayNames displayNames = DisplayNames::kFamily;
  const wchar_t* classDisplayName = nullptr;  // kBaseOnly: the name of DISPID 1025
  Choices choices = Choices::kFamily;
  // The base skirt's own build: its interface map, its fixed category names
  // and its fold-out in the user coordinate system.
  bool ownBuild = false;
  // Whether the garment keeps a measurement put (the base skirt's
  // placeholder calculator keeps none).
  bool keepsMeasurements = true;
  // The keys the garment works out again when another measurement is put
  // (the Muller skirt's side seam and darts).
  std::vector<const wchar_t*> derivedKeys = {};
  // A measurement whose predefined values are the cookies in [low, high]
  // (the Muller skirt's dzp): DISPID, low, high; 0 when there is none.
  DISPID cookieValued = 0;
  DWORD cookieLow = 0, cookieHigh = 0;
  // The colour index of a new garment's sleeve (the base blouse's 11); -1
  // where the garment's own choice is not told (the simple blouse's).
  int sleeveColour = -1;
};

// A row shows as its label in the tests' names.
inline void PrintTo(const WrapperCase* c, std::ostream* os) { *os << c->label; }

// The 23 wrappers, in the order of the server's type library.
std::span<const WrapperCase> wrapperCases();
// ... as pointers (test parameters), and one by its label.
std::vector<const WrapperCase*> allWrapperCases();
const WrapperCase& wrapperCase(const char* label);

// The interfaces of the 23 wrappers in the type library's order (the
// registry scripts' order, but the base blouse before the simple blouse).
std::span<const wchar_t* const> typeLibraryInterfaceOrder();

// The colour index each slot holds in a new garment of the wrapper's; -1
// where that is the garment's own choice.
int defaultColorIndex(const WrapperCase& wrapper, Slot slot);

}  // namespace comtest
