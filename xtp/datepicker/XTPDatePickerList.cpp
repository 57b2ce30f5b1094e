/*
 * Shows a popup list of months centred on a month header and finds the month under the mouse. The
 * list's position is held as its middle month; the scroll methods move that month within the
 * control's date range, and GetTopMonth derives the first row from it. Painting picks the selected
 * month as well, so GetSelectedOffset tells what the last paint found.
 */
#include "xtp/datepicker/XTPDatePickerList.h"

#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

namespace {

// Bits with no meaning for a plain window, kept with the list's style.
constexpr DWORD kListExtraStyle = 0x108;

bool ListValid(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::valid; }

// Works on a copy, since ShiftDate_Month changes its argument.
COleDateTime ListShifted(const COleDateTime& dt, int nMonths) {
  COleDateTime r = dt;
  CXTPCalendarUtils::ShiftDate_Month(r, nMonths);
  return r;
}

// The date moved by months, keeping its day where the month has it.
COleDateTime ListShiftedKeepDay(const COleDateTime& dt, int nMonths) {
  COleDateTime r = ListShifted(dt, nMonths);
  CXTPCalendarUtils::SetMonthDay(r, dt.GetDay());
  return r;
}

// The control's own format wins; without one the text is the month name and year.
CString ListItemText(CXTPDatePickerControl* pControl, const COleDateTime& dtMonth) {
  const CString strFormat = pControl->GetYearMonthFormat();
  if (!strFormat.IsEmpty()) return CXTPCalendarUtils::FormatDate(dtMonth, strFormat);
  CString str;
  str.Format(L"%s %d", pControl->GetMonthName(dtMonth.GetMonth()).GetString(), dtMonth.GetYear());
  return str;
}

}  // namespace

BEGIN_MESSAGE_MAP(CXTPDatePickerList, CWnd)
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CXTPDatePickerList::CXTPDatePickerList(CXTPDatePickerControl* pControl, COleDateTime dtStartMonth)
    : m_pControl(pControl),
      m_dtStartMonth(dtStartMonth),
      m_dtMiddleMonth(dtStartMonth),
      m_dtSelMonth(dtStartMonth) {}

// The window is created empty, then measured and placed. A popup is placed in screen coordinates,
// hence the conversion of the header: one from 100 to 200 and a list 80 wide give a left edge of
// 150 - 40 - 1 = 109.
BOOL CXTPDatePickerList::Create(CRect rcHeader) {
  if (!m_pControl) return FALSE;
  if (m_pControl->GetSafeHwnd()) m_pControl->ClientToScreen(&rcHeader);
  const LPCTSTR pszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
  if (!CreateEx(0, pszClass, nullptr, WS_POPUP | WS_BORDER | kListExtraStyle, CRect(0, 0, 0, 0),
                m_pControl, 0))
    return FALSE;
  const CSize sz = CalcSize();
  const int nLeft = (rcHeader.left + rcHeader.right) / 2 - sz.cx / 2 - 1;
  const int nTop = (rcHeader.top + rcHeader.bottom) / 2 - sz.cy / 2 + 1;
  SetWindowPos(nullptr, nLeft, nTop, sz.cx, sz.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  m_rcListControl.SetRect(nLeft, nTop, nLeft + sz.cx, nTop + sz.cy);
  // Moves by nothing, but applies both limits of the date range before the first paint.
  ScrollDown(0);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return TRUE;
}

// CalcSize and OnPaint both take the row height from here, so the window fits its rows.
int CXTPDatePickerList::ItemHeight(CDC* pDC) {
  CFont* pOld = pDC->SelectObject(&m_pControl->GetPaintManager()->m_fntList);
  const int nHeight = pDC->GetTextExtent(L" ", 1).cy + 3;
  pDC->SelectObject(pOld);
  return nHeight;
}

// Wide enough for the longest month name with a four-digit year. Seven rows of 16 would give a
// height of 7 * 16 + 2 = 114.
CSize CXTPDatePickerList::CalcSize() {
  if (!m_pControl) return CSize(0, 0);
  CClientDC dc(m_pControl);
  const int nHeight = ItemHeight(&dc);
  CFont* pOld = dc.SelectObject(&m_pControl->GetPaintManager()->m_fntList);
  int nWidth = 0;
  for (int nMonth = 1; nMonth <= 12; ++nMonth) {
    CString str;
    str.Format(L"%s 0000", m_pControl->GetMonthName(nMonth).GetString());
    nWidth = (std::max)(nWidth, static_cast<int>(dc.GetTextExtent(str).cx));
  }
  dc.SelectObject(pOld);
  return CSize(nWidth + 20, GetItemCount() * nHeight + 2);
}

// With three items above, a middle month of April 100 goes back 2 and March goes back 1, both to
// February.
COleDateTime CXTPDatePickerList::GetTopMonth() const {
  int nBack = m_nItemsAbove;
  // No item lies before February of the year 100.
  if (m_dtMiddleMonth.GetYear() <= 100) {
    const int nMonth = m_dtMiddleMonth.GetMonth();
    if (nMonth <= 2)
      nBack = 0;
    else if (nMonth == 3)
      nBack = m_nItemsAbove - 2;
    else if (nMonth == 4)
      nBack = m_nItemsAbove - 1;
  }
  return ListShifted(m_dtMiddleMonth, -nBack);
}

// Bit 1 of GetRange marks a lower limit. If the new top row would fall before it, the limit itself
// becomes the top: with a minimum in March and three items above, the middle is June. An invalid
// result leaves the list where it was.
void CXTPDatePickerList::ScrollUp(int nCount) {
  COleDateTime dtMiddle = ListShifted(m_dtMiddleMonth, -nCount);
  COleDateTime dtMin;
  if (m_pControl && (m_pControl->GetRange(&dtMin, nullptr) & 1)) {
    COleDateTime dtTop = ListShiftedKeepDay(m_dtMiddleMonth, -nCount - m_nItemsAbove);
    if (!ListValid(dtTop) || dtTop < dtMin) dtMiddle = ListShifted(dtMin, m_nItemsAbove);
  }
  if (ListValid(dtMiddle)) m_dtMiddleMonth = dtMiddle;
}

// Mirrors ScrollUp with bit 2 and the bottom row. The closing ScrollUp(0) lets the lower limit win
// when the range is shorter than the list.
void CXTPDatePickerList::ScrollDown(int nCount) {
  COleDateTime dtMiddle = ListShifted(m_dtMiddleMonth, nCount);
  COleDateTime dtMax;
  if (m_pControl && (m_pControl->GetRange(nullptr, &dtMax) & 2)) {
    COleDateTime dtBottom = ListShiftedKeepDay(m_dtMiddleMonth, nCount + m_nItemsBelow);
    if (!ListValid(dtBottom) || dtBottom > dtMax) dtMiddle = ListShifted(dtMax, -m_nItemsBelow);
  }
  if (ListValid(dtMiddle)) m_dtMiddleMonth = dtMiddle;
  ScrollUp(0);
}

void CXTPDatePickerList::AutoScroll() {
  CPoint pt;
  ::GetCursorPos(&pt);
  AutoScrollAt(pt);
}

// Takes a screen point and ignores x. The step is one month, plus one for each full list height of
// distance: with a height of 100, 30 pixels above scroll by 1 and 250 by 3.
void CXTPDatePickerList::AutoScrollAt(CPoint pt) {
  if (!m_hWnd) return;
  CRect rc;
  GetClientRect(&rc);
  ClientToScreen(&rc);
  const int nHeight = (std::max)(1, rc.Height());
  if (pt.y < rc.top)
    ScrollUp((rc.top - pt.y) / nHeight + 1);
  else if (pt.y >= rc.bottom)
    ScrollDown((pt.y - rc.bottom) / nHeight + 1);
  else
    return;
  // The repaint also picks the selected month anew.
  Invalidate(TRUE);
}

// Counts months from the start month: from November 2023 to February 2024 it is 12 + 2 - 11 = 3.
// The result is 0 both for the start month and for no selection.
int CXTPDatePickerList::GetSelectedOffset() const {
  if (!ListValid(m_dtSelMonth)) return 0;
  return (m_dtSelMonth.GetYear() - m_dtStartMonth.GetYear()) * 12 + m_dtSelMonth.GetMonth() -
         m_dtStartMonth.GetMonth();
}

BOOL CXTPDatePickerList::IsItemHot(int /*nIndex*/, CRect rcItem) const {
  if (!m_hWnd) return FALSE;
  // The position belongs to the last message retrieved. Its halves are read as signed, since
  // screens left of or above the main one have negative coordinates.
  const DWORD dwPos = ::GetMessagePos();
  CPoint pt(static_cast<short>(LOWORD(dwPos)), static_cast<short>(HIWORD(dwPos)));
  ScreenToClient(&pt);
  CRect rcClient;
  GetClientRect(&rcClient);
  return rcClient.PtInRect(pt) && pt.y >= rcItem.top && pt.y <= rcItem.bottom - 1;
}

// OnPaint fills the whole client area itself, so erasing first would only add flicker.
BOOL CXTPDatePickerList::OnEraseBkgnd(CDC*) { return TRUE; }

void CXTPDatePickerList::OnPaint() {
  CPaintDC dcPaint(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  CXTPBufferDC dc(dcPaint.GetSafeHdc(), rcClient);
  // Cleared first, so that with the mouse off the list no month stays selected.
  m_dtSelMonth.SetStatus(COleDateTime::null);
  CXTPDatePickerPaintManager* pPaintManager = m_pControl->GetPaintManager();
  dc.FillSolidRect(&rcClient, pPaintManager->GetListBackColor());
  dc.SetTextColor(pPaintManager->GetListTextColor());
  dc.SetBkMode(TRANSPARENT);
  CFont* pOld = dc.SelectObject(&pPaintManager->m_fntList);
  const int nHeight = ItemHeight(&dc);

  COleDateTime dtItem = GetTopMonth();
  int nTop = 0;
  for (int i = 0; i < GetItemCount(); ++i, nTop += nHeight) {
    CRect rcItem(0, nTop, rcClient.Width(), nTop + nHeight);
    const CString strText = ListItemText(m_pControl, dtItem);
    dc.DrawText(strText, &rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (IsItemHot(i, rcItem)) {
      dc.InvertRect(&rcItem);
      m_dtSelMonth = dtItem;
    }
    CXTPCalendarUtils::ShiftDate_Month(dtItem, 1);
  }
  dc.SelectObject(pOld);
}
