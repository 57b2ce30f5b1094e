/*
 * Runs a popup window cut to a region: the constructor creates, shapes and shows it, and
 * MoveToRegion reshapes and moves it during the drag. Both measure the region's box in screen
 * coordinates, shift the region to the window's own origin and hand its handle to the system.
 * OnPaint and OnPrintClient both paint through Draw, so a screen paint and a print request give
 * the same picture.
 */
#include "controls/schedule/views/ZELScheduleApptWnd.h"

#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELTheme.h"

BEGIN_MESSAGE_MAP(CZELScheduleApptWnd, CWnd)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_NCCALCSIZE()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CZELScheduleApptWnd::CZELScheduleApptWnd(CRgn* pRegion, APPTDRAWPROC pfnDraw, CWnd* pOwner) {
  if (!pRegion || !pRegion->m_hObject) return;
  const BOOL bLayered = CZELDraw::m_pfnSetLayeredWindowAttributes != nullptr;
  const DWORD dwExStyle = WS_EX_TOOLWINDOW | (bLayered ? WS_EX_LAYERED : 0);
  const UINT nClassStyle = CZELTheme::IsWindowsVersionAtLeast(5, 1) ? CS_DROPSHADOW : 0;
  const LPCWSTR lpszClass = AfxRegisterWndClass(nClassStyle, nullptr, nullptr, nullptr);
  CRect rcBox;
  pRegion->GetRgnBox(&rcBox);
  if (!CreateEx(dwExStyle, lpszClass, L"Appointment Window", WS_POPUP, rcBox, nullptr, 0)) {
    pRegion->DeleteObject();  // taken over all the same
    return;
  }
  pRegion->OffsetRgn(-rcBox.left, -rcBox.top);
  // The system owns the region's handle from here on, so it is detached to keep the caller's CRgn
  // from deleting it.
  SetWindowRgn(static_cast<HRGN>(pRegion->Detach()), FALSE);
  // 127 of 255 is about half opacity.
  if (bLayered) CZELDraw::m_pfnSetLayeredWindowAttributes(m_hWnd, 0, 127, LWA_ALPHA);
  m_hWndOwner = pOwner ? pOwner->GetSafeHwnd() : nullptr;
  ShowWindow(SW_SHOWNOACTIVATE);
  m_pfnDraw = pfnDraw;
}

CZELScheduleApptWnd::~CZELScheduleApptWnd() {
  // Destroyed here, while the object is still of this class, so that messages sent during
  // destruction reach its own handlers.
  if (GetSafeHwnd()) DestroyWindow();
}

void CZELScheduleApptWnd::MoveToRegion(CRgn* pRegion) {
  // On this early return the region is not taken over and stays with the caller.
  if (!pRegion || !pRegion->m_hObject || !GetSafeHwnd() || !::IsWindow(m_hWnd)) return;
  CRect rcBox;
  pRegion->GetRgnBox(&rcBox);
  pRegion->OffsetRgn(-rcBox.left, -rcBox.top);
  SetWindowRgn(static_cast<HRGN>(pRegion->Detach()), TRUE);
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  // With an unchanged box, setting the region above has already redrawn the window.
  if (rcWindow != rcBox) {
    MoveWindow(&rcBox, TRUE);
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
  }
}

void CZELScheduleApptWnd::Draw(CDC* pDC, CRect rect) {
  if (m_pfnDraw) {
    m_pfnDraw(pDC, rect);
    return;
  }
  pDC->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH);
}

void CZELScheduleApptWnd::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  CDC dcMem;
  CBitmap bitmap;
  if (!dcMem.CreateCompatibleDC(&dc) ||
      !bitmap.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height()))
    return;
  CBitmap* pOld = dcMem.SelectObject(&bitmap);
  Draw(&dcMem, rcClient);
  dc.BitBlt(rcClient.left, rcClient.top, rcClient.Width(), rcClient.Height(), &dcMem, 0, 0,
            SRCCOPY);
  // The bitmap is destroyed before the memory DC, so it must be deselected first.
  dcMem.SelectObject(pOld);
}

LRESULT CZELScheduleApptWnd::OnPrintClient(WPARAM wParam, LPARAM) {
  CRect rcClient;
  GetClientRect(&rcClient);
  Draw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rcClient);
  return 0;
}

// No non-client area: the whole window is the appointment.
void CZELScheduleApptWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}

// OnPaint covers the whole client area, so erasing first would only add flicker.
BOOL CZELScheduleApptWnd::OnEraseBkgnd(CDC*) { return TRUE; }
