// The time scale's hour labels and its font: a copy of the hour font made
// once per view and shrunk until "12" and its suffix fit the width a label
// has, and kept until the view releases its cache.
#include "controls/schedule/views/ZELScheduleHorz.h"

void CZELScheduleHorz::HourLabel(int nHour, BOOL bFirst, CString* pNumber, CString* pSuffix) {
  const int h = ((nHour % 24) + 24) % 24;
  const int nNumber = (h == 0 || h == 12) ? 12 : (h > 12 ? h - 12 : h);
  if (pNumber) pNumber->Format(L"%d", nNumber);
  if (pSuffix) *pSuffix = (nNumber == 12 || bFirst) ? (h < 12 ? L"am" : L"pm") : L"00";
}

void CZELScheduleHorz::FitTimeScaleFont(CDC* pDC, const CRect& rcCell, int nSuffixWidth,
                                        int nAvailable) {
  if (m_fontTimeScale.m_hObject) return;
  m_fontTimeScale.CopyFrom(m_fontTimeBarHour);
  if (!m_fontTimeScale.m_hObject) return;
  int p = m_fontTimeScale.GetPointSize();
  CFont* pOld = pDC->SelectObject(&m_fontTimeScale);
  auto width12 = [&]() {
    CRect rc(rcCell.left, rcCell.top, rcCell.left, rcCell.top);
    pDC->DrawText(L"12", &rc, DT_CALCRECT | DT_SINGLELINE);
    return rc.Width();
  };
  int w12 = width12();
  while (nSuffixWidth + w12 >= nAvailable && p > 8) {
    --p;
    pDC->SelectObject(pOld);
    m_fontTimeScale.SetPointSize(p);
    pDC->SelectObject(&m_fontTimeScale);
    w12 = width12();
  }
  pDC->SelectObject(pOld);
}

CRect CZELScheduleHorz::BeginTimeBar(CDC* pDC, BOOL bBottom, const CRect& rcClient) {
  CRect rcBar(rcClient);
  if (bBottom)
    rcBar.top = rcBar.bottom - m_nTimeBarHeight;
  else
    rcBar.bottom = rcBar.top + m_nTimeBarHeight;
  const COLORREF clrFace = ::GetSysColor(COLOR_BTNFACE);
  pDC->FillSolidRect(&rcBar, clrFace);
  const CRect rcCorner(rcBar.left, rcBar.top, rcBar.left + m_nEntityColumnWidth, rcBar.bottom);
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen* pOldPen = pDC->SelectObject(&pen);
  pDC->MoveTo(rcCorner.right - 1, rcBar.top);
  pDC->LineTo(rcCorner.right - 1, rcBar.bottom);
  pDC->SelectObject(pOldPen);
  pDC->ExcludeClipRect(&rcCorner);
  return rcBar;
}

void CZELScheduleHorz::EndTimeBar(CDC* pDC, const CRect& rcBar) {
  DrawCurrentTime(pDC, rcBar.top, rcBar.bottom);
  pDC->ExcludeClipRect(&rcBar);
}
