#include "launcher/SplashWnd.h"

#include "DIBSectionLite.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELMemDC.h"

BEGIN_MESSAGE_MAP(CZELSplashWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CZELSplashWnd::Create(COLORREF clrBack, COLORREF clrBorder) {
  m_clrBack = clrBack;
  m_clrBorder = clrBorder;
  CZELDraw::Initialize();
  LPCTSTR lpszClass = nullptr;
  try {
    lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr);
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
  // Hidden and without size: a visible window here would cover the screen
  // unpainted until Show knows the image's size.
  return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, lpszClass, L"Splash", WS_POPUP, 0, 0, 0, 0,
                  nullptr, nullptr);
}

BOOL CZELSplashWnd::LoadImage(LPCWSTR lpszImage) { return m_image.Load(lpszImage); }

void CZELSplashWnd::SetTransparentColor(LPCWSTR lpszColor) {
  m_image.SetTransparentColor(lpszColor);
}

CRect CZELSplashWnd::CenterRect(int nWidth, int nHeight, int cxScreen, int cyScreen) {
  CRect rc(0, 0, nWidth, nHeight);
  rc.OffsetRect((cxScreen - nWidth) / 2, (cyScreen - nHeight) / 2);
  return rc;
}

BOOL CZELSplashWnd::Show() {
  if (!GetSafeHwnd()) return TRUE;
  const CRect rcTarget = CenterRect(m_image.GetFrameWidth(), m_image.GetHeight(),
                                    ::GetSystemMetrics(SM_CXFULLSCREEN),
                                    ::GetSystemMetrics(SM_CYFULLSCREEN));
  // A 32-bit image whose layered update fails is still shown, framed.
  if (!m_image.Is32Bit() || !ShowLayered(rcTarget)) ShowPainted(rcTarget);
  return TRUE;
}

BOOL CZELSplashWnd::ShowLayered(const CRect& rcTarget) {
  ModifyStyleEx(0, WS_EX_LAYERED);
  BOOL bUpdated = FALSE;
  HBITMAP hFrame = m_image.GetFrameBitmap(0);
  CDIBSectionLite section;
  if (hFrame && section.SetBitmap(hFrame) && section.PreMultiply() &&
      CZELDraw::m_pfnUpdateLayeredWindow) {
    HDC hScreen = ::GetDC(nullptr);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    if (hMem) {
      HGDIOBJ hOld = ::SelectObject(hMem, section.GetSafeHandle());
      POINT ptDest = {rcTarget.left, rcTarget.top};
      SIZE size = {rcTarget.Width(), rcTarget.Height()};
      POINT ptSrc = {0, 0};
      BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      bUpdated = CZELDraw::m_pfnUpdateLayeredWindow(m_hWnd, hScreen, &ptDest, &size, hMem, &ptSrc,
                                                    0, &blend, ULW_ALPHA);
      ::SelectObject(hMem, hOld);
      ::DeleteDC(hMem);
    }
    ::ReleaseDC(nullptr, hScreen);
  }
  section.DeleteObject();
  if (hFrame) ::DeleteObject(hFrame);
  if (!bUpdated) {
    ModifyStyleEx(WS_EX_LAYERED, 0);
    return FALSE;
  }
  // The update placed and sized the hidden window; only now does it appear.
  SetWindowPos(&wndTopMost, rcTarget.left, rcTarget.top, rcTarget.Width(), rcTarget.Height(),
               SWP_SHOWWINDOW);
  return TRUE;
}

void CZELSplashWnd::ShowPainted(const CRect& rcTarget) {
  SetWindowPos(&wndTopMost, rcTarget.left, rcTarget.top, rcTarget.Width(), rcTarget.Height(),
               SWP_SHOWWINDOW);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZELSplashWnd::Draw(CDC* pDC, LPCRECT lpRect) {
  if (!pDC || !pDC->GetSafeHdc() || !lpRect) return;
  CRect rc(lpRect);
  CBrush brush;
  if (brush.CreateSolidBrush(m_clrBorder)) pDC->FrameRect(&rc, &brush);
  rc.DeflateRect(1, 1);
  if (rc.IsRectEmpty()) return;
  pDC->FillSolidRect(&rc, m_clrBack);
  m_image.Draw(0, pDC, &rc);
}

void CZELSplashWnd::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  CZELMemDC memDC(&dc, dc.m_ps.rcPaint);
  Draw(&memDC, &rcClient);
}

void CZELSplashWnd::OnDestroy() {
  CWnd::OnDestroy();
  CZELDraw::Uninitialize();
  m_image.Clear();
}
