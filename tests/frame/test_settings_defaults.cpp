// The garments' defaults come from the settings file beside the module; the
// parsed file is kept between reads, and an edited file is read again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "class_table.h"
#include "ini.h"
#include "zcdb.h"
#include "zceditor.h"
#include "zced.h"

namespace {

void writeSettings(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "\xEF\xBB\xBF" << text;  // UTF-8 with its byte-order mark
}

}  // namespace

TEST(SettingsDefaults, EditedFileIsReadAgainAndMissingFileIsReported) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "settings_defaults";
  std::filesystem::create_directories(dir);
  const auto file = dir / "VelmoraDefaults.ini";
  writeSettings(file, "[Skirt-Test]\not=700\n");
  const ZcString saved = moduleDefaultsPath();
  moduleDefaultsPath() = ZcString(file.wstring().c_str());

  EXPECT_DOUBLE_EQ(settingsFileDefaults(L"Skirt-Test").get(L"ot"), 700.0);
  EXPECT_DOUBLE_EQ(settingsFileDefaults(L"Skirt-Test").get(L"ot"), 700.0);
  EXPECT_TRUE(settingsFileDefaults(L"Other").isEmpty());

  writeSettings(file, "[Skirt-Test]\not=712.5\nob=980\n");
  Measurements edited = settingsFileDefaults(L"Skirt-Test");
  EXPECT_DOUBLE_EQ(edited.get(L"ot"), 712.5);
  EXPECT_DOUBLE_EQ(edited.get(L"ob"), 980.0);

  std::filesystem::remove(file);
  zchost::clearConsole();
  EXPECT_TRUE(settingsFileDefaults(L"Skirt-Test").isEmpty());
  EXPECT_NE(zchost::consoleText().find(L"VelmoraDefaults.ini! "), std::wstring::npos);

  moduleDefaultsPath() = saved;
  std::filesystem::remove_all(dir);
}

// A settings file of its own, the module's defaults path pointing at it while
// the test runs.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir_);
    saved_ = moduleDefaultsPath();
    moduleDefaultsPath() = ZcString(file().wstring().c_str());
  }
  void TearDown() override {
    zchost::clearConsole();
    moduleDefaultsPath() = saved_;
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path file() const { return dir_ / "VelmoraDefaults.ini"; }

 private:
  std::filesystem::path dir_;
  ZcString saved_;
};

// Sections asked for in turn, again and in another letter case, hold what
// the settings reader gives for them.
TEST_F(SettingsFileTest, EverySectionHoldsWhatTheReaderGivesWhateverTheOrderOfAsking) {
  const std::string text = "[Skirt-A]\not=700\nob=3,5 ; comma\n[Skirt-B]\nZW=1680\not=650\n[skirt-a]\not=1\n";
  writeSettings(file(), text);
  const INI reader = INI::parse("\xEF\xBB\xBF" + text);
  for (const wchar_t* name : {L"Skirt-A", L"Skirt-B", L"Skirt-A", L"SKIRT-b", L"skirt-a", L"Skirt-C", L"Skirt-B"}) {
    const Measurements expected = INI(reader).measurementsOf(name);
    const Measurements got = settingsFileDefaults(name);
    ASSERT_EQ(got.size(), expected.size()) << zchost::toUtf8(name);
    for (const auto& [key, value] : expected) EXPECT_EQ(got.get(key), value) << zchost::toUtf8(name);
  }
  EXPECT_DOUBLE_EQ(settingsFileDefaults(L"skirt-A").get(L"ob"), 3.5);
}

// While the host reads a drawing, the file is looked at for the first garment
// only: an edit made meanwhile is taken by the next reading. A missing file
// is still reported to every garment.
TEST_F(SettingsFileTest, ADrawingReadLooksAtTheFileOnce) {
  writeSettings(file(), "[Skirt-Test]\not=700\n");
  listenForDrawingReads();
  ZcDbDatabase drawing(true);
  zcedEditor()->sendBeginDxfIn(&drawing);
  EXPECT_DOUBLE_EQ(settingsFileDefaults(L"Skirt-Test").get(L"ot"), 700.0);
  writeSettings(file(), "[Skirt-Test]\not=712.5\nob=980\n");
  EXPECT_DOUBLE_EQ(settingsFileDefaults(L"Skirt-Test").get(L"ot"), 700.0);
  zcedEditor()->sendDxfInComplete(&drawing);
  EXPECT_DOUBLE_EQ(settingsFileDefaults(L"Skirt-Test").get(L"ot"), 712.5);

  zcedEditor()->sendBeginDxfIn(&drawing);
  EXPECT_DOUBLE_EQ(settingsFileDefaults(L"Skirt-Test").get(L"ob"), 980.0);
  zcedEditor()->sendDxfInComplete(&drawing);

  std::filesystem::remove(file());
  zcedEditor()->sendBeginDxfIn(&drawing);
  for (int garment = 0; garment < 2; ++garment) {
    zchost::clearConsole();
    EXPECT_TRUE(settingsFileDefaults(L"Skirt-Test").isEmpty());
    EXPECT_NE(zchost::consoleText().find(L"VelmoraDefaults.ini! "), std::wstring::npos) << garment;
  }
  zcedEditor()->sendDxfInComplete(&drawing);
  stopListeningForDrawingReads();
}
