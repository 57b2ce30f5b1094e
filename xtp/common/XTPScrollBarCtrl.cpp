#include "xtp/common/XTPScrollBarCtrl.h"

#include <windowsx.h>

#include "mfc/win/Dc.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPScrollBarPaintManager.h"
#include "xtp/common/XTPScrollBarThemeFlat.h"
#include "xtp/common/XTPScrollBarThemeOffice2000.h"
#include "xtp/common/XTPScrollBarThemeOffice2003.h"
#include "xtp/common/XTPScrollBarThemeOffice2013.h"
#include "xtp/common/XTPScrollBarThemeOfficeXP.h"
#include "xtp/common/XTPScrollBarThemeResource.h"
#include "xtp/common/XTPScrollBarThemeVisualStudio2012.h"
#include "xtp/common/XTPScrollBarThemeWindowsClassic.h"
#include "xtp/common/XTPScrollBarThemeWindowsUx.h"

namespace {

struct StyleEntry {
  int nStyle;
  int nVariant;
};

// The variant of each style; the styles not listed use variant 0.
const StyleEntry kVariants[] = {{2, 2}, {3, 2}, {5, 5}, {6, 6}, {9, 8}, {10, 9}};

CXTPScrollBarPaintManager* CreatePaintManager(int nStyle) {
  switch (nStyle) {
    case 0:
      return new CXTPScrollBarThemeWindowsClassic;
    case 2:
      return new CXTPScrollBarThemeFlat;
    case 3:
      return new CXTPScrollBarThemeUltraFlat;
    case 4:
    case 5:
    case 6:
      return new CXTPScrollBarThemeResource;
    case 8:
      return new CXTPScrollBarThemeOffice2013;
    case 9:
    case 10:
      return new CXTPScrollBarThemeVisualStudio2012;
    case 11:
      return new CXTPScrollBarThemeOffice2000;
    case 12:
      return new CXTPScrollBarThemeOfficeXP;
    case 13:
      return new CXTPScrollBarThemeOffice2003;
    default:
      return new CXTPScrollBarThemeWindowsUx;
  }
}

}  // namespace

CXTPScrollBarCtrl::CXTPScrollBarCtrl()
    : m_bPreSubclassInit(TRUE), m_pPaintManager(CreatePaintManager(1)) {
  m_pPaintManager->RefreshMetrics();
}

CXTPScrollBarCtrl::~CXTPScrollBarCtrl() { delete m_pPaintManager; }

void CXTPScrollBarCtrl::SetScrollBarStyle(int nStyle) {
  delete m_pPaintManager;
  m_pPaintManager = CreatePaintManager(nStyle);
  m_nScrollBarStyle = 0;
  for (const StyleEntry& e : kVariants)
    if (e.nStyle == nStyle) m_nScrollBarStyle = e.nVariant;
  m_pPaintManager->RefreshMetrics();
}

CWnd* CXTPScrollBarCtrl::GetParentWindow() const { return GetParent(); }

BOOL CXTPScrollBarCtrl::IsScrollBarEnabled() const { return IsWindowEnabled(); }

void CXTPScrollBarCtrl::GetScrollBarRect(RECT* pRect) const { GetClientRect(pRect); }

void CXTPScrollBarCtrl::GetScrollInfo(SCROLLINFO* pInfo) const {
  pInfo->cbSize = sizeof(SCROLLINFO);
  pInfo->fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  ::GetScrollInfo(m_hWnd, SB_CTL, pInfo);
}

void CXTPScrollBarCtrl::RedrawScrollBar() {
  if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CXTPScrollBarCtrl::DoScroll(int nCommand, int nPos) {
  if (m_spi.bSizeBox) return;
  const HWND hParent = ::GetParent(m_hWnd);
  if (!hParent) return;
  ::SendMessageW(hParent, m_spi.bVertical ? WM_VSCROLL : WM_HSCROLL,
                 MAKEWPARAM(nCommand, nPos), reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CXTPScrollBarCtrl::PreCreateWindow(CREATESTRUCT& cs) {
  m_bPreSubclassInit = FALSE;
  return CScrollBar::PreCreateWindow(cs);
}

void CXTPScrollBarCtrl::PreSubclassWindow() {
  CScrollBar::PreSubclassWindow();
  // A created window is initialised by WM_CREATE.
  if (m_bPreSubclassInit) Initialize();
}

void CXTPScrollBarCtrl::Initialize() {
  const DWORD dwStyle = GetStyle();
  m_spi.bVertical = (dwStyle & SBS_VERT) != 0;
  m_spi.bSizeBox = (dwStyle & (SBS_SIZEBOX | SBS_SIZEGRIP)) != 0;
  m_pPaintManager->RefreshMetrics();
  RedrawScrollBar();
}

void CXTPScrollBarCtrl::DrawScrollBar(HDC hDC) {
  const DWORD dwStyle = GetStyle();
  m_spi.bVertical = (dwStyle & SBS_VERT) != 0;
  m_spi.bSizeBox = (dwStyle & (SBS_SIZEBOX | SBS_SIZEGRIP)) != 0;
  // During a drag the thumb follows the cursor, not the position.
  if (!(m_pSBTrack && m_pSBTrack->bThumb)) UpdateScrollBarLayout();
  m_pPaintManager->DrawScrollBar(hDC, this);
}

void CXTPScrollBarCtrl::SetHotPart(POINT pt) {
  const int nHot = HitTestScrollBar(pt);
  if (nHot == m_spi.hotPart) return;
  m_spi.hotPart = nHot;
  RedrawScrollBar();
  if (nHot != XTP_HTNONE) {
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
  }
}

LRESULT CXTPScrollBarCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT r = CScrollBar::WindowProc(message, wParam, lParam);
      if (r != -1) Initialize();
      return r;
    }
    case WM_PAINT: {
      CPaintDC dc(this);
      CXTPBufferDC buffer(dc);
      DrawScrollBar(buffer.m_hDC);
      return 0;
    }
    case WM_PRINTCLIENT:
      DrawScrollBar(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_ENABLE:
      RedrawScrollBar();
      return 0;
    case WM_MOUSEMOVE:
      SetHotPart({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_MOUSELEAVE:
      SetHotPart({-1, -1});
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (GetStyle() & WS_TABSTOP) SetFocus();
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      TrackScrollBar(this, &m_spi, ::GetKeyState(VK_SHIFT) < 0, pt);
      return 0;
    }
    case SBM_SETSCROLLINFO: {
      // The system would draw its own bar; this one repaints instead.
      const LRESULT r = CScrollBar::WindowProc(message, FALSE, lParam);
      if (wParam) {
        RedrawScrollBar();
        ::UpdateWindow(m_hWnd);
      }
      return r;
    }
    case SBM_GETSCROLLINFO: {
      const LRESULT r = CScrollBar::WindowProc(message, wParam, lParam);
      SCROLLINFO* psi = reinterpret_cast<SCROLLINFO*>(lParam);
      if (psi && (psi->fMask & SIF_TRACKPOS) && m_pSBTrack && m_pSBTrack->bThumb)
        psi->nTrackPos = m_pSBTrack->newPos;
      return r;
    }
    case WM_CONTEXTMENU: {
      const LRESULT r = CScrollBar::WindowProc(message, wParam, lParam);
      RedrawScrollBar();
      return r;
    }
    case WM_SYSCOLORCHANGE: {
      const LRESULT r = CScrollBar::WindowProc(message, wParam, lParam);
      // FALSE: a reset would clear the custom colours of every control.
      CXTPColorManager::Instance()->RefreshColors(FALSE);
      m_pPaintManager->RefreshMetrics();
      RedrawScrollBar();
      return r;
    }
  }
  return CScrollBar::WindowProc(message, wParam, lParam);
}
