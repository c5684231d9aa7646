// Runtime classes: registration, lookup, parent chains, deletion, the host
// abort and the host heap.
#include <gtest/gtest.h>

#include "zcdb.h"
#include "zchost_testing.h"
#include "zcrx.h"

namespace {

ZcRxObject* makeBlockTable() { return new ZcDbBlockTable(); }
void renameCallback(const ZcRxClass*, wchar_t*&, int) {}

// Registers a class for one test and deletes it afterwards, whatever the test did.
struct ScopedClass {
  ZcRxClass* cls;
  ScopedClass(const wchar_t* name, const wchar_t* parent) : cls(newZcRxClass(name, parent)) {}
  ~ScopedClass() { deleteZcRxClass(zcrxFindZcRxClass(name.c_str())); }
  std::wstring name = cls ? cls->name() : L"";
};

}  // namespace

TEST(RxRegistry, HostClassesAreRegisteredUnderTheirCompatibleNames) {
  struct Row {
    const wchar_t* name;
    ZcRxClass* (*desc)();
    const wchar_t* parent;
  };
  const Row rows[] = {
      {L"AcRxObject", &ZcRxObject::desc, L""},
      {L"AcRxClass", &ZcRxClass::desc, L"AcRxObject"},
      {L"AcDbObject", &ZcDbObject::desc, L"AcRxObject"},
      {L"AcDbEntity", &ZcDbEntity::desc, L"AcDbObject"},
      {L"AcDbBlockTable", &ZcDbBlockTable::desc, L"AcDbObject"},
      {L"AcDbBlockTableRecord", &ZcDbBlockTableRecord::desc, L"AcDbObject"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.name);
    ZcRxClass* found = zcrxFindZcRxClass(row.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, row.desc());
    EXPECT_STREQ(found->parentName(), row.parent);
    if (*row.parent) {
      EXPECT_EQ(found->myParent(), zcrxFindZcRxClass(row.parent));
    }
  }
  EXPECT_EQ(ZcRxClass::desc()->isA(), ZcRxClass::desc());
}

TEST(RxRegistry, NewClassKeepsEverythingAndRefusesADuplicateName) {
  ZcRxClass* cls = newZcRxClass(L"RxTestKeep", L"AcDbEntity", 33, 248, 14, &makeBlockTable, L"RXTESTKEEP",
                                L"App|text", &renameCallback);
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), L"RxTestKeep");
  EXPECT_STREQ(cls->dxfName(), L"RXTESTKEEP");
  EXPECT_STREQ(cls->appName(), L"App|text");
  EXPECT_EQ(cls->dwgVersion(), 33);
  EXPECT_EQ(cls->maintenanceVersion(), 248);
  EXPECT_EQ(cls->proxyFlags(), 14);
  EXPECT_EQ(cls->constructor(), &makeBlockTable);
  EXPECT_EQ(cls->appNameCallback(), &renameCallback);
  EXPECT_EQ(cls->myParent(), ZcDbEntity::desc());
  EXPECT_TRUE(cls->isDerivedFrom(ZcDbObject::desc()));
  EXPECT_FALSE(cls->isDerivedFrom(ZcDbBlockTable::desc()));

  EXPECT_EQ(newZcRxClass(L"RxTestKeep", L"AcDbObject"), nullptr);
  EXPECT_EQ(zcrxFindZcRxClass(L"RxTestKeep"), cls);
  auto classes = zcrxRegisteredClasses();
  EXPECT_EQ(std::count(classes.begin(), classes.end(), cls), 1);

  ZcRxObject* made = cls->create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), ZcDbBlockTable::desc());
  static_cast<ZcDbObject*>(made)->close();  // a new object: closing deletes it

  deleteZcRxClass(cls);
  EXPECT_EQ(zcrxFindZcRxClass(L"RxTestKeep"), nullptr);
  EXPECT_EQ(newZcRxClass(nullptr, L"AcDbObject"), nullptr);
  EXPECT_EQ(newZcRxClass(L"", L"AcDbObject"), nullptr);
}

TEST(RxRegistry, IsKindOfFollowsTheParentChain) {
  auto* table = new ZcDbBlockTable();
  EXPECT_TRUE(table->isKindOf(ZcDbBlockTable::desc()));
  EXPECT_TRUE(table->isKindOf(ZcDbObject::desc()));
  EXPECT_TRUE(table->isKindOf(ZcRxObject::desc()));
  EXPECT_FALSE(table->isKindOf(ZcDbEntity::desc()));
  EXPECT_FALSE(table->isKindOf(nullptr));
  EXPECT_EQ(ZcDbObject::cast(table), table);
  EXPECT_EQ(ZcDbEntity::cast(table), nullptr);
  table->close();
}

TEST(RxRegistry, ParentRegisteredLaterOrDeletedFirstIsFoundAgainByName) {
  ScopedClass child(L"RxTestChild", L"RxTestParent");
  ASSERT_NE(child.cls, nullptr);
  EXPECT_EQ(child.cls->myParent(), nullptr);
  EXPECT_FALSE(zcrxBuildClassHierarchy());

  ZcRxClass* parent = newZcRxClass(L"RxTestParent", L"AcDbObject");
  EXPECT_TRUE(zcrxBuildClassHierarchy());
  EXPECT_EQ(child.cls->myParent(), parent);
  EXPECT_TRUE(child.cls->isDerivedFrom(ZcDbObject::desc()));

  // Parent first: the child stays registered and loses only its link.
  deleteZcRxClass(parent);
  EXPECT_EQ(child.cls->myParent(), nullptr);
  EXPECT_FALSE(child.cls->isDerivedFrom(ZcDbObject::desc()));
  EXPECT_EQ(zcrxFindZcRxClass(L"RxTestChild"), child.cls);

  ZcRxClass* again = newZcRxClass(L"RxTestParent", L"AcDbEntity");
  EXPECT_EQ(child.cls->myParent(), again);
  EXPECT_TRUE(child.cls->isDerivedFrom(ZcDbEntity::desc()));
  deleteZcRxClass(again);
  deleteZcRxClass(nullptr);
}

TEST(RxRegistry, ParentNamesThatLoopEndTheWalk) {
  ScopedClass a(L"RxTestLoopA", L"RxTestLoopB");
  ScopedClass b(L"RxTestLoopB", L"RxTestLoopA");
  EXPECT_TRUE(a.cls->isDerivedFrom(b.cls));
  EXPECT_FALSE(a.cls->isDerivedFrom(ZcDbObject::desc()));
}

TEST(RxRegistry, DeletedHostClassIsRegisteredAgainOnItsNextUse) {
  auto* record = new ZcDbBlockTableRecord();
  deleteZcRxClass(ZcDbBlockTableRecord::desc());
  EXPECT_EQ(zcrxFindZcRxClass(L"AcDbBlockTableRecord"), nullptr);
  ZcRxClass* again = record->isA();
  ASSERT_NE(again, nullptr);
  EXPECT_STREQ(again->name(), L"AcDbBlockTableRecord");
  EXPECT_EQ(zcrxFindZcRxClass(L"AcDbBlockTableRecord"), again);
  EXPECT_TRUE(record->isKindOf(ZcDbObject::desc()));
  record->close();
}

TEST(RxAbort, HandlerReceivesTheFormattedMessage) {
  ZcRxAbortCatcher catcher;
  try {
    zcrx_abort(L"%s failed at %d (%S)", L"Grid", 7, "narrow");
    FAIL() << "zcrx_abort returned";
  } catch (const ZcRxAbortException& e) {
    EXPECT_EQ(e.message, L"Grid failed at 7 (narrow)");
  }
  {
    ZcRxAbortCatcher inner;
    EXPECT_THROW(zcrx_abort(L"inner"), ZcRxAbortException);
  }
  // The outer catcher's handler is back in place.
  EXPECT_THROW(zcrx_abort(L"outer"), ZcRxAbortException);
}

TEST(RxAbortDeathTest, DefaultHandlerPrintsAndAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(zcrx_abort(L"Class mismatch"), "Class mismatch");
}

TEST(RxHeap, BlocksAreCountedAndNullFreesNothing) {
  std::size_t before = zcHeapLiveBlocks();
  void* a = zcHeapAlloc(nullptr, 16);
  void* b = zcHeapAlloc(nullptr, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(zcHeapLiveBlocks(), before + 2);
  zcHeapFree(nullptr, nullptr);
  EXPECT_EQ(zcHeapLiveBlocks(), before + 2);
  zcHeapFree(nullptr, a);
  zcHeapFree(nullptr, b);
  EXPECT_EQ(zcHeapLiveBlocks(), before);
}
