#include "xtp/calendar/paint/XTPCalendarPaintManager.h"

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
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

}  // namespace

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
    : m_nPaintTheme(2), m_pControlPart(nullptr), m_pDayViewHeaderPart(nullptr) {
  m_pControlPart = new CControlPart(nullptr);
  m_pControlPart->m_pPaintManager = this;
  m_pDayViewHeaderPart = new CDayViewHeaderPart(m_pControlPart);
  m_pDayViewHeaderPart->m_pPaintManager = this;
  CXTPCalendarPaintManager::RefreshMetrics();
}

CXTPCalendarPaintManager::~CXTPCalendarPaintManager() {
  m_pDayViewHeaderPart->InternalRelease();
  m_pControlPart->InternalRelease();
}

void CXTPCalendarPaintManager::RefreshMetrics() {
  m_pControlPart->RefreshMetrics();
  m_pDayViewHeaderPart->RefreshMetrics();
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
  if (!pDC || !pViewEvent) return;
  const CRect rcEvent = pViewEvent->GetEventRect();
  if (rcEvent.IsRectEmpty()) return;
  pDC->FillSolidRect(&rcEvent, ::GetSysColor(COLOR_WINDOW));
  pDC->Draw3dRect(&rcEvent, ::GetSysColor(COLOR_WINDOWTEXT), ::GetSysColor(COLOR_WINDOWTEXT));
  const CString strSubject = pViewEvent->GetItemTextSubject();
  CFont* pFont = m_pControlPart->GetTextFont();
  HGDIOBJ hOld = pFont && pFont->GetSafeHandle()
                     ? ::SelectObject(pDC->GetSafeHdc(), pFont->GetSafeHandle())
                     : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  RECT rc = rcEvent;
  ::InflateRect(&rc, -3, -1);
  ::DrawTextW(pDC->GetSafeHdc(), strSubject, strSubject.GetLength(), &rc,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (hOld) ::SelectObject(pDC->GetSafeHdc(), hOld);
}
