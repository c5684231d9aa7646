// ATL's registrar, which runs a registry script for registration or
// unregistration, its per-user switch, the registration of a module's type
// library, and error reporting (the module-independent parts of ATL; the
// templates are in zcatl.h).
//
// The script language, one tree of keys per root:
//
//   HKCR                                   root: HKCR, HKCU, HKLM, HKU or
//   {                                        their HKEY_... names
//       NoRemove CLSID                     a key; marks before its name:
//       {                                    NoRemove    never deleted, only
//           ForceRemove {...} = s 'text'                 descended into
//           {                                ForceRemove deleted with its
//               InprocServer32 = s '%MODULE%'             subtree before it
//               {                                         is written again
//                   val ThreadingModel = s 'Apartment'   Delete  deleted on
//               }                                         registration
//           }                              "= type value": the key's default
//       }                                    value; "val name = type value"
//   }                                        a named value
//
// Value types: s (text), e (text with environment references), d (a 32-bit
// number, decimal or 0x-hexadecimal) and b (hexadecimal bytes). A name or a
// value is a bare word (ended by a blank or one of "{}="; a word that starts
// with "{" runs to its closing brace, as class ids do) or quoted in single
// quotes, with '' standing for one quote.
//
// %NAME% in a name or value is replaced by the replacement of that name
// (names compared without regard to case) and %% by one percent sign; a
// name that has no replacement fails the script. Replacements are data: the
// replaced text is taken as it stands, never read as script (a quote or a
// brace in it is part of the text) and never scanned again for %NAME%.
//
// Registration creates every key and writes every value; unregistration
// deletes every key the script names (with its subtree) except the
// NoRemove keys, whose named values are deleted and whose subkeys are
// visited. A script is read whole before anything is written: a script that
// does not parse writes and deletes nothing.
//
// Per-user registration (AtlSetPerUserRegistration) makes the classes root
// HKCR mean the current user's classes key ("Software\Classes" under
// HKEY_CURRENT_USER) instead of the merged classes view, whose new keys land
// in the machine's classes key.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zcom.h"
#include "zcwin.h"

class CRegObject {
 public:
  // Adds or replaces the replacement of a name.
  HRESULT AddReplacement(LPCOLESTR name, LPCOLESTR text);
  HRESULT ClearReplacements();
  // Runs the script for registration or unregistration.
  HRESULT StringRegister(LPCOLESTR script);
  HRESULT StringUnregister(LPCOLESTR script);
  // Runs a script that the module file carries as a resource (8-bit text in
  // code page 1250, as modules store their scripts).
  HRESULT ResourceRegister(LPCOLESTR moduleFile, UINT id, LPCOLESTR type);
  HRESULT ResourceUnregister(LPCOLESTR moduleFile, UINT id, LPCOLESTR type);

  // Runs the script for registration (true) or unregistration.
  HRESULT run(const std::wstring& script, bool registering) const;

 private:
  HRESULT runResource(LPCOLESTR moduleFile, UINT id, LPCOLESTR type, bool registering) const;
  std::vector<std::pair<std::wstring, std::wstring>> replacements_;
};

// Error reporting.

// Sets the thread's error information (the interface, the source ProgID the
// registry holds for the class id under CLSID\{clsid}\ProgID, or none, and the
// description) and returns the code; DISP_E_EXCEPTION when the code is 0.
HRESULT AtlReportError(REFCLSID clsid, LPCOLESTR description, REFIID iid, HRESULT code);

// Registration of a module's type library (its TYPELIB resource): for the
// current user when per-user registration is on (the per-user function of
// OLE Automation, found by name in its system library; the machine-wide
// one when that is not there), else machine-wide.
HRESULT AtlRegisterTypeLib(HINSTANCE module, LPCOLESTR index);
HRESULT AtlUnRegisterTypeLib(HINSTANCE module, LPCOLESTR index);

// Per-user registration, for the rest of the process once switched on.
HRESULT AtlSetPerUserRegistration(bool perUser);
HRESULT AtlGetPerUserRegistration(bool* perUser);

namespace zchost {
// The text of 8-bit characters in code page 1250, and back (a character the
// code page lacks becomes '?').
std::wstring fromCodePage1250(const std::string& bytes);
std::string toCodePage1250(const std::wstring& text);
}  // namespace zchost
