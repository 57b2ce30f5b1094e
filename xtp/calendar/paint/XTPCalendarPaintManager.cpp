#include "xtp/calendar/paint/XTPCalendarPaintManager.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPDrawHelpers.h"

IMPLEMENT_DYNAMIC(CXTPCalendarPaintManager, CXTPCalendarPainter)

CXTPCalendarPainter* CXTPCalendarPainter::CreatePaintManager() {
  return new CXTPCalendarPaintManager();
}

namespace {

void SetIconFont(CFont& font, LONG lWeight) {
  LOGFONT lf;
  XTPDrawHelpers()->GetIconLogFont(&lf);
  lf.lfWeight = lWeight;
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

void DrawTextIn(CDC* pDC, CFont* pFont, COLORREF clr, const CRect& rc, const CString& str,
                UINT uFormat) {
  HGDIOBJ hOld = pFont && pFont->GetSafeHandle()
                     ? ::SelectObject(pDC->GetSafeHdc(), pFont->GetSafeHandle())
                     : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(clr);
  RECT r = rc;
  ::DrawTextW(pDC->GetSafeHdc(), str, str.GetLength(), &r, uFormat | DT_NOPREFIX);
  if (hOld) ::SelectObject(pDC->GetSafeHdc(), hOld);
}

SIZE TextSize(CDC* pDC, CFont* pFont, const CString& str) {
  HGDIOBJ hOld = pFont && pFont->GetSafeHandle()
                     ? ::SelectObject(pDC->GetSafeHdc(), pFont->GetSafeHandle())
                     : nullptr;
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(pDC->GetSafeHdc(), str, str.GetLength(), &sz);
  if (hOld) ::SelectObject(pDC->GetSafeHdc(), hOld);
  return sz;
}

}  // namespace

void CXTPCalendarPaintManager::CDayViewTimeScaleHeaderPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_3DFACE));
  m_clrTextColor.SetStandardValue(::GetSysColor(COLOR_BTNTEXT));
  m_clrNowLine = RGB(230, 140, 20);
  m_clrNowBackground = RGB(250, 222, 170);
  SetIconFont(m_fntStandardText, FW_NORMAL);
}

void CXTPCalendarPaintManager::CDayViewTimeScaleHeaderPart::Draw(CDC* pDC,
                                                                 CXTPCalendarDayView* /*pView*/,
                                                                 const CRect& rc,
                                                                 const CString& strCaption) {
  if (!pDC || rc.IsRectEmpty()) return;
  pDC->FillSolidRect(&rc, GetBackgroundColor());
  const CRect rcLine(rc.left, rc.bottom - 1, rc.right, rc.bottom);
  pDC->FillSolidRect(&rcLine, ::GetSysColor(COLOR_3DSHADOW));
  DrawTextIn(pDC, GetTextFont(), GetTextColor(), rc, strCaption,
             DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CXTPCalendarPaintManager::CDayViewTimeScaleHeaderPart::DrawNowLine(
    CDC* pDC, CXTPCalendarDayView* /*pView*/, const CRect& rcLabels, int y, BOOL bBackground) {
  if (!pDC || y < rcLabels.top || y >= rcLabels.bottom) return;
  if (bBackground) {
    // A light band over the half hour before the current time.
    const CRect rcBand(rcLabels.left, std::max(static_cast<int>(rcLabels.top), y - 8), rcLabels.right, y);
    pDC->FillSolidRect(&rcBand, m_clrNowBackground);
  } else {
    const CRect rcLine(rcLabels.left + 1, y, rcLabels.right - 1, y + 2);
    pDC->FillSolidRect(&rcLine, m_clrNowLine);
  }
}

void CXTPCalendarPaintManager::CDayViewTimeScaleHeaderPart::DrawExpandSigns(
    CDC* pDC, CXTPCalendarDayView* pView, const CRect& rcLabels) {
  if (!pDC || !pView) return;
  const COLORREF clr = GetTextColor();
  auto triangle = [&](int yBase, int nDir) {
    for (int i = 0; i < 4; ++i) {
      const CRect rc(rcLabels.right - 9 + i, yBase + nDir * i, rcLabels.right - 2 - i,
                     yBase + nDir * i + 1);
      pDC->FillSolidRect(&rc, clr);
    }
  };
  if (pView->IsEventHiddenAbove()) triangle(rcLabels.top + 6, -1);
  if (pView->IsEventHiddenBelow()) triangle(rcLabels.bottom - 6, 1);
}

void CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_3DFACE));
  m_clrTextColor.SetStandardValue(::GetSysColor(COLOR_BTNTEXT));
  SetIconFont(m_fntStandardText, FW_NORMAL);
  LOGFONT lf;
  XTPDrawHelpers()->GetIconLogFont(&lf);
  lf.lfHeight = lf.lfHeight * 2 - (lf.lfHeight < 0 ? -2 : 2);
  m_fntHour.DeleteObject();
  m_fntHour.CreateFontIndirect(&lf);
}

void CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::DrawRow(CDC* pDC, const CRect& rc,
                                                                  const CString& strLabel,
                                                                  BOOL bFill, BOOL bCurrent) {
  if (!pDC) return;
  if (bFill) pDC->FillSolidRect(&rc, GetBackgroundColor());
  const CRect rcLine(rc.left + 4, rc.bottom - 1, rc.right - 4, rc.bottom);
  pDC->FillSolidRect(&rcLine, ::GetSysColor(COLOR_3DSHADOW));
  CRect rcText(rc);
  rcText.DeflateRect(2, 1, 5, 1);
  DrawTextIn(pDC, GetTextFont(), bCurrent ? RGB(0, 0, 160) : GetTextColor(), rcText, strLabel,
             DT_RIGHT | DT_TOP | DT_SINGLELINE);
}

void CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::DrawHour(
    CDC* pDC, const CRect& rc, const CString& strHour, const CString& strMin, int /*nRowsPerHour*/,
    BOOL bFill, BOOL bCurrent) {
  if (!pDC) return;
  if (bFill) pDC->FillSolidRect(&rc, GetBackgroundColor());
  const CRect rcLine(rc.left + 4, rc.bottom - 1, rc.right - 4, rc.bottom);
  pDC->FillSolidRect(&rcLine, ::GetSysColor(COLOR_3DSHADOW));
  const COLORREF clr = bCurrent ? RGB(0, 0, 160) : GetTextColor();
  const SIZE szMin = TextSize(pDC, GetTextFont(), strMin);
  CRect rcMin(rc.right - 5 - szMin.cx, rc.top + 2, rc.right - 5, rc.bottom);
  DrawTextIn(pDC, GetTextFont(), clr, rcMin, strMin, DT_LEFT | DT_TOP | DT_SINGLELINE);
  CRect rcHour(rc.left + 2, rc.top + 1, rcMin.left - 1, rc.bottom);
  DrawTextIn(pDC, &m_fntHour, clr, rcHour, strHour, DT_RIGHT | DT_TOP | DT_SINGLELINE);
}

int CXTPCalendarPaintManager::CDayViewTimeScaleCellPart::CalcWidth(CDC* pDC,
                                                                   const CString& strHour,
                                                                   const CString& strMin,
                                                                   int nHourHeight) {
  if (!pDC) return 42;
  const SIZE szMin = TextSize(pDC, GetTextFont(), strMin);
  const SIZE szHour = TextSize(pDC, nHourHeight >= 30 ? &m_fntHour : GetTextFont(), strHour);
  return std::max(42, static_cast<int>(szHour.cx + szMin.cx) + 14);
}

void CXTPCalendarPaintManager::CDayViewCellPart::GetParams(CXTPCalendarDayViewGroup* /*pGroup*/,
                                                          XTP_CALENDAR_DAY_CELL_INFO* pInfo) {
  if (!pInfo) return;
  pInfo->clrBackgroundColor =
      pInfo->bSelected && m_pPaintManager ? m_pPaintManager->m_clrSelectedCell : GetBackgroundColor();
}

void CXTPCalendarPaintManager::CDayViewCellPart::Draw(CDC* pDC, CXTPCalendarDayViewGroup* /*pGroup*/,
                                                     const CRect& rc,
                                                     XTP_CALENDAR_DAY_CELL_INFO* pInfo) {
  if (!pDC || !pInfo || rc.IsRectEmpty()) return;
  pDC->FillSolidRect(&rc, pInfo->clrBackgroundColor);
  const CRect rcLine(rc.left, rc.bottom - 1, rc.right, rc.bottom);
  pDC->FillSolidRect(&rcLine, RGB(213, 213, 213));
  const CRect rcEdge(rc.left, rc.top, rc.left + 1, rc.bottom);
  pDC->FillSolidRect(&rcEdge, ::GetSysColor(COLOR_3DSHADOW));
}

void CXTPCalendarPaintManager::CDayViewWorkCellPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(RGB(255, 255, 213));
}

void CXTPCalendarPaintManager::CDayViewNonworkCellPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(RGB(255, 244, 188));
}

void CXTPCalendarPaintManager::CDayViewGroupHeaderPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_3DFACE));
  m_clrTextColor.SetStandardValue(::GetSysColor(COLOR_BTNTEXT));
  SetIconFont(m_fntStandardText, FW_NORMAL);
}

void CXTPCalendarPaintManager::CDayViewGroupHeaderPart::Draw(CDC* pDC,
                                                            CXTPCalendarDayViewGroup* /*pGroup*/,
                                                            const CRect& rc,
                                                            const CString& strCaption) {
  if (!pDC || rc.IsRectEmpty()) return;
  pDC->FillSolidRect(&rc, GetBackgroundColor());
  pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_3DSHADOW));
  DrawTextIn(pDC, GetTextFont(), GetTextColor(), rc, strCaption,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CXTPCalendarPaintManager::CDayViewAllDayEventsPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_3DSHADOW));
}

void CXTPCalendarPaintManager::CDayViewAllDayEventsPart::Draw(CDC* pDC,
                                                             CXTPCalendarDayViewGroup* /*pGroup*/,
                                                             const CRect& rc, BOOL bSelected) {
  if (!pDC || rc.IsRectEmpty()) return;
  pDC->FillSolidRect(&rc, bSelected && m_pPaintManager ? m_pPaintManager->m_clrSelectedCell
                                                       : GetBackgroundColor());
}

void CXTPCalendarPaintManager::CDayViewAllDayEventScrollIconsPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_3DFACE));
  m_clrTextColor.SetStandardValue(::GetSysColor(COLOR_BTNTEXT));
}

void CXTPCalendarPaintManager::CDayViewAllDayEventScrollIconsPart::Draw(
    CDC* pDC, CXTPCalendarDayViewGroup* /*pGroup*/, BOOL bShowUp, BOOL bShowDown,
    const CRect& rcUp, const CRect& rcDown, BOOL bUpEnabled, BOOL bDownEnabled) {
  if (!pDC) return;
  auto button = [&](const CRect& rc, BOOL bEnabled, bool bUp) {
    pDC->FillSolidRect(&rc, GetBackgroundColor());
    pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DSHADOW));
    const COLORREF clr = bEnabled ? GetTextColor() : ::GetSysColor(COLOR_3DSHADOW);
    const int cx = rc.CenterPoint().x, cy = rc.CenterPoint().y;
    for (int i = 0; i < 3; ++i) {
      const int y = bUp ? cy - 1 + i : cy + 1 - i;
      const CRect rcLine(cx - i, y, cx + i + 1, y + 1);
      pDC->FillSolidRect(&rcLine, clr);
    }
  };
  if (bShowUp) button(rcUp, bUpEnabled, true);
  if (bShowDown) button(rcDown, bDownEnabled, false);
}

void CXTPCalendarPaintManager::CDayViewEventPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_WINDOW));
  m_clrTextColor.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
  SetIconFont(m_fntStandardText, FW_NORMAL);
}

void CXTPCalendarPaintManager::CDayViewEventPart::Draw(CDC* pDC, CXTPCalendarViewEvent* pViewEvent) {
  if (!pDC || !pViewEvent) return;
  const CRect rcEvent = pViewEvent->GetEventRect();
  if (rcEvent.IsRectEmpty()) return;
  pDC->FillSolidRect(&rcEvent, GetBackgroundColor());
  pDC->Draw3dRect(&rcEvent, GetTextColor(), GetTextColor());
  if (pViewEvent->IsKindOf(RUNTIME_CLASS(CXTPCalendarDayViewEvent))) {
    auto* pDayEvent = static_cast<CXTPCalendarDayViewEvent*>(pViewEvent);
    const CRect rcBar = pDayEvent->GetTimeBarRect();
    if (!pDayEvent->IsMultiDayEvent() && rcBar.top != CXTPCalendarDayViewEvent::kNoTimeBar &&
        rcBar.bottom != CXTPCalendarDayViewEvent::kNoTimeBar && !rcBar.IsRectEmpty())
      pDC->FillSolidRect(&rcBar, ::GetSysColor(COLOR_HIGHLIGHT));
  }
  CRect rcText = pViewEvent->GetTextRect();
  rcText.IntersectRect(&rcText, &rcEvent);
  const CString strSubject = pViewEvent->GetItemTextSubject();
  SIZE sz = TextSize(pDC, GetTextFont(), strSubject);
  pViewEvent->SetTextOverflow(sz.cx > rcText.Width());
  DrawTextIn(pDC, GetTextFont(), GetTextColor(), rcText, strSubject,
             DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CXTPCalendarPaintManager::CControlPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_WINDOW));
  m_clrTextColor.SetStandardValue(::GetSysColor(COLOR_3DSHADOW));
  SetIconFont(m_fntStandardText, FW_NORMAL);
}

void CXTPCalendarPaintManager::CControlPart::DrawBackground(CDC* pDC, const CRect& rc) {
  if (pDC) pDC->FillSolidRect(&rc, GetBackgroundColor());
}

void CXTPCalendarPaintManager::CControlPart::DrawFrame(CDC* pDC, const CRect& rc) {
  if (pDC) pDC->Draw3dRect(&rc, GetTextColor(), GetTextColor());
}

void CXTPCalendarPaintManager::CDayViewHeaderPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_3DFACE));
  m_clrTextColor.SetStandardValue(::GetSysColor(COLOR_BTNTEXT));
  SetIconFont(m_fntStandardText, FW_NORMAL);
}

void CXTPCalendarPaintManager::CDayViewHeaderPart::Draw(CDC* pDC, CXTPCalendarViewDay* /*pViewDay*/,
                                                        const CRect& rcHeader,
                                                        const CString& strCaption) {
  if (!pDC || rcHeader.IsRectEmpty()) return;
  pDC->FillSolidRect(&rcHeader, GetBackgroundColor());
  CRect rcLine(rcHeader.left, rcHeader.bottom - 1, rcHeader.right, rcHeader.bottom);
  pDC->FillSolidRect(&rcLine, ::GetSysColor(COLOR_3DSHADOW));
  CFont* pFont = GetTextFont();
  HGDIOBJ hOld = pFont->GetSafeHandle() ? ::SelectObject(pDC->GetSafeHdc(), pFont->GetSafeHandle())
                                        : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(GetTextColor());
  RECT rc = rcHeader;
  ::DrawTextW(pDC->GetSafeHdc(), strCaption, strCaption.GetLength(), &rc,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (hOld) ::SelectObject(pDC->GetSafeHdc(), hOld);
}

CXTPCalendarPaintManager::CXTPCalendarPaintManager()
    : m_nPaintTheme(2),
      m_pControlPart(nullptr),
      m_pDayViewHeaderPart(nullptr),
      m_pTimeScaleHeaderPart(nullptr),
      m_pTimeScaleCellPart(nullptr),
      m_pWorkCellPart(nullptr),
      m_pNonworkCellPart(nullptr),
      m_pGroupHeaderPart(nullptr),
      m_pAllDayEventsPart(nullptr),
      m_pDayViewEventPart(nullptr),
      m_pScrollIconsPart(nullptr) {
  m_pControlPart = new CControlPart(nullptr);
  m_pControlPart->m_pPaintManager = this;
  m_pDayViewHeaderPart = new CDayViewHeaderPart(m_pControlPart);
  m_pDayViewHeaderPart->m_pPaintManager = this;
  m_pTimeScaleHeaderPart = new CDayViewTimeScaleHeaderPart(m_pControlPart);
  m_pTimeScaleHeaderPart->m_pPaintManager = this;
  m_pTimeScaleCellPart = new CDayViewTimeScaleCellPart(m_pControlPart);
  m_pTimeScaleCellPart->m_pPaintManager = this;
  m_pWorkCellPart = new CDayViewWorkCellPart(m_pControlPart);
  m_pNonworkCellPart = new CDayViewNonworkCellPart(m_pControlPart);
  m_pGroupHeaderPart = new CDayViewGroupHeaderPart(m_pControlPart);
  m_pAllDayEventsPart = new CDayViewAllDayEventsPart(m_pControlPart);
  m_pDayViewEventPart = new CDayViewEventPart(m_pControlPart);
  m_pScrollIconsPart = new CDayViewAllDayEventScrollIconsPart(m_pControlPart);
  CXTPCalendarViewPart* arParts[] = {m_pWorkCellPart,     m_pNonworkCellPart,  m_pGroupHeaderPart,
                                     m_pAllDayEventsPart, m_pDayViewEventPart, m_pScrollIconsPart};
  for (CXTPCalendarViewPart* pPart : arParts) pPart->m_pPaintManager = this;
  CXTPCalendarPaintManager::RefreshMetrics();
}

CXTPCalendarPaintManager::~CXTPCalendarPaintManager() {
  m_pScrollIconsPart->InternalRelease();
  m_pDayViewEventPart->InternalRelease();
  m_pAllDayEventsPart->InternalRelease();
  m_pGroupHeaderPart->InternalRelease();
  m_pNonworkCellPart->InternalRelease();
  m_pWorkCellPart->InternalRelease();
  m_pTimeScaleCellPart->InternalRelease();
  m_pTimeScaleHeaderPart->InternalRelease();
  m_pDayViewHeaderPart->InternalRelease();
  m_pControlPart->InternalRelease();
}

void CXTPCalendarPaintManager::RefreshMetrics() {
  m_pControlPart->RefreshMetrics();
  m_pDayViewHeaderPart->RefreshMetrics();
  m_pTimeScaleHeaderPart->RefreshMetrics();
  m_pTimeScaleCellPart->RefreshMetrics();
  m_pWorkCellPart->RefreshMetrics();
  m_pNonworkCellPart->RefreshMetrics();
  m_pGroupHeaderPart->RefreshMetrics();
  m_pAllDayEventsPart->RefreshMetrics();
  m_pDayViewEventPart->RefreshMetrics();
  m_pScrollIconsPart->RefreshMetrics();
  m_clrSelectedCell = ::GetSysColor(COLOR_HIGHLIGHT);
}

void CXTPCalendarPaintManager::SetDefaultLabelColors() {
  CXTPCalendarData* pData = m_pControl ? m_pControl->GetDataProvider() : nullptr;
  CXTPCalendarEventLabels* pLabels = pData ? pData->GetLabels() : nullptr;
  if (!pLabels) return;
  static const COLORREF s_arColors[11] = {
      RGB(255, 255, 255), RGB(255, 148, 132), RGB(132, 156, 231), RGB(165, 222, 99),
      RGB(231, 231, 214), RGB(255, 181, 115), RGB(132, 239, 247), RGB(214, 206, 132),
      RGB(198, 165, 247), RGB(165, 206, 198), RGB(255, 231, 115)};
  COLORREF arColors[11];
  for (int i = 0; i < 11; ++i) arColors[i] = s_arColors[i];
  if (GetPaintTheme() == 3) arColors[0] = RGB(205, 230, 247);
  pLabels->ApplyDefaultColors(arColors);
}

void CXTPCalendarPaintManager::DrawBackground(CDC* pDC, const CRect& rc) {
  m_pControlPart->DrawBackground(pDC, rc);
}

void CXTPCalendarPaintManager::DrawFrame(CDC* pDC, const CRect& rc) {
  m_pControlPart->DrawFrame(pDC, rc);
}

void CXTPCalendarPaintManager::DrawCaption(CDC* pDC, const CRect& rc, const CString& strCaption) {
  m_pDayViewHeaderPart->Draw(pDC, nullptr, rc, strCaption);
}

void CXTPCalendarPaintManager::DrawEvent(CDC* pDC, CXTPCalendarViewEvent* pViewEvent) {
  m_pDayViewEventPart->Draw(pDC, pViewEvent);
}
