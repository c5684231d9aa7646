// Automation values: BSTR texts, the VARIANT record and the platform's
// owning wrapper COleVariant (also known as _variant_t).
//
// A VARIANT owns what it holds: a BSTR, an interface reference (VT_UNKNOWN,
// VT_DISPATCH) or an array (VT_ARRAY | element type); VariantClear frees it
// and VariantCopy copies it (a new string or array, one more reference).
#pragma once

#include "zcwin.h"

struct IUnknown;
struct IDispatch;
struct SAFEARRAY;

using VARTYPE = unsigned short;
using VARIANT_BOOL = short;
using SHORT = short;
using USHORT = unsigned short;
using FLOAT = float;
using DOUBLE = double;
using CHAR = char;
using INT = int;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_INT = 22,
  VT_UINT = 23,
  VT_VOID = 24,
  VT_HRESULT = 25,
  VT_PTR = 26,
  VT_USERDEFINED = 29,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
};

// A counted text: the characters are preceded by their length (kept by
// the allocator), so a BSTR may hold zero characters.
using BSTR = OLECHAR*;
BSTR SysAllocString(const OLECHAR* text);
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);

struct VARIANT {
  VARTYPE vt;
  WORD wReserved1;
  WORD wReserved2;
  WORD wReserved3;
  union {
    LONG lVal;
    BYTE bVal;
    SHORT iVal;
    FLOAT fltVal;
    DOUBLE dblVal;
    VARIANT_BOOL boolVal;
    BSTR bstrVal;
    CHAR cVal;
    USHORT uiVal;
    ULONG ulVal;
    INT intVal;
    UINT uintVal;
    LONG scode;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    SAFEARRAY* parray;
  };
};
using VARIANTARG = VARIANT;

void VariantInit(VARIANT* v);
// Frees what the variant owns and leaves it empty.
HRESULT VariantClear(VARIANT* v);
HRESULT VariantCopy(VARIANT* destination, const VARIANT* source);
// Converts between the number, boolean and text types (DISP_E_TYPEMISMATCH
// when a text is no number or the types do not convert, DISP_E_OVERFLOW
// when a number does not fit the type). A text is a number only in decimal
// ("C" conventions, blanks around it allowed): "nan", "inf" and the like are
// none, and a number beyond the range of a real (1e999) does not fit any
// type; neither does a real beyond the range of VT_R4 fit VT_R4. A real
// that is not finite converts to no integer type. An interface converts
// only to VT_UNKNOWN or VT_DISPATCH (asked for through QueryInterface), an
// array only to its own type; VT_NULL converts to nothing. On failure the
// destination is left as it was.
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000Au);
HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, unsigned short flags, VARTYPE type);

class COleVariant : public VARIANT {
 public:
  COleVariant() { VariantInit(this); }
  COleVariant(const VARIANT& other);
  COleVariant(const COleVariant& other) : COleVariant(static_cast<const VARIANT&>(other)) {}
  COleVariant(const wchar_t* text);
  COleVariant(const CString& text) : COleVariant(text.GetString()) {}
  COleVariant(double value);
  COleVariant(float value);
  COleVariant(int value);
  COleVariant(long value, VARTYPE type = VT_I4);
  COleVariant(short value, VARTYPE type = VT_I2);
  COleVariant(BYTE value);
  COleVariant(bool value);
  ~COleVariant() { VariantClear(this); }

  COleVariant& operator=(const VARIANT& other);
  COleVariant& operator=(const COleVariant& other) { return *this = static_cast<const VARIANT&>(other); }
  bool operator==(const VARIANT& other) const;
  bool operator==(const COleVariant& other) const { return *this == static_cast<const VARIANT&>(other); }
  bool operator!=(const VARIANT& other) const { return !(*this == other); }

  void Clear() { VariantClear(this); }
  // Converts in place; the platform raises on failure, this returns it.
  HRESULT ChangeType(VARTYPE type, const VARIANT* source = nullptr);
  // The text of a VT_BSTR value ("" for any other type).
  CString text() const;
};
using _variant_t = COleVariant;
