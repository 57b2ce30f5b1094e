// The classic painter's time-scale parts: the caption box, the current-time
// mark, the hidden-events arrows and the hour cells.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

// The icon-title font in the resource language's character set.
LOGFONT IconTitleFont() {
  LOGFONT lf;
  // The result is returned by value, so a caller can change it before creating a font, as the cell
  // part does with the face name.
  XTPDrawHelpers()->GetIconLogFont(&lf);
  return lf;
}

void Recreate(CFont& font, const LOGFONT& lf) {
  // The CFont must be empty before CreateFontIndirect attaches a new handle. lf has to be a copy
  // read earlier, since the font it may describe is gone after this line.
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

// Sets the custom text colour for one call and puts it back after.
class CCustomTextColorScope {
 public:
  CCustomTextColorScope(CXTPCalendarViewPart* pPart, BOOL bSet, COLORREF clr)
      : m_pPart(pPart), m_clrOld(pPart->m_clrTextColor.m_clrCustomValue) {
    if (bSet) pPart->m_clrTextColor.SetCustomValue(clr);
  }
  // Writes the field directly, so the exact former value returns, whether or not the program had
  // set a colour of its own.
  ~CCustomTextColorScope() { m_pPart->m_clrTextColor.m_clrCustomValue = m_clrOld; }

 private:
  // Not owned; the part must outlive the scope object.
  CXTPCalendarViewPart* m_pPart;
  COLORREF m_clrOld;
};

}  // namespace

void CXTPCalendarPaintManager::CDayViewTimeScaleHeaderPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  if (m_pPaintManager->GetPaintTheme() == 3) {
    m_clrBackground.SetStandardValue(RGB(255, 255, 255));
    // m_clrLine is a plain colour that is overwritten on each refresh, unlike the background,
    // where just the standard value changes.
    m_clrLine = RGB(225, 225, 225);
  } else {
    m_clrLine = m_pPaintManager->m_clr3DShadow.GetColor();
    m_clrBackground.SetStandardValue(::GetSysColor(COLOR_3DFACE));
  }
}

void CXTPCalendarPaintManager::CDayViewTimeScaleHeaderPart::DrawHeader(
    CDC* pDC, CXTPCalendarDayView* /*pView*/, CRect rc, CString strText) {
  if (!pDC || !m_pPaintManager) return;
  pDC->FillSolidRect(&rc, GetBackgroundColor());
  pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), m_clrLine);
  // Outside theme 3 the bottom line stops four pixels short of the right edge. In theme 3 it runs
  // up to the edge.
  const int nInset = m_pPaintManager->GetPaintTheme() == 3 ? 0 : 4;
  const int r = rc.right - nInset, l = rc.left + 1;
  pDC->FillSolidRect(l, rc.bottom - 1, r - l, 1, m_clrLine);
  // Shrinking the rectangle comes after the lines, which need its full size, and keeps the caption
  // clear of them.
  rc.DeflateRect(1, 2);
  pDC->SetBkMode(TRANSPARENT);
  DrawText(pDC, strText, &rc, DT_SINGLELINE | DT_BOTTOM);
}

// In theme 3 one call draws the whole mark and bBackground has no effect. In the other themes the
// mark has two layers, a gradient when bBackground is set and a line when it is not, so a caller
// that wants both calls twice, gradient first.
void CXTPCalendarPaintManager::CDayViewTimeScaleHeaderPart::DrawCurrentTimeMark(
    CDC* pDC, CXTPCalendarDayView* pView, CRect rc, int y, BOOL bBackground) {
  if (!pDC || !m_pPaintManager || !pView) return;
  const int nInterval = CXTPCalendarUtils::GetTotalMinutes(pView->GetScaleInterval());
  // The mark starts 5 pixels above y for scale intervals of an hour or more and 10 above for
  // shorter ones. Its bottom is y + 1, so row y is still included.
  CRect m(rc.left + 5, y - (nInterval >= 60 ? 5 : 10), rc.right - 1, y + 1);
  if (m_pPaintManager->GetPaintTheme() == 3) {
    CXTPCalendarControl* pControl = m_pPaintManager->GetCalendarControl();
    if (!pControl || !pControl->GetSafeHwnd()) return;
    CRect rcClient;
    pControl->GetClientRect(&rcClient);
    m.bottom = m.top + 3;
    // The band is extended to the width of the control's client area, so it can run on past the
    // time scale. This is why theme 3 needs a control with a window.
    m.right = rcClient.Width();
    pDC->FillSolidRect(&m, RGB(177, 214, 240));
    // Each fill covers the rows from its start to the bottom, and the next one overwrites part of
    // it. What remains is a light row, a dark row and a light row.
    pDC->FillSolidRect(m.left, m.top + 1, m.Width(), m.bottom - m.top - 1, RGB(42, 141, 212));
    pDC->FillSolidRect(m.left, m.top + 2, m.Width(), m.bottom - m.top - 2, RGB(177, 214, 240));
  } else if (bBackground) {
    if (m_pPaintManager->GetCurrentSystemTheme() != 0)
      XTPDrawHelpers()->FillGradient(pDC, &m, m_pPaintManager->GetHeaderGradient(), FALSE, nullptr);
  } else {
    // With the top moved to y and the bottom already at y + 1, the line is one pixel high.
    m.top = y;
    pDC->FillSolidRect(&m, m_pPaintManager->GetTodayLineColor());
  }
}

void CXTPCalendarPaintManager::CDayViewTimeScaleHeaderPart::DrawHiddenEventsArrow(
    CDC* pDC, CXTPCalendarDayView* pView, const CRect* prc) {
  if (!pDC || !m_pPaintManager || !pView || !prc) return;
  const CSize sz = m_pPaintManager->GetExpandSignSize();
  const CRect& rc = *prc;
  // At most one arrow is drawn, and events hidden above take precedence over those hidden below.
  if (pView->IsEventHiddenAbove())
    m_pPaintManager->DrawIcon(m_pPaintManager->GetArrowImageList(), pDC,
                              CRect(rc.right - sz.cx, rc.top, rc.right, rc.bottom), 0, 0);
  else if (pView->IsEventHiddenBelow())
    m_pPaintManager->DrawIcon(m_pPaintManager->GetArrowImageList(), pDC,
                              CRect(rc.right - sz.cx, rc.bottom - sz.cy, rc.right, rc.bottom), 1,
                              0);
}

CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::~CDayViewTimeScaleCellPart() {
  m_fntCustomHour.DeleteObject();
  m_fntStandardHour.DeleteObject();
}

void CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  // The widths belong to the old font. They stay 0 until CalcWidth measures again, so it has to
  // run before DrawHourBlock, which places its columns by m_nHourWidth.
  m_nHourWidth = m_nMinutesWidth = 0;
  LOGFONT lf = IconTitleFont();
  ::lstrcpynW(lf.lfFaceName, L"Tahoma", LF_FACESIZE);
  // Starts again from the system's size; FitHourFont later replaces this same font with one scaled
  // to the row.
  Recreate(m_fntStandardHour, lf);
  m_clrCellLine = m_pPaintManager->m_clr3DShadow.GetColor();
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_3DFACE));
  if (m_pPaintManager->GetPaintTheme() == 3) {
    m_clrBackground.SetStandardValue(RGB(255, 255, 255));
    m_clrCellLine = RGB(225, 225, 225);
  }
}

void CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::DrawOneLineCell(CDC* pDC, CRect rc,
                                                                          CString strText,
                                                                          BOOL bFill,
                                                                          BOOL bNowHour) {
  if (!pDC || !m_pPaintManager) return;
  if (bFill) pDC->FillSolidRect(&rc, GetBackgroundColor());
  pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), m_clrCellLine);
  pDC->SetBkMode(TRANSPARENT);
  if (m_pPaintManager->GetPaintTheme() == 3) {
    // bNowHour matters in theme 3 alone. The scope has to open before GetTextColor is called, or
    // the current hour would get the ordinary colour.
    CCustomTextColorScope clr(this, bNowHour, RGB(42, 141, 212));
    CXTPFontDC fnt(pDC, GetHourFont(), GetTextColor());
    ::DrawTextW(pDC->GetSafeHdc(), strText, strText.GetLength(), &rc,
                DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  } else {
    // Moves the text away from the right edge and, because rc is used again below, also ends the
    // bottom line four pixels early. The vertical line is already drawn by then and is not
    // affected.
    rc.right -= 4;
    DrawText(pDC, strText, &rc, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  }
  const int l = rc.left + 5;
  pDC->FillSolidRect(l, rc.bottom - 1, rc.right - l, 1, m_clrCellLine);
}

void CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::DrawHourBlock(CDC* pDC, CRect rc,
                                                                        CString strHour,
                                                                        CString strMinutes,
                                                                        int nRowsPerHour,
                                                                        BOOL bFill, BOOL bNowHour) {
  if (!pDC || !m_pPaintManager) return;
  const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom, h = b - t;
  // Guards the divisions by n below against a row count of zero or less.
  const int n = std::max(nRowsPerHour, 1);
  const BOOL bTheme3 = m_pPaintManager->GetPaintTheme() == 3;
  if (bFill) pDC->FillSolidRect(&rc, GetBackgroundColor());
  pDC->FillSolidRect(r - 1, t, 1, h, m_clrCellLine);
  // The hour text ends four pixels before the minutes column begins. With l = 0 and m_nHourWidth =
  // 20, H ends at 26 and M starts at 30.
  CRect H(l, t + 4, l + 10 + m_nHourWidth - 4, b - 7);
  CRect M(l + 10 + m_nHourWidth, t, r, t + h / n);
  UINT uHourFormat = DT_NOCLIP | DT_SINGLELINE | DT_RIGHT;
  pDC->SetBkMode(TRANSPARENT);
  {
    CCustomTextColorScope clr(this, bTheme3 && bNowHour, RGB(42, 141, 212));
    if (bTheme3) {
      M.left += 2;
      uHourFormat = DT_NOCLIP | DT_SINGLELINE | DT_CENTER;
      // Theme 3 centres the hour across the block up to ten pixels from the right, instead of
      // aligning it to the measured hour column.
      H = CRect(l, t + 2, r - 10, b);
      M.top = t - 6;
    }
    {
      CXTPFontDC fnt(pDC, GetHourFont(), GetTextColor());
      ::DrawTextW(pDC->GetSafeHdc(), strHour, strHour.GetLength(), &H, uHourFormat);
    }
    if (!strMinutes.IsEmpty())
      DrawText(pDC, strMinutes, &M, DT_NOCLIP | DT_SINGLELINE | DT_VCENTER);
    // With one or two rows per hour no inner lines or extra labels are drawn.
    if (n > 2) {
      CXTPCalendarControl* pControl = m_pPaintManager->GetCalendarControl();
      CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
      const BOOL bMinutes = pOptions && pOptions->bDayView_TimeScaleShowMinutes;
      for (int i = 1; i < n; ++i) {
        // Multiplying before dividing keeps rounding from adding up. For h = 50 and n = 4 the
        // offsets are 12, 25 and 37, while 50 / 4 taken first would give 12, 24 and 36. The labels
        // for these rows are 15, 30 and 45.
        const int y = t + h * i / n;
        pDC->FillSolidRect(M.left, y - 1, M.Width(), 1, m_clrCellLine);
        if (bMinutes) {
          CString strLabel;
          strLabel.Format(L"%02d", (60 / n) * i);
          CRect rcLabel(M.left, y, M.right, y + h);
          DrawText(pDC, strLabel, &rcLabel, DT_NOCLIP | DT_SINGLELINE);
        }
      }
    }
  }
  const int nRight = r - (bTheme3 ? 0 : 4);
  pDC->FillSolidRect(l + 5, b - 1, nRight - (l + 5), 1, m_clrCellLine);
}

void CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::CalcWidth(CDC* pDC,
                                                                    const CString& strHour,
                                                                    const CString& strMinutes,
                                                                    int nRowHeight, int* pnWidth) {
  if (!pDC) return;
  const int nMinW = GetTextExtent(pDC, strMinutes).cx;
  // The font must be fitted before the hour is measured, so that the width matches the size later
  // drawn.
  FitHourFont(pDC, CRect(0, 0, 100, nRowHeight));
  int nHourW = 0;
  {
    CXTPFontDC fnt(pDC, GetHourFont());
    SIZE sz = {0, 0}, sz88 = {0, 0};
    ::GetTextExtentPoint32W(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->GetSafeHdc(), strHour,
                            strHour.GetLength(), &sz);
    ::GetTextExtentPoint32W(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->GetSafeHdc(), L"88", 2,
                            &sz88);
    // The hour column is at least as wide as two digits, so a one-digit hour does not make it
    // narrower.
    nHourW = std::max(sz.cx, sz88.cx);
  }
  m_nMinutesWidth = nMinW;
  m_nHourWidth = nHourW;
  // The 17 pixels are room around the two texts, and 42 is the smallest width. Minutes of 12 and
  // hours of 20 give 49; 8 and 14 give 39, which is raised to 42.
  if (pnWidth) *pnWidth = std::max(nMinW + 17 + nHourW, 42);
}

CRect CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::GetHourFontBox(CRect rc,
                                                                          int nPaintTheme) {
  rc.left += 5;
  rc.top += 6;
  rc.right -= 1;
  rc.bottom -= 7;
  if (nPaintTheme == 3) {
    // These steps depend on each other, as Height() is read anew each time. A 100 by 40 cell first
    // gives rows 6 to 33, 27 high; the top then moves to 6 - 2 + 13 = 17, leaving 16, which the
    // two limits accept. A cell 20 high gives rows 6 to 13, too low, so the bottom is set to 21.
    if (rc.Height() > 10) rc.top = rc.top - 2 + rc.Height() / 2;
    if (rc.Height() > 26) rc.bottom = rc.top + 26;
    if (rc.Height() < 14) rc.bottom = rc.top + 15;
  }
  return rc;
}

void CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::FitHourFont(CDC* pDC, CRect rc) {
  if (!pDC || !m_pPaintManager) return;
  const CRect box = GetHourFontBox(rc, m_pPaintManager->GetPaintTheme());
  CFont* pHourFont = GetHourFont();
  LOGFONT lf = {};
  if (!pHourFont->GetSafeHandle() || !pHourFont->GetLogFont(&lf)) return;
  SIZE sz = {0, 0};
  {
    // The inner block releases the font from the DC before Recreate deletes it, as pHourFont may
    // be the standard font itself.
    CXTPFontDC fnt(pDC, pHourFont);
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), L"88", 2, &sz);
  }
  // A failed measurement leaves zeros, which would be divisors below; the present font is kept.
  if (sz.cx <= 0 || sz.cy <= 0) return;
  const int w = box.Width(), hgt = box.Height();
  // Compares the proportions of box and text without dividing, to find which side limits the size.
  // For a box of 94 by 27 and text of 14 by 16, 1504 exceeds 378, so height decides and an
  // lfHeight of -12 becomes -20. MulDiv keeps the sign and rounds to the nearest whole number.
  if (w * sz.cy > hgt * sz.cx)
    lf.lfHeight = ::MulDiv(lf.lfHeight, hgt, sz.cy);
  else
    lf.lfHeight = ::MulDiv(lf.lfHeight, w, sz.cx);
  Recreate(m_fntStandardHour, lf);
}
