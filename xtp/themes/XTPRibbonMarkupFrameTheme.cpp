/*
 * Draws a window frame from markup parts that derived classes supply through GetBorderPart.
 * DrawFrame first lets IsFrameDrawn compare the theme number with the loaded INI, then paints the
 * borders straight to the window DC and the caption through a buffer. Both drawing methods work in
 * window coordinates and do nothing without a DC or a site window.
 */
#include "xtp/themes/XTPRibbonMarkupFrameTheme.h"

#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/themes/XTPMarkupThemePart.h"

CXTPRibbonMarkupFrameTheme::CXTPRibbonMarkupFrameTheme(CXTPPaintManager* pPaintManager)
    : CXTPFramePaintManager(pPaintManager) {}

CXTPRibbonMarkupFrameTheme::~CXTPRibbonMarkupFrameTheme() { m_fntFrameCaption.DeleteObject(); }

// A missing paint manager counts as Office 2000, which draws. Theme numbers not tested here draw
// whatever the INI says.
BOOL CXTPRibbonMarkupFrameTheme::IsFrameDrawn() const {
  const int nTheme = m_pPaintManager ? m_pPaintManager->m_nTheme : xtpThemeOffice2000;
  if (nTheme == xtpThemeResource || nTheme == xtpThemeRibbon) return FALSE;
  const CString strCompatibility = XTPResourceImages()->GetIniString(L"Theme", L"Compatibility");
  if (nTheme == xtpThemeOffice2013) return strCompatibility == L"Office2013";
  if (nTheme >= xtpThemeVisualStudio2012Light && nTheme <= xtpThemeVisualStudio2012Dark)
    return strCompatibility == L"VisualStudio2012";
  return TRUE;
}

void CXTPRibbonMarkupFrameTheme::DrawFrameBorders(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook) {
  HWND hWnd = pFrameHook ? pFrameHook->GetSite() : nullptr;
  if (!pDC || !hWnd) return;
  CRect W, C;
  ::GetWindowRect(hWnd, &W);
  ::GetClientRect(hWnd, &C);
  ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&C), 2);
  // C is in screen coordinates by now and moves by the window's origin. It must move before W
  // does, since W.left and W.top are 0 afterwards. A window at (100, 50) with its client origin at
  // (108, 81) gives C.left = 8 and C.top = 31.
  C.OffsetRect(-W.left, -W.top);
  W.OffsetRect(-W.left, -W.top);
  const int h = ::GetSystemMetrics(SM_CYCAPTION);
  const BOOL bActive = pFrameHook->IsFrameActive();
  const struct {
    int nSide;
    CRect rc;
  } pieces[] = {
      {xtpFrameBorderTop, CRect(W.left, W.top, W.right, C.top)},
      {xtpFrameBorderLeftCaption, CRect(W.left, C.top, C.left, C.top + h)},
      {xtpFrameBorderLeft, CRect(W.left, C.top + h, C.left, C.bottom)},
      {xtpFrameBorderRightCaption, CRect(C.right, C.top, W.right, C.top + h)},
      {xtpFrameBorderRight, CRect(C.right, C.top + h, W.right, C.bottom)},
      {xtpFrameBorderBottom, CRect(W.left, C.bottom, W.right, W.bottom)},
  };
  for (const auto& piece : pieces) {
    CXTPMarkupThemePart* pPart = GetBorderPart(piece.nSide, bActive);
    if (pPart && pPart->HasElement()) pPart->Render(pDC, piece.rc);
  }
}

void CXTPRibbonMarkupFrameTheme::DrawFrame(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook) {
  HWND hWnd = pFrameHook ? pFrameHook->GetSite() : nullptr;
  if (!pDC || !hWnd || !IsFrameDrawn()) return;
  DrawFrameBorders(pDC, pFrameHook);
  CRect rc = GetCaptionRect(pFrameHook);
  if (!pFrameHook->DrawsOwnCaption() || rc.IsRectEmpty()) return;
  const BOOL bActive = pFrameHook->IsFrameActive();
  CXTPBufferDC dc(pDC->GetSafeHdc(), rc);
  if (!pFrameHook->IsDwmEnabled()) FillFrame(&dc, rc, bActive);
  DrawFrameIcon(&dc, pFrameHook, rc);
  DrawCaptionButtons(&dc, pFrameHook, rc);
  // Only the text starts after the left border; the icon and the buttons are laid out in the full
  // caption rectangle, so this shift comes after them.
  rc.left += CalcFrameBorder(pFrameHook).left;
  DrawCaptionText(&dc, rc, hWnd, bActive);
}
