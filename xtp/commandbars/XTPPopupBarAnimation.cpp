// The opening animation of a popup bar.
#include <cstdlib>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"

// Decides how a popup appears and plays that animation from a bitmap of the finished bar.
// AnimateShow settles whether to animate, asks GetAnimationType for the kind, draws the bar into
// memory and hands both device contexts to the paint manager. A popup with child windows is shown
// without animation.
int CXTPPopupBar::GetAnimationType() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return xtpAnimateNone;
  if (GetSafeHwnd() && ::GetWindow(GetSafeHwnd(), GW_CHILD)) return xtpAnimateNone;
  int nType = pCommandBars->GetOptions()->animationType;
  if (nType == xtpAnimateWindowsDefault) {
    BOOL bAnimation = FALSE, bFade = FALSE;
    ::SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &bAnimation, 0);
    if (!bAnimation) return xtpAnimateNone;
    ::SystemParametersInfoW(SPI_GETMENUFADE, 0, &bFade, 0);
    return bFade ? xtpAnimateFade : xtpAnimateSlide;
  }
  if (nType == xtpAnimateRandom) {
    static const int kKinds[] = {xtpAnimateFade, xtpAnimateSlide, xtpAnimateUnfold};
    return kKinds[std::rand() % 3];
  }
  return nType;
}

void CXTPPopupBar::AnimateShow() {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return;
  CXTPCommandBar* pParent = GetParentCommandBar();
  BOOL bAnimate = !pParent || pParent->m_bAnimatePopup;
  // The request is good for one opening and is used up even when nothing is animated below.
  if (pParent) pParent->m_bAnimatePopup = FALSE;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if ((pCommandBars && pCommandBars->IsCustomizeMode()) || ::GetWindow(hWnd, GW_CHILD))
    bAnimate = FALSE;
  int nType = bAnimate ? GetAnimationType() : xtpAnimateNone;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (nType != xtpAnimateUnfold && nType != xtpAnimateSlide && nType != xtpAnimateFade) {
    // Shown at once: the look's region (the ribbon's cut corners) all the same.
    if (pPaintManager) pPaintManager->SetBarRegion(this);
    return;
  }

  // Pending paints of the parent and the site are carried out now, before the animation draws.
  if (m_pControlPopup && pParent && pParent->GetSafeHwnd()) ::UpdateWindow(pParent->GetSafeHwnd());
  if (CWnd* pSite = GetSite(); pSite && pSite->GetSafeHwnd()) ::UpdateWindow(pSite->GetSafeHwnd());
  CRect rc;
  ::GetClientRect(hWnd, &rc);
  CClientDC dc(this);
  CDC dcBuffer;
  dcBuffer.CreateCompatibleDC(&dc);
  CBitmap bitmap;
  // Made from the window's context: a new memory context holds a monochrome bitmap, and one
  // compatible with it would have no colors.
  bitmap.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height());
  CBitmap* pOld = dcBuffer.SelectObject(&bitmap);
  DrawCommandBar(&dcBuffer, rc);
  if (pPaintManager) {
    pPaintManager->SetBarRegion(this);
    pPaintManager->AnimatePopup(&dc, &dcBuffer, rc, nType);
  }
  // The bitmap is destroyed before its context and must not be selected in it by then.
  dcBuffer.SelectObject(pOld);
}
