// The commands where an automation client and the Properties palette meet
// the garments: CREATE, PROPGET, PROPSET, PROPERTIES, PROPELEMENT, and the
// host's UCS and REGQUERY. A garment's wrapper is reached as the host
// reaches any entity's: the class id the entity reports, the server of that
// class through the registry, the wrapper attached to the object id.
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <ostream>
#include <vector>

#include "script.h"
#include "zcax.h"
#include "zcdxfdoc.h"
#include "zced.h"
#include "zcopm.h"

namespace cadhost {

namespace {

// Works on its own copy, so the caller's text keeps its case for messages. It lets TRUE, FALSE and
// WORLD be compared whatever case the script uses.
std::wstring upperCase(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

// "0xXXXXXXXX description" of a failure.
std::wstring failureText(HRESULT hr, const std::wstring& description) {
  wchar_t code[16];
  // The cast matters because HRESULT is signed while %08X takes an unsigned value. The text needs
  // 11 characters with its terminator, so 16 are enough.
  std::swprintf(code, 16, L"0x%08X", static_cast<unsigned>(hr));
  return description.empty() ? std::wstring(code) : std::wstring(code) + L" " + description;
}

// The description the thread's error information gives (taken), or the fallback.
std::wstring errorDescription(const std::wstring& fallback) {
  IErrorInfo* info = nullptr;
  // GetErrorInfo hands the error object over and clears it from the thread, so a second call for
  // the same failure would find only the fallback.
  if (GetErrorInfo(0, &info) != S_OK) return fallback;
  BSTR description = nullptr;
  info->GetDescription(&description);
  // The text is copied before the BSTR is freed. SysFreeString accepts null, so a missing
  // description needs no case of its own.
  std::wstring text = description ? description : L"";
  SysFreeString(description);
  info->Release();
  return text.empty() ? fallback : text;
}

// A call through IDispatch: S_OK, or the failure's code and description
// (the exception's when the member raised one).
struct Call {
  HRESULT hr = S_OK;
  std::wstring description;
  bool ok() const { return SUCCEEDED(hr); }
};

// Serves both directions: a non-null argument makes the call a property put, a null one a get
// without arguments, and flags must agree with that. The argument stays the caller's to clear, and
// so does the result.
Call invoke(IDispatch* object, DISPID member, WORD flags, VARIANT* argument, VARIANT* result) {
  DISPID named = DISPID_PROPERTYPUT;
  // Automation requires the value of a put to be passed as a named argument with the id
  // DISPID_PROPERTYPUT; a get passes neither values nor names.
  DISPPARAMS params{argument, argument ? &named : nullptr, argument ? 1u : 0u, argument ? 1u : 0u};
  EXCEPINFO exception;
  Call call;
  call.hr = object->Invoke(member, GUID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, &exception, nullptr);
  // The exception record is read only under this code, as it is not initialised here and other
  // results need not fill it. Its scode replaces the general code, so the caller sees the member's
  // own failure.
  if (call.hr == DISP_E_EXCEPTION) {
    call.hr = exception.scode;
    call.description = exception.bstrDescription ? exception.bstrDescription : L"";
    // The three strings of the exception belong to the caller of Invoke; the description has been
    // copied just above.
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
  }
  return call;
}

// A value as the commands print it: a real as GET prints a measurement, a
// boolean as True or False, a point as "x y z", a colour as its colour
// index or "r,g,b" for a true colour.
std::string shown(const VARIANT& v) {
  switch (v.vt) {
    case VT_R8: return zchost::formatDxfReal(v.dblVal);
    case VT_BOOL: return v.boolVal ? "True" : "False";
    case VT_I4: return std::to_string(v.lVal);
    case VT_BSTR: return zchost::toUtf8(v.bstrVal ? v.bstrVal : L"");
    case VT_EMPTY: return "";
    case VT_DISPATCH: {
      IZcadZcCmColor* color = nullptr;
      // The query adds a reference of its own, released once the numbers are read; the variant
      // keeps the one it holds. An object that is no colour prints as a placeholder and is not an
      // error.
      if (!v.pdispVal || v.pdispVal->QueryInterface(IID_IZcadZcCmColor, reinterpret_cast<void**>(&color)) != S_OK) {
        return "<object>";
      }
      LONG method = 0, index = 0, red = 0, green = 0, blue = 0;
      color->get_ColorMethod(&method);
      color->get_ColorIndex(&index);
      color->get_Red(&red);
      color->get_Green(&green);
      color->get_Blue(&blue);
      color->Release();
      // A true colour prints its channels, as in "255,128,0"; any other method prints the index
      // alone, as in "3". PROPSET accepts both forms back.
      if (method == ZcCmEntityColor::kByColor) {
        return std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue);
      }
      return std::to_string(index);
    }
    default:
      break;
  }
  // Array types are a flag combined with the element type, so they are tested apart from the plain
  // types. An array that does not convert to a point falls through to the type text, here "<value
  // of type 8197>" (0x2000 + 5).
  if (v.vt == (VT_ARRAY | VT_R8)) {
    ZcAxPoint3d point;
    if (SUCCEEDED(point.fromVariant(v))) {
      return zchost::formatDxfReal(point.x) + " " + zchost::formatDxfReal(point.y) + " " +
             zchost::formatDxfReal(point.z);
    }
  }
  return "<value of type " + std::to_string(v.vt) + ">";
}

// Whether the property's put takes an automation colour.
bool takesColour(IDispatch* object, DISPID member) {
  ITypeInfo* info = nullptr;
  // Without type information the answer is no, and PROPSET then reads the text as a number.
  if (FAILED(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info))) return false;
  TYPEATTR* attributes = nullptr;
  info->GetTypeAttr(&attributes);
  bool colour = false;
  // The get and the put of a property are separate functions with the same member id, so the whole
  // list is searched for the put.
  for (UINT i = 0; i < attributes->cFuncs; ++i) {
    FUNCDESC* f = nullptr;
    if (FAILED(info->GetFuncDesc(i, &f))) continue;
    // The order of the tests matters: the first parameter is looked at only once the function is
    // known to be a put, which has at least the value; a get may have no parameters at all.
    if (f->memid == member && f->invkind == INVOKE_PROPERTYPUT && f->lprgelemdescParam[0].tdesc.vt == VT_DISPATCH) {
      colour = true;
    }
    info->ReleaseFuncDesc(f);
  }
  info->ReleaseTypeAttr(attributes);
  info->Release();
  return colour;
}

// A colour object of "n" (a colour index) or "r,g,b".
HRESULT colourOf(const std::wstring& text, VARIANT& out) {
  // For "255,128,0" the loop collects 255, 128 and 0, and stops when no comma is left. The output
  // is written only on success, so after a failure the caller has nothing to clear.
  std::vector<LONG> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(L',', start);
    double part = 0;
    // A whole number within the range of the colour object's integers (the
    // object itself refuses what no index or channel holds); a real beyond
    // that range is refused before it is converted, which would be undefined.
    if (!parseNumber(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start), part) ||
        !(part >= -2147483648.0 && part <= 2147483647.0) || part != std::trunc(part)) {
      return E_INVALIDARG;
    }
    parts.push_back(static_cast<LONG>(part));
    if (comma == std::wstring::npos) break;
    // After a trailing comma the start equals the length of the text. The next part is then empty
    // and parseNumber refuses it, so "1," and "1,,2" are both errors.
    start = comma + 1;
  }
  // One part is an index and three are channels; two, or more than three, mean nothing.
  if (parts.size() != 1 && parts.size() != 3) return E_INVALIDARG;
  CComPtr<IZcadZcCmColor> color;
  HRESULT hr = CoCreateInstance(CLSID_ZcadZcCmColor, nullptr, CLSCTX_ALL, IID_IZcadZcCmColor,
                                reinterpret_cast<void**>(&color));
  if (SUCCEEDED(hr))
    hr = parts.size() == 1 ? color->put_ColorIndex(parts[0]) : color->SetRGB(parts[0], parts[1], parts[2]);
  if (FAILED(hr)) return hr;
  out.vt = VT_DISPATCH;
  // Detach passes the reference to the variant, so VariantClear on it releases the colour. On the
  // failure paths above, the smart pointer releases it instead.
  out.pdispVal = color.Detach();
  return S_OK;
}

}  // namespace

// The wrapper of the current entity, attached to it (null with an error
// printed when there is none).
IDispatch* Session::currentWrapper(const std::wstring& command) {
  if (current_.isNull()) {
    fail(command + L": no current entity");
    return nullptr;
  }
  ZcDbObject* object = nullptr;
  if (zcdbOpenObject(object, current_, ZcDb::kForRead) != Zcad::eOk) {
    fail(command + L": cannot open the current entity");
    return nullptr;
  }
  CLSID clsid{};
  const Zcad::ErrorStatus es = object->getClassID(&clsid);
  // The class name is copied while the object is still open, because the messages below need it
  // after the close.
  const std::wstring className = object->isA() ? object->isA()->name() : L"?";
  object->close();
  if (es != Zcad::eOk) {
    fail(failureText(REGDB_E_CLASSNOTREG, command + L": " + className + L" has no automation class"));
    return nullptr;
  }
  IZcadBaseObject* base = nullptr;
  HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IZcadBaseObject,
                                reinterpret_cast<void**>(&base));
  if (FAILED(hr)) {
    fail(failureText(hr, command + L": the automation class of " + className + L" cannot be created"));
    return nullptr;
  }
  ZcDbObjectId id = current_;
  IDispatch* wrapper = nullptr;
  // The entity already has its place in the drawing, so no owner is given; CREATE passes model
  // space here instead.
  hr = base->SetObjectId(id, ZcDbObjectId::kNull, nullptr);
  if (SUCCEEDED(hr)) hr = base->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&wrapper));
  // Released whether or not the attachment worked. After a success the IDispatch reference keeps
  // the wrapper alive, and the caller must release that one.
  base->Release();
  if (FAILED(hr)) {
    fail(failureText(hr, errorDescription(command + L": the wrapper does not attach")));
    return nullptr;
  }
  return wrapper;
}

// Expects the name already in upper case, as run passes it. The handled flag separates a command
// that failed from a name not known here, which run goes on to look up among the commands of
// loaded modules.
bool Session::runAutomation(const std::wstring& name, const std::vector<std::wstring>& args, bool& handled) {
  handled = true;
  if (name == L"CREATE") return cmdCreate(args);
  if (name == L"PROPGET" || name == L"PROPSET" || name == L"PROPELEMENT") return cmdProperty(name, args);
  if (name == L"PROPERTIES") return cmdProperties(args);
  if (name == L"UCS") return cmdUcs(args);
  if (name == L"REGQUERY") return cmdRegQuery(args);
  handled = false;
  return false;
}

// Works in two stages: the wrapper's class makes the entity in model space, then the optional base
// point is put through IDispatch as any client would. If only the second stage fails, the command
// reports an error, but the entity stays, is current, and can be removed by UNDO.
bool Session::cmdCreate(const std::vector<std::wstring>& args) {
  if (args.size() != 1 && args.size() != 4) return fail(L"CREATE takes a ProgID and an optional x y z");
  ZcGePoint3d base;
  // Argument 1 goes to coordinate 0, and so on to argument 3; with the ProgID alone the loop does
  // not run. The numbers are checked before anything is created.
  for (std::size_t k = 1; k < args.size(); ++k) {
    if (!parseNumber(args[k], base[static_cast<int>(k - 1)])) return fail(L"CREATE: not a number: " + args[k]);
  }
  CLSID clsid{};
  HRESULT hr = CLSIDFromProgID(args[0].c_str(), &clsid);
  if (FAILED(hr)) return fail(failureText(hr, L"CREATE: " + args[0] + L" is not registered"));
  IZcadBaseObject* object = nullptr;
  hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IZcadBaseObject, reinterpret_cast<void**>(&object));
  if (FAILED(hr)) return fail(failureText(hr, L"CREATE: the class of " + args[0] + L" cannot be created"));
  // The undo step must be open before SetObjectId, so that the entity added by it is recorded as
  // created. The checks that need no step come earlier and can simply return.
  remember();
  ZcDbObjectId id;
  hr = object->SetObjectId(id, db_->modelSpaceId(), nullptr);
  if (FAILED(hr)) {
    object->Release();
    // Drops the step just opened; otherwise the next UNDO would be spent on a command that did
    // nothing.
    forget();
    return fail(failureText(hr, errorDescription(L"CREATE: the garment was not created")));
  }
  object->GetObjectId(&id);
  current_ = id;
  bool ok = true;
  if (args.size() == 4) {
    IDispatch* wrapper = nullptr;
    object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&wrapper));
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"Base")};
    DISPID member = DISPID_UNKNOWN;
    hr = wrapper ? wrapper->GetIDsOfNames(GUID_NULL, names, 1, LOCALE_USER_DEFAULT, &member) : E_NOINTERFACE;
    // Starts out as the failure to report if the name lookup fails; a completed lookup replaces it
    // with the outcome of the put.
    Call put{hr, L"CREATE: the garment has no base point"};
    if (SUCCEEDED(hr)) {
      VARIANT point;
      VariantInit(&point);
      ZcAxPoint3d(base).setVariant(&point);
      put = invoke(wrapper, member, DISPATCH_PROPERTYPUT, &point, nullptr);
      VariantClear(&point);
    }
    if (wrapper) wrapper->Release();
    if (!put.ok()) ok = fail(failureText(put.hr, put.description));
  }
  object->Release();
  return ok;
}

// The three commands share the wrapper and the name lookup and then part. From the moment the
// wrapper is obtained, each way out has to release it.
bool Session::cmdProperty(const std::wstring& command, const std::vector<std::wstring>& args) {
  const bool get = command == L"PROPGET", element = command == L"PROPELEMENT";
  const std::size_t wanted = get ? 1 : element ? 3 : 2;
  // PROPSET alone has two forms: a name with one value, or a name with three coordinates, which
  // makes four arguments.
  if (args.size() != wanted && !(command == L"PROPSET" && args.size() == 4)) {
    return fail(get ? L"PROPGET takes a property name"
                    : element ? L"PROPELEMENT takes a property name, an element name and a value"
                              : L"PROPSET takes a property name and a value (True, False, a number, x y z or r,g,b)");
  }
  IDispatch* wrapper = currentWrapper(command);
  if (!wrapper) return false;
  LPOLESTR names[] = {const_cast<LPOLESTR>(args[0].c_str())};
  DISPID member = DISPID_UNKNOWN;
  HRESULT hr = wrapper->GetIDsOfNames(GUID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
  if (FAILED(hr)) {
    wrapper->Release();
    return fail(failureText(hr, command + L": no property " + args[0]));
  }
  bool ok = true;
  if (get) {
    VARIANT value;
    VariantInit(&value);
    const Call call = invoke(wrapper, member, DISPATCH_PROPERTYGET, nullptr, &value);
    if (call.ok()) out_ << shown(value) << "\n";
    else ok = fail(failureText(call.hr, call.description));
    // Cleared after printing, since the value may own a string, an array or an object reference.
    VariantClear(&value);
  } else if (element) {
    remember();
    hr = zchost::setPaletteElement(wrapper, member, args[1], args[2]);
    if (FAILED(hr)) {
      forget();
      ok = fail(failureText(hr, errorDescription(command + L": " + args[0] + L" has no element " + args[1])));
    }
  } else {
    VARIANT value;
    VariantInit(&value);
    double x = 0;
    if (args.size() == 4) {
      ZcAxPoint3d point;
      for (int k = 0; k < 3 && ok; ++k) ok = parseNumber(args[static_cast<std::size_t>(k) + 1], point[k]);
      // The variant is filled only when all three coordinates are numbers, so the error exit below
      // leaves nothing unreleased.
      if (ok) point.setVariant(&value);
    } else if (upperCase(args[1]) == L"TRUE" || upperCase(args[1]) == L"FALSE") {
      value.vt = VT_BOOL;
      value.boolVal = upperCase(args[1]) == L"TRUE" ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (takesColour(wrapper, member)) {
      ok = SUCCEEDED(colourOf(args[1], value));
    } else {
      ok = parseNumber(args[1], x);
      // Numbers are passed as reals whatever type the property declares.
      value.vt = VT_R8;
      value.dblVal = x;
    }
    if (!ok) {
      wrapper->Release();
      return fail(L"PROPSET: not a value: " + args[1] + (args.size() == 4 ? L" " + args[2] + L" " + args[3] : L""));
    }
    // The step opens only once the value is known to be good, so the exit above needs no forget.
    remember();
    const Call call = invoke(wrapper, member, DISPATCH_PROPERTYPUT, &value, nullptr);
    VariantClear(&value);
    if (!call.ok()) {
      forget();
      // A property without a put is refused by the dispatch itself, which says nothing more.
      const std::wstring readOnly =
          call.hr == DISP_E_MEMBERNOTFOUND ? command + L": " + args[0] + L" is read-only" : L"";
      // The member's own description comes first, then the read-only text; with neither, the code
      // stands alone.
      ok = fail(failureText(call.hr, call.description.empty() ? readOnly : call.description));
    }
  }
  wrapper->Release();
  return ok;
}

bool Session::cmdProperties(const std::vector<std::wstring>& args) {
  if (!args.empty()) return fail(L"PROPERTIES takes no arguments");
  IDispatch* wrapper = currentWrapper(L"PROPERTIES");
  if (!wrapper) return false;
  std::vector<zchost::PaletteCategory> palette;
  const HRESULT hr = zchost::readPalette(wrapper, palette);
  // The wrapper is no longer needed, as the printing below works from the values collected in the
  // palette.
  wrapper->Release();
  if (FAILED(hr)) return fail(failureText(hr, L"PROPERTIES: the palette cannot read the entity"));
  for (const zchost::PaletteCategory& category : palette) {
    out_ << zchost::toUtf8(category.name) << "\n";
    for (const zchost::PaletteProperty& p : category.properties) {
      // A property whose value could not be read shows its code in angle brackets, such as
      // <0x80004005>, and the listing goes on without counting as a failure.
      const std::string value = SUCCEEDED(p.valueResult) ? shown(p.value)
                                                          : "<" + zchost::toUtf8(failureText(p.valueResult, L"")) + ">";
      out_ << "  " << p.member << " " << zchost::toUtf8(p.name) << " = " << value << (p.editable ? "" : " (read-only)")
           << "\n";
      for (const zchost::PaletteElement& e : p.elements)
        out_ << "    " << zchost::toUtf8(e.name) << " = " << shown(e.value) << "\n";
    }
  }
  // Must come after the last use of the values, which are variants and may hold strings or
  // objects.
  zchost::clearPalette(palette);
  return true;
}

// Opens no undo step, so UNDO does not bring back an earlier UCS.
bool Session::cmdUcs(const std::vector<std::wstring>& args) {
  if (args.size() == 1 && upperCase(args[0]) == L"WORLD") {
    zchost::resetUcs();
    return true;
  }
  if (args.size() != 9) return fail(L"UCS takes WORLD or ox oy oz xx xy xz yx yy yz");
  double v[9];
  // All nine numbers are read before the UCS is touched, so a bad one leaves it as it was.
  for (int k = 0; k < 9; ++k) {
    if (!parseNumber(args[static_cast<std::size_t>(k)], v[k]))
      return fail(L"UCS: not a number: " + args[static_cast<std::size_t>(k)]);
  }
  // Origin, X axis, Y axis: "5 0 0 1 0 0 0 1 0" moves the origin to x = 5 and keeps the world
  // directions.
  if (!zchost::setUcs(ZcGePoint3d(v[0], v[1], v[2]), ZcGeVector3d(v[3], v[4], v[5]), ZcGeVector3d(v[6], v[7], v[8]))) {
    return fail(L"UCS: the axes are zero or parallel");
  }
  return true;
}

bool Session::cmdRegQuery(const std::vector<std::wstring>& args) {
  if (args.size() != 1) return fail(L"REGQUERY takes a key");
  std::vector<std::wstring> lines;
  // A key that is not there is an error, whereas a listing without lines prints nothing and
  // succeeds.
  if (!zchost::registryListing(args[0], lines)) return fail(L"REGQUERY: no key " + args[0]);
  for (const std::wstring& line : lines) out_ << zchost::toUtf8(line) << "\n";
  return true;
}

}  // namespace cadhost
