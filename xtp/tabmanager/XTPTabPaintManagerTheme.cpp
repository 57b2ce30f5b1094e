#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

#include <algorithm>
#include <vector>

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/common/XTPDrawHelpers.h"

CXTPTabPaintManagerColorSet* CXTPTabPaintManagerTheme::GetColorSet() const {
  return m_pPaintManager->GetColorSet();
}

void CXTPTabPaintManagerTheme::RefreshMetrics() {
  m_nRowHeight = std::max(CXTPDrawHelpers::GetBlankHeight(m_pPaintManager->GetFont()) + 3, 18);
}

int CXTPTabPaintManagerTheme::GetButtonHeight(const CXTPTabManager* pTabManager) {
  CXTPTabPaintManager* pOwner = m_pPaintManager;
  int p = pOwner->m_rcButtonMargin.top + pOwner->m_rcButtonMargin.bottom;
  CSize szMin(0, 0);
  if (pTabManager) pTabManager->GetItemMetrics(nullptr, &szMin, nullptr);
  int h = std::max(static_cast<int>(szMin.cy), m_nRowHeight + p);
  if (pOwner->m_bShowIcons) {
    CSize szIcon = pOwner->m_szIcon;
    if (pTabManager) pTabManager->DrawIcon(nullptr, CPoint(0, 0), nullptr, FALSE, szIcon);
    h = std::max(h, static_cast<int>(std::max(szIcon.cx, szIcon.cy)) + 4 + p);
  }
  return h;
}

int CXTPTabPaintManagerTheme::GetHeaderThickness(const CXTPTabManager* pTabManager) {
  if (!m_pPaintManager->m_bShowTabs) return 0;
  CRect m = GetHeaderMargin();
  int nRows = pTabManager ? pTabManager->GetRowCount() : 1;
  int nBand = GetButtonHeight(pTabManager) * nRows + m_nRowMargin * (nRows - 1);
  if (m_pPaintManager->GetLayout() == xtpTabLayoutRotated && pTabManager) {
    for (int i = 0; i < pTabManager->GetItemCount(); ++i)
      nBand = std::max(nBand, pTabManager->GetItem(i)->m_nLength);
  }
  return m.top + m.bottom + nBand;
}

CRect CXTPTabPaintManagerTheme::GetHeaderRect(CRect rc, CXTPTabManager* pTabManager) {
  int t = GetHeaderThickness(pTabManager);
  switch (pTabManager->GetPosition()) {
    case xtpTabPositionLeft:
      rc.right = rc.left + t;
      break;
    case xtpTabPositionBottom:
      rc.top = rc.bottom - t;
      break;
    case xtpTabPositionRight:
      rc.left = rc.right - t;
      break;
    default:
      rc.bottom = rc.top + t;
      break;
  }
  return rc;
}

CRect CXTPTabPaintManagerTheme::GetClientRect(CRect rc, CXTPTabManager* pTabManager) {
  if (!m_pPaintManager->m_bShowTabs) return rc;
  CRect hdr = GetHeaderRect(rc, pTabManager);
  switch (pTabManager->GetPosition()) {
    case xtpTabPositionLeft:
      rc.left = hdr.right - 1;
      break;
    case xtpTabPositionBottom:
      rc.bottom = hdr.top + 1;
      break;
    case xtpTabPositionRight:
      rc.right = hdr.left + 1;
      break;
    default:
      rc.top = hdr.bottom - 1;
      break;
  }
  return rc;
}

CRect CXTPTabPaintManagerTheme::GetHeaderClipBox(CDC* pDC, CXTPTabManager* pTabManager) {
  CRect rcClip;
  pDC->GetClipBox(rcClip);
  CRect rc;
  rc.IntersectRect(rcClip, pTabManager->m_rcHeaderRect);
  return rc;
}

CRect CXTPTabPaintManagerTheme::GetHeaderMargin() { return m_rcHeaderMargin; }

CRect CXTPTabPaintManagerTheme::GetClientMargin() { return m_pPaintManager->m_rcClientMargin; }

int CXTPTabPaintManagerTheme::GetButtonLength(CDC* pDC, CXTPTabManagerItem* pItem) {
  return m_pPaintManager->DrawSingleButtonIconAndText(pDC, pItem, CRect(0, 0, 0, 0), FALSE);
}

CRect CXTPTabPaintManagerTheme::GetButtonDrawRect(const CXTPTabManagerItem* pItem) {
  CRect rc = pItem->m_rcItem;
  rc.InflateRect(2, 2);
  return rc;
}

void CXTPTabPaintManagerTheme::DrawTabControl(CXTPTabManager* pTabManager, CDC* pDC,
                                              CRect rcControl) {
  m_pPaintManager->DrawTabControlEx(pTabManager, pDC, rcControl);
}

CRect CXTPTabPaintManagerTheme::FillClient(CDC*, CRect, CXTPTabManager*) { return CRect(0, 0, 0, 0); }

void CXTPTabPaintManagerTheme::RepositionTabControl(CXTPTabManager* pTabManager, CDC* pDC,
                                                    CRect rcClient) {
  m_pPaintManager->RepositionTabControlEx(pTabManager, pDC, rcClient);
}

void CXTPTabPaintManagerTheme::AdjustClientRect(CXTPTabManager* pTabManager, CRect& rcClient) {
  int nPosition = pTabManager->GetPosition();
  DeflateRectForPosition(rcClient, nPosition, m_pPaintManager->m_rcControlMargin);
  rcClient = GetClientRect(rcClient, pTabManager);
  DeflateRectForPosition(rcClient, nPosition, GetClientMargin());
  if (m_pPaintManager->m_nClientFrame == 0)
    rcClient.DeflateRect(2, 2);
  else if (m_pPaintManager->m_nClientFrame == 1)
    CXTPTabPaintManager::InflateRectForPosition(rcClient, nPosition, CRect(0, -2, 0, 0));
}

void CXTPTabPaintManagerTheme::DrawSingleButton(CDC*, CXTPTabManagerItem*) {}

void CXTPTabPaintManagerTheme::DrawText(CDC* pDC, CXTPTabManager*, const CString& str,
                                        LPRECT lpRect, UINT nFormat) {
  pDC->DrawText(str, str.GetLength(), lpRect, nFormat);
}

void CXTPTabPaintManagerTheme::DeflateRectForPosition(CRect& rc, int nPosition, CRect m) {
  CXTPTabPaintManager::InflateRectForPosition(rc, nPosition,
                                              CRect(-m.left, -m.top, -m.right, -m.bottom));
}

COLORREF CXTPTabPaintManagerTheme::FillTabPolygon(CDC* pDC, CXTPTabManagerItem* pItem,
                                                  const POINT* pts, int nCount) {
  HDC hDC = pDC->GetSafeHdc();
  // Regions are in device units.
  std::vector<POINT> arrDevice(pts, pts + nCount);
  ::LPtoDP(hDC, arrDevice.data(), nCount);
  HRGN hPolygon = ::CreatePolygonRgn(arrDevice.data(), nCount, ALTERNATE);
  if (!hPolygon) return XTP_COLOR_UNSET;
  // The clip in force is put back whole afterwards.
  HRGN hOldClip = ::CreateRectRgn(0, 0, 0, 0);
  BOOL bHadClip = hOldClip && ::GetClipRgn(hDC, hOldClip) == 1;
  ::ExtSelectClipRgn(hDC, hPolygon, RGN_AND);

  CRect rcBox;
  ::GetRgnBox(hPolygon, &rcBox);
  ::DPtoLP(hDC, reinterpret_cast<POINT*>(&rcBox), 2);
  ::DeleteObject(hPolygon);

  COLORREF clr = XTP_COLOR_UNSET;
  CBitmap bmp;
  if (rcBox.Width() > 0 && rcBox.Height() > 0 &&
      bmp.CreateCompatibleBitmap(pDC, rcBox.Width(), rcBox.Height())) {
    CXTPCompatibleDC dcFace(pDC, &bmp);
    clr = GetColorSet()->FillTabFace(&dcFace, CRect(0, 0, rcBox.Width(), rcBox.Height()), pItem);
    pDC->BitBlt(rcBox.left, rcBox.top, rcBox.Width(), rcBox.Height(), &dcFace, 0, 0, SRCCOPY);
  }
  ::SelectClipRgn(hDC, bHadClip ? hOldClip : nullptr);
  if (hOldClip) ::DeleteObject(hOldClip);
  return clr;
}

void CXTPTabPaintManagerTheme::DrawOutline(CDC* pDC, COLORREF clr, const POINT* pts, int nCount) {
  if (clr == XTP_COLOR_UNSET || nCount < 2) return;
  CXTPPenDC pen(pDC->GetSafeHdc(), clr);
  pDC->MoveTo(pts[0]);
  for (int i = 1; i < nCount; ++i) pDC->LineTo(pts[i]);
}

void CXTPTabPaintManagerTheme::DrawClientSideLine(CDC* pDC, CRect rc, int nPosition, COLORREF clrA,
                                                  COLORREF clrB) {
  COLORREF clr = nPosition == xtpTabPositionTop || nPosition == xtpTabPositionLeft ? clrA : clrB;
  if (clr == XTP_COLOR_UNSET) return;
  switch (nPosition) {
    case xtpTabPositionLeft:
      pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), clr);
      break;
    case xtpTabPositionBottom:
      pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clr);
      break;
    case xtpTabPositionRight:
      pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), clr);
      break;
    default:
      pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, clr);
      break;
  }
}
