/*
 * Creates, places, cuts and removes the strip windows that form a popup's shadow. CreateShadow
 * builds one strip: Create positions it, JoinShadows stretches it under a neighbour, ExcludeRect
 * cuts rectangles out of it, and only then is it shown and hooked to its owner. A change of size
 * leads to OnSize, which draws the alpha picture through FillShadowBits. The hook reports when the
 * owner is shown, hidden or destroyed, and the last of these ends in DestroyShadow. Manager and
 * strips share the list m_pShadows, and each strip holds a reference on its manager.
 */
#include "xtp/common/XTPShadowManager.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPWndRect.h"

namespace {

constexpr int kAlphaThickness = 4;
constexpr int kPlainThickness = 2;

// Packs alpha and the channels of clr, scaled by nNum / nDen, into one 0xAARRGGBB pixel. A
// COLORREF keeps red in its lowest byte, so clr cannot be copied in as it is.
DWORD ShadowPixel(int nAlpha, COLORREF clr, int nNum, int nDen) {
  const DWORD red = GetRValue(clr) * nNum / nDen;
  const DWORD green = GetGValue(clr) * nNum / nDen;
  const DWORD blue = GetBValue(clr) * nNum / nDen;
  return (DWORD(nAlpha) << 24) | (red << 16) | (green << 8) | blue;
}

}  // namespace

// ---- the manager ------------------------------------------------------------

CXTPShadowManager::CXTPShadowManager() {
  // Looked up at run time, so on a system lacking the function the pointer is null. It must be set
  // before IsAlphaShadowSupported reads it.
  HMODULE hUser32 = ::GetModuleHandleW(L"USER32");
  m_pfnUpdateLayeredWindow =
      hUser32 != nullptr ? reinterpret_cast<PFNUPDATELAYEREDWINDOW>(
                               ::GetProcAddress(hUser32, "UpdateLayeredWindow"))
                         : nullptr;
  m_pShadows = new CShadowList;
  m_bAlphaShadow = IsAlphaShadowSupported();
}

CXTPShadowManager::~CXTPShadowManager() { delete m_pShadows; }

// Displays of 1 to 8 bits per pixel get no alpha shadow even when the function exists. Without a
// screen DC the function alone decides.
BOOL CXTPShadowManager::IsAlphaShadowSupported() {
  if (HDC hDC = ::GetDC(nullptr)) {
    const int nBits = ::GetDeviceCaps(hDC, BITSPIXEL);
    ::ReleaseDC(nullptr, hDC);
    if (nBits >= 1 && nBits <= 8) return FALSE;
  }
  return m_pfnUpdateLayeredWindow != nullptr;
}

void CXTPShadowManager::AddShadow(CWnd* pShadowOwner, const CRect& rcExclude, int nGroup) {
  if (pShadowOwner == nullptr || pShadowOwner->GetSafeHwnd() == nullptr) return;
  // Without option bit 0 a shadow needs both alpha support and the system's drop shadow setting.
  // bDropShadow stays FALSE if the query fails, which also means no shadow.
  if (!(m_nShadowOptions & xtpShadowAlways)) {
    BOOL bDropShadow = FALSE;
    ::SystemParametersInfoW(SPI_GETDROPSHADOW, 0, &bDropShadow, 0);
    if (!m_bAlphaShadow || !bDropShadow) return;
  }
  const CXTPWndScreenRect rcOwner(pShadowOwner);
  CreateShadow(xtpShadowBottom, pShadowOwner, FALSE, nGroup, rcOwner, rcExclude);
  CreateShadow(xtpShadowRight, pShadowOwner, FALSE, nGroup, rcOwner, rcExclude);

  // GetWindowRgn copies into an existing region, so an empty one is made first. Only an owner
  // whose region is more than one rectangle, such as one with cut corners, gets the dot.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  if (::GetWindowRgn(pShadowOwner->GetSafeHwnd(), hRgn) == COMPLEXREGION)
    CreateShadow(xtpShadowCornerDot, pShadowOwner, FALSE, nGroup, rcOwner, rcExclude);
  ::DeleteObject(hRgn);
}

void CXTPShadowManager::AddControlShadow(CWnd* pShadowOwner, CRect rcControl) {
  if (m_nShadowOptions != xtpShadowOpenerToo) return;
  if (pShadowOwner == nullptr || pShadowOwner->GetSafeHwnd() == nullptr) return;
  // An empty exclusion meets no strip, so it cuts nothing; the popup's own rectangle is still
  // tried by the loop in CreateShadow.
  const CXTPEmptyRect rcNone;
  CreateShadow(xtpShadowBottom, pShadowOwner, TRUE, 0, rcControl, rcNone);
  CreateShadow(xtpShadowRight, pShadowOwner, TRUE, 0, rcControl, rcNone);
}

CXTPShadowManager::CShadowWnd* CXTPShadowManager::CreateShadow(int nType, CWnd* pShadowOwner,
                                                               BOOL bControlPopup, int nGroup,
                                                               const CRect& rcOwner,
                                                               const CRect& rcExclude) {
  auto* pShadow = new CShadowWnd(this);
  pShadow->m_bControlPopup = bControlPopup;
  pShadow->m_nGroup = nGroup;
  pShadow->m_pShadowOwner = pShadowOwner;

  // m_pShadowOwner must be set by now: Create takes the parent from it, and OnSize, reached
  // through MoveWindow, draws nothing while it is null.
  pShadow->Create(nType, rcOwner);
  // Joining comes before AddTail so that the strip is not compared with itself.
  pShadow->JoinShadows(m_pShadows);
  m_pShadows->AddTail(pShadow);

  if (m_nShadowOptions & xtpShadowExcludeOpener) pShadow->ExcludeRect(rcExclude);
  for (POSITION pos = m_pShadows->GetHeadPosition(); pos != nullptr;) {
    CShadowWnd* pListed = m_pShadows->GetNext(pos);
    if (pListed->m_pShadowOwner == nullptr || pListed->m_nGroup != nGroup) continue;
    // A corner dot lies inside its own owner.
    if (nType == xtpShadowCornerDot && pListed->m_pShadowOwner == pShadowOwner) continue;
    pShadow->ExcludeRect(CXTPWndScreenRect(pListed->m_pShadowOwner));
  }

  if (pShadow->GetSafeHwnd() != nullptr) {
    const BOOL bTopMost = (pShadowOwner->GetExStyle() & WS_EX_TOPMOST) != 0;
    pShadow->SetWindowPos(bTopMost ? &CWnd::wndTopMost : &CWnd::wndTop, 0, 0, 0, 0,
                          SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW |
                              SWP_NOOWNERZORDER);
  }
  // Hooking also happens when no window could be made: the object is in the list and is deleted
  // through the owner's WM_DESTROY or RemoveShadow.
  XTPHookManager()->SetHook(pShadowOwner->GetSafeHwnd(), pShadow);
  return pShadow;
}

// Unlists before deleting, so no later walk of the list meets a dead pointer. Clearing
// m_pShadowOwner makes OnSize return early for a size message that still arrives.
void CXTPShadowManager::DestroyShadow(CShadowWnd* pShadow) {
  if (pShadow->GetSafeHwnd() != nullptr) pShadow->ShowWindow(SW_HIDE);
  pShadow->m_pShadowOwner = nullptr;
  if (POSITION pos = m_pShadows->Find(pShadow)) m_pShadows->RemoveAt(pos);
  if (pShadow->GetSafeHwnd() != nullptr) pShadow->DestroyWindow();
  // Its destructor releases its reference: the manager may go with it.
  delete pShadow;
}

void CXTPShadowManager::RemoveShadow(CWnd* pShadowOwner) {
  // A shadow's reference may be the manager's last: keep it alive meanwhile.
  InternalAddRef();
  for (POSITION pos = m_pShadows->GetHeadPosition(); pos != nullptr;) {
    CShadowWnd* pShadow = m_pShadows->GetNext(pos);  // the next node before this one goes
    if (pShadow->m_pShadowOwner != pShadowOwner) continue;
    XTPHookManager()->RemoveHook(pShadowOwner->GetSafeHwnd(), pShadow);
    DestroyShadow(pShadow);
  }
  InternalRelease();
}

void CXTPShadowManager::ResizeShadow(CWnd* pShadowOwner, int dx, int dy) {
  if (pShadowOwner == nullptr) return;
  // In a mirrored owner the growth shows at the left, so there the right strip keeps its x and the
  // bottom strip moves left. Otherwise, with dx 10 and dy 20, the right strip moves 10 to the
  // right and grows 20 taller, the bottom strip moves down 20 and grows 10 wider, and the dot
  // moves by both.
  const BOOL bRTL = (pShadowOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  for (POSITION pos = m_pShadows->GetHeadPosition(); pos != nullptr;) {
    CShadowWnd* pShadow = m_pShadows->GetNext(pos);
    if (pShadow->m_pShadowOwner != pShadowOwner || pShadow->GetSafeHwnd() == nullptr ||
        pShadow->m_bControlPopup)
      continue;
    // The region was cut for the old size and would clip the resized strip.
    if (pShadow->m_bExcluded) {
      pShadow->SetWindowRgn(nullptr, FALSE);
      pShadow->m_bExcluded = FALSE;
    }
    const CXTPWndScreenRect rc(pShadow);
    int x = rc.left, y = rc.top, cx = rc.Width(), cy = rc.Height();
    switch (pShadow->m_nType) {
      case xtpShadowRight:
        if (!bRTL) x += dx;
        cy += dy;
        break;
      case xtpShadowBottom:
        if (bRTL) x -= dx;
        y += dy;
        cx += dx;
        break;
      default:
        if (!bRTL) x += dx;
        y += dy;
        break;
    }
    pShadow->SetWindowPos(nullptr, x, y, cx, cy,
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
}

void CXTPShadowManager::FillShadowBits(DWORD* pBits, int cx, int cy, int nType,
                                       COLORREF clrShadow, BOOL bLight) {
  if (pBits == nullptr || cx <= 0 || cy <= 0) return;
  const int f = bLight ? 1 : 2;
  // Rows are counted from the top of the picture; the first row in memory
  // is its bottom row.
  auto pixel = [&](int nRow, int nColumn) -> DWORD& { return pBits[(cy - 1 - nRow) * cx + nColumn]; };

  switch (nType) {
    case xtpShadowCornerDot:
      pBits[0] = ShadowPixel(60 * f, clrShadow, 1, 1);
      break;
    case xtpShadowRight:
      // Alpha falls off from the owner's edge outwards through k = 4 to 1, and the first four rows
      // ramp up to the full value. In column 0 with f = 2 the rows give 24, 48, 72 and 96, and
      // from row 4 on 15 * 2 * 4 = 120.
      for (int nRow = 0; nRow < cy; ++nRow) {
        for (int nColumn = 0; nColumn < std::min(cx, 4); ++nColumn) {
          const int k = 4 - nColumn;
          pixel(nRow, nColumn) = nRow < 4 ? ShadowPixel(3 * f * (nRow + 1) * k, clrShadow,
                                                        (nRow + 1) * k, 20)
                                          : ShadowPixel(15 * f * k, clrShadow, k, 4);
        }
      }
      break;
    case xtpShadowBottom:
      // Here m fades downwards and both ends ramp. With cx = 10 and f = 2, row 0 gets the alphas
      // 24, 48, 72, 96, 120, 120, 96, 72, 48, 24.
      for (int nRow = 0; nRow < std::min(cy, 4); ++nRow) {
        const int m = 4 - nRow;
        for (int nColumn = 0; nColumn < std::min(cx, 4); ++nColumn)
          pixel(nRow, nColumn) =
              ShadowPixel(3 * f * m * (nColumn + 1), clrShadow, m * (nColumn + 1), 20);
        // The far end is written last: in a strip under 8 pixels it wins.
        for (int nColumn = std::max(cx - 4, 0); nColumn < cx; ++nColumn)
          pixel(nRow, nColumn) =
              ShadowPixel(3 * f * m * (cx - nColumn), clrShadow, m * (cx - nColumn), 20);
        for (int nColumn = 4; nColumn < cx - 4; ++nColumn)
          pixel(nRow, nColumn) = ShadowPixel(15 * f * m, clrShadow, m, 4);
      }
      break;
    default:
      break;
  }
}

// ---- one shadow window ------------------------------------------------------

BEGIN_MESSAGE_MAP(CXTPShadowManager::CShadowWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CXTPShadowManager::CShadowWnd::CShadowWnd(CXTPShadowManager* pManager) : m_pManager(pManager) {
  m_bAutoDestroy = FALSE;
  if (m_pManager != nullptr) m_pManager->InternalAddRef();
}

CXTPShadowManager::CShadowWnd::~CShadowWnd() {
  // No hooked window may keep calling a deleted client.
  XTPHookManager()->RemoveAll(this);
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  // Released last: DestroyWindow can still send messages to handlers that read m_pManager, and the
  // manager may be deleted by this call.
  if (m_pManager != nullptr) m_pManager->InternalRelease();
}

BOOL CXTPShadowManager::CShadowWnd::Create(int nType, const CRect& rcOwner) {
  const BOOL bAlpha = m_pManager->m_bAlphaShadow;
  if (GetSafeHwnd() == nullptr) {
    const UINT nClassStyle = m_pManager->m_bUseSaveBits ? CS_SAVEBITS | CS_OWNDC : 0;
    LPCTSTR lpszClass = AfxRegisterWndClass(nClassStyle, ::LoadCursorW(nullptr, IDC_ARROW));
    HWND hWndParent = m_pShadowOwner != nullptr ? ::GetParent(m_pShadowOwner->GetSafeHwnd()) : nullptr;
    const DWORD dwExStyle = bAlpha ? WS_EX_LAYERED | WS_EX_TOOLWINDOW : WS_EX_TOOLWINDOW;
    if (!CreateEx(dwExStyle, lpszClass, nullptr, WS_POPUP, 0, 0, 0, 0, hWndParent, nullptr))
      return FALSE;
  }
  SetWindowRgn(nullptr, FALSE);
  m_bExcluded = FALSE;
  // The type is stored before MoveWindow, since OnSize picks the picture by it.
  m_nType = nType;

  // For an owner at (100,100)-(300,200) and s = 4 the right strip is (300,104)-(304,200) and the
  // bottom strip (104,200)-(304,204), which also fills the corner. The dot is the owner's last
  // pixel, (299,199)-(300,200).
  const int s = bAlpha ? kAlphaThickness : kPlainThickness;
  CRect rc;
  switch (nType) {
    case xtpShadowRight:
      rc.SetRect(rcOwner.right, rcOwner.top + s, rcOwner.right + s, rcOwner.bottom);
      break;
    case xtpShadowBottom:
      rc.SetRect(rcOwner.left + s, rcOwner.bottom, rcOwner.right + s, rcOwner.bottom + s);
      break;
    default:
      rc.SetRect(rcOwner.right - 1, rcOwner.bottom - 1, rcOwner.right, rcOwner.bottom);
      break;
  }
  MoveWindow(rc, FALSE);
  return TRUE;
}

void CXTPShadowManager::CShadowWnd::JoinShadows(CShadowList* pList) {
  if (GetSafeHwnd() == nullptr || pList == nullptr) return;
  for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;) {
    CShadowWnd* pOther = pList->GetNext(pos);
    CRect rcOther;
    if (pOther->GetSafeHwnd() != nullptr)
      pOther->GetWindowRect(&rcOther);
    else
      rcOther.SetRectEmpty();
    CRect rc;
    GetWindowRect(&rc);
    // This fits a popup that overlaps its neighbour's right edge by one pixel. If the neighbour's
    // right strip spans 300 to 304 and this strip starts at 303, left becomes 303 - 9 = 294, so
    // the strip runs on beneath the neighbour's instead of stopping at it.
    if (m_nType == xtpShadowBottom && pOther->m_nType == xtpShadowRight) {
      if (rc.left == rcOther.right - 1 && rcOther.top < rc.top && rc.bottom < rcOther.bottom) {
        rc.left -= 2 * rcOther.Width() + 1;
        MoveWindow(rc, FALSE);
      }
    } else if (m_nType == xtpShadowRight &&
               (pOther->m_nType == xtpShadowBottom || pOther->m_nType == xtpShadowCornerDot)) {
      if (rc.top == rcOther.bottom - 1 && rcOther.left < rc.right && rc.right < rcOther.right) {
        rc.top -= 2 * rcOther.Height();
        MoveWindow(rc, FALSE);
      }
    }
  }
}

BOOL CXTPShadowManager::CShadowWnd::ExcludeRect(CRect rcExclude) {
  if (GetSafeHwnd() == nullptr) return TRUE;
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  CRect rcCut;
  if (!rcCut.IntersectRect(rcWindow, rcExclude)) return TRUE;

  CRect rcClient;
  GetClientRect(&rcClient);
  rcCut.OffsetRect(-rcWindow.left, -rcWindow.top);
  HRGN hRgn = ::CreateRectRgnIndirect(&rcClient);
  HRGN hCut = ::CreateRectRgnIndirect(&rcCut);
  ::CombineRgn(hRgn, hRgn, hCut, RGN_DIFF);
  ::DeleteObject(hCut);
  // After a successful call the system owns hRgn, so it is deleted only on failure.
  if (!SetWindowRgn(hRgn, FALSE)) ::DeleteObject(hRgn);
  m_bExcluded = TRUE;
  return TRUE;
}

int CXTPShadowManager::CShadowWnd::OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam,
                                                 LPARAM&, LRESULT&) {
  try {
    if (nMessage == WM_SHOWWINDOW) {
      if (GetSafeHwnd() != nullptr) ShowWindow(wParam ? SW_SHOWNA : SW_HIDE);
    } else if (nMessage == WM_DESTROY) {
      XTPHookManager()->RemoveHook(hWnd, this);
      m_pManager->DestroyShadow(this);  // deletes this object
    }
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  // May run after the object is deleted, so no member may be touched from here on.
  return 0;
}

BOOL CXTPShadowManager::CShadowWnd::OnEraseBkgnd(CDC*) { return TRUE; }

// The mouse goes through to the window beneath, as far as that belongs to the same thread.
LRESULT CXTPShadowManager::CShadowWnd::OnNcHitTest(CPoint) { return HTTRANSPARENT; }

void CXTPShadowManager::CShadowWnd::OnPaint() {
  CPaintDC dc(this);
  const CXTPWndClientRect rc(this);
  dc.FillSolidRect(rc, m_pManager->m_bAlphaShadow ? RGB(0, 0, 0) : GetXtremeColor(COLOR_BTNSHADOW));
}

void CXTPShadowManager::CShadowWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (cx == 0 || cy == 0 || !m_pManager->m_bAlphaShadow ||
      m_pManager->m_pfnUpdateLayeredWindow == nullptr || m_pShadowOwner == nullptr)
    return;

  CClientDC dcClient(this);
  HDC hMemDC = ::CreateCompatibleDC(dcClient);
  if (hMemDC == nullptr) return;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = cy;  // bottom-up
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  bmi.bmiHeader.biSizeImage = cx * cy * 4;
  void* pvBits = nullptr;
  // At 32 bits a row has no padding, so FillShadowBits can index by cx alone.
  HBITMAP hBitmap = ::CreateDIBSection(dcClient, &bmi, DIB_RGB_COLORS, &pvBits, nullptr, 0);
  if (hBitmap == nullptr || pvBits == nullptr) {
    if (hBitmap != nullptr) ::DeleteObject(hBitmap);
    ::DeleteDC(hMemDC);
    return;
  }
  FillShadowBits(static_cast<DWORD*>(pvBits), cx, cy, m_nType, m_pManager->m_clrShadow,
                 (m_pManager->m_nShadowOptions & xtpShadowAlways) != 0);

  HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
  SIZE size = {cx, cy};
  POINT ptSource = {0, 0};
  // Constant alpha 255 leaves the fading to the alpha of each pixel. The null position in the call
  // keeps the strip where it is.
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  m_pManager->m_pfnUpdateLayeredWindow(m_hWnd, nullptr, nullptr, &size, hMemDC, &ptSource, 0,
                                       &blend, ULW_ALPHA);
  ::SelectObject(hMemDC, hOld);
  ::DeleteObject(hBitmap);
  ::DeleteDC(hMemDC);
}
