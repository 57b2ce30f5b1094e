// CZELBorder<T>: gives the window class T a non-client border drawn by the
// library in one of ten types; the themed types follow the window's state
// (disabled, focused, hot, normal, in that order of precedence) and fade
// between states on systems with theme transitions. The schedule views,
// the entity tree pane and the date picker pane use it.
#pragma once

#include <windows.h>

#include "core/graphics/ZELAnimationBuffer.h"
#include "core/graphics/ZELAnimationState.h"
#include "core/graphics/ZELScrollBarPrint.h"
#include "core/graphics/ZELTheme.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

// Border types, numbered as the controls' Border property numbers them.
enum ZELPaneBorderType {
  zelBorderNone = 0,
  zelBorderBevelSunken = 1,
  zelBorderBevelRaised = 2,
  zelBorderThinRaised = 3,
  zelBorderThinSunken = 4,
  zelBorderEtched = 5,
  zelBorderBump = 6,
  zelBorderFlat = 7,
  zelBorderXP = 8,
  zelBorderXPFlat = 9,
};

// States of the themed border (those of the edit border part).
enum ZELPaneBorderState {
  zelBorderNormal = 1,
  zelBorderHot = 2,
  zelBorderFocused = 3,
  zelBorderDisabled = 4
};

inline int ZELBorderWidth(int nType) {
  static const int kWidths[] = {0, 2, 2, 1, 1, 2, 2, 1, 2, 1};
  return nType >= 0 && nType < 10 ? kWidths[nType] : 0;
}

template <class T>
class CZELBorder : public T {
 public:
  // The edit border without scroll bars.
  static constexpr int kEditBorderPart = 6;

  CZELBorder() {
    m_animState.m_nState = zelBorderNormal;
    m_animState.m_nPrevState = zelBorderNormal;
  }
  ~CZELBorder() override { m_animBuffer.Stop(); }

  // Switches to the themed border: the client edge reserves the two pixels
  // the border paints.
  void InitThemedBorder() {
    this->ModifyStyle(WS_BORDER, 0);
    this->ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    m_nBorderType = zelBorderXP;
    this->ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    this->SetWindowPos(nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }

  int ComputeBorderState() const {
    HWND hWnd = this->GetSafeHwnd();
    if (hWnd && !::IsWindowEnabled(hWnd)) return zelBorderDisabled;
    if (hWnd && ::GetFocus() == hWnd) return zelBorderFocused;
    if (m_bHover || m_bNcHover) return zelBorderHot;
    return zelBorderNormal;
  }

  void UpdateBorderState() {
    const int nState = ComputeBorderState();
    // A state that changes back before the frame was painted must still
    // replace the pending one, or the next paint shows the stale state.
    if (nState == m_animState.m_nPrevState && nState == m_animState.m_nState) return;
    m_animState.m_nState = nState;
    m_animBuffer.FreezeCurrentFrame();
    if (this->GetSafeHwnd()) this->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  }

  // Paints the non-client border (WM_NCPAINT).
  void DrawBorder() {
    HWND hWnd = this->GetSafeHwnd();
    if (!hWnd) return;
    const int w = ZELBorderWidth(m_nBorderType);
    CRect rcWindow;
    ::GetWindowRect(hWnd, &rcWindow);
    // The rest of the non-client area (scroll bars and the like) is the
    // default procedure's.
    CRect rcInner(rcWindow);
    rcInner.DeflateRect(w, w);
    HRGN hRgn = ::CreateRectRgnIndirect(&rcInner);
    this->DefWindowProc(WM_NCPAINT, reinterpret_cast<WPARAM>(hRgn), 0);
    ::DeleteObject(hRgn);
    if (w == 0) return;
    HDC hDC = ::GetWindowDC(hWnd);
    if (!hDC) return;
    CDC dc;
    dc.Attach(hDC);
    DrawBorderFrame(&dc, CRect(0, 0, rcWindow.Width(), rcWindow.Height()));
    dc.Detach();
    ::ReleaseDC(hWnd, hDC);
  }

  // The frame of the border type inside rc (window coordinates of pDC);
  // nothing inside the frame is touched.
  void DrawBorderFrame(CDC* pDC, CRect rc) {
    const int w = ZELBorderWidth(m_nBorderType);
    if (w == 0) return;
    const int nSaved = pDC->SaveDC();
    CRect rcInner(rc);
    rcInner.DeflateRect(w, w);
    pDC->ExcludeClipRect(&rcInner);
    switch (m_nBorderType) {
      case zelBorderBevelSunken:
        pDC->DrawEdge(&rc, EDGE_SUNKEN, BF_RECT);
        break;
      case zelBorderBevelRaised:
        pDC->DrawEdge(&rc, EDGE_RAISED, BF_RECT);
        break;
      case zelBorderThinRaised:
        pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_3DHIGHLIGHT), ::GetSysColor(COLOR_3DSHADOW));
        break;
      case zelBorderThinSunken:
        pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DHIGHLIGHT));
        break;
      case zelBorderEtched:
        pDC->DrawEdge(&rc, EDGE_ETCHED, BF_RECT);
        break;
      case zelBorderBump:
        pDC->DrawEdge(&rc, EDGE_BUMP, BF_RECT);
        break;
      case zelBorderFlat:
        pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DSHADOW));
        break;
      case zelBorderXP:
      case zelBorderXPFlat:
        DrawThemedFrame(pDC, rc);
        break;
      default:
        break;
    }
    pDC->RestoreDC(nSaved);
    m_animState.m_nPrevState = m_animState.m_nState;
  }

  // WM_PRINT: the frame of the border type, the scroll bars as the screen
  // shows them and the client area at its place.
  LRESULT Print(WPARAM wParam, LPARAM lParam) {
    // A picture leaves the painted state of the frame as it is.
    const int nPainted = m_animState.m_nPrevState;
    ZELPrintWindow(this->GetSafeHwnd(), reinterpret_cast<HDC>(wParam), lParam,
                   [](void* pThis, HDC hDC, const RECT& rc) {
                     static_cast<CZELBorder*>(pThis)->DrawBorderFrame(CDC::FromHandle(hDC),
                                                                      CRect(rc));
                   },
                   this);
    m_animState.m_nPrevState = nPainted;
    return 0;
  }

  BYTE m_bHover = 0;
  BYTE m_bNcHover = 0;
  int m_nBorderType = zelBorderNone;
  // The frame is in the non-client area: each step of a fade repaints it.
  CZELAnimationBuffer m_animBuffer{TRUE};
  CZELAnimationState m_animState;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_SIZE:
        m_animBuffer.Stop();
        break;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
      case WM_ENABLE:
        UpdateBorderState();
        break;
      case WM_NCPAINT:
        DrawBorder();
        return 0;
      case WM_PRINT:
        return Print(wParam, lParam);
      case WM_NCMOUSEMOVE:
        if (!m_bNcHover) {
          TrackLeave(TME_LEAVE | TME_NONCLIENT);
          m_bNcHover = 1;
          UpdateBorderState();
        }
        break;
      case WM_MOUSEMOVE:
        if (::GetCapture() != this->GetSafeHwnd() && !m_bHover) {
          m_bHover = 1;
          if (!m_bNcHover) UpdateBorderState();
          TrackLeave(TME_LEAVE);
        }
        break;
      case WM_NCMOUSELEAVE:
        if (::GetCapture() != this->GetSafeHwnd()) {
          m_bNcHover = 0;
          if (!m_bHover) UpdateBorderState();
        }
        break;
      case WM_MOUSELEAVE:
        if (m_bHover) {
          m_bHover = 0;
          UpdateBorderState();
        }
        break;
      default:
        break;
    }
    return T::WindowProc(message, wParam, lParam);
  }

 private:
  void TrackLeave(DWORD dwFlags) {
    TRACKMOUSEEVENT tme = {sizeof(tme), dwFlags, this->GetSafeHwnd(), 0};
    ::TrackMouseEvent(&tme);
  }

  void FillAndDraw(CDC* pDC, CZELTheme& theme, const CRect& rc, int nPart, int nState) {
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    theme.DrawBackground(pDC, nPart, nState, rc, nullptr);
  }

  void DrawThemedFrame(CDC* pDC, const CRect& rc) {
    if (!CZELTheme::IsThemed()) {
      if (m_nBorderType == zelBorderXP)
        pDC->DrawEdge(const_cast<CRect*>(&rc), EDGE_SUNKEN, BF_RECT);
      else
        pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DSHADOW));
      return;
    }
    CZELTheme theme(this, L"EDIT");
    if (!CZELTheme::IsVistaOrGreater()) {
      FillAndDraw(pDC, theme, rc, 0, 0);
      return;
    }
    if (m_animBuffer.IsRunning() && m_animBuffer.Draw(pDC)) return;
    const DWORD dwDuration = m_animState.GetTransitionDuration(&theme, kEditBorderPart);
    if (m_animBuffer.Setup(this, pDC, dwDuration, rc)) {
      CDC dcFrom;
      if (m_animBuffer.BeginFromFrame(dcFrom)) {
        FillAndDraw(&dcFrom, theme, rc, kEditBorderPart, m_animState.m_nPrevState);
        m_animBuffer.EndFromFrame(dcFrom);
      }
      CDC dcTo;
      if (m_animBuffer.BeginToFrame(dcTo)) {
        FillAndDraw(&dcTo, theme, rc, kEditBorderPart, m_animState.m_nState);
        m_animBuffer.EndToFrame(dcTo);
      }
      m_animBuffer.Start();
    } else {
      FillAndDraw(pDC, theme, rc, kEditBorderPart, m_animState.m_nState);
    }
  }
};
