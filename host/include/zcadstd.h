// Basic types and status codes of the host interface.
#pragma once

#include <cstdint>

namespace Adesk {
using Int8 = std::int8_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Int64 = std::int64_t;
using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using UInt64 = std::uint64_t;
using Boolean = bool;
using IntPtr = std::intptr_t;
using UIntPtr = std::uintptr_t;
using GsMarker = std::intptr_t;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
}  // namespace Adesk

namespace Zcad {
// The host's error status. Only the values this system uses are named;
// the numbers are part of the interface (callers compare against them).
enum ErrorStatus : int {
  eOk = 0,
  eNotImplementedYet = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eOutOfMemory = 6,
  eInvalidOpenState = 8,
  eNullObjectId = 16,
  eNullEntityPointer = 20,
  eInvalidIndex = 24,
  eEndOfObject = 40,
  eEndOfFile = 41,
  eBadDxfSequence = 52,
  eFileNotFound = 76,
  eWrongObjectType = 98,
  eFilerError = 100,
  eKeyNotFound = 127,
  eDuplicateKey = 128,
  eWasOpenForRead = 140,
  eWasOpenForWrite = 141,
  eNotOpenForRead = 145,
  eNotOpenForWrite = 146,
  eWasErased = 150,
  eMakeMeProxy = 301,
};
}  // namespace Zcad

// Editor result codes and result-buffer type codes.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTNONE = 5000;
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002;
constexpr int RTSHORT = 5003;
constexpr int RTSTR = 5005;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = Adesk::IntPtr[2];
enum { X = 0, Y = 1, Z = 2 };
