// The 16-byte class identifier of the component object model.
#pragma once

#include <cstdint>
#include <cstring>

// Compares identifiers as raw bytes, which works because the fields fill 4+2+2+8 = 16 bytes
// without padding.
struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  bool operator==(const GUID& other) const { return std::memcmp(this, &other, sizeof(GUID)) == 0; }
  bool operator!=(const GUID& other) const { return !(*this == other); }
};
using CLSID = GUID;
using IID = GUID;
// Inline, so all including sources share one object.
inline constexpr GUID GUID_NULL_VALUE{};
