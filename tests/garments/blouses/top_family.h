// The tops' family in the family tests (garment_family.h), shared by the
// rows of every top: the blouses, the princess-line blouse, the kimono, the
// dress base and the shirt base. Every top files the entity base's part
// (marker: the garment's own name string) and no version of its own, snaps
// to the nearest named point and prints no base-point line.
#pragma once

#include "blouse.h"
#include "garment_family.h"

inline const GarmentFamilyRow kTopFamily{.parentName = L"Blouse",
                                         .familyRxInit = [] { return Blouse::rxInit(); },
                                         .dxfMarker = nullptr,
                                         .garmentDwgVersion = false,
                                         .snapsToNearestPoint = true,
                                         .listsBasePointUnlisted = false};
