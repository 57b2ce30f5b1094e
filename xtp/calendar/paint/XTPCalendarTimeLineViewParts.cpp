// The classic timeline parts: plain fills, frames and texts.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

// Room beside a box's subject, and above and below it.
constexpr int kTimeLineBoxPaddingX = 8;
constexpr int kTimeLineBoxPaddingY = 6;

SYSTEMTIME TimeLineSystemTime(const COleDateTime& dt) {
  SYSTEMTIME st = {};
  dt.GetAsSystemTime(st);
  return st;
}

}  // namespace

CXTPCalendarViewPart* CXTPCalendarPaintManager::GetTimeLineTimeScalePart(int nScaleID) {
  switch (nScaleID) {
    case xtpTSPID_Day: return m_pTimeLineViewTimeScalePart_Day;
    case xtpTSPID_Week: return m_pTimeLineViewTimeScalePart_Week;
    case xtpTSPID_Month: return m_pTimeLineViewTimeScalePart_Month;
    default: return nullptr;
  }
}

CSize CXTPCalendarPaintManager::CTimeLineViewPart::CalcEventSize(
    CDC* pDC, CXTPCalendarTimeLineViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarTimeLineView* pView = pViewEvent ? pViewEvent->GetTimeLineView() : nullptr;
  if (!pDC || !pEvent || !pView) return CSize(0, 0);
  // The group selects the part's font once for all its boxes.
  CFont* pFont = GetTextFont();
  const BOOL bSelected =
      pFont && ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT) == pFont->GetSafeHandle();
  const CString strSubject = pEvent->GetSubject();
  const CSize szText = bSelected ? pDC->GetTextExtent(strSubject) : GetTextExtent(pDC, strSubject);
  const int nWidth = std::min(static_cast<int>(szText.cx), pView->GetMaxEventWidth());
  return CSize(nWidth + kTimeLineBoxPaddingX, szText.cy + kTimeLineBoxPaddingY);
}

void CXTPCalendarPaintManager::CTimeLineViewPart::DrawGroup(CDC* pDC,
                                                            CXTPCalendarTimeLineViewGroup* pGroup,
                                                            CRect rcGroup) {
  CXTPCalendarTimeLineView* pView = pGroup ? pGroup->GetView() : nullptr;
  if (!pDC || !pView) return;
  const BOOL bPrinting = pDC->IsPrinting();
  const int nScroll = bPrinting ? 0 : rcGroup.top - pGroup->GetRect().top;
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
    CXTPCalendarTimeLineViewEvent* pViewEvent = pGroup->GetViewEvent(i);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (!pEvent) continue;
    CRect rc = pViewEvent->GetEventRect();
    rc.OffsetRect(0, -nScroll);
    if (!bPrinting && rc.top < pGroup->GetRect().top) {
      pViewEvent->SetDrawnRect(CRect(0, 0, 0, 0));
      continue;
    }
    rc.bottom -= 2;  // a gap between the rows
    pViewEvent->SetDrawnRect(rc);
    const COLORREF clrFrame = pView->GetColor(pViewEvent->IsSelected() ? xtpTLVColorSelectedEvent
                                                                       : xtpTLVColorEventFrame);
    pDC->FillSolidRect(&rc, clrFrame);
    CRect rcInside(rc);
    rcInside.DeflateRect(1, 1);
    pDC->FillSolidRect(&rcInside, pView->GetColor(xtpTLVColorBackground));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pView->GetColor(xtpTLVColorEventText));
    CRect rcText(rcInside);
    rcText.DeflateRect(kTimeLineBoxPaddingX / 2 - 1, 0);
    DrawText(pDC, pEvent->GetSubject(), &rcText,
             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
}

int CXTPCalendarPaintManager::CTimeLineViewTimeScalePart::CalcHeight(CDC* pDC) {
  const int nText = pDC ? static_cast<int>(GetTextExtent(pDC, L"Ag").cy) : 13;
  // The labels' band is the lowest part that opens no date picker.
  return nText + 8 + CXTPCalendarTimeLineView::kPickerBand;
}

void CXTPCalendarPaintManager::CTimeLineViewTimeScalePart::Draw(CDC* pDC, CRect rc,
                                                                CXTPCalendarTimeLineView* pView) {
  CXTPCalendarTimeLineViewTimeScale* pScale = pView ? pView->GetTimeScale() : nullptr;
  CXTPCalendarTLV_TimeScaleParams* pParams = pScale ? pScale->GetTimeScaleParams() : nullptr;
  if (!pDC || !pParams) return;
  pDC->FillSolidRect(&rc, pView->GetColor(xtpTLVColorScaleBackground));
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, pView->GetColor(xtpTLVColorScaleLine));
  pDC->SetBkMode(TRANSPARENT);

  const COleDateTime dtStart = pView->GetStartViewDate();
  CRect rcCaption(rc.left + 4, rc.top, rc.right - 4, rc.bottom - CXTPCalendarTimeLineView::kPickerBand);
  pDC->SetTextColor(pView->GetColor(xtpTLVColorScaleText));
  const CString strCaption = CXTPCalendarUtils::GetDateFormat(
      TimeLineSystemTime(dtStart), CXTPCalendarUtils::GetLocaleString(LOCALE_SLONGDATE, 80));
  DrawText(pDC, strCaption, &rcCaption, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

  const double dPerPixel = static_cast<double>(pParams->GetTimePerPixel());
  const double dInterval = static_cast<double>(pParams->GetScaleIntervalSpan());
  if (!(dPerPixel > 0.0) || !(dInterval > 0.0)) return;
  const int nBandTop = rc.bottom - CXTPCalendarTimeLineView::kPickerBand;
  COleDateTime dt = pParams->CalcScaleIntervalBegin(dtStart);
  // At most one label per interval across the strip.
  const int nMaxTicks = rc.Width() / std::max(1, pParams->GetScaleIntervalWidth()) + 2;
  for (int i = 0; i < nMaxTicks; ++i, dt = pParams->CalcScaleIntervalBegin(dt + COleDateTimeSpan(dInterval + 1.0 / 86400.0))) {
    const int x = rc.left + static_cast<int>(static_cast<double>(dt - dtStart) / dPerPixel);
    if (x >= rc.right) break;
    if (x < rc.left) continue;
    pDC->FillSolidRect(x, nBandTop, 1, rc.bottom - nBandTop, pView->GetColor(xtpTLVColorScaleTick));
    CRect rcLabel(x + 2, nBandTop, x + pParams->GetScaleIntervalWidth(), rc.bottom - 1);
    DrawText(pDC, FormatLabel(pView, dt), &rcLabel, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

CString CXTPCalendarPaintManager::CTimeLineViewTimeScalePart_Day::FormatLabel(
    CXTPCalendarTimeLineView* pView, const COleDateTime& dt) {
  return pView->FormatEventTime(dt);
}

CString CXTPCalendarPaintManager::CTimeLineViewTimeScalePart_Week::FormatLabel(
    CXTPCalendarTimeLineView* /*pView*/, const COleDateTime& dt) {
  return CXTPCalendarUtils::GetDateFormat(TimeLineSystemTime(dt), L"ddd d");
}

CString CXTPCalendarPaintManager::CTimeLineViewTimeScalePart_Month::FormatLabel(
    CXTPCalendarTimeLineView* /*pView*/, const COleDateTime& dt) {
  return CXTPCalendarUtils::GetDateFormat(TimeLineSystemTime(dt), L"d");
}
