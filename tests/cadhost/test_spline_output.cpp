// The splines of exploded garments as a second reader (ezdxf) draws them:
// every garment of the demo, and garments whose settings make fit points
// repeat or coincide, exploded and saved; each SPLINE the file holds must
// read, have a bounding box and a flattening, and run through the host's own
// points of the same curve.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cadhost_runner.h"
#include "zcdb.h"
#include "zcdbents.h"
#include "zcdxfdoc.h"

namespace cadhost_test {
namespace {

// The lines of the demo that make one garment: its NEW and the SETs after it.
std::string demoGarment(const std::string& demo, const std::string& className) {
  std::istringstream lines(demo);
  std::string line, garment;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (line.rfind("NEW " + className + " ", 0) == 0) {
      inside = true;
    } else if (inside && line.rfind("SET ", 0) != 0) {
      break;
    }
    if (inside) garment += line + "\n";
  }
  return garment;
}

// The classes the demo makes one by one, in its order.
std::vector<std::string> demoClasses(const std::string& demo) {
  std::istringstream lines(demo);
  std::vector<std::string> classes;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("NEW ", 0) == 0) classes.push_back(line.substr(4, line.find(' ', 4) - 4));
  }
  return classes;
}

// The host's points on every spline of the drawing, as the host reads it:
// per spline 16 per fit point at even parameters from start to end, one
// line "handle parameter x y z" each. The number of splines, or -1 when the
// drawing cannot be read.
int writeHostPoints(const std::string& drawing, const std::string& pointsFile) {
  zchost::DxfReadReport report;
  std::unique_ptr<ZcDbDatabase> db = zchost::readDxfFile(drawing, report);
  if (!db) return -1;
  ZcDbBlockTableRecord* model = nullptr;
  if (zcdbOpenObject(model, db->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return -1;
  const ZcDbObjectIdArray ids = model->entityIds();
  model->close();
  std::ofstream out(pointsFile);
  int splines = 0;
  for (const ZcDbObjectId& id : ids) {
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
    if (const ZcDbSpline* spline = ZcDbSpline::cast(entity)) {
      ++splines;
      double start = 0.0, end = 0.0;
      spline->getStartParam(start);
      spline->getEndParam(end);
      const int samples = 16 * spline->numFitPoints();
      for (int i = 0; i <= samples; ++i) {
        const double t = start + (end - start) * i / samples;
        ZcGePoint3d p;
        if (spline->getPointAtParam(t, p) != Zcad::eOk) continue;
        char line[160];
        std::snprintf(line, sizeof line, "%llX %.17g %.17g %.17g %.17g\n",
                      static_cast<unsigned long long>(id.handle().value()), t, p.x, p.y, p.z);
        out << line;
      }
    }
    entity->close();
  }
  return out.good() ? splines : -1;
}

TEST(SplineOutput, EveryExplodedSplineReadsAsTheHostsCurve) {
  if (!ezdxfInstalled()) GTEST_SKIP() << "ezdxf is not installed for /usr/bin/python3";
  Workspace ws;
  const Demo demo = demoScript(ws);
  ASSERT_FALSE(demo.script.empty());
  // Settings that hand a spline repeated fit points: a construction
  // allowance of 0 that makes two points of a seam one.
  struct Degenerate {
    const char* className;
    const char* setting;
  };
  const Degenerate degenerate[] = {
      {"DressBase", "SET _doff 0\n"},         {"ShirtBase", "SET _dt45 0\n"},
      {"BaseTrousers_Muller", "SET Dt3 0\n"}, {"BaseTrousers_Parafianowicz", "SET obt 0\n"},
      {"BlouseNoTuck", "SET _dtoff 0\n"},     {"Leggins", "SET _dt5 0\n"},
  };
  std::string script = demo.script;
  double x = 20000.0;
  const auto placed = [&x](std::string garment) {
    // The same garment, away from the demo's picture.
    const std::size_t name = garment.find(' ', 4);
    const std::size_t line = garment.find('\n');
    garment.replace(name, line - name, " " + std::to_string(x) + " 1000.5 0");
    x += 2500.0;
    return garment;
  };
  // The garments the demo's drawing was made of, as the placing script
  // places them.
  const std::string placing = readAll(fs::path(VELMORA_EXAMPLES_DIR) / "place_garments.cadhost");
  for (const Degenerate& d : degenerate) {
    const std::string garment = demoGarment(placing, d.className);
    ASSERT_FALSE(garment.empty()) << d.className;
    script += placed(garment) + d.setting;
  }
  // Every garment of the demo with its first measurement only: the fit
  // points of a seam coincide.
  for (const std::string& className : demoClasses(placing)) {
    const std::string garment = demoGarment(placing, className);
    const std::size_t firstSet = garment.find('\n');
    const std::size_t secondSet = garment.find('\n', firstSet + 1);
    script += placed(garment.substr(0, secondSet + 1));
  }
  const RunResult made = ws.runScript(script + "EXPLODE\nSAVEAS exploded.dxf\n");
  ASSERT_EQ(made.exitStatus, 0) << describe(made);

  const int splines = writeHostPoints(ws.file("exploded.dxf"), ws.file("host_points.txt"));
  ASSERT_GT(splines, 0);
  const std::string command = "cd '" + ws.path().string() + "' && /usr/bin/python3 '" VELMORA_SPLINE_CHECK
                              "' exploded.dxf host_points.txt > check.out 2>&1";
  const int status = std::system(command.c_str());
  const std::string said = readAll(ws.path() / "check.out");
  EXPECT_EQ(status, 0) << said;
  EXPECT_NE(said.find("splines: " + std::to_string(splines) + "\n"), std::string::npos) << said;
  EXPECT_EQ(ezdxfProblems(ws, "exploded.dxf"), "");
}

}  // namespace
}  // namespace cadhost_test
