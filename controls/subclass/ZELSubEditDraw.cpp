/*
 * Paints what the edit box adds to the system's drawing: the prompt while the box holds no text,
 * and the frame with its option or spin buttons. Screen and print handlers meet in PaintNonClient,
 * which settles the geometry and the transition and calls DrawNonClient for each complete look.
 * Every part tries the custom colours first, then the theme, then classic drawing. The animation
 * members hold a previous and a current state, and a screen paint must draw both looks before it
 * makes the two equal.
 */
#include <algorithm>

#include "controls/subclass/ZELSubEdit.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELScrollBarPrint.h"
#include "core/graphics/ZELTheme.h"

// Asks the parent for its edit colour as the system control does, so that the prompt and the frame
// match a host that colours its boxes. The caller must not delete the result: it belongs to the
// host or is a shared system brush.
HBRUSH CZELSubEdit::GetEditBrush(CDC* pDC) {
  const HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
  HBRUSH hBrush = nullptr;
  if (hParent && pDC)
    hBrush = reinterpret_cast<HBRUSH>(::SendMessageW(hParent, WM_CTLCOLOREDIT,
                                                     reinterpret_cast<WPARAM>(pDC->GetSafeHdc()),
                                                     reinterpret_cast<LPARAM>(m_hWnd)));
  return hBrush ? hBrush : ::GetSysColorBrush(COLOR_WINDOW);
}

// --- The prompt ---

LRESULT CZELSubEdit::OnPaintMessage(WPARAM, LPARAM) {
  // This test must stay ahead of BeginPaint, which validates the update region: Default called
  // after it would find nothing left to paint.
  if (m_strPrompt.IsEmpty() || ::GetWindowTextLengthW(m_hWnd) != 0) return Default();
  PAINTSTRUCT ps{};
  HDC hDC = ::BeginPaint(m_hWnd, &ps);
  if (!hDC) return 0;
  CDC* pDC = CDC::FromHandle(hDC);
  CRect rcClient;
  ::GetClientRect(m_hWnd, &rcClient);
  ::FillRect(hDC, &rcClient, GetEditBrush(pDC));
  CRect rc;
  ::SendMessageW(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rc));
  // Vertical centring in a multi-line box is measured over the client height less a pixel at each
  // end, not over the formatting rectangle: a client from 0 to 40 gives 1 to 39.
  if ((m_nPromptFormat & DT_VCENTER) && (GetStyle() & ES_MULTILINE)) {
    rc.top = rcClient.top + 1;
    rc.bottom = rcClient.bottom - 1;
  }
  DrawPrompt(pDC, rc);
  ::EndPaint(m_hWnd, &ps);
  return 0;
}

LRESULT CZELSubEdit::OnEraseBkgndMessage(WPARAM wParam, LPARAM) {
  // The erase has to come first, since it would wipe out a prompt drawn before it. A zero result
  // means that the background was not erased, and then no prompt is drawn.
  const LRESULT lResult = Default();
  if (lResult && wParam && !m_strPrompt.IsEmpty() && ::GetWindowTextLengthW(m_hWnd) == 0) {
    CRect rc;
    ::SendMessageW(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rc));
    DrawPrompt(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rc);
  }
  return lResult;
}

// --- The non-client area ---

LRESULT CZELSubEdit::OnNcPaintMessage(WPARAM, LPARAM) {
  // The system paints its own frame first and ours goes over it. With neither custom colours nor
  // buttons the system's frame is the final one.
  const LRESULT lResult = Default();
  if (!HasCustomColors() && !IsButtonShown()) return lResult;
  HDC hDC = ::GetWindowDC(m_hWnd);
  if (!hDC) return lResult;
  PaintNonClient(CDC::FromHandle(hDC), TRUE);
  ::ReleaseDC(m_hWnd, hDC);
  return 0;
}

namespace {

bool WindowHasTheme(HWND hWnd) {
  using PFNGETWINDOWTHEME = HANDLE(WINAPI*)(HWND);
  // The module is only looked up, not loaded, so there is no reference to release. A process
  // without uxtheme.dll gets false, and PrintFrame then draws the classic edge.
  const HMODULE hModule = ::GetModuleHandleW(L"uxtheme.dll");
  const auto pfn = hModule ? reinterpret_cast<PFNGETWINDOWTHEME>(reinterpret_cast<void*>(
                                 ::GetProcAddress(hModule, "GetWindowTheme")))
                           : nullptr;
  return pfn && pfn(hWnd) != nullptr;
}

}  // namespace

// A printed window shows what the screen shows: the frame, the buttons and
// the prompt, and the client area inside the frame, where the system's own
// print does not always place it.
LRESULT CZELSubEdit::OnPrintMessage(WPARAM wParam, LPARAM lParam) {
  if (!wParam) return Default();
  ZELPrintWindow(m_hWnd, reinterpret_cast<HDC>(wParam), lParam, &CZELSubEdit::PrintFrame, this);
  return 0;
}

// The callback that OnPrintMessage hands to ZELPrintWindow, with the box itself as the context.
// Only the size of rcWindow is used: drawing starts at 0,0, so the device context must have its
// origin at the window's corner.
void CZELSubEdit::PrintFrame(void* pContext, HDC hDC, const RECT& rcWindow) {
  auto* pThis = static_cast<CZELSubEdit*>(pContext);
  if (pThis->HasCustomColors() || pThis->IsButtonShown()) {
    // FALSE asks for the current look in one pass, as a print has no later frames to finish a
    // transition.
    pThis->PaintNonClient(CDC::FromHandle(hDC), FALSE);
    return;
  }
  // The box's own frame, as it paints it on the screen: themed only where
  // the window has a theme of its own (a box of the common controls'
  // version 6).
  CRect rc(0, 0, rcWindow.right - rcWindow.left, rcWindow.bottom - rcWindow.top);
  const DWORD dwExStyle = static_cast<DWORD>(::GetWindowLongW(pThis->m_hWnd, GWL_EXSTYLE));
  const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(pThis->m_hWnd, GWL_STYLE));
  if ((dwExStyle & WS_EX_CLIENTEDGE) && WindowHasTheme(pThis->m_hWnd)) {
    CZELTheme theme(pThis, L"EDIT");
    // The order of the tests is the priority: a box that is both disabled and read-only gets 4,
    // and a read-only box with the focus gets 6.
    const int nState = !::IsWindowEnabled(pThis->m_hWnd) ? 4
                       : (dwStyle & ES_READONLY)         ? 6
                       : ::GetFocus() == pThis->m_hWnd   ? 5
                                                         : 1;
    if (theme.GetHandle()) {
      theme.DrawBackground(CDC::FromHandle(hDC), 1, nState, rc, nullptr);
      return;
    }
  }
  // BF_ADJUST shrinks rc by the edge just drawn, so that a WS_BORDER line lands inside the edge
  // and not on top of it.
  if (dwExStyle & WS_EX_CLIENTEDGE) ::DrawEdge(hDC, &rc, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (dwStyle & WS_BORDER) ::FrameRect(hDC, &rc, ::GetSysColorBrush(COLOR_WINDOWFRAME));
}

LRESULT CZELSubEdit::OnPrintClientMessage(WPARAM wParam, LPARAM) {
  // Same condition as in OnPaintMessage, but the caller supplies the device context, so there is
  // no BeginPaint and no update region to respect.
  if (!wParam || m_strPrompt.IsEmpty() || ::GetWindowTextLengthW(m_hWnd) != 0) return Default();
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  CRect rcClient;
  ::GetClientRect(m_hWnd, &rcClient);
  ::FillRect(pDC->GetSafeHdc(), &rcClient, GetEditBrush(pDC));
  CRect rc;
  ::SendMessageW(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rc));
  DrawPrompt(pDC, rc);
  return 0;
}

// Draws in window coordinates by one of three routes: directly for classic or older themes,
// directly for a print, or through the animation buffer, which blends the previous look into the
// current one.
void CZELSubEdit::PaintNonClient(CDC* pDC, BOOL bAnimate) {
  const BOOL bCustom = HasCustomColors();
  const BOOL bOption = IsOptionShown();
  const BOOL bSpin = IsSpinShown();
  CRect rc;
  ::GetWindowRect(m_hWnd, &rc);
  // A window device context counts from the window's own corner, so a window at 100,200 to 300,224
  // becomes 0,0 to 200,24.
  rc.OffsetRect(-rc.left, -rc.top);
  CRect rcClient = rc;
  rcClient.DeflateRect(2, 2);
  // What is cut out here stays untouched by all later drawing. In a window 200 by 24 with spin
  // buttons the excluded area is 2,2 to 182,22, which leaves the two-pixel frame and the 16-pixel
  // button column. Without this clip the frame's background fill would cover the text.
  rcClient.right -= bOption ? GetButtonWidth() : bSpin ? 16 : 0;
  pDC->ExcludeClipRect(&rcClient);
  CZELTheme themeCombo(this, L"COMBOBOX");
  CZELTheme themeSpin(this, L"SPIN");
  CZELTheme* pSpin = bSpin ? &themeSpin : nullptr;
  // Custom colours skip this route even where there is no theme, because their drawing does not
  // depend on one.
  if ((!CZELTheme::IsThemed() || !CZELTheme::IsVistaOrGreater()) && !bCustom) {
    DrawNonClient(pDC, &themeCombo, pSpin, FALSE, TRUE, rc);
  } else if (!bAnimate) {
    DrawNonClient(pDC, &themeCombo, pSpin, TRUE, TRUE, rc);
    // Leaves before the states are made equal at the end, so a print does not use up a transition
    // the screen has still to show.
    return;
  } else if (!(m_animBuffer.IsRunning() && m_animBuffer.Draw(pDC))) {
    // Reached when no transition is running or the running one did not draw. The longest duration
    // among the visible parts counts, so 200 for the frame and 300 for the option button give 300
    // for both. Custom colours keep 0.
    DWORD dwDuration = 0;
    if (!bCustom) {
      dwDuration = m_animFrame.GetTransitionDuration(&themeCombo, 4);
      if (bOption) {
        dwDuration =
            std::max<DWORD>(dwDuration, m_animOption.GetTransitionDuration(&themeCombo, 6));
      } else if (bSpin) {
        dwDuration = std::max<DWORD>(dwDuration, m_animSpinUp.GetTransitionDuration(&themeSpin, 1));
        dwDuration = std::max<DWORD>(
            dwDuration, m_animSpinDown.GetTransitionDurationExcept(&themeSpin, 2, 3, 0));
      }
    }
    // The buffer needs both looks before Start: the first from the previous states, the second
    // from the current ones. If Setup fails, the current look is drawn at once and the change is
    // simply not animated.
    if (m_animBuffer.Setup(this, pDC, dwDuration, rc)) {
      CDC dcFrame;
      if (m_animBuffer.BeginFromFrame(dcFrame)) {
        DrawNonClient(&dcFrame, &themeCombo, pSpin, TRUE, FALSE, rc);
        m_animBuffer.EndFromFrame(dcFrame);
      }
      CDC dcTo;
      if (m_animBuffer.BeginToFrame(dcTo)) {
        DrawNonClient(&dcTo, &themeCombo, pSpin, TRUE, TRUE, rc);
        m_animBuffer.EndToFrame(dcTo);
      }
      m_animBuffer.Start();
    } else {
      DrawNonClient(pDC, &themeCombo, pSpin, TRUE, TRUE, rc);
    }
  }
  // Must follow the drawing above: made equal any earlier, the previous and current looks would be
  // the same and there would be nothing to blend.
  for (CZELAnimationState* p : {&m_animFrame, &m_animOption, &m_animSpinDown, &m_animSpinUp})
    p->m_nPrevState = p->m_nState;
}

void CZELSubEdit::DrawNonClient(CDC* pDC, CZELTheme* pCombo, CZELTheme* pSpin, BOOL bThemed,
                                BOOL bCurrent, CRect rect) {
  // One choice for all parts keeps a frame consistent, so that the border and the buttons never
  // mix previous and current states.
  auto look = [bCurrent](const CZELAnimationState& a) {
    return bCurrent ? a.m_nState : a.m_nPrevState;
  };
  DrawFrameBackground(pCombo, pDC, bThemed ? 4 : 0, look(m_animFrame), rect);
  if (IsOptionShown()) {
    // A disabled option button has look 4 in both frames, whatever its animation state says, so it
    // takes no part in a transition.
    DrawOptionButton(pCombo, pDC, bThemed ? 6 : 1, m_bOptionEnabled ? look(m_animOption) : 4,
                     GetOptionRect(FALSE));
    return;
  }
  if (!pSpin) return;
  DrawSpinPart(pSpin, pDC, 1, look(m_animSpinUp), GetSpinRect(TRUE, FALSE));
  CRect rcDown = GetSpinRect(FALSE, FALSE);
  // The lower button starts a row higher than its own rectangle, so a top of 12 becomes 11. Being
  // drawn second, it wins wherever the two overlap.
  rcDown.top -= 1;
  DrawSpinPart(pSpin, pDC, 2, look(m_animSpinDown), rcDown);
}

void CZELSubEdit::DrawFrameBackground(CZELTheme* pTheme, CDC* pDC, int nPart, int nLook,
                                      CRect rect) {
  CBrush* pBrush = CBrush::FromHandle(GetEditBrush(pDC));
  // DrawFrame reports whether it painted the frame itself; only when it did not do the theme and
  // then the classic edge get their turn.
  if (DrawFrame(pDC, nLook, pBrush, rect)) return;
  if (CZELTheme::IsThemed() && pTheme && pTheme->GetHandle()) {
    // The face colour goes underneath because a theme part may have transparent pixels, which
    // would otherwise show old contents.
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_3DFACE));
    pTheme->DrawBackground(pDC, nPart, nLook, rect, nullptr);
    return;
  }
  pDC->DrawEdge(&rect, EDGE_SUNKEN, BF_RECT);
  rect.DeflateRect(2, 2);
  pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
}

// Returns the index of the colour set it used, which the callers need for the arrow's colour, or
// -1 without custom colours, which sends them on to the theme or classic drawing. The index is
// returned even if the set has no button fill.
int CZELSubEdit::DrawButtonFace(CDC* pDC, int nLook, int nSides, CRect rect) {
  if (!HasCustomColors()) return -1;
  // A set counts only if its border fill is given. Look 3 with the focus takes set 1, without the
  // focus set 3, and set 0 if the wanted ones are empty. Look 4 takes set 2 on the same condition.
  int nSet = 0;
  if (nLook == 4 && !m_colorSets[2].m_fillBorder.IsNone()) {
    nSet = 2;
  } else if (nLook == 2 || nLook == 3) {
    if (!m_colorSets[1].m_fillBorder.IsNone() && HasFocus())
      nSet = 1;
    else if (!m_colorSets[3].m_fillBorder.IsNone())
      nSet = 3;
  }
  const CZELSubColorSet& set = m_colorSets[nSet];
  const int n = set.m_nButtonInset;
  // The inset is left out on the side where two spin halves meet. With n = 2 and rows 2 to 12, the
  // upper half (nSides 1) becomes 4 to 12, the lower half (2) keeps its top, and a single button
  // (0) becomes 4 to 10.
  if (n > 0) {
    rect.right -= n;
    if (nSides != 2) rect.top += n;
    if (nSides != 1) rect.bottom -= n;
  }
  CColorFill fill = set.m_fillButton;
  if (nLook == 3) fill.Darken();
  if (!fill.IsNone()) fill.Draw(pDC, rect);
  return nSet;
}

// Branches that return have drawn an arrow of their own. Those that run on to the end have drawn
// only a face, and the image is then placed on it.
void CZELSubEdit::DrawOptionButton(CZELTheme* pTheme, CDC* pDC, int nPart, int nLook, CRect rect) {
  const BOOL bImage = !m_imgOption.IsEmpty();
  const int nSet = DrawButtonFace(pDC, nLook, 0, rect);
  if (nSet >= 0) {
    if (!bImage) {
      CColorString clrGlyph = m_colorSets[nSet].m_clrGlyph;
      CZELDraw::DrawSpinArrow(pDC, clrGlyph.GetColor(), FALSE, rect.left, rect.top, rect.right,
                              rect.bottom);
      return;
    }
  } else if (CZELTheme::IsThemed() && pTheme && pTheme->GetHandle()) {
    if (!CZELTheme::IsVistaOrGreater()) {
      rect.top += 1;
      rect.right -= 1;
      rect.bottom -= 1;
    }
    // The second shrink adds to the first: a rectangle 0,0 to 17,20 becomes 0,1 to 16,19 and, with
    // an image, 0,2 to 15,18. The image is later centred in this smaller rectangle.
    if (bImage && !CZELTheme::IsVistaOrGreater()) {
      rect.top += 1;
      rect.right -= 1;
      rect.bottom -= 1;
      pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_3DFACE));
      pDC->Draw3dRect(&rect, ::GetSysColor(nLook == 3 ? COLOR_3DSHADOW : COLOR_3DLIGHT),
                      ::GetSysColor(COLOR_3DSHADOW));
    } else {
      pTheme->DrawBackground(pDC, nPart, nLook, rect, nullptr);
      // For a 20 by 24 button at 0,0 the columns 2 and 3 are stretched over columns 4 to 17, in
      // rows 2 to 21, so the part's border stays as drawn.
      if (!bImage) return;
      // The image replaces the part's arrow: the face's plain column
      // stretched over it.
      pDC->StretchBlt(rect.left + 4, rect.top + 2, rect.Width() - 6, rect.Height() - 4, pDC,
                      rect.left + 2, rect.top + 2, 2, rect.Height() - 4, SRCCOPY);
    }
  } else if (!bImage) {
    UINT nState = DFCS_SCROLLCOMBOBOX;
    if (nLook == 4) nState |= DFCS_INACTIVE;
    if (nLook == 3) nState |= DFCS_PUSHED | DFCS_FLAT;
    pDC->DrawFrameControl(&rect, DFC_SCROLL, nState);
    return;
  } else {
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_3DFACE));
    if (nLook == 3) {
      pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DSHADOW));
    } else {
      pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_3DLIGHT), ::GetSysColor(COLOR_3DDKSHADOW));
      CRect rcInner = rect;
      rcInner.DeflateRect(1, 1);
      pDC->Draw3dRect(&rcInner, ::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_3DSHADOW));
    }
  }
  DrawOptionImage(pDC, nLook, rect);
}

void CZELSubEdit::DrawOptionImage(CDC* pDC, int nLook, CRect rect) {
  // The size is limited to the button, so the centring offset cannot go negative. A 16 by 16 image
  // in a button 20 by 24 is placed 2 from the left and 4 from the top, and a pressed button moves
  // it to 3 and 5.
  const int w = std::min(m_imgOption.GetFrameWidth(), rect.Width());
  const int h = std::min(m_imgOption.GetHeight(), rect.Height());
  CRect rc(CPoint(rect.left + (rect.Width() - w) / 2, rect.top + (rect.Height() - h) / 2),
           CSize(w, h));
  if (nLook == 3) rc.OffsetRect(1, 1);
  if (nLook == 4)
    m_imgOption.DrawDisabled(0, pDC, CZELTheme::IsThemed() ? 1 : 0, ::GetSysColor(COLOR_3DSHADOW),
                             &rc);
  else
    m_imgOption.Draw(0, pDC, &rc);
}

void CZELSubEdit::DrawSpinPart(CZELTheme* pTheme, CDC* pDC, int nPart, int nLook, CRect rect) {
  const int nSet = DrawButtonFace(pDC, nLook, nPart == 1 ? 1 : 2, rect);
  if (nSet >= 0) {
    CColorString clrGlyph = m_colorSets[nSet].m_clrGlyph;
    // The arrow is given one row more at each end than the face, so rows 2 to 12 become 1 to 13
    // while the centre stays where it was.
    CZELDraw::DrawSpinArrow(pDC, clrGlyph.GetColor(), nPart == 1, rect.left, rect.top - 1,
                            rect.right, rect.bottom + 1);
    return;
  }
  if (CZELTheme::IsThemed() && pTheme && pTheme->GetHandle()) {
    pTheme->DrawBackground(pDC, nPart, nLook, rect, nullptr);
    return;
  }
  UINT nState = nPart == 1 ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
  if (nLook == 4) nState |= DFCS_INACTIVE;
  if (nLook == 3) nState |= DFCS_PUSHED | DFCS_FLAT;
  if (nLook == 2) nState |= DFCS_HOT;
  pDC->DrawFrameControl(&rect, DFC_SCROLL, nState);
}
