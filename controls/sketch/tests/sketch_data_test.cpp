// The Data property of a Sketch control without a window: the stream's
// header and layer order byte for byte, get -> put -> get, the page size,
// what a put resets, and damaged or short texts.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "SketchCtrlTestAccess.h"
#include "SketchDataBytes.h"
#include "SketchTestObjects.h"
#include "zel/testing/DispatchDriver.h"

// Checks the saved text of a sketch, a base64 string over a binary stream, by putting it into a
// control that has no window and reading it back. Tests fill the layers with BuildDrawing or write
// a stream by hand with Stream, pass the text through SetData, then look at the objects through
// Access and at the new text through Get. The stream holds a version, the page size, then labels,
// icons, points, shapes, text boxes and predrawn objects, each layer behind its count. GDI+ has to
// run before a font is made, so its environment is registered here, ahead of the first test.
static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using Access = CZELSketchCtrlTestAccess;
using sketch_test::Base64;
using sketch_test::Bytes;
using sketch_test::Hex;
using sketch_test::Record;
using sketch_test::Stream;
using sketch_test::Unbase64;

// Reading can change the control: a shape of one point begun with the draw-shape tool is dropped
// by it, so where a call stands in a test matters.
std::wstring Get(CZELSketchCtrl& c) { return sketch_test::DataText(c); }

// A drawing of each class: two shapes (one closed) over five points, a
// label, an icon, text boxes with and without a font, a predrawn object.
void BuildDrawing(CZELSketchLayers& layers) {
  auto* pLabel = new CZELSketchLabel;
  pLabel->m_fAnchorX = 40.0f;
  pLabel->m_fAnchorY = 30.0f;
  pLabel->SetText(L"Kitchen");
  layers.labels.Add(pLabel);
  auto* pIcon = new CZELSketchIcon;
  pIcon->m_fX = 12.0f;
  pIcon->m_fY = 13.0f;
  pIcon->m_strIconName = L"tree";
  layers.icons.Add(pIcon);
  // Points 0 to 2 go to the room and 3 and 4 to the wall. Later tests count on this split when
  // they expect the wall's first point at index 3 of the points layer.
  const float xy[5][2] = {{15, 15}, {95, 15}, {95, 63}, {200, 100}, {260, 140}};
  auto* pRoom = new CZELSketchShape;
  auto* pWall = new CZELSketchShape;
  layers.shapes.Add(pRoom);
  layers.shapes.Add(pWall);
  // The values differ from point to point, so a field read from the wrong place shows up: styles
  // run 0, 1, 2, 0, 1, widths 1 to 5, and point 1 alone is a curve. The layer and the shape hold
  // the same pointer.
  for (int i = 0; i < 5; ++i) {
    auto* p = new CZELSketchPoint(xy[i][0], xy[i][1]);
    p->m_nLineStyle = i % 3;
    p->m_nLineType = i == 1 ? SKETCH_LINE_CURVE : SKETCH_LINE_STRAIGHT;
    p->m_fLineWidth = 1.0f + i;
    layers.points.Add(p);
    (i < 3 ? pRoom : pWall)->AddPoint(p);
  }
  pRoom->m_bClosed = true;
  pWall->GetPointAt(1)->m_nLineArrow = SKETCH_ARROW_END;
  auto* pPlain = new CZELSketchTextBox;
  pPlain->m_rcBox = CZELSketchRect(300, 20, 80, 40);
  pPlain->SetText(L"two\r\nlines");
  layers.textBoxes.Add(pPlain);
  auto* pFonted = new CZELSketchTextBox;
  pFonted->m_rcBox = CZELSketchRect(300, 80, 80, 40);
  pFonted->SetText(L"bold");
  pFonted->m_nAlignment = 1;
  Gdiplus::FontFamily arial(L"Arial");
  pFonted->m_pFont = new Gdiplus::Font(&arial, 8.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
  layers.textBoxes.Add(pFonted);
  // The group is made from a selection of the wall and the label, so it covers a shape with points
  // as well as an object without them.
  CZELSketchSelectedObjects selection;
  selection.Add(pWall);
  selection.Add(pLabel);
  const RECT inflate = {1, 2, 3, 4};
  auto* pGroup = new CZELSketchPredrawnObject(selection, L"Stairs", true, true, false, false, true,
                                              inflate, 5, 6);
  selection.RemoveAll(TRUE);
  // Moves the wall's first point inside the group from x = 200 to 300, the value the round trip
  // looks for.
  pGroup->Offset(100.0f, 100.0f);
  layers.predrawn.Add(pGroup);
}

// Gives each test a new control. It is an MFC object with a reference count, so it is let go with
// ExternalRelease and not with delete; tests that make a second control end it the same way.
class SketchData : public ::testing::Test {
 protected:
  void SetUp() override { m_p = new CZELSketchCtrl; }
  void TearDown() override { m_p->ExternalRelease(); }
  CZELSketchCtrl* m_p = nullptr;
};

// Two bytes of version and seven 32-bit values make 2 + 7 * 4 = 30 bytes. Base64 turns three bytes
// into four characters, so 30 / 3 * 4 = 40 with no padding at the end.
TEST_F(SketchData, AnEmptyHalfPageIsThirtyBytesInFortyCharacters) {
  const std::wstring text = Get(*m_p);
  EXPECT_EQ(text, L"AQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  const Bytes bytes = Unbase64(text);
  EXPECT_EQ(Hex(bytes), Hex(Stream().u16(1).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).b));
  m_p->SetPageSize(1);
  EXPECT_EQ(Get(*m_p), L"AQABAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
}

// The expected bytes are joined from one record per object, so the test pins the counts and the
// order of the layers. Points stand before shapes because a shape's record names its points by
// their index in that layer.
TEST_F(SketchData, TheStreamHoldsTheLayersInItsOwnOrder) {
  Access a(m_p);
  BuildDrawing(a.m_layers);
  CZELSketchLayers& l = a.m_layers;
  Stream golden;
  golden.u16(1).i32(0);
  golden.i32(1).add(Record(*l.labels.GetAt(0)));
  golden.i32(1).add(Record(*l.icons.GetAt(0)));
  golden.i32(5);
  for (int i = 0; i < 5; ++i) golden.add(Record(*l.points.GetAt(i)));
  golden.i32(2).add(Record(*l.shapes.GetAt(0))).add(Record(*l.shapes.GetAt(1)));
  golden.i32(2).add(Record(*l.textBoxes.GetAt(0))).add(Record(*l.textBoxes.GetAt(1)));
  golden.i32(1).add(Record(*l.predrawn.GetAt(0)));
  EXPECT_EQ(Hex(Unbase64(Get(*m_p))), Hex(golden.b));
}

// Equal text alone would not show that the loaded objects are linked properly, so the pointers
// between shapes, points and group are checked as well.
TEST_F(SketchData, GetPutGetGivesTheSameTextAndTheSameDrawing) {
  BuildDrawing(Access(m_p).m_layers);
  const std::wstring text = Get(*m_p);
  auto* q = new CZELSketchCtrl;
  q->SetData(text.c_str());
  EXPECT_EQ(Get(*q), text);
  Access b(q);
  CZELSketchLayers& l = b.m_layers;
  ASSERT_EQ(l.points.GetCount(), 5);
  ASSERT_EQ(l.shapes.GetCount(), 2);
  for (int s = 0; s < 2; ++s) {
    CZELSketchShape* pShape = l.shapes.GetAt(s);
    EXPECT_EQ(pShape->GetLayerIndex(), s);
    for (int i = 0; i < pShape->GetPointCount(); ++i)
      EXPECT_EQ(pShape->GetPointAt(i)->m_pOwnerShape, pShape);
  }
  EXPECT_TRUE(l.shapes.GetAt(0)->m_bClosed);
  // The room took points 0 to 2, so the wall starts at 3. The shape has to point at the layer's
  // own object, not at an equal copy.
  EXPECT_EQ(l.shapes.GetAt(1)->GetPointAt(0), l.points.GetAt(3));
  EXPECT_EQ(l.points.GetAt(4)->m_nLineArrow, SKETCH_ARROW_END);
  EXPECT_EQ(l.points.GetAt(1)->m_nLineType, SKETCH_LINE_CURVE);
  EXPECT_STREQ(l.labels.GetAt(0)->GetText(), L"Kitchen");
  EXPECT_STREQ(l.icons.GetAt(0)->m_strIconName, L"tree");
  // A text box without a font must stay without one; a default font made on loading would change
  // the next text.
  EXPECT_EQ(l.textBoxes.GetAt(0)->m_pFont, nullptr);
  ASSERT_NE(l.textBoxes.GetAt(1)->m_pFont, nullptr);
  EXPECT_EQ(l.textBoxes.GetAt(1)->m_pFont->GetStyle(), Gdiplus::FontStyleBold);
  ASSERT_EQ(l.predrawn.GetCount(), 1);
  CZELSketchPredrawnObject* pGroup = l.predrawn.GetAt(0);
  EXPECT_STREQ(pGroup->m_strName, L"Stairs");
  ASSERT_EQ(pGroup->GetObjectCount(), 2);
  auto* pInner = static_cast<CZELSketchShape*>(pGroup->GetObjectAt(0));
  ASSERT_EQ(pInner->GetPointCount(), 2);
  // The shape inside the group finds its points in the group's own list, not in the drawing's
  // points layer.
  EXPECT_EQ(pInner->GetPointAt(0), pGroup->m_points.GetAt(0));
  EXPECT_EQ(pInner->GetPointAt(0)->m_fX, 300.0f);
  q->ExternalRelease();
}

TEST_F(SketchData, APutReplacesTheDrawingAndResetsViewSelectionAndHistory) {
  Access a(m_p);
  BuildDrawing(a.m_layers);
  // Taken before the state below is changed, so the put has to bring back exactly two shapes and
  // five points, without the shape started further down.
  const std::wstring text = Get(*m_p);
  a.m_selection.Add(a.m_layers.shapes.GetAt(0));
  a.m_pHotObject = a.m_layers.labels.GetAt(0);
  a.m_fZoom = 2.0f;
  a.m_ptCursor.m_fLineWidth = 6.0f;
  a.m_ptCursor.m_nLineArrow = SKETCH_ARROW_START;
  // A started shape with two points gives the undo history a step and leaves a current shape, both
  // of which the put must clear.
  m_p->StartShape();
  m_p->AddPointToCurrentShape(CZELSketchPoint(1, 1), FALSE);
  m_p->AddPointToCurrentShape(CZELSketchPoint(2, 1), FALSE);
  ASSERT_TRUE(a.m_undo.CanUndo());
  auto* pDefinition = new CZELSketchPredrawnObject;
  m_p->AddPredrawnDefinition(pDefinition);
  // Cleared so that the modified flag seen afterwards can only come from SetData.
  m_p->SetModifiedFlag(FALSE);

  m_p->SetData(text.c_str());
  EXPECT_EQ(a.m_layers.shapes.GetCount(), 2);
  EXPECT_EQ(a.m_layers.points.GetCount(), 5);
  EXPECT_EQ(a.m_selection.GetCount(), 0);
  EXPECT_EQ(a.m_pHotObject, nullptr) << "it named an object of the old drawing";
  EXPECT_FALSE(a.m_undo.CanUndo());
  EXPECT_FALSE(a.m_undo.CanRedo());
  // -1 stands for no shape under way.
  EXPECT_EQ(a.m_nCurrentShape, -1);
  EXPECT_EQ(a.m_fZoom, 1.0f);
  EXPECT_EQ(a.m_ptCursor.m_fLineWidth, 2.0f);
  EXPECT_EQ(a.m_ptCursor.m_nLineArrow, SKETCH_ARROW_NONE);
  EXPECT_EQ(a.m_nTool, TOOL_DRAW_SHAPE) << "the tool stays";
  // The library of definitions belongs to the control and not to the drawing, so the same entry is
  // still there after the put.
  ASSERT_EQ(a.m_predrawnLibrary.GetCount(), 1);
  EXPECT_EQ(a.m_predrawnLibrary.GetAt(0), pDefinition);
  EXPECT_TRUE(m_p->IsModified());
  EXPECT_EQ(Get(*m_p), text);
  // The edit box fonts are usable after a put as well: both Arial and of one height, differing in
  // weight.
  LOGFONTW lf = {}, lfBold = {};
  a.m_fontEditBox.GetLogFont(&lf);
  a.m_fontEditBoxBold.GetLogFont(&lfBold);
  EXPECT_STREQ(lf.lfFaceName, L"Arial");
  EXPECT_STREQ(lfBold.lfFaceName, L"Arial");
  EXPECT_EQ(lfBold.lfWeight, FW_BOLD);
  EXPECT_EQ(lfBold.lfHeight, lf.lfHeight);
}

TEST_F(SketchData, AnEmptyOrNullTextClearsTheDrawing) {
  for (LPCWSTR text : {static_cast<LPCWSTR>(nullptr), L""}) {
    Access a(m_p);
    // Built again on each pass, since the put of the pass before has emptied the layers.
    BuildDrawing(a.m_layers);
    // Page size 1 is set first, so the 0 and the height of 343 expected below show that the put
    // resets the page too.
    m_p->SetPageSize(1);
    m_p->SetModifiedFlag(FALSE);
    m_p->SetData(text);
    EXPECT_EQ(a.m_layers.points.GetCount() + a.m_layers.shapes.GetCount() +
                  a.m_layers.labels.GetCount() + a.m_layers.predrawn.GetCount(),
              0);
    EXPECT_EQ(a.m_nPageSize, 0);
    EXPECT_EQ(a.m_fPageHeight, 343.0f);
    EXPECT_TRUE(m_p->IsModified());
    EXPECT_EQ(Get(*m_p), L"AQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  }
}

// The height follows from the stored number, and the other two from the height: the grid ends 8
// above the page's end and the scroll size is 10 more, as in 743, 735 and 753. A number outside
// the list, such as 7 or -1, leaves no selection and gets the measures of page size 0.
TEST_F(SketchData, PageSizeFromTheStream) {
  struct Case {
    int stored;
    int list;  // the page list's selection, -1 for none
    float page, grid;
    LONG scroll;
  } cases[] = {
      {1, 1, 743.0f, 735.0f, 753},
      {0, 0, 343.0f, 335.0f, 353},
      {7, -1, 343.0f, 335.0f, 353},
      {-1, -1, 343.0f, 335.0f, 353},
  };
  Access a(m_p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const Bytes bytes = Stream().u16(1).i32(c.stored).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).b;
    m_p->SetData(Base64(bytes).c_str());
    EXPECT_EQ(a.m_nPageSize, c.list);
    EXPECT_EQ(a.m_fPageHeight, c.page);
    EXPECT_EQ(a.m_fGridBottom, c.grid);
    EXPECT_EQ(a.m_sizeScroll.cy, c.scroll);
    EXPECT_EQ(a.m_sizeScroll.cx, 593);
    // A list without a selection is written as -1.
    const Bytes back = Unbase64(Get(*m_p));
    ASSERT_EQ(back.size(), 30u);
    // Bytes 2 to 5 are the page size, after the two of the version. A stored 7 therefore comes
    // back as -1 and is not kept.
    EXPECT_EQ(Hex(Bytes(back.begin() + 2, back.begin() + 6)), Hex(Stream().i32(c.list).b));
  }
}

TEST_F(SketchData, EveryVersionReadsAsTheFirst) {
  BuildDrawing(Access(m_p).m_layers);
  const std::wstring text = Get(*m_p);
  for (WORD version : {WORD{0}, WORD{2}, WORD{0xFFFF}}) {
    Bytes bytes = Unbase64(text);
    // The version is the first two bytes, low byte first. A get writes 1 again whatever was read,
    // so the text equals the original and not the altered one.
    bytes[0] = static_cast<BYTE>(version);
    bytes[1] = static_cast<BYTE>(version >> 8);
    auto* q = new CZELSketchCtrl;
    q->SetData(Base64(bytes).c_str());
    EXPECT_EQ(Get(*q), text) << version;
    q->ExternalRelease();
  }
}

TEST_F(SketchData, CharactersOutsideTheAlphabetAreSkipped) {
  BuildDrawing(Access(m_p).m_layers);
  const std::wstring text = Get(*m_p);
  // More than 200 characters make at least three lines of 76, so breaks fall inside the data and
  // not just at its end.
  ASSERT_GT(text.size(), 200u);
  // Lines of 76 characters, as mail and many encoders break them.
  std::wstring broken;
  for (size_t i = 0; i < text.size(); i += 76) broken += text.substr(i, 76) + L"\r\n";
  // Spaces, and characters beyond ASCII that a code page could map to
  // letters (a full-width "A", a Latin "a" with a ring).
  std::wstring noisy = L" \t" + text;
  // With the two blanks in front, position 10 is eight characters into the text. A letter made out
  // of either character would shift all the bits after it.
  noisy.insert(10, L"\xFF21\x00E5 ");
  for (const std::wstring& t : {broken, noisy}) {
    auto* q = new CZELSketchCtrl;
    q->SetData(t.c_str());
    EXPECT_EQ(Get(*q), text);
    q->ExternalRelease();
  }
}

TEST_F(SketchData, APointReferenceBeyondThePointsLayerIsSkipped) {
  Stream s;
  s.u16(1).i32(0).i32(0).i32(0).i32(3);
  for (int i = 0; i < 3; ++i) s.i32(i).u8(0).u8(1).f32(2).f32(10.0f * i).f32(5).u8(0);
  // One open shape with zero bounds that names points 0, 5, 2 and 3, where three points exist.
  // Index 3 is the first one out of range. The skipped references must still be read, or the two
  // zero counts that follow would be taken from the wrong place.
  s.i32(1).i32(0).u8(0).f32(0).f32(0).f32(0).f32(0).i32(4).i32(0).i32(5).i32(2).i32(3);
  s.i32(0).i32(0);
  m_p->SetData(Base64(s.b).c_str());
  Access a(m_p);
  ASSERT_EQ(a.m_layers.shapes.GetCount(), 1);
  CZELSketchShape* pShape = a.m_layers.shapes.GetAt(0);
  ASSERT_EQ(pShape->GetPointCount(), 2);
  EXPECT_EQ(pShape->GetPointAt(0), a.m_layers.points.GetAt(0));
  EXPECT_EQ(pShape->GetPointAt(1), a.m_layers.points.GetAt(2));
  // No reference names point 1, so it stays in the layer without an owner.
  EXPECT_EQ(a.m_layers.points.GetAt(1)->m_pOwnerShape, nullptr);
}

TEST_F(SketchData, TwoShapesNamingOnePointDoNotShareIt) {
  Stream s;
  s.u16(1).i32(0).i32(0).i32(0).i32(2);
  for (int i = 0; i < 2; ++i) s.i32(i).u8(0).u8(1).f32(2).f32(10.0f * i).f32(5).u8(0);
  s.i32(2);
  // The first shape names points 0, 1 and 0 again, the second 1 and 0. A point goes to the first
  // shape that claims it and only once, which leaves counts of 2 and 0.
  s.i32(0).u8(0).f32(0).f32(0).f32(0).f32(0).i32(3).i32(0).i32(1).i32(0);
  s.i32(1).u8(0).f32(0).f32(0).f32(0).f32(0).i32(2).i32(1).i32(0);
  s.i32(0).i32(0);
  m_p->SetData(Base64(s.b).c_str());
  Access a(m_p);
  ASSERT_EQ(a.m_layers.shapes.GetCount(), 2);
  EXPECT_EQ(a.m_layers.shapes.GetAt(0)->GetPointCount(), 2);
  EXPECT_EQ(a.m_layers.shapes.GetAt(1)->GetPointCount(), 0);
  // Deleting the first shape's points with it leaves the second nothing
  // to follow.
  a.m_layers.shapes.RemoveAt(0, TRUE);
  a.m_layers.points.DeleteAll();
  // The second shape has moved down to index 0.
  EXPECT_EQ(a.m_layers.shapes.GetAt(0)->GetPointCount(), 0);
}

TEST_F(SketchData, AShortStreamKeepsWhatWasReadBeforeItsEnd) {
  BuildDrawing(Access(m_p).m_layers);
  const Bytes whole = Unbase64(Get(*m_p));
  const size_t label = Record(*Access(m_p).m_layers.labels.GetAt(0)).size();
  const size_t icon = Record(*Access(m_p).m_layers.icons.GetAt(0)).size();
  // Offset of the first point record: 6 bytes of version and page size, then the label count, the
  // label, the icon count, the icon and the point count.
  const size_t pointsAt = 6 + 4 + label + 4 + icon + 4;
  // A record that has at least one byte is made, and one with none is not. A point takes 19 bytes,
  // so 19 * 2 + 3 gives two whole points and a third from 3 bytes. The last row stops 10 bytes
  // into the first shape, so the second of the two promised shapes is missing.
  struct Case {
    size_t length;
    int labels, icons, points, shapes;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {5, 0, 0, 0, 0},
      {10, 0, 0, 0, 0},  // a count with no byte after it
      {11, 1, 0, 0, 0},  // a label made of one byte and zeros
      {pointsAt, 1, 1, 0, 0},
      {pointsAt + 19 * 2, 1, 1, 2, 0},
      {pointsAt + 19 * 2 + 3, 1, 1, 3, 0},
      {pointsAt + 19 * 5 + 4 + 10, 1, 1, 5, 1},
  };
  Access a(m_p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    m_p->SetData(Base64(Bytes(whole.begin(), whole.begin() + c.length)).c_str());
    EXPECT_EQ(a.m_layers.labels.GetCount(), c.labels);
    EXPECT_EQ(a.m_layers.icons.GetCount(), c.icons);
    EXPECT_EQ(a.m_layers.points.GetCount(), c.points);
    EXPECT_EQ(a.m_layers.shapes.GetCount(), c.shapes);
    EXPECT_EQ(a.m_layers.textBoxes.GetCount(), 0);
    EXPECT_EQ(a.m_layers.predrawn.GetCount(), 0);
  }
  // The label cut after its position keeps a usable font.
  m_p->SetData(Base64(Bytes(whole.begin(), whole.begin() + 20)).c_str());
  ASSERT_EQ(a.m_layers.labels.GetCount(), 1);
  EXPECT_NE(a.m_layers.labels.GetAt(0)->m_font.GetSafeHandle(), nullptr);
  EXPECT_EQ(a.m_layers.labels.GetAt(0)->m_fAnchorX, 40.0f);
}

TEST_F(SketchData, AHugeCountOnAShortStreamMakesNoMoreThanTheBytesHold) {
  // Two billion labels promised, 300 bytes given.
  Bytes bytes = Stream().u16(1).i32(0).i32(0x7FFFFFFF).b;
  // A label of zeros takes 121 bytes: two use 242 of the 300, and the 58 left begin the third. The
  // loop must stop at the end of the bytes, not at the count.
  bytes.resize(bytes.size() + 300, 0);
  m_p->SetData(Base64(bytes).c_str());
  EXPECT_EQ(Access(m_p).m_layers.labels.GetCount(), 3);  // 300 / 121, rounded up
}

TEST_F(SketchData, AGetEndsADrawShapeShapeOfOnePoint) {
  Access a(m_p);
  ASSERT_EQ(a.m_nTool, TOOL_DRAW_SHAPE);
  m_p->StartShape();
  m_p->AddPointToCurrentShape(CZELSketchPoint(20, 20), TRUE);
  EXPECT_EQ(Get(*m_p), L"AQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  EXPECT_EQ(a.m_nCurrentShape, -1);
  EXPECT_FALSE(a.m_undo.CanUndo()) << "the shape's step went with it";

  // Two points stay a shape.
  m_p->StartShape();
  m_p->AddPointToCurrentShape(CZELSketchPoint(20, 20), TRUE);
  m_p->AddPointToCurrentShape(CZELSketchPoint(40, 20), FALSE);
  const Bytes bytes = Unbase64(Get(*m_p));
  EXPECT_EQ(a.m_layers.shapes.GetCount(), 1);
  // 30 bytes of header and counts, two points of 19, and a shape of 25 plus two 4-byte references:
  // 101 in all.
  EXPECT_EQ(bytes.size(), 30u + 2 * 19 + 25 + 8);

  // Another tool leaves a shape under way as it is.
  m_p->SetTool(TOOL_DRAW_LINE);
  m_p->StartShape();
  m_p->AddPointToCurrentShape(CZELSketchPoint(60, 20), FALSE);
  // Called only for its effect on the drawing; the one-point shape of the line tool must survive
  // it.
  Get(*m_p);
  EXPECT_EQ(a.m_layers.shapes.GetCount(), 2);
  EXPECT_EQ(a.m_nCurrentShape, 1);
}

// Through the dispatch table, as a host calls it.
TEST_F(SketchData, DataIsDispatchMemberOne) {
  // FALSE asks for the interface without adding a reference.
  zel::testing::DispatchDriver d(m_p->GetIDispatch(FALSE));
  DISPID id = 0;
  ASSERT_EQ(d.IdOfName(L"Data", &id), S_OK);
  EXPECT_EQ(id, 1);
  BuildDrawing(Access(m_p).m_layers);
  const std::wstring text = Get(*m_p);
  // Empties the drawing first, so the five points below can only come from the put through
  // dispatch.
  m_p->SetData(nullptr);
  ASSERT_TRUE(d.SetProperty(L"Data", text).ok());
  EXPECT_EQ(Access(m_p).m_layers.points.GetCount(), 5);
  EXPECT_EQ(d.GetProperty(L"Data").Text(), text);
}

}  // namespace
