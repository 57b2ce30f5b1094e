// The view of the EditTable: the layout pass and hit testing, the window's
// scroll bars and scroll commands, the current-cell change with its events,
// the selection look and the look properties.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/edittable/tests/EditTableFixture.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/RecordingSink.h"

using namespace edittable_test;

namespace {

// Falls back to an empty string when the index is past the arguments, the type is not BSTR or the
// BSTR is null. An expected L"" therefore also matches an argument that is absent, and the text
// ends at its first NUL.
std::wstring Arg(const zel::testing::RecordedInvoke& call, size_t i) {
  if (i >= call.args.size() || call.args[i].vt() != VT_BSTR || !V_BSTR(&call.args[i].get()))
    return std::wstring();
  return V_BSTR(&call.args[i].get());
}

// Takes ownership of the BSTR: it copies by SysStringLen, so embedded NULs survive, and then frees
// it. A null BSTR gives an empty string, and SysFreeString accepts null. Callers must not use the
// pointer afterwards.
std::wstring Take(BSTR b) {
  std::wstring s = b ? std::wstring(b, ::SysStringLen(b)) : std::wstring();
  ::SysFreeString(b);
  return s;
}

// Base for the view tests. It adds helpers that force exact pixel sizes, so the tests can state
// line positions and page sizes as plain arithmetic, and a recording sink that a test attaches
// through Listen when it cares about events.
class EditTableView : public EditTableTest {
 protected:
  void SetUp() override {
    EditTableTest::SetUp();
    // The grids here hold no data: every record would be blank.
    if (m_p) Access(m_p).QuickTabOut() = 0;
  }
  // Resizes the control so that its client area is w by h (the bars it
  // shows then take their room from it).
  void SetClientSize(int w, int h) {
    HWND hWnd = m_p->GetSafeHwnd();
    RECT rw, rc;
    ::GetWindowRect(hWnd, &rw);
    ::GetClientRect(hWnd, &rc);
    // The client rectangle starts at 0,0, so its right and bottom are its size, and dx and dy are
    // the frame around it. A bar already showing counts as frame here, whereas a bar that appears
    // because of the resize reduces the client area.
    const int dx = (rw.right - rw.left) - rc.right, dy = (rw.bottom - rw.top) - rc.bottom;
    ::SetWindowPos(hWnd, nullptr, 0, 0, w + dx, h + dy, SWP_NOMOVE | SWP_NOZORDER);
  }
  // Every row (header row included) h pixels high, every column w wide.
  void SizeLines(int w, int h) {
    // Sizes are written straight into the header objects. Index 0 is included, so the row-header
    // column and the header row get the same size as the data lines, and with w = 40 the first
    // data column starts at x = 40.
    for (int r = 0; r < m_p->GetRowCount(); ++r) m_p->GetRowHeader(r)->m_fHeight = (float)h;
    for (int c = 0; c < m_p->GetColCount(); ++c)
      for (int r = 0; r < m_p->GetHeaderRowCount(); ++r)
        static_cast<CHeader*>(m_p->GetCell(c, Access(m_p).HeaderRows().GetAt(r)))->m_fWidth =
            (float)w;
    // The field writes above trigger no recalculation themselves, so page sizes and bar ranges
    // would still reflect the old sizes without this call.
    m_p->RecalcScrollMetrics();
  }
  // A line's position is its far edge (right or bottom), not its start: three columns of 30 pixels
  // give 30, 60, 90.
  std::vector<int> LinePositions(const CGridLines& lines) {
    std::vector<int> v;
    for (int i = 0; i < lines.GetSize(); ++i) v.push_back(lines[i].m_nPosition);
    return v;
  }
  SCROLLINFO Bar(int nBar) {
    // GetScrollInfo needs cbSize and fMask filled in beforehand. The other members start at zero,
    // which is what a test sees if the window has no such bar.
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ::GetScrollInfo(m_p->GetSafeHwnd(), nBar, &si);
    return si;
  }
  // SendMessage returns only after the control has handled the command, so results can be checked
  // at once. The position travels in the high word of wParam and is cut to 16 bits.
  void Scroll(UINT msg, UINT code, UINT pos = 0) {
    ::SendMessageW(m_p->GetSafeHwnd(), msg, MAKEWPARAM(code, pos), 0);
  }
  std::wstring Text(BSTR (CZELEditTableCtrl::*get)()) { return Take((m_p->*get)()); }

  // Call it at most once per test, since a second call would overwrite the one pointer that
  // TearDown releases. Events fired before it are not recorded, so tests do their setup first.
  zel::testing::RecordingSink* Listen() {
    m_pSink = zel::testing::AdviseRecordingSink(m_p, DIID__DZELEditTableEvents);
    return m_pSink;
  }
  // The recorded events by DISPID, in order.
  std::vector<DISPID> Events() {
    // Requires an earlier Listen, because m_pSink is null until then.
    std::vector<DISPID> v;
    for (const auto& c : m_pSink->calls) v.push_back(c.dispid);
    return v;
  }
  void TearDown() override {
    // The base fixture is torn down first, so the sink pointer stays valid while that runs. The
    // null check covers tests that never listen.
    EditTableTest::TearDown();
    if (m_pSink) m_pSink->Release();
  }
  zel::testing::RecordingSink* m_pSink = nullptr;
};

constexpr DISPID kPosChanged = 3, kPosChanging = 4, kVScroll = 7, kHScroll = 8;

// --- Layout ---

TEST_F(EditTableView, FillColumnsShareTheLeftoverUnlessTheyScroll) {
  Dimension(3, 2);
  auto a = Access(m_p);
  for (int c = 1; c <= 3; ++c) m_p->GetColumnHeader(c)->m_nHeaderFlags |= kHeaderFill;
  const int w0 = m_p->GetColumnWidth(0, FALSE);
  // The width leaves 103 pixels for the three fill columns. Split evenly that is 34 each with 1
  // over, and the odd pixel goes to the first column: 35, 34, 34.
  const CRect rc(0, 0, w0 + 3 + 100, 200);
  a.HScrollNeeded() = 0;
  m_p->RecalcLayout(&rc, TRUE);
  EXPECT_EQ(LinePositions(a.VertLines()),
            (std::vector<int>{w0, w0 + 35, w0 + 35 + 34, w0 + 35 + 34 + 34}));
  EXPECT_EQ(m_p->GetColumnWidth(1, FALSE), 35);
  // A horizontal bar keeps fill columns at the minimum.
  a.HScrollNeeded() = 1;
  // The same rectangle is laid out again with only the flag changed, so the drop to one pixel per
  // column comes from the bar and not from a lack of room.
  m_p->RecalcLayout(&rc, TRUE);
  EXPECT_EQ(LinePositions(a.VertLines()), (std::vector<int>{w0, w0 + 1, w0 + 2, w0 + 3}));
}

// A put of HeaderColumn or HeaderRow lays the grid out again at once: the
// lines that drawing and hit testing read follow the new size or flag.
TEST_F(EditTableView, HeaderLinePutsLayTheGridOutAgain) {
  Dimension(2, 2);
  SizeLines(30, 20);
  m_p->RecalcLayout(nullptr, TRUE);
  auto a = Access(m_p);
  struct Case {
    const wchar_t *prop, *value;
    bool bColumns;
    std::vector<int> lines;
  };
  // The cases build on one another: the last one shows the row-header column again and expects the
  // width of 100 set by the first, so hiding must keep the width. 0xFFFF stands in for the field
  // mark, and the literals are split after it because the hex escape would otherwise swallow the
  // following digit.
  const Case cases[] = {
      {L"HeaderColumn", L"100", true, {100, 130, 160}},
      {L"HeaderRow", L"50", false, {50, 70, 90}},
      // Hiding the row-header column or the column-header row drops its line.
      {L"HeaderColumn", L"\xFFFF" L"0", true, {30, 60}},
      {L"HeaderRow", L"\xFFFF" L"0", false, {20, 40}},
      {L"HeaderColumn", L"\xFFFF" L"1", true, {100, 130, 160}},
  };
  for (const Case& c : cases) {
    // Works on a copy, because the field mark is only known at run time and the table holds
    // constant literals.
    std::wstring value = c.value;
    for (wchar_t& ch : value)
      if (ch == 0xFFFF) ch = g_chFM;
    ASSERT_TRUE(Put(c.prop, L"1", value).ok());
    EXPECT_EQ(LinePositions(c.bColumns ? a.VertLines() : a.HorzLines()), c.lines)
        << testing::PrintToString(std::wstring(c.prop) + L" " + c.value);
  }
  // A fill line takes the leftover at once: the lines reach the right edge.
  ASSERT_TRUE(Put(L"HeaderColumn", L"1", FM() + FM() + FM() + L"1").ok());
  CRect rc;
  m_p->GetClientRect(&rc);
  // Only the row-header column has the fill flag, so it alone grows, to the client width less the
  // two data columns of 30.
  const std::vector<int> lines = LinePositions(a.VertLines());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines.back(), rc.right);
  EXPECT_EQ(lines[1] - lines[0], 30) << "the data columns keep their widths";
}

// With column 2 hidden, the column lines end at 30, 60, 90 and 120 for columns 0, 1, 3 and 4, so a
// line index and a column index differ from the third line on. The block starts at column 3, row 2
// and spans one more column and one more row.
TEST_F(EditTableView, HitTestsOnEdgesHiddenLinesAndBlocks) {
  Dimension(4, 4);
  SizeLines(30, 20);
  m_p->GetColumnHeader(2)->m_nHeaderFlags &= ~kHeaderShown;
  m_p->MergeCells(3, 2, 1, 1);
  // The hidden flag was cleared directly on the header, so the lines must be rebuilt before hit
  // testing can skip that column.
  m_p->RecalcLayout(nullptr, TRUE);
  struct Case {
    int x, y, col, row, lastColLine, lastRowLine;
  } cases[] = {
      {-5, -5, 0, 0, 0, 0},     // before the first lines: the first lines
      {30, 20, 0, 0, 0, 0},     // exactly on the far edges: that cell
      {31, 21, 1, 1, 1, 1},     // one pixel further: the next
      {60, 40, 1, 1, 1, 1},     // the hidden column 2 is never hit
      {61, 41, 3, 2, 3, 3},     // the origin of the block, its far edges
      {100, 70, 3, 2, 3, 3},    // a covered cell gives the origin (the hidden
                                // column has no line)
      {200, 20, -1, 0, -1, 0},  // beyond the last line
  };
  for (const Case& k : cases) {
    // -2 is a value no case expects, so an output that HitTest leaves unwritten shows up as a
    // mismatch. The outputs are compared only when a column was hit.
    int lc = -2, lr = -2;
    const CCellPosition p = m_p->HitTest(CPoint(k.x, k.y), &lc, &lr);
    EXPECT_EQ(p, CCellPosition(k.col, k.row)) << k.x << "," << k.y;
    if (p.m_nCol >= 0) {
      EXPECT_EQ(lc, k.lastColLine) << k.x << "," << k.y;
      EXPECT_EQ(lr, k.lastRowLine) << k.x << "," << k.y;
    }
  }
  EXPECT_EQ(m_p->GetCellRectangle(2, 1).Width(), 0);
  // Column 4, row 3 is covered, yet the result is the whole block: x from 60 to 120 over columns 3
  // and 4, y from 40 to 80 over rows 2 and 3.
  EXPECT_EQ(m_p->GetCellRectangle(4, 3), CRect(60, 40, 120, 80)) << "the block of a covered cell";
}

TEST_F(EditTableView, GetCellRectForms) {
  Dimension(20, 3);
  SizeLines(40, 20);
  m_p->MergeCells(1, 1, 2, 0);
  const std::wstring fm = FM();
  const auto rect = [&](const std::wstring& cell) {
    // The reply is left, top, width and height, not right and bottom: the block over columns 1 to
    // 3 starts at 40 and reports 120, although its right edge is at 160.
    return Invoke(L"GetCellRect", DISPATCH_METHOD, {cell}).Text();
  };
  EXPECT_EQ(rect(L"-1" + fm + L"1"), L"-1" + fm + L"-1" + fm + L"-1" + fm + L"-1");
  EXPECT_EQ(rect(L"1" + fm + L"1"), L"40" + fm + L"20" + fm + L"120" + fm + L"20")
      << "an origin spans its columns";
  EXPECT_EQ(rect(L"2" + fm + L"1"), L"80" + fm + L"20" + fm + L"40" + fm + L"20")
      << "a covered cell reports its own column";
  // Column 20 lies beyond the last laid-out column.
  EXPECT_EQ(rect(L"20" + fm + L"2"), L"-1" + fm + L"40" + fm + L"40" + fm + L"20");
}

// Kind 2 counts in letters without a zero digit: A to Z take 0 to 25, the 676 pairs take 26 to
// 701, and AAA follows at 702. Kinds 1 and 3 write start plus index, so 1 + 1993 gives MCMXCIV.
// Letters clamp a negative index to A, while Roman has no text for 0.
TEST_F(EditTableView, AutoNumberTexts) {
  struct Case {
    int kind, start, index;
    const wchar_t* text;
  } cases[] = {
      {2, 0, 0, L"A"},    {2, 0, 25, L"Z"},      {2, 0, 26, L"AA"},        {2, 0, 27, L"AB"},
      {2, 0, 701, L"ZZ"}, {2, 0, 702, L"AAA"},   {2, 0, -3, L"A"},         {3, 4, 0, L"IV"},
      {3, 0, 0, L""},     {3, 4000, 0, L"MMMM"}, {3, 1, 1993, L"MCMXCIV"}, {1, 5, 3, L"8"},
      {1, -2, 0, L"-2"},  {0, 1, 1, L""},
  };
  for (const Case& k : cases)
    EXPECT_EQ(std::wstring(CZELEditTableCtrl::GetAutoNumberText(k.kind, k.start, k.index)), k.text)
        << k.kind << " " << k.start << " " << k.index;
}

TEST_F(EditTableView, AutoNumbersAndMinCellSize) {
  const std::wstring fm = FM(), vm = VM();
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetAutoNumbers), L"None" + fm + L"None");
  // Each group is a kind and a start value, and a kind may be shortened to its first letter. The
  // start is adjusted to the kind: Roman raises 0 to 1, Letter reads back 0 instead of 5, and
  // Integer keeps even -7.
  m_p->SetAutoNumbers((L"Roman" + vm + L"0" + fm + L"L" + vm + L"5").c_str());
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetAutoNumbers),
            L"Roman" + vm + L"1" + fm + L"Letter" + vm + L"0");
  m_p->SetAutoNumbers((fm + L"i" + vm + L"-7").c_str());
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetAutoNumbers),
            L"Roman" + vm + L"1" + fm + L"Integer" + vm + L"-7")
      << "an empty group leaves its numbering";
  // Lines below the minimum grow to it.
  m_p->SetMinCellSize(90);
  EXPECT_EQ(m_p->GetColumnWidth(1, FALSE), 90);
  EXPECT_EQ(m_p->GetRowHeight(1, FALSE), 90);
  // The setter clamps to the range 1 to 127 instead of refusing the value.
  for (auto [in, out] : {std::pair{500L, 127L}, {0L, 1L}, {-9L, 1L}, {12L, 12L}}) {
    m_p->SetMinCellSize(in);
    EXPECT_EQ(m_p->GetMinCellSize(), out) << in;
  }
}

// --- Scroll bars and commands ---

TEST_F(EditTableView, ThirtyRowsInTwoHundredPixels) {
  Dimension(2, 30);
  SizeLines(40, 20);
  SetClientSize(300, 200);
  auto a = Access(m_p);
  EXPECT_TRUE(a.VScrollNeeded());
  EXPECT_FALSE(a.HScrollNeeded());
  EXPECT_EQ(a.PageRows(), 9);
  SCROLLINFO si = Bar(SB_VERT);
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax, 29);
  EXPECT_EQ(si.nPage, 9u);
  Listen();
  Scroll(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(a.ScrollPos().m_nRow, 2);
  EXPECT_EQ(Bar(SB_VERT).nPos, 1);
  EXPECT_EQ(a.HorzLines()[1].m_nIndex, 2) << "the layout follows";
  EXPECT_EQ(Events(), std::vector<DISPID>{kVScroll});
  Scroll(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(Bar(SB_VERT).nPos, 21);
  EXPECT_EQ(a.ScrollPos().m_nRow, 22);
  Scroll(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(a.ScrollPos().m_nRow, 22) << "nothing past the limit";
  // Page up measures from the first row's bottom edge (y 40) to the client's
  // bottom: eight rows up.
  Scroll(WM_VSCROLL, SB_PAGEUP);
  EXPECT_EQ(a.ScrollPos().m_nRow, 14);
  Scroll(WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_GT(a.ScrollPos().m_nRow, 14);
  EXPECT_LE(a.ScrollPos().m_nRow, 22);
  Scroll(WM_VSCROLL, SB_TOP);
  EXPECT_EQ(a.ScrollPos().m_nRow, 1);
  EXPECT_EQ(Bar(SB_VERT).nPos, 0);
}

// The second step value applies to rows, so only positions 0, 3, 6 and so on are taken. Each case
// moves the bar's own position first and then sends the matching message, as a real drag would
// leave both.
TEST_F(EditTableView, ThumbTakesOnlyMultiplesOfTheStep) {
  Dimension(2, 31);
  SizeLines(40, 20);
  SetClientSize(300, 200);
  const std::wstring fm = FM();
  m_p->SetScrollStep((L"1" + fm + L"3").c_str());
  auto a = Access(m_p);
  HWND h = m_p->GetSafeHwnd();
  ::SetScrollPos(h, SB_VERT, 4, FALSE);
  Scroll(WM_VSCROLL, SB_THUMBPOSITION, 4);
  EXPECT_EQ(a.ScrollPos().m_nRow, 1) << "4 is no multiple of 3";
  ::SetScrollPos(h, SB_VERT, 6, FALSE);
  Scroll(WM_VSCROLL, SB_THUMBPOSITION, 6);
  EXPECT_EQ(a.ScrollPos().m_nRow, 7);
  // The limit (30 - 9 + 1 = 22) goes to the next multiple.
  ::SetScrollPos(h, SB_VERT, 22, FALSE);
  Scroll(WM_VSCROLL, SB_THUMBTRACK, 22);
  // Position 22 rounds up to 24, which is row 25. Rounding down would stop at row 22 and leave the
  // last rows out of reach of the thumb.
  EXPECT_EQ(a.ScrollPos().m_nRow, 25);
}

TEST_F(EditTableView, ThumbBeyondSixteenBits) {
  Dimension(2, 100000);
  SizeLines(40, 20);
  SetClientSize(300, 200);
  auto a = Access(m_p);
  ::SetScrollPos(m_p->GetSafeHwnd(), SB_VERT, 70000, FALSE);
  // The message carries only the low 16 bits of the position.
  Scroll(WM_VSCROLL, SB_THUMBPOSITION, 70000 & 0xFFFF);
  // 70000 & 0xFFFF is 4464, so a handler that trusted the message would land on row 4465. The full
  // value has to come from the bar, which the test set beforehand.
  EXPECT_EQ(a.ScrollPos().m_nRow, 70001);
  EXPECT_EQ(a.HorzLines()[1].m_nIndex, 70001);
}

TEST_F(EditTableView, RecordCountChangesRecomputeTheBars) {
  Dimension(2, 3);
  SizeLines(40, 20);
  SetClientSize(300, 200);
  auto a = Access(m_p);
  EXPECT_FALSE(a.VScrollNeeded());
  m_p->SetRecordCount(40);
  EXPECT_TRUE(a.VScrollNeeded());
  EXPECT_TRUE(::GetWindowLongW(m_p->GetSafeHwnd(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(Bar(SB_VERT).nMax, 39);
  Scroll(WM_VSCROLL, SB_BOTTOM);
  EXPECT_GT(a.ScrollPos().m_nRow, 1);
  // The count shrinks while the grid is scrolled, the case in which a stale scroll position would
  // point past the last row.
  m_p->SetRecordCount(2);
  EXPECT_FALSE(a.VScrollNeeded());
  EXPECT_FALSE(::GetWindowLongW(m_p->GetSafeHwnd(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(a.ScrollPos().m_nRow, 1) << "an unneeded bar returns to the first row";
  EXPECT_EQ(a.HorzLines().GetLast().m_nIndex, 2) << "laid out again";
}

TEST_F(EditTableView, EnsureCellVisibleScrollsTheLeast) {
  Dimension(2, 30);
  SizeLines(40, 20);
  SetClientSize(300, 200);
  auto a = Access(m_p);
  ASSERT_EQ(a.PageRows(), 9);
  EXPECT_TRUE(m_p->IsCellInView(1, 9));
  EXPECT_FALSE(m_p->IsCellInView(1, 10));
  m_p->EnsureCellVisible(1, 20);
  // Going down, the target becomes the ninth row of the page: 20 - 9 + 1 = 12. Going up, it
  // becomes the first row instead, so each direction moves no further than it must.
  EXPECT_EQ(a.ScrollPos().m_nRow, 12) << "the row becomes the page's last";
  EXPECT_TRUE(m_p->IsCellInView(1, 20));
  EXPECT_FALSE(m_p->IsCellInView(1, 0)) << "frozen rows count as out of view";
  m_p->EnsureCellVisible(1, 5);
  EXPECT_EQ(a.ScrollPos().m_nRow, 5) << "the row becomes the first";
  m_p->EnsureCellVisible(1, 0);
  EXPECT_EQ(a.ScrollPos().m_nRow, 5) << "a frozen row is on screen already";
  EXPECT_EQ(Bar(SB_VERT).nPos, 4);
}

TEST_F(EditTableView, ScrollStepAndBarModes) {
  const std::wstring fm = FM();
  m_p->SetScrollStep((L"0" + fm + L"300").c_str());
  // Out-of-range steps are clamped at both ends: 0 becomes 1 and 300 becomes 44.
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetScrollStep), L"1" + fm + L"44");
  Access(m_p).RowsToRecords() = 2;
  m_p->SetScrollStep((L"5" + fm + L"5").c_str());
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetScrollStep), L"1" + fm + L"44") << "bands keep the steps";
  Access(m_p).RowsToRecords() = 0;

  EXPECT_EQ(Text(&CZELEditTableCtrl::GetScrollBarsVisible), L"Auto" + fm + L"Auto");
  // The first field is the vertical bar and the second the horizontal one. Words are trimmed,
  // matched without regard to case and may be abbreviated.
  m_p->SetScrollBarsVisible((L" AL " + fm + L"n").c_str());
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetScrollBarsVisible), L"Always" + fm + L"Never");
  const LONG style = ::GetWindowLongW(m_p->GetSafeHwnd(), GWL_STYLE);
  EXPECT_TRUE(style & WS_VSCROLL) << "shown though not needed";
  EXPECT_FALSE(style & WS_HSCROLL);
  // GetScrollBarInfo fails unless cbSize is set. Entry 0 of rgstate describes the bar as a whole,
  // the others its parts.
  SCROLLBARINFO sbi = {sizeof(sbi)};
  ASSERT_TRUE(::GetScrollBarInfo(m_p->GetSafeHwnd(), OBJID_VSCROLL, &sbi));
  EXPECT_TRUE(sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) << "and disabled";
  m_p->SetScrollBarsVisible((L"never" + fm + L"whatever").c_str());
  // An unknown word sets Auto instead of keeping the old mode: the horizontal bar was Never before
  // this put.
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetScrollBarsVisible), L"Never" + fm + L"Auto");
}

TEST_F(EditTableView, ScrollPosPastTheLastColumnShowsTheLastPage) {
  Dimension(20, 3);
  SizeLines(40, 20);
  SetClientSize(300, 200);
  auto a = Access(m_p);
  ASSERT_TRUE(a.HScrollNeeded());
  const std::wstring fm = FM();
  m_p->SetScrollPosText((L"100" + fm).c_str());
  const SCROLLINFO si = Bar(SB_HORZ);
  // nMax + 1 - nPage is the largest position the bar can take, and the leading 1 turns it into a
  // one-based column. The expectation is taken from the bar, so it does not depend on how many
  // columns fit.
  EXPECT_EQ(a.ScrollPos().m_nCol, 1 + (si.nMax + 1 - (int)si.nPage));
  EXPECT_EQ(a.VertLines().GetLast().m_nIndex, 20) << "the last column on screen";
  EXPECT_EQ(a.ScrollPos().m_nRow, 1) << "no vertical scrolling: the row part is ignored";
  m_p->SetScrollPosText((L"-4" + fm).c_str());
  EXPECT_EQ(a.ScrollPos().m_nCol, 1);
}

TEST_F(EditTableView, FreezePosMovesTheScrolledLinesAndDissolvesStraddlingBlocks) {
  Dimension(6, 6);
  SizeLines(40, 20);
  m_p->MergeCells(2, 3, 1, 0);  // columns 2-3 of row 3: across the new edge
  m_p->MergeCells(4, 4, 1, 0);  // wholly scrolled: kept
  Listen();
  const std::wstring fm = FM();
  m_p->SetFreezePos((L"2" + fm + L"1").c_str());
  auto a = Access(m_p);
  EXPECT_EQ(a.FreezePos(), CCellPosition(2, 1));
  // The first scrolled cell must lie just past the frozen lines, so freezing 2 columns and 1 row
  // moves it to 3;2.
  EXPECT_EQ(a.ScrollPos(), CCellPosition(3, 2));
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetFreezePos), L"2" + fm + L"1");
  EXPECT_EQ(m_p->GetCell(3, 3)->m_nMergeCols, 0);
  EXPECT_EQ(m_p->GetCell(2, 3)->m_nMergeCols, 0);
  // A covered cell stores its negative distance to the origin: column 5 is one to the right of
  // column 4. A dissolved block reads 0 in both of its cells, as checked above.
  EXPECT_EQ(m_p->GetCell(5, 4)->m_nMergeCols, -1);
  const auto ev = Events();
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev[0], kHScroll);
  // A part outside the grid changes nothing.
  m_p->SetFreezePos((L"99" + fm + L"99").c_str());
  EXPECT_EQ(a.FreezePos(), CCellPosition(2, 1));
}

TEST_F(EditTableView, RedrawOffLeavesTheLinesStale) {
  Dimension(3, 3);
  SizeLines(40, 20);
  auto a = Access(m_p);
  m_p->SetRedrawFlag(0);
  m_p->GetColumnHeader(1)->m_fWidth = 70;
  SetClientSize(250, 150);
  // Neither the new width nor the resize has reached the lines: 40 + 40 = 80. Turning redraw on
  // lays the grid out without a further call, giving 40 + 70 = 110.
  EXPECT_EQ(a.VertLines()[1].m_nPosition, 80);
  m_p->SetRedrawFlag(1);
  EXPECT_EQ(m_p->GetRedrawFlag(), 1);
  EXPECT_EQ(a.VertLines()[1].m_nPosition, 110);
}

// --- The current cell ---

TEST_F(EditTableView, MovesFireChangingThenChanged) {
  Dimension(4, 4);
  // Written directly so that the move starts from no cell, which the events report as an empty
  // text.
  Access(m_p).SelPos() = CCellPosition(-1, -1);
  auto* sink = Listen();
  m_p->SetCurrentCell(CCellPosition(2, 3), TRUE, TRUE, TRUE, TRUE, L"TAB", 1);
  ASSERT_EQ(Events(), (std::vector<DISPID>{kPosChanging, kPosChanged}));
  // PosChanging (Cell, NewCell, Button, RepeatCount), PosChanged (Cell, PrevCell, ...).
  EXPECT_EQ(Arg(sink->calls[0], 0), L"");
  EXPECT_EQ(Arg(sink->calls[0], 1), L"2;3");
  EXPECT_EQ(Arg(sink->calls[0], 2), L"TAB");
  EXPECT_EQ(Arg(sink->calls[1], 0), L"2;3");
  EXPECT_EQ(Arg(sink->calls[1], 1), L"") << "no previous cell";
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(2, 3));
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetSelPos), L"2" + FM() + L"3");
}

TEST_F(EditTableView, SelPosOutsideTheGridClearsTheCurrentCellQuietly) {
  Dimension(3, 5);
  Access(m_p).SelPos() = CCellPosition(2, 2);
  Listen();
  // The current cell's own position again: nothing happens.
  m_p->SetSelPos((L"2" + FM() + L"2").c_str());
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(2, 2));
  SetModifiedFlagClear();
  // One value for each way out of a grid of 3 columns and 5 rows: column 0, row 9, and column 4
  // with an empty row part. The current cell is put back before each, so every value has a cell to
  // clear.
  for (const std::wstring& value : {L"0" + FM() + L"5", L"2" + FM() + L"9", L"4" + FM()}) {
    Access(m_p).SelPos() = CCellPosition(2, 2);
    m_p->SetSelPos(value.c_str());
    EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(-1, -1)) << "no cell";
  }
  EXPECT_TRUE(Events().empty()) << "no position event";
  EXPECT_FALSE(IsModified());
}

TEST_F(EditTableView, CancelKeepsTheCurrentCell) {
  Dimension(4, 4);
  auto* sink = Listen();
  sink->onInvoke = [&](DISPID id, DISPPARAMS*) {
    // The answer counts only if it is given while PosChanging is being handled. The refused move
    // then ends there, without a PosChanged.
    if (id == kPosChanging) m_p->SetCancel(1);
    return S_OK;
  };
  m_p->SetCurrentCell(CCellPosition(3, 3), TRUE, TRUE, TRUE, TRUE, L"", 0);
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(1, 1));
  EXPECT_EQ(Events(), std::vector<DISPID>{kPosChanging});
  // The default answer refuses too; a move without asking is not refused.
  sink->onInvoke = nullptr;
  sink->calls.clear();
  m_p->SetDefaultCancelBehavior(1);
  m_p->SetCurrentCell(CCellPosition(3, 3), TRUE, TRUE, TRUE, TRUE, L"", 0);
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(1, 1));
  // SetSelPos moves without asking, so the default refusal that stopped the same move above has no
  // effect on it.
  m_p->SetSelPos((L"3" + FM() + L"3").c_str());
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(3, 3));
}

TEST_F(EditTableView, EnterIntoAFrozenColumnScrollsBackLeftDoesNot) {
  Dimension(20, 3);
  SizeLines(40, 20);
  SetClientSize(300, 200);
  m_p->SetFreezePos((L"2" + FM()).c_str());
  auto a = Access(m_p);
  // The scroll position is set directly, so the layout must follow before the moves, which would
  // otherwise judge visibility by old lines.
  a.ScrollPos().m_nCol = 8;
  m_p->RecalcLayout(nullptr, TRUE);
  a.SelPos() = CCellPosition(9, 2);
  m_p->SetCurrentCell(CCellPosition(1, 2), TRUE, TRUE, FALSE, FALSE, L"LEFT", 0);
  EXPECT_EQ(a.ScrollPos().m_nCol, 8);
  a.SelPos() = CCellPosition(9, 2);
  m_p->SetCurrentCell(CCellPosition(1, 2), TRUE, TRUE, FALSE, FALSE, L"Enter", 0);
  // Column 1 is frozen and visible either way, so only the key text explains the difference: Enter
  // returns to column 3, the first one after the two frozen columns.
  EXPECT_EQ(a.ScrollPos().m_nCol, 3);
  // Going right past the screen scrolls by at least the step, on its multiples.
  a.HScrollStep() = 3;
  m_p->SetCurrentCell(CCellPosition(15, 2), TRUE, TRUE, FALSE, FALSE, L"RIGHT", 0);
  // The three frozen lines take 120 pixels, so column 15 ends within 300 only if scrolling starts
  // at column 12 or later. The first such start on a multiple of 3 is column 13.
  EXPECT_EQ((a.ScrollPos().m_nCol - 1) % 3, 0) << a.ScrollPos().m_nCol;
  const int l = m_p->ColumnToLineIndex(15);
  // A negative index means the column has no line, so this must stop the test before the index is
  // used below.
  ASSERT_GE(l, 0);
  EXPECT_EQ(a.VertLines()[l].m_nIndex, 15);
  EXPECT_LE(a.VertLines()[l].m_nPosition, 300);
}

TEST_F(EditTableView, ACoveredCellGoesToItsOrigin) {
  Dimension(4, 4);
  m_p->MergeCells(2, 2, 1, 1);
  auto* sink = Listen();
  m_p->SetCurrentCell(CCellPosition(3, 3), TRUE, TRUE, TRUE, TRUE, L"", 0);
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(2, 2));
  // The anchor keeps the cell that was asked for, while the current cell and the event carry the
  // block's origin.
  EXPECT_EQ(Access(m_p).AnchorPos(), CCellPosition(3, 3));
  ASSERT_EQ(sink->calls.size(), 2u);
  EXPECT_EQ(Arg(sink->calls[1], 0), L"2;2");
}

TEST_F(EditTableView, SelPosFromAHandlerRedirectsTheMove) {
  Dimension(4, 4);
  auto* sink = Listen();
  const std::wstring fm = FM();
  sink->onInvoke = [&](DISPID id, DISPPARAMS*) {
    // A put made inside PosChanging only replaces the target of the move in progress. Starting a
    // move of its own would fire PosChanging again and re-enter this handler.
    if (id == kPosChanging) m_p->SetSelPos((L"4" + fm + L"2").c_str());
    return S_OK;
  };
  m_p->SetCurrentCell(CCellPosition(3, 3), TRUE, TRUE, TRUE, TRUE, L"", 0);
  EXPECT_EQ(Events(), (std::vector<DISPID>{kPosChanging, kPosChanged}))
      << "no second move was started";
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(4, 2));
  EXPECT_EQ(Arg(sink->calls[1], 0), L"4;2");
  // Outside the grid, or the cell itself: no event, the cell cleared or kept.
  sink->onInvoke = nullptr;
  sink->calls.clear();
  m_p->SetSelPos((L"4" + fm + L"2").c_str());
  m_p->SetSelPos((L"0" + fm + L"5").c_str());
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(-1, -1));
  EXPECT_TRUE(sink->calls.empty());
}

TEST_F(EditTableView, SelPosFromAHandlerToABlankRecordWithoutAnEnterableCell) {
  // Turns back on what SetUp switched off, since the blank-record rule is what this test needs.
  // Records 1 and 2 get text, so record 3 is the first blank one, and making both of its cells
  // read-only leaves nowhere to enter.
  Access(m_p).QuickTabOut() = 1;
  Dimension(2, 4);
  m_p->GetCell(1, 1)->m_strText = L"a";
  m_p->GetCell(1, 2)->m_strText = L"b";
  m_p->SetCellReadOnly(L"1;3", L"1");
  m_p->SetCellReadOnly(L"2;3", L"1");
  auto* sink = Listen();
  const std::wstring fm = FM();
  sink->onInvoke = [&](DISPID id, DISPPARAMS*) {
    if (id == kPosChanging) m_p->SetSelPos((L"2" + fm + L"3").c_str());
    return S_OK;
  };
  m_p->SetCurrentCell(CCellPosition(2, 2), TRUE, TRUE, TRUE, TRUE, L"", 0);
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(-1, -1)) << "the move gets no cell";
  ASSERT_EQ(Events(), (std::vector<DISPID>{kPosChanging, kPosChanged}));
  // PosChanged still fires when the move ends without a cell: the new cell is empty and the
  // previous one is 1;1.
  EXPECT_EQ(Arg(sink->calls[1], 0), L"");
  EXPECT_EQ(Arg(sink->calls[1], 1), L"1;1");
}

TEST_F(EditTableView, QuickTabOutStopsAtTheFirstBlankRecord) {
  Access(m_p).QuickTabOut() = 1;
  Dimension(3, 6);
  m_p->GetCell(1, 1)->m_strText = L"a";
  m_p->GetCell(2, 2)->m_strText = L"b";
  m_p->SetCurrentCell(CCellPosition(2, 6), TRUE, FALSE, FALSE, FALSE, L"", 0);
  // Records 1 and 2 hold text in one cell each, which is enough to count as filled. The request
  // for 2;6 is cut back to record 3 and also goes to its first column.
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(1, 3));
}

TEST_F(EditTableView, FullProtectionMovesTheCurrentCellOn) {
  Dimension(3, 3);
  Listen();
  m_p->SetCellProtection(L"1;1", L"Full");
  // Protecting the current cell pushes it to the next cell in the row, through the normal move
  // with both events.
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(2, 1));
  EXPECT_EQ(Events(), (std::vector<DISPID>{kPosChanging, kPosChanged}));
}

// --- The selection look ---

TEST_F(EditTableView, SelectionStyleReadsAndSetsByField) {
  const std::wstring fm = FM(), vm = VM(), svm = SVM();
  const auto fields = [&] {
    CStringArgs f(Text(&CZELEditTableCtrl::GetSelectionStyle).c_str(), g_chFM);
    std::vector<std::wstring> v;
    for (int i = 0; i < f.GetCount(); ++i) v.push_back(f.GetAt(i).GetString());
    return v;
  };
  auto v = fields();
  ASSERT_EQ(v.size(), 9u);
  EXPECT_EQ(v[0], L"None" + vm + L"Select" + vm + L"None");
  EXPECT_EQ(v[1], v[0]);
  EXPECT_EQ(v[2], v[0]);
  EXPECT_EQ(v[4], L"2");
  EXPECT_EQ(v[5], L"Both");
  EXPECT_EQ(v[6], L"None");
  EXPECT_EQ(v[7], L"0");
  EXPECT_EQ(v[8], L"0");
  // Only field 6: the mode and nothing else.
  m_p->SetSelectionStyle((fm + fm + fm + fm + fm + L"record" + fm + fm + fm).c_str());
  auto w = fields();
  EXPECT_EQ(w[5], L"Row");
  w[5] = v[5];
  EXPECT_EQ(w, v);
  // A point size; None stops the font's use but keeps it.
  m_p->SetSelectionStyle(
      (fm + vm + vm + L"Arial" + svm + L"9" + fm + fm + fm + L"5" + fm + fm + L"col" + fm + L"1")
          .c_str());
  v = fields();
  // The ten characters are the face name, a separator, the height and another separator. Nine
  // points become -12 at 96 dots per inch (9 * 96 / 72), the minus sign marking a character height
  // in LOGFONT.
  EXPECT_EQ(v[1].substr(v[1].rfind(vm) + 1, 10), L"Arial" + svm + L"-12" + svm);
  EXPECT_EQ(v[4], L"5");
  EXPECT_EQ(v[6], L"Col");
  EXPECT_EQ(v[7], L"1");
  EXPECT_TRUE(Access(m_p).ColHeaderRowFlags() & kHeaderHighlight);
  EXPECT_FALSE(Access(m_p).RowHeaderColFlags() & kHeaderHighlight);
  m_p->SetSelectionStyle((fm + vm + vm + L"none").c_str());
  EXPECT_EQ(fields()[1], L"None" + vm + L"Select" + vm + L"None");
  // The style text reads None by now, so the font object itself is inspected to show that the face
  // and height were kept.
  LOGFONT lf = {};
  ::GetObjectW(Access(m_p).SelRowFont().GetSafeHandle(), sizeof(lf), &lf);
  EXPECT_STREQ(lf.lfFaceName, L"Arial");
  EXPECT_EQ(lf.lfHeight, -12);
}

// --- The look properties ---

TEST_F(EditTableView, AutoColorsForms) {
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetAutoColors), L"Auto; Window");
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {L"Row(Auto; Window; Auto; 3DFace; 2)", L"Row( Auto; Window; Auto; 3DFace; 2 )"},
      {L"Row(Auto; Window; Auto; 3DFace; 0)", L"Row( Auto; Window; Auto; 3DFace; 1 )"},
      {L"col(Auto, Window)", L"Col( Auto; Window; None; None; 1 )"},
      {L"Window", L"Col( Auto; Window; None; None; 1 )"},  // one argument: no change
      {L"Auto; 3DFace", L"Auto; 3DFace"},
  };
  for (const Case& k : cases) {
    m_p->SetAutoColors(k.in);
    EXPECT_EQ(Text(&CZELEditTableCtrl::GetAutoColors), k.out) << testing::PrintToString(k.in);
  }
  Access(m_p).RowsToRecords() = 3;
  m_p->SetAutoColors(L"Row(Auto; Window)");
  // No interval is given here, so it comes from the three rows that make up a record, not from the
  // default of 1.
  EXPECT_EQ(Access(m_p).AutoColorsInterval(), 3) << "the band is the record";
}

TEST_F(EditTableView, LookPropertiesReadBack) {
  const std::wstring fm = FM();
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetWorkspaceBkColor), L"3DFace");
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetTextRenderStyle), L"Classic" + fm + L"Ellipses");
  // A put with a single field changes the first setting and leaves the second, so Ellipses is
  // still there.
  m_p->SetTextRenderStyle(L"editfield");
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetTextRenderStyle), L"EditField" + fm + L"Ellipses");
  m_p->SetTextRenderStyle((L"Classic" + fm + L"noellipses").c_str());
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetTextRenderStyle), L"Classic" + fm + L"NoEllipses");
  EXPECT_EQ(m_p->GetShowBorderGrid(), 0);
  // Any nonzero value is stored as 1, so 5 here and 7 below both read back as 1.
  m_p->SetShowBorderGrid(5);
  EXPECT_EQ(m_p->GetShowBorderGrid(), 1);
  m_p->SetAllowXPTheme(7);
  EXPECT_EQ(m_p->GetAllowXPTheme(), 1);
  const std::wstring before = Text(&CZELEditTableCtrl::GetImageList);
  EXPECT_EQ(before, fm + L"1" + fm + L"Auto");
  m_p->SetImageList((fm + L"4").c_str());
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetImageList), before) << "no image: no frame count";
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetBorderTypeText), L"XP");
  m_p->SetBorderTypeText(L"None");
  EXPECT_EQ(Text(&CZELEditTableCtrl::GetBorderTypeText), L"None");
}

}  // namespace
