#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

#include <algorithm>

#include "xtp/common/XTPDrawHelpers.h"

IMPLEMENT_DYNAMIC(CXTPCalendarTheme, CXTPCalendarPainter)

CXTPCalendarTheme::CXTPCalendarTheme() {
  m_clrBaseColor.SetStandardValue(RGB(93, 140, 201));
}

CXTPCalendarTheme::~CXTPCalendarTheme() = default;

void CXTPCalendarTheme::RefreshMetrics() {
  LOGFONT lf;
  XTPDrawHelpers()->GetIconLogFont(&lf);
  m_fntTip.DeleteObject();
  m_fntTip.CreateFontIndirect(&lf);
}

COLORREF CXTPCalendarTheme::GetColor(int nIndex, COLORREF clrDefault) const {
  struct Share {
    int nIndex;
    long lAmount;
  };
  static const Share s_arShares[] = {{101, 255}, {102, 216}, {120, 0}};
  for (const Share& share : s_arShares)
    if (share.nIndex == nIndex) return CXTPDrawHelpers::LightenColor(share.lAmount, GetBaseColor());
  return clrDefault;
}

void CXTPCalendarTheme::DrawTipRect(CDC* pDC, const CRect& rc, COLORREF clrBorder,
                                    COLORREF clrLight, COLORREF clrDark) {
  if (!pDC || rc.IsRectEmpty()) return;
  CRect rcFill = rc;
  rcFill.DeflateRect(1, 1);
  // Light at the top, dark at the bottom, meeting at the middle.
  const int nHeight = std::max(1, rcFill.Height());
  for (int y = 0; y < rcFill.Height(); ++y) {
    const double f = nHeight > 1 ? static_cast<double>(y) / (nHeight - 1) : 0.0;
    CRect rcLine(rcFill.left, rcFill.top + y, rcFill.right, rcFill.top + y + 1);
    pDC->FillSolidRect(&rcLine, CXTPDrawHelpers::BlendColors(clrDark, clrLight, f));
  }
  pDC->Draw3dRect(&rc, clrBorder, clrBorder);
}

void CXTPCalendarTheme::SetTipRegion(CWnd* pTipWnd) {
  if (!pTipWnd || !pTipWnd->GetSafeHwnd()) return;
  CRect rc;
  pTipWnd->GetWindowRect(&rc);
  HRGN hRgn = ::CreateRoundRectRgn(0, 0, rc.Width() + 1, rc.Height() + 1, 7, 7);
  // The window owns the region from here on.
  if (pTipWnd->SetWindowRgn(hRgn, FALSE) == 0) ::DeleteObject(hRgn);
}

void CXTPCalendarTheme::DrawBackground(CDC* pDC, const CRect& rc) {
  if (pDC) pDC->FillSolidRect(&rc, GetColor(101, RGB(255, 255, 255)));
}

void CXTPCalendarTheme::DrawFrame(CDC* pDC, const CRect& rc) {
  if (pDC) pDC->Draw3dRect(&rc, GetBaseColor(), GetBaseColor());
}

void CXTPCalendarTheme::DrawCaption(CDC* pDC, const CRect& rc, const CString& strCaption) {
  if (!pDC || rc.IsRectEmpty()) return;
  pDC->FillSolidRect(&rc, GetColor(102, RGB(255, 255, 255)));
  HGDIOBJ hOld =
      m_fntTip.GetSafeHandle() ? ::SelectObject(pDC->GetSafeHdc(), m_fntTip.GetSafeHandle()) : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(RGB(0, 0, 0));
  RECT r = rc;
  ::DrawTextW(pDC->GetSafeHdc(), strCaption, strCaption.GetLength(), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (hOld) ::SelectObject(pDC->GetSafeHdc(), hOld);
}
