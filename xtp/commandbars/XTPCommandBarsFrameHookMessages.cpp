// What the frame hook does with the site's messages.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"

namespace {

UINT ShellTaskbarState() {
  APPBARDATA abd = {};
  abd.cbSize = sizeof(abd);
  return static_cast<UINT>(::SHAppBarMessage(ABM_GETSTATE, &abd));
}

CXTPCommandBarsFrameHook::PFNGETTASKBARSTATE g_pfnTaskbarState = ShellTaskbarState;

constexpr UINT kWmDwmCompositionChanged = 0x031E;
constexpr UINT kWmPopupSystemMenu = 0x0313;

}  // namespace

void CXTPCommandBarsFrameHook::SetTaskbarStateSource(PFNGETTASKBARSTATE pfn) {
  g_pfnTaskbarState = pfn ? pfn : ShellTaskbarState;
}

LRESULT CXTPCommandBarsFrameHook::Default(WPARAM wParam, LPARAM lParam) {
  return XTPHookManager()->Default(wParam, lParam);
}

CPoint CXTPCommandBarsFrameHook::WindowPoint(LPARAM lParam) const {
  CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  CXTPDrawHelpers::ScreenToWindow(CWnd::FromHandle(m_hwndSite), &pt);
  return pt;
}

int CXTPCommandBarsFrameHook::OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam,
                                            LPARAM& lParam, LRESULT& lResult) {
  if (hWnd != m_hwndSite) return 0;
  try {
    return HandleMessage(nMessage, wParam, lParam, lResult) ? 1 : 0;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return 0;
}

BOOL CXTPCommandBarsFrameHook::HandleMessage(UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                                             LRESULT& lResult) {
  if (!m_bEnabled || !m_hwndSite) return FALSE;

  if (m_nLockCount > 0 && !m_bDwmEnabled) {
    switch (nMessage) {
      case WM_STYLECHANGING:
      case WM_STYLECHANGED:
      case WM_WINDOWPOSCHANGED:
      case WM_NCPAINT:
        lResult = 0;
        return TRUE;
      case WM_WINDOWPOSCHANGING:
        reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~SWP_FRAMECHANGED;
        lResult = 0;
        return TRUE;
      default:
        break;
    }
  }

  if (nMessage == GetFrameHookMessage()) {
    lResult = reinterpret_cast<LRESULT>(this);
    return TRUE;
  }
  if (nMessage == m_nMsgQuerySkinState) {
    lResult = 1;
    return TRUE;
  }

  switch (nMessage) {
    case WM_WINDOWPOSCHANGING: {
      const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (!(pPos->flags & SWP_NOSIZE) && CSize(pPos->cx, pPos->cy) != m_szFrameRegion &&
          !(GetSiteStyle() & WS_CHILD))
        m_nSkipNCPaint = 1;
      return FALSE;
    }
    case WM_WINDOWPOSCHANGED: {
      const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if ((pPos->flags & SWP_FRAMECHANGED) && !m_bInUpdateRegion) UpdateFrameRegion();
      return FALSE;
    }
    case WM_SIZE:
    case WM_STYLECHANGED: {
      RECT rc = {};
      ::GetWindowRect(m_hwndSite, &rc);
      const CSize sz(rc.right - rc.left, rc.bottom - rc.top);
      if (sz != m_szFrameRegion || nMessage == WM_STYLECHANGED) {
        SetFrameRegion(nMessage == WM_STYLECHANGED, sz.cx, sz.cy);
        UpdateFrameCaptionButtons();
        RedrawFrame();
      }
      if (nMessage == WM_SIZE && wParam == SIZE_MINIMIZED) {
        const DWORD dwStyle = GetSiteStyle();
        if (dwStyle & WS_MAXIMIZE)
          ::SetWindowLongW(m_hwndSite, GWL_STYLE, static_cast<LONG>(dwStyle & ~WS_MAXIMIZE));
      }
      return FALSE;
    }
    case WM_NCRBUTTONUP:
      if (!DrawsOwnCaption() || m_bDwmEnabled || wParam != HTCAPTION) return FALSE;
      SetHotButton(nullptr);
      ::SendMessageW(m_hwndSite, kWmPopupSystemMenu, reinterpret_cast<WPARAM>(m_hwndSite), lParam);
      lResult = 0;
      return TRUE;
    case WM_NCLBUTTONDOWN: {
      if (!DrawsOwnCaption() || m_bDwmEnabled) return FALSE;
      CControlCaptionButton* pButton = HitTestCaptionButton(WindowPoint(lParam));
      if (!pButton) return FALSE;
      TrackCaptionButton(pButton);
      lResult = 0;
      return TRUE;
    }
    case WM_NCMOUSEMOVE: {
      if (!DrawsOwnCaption() || m_bDwmEnabled) return FALSE;
      CControlCaptionButton* pButton = HitTestCaptionButton(WindowPoint(lParam));
      if (pButton != m_pHotButton) {
        m_pHotButton = pButton;
        RedrawFrame();
        if (pButton)
          ::SetTimer(m_hwndSite, XTP_TID_CAPTION_HOVER, 50, nullptr);
        else
          ::KillTimer(m_hwndSite, XTP_TID_CAPTION_HOVER);
      }
      return FALSE;
    }
    case WM_TIMER:
      if (wParam == XTP_TID_FRAME_REFRESH) {
        RefreshFrameStyle();
        ::KillTimer(m_hwndSite, XTP_TID_FRAME_REFRESH);
        lResult = 0;
        return TRUE;
      }
      if (wParam == XTP_TID_CAPTION_HOVER && !m_bDwmEnabled) {
        POINT ptCursor = {};
        ::GetCursorPos(&ptCursor);
        if (!::GetCapture() &&
            !HitTestCaptionButton(WindowPoint(MAKELPARAM(ptCursor.x, ptCursor.y)))) {
          SetHotButton(nullptr);
          ::KillTimer(m_hwndSite, XTP_TID_CAPTION_HOVER);
        }
        lResult = 0;
        return TRUE;
      }
      return FALSE;
    case WM_NCHITTEST:
      if (DrawsOwnCaption() && m_bDwmEnabled) return FALSE;
      lResult = OnNcHitTest(lParam);
      return TRUE;
    case WM_SETTEXT:
      lResult = Default(wParam, lParam);
      if (DrawsOwnCaption())
        RedrawFrame();
      else if (m_pRibbonBar)
        RecalcFrameLayout();
      return TRUE;
    case WM_NCACTIVATE:
      if (m_bDwmEnabled) return FALSE;
      return OnNcActivate(wParam, lParam, lResult);
    case kWmDwmCompositionChanged: {
      const BOOL bDwm = IsDwmAllowedFor();
      if (bDwm != m_bDwmEnabled) {
        m_bDwmEnabled = bDwm;
        if (!bDwm) m_bCaptionComposited = FALSE;
        ::SetWindowRgn(m_hwndSite, nullptr, TRUE);
        if (!bDwm) RefreshFrameStyle();
        SendFrameChanged();
      }
      return FALSE;
    }
    case WM_NCCALCSIZE:
      if (m_nLockCount != 0) return FALSE;
      OnNcCalcSize(lParam, lResult);
      return TRUE;
    case WM_GETMINMAXINFO: {
      if (m_bDwmEnabled) return FALSE;
      lResult = Default(wParam, lParam);
      auto* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
      const int nHeight = GetCaptionHeight() + CalcFrameBorder().top;
      pInfo->ptMinTrackSize.x =
          std::max<LONG>(pInfo->ptMinTrackSize.x, 3 * nHeight + 2 * ::GetSystemMetrics(SM_CXEDGE) +
                                                      ::GetSystemMetrics(SM_CYSIZE));
      pInfo->ptMinTrackSize.y = std::max<LONG>(pInfo->ptMinTrackSize.y, nHeight);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (m_bDwmEnabled || (wParam & 0xFFF0) != SC_MINIMIZE || !(GetSiteStyle() & WS_CHILD))
        return FALSE;
      lResult = Default(wParam, lParam);
      RedrawFrame();
      return TRUE;
    case WM_NCPAINT:
      if (m_bDwmEnabled) return FALSE;
      if (m_nSkipNCPaint > 0) {
        --m_nSkipNCPaint;
      } else if (!((GetSiteStyle() & WS_MAXIMIZE) && (GetSiteExStyle() & WS_EX_MDICHILD))) {
        UpdateFrameCaptionButtons();
        DrawFrameOnWindowDC();
      }
      lResult = 0;
      return TRUE;
    case WM_PRINT:
      if (m_bDwmEnabled) return FALSE;
      lResult = Default(wParam, lParam);
      if (lParam & PRF_NONCLIENT) {
        if (CXTPFramePaintManager* pFrame = GetFramePaintManager())
          pFrame->DrawFrame(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), this);
      }
      // The window has printed already: a second pass would paint the
      // system frame over the themed one.
      return TRUE;
    case XTP_WM_IDLEUPDATECMDUI:
      if (m_bDelayRecalcFrame) {
        m_bDelayRecalcFrame = FALSE;
        RecalcFrameLayout();
      }
      return FALSE;
    default:
      return FALSE;
  }
}

BOOL CXTPCommandBarsFrameHook::OnNcActivate(WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
  BOOL bActive = wParam != 0;
  CWnd* pSite = CWnd::FromHandlePermanent(m_hwndSite);
  if (pSite && (pSite->m_nFlags & WF_STAYACTIVE)) bActive = TRUE;
  const BOOL bWindowEnabled = ::IsWindowEnabled(m_hwndSite);
  if (!bWindowEnabled) bActive = FALSE;
  if (!::IsWindowVisible(m_hwndSite)) {
    m_bActive = bActive;
    return FALSE;
  }

  m_nLockCount = 1;
  const DWORD dwStyle = GetSiteStyle();
  if (dwStyle & WS_THICKFRAME)
    ::SetWindowLongW(m_hwndSite, GWL_STYLE, static_cast<LONG>(dwStyle & ~WS_THICKFRAME));
  lResult = bWindowEnabled ? Default(bActive, 0) : Default(wParam, lParam);
  if (dwStyle & WS_THICKFRAME)
    ::SetWindowLongW(m_hwndSite, GWL_STYLE, static_cast<LONG>(GetSiteStyle() | WS_THICKFRAME));
  m_nLockCount = 0;

  if (bActive != m_bActive) {
    m_bActive = bActive;
    UpdateFrameCaptionButtons();
    RedrawFrame();
    if (m_pRibbonBar) {
      m_pRibbonBar->Redraw();
      if (m_pRibbonBar->GetSafeHwnd()) ::UpdateWindow(m_pRibbonBar->GetSafeHwnd());
    }
  }
  return TRUE;
}

void CXTPCommandBarsFrameHook::OnNcCalcSize(LPARAM lParam, LRESULT& lResult) {
  RECT* pRect = reinterpret_cast<RECT*>(lParam);
  const RECT rcReceived = *pRect;
  const BOOL bOwnCaption = DrawsOwnCaption();
  const DWORD dwStyle = GetSiteStyle();
  if (!m_bDwmEnabled) {
    const CRect rcBorder = CalcFrameBorder();
    pRect->left += rcBorder.left;
    pRect->top += rcBorder.top;
    pRect->right -= rcBorder.right;
    pRect->bottom -= rcBorder.bottom;
    lResult = 0;
    if (bOwnCaption) pRect->top += GetCaptionHeight() - rcBorder.top;
    if (!(dwStyle & WS_MAXIMIZE) && HasThemedStatusBar())
      pRect->bottom += rcBorder.bottom - std::max<LONG>(rcBorder.bottom - 3, 1);
  } else {
    lResult = XTPHookManager()->Default();
    if (!bOwnCaption) pRect->top = rcReceived.top;
  }
  if ((dwStyle & WS_MAXIMIZE) && !(dwStyle & WS_CHILD) && (g_pfnTaskbarState() & ABS_AUTOHIDE))
    pRect->bottom -= 1;
}

LRESULT CXTPCommandBarsFrameHook::OnNcHitTest(LPARAM lParam) {
  LRESULT lResult = XTPHookManager()->Default();
  const CPoint pt = WindowPoint(lParam);
  const BOOL bOwnCaption = DrawsOwnCaption();
  const DWORD dwStyle = GetSiteStyle();
  if (!bOwnCaption && !m_bDwmEnabled) {
    if ((GetSiteExStyle() & WS_EX_CLIENTEDGE) && (dwStyle & WS_THICKFRAME) &&
        !(dwStyle & WS_MINIMIZE) && pt.y == m_szFrameRegion.cy - 1 && lResult == HTBORDER)
      lResult = HTBOTTOM;
  } else if (!bOwnCaption) {
    if (pt.y < GetCaptionHeight()) {
      LRESULT lDwm = 0;
      if (CXTPDwmApi::DefWindowProc(m_hwndSite, WM_NCHITTEST, 0, lParam, &lDwm) == TRUE)
        lResult = lDwm;
    }
  } else {
    if (lResult == HTCLOSE || lResult == HTMINBUTTON || lResult == HTMAXBUTTON ||
        lResult == HTHELP)
      lResult = HTCAPTION;
    if (CControlCaptionButton* pButton = HitTestCaptionButton(pt)) {
      lResult = pButton->GetIconId();
    } else if (lResult == HTNOWHERE && pt.y < GetCaptionHeight()) {
      lResult = pt.x < ::GetSystemMetrics(SM_CXSMICON) + 7 && (dwStyle & WS_SYSMENU) ? HTSYSMENU
                                                                                     : HTCAPTION;
    }
  }
  return lResult;
}
