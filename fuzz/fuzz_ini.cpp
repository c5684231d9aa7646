// The settings-file reader on arbitrary bytes: parsing, every section's
// values as text, number, integer and flag, and the measurement set of every
// section by its name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const INI ini = INI::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  for (std::size_t k = 0; k < ini.sectionCount(); ++k) {
    const IniSection section = ini.sectionAt(k);
    for (IniCursor cursor(section); !cursor.done(); cursor.next()) {
      (void)cursor.number();
      (void)INI::getInt(section, cursor.key());
      (void)INI::getBool(section, cursor.key());
    }
    // The reader holds sections, so this never turns to the file.
    INI copy(ini);
    const Measurements set = copy.measurementsOf(INI::sectionName(section));
    (void)set;
  }
  (void)ini.sectionAt(ini.sectionCount());
  return 0;
}
