/*
 * Paints the ribbon from markup parts: LoadParts reads one part per file from an archive, and the
 * Draw and Fill methods choose a part by state and render it into a rectangle. Text, images and
 * small glyphs are added on top with GDI or through the paint manager. The parts are shared by all
 * controls of a kind, so captions and colours are set just before each rendering. A missing part
 * or an index of -1 draws nothing, which the selection methods use for states without a picture.
 * Sizes and system colours come from RefreshMetrics.
 */
#include "xtp/ribbon/XTPRibbonMarkupTheme.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

namespace {

// The position in the table is the part number used by GetPart and DrawPart, so the order has to
// follow the xtpRibbonPart constants. Each selected tab takes three places in a row: plain,
// focused, highlighted.
const LPCWSTR kPartFiles[xtpRibbonPartCount] = {
    L"RibbonFrameCaptionActive.xaml",
    L"RibbonFrameCaptionInactive.xaml",
    L"RibbonFrameSystemButtonNormal.xaml",
    L"RibbonFrameSystemButtonPopuped.xaml",
    L"RibbonFrameSystemButtonSelected.xaml",
    L"RibbonGroupControlEntry.xaml",
    L"RibbonGroupControlEntryLeft.xaml",
    L"RibbonGroupControlEntryLeftRight.xaml",
    L"RibbonGroupControlEntryRight.xaml",
    L"RibbonGroupRect.xaml",
    L"RibbonScrollButtonLeft.xaml",
    L"RibbonScrollButtonRight.xaml",
    L"RibbonTabHighlighted.xaml",
    L"RibbonTabSelected.xaml",
    L"RibbonTabSelectedFocused.xaml",
    L"RibbonTabSelectedHighlighted.xaml",
    L"RibbonContextTabBlue.xaml",
    L"RibbonContextTabCyan.xaml",
    L"RibbonContextTabGreen.xaml",
    L"RibbonContextTabOrange.xaml",
    L"RibbonContextTabPurple.xaml",
    L"RibbonContextTabRed.xaml",
    L"RibbonContextTabYellow.xaml",
    L"RibbonTabSelectedBlue.xaml",
    L"RibbonTabSelectedFocusedBlue.xaml",
    L"RibbonTabSelectedHighlightedBlue.xaml",
    L"RibbonTabSelectedCyan.xaml",
    L"RibbonTabSelectedFocusedCyan.xaml",
    L"RibbonTabSelectedHighlightedCyan.xaml",
    L"RibbonTabSelectedGreen.xaml",
    L"RibbonTabSelectedFocusedGreen.xaml",
    L"RibbonTabSelectedHighlightedGreen.xaml",
    L"RibbonTabSelectedOrange.xaml",
    L"RibbonTabSelectedFocusedOrange.xaml",
    L"RibbonTabSelectedHighlightedOrange.xaml",
    L"RibbonTabSelectedPurple.xaml",
    L"RibbonTabSelectedFocusedPurple.xaml",
    L"RibbonTabSelectedHighlightedPurple.xaml",
    L"RibbonTabSelectedRed.xaml",
    L"RibbonTabSelectedFocusedRed.xaml",
    L"RibbonTabSelectedHighlightedRed.xaml",
    L"RibbonTabSelectedYellow.xaml",
    L"RibbonTabSelectedFocusedYellow.xaml",
    L"RibbonTabSelectedHighlightedYellow.xaml",
};

// Loaded by position into m_pSystemMenuParts, so the order has to match the kSystemMenu indexes
// used by DrawSystemButton.
const LPCWSTR kSystemMenuFiles[] = {L"RibbonFrameSystemMenuNormal.xaml",
                                    L"RibbonFrameSystemMenuSelected.xaml",
                                    L"RibbonFrameSystemMenuPopuped.xaml"};
// Loaded by position into m_pGroupParts; DrawGroup and the popup methods pick from it by the
// kGroup indexes.
const LPCWSTR kGroupFiles[] = {L"RibbonGroupNormal.xaml",       L"RibbonGroupHighlighted.xaml",
                               L"RibbonGroupPopupNormal.xaml",  L"RibbonGroupPopupPopuped.xaml",
                               L"RibbonGroupPopupSelected.xaml", L"RibbonGroupPopupToolBar.xaml"};

// Header part and first selected part of context colours 1 (blue) .. 7
// (orange); the focused and hot parts follow the selected one.
struct ContextParts {
  // -1 for a tab without a context header.
  int nHeader;
  // The focused part is this plus 1, the hot one plus 2.
  int nSelected;
};
// Indexed by context colour, whose order differs from that of the file table. Colour 2 has header
// 22 (yellow) and selected parts 41 to 43; entry 0 serves tabs without a context colour.
const ContextParts kContextParts[8] = {{-1, 13}, {16, 23}, {22, 41}, {18, 29},
                                       {21, 38}, {20, 35}, {17, 26}, {19, 32}};

void MarkupFillTriangle(CDC* pDC, COLORREF clr, CPoint a, CPoint b, CPoint c) {
  CXTPPaintManager::FillTriangle(pDC, clr, a, b, c);
}

// A line of solid pixels from a to b, its end point left out as LineTo does.
void MarkupLine(CDC* pDC, int x0, int y0, int x1, int y1) {
  // Leaves the current position at the end point, so a following LineTo continues the stroke round
  // a corner.
  pDC->MoveTo(x0, y0);
  pDC->LineTo(x1, y1);
}

CXTPCommandBarsFrameHook* MarkupFrameHookOf(CXTPRibbonBar* pRibbonBar) {
  return pRibbonBar ? pRibbonBar->GetFrameHook() : nullptr;
}

// Gives 0 when there is no frame painter or hook, so callers can add it unconditionally.
int MarkupFrameTopBorder(CXTPPaintManager* pPaintManager, CXTPCommandBarsFrameHook* pHook) {
  CXTPFramePaintManager* pFrame = pPaintManager ? pPaintManager->GetFramePaintManager() : nullptr;
  return pFrame && pHook ? pFrame->CalcFrameBorder(pHook).top : 0;
}

}  // namespace

CXTPRibbonMarkupTheme::CXTPRibbonMarkupTheme(CXTPPaintManager* pPaintManager)
    : CXTPRibbonPaintManager(pPaintManager),
      m_pMarkupContext(new CXTPMarkupContext()) {
  // The parts draw with GDI: through GDI+ a ribbon paints many times slower.
  m_pMarkupContext->m_bEnableGdiPlus = FALSE;
}

// Everything loaded with m_pMarkupContext is destroyed before the theme gives up its reference to
// it.
CXTPRibbonMarkupTheme::~CXTPRibbonMarkupTheme() {
  for (auto*& p : m_pSystemMenuParts) {
    delete p;
    p = nullptr;
  }
  for (auto*& p : m_pGroupParts) {
    delete p;
    p = nullptr;
  }
  // The parts' elements go before the context they were parsed in.
  for (auto& part : m_parts) part.Clear();
  // These three were loaded with the context handed to LoadParts, which is not released here.
  m_partSystemPopupEntry.Clear();
  m_partSystemPopupButtonNormal.Clear();
  m_partSystemPopupButtonSelected.Clear();
  if (m_pMarkupContext) m_pMarkupContext->Release();
  m_pMarkupContext = nullptr;
}

LPCWSTR CXTPRibbonMarkupTheme::GetPartFileName(int nPart) {
  return nPart >= 0 && nPart < xtpRibbonPartCount ? kPartFiles[nPart] : nullptr;
}

CXTPMarkupThemePart* CXTPRibbonMarkupTheme::GetPart(int nPart) {
  return nPart >= 0 && nPart < xtpRibbonPartCount ? &m_parts[nPart] : nullptr;
}

int CXTPRibbonMarkupTheme::GetContextHeaderPart(int nContextColor) {
  return nContextColor >= 1 && nContextColor <= 7 ? kContextParts[nContextColor].nHeader : -1;
}

// An unselected tab has a picture only when hot; otherwise -1. For selected tabs focus wins over
// hot, and a colour outside 1..7 counts as none. Colour 3 with focus gives 29 + 1 = 30, the
// focused green tab.
int CXTPRibbonMarkupTheme::GetTabPart(int nContextColor, BOOL bSelected, BOOL bFocused,
                                      BOOL bHot) {
  if (!bSelected) return bHot ? xtpRibbonPartTabHighlighted : -1;
  const int nColor = nContextColor >= 1 && nContextColor <= 7 ? nContextColor : 0;
  const int nFirst = kContextParts[nColor].nSelected;
  return bFocused ? nFirst + 1 : bHot ? nFirst + 2 : nFirst;
}

void CXTPRibbonMarkupTheme::LoadParts(unzFile hZip, CXTPMarkupContext* pPopupContext) {
  // The flag is set before the first file is read, so loading is tried once only; later calls do
  // nothing, even with another archive.
  if (m_bPartsLoaded) return;
  m_bPartsLoaded = TRUE;
  for (int i = 0; i < xtpRibbonPartCount; ++i) m_parts[i].LoadPart(hZip, kPartFiles[i], m_pMarkupContext);
  // The objects have to exist before the loops below load their files into them.
  for (auto*& p : m_pSystemMenuParts) p = new CXTPRibbonMarkupThemePartSystemMenu();
  for (auto*& p : m_pGroupParts) p = new CXTPRibbonMarkupThemePartGroup();
  m_partSystemPopupEntry.LoadPart(hZip, L"SystemPopupBarEntry.xaml", pPopupContext);
  m_partSystemPopupButtonNormal.LoadPart(hZip, L"SystemPopupBarButtonNormal.xaml", pPopupContext);
  m_partSystemPopupButtonSelected.LoadPart(hZip, L"SystemPopupBarButtonSelected.xaml",
                                           pPopupContext);
  for (int i = 0; i < kSystemMenuParts; ++i)
    m_pSystemMenuParts[i]->LoadPart(hZip, kSystemMenuFiles[i], m_pMarkupContext);
  for (int i = 0; i < kGroupParts; ++i)
    m_pGroupParts[i]->LoadPart(hZip, kGroupFiles[i], m_pMarkupContext);
}

// Accepts null, so callers can pass the result of GetPart unchecked.
void CXTPRibbonMarkupTheme::RenderPart(CXTPMarkupThemePart* pPart, CDC* pDC, CRect rc) {
  if (pPart) pPart->Render(pDC, rc);
}

void CXTPRibbonMarkupTheme::DrawPart(CDC* pDC, int nPart, CRect rc) {
  RenderPart(GetPart(nPart), pDC, rc);
}

// Parses the text on every call and releases the element again; text that does not parse draws
// nothing.
void CXTPRibbonMarkupTheme::RenderMarkupText(CDC* pDC, LPCWSTR lpszMarkup, CRect rc) {
  CXTPMarkupUIElement* pElement = XTPMarkupParse(m_pMarkupContext, lpszMarkup);
  if (!pElement) return;
  // These texts are small translucent shapes, which only GDI+ blends.
  const BOOL bGdiPlus = m_pMarkupContext->m_bEnableGdiPlus;
  m_pMarkupContext->m_bEnableGdiPlus = TRUE;
  if (pDC) XTPMarkupRender(pElement, pDC->GetSafeHdc(), &rc);
  // The context is shared with the ribbon parts, so the setting goes back to its former value
  // before anything else is rendered.
  m_pMarkupContext->m_bEnableGdiPlus = bGdiPlus;
  XTPMarkupRelease(pElement);
}

// Falls back to the system's button text colour without a tab painter or colour set.
COLORREF CXTPRibbonMarkupTheme::GetTabTextColor() const {
  CXTPTabPaintManagerColorSet* pSet = m_pTabPaintManager ? m_pTabPaintManager->GetColorSet() : nullptr;
  return pSet ? pSet->m_clrButtonText.GetColor() : ::GetSysColor(COLOR_BTNTEXT);
}

void CXTPRibbonMarkupTheme::RefreshMetrics() {
  // The base class goes first, so the values below win over those it sets.
  CXTPRibbonPaintManager::RefreshMetrics();
  m_clrRibbonFace = ::GetSysColor(COLOR_BTNFACE);
  m_clrMinimizedFrameEdgeShadow = ::GetSysColor(COLOR_BTNSHADOW);
  m_clrMinimizedFrameEdgeHighLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  m_clrGroupCaption = ::GetSysColor(COLOR_BTNTEXT);
  m_clrRibbonGroupCaptionText = m_clrGroupCaption;
  if (CXTPTabPaintManagerColorSet* pSet =
          m_pTabPaintManager ? m_pTabPaintManager->GetColorSet() : nullptr) {
    // Normal, selected and highlighted tabs share one text colour; their state shows in the
    // background part alone.
    pSet->m_clrButtonText.SetStandardValue(m_clrGroupCaption);
    pSet->m_clrSelectedText.SetStandardValue(m_clrGroupCaption);
    pSet->m_clrHighlightText.SetStandardValue(m_clrGroupCaption);
  }
  m_clrMenuEtchedShadow = ::GetSysColor(COLOR_BTNSHADOW);
  m_clrMenuEtchedHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  // With the 5 that CXTPRibbonGroups::Layout adds to each group, this makes the step of 7 that
  // ReduceGroups counts between groups.
  m_nGroupSpacing = 2;
  m_bFlatFrame = FALSE;
}

void CXTPRibbonMarkupTheme::FillRibbonBar(CDC* pDC, CXTPRibbonBar* pRibbonBar) {
  CRect rc;
  pRibbonBar->GetClientRect(&rc);
  // With a themed frame the caption lies inside the client area and is painted separately, so the
  // fill starts below it, and with DWM below the frame's top border as well.
  if (pRibbonBar->IsFrameThemeEnabled()) {
    CXTPCommandBarsFrameHook* pHook = MarkupFrameHookOf(pRibbonBar);
    if (pHook && pHook->IsDwmEnabled()) rc.top += MarkupFrameTopBorder(m_pPaintManager, pHook);
    rc.top += GetCaptionHeight(pRibbonBar);
  }
  const int nTabs = pRibbonBar->GetTabsHeight();
  pDC->FillSolidRect(rc.left, rc.top, rc.Width(), nTabs, m_clrRibbonFace);
  pDC->FillSolidRect(rc.left, rc.top + nTabs, rc.Width(), rc.bottom - rc.top - nTabs,
                     m_clrRibbonFace);
  if (pRibbonBar->IsQuickAccessBelow()) {
    const COLORREF clr = ::GetSysColor(COLOR_BTNSHADOW);
    pDC->Draw3dRect(pRibbonBar->m_rcQuickAccess, clr, clr);
  }
  const BOOL bGroupsShown = pRibbonBar->m_bGroupsVisible && pRibbonBar->GetSelectedTab() &&
                            !pRibbonBar->IsRibbonMinimized();
  // The closing edge is drawn only when the tabs are the lowest thing on the bar: a shadow line
  // with a highlight line beneath it in the last two pixel rows.
  if (bGroupsShown || pRibbonBar->IsQuickAccessBelow()) return;
  pDC->FillSolidRect(rc.left, rc.bottom - 2, rc.Width(), 1, m_clrMinimizedFrameEdgeShadow);
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, m_clrMinimizedFrameEdgeHighLight);
}

void CXTPRibbonMarkupTheme::FillGroupsArea(CDC* pDC, CXTPRibbonTab*, CRect rcGroups) {
  DrawPart(pDC, xtpRibbonPartGroupRect, rcGroups);
}

void CXTPRibbonMarkupTheme::DrawGroup(CDC* pDC, CXTPRibbonGroup* pGroup) {
  // A reduced group shows as a popup button, painted by DrawGroupPopupButton.
  if (pGroup->IsReduced()) return;
  CString strCaption = pGroup->GetCaption();
  CXTPDrawHelpers::RemoveAmpersands(strCaption);
  CXTPRibbonMarkupThemePartGroup* pPart =
      m_pGroupParts[pGroup->IsHighlighted() ? kGroupHighlighted : kGroupNormal];
  if (!pPart) return;
  // One part object serves all groups in the same state, so text and colour have to be set before
  // every rendering or the previous group's caption would appear.
  pPart->SetCaptionText(strCaption);
  pPart->SetCaptionColor(m_clrGroupCaption);
  pPart->Render(pDC, pGroup->GetRect());
}

// Measures with bDraw FALSE and paints with TRUE. A control outside a ribbon group is handled as
// an ordinary toolbar control.
CSize CXTPRibbonMarkupTheme::DrawGroupPopupButton(CDC* pDC, CXTPControl* pControl, BOOL bDraw) {
  CXTPPaintManager* pPaintManager = m_pPaintManager;
  if (!pPaintManager) return CSize(0, 0);
  if (!pControl->m_pRibbonGroup) {
    if (bDraw) pPaintManager->DrawControlStateBackground(pDC, pControl);
    return pPaintManager->DrawToolBarControl(pDC, pControl, bDraw);
  }
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  const BOOL bOpen = pPopup && pPopup->IsPopupOpen();
  const CRect rc = pControl->GetRect();
  if (bDraw) {
    // An open popup outranks the selection.
    const int nPart = bOpen                     ? kGroupPopupPopuped
                      : pControl->GetSelected() ? kGroupPopupSelected
                                                : kGroupPopupNormal;
    RenderPart(m_pGroupParts[nPart], pDC, rc);
  }
  const int T = pPaintManager->GetTextHeight();
  const int K = pPaintManager->m_nEditHeight;
  // At text height 13 the formula gives 23, so the minimum of 42 applies; at 24 it gives 45. The
  // height is three rows of at least 22.
  const int W = std::max(2 * T - 3, 42);
  const int H = std::max(K, 22) * 3;
  const int h = K > 0 ? T : std::max(T + 3, 22);
  const int Y = 2 * h - 17;
  // A layout measures many of these in the font the DC holds already.
  CXTPFontDC font(pDC, pPaintManager->GetControlFont(pControl));
  CSize szResult(W, H);
  if (bDraw) {
    if (CXTPImageManagerIcon* pImage = pControl->GetImage(0)) {
      const CSize sz(pImage->GetWidth(), pImage->GetHeight());
      // Icons narrower than 20 sit 9 pixels below the top, larger ones 4, which leaves big
      // pictures more room above the text.
      const CPoint pt(rc.CenterPoint().x - sz.cx / 2, rc.top + (sz.cx < 20 ? 9 : 4));
      pPaintManager->DrawControlImage(pDC, pt, sz, pImage, pControl->GetSelected(),
                                      pControl->GetPressed(), pControl->GetEnabled(), FALSE,
                                      bOpen, FALSE);
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pPaintManager->GetControlStateTextColor(pControl));
    // The text box is placed upwards from the bottom edge, clear of the caption height and 2 more
    // pixels.
    const int nBottom = rc.bottom - m_nGroupCaptionHeight - 2;
    pPaintManager->DrawControlTextTwoLines(pDC, pControl, TRUE, FALSE, TRUE,
                                           CRect(rc.left, nBottom - Y, rc.right, nBottom));
  } else {
    const CSize szText =
        pPaintManager->DrawControlTextTwoLines(pDC, pControl, FALSE, FALSE, TRUE, CRect(0, 0, 0, 0));
    // Only measuring widens the button for its text: a text of 60 gives 65, one of 30 stays at the
    // minimum.
    szResult.cx = std::max<int>(W, szText.cx + 5);
  }
  return szResult;
}

CSize CXTPRibbonMarkupTheme::DrawGroupOptionButton(CDC* pDC, CXTPControl* pControl, BOOL bDraw) {
  // The size is fixed, so measuring works without a device context.
  if (!bDraw || !pDC) return CSize(15, 14);
  const CRect rc = pControl->GetRect();
  if (m_pPaintManager)
    m_pPaintManager->DrawStateBackground(pDC, rc, pControl->GetSelected(), pControl->GetPressed(),
                                         TRUE, FALSE, FALSE, 1, 0);
  // Centres the glyph: in a rectangle of 15 by 14 at the origin it starts at (4, 3).
  const int x0 = (rc.left + rc.right - 6) / 2, y0 = (rc.top + rc.bottom - 8) / 2;
  CPen pen(PS_SOLID, 1, m_clrGroupOptionGlyph);
  CPen* pOldPen = pDC->SelectObject(&pen);
  MarkupLine(pDC, x0, y0 + 5, x0, y0);
  // Continues from where MarkupLine stopped, which forms the corner of the bracket.
  pDC->LineTo(x0 + 6, y0);
  MarkupLine(pDC, x0 + 3, y0 + 3, x0 + 7, y0 + 7);
  MarkupFillTriangle(pDC, m_clrGroupOptionGlyph, CPoint(x0 + 3, y0 + 6), CPoint(x0 + 6, y0 + 3),
               CPoint(x0 + 6, y0 + 6));
  CPen penWhite(PS_SOLID, 1, RGB(255, 255, 255));
  // The white strokes run one pixel beside the dark ones and give the glyph a light edge; drawn
  // first, they would be partly covered.
  pDC->SelectObject(&penWhite);
  MarkupLine(pDC, x0 + 1, y0 + 5, x0 + 1, y0 + 1);
  pDC->LineTo(x0 + 6, y0 + 1);
  MarkupLine(pDC, x0 + 4, y0 + 7, x0 + 7, y0 + 7);
  pDC->LineTo(x0 + 7, y0 + 2);
  pDC->SetPixel(x0 + 4, y0 + 3, RGB(255, 255, 255));
  // The old pen has to be back in the device context before the two local pens are destroyed at
  // the end of the method.
  pDC->SelectObject(pOldPen);
  return CSize(15, 14);
}

void CXTPRibbonMarkupTheme::DrawContextHeaders(CDC* pDC, CXTPRibbonBar* pRibbonBar,
                                               CXTPRibbonTabContextHeaders* pHeaders) {
  if (!pHeaders) return;
  CFont* pFont = m_pTabPaintManager ? m_pTabPaintManager->GetFont() : nullptr;
  // pOld stays null when no usable font was selected, and then nothing is restored at the end.
  CFont* pOld = pFont && pFont->GetSafeHandle() ? pDC->SelectObject(pFont) : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(GetTabTextColor());
  CXTPCommandBarsFrameHook* pHook = MarkupFrameHookOf(pRibbonBar);
  const BOOL bGlass = pHook && pHook->IsDwmEnabled();
  for (int i = 0; i < pHeaders->GetCount(); ++i) {
    CXTPRibbonTabContextHeader* pHeader = pHeaders->GetAt(i);
    const CRect rcHeader = pHeader->m_rcHeader;
    // A colour without a header part gives -1, which leaves the background out but still draws the
    // caption.
    DrawPart(pDC, GetContextHeaderPart(pHeader->m_nColor), rcHeader);
    CRect rcText = rcHeader;
    rcText.top += pHook ? MarkupFrameTopBorder(m_pPaintManager, pHook) - 2 : -2;
    // Without glass, DrawText centres the caption and shortens it with an ellipsis.
    if (!bGlass) {
      pDC->DrawText(pHeader->m_strCaption, rcText,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
      continue;
    }
    // On glass the text is centred by hand, because plain GDI text carries no alpha there. A
    // header 100 wide at 200 with text of 60 gives 220 to 280; text of 120 is limited to 90, from
    // 205 to 295. pHook is not null here, since bGlass depends on it.
    const int w = std::min<int>(pDC->GetTextExtent(pHeader->m_strCaption).cx, rcHeader.Width() - 10);
    rcText.left = rcHeader.left + rcHeader.Width() / 2 - w / 2;
    rcText.right = rcText.left + w;
    DrawCaptionTextOnGlass(pDC, pHeader->m_strCaption, pRibbonBar->GetSite(),
                           pHook->IsFrameActive(), rcText);
  }
  if (pOld) pDC->SelectObject(pOld);
}

// Paints the tab's background only. On a minimized ribbon the selected tab looks selected only
// while its popup is open.
void CXTPRibbonMarkupTheme::DrawTab(CDC* pDC, CXTPRibbonTab* pTab) {
  CRect rc = pTab->GetRect();
  CXTPRibbonBar* pRibbonBar = pTab->GetRibbonBar();
  CXTPRibbonControlTab* pStrip = pRibbonBar ? pRibbonBar->GetControlTab() : nullptr;
  if (!pStrip) return;
  CXTPTabPaintManager::InflateRectForPosition(rc, pStrip->GetPosition(), CRect(0, 1, 0, -1));
  BOOL bSelected = pStrip->GetSelectedItem() == pTab;
  BOOL bHot = pStrip->GetHighlightedItem() == pTab;
  const BOOL bFocused = bSelected && pStrip->IsFocused();
  if (bSelected && pRibbonBar->IsRibbonMinimized()) {
    CXTPCommandBar* pPopup = pStrip->GetCommandBar();
    // With the groups popup open and tracking, the tab keeps the plain selected look whatever the
    // mouse or focus does.
    if (pStrip->IsPopupOpen() && pPopup && pPopup->IsTrackingMode()) {
      bHot = FALSE;
      DrawPart(pDC, GetTabPart(pTab->GetContextColor(), TRUE, FALSE, FALSE), rc);
      return;
    }
    const int nSelected = pRibbonBar->GetSelected();
    const BOOL bStripSelected = nSelected >= 0 && nSelected < pRibbonBar->GetControls()->GetCount() &&
                                pRibbonBar->GetControls()->GetAt(nSelected) == pStrip;
    // Reached by keyboard on a minimized ribbon, the tab is shown as highlighted, so the focus
    // stays visible although no groups are open.
    if (bStripSelected && pStrip->IsFocused()) {
      DrawPart(pDC, xtpRibbonPartTabHighlighted, rc);
      return;
    }
    // From here the tab counts as any other, so it gets the hot part or nothing. This is also why
    // the focus is combined with bSelected again below.
    bSelected = FALSE;
  }
  const int nPart = GetTabPart(pTab->GetContextColor(), bSelected, bSelected && bFocused, bHot);
  if (nPart >= 0) DrawPart(pDC, nPart, rc);
}

void CXTPRibbonMarkupTheme::FillGroupPopupToolBar(CDC* pDC, CXTPRibbonGroup*, CXTPCommandBar* pBar) {
  pDC->SetBkMode(TRANSPARENT);
  CRect rc;
  pBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, m_clrRibbonFace);
}

// Paints from back to front: bar background, frame part, then the group itself.
void CXTPRibbonMarkupTheme::DrawGroupPopupToolBar(CDC* pDC, CXTPRibbonGroup* pGroup) {
  CXTPCommandBar* pBar = pGroup ? pGroup->GetParent() : nullptr;
  if (!pDC || !pBar) return;
  CRect rc(0, 0, 0, 0);
  if (pBar->GetSafeHwnd()) pBar->GetClientRect(&rc);
  CXTPPaintManager* pPaintManager = pBar->GetPaintManager();
  CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr;
  (pRibbon ? pRibbon : this)->FillGroupPopupToolBar(pDC, pGroup, pBar);
  RenderPart(m_pGroupParts[kGroupPopupToolBar], pDC, rc);
  pGroup->Draw(pDC, rc);
}

void CXTPRibbonMarkupTheme::DrawCaptionBar(CDC* pDC, CXTPRibbonBar* pRibbonBar, BOOL bActive) {
  CRect rc = pRibbonBar->m_rcCaption;
  rc.top -= 1;
  // On a composited frame the caption part is left out, so that the glass shows through;
  // decoration and context headers are painted in both cases.
  if (!pRibbonBar->IsFrameDwmComposited())
    DrawPart(pDC, bActive ? xtpRibbonPartFrameCaptionActive : xtpRibbonPartFrameCaptionInactive, rc);
  DrawCaptionDecoration(pDC, pRibbonBar);
  if (pRibbonBar->GetContextHeaders()->GetCount() > 0)
    DrawContextHeaders(pDC, pRibbonBar, pRibbonBar->GetContextHeaders());
}

void CXTPRibbonMarkupTheme::DrawFrameCaption(CDC* pDC, CXTPRibbonBar* pRibbonBar, BOOL bActive) {
  const CRect rcCaption = pRibbonBar->m_rcCaption;
  const BOOL bGlass = pRibbonBar->IsFrameDwmComposited();
  if (!bGlass)
    DrawPart(pDC, bActive ? xtpRibbonPartFrameCaptionActive : xtpRibbonPartFrameCaptionInactive,
             rcCaption);
  CXTPCommandBarsFrameHook* pHook = MarkupFrameHookOf(pRibbonBar);
  CXTPFramePaintManager* pFrame = m_pPaintManager ? m_pPaintManager->GetFramePaintManager() : nullptr;
  CXTPRibbonControlSystemButton* pSystem = pRibbonBar->GetSystemButton();
  // The frame icon appears only if no round system button takes its place, that is without a
  // system button or with one in caption style.
  if (pFrame && pHook && (!pSystem || pSystem->GetStyle() == xtpButtonCaption)) {
    CRect rcIcon = rcCaption;
    pFrame->DrawFrameIcon(pDC, pHook, rcIcon);
  }
  DrawCaptionDecoration(pDC, pRibbonBar);
  if (pRibbonBar->GetContextHeaders()->GetCount() > 0)
    DrawContextHeaders(pDC, pRibbonBar, pRibbonBar->GetContextHeaders());

  CWnd* pSite = pRibbonBar->GetSite();
  // The title needs the site's window; background, icon and headers are finished by then.
  if (!pSite || !pSite->GetSafeHwnd()) return;
  CString strTitle;
  pSite->GetWindowText(strTitle);
  CRect rcText = pRibbonBar->m_rcCaptionText;
  CFont* pFont = pFrame && pFrame->m_fntFrameCaption.GetSafeHandle() ? &pFrame->m_fntFrameCaption
                                                                     : nullptr;
  // Selected before measuring, so that the width belongs to the font the title is drawn in.
  CFont* pOld = pFont ? pDC->SelectObject(pFont) : nullptr;
  const int w = pDC->GetTextExtent(strTitle).cx;
  // Centres a title that fits: 100 in a text area of 300 moves the left edge by 100. A longer one
  // keeps the left edge, so its beginning stays visible.
  if (rcText.Width() - w >= 0) rcText.left += (rcText.Width() - w) / 2;
  // In a maximized window the title moves down by half the frame's top border.
  if (pSite->IsZoomed() && pHook) rcText.top += MarkupFrameTopBorder(m_pPaintManager, pHook) / 2;
  if (!bGlass) {
    if (pFrame) pFrame->DrawCaptionText(pDC, rcText, pSite->GetSafeHwnd(), bActive);
  } else {
    DrawCaptionTextOnGlass(pDC, strTitle, pSite, bActive, rcText);
  }
  if (pOld) pDC->SelectObject(pOld);
}

void CXTPRibbonMarkupTheme::DrawQuickAccessCustomizeButton(CDC* pDC, CXTPControl* pControl) {
  const CRect rc = pControl->GetRect();
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  CXTPCommandBar* pParent = pControl->GetParent();
  const int nEnabled = pParent ? pParent->IsControlEnabled(pControl) : -1;
  // The parent bar's answer has priority; -1 means it has none, and the control's own state
  // counts.
  const BOOL bEnabled = nEnabled != -1 ? nEnabled : pControl->GetEnabled();
  if (m_pPaintManager)
    m_pPaintManager->DrawStateBackground(pDC, rc, pControl->GetSelected(), pControl->GetPressed(),
                                         bEnabled, FALSE, pPopup && pPopup->IsPopupOpen(), 1, 0);
  DrawQuickAccessCustomizeGlyph(pDC, rc);
}

void CXTPRibbonMarkupTheme::DrawQuickAccessMoreButton(CDC* pDC, CXTPControl* pControl) {
  const CRect rc = pControl->GetRect();
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  if (m_pPaintManager)
    m_pPaintManager->DrawStateBackground(pDC, rc, pControl->GetSelected(), pControl->GetPressed(),
                                         pControl->GetEnabled(), FALSE,
                                         pPopup && pPopup->IsPopupOpen(), 1, 0);
  DrawQuickAccessMoreGlyph(pDC, rc);
}

void CXTPRibbonMarkupTheme::DrawGroupsScrollButton(CDC* pDC, CXTPControl* pControl,
                                                   BOOL bScrollLeft) {
  const CRect rc = pControl->GetRect();
  // The arrow is painted over the part, a small triangle around the centre with its tip in the
  // scroll direction.
  DrawPart(pDC, bScrollLeft ? xtpRibbonPartScrollButtonLeft : xtpRibbonPartScrollButtonRight, rc);
  const int cx = rc.CenterPoint().x, cy = rc.CenterPoint().y;
  const COLORREF clr = ::GetSysColor(COLOR_BTNTEXT);
  if (bScrollLeft)
    MarkupFillTriangle(pDC, clr, CPoint(cx - 1, cy), CPoint(cx + 1, cy - 2), CPoint(cx + 1, cy + 2));
  else
    MarkupFillTriangle(pDC, clr, CPoint(cx - 1, cy - 2), CPoint(cx + 1, cy), CPoint(cx - 1, cy + 2));
}

void CXTPRibbonMarkupTheme::DrawSystemButton(CDC* pDC, CXTPControl* pControl, CRect rc) {
  auto* pRibbonBar = dynamic_cast<CXTPRibbonBar*>(pControl->GetParent());
  const BOOL bOwnCaption = pRibbonBar && (pRibbonBar->IsFrameThemeEnabled() ||
                                          pRibbonBar->m_bShowCaptionAlways);
  // The round or caption-style button exists only with a ribbon that shows its own caption and its
  // tabs; elsewhere the control is painted like any toolbar button.
  if (!pRibbonBar || !bOwnCaption || !pRibbonBar->m_bTabsVisible) {
    if (m_pPaintManager) m_pPaintManager->DrawToolBarControl(pDC, pControl, TRUE);
    return;
  }
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  const BOOL bPopuped = pPopup && pPopup->IsPopupOpen();
  const BOOL bSelected = pControl->GetSelected();
  int nShift = 0;
  // A rectangle that starts above the client area is moved down to 0. Only the caption style uses
  // the moved position; the round button and its image subtract nShift again and stay in place, so
  // a top of -4 still gives y0 = -4 for a height of 45.
  if (rc.top < 0) {
    nShift = -rc.top;
    rc.OffsetRect(0, nShift);
  }
  if (pControl->GetStyle() == xtpButtonCaption) {
    CXTPRibbonMarkupThemePartSystemMenu* pPart =
        m_pSystemMenuParts[bPopuped ? kSystemMenuPopuped : bSelected ? kSystemMenuSelected
                                                                     : kSystemMenuNormal];
    if (!pPart) return;
    CString strCaption = pControl->GetCaption();
    // The part prints its text as it is, so mnemonic marks have to go.
    strCaption.Remove(L'&');
    pPart->SetCaption(strCaption);
    pPart->Render(pDC, rc);
    return;
  }
  // The face is always 46 by 45 and is centred, whatever the size of the control.
  const int x0 = (rc.left + rc.right - 46) / 2, y0 = (rc.top + rc.bottom - 45) / 2 - nShift;
  DrawPart(pDC,
           bPopuped    ? xtpRibbonPartSystemButtonPopuped
           : bSelected ? xtpRibbonPartSystemButtonSelected
                       : xtpRibbonPartSystemButtonNormal,
           CRect(x0, y0, x0 + 46, y0 + 45));
  if (CXTPImageManagerIcon* pImage = pControl->GetImage(32)) {
    const CSize sz(pImage->GetWidth(), pImage->GetHeight());
    const CPoint pt((rc.left + rc.right - sz.cx) / 2, (rc.top + 1 + rc.bottom - sz.cy) / 2 - nShift);
    CXTPImageManagerImageHandle& image = bPopuped    ? pImage->GetPressedIcon()
                                         : bSelected ? pImage->GetHotIcon()
                                                     : pImage->GetIcon();
    // Set for this one drawing and cleared afterwards, because the icon object may also be drawn
    // where nothing is composited.
    pImage->m_bComposited = pControl->HasDwmCompositedRect();
    pImage->Draw(pDC, pt, image, sz);
    pImage->m_bComposited = FALSE;
    return;
  }
  // Without an image of its own the button shows the window's large icon at 32 by 32; if there is
  // none either, only the face remains.
  CWnd* pSite = pRibbonBar->GetSite();
  HICON hIcon = pSite ? CXTPFramePaintManager::GetFrameLargeIcon(pSite->GetSafeHwnd()) : nullptr;
  if (hIcon)
    ::DrawIconEx(pDC->GetSafeHdc(), (rc.left + rc.right - 33) / 2,
                 (rc.top + rc.bottom - 31) / 2 - nShift, hIcon, 32, 32, 0, nullptr, DI_NORMAL);
}

void CXTPRibbonMarkupTheme::FillMorePopupToolBar(CDC* pDC, CXTPCommandBar* pBar) {
  CRect rc;
  pBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, m_clrRibbonFace);
  const COLORREF clr = GetXtremeColor(COLOR_BTNSHADOW);
  pDC->Draw3dRect(rc, clr, clr);
}

void CXTPRibbonMarkupTheme::FillSystemPopupBar(CDC* pDC, CXTPPopupBar* pPopup) {
  CRect rc;
  pPopup->GetClientRect(&rc);
  m_partSystemPopupEntry.Render(pDC, rc);
  // The order matters: the button goes over the popup's background, and the pane below is filled
  // last.
  DrawSystemButtonOverPopup(pDC, pPopup, rc);
  // The right-hand pane: the column of the first control that wraps.
  CXTPControls* pControls = pPopup->GetControls();
  for (int i = 0; pControls && i < pControls->GetCount(); ++i) {
    CXTPControl* pControl = pControls->GetAt(i);
    if (!pControl->m_bWrap) continue;
    // The pane runs from that control's left edge to the popup's right edge over the full height;
    // without a wrapping control there is no pane.
    CRect rcColumn(pControl->GetRect().left, rc.top, rc.right, rc.bottom);
    pDC->FillSolidRect(rcColumn, GetXtremeColor(30));
    break;
  }
}

CSize CXTPRibbonMarkupTheme::DrawSystemPopupBarButton(CDC* pDC, CXTPControl* pControl) {
  // The background part depends on the selection alone; image and text follow on top from the
  // paint manager, whose size is returned.
  CXTPMarkupThemePart& part =
      pControl->GetSelected() ? m_partSystemPopupButtonSelected : m_partSystemPopupButtonNormal;
  part.Render(pDC, pControl->GetRect());
  return m_pPaintManager ? m_pPaintManager->DrawToolBarControl(pDC, pControl, TRUE) : CSize(0, 0);
}

int CXTPRibbonMarkupTheme::DrawControlGroupEntry(CDC* pDC, CXTPControl* pControl) {
  BOOL bLeft = FALSE, bRight = FALSE;
  // Controls that GetGroupEntrySides turns down get no background.
  if (!GetGroupEntrySides(pControl, bLeft, bRight)) return 0;
  // The two flags choose among four pictures; with neither set, the plain entry is used.
  const int nPart = bLeft && bRight ? xtpRibbonPartGroupControlEntryLeftRight
                    : bLeft         ? xtpRibbonPartGroupControlEntryLeft
                    : bRight        ? xtpRibbonPartGroupControlEntryRight
                                    : xtpRibbonPartGroupControlEntry;
  DrawPart(pDC, nPart, pControl->GetRect());
  return 0;
}
