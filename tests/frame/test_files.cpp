// String arrays, paths, text files and folder creation.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "ui_path.h"
#include "ui_stringarray.h"
#include "ui_textfile.h"
#include "zccrt.h"
#include "zcwin.h"

namespace fs = std::filesystem;

using filetest::arrayOf;
using filetest::items;
using filetest::kMark;
using filetest::Texts;
using filetest::utf16;

// ------------------------------------------------------------ string arrays

TEST(StringArrays, SearchSortFilterAndEdit) {
  UI_StringArray a = arrayOf({L"b", L"A", L"a", L"B", L"c"});
  EXPECT_EQ(a.indexOfNoCase(L"a"), 1);
  EXPECT_EQ(a.indexOfNoCase(L"x"), -1);
  a.sort();
  EXPECT_EQ(items(a), (Texts{L"A", L"B", L"a", L"b", L"c"}));

  CStringArray found;
  found.Add(L"kept");
  arrayOf({L"skirt", L"Skirt", L"shirt", L"askirt"}).filterContaining(L"skirt", found);
  EXPECT_EQ(items(found), (Texts{L"kept", L"skirt", L"askirt"}));

  UI_StringArray d = arrayOf({L"a", L"b", L"a", L"A", L"b"});
  d.removeDuplicates();
  EXPECT_EQ(items(d), (Texts{L"a", L"b", L"A"}));
  d.removeAt(-1);
  d.removeAt(99);
  d.removeAt(1);
  EXPECT_EQ(items(d), (Texts{L"a", L"A"}));
  EXPECT_EQ(d.last(), L"A");
  EXPECT_EQ(UI_StringArray().last(), L"");
  d.appendToEach(L".txt");
  EXPECT_EQ(items(d), (Texts{L"a.txt", L"A.txt"}));
}

TEST(StringArrays, JoinAndSplit) {
  EXPECT_EQ(arrayOf({L"a", L"b", L"c"}).join(L", "), L"a, b, c");
  EXPECT_EQ(arrayOf({L"only"}).join(L"-"), L"only");
  EXPECT_EQ(UI_StringArray().join(L"-"), L"");
  const struct {
    const wchar_t* text;
    const wchar_t* separators;
    Texts expected;
  } cases[] = {
      {L"a;;b;", L";", {L"a", L"b"}},
      {L";;;", L";", {}},
      {L"", L";", {}},
      {L"a b,c", L" ,", {L"a", L"b", L"c"}},
      {L"whole", L"", {L"whole"}},
  };
  for (const auto& c : cases) {
    CStringArray out;
    UI_StringArray::splitInto(c.text, c.separators, out);
    EXPECT_EQ(items(out), c.expected) << CString(c.text).utf8();
  }

  const StringList list{L"a", L"b", L"a"};
  EXPECT_EQ(list.indexOf(L"a"), 0);
  EXPECT_EQ(list.indexOf(L"A"), -1);
  EXPECT_TRUE(list.contains(L"b"));
  EXPECT_EQ(list.join(L"/"), L"a/b/a");
  EXPECT_EQ(list.at(1), L"b");
  EXPECT_THROW(list.at(3), std::out_of_range);
}

// ------------------------------------------------------------ paths

TEST(Paths, PathValuesUseForwardSlashes) {
  const struct {
    const wchar_t* text;
    const wchar_t *path, *fileName, *extension, *title, *folder;
  } cases[] = {
      {L"C:\\a\\b.txt", L"C:/a/b.txt", L"b.txt", L"txt", L"b", L"C:/a/"},
      {L"C:\\\\a\\\\b.txt", L"C:/a/b.txt", L"b.txt", L"txt", L"b", L"C:/a/"},
      {L"C:/a/b/", L"C:/a/b/", L"b", L"b", L"", L"C:/a/b"},
      {L"C:\\apps\\grids\\", L"C:/apps/grids/", L"grids", L"grids", L"", L"C:/apps/grids"},
      {L"C:\\a\\README", L"C:/a/README", L"README", L"README", L"", L"C:/a/"},
      {L"x/plan.v2.dwg", L"x/plan.v2.dwg", L"plan.v2.dwg", L"dwg", L"plan.v2", L"x/"},
      {L"\\\\server\\share", L"/server/share", L"share", L"share", L"", L"/server/"},
      {L"", L"", L"", L"", L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.text).utf8());
    const UI_Path p(c.text);
    EXPECT_EQ(p.path, c.path);
    EXPECT_EQ(p.fileName(), c.fileName);
    EXPECT_EQ(p.extension(), c.extension);
    EXPECT_EQ(p.title(), c.title);
    EXPECT_EQ(p.folder(), c.folder);
  }
  EXPECT_EQ(UI_Path(L"C:\\a\\b.txt").windowsPath(), L"C:\\a\\b.txt");
  EXPECT_TRUE(UI_Path(L"C:\\A\\B.TXT").equals(UI_Path(L"c:/a/b.txt")));
  EXPECT_FALSE(UI_Path(L"C:\\a").equals(UI_Path(L"C:\\b")));
}

TEST(Paths, BackslashPartsLookAtTheWholePath) {
  const struct {
    const wchar_t *path, *folder, *title, *extension;
  } cases[] = {
      {L"C:\\work\\plan.txt", L"C:\\work", L"plan", L"txt"},
      {L"C:\\b.txt", L"C:", L"b", L"txt"},
      {L"plan.txt", L"", L"", L"txt"},
      {L"C:\\v1.0\\README", L"C:\\v1.0", L"README", L"0\\README"},
      {L"C:\\a.b\\c.d.e", L"C:\\a.b", L"c.d", L"e"},
  };
  for (const auto& c : cases) {
    CString folder, title, extension;
    splitPath(c.path, folder, title, extension);
    EXPECT_EQ(folder, c.folder) << CString(c.path).utf8();
    EXPECT_EQ(title, c.title) << CString(c.path).utf8();
    EXPECT_EQ(extension, c.extension) << CString(c.path).utf8();
  }
}

TEST(Paths, NormalisingResolvesAFinalParentAndKeepsTheRoot) {
  const struct {
    const wchar_t *path, *expected;
  } cases[] = {
      {L"C:\\work\\sub\\..", L"C:\\work"},
      {L"a\\b\\c\\..", L"a\\b"},
      {L"C:\\work\\", L"C:\\work"},
      {L"C:\\work\\\\", L"C:\\work"},
      {L"C:\\work", L"C:\\work"},
      {L"C:\\a\\b..", L"C:\\"},  // only the last two characters are looked at
      // The root stays a root.
      {L"C:\\", L"C:\\"},
      {L"C:\\work\\..", L"C:\\"},
      {L"C:\\..", L"C:\\"},
      {L"\\", L"\\"},
      {L"\\folder\\sub\\..", L"\\folder"},
      {L"\\folder\\", L"\\folder"},
      {L"\\\\server\\share\\dir\\..", L"\\\\server\\share"},
      {L"\\\\server\\share\\", L"\\\\server\\share"},
      // Nothing to go up from.
      {L"..", L".."},
      {L"C:..", L"C:.."},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(normalisePath(c.path), c.expected) << CString(c.path).utf8();
}

// ------------------------------------------------------------ text files

namespace {

class TextFileTest : public filetest::TempFolderTest {
 protected:
  Texts boxes() const {
    Texts out;
    for (std::size_t i = 0; i < zchost::messageBoxCount(); ++i) {
      const auto box = zchost::messageBoxAt(i);
      EXPECT_EQ(box.caption, L"!");
      out.push_back(box.text.str());
    }
    return out;
  }
};

}  // namespace

TEST_F(TextFileTest, WrittenLinesAreUtf16WithMarkAndReadBackExactly) {
  UI_TextFile file(win("notes.txt"));
  EXPECT_EQ(file.writeLine(L"ot = 700 \x0105"), 1);
  EXPECT_EQ(bytes("notes.txt"), kMark + utf16(L"ot = 700 \x0105\r\n"));
  CStringArray lines;
  lines.Add(L"kept");
  ASSERT_TRUE(file.readLines(lines));
  EXPECT_EQ(items(lines), (Texts{L"kept", L"ot = 700 \x0105"}));

  // The platform-text-file reader reads narrow text, line ends taken off.
  put("narrow.txt", "ot = 700 \xC4\x85\r\nob = 980");
  CStringArray again;
  ASSERT_TRUE(UI_TextFile(win("narrow.txt")).readExistingLines(again));
  EXPECT_EQ(items(again), (Texts{L"ot = 700 \x0105", L"ob = 980"}));

  UI_TextFile missing(win("none.txt"));
  CStringArray untouched;
  untouched.Add(L"x");
  EXPECT_FALSE(missing.readLines(untouched));
  EXPECT_FALSE(missing.readExistingLines(untouched));
  EXPECT_EQ(items(untouched), Texts{L"x"});
  EXPECT_EQ(UI_TextFile(win("nofolder\\x.txt")).writeLine(L"x"), -1);

  // A folder exists but is no file to read: the platform's error is raised.
  UI_TextFile folder(win());
  EXPECT_THROW(
      {
        try {
          folder.readExistingLines(untouched);
        } catch (CFileException* e) {
          e->Delete();
          throw std::runtime_error("file error");
        }
      },
      std::runtime_error);
}

TEST_F(TextFileTest, CreateOpenAndLockChecks) {
  UI_TextFile file(win("f.txt"));
  EXPECT_TRUE(file.isLocked()) << "a missing file cannot be opened";
  EXPECT_EQ(file.create(), 0);
  EXPECT_TRUE(file.exists());
  EXPECT_FALSE(file.isLocked());
  EXPECT_EQ(file.writeLine(L"abc"), 1);
  const std::string written = bytes("f.txt");
  EXPECT_EQ(file.create(), -2);
  EXPECT_EQ(bytes("f.txt"), written) << "create leaves an existing file alone";

  ASSERT_TRUE(file.open(Append));
  EXPECT_EQ(file.file.GetPosition(), written.size());
  EXPECT_TRUE(UI_TextFile(win("f.txt")).isLocked()) << "open here keeps others out";
  EXPECT_TRUE(file.file.IsOpen()) << "the check leaves the open file alone";
  UI_TextFile other(win("f.txt"));
  EXPECT_FALSE(other.open(Read));
  file.file.Close();
  EXPECT_EQ(bytes("f.txt"), written) << "append keeps the content";

  ASSERT_TRUE(file.open(Rewrite));
  file.file.Close();
  EXPECT_EQ(bytes("f.txt"), "") << "rewrite empties";
  ASSERT_TRUE(file.open(Read));
  file.file.Close();

  UI_TextFile nowhere(win("nofolder\\x.txt"));
  EXPECT_FALSE(nowhere.open(Rewrite));
  EXPECT_EQ(boxes(), (Texts{win("f.txt").str() + L" is locked.", win("nofolder\\x.txt").str() + L" can not be created ",
                            win("nofolder\\x.txt").str() + L" is locked."}));

  EXPECT_TRUE(UI_TextFile(win("*.txt")).exists()) << "a wildcard that matches";
  EXPECT_TRUE(UI_TextFile(win()).exists()) << "a folder";
  file.remove();
  EXPECT_FALSE(file.exists());
  file.remove();  // nothing there: ignored
}

TEST_F(TextFileTest, ArchiveLinesRoundTrip) {
  CStringArray lines;
  lines.Add(L"first");
  lines.Add(L"\x017C\x00F3\x0142w");
  ASSERT_TRUE(writeArchiveLines(lines, win("a.dat")));
  CStringArray back;
  ASSERT_TRUE(readArchiveLines(win("a.dat"), back));
  EXPECT_EQ(items(back), items(lines));
  EXPECT_FALSE(readArchiveLines(win("none.dat"), back));
  EXPECT_FALSE(writeArchiveLines(lines, win("nofolder\\a.dat")));
}

TEST_F(TextFileTest, FoldersAreCreatedFromTheTopDown) {
  ASSERT_TRUE(ensureFolderOf(win("one\\two\\file.txt")));
  EXPECT_TRUE(fs::is_directory(dir_ / "one" / "two"));
  EXPECT_TRUE(ensureFolderOf(win("one\\two\\file.txt"))) << "there already";
  ASSERT_TRUE(ensureFolderOf(win("three\\four\\")));
  EXPECT_TRUE(fs::is_directory(dir_ / "three" / "four")) << "a path ending in a separator is a folder";
  EXPECT_TRUE(ensureFolderOf(L"file-in-the-current-folder.txt"));
  EXPECT_TRUE(createFolderTree(win("x\\y\\z")));
  EXPECT_TRUE(fs::is_directory(dir_ / "x" / "y" / "z"));
  std::ofstream(dir_ / "blocker") << "file";
  EXPECT_FALSE(ensureFolderOf(win("blocker\\sub\\f.txt")));
}
