// The palette texts from the language pack: found beside the plug-in module
// whatever the case of its registered file name, loaded once by its full
// path, tried again while it cannot be loaded, and a library without the
// pack's export freed at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "banana_skirt_entity.h"
#include "com_server_support.h"

namespace {

namespace fs = std::filesystem;

class PaletteText : public comtest::ServerTest {
 protected:
  void TearDown() override {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
    comtest::ServerTest::TearDown();
  }
  // The name of category 2 as an unattached wrapper's palette gives it.
  std::wstring categoryText() {
    ICategorizeProperties* categorize =
        newWrapper<ICategorizeProperties>(CLSID_BananaSkirtEntity, IID_ICategorizeProperties);
    BSTR name = nullptr;
    EXPECT_EQ(categorize->GetCategoryName(2, 0, &name), S_OK);
    std::wstring text = name ? name : L"<null>";
    SysFreeString(name);
    categorize->Release();
    return text;
  }
  // A folder of the test's own with the file copied in under the name.
  fs::path folderWith(const char* source, const char* name) {
    folder_ = fs::temp_directory_path() / ("velmora_pack_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    fs::copy_file(source, folder_ / name, fs::copy_options::overwrite_existing);
    return folder_;
  }
  static void removePluginRecord() {
    ZcadAppInfo record;
    record.setAppName(L"VelmoraGridsDB");
    record.delFromRegistry();
  }
  fs::path folder_;
};

TEST_F(PaletteText, ThePackIsFoundBesideThePluginWhateverTheCaseOfItsName) {
  // The plug-in registers its file as "VelmoraDB.zrx"; the pack is found all the same.
  EXPECT_EQ(categoryText(), L"Measurements");
  // Once loaded, the pack is asked without the registry.
  removePluginRecord();
  EXPECT_EQ(categoryText(), L"Measurements");
}

TEST_F(PaletteText, WithoutThePackEveryLookupFailsAndTriesAgain) {
  removePluginRecord();
  EXPECT_EQ(categoryText(), L"failed to load resource");
  comtest::writePluginRecord(L"/nowhere/VelmoraDB.zrx");  // no pack there
  EXPECT_EQ(categoryText(), L"failed to load resource");
  comtest::writePluginRecord(comtest::binFolder() + L"velmoradb.ZRX");
  EXPECT_EQ(categoryText(), L"Measurements");
}

TEST_F(PaletteText, APackIsNeverLoadedByABareName) {
  // A library search would find the pack (the process has it loaded by its
  // name already); a path without its folder is not taken.
  HMODULE pack = LoadLibraryW(zchost::fromUtf8(VELMORA_LANGUAGE_PACK_PATH).c_str());
  ASSERT_NE(pack, nullptr);
  comtest::writePluginRecord(L"VelmoraDB.zrx");
  EXPECT_EQ(categoryText(), L"failed to load resource");
  FreeLibrary(pack);
}

// Only a path this platform takes as absolute is full. A drive-letter path
// names a folder "C:" under the current one: a pack there is not loaded. A
// path from the root written with backslashes is full.
TEST_F(PaletteText, ADriveLetterPathIsRelativeHereAndNeverLoadsFromTheCurrentFolder) {
  const fs::path folder = folderWith(VELMORA_LANGUAGE_PACK_PATH, "Velmora_LP.dll");
  fs::create_directories(folder / "C:" / "plugin");
  fs::copy_file(VELMORA_LANGUAGE_PACK_PATH, folder / "C:" / "plugin" / "Velmora_LP.dll");
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  comtest::writePluginRecord(L"C:\\plugin\\VelmoraDB.zrx");
  const std::wstring fromDrivePath = categoryText();
  fs::current_path(before);
  EXPECT_EQ(fromDrivePath, L"failed to load resource");

  std::wstring rooted = comtest::binFolder() + L"VelmoraDB.zrx";
  std::replace(rooted.begin(), rooted.end(), L'/', L'\\');
  comtest::writePluginRecord(rooted);
  EXPECT_EQ(categoryText(), L"Measurements");
}

TEST_F(PaletteText, ALibraryWithoutTheExportIsFreedAtOnce) {
  const fs::path folder = folderWith(ZCHOST_TESTLIB_PATH, "Velmora_LP.dll");
  comtest::writePluginRecord(zchost::fromUtf8((folder / "VelmoraDB.zrx").string()));
  EXPECT_EQ(categoryText(), L"failed to load resource");
  EXPECT_EQ(GetModuleHandleW(zchost::fromUtf8((folder / "Velmora_LP.dll").string()).c_str()), nullptr);
  EXPECT_EQ(categoryText(), L"failed to load resource");  // tried again, freed again
  EXPECT_EQ(GetModuleHandleW(zchost::fromUtf8((folder / "Velmora_LP.dll").string()).c_str()), nullptr);
}

TEST_F(PaletteText, AnIdThePackDoesNotKnowGivesAnEmptyText) {
  using Entry = int (*)(int, CString&);
  HMODULE pack = LoadLibraryW(zchost::fromUtf8(VELMORA_LANGUAGE_PACK_PATH).c_str());
  ASSERT_NE(pack, nullptr);
  auto entry = reinterpret_cast<Entry>(GetProcAddress(pack, "SetUp"));
  ASSERT_NE(entry, nullptr);
  CString text;
  entry(47213, text);
  EXPECT_EQ(text, CString(L"Front"));
  CString none;
  entry(12345, none);
  EXPECT_TRUE(none.IsEmpty());
  FreeLibrary(pack);
}

}  // namespace
