/*
 * Paints task panel captions, item selections and backgrounds in three flat looks, all built on
 * the Whidbey toolbox painter. RefreshMetrics loads the colours that the drawing methods read, so
 * it has to run before they do. DrawCaptionBackground paints a group's caption and ends in the
 * virtual DrawCaptionGlyph, whose result is the space left for the text. In the 2012 look and the
 * Office look derived from it, DrawItemCaption picks the text colour and DrawCaptionTextIn places
 * the text. Two kinds of focus are kept apart: the group the panel records as focused, and whether
 * the panel's window has the keyboard.
 */
#include "xtp/taskpanel/XTPTaskPanelVisualStudioTheme.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPWndRect.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"

namespace {

// The tree view's expand glyph: part and states.
constexpr int kVisualStudioTreeGlyph = 2;
constexpr int kVisualStudioGlyphClosed = 1;
constexpr int kVisualStudioGlyphOpened = 2;

// Compares against the panel's own record of its focused item and does not ask whether the window
// has the keyboard; HasPanelFocus does that. A disabled group or one outside a panel yields FALSE,
// so a TRUE result also proves that GetTaskPanel is not null.
BOOL VisualStudioGroupFocused(CXTPTaskPanelGroup* pGroup) {
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  return pPanel && pGroup->IsEnabled() && pPanel->m_pItemFocused == pGroup;
}

BOOL VisualStudioGroupHot(CXTPTaskPanelGroup* pGroup) {
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  return pPanel && pGroup->IsEnabled() && pPanel->m_pItemHot == pGroup;
}

}  // namespace

// --- Visual Studio 2010 ---------------------------------------------------------

CXTPTaskPanelVisualStudio2010Theme::CXTPTaskPanelVisualStudio2010Theme()
    : m_themeTree(new CXTPWinThemeWrapper()) {
  // These flags are set once here, while the colours wait for RefreshMetrics. The same goes for
  // m_themeTree: this object owns the wrapper from construction, but its theme data is opened in
  // RefreshMetrics.
  m_nHighlightStyle = 1;
  m_bBoldCaption = FALSE;
  m_bInvertDragRect = FALSE;
  m_bOfficeCaption = FALSE;
}

CXTPTaskPanelVisualStudio2010Theme::~CXTPTaskPanelVisualStudio2010Theme() { delete m_themeTree; }

void CXTPTaskPanelVisualStudio2010Theme::RefreshMetrics() {
  CXTPTaskPanelToolboxWhidbeyTheme::RefreshMetrics();
  // Both ends of the gradient are equal, which makes the background a solid white. It has to be
  // set before clrClientBack takes its value below.
  m_clrBackground.SetStandardValue(0xFFFFFF, 0xFFFFFF);
  m_groupNormal.clrHeadBack.SetStandardValue(0xF0F0F0, 0xF0F0F0);
  m_groupNormal.clrClientBack = m_clrBackground;
  m_clrHighlightBorder.SetStandardValue(0x65C3E5, 0x65C3E5);
  m_clrHighlightSelected.SetStandardValue(0xBBEFFF);
  m_clrHighlightHot.SetStandardValue(0xBBEFFF);
  m_clrHighlightPressed.SetStandardValue(0xBBEFFF);
  // Comes after the last change to m_groupNormal, so that special groups get the same colours as
  // normal ones.
  m_groupSpecial = m_groupNormal;
  // Drops the data of the previous refresh first. If nothing is opened below, DrawCaptionGlyph
  // finds no theme data and uses the Whidbey glyph.
  m_themeTree->CloseThemeData();
  if (XTPOSVersion().IsVistaOrLater()) {
    // A window is needed only to open the theme data. It has no size and no WS_VISIBLE, so it
    // never appears, and it can be destroyed at once because an open theme handle does not depend
    // on it.
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (hWnd) {
      // Has to precede the open, because OpenThemeData takes into account what SetWindowTheme has
      // attached to the window.
      m_themeTree->SetWindowTheme(hWnd);
      m_themeTree->OpenThemeData(hWnd, L"TREEVIEW");
      ::DestroyWindow(hWnd);
    }
  }
}

CRect CXTPTaskPanelVisualStudio2010Theme::DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  if (!VisualStudioGroupFocused(pGroup)) {
    XTPDrawHelpers()->FillGradient(pDC, &rc, GetGroupColors(pGroup)->clrHeadBack, FALSE);
    // A COLORREF holds blue in its high byte: 0xDFD4CE is red 0xCE, green 0xD4, blue 0xDF, a
    // bluish grey.
    pDC->Draw3dRect(&rc, 0xDFD4CE, 0xDFD4CE);
  } else if (XTPOSVersion().IsVistaOrLater()) {
    CXTPPaintManagerColorGradient grc;
    grc.SetStandardValue(0xEFFAFF, 0xCBF2FF);
    XTPDrawHelpers()->FillGradient(pDC, &rc, grc, FALSE);
    const COLORREF clrFrame = m_clrHighlightBorder.clrDark_.GetColor();
    pDC->Draw3dRect(&rc, clrFrame, clrFrame);
  } else {
    // Needs no null check, since this branch is reached only when VisualStudioGroupFocused has
    // found a panel.
    CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
    const COLORREF clrFill = pPanel->m_pItemHot == pGroup       ? m_clrHighlightPressed.GetColor()
                             : pPanel->m_pItemPressed == pGroup ? m_clrHighlightHot.GetColor()
                                                                : m_clrHighlightSelected.GetColor();
    pDC->FillSolidRect(&rc, clrFill);
    const COLORREF clrFrame = m_clrHighlightBorder.clrLight_.GetColor();
    pDC->Draw3dRect(&rc, clrFrame, clrFrame);
  }
  return DrawCaptionGlyph(pDC, pGroup, rc);
}

CRect CXTPTaskPanelVisualStudio2010Theme::DrawCaptionGlyph(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  // Asked at each paint, because visual styles can be off for the application while theme data is
  // still open.
  if (!m_themeTree->IsThemeDataOpen() || !m_themeTree->IsAppThemed())
    return CXTPTaskPanelToolboxWhidbeyTheme::DrawCaptionGlyph(pDC, pGroup, rc);
  // Centres a 16 by 16 glyph on the caption's height. For rc (0, 0, 200, 25) yCentre is 12 and the
  // glyph covers (1, 4, 17, 20); the text is then left (16, 0, 200, 23).
  const int yCentre = (rc.top + rc.bottom) / 2;
  const CRect rcGlyph(rc.left + 1, yCentre - 8, rc.left + 17, yCentre + 8);
  m_themeTree->DrawThemeBackground(pDC->GetSafeHdc(), kVisualStudioTreeGlyph,
                                   pGroup->IsExpanded() ? kVisualStudioGlyphOpened : kVisualStudioGlyphClosed,
                                   &rcGlyph, nullptr);
  rc.left += 16;
  rc.bottom -= 2;
  return rc;
}

// --- Visual Studio 2012 ---------------------------------------------------------

CXTPTaskPanelVisualStudio2012Theme::CXTPTaskPanelVisualStudio2012Theme(BOOL bLight) : m_bLight(bLight) {
  m_nHighlightStyle = 1;
  m_bBoldCaption = FALSE;
  m_bInvertDragRect = FALSE;
  m_bOfficeCaption = FALSE;
}

CXTPTaskPanelVisualStudio2012Theme::~CXTPTaskPanelVisualStudio2012Theme() = default;

void CXTPTaskPanelVisualStudio2012Theme::RefreshMetrics() {
  CXTPTaskPanelToolboxWhidbeyTheme::RefreshMetrics();
  m_rcItemOuterMargins = CRect(23, 2, 2, 2);
  // m_bLight is read only here, so a change to it shows after the next RefreshMetrics.
  const BOOL l = m_bLight;
  m_clrBackground.SetStandardValue(l ? 0xF6F6F6 : 0x262525, l ? 0xF6F6F6 : 0x262525);
  m_clrHighlightHot.SetStandardValue(l ? 0xFEFEFE : 0x404040);
  m_clrInactiveSelection.SetStandardValue(l ? 0xDBCECC : 0x463F3F);
  m_clrText.SetStandardValue(l ? 0x000000 : 0xF1F1F1);
  m_clrTextSelected.SetStandardValue(0xFFFFFF);
  m_clrTextSelectedNoFocus.SetStandardValue(l ? 0x000000 : 0xFFFFFF);
  m_clrGlyph.SetStandardValue(l ? 0x1E1E1E : 0xF1F1F1);
  m_clrGlyphFocused.SetStandardValue(0xFFFFFF);
  m_clrGlyphHot.SetStandardValue(0xCC7A00);
  m_clrHighlightSelected.SetStandardValue(0xFF9933);
  m_groupNormal.clrHeadBack = m_clrBackground;
  m_groupNormal.clrClientBack = m_clrBackground;
  // Read back after the selection colour is set, so that border and pressed colour match it. A
  // derived theme that changes the selection colour later must set those two again, as Office 2013
  // does.
  const COLORREF clrSelected = m_clrHighlightSelected.GetColor();
  m_clrHighlightBorder.SetStandardValue(clrSelected, clrSelected);
  m_clrHighlightPressed.SetStandardValue(clrSelected);
  m_groupSpecial = m_groupNormal;
}

void CXTPTaskPanelVisualStudio2012Theme::FillFramed(CDC* pDC, const CRect& rc, COLORREF clr) {
  pDC->FillSolidRect(&rc, clr);
  pDC->Draw3dRect(&rc, clr, clr);
}

// TRUE only when the panel's own window has the keyboard; focus in a child control does not count.
// The handle is tested first because GetFocus can return null, which would otherwise equal the
// null handle of a panel without a window.
BOOL CXTPTaskPanelVisualStudio2012Theme::HasPanelFocus(CXTPTaskPanelItem* pItem) const {
  CXTPTaskPanel* pPanel = pItem ? pItem->GetTaskPanel() : nullptr;
  return pPanel && pPanel->GetSafeHwnd() && ::GetFocus() == pPanel->GetSafeHwnd();
}

void CXTPTaskPanelVisualStudio2012Theme::FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) {
  CRect rc = pTaskPanel->GetSafeHwnd() ? CRect(CXTPClientRect(pTaskPanel)) : CRect(0, 0, 0, 0);
  rc.top = 0;
  // Covers the larger of the window and the height the panel reports: with a 600 pixel window and
  // a GetClientHeight of 2000, the fill runs down to 2000.
  rc.bottom = std::max<LONG>(rc.bottom, pTaskPanel->GetClientHeight());
  FillFramed(pDC, rc, m_clrBackground.clrDark_.GetColor());
}

void CXTPTaskPanelVisualStudio2012Theme::FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  FillFramed(pDC, rc, GetGroupColors(pGroup)->clrClientBack.clrDark_.GetColor());
}

void CXTPTaskPanelVisualStudio2012Theme::DrawItemSelection(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc) {
  const BOOL bSelected = pItem->IsItemSelected();
  // Plain hovering only. A hot item that is also selected falls through to the focus test below,
  // and a pressed one that is not selected goes to the base class.
  if (pItem->IsEnabled() && pItem->IsItemHot() && !bSelected && !pItem->IsItemPressed()) {
    FillFramed(pDC, rc, m_clrHighlightHot.GetColor());
    return;
  }
  if (bSelected && !HasPanelFocus(pItem)) {
    FillFramed(pDC, rc, m_clrInactiveSelection.GetColor());
    return;
  }
  CXTPTaskPanelToolboxWhidbeyTheme::DrawItemSelection(pDC, pItem, rc);
}

CRect CXTPTaskPanelVisualStudio2012Theme::DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  // An unfocused caption gets no fill, so what is already on the DC shows through. A focused one
  // is filled in the active or inactive selection colour, depending on the keyboard focus.
  if (VisualStudioGroupFocused(pGroup))
    FillFramed(pDC, rc, HasPanelFocus(pGroup) ? m_clrHighlightSelected.GetColor() : m_clrInactiveSelection.GetColor());
  return DrawCaptionGlyph(pDC, pGroup, rc);
}

CXTPPaintManagerColor CXTPTaskPanelVisualStudio2012Theme::GetCaptionGlyphColor(CXTPTaskPanelGroup* pGroup,
                                                                               BOOL* pbFilled) {
  const BOOL bFocused = VisualStudioGroupFocused(pGroup);
  const BOOL bHot = VisualStudioGroupHot(pGroup);
  // Expanded is normally filled and collapsed hollow; being hot and focused at once inverts
  // either. An expanded group that is only hot stays filled. pbFilled may be null.
  if (pbFilled) *pbFilled = pGroup->IsExpanded() ? !(bHot && bFocused) : (bHot && bFocused);
  if (bFocused) return m_clrGlyphFocused;
  if (bHot) return m_clrGlyphHot;
  return m_clrGlyph;
}

CRect CXTPTaskPanelVisualStudio2012Theme::DrawCaptionGlyph(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  BOOL bFilled = FALSE;
  // A virtual call, through which Office 2013 changes colour and fill while sharing the triangles
  // below.
  const COLORREF clr = GetCaptionGlyphColor(pGroup, &bFilled).GetColor();
  // With rc.left 0, top 0 and bottom 25, y0 is 2. Expanded gives (8,15), (14,15), (14,9), a right
  // angle at the lower right; collapsed gives (9,7), (9,17), (14,12), pointing right.
  const int x = rc.left, y0 = (rc.top + rc.bottom) / 2 - 10;
  POINT pts[3];
  if (pGroup->IsExpanded()) {
    pts[0] = {x + 8, y0 + 13};
    pts[1] = {x + 14, y0 + 13};
    pts[2] = {x + 14, y0 + 7};
  } else {
    pts[0] = {x + 9, y0 + 5};
    pts[1] = {x + 9, y0 + 15};
    pts[2] = {x + 14, y0 + 10};
  }
  CXTPPenDC pen(pDC->GetSafeHdc(), clr);
  HGDIOBJ hBrush = bFilled ? static_cast<HGDIOBJ>(::CreateSolidBrush(clr)) : ::GetStockObject(HOLLOW_BRUSH);
  HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), hBrush);
  ::Polygon(pDC->GetSafeHdc(), pts, 3);
  ::SelectObject(pDC->GetSafeHdc(), hOld);
  // Only the solid brush was created here; the hollow one is a stock object. The deletion follows
  // the reselection of hOld, because GDI does not delete a brush that is still selected into a DC.
  if (bFilled) ::DeleteObject(hBrush);
  rc.left += 20;
  return rc;
}

void CXTPTaskPanelVisualStudio2012Theme::DrawCaptionTextIn(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc,
                                                           UINT nFormat) {
  pDC->SetBkMode(TRANSPARENT);
  // Centring is done by hand because DT_VCENTER works only with DT_SINGLELINE. The ellipsis flag
  // is left out of the measuring but kept for the drawing.
  const UINT nCalcFormat = nFormat & ~(DT_VCENTER | DT_END_ELLIPSIS);
  CRect rcCalc = rc;
  const CSize sz = pItem->GetCaptionTextSize(pDC, rcCalc, nCalcFormat);
  CRect rcText(rc.left, rc.top, rc.right, rc.top + sz.cy);
  // A text 13 high in a caption 25 high moves down by 6.
  rcText.OffsetRect(0, (rc.Height() - sz.cy) / 2);
  pItem->DrawCaptionText(pDC, rcText, nFormat & ~DT_VCENTER);
  int nLeft = rcText.left;
  // Narrows the remembered rectangle to the text itself: a centred text 60 wide in a width of 200
  // is recorded from 70 to 130, relative to rc.left.
  if (nFormat & DT_CENTER) nLeft = rcText.left + (rcText.Width() - sz.cx) / 2;
  pItem->m_rcText = CRect(nLeft, rcText.top, std::min<int>(rcText.right, nLeft + sz.cx), rcText.bottom);
  pItem->m_nTextFormat = nFormat;
}

void CXTPTaskPanelVisualStudio2012Theme::DrawItemCaption(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc,
                                                         UINT nFormat) {
  BOOL bSelected;
  // IsGroup decides which cast is valid. A group counts as selected when it is the panel's focused
  // item, matching the fill in DrawCaptionBackground.
  if (pItem->IsGroup())
    bSelected = VisualStudioGroupFocused(static_cast<CXTPTaskPanelGroup*>(pItem));
  else
    bSelected = static_cast<CXTPTaskPanelGroupItem*>(pItem)->IsItemSelected();
  const COLORREF clr = !bSelected           ? m_clrText.GetColor()
                       : HasPanelFocus(pItem) ? m_clrTextSelected.GetColor()
                                              : m_clrTextSelectedNoFocus.GetColor();
  pDC->SetTextColor(clr);
  DrawCaptionTextIn(pDC, pItem, rc, nFormat);
}

// --- Office 2013 ------------------------------------------------------------------

CXTPTaskPanelOffice2013Theme::CXTPTaskPanelOffice2013Theme() : CXTPTaskPanelVisualStudio2012Theme(TRUE) {}

void CXTPTaskPanelOffice2013Theme::RefreshMetrics() {
  CXTPTaskPanelVisualStudio2012Theme::RefreshMetrics();
  m_rcGroupOuterMargins.top = m_rcGroupOuterMargins.bottom = 5;
  m_rcControlItemMargins.top = m_rcControlItemMargins.bottom = 1;
  m_clrBackground.SetStandardValue(0xF8F8F8, 0xF8F8F8);
  m_clrHighlightSelected.SetStandardValue(0xE1E1E1);
  m_clrHighlightHot.SetStandardValue(0xF7E6CD);
  m_clrInactiveSelection.SetStandardValue(0xE1E1E1);
  m_clrText.SetStandardValue(0x444444);
  m_clrTextSelected.SetStandardValue(0x262626);
  m_clrTextSelectedNoFocus.SetStandardValue(0x444444);
  m_clrGlyph.SetStandardValue(0x888683);
  m_clrGlyphHot.SetStandardValue(0xD48D2A);
  m_clrGlyphFocused.SetStandardValue(0xD48D2A);
  m_groupNormal.clrHeadBack = m_clrBackground;
  m_groupNormal.clrClientBack = m_clrBackground;
  // Border and pressed colour still hold the 2012 selection colour that the base call copied, so
  // they are set again here, as are the group colours above.
  m_clrHighlightBorder.SetStandardValue(0xE1E1E1, 0xE1E1E1);
  m_clrHighlightPressed.SetStandardValue(0xE1E1E1);
  m_groupSpecial = m_groupNormal;
}

CRect CXTPTaskPanelOffice2013Theme::DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  // Hovering alone fills the caption in this look; a focused group gets no fill.
  if (VisualStudioGroupHot(pGroup)) FillFramed(pDC, rc, m_clrHighlightHot.GetColor());
  return DrawCaptionGlyph(pDC, pGroup, rc);
}

CXTPPaintManagerColor CXTPTaskPanelOffice2013Theme::GetCaptionGlyphColor(CXTPTaskPanelGroup* pGroup,
                                                                         BOOL* pbFilled) {
  const BOOL bHot = VisualStudioGroupHot(pGroup);
  const BOOL bExpanded = pGroup->IsExpanded();
  // Focus plays no part here: a collapsed group's glyph is hollow until the mouse is over it, and
  // an expanded one is always filled.
  if (pbFilled) *pbFilled = bExpanded || bHot;
  if (bHot) return m_clrGlyphHot;
  return bExpanded ? m_clrText : m_clrGlyph;
}

void CXTPTaskPanelOffice2013Theme::DrawItemCaption(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc, UINT nFormat) {
  // Groups never count as selected here, so their captions keep the normal text colour and font.
  const BOOL bSelected = !pItem->IsGroup() && static_cast<CXTPTaskPanelGroupItem*>(pItem)->IsItemSelected();
  pDC->SetTextColor(bSelected ? m_clrTextSelected.GetColor() : m_clrText.GetColor());
  if (bSelected) {
    // The bold font has to be in place before DrawCaptionTextIn, which measures as well as draws;
    // otherwise m_rcText would be sized for the wrong font.
    CXTPFontDC font(pDC, &m_fntItemBold);
    DrawCaptionTextIn(pDC, pItem, rc, nFormat);
    return;
  }
  DrawCaptionTextIn(pDC, pItem, rc, nFormat);
}
