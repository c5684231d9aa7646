// The runtime library's text streams and number conversions, and the
// platform's file, text file, file search and archive.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host_test_util.h"
#include "zccrt.h"
#include "zcfile.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test; paths handed to the code under test are written
// with backslashes, as the plug-in writes them.
class FilesTest : public testing::Test {
 protected:
  // mkdtemp writes the final name over the XXXXXX in place, so it needs a writable string; the
  // changed text is then the folder's path.
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "zcfiles-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The Windows-style path of a name in the folder.
  CString win(const std::string& name) const {
    // An empty name yields the folder itself with a separator at the end, which the open and
    // search tests rely on.
    CString p(zchost::fromUtf8((dir_ / name).string()));
    p.Replace(L'/', L'\\');
    return p;
  }
  // Reads with the standard library, so the expected bytes do not pass through the code under
  // test. A missing file gives an empty string, just as an empty file does.
  std::string bytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void put(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  // Returns the lines without their line ends. A stream that cannot be opened gives an empty list,
  // so callers compare with a list that has entries.
  std::vector<std::wstring> lines(const CString& path, const wchar_t* mode = L"r, ccs=UNICODE") const {
    std::vector<std::wstring> out;
    ZcWFile* f = _wfopen(path, mode);
    if (!f) return out;
    std::wstring line;
    while (zchost::readStreamLine(f, line)) out.push_back(line);
    fclose(f);
    return out;
  }

  fs::path dir_;
};

const std::string kBom16("\xFF\xFE", 2);
const std::string kBom8("\xEF\xBB\xBF");
// Encodes the text alone; tests put kBom16 in front where the file is expected to carry a mark.
std::string utf16(const std::wstring& text) { return zchost::encodeText(text, zchost::TextEncoding::kUtf16le); }

// The ASSERT returns from this helper only, so a test whose stream did not open still goes on to
// its own checks.
void writeText(const CString& path, const wchar_t* mode, const wchar_t* text) {
  ZcWFile* f = _wfopen(path, mode);
  ASSERT_NE(f, nullptr) << CString(mode).utf8();
  EXPECT_EQ(fputws(text, f), 0);
  EXPECT_EQ(fclose(f), 0);
}

}  // namespace

// ------------------------------------------------------------ text streams

TEST_F(FilesTest, WritingUnicodeGivesUtf16WithMarkAndCrLf) {
  const struct {
    // The ccs part selects the encoding and its mark, while b only stops LF from becoming CR LF:
    // "wb, ccs=UNICODE" still writes the mark. Plain "w" writes no mark and one byte per character
    // for this ASCII text.
    const wchar_t* mode;
    std::string expected;
  } cases[] = {
      {L"w, ccs=UNICODE", kBom16 + utf16(L"a\r\nb\r\n")},
      {L"wt,ccs=UNICODE", kBom16 + utf16(L"a\r\nb\r\n")},
      {L"w,ccs=UTF-16LE", kBom16 + utf16(L"a\r\nb\r\n")},
      {L"wb, ccs=UNICODE", kBom16 + utf16(L"a\nb\n")},
      {L"w, ccs=UTF-8", kBom8 + "a\r\nb\r\n"},
      {L"w", "a\r\nb\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CString(c.mode).utf8());
    // All cases write the same file, so "w" must also truncate: the 10 bytes of the "wb" case are
    // followed by 9 bytes of UTF-8, and a leftover byte would break the comparison.
    writeText(win("out.txt"), c.mode, L"a\nb\n");
    EXPECT_EQ(bytes("out.txt"), c.expected);
  }
}

TEST_F(FilesTest, ReadingFindsTheEncodingFromTheMarkOrTheContent) {
  // Each content is read with the same "ccs=UNICODE" mode, so what the file holds outweighs what
  // the mode asks for. The last row also has bare line feeds, and in all rows the final line has
  // no line end but must still be returned.
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"UTF-16LE with mark", kBom16 + utf16(L"ot = 700\r\n\x0105\x017C\r\nlast")},
      {"UTF-16LE without mark", utf16(L"ot = 700\r\n\x0105\x017C\r\nlast")},
      {"UTF-8 with mark", kBom8 + zchost::toUtf8(L"ot = 700\r\n\x0105\x017C\r\nlast")},
      {"UTF-8 without mark", zchost::toUtf8(L"ot = 700\n\x0105\x017C\nlast")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put("in.ini", c.content);
    EXPECT_EQ(lines(win("in.ini")), (std::vector<std::wstring>{L"ot = 700", L"\x0105\x017C", L"last"}));
  }
}

TEST_F(FilesTest, AppendingContinuesInTheFilesOwnEncoding) {
  writeText(win("u16.txt"), L"w, ccs=UNICODE", L"one\n");
  writeText(win("u16.txt"), L"a, ccs=UNICODE", L"two\n");
  EXPECT_EQ(bytes("u16.txt"), kBom16 + utf16(L"one\r\ntwo\r\n")) << "no second mark";

  put("u8.txt", kBom8 + "one\r\n");
  writeText(win("u8.txt"), L"a, ccs=UNICODE", L"two\n");
  EXPECT_EQ(bytes("u8.txt"), kBom8 + "one\r\ntwo\r\n");

  // Without a mark the existing bytes are taken as single-byte text and the new line is added in
  // the same way. The old LF stays as it was, while the added line ends in CR LF.
  put("plain.txt", "one\n");
  writeText(win("plain.txt"), L"a, ccs=UNICODE", L"two\n");
  EXPECT_EQ(bytes("plain.txt"), "one\ntwo\r\n");

  // With no file to take an encoding from, appending acts like "w" and starts with the mark.
  writeText(win("new.txt"), L"a, ccs=UNICODE", L"x");
  EXPECT_EQ(bytes("new.txt"), kBom16 + utf16(L"x"));
}

TEST_F(FilesTest, CharactersBeyondTheBasicPlaneAndBrokenInputSurvive) {
  writeText(win("emoji.txt"), L"w, ccs=UNICODE", L"\x1F600");
  // U+1F600 minus 0x10000 is 0xF600; its upper ten bits give the unit D83D and its lower ten DE00,
  // stored low byte first. The length 4 is passed because the zero byte would otherwise end the
  // string.
  EXPECT_EQ(bytes("emoji.txt"), kBom16 + std::string("\x3D\xD8\x00\xDE", 4));
  EXPECT_EQ(lines(win("emoji.txt")), std::vector<std::wstring>{L"\x1F600"});
  // A lone surrogate and an odd last byte become replacement characters.
  put("broken.txt", kBom16 + std::string("\x00\xD8" "a\x00" "b", 5));
  // The literal is split after FFFD because the letter a is a hex digit and would be read as part
  // of the escape.
  EXPECT_EQ(lines(win("broken.txt")), std::vector<std::wstring>{L"\xFFFD" L"a\xFFFD"});
}

TEST_F(FilesTest, StreamOpenFailuresGiveNull) {
  EXPECT_EQ(_wfopen(win("missing.txt"), L"r, ccs=UNICODE"), nullptr);
  // Mode "w" creates a file but not the folder above it.
  EXPECT_EQ(_wfopen(win("nofolder\\x.txt"), L"w, ccs=UNICODE"), nullptr);
  EXPECT_EQ(_wfopen(win(""), L"r"), nullptr) << "a folder is not a file";
  put("f.txt", "x");
  // The file exists and can be opened, so a null result here can only come from the mode string.
  // The modes are an empty one, an unknown letter, an unsupported encoding, an extra letter and an
  // unknown key.
  for (const wchar_t* bad : {L"", L"q", L"r, ccs=UTF-32", L"rz", L"r, foo=UNICODE"}) {
    EXPECT_EQ(_wfopen(win("f.txt"), bad), nullptr) << CString(bad).utf8();
  }
  EXPECT_EQ(_wfopen(nullptr, L"r"), nullptr);
  ZcWFile* ro = _wfopen(win("f.txt"), L"r");
  ASSERT_NE(ro, nullptr);
  // Writing to a stream opened for reading returns WEOF and also sets the error flag, which stays
  // for a later ferror.
  EXPECT_EQ(fputws(L"y", ro), WEOF);
  EXPECT_TRUE(ferror(ro));
  fclose(ro);
}

TEST_F(FilesTest, FgetwsKeepsTheLineFeedAndSplitsLongLines) {
  put("l.txt", "abcdef\nxy");
  ZcWFile* f = _wfopen(win("l.txt"), L"r");
  ASSERT_NE(f, nullptr);
  // Four places hold three characters and the terminator, so "abcdef\nxy" arrives as "abc", "def",
  // "\n" and "xy". The line feed gets a piece of its own because the one before was already full.
  wchar_t buf[4];
  std::vector<std::wstring> pieces;
  while (fgetws(buf, 4, f)) pieces.emplace_back(buf);
  EXPECT_EQ(pieces, (std::vector<std::wstring>{L"abc", L"def", L"\n", L"xy"}));
  EXPECT_TRUE(feof(f));
  // A count of 0 leaves no room even for the terminator, so nothing may be written to the buffer.
  EXPECT_EQ(fgetws(buf, 0, f), nullptr);
  fclose(f);
}

TEST_F(FilesTest, PathsAreMappedAndFoundWithoutRegardToCase) {
  fs::create_directories(dir_ / "Config");
  put("Config/VelmoraDefaults.ini", "x");
  // The three spellings must reach the same file: the exact one, one with other case in both
  // folder and name, and one with a doubled separator.
  for (const CString& p : {win("Config\\VelmoraDefaults.ini"), win("config\\velmoradefaults.INI"),
                           win("Config") + L"\\\\VelmoraDefaults.ini"}) {
    ZcWFile* f = _wfopen(p, L"r");
    EXPECT_NE(f, nullptr) << p.utf8();
    if (f) fclose(f);
  }
  EXPECT_EQ(zchost::diskPath(L"a\\b\\c"), "a/b/c");
  // A new file in an existing folder keeps the folder's spelling on the disk.
  writeText(win("CONFIG\\New.txt"), L"w", L"n");
  // The question is asked with the folder's real spelling, so on a disk that tells case apart it
  // succeeds only if the file went into Config.
  EXPECT_TRUE(fs::exists(dir_ / "Config" / "New.txt"));
}

TEST(NumberConversions, IgnoreTheLocaleAndClampIntegers) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because setlocale returns a pointer to storage that the next call may
  // overwrite.
  const std::string saved = previous ? previous : "C";
  // With a decimal comma, strtod would stop at the point and read "3.5" as 3. If this locale is
  // not installed, the call changes nothing and the checks run in the current one.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where available: decimal comma
  EXPECT_DOUBLE_EQ(_wtof(L"3.5"), 3.5);
  EXPECT_DOUBLE_EQ(_wtof(L"  -0.25cm"), -0.25);
  EXPECT_DOUBLE_EQ(_wtof(L"abc"), 0.0);
  EXPECT_DOUBLE_EQ(_wtof(nullptr), 0.0);
  EXPECT_EQ(_wtoi(L" 42 "), 42);
  EXPECT_EQ(_wtoi(L"4x"), 4);
  EXPECT_EQ(_wtoi(L"x4"), 0);
  EXPECT_EQ(_wtoi(L"99999999999"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
  // wider type.
  EXPECT_EQ(_wtoi(L"-99999999999"), -2147483647 - 1);
  // The locale belongs to the whole process, so it is put back for the tests that follow. The
  // checks above are EXPECTs, which do not return early and skip this.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// ------------------------------------------------------------ CFile

TEST_F(FilesTest, BinaryFileWritesSeeksAndReads) {
  CFile f;
  ASSERT_TRUE(f.Open(win("data.bin"), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
  f.Write("hello world", 11);
  EXPECT_EQ(f.GetLength(), 11u);
  EXPECT_EQ(f.Seek(6, CFile::begin), 6u);
  char buf[16] = {};
  // Of 11 bytes, 5 are left after offset 6, so Read returns fewer than the 16 asked for. The
  // zeroed array supplies the terminator for the string comparison.
  EXPECT_EQ(f.Read(buf, sizeof buf), 5u);
  EXPECT_STREQ(buf, "world");
  f.SetLength(5);
  EXPECT_EQ(f.SeekToEnd(), 5u);
  EXPECT_EQ(f.GetFileName(), L"data.bin");
  EXPECT_EQ(f.GetFileTitle(), L"data");
  f.Close();
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(bytes("data.bin"), "hello");

  // Create without truncation keeps the content; plain create empties it.
  ASSERT_TRUE(f.Open(win("data.bin"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
  f.Close();
  EXPECT_EQ(bytes("data.bin"), "hello");
  ASSERT_TRUE(f.Open(win("data.bin"), CFile::modeCreate | CFile::modeWrite));
  f.Close();
  EXPECT_EQ(bytes("data.bin"), "");
}

TEST_F(FilesTest, OpenFailuresReportTheirCause) {
  fs::create_directories(dir_ / "sub");
  // A missing file, a missing folder and a folder opened as a file each give a cause of their own.
  // In the second row modeCreate does not help, since it makes the file but not the path to it.
  const struct {
    const char* name;
    UINT flags;
    int cause;
  } cases[] = {
      {"missing.txt", CFile::modeRead, CFileException::fileNotFound},
      {"nofolder/x.txt", CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
      {"sub", CFile::modeRead, CFileException::accessDenied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(win(c.name), c.flags, &e));
    EXPECT_EQ(e.m_cause, c.cause);
    EXPECT_FALSE(f.IsOpen());
  }
  // Open reports failure by its return value, but the constructor can only throw. It throws a
  // pointer, which the catcher must release with Delete.
  try {
    CFile f(win("missing.txt"), CFile::modeRead);
    ADD_FAILURE() << "no exception";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e->m_strFileName, win("missing.txt"));
    e->Delete();
  }
  CFile closed;
  // The inner handler releases the exception object and throws an int in its place, so
  // EXPECT_THROW has a type to check and nothing leaks.
  EXPECT_THROW(
      {
        try {
          closed.Read(nullptr, 1);
        } catch (CFileException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}

TEST_F(FilesTest, ShareModesKeepOtherOpensOut) {
  put("s.txt", "abc");
  const CString path = win("s.txt");
  struct Case {
    UINT first;
    UINT second;
    bool secondOpens;
  };
  // Sharing is checked both ways: the second open's access against what the first allows, and the
  // first one's access against what the second allows. In the fifth row the first open denies
  // nothing, yet the second fails because it denies writing to a file already open for writing.
  const Case cases[] = {
      {CFile::modeWrite | CFile::shareExclusive, CFile::modeRead | CFile::shareDenyNone, false},
      {CFile::modeRead, CFile::modeRead | CFile::shareDenyNone, false},  // shareCompat is exclusive
      {CFile::modeRead | CFile::shareDenyWrite, CFile::modeRead | CFile::shareDenyWrite, true},
      {CFile::modeRead | CFile::shareDenyWrite, CFile::modeWrite | CFile::shareDenyNone, false},
      {CFile::modeWrite | CFile::shareDenyNone, CFile::modeRead | CFile::shareDenyWrite, false},
      {CFile::modeWrite | CFile::shareDenyNone, CFile::modeReadWrite | CFile::shareDenyNone, true},
  };
  for (const Case& c : cases) {
    // Both are destroyed at the end of each round, which closes them and frees the path for the
    // next case.
    CFile a, b;
    ASSERT_TRUE(a.Open(path, c.first));
    CFileException e;
    EXPECT_EQ(b.Open(path, c.second, &e) != FALSE, c.secondOpens) << std::hex << c.first << " " << c.second;
    if (!c.secondOpens) {
      EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
    }
  }
  // A stream lets others in, so an exclusive open after it fails, and a
  // truncating open that fails leaves the content alone.
  ZcWFile* s = _wfopen(path, L"r");
  ASSERT_NE(s, nullptr);
  CFile x;
  EXPECT_FALSE(x.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
  fclose(s);
  EXPECT_EQ(bytes("s.txt"), "abc");
}

TEST_F(FilesTest, RemoveAndRenameRefuseOpenMissingOrTakenFiles) {
  put("a.txt", "A");
  put("b.txt", "B");
  // Turns the thrown exception into its cause, or none if nothing was thrown. The cause is copied
  // before Delete ends the object's life, and the cast keeps both return types int, as the deduced
  // return type requires.
  auto causeOf = [](auto&& action) {
    try {
      action();
    } catch (CFileException* e) {
      const int cause = e->m_cause;
      e->Delete();
      return cause;
    }
    return static_cast<int>(CFileException::none);
  };
  {
    // Even an open that denies nothing to others blocks removing and renaming. The enclosing block
    // closes the file, so that the later calls on a.txt can succeed.
    CFile open(win("a.txt"), CFile::modeRead | CFile::shareDenyNone);
    EXPECT_EQ(causeOf([&] { CFile::Remove(win("a.txt")); }), CFileException::sharingViolation);
    EXPECT_EQ(causeOf([&] { CFile::Rename(win("a.txt"), win("c.txt")); }), CFileException::sharingViolation);
  }
  EXPECT_EQ(causeOf([&] { CFile::Remove(win("zz.txt")); }), CFileException::fileNotFound);
  // Renaming does not replace an existing target; b.txt must keep its content.
  EXPECT_EQ(causeOf([&] { CFile::Rename(win("a.txt"), win("b.txt")); }), CFileException::accessDenied);
  EXPECT_EQ(bytes("b.txt"), "B");
  EXPECT_EQ(causeOf([&] { CFile::Rename(win("a.txt"), win("c.txt")); }), CFileException::none);
  EXPECT_EQ(bytes("c.txt"), "A");
  EXPECT_EQ(causeOf([&] { CFile::Remove(win("c.txt")); }), CFileException::none);
  EXPECT_FALSE(fs::exists(dir_ / "c.txt"));

  CFileStatus status;
  EXPECT_TRUE(CFile::GetStatus(win("b.txt"), status));
  EXPECT_EQ(status.m_size, 1u);
  EXPECT_GT(status.m_mtime.GetTime(), 0);
  // A missing file is reported by the return value here, not by an exception as in Remove and
  // Rename.
  EXPECT_FALSE(CFile::GetStatus(win("zz.txt"), status));
}

// ------------------------------------------------------------ CStdioFile, CArchive

TEST_F(FilesTest, TextFileReadsWritesAndAddsLines) {
  {
    // The block ends the object's life, which closes the file before its bytes are compared.
    CStdioFile f(win("t.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeUnicode);
    f.WriteString(L"first\nsecond\n");
  }
  EXPECT_EQ(bytes("t.txt"), kBom16 + utf16(L"first\r\nsecond\r\n"));
  {
    CStdioFile f(win("t.txt"), CFile::modeReadWrite | CFile::modeNoTruncate | CFile::typeUnicode);
    // Without truncation the two old lines are still there, and the third must go behind them
    // instead of over them.
    f.SeekToEnd();
    f.WriteString(L"third\n");
  }
  CStdioFile f;
  ASSERT_TRUE(f.Open(win("t.txt"), CFile::modeRead | CFile::typeUnicode));
  std::vector<std::wstring> got;
  CString line;
  while (f.ReadString(line)) got.push_back(line.str());
  EXPECT_EQ(got, (std::vector<std::wstring>{L"first", L"second", L"third"}));
  f.Close();

  CStdioFile missing;
  CFileException e;
  // modeNoTruncate does not create anything by itself; without modeCreate a missing file stays
  // missing.
  EXPECT_FALSE(missing.Open(win("none.txt"), CFile::modeReadWrite | CFile::modeNoTruncate | CFile::typeUnicode, &e));
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  EXPECT_FALSE(fs::exists(dir_ / "none.txt"));
}

TEST_F(FilesTest, ArchiveStringsRoundTripAndSkipAMark) {
  {
    CFile f(win("a.dat"), CFile::modeCreate | CFile::modeWrite);
    // The archive works on the file through a pointer, so it is declared after the file and closed
    // before it. The first string alone takes 12 bytes in UTF-16, more than the buffer of 8.
    CArchive ar(&f, CArchive::store, 8);  // a small buffer: several flushes
    for (const wchar_t* s : {L"alpha\n", L"\x0142\x00F3\x017C\x006B\x006F\n", L"tail"}) ar.WriteString(s);
    ar.Close();
  }
  // Unlike the text file, the archive writes no mark and leaves LF as it is.
  EXPECT_EQ(bytes("a.dat"), utf16(L"alpha\n\x0142\x00F3\x017C\x006B\x006F\ntail"));
  put("b.dat", kBom16 + utf16(L"x\r\ny\r\n"));
  for (const char* name : {"a.dat", "b.dat"}) {
    CFile f(win(name), CFile::modeRead);
    CArchive ar(&f, CArchive::load, 4096);
    std::vector<std::wstring> got;
    CString line;
    while (ar.ReadString(line)) got.push_back(line.str());
    // For a.dat the last piece has no line end and still counts as a line; for b.dat the mark and
    // the CR before each LF must not show up in the strings.
    if (std::string(name) == "a.dat") {
      EXPECT_EQ(got, (std::vector<std::wstring>{L"alpha", L"\x0142\x00F3\x017C\x006B\x006F", L"tail"}));
    } else {
      EXPECT_EQ(got, (std::vector<std::wstring>{L"x", L"y"}));
    }
  }
}

// ------------------------------------------------------------ CFileFind

TEST_F(FilesTest, FileSearchMatchesWildcardsInNameOrder) {
  fs::create_directories(dir_ / "Sub");
  put("b.txt", "");
  put("A.TXT", "");
  put("readme", "");
  put("c.ini", "");
  // FindFile only says whether there is a match; FindNextFile steps onto it and returns whether
  // another one follows. The name is therefore read after the step, even when more has just become
  // false. A folder gets "/" added and a dot entry a further ".", so "." appears as "./.".
  auto search = [&](const CString& pattern) {
    std::vector<std::wstring> names;
    CFileFind ff;
    BOOL more = ff.FindFile(pattern);
    while (more) {
      more = ff.FindNextFile();
      names.push_back(ff.GetFileName().str() + (ff.IsDirectory() ? L"/" : L"") + (ff.IsDots() ? L"." : L""));
    }
    return names;
  };
  // The dot entries come first and the rest is sorted without regard to case: by plain character
  // codes "Sub" would stand before "b.txt".
  EXPECT_EQ(search(win("*")), (std::vector<std::wstring>{L"./.", L"../.", L"A.TXT", L"b.txt", L"c.ini", L"readme",
                                                         L"Sub/"}));
  EXPECT_EQ(search(win("*.txt")), (std::vector<std::wstring>{L"A.TXT", L"b.txt"}));
  EXPECT_EQ(search(win("readme.*")), std::vector<std::wstring>{L"readme"});
  EXPECT_EQ(search(win("?.ini")), std::vector<std::wstring>{L"c.ini"});
  // The pattern also takes names without a dot, so all seven entries match: two dot entries, four
  // files and one folder.
  EXPECT_EQ(search(win("*.*")).size(), 7u);
  EXPECT_EQ(search(win("sub")), std::vector<std::wstring>{L"Sub/"}) << "one named entry, found whatever its case";
  EXPECT_TRUE(search(win("*.doc")).empty());
  EXPECT_TRUE(search(win("Sub\\")).empty()) << "a path ending in a separator finds nothing";
  EXPECT_TRUE(search(win("nofolder\\*")).empty());

  CFileFind ff;
  ASSERT_TRUE(ff.FindFile(win("b.txt")));
  EXPECT_EQ(ff.GetFileName(), L"") << "nothing before the first step";
  // FALSE here means that no further match follows, not that the step failed: the getters below
  // describe b.txt.
  EXPECT_FALSE(ff.FindNextFile());
  EXPECT_EQ(ff.GetFilePath(), win("b.txt")) << "the caller's separators";
  EXPECT_EQ(ff.GetFileTitle(), L"b");
  // Six characters are cut, five for "b.txt" and one for the separator, so the root has no
  // separator at its end.
  EXPECT_EQ(ff.GetRoot(), win("b.txt").Left(win("b.txt").GetLength() - 6));
  EXPECT_FALSE(ff.FindNextFile());
  EXPECT_EQ(ff.GetFileName(), L"b.txt") << "stepping past the end stays on the last entry";
}

TEST(FileNameMatch, WindowsRules) {
  // A pattern must cover the whole name, so "*.tx" does not match "plan.txt". Each ? stands for
  // one character and * also for none, as at the end of "a*b*c*". A final ".*" accepts a name
  // without any dot.
  const struct {
    const wchar_t* name;
    const wchar_t* pattern;
    bool matches;
  } cases[] = {
      {L"plan.txt", L"*.txt", true},  {L"PLAN.TXT", L"plan.txt", true}, {L"plan.txt", L"*.tx", false},
      {L"plan", L"*.*", true},        {L"plan", L"plan.*", true},       {L"plan.txt", L"p??n.*", true},
      {L"a.b.c", L"*.c", true},       {L"abc", L"a*b*c*", true},        {L"abd", L"a*c", false},
      {L"", L"*", true},              {L".", L"*", true},               {L"..", L"*.txt", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zchost::fileNameMatches(c.name, c.pattern), c.matches) << CString(c.name).utf8() << " ~ "
                                                                      << CString(c.pattern).utf8();
  }
}
