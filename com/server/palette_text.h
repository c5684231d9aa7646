// The palette texts: fetched by text id from the language pack
// "Velmora_LP.dll", which lies beside the plug-in module. The plug-in's
// folder comes from its demand-load record ("VelmoraGridsDB"); the pack is
// loaded once, by its full path, and its text entry point is kept for the
// life of the process.
#pragma once

#include "zcstring.h"

namespace velmora::com {

inline constexpr const wchar_t* kRegisteredApplication = L"VelmoraGridsDB";
inline constexpr const wchar_t* kLanguagePackFile = L"Velmora_LP.dll";
inline constexpr const char* kLanguagePackExport = "SetUp";
inline constexpr const wchar_t* kMissingText = L"failed to load resource";

// The pack's export as the server calls it: the text id first, then the
// caller's empty string, which the pack fills; its result is not used.
using LanguagePackEntry = int (*)(int id, CString& text);

// Reads the plug-in's record and, when it names a module by its full path,
// loads the pack from that module's folder and keeps its entry point. A
// pack without the entry point is freed again at once. Nothing is kept on
// failure, so the next lookup tries again.
void loadLanguagePack();
// The text of the id; kMissingText when there is no pack to ask.
CString loadModuleText(int id);

}  // namespace velmora::com
