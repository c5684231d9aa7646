// Message boxes, system message texts, environment expansion, the version
// record and the recorded shell requests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "zcwin.h"

namespace {

TEST(MessageBoxes, AreRecordedAndAnsweredAtOnce) {
  zchost::clearMessageBoxes();
  EXPECT_EQ(MessageBoxW(nullptr, L"text", L"caption", MB_ICONERROR), IDOK);
  EXPECT_EQ(MessageBoxW(nullptr, L"sure?", L"!", MB_YESNO), IDYES);
  // Goes to the next box only, ahead of the default answers seen above: OK for a plain box and Yes
  // for a question.
  zchost::pushMessageBoxAnswer(IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, nullptr, nullptr, MB_YESNO), IDNO);
  ASSERT_EQ(zchost::messageBoxCount(), 3u);
  EXPECT_EQ(zchost::messageBoxAt(0).text, L"text");
  EXPECT_EQ(zchost::messageBoxAt(0).caption, L"caption");
  EXPECT_EQ(zchost::messageBoxAt(0).type, MB_ICONERROR);
  // A null text is recorded as an empty one.
  EXPECT_EQ(zchost::messageBoxAt(2).text, L"");
  zchost::clearMessageBoxes();
  EXPECT_EQ(zchost::messageBoxCount(), 0u);
}

TEST(FormatMessage, SystemTexts) {
  const DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER;
  wchar_t* text = nullptr;
  DWORD length = FormatMessageW(kFlags, nullptr, 2, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::wstring(text), L"The system cannot find the file specified.\r\n");
  EXPECT_EQ(length, std::wstring(text).size());
  EXPECT_EQ(LocalFree(text), nullptr);

  wchar_t small[8];
  // Too small a buffer gives 0 and the reason in GetLastError, not a shortened text.
  EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 5, 0, small, 8, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  wchar_t buffer[128];
  // The width mask drops the line end that the other texts carry.
  ASSERT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr, 5, 0, buffer, 128,
                           nullptr),
            0u);
  EXPECT_EQ(std::wstring(buffer), L"Access is denied.");
  ASSERT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 99999, 0, buffer, 128, nullptr), 0u);
  // An unknown code still gets a text, with the number in hex: 99999 is 0x1869F.
  EXPECT_EQ(std::wstring(buffer), L"Unknown error (0x0001869F).\r\n");
}

TEST(Environment, ExpandsKnownNamesAndKeepsUnknownOnes) {
  setenv("VELMORA_TEST_DIR", "/home/u/AppData", 1);
  // In the fourth case the first name is unknown and kept, and its closing percent sign opens the
  // next name, which is known and replaced.
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {L"%VELMORA_TEST_DIR%\\x", L"/home/u/AppData\\x"},
      {L"%velmora_test_dir%", L"/home/u/AppData"},  // names compare without case
      {L"%NO_SUCH_VELMORA_VAR%", L"%NO_SUCH_VELMORA_VAR%"},
      {L"%NO_SUCH_VELMORA_VAR%VELMORA_TEST_DIR%", L"%NO_SUCH_VELMORA_VAR/home/u/AppData"},
      {L"100%", L"100%"},
      {L"%%", L"%%"},
      {L"", L""},
  };
  for (const Case& c : cases) {
    wchar_t buffer[128];
    DWORD needed = ExpandEnvironmentStringsW(c.in, buffer, 128);
    EXPECT_EQ(std::wstring(buffer), c.out) << CString(c.in).utf8();
    EXPECT_EQ(needed, std::wstring(c.out).size() + 1);
  }
  wchar_t tiny[4] = L"old";
  // 15 characters and the terminator: the return value is the room needed, also when the buffer is
  // too small.
  EXPECT_EQ(ExpandEnvironmentStringsW(L"%VELMORA_TEST_DIR%", tiny, 4), 16u);
  EXPECT_EQ(std::wstring(tiny), L"old");  // nothing written when it does not fit
  unsetenv("VELMORA_TEST_DIR");
}

TEST(Version, FixedWindows10InEitherRecord) {
  OSVERSIONINFOEXW ex{};
  ex.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
  ASSERT_TRUE(GetVersionExW(&ex));
  EXPECT_EQ(ex.dwMajorVersion, 10u);
  EXPECT_EQ(ex.dwMinorVersion, 0u);
  EXPECT_EQ(ex.dwPlatformId, VER_PLATFORM_WIN32_NT);
  EXPECT_EQ(ex.wProductType, VER_NT_WORKSTATION);
  // The size field tells the call which of the two records it was given, so it must be set first;
  // 12 fits neither.
  OSVERSIONINFOW plain{};
  plain.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
  ASSERT_TRUE(GetVersionExW(&plain));
  EXPECT_EQ(plain.dwBuildNumber, 19045u);
  plain.dwOSVersionInfoSize = 12;
  EXPECT_FALSE(GetVersionExW(&plain));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(TickCount, CanBeFrozen) {
  zchost::freezeTickCount(1234);
  EXPECT_EQ(GetTickCount(), 1234u);
  // Without this, later tests in the same process would see a clock that stands still.
  zchost::resumeTickCount();
  DWORD a = GetTickCount();
  EXPECT_GE(GetTickCount() - a, 0u);
}

TEST(ShellExecute, IsRecordedNotRun) {
  zchost::clearShellExecuteRecords();
  HINSTANCE result = ShellExecuteW(nullptr, L"open", L"C:\\x\\rm -rf.bat", nullptr, L"C:\\x", SW_SHOWNORMAL);
  // By the Windows convention a result above 32 means success.
  EXPECT_GT(reinterpret_cast<INT_PTR>(result), 32);
  auto records = zchost::shellExecuteRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].file, L"C:\\x\\rm -rf.bat");
  // Null parameters are recorded as absent, and the space in the file name does not split off a
  // part as parameters.
  EXPECT_FALSE(records[0].hasParameters);
  EXPECT_EQ(records[0].show, SW_SHOWNORMAL);
  zchost::clearShellExecuteRecords();
}

}  // namespace
