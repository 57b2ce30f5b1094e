// The Sketch's methods called by name through IDispatch on controls made in
// the test process without a window: the object clipboard shared by the
// controls of the process (objects deleted while listed included), Undo,
// SelectAll and the output to a device context, a BMP file and a metafile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "SketchDrawingFixture.h"
#include "SketchFiles.h"
#include "controls/sketch/ZELSketchObjectClipboard.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/PrintedPages.h"
#include "zel/testing/TempDir.h"

// Initializing a namespace-scope variable registers the environment before the tests run.
// GoogleTest takes ownership of the object, so it must not be deleted here.
static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using zel::testing::DispatchDriver;
using zel::testing::DispResult;

class SketchMethods : public SketchDrawing {
 protected:
  void SetUp() override {
    // The object clipboard belongs to the process, not to a control. What an earlier test copied
    // would otherwise still be listed and be pasted here.
    CZELSketchObjectClipboard::Get().RemoveAll();
    SketchDrawing::SetUp();
  }
  // Calls the method on the fixture's control unless another one is given. A failed ASSERT in this
  // helper returns from the helper alone; the test that called it goes on.
  void Call(const wchar_t* name, CZELSketchCtrl* p = nullptr) {
    DispatchDriver d((p ? p : m_p)->GetIDispatch(FALSE));
    ASSERT_TRUE(d.Call(name).ok()) << ::testing::PrintToString(std::wstring(name));
  }
  static CZELSketchRect Bounds(CZELSketchObject* p) {
    CZELSketchRect r;
    p->GetBounds(r);
    return r;
  }
  // A line from page (57, 47) to (157, 47), 2 units wide.
  void AddLine() { Shape({{57, 47}, {157, 47}}); }
  // The top-left a paste aims at on a control without a window: the
  // client point (0, 0), snapped, less half the list's size in grid steps.
  void PasteTarget(CZELSketchCtrl* p, const CZELSketchRect& list, float& x, float& y) {
    p->ClientToPage({0, 0}, x, y, TRUE);
    // The cast to int drops the fraction, so the shift is a whole number of 8-unit grid steps and
    // the target stays on the grid. A list 40 wide gives 20 / 8 = 2.5, cut to 2 steps, and moves
    // the target 16 units left, not 20.
    x -= static_cast<float>(static_cast<int>(list.Width * 0.5f / 8) * 8);
    y -= static_cast<float>(static_cast<int>(list.Height * 0.5f / 8) * 8);
  }
};

TEST_F(SketchMethods, CopyAndPasteTwiceTheSecondOneGridStepAway) {
  CZELSketchShape* s = Shape({{40, 48}, {72, 48}, {72, 64}}, true);
  // One point gets another line type and one another width, so that the loop below notices a paste
  // that loses the attributes of single points.
  Named('b')->m_nLineType = SKETCH_LINE_CURVE;
  Named('c')->m_fLineWidth = 4.0f;
  m_a->m_nTool = TOOL_SELECT;
  S().Add(s);
  Call(L"Copy");
  EXPECT_EQ(S().GetCount(), 1) << "Copy leaves the selection";
  // 2 is also the count of an untouched history, as UndoAndRedoOnAFreshControlDoNothing finds, so
  // Copy has recorded no step.
  EXPECT_EQ(H().GetCount(), 2) << "and the drawing";

  // The direction of the second paste's step is random. The seed is set before the first paste so
  // that the replay on pOther below can start from the same state.
  std::srand(7);
  Call(L"Paste");
  ASSERT_EQ(L().shapes.GetCount(), 2);
  // Three points of the source and three of the copy: a pasted shape brings points of its own.
  ASSERT_EQ(L().points.GetCount(), 6);
  CZELSketchShape* pFirst = L().shapes.GetAt(1);
  float x, y;
  PasteTarget(m_p, Bounds(s), x, y);
  EXPECT_EQ(Bounds(pFirst).X, x);
  EXPECT_EQ(Bounds(pFirst).Y, y);
  EXPECT_TRUE(pFirst->m_bClosed);
  ASSERT_EQ(pFirst->GetPointCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const CZELSketchPoint* pNew = pFirst->GetPointAt(i);
    const CZELSketchPoint* pOld = s->GetPointAt(i);
    EXPECT_NE(pNew, pOld);
    EXPECT_EQ(pNew->m_pOwnerShape, pFirst);
    EXPECT_TRUE(m_a->m_layers.points.Holds(pNew));
    // Each point has moved by the same distance as the shape's left edge, which was at 40, so the
    // copy keeps its form.
    EXPECT_EQ(pNew->m_fX - pOld->m_fX, x - 40.0f);
    EXPECT_EQ(pNew->m_nLineType, pOld->m_nLineType);
    EXPECT_EQ(pNew->m_fLineWidth, pOld->m_fLineWidth);
  }
  EXPECT_EQ(Bounds(s).X, 40.0f) << "the source stays";
  ASSERT_EQ(S().GetCount(), 1);
  EXPECT_EQ(S().GetAt(0), pFirst);
  EXPECT_FALSE(s->IsSelected());

  Call(L"Paste");
  ASSERT_EQ(L().shapes.GetCount(), 3);
  const CZELSketchRect second = Bounds(L().shapes.GetAt(2));
  // The sign of the step depends on the random numbers, so only its size is checked: one grid step
  // of 8 units on either axis.
  EXPECT_EQ(std::abs(second.X - x), 8.0f);
  EXPECT_EQ(std::abs(second.Y - y), 8.0f);
  EXPECT_EQ(Steps(), 2);

  // The same seed walks the same way.
  CZELSketchCtrl* pOther = new CZELSketchCtrl;
  std::srand(7);
  // pOther has had no paste yet, so its two pastes repeat the sequence seen above: the first at
  // the target, the second one random step away.
  Call(L"Paste", pOther);
  Call(L"Paste", pOther);
  CZELSketchCtrlTestAccess other(pOther);
  ASSERT_EQ(other.m_layers.shapes.GetCount(), 2);
  EXPECT_EQ(Bounds(other.m_layers.shapes.GetAt(1)).X, second.X);
  EXPECT_EQ(Bounds(other.m_layers.shapes.GetAt(1)).Y, second.Y);
  // The selection is emptied while the objects in it still exist. ExternalRelease then gives up
  // the reference held since new, and neither pOther nor the accessor may be used afterwards.
  other.m_selection.RemoveAll(FALSE);
  pOther->ExternalRelease();

  // One undo takes one paste with its points.
  Call(L"Undo");
  // The second paste had brought the drawing to 3 shapes and 9 points. A single Undo has to take
  // back both the shape and its 3 points.
  EXPECT_EQ(L().shapes.GetCount(), 2);
  EXPECT_EQ(L().points.GetCount(), 6);
  Call(L"Redo");
  EXPECT_EQ(L().shapes.GetCount(), 3);
}

TEST_F(SketchMethods, PointsCopiedWithEditPointsPasteNothing) {
  Shape({{40, 48}, {72, 48}});
  m_a->m_nTool = TOOL_EDIT_POINTS;
  S().Add(Named('a'));
  S().Add(Named('b'));
  Call(L"Copy");
  // With Edit Points the two selected points are listed themselves, not the shape that owns them,
  // and Paste makes no copies of bare points.
  EXPECT_EQ(CZELSketchObjectClipboard::Get().GetCount(), 2);
  Call(L"Paste");
  EXPECT_EQ(L().points.GetCount(), 2);
  EXPECT_EQ(L().shapes.GetCount(), 1);
  EXPECT_EQ(S().GetCount(), 0) << "the selection is cleared all the same";
  EXPECT_FALSE(Named('a')->IsSelected());
  // A paste that adds nothing must not leave an empty step for the user to undo.
  EXPECT_FALSE(H().CanUndo());
}

TEST_F(SketchMethods, OnlyShapesLabelsAndIconsArePastedIntoAnotherControl) {
  CZELSketchShape* s = Shape({{40, 48}, {72, 48}});
  auto* pLabel = new CZELSketchLabel;
  pLabel->SetText(L"Kitchen");
  L().labels.Add(pLabel);
  auto* pIcon = new CZELSketchIcon;
  L().icons.Add(pIcon);
  auto* pBox = new CZELSketchTextBox;
  L().textBoxes.Add(pBox);
  auto* pGroup = new CZELSketchPredrawnObject;
  L().predrawn.Add(pGroup);
  m_a->m_nTool = TOOL_SELECT;
  for (CZELSketchObject* p : std::vector<CZELSketchObject*>{pBox, pLabel, s, pGroup, pIcon})
    S().Add(p);
  Call(L"Copy");
  // All five objects are listed whatever their kind. The choice is made by Paste, which leaves out
  // the text box and the predrawn object, so three copies end up selected in the other control.
  EXPECT_EQ(CZELSketchObjectClipboard::Get().GetCount(), 5);

  CZELSketchCtrl* pOther = new CZELSketchCtrl;
  {
    CZELSketchCtrlTestAccess b(pOther);
    Call(L"Paste", pOther);
    EXPECT_EQ(b.m_layers.shapes.GetCount(), 1);
    EXPECT_EQ(b.m_layers.points.GetCount(), 2);
    ASSERT_EQ(b.m_layers.labels.GetCount(), 1);
    EXPECT_EQ(b.m_layers.icons.GetCount(), 1);
    EXPECT_EQ(b.m_layers.textBoxes.GetCount(), 0);
    EXPECT_EQ(b.m_layers.predrawn.GetCount(), 0);
    EXPECT_EQ(b.m_selection.GetCount(), 3);
    CZELSketchLabel* pCopy = b.m_layers.labels.GetAt(0);
    EXPECT_NE(pCopy, pLabel);
    EXPECT_STREQ(pCopy->GetText(), L"Kitchen");
    // Independent: moving the copies leaves the originals.
    b.m_selection.OffsetAll(100, 100);
    EXPECT_EQ(Bounds(s).X, 40.0f);
    // The copy needs points of its own. If Paste handed over the source's points, their owner
    // would now be the copy and the move above would have shifted the source too.
    EXPECT_EQ(Named('a')->m_pOwnerShape, s);
    b.m_selection.RemoveAll(FALSE);
  }
  pOther->ExternalRelease();
  EXPECT_EQ(L().shapes.GetCount(), 1);
  // Destroying pOther deleted the copies, which were never listed. The five originals remain on
  // the list and can be pasted again.
  EXPECT_EQ(CZELSketchObjectClipboard::Get().GetCount(), 5);
}

TEST_F(SketchMethods, CutIsOneStepAndItsObjectsStillPaste) {
  CZELSketchShape* s = Shape({{40, 48}, {72, 48}});
  auto* pLabel = new CZELSketchLabel;
  L().labels.Add(pLabel);
  m_a->m_nTool = TOOL_SELECT;
  S().Add(s);
  S().Add(pLabel);
  Call(L"Cut");
  // The shape's two points go with it although only the shape and the label were selected.
  EXPECT_EQ(L().shapes.GetCount() + L().points.GetCount() + L().labels.GetCount(), 0);
  EXPECT_EQ(S().GetCount(), 0);
  EXPECT_FALSE(s->IsSelected());
  // Removing a shape, its points and a label counts as one step, so one Undo brings all of them
  // back.
  EXPECT_EQ(Steps(), 1);
  Call(L"Paste");
  EXPECT_EQ(L().shapes.GetCount(), 1) << "held by the history, the cut objects paste";
  EXPECT_EQ(L().labels.GetCount(), 1);
  // The first Undo takes back the paste, the second the cut. The cut returns the very objects it
  // removed, which is why the pointers s and pLabel are compared below and not just the counts.
  Call(L"Undo");
  Call(L"Undo");
  ASSERT_EQ(L().shapes.GetCount(), 1);
  EXPECT_EQ(L().shapes.GetAt(0), s);
  EXPECT_EQ(L().labels.GetAt(0), pLabel);
  EXPECT_EQ(L().points.GetCount(), 2);
  Call(L"Paste");
  EXPECT_EQ(L().shapes.GetCount(), 2);
  EXPECT_EQ(L().points.GetCount(), 4);

  // With Edit Points a cut takes the selected segment.
  m_a->m_nTool = TOOL_EDIT_POINTS;
  // Paste has left its copies selected. They have to go before the two ends of the segment are
  // selected.
  S().RemoveAll(TRUE);
  S().Add(Named('a'));
  S().Add(Named('b'));
  Call(L"Cut");
  // There were 2 shapes and 4 points. A shape whose only segment is cut disappears with both its
  // points, and the other shape keeps its own.
  EXPECT_EQ(L().shapes.GetCount(), 1);
  EXPECT_EQ(L().points.GetCount(), 2);
}

// Whatever deletes a listed object takes it off the list: the control that
// owns it, a history step dropped whole, a later edit discarding an undone
// paste, a new drawing.
TEST_F(SketchMethods, ObjectsDeletedWhileListedAreNotPasted) {
  auto& clipboard = CZELSketchObjectClipboard::Get();
  {
    CZELSketchCtrl* pOther = new CZELSketchCtrl;
    CZELSketchCtrlTestAccess b(pOther);
    // A shape without points is enough here, since the list holds the shape itself.
    auto* s = new CZELSketchShape;
    b.m_layers.shapes.Add(s);
    b.m_nTool = TOOL_SELECT;
    b.m_selection.Add(s);
    Call(L"Copy", pOther);
    b.m_selection.RemoveAll(FALSE);
    pOther->ExternalRelease();
  }
  EXPECT_EQ(clipboard.GetCount(), 0);
  Call(L"Paste");
  EXPECT_EQ(L().shapes.GetCount(), 0);

  CZELSketchShape* s = Shape({{40, 48}, {72, 48}});
  m_a->m_nTool = TOOL_SELECT;
  S().Add(s);
  // After the cut the shape lives on only in the history, and the list merely points to it. It can
  // be pasted for as long as the step that removed it exists.
  Call(L"Cut");
  ASSERT_EQ(clipboard.GetCount(), 1);
  H().DiscardLastStep();  // the removals owned the shape and its points
  EXPECT_EQ(clipboard.GetCount(), 0);
  Call(L"Paste");
  EXPECT_EQ(L().shapes.GetCount(), 0);

  // The copy of a pasted object, the paste undone and then discarded.
  auto* pLabel = new CZELSketchLabel;
  L().labels.Add(pLabel);
  S().Add(pLabel);
  Call(L"Copy");
  Call(L"Paste");
  // A paste selects what it made, so the Copy that follows lists the pasted label in place of
  // pLabel.
  CZELSketchObject* pPasted = S().GetAt(0);
  ASSERT_NE(pPasted, pLabel);
  Call(L"Copy");
  Call(L"Undo");
  ASSERT_EQ(clipboard.GetCount(), 1) << "an undone paste still holds its objects";
  // Recording a new action after an Undo discards the steps that could be redone. The undone paste
  // is one of them and the last owner of the pasted label, so the label is deleted and leaves the
  // list.
  H().AddAction(new CZELSketchActionMoveObject(pLabel, 1, 1));
  EXPECT_EQ(clipboard.GetCount(), 0);
  Call(L"Paste");
  EXPECT_EQ(L().labels.GetCount(), 1);

  S().RemoveAll(TRUE);
  S().Add(pLabel);
  Call(L"Copy");
  // Resetting the drawing deletes its objects, so pLabel must not be used from here on.
  m_p->ResetDrawing();
  EXPECT_EQ(clipboard.GetCount(), 0);
  Call(L"Paste");
  EXPECT_EQ(L().labels.GetCount(), 0);

  // A drawing put through Data replaces the listed objects.
  DispatchDriver d(m_p->GetIDispatch(FALSE));
  // The drawing has just been reset, so this is the Data of an empty one. Putting it back later
  // replaces the line with nothing.
  const DispResult empty = d.GetProperty(L"Data");
  ASSERT_TRUE(empty.ok());
  AddLine();
  m_a->m_nTool = TOOL_SELECT;
  S().Add(L().shapes.GetAt(0));
  Call(L"Copy");
  ASSERT_EQ(clipboard.GetCount(), 1);
  ASSERT_TRUE(d.SetProperty(L"Data", empty.Text()).ok());
  EXPECT_EQ(clipboard.GetCount(), 0);
  Call(L"Paste");
  EXPECT_EQ(L().shapes.GetCount(), 0);
}

TEST_F(SketchMethods, CopyWithoutASelectionKeepsTheList) {
  auto* pLabel = new CZELSketchLabel;
  L().labels.Add(pLabel);
  m_a->m_nTool = TOOL_SELECT;
  S().Add(pLabel);
  Call(L"Copy");
  S().RemoveAll(TRUE);
  // With nothing selected, Copy leaves the former list alone instead of emptying it.
  Call(L"Copy");
  EXPECT_EQ(CZELSketchObjectClipboard::Get().GetCount(), 1);
  EXPECT_FALSE(pLabel->IsSelected()) << "being listed is not being selected";
  CZELSketchObjectClipboard::Get().RemoveAll();
  S().Add(pLabel);
  Call(L"Paste");
  // This differs from a list that holds only points: there Paste adds nothing but still clears the
  // selection.
  EXPECT_EQ(S().GetAt(0), pLabel) << "an empty list leaves the selection";
}

TEST_F(SketchMethods, SelectAllSwitchesToSelectObjectsAndLeavesPointsOut) {
  Shape({{0, 0}, {10, 0}});
  Shape({{0, 20}, {10, 20}});
  auto* pLabel = new CZELSketchLabel;
  L().labels.Add(pLabel);
  auto* pIcon = new CZELSketchIcon;
  L().icons.Add(pIcon);
  auto* pBox = new CZELSketchTextBox;
  L().textBoxes.Add(pBox);
  auto* pGroup = new CZELSketchPredrawnObject;
  L().predrawn.Add(pGroup);
  EXPECT_EQ(m_a->m_nTool, TOOL_DRAW_SHAPE);
  Call(L"SelectAll");
  EXPECT_EQ(m_a->m_nTool, TOOL_SELECT);
  // The order goes by kind: labels, text boxes, icons, shapes, predrawn objects. Among the shapes
  // the one added last comes first. The four points are left out.
  const std::vector<CZELSketchObject*> expected = {
      pLabel, pBox, pIcon, L().shapes.GetAt(1), L().shapes.GetAt(0), pGroup};
  ASSERT_EQ(S().GetCount(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(S().GetAt(static_cast<int>(i)), expected[i]);
  EXPECT_FALSE(Named('a')->IsSelected());

  m_p->SetTool(TOOL_EDIT_POINTS);
  Call(L"SelectAll");
  // Edit Points is kept, since SelectAll then selects the points instead of the objects, again
  // with the last one first.
  EXPECT_EQ(m_a->m_nTool, TOOL_EDIT_POINTS);
  ASSERT_EQ(S().GetCount(), 4);
  EXPECT_EQ(S().GetAt(0), Named('d'));
  EXPECT_EQ(S().GetAt(3), Named('a'));
}

TEST_F(SketchMethods, UndoAndRedoOnAFreshControlDoNothing) {
  Call(L"Undo");
  Call(L"Redo");
  EXPECT_EQ(H().GetCount(), 2);
  EXPECT_EQ(H().GetPosition(), 1);
}

TEST_F(SketchMethods, DrawPaintsAtPageCoordinatesWhateverTheRectangleSays) {
  AddLine();
  zel::testing::DibTarget first(200, 100), second(200, 100);
  for (auto* t : {&first, &second}) t->Fill(0xFFFFFFFF);
  DispatchDriver d(m_p->GetIDispatch(FALSE));
  auto hdc = [](const zel::testing::DibTarget& t) {
    // Windows handles have only 32 significant bits, even in a 64-bit process, so passing one as a
    // long loses nothing.
    return static_cast<long>(reinterpret_cast<INT_PTR>(t.dc()));
  };
  ASSERT_TRUE(d.Call(L"Draw", {hdc(first), L"0,0,10,10"}).ok());
  ASSERT_TRUE(d.Call(L"Draw", {hdc(second), L"not a rectangle"}).ok());
  // A null device context is accepted as well: the call succeeds and draws nowhere.
  ASSERT_TRUE(d.Call(L"Draw", {0L, L""}).ok());
  // Pixels and page units coincide here. The line is 2 units wide around y = 47, so y = 52 is
  // clear of it, and x = 40 lies before its start at 57.
  EXPECT_EQ(first.Pixel(100, 47), RGB(0, 0, 0));
  EXPECT_EQ(first.Pixel(100, 52), RGB(255, 255, 255));
  EXPECT_EQ(first.Pixel(40, 47), RGB(255, 255, 255));
  int nDiffer = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) nDiffer += first.Pixel(x, y) != second.Pixel(x, y);
  EXPECT_EQ(nDiffer, 0);
  // The DC's state is given back.
  EXPECT_EQ(::GetMapMode(first.dc()), MM_TEXT);
}

// On a printer, display units are hundredths of an inch from the printable
// area's corner: the line from page (57, 47) to (157, 47) is printed there.
TEST_F(SketchMethods, DrawOntoAPrinterPrintsTheDrawingInDisplayUnits) {
  AddLine();
  const zel::testing::PrinterGeometry printer = zel::testing::DefaultPrinterGeometry();
  ASSERT_TRUE(printer.ok) << "no default printer: the run's queue is missing";
  const int nDpi = printer.dpi, nOffX = printer.offX, nOffY = printer.offY;
  ASSERT_GT(nDpi, 0);
  const std::wstring doc = zel::testing::PrintDocName(L"sketch");
  DispatchDriver d(m_p->GetIDispatch(FALSE));
  // The result is carried out of the callback, so that a callback that never ran fails the test
  // too.
  bool bCalled = false;
  ASSERT_TRUE(zel::testing::PrintOnePage(doc, [&](HDC hdc) {
    bCalled = d.Call(L"Draw", {static_cast<long>(reinterpret_cast<INT_PTR>(hdc)), L""}).ok();
    EXPECT_EQ(::GetMapMode(hdc), MM_TEXT);
  }));
  EXPECT_TRUE(bCalled);
  const zel::testing::PrintedJob job = zel::testing::ReadPrintedJob(doc);
  ASSERT_TRUE(job.ok()) << job.error;
  ASSERT_EQ(job.pages.size(), 1u);
  const zel::testing::PrintedPage& page = job.pages[0];
  // Hundredths of an inch to page pixels (96 a inch).
  auto px = [&](double fHundredths, int nOffset) {
    // The offset is in printer dots. At 600 dpi with an offset of 100 dots, 107 hundredths give
    // (1.07 + 0.1667) * 96 = 118.7, which the added 0.5 rounds to 119.
    return static_cast<int>((fHundredths / 100.0 + double(nOffset) / nDpi) * 96.0 + 0.5);
  };
  const int y = px(47, nOffY);
  int nDarkest = 255;
  // 107 is halfway between 57 and 157. Rounding can put the line a row higher or lower, so the
  // darkest of three rows counts.
  for (int dy = -1; dy <= 1; ++dy) nDarkest = std::min<int>(nDarkest, page.At(px(107, nOffX), y + dy));
  EXPECT_LT(nDarkest, 96) << "the line's middle";
  EXPECT_GT(page.At(px(107, nOffX), y + 8), 224) << "below the line";
  EXPECT_GT(page.At(px(40, nOffX), y), 224) << "left of its start";
  EXPECT_GT(page.At(px(175, nOffX), y), 224) << "right of its end";
  // Nothing else: no paper, grid or frame.
  const RECT rcInk = page.InkBounds(224);
  // The ends are widened by 2 units and another 2 pixels for rounding and soft edges. A frame, a
  // grid or the paper's edge would reach far beyond that, or make the ink higher than 8 pixels.
  EXPECT_GE(rcInk.left, px(55, nOffX) - 2);
  EXPECT_LE(rcInk.right, px(159, nOffX) + 2);
  EXPECT_LE(rcInk.bottom - rcInk.top, 8);
}

// A bitmap made for the printer's resolution and printed dot for dot has
// the drawing's size on paper: the line of 100 screen pixels is 100/96 inch.
TEST_F(SketchMethods, MakeBitmapForThePrintersResolutionPrintsAtTheDrawingsSize) {
  AddLine();
  const zel::testing::PrinterGeometry printer = zel::testing::DefaultPrinterGeometry();
  ASSERT_TRUE(printer.ok) << "no default printer: the run's queue is missing";
  const int nDpi = printer.dpi, nOffX = printer.offX, nOffY = printer.offY;
  // At 96 dpi the bitmap would not be scaled at all, and the test would prove nothing about the
  // resolution.
  ASSERT_GT(nDpi, 96);
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"printer.bmp";
  DispatchDriver d(m_p->GetIDispatch(FALSE));
  ASSERT_TRUE(d.Call(L"MakeBitmap", {path, static_cast<long>(nDpi)}).ok());
  sketch_test::BmpFile bmp(path);
  ASSERT_TRUE(bmp.ok);
  const std::wstring doc = zel::testing::PrintDocName(L"sketch-bitmap");
  ASSERT_TRUE(zel::testing::PrintOnePage(doc, [&](HDC hdc) {
    // The bitmap's info header follows the file header directly. Source and target have the same
    // size in StretchDIBits, so one bitmap pixel becomes one printer dot.
    const auto* pInfo = reinterpret_cast<const BITMAPINFO*>(bmp.bytes.data() +
                                                           sizeof(BITMAPFILEHEADER));
    ::StretchDIBits(hdc, 0, 0, bmp.Width(), bmp.Height(), 0, 0, bmp.Width(), bmp.Height(),
                    bmp.bytes.data() + bmp.offset, pInfo, DIB_RGB_COLORS, SRCCOPY);
  }));
  const zel::testing::PrintedJob job = zel::testing::ReadPrintedJob(doc);
  ASSERT_TRUE(job.ok()) << job.error;
  ASSERT_EQ(job.pages.size(), 1u);
  // The line's ink on the page, 96 pixels an inch.
  const RECT rcInk = job.pages[0].InkBounds(128);
  // At 600 dpi the line is 100 * 600 / 96 = 625 dots long, which read back at 96 pixels an inch is
  // 100 again.
  EXPECT_NEAR(rcInk.right - rcInk.left, 100, 3);
  // Page (57, 47) is bitmap pixel (50, 40) at the screen's scale.
  EXPECT_NEAR(rcInk.left, 50 + nOffX * 96 / nDpi, 3);
  EXPECT_NEAR((rcInk.top + rcInk.bottom) / 2, 40 + nOffY * 96 / nDpi, 3);
}

TEST_F(SketchMethods, MakeBitmapAtTheScreenResolutionAndAbove) {
  HDC hScreen = ::GetDC(nullptr);
  const int nDpi = ::GetDeviceCaps(hScreen, LOGPIXELSX);
  ::ReleaseDC(nullptr, hScreen);
  ASSERT_EQ(nDpi, 96) << "the sizes below are for a 96-dpi screen";
  AddLine();
  zel::testing::TempDir dir;
  DispatchDriver d(m_p->GetIDispatch(FALSE));
  // Sizes and test points scale with nDpi / 96. At 300 dpi the point (100, 40) becomes (312.5,
  // 125), cut to (312, 125), and at 48 dpi it is halved to (50, 20). Page size 1 changes the
  // height alone, from 336 to 736.
  struct Case {
    long nDpi;
    int nPage;
    int cx, cy;
    POINT ptLine;  // on the line, at the bitmap's scale
  } cases[] = {{96, 0, 576, 336, {100, 40}},
               {300, 0, 1800, 1050, {312, 125}},
               {96, 1, 576, 736, {100, 40}},
               {48, 0, 288, 168, {50, 20}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nDpi);
    m_a->m_nPageSize = k.nPage;
    const std::wstring path =
        dir / (std::to_wstring(k.nDpi) + L"-" + std::to_wstring(k.nPage) + L".bmp");
    ASSERT_TRUE(d.Call(L"MakeBitmap", {path, k.nDpi}).ok());
    sketch_test::BmpFile bmp(path);
    ASSERT_TRUE(bmp.ok);
    EXPECT_EQ(bmp.Width(), k.cx);
    EXPECT_EQ(bmp.Height(), k.cy);
    EXPECT_EQ(bmp.info.biBitCount, 24);
    EXPECT_EQ(bmp.Pixel(k.ptLine.x, k.ptLine.y), RGB(0, 0, 0));
    // The distance grows with the bitmap, 16 rows at 96 dpi and 52 at 300, so the point stays
    // clear of the line, which gets thicker as well.
    EXPECT_EQ(bmp.Pixel(k.ptLine.x, k.ptLine.y + k.cy / 20), RGB(255, 255, 255));
    EXPECT_EQ(bmp.Pixel(2, 2), RGB(255, 255, 255));
  }
  // No bitmap: a resolution of 0 or less, or a side past 16384 pixels.
  m_a->m_nPageSize = 1;
  // At 2200 dpi the taller page would be 736 * 2200 / 96 = 16866 pixels high, past the limit,
  // while its width of 13200 would pass. The call itself succeeds in all three cases; only the
  // absence of the file tells.
  for (long nBad : {0L, -96L, 2200L}) {
    const std::wstring path = dir / (L"bad" + std::to_wstring(nBad) + L".bmp");
    ASSERT_TRUE(d.Call(L"MakeBitmap", {path, nBad}).ok());
    EXPECT_EQ(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << nBad;
  }
}

TEST_F(SketchMethods, MakeMetaFileRecordsEitherPaintingOrder) {
  AddLine();
  auto* pLabel = new CZELSketchLabel;
  pLabel->SetText(L"A");
  L().labels.Add(pLabel);
  zel::testing::TempDir dir;
  DispatchDriver d(m_p->GetIDispatch(FALSE));
  std::vector<WORD> plus[2], direct[2];
  for (long nPdf : {0L, 1L}) {
    const std::wstring path = dir / (L"m" + std::to_wstring(nPdf) + L".emf");
    ASSERT_TRUE(d.Call(L"MakeMetaFile", {path, nPdf}).ok());
    std::vector<DWORD> emf;
    sketch_test::EmfRecordTypes(path, &emf, &plus[nPdf]);
    ASSERT_FALSE(emf.empty());
    EXPECT_EQ(emf.front(), static_cast<DWORD>(EMR_HEADER));
    // The end record shows that the metafile was closed and written completely.
    EXPECT_EQ(emf.back(), static_cast<DWORD>(EMR_EOF));
    EXPECT_FALSE(plus[nPdf].empty()) << "EMF+ records";
    const std::wstring same = dir / (L"r" + std::to_wstring(nPdf) + L".emf");
    // The same drawing recorded directly has to give the same sequence of EMF+ records, which
    // shows that the method passes its number on as the flag.
    ASSERT_TRUE(m_p->RecordMetafile(same.c_str(), nPdf != 0));
    sketch_test::EmfRecordTypes(same, nullptr, &direct[nPdf]);
    EXPECT_EQ(plus[nPdf], direct[nPdf]);
  }
  EXPECT_NE(plus[0], plus[1]) << "nPDF selects the export order";
}

}  // namespace
