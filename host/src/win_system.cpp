// Message boxes, system message texts, local memory, environment
// expansion, the version record and the tick count.
#include <time.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "win_text.h"
#include "zcwin.h"

extern char** environ;

namespace {

struct MessageBoxLog {
  std::mutex mutex;
  std::vector<zchost::MessageBoxRecord> records;
  std::deque<int> answers;
};

MessageBoxLog& messageBoxLog() {
  static MessageBoxLog instance;
  return instance;
}

// The system's texts of the error codes this system meets.
const wchar_t* systemMessage(DWORD code) {
  switch (code) {
    case 0: return L"The operation completed successfully.\r\n";
    case 1: return L"Incorrect function.\r\n";
    case 2: return L"The system cannot find the file specified.\r\n";
    case 3: return L"The system cannot find the path specified.\r\n";
    case 5: return L"Access is denied.\r\n";
    case 6: return L"The handle is invalid.\r\n";
    case 8: return L"Not enough memory resources are available to process this command.\r\n";
    case 11: return L"An attempt was made to load a program with an incorrect format.\r\n";
    case 13: return L"The data is invalid.\r\n";
    case 14: return L"Not enough memory resources are available to complete this operation.\r\n";
    case 87: return L"The parameter is incorrect.\r\n";
    case 122: return L"The data area passed to a system call is too small.\r\n";
    case 126: return L"The specified module could not be found.\r\n";
    case 127: return L"The specified procedure could not be found.\r\n";
    case 145: return L"The directory is not empty.\r\n";
    case 161: return L"The specified path is invalid.\r\n";
    case 183: return L"Cannot create a file when that file already exists.\r\n";
    case 234: return L"More data is available.\r\n";
    case 259: return L"No more data is available.\r\n";
    case 1018: return L"Illegal operation attempted on a registry key that has been marked for deletion.\r\n";
    case 1223: return L"The operation was canceled by the user.\r\n";
    default: return nullptr;
  }
}

std::atomic<bool> ticksFrozen{false};
std::atomic<DWORD> frozenTicks{0};

}  // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  MessageBoxLog& log = messageBoxLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.records.push_back(zchost::MessageBoxRecord{CString(text), CString(caption), type});
  if (!log.answers.empty()) {
    int answer = log.answers.front();
    log.answers.pop_front();
    return answer;
  }
  UINT buttons = type & 0xFu;
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

namespace zchost {

std::size_t messageBoxCount() {
  MessageBoxLog& log = messageBoxLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  return log.records.size();
}

MessageBoxRecord messageBoxAt(std::size_t index) {
  MessageBoxLog& log = messageBoxLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  return index < log.records.size() ? log.records[index] : MessageBoxRecord{};
}

void clearMessageBoxes() {
  MessageBoxLog& log = messageBoxLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.records.clear();
  log.answers.clear();
}

void pushMessageBoxAnswer(int answer) {
  MessageBoxLog& log = messageBoxLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.answers.push_back(answer);
}

void freezeTickCount(DWORD ticks) {
  frozenTicks = ticks;
  ticksFrozen = true;
}

void resumeTickCount() { ticksFrozen = false; }

}  // namespace zchost

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
  void* memory = std::malloc(bytes ? bytes : 1);
  if (!memory) {
    SetLastError(static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    return nullptr;
  }
  if (flags & LMEM_ZEROINIT) std::memset(memory, 0, bytes ? bytes : 1);
  return memory;
}

HLOCAL LocalFree(HLOCAL memory) {
  std::free(memory);
  return nullptr;
}

DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPWSTR buffer, DWORD size,
                     va_list* arguments) {
  std::wstring text;
  if (flags & FORMAT_MESSAGE_FROM_STRING) {
    if (!source) {
      SetLastError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
      return 0;
    }
    text = static_cast<const wchar_t*>(source);
  } else if (flags & FORMAT_MESSAGE_FROM_SYSTEM) {
    if (const wchar_t* known = systemMessage(messageId)) {
      text = known;
    } else {
      CString generic;
      generic.Format(L"Unknown error (0x%08X).\r\n", static_cast<unsigned>(messageId));
      text = generic.GetString();
    }
  } else {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    return 0;
  }
  // The maximum-width mask 0xFF: no line breaks, so the final one goes.
  if ((flags & FORMAT_MESSAGE_MAX_WIDTH_MASK) == FORMAT_MESSAGE_MAX_WIDTH_MASK) {
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
  }
  if (!buffer) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    return 0;
  }
  if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    std::size_t units = std::max<std::size_t>(text.size() + 1, size);
    auto* allocated = static_cast<wchar_t*>(LocalAlloc(LMEM_ZEROINIT, units * sizeof(wchar_t)));
    if (!allocated) return 0;
    std::copy(text.begin(), text.end(), allocated);
    allocated[text.size()] = L'\0';
    *reinterpret_cast<wchar_t**>(buffer) = allocated;
    return static_cast<DWORD>(text.size());
  }
  if (text.size() + 1 > size) {
    SetLastError(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    return 0;
  }
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = L'\0';
  return static_cast<DWORD>(text.size());
}

namespace {

// The environment variable of a name, compared without regard to case as
// Windows does (an exact match wins).
bool environmentValue(const std::wstring& name, std::wstring& value) {
  std::string narrow = zchost::toUtf8(name);
  if (const char* exact = std::getenv(narrow.c_str())) {
    value = zchost::fromUtf8(exact);
    return true;
  }
  for (char** entry = environ; entry && *entry; ++entry) {
    const char* eq = std::strchr(*entry, '=');
    if (!eq) continue;
    std::wstring key = zchost::fromUtf8(std::string(*entry, static_cast<std::size_t>(eq - *entry)));
    if (zchost::detail::equalNoCase(key, name)) {
      value = zchost::fromUtf8(eq + 1);
      return true;
    }
  }
  return false;
}

}  // namespace

DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size) {
  if (!source) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    return 0;
  }
  std::wstring in(source), out;
  std::size_t i = 0;
  while (i < in.size()) {
    if (in[i] != L'%') {
      out += in[i++];
      continue;
    }
    std::size_t close = in.find(L'%', i + 1);
    if (close == std::wstring::npos) {
      out.append(in, i, std::wstring::npos);
      break;
    }
    std::wstring name = in.substr(i + 1, close - i - 1), value;
    if (!name.empty() && environmentValue(name, value)) {
      out += value;
      i = close + 1;
    } else {
      // Unknown: the text stays as written; the closing "%" may open the next name.
      out.append(in, i, close - i);
      i = close;
    }
  }
  DWORD needed = static_cast<DWORD>(out.size() + 1);
  if (destination && size >= needed) {
    std::copy(out.begin(), out.end(), destination);
    destination[out.size()] = L'\0';
  }
  return needed;
}

BOOL GetVersionExW(LPOSVERSIONINFOW info) {
  if (!info) {
    SetLastError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  DWORD size = info->dwOSVersionInfoSize;
  if (size != sizeof(OSVERSIONINFOW) && size != sizeof(OSVERSIONINFOEXW)) {
    SetLastError(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    return FALSE;
  }
  info->dwMajorVersion = 10;
  info->dwMinorVersion = 0;
  info->dwBuildNumber = 19045;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  std::fill(std::begin(info->szCSDVersion), std::end(info->szCSDVersion), L'\0');
  if (size == sizeof(OSVERSIONINFOEXW)) {
    auto* ex = static_cast<OSVERSIONINFOEXW*>(info);
    ex->wServicePackMajor = 0;
    ex->wServicePackMinor = 0;
    ex->wSuiteMask = 0x0100;  // single-user terminal services, as on a desktop
    ex->wProductType = VER_NT_WORKSTATION;
    ex->wReserved = 0;
  }
  return TRUE;
}

DWORD GetTickCount() {
  if (ticksFrozen) return frozenTicks;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  auto ms = static_cast<unsigned long long>(now.tv_sec) * 1000ull +
            static_cast<unsigned long long>(now.tv_nsec) / 1000000ull;
  return static_cast<DWORD>(ms);
}
