// Where a virtual operation sits in its class's interface table, for the
// tests of the orders that other code relies on (the garments override the
// calculator's operations by position, the COM server calls the entity's).
#pragma once

#if defined(__GNUC__) && !defined(_WIN32)
#define VELMORA_SLOT_TESTS 1

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// The slot of a virtual member. Under the Itanium C++ ABI a pointer to a
// virtual member holds 1 + the slot's byte offset.
template <typename Member>
std::ptrdiff_t slotOf(Member member) {
  struct Representation {
    std::uintptr_t ptr;
    std::ptrdiff_t adjustment;
  } representation;
  static_assert(sizeof(Member) == sizeof(Representation));
  std::memcpy(&representation, &member, sizeof representation);
  EXPECT_EQ(representation.ptr % 2, 1u);  // a virtual member
  return static_cast<std::ptrdiff_t>(representation.ptr - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}
#endif
