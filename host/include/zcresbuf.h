// The host's result buffer: a linked list of typed values, used by the DXF
// filer's items and by the editor's coordinate-system codes.
#pragma once

#include "zcadstd.h"

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  short rint;
  wchar_t* rstring;  // owned by the buffer (freed by zcutRelRb)
  Adesk::Int32 rlong;
  Adesk::Int64 mnInt64;
  ads_name rlname;
};

struct resbuf {
  resbuf* rbnext = nullptr;
  short restype = RTNONE;
  ads_u_val resval{};
};

// A new buffer of the type, zero-valued.
resbuf* zcutNewRb(int type);
// Frees the whole list and the strings it owns. Accepts null.
int zcutRelRb(resbuf* rb);
