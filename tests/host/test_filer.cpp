// The DWG and DXF filers and result buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "zcdb.h"
#include "zcresbuf.h"

namespace {

// Compares the stored bytes because == would take 0.0 for -0.0 and would reject a NaN that came
// back unchanged.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One value of every kind.
void writeAll(ZcDbDwgFiler& f) {
  // This sum is 0.30000000000000004, not 0.3, so a filer that rounded to 15 digits on the way
  // would fail the bit comparison in expectAll.
  f.writeDouble(0.1 + 0.2);
  f.writePoint3d(ZcGePoint3d(1.5, -2.25, 1e-300));
  f.writePoint2d(ZcGePoint2d(-0.0, 7.0));
  f.writeVector3d(ZcGeVector3d(0, 0, 1));
  // The text mixes apostrophes, a letter outside ASCII and U+1F9F5, which takes two UTF-16 units
  // but one wchar_t where wchar_t has 32 bits. A reader that confused units with characters would
  // cut it short or run into the next value.
  f.writeString(ZcString(L"ob. D'D1' \u0142\U0001F9F5"));
  f.writeInt32(-123456789);
  // The lowest 16-bit value here and the highest unsigned 32-bit value below show up any slip in
  // sign or width.
  f.writeInt16(-32768);
  f.writeUInt32(0xFFFFFFFFu);
  f.writeBool(true);
}

// The reads must follow the order of writeAll exactly, since the filer checks the kind of the next
// value and a failed read makes the later ones fail too. No rewind is needed after writing:
// reading starts at the first value. An ASSERT leaves only this helper, and the calling test goes
// on.
void expectAll(ZcDbDwgFiler& f) {
  double d = 0;
  ZcGePoint3d p3;
  ZcGePoint2d p2;
  ZcGeVector3d v;
  ZcString s;
  Adesk::Int32 i32 = 0;
  Adesk::Int16 i16 = 0;
  Adesk::UInt32 u32 = 0;
  bool b = false;
  ASSERT_EQ(f.readDouble(&d), Zcad::eOk);
  EXPECT_TRUE(sameBits(d, 0.1 + 0.2));
  ASSERT_EQ(f.readPoint3d(&p3), Zcad::eOk);
  EXPECT_EQ(p3.x, 1.5);
  EXPECT_EQ(p3.y, -2.25);
  EXPECT_EQ(p3.z, 1e-300);
  ASSERT_EQ(f.readPoint2d(&p2), Zcad::eOk);
  // EXPECT_EQ would pass for plain 0.0 as well; only the bits show that the sign was kept.
  EXPECT_TRUE(sameBits(p2.x, -0.0));
  EXPECT_EQ(p2.y, 7.0);
  ASSERT_EQ(f.readVector3d(&v), Zcad::eOk);
  EXPECT_EQ(v.z, 1.0);
  ASSERT_EQ(f.readString(s), Zcad::eOk);
  EXPECT_EQ(s, L"ob. D'D1' \u0142\U0001F9F5");
  ASSERT_EQ(f.readInt32(&i32), Zcad::eOk);
  EXPECT_EQ(i32, -123456789);
  ASSERT_EQ(f.readInt16(&i16), Zcad::eOk);
  EXPECT_EQ(i16, -32768);
  ASSERT_EQ(f.readUInt32(&u32), Zcad::eOk);
  EXPECT_EQ(u32, 0xFFFFFFFFu);
  ASSERT_EQ(f.readBool(&b), Zcad::eOk);
  EXPECT_TRUE(b);
  EXPECT_EQ(f.filerStatus(), Zcad::eOk);
}

}  // namespace

TEST(DwgFiler, EveryKindRoundTripsInMemoryAndThroughBytes) {
  ZcDbDwgFiler filer;
  writeAll(filer);
  expectAll(filer);

  ZcDbDwgFiler copy;
  // The filer has already been read to its end here, so this also shows that toBytes gives the
  // whole content whatever the read position is.
  ASSERT_TRUE(copy.fromBytes(filer.toBytes()));
  EXPECT_EQ(copy.size(), filer.size());
  expectAll(copy);
  EXPECT_EQ(copy.toBytes(), filer.toBytes());
}

TEST(DwgFiler, ReadOfWrongKindOrPastTheEndFailsAndStaysFailed) {
  ZcDbDwgFiler filer;
  filer.writeDouble(1.0);
  filer.writeInt32(5);
  // The start values 42 and -1 are markers: a failed read must leave the caller's variable as it
  // was.
  Adesk::Int32 i = 42;
  EXPECT_EQ(filer.readInt32(&i), Zcad::eEndOfFile);  // a real is next
  EXPECT_EQ(i, 42);
  double d = -1;
  EXPECT_EQ(filer.readDouble(&d), Zcad::eEndOfFile);  // the right kind, but after a failure
  EXPECT_EQ(d, -1);
  EXPECT_EQ(filer.filerStatus(), Zcad::eEndOfFile);

  // Rewinding does two things: it goes back to the first value and clears the sticky failure.
  // Without it the two reads below would fail like the one above.
  filer.rewind();
  EXPECT_EQ(filer.readDouble(&d), Zcad::eOk);
  EXPECT_EQ(filer.readInt32(&i), Zcad::eOk);
  EXPECT_EQ(i, 5);
  ZcGePoint3d p(9, 9, 9);
  EXPECT_EQ(filer.readPoint3d(&p), Zcad::eEndOfFile);
  EXPECT_EQ(p.x, 9);
  // The null pointer is reported as invalid input although the filer is already in its end-of-file
  // state, so the argument check comes before the status check.
  EXPECT_EQ(filer.readPoint3d(nullptr), Zcad::eInvalidInput);
}

TEST(DwgFiler, MalformedBytesAreRefusedAndLeaveTheFilerEmpty) {
  ZcDbDwgFiler good;
  writeAll(good);
  const std::vector<unsigned char> valid = good.toBytes();
  const std::vector<std::vector<unsigned char>> bad = {
      {0},                                 // no such tag
      {10, 0, 0, 0, 0},                    // no such tag
      {1, 0, 0, 0},                        // a real cut short
      {5, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}, // a string far longer than the data
      {5, 1, 0, 0, 0, 0x00, 0xDC},         // a low surrogate alone
      {5, 1, 0, 0, 0, 0x00, 0xD8},         // a high surrogate without its partner
      {9, 2},                              // a bool that is neither 0 nor 1
      {7, 1},                              // a 16-bit integer cut short
  };
  for (const auto& bytes : bad) {
    ZcDbDwgFiler filer;
    // The value stored beforehand makes the size check meaningful: a refused load must also drop
    // what the filer held, not just add nothing.
    filer.writeDouble(1.0);
    EXPECT_FALSE(filer.fromBytes(bytes));
    EXPECT_EQ(filer.size(), 0u);
  }

  // Every cut of a valid stream either ends on a value boundary or is refused.
  for (std::size_t cut = 0; cut < valid.size(); ++cut) {
    ZcDbDwgFiler filer;
    std::vector<unsigned char> prefix(valid.begin(), valid.begin() + cut);
    if (filer.fromBytes(prefix)) {
      // The loop stops one byte short of the full stream, so an accepted prefix must hold fewer
      // values than the original.
      EXPECT_LT(filer.size(), good.size());
    } else {
      EXPECT_EQ(filer.size(), 0u);
    }
  }
  // Random bytes and random changes of a valid stream never break the reader.
  std::mt19937 rng(20240611);
  // The generator has a fixed seed and mt19937 is defined exactly by the standard, so a failing
  // round comes back on each run. Odd rounds use 0 to 63 random bytes; even rounds overwrite up to
  // three bytes of the valid stream.
  for (int round = 0; round < 2000; ++round) {
    std::vector<unsigned char> bytes = valid;
    if (round % 2) {
      bytes.resize(rng() % 64);
      for (auto& b : bytes) b = static_cast<unsigned char>(rng());
    } else {
      for (int k = 0; k < 3; ++k) bytes[rng() % bytes.size()] = static_cast<unsigned char>(rng());
    }
    ZcDbDwgFiler filer;
    if (filer.fromBytes(bytes)) {
      ZcDbDwgFiler again;
      // Accepted bytes need not equal the original stream, but what the filer writes from them
      // must be readable again.
      EXPECT_TRUE(again.fromBytes(filer.toBytes()));
    } else {
      EXPECT_EQ(filer.size(), 0u);
    }
  }
}

// ------------------------------------------------------------- DXF

TEST(DxfFiler, KindsFollowTheGroupCodeRanges) {
  struct Row {
    int code;
    ZcDbDxfKind kind;
  };
  using K = ZcDbDxfKind;
  // Many rows sit at the edges of ranges, where a wrong bound shows: 59 is still a real and 60
  // already a 16-bit integer; 79 still has a kind and 80 has none.
  const Row rows[] = {{0, K::kText},    {1, K::kText},     {5, K::kHandle},  {8, K::kText},     {9, K::kText},
                      {10, K::kPoint},  {18, K::kPoint},   {20, K::kReal},   {38, K::kReal},    {40, K::kReal},
                      {59, K::kReal},   {60, K::kInt16},   {79, K::kInt16},  {80, K::kUnknown}, {90, K::kInt32},
                      {99, K::kInt32},  {100, K::kText},   {160, K::kInt64}, {210, K::kPoint},  {290, K::kBool},
                      {300, K::kText},  {309, K::kText},   {330, K::kHandle}, {420, K::kInt32}, {1000, K::kText},
                      {1010, K::kPoint}, {1040, K::kReal}, {1070, K::kInt16}, {1071, K::kInt32},
                      {-1, K::kUnknown}, {5000, K::kUnknown}};
  for (const Row& r : rows) EXPECT_EQ(zcdbDxfKindOf(r.code), r.kind) << r.code;
}

TEST(DxfFiler, ItemsRoundTripThroughOneReusedResultBuffer) {
  ZcDbDxfFiler filer;
  filer.writeItem(1, L"first text");
  filer.writeItem(100, ZcString(L"DynamicGridEnt"));
  filer.writeItem(40, 0.1 + 0.2);
  filer.writeItem(10, ZcGePoint3d(1, 2, 3));
  // A 2D point is stored under a point code and comes back as a 3D one with z = 0, as checked
  // below.
  filer.writePoint2d(11, ZcGePoint2d(4, 5));
  filer.writeInt16(70, -7);
  filer.writeInt32(90, 70000);
  // The argument is a plain int, yet it is read back from mnInt64: the group code decides the
  // field, not the type passed in.
  filer.writeItem(160, 1 << 30);
  filer.writeBool(290, true);
  filer.writeString(1000, L"last text");
  ASSERT_EQ(filer.filerStatus(), Zcad::eOk);

  resbuf* rb = zcutNewRb(RTNONE);
  // Reads into the same buffer each time, so every step also tests that the previous value is
  // replaced properly.
  auto next = [&](int code) {
    EXPECT_EQ(filer.readItem(rb), Zcad::eOk);
    EXPECT_EQ(rb->restype, code);
  };
  next(1);
  EXPECT_STREQ(rb->resval.rstring, L"first text");
  next(100);  // replaces the earlier string (the sanitizer sees a leak otherwise)
  EXPECT_STREQ(rb->resval.rstring, L"DynamicGridEnt");
  next(40);
  EXPECT_TRUE(sameBits(rb->resval.rreal, 0.1 + 0.2));  // reals are kept exactly
  next(10);
  EXPECT_EQ(rb->resval.rpoint[0], 1);
  EXPECT_EQ(rb->resval.rpoint[2], 3);
  next(11);
  EXPECT_EQ(rb->resval.rpoint[1], 5);
  EXPECT_EQ(rb->resval.rpoint[2], 0);
  next(70);
  EXPECT_EQ(rb->resval.rint, -7);
  next(90);
  EXPECT_EQ(rb->resval.rlong, 70000);
  next(160);
  EXPECT_EQ(rb->resval.mnInt64, 1 << 30);
  next(290);
  // A bool has no field of its own in the buffer; true arrives as 1 in rint.
  EXPECT_EQ(rb->resval.rint, 1);
  next(1000);
  EXPECT_STREQ(rb->resval.rstring, L"last text");

  EXPECT_EQ(filer.readItem(rb), Zcad::eEndOfObject);
  EXPECT_EQ(filer.filerStatus(), Zcad::eEndOfObject);
  EXPECT_STREQ(rb->resval.rstring, L"last text");  // a failed read leaves the buffer alone
  zcutRelRb(rb);
}

// The group code fixes the kind: 8 takes text, 40 a real and 10 a point. A mismatch returns
// eInvalidInput and stores nothing, so after five refused writes the list is still empty.
TEST(DxfFiler, WritersRefuseValuesOfTheWrongKind) {
  ZcDbDxfFiler filer;
  EXPECT_EQ(filer.writeDouble(8, 1.0), Zcad::eInvalidInput);
  EXPECT_EQ(filer.filerStatus(), Zcad::eInvalidInput);
  EXPECT_EQ(filer.writeString(40, L"x"), Zcad::eInvalidInput);
  EXPECT_EQ(filer.writePoint3d(40, ZcGePoint3d()), Zcad::eInvalidInput);
  EXPECT_EQ(filer.writeInt16(10, 1), Zcad::eInvalidInput);
  resbuf rb;
  rb.restype = RTSTR;
  EXPECT_EQ(filer.writeItem(rb), Zcad::eInvalidInput);
  EXPECT_TRUE(filer.items().empty());
}

// The constructor takes the items without checking them against their codes; the conversion
// happens when they are read into a result buffer. Integer 5 under code 40 becomes 5.0, 2.5 under
// code 1 becomes the text "2.5", and the text "1.25" under code 40 becomes 1.25.
TEST(DxfFiler, HandMadeItemsAreReadInTheirCodesKind) {
  ZcDbDxfFiler filer({{40, Adesk::Int32(5)}, {70, 1e12}, {1, 2.5}, {40, ZcString(L"1.25")}, {80, 1.0}});
  resbuf* rb = zcutNewRb(RTNONE);
  ASSERT_EQ(filer.readItem(rb), Zcad::eOk);
  EXPECT_EQ(rb->resval.rreal, 5.0);
  ASSERT_EQ(filer.readItem(rb), Zcad::eOk);
  EXPECT_EQ(rb->resval.rint, 32767);  // clamped, never undefined
  ASSERT_EQ(filer.readItem(rb), Zcad::eOk);
  EXPECT_STREQ(rb->resval.rstring, L"2.5");
  ASSERT_EQ(filer.readItem(rb), Zcad::eOk);
  EXPECT_EQ(rb->resval.rreal, 1.25);
  EXPECT_EQ(filer.readItem(rb), Zcad::eInvalidInput);  // a code without a kind
  // The item that failed was still consumed, and its failure does not stick as it does in the DWG
  // filer: the next read moves on and meets the end.
  EXPECT_EQ(filer.readItem(rb), Zcad::eEndOfObject);
  zcutRelRb(rb);
}

TEST(DxfFiler, PushBackGivesTheLastItemOnceMore) {
  ZcDbDxfFiler filer({{40, 1.0}, {40, 2.0}});
  ZcDbDxfItem item;
  EXPECT_EQ(filer.pushBackItem(), Zcad::eInvalidInput);  // nothing read yet
  ASSERT_EQ(filer.readItem(item), Zcad::eOk);
  EXPECT_EQ(filer.pushBackItem(), Zcad::eOk);
  EXPECT_EQ(filer.pushBackItem(), Zcad::eInvalidInput);  // one level only
  ASSERT_EQ(filer.readItem(item), Zcad::eOk);
  EXPECT_EQ(std::get<double>(item.value), 1.0);
  ASSERT_EQ(filer.readItem(item), Zcad::eOk);
  EXPECT_EQ(std::get<double>(item.value), 2.0);
  EXPECT_EQ(filer.readItem(item), Zcad::eEndOfObject);
  // The failed read did not count as a read, so 2.0 is the item given back, and the end status is
  // cleared with it.
  EXPECT_EQ(filer.pushBackItem(), Zcad::eOk);  // the last item read, after the failed read
  EXPECT_EQ(filer.filerStatus(), Zcad::eOk);
  ASSERT_EQ(filer.readItem(item), Zcad::eOk);
  EXPECT_EQ(std::get<double>(item.value), 2.0);
}

TEST(DxfFiler, SubclassMarkersAreFoundAndSkippedTo) {
  ZcDbDxfFiler filer({{100, ZcString(L"AcDbEntity")},
                      {8, ZcString(L"0")},
                      {62, Adesk::Int32(1)},
                      {100, ZcString(L"BaseSkirt")},
                      {40, 1.0}});
  // A miss must not move the position, or the match for the first marker two lines below would
  // fail. Only a match consumes the marker.
  EXPECT_FALSE(filer.atSubclassData(L"BaseSkirt"));  // not the next item
  EXPECT_FALSE(filer.atSubclassData(nullptr));
  EXPECT_TRUE(filer.atSubclassData(L"AcDbEntity"));
  EXPECT_FALSE(filer.atSubclassData(L"AcDbEntity"));  // consumed
  // Passes over the items of codes 8 and 62 and stops in front of the next marker, so
  // atSubclassData can still match it.
  filer.skipToNextSubclass();
  EXPECT_TRUE(filer.atSubclassData(L"BaseSkirt"));
  filer.skipToNextSubclass();  // none left: to the end
  EXPECT_TRUE(filer.atEOF());
  filer.rewind();
  EXPECT_TRUE(filer.atSubclassData(L"AcDbEntity"));
}

TEST(ResultBuffer, ListsAndTheirStringsAreFreed) {
  resbuf* head = zcutNewRb(RTSTR);
  // The list owns its strings and releases them along with the buffers, so they must come from
  // new[] and not be literals.
  head->resval.rstring = new wchar_t[4]{L'a', L'b', L'c', 0};
  head->rbnext = zcutNewRb(1000);
  head->rbnext->resval.rstring = new wchar_t[1]{0};
  head->rbnext->rbnext = zcutNewRb(RTREAL);
  head->rbnext->rbnext->resval.rreal = 2.0;
  head->rbnext->rbnext->rbnext = zcutNewRb(1);  // a text type without a string
  EXPECT_EQ(zcutRelRb(head), RTNORM);
  EXPECT_EQ(zcutRelRb(nullptr), RTNORM);

  // Two buffers that point at each other have no null end, so a release that simply walked to null
  // would free the first one twice.
  resbuf* loop = zcutNewRb(RTSHORT);
  loop->rbnext = zcutNewRb(RTLONG);
  loop->rbnext->rbnext = loop;
  EXPECT_EQ(zcutRelRb(loop), RTNORM);  // each buffer freed once
}
