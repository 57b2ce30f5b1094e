/*
 * Paints the ribbon from the named pictures of a resource image set. A drawing method typically
 * turns the control's state into a row number, fetches a picture with GetImage or GetContextImage,
 * and passes both to DrawRow, DrawRowTransparent or DrawRowKeyed, which cut out that row and draw
 * it with the given margins. Those three skip a null picture, so a set may lack pictures without
 * each caller testing for it. RefreshMetrics copies colours, spacing and the file button's row
 * count from the set's ini values, and has to run again before a changed set shows in them.
 */
#include "xtp/ribbon/XTPRibbonThemeResource.h"

#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/themes/XTPResourceTheme.h"

namespace {

// The key colour DrawRowTransparent passes, so picture pixels of this colour are left unpainted.
constexpr COLORREF kRrMagenta = RGB(255, 0, 255);
// Context-tab pictures this high or higher hold five rows, lower ones three.
constexpr int kFiveRowContextTabHeight = 70;

// Selected and pressed states are ints, not plain flags: 2 and 3 stand for the keyboard, and
// another non-zero value such as 1 gets the ordinary hot or pressed treatment.
BOOL RrIsKeyboard(int nValue) { return nValue == 2 || nValue == 3; }

// A control that is not a popup, or a null one, counts as closed, so the row choosers can pass in
// whatever control they are drawing.
BOOL RrIsPopupOpen(CXTPControl* pControl) {
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  return pPopup && pPopup->IsPopupOpen();
}

// Gives 0 when the paint manager, its frame painter or the hook is absent, which leaves the
// caller's text where it was.
int RrFrameTopBorder(CXTPPaintManager* pPaintManager, CXTPCommandBarsFrameHook* pHook) {
  CXTPFramePaintManager* pFrame = pPaintManager ? pPaintManager->GetFramePaintManager() : nullptr;
  return pFrame && pHook ? pFrame->CalcFrameBorder(pHook).top : 0;
}

}  // namespace

CXTPRibbonThemeResource::CXTPRibbonThemeResource(CXTPPaintManager* pPaintManager)
    : CXTPRibbonPaintManager(pPaintManager) {}

// The paint manager's own set wins when it is a resource theme that has one; otherwise the shared
// set serves. The choice is made again on each call, so pictures follow a change of set at the
// next drawing, while the colours wait for RefreshMetrics.
CXTPResourceImages* CXTPRibbonThemeResource::GetImages() const {
  auto* pTheme = dynamic_cast<CXTPResourceTheme*>(m_pPaintManager);
  return pTheme && pTheme->m_pImages ? pTheme->m_pImages : XTPResourceImages();
}

BOOL CXTPRibbonThemeResource::IsLoaded() const { return GetImages()->IsLoaded(); }

// Null means that the set is not loaded or has no such picture. Callers either pass the null on to
// the row helpers or use it to try a second name.
CXTPResourceImage* CXTPRibbonThemeResource::GetImage(LPCTSTR lpszName) const {
  CXTPResourceImages* pImages = GetImages();
  return pImages->IsLoaded() ? pImages->GetImage(lpszName) : nullptr;
}

// The format must hold exactly one %s, which takes the colour's name. A null result lets the
// caller fall back to a picture without a colour.
CXTPResourceImage* CXTPRibbonThemeResource::GetContextImage(LPCTSTR lpszFormat, int nColor) const {
  CString strName;
  strName.Format(lpszFormat, GetContextColorName(nColor).GetString());
  return GetImage(strName);
}

CString CXTPRibbonThemeResource::GetContextColorName(int nColor) {
  return XTPRibbonContextColorName(nColor);
}

BOOL CXTPRibbonThemeResource::IsControlOnGlass(CXTPControl* pControl) const {
  if (!pControl) return FALSE;
  const CRect rc = pControl->GetRect();
  return IsRectInDwmCaption(pControl->GetParent(), &rc);
}

// The picture is a stack of nRows states and nRow counts from 0, so nRows has to match the picture
// or the cut falls across two states. A negative row draws nothing; GetTabRow uses that for a tab
// with no look of its own.
void CXTPRibbonThemeResource::DrawRow(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow,
                                      int nRows, CRect rcMargins) {
  if (pImage && nRow >= 0) pImage->DrawImage(pDC, rc, pImage->GetSource(nRow, nRows), rcMargins);
}

void CXTPRibbonThemeResource::DrawRowTransparent(CDC* pDC, CXTPResourceImage* pImage, CRect rc,
                                                 int nRow, int nRows, CRect rcMargins) {
  if (pImage && nRow >= 0)
    pImage->DrawImageTransparent(pDC, rc, rcMargins, kRrMagenta, pImage->GetSource(nRow, nRows));
}

// Unlike DrawRowTransparent this passes no key colour, but tells the image whether the target lies
// in the composited caption.
void CXTPRibbonThemeResource::DrawRowKeyed(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow,
                                           int nRows, CRect rcMargins, BOOL bGlass) {
  if (pImage && nRow >= 0)
    pImage->DrawImageKeyed(pDC, rc, rcMargins, bGlass ? 1 : 0, pImage->GetSource(nRow, nRows));
}

// --- Rows ----------------------------------------------------------------------------

int CXTPRibbonThemeResource::GetTabRow(BOOL bSelected, BOOL bFocused, BOOL bHot, BOOL bPressed) {
  // Selected is tested before pressed, and focus before hot: a selected tab that is both focused
  // and hot takes row 5, not 4. A tab that is neither selected, pressed nor hot gives -1, so no
  // picture is drawn for it.
  if (bSelected) return bFocused ? 5 : bHot ? 4 : 3;
  if (bPressed) return 2;
  return bHot ? 1 : -1;
}

int CXTPRibbonThemeResource::GetFileButtonRow(int nImageCount, BOOL bEnabled, BOOL bPopuped,
                                              int nSelected) {
  // A seven-row picture has rows of its own for keyboard selection, for disabled and for open
  // while selected. With three rows these collapse: an open, selected button takes row 3 of seven
  // but row 2 of three, and a disabled one that is closed and not selected looks normal.
  if (nImageCount == 7) {
    if (!bEnabled) return 5;
    if (bPopuped) return nSelected ? 3 : 2;
    if (RrIsKeyboard(nSelected)) return 4;
    return nSelected ? 1 : 0;
  }
  return bPopuped ? 2 : nSelected ? 1 : 0;
}

int CXTPRibbonThemeResource::GetGroupEntryRow(BOOL bEnabled, int nSelected, int nPressed,
                                              BOOL bChecked, BOOL bPopuped) {
  // The order matters. Disabled comes first, then an open popup, which hides the hot look. A
  // checked control keeps row 3 or 4 until it is pressed, and then falls through to the pressed
  // tests.
  if (!bEnabled) return RrIsKeyboard(nSelected) ? 1 : 0;
  if (bPopuped) return 3;
  if (bChecked && !nPressed) return nSelected ? 4 : 3;
  // A keyboard press counts by itself, while a mouse press needs the control selected as well:
  // nPressed 1 with nSelected 0 gives row 1, the hot look, as when the mouse is dragged off a held
  // button.
  if (RrIsKeyboard(nPressed)) return 2;
  if (nSelected && nPressed) return 2;
  if (nSelected || nPressed) return 1;
  return 0;
}

// --- Metrics -------------------------------------------------------------------------

void CXTPRibbonThemeResource::RefreshMetrics() {
  // The base class runs first so that the set's values overwrite its defaults. With no set loaded
  // the method stops there and the base values stay.
  CXTPRibbonPaintManager::RefreshMetrics();
  CXTPResourceImages* pImages = GetImages();
  if (!pImages->IsLoaded()) return;
  auto ini = [pImages](LPCWSTR lpszKey) {
    // A key missing from the ini gives COLORREF(-1), unless the read below names another fallback.
    return pImages->GetIniColor(L"Ribbon", lpszKey, COLORREF(-1));
  };
  m_clrRibbonFace = ini(L"RibbonFace");
  // A set without an inactive face uses the active one, so the tab row then looks the same in both
  // states.
  m_clrRibbonInactiveFace = pImages->GetIniColor(L"Ribbon", L"RibbonInactiveFace", m_clrRibbonFace);
  if (CXTPTabPaintManagerColorSet* pSet =
          m_pTabPaintManager ? m_pTabPaintManager->GetColorSet() : nullptr) {
    const COLORREF clrNormal = ini(L"TabNormalText");
    pSet->m_clrButtonText.SetStandardValue(clrNormal);
    // The highlight colour falls back to the normal tab text, so a set can leave it out.
    pSet->m_clrHighlightText.SetStandardValue(
        pImages->GetIniColor(L"Ribbon", L"TabHighlightText", clrNormal));
    pSet->m_clrSelectedText.SetStandardValue(ini(L"TabSelectedText"));
  }
  m_clrRibbonGroupCaptionText = ini(L"GroupCaptionText");
  m_clrMinimizedFrameEdgeHighLight = ini(L"MinimizedFrameEdgeHighLight");
  m_clrMinimizedFrameEdgeShadow = ini(L"MinimizedFrameEdgeShadow");
  m_clrRecentFileListEdgeShadow = ini(L"RecentFileListEdgeShadow");
  m_clrRecentFileListEdgeHighLight = ini(L"RecentFileListEdgeHighLight");
  m_nGroupSpacing = pImages->GetIniInt(L"Ribbon", L"GroupSpacing", 2);
  m_bFlatFrame = pImages->GetIniInt(L"Window", L"FlatFrame", 0);
  m_clrSystemButtonText = ini(L"FileButtonText");
  m_clrFileButtonText = m_clrSystemButtonText;
  m_rcGroupsMargins = pImages->GetIniRect(L"Ribbon", L"FileButtonMargin", CRect(0, 0, 0, 0));
  // This count decides both how DrawSystemButton cuts the file button picture and which row
  // GetFileButtonRow picks. A value other than 7 is treated as 3.
  m_nFileButtonImageCount = pImages->GetIniInt(L"Ribbon", L"FileButtonImageCount", 3);
}

int CXTPRibbonThemeResource::GetCaptionHeight(const CXTPRibbonBar* pRibbonBar) {
  // The system is asked directly when no metrics table is there. The caption loses 3 pixels when
  // the quick access toolbar is hidden or below the ribbon: 22 becomes 19.
  const int nCaption = m_pSystemMetrics ? m_pSystemMetrics[1] : ::GetSystemMetrics(SM_CYCAPTION);
  const BOOL bAbove = pRibbonBar && pRibbonBar->m_bShowQuickAccess && !pRibbonBar->IsQuickAccessBelow();
  return bAbove ? nCaption : nCaption - 3;
}

// --- Groups --------------------------------------------------------------------------

void CXTPRibbonThemeResource::DrawGroup(CDC* pDC, CXTPRibbonGroup* pGroup) {
  if (!IsLoaded() || pGroup->IsReduced()) return;
  const CRect rcGroup = pGroup->GetRect();
  // The caption strip is measured up from the group's bottom edge, and the client area takes what
  // is left above it.
  CRect rcCaption(rcGroup.left, rcGroup.bottom - m_nGroupCaptionHeight, rcGroup.right, rcGroup.bottom);
  CRect rcClient(rcGroup.left, rcGroup.top, rcGroup.right, rcCaption.top);
  CXTPRibbonTab* pTab = pGroup->GetParentTab();
  const int c = pTab ? pTab->GetContextColor() : 0;
  CXTPResourceImage* pClient = nullptr;
  CXTPResourceImage* pCaption = nullptr;
  // A context tab first tries the client picture of its own colour. If that is missing, the
  // uncoloured context pictures for client and caption are used together.
  if (c == 0) {
    pClient = GetImage(L"RIBBONGROUPCLIENT");
    pCaption = GetImage(L"RIBBONGROUPCAPTION");
  } else if (!(pClient = GetContextImage(L"CONTEXTTAB%sGROUPCLIENT", c))) {
    pClient = GetImage(L"CONTEXTTABGROUPCLIENT");
    pCaption = GetImage(L"CONTEXTTABGROUPCAPTION");
  }
  // A client picture in the context colour comes without a caption picture, so it is spread over
  // the whole group. Without this line the strip at the bottom would stay unpainted.
  if (!pCaption) rcClient = rcGroup;
  const int nRow = pGroup->IsHighlighted() ? 1 : 0;
  DrawRow(pDC, pClient, rcClient, nRow, 2, CRect(5, 5, 5, 5));
  DrawRow(pDC, pCaption, rcCaption, nRow, 2, CRect(5, 5, 5, 5));
  // The separator is 3 pixels wide and straddles the group's right edge: for a right edge of 100
  // it covers 99 to 102, so it reaches into the space after the group.
  DrawRow(pDC, GetImage(L"RIBBONGROUPSEPARATOR"),
          CRect(rcGroup.right - 1, rcGroup.top + 2, rcGroup.right + 2, rcGroup.bottom - 5), 0, 1,
          CRect(0, 0, 0, 0));

  CString strCaption = pGroup->GetCaption();
  // DT_NOPREFIX below would show the mnemonic mark as a character, so it is taken out first.
  strCaption.Remove(L'&');
  CRect rcText = rcCaption;
  rcText.OffsetRect(0, -1);
  // Keeps the caption clear of the option button at the right; the centring below then works on
  // the narrower rectangle.
  if (pGroup->IsOptionButtonVisible()) rcText.right -= m_nGroupCaptionHeight + 1;
  rcText.DeflateRect(2, 2);
  if (strCaption.IsEmpty()) return;
  // The font is selected after the empty-caption return, so that path has nothing to restore.
  // Without a usable ribbon font the DC's current one is used.
  CFont* pOld = m_fontRibbon.GetSafeHandle() ? pDC->SelectObject(&m_fontRibbon) : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(m_clrRibbonGroupCaptionText);
  pDC->DrawText(strCaption, rcText,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (pOld) pDC->SelectObject(pOld);
}

void CXTPRibbonThemeResource::FillGroupsArea(CDC* pDC, CXTPRibbonTab* pTab, CRect rcGroups) {
  const int c = pTab ? pTab->GetContextColor() : 0;
  if (c != 0) {
    CXTPResourceImage* pImage = GetContextImage(L"CONTEXTTAB%sCLIENT", c);
    // The area keeps what was painted before; the plain RIBBONGROUPS picture is not used for a
    // context tab.
    if (!pImage) return;
    // In a picture less than 5 pixels wide, side margins of 8 would overlap, so they shrink to 1.
    DrawRow(pDC, pImage, rcGroups, 0, 1,
            pImage->GetWidth() < 5 ? CRect(1, 8, 1, 8) : CRect(8, 8, 8, 8));
    return;
  }
  DrawRow(pDC, GetImage(L"RIBBONGROUPS"), rcGroups, 0, 1, CRect(8, 8, 8, 8));
}

CSize CXTPRibbonThemeResource::DrawGroupPopupButton(CDC* pDC, CXTPControl* pControl, BOOL bDraw) {
  CXTPPaintManager* pPaintManager = m_pPaintManager;
  // Kept as the look has it: without a theme the button has no size.
  if (!pPaintManager || !IsLoaded()) return CSize(0, 0);
  const BOOL bOpen = RrIsPopupOpen(pControl);
  const int nState = bOpen ? 2 : pControl->GetSelected() ? 1 : 0;
  const CRect rc = pControl->GetRect();
  CXTPRibbonGroup* pGroup = pControl->m_pRibbonGroup;
  // A button outside a ribbon group gets the small quick access frame, then goes to the paint
  // manager's toolbar drawing, which also supplies the size.
  if (!pGroup) {
    if (bDraw)
      DrawRowKeyed(pDC, GetImage(L"RIBBONGROUPQUICKACCESS"), rc, nState, 3, CRect(2, 2, 2, 2),
                   IsControlOnGlass(pControl));
    return pPaintManager->DrawToolBarControl(pDC, pControl, bDraw);
  }
  if (bDraw) {
    CXTPRibbonTab* pTab = pGroup->GetParentTab();
    const int c = pTab ? pTab->GetContextColor() : 0;
    CXTPResourceImage* pImage =
        c != 0 ? GetContextImage(L"CONTEXTTAB%sGROUPBUTTON", c) : GetImage(L"RIBBONGROUPBUTTON");
    DrawRow(pDC, pImage, rc, nState, 3, CRect(5, 5, 5, 5));
  }
  // T is the text height and R the edit height. With T = 20 and R = 22 the size is max(42, 37) by
  // 3 * 22, so 42 by 66; v is 20 and the caption rectangle is d = 23 high. With R = 0, v becomes
  // 23 and d 29.
  const int T = pPaintManager->GetTextHeight();
  const int R = pPaintManager->m_nEditHeight;
  CSize szResult(std::max(42, 2 * T - 3), 3 * std::max(22, R));
  const int v = R > 0 ? T : std::max(T + 3, 22);
  const int d = 2 * v - 17;
  // A layout measures many of these in the font the DC holds already.
  CXTPFontDC font(pDC, pPaintManager->GetControlFont(pControl));
  if (bDraw) {
    const int xCentre = (rc.left + rc.right) / 2;
    if (CXTPImageManagerIcon* pImage = pControl->GetImage(0)) {
      const CSize sz(pImage->GetWidth(), pImage->GetHeight());
      int yIcon = rc.top + 4;
      // An icon under 20 pixels wide is set on a backing picture and starts 9 pixels below the top
      // instead of 4. The lower start applies even if the set has no backing picture.
      if (sz.cx < 20) {
        if (CXTPResourceImage* pBack = GetImage(L"RIBBONGROUPBUTTONICON")) {
          const CSize szBack = pBack->GetExtent();
          pBack->DrawImage(pDC, CRect(CPoint(xCentre - szBack.cx / 2, rc.top + 2), szBack),
                           pBack->GetSource(0, 1));
        }
        yIcon = rc.top + 9;
      }
      pPaintManager->DrawControlImage(pDC, CPoint(xCentre - sz.cx / 2, yIcon), sz, pImage,
                                      pControl->GetSelected(), pControl->GetPressed(),
                                      pControl->GetEnabled(), FALSE, bOpen, TRUE);
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pPaintManager->GetControlStateTextColor(pControl));
    // The two-line text ends 2 pixels above the strip that a full group would use for its caption.
    const int nBottom = rc.bottom - m_nGroupCaptionHeight - 2;
    pPaintManager->DrawControlTextTwoLines(pDC, pControl, TRUE, FALSE, TRUE,
                                           CRect(rc.left, nBottom - d, rc.right, nBottom));
  } else if (pDC) {
    const CSize szText =
        pPaintManager->DrawControlTextTwoLines(pDC, pControl, FALSE, FALSE, TRUE, CRect(0, 0, 0, 0));
    // The text can widen the button only in a measuring call that has a DC: text 60 wide gives 65.
    // A drawing call, or one without a DC, returns the size computed from the metrics alone, so a
    // layout has to use the measuring call.
    szResult.cx = std::max<int>(szResult.cx, szText.cx + 5);
  }
  return szResult;
}

CSize CXTPRibbonThemeResource::DrawGroupOptionButton(CDC* pDC, CXTPControl* pControl, BOOL bDraw) {
  if (bDraw && pDC) {
    // The picture is cut into four rows, of which the first three are used here. The size returned
    // is fixed and does not depend on the picture.
    const int nRow = pControl->GetPressed() ? 2 : pControl->GetSelected() ? 1 : 0;
    DrawRowTransparent(pDC, GetImage(L"RIBBONOPTIONBUTTON"), pControl->GetRect(), nRow, 4,
                       CRect(3, 2, 2, 2));
  }
  return CSize(15, 14);
}

void CXTPRibbonThemeResource::FillGroupPopupToolBar(CDC* pDC, CXTPRibbonGroup* pGroup,
                                                    CXTPCommandBar* pBar) {
  if (!IsLoaded()) return;
  pDC->SetBkMode(TRANSPARENT);
  CRect rc;
  pBar->GetClientRect(&rc);
  // The face colour goes down first, so the popup has a background even when no picture is found.
  pDC->FillSolidRect(rc, m_clrRibbonFace);
  CXTPRibbonTab* pTab = pGroup ? pGroup->GetParentTab() : nullptr;
  const int c = pTab ? pTab->GetContextColor() : 0;
  CXTPResourceImage* pImage =
      c != 0 ? GetContextImage(L"CONTEXTTAB%sGROUPPOPUPBACKGROUND", c) : GetImage(L"RIBBONGROUPPOPUPBACKGROUND");
  CRect rcImage = rc;
  if (!pImage) {
    pImage = c != 0 ? GetContextImage(L"CONTEXTTAB%sCLIENT", c) : GetImage(L"RIBBONGROUPS");
    rcImage.InflateRect(3, 3);
  }
  if (!pImage) return;
  // As in FillGroupsArea, a narrow picture gets smaller side margins so that they do not overlap.
  DrawRow(pDC, pImage, rcImage, 0, 1, pImage->GetWidth() < 8 ? CRect(2, 8, 2, 8) : CRect(8, 8, 8, 8));
}

int CXTPRibbonThemeResource::DrawControlGroupEntry(CDC* pDC, CXTPControl* pControl) {
  // The result is 1 when the frame was drawn here and 0 when the control has no grouped look, so
  // the caller can tell whether it still needs a background.
  if (!IsLoaded()) return 0;
  CXTPRibbonGroup* pGroup = pControl ? pControl->m_pRibbonGroup : nullptr;
  if (!pGroup || !pGroup->m_bControlsGrouping || pControl->GetType() == xtpControlSplitButtonPopup)
    return 0;
  // Neighbouring controls look like one joined strip, so each needs to know whether it stands at
  // an end of it. A control that begins a group or starts a new row is a left end.
  const BOOL bLeft = pControl->GetBeginGroup() || pControl->m_bWrap;
  // The next visible control that can take the focus decides the right end; with none left, the
  // control is the last one and the end stays TRUE. If A and C begin groups and B lies between
  // them, A gets the left picture, B the right one, and C, with nothing after it, the single one.
  BOOL bRight = TRUE;
  if (CXTPControls* pControls = pControl->GetControls()) {
    for (int i = pControl->GetIndex() + 1; i < pControls->GetCount(); ++i) {
      CXTPControl* p = pControls->GetAt(i);
      if (!p->IsVisible() || (p->GetFlags() & xtpFlagSkipFocus)) continue;
      bRight = p->GetBeginGroup() || p->m_bWrap;
      break;
    }
  }
  CXTPResourceImage* pImage = GetImage(bLeft && bRight ? L"TOOLBARBUTTONSSPECIALSINGLE"
                                       : bLeft         ? L"TOOLBARBUTTONSSPECIALLEFT"
                                       : bRight        ? L"TOOLBARBUTTONSSPECIALRIGHT"
                                                       : L"TOOLBARBUTTONSSPECIALCENTER");
  if (!pImage) return 0;
  const int nRow = GetGroupEntryRow(pControl->GetEnabled(), pControl->GetSelected(),
                                    pControl->GetPressed(), pControl->GetChecked(),
                                    RrIsPopupOpen(pControl));
  DrawRowTransparent(pDC, pImage, pControl->GetRect(), nRow, 5, CRect(2, 2, 2, 2));
  return 1;
}

// --- The bar, tabs and caption ----------------------------------------------------------

void CXTPRibbonThemeResource::FillRibbonBar(CDC* pDC, CXTPRibbonBar* pRibbonBar) {
  if (!IsLoaded()) return;
  CRect rc;
  pRibbonBar->GetClientRect(&rc);
  const CRect rcTabRow = pRibbonBar->m_rcTabControl;
  const CRect rcTabBand(rc.left, rcTabRow.top, rc.right, rcTabRow.bottom);
  // The fills begin at the tab row. What lies above it belongs to the caption, which
  // DrawCaptionBar or DrawFrameCaption paints.
  pDC->FillSolidRect(rcTabBand, m_clrRibbonFace);
  pDC->FillSolidRect(CRect(rc.left, rcTabRow.bottom, rc.right, rc.bottom), m_clrRibbonFace);
  if (m_bFlatFrame) {
    if (!pRibbonBar->IsFrameDwmComposited()) {
      CXTPCommandBarsFrameHook* pHook = pRibbonBar->GetFrameHook();
      // An inactive window repaints the tab row in the inactive face, so that it matches a caption
      // that has lost the activation.
      if (pRibbonBar->IsFrameThemeEnabled() && pHook && !pHook->IsFrameActive())
        pDC->FillSolidRect(rcTabBand, m_clrRibbonInactiveFace);
    } else {
      // On a composited frame, black filled by GDI lets the glass show through, so the face colour
      // just painted has to be replaced before the picture goes on.
      pDC->FillSolidRect(rcTabBand, RGB(0, 0, 0));
      if (CXTPResourceImage* pImage = GetImage(L"RIBBONTABBACKGROUNDDWM")) {
        // The tab row takes the bottom part of the picture and DrawFrameCaption the rest. With a
        // picture 50 high and a tab row of 24, the lower 24 lines are drawn here and the upper 26
        // directly above; both parts must use the same split or a seam appears.
        const int h = std::min(pImage->GetHeight(), rcTabRow.Height());
        CRect rcSrc = pImage->GetSource(0, 1);
        rcSrc.top = rcSrc.bottom - h;
        pImage->DrawImage(pDC, CRect(rc.left, rcTabRow.bottom - h, rc.right, rcTabRow.bottom), rcSrc,
                          CRect(10, 0, 10, 0));
      }
    }
  }
  if (pRibbonBar->m_bShowQuickAccess && pRibbonBar->IsQuickAccessBelow())
    DrawRow(pDC, GetImage(L"RIBBONQUICKACCESSFRAME"), pRibbonBar->m_rcQuickAccess, 0, 1,
            CRect(3, 3, 3, 3));
  // With the groups hidden, two one-pixel lines close the bar at its bottom edge. They are left
  // out when the groups are shown or the quick access toolbar lies below.
  const BOOL bGroupsShown = pRibbonBar->m_bGroupsVisible && pRibbonBar->GetSelectedTab() &&
                            !pRibbonBar->IsRibbonMinimized();
  if (bGroupsShown || pRibbonBar->IsQuickAccessBelow()) return;
  pDC->FillSolidRect(rc.left, rc.bottom - 2, rc.Width(), 1, m_clrMinimizedFrameEdgeShadow);
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, m_clrMinimizedFrameEdgeHighLight);
}

void CXTPRibbonThemeResource::DrawContextHeaders(CDC* pDC, CXTPRibbonBar* pRibbonBar,
                                                 CXTPRibbonTabContextHeaders* pHeaders) {
  if (!IsLoaded() || !pHeaders || pHeaders->GetCount() == 0) return;
  CFont* pFont = m_pTabPaintManager ? m_pTabPaintManager->GetFont() : nullptr;
  // The strip's tab font is selected before the loop because the text width measured for glass
  // depends on it.
  CFont* pOld = pFont && pFont->GetSafeHandle() ? pDC->SelectObject(pFont) : nullptr;
  pDC->SetBkMode(TRANSPARENT);
  CXTPTabPaintManagerColorSet* pSet = m_pTabPaintManager ? m_pTabPaintManager->GetColorSet() : nullptr;
  pDC->SetTextColor(pSet ? pSet->m_clrButtonText.GetColor() : ::GetSysColor(COLOR_BTNTEXT));
  CXTPCommandBarsFrameHook* pHook = pRibbonBar->GetFrameHook();
  const BOOL bGlass = pRibbonBar->IsFrameDwmComposited();
  const int nTopBorder = pRibbonBar->IsFrameThemeEnabled() ? RrFrameTopBorder(m_pPaintManager, pHook) : 0;
  for (int i = 0; i < pHeaders->GetCount(); ++i) {
    CXTPRibbonTabContextHeader* pHeader = pHeaders->GetAt(i);
    CXTPResourceImage* pImage = GetContextImage(L"CONTEXTTAB%sHEADER", pHeader->m_nColor);
    if (!pImage) break;
    const CRect rcHeader = pHeader->m_rcHeader;
    DrawRow(pDC, pImage, rcHeader, 0, 1, CRect(2, 4, 2, 2));
    CRect rcText = rcHeader;
    rcText.top = rcText.top - 2 + nTopBorder;
    if (bGlass) {
      // Glass text is centred by hand, with at least 5 pixels kept on each side. In a header 100
      // wide, text of 60 starts 20 in; text of 200 is cut to w = 90 and starts 5 in.
      const int w = std::min<int>(pDC->GetTextExtent(pHeader->m_strCaption).cx, rcHeader.Width() - 10);
      rcText.left += (rcHeader.Width() - w) / 2;
      DrawCaptionTextOnGlass(pDC, pHeader->m_strCaption, pRibbonBar->GetSite(),
                             pHook ? pHook->IsFrameActive() : TRUE, rcText);
    } else {
      pDC->DrawText(pHeader->m_strCaption, rcText,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
  }
  if (pOld) pDC->SelectObject(pOld);
}

void CXTPRibbonThemeResource::DrawTab(CDC* pDC, CXTPRibbonTab* pTab) {
  if (!IsLoaded()) return;
  CXTPRibbonBar* pRibbonBar = pTab->GetRibbonBar();
  CXTPRibbonControlTab* pStrip = pRibbonBar ? pRibbonBar->GetControlTab() : nullptr;
  if (!pStrip) return;
  CRect rc = pTab->GetRect();
  // The strip's position decides which edges are stretched, so the picture is fitted to the side
  // the tabs stand on.
  CXTPTabPaintManager::InflateRectForPosition(rc, pStrip->GetPosition(), CRect(0, 1, -1, -1));
  // S, H and F are the selected, hot and focused looks, not the raw states; the branches below
  // change them before a row is chosen.
  BOOL S = pStrip->GetSelectedItem() == pTab;
  BOOL H = pStrip->GetHighlightedItem() == pTab;
  BOOL F = S && pStrip->IsFocused();
  if (pRibbonBar->IsRibbonMinimized() && S) {
    CXTPCommandBar* pPopup = pStrip->GetCommandBar();
    const int nSelected = pRibbonBar->GetSelected();
    CXTPControls* pControls = pRibbonBar->GetControls();
    const BOOL bStripSelected = nSelected >= 0 && pControls && nSelected < pControls->GetCount() &&
                                pControls->GetAt(nSelected) == pStrip;
    // On a minimised ribbon the selected tab looks selected only while its popup is tracked. With
    // the strip selected and focused instead, it borrows the hot look to mark the keyboard
    // position; in the remaining case it has no picture, even under the mouse.
    if (pStrip->IsPopupOpen() && pPopup && pPopup->IsTrackingMode()) {
      H = F = FALSE;
    } else if (bStripSelected && F) {
      S = F = FALSE;
      H = TRUE;
    } else {
      S = H = F = FALSE;
    }
  }
  // The backstage view takes the selected look away. F may stay set, but it is read only together
  // with S.
  if (pRibbonBar->IsBackstageViewVisible()) S = FALSE;

  const int c = pTab->GetContextColor();
  if (c != 0) {
    if (S || H) {
      CXTPResourceImage* pImage = GetContextImage(L"CONTEXTTAB%s", c);
      // The picture's height tells its layout. Three rows are hot, selected, and selected with
      // focus. In the five-row form, row 3 is selected and row 1 hot, while a selected tab that is
      // focused or hot borrows row 5 of the plain tab picture. A missing context picture leaves
      // the branches that need it drawing nothing.
      if (pImage && pImage->GetHeight() < kFiveRowContextTabHeight) {
        DrawRowKeyed(pDC, pImage, rc, S ? (F ? 2 : 1) : 0, 3, CRect(5, 5, 5, 5), FALSE);
      } else if (S && !F && !H) {
        DrawRowKeyed(pDC, pImage, rc, 3, 5, CRect(5, 5, 5, 5), FALSE);
      } else if (S) {
        DrawRowKeyed(pDC, GetImage(L"RIBBONTAB"), rc, 5, 6, CRect(5, 5, 5, 5), FALSE);
      } else {
        DrawRowKeyed(pDC, pImage, rc, 1, 5, CRect(5, 5, 5, 5), FALSE);
      }
    }
  } else if (S || H) {
    DrawRowKeyed(pDC, GetImage(L"RIBBONTAB"), rc, GetTabRow(S, F, H, pStrip->GetPressedItem() == pTab), 6,
                 CRect(5, 5, 5, 5), FALSE);
  }
  // The tab has been squeezed below the room its content needs, so a line at its right edge keeps
  // it apart from the next caption.
  if (pTab->GetLength() < pTab->GetContentLength()) {
    if (CXTPResourceImage* pSeparator = GetImage(L"RIBBONTABSEPARATOR"))
      DrawRow(pDC, pSeparator, CRect(rc.right, rc.top, rc.right + pSeparator->GetWidth(), rc.bottom - 1),
              0, 1, CRect(0, 0, 0, 0));
  }
  CXTPRibbonTabContextHeader* pHeader = pTab->GetContextHeader();
  if (c != 0 && pHeader) {
    CXTPResourceImage* pSeparator = GetImage(L"CONTEXTTABSEPARATOR");
    // The lines mark the outer ends of a run of context tabs. A header with a single tab gets both
    // from that one tab.
    if (pHeader->m_pFirstTab == pTab)
      DrawRow(pDC, pSeparator, CRect(rc.left, rc.top, rc.left + 1, rc.bottom - 1), 0, 1, CRect(0, 0, 0, 0));
    if (pHeader->m_pLastTab == pTab)
      DrawRow(pDC, pSeparator, CRect(rc.right, rc.top, rc.right + 1, rc.bottom - 1), 0, 1, CRect(0, 0, 0, 0));
  }
}

void CXTPRibbonThemeResource::FillContextTabsBackground(CDC* pDC, CXTPRibbonBar* pRibbonBar,
                                                        CRect rcTabs) {
  if (!IsLoaded()) return;
  CXTPRibbonTabContextHeaders* pHeaders = pRibbonBar->GetContextHeaders();
  for (int i = 0; i < pHeaders->GetCount(); ++i) {
    CXTPRibbonTabContextHeader* pHeader = pHeaders->GetAt(i);
    // A header without a colour or without both end tabs gives no span to fill.
    if (pHeader->m_nColor == 0 || !pHeader->m_pFirstTab || !pHeader->m_pLastTab) continue;
    CXTPResourceImage* pImage = GetContextImage(L"CONTEXTTAB%sBACKGROUND", pHeader->m_nColor);
    const CRect rcLast = pHeader->m_pLastTab->GetRect();
    // One band runs from the first tab's left edge to the last tab's right and bottom edges,
    // behind the tabs of that header. It has to be painted before the tabs, or it would cover
    // them.
    DrawRow(pDC, pImage,
            CRect(pHeader->m_pFirstTab->GetRect().left, rcTabs.top, rcLast.right, rcLast.bottom), 0, 1,
            CRect(2, 2, 2, 2));
  }
}

void CXTPRibbonThemeResource::DrawCaptionBar(CDC* pDC, CXTPRibbonBar* pRibbonBar, BOOL bActive) {
  if (!IsLoaded()) return;
  CRect rc = pRibbonBar->m_rcCaption;
  // The picture starts one pixel above the caption rectangle.
  rc.top -= 1;
  DrawRow(pDC, GetImage(L"FRAMETOPCENTER"), rc, bActive ? 0 : 1, 2, CRect(0, 5, 0, 3));
  // The order is from back to front: the frame picture, the quick access background, then the
  // context headers.
  DrawQuickAccessArea(pDC, pRibbonBar);
  if (pRibbonBar->GetContextHeaders()->GetCount() > 0)
    DrawContextHeaders(pDC, pRibbonBar, pRibbonBar->GetContextHeaders());
}

void CXTPRibbonThemeResource::DrawFrameCaption(CDC* pDC, CXTPRibbonBar* pRibbonBar, BOOL bActive) {
  if (!IsLoaded()) return;
  const CRect rc = pRibbonBar->m_rcCaption;
  const int nRow = bActive ? 0 : 1;
  const BOOL bGlass = pRibbonBar->IsFrameDwmComposited();
  CRect rcClient;
  pRibbonBar->GetClientRect(&rcClient);
  if (!bGlass) {
    CXTPResourceImage* pLeft = GetImage(L"FRAMETOPLEFT");
    // Without the left corner picture the method ends, so the icon and title are not drawn either.
    if (!pLeft) return;
    CXTPResourceImage* pRight = GetImage(L"FRAMETOPRIGHT");
    // A missing right corner counts as 0 wide, so the centre piece reaches the caption's right
    // edge.
    const int wLeft = pLeft->GetWidth(), wRight = pRight ? pRight->GetWidth() : 0;
    DrawRowTransparent(pDC, pLeft, CRect(rc.left, rc.top, rc.left + wLeft, rc.bottom), nRow, 2,
                       CRect(0, 5, 0, 3));
    DrawRow(pDC, pRight, CRect(rc.right - wRight, rc.top, rc.right, rc.bottom), nRow, 2, CRect(0, 5, 0, 3));
    DrawRow(pDC, GetImage(L"FRAMETOPCENTER"), CRect(rc.left + wLeft, rc.top, rc.right - wRight, rc.bottom),
            nRow, 2, CRect(0, 5, 0, 3));
  } else {
    // Black clears the caption to glass, as in FillRibbonBar; the picture and text then go on top
    // of it.
    pDC->FillSolidRect(rc, RGB(0, 0, 0));
    CXTPResourceImage* pImage = m_bFlatFrame ? GetImage(L"RIBBONTABBACKGROUNDDWM") : nullptr;
    const CRect rcTabRow = pRibbonBar->m_rcTabControl;
    // This is the part of the picture that the tab row had no room for. It ends exactly at the tab
    // row's top, and a picture no higher than the row leaves nothing to draw.
    const int nRest = pImage ? pImage->GetHeight() - rcTabRow.Height() : 0;
    if (pImage && nRest > 0) {
      CRect rcSrc = pImage->GetSource(0, 1);
      rcSrc.bottom = rcSrc.top + nRest;
      pImage->DrawImage(pDC, CRect(rcClient.left, rcTabRow.top - nRest, rcClient.right, rcTabRow.top),
                        rcSrc, CRect(10, 0, 10, 0));
    }
  }
  DrawQuickAccessArea(pDC, pRibbonBar);

  CXTPCommandBarsFrameHook* pHook = pRibbonBar->GetFrameHook();
  CWnd* pSite = pRibbonBar->GetSite();
  CXTPFramePaintManager* pFrame = m_pPaintManager ? m_pPaintManager->GetFramePaintManager() : nullptr;
  CXTPRibbonControlSystemButton* pSystem = pRibbonBar->GetSystemButton();
  // The small window icon appears when there is no system button or it has the tab style.
  // Otherwise the round button stands there, and DrawSystemButton can draw the window's large icon
  // in it.
  if ((!pSystem || pSystem->IsTabStyle()) && pHook && pSite && pSite->GetSafeHwnd() && pFrame) {
    if (HICON hIcon = pFrame->GetFrameSmallIcon(pSite->GetSafeHwnd())) {
      const int cx = ::GetSystemMetrics(SM_CXSMICON), cy = ::GetSystemMetrics(SM_CYSMICON);
      const int x = rc.left + pFrame->CalcFrameBorder(pHook).top + 1;
      // With the caption's bottom at 30, an icon 16 high and a top border of 4, y is 7 - 1 + 2 =
      // 8.
      const int y = (rc.bottom - cy) / 2 - 1 + pRibbonBar->GetFrameTopBorder() / 2;
      const CRect rcIcon(x, y, x + cx, y + cy);
      DrawFrameIcon(pDC, pRibbonBar, hIcon, rcIcon);
      if (pRibbonBar->m_bShowQuickAccess) {
        if (CXTPResourceImage* pSeparator = GetImage(L"SYSTEMICONSEPARATOR")) {
          const CSize sz = pSeparator->GetExtent();
          // For a square icon this is 6 pixels past its right edge, centred on the icon's height.
          pSeparator->DrawImage(pDC, CRect(CPoint(x + cy + 6, y + cy / 2 - sz.cy / 2), sz),
                                pSeparator->GetSource(0, 1));
        }
      }
    }
  }
  if (pRibbonBar->GetContextHeaders()->GetCount() > 0)
    DrawContextHeaders(pDC, pRibbonBar, pRibbonBar->GetContextHeaders());

  if (!pSite || !pSite->GetSafeHwnd()) return;
  CString strTitle;
  pSite->GetWindowText(strTitle);
  CRect rcText = pRibbonBar->m_rcCaptionText;
  CFont* pFont = pFrame && pFrame->m_fntFrameCaption.GetSafeHandle() ? &pFrame->m_fntFrameCaption : nullptr;
  // The caption font has to be in the DC before the title is measured, or the centring would use
  // another font's width.
  CFont* pOld = pFont ? pDC->SelectObject(pFont) : nullptr;
  const int w = pDC->GetTextExtent(strTitle).cx;
  // A title of 100 in a space of 300 moves 100 to the right. A title wider than the space keeps
  // the left edge, so its beginning stays visible.
  if (rcText.Width() - w > 0) rcText.left += (rcText.Width() - w) / 2;
  // A maximised window has part of its frame above the screen, so the title moves down by half the
  // border.
  if ((pSite->GetStyle() & WS_MAXIMIZE) && pHook && pFrame)
    rcText.top += pFrame->CalcFrameBorder(pHook).top / 2;
  if (bGlass)
    DrawCaptionTextOnGlass(pDC, strTitle, pSite, bActive, rcText);
  else if (pFrame)
    pFrame->DrawCaptionText(pDC, rcText, pSite->GetSafeHwnd(), bActive);
  if (pOld) pDC->SelectObject(pOld);
}

void CXTPRibbonThemeResource::DrawQuickAccessArea(CDC* pDC, CXTPRibbonBar* pRibbonBar) {
  if (!IsLoaded() || !pRibbonBar->m_bShowQuickAccess || pRibbonBar->IsQuickAccessBelow()) return;
  CXTPControls* pQuickAccess = pRibbonBar->GetQuickAccessControls();
  CXTPRibbonControlSystemButton* pSystem = pRibbonBar->GetSystemButton();
  // The background is drawn for a toolbar that has a visible control and stands next to a round
  // system button; beside a tab-style button it is left out.
  if (!pQuickAccess || pQuickAccess->GetVisibleCount() == 0 || !pSystem || pSystem->IsTabStyle()) return;
  const CRect q0 = pRibbonBar->m_rcQuickAccess;
  // The height comes from m_nQuickAccessHeight, not from the rectangle. With (60, 4) to (200, 30)
  // and a height of 22 the area is (45, 6) to (200, 28).
  const CRect q(q0.left - 15, q0.top + 2, q0.right, q0.top + 2 + pRibbonBar->m_nQuickAccessHeight);
  CXTPResourceImage* pImage =
      GetImage(IsRectInDwmCaption(pRibbonBar, &q0) ? L"RIBBONQUICKACCESSAREADWM" : L"RIBBONQUICKACCESSAREA");
  if (!pImage) return;
  pImage->m_bMirrorRTL = FALSE;
  DrawRow(pDC, pImage, q, 0, 1, CRect(16, 3, 16, 3));
}

void CXTPRibbonThemeResource::DrawQuickAccessCustomizeButton(CDC* pDC, CXTPControl* pControl) {
  // Disabled is tested before open and selected, so a disabled button shows no other state. Row 3
  // is not used here.
  const int nRow = !pControl->GetEnabled() ? 4 : RrIsPopupOpen(pControl) ? 2 : pControl->GetSelected() ? 1 : 0;
  DrawRowKeyed(pDC, GetImage(L"RIBBONQUICKACCESSBUTTON"), pControl->GetRect(), nRow, 5,
               CRect(2, 2, 2, 2), IsControlOnGlass(pControl));
}

void CXTPRibbonThemeResource::DrawQuickAccessMoreButton(CDC* pDC, CXTPControl* pControl) {
  // This button has no disabled look: a disabled one is drawn by its popup and selected states.
  const int nRow = RrIsPopupOpen(pControl) ? 2 : pControl->GetSelected() ? 1 : 0;
  DrawRowKeyed(pDC, GetImage(L"RIBBONQUICKACCESSMORE"), pControl->GetRect(), nRow, 4,
               CRect(2, 2, 2, 2), IsControlOnGlass(pControl));
}

void CXTPRibbonThemeResource::DrawSystemButton(CDC* pDC, CXTPControl* pControl, CRect rc) {
  if (!IsLoaded()) return;
  auto* pRibbonBar = dynamic_cast<CXTPRibbonBar*>(pControl->GetParent());
  auto* pSystem = dynamic_cast<CXTPRibbonControlSystemButton*>(pControl);
  // A control of another class counts as tab style when it shows its caption alone.
  const BOOL bTabStyle = pSystem ? pSystem->IsTabStyle() : pControl->GetStyle() == xtpButtonCaption;
  const BOOL bPopuped = RrIsPopupOpen(pControl);
  const int nSelected = pControl->GetSelected();
  const BOOL bEnabled = pControl->GetEnabled() != 0;
  // The round button needs a themed frame or a caption that is shown regardless, and visible tabs.
  // In the other cases the rectangular file button further down is drawn.
  if (pRibbonBar && (pRibbonBar->IsFrameThemeEnabled() || pRibbonBar->m_bShowCaptionAlways) &&
      pRibbonBar->m_bTabsVisible && !bTabStyle) {
    const int nCode = bPopuped ? 4 : nSelected ? 2 : !bEnabled ? 1 : 0;
    const BOOL bGlass = pControl->HasDwmCompositedRect();
    CXTPImageManagerIcon* pIcon = pControl->GetImage(32);
    // The centre is found on a rectangle moved down to 0 and moved back afterwards, because
    // integer division rounds towards zero. For top -5, bottom 36 and an icon 32 high this gives 9
    // / 2 - 5 = -1, while halving -1 directly would give 0 and put the icon a pixel lower.
    int nShift = 0;
    CRect rcCentre = rc;
    if (rcCentre.top < 0) {
      nShift = -rcCentre.top;
      rcCentre.OffsetRect(0, nShift);
    }
    auto drawIcon = [&](CPoint pt) {
      // The flag belongs to the icon object and is cleared right after drawing, so a later drawing
      // of the same icon elsewhere does not inherit it.
      pIcon->m_bComposited = bGlass;
      pIcon->Draw(pDC, pt, pIcon->GetStateIcon(nCode), CSize(pIcon->GetWidth(), pIcon->GetHeight()));
      pIcon->m_bComposited = FALSE;
    };
    // An icon wider than 32 is taken as the complete button, so the round frame picture is not
    // drawn beneath it.
    if (pIcon && pIcon->GetWidth() > 32) {
      drawIcon(CPoint((rcCentre.left + rcCentre.right - pIcon->GetWidth()) / 2,
                      (rcCentre.top + rcCentre.bottom - pIcon->GetHeight()) / 2 - nShift));
      return;
    }
    // The larger picture needs more than 54 pixels both ways; if the set does not have it, the
    // ordinary one is used.
    CXTPResourceImage* pImage =
        rc.Width() > 54 && rc.Height() > 54 ? GetImage(L"FRAMESYSTEMBUTTON52") : nullptr;
    if (!pImage) pImage = GetImage(L"FRAMESYSTEMBUTTON");
    if (!pImage) return;
    // The three rows are normal, selected and open. A disabled button uses the normal row and
    // shows its state through the icon alone.
    const CRect rcSrc = pImage->GetSource(nCode == 4 ? 2 : nCode == 2 ? 1 : 0, 3);
    const CPoint pt((rcCentre.left + rcCentre.right - rcSrc.Width()) / 2,
                    (rcCentre.top + rcCentre.bottom - rcSrc.Height()) / 2 - nShift);
    pImage->DrawImage(pDC, CRect(pt, rcSrc.Size()), rcSrc);
    if (pIcon) {
      // The added 1 makes the halving round up: between 0 and 41 an icon 32 high lands at 5
      // instead of 4.
      drawIcon(CPoint((rcCentre.left + rcCentre.right - pIcon->GetWidth()) / 2,
                      (rcCentre.top + 1 + rcCentre.bottom - pIcon->GetHeight()) / 2 - nShift));
      return;
    }
    CWnd* pSite = pRibbonBar->GetSite();
    // The button has no icon of its own here, so the window's large icon is drawn at 32 by 32.
    if (HICON hIcon = pSite ? CXTPFramePaintManager::GetFrameLargeIcon(pSite->GetSafeHwnd()) : nullptr)
      ::DrawIconEx(pDC->GetSafeHdc(), (rc.left + rc.right - 33) / 2, (rc.top + rc.bottom - 31) / 2,
                   hIcon, 32, 32, 0, nullptr, DI_NORMAL);
    return;
  }
  CXTPResourceImage* pImage = GetImage(L"FILEBUTTON");
  if (!pImage) {
    // A set without a file button picture leaves the button to the paint manager, which draws it
    // like another toolbar button.
    if (m_pPaintManager) m_pPaintManager->DrawToolBarControl(pDC, pControl, TRUE);
    return;
  }
  const int nRows = m_nFileButtonImageCount == 7 ? 7 : 3;
  CRect rcSrc = pImage->GetSource(GetFileButtonRow(m_nFileButtonImageCount, bEnabled, bPopuped, nSelected),
                                  nRows);
  CRect rcDest = rc;
  // In the seven-row form the last line of each row is reserved for the open state. An open button
  // is drawn one pixel taller to make room for it, and otherwise the line is cut from the source.
  if (nRows == 7) {
    if (bPopuped)
      rcDest.bottom += 1;
    else
      rcSrc.bottom -= 1;
  }
  pImage->DrawImage(pDC, rcDest, rcSrc, CRect(3, 3, 3, 3));
  int nStyle = pControl->GetStyle();
  // The automatic style is resolved through the bar first, or an icon-only default would be missed
  // and the caption drawn.
  if (nStyle == xtpButtonAutomatic && pControl->GetParent()) nStyle = pControl->GetParent()->GetDefaultButtonStyle();
  if (nStyle == xtpButtonIcon) {
    if (CXTPImageManagerIcon* pIcon = pControl->GetImage(16)) {
      CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
      // An icon higher than 16 is squeezed to 16 by 16; smaller ones keep their size.
      if (sz.cy > 16) sz = CSize(16, 16);
      if (m_pPaintManager)
        m_pPaintManager->DrawControlImage(pDC, CPoint((rc.left + rc.right - sz.cx) / 2,
                                                      (rc.top + rc.bottom - sz.cy) / 2),
                                          sz, pIcon, nSelected, FALSE, bEnabled, FALSE, bPopuped, FALSE);
    }
    return;
  }
  CString strCaption = pControl->GetCaption();
  strCaption.Remove(L'&');
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(m_clrFileButtonText);
  CXTPPaintManager::DrawTextOnGlass(pDC, strCaption, &rc,
                                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                                    IsRectInDwmCaption(pControl->GetParent(), &rc));
}

void CXTPRibbonThemeResource::DrawGroupsScrollButton(CDC* pDC, CXTPControl* pControl,
                                                     BOOL bScrollLeft) {
  CXTPResourceImage* pImage = GetImage(bScrollLeft ? L"RIBBONGROUPSSCROLLLEFT" : L"RIBBONGROUPSSCROLLRIGHT");
  if (!pImage) return;
  // The direction is already settled by the picture's name, so mirroring is turned off lest the
  // arrow point the wrong way.
  pImage->m_bMirrorRTL = FALSE;
  const CRect rc = pControl->GetRect();
  const int nRow = pControl->GetPressed() ? 2 : pControl->GetSelected() ? 1 : 0;
  DrawRowTransparent(pDC, pImage, rc, nRow, 3, CRect(4, 6, 3, 6));
  CXTPResourceImage* pGlyph =
      GetImage(bScrollLeft ? L"RIBBONGROUPSSCROLLLEFTGLYPH" : L"RIBBONGROUPSSCROLLRIGHTGLYPH");
  if (!pGlyph) return;
  // The arrow has the same three states as the button, so both take the same row. It is drawn at
  // its own size in the middle of the button.
  const CSize sz = pGlyph->GetSource(0, 3).Size();
  DrawRowTransparent(pDC, pGlyph,
                     CRect(CPoint((rc.left + rc.right - sz.cx) / 2, (rc.top + rc.bottom - sz.cy) / 2), sz),
                     nRow, 3, CRect(0, 0, 0, 0));
}

// --- Popups ------------------------------------------------------------------------

void CXTPRibbonThemeResource::FillMorePopupToolBar(CDC* pDC, CXTPCommandBar* pBar) {
  CXTPResourceImage* pImage = GetImage(L"MOREPOPUPBARFRAME");
  // A set without a special frame for this popup uses the general popup frame.
  if (!pImage) pImage = GetImage(L"POPUPBARFRAME");
  CRect rc;
  pBar->GetClientRect(&rc);
  DrawRow(pDC, pImage, rc, 0, 1, CRect(4, 4, 4, 4));
}

void CXTPRibbonThemeResource::FillSystemPopupBar(CDC* pDC, CXTPPopupBar* pPopup) {
  CXTPResourceImage* pImage = GetImage(L"RIBBONSYSTEMMENU");
  if (!pImage) return;
  CRect rc;
  pPopup->GetClientRect(&rc);
  // The popup's own borders serve as the margins, so the frame art lines up with the layout of the
  // popup.
  DrawRow(pDC, pImage, rc, 0, 1, pPopup->GetBorders());
  // The popup covers the system button, so the button is painted again on top of the frame; doing
  // this earlier would hide it.
  DrawSystemButtonOverPopup(pDC, pPopup, rc);
  const COLORREF clrList = GetImages()->GetIniColor(L"Ribbon", L"RecentFileListBackground", COLORREF(-1));
  CXTPControls* pControls = pPopup->GetControls();
  for (int i = 0; pControls && i < pControls->GetCount(); ++i) {
    CXTPControl* pControl = pControls->GetAt(i);
    // The first control that starts a new row marks the recent file list, and the loop ends there.
    // Its row is filled only if the set names a colour and the layout has given the row an area.
    if (!pControl->m_bWrap) continue;
    if (clrList != COLORREF(-1) && !pControl->m_rcRow.IsRectEmpty())
      pDC->FillSolidRect(pControl->m_rcRow, clrList);
    break;
  }
}

CSize CXTPRibbonThemeResource::DrawSystemPopupBarButton(CDC* pDC, CXTPControl* pControl) {
  if (!IsLoaded()) return CSize(0, 0);
  // The highlight is laid down first, because the paint manager then draws the button over it and
  // returns its size.
  DrawRowTransparent(pDC, GetImage(L"RIBBONSYSTEMMENUBUTTON"), pControl->GetRect(),
                     pControl->GetSelected() ? 1 : 0, 2, CRect(2, 2, 2, 2));
  return m_pPaintManager ? m_pPaintManager->DrawToolBarControl(pDC, pControl, TRUE) : CSize(0, 0);
}
