// A small language pack "Velmora_LP.dll": English texts of the Properties
// palette by text id. Its export SetUp fills the caller's string with the
// text of the id and leaves it empty for an id it does not know.
#include "zcstring.h"

namespace {

struct Text {
  int id;
  const wchar_t* text;
};

constexpr Text kTexts[] = {
    {47201, L"Placement"},          // category 1: the base point and the normal
    {47202, L"Measurements"},       // category 2
    {47007, L"Design"},             // category 3
    {47203, L"Layers"},             // category 4: visibility and colours
    {47204, L"Shown"},              // a visibility choice of value 1
    {47205, L"Hidden"},             // a visibility choice of value 0
    {47212, L"Construction"},       // DISPID 101
    {47213, L"Front"},              // DISPID 102
    {47214, L"Back"},               // DISPID 103
    {47215, L"Construction colour"},  // DISPID 111
    {47216, L"Front colour"},       // DISPID 112
    {47217, L"Back colour"},        // DISPID 113
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int SetUp(int id, CString& text) {
  for (const Text& t : kTexts) {
    if (t.id == id) {
      text = t.text;
      return 1;
    }
  }
  return 0;
}
