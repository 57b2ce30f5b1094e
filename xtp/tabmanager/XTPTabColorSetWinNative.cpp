#include "xtp/tabmanager/XTPTabColorSetWinNative.h"

#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

namespace {

// Parts and states of the "TAB" and "TOOLBAR" classes.
const int kTabPartTopItem = 5, kTabPartTopItemLeftEdge = 6, kTabPartTopItemRightEdge = 7,
          kTabPartPane = 9;
const int kTabStateNormal = 1, kTabStateHot = 2, kTabStateSelected = 3;
const int kToolbarPartButton = 1;
const int kToolbarStateNormal = 1, kToolbarStateHot = 2, kToolbarStatePressed = 3;
const int kThemeTextColor = 3803;

// A 32-bit DIB section of w x h and its pixels, rows bottom to top.
HBITMAP CreateNativeTabBitmap(HDC hDC, int w, int h, DWORD** ppBits) {
  LPBYTE pBits = nullptr;
  HBITMAP hbm = CXTPImageManager::Create32BppDIBSection(hDC, w, h, &pBits);
  *ppBits = reinterpret_cast<DWORD*>(pBits);
  return pBits ? hbm : (hbm ? (::DeleteObject(hbm), nullptr) : nullptr);
}

}  // namespace

CColorSetWinNative::CColorSetWinNative()
    : m_themeTabButton(new CXTPWinThemeWrapper()), m_themeToolbar(new CXTPWinThemeWrapper()) {}

CColorSetWinNative::~CColorSetWinNative() {
  delete m_themeTabButton;
  delete m_themeToolbar;
}

BOOL CColorSetWinNative::IsAppThemed() const { return m_themeTabButton->IsAppThemed(); }

void CColorSetWinNative::RefreshMetrics() {
  CXTPTabColorSetDefault::RefreshMetrics();
  m_themeTabButton->OpenThemeData(nullptr, L"TAB");
  if (IsAppThemed()) {
    m_csPropertyPage3DLight.SetStandardValue(XTP_COLOR_UNSET);
    m_csPropertyPage3DShadow.SetStandardValue(XTP_COLOR_UNSET);
    m_csPropertyPage3DDarkShadow.SetStandardValue(XTP_COLOR_UNSET);
    // A failed query leaves the colour it would have replaced.
    auto query = [&](int nState, CXTPPaintManagerColor& clr) {
      COLORREF c = clr.GetStandardColor();
      if (SUCCEEDED(m_themeTabButton->GetThemeColor(kTabPartTopItem, nState, kThemeTextColor, &c)))
        clr.SetStandardValue(c);
    };
    query(kTabStateNormal, m_clrButtonText);
    query(kTabStateSelected, m_clrSelectedText);
    m_clrHighlightText.SetStandardValue(m_clrButtonText.GetStandardColor());
    query(kTabStateHot, m_clrHighlightText);
    m_clrButtonTextInactive.SetStandardValue(m_clrButtonText.GetStandardColor());
  }
  m_themeToolbar->OpenThemeData(nullptr, L"TOOLBAR");
}

void CColorSetWinNative::FillClientFace(CDC* pDC, CRect rc, CXTPTabManager* pTabManager) {
  if (!IsAppThemed()) {
    CXTPTabColorSetDefault::FillClientFace(pDC, rc, pTabManager);
    return;
  }
  int nPosition = pTabManager->GetPosition();
  if (nPosition == xtpTabPositionBottom) rc.bottom += 1;
  if (nPosition == xtpTabPositionRight) rc.right += 1;
  m_themeTabButton->DrawThemeBackground(pDC->GetSafeHdc(), kTabPartPane, 0, rc, nullptr);
}

COLORREF CColorSetWinNative::FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) {
  if (!IsAppThemed()) return CXTPTabColorSetDefault::FillTabFace(pDC, rc, pItem);
  CXTPTabManager* pManager = pItem->GetTabManager();
  int nPosition = pManager->GetPosition();
  BOOL bSelected = pItem->IsSelected();
  int nPart = kTabPartTopItem;
  if (pItem->GetIndex() == 0)
    nPart = kTabPartTopItemLeftEdge;
  else if (pItem->GetIndex() == pManager->GetItemCount() - 1 && !bSelected)
    nPart = kTabPartTopItemRightEdge;
  int nState = bSelected ? kTabStateSelected
                         : (pItem->IsHighlighted() ? kTabStateHot : kTabStateNormal);

  if (bSelected) {
    if (nPosition == xtpTabPositionTop) rc.bottom += 2;
    if (nPosition == xtpTabPositionLeft) rc.right += 1;
  }
  switch (nPosition) {
    case xtpTabPositionTop:
      rc.left -= 1, rc.top -= 1, rc.right += 1;
      m_themeTabButton->DrawThemeBackground(pDC->GetSafeHdc(), nPart, nState, rc, nullptr);
      return XTP_COLOR_UNSET;
    case xtpTabPositionLeft:
      rc.left -= 1, rc.top -= 1, rc.bottom += 1;
      break;
    case xtpTabPositionBottom:
      rc.left -= 1, rc.right += 1, rc.bottom += 2;
      break;
    default:
      rc.right += 2, rc.top -= 1, rc.bottom += 1;
      break;
  }
  DrawRotatedTabPart(pDC, rc, nPosition, nPart, nState);
  return XTP_COLOR_UNSET;
}

void CColorSetWinNative::DrawRotatedTabPart(CDC* pDC, CRect rc, int nPosition, int nPart,
                                            int nState) {
  const int w = rc.Width(), h = rc.Height();
  if (w <= 0 || h <= 0) return;
  // The top tab's size: side tabs lie across.
  const BOOL bSide = nPosition != xtpTabPositionBottom;
  const int tw = bSide ? h : w, th = bSide ? w : h;
  HDC hDC = pDC->GetSafeHdc();
  DWORD* pTop = nullptr;
  DWORD* pOut = nullptr;
  HBITMAP hbmTop = CreateNativeTabBitmap(hDC, tw, th, &pTop);
  HBITMAP hbmOut = hbmTop ? CreateNativeTabBitmap(hDC, w, h, &pOut) : nullptr;
  if (!hbmOut) {
    if (hbmTop) ::DeleteObject(hbmTop);
    return;
  }
  HDC hMem = ::CreateCompatibleDC(hDC);
  HGDIOBJ hOld = ::SelectObject(hMem, hbmTop);
  RECT rcTop = {0, 0, tw, th};
  HBRUSH hFace = ::CreateSolidBrush(GetXtremeColor(COLOR_3DFACE));
  ::FillRect(hMem, &rcTop, hFace);
  ::DeleteObject(hFace);
  m_themeTabButton->DrawThemeBackground(hMem, nPart, nState, &rcTop, nullptr);
  ::GdiFlush();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sx, sy;
      switch (nPosition) {
        case xtpTabPositionBottom:  // mirrored top to bottom
          sx = x, sy = h - 1 - y;
          break;
        case xtpTabPositionLeft:  // the outer edge to the left
          sx = y, sy = x;
          break;
        default:  // right: the outer edge to the right
          sx = y, sy = w - 1 - x;
          break;
      }
      // Both sections hold their rows bottom to top.
      pOut[(h - 1 - y) * w + x] = pTop[(th - 1 - sy) * tw + sx];
    }
  }
  ::SelectObject(hMem, hOld);
  ::DeleteDC(hMem);
  ::DrawStateW(hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(hbmOut), 0, rc.left, rc.top, w, h,
               DST_BITMAP);
  ::DeleteObject(hbmTop);
  ::DeleteObject(hbmOut);
}

void CColorSetWinNative::AdjustHeaderClip(CDC* pDC, CRect rcControl, CXTPTabManager* pTabManager) {
  if (!IsAppThemed()) return;
  CRect rc = m_pPaintManager->GetAppearanceSet()->GetClientRect(rcControl, pTabManager);
  CPoint pt(rc.left, rc.top);
  switch (pTabManager->GetPosition()) {
    case xtpTabPositionBottom:
      pt.y = rc.bottom - 2;
      break;
    case xtpTabPositionRight:
      pt.x = rc.right - 2;
      break;
    default:
      break;
  }
  pDC->ExcludeClipRect(pt.x, pt.y, pt.x + 1, pt.y + 1);
}

void CColorSetWinNative::FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton,
                                            CRect& rc) {
  if (!m_themeToolbar->IsAppThemed()) {
    CXTPTabColorSetDefault::FillNavigateButton(pDC, pButton, rc);
    return;
  }
  if (pButton->IsEnabled()) {
    int nState = pButton->IsPressed()
                     ? kToolbarStatePressed
                     : (pButton->IsHighlighted() ? kToolbarStateHot : kToolbarStateNormal);
    m_themeToolbar->DrawThemeBackground(pDC->GetSafeHdc(), kToolbarPartButton, nState, rc, nullptr);
  }
  pDC->SetTextColor(GetXtremeColor(COLOR_BTNTEXT));
}
