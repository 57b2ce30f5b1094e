// The base painter's drawing of the date picker's parts.
#include <math.h>
#include <wchar.h>

#include <algorithm>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

namespace {

// Fonts are put back when the scope ends; by handle, without the wrapper
// objects, as it runs for every drawn day.
class CDatePickerFontScope {
 public:
  CDatePickerFontScope(CDC* pDC, CFont* pFont)
      : m_pDC(pDC), m_hOld(pDC->SelectObject(static_cast<HGDIOBJ>(pFont->GetSafeHandle()))) {}
  ~CDatePickerFontScope() {
    // A failed selection returns null and has changed nothing, so there is nothing to put back.
    if (m_hOld) m_pDC->SelectObject(m_hOld);
  }

 private:
  CDC* m_pDC;
  HGDIOBJ m_hOld;
};

// One line centred both ways in `rc`, where DrawText with DT_SINGLELINE,
// DT_CENTER and DT_VCENTER puts it (clipped to `rc` unless nClip is 0), in
// one ExtTextOut that also fills `rc` when a colour is given. A third
// cheaper than DrawText; a text with a prefix character takes DrawText.
void DrawCentredLine(CDC* pDC, const CRect& rc, LPCWSTR pszText, int nLength, UINT nClip,
                     const COLORREF* pclrFill, const SIZE* pszKnown = nullptr) {
  const HDC hdc = pDC->GetSafeHdc();
  if (wmemchr(pszText, L'&', static_cast<size_t>(nLength)) != nullptr) {
    // DrawText colours no more than the text's own box, so the cell is filled separately here.
    if (pclrFill) pDC->FillSolidRect(&rc, *pclrFill);
    CRect rcText = rc;
    pDC->DrawText(CString(pszText, nLength), &rcText,
                  DT_SINGLELINE | DT_VCENTER | DT_CENTER | (nClip ? 0 : DT_NOCLIP));
    return;
  }
  SIZE sz = {};
  if (pszKnown)
    sz = *pszKnown;
  else
    ::GetTextExtentPoint32W(hdc, pszText, nLength, &sz);
  // DrawText's own rounding: each half taken apart.
  const int x = (rc.left + rc.right - sz.cx) / 2;
  // With a height of 14 and a text 13 high the offset is 7 - 6 = 1, where (14 - 13) / 2 would give
  // 0 and move the text up a pixel.
  const int y = rc.top + rc.Height() / 2 - sz.cy / 2;
  UINT nOptions = nClip;
  COLORREF clrOld = CLR_INVALID;
  if (pclrFill) {
    // ETO_OPAQUE fills with the DC's background colour, so the fill colour is set for this one
    // call and the old one put back after it.
    clrOld = ::SetBkColor(hdc, *pclrFill);
    nOptions |= ETO_OPAQUE;
  }
  ::ExtTextOutW(hdc, x, y, nOptions, nOptions ? &rc : nullptr, pszText, static_cast<UINT>(nLength),
                nullptr);
  if (pclrFill) ::SetBkColor(hdc, clrOld);
}

}  // namespace

void CXTPDatePickerPaintManager::DrawBackground(CDC* pDC, CRect rcClient) {
  if (pDC) pDC->FillSolidRect(&rcClient, GetControlBackColor());
}

// Pen and brush share the colour, so the outline and the inside form one solid shape.
void CXTPDatePickerPaintManager::DrawTriangle(CDC* pDC, CPoint pt0, CPoint pt1, CPoint pt2,
                                              COLORREF clrColor) {
  if (!pDC) return;
  CPen pen(PS_SOLID, 1, clrColor);
  CBrush brush(clrColor);
  CPen* pOldPen = pDC->SelectObject(&pen);
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  const POINT pts[3] = {pt0, pt1, pt2};
  pDC->Polygon(pts, 3);
  // Both objects must be out of the DC before their destructors delete them at the end of the
  // scope.
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);
}

void CXTPDatePickerPaintManager::DrawScrollTriangle(CDC* pDC, CRect rcSpot, BOOL bLeftDirection,
                                                    COLORREF clrColor, BOOL bYears) {
  const int x = (rcSpot.left + rcSpot.right) / 2;
  const int y = (rcSpot.top + rcSpot.bottom) / 2;
  // The apex and the x of the base of each arrow.
  const int d = bLeftDirection ? 4 : -4;
  DrawTriangle(pDC, CPoint(x, y), CPoint(x + d, y - 4), CPoint(x + d, y + 4), clrColor);
  if (!bYears) return;
  // With the spot's middle at x = 50, a left arrow covers 50 to 54, and the two further arrows for
  // years cover 42 to 46 and 54 to 58. The right-hand arrows mirror these about x = 50.
  const int nApexes[2] = {x - 2 * d, x + d};
  for (int nApex : nApexes)
    DrawTriangle(pDC, CPoint(nApex, y), CPoint(nApex + d, y - 4), CPoint(nApex + d, y + 4), clrColor);
}

// The text's background mode is the caller's: DrawButton has set it to transparent, so the
// button's face shows between the letters.
void CXTPDatePickerPaintManager::DrawButtonCaption(CDC* pDC, CRect rcButton,
                                                   const CString& strButton) {
  if (strButton.IsEmpty()) return;
  rcButton.DeflateRect(1, 1);
  CDatePickerFontScope font(pDC, &m_fntButton);
  pDC->SetTextColor(m_clrButtonText);
  pDC->DrawText(strButton, &rcButton, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CXTPDatePickerPaintManager::DrawButton(CDC* pDC, CRect rcButton, const CString& strButton,
                                            BOOL bIsDown, BOOL bIsHighLight) {
  if (!pDC) return;
  pDC->SetBkMode(TRANSPARENT);
  BOOL bDrawn = FALSE;
  if (m_nPaintTheme >= 2 && m_themeButton->IsAppThemed()) {
    // Pressed takes precedence over highlighted when both are set.
    const int nState = bIsDown ? 3 : bIsHighLight ? 2 : 1;
    bDrawn = SUCCEEDED(
        m_themeButton->DrawThemeBackground(pDC->GetSafeHdc(), 1, nState, &rcButton, nullptr));
  }
  // Without a visual style (or when it cannot draw) the button is drawn here.
  if (!bDrawn) {
    pDC->FillSolidRect(&rcButton, m_clrButtonFace);
    CRect rcInner = rcButton;
    rcInner.DeflateRect(1, 1);
    // A pressed button swaps light and dark edges to look sunken. The highlight makes no
    // difference in this fallback drawing.
    if (bIsDown) {
      pDC->Draw3dRect(&rcButton, m_clrBtnText, m_clrButtonFace);
      pDC->Draw3dRect(&rcInner, m_clr3DShadow, m_clr3DLight);
    } else {
      pDC->Draw3dRect(&rcButton, m_clrButtonFace, m_clrBtnText);
      pDC->Draw3dRect(&rcInner, m_clr3DLight, m_clr3DShadow);
    }
  }
  DrawButtonCaption(pDC, rcButton, strButton);
}

// --- Days ---

BOOL CXTPDatePickerPaintManager::IsDayShown(CXTPDatePickerItemDay* pDay, BOOL* pbOwnMonth) {
  if (!pDay || !pDay->GetMonth()) return FALSE;
  // The day is placed by comparing its index with its month's: smaller is a leading day, larger a
  // trailing one, and each side has its own switch. The output flag is written only on success,
  // which is why DrawDay gives it a value first.
  const int nDay = pDay->GetMonthIndex();
  const int nMonth = pDay->GetMonth()->GetMonthIndex();
  if (nDay < nMonth && !pDay->GetMonth()->GetShowDaysBefore()) return FALSE;
  if (nDay > nMonth && !pDay->GetMonth()->GetShowDaysAfter()) return FALSE;
  if (pbOwnMonth) *pbOwnMonth = nDay == nMonth;
  return TRUE;
}

// Colours and font are settled in three layers: the defaults for an own or a neighbouring day,
// then the control's changes, then the selection. The caller holds the new object and gives it up
// with InternalRelease, as DrawDay does.
XTP_DAYITEM_METRICS* CXTPDatePickerPaintManager::CreateDayMetrics(CXTPDatePickerItemDay* pDay,
                                                                  BOOL bOwnMonth,
                                                                  BOOL* pbSelected) {
  XTP_DAYITEM_METRICS* pMetrics = new XTP_DAYITEM_METRICS();
  if (bOwnMonth) {
    pMetrics->clrBackground = GetDayBackColor();
    pMetrics->clrForeground = GetDayTextColor();
    pMetrics->SetDefaultFont(GetDayTextFont());
  } else {
    pMetrics->clrBackground = GetNonMonthDayBackColor();
    pMetrics->clrForeground = GetNonMonthDayTextColor();
    pMetrics->SetDefaultFont(&m_fntNonMonth);
  }
  CXTPDatePickerControl* pControl = pDay->GetDatePickerControl();
  const COleDateTime dtDay = pDay->GetDate();
  BOOL bSelected = FALSE;
  if (pControl) {
    // The control sees the defaults already filled in and may change them. The selection comes
    // later and replaces both colours, but a font set here stays.
    pControl->GetDayMetrics(dtDay, pMetrics);
    bSelected = pControl->IsSelected(dtDay);
  }
  if (bSelected) {
    pMetrics->clrBackground = GetSelectedDayBackColor();
    pMetrics->clrForeground = GetSelectedDayTextColor();
  }
  if (pbSelected) *pbSelected = bSelected;
  return pMetrics;
}

// Passes may nest: the outermost call alone empties the table, and an inner one goes on using what
// has been measured.
void CXTPDatePickerPaintManager::BeginDrawPass() {
  if (m_nDrawPass++ == 0) m_passExtents.clear();
}

// A surplus call is ignored, so the count cannot fall below zero. The table is keyed by font
// handle and is dropped with the pass, so that fonts re-created by SetFontIndirect between passes
// are not matched with old sizes.
void CXTPDatePickerPaintManager::EndDrawPass() {
  if (m_nDrawPass > 0 && --m_nDrawPass == 0) m_passExtents.clear();
}

// A run still open is finished first, on its own DC. With a null DC no run starts, and
// DrawDayNumber then draws each number at once.
void CXTPDatePickerPaintManager::BeginDayRun(CDC* pDC) {
  EndDayRun();
  m_hRunDC = pDC ? pDC->GetSafeHdc() : nullptr;
}

void CXTPDatePickerPaintManager::EndDayRun() {
  // The waiting numbers are drawn in the font the run has selected, so they must go out before the
  // old font returns.
  FlushDayRun();
  if (m_hRunDC && m_hRunOldFont) ::SelectObject(m_hRunDC, m_hRunOldFont);
  m_hRunDC = nullptr;
  m_hRunFont = m_hRunOldFont = nullptr;
}

BOOL CXTPDatePickerPaintManager::IsOwnFont(HGDIOBJ hFont) const {
  const CFont* const fonts[] = {&m_fntDay,        &m_fntDayBold,     &m_fntNonMonth, &m_fntMonthHeader,
                                &m_fntDaysOfWeek, &m_fntWeekNumbers, &m_fntList,     &m_fntButton};
  // A null handle matches nothing, not even a font that has not been created.
  for (const CFont* pFont : fonts)
    if (hFont && pFont->GetSafeHandle() == hFont) return TRUE;
  return FALSE;
}

const CXTPDatePickerPaintManager::DayNumberExtents* CXTPDatePickerPaintManager::PassExtents(
    HDC hdc, HGDIOBJ hFont, int nDay, LPCWSTR pszText, int nLength) {
  // A font of the day's own metrics may be made and freed per cell, and its
  // handle taken again by another: only this painter's fonts are kept.
  if (m_nDrawPass == 0 || nDay < 1 || nDay > 31 || nLength > 2 || !IsOwnFont(hFont)) return nullptr;
  // The font must already be selected in hdc: the handle passed in picks the table entry, but the
  // measuring uses the DC's current font.
  DayNumberExtents* pExtents = nullptr;
  for (DayNumberExtents& e : m_passExtents)
    if (e.hFont == hFont) pExtents = &e;
  if (!pExtents) {
    LOGFONT lf = {};
    ::GetObjectW(hFont, sizeof(lf), &lf);
    // The italic flag is kept because slanted digits can lean out of their measured width, and
    // DrawDayNumber does not let such numbers wait.
    m_passExtents.push_back(DayNumberExtents{hFont, lf.lfItalic != 0, {}, {}});
    // This points into the vector, so a result of PassExtents holds until a later call adds
    // another font. DrawDayNumber uses it up before its next call.
    pExtents = &m_passExtents.back();
    for (SIZE& sz : pExtents->sizes) sz.cx = -1;
  }
  SIZE& sz = pExtents->sizes[nDay];
  // A failed measurement leaves the slot marked as unmeasured, so the next cell with this number
  // tries again, and null tells the caller to measure for itself.
  if (sz.cx < 0) {
    int partial[2] = {};
    if (!::GetTextExtentExPointW(hdc, pszText, nLength, 0, nullptr, partial, &sz)) {
      sz.cx = -1;
      return nullptr;
    }
    // The partial extents are running totals from the start of the text: 7 and 14 become advances
    // of 7 and 7.
    for (int i = 0; i < nLength; ++i)
      pExtents->advances[nDay][i] = partial[i] - (i ? partial[i - 1] : 0);
  }
  return pExtents;
}

// Draws the waiting numbers in as few calls as their looks allow and empties the queue. The DC's
// font is not touched, because DrawDayNumber flushes before it selects another one, so the whole
// queue shares the run's font.
void CXTPDatePickerPaintManager::FlushDayRun() {
  if (m_runQueue.empty()) return;
  const HDC hdc = m_hRunDC;
  // The caller may have set the colours for its next cell already, as DrawDay does before
  // DrawDayNumber. They are saved here and restored at the end, or that cell would be drawn in the
  // look of the last group.
  const COLORREF clrText = ::GetTextColor(hdc), clrBack = ::GetBkColor(hdc);
  const int nBkMode = ::GetBkMode(hdc);
  // Neighbours in one row of one look go in one call: the cells' fills
  // make one rectangle, and each number starts where it would alone.
  for (size_t i = 0; i < m_runQueue.size();) {
    size_t j = i + 1;
    // Each cell is compared with the one just before it, so a gap, a new row or a change of look
    // ends the group. The fill colour counts only where there is a fill.
    auto same = [&](const QueuedNumber& a, const QueuedNumber& b) {
      return b.rc.left == a.rc.right && b.rc.top == a.rc.top && b.rc.bottom == a.rc.bottom &&
             b.y == a.y && b.clrText == a.clrText && b.nBkMode == a.nBkMode && b.bFill == a.bFill &&
             (!a.bFill || b.clrFill == a.clrFill);
    };
    while (j < m_runQueue.size() && same(m_runQueue[j - 1], m_runQueue[j])) ++j;
    // Room for two digits in each of the 42 cells of a six-week month. The copying below has no
    // check of its own and relies on a run being no longer than that.
    WCHAR szText[2 * 42];
    INT dx[2 * 42];
    int n = 0;
    for (size_t k = i; k < j; ++k) {
      const QueuedNumber& q = m_runQueue[k];
      int x = q.x;
      for (int c = 0; c < q.nLength; ++c) {
        szText[n] = q.sz[c];
        dx[n] = q.advances[c];
        x += q.advances[c];
        ++n;
      }
      // The last digit's advance is stretched to reach the next number. With cells 18 wide from 0
      // and digits 7 wide, "9" starts at 5 and ends at 12, while "10" starts at (18 + 36 - 14) / 2
      // = 20, so the advance of the 9 grows from 7 to 15.
      if (k + 1 < j) dx[n - 1] += m_runQueue[k + 1].x - x;
    }
    const QueuedNumber& first = m_runQueue[i];
    // One rectangle is enough because the cells of a group touch and have the same top and bottom.
    CRect rcFill(first.rc.left, first.rc.top, m_runQueue[j - 1].rc.right, first.rc.bottom);
    ::SetTextColor(hdc, first.clrText);
    ::SetBkMode(hdc, first.nBkMode);
    if (first.bFill) ::SetBkColor(hdc, first.clrFill);
    ::ExtTextOutW(hdc, first.x, first.y, first.bFill ? ETO_OPAQUE : 0, first.bFill ? &rcFill : nullptr,
                  szText, static_cast<UINT>(n), dx);
    i = j;
  }
  m_runQueue.clear();
  ::SetTextColor(hdc, clrText);
  ::SetBkColor(hdc, clrBack);
  ::SetBkMode(hdc, nBkMode);
}

// A number takes one of three ways: it waits in the run's queue, it is drawn at once in the run's
// font, or, outside a run or in a foreign font, it is drawn with a font selected for this cell
// alone. The text colour and background mode are taken from the DC, so the caller sets them first.
void CXTPDatePickerPaintManager::DrawDayNumber(CDC* pDC, CXTPDatePickerItemDay* pDay,
                                               XTP_DAYITEM_METRICS* pMetrics,
                                               const COLORREF* pclrFill) {
  WCHAR szText[16];
  const int nDay = pDay->GetDayOfMonth();
  const int nLength = swprintf(szText, 16, L"%i", nDay);
  if (nLength <= 0) return;
  const CRect rcDay = pDay->GetRect();
  CFont* pFont = pMetrics->GetDrawFont();
  const HDC hdc = pDC->GetSafeHdc();
  const HGDIOBJ hFont = pFont ? pFont->GetSafeHandle() : nullptr;
  // In a run, this painter's fonts stay selected; any other is put back
  // at once, which leaves the run's font in the DC again.
  if (hdc && hdc == m_hRunDC && IsOwnFont(hFont)) {
    if (hFont != m_hRunFont) {
      // Numbers already waiting belong to the font still selected, so they are drawn before it
      // changes.
      FlushDayRun();
      const HGDIOBJ hOld = ::SelectObject(hdc, hFont);
      // Only the first font replaced is the DC's own. Later ones are the run's fonts and must not
      // overwrite it, or EndDayRun would put back the wrong one.
      if (!m_hRunOldFont) m_hRunOldFont = hOld;
      m_hRunFont = hFont;
    }
    // Null outside a draw pass or after a failed measurement; the number is then measured and
    // drawn directly below.
    const DayNumberExtents* pExtents = PassExtents(hdc, hFont, nDay, szText, nLength);
    if (pExtents) {
      const SIZE sz = pExtents->sizes[nDay];
      // DrawCentredLine's place for it.
      const int x = (rcDay.left + rcDay.right - sz.cx) / 2;
      const int y = rcDay.top + rcDay.Height() / 2 - sz.cy / 2;
      // Only a number inside its cell waits: a fill of a later cell must
      // not cover any of it.
      if (!pExtents->bItalic && x >= rcDay.left && x + sz.cx <= rcDay.right && y >= rcDay.top &&
          y + sz.cy <= rcDay.bottom) {
        // The DC's colour and mode are copied now because they may change before the flush. For a
        // one-digit day the second character is the terminator and its advance is 0; nLength keeps
        // both out of the drawing.
        QueuedNumber q = {rcDay, x, y, {szText[0], szText[1]}, nLength,
                          {pExtents->advances[nDay][0], pExtents->advances[nDay][1]},
                          ::GetTextColor(hdc), ::GetBkMode(hdc), pclrFill != nullptr,
                          pclrFill ? *pclrFill : 0};
        m_runQueue.push_back(q);
        return;
      }
    }
    // This number cannot wait, but earlier ones may still be doing so. They go first to keep the
    // order of the cells, so that their fills do not cover it.
    FlushDayRun();
    DrawCentredLine(pDC, rcDay, szText, nLength, 0, pclrFill, pExtents ? &pExtents->sizes[nDay] : nullptr);
    return;
  }
  // The flush must come before the font scope, or the waiting numbers would be drawn in this
  // cell's font.
  FlushDayRun();
  CDatePickerFontScope font(pDC, pFont);
  const DayNumberExtents* pExtents = PassExtents(hdc, hFont, nDay, szText, nLength);
  DrawCentredLine(pDC, rcDay, szText, nLength, 0, pclrFill, pExtents ? &pExtents->sizes[nDay] : nullptr);
}

// The marking needs both the control's focused day and the keyboard focus on the control's window,
// so it is missing while another window has the focus.
void CXTPDatePickerPaintManager::DrawDayFocus(CDC* pDC, CXTPDatePickerItemDay* pDay,
                                              BOOL bTodayFrame) {
  CXTPDatePickerControl* pControl = pDay->GetDatePickerControl();
  if (!pControl || !pControl->IsFocused(pDay->GetDate())) return;
  if (!pControl->GetSafeHwnd() || ::GetFocus() != pControl->GetSafeHwnd()) return;
  // Over the cell's number: the number goes first.
  FlushDayRun();
  CRect rcDay = pDay->GetRect();
  if (!bTodayFrame) {
    // The dotted pattern depends on the DC's text and background colours, so they are fixed first.
    // They are not put back: DrawDay sets the text colour anew for each cell.
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkColor(RGB(255, 255, 255));
    pDC->DrawFocusRect(&rcDay);
    return;
  }
  // Dotted inside the today frame, in a colour that stands out from it.
  CPen pen(PS_DOT, 1, GetHighlightTodayColor() ^ 0x8080FF);
  CPen* pOld = pDC->SelectObject(&pen);
  // A rectangle's right and bottom lie just outside it, so the last pixels inside are one less.
  // LineTo leaves out its end point, which the next line then draws as its start.
  const int r = rcDay.right - 1, b = rcDay.bottom - 1;
  pDC->MoveTo(rcDay.left, rcDay.top);
  pDC->LineTo(r, rcDay.top);
  pDC->LineTo(r, b);
  pDC->LineTo(rcDay.left, b);
  pDC->LineTo(rcDay.left, rcDay.top);
  pDC->SelectObject(pOld);
}

// Draws one cell from the bottom up: background, number, today frame, focus marking. A number may
// stay in the queue after the return, so it appears for certain only after FlushDayRun or
// EndDayRun.
BOOL CXTPDatePickerPaintManager::DrawDay(CDC* pDC, CXTPDatePickerItemDay* pDay) {
  BOOL bOwnMonth = FALSE;
  if (!pDC || !IsDayShown(pDay, &bOwnMonth)) return FALSE;
  CXTPDatePickerControl* pControl = pDay->GetDatePickerControl();
  BOOL bSelected = FALSE;
  XTP_DAYITEM_METRICS* pMetrics = CreateDayMetrics(pDay, bOwnMonth, &bSelected);
  const CRect rcDay = pDay->GetRect();
  const COleDateTime dtDay = pDay->GetDate();

  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(pMetrics->clrForeground);
  // A selected day is filled without asking the control. For other days the control may paint the
  // background itself, and a nonzero result from it suppresses the fill.
  const BOOL bFill = bSelected || !pControl || !pControl->DrawDayBackground(pDC, rcDay, dtDay);
  DrawDayNumber(pDC, pDay, pMetrics, bFill ? &pMetrics->clrBackground : nullptr);

  const BOOL bToday = pControl && pControl->GetHighlightToday() && pDay->IsToday(dtDay);
  if (bToday) {
    // The frame lies over the cell's fill: the number and its fill go first.
    FlushDayRun();
    pDC->Draw3dRect(&rcDay, GetHighlightTodayColor(), GetHighlightTodayColor());
  }
  DrawDayFocus(pDC, pDay, bToday);
  // A number still waiting does not need the metrics any more: the queue holds copies of the
  // colours, and it accepts only numbers in the painter's own fonts.
  pMetrics->InternalRelease();
  return TRUE;
}

// --- Month parts ---

void CXTPDatePickerPaintManager::DrawMonthHeader(CDC* pDC, CXTPDatePickerItemMonth* pMonth) {
  if (!pDC || !pMonth || pMonth->m_rcHeader.IsRectEmpty()) return;
  CXTPDatePickerControl* pControl = pMonth->m_pControl;
  if (!pControl) return;
  // The band covers the month's full width down to the bottom of the title, while the title itself
  // is centred in m_rcHeader further below.
  CRect rcBand(pMonth->m_rcMonth.left, pMonth->m_rcMonth.top, pMonth->m_rcMonth.right,
               pMonth->m_rcHeader.bottom);
  const COLORREF clrShadow = m_clr3DShadow;
  if (m_nPaintTheme != 0) {
    pDC->FillSolidRect(&rcBand, GetMonthHeaderBackColor());
  } else {
    // The classic look: one raised strip per row, with separators.
    CRect rcClient(0, 0, 0, 0);
    if (pControl->GetSafeHwnd()) pControl->GetClientRect(&rcClient);
    // With the last argument FALSE this only takes the border's width off the rectangle, so no DC
    // is needed.
    DrawBorder(nullptr, pControl, rcClient, FALSE);
    const BOOL bLast = pMonth->GetColumn() >= pControl->GetColumns() - 1;
    // The strip is stretched so that the months of a row join up: the outer columns reach to the
    // client area's sides, and the others run two pixels past their month.
    if (pMonth->GetColumn() == 0) rcBand.left = rcClient.left + 1;
    if (bLast)
      rcBand.right = rcClient.right;
    else
      rcBand.right += 2;
    pDC->FillSolidRect(&rcBand, GetMonthHeaderBackColor());
    pDC->FillSolidRect(CRect(rcBand.left - 1, rcBand.top - 1, rcBand.right, rcBand.top), clrShadow);
    // The separator is a dark line with a light one beside it. For a month ending at 200 the band
    // ends at 202, which puts the dark line at x = 198 and the light one at 199.
    if (!bLast) {
      pDC->FillSolidRect(CRect(rcBand.right - 4, rcBand.top + 1, rcBand.right - 3, rcBand.bottom - 2),
                         clrShadow);
      pDC->FillSolidRect(CRect(rcBand.right - 3, rcBand.top + 1, rcBand.right - 2, rcBand.bottom - 2),
                         GetControlBackColor());
    } else {
      pDC->FillSolidRect(CRect(rcBand.right - 1, rcBand.top - 1, rcBand.right, rcBand.bottom),
                         clrShadow);
    }
  }

  const COleDateTime& dtMonth = pMonth->GetMonth();
  CString strTitle;
  const CString strFormat = pControl->GetYearMonthFormat();
  // A format set on the control decides the whole title; without one it is the month's name
  // followed by the year.
  if (!strFormat.IsEmpty())
    strTitle = CXTPCalendarUtils::FormatDate(dtMonth, strFormat);
  else
    strTitle.Format(L"%s %d", pControl->GetMonthName(dtMonth.GetMonth()).GetString(),
                    dtMonth.GetYear());
  {
    CDatePickerFontScope font(pDC, &m_fntMonthHeader);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetMonthHeaderTextColor());
    pDC->SetBkColor(GetMonthHeaderBackColor());
    CRect rcHeader = pMonth->m_rcHeader;
    pDC->DrawText(strTitle, &rcHeader, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if (!pMonth->m_rcLeftScroll.IsRectEmpty() && pMonth->GetShowLeftScroll())
    DrawScrollTriangle(pDC, pMonth->m_rcLeftScroll, TRUE, m_clrMonthHeaderButton,
                       pControl->IsYearsTriangle());
  if (!pMonth->m_rcRightScroll.IsRectEmpty() && pMonth->GetShowRightScroll())
    DrawScrollTriangle(pDC, pMonth->m_rcRightScroll, FALSE, m_clrMonthHeaderButton,
                       pControl->IsYearsTriangle());
}

// The row is dated by the first of its last nFirstWeekDays days. With 4 days and a reference of 1
// January, a row ending on 4 January is dated 1 January and is week 1. A row ending on 3 January
// is dated 31 December and counts from the previous 1 January: 364 days in a common year, so 364 /
// 7 + 1 = 53.
int CXTPDatePickerPaintManager::CalcWeekNumber(const COleDateTime& dtLast, int nFirstWeekDays) const {
  // Held to 1 to 7, so that the anchor stays inside the row.
  const int nDays = (std::max)(1, (std::min)(7, nFirstWeekDays));
  const COleDateTime dtAnchor = dtLast - COleDateTimeSpan(static_cast<double>(nDays - 1));
  // A reference without a usable month or day falls back to 1.
  const int nMonth = m_dtFirstWeekOfYear.GetMonth() > 0 ? m_dtFirstWeekOfYear.GetMonth() : 1;
  const int nDay = m_dtFirstWeekOfYear.GetDay() > 0 ? m_dtFirstWeekOfYear.GetDay() : 1;
  // The week's anchor decides the year it counts in: a row that begins one
  // year and has too few days in the next belongs to the first.
  const COleDateTime dtAnchorDay = CXTPCalendarUtils::ResetTime(dtAnchor);
  COleDateTime dtRef(dtAnchorDay.GetYear(), nMonth, nDay, 0, 0, 0);
  if (dtRef.GetStatus() == COleDateTime::valid && dtAnchorDay < dtRef)
    dtRef.SetDateTime(dtAnchorDay.GetYear() - 1, nMonth, nDay, 0, 0, 0);
  // The reference may not exist in the year in question, such as 29 February in a common year; the
  // result is then 0.
  if (dtRef.GetStatus() != COleDateTime::valid) return 0;
  const int n = static_cast<int>(double(dtAnchorDay - dtRef));
  return n / 7 + 1;
}

void CXTPDatePickerPaintManager::DrawWeekNumbers(CDC* pDC, CXTPDatePickerItemMonth* pMonth) {
  if (!pDC || !pMonth || !pMonth->m_pControl) return;
  CXTPDatePickerControl* pControl = pMonth->m_pControl;
  const CRect rcWeeks = pMonth->m_rcWeekNumbers;
  if (!pControl->GetShowWeekNumbers() || rcWeeks.IsRectEmpty()) return;
  pDC->FillSolidRect(&rcWeeks, GetWeekNumberBackColor());
  pDC->SetTextColor(GetWeekNumberTextColor());
  pDC->SetBkColor(GetWeekNumberBackColor());
  CDatePickerFontScope font(pDC, &m_fntWeekNumbers);
  int nBottom = rcWeeks.top;
  for (int r = 0; r < 6; ++r) {
    CXTPDatePickerItemDay* pFirst = pMonth->GetDay(7 * r);
    CXTPDatePickerItemDay* pLast = pMonth->GetDay(7 * r + 6);
    // Only the fifth and sixth rows are dropped for a hidden first day. The first row can begin
    // with hidden days of the previous month and still needs its number.
    if (!pFirst || !pLast || (r >= 4 && !pFirst->IsVisible())) continue;
    CString strNumber;
    strNumber.Format(L"%d", CalcWeekNumber(pLast->GetDate(), pControl->GetFirstWeekOfYearDays()));
    CRect rcNumber(rcWeeks.left, pFirst->GetRect().top, rcWeeks.right - 3, pFirst->GetRect().bottom);
    pDC->DrawText(strNumber, &rcNumber, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    nBottom = rcNumber.bottom;
  }
  // The dividing line ends with the last row numbered. If no row was, its height is 0 and nothing
  // is drawn.
  pDC->FillSolidRect(CRect(rcWeeks.right - 1, rcWeeks.top - 1, rcWeeks.right,
                           rcWeeks.top - 1 + (nBottom - rcWeeks.top)),
                     m_clrMonthBorder);
}

void CXTPDatePickerPaintManager::DrawDayNames(CDC* pDC, CXTPDatePickerItemMonth* pMonth,
                                              BOOL bUpperCase) {
  CXTPDatePickerControl* pControl = pMonth->m_pControl;
  const CRect rcRow = pMonth->m_rcDaysOfWeek;
  CDatePickerFontScope font(pDC, &m_fntDaysOfWeek);
  // The names are stored by weekday number, 1 to 7, shifted down by one. All are measured before
  // any is drawn, so that columns of equal width shorten their names alike.
  CString strNames[7];
  int nWidest = 0;
  for (int i = 0; i < 7; ++i) {
    strNames[i] = pControl->GetDayOfWeekName(i + 1);
    if (bUpperCase && !strNames[i].IsEmpty()) {
      ::CharUpperW(strNames[i].GetBuffer());
      strNames[i].ReleaseBuffer();
    }
    nWidest = (std::max)(nWidest, static_cast<int>(pDC->GetTextExtent(strNames[i]).cx));
  }
  const int nTwoLetters = pDC->GetTextExtent(L"XX", 2).cx;
  for (int c = 0; c < 7; ++c) {
    // The weekday comes from the dates of the first row, so the names follow whatever day the week
    // starts on.
    CXTPDatePickerItemDay* pDay = pMonth->GetDay(c);
    if (!pDay) continue;
    CRect rcName(pDay->GetRect().left, rcRow.top, pDay->GetRect().right, rcRow.bottom - 2);
    const int nWeekday = pDay->GetDate().GetDayOfWeek();
    // An invalid date has a weekday outside 1 to 7 and gets an empty name.
    CString strName = nWeekday >= 1 && nWeekday <= 7 ? strNames[nWeekday - 1] : CString();
    // Two pixels are kept free on each side. With a widest name of 28 and "XX" at 16, a column of
    // 30 is too narrow for 28 + 4 but takes two letters, and a column of 18 takes one.
    if (nWidest + 4 > rcName.Width()) strName = strName.Left(nTwoLetters + 4 <= rcName.Width() ? 2 : 1);
    DrawCentredLine(pDC, rcName, strName, strName.GetLength(), ETO_CLIPPED, nullptr);
  }
}

// The text colour is set before DrawDayNames, which does not choose one itself and draws over the
// fill made here.
void CXTPDatePickerPaintManager::DrawDaysOfWeek(CDC* pDC, CXTPDatePickerItemMonth* pMonth) {
  if (!pDC || !pMonth || !pMonth->m_pControl || pMonth->m_rcDaysOfWeek.IsRectEmpty()) return;
  const CRect rcRow = pMonth->m_rcDaysOfWeek;
  pDC->FillSolidRect(&rcRow, GetDaysOfWeekBackColor());
  pDC->SetTextColor(GetDaysOfWeekTextColor());
  pDC->SetBkColor(GetDaysOfWeekBackColor());
  DrawDayNames(pDC, pMonth, FALSE);
  CXTPDatePickerItemDay* pLast = pMonth->GetDay(6);
  if (!pLast) return;
  // The line runs in the two pixels at the bottom that DrawDayNames keeps clear of its names. It
  // starts at the last pixel column of the week numbers, where DrawWeekNumbers draws its own
  // dividing line, so the two meet.
  const int y = rcRow.bottom - 2;
  pDC->FillSolidRect(CRect(pMonth->m_rcWeekNumbers.right - 1, y, pLast->GetRect().right, y + 1),
                     m_clrMonthBorder);
}
