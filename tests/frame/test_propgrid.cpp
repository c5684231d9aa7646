// The property-grid controls and their index helpers.
#include <gtest/gtest.h>

#include <memory>

#include "propgrid.h"

namespace {

// Drives the property-grid controls directly and reads back their values, descriptions, options
// and notifications. File dialogs are answered by entries pushed beforehand; the fixture clears
// these before and after each test, so that no leftover answer is used by the next one. Properties
// created with new and handed to a grid or a group belong to it from then on, so the tests do not
// delete them.
class PropGridTest : public testing::Test {
 protected:
  void SetUp() override {
    zchost::clearDialogAnswers();
    zchost::clearDialogRecords();
  }
  void TearDown() override { zchost::clearDialogAnswers(); }
};

TEST_F(PropGridTest, RealsShowTheirPrecision) {
  // Precision affects reals only: 7.25 with 0 or -1 decimals shows as 7, while the text "7.25" and
  // the integer 42 come out unchanged.
  struct Case {
    COleVariant value;
    int precision;  // -100: the default
    const wchar_t* shown;
  } cases[] = {
      {COleVariant(7.25), -100, L"7.25"}, {COleVariant(7.2), -100, L"7.20"},  {COleVariant(7.25), 0, L"7"},
      {COleVariant(-0.5), 3, L"-0.500"},  {COleVariant(7.25), -1, L"7"},      {COleVariant(L"7.25"), 0, L"7.25"},
      {COleVariant(42), 5, L"42"},
  };
  for (const Case& c : cases) {
    UI_PropertiesProperty property(L"x", c.value);
    EXPECT_EQ(property.precision(), 2);
    if (c.precision != -100) property.setPrecision(c.precision);
    EXPECT_EQ(property.FormatProperty(), c.shown) << c.precision;
    EXPECT_EQ(property.GetDescription(), L"");
    EXPECT_EQ(property.GetData(), 0u);
  }
  // No grid takes over this property, so the test owns it and must free it.
  std::unique_ptr<UI_PropertiesProperty> text(makeTextProperty(L"Name", L"Ala"));
  EXPECT_EQ(text->GetValue().vt, VT_BSTR);
  EXPECT_EQ(text->FormatProperty(), L"Ala");
  UI_PropertiesProperty group(L"Group", 5, TRUE);
  EXPECT_TRUE(group.IsGroup());
  EXPECT_EQ(group.GetData(), 5u);
}

TEST_F(PropGridTest, FilePropertyShowsTitleAndKeepsPath) {
  UI_PropertiesGrid grid;
  auto* file = new UI_PropertiesFileProperty(L"Plik", TRUE, L"", L"txt", 0, L"Pliki|*.txt||", L"start");
  grid.AddProperty(file);
  file->setFilePath(L"");
  EXPECT_EQ(file->GetDescription(), L"");
  EXPECT_EQ(file->GetValue().text(), L"");
  file->setFilePath(L"C:\\work\\plan.txt");
  // The value shown is the file name without folder and extension; the description carries the
  // full path.
  EXPECT_EQ(file->GetValue().text(), L"plan");
  EXPECT_EQ(file->GetDescription(), L"C:\\work\\plan.txt");
  file->setFilePath(L"");  // clears the description, keeps the value
  EXPECT_EQ(file->GetDescription(), L"");
  EXPECT_EQ(file->GetValue().text(), L"plan");

  // Replaces the filter given to the constructor; the dialog record checked below shows that the
  // click used the new one.
  setPropertyFilter(grid, 0, L"Wzory|*.wzr||");
  zchost::pushFileDialogAnswer(L"C:\\work\\my.plan.txt");
  file->OnClickButton(CPoint());
  // Only the last extension is dropped, so "my.plan.txt" is shown as "my.plan".
  EXPECT_EQ(file->GetValue().text(), L"my.plan");
  EXPECT_EQ(file->GetDescription(), L"C:\\work\\my.plan.txt");
  EXPECT_EQ(zchost::fileDialogRecords().back().filter, L"Wzory|*.wzr||");
  // There is one notification in all, although the path was also set three times from code.
  EXPECT_EQ(grid.changeNotifications(), 1);
  // A cancelled pick keeps the shown title and the full path.
  zchost::pushDialogCancel();
  file->OnClickButton(CPoint());
  EXPECT_EQ(file->GetValue().text(), L"my.plan");
  EXPECT_EQ(file->GetDescription(), L"C:\\work\\my.plan.txt");

  // This constructor takes a start folder and no filter, and the property picks a folder; the last
  // part of the path becomes its title.
  auto* folder = new UI_PropertiesFileProperty(L"Folder", CString(L"C:\\"), 3);
  grid.AddProperty(folder);
  zchost::pushFileDialogAnswer(L"D:\\wzory\\spodnice");
  folder->OnClickButton(CPoint());
  EXPECT_EQ(folder->GetValue().text(), L"spodnice");
  EXPECT_EQ(folder->GetDescription(), L"D:\\wzory\\spodnice");
}

TEST_F(PropGridTest, ComboOptionsAndSelection) {
  CStringArray options;
  // The second "Muller" is dropped as a duplicate, but "muller" stays because it differs in case.
  // The indexes are then 0 for Muller, 1 for Aldrich and 2 for muller.
  for (const wchar_t* o : {L"Muller", L"Aldrich", L"Muller", L"muller"}) options.Add(o);
  Combo_Property combo(L"Metoda", options, COleVariant(L"muller"), L"opis", 9);
  EXPECT_EQ(combo.GetOptionCount(), 3);  // kept unique
  EXPECT_FALSE(combo.IsAllowEdit());
  EXPECT_EQ(combo.GetDescription(), L"opis");
  EXPECT_EQ(selectedOptionIndex(&combo), 2);
  combo.SetValue(COleVariant(L"MULLER"));
  EXPECT_EQ(selectedOptionIndex(&combo), -1);  // letter case counts
  combo.SetValue(COleVariant(L"Aldrich"));
  EXPECT_EQ(selectedOptionIndex(&combo), 1);
  // FALSE lets a duplicate in, so a second "Aldrich" is added at index 3.
  combo.AddOption(L"Aldrich", FALSE);
  EXPECT_EQ(selectedOptionIndex(&combo), 3);  // the last match
  combo.AllowEdit(TRUE);
  // Editing was just switched on to show that setting the options switches it off again.
  combo.setOptions(CStringArray());
  EXPECT_EQ(combo.GetOptionCount(), 0);
  EXPECT_FALSE(combo.IsAllowEdit());
  EXPECT_EQ(selectedOptionIndex(&combo), -1);
  EXPECT_EQ(selectedOptionIndex(nullptr), -1);
  UI_PropertiesProperty real(L"r", COleVariant(7.5));
  // The stored value is 7.5, but it is shown with two decimals, so it matches "7.50".
  real.AddOption(L"7.50");
  EXPECT_EQ(selectedOptionIndex(&real), 0);  // a real compares as it is shown
}

TEST_F(PropGridTest, IndexHelpers) {
  UI_PropertiesGrid grid;
  grid.AddProperty(makeTextProperty(L"A", L"a"));
  grid.AddProperty(new UI_PropertiesProperty(L"R", COleVariant(1.5)));
  CMFCPropertyGridProperty* first = grid.GetProperty(0);
  int redraws = first->redrawCount();
  setPropertyName(grid, 0, L"Renamed");
  EXPECT_STREQ(first->GetName(), L"Renamed");
  // Only an increase is required, which leaves the exact number of redraws open.
  EXPECT_GT(first->redrawCount(), redraws);
  setPropertyDescription(grid, 0, L"desc");
  EXPECT_EQ(first->GetDescription(), L"desc");
  setPropertyValue(grid, 0, L"new");
  EXPECT_EQ(first->GetValue().text(), L"new");
  setPropertyFilter(grid, 1, L"x|*.x||");  // no file property: left alone
  // The grid holds two properties, so 2 is the first index past the end; -1 and 100 lie further
  // outside. The helpers must leave the grid unchanged for each of them.
  for (int index : {2, -1, 100}) {
    setPropertyName(grid, index, L"none");
    setPropertyDescription(grid, index, L"none");
    setPropertyValue(grid, index, L"none");
    setPropertyFilter(grid, index, L"none");
  }
  EXPECT_STREQ(grid.GetProperty(1)->GetName(), L"R");
  EXPECT_EQ(grid.GetPropertyCount(), 2);

  // The starting value is overwritten with the index of the added property, 2, as two properties
  // are already there.
  int index = -5;
  addColorProperty(grid, index, L"Kolor", RGB(10, 20, 30));
  ASSERT_EQ(index, 2);
  auto* colour = dynamic_cast<CMFCPropertyGridColorProperty*>(grid.GetProperty(2));
  ASSERT_NE(colour, nullptr);
  EXPECT_STREQ(colour->GetName(), L"Kolor");
  EXPECT_EQ(colour->columnsNumber(), 2);
  EXPECT_EQ(colour->GetColor(), RGB(10, 20, 30));  // the caller's colour is shown
}

TEST_F(PropGridTest, RemoveAllSubItemsDeletesThem) {
  UI_PropertiesProperty group(L"G");
  for (int i = 0; i < 3; ++i) {
    auto* sub = new UI_PropertiesProperty(L"g2");
    // Each sub item gets a leaf of its own, so the removal has to deal with a nested tree.
    sub->AddSubItem(makeTextProperty(L"leaf", L"x"));
    ASSERT_TRUE(group.AddSubItem(sub));
  }
  removeAllSubItems(&group);
  EXPECT_EQ(group.GetSubItemsCount(), 0);
  // Repeated on a group that is already empty, then on null; neither has anything to remove.
  removeAllSubItems(&group);
  removeAllSubItems(nullptr);
}

TEST_F(PropGridTest, GridWindowClassAndDestruction) {
  UI_PropertiesGrid grid;
  const CRuntimeClass* cls = grid.GetRuntimeClass();
  EXPECT_STREQ(cls->m_lpszClassName, "UI_PropertiesGrid");
  EXPECT_EQ(cls->m_pBaseClass, RUNTIME_CLASS(CMFCPropertyGridCtrl));
  EXPECT_TRUE(grid.IsKindOf(RUNTIME_CLASS(CWnd)));
  const AFX_MSGMAP* map = grid.GetMessageMap();
  // A message map ends with an entry whose message is 0. Finding it at index 0 means the class
  // adds no handlers, and WM_DESTROY is reached through the base maps.
  EXPECT_EQ(map->lpEntries[0].nMessage, 0u);  // empty
  EXPECT_EQ(map->pfnGetBaseMap(), CMFCPropertyGridCtrl::GetThisMessageMap());
  EXPECT_TRUE(grid.handlesMessage(WM_DESTROY));  // passed on to the bases

  CMFCPropertyGridProperty* seen = nullptr;
  grid.changeListener = [&](CMFCPropertyGridProperty* p) { seen = p; };
  auto* p = makeTextProperty(L"A", L"a");
  grid.AddProperty(p);
  // An edit made through the grid must reach the listener with the very property that was changed.
  grid.editValue(p, COleVariant(L"b"));
  EXPECT_EQ(seen, p);

  EXPECT_FALSE(grid.DestroyWindow());  // no window yet, but the properties go all the same
  EXPECT_EQ(grid.GetPropertyCount(), 0);
  // With a real window DestroyWindow returns true, and it must drop both the handle and the
  // properties added since.
  ASSERT_TRUE(grid.Create(0, RECT{}, nullptr, 7));
  grid.AddProperty(makeTextProperty(L"B", L"b"));
  EXPECT_TRUE(grid.DestroyWindow());
  EXPECT_EQ(grid.GetSafeHwnd(), nullptr);
  EXPECT_EQ(grid.GetPropertyCount(), 0);
}

}  // namespace
