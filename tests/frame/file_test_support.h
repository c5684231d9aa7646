// What the file tests share: the texts of a string array, an array made from
// a list, the UTF-16 form of a text, and a fixture that gives each test a
// fresh temporary folder (removed afterwards) with no message boxes shown yet.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "ui_stringarray.h"
#include "zccrt.h"
#include "zcwin.h"

namespace filetest {

namespace fs = std::filesystem;

using Texts = std::vector<std::wstring>;

inline Texts items(const CStringArray& a) {
  Texts out;
  for (const CString& s : a) out.push_back(s.str());
  return out;
}

inline UI_StringArray arrayOf(std::initializer_list<const wchar_t*> list) {
  UI_StringArray a;
  for (const wchar_t* s : list) a.Add(s);
  return a;
}

// The byte order mark and the little-endian UTF-16 form the module writes.
inline const std::string kMark("\xFF\xFE", 2);
inline std::string utf16(const std::wstring& t) { return zchost::encodeText(t, zchost::TextEncoding::kUtf16le); }

class TempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "velmora-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    zchost::clearMessageBoxes();
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The folder, or a name in it, written with backslashes.
  CString win(const std::string& name = "") const {
    CString p(zchost::fromUtf8((name.empty() ? dir_ : dir_ / name).string()));
    p.Replace(L'/', L'\\');
    return p;
  }
  // The bytes of the named file.
  std::string bytes(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Writes the named file (and the folders it lies in).
  void put(const std::string& name, const std::string& content = "") const {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }

  fs::path dir_;
};

}  // namespace filetest
