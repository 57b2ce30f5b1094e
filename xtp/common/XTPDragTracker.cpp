#include "xtp/common/XTPDragTracker.h"

#include <algorithm>

#include "mfc/win/Dc.h"
#include "mfc/win/GdiObjects.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPLibraryLoop.h"

CXTPDragTracker::CXTPDragTracker(BOOL bSolid, BOOL bDesktop)
    : m_pDC(nullptr),
      m_bSolid(bSolid),
      m_rcExtra(0, 0, 0, 0),
      m_pWnd(nullptr),
      m_bDesktop(bDesktop),
      m_pLayeredWnd(nullptr),
      m_pfnSetLayeredWindowAttributes(nullptr),
      m_hWndDC(nullptr) {
  if (HMODULE hUser = ::GetModuleHandleW(L"USER32"))
    m_pfnSetLayeredWindowAttributes = reinterpret_cast<PFNSETLAYEREDWINDOWATTRIBUTES>(
        reinterpret_cast<void*>(::GetProcAddress(hUser, "SetLayeredWindowAttributes")));
}

CXTPDragTracker::~CXTPDragTracker() {}

BOOL CXTPDragTracker::IsTranslucentPossible() const {
  if (!m_rcExtra.IsRectEmpty() || !m_bDesktop || !m_pfnSetLayeredWindowAttributes) return FALSE;
  const OSVERSIONINFOW& os = XTPOsVersionRecord();
  if (os.dwPlatformId != VER_PLATFORM_WIN32_NT || os.dwMajorVersion < 6) return FALSE;
  CXTPColorManager::Instance();
  return !CXTPColorManager::IsLowResolution(nullptr);
}

void CXTPDragTracker::DrawTrackerRect(const CRect& rect) {
  CRect rc = rect;
  // Two points: a right-to-left window exchanges left and right as well.
  if (!m_bDesktop) ::MapWindowPoints(nullptr, m_hWndDC, reinterpret_cast<POINT*>(&rc), 2);
  if (m_pLayeredWnd) {
    ::SetWindowPos(m_pLayeredWnd->m_hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
    return;
  }
  if (!m_pDC) return;
  const HDC hDC = m_pDC->GetSafeHdc();
  if (m_bSolid) {
    ::InvertRect(hDC, &rc);
    return;
  }
  CBrush* pBrush = CDC::GetHalftoneBrush();
  HGDIOBJ hOld = ::SelectObject(hDC, pBrush ? static_cast<HBRUSH>(pBrush->GetSafeHandle())
                                            : ::GetStockObject(GRAY_BRUSH));
  ::PatBlt(hDC, rc.left, rc.top, rc.Width(), rc.Height(), PATINVERT);
  ::SelectObject(hDC, hOld);
}

BOOL CXTPDragTracker::Track(CWnd* pWnd, CRect& rcTracker, BOOL bHorz, CRect rcBound,
                            CPoint ptStart) {
  const HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
  if (!hWnd) return FALSE;
  ::SetCapture(hWnd);
  m_pDC = nullptr;
  m_pLayeredWnd = nullptr;

  if (IsTranslucentPossible()) {
    m_pLayeredWnd = new CWnd;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    if (m_pLayeredWnd->CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, lpszClass,
                                nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr)) {
      m_pfnSetLayeredWindowAttributes(m_pLayeredWnd->m_hWnd, 0, 100, LWA_ALPHA);
    } else {
      // Without the window the drag falls back to the inverted feedback.
      delete m_pLayeredWnd;
      m_pLayeredWnd = nullptr;
    }
  }
  BOOL bLocked = FALSE;
  if (!m_pLayeredWnd) {
    m_hWndDC = m_bDesktop ? ::GetDesktopWindow() : hWnd;
    m_pWnd = CWnd::FromHandle(m_hWndDC);
    bLocked = ::LockWindowUpdate(m_hWndDC);
    const HDC hDC = ::GetDCEx(m_hWndDC, nullptr,
                              DCX_WINDOW | DCX_CACHE | (bLocked ? DCX_LOCKWINDOWUPDATE : 0));
    if (hDC) {
      m_pDC = new CDC;
      m_pDC->Attach(hDC);
    }
  } else {
    m_hWndDC = hWnd;
    m_pWnd = pWnd;
  }

  const CPoint ptOffset = bHorz ? CPoint(rcTracker.left - ptStart.x, 0)
                                : CPoint(0, rcTracker.top - ptStart.y);
  DrawTrackerRect(rcTracker);
  if (!m_rcExtra.IsRectEmpty()) DrawTrackerRect(m_rcExtra);

  BOOL bResult = FALSE;
  MSG msg;
  CXTPLibraryLoopScope libraryLoop;
  while (::GetCapture() == hWnd) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The quit request belongs to the outer loop.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got == -1) break;
    if (msg.message == WM_MOUSEMOVE) {
      POINT pt = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
      ::ClientToScreen(hWnd, &pt);
      pt.x += ptOffset.x;
      pt.y += ptOffset.y;
      pt.x = std::max(rcBound.left, std::min(pt.x, rcBound.right));
      pt.y = std::max(rcBound.top, std::min(pt.y, rcBound.bottom));
      if (bHorz ? rcTracker.left != pt.x : rcTracker.top != pt.y) {
        DrawTrackerRect(rcTracker);
        if (bHorz)
          rcTracker.OffsetRect(pt.x - rcTracker.left, 0);
        else
          rcTracker.OffsetRect(0, pt.y - rcTracker.top);
        DrawTrackerRect(rcTracker);
      }
      continue;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) break;
    if (msg.message == WM_LBUTTONUP) {
      bResult = TRUE;
      break;
    }
    ::DispatchMessageW(&msg);
  }

  if (!m_rcExtra.IsRectEmpty()) DrawTrackerRect(m_rcExtra);
  DrawTrackerRect(rcTracker);
  if (::GetCapture() == hWnd) ::ReleaseCapture();

  if (m_pLayeredWnd) {
    m_pLayeredWnd->DestroyWindow();
    delete m_pLayeredWnd;
    m_pLayeredWnd = nullptr;
  } else {
    // Only our own lock: unlocking would free another window's.
    if (bLocked) ::LockWindowUpdate(nullptr);
    if (m_pDC) {
      ::ReleaseDC(m_hWndDC, m_pDC->Detach());
      delete m_pDC;
      m_pDC = nullptr;
    }
  }
  m_pWnd = nullptr;
  m_hWndDC = nullptr;
  return bResult;
}
