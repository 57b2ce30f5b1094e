// The EditTable's painting, captured into 32-bit DIBs through the control's
// own paint path (WM_PRINTCLIENT) or its painters and probed at pixels: band
// colours, frozen panes, the focus frame, merged blocks, the invalid
// rectangle, sort arrows, check boxes, push buttons, text and flashing.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/edittable/CellPainter.h"
#include "controls/edittable/tests/EditTableFixture.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"

using namespace edittable_test;
using zel::testing::DibTarget;

namespace {

// The probe colour: the tests give it to one thing and then look for its exact pixels.
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Gives the tests a grid whose geometry can be worked out by hand: 40 by 20 cells from the client
// corner, header row and column included. Pixel positions in the tests are therefore plain
// multiples of these sizes.
class EditTablePaint : public EditTableTest {
 protected:
  void SetUp() override {
    EditTableTest::SetUp();
    // An ASSERT that fails inside the base SetUp returns from that function alone, so this one has
    // to stop by itself before it uses a control that may not exist.
    if (HasFatalFailure()) return;
    m_window = ::GetSysColor(COLOR_WINDOW);
    m_face = ::GetSysColor(COLOR_3DFACE);
    ASSERT_NE(m_window, m_face) << "the tests tell the two apart";
  }
  // SetWindowPos takes the size of the whole window, so the borders are added to the wanted client
  // size. With a window 104 wide and a client area of 100, asking for 300 sets 304.
  void SetClientSize(int w, int h) {
    HWND hWnd = m_p->GetSafeHwnd();
    RECT rw, rc;
    ::GetWindowRect(hWnd, &rw);
    ::GetClientRect(hWnd, &rc);
    ::SetWindowPos(hWnd, nullptr, 0, 0, w + (rw.right - rw.left) - rc.right,
                   h + (rw.bottom - rw.top) - rc.bottom, SWP_NOMOVE | SWP_NOZORDER);
  }
  // The order matters: Dimension makes the headers, the loops size them from index 0 so that the
  // header row and column are included, and the scroll metrics are worked out last from the final
  // sizes.
  void Grid(int nCols, int nRecords, int w = 40, int h = 20) {
    Dimension(nCols, nRecords);
    for (int r = 0; r < m_p->GetRowCount(); ++r) m_p->GetRowHeader(r)->m_fHeight = (float)h;
    for (int c = 0; c < m_p->GetColCount(); ++c) m_p->GetColumnHeader(c)->m_fWidth = (float)w;
    m_p->RecalcScrollMetrics();
  }
  // The cell centred both ways, drawn alone into a 60 by 40 target.
  void DrawCentred(CCell* pCell, DibTarget& dib) {
    // Only the two alignment fields are replaced; the other flags of the appearance stay as they
    // were.
    CAppearance* pApp = Access(m_p).GiveAppearance(pCell);
    pApp->m_dwFlags =
        (pApp->m_dwFlags & ~(kAppHorzMask | kAppVertMask)) | kAppHorzCenter | kAppVertCenter;
    m_p->DrawDataCell(CDC::FromHandle(dib.dc()), pCell, 0, nullptr, 0, 0, 0, nullptr,
                      CRect(0, 0, 60, 40));
  }
  // The control as it paints itself.
  std::unique_ptr<DibTarget> Paint() {
    // The target has exactly the client size, so a pixel of the bitmap has the same coordinates as
    // in the control. The window need not be visible for this.
    RECT rc;
    ::GetClientRect(m_p->GetSafeHwnd(), &rc);
    auto dib = std::make_unique<DibTarget>(rc.right, rc.bottom);
    ::SendMessageW(m_p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib->dc()),
                   PRF_CLIENT);
    return dib;
  }
  // The middle of a cell of a 40 by 20 grid laid out from its corner.
  static POINT Mid(int col, int row) { return POINT{col * 40 + 20, row * 20 + 10}; }
  // The head of the list is the appearance used by cells that have none of their own, so one
  // change here reaches the whole grid.
  CAppearance* SharedAppearance() { return Access(m_p).Appearances().GetHead(); }

  // Both are read from the system in SetUp, so the expectations follow the colours of the machine
  // the tests run on.
  COLORREF m_window = 0, m_face = 0;
  // The content rectangle returned by the last draw in the image test, kept here because that
  // test's draw helper already returns the bitmap.
  CRect m_content;
};

TEST_F(EditTablePaint, RowBandsOfTwoRows) {
  Grid(2, 8);
  SetClientSize(300, 300);
  // A text colour and a fill for each band, then the number of rows in a band. With 2, rows 1 and
  // 2 take Window, 3 and 4 take 3DFace, 5 and 6 Window again, and row 7 starts the next 3DFace
  // band.
  m_p->SetAutoColors(L"Row(Auto; Window; Auto; 3DFace; 2)");
  auto dib = Paint();
  const COLORREF expected[] = {m_window, m_window, m_face, m_face, m_window, m_window, m_face};
  // Row 0 is the header and belongs to no band, hence the r - 1 in the lookup.
  for (int r = 1; r <= 7; ++r) {
    const POINT p = Mid(1, r);
    EXPECT_EQ(dib->Pixel(p.x, p.y), expected[r - 1]) << "row " << r;
  }
  // Without bands the cell area has the first band's fill.
  m_p->SetAutoColors(L"Auto; Window");
  dib = Paint();
  EXPECT_EQ(dib->Pixel(Mid(1, 3).x, Mid(1, 3).y), m_window);
}

TEST_F(EditTablePaint, ColumnBandsNeverPaintOverFrozenColumns) {
  Grid(8, 3);
  SetClientSize(250, 200);
  // Nine columns of 40 need 360 pixels and the client area has 250; without the need to scroll,
  // the position set below would mean nothing.
  ASSERT_TRUE(Access(m_p).HScrollNeeded());
  m_p->SetAutoColors(L"Col(Auto; Window; Auto; Magenta; 1)");
  m_p->SetFreezePos((L"1" + FM()).c_str());
  m_p->SetScrollPosText((L"4" + FM()).c_str());
  ASSERT_EQ(Access(m_p).ScrollPos().m_nCol, 4);
  auto dib = Paint();
  // Column 1 (frozen, band 0) stays Window; column 4 (band 3) is Magenta,
  // column 2 (band 1, scrolled away under the frozen part) shows nowhere.
  EXPECT_EQ(dib->Pixel(Mid(1, 2).x, Mid(1, 2).y), m_window);
  // On screen the header takes x 0 to 40, the frozen column 40 to 80, and column 4 follows at 80
  // to 120. Mid(2, 2) is x 100 and so probes column 4, not column 2.
  EXPECT_EQ(dib->Pixel(Mid(2, 2).x, Mid(2, 2).y), kMagenta) << "column 4 right after column 1";
  // The third place on screen is column 5, band 4, which has the Window fill again.
  EXPECT_EQ(dib->Pixel(Mid(3, 2).x, Mid(3, 2).y), m_window);
  // The first 80 pixels are the header and the frozen column, where a band painted at its
  // unscrolled place would show.
  EXPECT_EQ(dib->CountColor(RECT{0, 0, 80, 80}, kMagenta), 0);
}

TEST_F(EditTablePaint, FocusFrameOnlyWithTheFocusAndNeverAroundAPushButton) {
  Grid(3, 3);
  SetClientSize(300, 200);
  // Three separators come first, so the colour lands in the fourth field, the frame's, and the
  // selection fills stay as they are.
  m_p->SetSelectionStyle((FM() + FM() + FM() + L"Magenta").c_str());
  auto a = Access(m_p);
  const RECT left = {39, 22, 41, 36};  // the frame's left edge around cell (1, 1)
  // The flag is set directly, since the test paints without giving the window the real keyboard
  // focus.
  a.HasFocus() = 1;
  EXPECT_GT(Paint()->CountColor(left, kMagenta), 0);
  a.HasFocus() = 0;
  a.KeepSelection() = 1;
  EXPECT_EQ(Paint()->CountColor(left, kMagenta), 0) << "a kept selection draws no frame";
  a.HasFocus() = 1;
  a.GiveType(m_p->GetCell(1, 1), kCellPushButton);
  // The focus is still set here, so the change of cell type alone takes the frame away.
  EXPECT_EQ(Paint()->CountColor(left, kMagenta), 0);
}

// The focus frame's automatic colour is black, not a system colour.
TEST_F(EditTablePaint, FocusFrameIsBlackAfterConstruction) {
  Grid(3, 3);
  SetClientSize(300, 200);
  auto a = Access(m_p);
  const RECT left = {39, 22, 41, 36};  // the frame's left edge around cell (1, 1)
  a.HasFocus() = 0;
  // Other black pixels may already stand in this strip, so they are counted without the focus
  // first. The strip is 2 by 14 pixels, 28 in all, and the frame has to add at least 10.
  const int nWithout = Paint()->CountColor(left, RGB(0, 0, 0));
  a.HasFocus() = 1;
  EXPECT_GE(Paint()->CountColor(left, RGB(0, 0, 0)), nWithout + 10);
}

TEST_F(EditTablePaint, MergedBlockPaintsFromItsFirstVisibleCoveredCell) {
  Grid(3, 20);
  SetClientSize(250, 200);
  ASSERT_TRUE(Access(m_p).VScrollNeeded());
  // The last two numbers are the extra columns and rows, so 0 and 3 extend the block from row 2
  // down to row 5 within one column.
  m_p->MergeCells(2, 2, 0, 3);  // rows 2 to 5 of column 2
  // The fill is set on the origin cell, which will be scrolled out of sight. Magenta on the screen
  // therefore proves that a covered cell paints with the origin's look.
  Access(m_p).GiveAppearance(m_p->GetCell(2, 2))->m_backFill.ParseText(L"Magenta");
  // With row 4 at the top, the two block rows left on screen are 4 and 5, at the first and second
  // places under the header; row 6 follows at the third.
  m_p->SetScrollPosText((FM() + L"4").c_str());
  ASSERT_EQ(Access(m_p).ScrollPos().m_nRow, 4);
  auto dib = Paint();
  EXPECT_EQ(dib->Pixel(Mid(2, 1).x, Mid(2, 1).y), kMagenta) << "covered row 4";
  EXPECT_EQ(dib->Pixel(Mid(2, 2).x, Mid(2, 2).y), kMagenta) << "covered row 5";
  EXPECT_NE(dib->Pixel(Mid(2, 3).x, Mid(2, 3).y), kMagenta) << "row 6 is not in the block";
  // The block's full rectangle would begin above the visible rows, so its fill has to be kept out
  // of the header row.
  EXPECT_EQ(dib->CountColor(RECT{0, 0, 250, 19}, kMagenta), 0) << "the header row stays";
}

TEST_F(EditTablePaint, ABlockPaintedFromACoveredCellTakesItsOriginRowsLeftLine) {
  Grid(3, 20);
  SetClientSize(250, 200);
  ASSERT_TRUE(Access(m_p).VScrollNeeded());
  auto a = Access(m_p);
  a.HideBorderGrid() = 0;
  // Column 1 first on screen, so the block's left edge is the grid's.
  a.RowHeaderColFlags() &= ~kHeaderShown;
  m_p->MergeCells(1, 2, 0, 3);  // rows 2 to 5 of column 1
  // The origin row and the covered rows get different line colours, so the pixel at the left edge
  // tells which row's line was taken.
  m_p->GetRowHeader(2)->m_lineColor.Parse(L"Magenta");
  for (int r = 3; r <= 5; ++r) m_p->GetRowHeader(r)->m_lineColor.Parse(L"Lime");
  m_p->SetScrollPosText((FM() + L"4").c_str());
  ASSERT_EQ(a.ScrollPos().m_nRow, 4);
  // Hiding the header column moves all columns to the left, so the metrics are worked out again
  // before painting.
  m_p->RecalcScrollMetrics(TRUE);
  auto dib = Paint();
  // Row 4 is the first row on screen after the header row: y 20 to 40.
  EXPECT_EQ(dib->Pixel(0, 30), kMagenta) << "the origin row's line, not row 4's";
}

TEST_F(EditTablePaint, RowsAndCellsStopAtTheInvalidRectangle) {
  Grid(4, 4);
  SetClientSize(300, 200);
  // The shared appearance gives each data cell the same fill, so the colour shows which cells were
  // painted at all.
  SharedAppearance()->m_backFill.ParseText(L"Magenta");
  DibTarget dib(300, 200);
  // The invalid rectangle ends at x 50 and y 30, inside cell (1, 1), which spans 40 to 80 and 20
  // to 40. That cell is painted whole: its middle (60, 30) is already beyond x 50. Column 2 starts
  // at 80 and row 2 at 40, so neither is reached.
  m_p->DrawControl(CDC::FromHandle(dib.dc()), CRect(0, 0, 300, 200), CRect(0, 0, 50, 30));
  EXPECT_EQ(dib.Pixel(Mid(1, 1).x, Mid(1, 1).y), kMagenta) << "crosses the right edge";
  EXPECT_NE(dib.Pixel(Mid(2, 1).x, Mid(2, 1).y), kMagenta) << "after the crossing cell";
  EXPECT_NE(dib.Pixel(Mid(1, 2).x, Mid(1, 2).y), kMagenta) << "after the crossing row";
}

TEST_F(EditTablePaint, SortArrowBesideThePaddedEdge) {
  Grid(2, 1, 60, 20);
  CHeader* pHeader = m_p->GetColumnHeader(1);
  pHeader->m_nHeaderFlags |= kHeaderSortDown;
  const COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
  // Padding 4, 1, 3, 1: x = 4 + 10, y = 10; the top bar at y - 3 from x - 4.
  DibTarget dib(60, 20);
  m_p->DrawHeaderCell(CDC::FromHandle(dib.dc()), pHeader, 0, nullptr, 0, CRect(0, 0, 60, 20));
  // The bar starts at x 10, which is 14 - 4, and x 17 lies on it as well. The probe at 44 shows
  // that the arrow is not at the other side.
  EXPECT_EQ(dib.Pixel(10, 7), shadow);
  EXPECT_EQ(dib.Pixel(17, 7), shadow);
  EXPECT_NE(dib.Pixel(44, 7), shadow);
  // Right-aligned: x = 57 - 10.
  CAppearance* pApp = Access(m_p).GiveAppearance(pHeader);
  // Now the padded right edge is 57 and the arrow's middle 47, so the bar starts at 43 and covers
  // 44, the very pixel that had to be free above.
  pApp->m_dwFlags = (pApp->m_dwFlags & ~kAppHorzMask) | kAppHorzRight;
  DibTarget right(60, 20);
  m_p->DrawHeaderCell(CDC::FromHandle(right.dc()), pHeader, 0, nullptr, 0, CRect(0, 0, 60, 20));
  EXPECT_EQ(right.Pixel(44, 7), shadow);
  EXPECT_NE(right.Pixel(11, 7), shadow);
}

TEST_F(EditTablePaint, CentredCheckBoxAndItsHotRectangle) {
  Grid(2, 1);
  CCell* pCell = m_p->GetCell(1, 1);
  Access(m_p).GiveType(pCell, kCellCheckBox);
  DibTarget dib(60, 40);
  DrawCentred(pCell, dib);
  // Shrunk by the grid line to 59 by 39, padded to (4, 1, 56, 38).
  CRect box;
  ASSERT_TRUE(Access(m_p).HotRects().Lookup(pCell, box));
  // The padded area is 52 by 37 and the box 13 square. Left is 4 + (52 - 13) / 2 = 23 and top is 1
  // + (37 - 13) / 2 = 13, in whole pixels.
  EXPECT_EQ(box, CRect(23, 13, 36, 26));
  EXPECT_FALSE(dib.IsUniform(box, dib.Pixel(1, 1))) << "the box is drawn there";
}

TEST_F(EditTablePaint, AnEnabledCheckBoxDrawsItsStoredTextNotItsState) {
  // A Check Box type as the CellType setter makes it by default: its state
  // is the cell's value, but what stands beside the box is the stored text.
  Grid(2, 1);
  CCell* pCell = m_p->GetCell(1, 1);
  CCellType* pType = Access(m_p).GiveType(pCell, kCellCheckBox);
  // The type's data marks it as enabled, and the cell's own flags below carry enabled and checked.
  // The cell text stays empty.
  pType->m_data = kCellTypeEnabled;
  pCell->m_nFlags = 4 | 1;  // enabled, checked
  DibTarget dib(60, 40);
  DrawCentred(pCell, dib);
  CRect box;
  ASSERT_TRUE(Access(m_p).HotRects().Lookup(pCell, box));
  // The rectangle equals the one of the test before. Had the state been written beside the box as
  // text, the two would be centred together and the box would stand further left.
  EXPECT_EQ(box, CRect(23, 13, 36, 26)) << "no text: the box alone, centred";
}

TEST_F(EditTablePaint, DisabledPushButtonIsFlatWithADarkLowerRightEdge) {
  Grid(2, 1);
  CCell* pCell = m_p->GetCell(1, 1);
  Access(m_p).GiveType(pCell, kCellPushButton);
  // Clears the flag that marks the push button as enabled.
  pCell->m_nFlags &= ~8u;
  // The focus and the two selection flags passed below would call for a focus mark on an enabled
  // button, so its absence is a real result here.
  Access(m_p).HasFocus() = 1;
  DibTarget dib(60, 20);
  m_p->DrawDataCell(CDC::FromHandle(dib.dc()), pCell, CDS_SEL_ROW | CDS_SEL_COL, nullptr, 0, 0, 0,
                    nullptr, CRect(0, 0, 60, 20));
  const COLORREF dark = ::GetSysColor(COLOR_3DDKSHADOW);
  // The target is 60 by 20, so x 59 and y 19 are the last column and row; the left edge keeps the
  // plain face colour.
  EXPECT_EQ(dib.Pixel(59, 10), dark);
  EXPECT_EQ(dib.Pixel(30, 19), dark);
  EXPECT_EQ(dib.Pixel(0, 10), m_face);
  // No focus mark: the face is uniform inside the edges.
  EXPECT_TRUE(dib.IsUniform(RECT{1, 1, 59, 19}, m_face));
}

TEST_F(EditTablePaint, LongMultilineTextIsShortenedToFit) {
  DibTarget dib(200, 100);
  CDC* pDC = CDC::FromHandle(dib.dc());
  const UINT fmt = DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX | DT_EXPANDTABS;
  CString text;
  // Forty times five characters make 200, far more than fits into 80 by 30 pixels.
  for (int i = 0; i < 40; ++i) text += L"word ";
  CRect rc(0, 0, 80, 30);
  // The rectangle is passed in as the limit and comes back with the measured size, which is why
  // its height is checked afterwards.
  const CString kept = m_p->MeasureCellText(pDC, text, rc, fmt);
  EXPECT_LT(kept.GetLength(), text.GetLength());
  EXPECT_EQ(kept.Right(3), L"...");
  EXPECT_LE(rc.Height(), 30);
  CRect check(0, 0, 80, 0);
  // An independent measurement: DrawText works out the height of the kept text by itself, without
  // the ellipsis flag, so that it cannot shorten the text once more and hide an overflow.
  pDC->DrawText(kept, &check, (fmt & ~DT_END_ELLIPSIS) | DT_CALCRECT);
  EXPECT_LE(check.Height(), 30) << "the kept text fits";
  // Text that fits stays as it is.
  CRect wide(0, 0, 200, 100);
  // The room is 200 by 100 here, so the short text comes back without dots.
  EXPECT_EQ(m_p->MeasureCellText(pDC, L"short", wide, fmt), L"short");
  EXPECT_EQ(m_p->MeasureCellText(pDC, text, wide, fmt | DT_SINGLELINE), text)
      << "single lines are measured, not shortened";
}

TEST_F(EditTablePaint, EllipsisOrNotForTopAlignedMultilineText) {
  Grid(2, 1, 80, 30);
  CCell* pCell = m_p->GetCell(1, 1);
  CString text;
  for (int i = 0; i < 60; ++i) text += L"word ";
  pCell->m_strText = text;
  CAppearance* pApp = Access(m_p).GiveAppearance(pCell);
  pApp->m_dwFlags = (pApp->m_dwFlags & ~kAppVertMask) | kAppVertTop | kAppMultiline;
  // The target is 60 high but the text rectangle ends at 30, which leaves a lower half where text
  // drawn too far down would show.
  const auto draw = [&] {
    auto dib = std::make_unique<DibTarget>(80, 60);
    dib->Fill(0xFFFFFFFF);
    m_p->DrawCellText(CDC::FromHandle(dib->dc()), text, CRect(0, 0, 80, 30),
                      DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
    return dib;
  };
  auto ellipses = draw();
  // The same text is drawn a second time with the ellipsis setting off, and nothing else changed.
  Access(m_p).TextEllipses() = 0;
  auto cut = draw();
  // Both stay inside the rectangle; the shortened text ends earlier on its
  // last line than the text cut at the edge.
  EXPECT_TRUE(ellipses->IsUniform(RECT{0, 31, 80, 60}, RGB(255, 255, 255)));
  EXPECT_TRUE(cut->IsUniform(RECT{0, 31, 80, 60}, RGB(255, 255, 255)));
  // Without this check two blank bitmaps would pass the tests for a clean lower half.
  EXPECT_FALSE(ellipses->IsUniform(RECT{0, 0, 80, 30}, RGB(255, 255, 255)));
  int nDiffer = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) nDiffer += ellipses->Pixel(x, y) != cut->Pixel(x, y);
  // The two drawings have to differ somewhere, otherwise the setting would have no effect.
  EXPECT_GT(nDiffer, 0) << "the ellipsis changes the last line";
}

TEST_F(EditTablePaint, ShortenedTextNarrowerThanItsDotsIsCutToFit) {
  // One line high and narrower than "...": the kept text loses characters
  // until it fits, the dots included, and nothing is drawn beside the cell.
  const auto draw = [&](const CString& text, int nWidth) {
    auto dib = std::make_unique<DibTarget>(60, 40);
    dib->Fill(0xFFFFFFFF);
    CDC* pDC = CDC::FromHandle(dib->dc());
    CSize dots = pDC->GetTextExtent(L"...");
    CRect rc(10, 0, 10 + nWidth, dots.cy);
    m_p->DrawCellText(pDC, text, rc, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX | DT_VCENTER);
    return std::make_pair(std::move(dib), rc);
  };
  // The dots are measured in a fresh target's font, the same as the drawing targets have, to find
  // a width that is just too small for them.
  DibTarget probe(10, 10);
  const CSize dots = CDC::FromHandle(probe.dc())->GetTextExtent(L"...");
  // Keeps the width used below, dots.cx - 2, a usable positive number.
  ASSERT_GT(dots.cx, 4);
  // The second text has three dots of its own near the start, so the dots added by shortening are
  // not the first ones in the string.
  for (const CString& text : {CString(L"abcdefghij abcdefghij abcdefghij"),
                              CString(L"ab...cdefghij abcdefghij abcdefghij")}) {
    // Two pixels less than the dots need, so even the ellipsis alone does not fit.
    auto [dib, rc] = draw(text, dots.cx - 2);
    EXPECT_TRUE(dib->IsUniform(RECT{rc.right, 0, 60, 40}, RGB(255, 255, 255)))
        << "nothing right of the cell for " << CStringA(text).GetString();
  }
}

TEST_F(EditTablePaint, DropDownButtonWithTheFocusAndItsGlyph) {
  Grid(2, 1, 80, 20);
  auto a = Access(m_p);
  // The button belongs to the current cell, so the Option cell is made current first.
  a.SelPos() = CCellPosition(1, 1);
  CCellType* pType = a.GiveType(m_p->GetCell(1, 1), kCellOption);
  // With this value the button shows the control's own arrow; the value 0 set later asks for a
  // picture from the image list instead.
  pType->m_data = -1;
  // Both are preconditions: the arrow must have been loaded, and the image list must be empty for
  // the bare face expected later.
  ASSERT_TRUE(CZELEditTableCtrl::GetDropDownArrow() != nullptr);
  ASSERT_TRUE(a.ImageList().IsEmpty());
  // The button's inside, clear of its edges and the focus frame: cell
  // (1, 1) ends at x 159; the arrow is black on the face.
  const RECT inside = {146, 23, 156, 36};
  // Finds the smallest box around the black pixels, with right and bottom on the last pixel and
  // not past it. The box starts inside out, so a button without an arrow leaves left greater than
  // right, which the check on the arrow looks for.
  const auto glyphBox = [&](const DibTarget& dib) {
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = inside.top; y < inside.bottom; ++y)
      for (int x = inside.left; x < inside.right; ++x)
        if (dib.Pixel(x, y) == RGB(0, 0, 0)) {
          box.left = std::min<int>(box.left, x);
          box.top = std::min<int>(box.top, y);
          box.right = std::max<int>(box.right, x);
          box.bottom = std::max<int>(box.bottom, y);
        }
    return box;
  };
  a.KeepSelection() = 1;
  auto kept = Paint();
  EXPECT_NE(kept->Pixel(150, 30), m_face) << "a kept selection alone shows no button";
  a.KeepSelection() = 0;
  a.HasFocus() = 1;
  auto normal = Paint();
  const CRect arrow = glyphBox(*normal);
  ASSERT_LE(arrow.left, arrow.right) << "the arrow is drawn on the face";
  a.DropDownPressed() = 1;
  auto pressed = Paint();
  a.DropDownPressed() = 0;
  // Held down, the arrow must keep its size and move one pixel right and one down; comparing all
  // four sides shows both.
  EXPECT_EQ(glyphBox(*pressed), CRect(arrow.left + 1, arrow.top + 1, arrow.right + 1,
                                      arrow.bottom + 1))
      << "the glyph moves by one pixel while held";
  // An Option type's own frame comes from the image list; without one the
  // face stays bare.
  pType->m_data = 0;
  EXPECT_TRUE(Paint()->IsUniform(inside, m_face));
  a.HasFocus() = 0;
  // The focus is off again, so the event depth is the one thing left that can show the button.
  a.EventDepth() = 1;
  pType->m_data = -1;
  EXPECT_EQ(glyphBox(*Paint()), arrow) << "an event being fired shows the button too";
  // Put back to zero so that the control does not count as inside an event when the fixture takes
  // it down.
  a.EventDepth() = 0;
}

TEST_F(EditTablePaint, FlashingColoursFollowTheSteps) {
  Grid(2, 1);
  CCellType* pType = Access(m_p).GiveType(m_p->GetCell(1, 1), kCellFlashing);
  auto* pSettings = new CFlashingSettings;
  // With the fade on, the colour is blended step by step; the test in the class further down
  // covers the hard switch.
  pSettings->m_bFade = 1;
  // The settings travel as a pointer in the type's data, and the test does not delete them itself.
  pType->m_data = reinterpret_cast<INT_PTR>(pSettings);
  m_p->RegisterFlashing(pType);
  const COLORREF black = RGB(0, 0, 0);
  // At the start of the rise nothing has elapsed, so the colour is the text colour passed in.
  EXPECT_EQ(CZELEditTableCtrl::GetFlashingColor(*pSettings, black), black);
  // Five steps of 30 make 150 of the 300 interval, half way from black to white, so each channel
  // is near 127.
  for (int i = 0; i < 5; ++i) m_p->StepFlashing(30);
  const COLORREF mid = CZELEditTableCtrl::GetFlashingColor(*pSettings, black);
  EXPECT_NEAR(GetRValue(mid), 127, 2);
  EXPECT_NEAR(GetBValue(mid), 127, 2);
  for (int i = 0; i < 6; ++i) m_p->StepFlashing(30);  // 330: turns at the interval
  // Eleven steps would make 330. The elapsed time is held at the interval of 300 and the direction
  // turns, so the full flash colour is reached exactly.
  EXPECT_EQ(pSettings->m_nElapsed, 300);
  EXPECT_EQ(pSettings->m_nDirection, -1);
  EXPECT_EQ(CZELEditTableCtrl::GetFlashingColor(*pSettings, black), RGB(255, 255, 255));
  m_p->StepFlashing(30);
  // The next step goes downwards: 300 - 30 = 270.
  EXPECT_EQ(pSettings->m_nElapsed, 270);
  // No steps while an event is being fired.
  Access(m_p).EventDepth() = 1;
  m_p->StepFlashing(30);
  Access(m_p).EventDepth() = 0;
  // Still 270: a step during an event is dropped, not made up for later.
  EXPECT_EQ(pSettings->m_nElapsed, 270);
}

TEST_F(EditTablePaint, HeaderBackgroundMessagePaintsTheNormalFace) {
  DibTarget dib(40, 20);
  // The message takes the device context in one parameter and a pointer to this rectangle in the
  // other.
  RECT rc = {0, 0, 40, 20};
  EXPECT_EQ(::SendMessageW(m_p->GetSafeHwnd(), 0x415, reinterpret_cast<WPARAM>(dib.dc()),
                           reinterpret_cast<LPARAM>(&rc)),
            0);
  EXPECT_EQ(dib.Pixel(20, 10), m_face);
  // The cell comes first and the rectangle last; the two null members between them are left for
  // the control to do without.
  ZEL_EDITTABLE_CELLPAINT paint = {m_p->GetCell(1, 1), nullptr, nullptr, {0, 0, 40, 20}};
  m_p->GetCell(1, 1)->m_strText = L"W";
  DibTarget text(40, 20);
  text.Fill(0xFFFFFFFF);
  ::SetTextColor(text.dc(), RGB(0, 0, 0));
  EXPECT_EQ(::SendMessageW(m_p->GetSafeHwnd(), 0x401, reinterpret_cast<WPARAM>(text.dc()),
                           reinterpret_cast<LPARAM>(&paint)),
            0);
  EXPECT_FALSE(text.IsUniform(RECT{0, 0, 40, 20}, RGB(255, 255, 255))) << "the content drawn";
}

// A BMP file in memory: w by h pixels of one colour, 24 bits.
std::vector<BYTE> SolidBmp(int w, int h, COLORREF clr) {
  // Bitmap rows are padded to a multiple of four bytes. Ten pixels take 30 bytes and become 32;
  // sixty take 180, which needs no padding.
  const int stride = (w * 3 + 3) & ~3;
  // The vector starts out zeroed, so the header fields not set below, the compression among them,
  // and the padding bytes are zero.
  std::vector<BYTE> bytes(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + stride * h);
  auto* file = reinterpret_cast<BITMAPFILEHEADER*>(bytes.data());
  auto* info = reinterpret_cast<BITMAPINFOHEADER*>(bytes.data() + sizeof(BITMAPFILEHEADER));
  file->bfType = 0x4D42;
  file->bfSize = static_cast<DWORD>(bytes.size());
  file->bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  info->biSize = sizeof(BITMAPINFOHEADER);
  info->biWidth = w;
  info->biHeight = h;
  info->biPlanes = 1;
  info->biBitCount = 24;
  BYTE* px = bytes.data() + file->bfOffBits;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A 24-bit bitmap stores blue first and red last, so the colour is taken apart instead of
      // copied.
      px[y * stride + x * 3] = GetBValue(clr);
      px[y * stride + x * 3 + 1] = GetGValue(clr);
      px[y * stride + x * 3 + 2] = GetRValue(clr);
    }
  return bytes;
}

TEST_F(EditTablePaint, ImagesByLayoutAndPosition) {
  Grid(2, 1, 100, 40);
  CCell* pCell = m_p->GetCell(1, 1);
  const std::vector<BYTE> bmp = SolidBmp(10, 10, kMagenta);
  pCell->m_pImage = new CZELImage;
  ASSERT_TRUE(pCell->m_pImage->LoadFromMemory(bmp.data(), static_cast<DWORD>(bmp.size())));
  // With no transparent colour the solid image is drawn in full. The call is repeated after each
  // load in this test.
  pCell->m_pImage->SetTransparentColor(L"None");
  pCell->m_strText = L"W";
  CAppearance* pApp = Access(m_p).GiveAppearance(pCell);
  // Draws the one cell again with another image position and layout. The text stays at the top
  // left throughout, so differences come from the image.
  const auto draw = [&](DWORD position, DWORD layout) {
    pApp->m_dwFlags =
        (pApp->m_dwFlags & ~(kAppImageMask | kAppLayoutMask | kAppHorzMask | kAppVertMask)) |
        position | layout | kAppHorzLeft | kAppVertTop;
    auto dib = std::make_unique<DibTarget>(100, 40);
    dib->Fill(0xFFFFFFFF);
    CDC* pDC = CDC::FromHandle(dib->dc());
    const CRect content =
        m_p->DrawCellContent(pDC, pCell, 0, nullptr, nullptr, nullptr, CRect(0, 0, 100, 40));
    m_content = content;
    return dib;
  };
  // The box around the magenta pixels.
  const auto bounds = [](const DibTarget& d) {
    // The box starts inside out as the sign that nothing was found yet; the first magenta pixel
    // replaces it and later ones widen it.
    CRect b(1000, 1000, -1, -1);
    for (int y = 0; y < d.height(); ++y)
      for (int x = 0; x < d.width(); ++x)
        if (d.Pixel(x, y) == kMagenta)
          b.UnionRect(b.left > b.right ? CRect(x, y, x + 1, y + 1) : b, CRect(x, y, x + 1, y + 1));
    return b;
  };
  // Padding 4, 1, 3, 1: the padded area starts at (4, 1).
  auto left = draw(kAppImageLeft, 0);
  CRect b = bounds(*left);
  EXPECT_EQ(b.left, 4);
  EXPECT_EQ(b.Size(), CSize(10, 10)) << "natural size";
  EXPECT_GE(b.top, 1);
  EXPECT_LE(b.bottom, 39) << "centred on the text line";
  // The text begins at least 3 pixels after the image, the gap between the two.
  EXPECT_GE(m_content.right, b.right + 3) << "the text after the image and the gap";
  auto right = draw(kAppImageRight, 0);
  EXPECT_GT(bounds(*right).left, 4 + 3) << "the text comes first";
  auto top = draw(kAppImageTop, 0);
  b = bounds(*top);
  EXPECT_EQ(b.top, 1);
  EXPECT_GE(m_content.bottom, b.bottom + 3) << "the text below the image and the gap";
  // Without text the image has the whole padded area to itself, as the stretched and scaled cases
  // need.
  pCell->m_strText.Empty();
  auto stretch = draw(kAppImageLeft, kAppLayoutStretch);
  // Stretching ignores the image's shape: the area is 100 by 40 less the padding, from 4 to 97 and
  // from 1 to 39.
  EXPECT_EQ(bounds(*stretch), CRect(4, 1, 97, 39)) << "the padded area";
  const std::vector<BYTE> big = SolidBmp(60, 60, kMagenta);
  ASSERT_TRUE(pCell->m_pImage->LoadFromMemory(big.data(), static_cast<DWORD>(big.size())));
  pCell->m_pImage->SetTransparentColor(L"None");
  auto thumb = draw(kAppImageLeft, kAppLayoutThumbnail);
  // The area is 93 by 38 and the image 60 by 60. The height is the tighter limit, so both sides
  // are scaled to 38.
  EXPECT_EQ(bounds(*thumb).Size(), CSize(38, 38)) << "square, scaled into the padded area";
  ASSERT_TRUE(pCell->m_pImage->LoadFromMemory(bmp.data(), static_cast<DWORD>(bmp.size())));
  pCell->m_pImage->SetTransparentColor(L"None");
  // A check box beside an image without text: the box at the padded left
  // edge, the image after it and the gap, both inside the padded area.
  Access(m_p).GiveType(pCell, kCellCheckBox);
  pCell->m_strText.Empty();
  auto check = draw(kAppImageLeft, 0);
  CRect box;
  ASSERT_TRUE(Access(m_p).HotRects().Lookup(pCell, box));
  EXPECT_EQ(box.left, 4);
  // The box takes 13 pixels from x 4 and the gap 3 more, so the image starts at x 20. The count
  // below proves that it does not begin any earlier.
  EXPECT_EQ(check->Pixel(4 + 13 + 3, 1), kMagenta);
  EXPECT_EQ(check->CountColor(RECT{0, 0, 4 + 13 + 3, 40}, kMagenta), 0);
}

TEST_F(EditTablePaint, TrackingLineInvertsAndDrawnAgainRestores) {
  DibTarget dib(50, 50);
  dib.Fill(0xFF123456);
  CDC* pDC = CDC::FromHandle(dib.dc());
  CZELEditTableCtrl::DrawTrackingLine(pDC, 10, 0, 10, 50);
  // Each bit of the colour is inverted, so 12 becomes ED in hexadecimal. Doing the same again
  // gives the old pixel back, which lets the line be removed without a repaint.
  EXPECT_EQ(dib.Pixel(10, 20), RGB(0x12, 0x34, 0x56) ^ 0xFFFFFF);
  // The neighbouring pixel shows that the line is one pixel wide.
  EXPECT_EQ(dib.Pixel(11, 20), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(::GetROP2(dib.dc()), R2_COPYPEN) << "the raster operation restored";
  // The same coordinates are used again; a line drawn elsewhere would leave the first one
  // standing.
  CZELEditTableCtrl::DrawTrackingLine(pDC, 10, 0, 10, 50);
  EXPECT_TRUE(dib.IsUniform(RECT{0, 0, 50, 50}, RGB(0x12, 0x34, 0x56)));
}

TEST_F(EditTablePaint, RepaintRequestsCoverTheirLines) {
  Grid(4, 4);
  SetClientSize(300, 200);
  HWND h = m_p->GetSafeHwnd();
  // Hidden windows gather no update region.
  ::ShowWindow(m_hForm, SW_SHOWNOACTIVATE);
  ::ShowWindow(h, SW_SHOWNOACTIVATE);
  // Empties the update region, runs one request and returns the bounds of what it asked to
  // repaint. Reading them paints nothing, and a request that invalidates nothing gives four zeros.
  const auto updated = [&](auto&& request) {
    ::ValidateRect(h, nullptr);
    request();
    RECT rc = {};
    ::GetUpdateRect(h, &rc, FALSE);
    return std::vector<LONG>{rc.left, rc.top, rc.right, rc.bottom};
  };
  using R = std::vector<LONG>;
  // Column 2 spans 80 to 120; the current column (1) widens by the frame.
  EXPECT_EQ(updated([&] { m_p->InvalidateColumn(2, FALSE); }), (R{79, 0, 120, 200}));
  // With TRUE the repaint runs on from the column to the right edge of the client area, 300.
  EXPECT_EQ(updated([&] { m_p->InvalidateColumn(2, TRUE); }), (R{79, 0, 300, 200}));
  EXPECT_EQ(updated([&] { m_p->InvalidateColumn(1, FALSE); }), (R{38, 0, 80, 200}));
  EXPECT_EQ(updated([&] { m_p->InvalidateRow(3, FALSE); }), (R{0, 60, 300, 80}));
  EXPECT_EQ(updated([&] { m_p->InvalidateCell(3, 2, FALSE); }), (R{120, 40, 160, 60}));
  // Columns 2 and 3 reach from x 80 to 160 and rows 2 and 3 from y 40 to 80; the bounds are the
  // plain block with no frame added.
  EXPECT_EQ(updated([&] { m_p->InvalidateCellRange(2, 2, 3, 3, FALSE); }), (R{80, 40, 160, 80}));
  Access(m_p).FrameWidth() = 4;
  // Cell (1, 1) is 40 to 80 by 20 to 40. With a frame width of 4 the rectangle grows by 2 on each
  // side.
  EXPECT_EQ(updated([&] { m_p->InvalidateCell(1, 1, FALSE); }), (R{38, 18, 82, 42}))
      << "the current cell with the frame beyond 2 pixels";
}

TEST_F(EditTablePaint, CellImageRepaintsOnlyTheChangedCells) {
  Grid(4, 4);
  SetClientSize(300, 200);
  HWND h = m_p->GetSafeHwnd();
  ::ShowWindow(m_hForm, SW_SHOWNOACTIVATE);
  ::ShowWindow(h, SW_SHOWNOACTIVATE);
  ::ValidateRect(h, nullptr);
  // Field 3 of records 2 and 3: grid column 3, rows 2 and 3.
  m_p->SetCellImage(L"3;2-3", L"1");
  RECT rc = {};
  ::GetUpdateRect(h, &rc, FALSE);
  // Column 3 starts at x 120 and rows 2 and 3 cover y 40 to 80, so the bounds hold the two cells
  // and nothing of their neighbours.
  EXPECT_EQ((std::vector<LONG>{rc.left, rc.top, rc.right, rc.bottom}),
            (std::vector<LONG>{120, 40, 160, 80}));
}

TEST_F(EditTablePaint, RecordBandAndTheCurrentColumnAtTheSamePlaceInEachRecord) {
  Grid(3, 9);
  m_p->SetRowsToRecords(3);
  // Three header rows and nine data rows. Record 1 has rows 3 to 5, record 2 rows 6 to 8 and
  // record 3 rows 9 to 11.
  ASSERT_EQ(m_p->GetRowCount(), 12);
  // Regrouping changed the number of rows, so the heights are set again for all of them and the
  // metrics follow.
  for (int r = 0; r < m_p->GetRowCount(); ++r) m_p->GetRowHeader(r)->m_fHeight = 20.0f;
  SetClientSize(300, 300);
  m_p->RecalcScrollMetrics();
  // Current cell, record and column fills; no frame; shown without the focus.
  const std::wstring style = VM() + L"Blue" + FM() + VM() + L"Lime" + FM() + VM() + L"Magenta" +
                             FM() + L"None" + FM() + FM() + FM() + FM() + L"1";
  m_p->SetSelectionStyle(style.c_str());
  // Row 7 is the middle row of its record, so the same place in the other two records is row 4 and
  // row 10.
  Access(m_p).SelPos() = CCellPosition(2, 7);  // record 2, its second row
  auto dib = Paint();
  const COLORREF kBlue = RGB(0, 0, 255), kLime = RGB(0, 255, 0);
  struct Case {
    int col, row;
    COLORREF fill;
  } cases[] = {
      {2, 7, kBlue},                                           // the current cell
      {1, 6, kLime},     {1, 7, kLime},     {1, 8, kLime},     // its whole record
      {2, 6, kLime},     {2, 8, kLime},                        // its column, other places
      {2, 4, kMagenta},  {2, 10, kMagenta},                    // the same place elsewhere
      {2, 3, m_window},  {2, 5, m_window},  {2, 9, m_window},  // other places elsewhere
      {2, 11, m_window}, {1, 4, m_window},
  };
  // The cases also give the order of the fills: the current cell goes before its record, and the
  // record before the column. Cell (1, 4) is at the right place in its record but in another
  // column and stays plain.
  for (const Case& c : cases) {
    const POINT p = Mid(c.col, c.row);
    EXPECT_EQ(dib->Pixel(p.x, p.y), c.fill) << "cell " << c.col << ", " << c.row;
  }
}

// A font without smoothing, so that text pixels take the text colour.
std::wstring SharpFont(int nHeight, int nWeight) {
  std::wstring spec = L"Tahoma";
  // The caller chooses the height and the weight, and the other fields are fixed. Each of them
  // goes behind its own separator after the font name.
  const std::wstring fields[] = {std::to_wstring(nHeight),
                                 std::to_wstring(nWeight),
                                 L"0",
                                 L"0",
                                 L"0",
                                 L"0",
                                 L"0",
                                 L"0",
                                 L"0",
                                 L"0",
                                 L"3"};
  for (const std::wstring& f : fields) spec += SVM() + f;
  return spec;
}

// A 4 by 4 grid of 40 by 20 cells reading "WWW" in a sharp font, the current
// cell (2, 2), the selection shown without the focus and no selection fills.
class EditTableCellLook : public EditTablePaint {
 protected:
  void SetUp() override {
    EditTablePaint::SetUp();
    if (HasFatalFailure()) return;
    Prepare();
  }
  // Kept apart from SetUp because the text colour test adds a new control for each case and has to
  // prepare it in the same way.
  void Prepare() {
    Grid(4, 4);
    SetClientSize(300, 200);
    CZELEditTableCtrl::ParseFontText(SharedAppearance()->m_font, SharpFont(-13, 400).c_str());
    // Starts at 1 in both directions, so the headers keep their own texts.
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 4; ++c) m_p->GetCell(c, r)->m_strText = L"WWW";
    auto a = Access(m_p);
    // Without selection fills the background stays the same under the selection, and a change in a
    // cell can come only from its text.
    for (CColorFill* p : {&a.CurCellFill(), &a.SelRowFill(), &a.SelColFill()})
      p->ParseText(L"None");
    for (CColorString* p : {&a.CurCellText(), &a.SelRowText(), &a.SelColText()}) p->Parse(L"None");
    a.SelPos() = CCellPosition(2, 2);
    // The selection counts as shown, so its text colours and fonts apply, while no focus frame is
    // drawn into the cells.
    a.KeepSelection() = 1;
  }
  // The cell less its grid lines.
  static RECT Inside(int col, int row) {
    // For cell (1, 1) this is x 41 to 78 and y 21 to 38, right and bottom not included, which
    // stays clear of the lines on all sides.
    return RECT{col * 40 + 1, row * 20 + 1, col * 40 + 38, row * 20 + 18};
  }
  // Pixels of the cell that differ from its background.
  static int Ink(const DibTarget& dib, int col, int row) {
    const RECT rc = Inside(col, row);
    // The upper left pixel inside the lines stands for the background, as the text does not reach
    // it.
    const COLORREF back = dib.Pixel(rc.left, rc.top);
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) n += dib.Pixel(x, y) != back;
    return n;
  }
};

TEST_F(EditTableCellLook, TextColourByTheCellsState) {
  const COLORREF kRed = RGB(255, 0, 0), kLime = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                 kBlack = RGB(0, 0, 0);
  // Each case changes the settings, names a cell and gives the text colour it must show. The cells
  // fit the rule: (1, 2) is in the current row, (2, 4) in the current column, and the row bands
  // are read in rows 3 and 4, away from the current row 2.
  struct Case {
    const char* name;
    std::function<void(CZELEditTableCtrlTestAccess&)> set;
    int col, row;
    COLORREF text;
  } cases[] = {
      {"current cell", [](auto& a) { a.CurCellText().Parse(L"Red"); }, 2, 2, kRed},
      {"selected row", [](auto& a) { a.SelRowText().Parse(L"Lime"); }, 1, 2, kLime},
      {"selected row, current cell", [](auto& a) { a.SelRowText().Parse(L"Lime"); }, 2, 2, kLime},
      {"selected column", [](auto& a) { a.SelColText().Parse(L"Blue"); }, 2, 4, kBlue},
      {"current cell before its row",
       [](auto& a) {
         a.SelRowText().Parse(L"Lime");
         a.CurCellText().Parse(L"Red");
       },
       2, 2, kRed},
      {"hidden selection",
       [](auto& a) {
         a.SelRowText().Parse(L"Lime");
         a.KeepSelection() = 0;
       },
       1, 2, kBlack},
      {"second column band",
       [this](auto&) { m_p->SetAutoColors(L"Col(Black; Window; Magenta; Window; 1)"); }, 2, 1,
       kMagenta},
      {"first column band",
       [this](auto&) { m_p->SetAutoColors(L"Col(Black; Window; Magenta; Window; 1)"); }, 1, 1,
       kBlack},
      {"second row band",
       [this](auto&) { m_p->SetAutoColors(L"Row(Black; Window; Magenta; Window; 1)"); }, 1, 4,
       kMagenta},
      {"first row band",
       [this](auto&) { m_p->SetAutoColors(L"Row(Black; Window; Magenta; Window; 1)"); }, 1, 3,
       kBlack},
      {"the cell's own colour before the band",
       [this](auto& a) {
         m_p->SetAutoColors(L"Col(Black; Window; Magenta; Window; 1)");
         a.GiveAppearance(m_p->GetCell(2, 1))->m_textColor.Parse(L"Blue");
       },
       2, 1, kBlue},
  };
  for (const Case& k : cases) {
    // A new control for each case, so that colours and bands set for one cannot reach the next.
    m_p = Add();
    ASSERT_NE(m_p, nullptr);
    Prepare();
    auto a = Access(m_p);
    // Applied after Prepare, which would otherwise set the selection colours back to None.
    k.set(a);
    auto dib = Paint();
    // Counting more than 10 exact pixels is enough to name the colour without depending on the
    // shapes of the letters.
    EXPECT_GT(dib->CountColor(Inside(k.col, k.row), k.text), 10) << k.name;
  }
}

TEST_F(EditTableCellLook, HeaderTextColourByItsBackgroundAndHighlight) {
  const COLORREF kRed = RGB(255, 0, 0), kLime = RGB(0, 255, 0);
  const COLORREF btnText = ::GetSysColor(COLOR_BTNTEXT);
  // The button text and the painter's colour are told apart by two of the cases, so they must not
  // be the same.
  ASSERT_NE(btnText, kMagenta);
  // The cases climb in strength: the button text without a background, the painter's colour with
  // one, then the header's own colour, and on top the highlight, which needs both the focus and
  // the selection flag. The last two cases each take one of these away.
  struct Case {
    const char* name;
    const wchar_t *back, *text, *highlight;
    bool bFocus;
    DWORD flags;
    COLORREF expected;
  } cases[] = {
      {"no background: the button text", L"None", L"None", L"None", false, 0, btnText},
      {"a background: the painter's colour", L"Window", L"None", L"None", false, 0, kMagenta},
      {"its own colour", L"Window", L"Red", L"None", false, 0, kRed},
      {"highlighted in the selected column", L"None", L"Red", L"Lime", true, CDS_SEL_COL, kLime},
      {"no highlight without the focus", L"None", L"Red", L"Lime", false, CDS_SEL_COL, kRed},
      {"no highlight outside the selection", L"None", L"Red", L"Lime", true, 0, kRed},
  };
  CHeader* pHeader = m_p->GetColumnHeader(1);
  pHeader->m_strText = L"WWW";
  for (const Case& k : cases) {
    CAppearance* pApp = Access(m_p).GiveAppearance(pHeader);
    CZELEditTableCtrl::ParseFontText(pApp->m_font, SharpFont(-13, 400).c_str());
    pApp->m_backFill.ParseText(k.back);
    pApp->m_textColor.Parse(k.text);
    pApp->m_headerText.Parse(k.highlight);
    Access(m_p).HasFocus() = k.bFocus ? 1 : 0;
    DibTarget dib(40, 20);
    // Magenta is passed in as the painter's text colour, to be seen only when the header has a
    // background but no colour of its own.
    m_p->DrawHeaderCell(CDC::FromHandle(dib.dc()), pHeader, k.flags, nullptr, kMagenta,
                        CRect(0, 0, 40, 20));
    EXPECT_GT(dib.CountColor(RECT{1, 1, 39, 19}, k.expected), 10) << k.name;
  }
  Access(m_p).HasFocus() = 0;
}

TEST_F(EditTableCellLook, FlashingWithoutFadeSwitchesOncePerInterval) {
  CCellType* pType = Access(m_p).GiveType(m_p->GetCell(1, 1), kCellFlashing);
  auto* pSettings = new CFlashingSettings;
  pSettings->m_flashColor.Parse(L"Magenta");
  pType->m_data = reinterpret_cast<INT_PTR>(pSettings);
  m_p->RegisterFlashing(pType);
  // Without the fade the direction alone chooses the colour: the text colour while rising and the
  // flash colour while falling.
  EXPECT_EQ(Paint()->CountColor(Inside(1, 1), kMagenta), 0) << "rising: the text colour";
  for (int i = 0; i < 9; ++i) m_p->StepFlashing(30);  // 270 of 300
  EXPECT_EQ(Paint()->CountColor(Inside(1, 1), kMagenta), 0) << "no blend without the fade";
  // Eleven steps of 30 pass the interval of 300, so the direction turns and the colour switches at
  // one stroke.
  for (int i = 0; i < 2; ++i) m_p->StepFlashing(30);  // turned at the interval
  ASSERT_EQ(pSettings->m_nDirection, -1);
  EXPECT_GT(Paint()->CountColor(Inside(1, 1), kMagenta), 10) << "falling: the flash colour";
}

TEST_F(EditTableCellLook, SelectionFontsGoToTheirCells) {
  auto a = Access(m_p);
  // All three fonts are the same larger bold one, so the bits set below decide where it shows, not
  // which font it is.
  for (CFont* p : {&a.CurCellFont(), &a.SelRowFont(), &a.SelColFont()})
    CZELEditTableCtrl::ParseFontText(*p, SharpFont(-16, 700).c_str());
  // Cell (1, 1) is in neither the current row nor the current column, so its ink is the measure
  // for the plain font.
  const int nPlain = Ink(*Paint(), 1, 1);
  ASSERT_GT(nPlain, 0);
  // Bit 1 gives the font to the current cell, bit 2 to its row and bit 4 to its column. The
  // current cell lies in both, so it turns bold for each of the three.
  struct Case {
    DWORD bits;
    bool cur, row, col;  // (2, 2), (1, 2) and (2, 1) in the bold font
  } cases[] = {
      {0, false, false, false},
      {1, true, false, false},
      {2, true, true, false},
      {4, true, false, true},
  };
  for (const Case& k : cases) {
    a.SelFontFlags() = k.bits;
    auto dib = Paint();
    // The comparison cell must stay plain in each case, or the differences below would mean
    // nothing.
    EXPECT_EQ(Ink(*dib, 1, 1), nPlain) << k.bits;
    EXPECT_EQ(Ink(*dib, 2, 2) != nPlain, k.cur) << k.bits;
    EXPECT_EQ(Ink(*dib, 1, 2) != nPlain, k.row) << k.bits;
    EXPECT_EQ(Ink(*dib, 2, 1) != nPlain, k.col) << k.bits;
  }
}

TEST_F(EditTablePaint, AutoNumbersPaintAsTheHeaderTexts) {
  Grid(4, 20);
  SetClientSize(250, 200);
  m_p->SetScrollPosText((FM() + L"4").c_str());
  ASSERT_EQ(Access(m_p).ScrollPos().m_nRow, 4);
  // The numbers are painted first and then switched off, and the same labels are written as header
  // texts. Both pictures are taken at the same scroll position.
  Access(m_p).ColNumberKind() = 2;  // letters from A
  Access(m_p).RowNumberKind() = 1;  // integers from 1
  Access(m_p).RowNumberStart() = 1;
  auto numbered = Paint();
  Access(m_p).ColNumberKind() = 0;
  Access(m_p).RowNumberKind() = 0;
  // The first entry stands for the row header column, which gets no letter.
  const wchar_t* letters[] = {L"", L"A", L"B", L"C", L"D"};
  for (int c = 1; c <= 4; ++c) m_p->GetColumnHeader(c)->m_strText = letters[c];
  // Rows scrolled away count on.
  for (int r = 1; r < m_p->GetRowCount(); ++r)
    m_p->GetRowHeader(r)->m_strText = std::to_wstring(r).c_str();
  auto written = Paint();
  int nDiffer = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 250; ++x) nDiffer += numbered->Pixel(x, y) != written->Pixel(x, y);
  // Not one pixel may differ. With row 4 at the top this also shows that numbering goes by the
  // row's index, so the first visible row reads 4 and not 1.
  EXPECT_EQ(nDiffer, 0);
  // Guards against two pictures that agree because neither has any header text.
  EXPECT_FALSE(written->IsUniform(RECT{41, 1, 79, 19}, written->Pixel(41, 1))) << "a letter";
}

TEST_F(EditTablePaint, AWideFrameFindsTheCurrentCellJustBeforeTheScrolledPart) {
  // In the first case column 1 is frozen and column 4 comes next on screen, so column 3, the
  // current one, is hidden just before it. The second case does the same with rows.
  struct Case {
    const char* name;
    const wchar_t *freeze, *scroll;
    int col, row;
  } cases[] = {
      {"column", L"1;0", L"4;1", 3, 1},
      {"row", L"0;1", L"1;4", 1, 3},
  };
  for (const Case& k : cases) {
    m_p = Add();
    ASSERT_NE(m_p, nullptr);
    Grid(8, 20);
    SetClientSize(250, 200);
    auto a = Access(m_p);
    // The table writes its positions with a semicolon for easy reading; the control expects the
    // field separator in its place.
    const auto fields = [](const wchar_t* text) {
      std::wstring s = text;
      s[s.find(L';')] = g_chFM;
      return s;
    };
    m_p->SetFreezePos(fields(k.freeze).c_str());
    m_p->SetScrollPosText(fields(k.scroll).c_str());
    a.SelPos() = CCellPosition(k.col, k.row);
    a.FrameColor().Parse(L"Magenta");
    a.HasFocus() = 1;
    a.FrameWidth() = 2;
    // A frame of two pixels has nothing to reach from the hidden cell, so none of it is drawn.
    EXPECT_EQ(Paint()->CountColor(RECT{0, 0, 250, 200}, kMagenta), 0)
        << k.name << ": the current cell is not shown";
    // Three pixels wide: drawn at the last frozen line, (40, 20) to (80, 40).
    a.FrameWidth() = 3;
    auto dib = Paint();
    // The two strips lie along the left edge at x 40 and the top edge at y 20; the last check
    // proves that nothing of the frame reaches below the cell's bottom at 40.
    EXPECT_GT(dib->CountColor(RECT{37, 22, 41, 36}, kMagenta), 0) << k.name;
    EXPECT_GT(dib->CountColor(RECT{44, 17, 76, 21}, kMagenta), 0) << k.name;
    EXPECT_EQ(dib->CountColor(RECT{0, 42, 250, 200}, kMagenta), 0) << k.name;
  }
}

// A visual-style binding that records what it is asked to draw, themed or
// answering "not themed" (still drawing, to show the control asked); the
// real one goes back at the end of each test.
using zel::testing::ThemeCall;

class EditTableThemed : public EditTablePaint {
 protected:
  void Bind(bool bThemed) {
    // The recorder is made by the first call in a test and merely switched by later ones, so a
    // test can go from themed to classic with the same object.
    if (!m_theme) {
      zel::testing::RecordingTheme::Options options;
      options.classes = {L"HEADER", L"BUTTON"};
      // Drawing requests are recorded even while the answer is "not themed", so a control that
      // draws without checking the answer would be caught.
      options.bDrawWhenUnthemed = true;
      options.bStartRealAfter = true;
      m_theme = std::make_unique<zel::testing::RecordingTheme>(std::move(options), bThemed);
    } else {
      m_theme->SetThemed(bThemed);
    }
    // Each binding starts with an empty list, so calls made before it do not count.
    m_theme->Clear();
  }
  void TearDown() override {
    // The recorder goes first, so the base class takes the control down with the real binding back
    // in place.
    m_theme.reset();
    EditTablePaint::TearDown();
  }
  std::unique_ptr<zel::testing::RecordingTheme> m_theme;
};

TEST_F(EditTableThemed, HeadersTakeTheHeaderPartOnlyWhenAllowed) {
  Bind(true);
  Grid(2, 1);
  CHeader* pHeader = m_p->GetColumnHeader(1);
  DibTarget dib(40, 20);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // The appearance is the header's own and the flags say selected column, so nothing but the
  // property keeps this first call from the theme.
  m_p->DrawHeaderBackground(pDC, CRect(0, 0, 40, 20), CDS_SEL_COL, m_p->GetAppearance(pHeader));
  EXPECT_TRUE(m_theme->Calls().empty()) << "AllowXPTheme is off";
  m_p->SetAllowXPTheme(1);
  m_p->DrawHeaderBackground(pDC, CRect(0, 0, 40, 20), CDS_SEL_COL, m_p->GetAppearance(pHeader));
  Access(m_p).HasFocus() = 1;
  m_p->DrawHeaderBackground(pDC, CRect(0, 0, 40, 20), CDS_SEL_COL, m_p->GetAppearance(pHeader));
  // The focus is still on; the selection mode alone takes the pressed look away from the column
  // header.
  Access(m_p).SelectionMode() = 2;  // rows only
  m_p->DrawHeaderBackground(pDC, CRect(0, 0, 40, 20), CDS_SEL_COL, m_p->GetAppearance(pHeader));
  // Buttons and drop-down buttons keep the classic look.
  m_p->DrawHeaderBackground(pDC, CRect(0, 0, 40, 20), CDS_BUTTON_NORMAL, nullptr);
  // Five backgrounds were drawn and three asked the theme. The first came before themes were
  // allowed, and the last was a button.
  ASSERT_EQ(m_theme->Calls().size(), 3u);
  for (const ThemeCall& c : m_theme->Calls()) {
    EXPECT_EQ(c.cls, L"HEADER");
    EXPECT_EQ(c.part, 1);
  }
  EXPECT_EQ(m_theme->Calls()[0].state, 1) << "without the focus";
  EXPECT_EQ(m_theme->Calls()[1].state, 3) << "the current column's header, pressed";
  EXPECT_EQ(m_theme->Calls()[2].state, 1) << "the mode shows rows only";
}

TEST_F(EditTableThemed, CheckBoxStatesThemedAndClassic) {
  Bind(true);
  Grid(2, 1);
  CCell* pCell = m_p->GetCell(1, 1);
  Access(m_p).GiveType(pCell, kCellCheckBox);
  DibTarget dib(60, 20);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // The expected state is four times the check value plus 1 for normal, 2 for hot, 3 for pressed
  // or 4 for disabled. Checked and hot gives 4 + 2 = 6; checked without the enabled bit gives 4 +
  // 4 = 8; unchecked and held gives 0 + 3 = 3.
  struct Case {
    DWORD flags;  // check state and enabled bit
    DWORD drawFlags;
    int pressState;
    int state;
  } cases[] = {
      {4 | 0, 0, 0, 1},
      {4 | 1, 0, 0, 5},
      {4 | 2, 0, 0, 9},
      {0 | 1, 0, 0, 8},
      {4 | 1, CDS_CHECK_HOT, 0, 6},
      {4 | 0, CDS_CHECK_HOT, 6, 3},
  };
  for (const Case& k : cases) {
    m_theme->Clear();
    pCell->m_nFlags = k.flags;
    Access(m_p).PressState() = k.pressState;
    m_p->DrawCellContent(pDC, pCell, k.drawFlags, nullptr, nullptr, nullptr, CRect(0, 0, 60, 20));
    // One call for each draw: the box is drawn once, and no second part is asked for.
    ASSERT_EQ(m_theme->Calls().size(), 1u);
    EXPECT_EQ(m_theme->Calls()[0].cls, L"BUTTON");
    EXPECT_EQ(m_theme->Calls()[0].part, 3);
    EXPECT_EQ(m_theme->Calls()[0].state, k.state) << std::hex << k.flags << " " << k.drawFlags;
  }
  // Without visual styles the classic control: a checked box differs from an empty one.
  Bind(false);
  // The last case left the control in a pressed state, which would change how the classic box
  // looks.
  Access(m_p).PressState() = 0;
  pCell->m_nFlags = 4;
  DibTarget empty(60, 20), checked(60, 20);
  m_p->DrawCellContent(CDC::FromHandle(empty.dc()), pCell, 0, nullptr, nullptr, nullptr,
                       CRect(0, 0, 60, 20));
  pCell->m_nFlags = 5;
  m_p->DrawCellContent(CDC::FromHandle(checked.dc()), pCell, 0, nullptr, nullptr, nullptr,
                       CRect(0, 0, 60, 20));
  // The recorder notes calls even when it answers "not themed", so an empty list shows that the
  // control did not ask for a themed box.
  EXPECT_TRUE(m_theme->Calls().empty());
  CRect box;
  ASSERT_TRUE(Access(m_p).HotRects().Lookup(pCell, box));
  int nDiffer = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) nDiffer += empty.Pixel(x, y) != checked.Pixel(x, y);
  // The two cells differ in the checked bit alone, so the pixels that differ inside the box are
  // the mark.
  EXPECT_GT(nDiffer, 0) << "the check mark";
  // The probe is the middle of the empty 13 pixel box; other pixels differ from it because the box
  // has a frame.
  EXPECT_FALSE(empty.IsUniform(box, empty.Pixel(box.left + 6, box.top + 6))) << "the frame";
}

TEST_F(EditTableThemed, AMergedBlockIsPaintedOncePerPaint) {
  Bind(true);
  Grid(3, 20);
  SetClientSize(250, 200);
  m_p->MergeCells(2, 2, 0, 4);  // rows 2 to 6 of column 2
  Access(m_p).GiveType(m_p->GetCell(2, 2), kCellCheckBox);
  // Counts the check boxes drawn during one full paint. The block has five visible rows, so
  // painting it again from each covered row would give more than one.
  const auto boxes = [&] {
    m_theme->Clear();
    Paint();
    int n = 0;
    for (const ThemeCall& c : m_theme->Calls()) n += c.cls == L"BUTTON";
    return n;
  };
  EXPECT_EQ(boxes(), 1) << "from its origin";
  // The origin scrolled away: from the first visible covered cell, once.
  m_p->SetScrollPosText((FM() + L"4").c_str());
  ASSERT_EQ(Access(m_p).ScrollPos().m_nRow, 4);
  // With rows 2 and 3 gone, rows 4 to 6 of the block remain; the first of them paints it and the
  // other two must leave it alone.
  EXPECT_EQ(boxes(), 1);
}

}  // namespace
