// A test fixture for code that uses the scripted dialogs and the shell: each
// test starts and ends with no answers, records or shell items left over.
#pragma once

#include <gtest/gtest.h>

#include "win_dialogs.h"
#include "win_shell.h"

class ScriptedDialogsTest : public testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override {
    reset();
    EXPECT_EQ(zchost::liveShellItemCount(), 0);
  }
  static void reset() {
    zchost::clearDialogAnswers();
    zchost::clearDialogRecords();
    zchost::clearShellExecuteRecords();
    zchost::setShellAllocatorAvailable(true);
  }
};
