// Automation values: see win_variant.h.
#include "win_variant.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>
#include <string>

#include "zcom.h"

namespace {

// A BSTR's block: the length, then the characters and a terminator.
struct BstrHeader {
  UINT length;
};

std::atomic<long> liveBstrs{0};

}  // namespace

long zchost::liveBstrCount() { return liveBstrs; }

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  void* block = std::malloc(sizeof(BstrHeader) + (static_cast<std::size_t>(length) + 1) * sizeof(OLECHAR));
  if (!block) return nullptr;
  ++liveBstrs;
  static_cast<BstrHeader*>(block)->length = length;
  auto* chars = reinterpret_cast<OLECHAR*>(static_cast<char*>(block) + sizeof(BstrHeader));
  if (text) std::memcpy(chars, text, length * sizeof(OLECHAR));
  else std::memset(chars, 0, length * sizeof(OLECHAR));
  chars[length] = L'\0';
  return chars;
}

BSTR SysAllocString(const OLECHAR* text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text)));
}

void SysFreeString(BSTR text) {
  if (!text) return;
  --liveBstrs;
  std::free(reinterpret_cast<char*>(text) - sizeof(BstrHeader));
}

UINT SysStringLen(BSTR text) {
  if (!text) return 0;
  return reinterpret_cast<const BstrHeader*>(reinterpret_cast<const char*>(text) - sizeof(BstrHeader))->length;
}

void VariantInit(VARIANT* v) {
  if (!v) return;
  std::memset(static_cast<void*>(v), 0, sizeof(VARIANT));
  v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* v) {
  if (!v) return E_INVALIDARG;
  if (v->vt == VT_BSTR) {
    SysFreeString(v->bstrVal);
  } else if (v->vt == VT_UNKNOWN || v->vt == VT_DISPATCH) {
    if (v->punkVal) v->punkVal->Release();
  } else if (v->vt & VT_ARRAY) {
    if (v->parray) SafeArrayDestroy(v->parray);
  }
  VariantInit(v);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* destination, const VARIANT* source) {
  if (!destination || !source) return E_INVALIDARG;
  if (destination == source) return S_OK;
  VARIANT copy = *source;
  if (source->vt == VT_BSTR && source->bstrVal) {
    copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
    if (!copy.bstrVal) return E_OUTOFMEMORY;
  } else if ((source->vt == VT_UNKNOWN || source->vt == VT_DISPATCH) && source->punkVal) {
    source->punkVal->AddRef();
  } else if ((source->vt & VT_ARRAY) && source->parray) {
    HRESULT hr = SafeArrayCopy(source->parray, &copy.parray);
    if (FAILED(hr)) return hr;
  }
  VariantClear(destination);
  *destination = copy;
  return S_OK;
}

namespace {

bool isNumberType(VARTYPE t) {
  switch (t) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_BOOL: case VT_I1: case VT_UI1: case VT_UI2:
    case VT_UI4: case VT_INT: case VT_UINT: case VT_EMPTY:
      return true;
    default:
      return false;
  }
}

double numberOf(const VARIANT& v) {
  switch (v.vt) {
    case VT_I2: return v.iVal;
    case VT_I4: return v.lVal;
    case VT_R4: return v.fltVal;
    case VT_R8: return v.dblVal;
    case VT_BOOL: return v.boolVal ? -1.0 : 0.0;
    case VT_I1: return v.cVal;
    case VT_UI1: return v.bVal;
    case VT_UI2: return v.uiVal;
    case VT_UI4: return v.ulVal;
    case VT_INT: return v.intVal;
    case VT_UINT: return v.uintVal;
    default: return 0.0;
  }
}

bool fits(double x, double low, double high) { return std::isfinite(x) && x >= low && x <= high; }

bool isNumberTarget(VARTYPE t) { return t != VT_EMPTY && isNumberType(t); }

// Stores a number as the type; false when it does not fit (a real beyond
// the range of a single-precision real, or an integer type's range).
bool storeNumber(VARIANT& v, double x, VARTYPE type) {
  double r = std::nearbyint(x);
  switch (type) {
    case VT_I2: if (!fits(r, -32768, 32767)) return false; v.iVal = static_cast<SHORT>(r); break;
    case VT_I4: if (!fits(r, -2147483648.0, 2147483647.0)) return false; v.lVal = static_cast<LONG>(r); break;
    case VT_INT: if (!fits(r, -2147483648.0, 2147483647.0)) return false; v.intVal = static_cast<INT>(r); break;
    case VT_R4:
      if (std::isfinite(x) && std::fabs(x) > std::numeric_limits<FLOAT>::max()) return false;
      v.fltVal = static_cast<FLOAT>(x);
      break;
    case VT_R8: v.dblVal = x; break;
    case VT_BOOL: v.boolVal = x != 0.0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_I1: if (!fits(r, -128, 127)) return false; v.cVal = static_cast<CHAR>(r); break;
    case VT_UI1: if (!fits(r, 0, 255)) return false; v.bVal = static_cast<BYTE>(r); break;
    case VT_UI2: if (!fits(r, 0, 65535)) return false; v.uiVal = static_cast<USHORT>(r); break;
    case VT_UI4: if (!fits(r, 0, 4294967295.0)) return false; v.ulVal = static_cast<ULONG>(r); break;
    case VT_UINT: if (!fits(r, 0, 4294967295.0)) return false; v.uintVal = static_cast<UINT>(r); break;
    default: return false;
  }
  v.vt = type;
  return true;
}

// The number a text spells in the "C" conventions: blanks, a sign, digits
// with an optional decimal point, an optional exponent, blanks. Anything
// else (words such as "nan" or "inf", hexadecimal) is no number:
// DISP_E_TYPEMISMATCH; a number beyond the range of a real is
// DISP_E_OVERFLOW.
HRESULT numberOfText(const wchar_t* text, double& x) {
  const wchar_t* c = text;
  auto blanks = [&c] {
    while (*c == L' ' || *c == L'\t') ++c;
  };
  auto digits = [&c] {
    const wchar_t* first = c;
    while (*c >= L'0' && *c <= L'9') ++c;
    return c != first;
  };
  blanks();
  const wchar_t* number = c;
  if (*c == L'+' || *c == L'-') ++c;
  bool mantissa = digits();
  if (*c == L'.') {
    ++c;
    mantissa = digits() || mantissa;
  }
  if (!mantissa) return DISP_E_TYPEMISMATCH;
  if (*c == L'e' || *c == L'E') {
    ++c;
    if (*c == L'+' || *c == L'-') ++c;
    if (!digits()) return DISP_E_TYPEMISMATCH;
  }
  const std::wstring spelled(number, c);
  blanks();
  if (*c) return DISP_E_TYPEMISMATCH;
  x = zchost::parseReal(spelled.c_str());
  return std::isfinite(x) ? S_OK : DISP_E_OVERFLOW;
}

CString textOf(const VARIANT& v) {
  CString text;
  switch (v.vt) {
    case VT_BSTR: return CString(v.bstrVal ? v.bstrVal : L"");
    case VT_BOOL: return v.boolVal ? CString(L"True") : CString(L"False");
    case VT_R4: case VT_R8: text.Format(L"%.15g", numberOf(v)); return text;
    case VT_EMPTY: return CString();
    default: text.Format(L"%.0f", numberOf(v)); return text;
  }
}

}  // namespace

HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, unsigned short flags, VARTYPE type) {
  if (!destination || !source) return E_INVALIDARG;
  VARIANT result;
  VariantInit(&result);
  const bool sourceIsInterface = source->vt == VT_UNKNOWN || source->vt == VT_DISPATCH;
  if (type == source->vt) {
    HRESULT hr = VariantCopy(&result, source);
    if (FAILED(hr)) return hr;
  } else if (sourceIsInterface || type == VT_UNKNOWN || type == VT_DISPATCH) {
    // No default-member evaluation: an interface converts only between the
    // two interface types, through QueryInterface.
    if (!sourceIsInterface || !(type == VT_UNKNOWN || type == VT_DISPATCH)) return DISP_E_TYPEMISMATCH;
    if (!source->punkVal) return DISP_E_TYPEMISMATCH;
    void* other = nullptr;
    HRESULT hr = source->punkVal->QueryInterface(type == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &other);
    if (FAILED(hr)) return DISP_E_TYPEMISMATCH;
    result.vt = type;
    result.punkVal = static_cast<IUnknown*>(other);
  } else if ((source->vt & VT_ARRAY) || (type & VT_ARRAY) || source->vt == VT_NULL || type == VT_NULL) {
    return DISP_E_TYPEMISMATCH;
  } else if (type == VT_BSTR) {
    if (!isNumberType(source->vt)) return DISP_E_TYPEMISMATCH;
    CString text = textOf(*source);
    result.vt = VT_BSTR;
    result.bstrVal = SysAllocString(text.GetString());
  } else if (type == VT_EMPTY) {
    // stays empty
  } else if (source->vt == VT_BSTR) {
    const wchar_t* text = source->bstrVal ? source->bstrVal : L"";
    double x = 0;
    if (type == VT_BOOL && (CString(text).CompareNoCase(L"true") == 0 || CString(text).CompareNoCase(L"false") == 0)) {
      x = CString(text).CompareNoCase(L"true") == 0 ? 1.0 : 0.0;
    } else if (HRESULT hr = numberOfText(text, x); FAILED(hr)) {
      return hr;
    }
    if (!isNumberTarget(type)) return DISP_E_TYPEMISMATCH;
    if (!storeNumber(result, x, type)) return DISP_E_OVERFLOW;
  } else if (isNumberType(source->vt)) {
    if (!isNumberTarget(type)) return DISP_E_TYPEMISMATCH;
    if (!storeNumber(result, numberOf(*source), type)) return DISP_E_OVERFLOW;
  } else {
    return DISP_E_TYPEMISMATCH;
  }
  VariantClear(destination);
  *destination = result;
  return S_OK;
}

COleVariant::COleVariant(const VARIANT& other) {
  VariantInit(this);
  VariantCopy(this, &other);
}

COleVariant::COleVariant(const wchar_t* text) {
  VariantInit(this);
  vt = VT_BSTR;
  bstrVal = SysAllocString(text ? text : L"");
}

COleVariant::COleVariant(double value) {
  VariantInit(this);
  vt = VT_R8;
  dblVal = value;
}

COleVariant::COleVariant(float value) {
  VariantInit(this);
  vt = VT_R4;
  fltVal = value;
}

COleVariant::COleVariant(int value) {
  VariantInit(this);
  vt = VT_I4;
  lVal = value;
}

COleVariant::COleVariant(long value, VARTYPE type) {
  VariantInit(this);
  if (type == VT_BOOL) {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  } else {
    vt = VT_I4;
    lVal = static_cast<LONG>(value);
  }
}

COleVariant::COleVariant(short value, VARTYPE type) {
  VariantInit(this);
  if (type == VT_BOOL) {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  } else {
    vt = VT_I2;
    iVal = value;
  }
}

COleVariant::COleVariant(BYTE value) {
  VariantInit(this);
  vt = VT_UI1;
  bVal = value;
}

COleVariant::COleVariant(bool value) {
  VariantInit(this);
  vt = VT_BOOL;
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

COleVariant& COleVariant::operator=(const VARIANT& other) {
  VariantCopy(this, &other);
  return *this;
}

bool COleVariant::operator==(const VARIANT& other) const {
  if (vt != other.vt) return false;
  switch (vt) {
    case VT_EMPTY: case VT_NULL: return true;
    case VT_BSTR: return textOf(*this) == textOf(other);
    case VT_R4: return fltVal == other.fltVal;
    case VT_R8: return dblVal == other.dblVal;
    default: return numberOf(*this) == numberOf(other);
  }
}

HRESULT COleVariant::ChangeType(VARTYPE type, const VARIANT* source) {
  return VariantChangeType(this, source ? source : this, 0, type);
}

CString COleVariant::text() const { return vt == VT_BSTR && bstrVal ? CString(bstrVal) : CString(); }
