// UNDO in the host's session with the real module loaded: each UNDO takes
// back one command (what it made goes, what it changed gets its state back,
// the current entity returns), and the history keeps the state of what the
// commands changed, not of the whole drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "script.h"
#include "win_registry.h"
#include "zcdb.h"
#include "zced.h"
#include "zcrxrt.h"

namespace {

// canonical resolves links and throws when the file does not exist, so an unbuilt module stops a
// test inside SetUp, before any session loads it.
std::wstring modulePath() { return zchost::fromUtf8(std::filesystem::canonical(VELMORA_MODULE_PATH).string()); }

// Drives one session through text lines. Results are read from what a line prints to out_, from
// the model space or from the session's counters. err_ is not cleared between lines, so it gathers
// the messages of the whole test.
class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zchost::resetSystemRegistry();
    zchost::registryReset();
    session_ = std::make_unique<cadhost::Session>(out_, err_);
    ASSERT_TRUE(session_->loadApplication(modulePath())) << err_.str();
  }
  void TearDown() override {
    // The session goes first, while the registry and console it worked with are still as it left
    // them.
    session_.reset();
    zchost::registryReset();
    zchost::clearConsole();
  }

  // Runs the lines; every one must succeed.
  void run(std::initializer_list<const wchar_t*> lines) {
    // A failed ASSERT leaves this helper but not the calling test, which runs on with the
    // remaining lines of this call skipped.
    for (const wchar_t* line : lines)
      ASSERT_TRUE(session_->runLine(line)) << zchost::toUtf8(line) << "\n" << err_.str();
  }
  // What one line printed.
  std::string output(const wchar_t* line) {
    // Dropping the earlier text makes the result this line's alone, as run() leaves its own output
    // in the stream.
    out_.str("");
    EXPECT_TRUE(session_->runLine(line)) << zchost::toUtf8(line) << "\n" << err_.str();
    return out_.str();
  }
  // Gives an empty array also when the model space cannot be opened, so an empty result alone does
  // not prove an empty drawing.
  ZcDbObjectIdArray modelSpace() const {
    ZcDbObjectIdArray ids;
    ZcDbBlockTableRecord* model = nullptr;
    if (zcdbOpenObject(model, session_->database()->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return ids;
    ids = model->entityIds();
    model->close();
    return ids;
  }
  std::wstring classOf(ZcDbObjectId id) const {
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) return L"";
    std::wstring name = entity->isA()->name();
    entity->close();
    return name;
  }

  std::ostringstream out_, err_;
  // Declared after the streams it writes to, so it is destroyed before them.
  std::unique_ptr<cadhost::Session> session_;
};

TEST_F(UndoTest, EachUndoTakesBackOneCommand) {
  run({L"NEW FullCircle_Skirt 100 200 0"});
  const ZcDbObjectId skirt = session_->currentEntity();
  // Setting ot twice shows that UNDO restores the previous value and not the initial one: 720 goes
  // back to 700, and three steps later to 0.
  run({L"SET ot 700", L"SET DS 600", L"SET dk 10", L"SET ot 720"});
  const std::string grips = output(L"GRIPS");
  ASSERT_FALSE(grips.empty());
  run({L"MOVE 10 5 0"});
  // Proves that GRIPS shows the move; without this the comparison after UNDO could pass with
  // nothing undone.
  ASSERT_NE(output(L"GRIPS"), grips);

  run({L"UNDO"});  // the move
  EXPECT_EQ(output(L"GRIPS"), grips);
  run({L"UNDO"});  // ot 720
  EXPECT_EQ(output(L"GET ot"), "700.0\n");
  run({L"UNDO", L"UNDO"});  // dk, DS
  EXPECT_EQ(output(L"GET DS"), "0.0\n");
  EXPECT_EQ(output(L"GET ot"), "700.0\n");
  run({L"UNDO"});  // ot 700
  EXPECT_EQ(output(L"GET ot"), "0.0\n");
  EXPECT_EQ(session_->currentEntity(), skirt);
  run({L"UNDO"});  // the skirt itself
  EXPECT_TRUE(modelSpace().isEmpty());
  EXPECT_TRUE(session_->currentEntity().isNull());
  // Six commands changed the drawing (NEW, four SETs, MOVE) and six UNDOs have run, so the seventh
  // must fail. It bypasses run(), which demands success.
  EXPECT_FALSE(session_->runLine(L"UNDO"));
  EXPECT_NE(err_.str().find("UNDO: nothing to undo"), std::string::npos);
}

TEST_F(UndoTest, ExplodeAndModuleCommandsComeBack) {
  run({L"NEW HalfCircle_Skirt 0 0 0", L"SET ot 700", L"SET DS 600", L"SET dk 10"});
  run({L"NEW QuarterCircle_Skirt 3000 0 0", L"SET ot 700", L"SET DS 600", L"SET dk 10"});
  const ZcDbObjectId quarter = session_->currentEntity();
  run({L"TPat"});
  const ZcDbObjectIdArray before = modelSpace();
  ASSERT_EQ(before.length(), 3);
  EXPECT_EQ(session_->currentEntity(), before.last());
  EXPECT_EQ(classOf(before.last()), L"BaseSkirt");

  run({L"EXPLODE"});
  const ZcDbObjectIdArray exploded = modelSpace();
  EXPECT_GT(exploded.length(), 2);
  for (const ZcDbObjectId& id : before) EXPECT_FALSE(exploded.contains(id));
  EXPECT_TRUE(session_->currentEntity().isNull());

  run({L"UNDO"});  // the explode: the grids return, their parts go
  // The arrays are compared whole, so the same ids must return in the same order.
  EXPECT_EQ(modelSpace(), before);
  EXPECT_EQ(session_->currentEntity(), before.last());
  EXPECT_EQ(output(L"GET ot"), "0.0\n");  // the base skirt keeps no measurements
  run({L"UNDO"});  // TPat
  EXPECT_EQ(modelSpace().length(), 2);
  EXPECT_EQ(session_->currentEntity(), quarter);
  EXPECT_EQ(output(L"GET dk"), "10.0\n");
}

TEST_F(UndoTest, TheHistoryKeepsTheStateOfWhatCommandsChanged) {
  for (int k = 0; k < 20; ++k) {
    run({L"NEW FullCircle_Skirt 0 0 0"});
    // At k = 3 three earlier SETs have each kept one state and NEW adds none, so 3 is expected
    // here and 4 after the SET.
    EXPECT_EQ(session_->undoEntityStates(), static_cast<std::size_t>(k)) << "a new entity has no earlier state";
    run({L"SET ot 700"});
    EXPECT_EQ(session_->undoEntityStates(), static_cast<std::size_t>(k + 1)) << "one entity changed";
  }
  run({L"GET ot", L"GRIPS", L"REGEN"});
  // 20 rounds of NEW and SET make 40 steps; the three reading commands above add none.
  EXPECT_EQ(session_->undoSteps(), 40u);
  EXPECT_EQ(session_->undoEntityStates(), 20u);
  run({L"EXPLODE"});
  EXPECT_EQ(session_->undoEntityStates(), 40u) << "each of the 20 grids changed once";
  run({L"UNDO"});
  EXPECT_EQ(session_->undoEntityStates(), 20u);

  // The history holds the last 100 commands.
  for (int k = 0; k < 150; ++k) run({L"SET dk 10"});
  // 40 + 150 commands exceed the limit, so the last 100 remain, all SETs with one state each.
  // Setting dk to the value it already has still counts.
  EXPECT_EQ(session_->undoSteps(), 100u);
  EXPECT_EQ(session_->undoEntityStates(), 100u);
}

TEST_F(UndoTest, ACommandThatFailsLeavesNoStep) {
  run({L"NEW FullCircle_Skirt 0 0 0", L"SET ot 700"});
  EXPECT_FALSE(session_->runLine(L"SET ot x"));
  EXPECT_FALSE(session_->runLine(L"NEW NoSuchClass"));
  EXPECT_EQ(session_->undoSteps(), 2u);
  // Had a failed line left a step, this UNDO would take that back and ot would still read 700.
  run({L"UNDO"});
  EXPECT_EQ(output(L"GET ot"), "0.0\n");
}

}  // namespace
