// The server's identity: its type library, its application id and the ids
// of the resources it carries.
#pragma once

#include "zcwin.h"

// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000001}
inline constexpr GUID LIBID_VelmoraDBCom{0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x00, 0x01}};
// {8D1F3A60-2C4B-4E5D-9A71-3B6E5F000002}
inline constexpr GUID APPID_VelmoraDBCom{0x8D1F3A60, 0x2C4B, 0x4E5D, {0x9A, 0x71, 0x3B, 0x6E, 0x5F, 0x00, 0x00, 0x02}};

// Resources.
constexpr UINT kTypeLibraryResource = 1;  // TYPELIB
constexpr UINT kVersionResource = 1;      // the version block
constexpr UINT kManifestResource = 2;     // the manifest
constexpr UINT kAppIdScript = 2000;       // REGISTRY: the application id
constexpr UINT kGeometryText = 21000;     // string table: "Geometria"
constexpr UINT kInsertWhereText = 21001;  // string table: "Gdzie wstawić"
