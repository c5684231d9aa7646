// File entries: name parts, reading and appending, moving, listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_test_support.h"
#include "ui_fileentry.h"
#include "ui_textfile.h"
#include "zccrt.h"
#include "zcwin.h"

namespace fs = std::filesystem;

using filetest::arrayOf;
using filetest::items;
using filetest::kMark;
using filetest::Texts;
using filetest::utf16;
using FileEntryTest = filetest::TempFolderTest;

TEST(FileEntryNames, ConstructionNormalisesAndNamesComeFromTheFile) {
  EXPECT_EQ(UI_FileEntry(L"plan", L"C:\\work", L".txt").path(), L"C:\\work\\plan.txt");
  EXPECT_EQ(UI_FileEntry(L"plan", L"C:\\work\\", L".txt").path(), L"C:\\work\\plan.txt");
  EXPECT_EQ(UI_FileEntry(L"plan", L"", L".txt").path(), L"plan.txt") << "no folder: no root made up";
  EXPECT_EQ(UI_FileEntry(L"C:\\work\\sub\\..").path(), L"C:\\work");
  EXPECT_EQ(UI_FileEntry(L"C:\\work\\").path(), L"C:\\work");
  EXPECT_EQ(UI_FileEntry(L"C:\\").path(), L"C:\\");
  EXPECT_EQ(UI_FileEntry().path(), L"");

  const struct {
    const wchar_t *path, *title, *extension;
  } cases[] = {
      {L"C:\\work\\plan.txt", L"plan", L"txt"},
      {L"C:\\work\\README", L"README", L""},
      {L"C:\\work\\a.b.c", L"a.b", L"c"},
  };
  for (const auto& c : cases) {
    const UI_FileEntry e(c.path);
    EXPECT_EQ(e.title(), c.title);
    EXPECT_EQ(e.extension(), c.extension);
    EXPECT_EQ(e.hasExtension(), *c.extension != L'\0');
    EXPECT_EQ(e.hasNoExtension(), *c.extension == L'\0');
  }
  EXPECT_EQ(UI_FileEntry(L"C:\\work\\README").fullPath(), L"C:\\work\\README");
  EXPECT_EQ(UI_FileEntry(L"C:\\nowhere\\x.txt").fullPath(), L"C:\\nowhere\\x.txt") << "nothing found: the path";
}

// Appending opens the file in the platform's default text mode: narrow text
// (UTF-8 here) with the text mode's line ends, no byte-order mark written or
// looked at, whatever the file held before.
TEST_F(FileEntryTest, AppendingWritesNarrowTextInThePlatformsDefaultTextMode) {
  const CString path = win("log.txt");
  UI_FileEntry entry(path);
  EXPECT_TRUE(entry.appendLines(CStringArray()));
  EXPECT_FALSE(fs::exists(dir_ / "log.txt")) << "an empty array creates nothing";

  ASSERT_TRUE(entry.appendLine(L"first \x0142"));
  ASSERT_TRUE(entry.appendLines(arrayOf({L"two", L"\x017C"})));
  EXPECT_EQ(bytes("log.txt"), "first \xC5\x82\r\ntwo\r\n\xC5\xBC\r\n") << "no mark, narrow text";
  CStringArray viaPlatform, viaStream;
  ASSERT_TRUE(entry.readExistingLines(viaPlatform));
  ASSERT_TRUE(entry.readLines(viaStream));
  const Texts expected{L"first \x0142", L"two", L"\x017C"};
  EXPECT_EQ(items(viaPlatform), expected);
  EXPECT_EQ(items(viaStream), expected);

  put("plain.txt", "alpha\r\n");
  ASSERT_TRUE(UI_FileEntry(win("plain.txt")).appendLine(L"beta"));
  EXPECT_EQ(bytes("plain.txt"), "alpha\r\nbeta\r\n");

  // A file the module wrote as UTF-16 gets narrow lines after its own.
  ASSERT_EQ(UI_TextFile(win("wide.txt")).writeLines(arrayOf({L"one"})), 1);
  ASSERT_TRUE(UI_FileEntry(win("wide.txt")).appendLine(L"three"));
  EXPECT_EQ(bytes("wide.txt"), kMark + utf16(L"one\r\n") + "three\r\n");
  EXPECT_EQ(zchost::messageBoxCount(), 0u);
}

TEST_F(FileEntryTest, ALockedFileIsReportedAndLeftAlone) {
  put("busy.txt", "x");
  UI_FileEntry entry(win("busy.txt"));
  EXPECT_FALSE(entry.isLocked());
  {
    CFile holder(win("busy.txt"), CFile::modeWrite | CFile::shareExclusive);
    EXPECT_TRUE(entry.isLocked());
    EXPECT_FALSE(entry.appendLine(L"y"));
  }
  EXPECT_EQ(bytes("busy.txt"), "x");
  ASSERT_EQ(zchost::messageBoxCount(), 1u);
  EXPECT_EQ(zchost::messageBoxAt(0).text, win("busy.txt") + L" is locked.");
  EXPECT_EQ(zchost::messageBoxAt(0).caption, L"!");
  // The checks use file objects of their own: the entry's names survive them.
  EXPECT_EQ(entry.title(), L"busy");
  EXPECT_EQ(entry.extension(), L"txt");
  EXPECT_TRUE(UI_FileEntry(win("missing.txt")).isLocked());
}

TEST_F(FileEntryTest, FilesMoveAndGoAndKnowTheirTime) {
  put("work/plan.txt", "p");
  put("work/README", "r");
  fs::create_directories(dir_ / "archive");
  const UI_FileEntry plan(win("work\\plan.txt"));
  EXPECT_GT(plan.modificationTime(), 0);
  EXPECT_EQ(UI_FileEntry(win("work\\none.txt")).modificationTime(), 0);
  EXPECT_EQ(plan.fullPath(), win("work\\plan.txt"));
  ASSERT_TRUE(plan.moveToFolder(win("archive")));
  EXPECT_TRUE(fs::exists(dir_ / "archive" / "plan.txt"));
  EXPECT_EQ(plan.path(), win("work\\plan.txt")) << "the entry keeps its old path";
  EXPECT_FALSE(plan.exists());
  EXPECT_FALSE(plan.moveToFolder(win("archive"))) << "nothing left to move";

  // Without an extension the new name is title + "."; the file system drops the dot.
  ASSERT_TRUE(UI_FileEntry(win("work\\README")).moveToFolder(win("archive")));
  EXPECT_TRUE(fs::exists(dir_ / "archive" / "README"));

  const UI_FileEntry moved(win("archive\\plan.txt"));
  moved.remove();
  EXPECT_FALSE(moved.exists());
  moved.remove();
}

TEST_F(FileEntryTest, ListingFoldersFilesAndTrees) {
  put("f.txt");
  put("g.ini");
  put("A/a.txt");
  put("B/S/b.txt");
  put("B/c.txt");
  const UI_FileEntry folder(win());
  CStringArray folders, files, txt, names;
  folder.listFolders(folders);
  EXPECT_EQ(items(folders), (Texts{L"A", L"B"}));
  folder.listAllFiles(files);
  EXPECT_EQ(items(files), (Texts{L"f", L"g"}));
  folder.listFiles(L".txt", txt);
  EXPECT_EQ(items(txt), Texts{L"f"});
  listFileNames(win(), L"*", names);
  EXPECT_EQ(items(names), (Texts{L".", L"..", L"A", L"B", L"f.txt", L"g.ini"}));

  CStringArray tree;
  tree.Add(L"kept");
  findFilesRecursive(win(), L"*.txt", tree);
  EXPECT_EQ(items(tree), (Texts{L"kept", win("f.txt").str(), win("A\\a.txt").str(), win("B\\c.txt").str(),
                                win("B\\S\\b.txt").str()}));
}

TEST_F(FileEntryTest, ALinkBackUpTheTreeDoesNotMakeTheListingEndless) {
  put("top/x.txt");
  fs::create_directory_symlink(dir_ / "top", dir_ / "top" / "loop");
  CStringArray tree;
  findFilesRecursive(win("top"), L"*.txt", tree);
  EXPECT_GT(tree.GetSize(), 1);
  EXPECT_LT(tree.GetSize(), 100);
  EXPECT_EQ(tree[0], win("top\\x.txt"));
}
