// The server's registry scripts: see server_data.h.
#include "atl_registrar.h"
#include "server_data.h"

namespace velmora::com {

// The braced form takes 38 characters and the closing null one more, so 40 is enough.
std::wstring guidText(const GUID& guid) {
  wchar_t text[40];
  StringFromGUID2(guid, text, 40);
  return text;
}

// %APPID% stays in the text as a placeholder; the module's AddCommonRGSReplacements supplies its
// value when the script runs. NoRemove keeps the shared AppID key in place when the server is
// unregistered.
std::string appIdScript() {
  return zchost::toCodePage1250(
      L"HKCR\r\n"
      L"{\r\n"
      L"\tNoRemove AppID\r\n"
      L"\t{\r\n"
      L"\t\t'%APPID%' = s 'VelmoraDBCom'\r\n"
      L"\t\t'VelmoraDBCom.DLL'\r\n"
      L"\t\t{\r\n"
      L"\t\t\tval AppID = s '%APPID%'\r\n"
      L"\t\t}\r\n"
      L"\t}\r\n"
      L"}\r\n");
}

// Class id and library id are written into the text here, while %MODULE% is left for the registrar
// to fill in. CLSID is marked NoRemove because all COM classes of the machine share that key; the
// class's own key below it is ForceRemove, so registering again starts from an empty key.
std::string classScript(const WrapperIdentity& id) {
  const std::wstring progId = id.progId, independent = id.versionIndependentProgId;
  const std::wstring clsid = guidText(*id.clsid), libid = guidText(LIBID_VelmoraDBCom);
  return zchost::toCodePage1250(
      L"HKCR\r\n"
      L"{\r\n"
      L"\t" + progId + L" = s '" + id.progIdDescription + L"'\r\n"
      L"\t{\r\n"
      L"\t\tCLSID = s '" + clsid + L"'\r\n"
      L"\t}\r\n"
      L"\t" + independent + L" = s '" + id.progIdDescription + L"'\r\n"
      L"\t{\r\n"
      L"\t\tCurVer = s '" + progId + L"'\r\n"
      L"\t}\r\n"
      L"\tNoRemove CLSID\r\n"
      L"\t{\r\n"
      L"\t\tForceRemove " + clsid + L" = s '" + id.clsidDescription + L"'\r\n"
      L"\t\t{\r\n"
      L"\t\t\tForceRemove Programmable\r\n"
      L"\t\t\tInprocServer32 = s '%MODULE%'\r\n"
      L"\t\t\t{\r\n"
      L"\t\t\t\tval ThreadingModel = s 'Apartment'\r\n"
      L"\t\t\t}\r\n"
      L"\t\t\tTypeLib = s '" + libid + L"'\r\n"
      L"\t\t\tVersion = s '1.0'\r\n"
      L"\t\t}\r\n"
      L"\t}\r\n"
      L"}\r\n");
}

}  // namespace velmora::com
