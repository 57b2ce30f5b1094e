/*
 * Paints the message bar's background and buttons for three theme families. Each FillMessageBar
 * covers the client rectangle first and then puts a frame, and in two of them a message panel, on
 * top, so the order of calls matters. The Office 2003 and resource looks read their colours from
 * the owning theme at drawing time and so follow its changes, while the Office 2013 look uses
 * constants.
 */
#include "xtp/themes/XTPMessageBarThemes.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"
#include "xtp/themes/XTPResourceTheme.h"

// --- Office 2003 ---

CXTPMessageBarThemeOffice2003::CXTPMessageBarThemeOffice2003(
    CXTPCommandBarsOffice2003Theme* pTheme)
    : CXTPMessageBarPaintManager(pTheme), m_pTheme(pTheme) {}

void CXTPMessageBarThemeOffice2003::FillMessageBar(CDC* pDC, CXTPMessageBar* pBar) {
  // A narrow bar shows the part of the gradient it would across half the
  // screen.
  const CRect& rcClient = pBar->m_rcClient;
  CRect rcGradient = rcClient;
  // With a full-screen width of 1920, a bar from 0 to 600 uses a gradient rectangle from 0 to 960,
  // while a bar 1200 wide uses its own width.
  rcGradient.right =
      std::max<int>(rcClient.right, rcClient.left + ::GetSystemMetrics(SM_CXFULLSCREEN) / 2);
  m_pTheme->FillGradient(pDC, rcGradient, m_pTheme->m_grcBar, TRUE, &rcClient);
  CRect rc = GetMessageRect(pBar);
  const COLORREF clrEdge = m_pTheme->m_clrToolBarEdge;
  pDC->Draw3dRect(rc, clrEdge, clrEdge);
  // Steps inside the one-pixel frame, which the fill would otherwise cover.
  rc.DeflateRect(1, 1);
  pDC->FillSolidRect(rc, GetXtremeColor(COLOR_INFOBK));
}

// --- Office 2013 ---

void CXTPMessageBarThemeOffice2013::FillMessageBar(CDC* pDC, CXTPMessageBar* pBar) {
  pDC->FillSolidRect(pBar->m_rcClient, RGB(252, 247, 182));
  pDC->Draw3dRect(pBar->m_rcClient, RGB(215, 216, 137), RGB(215, 216, 137));
}

void CXTPMessageBarThemeOffice2013::DrawMessageBarButton(
    CDC* pDC, CXTPMessageBar::CMessageBarButton* pButton) {
  const CRect& rc = pButton->rcButton;
  if (pButton->nID != SC_CLOSE) {
    // Pressed is tested before hot, so a button that is both looks pressed.
    const COLORREF clrFill = pButton->bPressed ? RGB(198, 198, 198)
                             : pButton->bHot   ? RGB(240, 240, 240)
                                               : RGB(253, 253, 253);
    const COLORREF clrFrame = pButton->bPressed ? RGB(171, 171, 171)
                              : pButton->bHot   ? RGB(198, 198, 198)
                                                : RGB(171, 171, 171);
    pDC->FillSolidRect(rc, clrFill);
    pDC->Draw3dRect(rc, clrFrame, clrFrame);
    return;
  }
  CPen pen(PS_SOLID, 1,
           pButton->bHot || pButton->bPressed ? RGB(68, 68, 68) : RGB(119, 119, 119));
  CPen* pOldPen = pDC->SelectObject(&pen);
  const CPoint c = rc.CenterPoint();
  // Offsets from the centre: three parallel lines for each diagonal make the strokes thick. LineTo
  // leaves out its end point, so {-4, -4, 4, 4} paints from -4 to 3, and the whole cross fills
  // exactly the 8 x 8 rectangle of GetCloseButtonRect.
  static const int kLines[6][4] = {{-4, -3, 3, 4},  {-4, -4, 4, 4},  {-3, -4, 4, 3},
                                   {-4, 2, 3, -5},  {-4, 3, 4, -5},  {-3, 3, 4, -4}};
  for (const auto& l : kLines) {
    pDC->MoveTo(c.x + l[0], c.y + l[1]);
    pDC->LineTo(c.x + l[2], c.y + l[3]);
  }
  // The pen must be out of the DC before its destructor runs, because GDI does not delete a
  // selected pen.
  pDC->SelectObject(pOldPen);
}

CRect CXTPMessageBarThemeOffice2013::GetCloseButtonRect(int nRight, int nTop, int nHeight) {
  // An 8 x 8 square, centred vertically and ending 11 pixels before nRight: for 300, 0 and a
  // height of 30 it is (281, 11, 289, 19).
  const int top = nTop + (nHeight - 8) / 2;
  return CRect(nRight - 19, top, nRight - 11, top + 8);
}

// --- Resource ---

CXTPMessageBarThemeResource::CXTPMessageBarThemeResource(CXTPResourceTheme* pTheme)
    : CXTPMessageBarPaintManager(pTheme), m_pTheme(pTheme) {}

void CXTPMessageBarThemeResource::FillMessageBar(CDC* pDC, CXTPMessageBar* pBar) {
  pDC->FillSolidRect(pBar->m_rcClient, m_pTheme->m_clrMessageBar);
  CRect rc = GetMessageRect(pBar);
  pDC->Draw3dRect(rc, m_pTheme->m_clrMessageBarFrame, m_pTheme->m_clrMessageBarFrame);
  rc.DeflateRect(1, 1);
  const CXTPPaintManagerColorGradient& grc = m_pTheme->m_grcMessageBar;
  CXTPPaintManager::GradientFill(pDC, rc, grc.clrLight_, grc.clrDark_, FALSE);
}

void CXTPMessageBarThemeResource::DrawMessageBarButton(
    CDC* pDC, CXTPMessageBar::CMessageBarButton* pButton) {
  const BOOL bClose = pButton->nID == SC_CLOSE;
  const BOOL bLoaded = m_pTheme->m_pImages->IsLoaded();
  const CRect& rc = pButton->rcButton;
  const CXTPPaintManager* pPaint = m_pTheme;
  // The highlight colours are used only with loaded images. Without them the close button draws
  // nothing at all, and the others fall through to the white box with the theme's frame.
  if (bLoaded && bClose && pButton->bPressed) {
    pDC->FillSolidRect(rc, pPaint->GetColor(XPCOLOR_HIGHLIGHT_PUSHED));
    pDC->Draw3dRect(rc, pPaint->GetColor(XPCOLOR_HIGHLIGHT_PUSHED_BORDER),
                    pPaint->GetColor(XPCOLOR_HIGHLIGHT_PUSHED_BORDER));
  } else if (bLoaded && pButton->bHot) {
    pDC->FillSolidRect(rc, pPaint->GetColor(XPCOLOR_HIGHLIGHT));
    pDC->Draw3dRect(rc, pPaint->GetColor(XPCOLOR_HIGHLIGHT_BORDER),
                    pPaint->GetColor(XPCOLOR_HIGHLIGHT_BORDER));
  } else if (!bClose) {
    pDC->FillSolidRect(rc, RGB(255, 255, 255));
    pDC->Draw3dRect(rc, m_pTheme->m_clrMessageBarFrame, m_pTheme->m_clrMessageBarFrame);
  }
  if (!bClose || !bLoaded) return;
  CXTPResourceImage* pImage = m_pTheme->m_pImages->GetImage(L"FRAMECAPTIONCLOSE17");
  if (!pImage) return;
  const CRect rcSrc = pImage->GetSource(0, 5);
  const CPoint c = rc.CenterPoint();
  // Keeps the picture at its own size around the button's centre: 17 wide about x = 100, it starts
  // at 92. Magenta pixels stay transparent, so the background chosen above shows through.
  const CRect rcDest(CPoint(c.x - rcSrc.Width() / 2, c.y - rcSrc.Height() / 2), rcSrc.Size());
  pImage->DrawImageTransparent(pDC, rcDest, CRect(0, 0, 0, 0), RGB(255, 0, 255), rcSrc);
}
