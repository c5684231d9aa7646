// File dialogs, the folder browser, the shell icon of an entry and the
// shell's open and run requests.
#include <gtest/gtest.h>
#include <unistd.h>

#include "win_dialogs_testing.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "dialogs.h"
#include "win_dialogs.h"

namespace {

CString wide(const std::string& s) { return CString(s.c_str()); }

class DialogTest : public ScriptedDialogsTest {
 protected:
  static zchost::FileDialogRecord lastDialog() {
    auto records = zchost::fileDialogRecords();
    return records.empty() ? zchost::FileDialogRecord{} : records.back();
  }
};

TEST_F(DialogTest, ChooseFileByExtension) {
  struct Case {
    bool open;
    const wchar_t* incoming;
    const wchar_t* answer;  // null: cancel
    const wchar_t* expectedPath;
    const wchar_t* expectedStart;  // null: the dialog's default folder
  } cases[] = {
      {true, L"C:\\work\\plan.txt", L"C:\\work\\other.txt", L"C:\\work\\other.txt", L"C:\\work"},
      {false, L"C:\\work\\plan.txt", L"C:\\work\\typed", L"C:\\work\\typed.xxx", L"C:\\work"},
      {true, L"plan.txt", L"D:\\x.txt", L"D:\\x.txt", nullptr},
      {false, L"C:\\work\\plan.txt", nullptr, L"", L"C:\\work"},
  };
  for (const Case& c : cases) {
    if (c.answer) zchost::pushFileDialogAnswer(c.answer);
    else zchost::pushDialogCancel();
    CString path = c.incoming;
    EXPECT_EQ(chooseFileByExtension(L"txt", c.open, path), c.answer != nullptr);
    EXPECT_EQ(path, c.expectedPath);
    zchost::FileDialogRecord shown = lastDialog();
    EXPECT_EQ(shown.open, c.open);
    EXPECT_EQ(shown.filter, L"Pliki (*.txt)|*.txt||");
    EXPECT_EQ(shown.defaultExtension, L".xxx");  // fixed, whatever the extension asked for
    EXPECT_EQ(shown.flags & 0x1802u, c.open ? 0x1800u : 0x2u);
    EXPECT_EQ(shown.fileName, L"");
    EXPECT_FALSE(shown.hasOwner);
    EXPECT_TRUE(shown.vistaStyle);
    EXPECT_EQ(shown.hasInitialDir, c.expectedStart != nullptr);
    if (c.expectedStart) {
      EXPECT_EQ(shown.initialDir, c.expectedStart);
    }
  }
}

TEST_F(DialogTest, ChooseFileOfAnEntry) {
  const std::string folder = testing::TempDir() + "dialogs_start_" + std::to_string(::getpid());
  mkdir(folder.c_str(), 0755);
  const std::string file = folder + "/plan.txt";
  std::ofstream(file) << "x";
  struct Case {
    const wchar_t* extension;
    CString initialPath;
    const wchar_t* filter;
    bool startsThere;
  } cases[] = {
      {L".txt", wide(folder), L"Pliki (*..txt)|*.txt||", true},
      {L"txt", wide(file), L"Pliki (*.txt)|*txt||", false},
      {L"txt", L"C:\\missing", L"Pliki (*.txt)|*txt||", false},
  };
  for (const Case& c : cases) {
    UI_FileEntry entry(L"C:\\old\\entry.txt");
    zchost::pushFileDialogAnswer(L"C:\\work\\chosen.txt");
    EXPECT_TRUE(entry.chooseFile(c.extension, true, c.initialPath));
    EXPECT_EQ(entry.path(), L"C:\\work\\chosen.txt");
    EXPECT_EQ(entry.file().GetFilePath(), L"C:\\old\\entry.txt");  // the file object keeps its path
    zchost::FileDialogRecord shown = lastDialog();
    EXPECT_EQ(shown.filter, c.filter);
    EXPECT_EQ(shown.defaultExtension, c.extension);
    EXPECT_EQ(shown.hasInitialDir, c.startsThere);
    if (c.startsThere) {
      EXPECT_EQ(shown.initialDir, c.initialPath);
    }
    zchost::pushDialogCancel();
    EXPECT_FALSE(entry.chooseFile(c.extension, false, c.initialPath));
    EXPECT_EQ(entry.path(), L"");
    EXPECT_EQ(lastDialog().flags & 0x1802u, 0x2u);
  }
  std::remove(file.c_str());
  rmdir(folder.c_str());
}

TEST_F(DialogTest, BrowseForFolderStoresOnlyAFileSystemPath) {
  UI_FileEntry entry(L"C:\\work\\plan.txt");
  zchost::pushDialogCancel();
  EXPECT_FALSE(entry.browseForFolder());
  EXPECT_EQ(entry.path(), L"C:\\work\\plan.txt");
  zchost::pushVirtualFolderAnswer(L"Printers");
  EXPECT_FALSE(entry.browseForFolder());  // no file-system path: nothing stored
  EXPECT_EQ(entry.path(), L"C:\\work\\plan.txt");
  EXPECT_EQ(entry.file().GetFilePath(), L"C:\\work\\plan.txt");
  zchost::pushFileDialogAnswer(L"D:\\patterns");
  EXPECT_TRUE(entry.browseForFolder());
  EXPECT_EQ(entry.path(), L"D:\\patterns");
  EXPECT_EQ(entry.file().GetFilePath(), L"D:\\patterns");
  auto shown = zchost::folderBrowserRecords();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, L"");
  EXPECT_EQ(shown[0].flags, 0u);
  EXPECT_FALSE(shown[0].hasOwner || shown[0].hasRoot || shown[0].hasCallback);
  // Without the shell's allocator the item is still freed.
  zchost::setShellAllocatorAvailable(false);
  zchost::pushFileDialogAnswer(L"E:\\x");
  EXPECT_TRUE(entry.browseForFolder());
  EXPECT_EQ(zchost::liveShellItemCount(), 0);
}

TEST_F(DialogTest, DrawIconPutsTheFileTypesIconTopLeft) {
  const std::string file = testing::TempDir() + "dialogs_icon_" + std::to_string(::getpid()) + ".pattern";
  std::ofstream(file) << "x";
  SHFILEINFOW info;
  SHGetFileInfoW(wide(file), 0, &info, sizeof(info), SHGFI_SYSICONINDEX);
  const COLORREF fileIcon = zchost::systemIconColor(info.iIcon);
  struct Case {
    CString path;
    COLORREF icon;
  } cases[] = {
      {wide(file), fileIcon},
      {L"C:\\no\\such\\file.pattern", zchost::systemIconColor(zchost::kDriveIconIndex)},  // the first request's icon
  };
  CImage image;
  image.Create(8, 8, 32);  // drawn afresh whatever it held
  for (const Case& c : cases) {
    UI_FileEntry entry(c.path);
    ASSERT_TRUE(entry.drawIcon(image));
    EXPECT_EQ(image.GetWidth(), 64);
    EXPECT_EQ(image.GetHeight(), 64);
    EXPECT_EQ(image.GetBPP(), 24);
    EXPECT_TRUE(image.IsBottomUp());
    EXPECT_FALSE(image.hasPalette());
    EXPECT_EQ(image.openDCs(), 0);
    EXPECT_EQ(image.GetPixel(0, 0), c.icon);
    EXPECT_EQ(image.GetPixel(zchost::kLargeIconSize - 1, zchost::kLargeIconSize - 1), c.icon);
    EXPECT_EQ(image.GetPixel(zchost::kLargeIconSize, 0), 0u);
    EXPECT_EQ(image.GetPixel(63, 63), 0u);
  }
  std::remove(file.c_str());
}

TEST_F(DialogTest, ShellRequestsCarryTheCallersTextsUnchanged) {
  shellRun(L"C:\\work", L"C:\\work\\tool %s.exe", L"\"%n\" -x");
  shellOpen(L"C:\\work", L"C:\\work\\plan.txt");
  shellOpen(L"C:\\work", L"");  // nothing to open
  auto records = zchost::shellExecuteRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].verb, L"open");
  EXPECT_EQ(records[0].file, L"C:\\work\\tool %s.exe");
  EXPECT_EQ(records[0].parameters, L"\"%n\" -x");
  EXPECT_EQ(records[0].directory, L"C:\\work");
  EXPECT_EQ(records[0].show, SW_SHOWNORMAL);
  EXPECT_EQ(records[1].file, L"C:\\work\\plan.txt");
  EXPECT_FALSE(records[1].hasParameters);
  EXPECT_EQ(records[1].directory, L"C:\\work");
}

}  // namespace
