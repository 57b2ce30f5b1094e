// The binary record of each Sketch object class, byte for byte, read back
// into new objects; short records, point references that do not resolve or
// name a chained point, predrawn children by kind, and counts the bytes
// left cannot hold.
#include <gtest/gtest.h>

#include <cwchar>

#include "SketchDataBytes.h"
#include "SketchTestObjects.h"
#include "controls/sketch/ZELSketchLayers.h"
#include "zel/testing/ArchiveBytes.h"

// This initialiser runs before main, so googletest knows the environment before it starts any
// test. One registration serves all tests linked into the program, and googletest owns the object
// from here on, so it must not be deleted.
static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using sketch_test::Bytes;
using sketch_test::Hex;
using sketch_test::ReadRecord;
using sketch_test::Record;
using sketch_test::Stream;
using Points = CZELSketchLayer<CZELSketchPoint>;

LOGFONTW TestLogFont() {
  // Zeroing the structure first matters because records hold it byte for byte: the unused fields
  // and the tail of the face name then have known values.
  LOGFONTW lf = {};
  lf.lfHeight = -13;
  lf.lfWeight = 700;
  lf.lfItalic = 1;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcscpy(lf.lfFaceName, L"Arial");
  return lf;
}

// The arguments follow the order of the fields in the record: style, type, width, x, y, arrow.
// Floats are compared exactly, so use values that float holds without rounding.
void ExpectPoint(const CZELSketchPoint& p, int style, int type, float width, float x, float y,
                 int arrow) {
  EXPECT_EQ(p.m_nLineStyle, style);
  EXPECT_EQ(p.m_nLineType, type);
  EXPECT_EQ(p.m_fLineWidth, width);
  EXPECT_EQ(p.m_fX, x);
  EXPECT_EQ(p.m_fY, y);
  EXPECT_EQ(p.m_nLineArrow, arrow);
}

TEST(SketchRecord, PointIsNineteenBytesStyleBeforeTypeArrowLast) {
  Points layer;
  // A first point takes index 0, so that the one under test gets index 1 and its leading four
  // bytes are not simply zero.
  layer.Add(new CZELSketchPoint);
  auto* p = new CZELSketchPoint(10.0f, 20.0f);
  layer.Add(p);
  p->m_nLineStyle = 3;
  p->m_nLineType = SKETCH_LINE_CURVE;
  p->m_fLineWidth = 1.5f;
  p->m_nLineArrow = SKETCH_ARROW_END;
  // The layout is index 4, style 1, type 1, width 4, x 4, y 4, arrow 1, together 19 bytes. Numbers
  // are little-endian: 1.5f is 0x3FC00000 and appears as 00 00 C0 3F.
  const Bytes golden = {0x01, 0x00, 0x00, 0x00, 0x03, 0x02, 0x00, 0x00, 0xC0, 0x3F,
                        0x00, 0x00, 0x20, 0x41, 0x00, 0x00, 0xA0, 0x41, 0x02};
  EXPECT_EQ(Hex(Record(*p)), Hex(golden));

  // Only the low byte of an attribute is stored.
  p->m_nLineStyle = 0x104;
  // Byte 4 follows the four-byte index and holds the style: 0x104 loses its high part and becomes
  // 0x04.
  EXPECT_EQ(Record(*p)[4], 0x04);

  Points none;
  CZELSketchPoint back;
  EXPECT_EQ(ReadRecord(back, golden, none), 0u);
  ExpectPoint(back, 3, 2, 1.5f, 10.0f, 20.0f, 2);
  EXPECT_EQ(back.GetLayerIndex(), 1) << "the record's index until a layer numbers it";
  EXPECT_EQ(back.m_pOwnerShape, nullptr);
}

TEST(SketchRecord, ShortPointRecordsLeaveZerosForWhatIsMissing) {
  const Bytes golden = Stream().i32(4).u8(1).u8(3).f32(3.0f).f32(7.0f).f32(8.0f).u8(1).b;
  struct Case {
    // A field is read whole or not at all. With 9 bytes the width, at offsets 6 to 9, lacks its
    // last byte and reads as 0; with 10 it is 3.0. In the same way 17 bytes still leave y at 0,
    // and 18 complete it.
    size_t length;
    int style, type;
    float width, x, y;
    int arrow;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0},           {4, 0, 0, 0, 0, 0, 0},
      {5, 1, 0, 0, 0, 0, 0},           {6, 1, 3, 0, 0, 0, 0},
      {9, 1, 3, 0, 0, 0, 0},           {10, 1, 3, 3.0f, 0, 0, 0},
      {14, 1, 3, 3.0f, 7.0f, 0, 0},    {17, 1, 3, 3.0f, 7.0f, 0, 0},
      {18, 1, 3, 3.0f, 7.0f, 8.0f, 0}, {19, 1, 3, 3.0f, 7.0f, 8.0f, 1},
  };
  Points none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // The point starts at (5, 5), so a zero found afterwards was put there by the read and is not
    // left over from construction.
    CZELSketchPoint p(5.0f, 5.0f);
    ReadRecord(p, Bytes(golden.begin(), golden.begin() + c.length), none);
    ExpectPoint(p, c.style, c.type, c.width, c.x, c.y, c.arrow);
  }
}

TEST(SketchRecord, IconHoldsLocationNameAndPictureRectangleOnly) {
  CZELSketchIcon icon;
  icon.m_fX = 2.0f;
  icon.m_fY = -1.0f;
  icon.m_strIconName = L"Hx";
  icon.m_rcImage = CZELSketchRect(1.0f, 2.0f, 16.0f, 0.5f);
  icon.m_nLineType = SKETCH_LINE_CURVE;  // not stored
  icon.m_fLineWidth = 9.0f;
  // The index is -1 because the icon is in no layer. After the two coordinates the name is written
  // as the marker FF FE FF, a count of 2 characters and two bytes for each; the four floats of the
  // rectangle end the 36 bytes.
  const Bytes golden = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0xBF,
                        0xFF, 0xFE, 0xFF, 0x02, 0x48, 0x00, 0x78, 0x00, 0x00, 0x00, 0x80, 0x3F,
                        0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0x41, 0x00, 0x00, 0x00, 0x3F};
  EXPECT_EQ(Hex(Record(icon)), Hex(golden));

  Points none;
  CZELSketchIcon back;
  EXPECT_EQ(ReadRecord(back, golden, none), 0u);
  EXPECT_EQ(back.m_fX, 2.0f);
  EXPECT_EQ(back.m_fY, -1.0f);
  EXPECT_STREQ(back.m_strIconName, L"Hx");
  EXPECT_EQ(back.m_rcImage.Width, 16.0f);
  EXPECT_EQ(back.m_rcImage.Height, 0.5f);
  // The line attributes are those of a new icon, not the curve and the width 9 of the source,
  // which confirms that they never reached the record.
  ExpectPoint(back, 0, SKETCH_LINE_STRAIGHT, 2.0f, 2.0f, -1.0f, SKETCH_ARROW_NONE);
}

TEST(SketchRecord, LabelHoldsAnchorRectangleTextAndTheWholeLogFont) {
  CZELSketchLabel label;
  const LOGFONTW lf = TestLogFont();
  // The label already has a font from its constructor, and that handle must go before
  // CreateFontIndirect can attach a new one.
  label.m_font.DeleteObject();
  ASSERT_TRUE(label.m_font.CreateFontIndirect(&lf));
  label.m_fAnchorX = 100.0f;
  label.m_fAnchorY = 50.0f;
  label.m_rcText = CZELSketchRect(90.0f, 44.0f, 20.0f, 12.0f);
  label.SetText(L"Ok");
  const Bytes golden = Stream()
                           .i32(-1)
                           .f32(100.0f)
                           .f32(50.0f)
                           .f32(90.0f)
                           .f32(44.0f)
                           .f32(20.0f)
                           .f32(12.0f)
                           .str(L"Ok")
                           .raw(&lf, sizeof(lf))
                           .b;
  // Index 4, six floats 24, text 8 (three marker bytes, one count byte, two characters of two
  // bytes) and the LOGFONTW of 92.
  ASSERT_EQ(golden.size(), 4u + 24 + 8 + 92);
  // The face name's tail after its NUL is zero.
  EXPECT_EQ(golden[36 + 28], 'A');
  EXPECT_EQ(golden[36 + 28 + 10], 0);
  EXPECT_EQ(golden.back(), 0);
  EXPECT_EQ(Hex(Record(label)), Hex(golden));

  Points none;
  CZELSketchLabel back;
  EXPECT_EQ(ReadRecord(back, golden, none), 0u);
  EXPECT_EQ(back.m_fAnchorX, 100.0f);
  EXPECT_EQ(back.m_rcText.Y, 44.0f);
  EXPECT_STREQ(back.GetText(), L"Ok");
  // Asking GDI about the handle shows that the read made a real font from the bytes, not just that
  // it accepted them.
  LOGFONTW got = {};
  ASSERT_NE(back.m_font.GetSafeHandle(), nullptr);
  ::GetObjectW(back.m_font.GetSafeHandle(), sizeof(got), &got);
  EXPECT_EQ(got.lfHeight, -13);
  EXPECT_EQ(got.lfWeight, 700);
  EXPECT_EQ(got.lfItalic, 1);
  EXPECT_STREQ(got.lfFaceName, L"Arial");
}

TEST(SketchRecord, EmptyLabelTextIsTheMarkerAndACountOfZero) {
  for (LPCWSTR text : {static_cast<LPCWSTR>(nullptr), L""}) {
    CZELSketchLabel label;
    label.SetText(text);
    const Bytes bytes = Record(label);
    ASSERT_EQ(bytes.size(), 4u + 24 + 4 + 92);
    // The text begins after the index and six floats, at 4 + 24 = 28. A null text and an empty one
    // give the same four bytes, so a record cannot tell them apart.
    EXPECT_EQ(Hex(Bytes(bytes.begin() + 28, bytes.begin() + 32)), "FF FE FF 00 ");
    Points none;
    CZELSketchLabel back;
    back.SetText(L"old");
    ReadRecord(back, bytes, none);
    // Because of that, a label saved with a null text comes back with an empty, non-null one. The
    // text it held before is replaced as well.
    ASSERT_NE(back.GetText(), nullptr);
    EXPECT_STREQ(back.GetText(), L"");
  }
}

TEST(SketchRecord, LabelCutBeforeItsFontKeepsTheFontItHad) {
  CZELSketchLabel source;
  source.SetText(L"abc");
  Bytes bytes = Record(source);
  // One missing byte is enough to drop the font: it is taken over only when all 92 bytes are
  // there. The fields in front of the cut are still read.
  bytes.resize(bytes.size() - 1);  // 91 of the 92 font bytes
  CZELSketchLabel back;
  LOGFONTW before = {}, after = {};
  ::GetObjectW(back.m_font.GetSafeHandle(), sizeof(before), &before);
  Points none;
  EXPECT_EQ(ReadRecord(back, bytes, none), 0u);
  EXPECT_STREQ(back.GetText(), L"abc");
  ::GetObjectW(back.m_font.GetSafeHandle(), sizeof(after), &after);
  // Before and after are both taken from this label, so the check does not depend on which default
  // font the machine has.
  EXPECT_EQ(after.lfHeight, before.lfHeight);
  EXPECT_STREQ(after.lfFaceName, before.lfFaceName);
}

TEST(SketchRecord, StringsAreTheFrameworkArchiveForm) {
  // Counts across the one-byte and word forms, against the framework's own
  // archive writing the same text.
  for (size_t n : {size_t{0}, size_t{1}, size_t{254}, size_t{255}, size_t{300}}) {
    SCOPED_TRACE(n);
    const std::wstring text(n, L'\x263A');
    CZELSketchIcon icon;
    icon.m_strIconName = text.c_str();
    const Bytes record = Record(icon);
    const Bytes archived = zel::testing::ArchiveBytes([&](CArchive& ar) {
      CString s(text.c_str());
      ar << s;
    });
    // The 12 bytes in front are the index and the two coordinates, the 16 behind are the picture
    // rectangle. What lies between has to be exactly what CArchive writes.
    ASSERT_EQ(record.size(), 12 + archived.size() + 16);
    EXPECT_EQ(Bytes(record.begin() + 12, record.begin() + 12 + archived.size()), archived);
  }
  // The 8-bit form reads too.
  const Bytes eight = Stream().i32(0).f32(1).f32(1).u8(3).u8('a').u8('b').u8('c').b;
  Points none;
  CZELSketchIcon icon;
  ReadRecord(icon, eight, none);
  EXPECT_STREQ(icon.m_strIconName, L"abc");
}

TEST(SketchRecord, ShapeStoresReferencesIntoItsPointsLayer) {
  Points points;
  for (int i = 0; i < 3; ++i) points.Add(new CZELSketchPoint(10.0f * i, 5.0f));
  CZELSketchShape shape;
  shape.m_bClosed = true;
  shape.AddPoint(points.GetAt(2));
  shape.AddPoint(points.GetAt(0));
  // The references are layer indices in chain order, 2 and then 0, behind their count. The stored
  // bounds come from the points (20, 5) and (0, 5): x 0, y 5, width 20, height 0.
  const Bytes golden =
      Stream().i32(-1).u8(1).f32(0.0f).f32(5.0f).f32(20.0f).f32(0.0f).i32(2).i32(2).i32(0).b;
  EXPECT_EQ(Hex(Record(shape)), Hex(golden));
  shape.TruncateAt(0);
}

TEST(SketchRecord, ShapeReadsOnlyReferencesToFreePointsOfTheLayer) {
  Points points;
  for (int i = 0; i < 3; ++i) points.Add(new CZELSketchPoint(10.0f * i, 3.0f * i));
  // Point 5 of three, -1 and a repeat are skipped.
  const Bytes bytes = Stream()
                          .i32(0)
                          .u8(0)
                          .f32(1)
                          .f32(1)
                          .f32(1)
                          .f32(1)
                          .i32(5)
                          .i32(2)
                          .i32(5)
                          .i32(-1)
                          .i32(2)
                          .i32(0)
                          .b;
  CZELSketchShape shape;
  EXPECT_EQ(ReadRecord(shape, bytes, points), 0u);
  // Of the references 2, 5, -1, 2, 0 the first and the last are left. The second 2 fails because
  // the shape itself has chained that point by then.
  ASSERT_EQ(shape.GetPointCount(), 2);
  EXPECT_EQ(shape.GetPointAt(0), points.GetAt(2));
  EXPECT_EQ(shape.GetPointAt(1), points.GetAt(0));
  EXPECT_EQ(points.GetAt(0)->m_pOwnerShape, &shape);
  EXPECT_EQ(points.GetAt(1)->m_pOwnerShape, nullptr);
  // Bounds from the points, not the stored ones.
  EXPECT_EQ(shape.m_rcBounds.Width, 20.0f);
  EXPECT_EQ(shape.m_rcBounds.Height, 6.0f);

  // A second shape naming a chained point gets only the free one.
  const Bytes other = Stream().i32(1).u8(0).f32(7).f32(7).f32(7).f32(7).i32(2).i32(0).i32(1).b;
  // The reading order decides who gets a point: point 0 belongs to the first shape by now and
  // stays with it, so only point 1 is chained here.
  CZELSketchShape second;
  ReadRecord(second, other, points);
  ASSERT_EQ(second.GetPointCount(), 1);
  EXPECT_EQ(second.GetPointAt(0), points.GetAt(1));
  EXPECT_EQ(points.GetAt(0)->m_pOwnerShape, &shape);

  // Nothing resolved: the stored bounds stand.
  CZELSketchShape third;
  // Both points this record names are taken now, so the chain stays empty. With no points to
  // compute bounds from, the 7s of the record are kept.
  ReadRecord(third, other, points);
  EXPECT_EQ(third.GetPointCount(), 0);
  EXPECT_EQ(third.m_rcBounds.X, 7.0f);
  EXPECT_EQ(third.m_rcBounds.Height, 7.0f);
  shape.TruncateAt(0);
  second.TruncateAt(0);
}

TEST(SketchRecord, TextBoxWithoutFontHasAFlagOfZero) {
  CZELSketchTextBox box;
  box.m_rcBox = CZELSketchRect(1.0f, 2.0f, 3.0f, 4.0f);
  box.SetText(L"a\r\nb");
  box.m_nAlignment = 2;
  // After a font flag of 0 the alignment follows at once, with no bytes for family, size, style or
  // unit. The line break inside the text is stored as it is.
  const Bytes golden = Stream().i32(-1).f32(1).f32(2).f32(3).f32(4).str(L"a\r\nb").u8(0).u8(2).b;
  EXPECT_EQ(Hex(Record(box)), Hex(golden));
  Points none;
  CZELSketchTextBox back;
  // The box gets a font beforehand so that the read has something to drop. Without this line a
  // null font afterwards would prove nothing.
  back.m_pFont = CZELSketchTextBox::CreateDefaultFont();
  EXPECT_EQ(ReadRecord(back, golden, none), 0u);
  EXPECT_EQ(back.m_pFont, nullptr) << "a font it held is gone";
  EXPECT_STREQ(back.m_pszText, L"a\r\nb");
  EXPECT_EQ(back.m_nAlignment, 2);
  EXPECT_EQ(back.m_rcBox.Height, 4.0f);
}

TEST(SketchRecord, TextBoxFontByFamilySizeStyleAndUnit) {
  CZELSketchTextBox box;
  Gdiplus::FontFamily arial(L"Arial");
  ASSERT_EQ(arial.GetLastStatus(), Gdiplus::Ok);
  // The name the family answers (a machine may stand another in for it).
  WCHAR szFamily[LF_FACESIZE] = {};
  arial.GetFamilyName(szFamily, LANG_NEUTRAL);
  box.m_pFont = new Gdiplus::Font(&arial, 9.5f, Gdiplus::FontStyleBold | Gdiplus::FontStyleItalic,
                                  Gdiplus::UnitPixel);
  box.m_nAlignment = 1;
  // A box whose text was never set writes an empty string. Behind the flag of 1 come family, size,
  // style and unit: the 3 is bold (1) plus italic (2), the 2 is UnitPixel, and the last byte is
  // the alignment.
  const Bytes golden = Stream()
                           .i32(-1)
                           .f32(0)
                           .f32(0)
                           .f32(0)
                           .f32(0)
                           .str(L"")
                           .u8(1)
                           .str(szFamily)
                           .f32(9.5f)
                           .i32(3)
                           .i32(2)
                           .u8(1)
                           .b;
  EXPECT_EQ(Hex(Record(box)), Hex(golden));
  Points none;
  CZELSketchTextBox back;
  EXPECT_EQ(ReadRecord(back, golden, none), 0u);
  ASSERT_NE(back.m_pFont, nullptr);
  EXPECT_EQ(back.m_pFont->GetSize(), 9.5f);
  EXPECT_EQ(back.m_pFont->GetStyle(), 3);
  EXPECT_EQ(back.m_pFont->GetUnit(), Gdiplus::UnitPixel);
  EXPECT_EQ(back.m_nAlignment, 1);
  // Writing the box again gives the same bytes, so nothing in the record is lost or altered on the
  // way through, the name of the family included.
  EXPECT_EQ(Record(back), golden);
}

TEST(SketchRecord, TextBoxFontGdiplusRefusesLeavesNoFont) {
  struct Case {
    const wchar_t* family;
    float size;
    int unit;
    bool font;
  } cases[] = {
      {L"Arial", 0.0f, Gdiplus::UnitPoint, false},
      {L"Arial", -3.0f, Gdiplus::UnitPoint, false},
      {L"Arial", 8.0f, 77, false},
      {L"Arial", 8.0f, Gdiplus::UnitDisplay, false},
      {L"No Such Family Here", 8.0f, Gdiplus::UnitPoint, true},  // the generic family
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.unit);
    const Bytes bytes = Stream()
                            .i32(0)
                            .f32(0)
                            .f32(0)
                            .f32(0)
                            .f32(0)
                            .str(L"x")
                            .u8(1)
                            .str(c.family)
                            .f32(c.size)
                            .i32(0)
                            .i32(c.unit)
                            .u8(1)
                            .b;
    Points none;
    CZELSketchTextBox back;
    EXPECT_EQ(ReadRecord(back, bytes, none), 0u);
    EXPECT_EQ(back.m_pFont != nullptr, c.font);
    // The alignment is stored behind the font, so getting it right shows that the font's bytes are
    // consumed even when no font can be made from them.
    EXPECT_EQ(back.m_nAlignment, 1);
  }
}

TEST(SketchRecord, PredrawnObjectHoldsItsPointsAndKindTaggedChildren) {
  CZELSketchPredrawnObject group;
  group.m_strName = L"Door";
  // The five flags alternate, so two neighbours exchanged in writing or reading would show up in
  // the bytes.
  group.m_bBlocksBehind = true;
  group.m_bAllowDelete = false;
  group.m_bAllowModify = true;
  group.m_bAllowResizeWidth = false;
  group.m_bAllowResizeHeight = true;
  group.m_ptHotSpot = {3, -4};
  group.m_rcInflate = {1, 2, 3, 5};
  auto* p0 = new CZELSketchPoint(0.0f, 0.0f);
  auto* p1 = new CZELSketchPoint(8.0f, 0.0f);
  group.m_points.Add(p0);
  group.m_points.Add(p1);
  auto* pShape = new CZELSketchShape;
  // The points are chained against their order in the layer, so the references are 1, 0. Had they
  // been 0, 1, a chain that merely followed the layer would look the same.
  pShape->AddPoint(p1);
  pShape->AddPoint(p0);
  group.m_arrObjects.Add(pShape);
  auto* pBox = new CZELSketchTextBox;
  pBox->SetText(L"t");
  group.m_arrObjects.Add(pBox);

  // The group writes its index, name, flags, hot spot and margins, then its points with their
  // count, then the children with theirs. Each child is preceded by a byte with its kind, from
  // which the reader knows what to create.
  const Bytes golden = Stream()
                           .i32(-1)
                           .str(L"Door")
                           .u8(1)
                           .u8(0)
                           .u8(1)
                           .u8(0)
                           .u8(1)
                           .i32(3)
                           .i32(-4)
                           .i32(1)
                           .i32(2)
                           .i32(3)
                           .i32(5)
                           .i32(2)
                           .add(Record(*p0))
                           .add(Record(*p1))
                           .i32(2)
                           .u8(SKETCH_KIND_SHAPE)
                           .add(Record(*pShape))
                           .u8(SKETCH_KIND_TEXTBOX)
                           .add(Record(*pBox))
                           .b;
  EXPECT_EQ(Hex(Record(group)), Hex(golden));
  // The offset skips the shape's index (4), closed flag (1), bounds (16) and reference count (4).
  EXPECT_EQ(Record(*pShape)[4 + 1 + 16 + 4], 1) << "the first reference names point 1";

  // Read against a drawing's points layer: the references resolve in the
  // group's own points all the same.
  Points drawing;
  // The drawing has points 0 and 1 too, so references looked up in the wrong layer would resolve
  // without complaint. That is why the owners of these points are checked after the read.
  for (int i = 0; i < 4; ++i) drawing.Add(new CZELSketchPoint(50.0f, 50.0f));
  CZELSketchPredrawnObject back;
  EXPECT_EQ(ReadRecord(back, golden, drawing), 0u);
  EXPECT_STREQ(back.m_strName, L"Door");
  EXPECT_TRUE(back.m_bBlocksBehind);
  EXPECT_FALSE(back.m_bAllowDelete);
  EXPECT_TRUE(back.m_bAllowModify);
  EXPECT_FALSE(back.m_bAllowResizeWidth);
  EXPECT_TRUE(back.m_bAllowResizeHeight);
  EXPECT_EQ(back.m_ptHotSpot.y, -4);
  EXPECT_EQ(back.m_rcInflate.bottom, 5);
  ASSERT_EQ(back.m_points.GetCount(), 2);
  ASSERT_EQ(back.GetObjectCount(), 2);
  ASSERT_EQ(back.GetObjectAt(0)->GetKind(), SKETCH_KIND_SHAPE);
  // The downcast is valid because the kind was asserted just before.
  auto* pBackShape = static_cast<CZELSketchShape*>(back.GetObjectAt(0));
  ASSERT_EQ(pBackShape->GetPointCount(), 2);
  // The order 1, 0 survives, and the pointers are into the group's own layer.
  EXPECT_EQ(pBackShape->GetPointAt(0), back.m_points.GetAt(1));
  EXPECT_EQ(pBackShape->GetPointAt(1), back.m_points.GetAt(0));
  EXPECT_EQ(pBackShape->GetLayerIndex(), -1) << "children keep the index read";
  for (int i = 0; i < drawing.GetCount(); ++i) EXPECT_EQ(drawing.GetAt(i)->m_pOwnerShape, nullptr);
  EXPECT_EQ(back.GetObjectAt(1)->GetKind(), SKETCH_KIND_TEXTBOX);
  EXPECT_EQ(Record(back), golden);
}

TEST(SketchRecord, PredrawnKindsOtherThanTwoToFiveMakeNothing) {
  // The bytes of a real label, to be placed between kinds that make nothing.
  const Bytes label = [] {
    CZELSketchLabel l;
    l.SetText(L"L");
    return Record(l);
  }();
  // The group announces five children. A kind that makes nothing takes up its one byte and no
  // record, so the label's kind and record can follow directly; if the reader skipped more than
  // that, the label would be lost.
  const Bytes bytes = Stream()
                          .i32(0)
                          .str(L"g")
                          .u8(0)
                          .u8(0)
                          .u8(0)
                          .u8(0)
                          .u8(0)
                          .i32(0)
                          .i32(0)
                          .i32(0)
                          .i32(0)
                          .i32(0)
                          .i32(0)
                          .i32(0)
                          .i32(5)
                          .u8(SKETCH_KIND_POINT)
                          .u8(SKETCH_KIND_PREDRAWN)
                          .u8(0)
                          .u8(SKETCH_KIND_LABEL)
                          .add(label)
                          .u8(9)
                          .b;
  Points none;
  CZELSketchPredrawnObject back;
  EXPECT_EQ(ReadRecord(back, bytes, none), 0u);
  // The four other entries leave no gap or null child behind, so the label is the first object.
  ASSERT_EQ(back.GetObjectCount(), 1);
  EXPECT_EQ(back.GetObjectAt(0)->GetKind(), SKETCH_KIND_LABEL);
  EXPECT_STREQ(static_cast<CZELSketchLabel*>(back.GetObjectAt(0))->GetText(), L"L");
}

TEST(SketchRecord, CountsAreBoundedByTheBytesLeft) {
  struct Case {
    // Points are made only while bytes remain, whatever the count claims. At 19 bytes a point, 38
    // bytes give two, and 39 or 40 give a third from the incomplete rest. A count of zero or below
    // makes none, even with 100 bytes waiting.
    int count;
    size_t bytesAfter;
    int made;
  } cases[] = {
      {0x7FFFFFFF, 0, 0}, {0x7FFFFFFF, 19, 1}, {0x7FFFFFFF, 40, 3},
      {2, 38, 2},         {3, 38, 2},          {3, 39, 3},
      {-5, 100, 0},       {0, 100, 0},         {static_cast<int>(0x80000000), 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " " << c.bytesAfter);
    Bytes bytes = Stream().i32(c.count).b;
    // The first four bytes hold the count; the rest is filled with 0x01, as the values themselves
    // do not matter here.
    bytes.resize(4 + c.bytesAfter, 0x01);
    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
    Points points;
    // The layer being read is also passed as the one that references are looked up in. Point
    // records hold no references, so the second use has no effect here.
    SketchReadLayer(reader, points, points);
    EXPECT_EQ(points.GetCount(), c.made);
  }
}

TEST(SketchRecord, LayersGoInTheStreamOrderAndShapesResolveInTheirPoints) {
  CZELSketchLayers layers;
  auto* pLabel = new CZELSketchLabel;
  pLabel->SetText(L"L");
  layers.labels.Add(pLabel);
  auto* pIcon = new CZELSketchIcon;
  pIcon->m_strIconName = L"i";
  layers.icons.Add(pIcon);
  auto* pShape = new CZELSketchShape;
  // The shape joins its layer before the points exist, yet in the stream the points come first,
  // whatever the order in which objects were added.
  layers.shapes.Add(pShape);
  for (int i = 0; i < 3; ++i) {
    auto* p = new CZELSketchPoint(1.0f + i, 2.0f);
    layers.points.Add(p);
    pShape->AddPoint(p);
  }
  layers.textBoxes.Add(new CZELSketchTextBox);
  layers.predrawn.Add(new CZELSketchPredrawnObject);

  CZELBinaryBuffer buffer;
  ASSERT_TRUE(SketchWriteLayers(buffer, layers));
  const Bytes bytes = sketch_test::Contents(buffer);
  // Each layer is its count followed by its records: labels, icons, points, shapes, text boxes,
  // predrawn objects. Points have to precede shapes, because a shape's references are resolved
  // while it is being read.
  const Bytes golden = Stream()
                           .i32(1)
                           .add(Record(*pLabel))
                           .i32(1)
                           .add(Record(*pIcon))
                           .i32(3)
                           .add(Record(*layers.points.GetAt(0)))
                           .add(Record(*layers.points.GetAt(1)))
                           .add(Record(*layers.points.GetAt(2)))
                           .i32(1)
                           .add(Record(*pShape))
                           .i32(1)
                           .add(Record(*layers.textBoxes.GetAt(0)))
                           .i32(1)
                           .add(Record(*layers.predrawn.GetAt(0)))
                           .b;
  EXPECT_EQ(Hex(bytes), Hex(golden));

  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  CZELSketchLayers back;
  SketchReadLayers(reader, back);
  // Nothing is left over, so the reader consumed exactly what the writer produced for the six
  // layers.
  EXPECT_EQ(reader.GetBytesLeft(), 0u);
  EXPECT_EQ(back.labels.GetCount(), 1);
  EXPECT_EQ(back.icons.GetCount(), 1);
  EXPECT_EQ(back.points.GetCount(), 3);
  ASSERT_EQ(back.shapes.GetCount(), 1);
  EXPECT_EQ(back.textBoxes.GetCount(), 1);
  EXPECT_EQ(back.predrawn.GetCount(), 1);
  CZELSketchShape* pBack = back.shapes.GetAt(0);
  ASSERT_EQ(pBack->GetPointCount(), 3);
  for (int i = 0; i < 3; ++i) {
    // The references lead to the points just read into this set of layers, and the link is made in
    // both directions: the chain holds the point and the point names its owner.
    EXPECT_EQ(pBack->GetPointAt(i), back.points.GetAt(i));
    EXPECT_EQ(back.points.GetAt(i)->m_pOwnerShape, pBack);
  }
}

}  // namespace
