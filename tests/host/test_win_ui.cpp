// The window-less user-interface stand-ins: scripted file dialogs and
// folder browser, shell items, file icons, images, variants and the
// property-grid model.
#include <gtest/gtest.h>

#include "win_dialogs_testing.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "win_dialogs.h"
#include "win_image.h"
#include "win_propgrid.h"
#include "zcfile.h"
#include "zcwin.h"

namespace {

using Dialogs = ScriptedDialogsTest;

// Scripted answers are used up in the order they were pushed, one for each DoModal call, so a
// single dialog object can be run four times here. Every run leaves a record of its set-up, the
// cancelled ones included, which is why four records are expected from three scripted answers.
TEST_F(Dialogs, FileDialogTakesScriptedAnswersAndRecordsItsSetUp) {
  zchost::pushFileDialogAnswer(L"C:\\work\\plan");
  zchost::pushFileDialogAnswer(L"C:\\work\\plan.dat");
  zchost::pushDialogCancel();
  CFileDialog dialog(TRUE, L".txt", L"", OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, L"Pliki (*.txt)|*.txt||");
  dialog.m_ofn.lpstrInitialDir = L"C:\\work";
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), L"C:\\work\\plan.txt");  // the default extension is added
  EXPECT_EQ(dialog.GetFileTitle(), L"plan");
  EXPECT_EQ(dialog.GetFolderPath(), L"C:\\work");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetFileExt(), L"dat");  // a typed extension stays
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // A cancel also clears the path picked by the run before, so a caller that ignores the return
  // code gets an empty name and not plan.dat.
  EXPECT_EQ(dialog.GetPathName(), L"");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // nothing scripted: cancelled, never blocks
  auto records = zchost::fileDialogRecords();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_TRUE(records[0].open);
  EXPECT_EQ(records[0].filter, L"Pliki (*.txt)|*.txt||");
  EXPECT_EQ(records[0].initialDir, L"C:\\work");
  EXPECT_EQ(records[0].defaultExtension, L".txt");
  EXPECT_EQ(records[0].flags & 0x1800u, 0x1800u);
  // The bars of the filter become NUL characters, as the Win32 structure wants them. "Pliki
  // (*.txt)" has 13 characters, so its terminator sits at index 13 and the pattern starts at 14.
  EXPECT_EQ(std::wstring(dialog.m_ofn.lpstrFilter), L"Pliki (*.txt)");
  EXPECT_EQ(std::wstring(dialog.m_ofn.lpstrFilter + 14), L"*.txt");
}

TEST_F(Dialogs, FolderBrowserItemsWithAndWithoutPath) {
  zchost::pushFileDialogAnswer(L"C:\\work\\patterns");
  zchost::pushVirtualFolderAnswer(L"Printers");
  zchost::pushDialogCancel();
  wchar_t display[MAX_PATH];
  BROWSEINFOW info;
  info.pszDisplayName = display;
  info.lpszTitle = L"";
  PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(std::wstring(display), L"patterns");
  wchar_t path[MAX_PATH];
  ASSERT_TRUE(SHGetPathFromIDListW(item, path));
  EXPECT_EQ(std::wstring(path), L"C:\\work\\patterns");
  // A virtual folder yields a real item that has no file-system path. The buffer still holds the
  // path from the first item, so the check on path[0] proves that the failing call empties it.
  PIDLIST_ABSOLUTE virtualItem = SHBrowseForFolderW(&info);
  ASSERT_NE(virtualItem, nullptr);
  EXPECT_FALSE(SHGetPathFromIDListW(virtualItem, path));
  EXPECT_EQ(path[0], L'\0');
  EXPECT_EQ(SHBrowseForFolderW(&info), nullptr);
  // The cancelled browse made no item, so only the two picked ones are alive. The caller owns them
  // and has to give them back through the shell allocator, whose own reference is then released
  // separately.
  EXPECT_EQ(zchost::liveShellItemCount(), 2);
  LPMALLOC allocator = nullptr;
  ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
  allocator->Free(item);
  allocator->Free(virtualItem);
  allocator->Release();
  EXPECT_EQ(zchost::liveShellItemCount(), 0);
  EXPECT_FALSE(SHGetPathFromIDListW(item, path));  // a freed item is no item
  zchost::setShellAllocatorAvailable(false);
  EXPECT_EQ(SHGetMalloc(&allocator), E_FAIL);
  EXPECT_EQ(zchost::folderBrowserRecords().size(), 3u);
}

TEST_F(Dialogs, FileIconIndexes) {
  // The process id keeps parallel test runs from sharing a file. The extension is in capitals so
  // that the later lookup of other.txt can show that case does not matter.
  const std::string file = testing::TempDir() + "icon_probe_" + std::to_string(::getpid()) + ".TXT";
  std::ofstream(file) << "x";
  const std::wstring wfile(file.begin(), file.end());
  SHFILEINFOW info;
  DWORD_PTR list = SHGetFileInfoW(L"C:\\", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                                  SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES);
  ASSERT_NE(list, 0u);
  EXPECT_EQ(info.iIcon, zchost::kDriveIconIndex);
  ASSERT_EQ(SHGetFileInfoW(wfile.c_str(), 0, &info, sizeof(info), SHGFI_SYSICONINDEX), list);
  int textIcon = info.iIcon;
  SHGetFileInfoW(L"C:\\any\\other.txt", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                 SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES);
  EXPECT_EQ(info.iIcon, textIcon);  // one index an extension, without regard to case
  const std::string dir = testing::TempDir();
  SHGetFileInfoW(std::wstring(dir.begin(), dir.end()).c_str(), 0, &info, sizeof(info), SHGFI_SYSICONINDEX);
  EXPECT_EQ(info.iIcon, zchost::kFolderIconIndex);
  // 77 is a marker: if the failing call wrote to the record, the marker would be gone.
  info.iIcon = 77;
  EXPECT_EQ(SHGetFileInfoW(L"/no/such/file.txt", 0, &info, sizeof(info), SHGFI_SYSICONINDEX), 0u);
  EXPECT_EQ(info.iIcon, 77);  // the record is left as it was
  std::remove(file.c_str());
}

TEST(Images, CreatePixelsAndDrawIcons) {
  CImage image;
  ASSERT_TRUE(image.CreateEx(64, 64, 24, BI_RGB));
  EXPECT_FALSE(image.Create(8, 8, 24));  // already holds a bitmap
  EXPECT_EQ(image.GetWidth(), 64);
  EXPECT_EQ(image.GetBPP(), 24);
  EXPECT_TRUE(image.IsBottomUp());
  // 64 pixels of 3 bytes make 192 bytes, already a multiple of four, so no padding is added. The
  // sign is negative because a bottom-up bitmap keeps its top row last in memory.
  EXPECT_EQ(image.GetPitch(), -192);
  EXPECT_EQ(image.GetPixel(10, 10), 0u);
  image.SetPixel(1, 2, RGB(10, 20, 30));
  EXPECT_EQ(image.GetPixel(1, 2), RGB(10, 20, 30));
  image.SetPixel(64, 0, RGB(1, 1, 1));  // outside: ignored
  EXPECT_EQ(image.GetPixel(64, 0), 0u);

  SHFILEINFOW info;
  CImageList list;
  DWORD_PTR system = SHGetFileInfoW(L"C:\\", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                                    SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES);
  ASSERT_TRUE(list.Attach(reinterpret_cast<HIMAGELIST>(system)));
  CDC* dc = CDC::FromHandle(image.GetDC());
  ASSERT_NE(dc, nullptr);
  ASSERT_TRUE(list.DrawIndirect(dc, 5, POINT{0, 0}, SIZE{64, 64}, POINT{0, 0}));
  // Each GetDC needs its ReleaseDC, and openDCs counts those still outstanding.
  image.ReleaseDC();
  EXPECT_EQ(image.openDCs(), 0);
  const COLORREF icon = zchost::systemIconColor(5);
  // A size of 64 by 64 was asked for, yet the icon covers only columns and rows 0 to 31. Index 32
  // still has the initial black in both directions.
  EXPECT_EQ(image.GetPixel(0, 0), icon);
  EXPECT_EQ(image.GetPixel(31, 31), icon);
  EXPECT_EQ(image.GetPixel(32, 0), 0u);  // the icon keeps its own size
  EXPECT_EQ(image.GetPixel(0, 32), 0u);
}

TEST(Images, SaveAndLoadBitmaps) {
  CImage image;
  ASSERT_TRUE(image.Create(3, -2, 32));  // top-down
  // The pixel lies in the last row, so a save or load that mixed up the row order would bring it
  // back at (2, 0).
  image.SetPixel(2, 1, RGB(200, 100, 50));
  const std::string file = testing::TempDir() + "image_roundtrip_" + std::to_string(::getpid()) + ".bmp";
  const std::wstring wfile(file.begin(), file.end());
  ASSERT_EQ(image.Save(wfile.c_str()), S_OK);
  CImage back;
  ASSERT_EQ(back.Load(wfile.c_str()), S_OK);
  EXPECT_EQ(back.GetWidth(), 3);
  EXPECT_EQ(back.GetHeight(), 2);
  EXPECT_FALSE(back.IsBottomUp());
  EXPECT_EQ(back.GetPixel(2, 1), RGB(200, 100, 50));
  std::remove(file.c_str());
  EXPECT_EQ(back.Load(L"/no/such/image.bmp"), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));

  std::vector<BYTE> bytes = image.saveToBytes();
  // Each entry spoils one header byte: signature, width, height, bit count, compression, pixel
  // offset or plane count. The height is stored as -2, so zeroing its low byte gives -256 and not
  // 0, which asks for far more rows than the data holds.
  struct Corruption {
    std::size_t offset;
    BYTE value;
  } corruptions[] = {{0, 'X'}, {18, 0}, {22, 0}, {28, 8}, {30, 1}, {10, 0xFF}, {26, 2}};
  for (const Corruption& c : corruptions) {
    // A fresh copy for each round keeps the faults apart, so a rejection can be put down to that
    // one byte.
    std::vector<BYTE> bad = bytes;
    bad[c.offset] = c.value;
    CImage broken;
    EXPECT_EQ(broken.Load(bad.data(), bad.size()), E_FAIL) << c.offset;
    EXPECT_TRUE(broken.IsNull());
  }
  CImage truncated;
  // The loader has to check the length: one missing byte fails, and so do 10 bytes, fewer than the
  // 14 of the file header.
  EXPECT_EQ(truncated.Load(bytes.data(), bytes.size() - 1), E_FAIL);
  EXPECT_EQ(truncated.Load(bytes.data(), 10), E_FAIL);
}

TEST(Variants, OwnTheirTextsAndConvert) {
  COleVariant text(L"plan");
  COleVariant copy = text;
  // Different pointers show that the copy has its own string. If both variants held the same one,
  // it would be freed twice.
  EXPECT_NE(copy.bstrVal, text.bstrVal);
  EXPECT_EQ(copy.text(), L"plan");
  EXPECT_EQ(SysStringLen(copy.bstrVal), 4u);
  copy = COleVariant(2.5);
  EXPECT_EQ(copy.vt, VT_R8);
  ASSERT_EQ(copy.ChangeType(VT_BSTR), S_OK);
  EXPECT_EQ(copy.text(), L"2.5");
  // The value is text by now, so this conversion parses "2.5" again before rounding it to 2.
  ASSERT_EQ(copy.ChangeType(VT_I4), S_OK);
  EXPECT_EQ(copy.lVal, 2);  // rounded half to even, as automation does
  COleVariant word(L"abc");
  // A failed conversion leaves both the type and the text as they were.
  EXPECT_EQ(word.ChangeType(VT_R8), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(word.text(), L"abc");
  // VARIANT_TRUE is -1, so a plain 1 would not pass here.
  EXPECT_EQ(COleVariant(true).boolVal, VARIANT_TRUE);
  EXPECT_TRUE(COleVariant(L"x") == COleVariant(CString(L"x")));
  // Equality compares the type as well as the value, so an integer 1 differs from a double 1.0.
  EXPECT_FALSE(COleVariant(1) == COleVariant(1.0));
}

// Deriving from the dialog fixture gives the grid tests the same scripted dialogs, which the file
// property opens.
class PropertyGrid : public Dialogs {};

// Properties are created with new and handed over: a group owns its sub-items and the grid owns
// what is added to it, so the test deletes nothing itself.
TEST_F(PropertyGrid, OwnershipAndLookup) {
  CMFCPropertyGridCtrl grid;
  auto* group = new CMFCPropertyGridProperty(L"Group", 10);
  auto* value = new CMFCPropertyGridProperty(L"Width", COleVariant(12.5), L"in mm", 11);
  EXPECT_TRUE(group->AddSubItem(value));
  EXPECT_FALSE(group->AddSubItem(value));  // already owned
  auto* plain = new CMFCPropertyGridProperty(L"Name", COleVariant(L"x"), nullptr, 12);
  // This one can live on the stack because the add is refused and ownership never passes.
  CMFCPropertyGridProperty child(L"child", COleVariant(1));
  EXPECT_FALSE(plain->AddSubItem(&child));  // only a group takes sub-items
  EXPECT_EQ(grid.AddProperty(group), 0);
  EXPECT_EQ(grid.AddProperty(plain), 1);
  EXPECT_EQ(grid.AddProperty(plain), -1);
  EXPECT_EQ(grid.AddProperty(nullptr), -1);
  EXPECT_EQ(grid.GetProperty(2), nullptr);
  EXPECT_EQ(grid.GetProperty(-1), nullptr);
  EXPECT_EQ(grid.FindItemByData(11), value);
  // The value sits inside the group, so it is missed once the search is limited to the top level.
  EXPECT_EQ(grid.FindItemByData(11, FALSE), nullptr);
  // The value joined the group before the group joined the grid, so the owner has to reach
  // sub-items that are already there.
  EXPECT_EQ(value->GetOwnerList(), &grid);
  CMFCPropertyGridProperty* doomed = value;
  // The pointer is passed by reference and set to null. The variable value still holds the old
  // address and must not be used from here on.
  EXPECT_TRUE(grid.DeleteProperty(doomed));
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(group->GetSubItemsCount(), 0);
  grid.RemoveAll();
  EXPECT_EQ(grid.GetPropertyCount(), 0);
}

TEST_F(PropertyGrid, ValuesOptionsAndFormatting) {
  CMFCPropertyGridProperty real(L"Real", COleVariant(7.25));
  EXPECT_EQ(real.FormatProperty(), L"7.250000");
  real.SetValue(COleVariant(L"text"));  // another type: refused
  EXPECT_EQ(real.GetValue().vt, VT_R8);
  real.SetValue(COleVariant(1.5));
  EXPECT_DOUBLE_EQ(real.GetValue().dblVal, 1.5);
  EXPECT_TRUE(real.IsModified());
  EXPECT_EQ(CMFCPropertyGridProperty(L"b", COleVariant(true)).FormatProperty(), L"True");
  EXPECT_EQ(CMFCPropertyGridProperty(L"i", COleVariant(42)).FormatProperty(), L"42");
  EXPECT_TRUE(real.AddOption(L"a"));
  EXPECT_FALSE(real.AddOption(L"a"));
  // FALSE turns off the duplicate check, and the check itself is case-sensitive, so the list ends
  // up as a, a, A with valid indexes 0 to 2.
  EXPECT_TRUE(real.AddOption(L"a", FALSE));
  EXPECT_TRUE(real.AddOption(L"A"));
  EXPECT_EQ(real.GetOptionCount(), 3);
  EXPECT_EQ(real.GetOption(3), nullptr);
  real.RemoveAllOptions();
  EXPECT_EQ(real.GetOptionCount(), 0);
  CMFCPropertyGridColorProperty color(L"Colour", RGB(1, 2, 3));
  color.SetColor(RGB(0, 0, 250));
  // A COLORREF keeps blue in the high byte, so 250 (0xFA) gives 0xFA0000, while the displayed text
  // is in red, green, blue order.
  EXPECT_EQ(color.GetColor(), 0xFA0000u);
  EXPECT_EQ(color.FormatProperty(), L"0000FA");
}

TEST_F(PropertyGrid, FilePropertyPicksWithTheDialogs) {
  CMFCPropertyGridCtrl grid;
  auto* file = new CMFCPropertyGridFileProperty(L"File", TRUE, L"C:\\old.txt", L"txt", 0, L"Text|*.txt||");
  // This shorter constructor makes a folder property, so its button opens the folder browser and
  // not the file dialog.
  auto* folder = new CMFCPropertyGridFileProperty(L"Folder", CString(L"C:\\"));
  grid.AddProperty(file);
  grid.AddProperty(folder);
  zchost::pushDialogCancel();
  file->OnClickButton(CPoint());
  EXPECT_EQ(file->GetValue().text(), L"C:\\old.txt");
  EXPECT_EQ(grid.changeNotifications(), 0);
  zchost::pushFileDialogAnswer(L"C:\\work\\plan.txt");
  file->OnClickButton(CPoint());
  EXPECT_EQ(file->GetValue().text(), L"C:\\work\\plan.txt");
  EXPECT_EQ(grid.changeNotifications(), 1);
  // The last record belongs to the accepted dialog and shows that the old value was offered as the
  // starting name.
  EXPECT_EQ(zchost::fileDialogRecords().back().fileName, L"C:\\old.txt");
  zchost::pushVirtualFolderAnswer(L"Network");
  folder->OnClickButton(CPoint());
  // A folder without a path counts as no choice: the value stays and no change is reported, so the
  // next pick brings the count from 1 to 2.
  EXPECT_EQ(folder->GetValue().text(), L"C:\\");
  zchost::pushFileDialogAnswer(L"D:\\patterns");
  folder->OnClickButton(CPoint());
  EXPECT_EQ(folder->GetValue().text(), L"D:\\patterns");
  EXPECT_EQ(grid.changeNotifications(), 2);
}

TEST_F(PropertyGrid, WindowAndRunTimeClass) {
  CMFCPropertyGridCtrl grid;
  // Destroying fails before Create because there is no window yet.
  EXPECT_FALSE(grid.DestroyWindow());
  ASSERT_TRUE(grid.Create(0, RECT{}, nullptr, 1));
  EXPECT_NE(grid.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(grid.DestroyWindow());
  EXPECT_TRUE(grid.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_STREQ(grid.GetRuntimeClass()->m_lpszClassName, "CMFCPropertyGridCtrl");
  EXPECT_TRUE(grid.handlesMessage(WM_DESTROY));  // through the base window's map
  CMFCPropertyGridFileProperty file(L"f", CString(L""));
  EXPECT_TRUE(file.IsKindOf(RUNTIME_CLASS(CMFCPropertyGridProperty)));
  EXPECT_FALSE(file.IsKindOf(RUNTIME_CLASS(CWnd)));
}

}  // namespace
