/*
 * Runs the date picker as an OLE control: it hosts a child picker window, maps text and number
 * properties onto it, and raises events. The child reports back in two ways, by notifications for
 * month and selection changes and by direct calls to FireClick and ForwardKey. Day styles live in
 * a map that setters fill and two drawing callbacks read for each day. The selected days are kept
 * as a sorted snapshot, which the selection property returns and later notifications are compared
 * with. OnCreate links these pieces, setting the owner before the child is created and the
 * callbacks after.
 */
#include "controls/datepicker/ZELDatePickerCtrl.h"

#include "controls/datepicker/ZELDatePickerDayText.h"
#include "server/datepickertheme/ZELDatePickerResourceTheme.h"
#include "core/helpers/ZELDelimiters.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "server/ZELResourceLooks.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

using namespace zel::datepicker;

namespace {

// Allocates a new BSTR, which the receiver of the property value has to free.
BSTR DatePickerBstr(const CString& s) { return s.AllocSysString(); }

// The separator goes between items only: three items give two separators, and an empty list gives
// an empty text.
CString DatePickerJoin(const std::vector<CString>& items) {
  CString s;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) s += g_chFM;
    s += items[i];
  }
  return s;
}

// RGB(255, 0, 10) becomes "{255, 0, 10}".
CString DatePickerTriple(COLORREF clr) {
  CString s;
  s.Format(L"{%d, %d, %d}", GetRValue(clr), GetGValue(clr), GetBValue(clr));
  return s;
}

// Both the stored snapshot and the fresh list in OnSelectionChanged are ordered by this function,
// which is what makes comparing them position by position valid.
int DatePickerCompareDates(const CZELDataDate* a, const CZELDataDate* b) { return a->Compare(b); }

// What a grid may hold: each month holds 42 days.
constexpr int kDatePickerMaxGrid = 12;

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELDatePickerCtrl, "ZEL.DatePicker.1", CLSID_ZELDatePicker, IDS_ZELDATEPICKER,
                      IDB_ZELDATEPICKER)

#define ZEL_CONTROL_CLASS CZELDatePickerCtrl
#define ZEL_CONTROL_MEMBERS "controls/datepicker/ZELDatePickerMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELDatePickerCtrl, CZELOleBase)
ON_OLEVERB(AFX_IDS_VERB_PROPERTIES, OnProperties)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_NOTIFY(XTP_DPN_MONTHCHANGED, ZEL_DATEPICKER_WINDOW_ID, OnMonthChanged)
ON_NOTIFY(XTP_DPN_SELECTIONCHANGED, ZEL_DATEPICKER_WINDOW_ID, OnSelectionChanged)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CZELDatePickerCtrl::CZELDatePickerCtrl() : m_selection(&DatePickerCompareDates) {
  // The hash table can be sized only while the map is empty, so this belongs before any style is
  // added.
  m_mapDayStyles.InitHashTable(17);
  InitializeIIDs(&DIID__DZELDatePicker, &DIID__DZELDatePickerEvents);
  m_bRightToLeft = 0;
}

// OnDestroy clears the styles too, but it runs only if a window existed. A second call finds an
// empty map and does nothing.
CZELDatePickerCtrl::~CZELDatePickerCtrl() { ClearDayStyles(); }

void CZELDatePickerCtrl::DoPropExchange(CPropExchange*) {}

// Properties can be set before the window exists; then there is nothing to invalidate, but the
// control is still marked as modified.
void CZELDatePickerCtrl::Changed(bool bInvalidate) {
  if (bInvalidate && m_wndDatePicker.GetSafeHwnd()) m_wndDatePicker.Invalidate(TRUE);
  SetModifiedFlag(TRUE);
}

CFont* CZELDatePickerCtrl::PainterDayFont() {
  CXTPDatePickerPaintManager* pPainter = m_wndDatePicker.GetPaintManager();
  return pPainter ? pPainter->GetDayTextFont() : nullptr;
}

// The map owns its styles. GetNextAssoc has already moved on when a style is deleted, and
// RemoveAll then drops the entries so that no freed pointer can be looked up.
void CZELDatePickerCtrl::ClearDayStyles() {
  POSITION pos = m_mapDayStyles.GetStartPosition();
  while (pos) {
    int nKey = 0;
    CZELDatePickerDayFont* pStyle = nullptr;
    m_mapDayStyles.GetNextAssoc(pos, nKey, pStyle);
    delete pStyle;
  }
  m_mapDayStyles.RemoveAll();
}

// Uses the same DayKey as ApplyDayStyle, so both must change together. A day without a style gives
// null, which the callers take as "use the painter's look".
CZELDatePickerDayFont* CZELDatePickerCtrl::FindDayStyle(const COleDateTime& dt) const {
  CZELDatePickerDayFont* pStyle = nullptr;
  return m_mapDayStyles.Lookup(static_cast<int>(DayKey(dt)), pStyle) ? pStyle : nullptr;
}

// --- Window ---

BOOL CZELDatePickerCtrl::PreCreateWindow(CREATESTRUCT& cs) {
  // The XP frame that WM_CREATE gives the window, given at once: the child
  // is made in its place and the frame is not recomputed under it.
  m_nBorderType = kBorderXP;
  return CZELOleBase::PreCreateWindow(cs);
}

void CZELDatePickerCtrl::OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) {
  // The picker covers the whole client area: a paint that can show nothing
  // of the window's own makes no picture of it.
  CRect rcClip;
  // Only an empty clip region ends the paint here. When GetClipBox fails it returns ERROR, a
  // different value, and drawing goes on.
  if (pDC && pDC->GetClipBox(&rcClip) == NULLREGION) return;
  CZELOleBase::OnDraw(pDC, rcBounds, rcInvalid);
}

int CZELDatePickerCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  CRect rc;
  GetClientRect(&rc);
  CXTPDatePickerControlEx& w = m_wndDatePicker;
  // Set before Create, so that the child's handlers have their owner from the first message on.
  w.m_pOwnerCtrl = this;
  // Everything below asks for layouts and redraws: the window is laid out
  // and redrawn once, when the batch ends.
  CXTPDatePickerControl::CUpdateBatch batch(w);
  // A return of -1 from WM_CREATE makes the creation of the control's own window fail as well.
  if (!w.Create(WS_CHILD | WS_VISIBLE, rc, this, ZEL_DATEPICKER_WINDOW_ID)) return -1;
  m_bPaintBackground = 0;

  // The window was made with this frame (PreCreateWindow): it is given it
  // again, and recomputed only where it differs.
  const BOOL bBorder = ModifyStyle(WS_BORDER, 0);
  m_nBorderType = kBorderXP;
  const BOOL bEdge = ModifyStyleEx(0, WS_EX_CLIENTEDGE);
  // Windows keeps the old frame measurements after a style change until SWP_FRAMECHANGED makes it
  // compute them again.
  if (bBorder || bEdge)
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RegisterChildWindow(&w);

  w.SetMultiSelectionMode(FALSE);
  w.ClearSelectionIfNoncontiguous();
  w.SetBorderStyle(0);
  CRect rcPicker;
  w.GetClientRect(&rcPicker);
  w.AdjustLayout(rcPicker);
  w.RedrawControl(FALSE);
  // The first argument is the Today button, the second the None button: a new control shows Today
  // alone.
  w.SetButtonsVisible(TRUE, FALSE);
  w.SetMaxSelCount(1);
  const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
  w.SetToday(dtNow);
  w.SetCurSel(dtNow);
  // Populate rebuilds the days, so it is left out when the first day of the week is already right.
  if (w.GetFirstDayOfWeek() != 1) {
    w.SetFirstDayOfWeek(1);
    w.Populate();
  }
  // Both callbacks are static; the pointer given here comes back as pParam and is cast to this
  // class again.
  w.SetDayMetricsCallback(&CZELDatePickerCtrl::DayMetricsCallback, this);
  w.SetDayBackgroundCallback(&CZELDatePickerCtrl::DayBackgroundCallback, this);
  // Today was selected above. Taking the snapshot now makes the next selection notification
  // compare with today rather than with an empty list.
  CollectSelection(m_selection);
  return 0;
}

void CZELDatePickerCtrl::OnSize(UINT nType, int cx, int cy) {
  // WM_SIZE can arrive while the window is still being created, before the child exists.
  if (m_wndDatePicker.GetSafeHwnd()) {
    CRect rc;
    GetClientRect(&rc);
    // The move lays the window out and the redraw paints it: once each. A
    // picker already in place (as made in WM_CREATE) is not moved again.
    CXTPDatePickerControl::CUpdateBatch batch(m_wndDatePicker);
    CRect rcPicker;
    // GetWindowRect answers in screen coordinates, while rc is relative to this window. Mapping
    // the two corner points makes them comparable; without that the rectangles would differ for a
    // child already in place.
    m_wndDatePicker.GetWindowRect(&rcPicker);
    ::MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&rcPicker), 2);
    if (rcPicker != rc) m_wndDatePicker.MoveWindow(&rc, TRUE);
    m_wndDatePicker.RedrawControl();
  }
  CZELOleBase::OnSize(nType, cx, cy);
}

void CZELDatePickerCtrl::OnDestroy() {
  // A parent gets WM_DESTROY before its children are destroyed. A callback that still comes from
  // the child finds the map empty instead of a freed style.
  ClearDayStyles();
  CZELOleBase::OnDestroy();
}

void CZELDatePickerCtrl::OnControlGotFocus(CWnd* pOldWnd) {
  CZELOleBase::OnControlGotFocus(pOldWnd);
  // The child handles the keyboard, so focus given to the control is passed down to it.
  if (m_wndDatePicker.GetSafeHwnd()) m_wndDatePicker.SetFocus();
}

// Tab goes straight to the host as WM_CHAR. Other keys go to this control as WM_KEYDOWN, where
// OnKeyDown passes Return and Escape to the host. With bFromChild false nothing happens.
void CZELDatePickerCtrl::ForwardKey(UINT nChar, BOOL bFromChild) {
  // In the layout of a key message's lParam this is a repeat count of 1 in the low word and scan
  // code 0x0F in bits 16 to 23.
  constexpr LPARAM kKeyData = 0x000F0001;
  if (bFromChild) {
    if (nChar == VK_TAB) {
      // Posted, not sent: the child's key handler returns before the host acts on the Tab.
      if (m_hWndHost) ::PostMessageW(m_hWndHost, WM_CHAR, VK_TAB, kKeyData);
    } else {
      SendMessage(WM_KEYDOWN, nChar, kKeyData);
    }
  }
}

void CZELDatePickerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // Sent, so the host has dealt with the key before the base class sees it.
  if ((nChar == VK_RETURN || nChar == VK_ESCAPE) && m_hWndHost)
    ::SendMessageW(m_hWndHost, WM_CHAR, nChar, 0x000F0001);
  CZELOleBase::OnKeyDown(nChar, nRepCnt, nFlags);
}

// --- Notifications and events ---

void CZELDatePickerCtrl::CollectSelection(OCSortedArray<CZELDataDate>& target) {
  // Clearing first means that a missing days collection leaves the target empty, not with its old
  // content.
  target.RemoveAll();
  CXTPDatePickerDaysCollection* pDays = m_wndDatePicker.GetSelectedDays();
  if (!pDays) return;
  for (int i = 0; i < pDays->GetSelectedBlocksCount(); ++i) {
    const auto& block = pDays->GetSelectedBlock(i);
    // nDateEnd is exclusive: a block from 45000 to 45003 gives the three days 45000, 45001 and
    // 45002. Each is a whole OLE day number, so the date has no time part.
    for (long n = block.nDateBegin; n < block.nDateEnd; ++n)
      target.Add(CZELDataDate(COleDateTime(static_cast<DATE>(n))));
  }
}

void CZELDatePickerCtrl::OnMonthChanged(NMHDR*, LRESULT* pResult) {
  CString strMonth, strFirst;
  // Item 0 is the first month shown. If there is none, the event still goes out, with two empty
  // texts.
  if (CXTPDatePickerItemMonth* pMonth = m_wndDatePicker.GetMonthItem(0)) {
    COleDateTime dt = pMonth->GetMonth();
    CXTPCalendarUtils::SetMonthDay(dt, 1);
    strMonth = MonthText(dt);
    strFirst = InternalFromDate(CXTPCalendarUtils::ResetTime(dt));
  }
  FireOnMonthChange(strMonth, strFirst);
  if (pResult) *pResult = 0;
}

void CZELDatePickerCtrl::OnSelectionChanged(NMHDR*, LRESULT* pResult) {
  COleDateTime dt;
  // With no current selection the event carries an empty date.
  const CString strFirst = m_wndDatePicker.GetCurSel(dt) ? InternalFromDate(dt) : CString();
  OCSortedArray<CZELDataDate> selection(&DatePickerCompareDates);
  CollectSelection(selection);
  // The picker may notify without a real change, so sizes are compared first and then the days.
  // {10, 11} against {10, 12} has equal sizes and is found different at index 1.
  bool bChanged = selection.GetSize() != m_selection.GetSize();
  for (INT_PTR i = 0; !bChanged && i < selection.GetSize(); ++i)
    bChanged = selection[i].Compare(&m_selection[i]) != 0;
  if (bChanged) FireOnSelChange(strFirst);
  m_selection.RemoveAll();
  for (INT_PTR i = 0; i < selection.GetSize(); ++i) m_selection.Add(selection[i]);
  if (pResult) *pResult = 0;
}

void CZELDatePickerCtrl::FireClick(CXTPDatePickerItemMonth* pMonth, LPCWSTR lpszButton, BOOL bDouble,
                                   CPoint point) {
  // GetKeyState sets the high bit of its SHORT for a pressed key, which makes the value negative.
  const long nShift = ::GetKeyState(VK_SHIFT) < 0 ? 1 : 0;
  const long nCtrl = ::GetKeyState(VK_CONTROL) < 0 ? 1 : 0;
  CString strMonth, strWeek, strDayOfWeek, strDate;
  // Outside a month the four date texts stay empty, and the click is still reported with its point
  // and button.
  if (pMonth) {
    strMonth = MonthText(pMonth->GetMonth());
    int nWeek = 0, nDayOfWeek = 0;
    if (m_wndDatePicker.GetShowWeekNumbers() && pMonth->m_rcWeekNumbers.PtInRect(point)) {
      // A month has 42 day items, six rows of seven; items 7 * r and 7 * r + 6 are the ends of row
      // r.
      for (int r = 0; r < 6; ++r) {
        CXTPDatePickerItemDay* pFirst = pMonth->GetDay(7 * r);
        CXTPDatePickerItemDay* pLast = pMonth->GetDay(7 * r + 6);
        // The fifth and sixth rows may be unused, which shows in their first day being invisible.
        // The first four rows are not tested for that.
        if (!pFirst || !pLast || (r >= 4 && !pFirst->IsVisible())) continue;
        // The week column has no items of its own to test, so a row's rectangle takes its sides
        // from the column and its height from the row's first day.
        const CRect rcRow(pMonth->m_rcWeekNumbers.left, pFirst->GetRect().top,
                          pMonth->m_rcWeekNumbers.right - 3, pFirst->GetRect().bottom);
        if (!rcRow.PtInRect(point)) continue;
        const int nDays = (std::max)(1, m_wndDatePicker.GetFirstWeekOfYearDays());
        // The week belongs to the year that holds at least nDays of its days. With nDays 4, a row
        // ending on 4 January has its anchor on 1 January: (1 - 1) / 7 + 1 is week 1. A row ending
        // on 3 January has its anchor on 31 December and is week 53.
        const COleDateTime dtAnchor = pLast->GetDate() - COleDateTimeSpan(double(nDays - 1));
        nWeek = (dtAnchor.GetDayOfYear() - 1) / 7 + 1;
      }
    } else if (pMonth->m_rcDaysOfWeek.PtInRect(point)) {
      // The header cells are matched by the columns of the first row's days, so the result follows
      // whichever day the week starts on. GetDayOfWeek counts from 1 for Sunday.
      for (int c = 0; c < 7; ++c) {
        CXTPDatePickerItemDay* pDay = pMonth->GetDay(c);
        if (pDay && point.x >= pDay->GetRect().left && point.x < pDay->GetRect().right)
          nDayOfWeek = pDay->GetDate().GetDayOfWeek();
      }
    }
    // A hit on a day sets weekday and week from that day's date, replacing anything found above.
    if (CXTPDatePickerItemDay* pDay = pMonth->HitTest(TRUE, point)) {
      const CZELDataDate day(pDay->GetDate());
      strDate = InternalFromDate(pDay->GetDate());
      nDayOfWeek = day.DayOfWeek();
      nWeek = day.WeekOfYear();
    }
    // Zero means that the point gave no week or weekday, and the text stays empty instead of
    // reading "0".
    if (nWeek > 0) strWeek.Format(L"%d", nWeek);
    if (nDayOfWeek > 0) strDayOfWeek.Format(L"%d", nDayOfWeek);
  }
  const CString strPoint = FormatPoint(point.x, point.y);
  if (bDouble)
    FireOnDblClick(strMonth, strWeek, strDayOfWeek, strDate, strPoint, lpszButton, nShift, nCtrl);
  else
    FireOnClick(strMonth, strWeek, strDayOfWeek, strDate, strPoint, lpszButton, nShift, nCtrl);
}

// --- Day styles ---

void CZELDatePickerCtrl::ApplyDayStyle(const CString& strDays, const CString& strStyle) {
  // An empty day list or an empty style changes nothing, not even the modified flag.
  if (strDays.IsEmpty() || strStyle.IsEmpty()) return;
  for (const COleDateTime& dt : DaysOfText(strDays)) {
    const int nKey = static_cast<int>(DayKey(dt));
    CZELDatePickerDayFont* pStyle = nullptr;
    // A day that already has a style keeps its object, so Apply works on what earlier calls left
    // there. A new object is stored in the map at once, which then owns it.
    if (!m_mapDayStyles.Lookup(nKey, pStyle) || !pStyle) {
      pStyle = new CZELDatePickerDayFont();
      m_mapDayStyles.SetAt(nKey, pStyle);
    }
    pStyle->Apply(strStyle, PainterDayFont());
  }
  m_wndDatePicker.RedrawControl();
  SetModifiedFlag(TRUE);
}

void CZELDatePickerCtrl::DayMetricsCallback(CXTPDatePickerControl*, const COleDateTime& dtDay,
                                            XTP_DAYITEM_METRICS* pMetrics, void* pParam) {
  auto* pThis = static_cast<CZELDatePickerCtrl*>(pParam);
  CZELDatePickerDayFont* pStyle = pThis ? pThis->FindDayStyle(dtDay) : nullptr;
  if (!pStyle || !pMetrics) return;
  // Only the parts that the style sets replace the painter's values; a style with just a text
  // colour leaves background and font as they were.
  if (!pStyle->m_background.IsNone()) pMetrics->clrBackground = pStyle->m_background.GetFirstColor();
  if (!pStyle->m_textColor.IsNone()) pMetrics->clrForeground = pStyle->m_textColor.GetColor();
  if (pStyle->HasFont()) pMetrics->SetFont(&pStyle->m_font);
}

BOOL CZELDatePickerCtrl::DayBackgroundCallback(CDC* pDC, CRect rcDay, const COleDateTime* pdtDay,
                                               void* pParam) {
  auto* pThis = static_cast<CZELDatePickerCtrl*>(pParam);
  CZELDatePickerDayFont* pStyle = pThis && pdtDay ? pThis->FindDayStyle(*pdtDay) : nullptr;
  // TRUE is returned only after the background has been drawn here; in the other cases FALSE tells
  // the picker that nothing was painted.
  if (!pStyle || pStyle->m_background.IsNone() || !pDC) return FALSE;
  pStyle->m_background.Draw(pDC, rcDay);
  return TRUE;
}

BSTR CZELDatePickerCtrl::GetDayStyle(LPCTSTR lpszIndex) {
  const COleDateTime dt = DateFromInternal(lpszIndex);
  // A styled day answers with its own text. Other days describe the painter's look as text colour,
  // back colour and font, in that order.
  if (CZELDatePickerDayFont* pStyle = FindDayStyle(dt)) return DatePickerBstr(pStyle->GetText(PainterDayFont()));
  CXTPDatePickerPaintManager* pPainter = m_wndDatePicker.GetPaintManager();
  if (!pPainter) return DatePickerBstr(CString());
  CString s = DatePickerTriple(pPainter->GetDayTextColor());
  s += g_chFM;
  s += DatePickerTriple(pPainter->GetDayBackColor());
  s += g_chFM;
  s += CZELFont::GetString(pPainter->GetDayTextFont(), g_chSVM);
  return DatePickerBstr(s);
}

void CZELDatePickerCtrl::SetDayStyle(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  ApplyDayStyle(lpszIndex, lpszValue);
}

void CZELDatePickerCtrl::SetDayStyles(LPCTSTR lpszStyle, LPCTSTR lpszDays) {
  const CString strStyle = lpszStyle, strDays = lpszDays;
  if (strStyle.IsEmpty() || strDays.IsEmpty()) return;
  // One redraw for the whole list.
  CXTPDatePickerControl::CUpdateBatch batch(m_wndDatePicker);
  for (const CString& strDay : SplitText(strDays, g_chFM, true)) ApplyDayStyle(strDay, strStyle);
}

// --- Properties ---

long CZELDatePickerCtrl::GetAutosize() { return m_wndDatePicker.IsAutoSize() ? 1 : 0; }
void CZELDatePickerCtrl::SetAutosize(long nValue) {
  m_wndDatePicker.SetAutoSize(nValue != 0);
  // The new layout needs a client area, so it is computed only once the window exists.
  if (m_wndDatePicker.GetSafeHwnd()) {
    CRect rc;
    m_wndDatePicker.GetClientRect(&rc);
    m_wndDatePicker.AdjustLayout(rc);
  }
  m_wndDatePicker.RedrawControl(FALSE);
  Changed();
}

BSTR CZELDatePickerCtrl::GetDayOfWeekNames() {
  std::vector<CString> names;
  for (int i = 1; i <= 7; ++i) names.push_back(m_wndDatePicker.GetDayOfWeekName(i));
  return DatePickerBstr(DatePickerJoin(names));
}
void CZELDatePickerCtrl::SetDayOfWeekNames(LPCTSTR lpszValue) {
  const std::vector<CString> names = SplitText(lpszValue, g_chFM, false);
  // Fields count from 0 and days from 1. An empty field keeps the present name of its day, and
  // fields after the seventh are ignored.
  for (size_t i = 0; i < names.size() && i < 7; ++i)
    if (!names[i].IsEmpty()) m_wndDatePicker.SetDayOfWeekName(static_cast<int>(i) + 1, names[i]);
  m_wndDatePicker.RedrawControl();
  SetModifiedFlag(TRUE);
}

BSTR CZELDatePickerCtrl::GetMonthNames() {
  std::vector<CString> names;
  for (int i = 1; i <= 12; ++i) names.push_back(m_wndDatePicker.GetMonthName(i));
  return DatePickerBstr(DatePickerJoin(names));
}
void CZELDatePickerCtrl::SetMonthNames(LPCTSTR lpszValue) {
  const std::vector<CString> names = SplitText(lpszValue, g_chFM, false);
  // The same rule as for the day names, with twelve places: an empty field keeps the name of its
  // month.
  for (size_t i = 0; i < names.size() && i < 12; ++i)
    if (!names[i].IsEmpty()) m_wndDatePicker.SetMonthName(static_cast<int>(i) + 1, names[i]);
  m_wndDatePicker.RedrawControl();
  SetModifiedFlag(TRUE);
}

long CZELDatePickerCtrl::GetFirstDayOfWeek() { return m_wndDatePicker.GetFirstDayOfWeek(); }
void CZELDatePickerCtrl::SetFirstDayOfWeek(long nValue) {
  // A value outside 1 to 7 is ignored and does not mark the control as modified.
  if (nValue < 1 || nValue > 7) return;
  if (nValue != m_wndDatePicker.GetFirstDayOfWeek()) {
    m_wndDatePicker.SetFirstDayOfWeek(static_cast<int>(nValue));
    m_wndDatePicker.Populate();
  }
  Changed();
}

BSTR CZELDatePickerCtrl::GetFirstMonth() {
  CXTPDatePickerItemMonth* pMonth = m_wndDatePicker.GetMonthItem(0);
  return DatePickerBstr(pMonth ? MonthText(pMonth->GetMonth()) : CString());
}
void CZELDatePickerCtrl::SetFirstMonth(LPCTSTR lpszValue) {
  const CString strValue = lpszValue;
  if (strValue.IsEmpty()) return;
  const std::vector<CString> fields = SplitText(strValue, L'/', true);
  // The text is month, slash, year, such as "3/2024"; with one field alone the call does nothing.
  if (fields.size() < 2) return;
  const long nMonth = ReadNumber(fields[0]), nYear = ReadNumber(fields[1]);
  // Building the date before the checks does no harm: month 13 merely gives an invalid status, and
  // the date is not used until the test below has passed.
  const COleDateTime dt(static_cast<int>(nYear), static_cast<int>(nMonth), 1, 0, 0, 0);
  // A month that cannot be named leaves the first month as it is.
  if (nMonth < 1 || nMonth > 12 || nYear < 100 || nYear > 9999 || dt.GetStatus() != COleDateTime::valid)
    return;
  m_wndDatePicker.SetFirstMonth(dt);
  m_wndDatePicker.Populate();
  SetModifiedFlag(TRUE);
}

BSTR CZELDatePickerCtrl::GetFirstWeekOfYear() {
  CXTPDatePickerPaintManager* pPainter = m_wndDatePicker.GetPaintManager();
  if (!pPainter) return DatePickerBstr(CString());
  CString s;
  s.Format(L"%d/%d", pPainter->GetFirstWeekOfYear().GetMonth(), pPainter->GetFirstWeekOfYear().GetDay());
  return DatePickerBstr(s);
}
void CZELDatePickerCtrl::SetFirstWeekOfYear(LPCTSTR lpszValue) {
  CXTPDatePickerPaintManager* pPainter = m_wndDatePicker.GetPaintManager();
  const CString strValue = lpszValue;
  if (strValue.IsEmpty() || !pPainter) return;
  const std::vector<CString> fields = SplitText(strValue, L'/', true);
  const long nMonth = ReadNumber(fields[0]);
  // A missing day becomes 0, which the next check refuses, so "3" alone changes nothing.
  const long nDay = fields.size() > 1 ? ReadNumber(fields[1]) : 0;
  if (nMonth < 1 || nMonth > 12 || nDay < 1) return;
  // The year 100 is a common year: 29 February is refused.
  if (nDay > CXTPCalendarUtils::GetDaysInMonth(COleDateTime(100, static_cast<int>(nMonth), 1, 0, 0, 0)))
    return;
  // The year 100 is only a carrier, being the first that an OLE date can hold. GetFirstWeekOfYear
  // reads back the month and the day alone.
  pPainter->SetFirstWeekOfYear(COleDateTime(100, static_cast<int>(nMonth), static_cast<int>(nDay), 0, 0, 0));
  m_wndDatePicker.RedrawControl();
  SetModifiedFlag(TRUE);
}

long CZELDatePickerCtrl::GetFocus() {
  // The global function is named with :: because this class has a GetFocus of its own, which would
  // be called instead.
  return m_wndDatePicker.GetSafeHwnd() && ::GetFocus() == m_wndDatePicker.GetSafeHwnd() ? 1 : 0;
}
void CZELDatePickerCtrl::SetFocus(long nValue) {
  // Zero does not take the focus away; it does nothing.
  if (nValue && m_wndDatePicker.GetSafeHwnd()) m_wndDatePicker.SetFocus();
}

BSTR CZELDatePickerCtrl::GetFont() { return DatePickerBstr(CZELFont::GetString(PainterDayFont(), g_chSVM)); }
void CZELDatePickerCtrl::SetFont(LPCTSTR lpszValue) {
  CXTPDatePickerPaintManager* pPainter = m_wndDatePicker.GetPaintManager();
  if (!pPainter) return;
  LOGFONT lf = {};
  // Each call starts from the icon font at a height of 11 pixels, not from the painter's present
  // font, so what an earlier call set is not carried over. FromString then applies the text, and
  // the result is read back for the painter.
  XTPDrawHelpers()->GetIconLogFont(&lf);
  lf.lfHeight = -11;
  CFont font;
  if (!font.CreateFontIndirect(&lf)) return;
  CZELFont::FromString(&font, lpszValue, g_chSVM);
  font.GetLogFont(&lf);
  pPainter->SetFontIndirect(&lf);
  m_wndDatePicker.RedrawControl();
  SetModifiedFlag(TRUE);
}

BSTR CZELDatePickerCtrl::GetGridSize() {
  CString s;
  // The text has columns first, while SetGridSize below takes rows first. Three columns by two
  // rows is read as fields 3 and 2 and passed on as (2, 3).
  s.Format(L"%d%c%d", m_wndDatePicker.GetColumns(), g_chFM, m_wndDatePicker.GetRows());
  return DatePickerBstr(s);
}
void CZELDatePickerCtrl::SetGridSize(LPCTSTR lpszValue) {
  const std::vector<CString> fields = SplitText(lpszValue, g_chFM, true);
  // Bounded: every month holds 42 day items.
  const long nColumns = (std::max)(1L, (std::min)(long(kDatePickerMaxGrid), ReadNumber(fields[0])));
  // With a single field the grid has one row.
  const long nRows = fields.size() > 1 ? (std::max)(1L, (std::min)(long(kDatePickerMaxGrid), ReadNumber(fields[1]))) : 1;
  m_wndDatePicker.SetGridSize(static_cast<int>(nRows), static_cast<int>(nColumns), FALSE);
  Changed();
}

long CZELDatePickerCtrl::GetHighlightToday() { return m_wndDatePicker.GetHighlightToday() ? 1 : 0; }
void CZELDatePickerCtrl::SetHighlightToday(long nValue) {
  m_wndDatePicker.SetHighlightToday(nValue != 0);
  m_wndDatePicker.RedrawControl(FALSE);
  Changed();
}

long CZELDatePickerCtrl::GetMaxSelCount() { return m_wndDatePicker.GetMaxSelCount(); }
void CZELDatePickerCtrl::SetMaxSelCount(long nValue) {
  m_wndDatePicker.SetMaxSelCount(static_cast<int>(nValue));
  Changed();
}

long CZELDatePickerCtrl::GetMonthDelta() {
  // The picker's own 0 is reported as 1.
  return m_wndDatePicker.GetMonthDelta() ? m_wndDatePicker.GetMonthDelta() : 1;
}
void CZELDatePickerCtrl::SetMonthDelta(long nValue) {
  m_wndDatePicker.SetMonthDelta(static_cast<int>(nValue));
  Changed();
}

long CZELDatePickerCtrl::GetNoncontinuousSelection() { return m_wndDatePicker.IsMultiSelectionMode() ? 1 : 0; }
void CZELDatePickerCtrl::SetNoncontinuousSelection(long nValue) {
  m_wndDatePicker.SetMultiSelectionMode(nValue != 0);
  // Once multiple selection is off, a selection with gaps may no longer stay.
  if (!nValue) m_wndDatePicker.ClearSelectionIfNoncontiguous();
  Changed();
}

long CZELDatePickerCtrl::GetNoneButtonVisible() { return m_wndDatePicker.IsNoneButtonVisible() ? 1 : 0; }
void CZELDatePickerCtrl::SetNoneButtonVisible(long nValue) {
  // One call sets both buttons, so the state of the Today button is read and handed back
  // unchanged.
  m_wndDatePicker.SetButtonsVisible(m_wndDatePicker.IsTodayButtonVisible(), nValue != 0);
  Changed();
}
long CZELDatePickerCtrl::GetTodayButtonVisible() { return m_wndDatePicker.IsTodayButtonVisible() ? 1 : 0; }
void CZELDatePickerCtrl::SetTodayButtonVisible(long nValue) {
  // As above with the roles exchanged: the None button keeps its state.
  m_wndDatePicker.SetButtonsVisible(nValue != 0, m_wndDatePicker.IsNoneButtonVisible());
  Changed();
}

BSTR CZELDatePickerCtrl::GetRange() {
  COleDateTime dtMin, dtMax;
  const DWORD dw = m_wndDatePicker.GetRange(&dtMin, &dtMax);
  // Bit 1 of the result says that there is a lower limit, bit 2 an upper one. A side without its
  // bit reads "Infinite", as its date has no meaning.
  CString s = (dw & 1) ? InternalFromDate(dtMin) : CString(L"Infinite");
  s += g_chFM;
  s += (dw & 2) ? InternalFromDate(dtMax) : CString(L"Infinite");
  return DatePickerBstr(s);
}
void CZELDatePickerCtrl::SetRange(LPCTSTR lpszValue) {
  const std::vector<CString> fields = SplitText(lpszValue, g_chFM, true);
  COleDateTime dtLimits[2];
  // The present limits are read first, so a missing or empty field keeps its side: a text with one
  // date changes the lower limit and leaves the upper.
  const DWORD dw = m_wndDatePicker.GetRange(&dtLimits[0], &dtLimits[1]);
  for (int i = 0; i < 2; ++i) {
    // For i = 0 and 1 the mask is 1 and 2, the bits of GetRange. A side without a limit is marked
    // null, so that SetRange does not receive a date for it.
    if (!(dw & (1u << i))) dtLimits[i].SetStatus(COleDateTime::null);
    if (static_cast<size_t>(i) >= fields.size() || fields[i].IsEmpty()) continue;
    // A leading digit means a date. Other text, such as the "Infinite" that GetRange writes,
    // removes the limit.
    if (fields[i][0] >= L'0' && fields[i][0] <= L'9')
      dtLimits[i] = DateFromInternal(fields[i]);
    else
      dtLimits[i].SetStatus(COleDateTime::null);
  }
  m_wndDatePicker.SetRange(&dtLimits[0], &dtLimits[1]);
  Changed();
}

long CZELDatePickerCtrl::GetRightToLeft() { return m_bRightToLeft; }
void CZELDatePickerCtrl::SetRightToLeft(long nValue) {
  m_bRightToLeft = nValue != 0;
  m_wndDatePicker.SetLayoutRTL(nValue != 0);
  Changed();
}

BSTR CZELDatePickerCtrl::GetSelection() {
  std::vector<CString> days;
  // Answers from the snapshot, not from the picker, so the days come in sorted order.
  for (INT_PTR i = 0; i < m_selection.GetSize(); ++i) days.push_back(m_selection[i].GetInternal());
  return DatePickerBstr(DatePickerJoin(days));
}
void CZELDatePickerCtrl::SetSelection(LPCTSTR lpszValue) {
  CXTPDatePickerDaysCollection* pDays = m_wndDatePicker.GetSelectedDays();
  pDays->Clear();
  for (const CString& field : SplitText(lpszValue, g_chFM, true)) {
    // An empty text selects nothing rather than 31 December 1967.
    if (field.IsEmpty()) continue;
    const LONG n = CXTPDatePickerDaysCollection::DayNumber(DateFromInternal(field));
    // Each field adds one single day, so the days need not be adjacent.
    pDays->AddBlock(n, n);
  }
  m_wndDatePicker.RedrawControl();
  SetModifiedFlag(TRUE);
  // Updates the snapshot right away: the property reads back correctly, and a later notification
  // for the same days finds no difference and fires no event.
  CollectSelection(m_selection);
}

long CZELDatePickerCtrl::GetShowNonMonthDays() { return m_wndDatePicker.GetShowNonMonthDays() ? 1 : 0; }
void CZELDatePickerCtrl::SetShowNonMonthDays(long nValue) {
  m_wndDatePicker.SetShowNonMonthDays(nValue != 0);
  Changed();
}

long CZELDatePickerCtrl::GetShowWeekNumbers() { return m_wndDatePicker.GetShowWeekNumbers() ? 1 : 0; }
void CZELDatePickerCtrl::SetShowWeekNumbers(long nValue) {
  m_wndDatePicker.SetShowWeekNumbers(nValue != 0);
  Changed();
}

BSTR CZELDatePickerCtrl::GetTheme() { return DatePickerBstr(m_strTheme); }
void CZELDatePickerCtrl::SetTheme(LPCTSTR lpszValue) {
  // The name is searched in upper case, so the caller's spelling does not matter and a part of the
  // name is enough.
  CString strUpper = lpszValue;
  strUpper.MakeUpper();
  auto has = [&](LPCWSTR part) { return strUpper.Find(part) >= 0; };
  auto resource = [&](CXTPResourceImages* pImages, LPCWSTR name) {
    m_wndDatePicker.SetPaintManager(new CZELDatePickerResourceTheme(pImages));
    m_strTheme = name;
  };
  // The order decides when a name fits several tests: "13" wins over the resource looks, these
  // over "XP", and "XP" over "03". Text that fits none, the empty one included, gives Office2000.
  // The stored name is the one set here, not the caller's text.
  if (has(L"13")) {
    // Style 3 is the Office 2013 painter.
    m_wndDatePicker.SetPaintTheme(3);
    m_strTheme = L"Office2013";
  } else if (const ZEL_RESOURCE_LOOK look = FindResourceLook(strUpper); look.pfnImages) {
    resource(look.pfnImages(), look.lpszName);
  } else if (has(L"XP")) {
    m_wndDatePicker.SetPaintTheme(1);
    m_strTheme = L"OfficeXP";
  } else if (has(L"03")) {
    m_wndDatePicker.SetPaintTheme(2);
    m_strTheme = L"Office2003";
  } else {
    m_wndDatePicker.SetPaintTheme(0);
    m_strTheme = L"Office2000";
  }
  // The painter has just been replaced, so its metrics are computed again before the redraw that
  // uses them.
  if (CXTPDatePickerPaintManager* pPainter = m_wndDatePicker.GetPaintManager()) pPainter->RefreshMetrics();
  m_wndDatePicker.RedrawControl(FALSE);
  SetModifiedFlag(TRUE);
}

// --- Methods ---

void CZELDatePickerCtrl::EnsureVisible(long nDate) { m_wndDatePicker.EnsureVisible(DateFromInternalNumber(nDate)); }
void CZELDatePickerCtrl::EnsureVisibleSelection() { m_wndDatePicker.EnsureVisibleSelection(); }
void CZELDatePickerCtrl::ScrollLeft(long nCount) { m_wndDatePicker.ScrollLeft(static_cast<int>(nCount)); }
void CZELDatePickerCtrl::ScrollRight(long nCount) { m_wndDatePicker.ScrollRight(static_cast<int>(nCount)); }
