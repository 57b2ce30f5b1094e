// The least print preview: pages drawn on demand with the preview flag.
#include "mfc/win/PrintPreview.h"

#include <algorithm>

#include "mfc/win/View.h"

IMPLEMENT_DYNAMIC(CPrintPreviewWnd, CWnd)

BEGIN_MESSAGE_MAP(CPrintPreviewWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_KEYDOWN()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CPrintPreviewWnd::CPrintPreviewWnd(CView* pView, CPrintInfo* pInfo, HDC hPrinterDC)
    : m_pView(pView), m_pInfo(pInfo), m_hPrinterDC(hPrinterDC) {
  m_pInfo->m_bPreview = TRUE;
  // The page at the screen's resolution.
  const int nDpiX = std::max(1, ::GetDeviceCaps(m_hPrinterDC, LOGPIXELSX));
  const int nDpiY = std::max(1, ::GetDeviceCaps(m_hPrinterDC, LOGPIXELSY));
  HDC hScreen = ::GetDC(nullptr);
  m_sizePage.cx =
      ::MulDiv(::GetDeviceCaps(m_hPrinterDC, HORZRES), ::GetDeviceCaps(hScreen, LOGPIXELSX), nDpiX);
  m_sizePage.cy =
      ::MulDiv(::GetDeviceCaps(m_hPrinterDC, VERTRES), ::GetDeviceCaps(hScreen, LOGPIXELSY), nDpiY);
  ::ReleaseDC(nullptr, hScreen);
}

CPrintPreviewWnd::~CPrintPreviewWnd() {
  if (m_hPrinterDC) ::DeleteDC(m_hPrinterDC);
  delete m_pInfo;
}

BOOL CPrintPreviewWnd::CreatePreview(CWnd* pOwner) {
  LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
  if (!CreateEx(0, lpszClass, L"Print Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                pOwner ? pOwner->GetSafeHwnd() : nullptr, nullptr)) {
    delete this;
    return FALSE;
  }
  ShowPage(1);
  return TRUE;
}

BOOL CPrintPreviewWnd::ShowPage(UINT nPage) {
  if (m_pView == nullptr || nPage < 1) return FALSE;
  if (nPage > m_nPage && m_nPage != 0 && !m_bHasNext) return FALSE;
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr)) return FALSE;
  dc.m_bPrinting = TRUE;
  if (!m_bBegun) {
    m_bBegun = TRUE;
    m_pView->OnBeginPrinting(&dc, m_pInfo);
  }
  m_bmpPage.DeleteObject();
  CDC screen;
  screen.Attach(::GetDC(nullptr));
  const BOOL bBitmap = m_bmpPage.CreateCompatibleBitmap(&screen, m_sizePage.cx, m_sizePage.cy);
  ::ReleaseDC(nullptr, screen.Detach());
  if (!bBitmap) return FALSE;
  CBitmap* pOld = dc.SelectObject(&m_bmpPage);
  dc.PatBlt(0, 0, m_sizePage.cx, m_sizePage.cy, WHITENESS);
  m_pInfo->m_nCurPage = nPage;
  m_pInfo->m_bContinuePrinting = TRUE;
  const int nSaved = dc.SaveDC();
  m_pView->OnPrepareDC(&dc, m_pInfo);
  BOOL bDrawn = FALSE;
  if (m_pInfo->m_bContinuePrinting) {
    m_pInfo->m_rectDraw.SetRect(0, 0, m_sizePage.cx, m_sizePage.cy);
    dc.DPtoLP(&m_pInfo->m_rectDraw);
    m_pView->OnPrint(&dc, m_pInfo);
    bDrawn = TRUE;
  }
  dc.RestoreDC(nSaved);
  dc.SelectObject(pOld);
  // A job that numbers its own pages moves the current page on itself.
  m_bHasNext = bDrawn && m_pInfo->m_bContinuePrinting &&
               (m_pInfo->m_nCurPage > nPage || nPage < m_pInfo->GetMaxPage());
  m_pInfo->m_nCurPage = nPage;
  m_nPage = nPage;
  if (GetSafeHwnd()) {
    CString strTitle;
    strTitle.Format(L"Print Preview - page %u", nPage);
    SetWindowText(strTitle);
    Invalidate(FALSE);
  }
  return bDrawn;
}

BOOL CPrintPreviewWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CPrintPreviewWnd::OnPaint() {
  PAINTSTRUCT ps;
  HDC hDC = ::BeginPaint(m_hWnd, &ps);
  CRect rcClient;
  GetClientRect(&rcClient);
  ::FillRect(hDC, &rcClient, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
  if (m_bmpPage.GetSafeHandle() && m_sizePage.cx > 0 && m_sizePage.cy > 0) {
    // The whole page, fitted into the window with a margin.
    const int nAvailX = std::max(1, rcClient.Width() - 16);
    const int nAvailY = std::max(1, rcClient.Height() - 16);
    int cx = nAvailX;
    int cy = ::MulDiv(m_sizePage.cy, cx, m_sizePage.cx);
    if (cy > nAvailY) {
      cy = nAvailY;
      cx = ::MulDiv(m_sizePage.cx, cy, m_sizePage.cy);
    }
    const int x = (rcClient.Width() - cx) / 2;
    const int y = (rcClient.Height() - cy) / 2;
    HDC hMem = ::CreateCompatibleDC(hDC);
    HGDIOBJ hOld = ::SelectObject(hMem, m_bmpPage.GetSafeHandle());
    ::SetStretchBltMode(hDC, HALFTONE);
    ::StretchBlt(hDC, x, y, cx, cy, hMem, 0, 0, m_sizePage.cx, m_sizePage.cy, SRCCOPY);
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
  }
  ::EndPaint(m_hWnd, &ps);
}

void CPrintPreviewWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  switch (nChar) {
    case VK_NEXT:
    case VK_RIGHT:
      if (m_bHasNext) ShowPage(m_nPage + 1);
      return;
    case VK_PRIOR:
    case VK_LEFT:
      if (m_nPage > 1) ShowPage(m_nPage - 1);
      return;
    case VK_ESCAPE:
      DestroyWindow();
      return;
    default:
      CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  }
}

void CPrintPreviewWnd::OnDestroy() {
  if (m_bBegun && m_pView) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.m_bPrinting = TRUE;
    m_pView->OnEndPrinting(&dc, m_pInfo);
    m_bBegun = FALSE;
  }
  CWnd::OnDestroy();
}

void CPrintPreviewWnd::PostNcDestroy() { delete this; }
