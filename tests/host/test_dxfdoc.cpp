// Whole drawings as DXF: what the writer emits, what the reader makes of
// it, and how the reader copes with damaged files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "dxf_test_util.h"
#include "zcdbents.h"
#include "zcdxfdoc.h"

namespace {

using dxftest::append;
using dxftest::modelSpace;
using dxftest::read;
using dxftest::write;

// Builds small drawings in memory, turns them into DXF text and reads that text back to compare
// values, handles and error reports. Most tests start from the text of sampleDrawing, which holds
// the line at model space index 0 and the circle at index 1; the damaged variants are string edits
// of it. openAt gives null when the index is past the end or the object does not open as T. What
// it does return is open for read, so the caller has to close it while the database is still
// alive.
template <typename T>
T* openAt(ZcDbDatabase* db, int index) {
  ZcDbObjectIdArray ids = modelSpace(db);
  if (index >= ids.length()) return nullptr;
  T* ent = nullptr;
  if (zcdbOpenObject(ent, ids[index], ZcDb::kForRead) != Zcad::eOk) return nullptr;
  return ent;
}

// A drawing with a line and a circle whose coordinates need every digit.
std::string sampleDrawing() {
  ZcDbDatabase db(true);
  append(&db, new ZcDbLine(ZcGePoint3d(0.1, 1.0 / 3.0, -2.5e-7), ZcGePoint3d(1e15, -0.7, 3.0)));
  append(&db, new ZcDbCircle(ZcGePoint3d(10, 20, 0), ZcGeVector3d::kZAxis, 2.0 / 3.0));
  return write(&db);
}

}  // namespace

TEST(DxfDrawing, RealsAndEntitiesComeBackExactly) {
  zchost::DxfReadReport report;
  auto db = read(sampleDrawing(), report);
  ASSERT_TRUE(db);
  EXPECT_TRUE(report.errors.empty());
  EXPECT_EQ(report.entitiesRead, 2);
  ZcDbLine* line = openAt<ZcDbLine>(db.get(), 0);
  ASSERT_TRUE(line);
  // Compared with plain equality, not a tolerance, so a writer that dropped a digit that matters
  // in 1/3 would fail here.
  EXPECT_EQ(line->startPoint().y, 1.0 / 3.0);
  EXPECT_EQ(line->startPoint().z, -2.5e-7);
  EXPECT_EQ(line->endPoint().x, 1e15);
  line->close();
  ZcDbCircle* circle = openAt<ZcDbCircle>(db.get(), 1);
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->radius(), 2.0 / 3.0);
  circle->close();
}

TEST(DxfDrawing, HeaderCarriesTheVersionAndAHandleSeedAboveEveryHandle) {
  const std::string text = sampleDrawing();
  EXPECT_NE(text.find("$ACADVER\n  1\nAC1015\n"), std::string::npos);
  // Every handle in the file (groups 5 and 105) is below the seed.
  std::istringstream in(text);
  std::string code, value;
  unsigned long long seed = 0, highest = 0;
  bool nextIsSeed = false;
  // DXF text is a run of line pairs, a group code and then its value, so both lines are read
  // together to stay in step.
  while (std::getline(in, code) && std::getline(in, value)) {
    int c = std::stoi(code);
    // Group 9 names a header variable and the pair after it holds the value. A group 5 that
    // follows $HANDSEED is therefore the seed itself and must stay out of the maximum.
    if (c == 9) nextIsSeed = value == "$HANDSEED";
    if ((c == 5 || c == 105) && nextIsSeed) {
      seed = std::stoull(value, nullptr, 16);
      nextIsSeed = false;
    } else if (c == 5 || c == 105) {
      highest = std::max(highest, std::stoull(value, nullptr, 16));
    }
  }
  EXPECT_GT(seed, highest);
}

TEST(DxfDrawing, TextOutsideAsciiIsEscapedAndRestored) {
  ZcDbDatabase db(true);
  auto* text = new ZcDbMText();
  text->setContents(L"Spódnica ż");
  append(&db, text);
  const std::string dxf = write(&db);
  EXPECT_NE(dxf.find("Sp\\U+00F3dnica \\U+017C"), std::string::npos);
  zchost::DxfReadReport report;
  auto back = read(dxf, report);
  ASSERT_TRUE(back);
  ZcDbMText* m = openAt<ZcDbMText>(back.get(), 0);
  ASSERT_TRUE(m);
  EXPECT_EQ(CString(m->contents()), CString(L"Spódnica ż"));
  m->close();
}

TEST(DxfDrawing, DamagedFilesReportAndKeepWhatCanBeRead) {
  const std::string good = sampleDrawing();
  struct Case {
    const char* what;
    std::string text;
    bool loads;         // a database comes back
    int entities;       // entities in it
  };
  std::string badNumber = good;
  // The circle's radius is not a number.
  badNumber.replace(badNumber.find(" 40\n", badNumber.find("AcDbCircle")), 4, " 40\nabc\n 40\n");
  // The circle is written after the line, so damage from here on leaves the line whole and one
  // entity is expected to survive.
  const std::size_t cut = good.find("CIRCLE");
  const Case cases[] = {
      {"not DXF", "hello\nworld\n", false, 0},
      {"empty", "", false, 0},
      {"truncated in the middle of the circle", good.substr(0, cut + 30), true, 1},
      {"a broken group code inside the circle", good.substr(0, cut + 30) + "\nxx\n0.5\n" + good.substr(cut + 30), true,
       1},
      {"a value that is not a number", badNumber, true, 1},
      {"an entity no application defines",
       [&] {
         std::string t = good;
         // The new name has the same length and only the type name changes, so the group pairs
         // stay intact and the unknown type is the sole fault.
         t.replace(t.find("CIRCLE"), 6, "WIDGET");
         return t;
       }(),
       true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zchost::DxfReadReport report;
    auto db = read(c.text, report);
    EXPECT_EQ(static_cast<bool>(db), c.loads);
    // Even when a database comes back, the loss has to show up in the report.
    EXPECT_FALSE(report.errors.empty());
    if (db) {
      EXPECT_EQ(modelSpace(db.get()).length(), c.entities);
    }
  }
}

TEST(DxfDrawing, SecondReaderOpensTheFileWithoutRepairs) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "ezdxf not installed";
  // The process id in the name keeps test runs going on at the same time from writing to one file.
  const std::string path = ::testing::TempDir() + "dxfdoc_check_" + std::to_string(::getpid()) + ".dxf";
  {
    // The inner block closes the stream, which flushes the file before the other process opens it.
    std::ofstream out(path, std::ios::binary);
    out << sampleDrawing();
  }
  // The script exits with 0 only if the audit lists no errors and no fixes and model space holds
  // both entities.
  const std::string cmd =
      "/usr/bin/python3 -c \"import sys; from ezdxf import recover; d, a = recover.readfile(sys.argv[1]); "
      "sys.exit(0 if not a.errors and not a.fixes and len(d.modelspace()) == 2 else 1)\" " + path;
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::remove(path.c_str());
}
