// The report tip's size and place, what hides it, the message relay's
// re-entry guard, the rows' and group rows' tooltips for the framework's
// tool hit test, and the accessibility answers of the control and its rows.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ReportTesting.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPWindowActivation.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportTip.h"
#include "zel/testing/MessagePump.h"

namespace {

// A tip whose work area the test chooses.
class PlacedTip : public CXTPReportTip {
 public:
  // AdjustRect clamps to this rectangle instead of the real screen, so the expected positions
  // don't depend on the desktop. The left edge is 100 rather than 0, so a clamp on the left can be
  // told from one to the screen origin.
  CRect GetWorkArea() override { return m_rcWork; }
  CRect m_rcWork = CRect(100, 0, 600, 400);
};

// Measures with the tip's own font, so the result can be compared with what AdjustRect computes.
// The previous font is selected back before the device context goes, since a font must not stay
// selected in it.
int TextWidth(CXTPReportTip& tip, const CString& strText) {
  CClientDC dc(&tip);
  CFont* pOld = dc.SelectObject(&tip.m_fntToolTip);
  const int cx = dc.GetTextExtent(strText).cx;
  dc.SelectObject(pOld);
  return cx;
}

// A text of the tip's font as close to nWidth pixels as the letters allow.
CString TextOfWidth(CXTPReportTip& tip, int nWidth) {
  // Greedy fill from the widest piece to the narrowest: each is appended while the whole text
  // still fits. Were an m 9 pixels wide, 22 of them would reach 198 and a 2-pixel piece would
  // close the gap to 200. The result never exceeds a non-negative nWidth and falls short by less
  // than one more apostrophe would add.
  CString strText;
  for (const wchar_t* piece : {L"m", L"n", L"e", L"i", L"l", L".", L"'"})
    while (TextWidth(tip, strText + piece) <= nWidth) strText += piece;
  return strText;
}

// A tip with a real window and a fixed font. Face and height are set here so that measured widths
// don't follow the desktop's font settings; the negative height asks for character height, not
// cell height.
struct TipFixture {
  TipFixture() {
    LOGFONT lf = {};
    lf.lfHeight = -12;
    wcscpy_s(lf.lfFaceName, L"Tahoma");
    tip.m_fntToolTip.CreateFontIndirect(&lf);
    tip.Create(CWnd::FromHandle(parent.hWnd));
  }
  // Declared before the tip, so it exists when the tip's window is created and is destroyed after
  // the tip.
  ReportNotifyParent parent;
  PlacedTip tip;
};

TEST(ReportTip, ASingleLineTipEndsSixPixelsPastItsText) {
  TipFixture f;
  const CString strText = TextOfWidth(f.tip, 200);
  const int nText = TextWidth(f.tip, strText);
  // Makes sure the filler came close to 200 pixels before any width is judged by it.
  ASSERT_GT(nText, 195);
  f.tip.SetTooltipText(strText);
  // One proposal is narrower than the text and one wider, so the width must come from the text in
  // both. The right edges, at most 150 + 400 = 550, stay inside the work area's 600, so no
  // clamping interferes.
  for (int nProposed : {40, 400}) {
    SCOPED_TRACE(nProposed);
    CRect rc(150, 10, 150 + nProposed, 30);
    f.tip.m_bMultiLine = FALSE;
    f.tip.AdjustRect(rc);
    EXPECT_EQ(nText + 6, rc.Width());
    // The literal figure, 200 + 6 = 206, is checked only when the letters happen to add up to
    // exactly 200.
    if (nText == 200) {
      EXPECT_EQ(206, rc.Width());
    }
    // The tip grows or shrinks at its right edge; the left edge stays where the caller put it.
    EXPECT_EQ(150, rc.left);
  }
  // Activate sizes the window the same way.
  f.tip.SetTipRect(CRect(150, 10, 190, 30));
  // The rectangle set above is only 40 wide, so a window of text width shows that Activate fitted
  // it before showing.
  f.tip.Activate(TRUE, FALSE);
  CRect rcWindow;
  f.tip.GetWindowRect(&rcWindow);
  EXPECT_EQ(nText + 6, rcWindow.Width());
  EXPECT_TRUE(f.tip.IsWindowVisible());
  f.tip.Activate(FALSE, FALSE);
  EXPECT_FALSE(f.tip.IsWindowVisible());
}

// A rectangle that crosses an edge is shifted back by the overhang and keeps its size. For example
// 550..650 passes the right edge 600 by 50 and becomes 500..600, and 380..420 passes the bottom
// 400 by 20 and becomes 360..400. Each case crosses at most one edge, and the last crosses none
// and must come back unchanged.
TEST(ReportTip, ItStaysInsideTheWorkArea) {
  TipFixture f;
  f.tip.m_bMultiLine = TRUE;  // no measuring: the rectangle is kept as given
  struct Case {
    CRect rc;
    CRect expected;
  };
  const Case cases[] = {
      {CRect(550, 10, 650, 30), CRect(500, 10, 600, 30)},    // past the right edge
      {CRect(60, 10, 160, 30), CRect(100, 10, 200, 30)},     // before the left edge
      {CRect(200, 380, 300, 420), CRect(200, 360, 300, 400)},  // a multi-line tip past the bottom
      {CRect(200, 10, 300, 30), CRect(200, 10, 300, 30)},
  };
  for (const Case& c : cases) {
    CRect rc = c.rc;
    f.tip.AdjustRect(rc);
    EXPECT_EQ(c.expected, rc) << c.rc.left << "," << c.rc.top;
  }
}

// The tip has no window here, so the flag comes from the text alone. One tip takes all three texts
// in turn: the empty text after the two-line one shows that the flag is cleared again as well as
// set.
TEST(ReportTip, ALineFeedMakesItMultiLine) {
  CXTPReportTip tip;
  for (const auto& [text, multi] : {std::pair{L"one", FALSE}, {L"one\ntwo", TRUE}, {L"", FALSE}}) {
    tip.SetTooltipText(text);
    EXPECT_EQ(multi, tip.IsMultiLineText()) << text;
  }
}

// The tip shown over the first row of a report.
struct ShownTip : InputFixture {
  ShownTip() {
    CXTPReportTip* pTip = report.GetReportTip();
    pTip->Create(&report);
    CRect rc = Rows()->GetAt(0)->GetRect();
    // Row rectangles are in client coordinates, while the hover rectangle is compared with the
    // cursor position, which is in screen coordinates.
    report.ClientToScreen(&rc);
    pTip->SetTooltipText(L"text");
    pTip->SetHoverRect(rc);
    pTip->SetTipRect(rc);
    // A valid index to begin with, so that its return to -1 can be seen when the tip is hidden.
    pTip->m_nItemIndex = 0;
    pTip->Activate(TRUE, TRUE);
    // The cursor on the cell, so that only the message can hide the tip.
    ::SetCursorPos(rc.CenterPoint().x, rc.CenterPoint().y);
  }
  bool Shown() { return report.GetReportTip()->IsWindowVisible() != FALSE; }
};

TEST(ReportTipRelay, AKeyOrAButtonHidesTheTipWhereverTheCursorIs) {
  // The tests move the real pointer, so its place is kept and restored at the end.
  POINT ptSaved;
  ::GetCursorPos(&ptSaved);
  // A hidden tip can't show the effect of the next message, so each message gets a fresh report
  // and tip.
  for (UINT message : {WM_KEYDOWN, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEWHEEL}) {
    ShownTip f;
    CPoint pt;
    ::GetCursorPos(&pt);
    // A cursor outside the hover rectangle hides the tip by itself, and then the test could not
    // tell whether the message did it.
    if (!f.report.GetReportTip()->GetHoverRect().PtInRect(pt)) GTEST_SKIP() << "the cursor cannot be placed";
    ASSERT_TRUE(f.Shown());
    ::SendMessageW(f.report.GetSafeHwnd(), WM_NULL, 0, 0);
    EXPECT_TRUE(f.Shown()) << "a message that is no key leaves it";
    ::SendMessageW(f.report.GetSafeHwnd(), message, 0, 0);
    EXPECT_FALSE(f.Shown()) << message;
    EXPECT_EQ(-1, f.report.GetReportTip()->m_nItemIndex);
  }
  ::SetCursorPos(ptSaved.x, ptSaved.y);
}

TEST(ReportTipRelay, TheCursorLeavingTheCellHidesTheTip) {
  ShownTip f;
  // Taken before the pointer moves, while the tip is still shown. The point 40 pixels past the
  // lower right corner is outside the cell, and the WM_NULL sent afterwards gives the relay a
  // message on which to notice it.
  const CRect rc = f.report.GetReportTip()->GetHoverRect();
  ::SetCursorPos(rc.right + 40, rc.bottom + 40);
  ::SendMessageW(f.report.GetSafeHwnd(), WM_NULL, 0, 0);
  EXPECT_FALSE(f.Shown());
  // Hiding also drops the text, so a later showing has to set it anew.
  EXPECT_EQ(CString(), f.report.GetReportTip()->GetTooltipText());
}

// Counts its relays and sends the control a message from inside each.
class RelayCountingReport : public CXTPReportControl {
 public:
  // A message sent to a window of the same thread runs its window procedure at once, so the nested
  // one arrives while this relay is still in progress. Counting comes first, so a nested relay
  // would be seen in the total; with no guard the two would call each other without end.
  void RelayToolTipMessage(UINT message) override {
    m_nRelays++;
    ::SendMessageW(GetSafeHwnd(), WM_NULL, 0, 0);
    CXTPReportControl::RelayToolTipMessage(message);
  }
  int m_nRelays = 0;
};

TEST(ReportTipRelay, AMessageSentFromTheRelayIsNotRelayedAgain) {
  ReportNotifyParent parent;
  RelayCountingReport report;
  report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(parent.hWnd), 1);
  CXTPReportTip* pTip = report.GetReportTip();
  pTip->Create(&report);
  CPoint pt;
  ::GetCursorPos(&pt);
  // The cursor lies well inside the hover rectangle, so the relay has no reason to hide the tip
  // because of its position.
  pTip->SetHoverRect(CRect(pt.x - 50, pt.y - 50, pt.x + 50, pt.y + 50));
  pTip->Activate(TRUE, TRUE);
  ::SendMessageW(report.GetSafeHwnd(), WM_NULL, 0, 0);
  // The counter is never reset, so the single relay is that of the WM_NULL sent above: neither the
  // nested message nor those sent during Create and Activate may add to it.
  EXPECT_EQ(1, report.m_nRelays);
}

// A caption parsed as markup sees the mouse before the report: a press on
// its hyperlink is the link's own, a press on a plain cell is the report's.
TEST(ReportMarkupRelay, APressOnACellsMarkupIsTheMarkupsOwn) {
  InputFixture f;
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  // The context is tied to the report's window and given to the sections before the caption is
  // set, so that the caption is parsed as markup. The check for a UI element below confirms that
  // it was.
  pContext->m_hContextWnd = f.report.GetSafeHwnd();
  f.report.m_pMarkupContext = pContext;
  f.report.m_bMarkupEnabled = TRUE;  // the control releases it
  f.report.m_pSections->SetMarkupContext(pContext);
  CXTPReportRecordItem* pItem = f.Rows()->GetAt(2)->GetRecord()->GetItem(0);
  pItem->SetCaption(L"<TextBlock><Hyperlink>linklinklinklink</Hyperlink></TextBlock>");
  ASSERT_NE(nullptr, pItem->GetMarkupUIElement());
  f.Layout();  // the element is arranged in its cell
  const CRect rcCell = f.Rows()->GetAt(2)->GetItemRect(pItem);
  POINT ptSaved;
  ::GetCursorPos(&ptSaved);
  // Performs one full click with the real cursor and the sent messages at the same point. It
  // returns false without sending anything when the desktop refuses to move the cursor, which the
  // caller turns into a skip.
  auto press = [&f](CPoint pt) {
    CPoint ptScreen = pt;
    f.report.ClientToScreen(&ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    CPoint ptNow;
    ::GetCursorPos(&ptNow);
    if (ptNow != ptScreen) return false;
    f.Mouse(WM_MOUSEMOVE, pt);
    f.Mouse(WM_LBUTTONDOWN, pt);
    f.Mouse(WM_LBUTTONUP, pt);
    return true;
  };
  // Focus starts on the first row, so a press that reached the report would visibly move it to the
  // third.
  f.Start(0, {0});
  if (!press(CPoint(rcCell.left + 10, rcCell.top + 7))) GTEST_SKIP() << "the cursor cannot be placed";
  EXPECT_EQ(L"a", f.Focused()) << "the link took the press";
  EXPECT_EQ(0, f.parent.Count(static_cast<int>(NM_CLICK)));
  // The same press on a plain cell is the counter-check: focus moves and the click count goes from
  // 0 to 1, so the zero above was not due to a press that never works.
  ASSERT_TRUE(press(f.RowPoint(3)));
  EXPECT_EQ(L"d", f.Focused());
  EXPECT_EQ(1, f.parent.Count(static_cast<int>(NM_CLICK)));
  // Done while the context is surely alive: the report releases it when the fixture goes.
  pContext->m_hContextWnd = nullptr;
  ::SetCursorPos(ptSaved.x, ptSaved.y);
}

// --- When the rows show the report tip

// A shown report in the foreground with a narrow first column.
struct HoverFixture : InputFixture {
  // Starts without records, because Hover supplies its own single one.
  HoverFixture() : InputFixture(false) {
    ::SetWindowPos(parent.hWnd, nullptr, 100, 100, 400, 300, SWP_SHOWWINDOW | SWP_NOZORDER);
    ::SetForegroundWindow(parent.hWnd);
    // Narrow enough to cut off a long caption, yet wide enough for a two-letter one.
    pName->SetWidth(40);
  }
  bool Foreground() const { return XTPIsTopOwnerForeground(report.GetSafeHwnd()) != FALSE; }
  CXTPReportTip* Tip() const { return report.GetReportTip(); }
  // The handle is checked first, because the tip may not have a window yet and IsWindowVisible
  // needs one.
  bool TipShown() const { return Tip()->GetSafeHwnd() && Tip()->IsWindowVisible(); }
  // Rests the pointer on the first cell of a row with this caption.
  void Hover(const wchar_t* pszCaption, const wchar_t* pszTooltip, CXTPReportRecordItem* pEditing) {
    report.GetRecords()->RemoveAll();
    CXTPReportRecord* pRecord = Add(pszCaption, 1, L"x");
    pRecord->GetItem(0)->SetTooltip(pszTooltip);
    // Populate builds the rows from the new record and Layout places them; GetItemRect below needs
    // both.
    report.Populate();
    Layout();
    CXTPReportRow* pRow = Rows()->GetAt(0);
    const CRect rc = pRow->GetItemRect(pRecord->GetItem(0));
    // Returns to the state that hiding leaves, index -1 and nothing visible, so a tip seen
    // afterwards comes from the ShowToolTip call below.
    Tip()->m_nItemIndex = -1;
    if (Tip()->GetSafeHwnd()) Tip()->Activate(FALSE, FALSE);
    // The item is only borrowed for the length of the call. The pointer is cleared again right
    // after it, before the caller releases the item.
    report.m_pActiveItem = pEditing;  // populating ended any editing
    pRow->ShowToolTip(rc.CenterPoint(), Tip());
    report.m_pActiveItem = nullptr;
  }
};

TEST(ReportRowTip, OnlyCutOffPlainTextGetsTheTip) {
  struct Case {
    const char* name;
    const wchar_t* caption;
    const wchar_t* tooltip;
    bool editing;
    bool shown;
  };
  // The first case is the one that shows a tip; the others each change one thing about it: the
  // caption fits, the item has a tooltip of its own, the caption is only spaces, or an item is
  // being edited.
  const Case cases[] = {
      {"cut off", L"A caption far too long for the column", L"", false, true},
      {"fits", L"ab", L"", false, false},
      {"own tooltip", L"A caption far too long for the column", L"own", false, false},
      {"blank after trimming", L"      ", L"", false, false},
      {"while editing", L"A caption far too long for the column", L"", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoverFixture f;
    if (!f.Foreground()) GTEST_SKIP() << "the report's form cannot take the foreground here";
    CXTPReportRecordItem* pEditing = nullptr;
    // Only its presence as the active item matters; it belongs to no record, so the test releases
    // it itself.
    if (c.editing) pEditing = new CXTPReportRecordItemText(L"e");
    f.Hover(c.caption, c.tooltip, pEditing);
    EXPECT_EQ(c.shown, f.TipShown());
    if (c.shown) {
      EXPECT_EQ(CString(c.caption), f.Tip()->GetTooltipText());
      CRect rcTip;
      f.Tip()->GetWindowRect(&rcTip);
      EXPECT_GT(rcTip.Width(), 40) << "wider than the cell";
    }
    if (pEditing) pEditing->InternalRelease();
  }
}

// --- The framework's tool hit test

struct ToolFixture : InputFixture {
  // Asks the report as the framework would and returns the tool id, -1 for no tool. pText may be
  // null when only the id matters; a missing text comes back as an empty string. cbSize has to be
  // filled in beforehand, because the answer depends on it.
  INT_PTR Hit(CPoint pt, CString* pText) {
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    const INT_PTR nHit = report.OnToolHitTest(pt, &ti);
    if (pText) *pText = ti.lpszText ? ti.lpszText : L"";
    // The caller owns the returned text and frees it once it has been copied. LPSTR_TEXTCALLBACK
    // is a marker value and not a buffer, so it must not be freed.
    if (ti.lpszText && ti.lpszText != LPSTR_TEXTCALLBACK)
      CXTPToolTipContext::FreeToolText(ti.lpszText);
    return nHit;
  }
};

TEST(ReportToolHitTest, AnItemsOwnTooltipShowsUnlessItIsASpace) {
  struct Case {
    const wchar_t* tooltip;
    BOOL clean;
    bool hit;
    const wchar_t* shown;
  };
  // Both an empty tooltip and a single space count as none. Tags are shown as they are written
  // unless m_bCleanTooltip is set, in which case only the text between them remains.
  const Case cases[] = {
      {L"", FALSE, false, L""},
      {L" ", FALSE, false, L""},
      {L"plain", FALSE, true, L"plain"},
      {L"a <b>bold</b> word", FALSE, true, L"a <b>bold</b> word"},
      {L"a <b>bold</b> word", TRUE, true, L"a bold word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tooltip);
    ToolFixture f;
    f.report.GetPaintManager()->m_bCleanTooltip = c.clean;
    CXTPReportRecordItem* pItem = f.Rows()->GetAt(1)->GetRecord()->GetItem(0);
    pItem->SetTooltip(c.tooltip);
    const CRect rc = f.Rows()->GetAt(1)->GetItemRect(pItem);
    CString strText;
    const INT_PTR nHit = f.Hit(rc.CenterPoint(), &strText);
    // The tool id is the item's address, so different cells give different tools.
    EXPECT_EQ(c.hit ? reinterpret_cast<INT_PTR>(pItem) : -1, nHit);
    if (c.hit) {
      EXPECT_EQ(CString(c.shown), strText);
    }
  }
}

// An item type with a tool of its own answers before the item's tooltip.
class OwnToolItem : public CXTPReportRecordItemText {
 public:
  explicit OwnToolItem(LPCTSTR pszText) : CXTPReportRecordItemText(pszText) {}
  // Returns whatever the test has put in the field and leaves the tool record untouched; -1 stands
  // for no tool of its own.
  INT_PTR OnToolHitTest(CPoint, TOOLINFO*) override { return answer; }
  INT_PTR answer = -1;
};

TEST(ReportToolHitTest, AnItemsOwnToolHitTestAnswersFirst) {
  ToolFixture f;
  CXTPReportRecord* pRecord = new CXTPReportRecord();
  auto* pItem = new OwnToolItem(L"own");
  pRecord->AddItem(pItem);
  pRecord->AddItem(new CXTPReportRecordItemNumber(1));
  pRecord->AddItem(new CXTPReportRecordItemText(L"x"));
  f.report.AddRecord(pRecord);
  f.report.Populate();
  f.Layout();
  // The fixture's five records take rows 0 to 4, so the added one is at index 5; the assertion
  // below confirms it.
  CXTPReportRow* pRow = f.Rows()->GetAt(5);
  ASSERT_EQ(pRecord, pRow->GetRecord());
  pItem->SetTooltip(L"plain");
  const CPoint pt = pRow->GetItemRect(pItem).CenterPoint();
  // Any value but -1 would do. The item has a plain tooltip as well, so getting 77 shows which of
  // the two is asked first, and going back to -1 lets the tooltip through.
  pItem->answer = 77;
  EXPECT_EQ(77, f.Hit(pt, nullptr));
  pItem->answer = -1;
  CString strText;
  EXPECT_EQ(reinterpret_cast<INT_PTR>(pItem), f.Hit(pt, &strText));
  EXPECT_EQ(CString(L"plain"), strText);
}

TEST(ReportToolHitTest, AGroupRowShowsItsCaptionWithoutMarkup) {
  ToolFixture f;
  // Grouping puts a group row ahead of its records, so row 0 is now the group row.
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.Populate();
  f.Layout();
  CXTPReportRow* pGroup = f.Rows()->GetAt(0);
  ASSERT_TRUE(pGroup->IsGroupRow());
  CString strText;
  EXPECT_EQ(reinterpret_cast<INT_PTR>(pGroup), f.Hit(pGroup->GetRect().CenterPoint(), &strText));
  EXPECT_EQ(static_cast<CXTPReportGroupRow*>(pGroup)->GetCaption(), strText);
  // Writes the caption directly to bring tags into it. Unlike the item test, nothing is set on the
  // paint manager here, and the tags are still removed.
  static_cast<CXTPReportGroupRow*>(pGroup)->m_strGroupText = L"<b>x</b>y";
  EXPECT_EQ(reinterpret_cast<INT_PTR>(pGroup), f.Hit(pGroup->GetRect().CenterPoint(), &strText));
  EXPECT_EQ(CString(L"xy"), strText);
  // A tool record too small for the text gets nothing, but the row answers.
  TOOLINFO small = {};
  // The text pointer begins at offset 36 in a 32-bit TOOLINFO and at 48 in a 64-bit one, so a
  // record of 36 bytes ends before it in both. Writing the text would go past the size the caller
  // declared.
  small.cbSize = 36;
  EXPECT_EQ(reinterpret_cast<INT_PTR>(pGroup), pGroup->OnToolHitTest(CPoint(), &small));
  EXPECT_EQ(nullptr, small.lpszText);
}

// --- Accessibility

VARIANT Child(long n) {
  VARIANT v;
  // For the report, id 0 is the control itself, 1 the header and n the row at index n - 2. For a
  // row, 0 is the row and 1 onwards are its items.
  V_VT(&v) = VT_I4;
  V_I4(&v) = n;
  return v;
}

// A failed call leaves the string null and gives an empty name, so callers that care about failure
// pass phr. The string is owned here and freed after copying; SysFreeString accepts null.
std::wstring Name(CXTPAccessible& object, VARIANT v, HRESULT* phr = nullptr) {
  BSTR name = nullptr;
  const HRESULT hr = object.GetAccessibleName(v, &name);
  if (phr) *phr = hr;
  std::wstring s = name ? name : L"";
  ::SysFreeString(name);
  return s;
}

TEST(ReportAccessible, AnEmptyReportHasTheHeaderOnly) {
  InputFixture f(false);
  long nCount = 0;
  EXPECT_EQ(S_OK, f.report.GetAccessibleChildCount(&nCount));
  EXPECT_EQ(1, nCount);
  EXPECT_EQ(E_INVALIDARG, f.report.GetAccessibleChildCount(nullptr));
  // A non-null start value shows that a failing call clears the output instead of leaving it as it
  // was.
  IDispatch* pChild = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(E_INVALIDARG, f.report.GetAccessibleChild(Child(2), &pChild));
  EXPECT_EQ(nullptr, pChild);
  EXPECT_EQ(E_INVALIDARG, f.report.GetAccessibleChild(Child(0), &pChild));
  ASSERT_EQ(S_OK, f.report.GetAccessibleChild(Child(1), &pChild));
  ASSERT_NE(nullptr, pChild);
  pChild->Release();
  // An empty VARIANT is taken as the control itself, like id 0. With no window text the name falls
  // back to "Report"; once a text is set, that is the name.
  VARIANT none;
  V_VT(&none) = VT_EMPTY;
  EXPECT_EQ(L"Report", Name(f.report, none));
  HRESULT hr = S_OK;
  Name(f.report, Child(1), &hr);
  EXPECT_EQ(E_INVALIDARG, hr);
  f.report.SetWindowText(L"Orders");
  EXPECT_EQ(L"Orders", Name(f.report, Child(0)));
  VARIANT role, state;
  EXPECT_EQ(S_OK, f.report.GetAccessibleRole(Child(0), &role));
  EXPECT_EQ(VT_I4, V_VT(&role));
  EXPECT_EQ(ROLE_SYSTEM_TABLE, V_I4(&role));
  // Without rows id 3 names nothing, and the failing call leaves the result empty rather than with
  // the role read before.
  EXPECT_EQ(E_INVALIDARG, f.report.GetAccessibleRole(Child(3), &role));
  EXPECT_EQ(VT_EMPTY, V_VT(&role));
  f.report.GetAccessibleState(Child(0), &state);
  EXPECT_EQ(STATE_SYSTEM_FOCUSABLE, V_I4(&state));
  f.report.GetAccessibleState(Child(1), &state);
  EXPECT_EQ(0, V_I4(&state));
}

TEST(ReportAccessible, WithoutAWindowThereIsNoParentAndNoPlace) {
  CXTPReportControl report;
  IDispatch* pParent = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(E_FAIL, report.GetAccessibleParent(&pParent));
  EXPECT_EQ(nullptr, pParent);
  // Starting from ones shows that the call writes zeros even though it has no window to locate.
  long x = 1, y = 1, cx = 1, cy = 1;
  EXPECT_EQ(S_OK, report.AccessibleLocation(&x, &y, &cx, &cy, Child(0)));
  EXPECT_EQ(0, x + y + cx + cy);
  VARIANT hit;
  EXPECT_EQ(S_FALSE, report.AccessibleHitTest(0, 0, &hit));
  // With a window the parent is the window's own accessible object.
  InputFixture f;
  ASSERT_EQ(S_OK, f.report.GetAccessibleParent(&pParent));
  ASSERT_NE(nullptr, pParent);
  pParent->Release();
}

TEST(ReportAccessible, RowsAreChildrenFromTwoOn) {
  InputFixture f;  // rows a .. e
  // Selects the row at index 1, which the state checks below rely on.
  f.Start(1, {1});
  long nCount = 0;
  f.report.GetAccessibleChildCount(&nCount);
  // The header and the five rows.
  EXPECT_EQ(6, nCount);
  IDispatch* pDispatch = nullptr;
  // Id 3 is the row at index 3 - 2 = 1, caption "b".
  ASSERT_EQ(S_OK, f.report.GetAccessibleChild(Child(3), &pDispatch));
  IAccessible* pRow = nullptr;
  // QueryInterface adds a reference of its own, so the IDispatch can be released at once and the
  // row pointer stays valid until its own Release.
  ASSERT_EQ(S_OK, pDispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&pRow)));
  pDispatch->Release();
  BSTR name = nullptr;
  ASSERT_EQ(S_OK, pRow->get_accName(Child(0), &name));
  EXPECT_STREQ(L"Report Row", name);
  ::SysFreeString(name);
  ASSERT_EQ(S_OK, pRow->get_accName(Child(1), &name));
  EXPECT_STREQ(L"b", name);
  ::SysFreeString(name);
  // The row has three items, so 4 is the first id past the end.
  EXPECT_EQ(E_INVALIDARG, pRow->get_accName(Child(4), &name));
  long nItems = 0;
  pRow->get_accChildCount(&nItems);
  EXPECT_EQ(3, nItems);
  VARIANT v;
  pRow->get_accRole(Child(0), &v);
  EXPECT_EQ(28, V_I4(&v));
  pRow->get_accRole(Child(2), &v);
  EXPECT_EQ(29, V_I4(&v));
  pRow->get_accState(Child(0), &v);
  EXPECT_EQ(STATE_SYSTEM_SELECTED, V_I4(&v));
  // Hiding the column adds the invisible bit to its item and keeps the selected one, which comes
  // from the row.
  f.pAmount->SetVisible(FALSE);
  pRow->get_accState(Child(2), &v);
  EXPECT_EQ(STATE_SYSTEM_SELECTED | STATE_SYSTEM_INVISIBLE, V_I4(&v));
  pRow->Release();

  // Locations are in screen coordinates; a hit test finds the row.
  CRect rcRow = f.Rows()->GetAt(1)->GetRect();
  f.report.ClientToScreen(&rcRow);
  long x = 0, y = 0, cx = 0, cy = 0;
  f.report.AccessibleLocation(&x, &y, &cx, &cy, Child(3));
  // The location comes back as left, top, width and height, so the far corner is x + cx, y + cy.
  EXPECT_EQ(rcRow, CRect(x, y, x + cx, y + cy));
  VARIANT hit;
  ASSERT_EQ(S_OK, f.report.AccessibleHitTest(rcRow.left + 5, rcRow.CenterPoint().y, &hit));
  ASSERT_EQ(VT_DISPATCH, V_VT(&hit));
  // A hit on a row hands over a reference that the caller must release.
  V_DISPATCH(&hit)->Release();
  CRect rcWindow;
  f.report.GetWindowRect(&rcWindow);
  EXPECT_EQ(S_FALSE, f.report.AccessibleHitTest(rcWindow.right + 5, rcWindow.top, &hit));
  EXPECT_EQ(E_INVALIDARG, f.report.AccessibleHitTest(0, 0, nullptr));
  // Below the rows there is nothing: child 0 with S_FALSE.
  EXPECT_EQ(S_FALSE, f.report.AccessibleHitTest(rcWindow.left + 5, rcWindow.bottom - 3, &hit));
  EXPECT_EQ(VT_I4, V_VT(&hit));
}

TEST(ReportAccessible, TheWindowAnswersWmGetObjectForItsClientArea) {
  InputFixture f;
  const LRESULT lResult = ::SendMessageW(f.report.GetSafeHwnd(), WM_GETOBJECT, 0,
                                         static_cast<LPARAM>(OBJID_CLIENT));
  // A positive result carries a reference to the object; zero means no answer and a negative value
  // is an error code.
  if (lResult <= 0) GTEST_SKIP() << "the accessibility library is missing here";
  using PFNOBJECTFROMLRESULT = HRESULT(WINAPI*)(LRESULT, REFIID, WPARAM, void**);
  HMODULE hOleacc = ::LoadLibraryW(L"oleacc.dll");
  ASSERT_NE(nullptr, hOleacc);
  auto pfnObjectFromLresult =
      reinterpret_cast<PFNOBJECTFROMLRESULT>(
      reinterpret_cast<void*>(::GetProcAddress(hOleacc, "ObjectFromLresult")));
  ASSERT_NE(nullptr, pfnObjectFromLresult);
  IAccessible* pAccessible = nullptr;
  // Turns the message result into an interface pointer. A result may be used for this only once.
  ASSERT_EQ(S_OK, pfnObjectFromLresult(lResult, IID_IAccessible, 0, reinterpret_cast<void**>(&pAccessible)));
  long nCount = 0;
  pAccessible->get_accChildCount(&nCount);
  // The same count as asking the control directly, so the window hands out the report's own object
  // and not the system's default one.
  EXPECT_EQ(6, nCount);
  // Released while oleacc.dll is still loaded, because the object may depend on code in it.
  pAccessible->Release();
  ::FreeLibrary(hOleacc);
}

}  // namespace
