/*
 * Paints the ribbon with flat fills and one-pixel 3D edges in system colours, plus a small table
 * of pastel colours for context tabs. RefreshMetrics runs the base calculation and then caches the
 * system colours, so it must run before painting and again after a colour change. The caption
 * operations layer their work as background, decoration, context headers and then title, and leave
 * the background unpainted on a composited frame. Controls that need no look of their own go to
 * the command bar painter. Fonts and pens selected into the DC are put back before a method
 * returns.
 */
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonTab.h"

namespace {

// A button face: sunken while pressed or open, raised while hot.
void DrawButtonFace(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed) {
  // Pressed wins over selected. With neither flag nothing is drawn, so the background the caller
  // painted stays visible.
  if (bPressed) {
    pDC->FillSolidRect(rc, ::GetSysColor(COLOR_3DLIGHT));
    pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  } else if (bSelected) {
    pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
  }
}

void FillTriangle(CDC* pDC, COLORREF clr, CPoint a, CPoint b, CPoint c) {
  CXTPPaintManager::FillTriangle(pDC, clr, a, b, c);
}

}  // namespace

CXTPRibbonPlainPaintManager::CXTPRibbonPlainPaintManager(CXTPPaintManager* pPaintManager)
    : CXTPRibbonPaintManager(pPaintManager) {
  // Keeps the tab row out of the glass area that IsRectInDwmCaption tests.
  m_bFlatFrame = FALSE;
}

// Maps context colours 1 to 7 to the table. Zero and any number outside that range give the button
// face, so the first table entry is never returned.
COLORREF CXTPRibbonPlainPaintManager::ContextColor(int nColor) {
  static const COLORREF kColors[8] = {0,        0xF5DDC8, 0xC0F0FA, 0xC8EBCA,
                                      0xCCCCF4, 0xEBCCE0, 0xF0EBC0, 0xB8D8F8};
  return nColor >= 1 && nColor <= 7 ? kColors[nColor] : ::GetSysColor(COLOR_BTNFACE);
}

void CXTPRibbonPlainPaintManager::RefreshMetrics() {
  // The base supplies the font and heights; it does not set the colours, so they follow here. They
  // are cached copies of the system colours, while the direct GetSysColor calls in the drawing
  // methods read the current ones.
  CXTPRibbonPaintManager::RefreshMetrics();
  m_clrRibbonFace = ::GetSysColor(COLOR_BTNFACE);
  m_clrRibbonGroupCaptionText = ::GetSysColor(COLOR_BTNTEXT);
  m_clrRibbonInactiveFace = ::GetSysColor(COLOR_BTNFACE);
  m_clrSystemButtonText = ::GetSysColor(COLOR_BTNTEXT);
  m_clrMenuEtchedShadow = ::GetSysColor(COLOR_BTNSHADOW);
  m_clrMenuEtchedHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  m_clrMinimizedFrameEdgeShadow = ::GetSysColor(COLOR_BTNSHADOW);
  m_clrMinimizedFrameEdgeHighLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  m_nGroupSpacing = 0;
}

void CXTPRibbonPlainPaintManager::FillRibbonBar(CDC* pDC, CXTPRibbonBar* pRibbonBar) {
  CRect rc;
  pRibbonBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, m_clrRibbonFace);
  // With no groups showing and no quick access bar below, the ribbon would end without a border. A
  // shadow line above a highlight line gives it an etched lower edge in the last two pixel rows.
  if (!pRibbonBar->GetGroupsHeight() && !pRibbonBar->IsQuickAccessBelow()) {
    pDC->FillSolidRect(rc.left, rc.bottom - 2, rc.Width(), 1, m_clrMinimizedFrameEdgeShadow);
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, m_clrMinimizedFrameEdgeHighLight);
  }
}

void CXTPRibbonPlainPaintManager::FillGroupsArea(CDC* pDC, CXTPRibbonTab*, CRect rcGroups) {
  pDC->FillSolidRect(rcGroups, ::GetSysColor(COLOR_3DLIGHT));
  // Highlight on the top and left and shadow on the bottom and right make the area look raised.
  pDC->Draw3dRect(rcGroups, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

void CXTPRibbonPlainPaintManager::DrawGroup(CDC* pDC, CXTPRibbonGroup* pGroup) {
  // A reduced group has no body to frame; its popup button is painted by DrawGroupPopupButton.
  if (pGroup->IsReduced()) return;
  CRect rc = pGroup->GetRect();
  if (pGroup->IsHighlighted()) pDC->FillSolidRect(rc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
  pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
  // The caption is a strip at the bottom of the group: with a bottom of 90 and a caption height of
  // 17 it starts at 73. The separator is inset by one pixel at each end so that it does not cut
  // through the frame.
  CRect rcCaption(rc.left, rc.bottom - m_nGroupCaptionHeight, rc.right, rc.bottom);
  pDC->FillSolidRect(rcCaption.left + 1, rcCaption.top, rcCaption.Width() - 2, 1,
                     ::GetSysColor(COLOR_BTNSHADOW));
  CString strCaption = pGroup->GetCaption();
  // DrawText is called without DT_NOPREFIX, so an ampersand left in the caption would be taken as
  // a mnemonic mark and underline the next letter.
  strCaption.Remove(L'&');
  CFont* pOld = m_fontRibbon.GetSafeHandle() ? pDC->SelectObject(&m_fontRibbon) : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(m_clrRibbonGroupCaptionText);
  // Keeps a square as wide as the caption is high free for the option button, so the text is
  // centred in what remains.
  if (pGroup->IsOptionButtonVisible()) rcCaption.right -= m_nGroupCaptionHeight;
  pDC->DrawText(strCaption, rcCaption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  // m_fontRibbon is a member that can be rebuilt later, so it must not stay selected in the
  // caller's DC.
  if (pOld) pDC->SelectObject(pOld);
}

// Paints or measures the button that stands for a reduced group. A control outside a ribbon group
// is handled by the command bar painter, and without that painter the size is empty.
CSize CXTPRibbonPlainPaintManager::DrawGroupPopupButton(CDC* pDC, CXTPControl* pControl,
                                                        BOOL bDraw) {
  CXTPPaintManager* pPaintManager = m_pPaintManager;
  if (!pControl->m_pRibbonGroup || !pPaintManager)
    return pPaintManager ? pPaintManager->DrawToolBarControl(pDC, pControl, bDraw) : CSize(0, 0);
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  const BOOL bOpen = pPopup && pPopup->IsPopupOpen();
  const int T = pPaintManager->GetTextHeight();
  const int K = pPaintManager->m_nEditHeight;
  // The width is at least 42: a text height of 13 gives 23 and so 42, while 24 gives 45. The
  // height is three rows of at least 22, so 66 at the minimum.
  const int W = 2 * T - 3 > 42 ? 2 * T - 3 : 42;
  const int H = (K > 22 ? K : 22) * 3;
  const int h = K > 0 ? T : (T + 3 > 22 ? T + 3 : 22);
  const int Y = 2 * h - 17;
  // A layout measures many of these in the font the DC holds already.
  CXTPFontDC font(pDC, pPaintManager->GetControlFont(pControl));
  CSize szResult(W, H);
  CRect rc = pControl->GetRect();
  if (bDraw) {
    // This fill covers the whole button. When the popup is open, DrawButtonFace paints its own
    // sunken face over it; when the button is merely selected, the highlight fill stays and only
    // an edge is added.
    pDC->FillSolidRect(rc, bOpen || pControl->GetSelected() ? ::GetSysColor(COLOR_BTNHIGHLIGHT)
                                                             : m_clrRibbonFace);
    DrawButtonFace(pDC, rc, pControl->GetSelected(), bOpen);
    // DrawButtonFace leaves an idle button without an edge, so the raised frame is added here.
    if (!bOpen && !pControl->GetSelected())
      pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    if (CXTPImageManagerIcon* pImage = pControl->GetImage(0)) {
      const int cx = pImage->GetWidth();
      // The image is centred horizontally, and narrow ones start lower. In a button from 0 to 42,
      // a 16 pixel image starts at x 13 and 9 below the top; a 32 pixel image starts at x 5 and 4
      // below the top.
      const CPoint pt(rc.CenterPoint().x - cx / 2, rc.top + (cx < 20 ? 9 : 4));
      pImage->Draw(pDC, pt, CSize(cx, pImage->GetHeight()));
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    // The text area is placed upwards from the bottom, clear of the caption strip height and two
    // more pixels.
    const int nBottom = rc.bottom - m_nGroupCaptionHeight - 2;
    pPaintManager->DrawControlTextTwoLines(pDC, pControl, TRUE, FALSE, TRUE,
                                           CRect(rc.left, nBottom - Y, rc.right, nBottom));
  } else {
    const CSize szText =
        pPaintManager->DrawControlTextTwoLines(pDC, pControl, FALSE, FALSE, TRUE, CRect(0, 0, 0, 0));
    // Only the measuring pass widens the result for long text: a text width of 60 gives 65. The
    // drawing pass returns the minimum size, so layout must use the measured value.
    if (szText.cx + 5 > szResult.cx) szResult.cx = szText.cx + 5;
  }
  return szResult;
}

CSize CXTPRibbonPlainPaintManager::DrawGroupOptionButton(CDC* pDC, CXTPControl* pControl,
                                                         BOOL bDraw) {
  // Measuring returns before the control or the DC is touched. Both paths give the same fixed
  // size.
  if (!bDraw) return CSize(15, 14);
  const CRect rc = pControl->GetRect();
  DrawButtonFace(pDC, rc, pControl->GetSelected(), pControl->GetPressed());
  // Centres the glyph: for a rectangle from (0, 0) to (15, 14) the origin is (4, 3). The lines
  // form an open corner and a diagonal, and the triangle below puts an arrow head on the diagonal.
  const int x0 = (rc.left + rc.right - 6) / 2, y0 = (rc.top + rc.bottom - 8) / 2;
  const COLORREF clr = ::GetSysColor(COLOR_BTNTEXT);
  CPen pen(PS_SOLID, 1, clr);
  CPen* pOldPen = pDC->SelectObject(&pen);
  pDC->MoveTo(x0, y0 + 5);
  pDC->LineTo(x0, y0);
  pDC->LineTo(x0 + 6, y0);
  pDC->MoveTo(x0 + 3, y0 + 3);
  pDC->LineTo(x0 + 7, y0 + 7);
  // The pen is a local object, so it must leave the DC before its destructor deletes it.
  pDC->SelectObject(pOldPen);
  FillTriangle(pDC, clr, CPoint(x0 + 3, y0 + 6), CPoint(x0 + 6, y0 + 3), CPoint(x0 + 6, y0 + 6));
  return CSize(15, 14);
}

void CXTPRibbonPlainPaintManager::DrawContextHeaders(CDC* pDC, CXTPRibbonBar*,
                                                     CXTPRibbonTabContextHeaders* pHeaders) {
  if (!pHeaders) return;
  CFont* pOld = m_fontRibbon.GetSafeHandle() ? pDC->SelectObject(&m_fontRibbon) : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
  for (int i = 0; i < pHeaders->GetCount(); ++i) {
    CXTPRibbonTabContextHeader* pHeader = pHeaders->GetAt(i);
    CRect rc = pHeader->m_rcHeader;
    // A header of colour 0 gets no fill, so its caption stands directly on the background already
    // painted.
    if (pHeader->m_nColor != 0) pDC->FillSolidRect(rc, ContextColor(pHeader->m_nColor));
    pDC->DrawText(pHeader->m_strCaption, rc,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (pOld) pDC->SelectObject(pOld);
}

// Paints only the face of a tab. The strip supplies the selected and highlighted items; without a
// ribbon bar or strip the tab counts as neither and nothing is drawn.
void CXTPRibbonPlainPaintManager::DrawTab(CDC* pDC, CXTPRibbonTab* pTab) {
  CRect rc = pTab->GetRect();
  CXTPRibbonBar* pRibbonBar = pTab->GetRibbonBar();
  CXTPRibbonControlTab* pStrip = pRibbonBar ? pRibbonBar->GetControlTab() : nullptr;
  BOOL bSelected = pStrip && pStrip->GetSelectedItem() == pTab;
  const BOOL bHot = pStrip && pStrip->GetHighlightedItem() == pTab;
  // A minimised ribbon shows no groups for the tab to join, so the selected tab is drawn like the
  // others and can still show the hot frame. A selected tab implies a strip, so pRibbonBar is not
  // null here.
  if (bSelected && pRibbonBar->IsRibbonMinimized()) bSelected = FALSE;
  if (pTab->GetContextColor() != 0 && bSelected)
    pDC->FillSolidRect(rc, ContextColor(pTab->GetContextColor()));
  if (bSelected) {
    // An ordinary selected tab takes the same colour as FillGroupsArea. Edges follow on the top,
    // left and right only; the open bottom lets the tab run into the groups.
    if (pTab->GetContextColor() == 0) pDC->FillSolidRect(rc, ::GetSysColor(COLOR_3DLIGHT));
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), ::GetSysColor(COLOR_BTNSHADOW));
  } else if (bHot) {
    pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
  }
}

void CXTPRibbonPlainPaintManager::FillContextTabsBackground(CDC* pDC, CXTPRibbonBar* pRibbonBar,
                                                            CRect rcTabs) {
  CXTPRibbonTabContextHeaders* pHeaders = pRibbonBar->GetContextHeaders();
  for (int i = 0; i < pHeaders->GetCount(); ++i) {
    CXTPRibbonTabContextHeader* pHeader = pHeaders->GetAt(i);
    if (pHeader->m_nColor == 0) continue;
    // The horizontal extent comes from the header in the caption and the vertical one from the tab
    // row, so the coloured line stands exactly under its header. Only the lowest two pixel rows
    // are filled.
    CRect rc(pHeader->m_rcHeader.left, rcTabs.top, pHeader->m_rcHeader.right, rcTabs.bottom);
    pDC->FillSolidRect(rc.left, rc.bottom - 2, rc.Width(), 2, ContextColor(pHeader->m_nColor));
  }
}

void CXTPRibbonPlainPaintManager::FillGroupPopupToolBar(CDC* pDC, CXTPRibbonGroup*,
                                                        CXTPCommandBar* pBar) {
  // The transparent mode stays set on purpose of the call order: DrawGroupPopupToolBar draws the
  // group into the same DC right after this fill.
  pDC->SetBkMode(TRANSPARENT);
  CRect rc;
  pBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, m_clrRibbonFace);
}

void CXTPRibbonPlainPaintManager::DrawCaptionBar(CDC* pDC, CXTPRibbonBar* pRibbonBar, BOOL) {
  CRect rc = pRibbonBar->m_rcCaption;
  rc.top -= 1;
  // On a composited frame an opaque fill would cover the glass, so only the decoration and headers
  // are drawn.
  if (!pRibbonBar->IsFrameDwmComposited()) pDC->FillSolidRect(rc, m_clrRibbonFace);
  // The headers come after the decoration so that they lie on top of it.
  DrawCaptionDecoration(pDC, pRibbonBar);
  if (pRibbonBar->GetContextHeaders()->GetCount() > 0)
    DrawContextHeaders(pDC, pRibbonBar, pRibbonBar->GetContextHeaders());
}

void CXTPRibbonPlainPaintManager::DrawFrameCaption(CDC* pDC, CXTPRibbonBar* pRibbonBar,
                                                   BOOL bActive) {
  CRect rc = pRibbonBar->m_rcCaption;
  if (!pRibbonBar->IsFrameDwmComposited())
    pDC->FillSolidRect(rc, ::GetSysColor(bActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  DrawCaptionDecoration(pDC, pRibbonBar);
  if (pRibbonBar->GetContextHeaders()->GetCount() > 0)
    DrawContextHeaders(pDC, pRibbonBar, pRibbonBar->GetContextHeaders());
  CWnd* pSite = pRibbonBar->GetSite();
  // Without a frame window there is no title to read. The return comes before the font is
  // selected, so there is nothing to restore.
  if (!pSite || !pSite->GetSafeHwnd()) return;
  CString strTitle;
  pSite->GetWindowText(strTitle);
  CRect rcText = pRibbonBar->m_rcCaptionText;
  CFont* pOld = m_fontRibbon.GetSafeHandle() ? pDC->SelectObject(&m_fontRibbon) : nullptr;
  const int w = pDC->GetTextExtent(strTitle).cx;
  // Both drawing paths align the title to the left, so centring is done by moving the left edge. A
  // title 80 wide in a space of 200 moves by 60; one of 230 does not move and is cut with an
  // ellipsis.
  if (rcText.Width() - w >= 0) rcText.left += (rcText.Width() - w) / 2;
  pDC->SetBkMode(TRANSPARENT);
  if (pRibbonBar->IsFrameDwmComposited()) {
    DrawCaptionTextOnGlass(pDC, strTitle, pSite, bActive, rcText);
  } else {
    pDC->SetTextColor(::GetSysColor(bActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    pDC->DrawText(strTitle, rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (pOld) pDC->SelectObject(pOld);
}

void CXTPRibbonPlainPaintManager::DrawQuickAccessCustomizeButton(CDC* pDC, CXTPControl* pControl) {
  const CRect rc = pControl->GetRect();
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  // The open popup counts as pressed, so the button stays sunken for as long as its menu shows.
  // The face goes first because the glyph is drawn over it.
  DrawButtonFace(pDC, rc, pControl->GetSelected(), pPopup && pPopup->IsPopupOpen());
  DrawQuickAccessCustomizeGlyph(pDC, rc);
}

void CXTPRibbonPlainPaintManager::DrawQuickAccessMoreButton(CDC* pDC, CXTPControl* pControl) {
  const CRect rc = pControl->GetRect();
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  DrawButtonFace(pDC, rc, pControl->GetSelected(), pPopup && pPopup->IsPopupOpen());
  DrawQuickAccessMoreGlyph(pDC, rc);
}

void CXTPRibbonPlainPaintManager::DrawSystemButton(CDC* pDC, CXTPControl* pControl, CRect) {
  if (m_pPaintManager) m_pPaintManager->DrawToolBarControl(pDC, pControl, TRUE);
}

void CXTPRibbonPlainPaintManager::DrawGroupsScrollButton(CDC* pDC, CXTPControl* pControl,
                                                         BOOL bScrollLeft) {
  const CRect rc = pControl->GetRect();
  // The fill is opaque, so whatever lies under the scroll button does not show through.
  pDC->FillSolidRect(rc, pControl->GetPressed() ? ::GetSysColor(COLOR_3DLIGHT) : m_clrRibbonFace);
  pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
  const int cx = rc.CenterPoint().x, cy = rc.CenterPoint().y;
  const COLORREF clr = ::GetSysColor(COLOR_BTNTEXT);
  // The arrow is two pixels wide and four high around the centre. For a centre of (10, 10) the
  // left arrow has its tip at (9, 10) and its base at x 11, from y 8 to 12.
  if (bScrollLeft)
    FillTriangle(pDC, clr, CPoint(cx - 1, cy), CPoint(cx + 1, cy - 2), CPoint(cx + 1, cy + 2));
  else
    FillTriangle(pDC, clr, CPoint(cx - 1, cy - 2), CPoint(cx + 1, cy), CPoint(cx - 1, cy + 2));
}

void CXTPRibbonPlainPaintManager::FillMorePopupToolBar(CDC* pDC, CXTPCommandBar* pBar) {
  CRect rc;
  pBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, m_clrRibbonFace);
  pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
}

// Paints the background segment of a control in a grouped row: top and bottom lines for each
// segment, and full side lines only at the ends of the row, so that neighbours read as one box.
int CXTPRibbonPlainPaintManager::DrawControlGroupEntry(CDC* pDC, CXTPControl* pControl) {
  BOOL bLeft = FALSE, bRight = FALSE;
  if (!GetGroupEntrySides(pControl, bLeft, bRight)) return 0;
  const CRect rc = pControl->GetRect();
  // A segment needs at least two pixels each way for its opposite edges to be separate lines.
  if (rc.Width() < 2 || rc.Height() < 2) return 0;
  const COLORREF clrEdge = ::GetSysColor(COLOR_BTNSHADOW);
  pDC->FillSolidRect(rc, ::GetSysColor(COLOR_WINDOW));
  pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, clrEdge);
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clrEdge);
  if (bLeft) pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), clrEdge);
  if (bRight)
    pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), clrEdge);
  else if (rc.Height() > 4)
    pDC->FillSolidRect(rc.right - 1, rc.top + 2, 1, rc.Height() - 4, clrEdge);
  // The control still draws its own state over the segment.
  return 0;
}

void CXTPRibbonPlainPaintManager::FillSystemPopupBar(CDC* pDC, CXTPPopupBar* pPopup) {
  CRect rc;
  pPopup->GetClientRect(&rc);
  pDC->FillSolidRect(rc, m_clrRibbonFace);
  pDC->Draw3dRect(rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
  // The popup's own borders define the frame around the menu area. The inner rectangle is filled
  // second, in the menu colour, and gets a sunken edge that sets it off from the ribbon-coloured
  // frame.
  const CRect rcBorders = pPopup->GetBorders();
  CRect rcContent(rc.left + rcBorders.left, rc.top + rcBorders.top, rc.right - rcBorders.right,
                  rc.bottom - rcBorders.bottom);
  pDC->FillSolidRect(rcContent, ::GetSysColor(COLOR_MENU));
  pDC->Draw3dRect(rcContent, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

CSize CXTPRibbonPlainPaintManager::DrawSystemPopupBarButton(CDC* pDC, CXTPControl* pControl) {
  // Passes TRUE for drawing, so this call paints as well as returning the size; without a command
  // bar painter it does neither and the size is empty.
  return m_pPaintManager ? m_pPaintManager->DrawToolBarControl(pDC, pControl, TRUE) : CSize(0, 0);
}
