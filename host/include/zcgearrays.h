// Arrays of geometry values.
#pragma once

#include "zcarray.h"
#include "zcge.h"

using ZcGePoint2dArray = ZcArray<ZcGePoint2d>;
using ZcGePoint3dArray = ZcArray<ZcGePoint3d>;
using ZcGeVector2dArray = ZcArray<ZcGeVector2d>;
using ZcGeVector3dArray = ZcArray<ZcGeVector3d>;
using ZcGeDoubleArray = ZcArray<double>;
using ZcGeIntArray = ZcArray<int>;
