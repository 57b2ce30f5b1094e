// The base look's drawing: panel, captions, expand buttons, client areas,
// items in their layouts, scroll buttons and the drop marker.
#include <algorithm>

#include "core/graphics/ZELImage.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPWndRect.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

namespace {

// One row or column of the drop marker as a solid rectangle; DrawDragArrow builds the whole marker
// from such strips, so it needs no pen or region.
void TaskPanelFillPixels(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr) {
  pDC->FillSolidRect(x, y, cx, cy, clr);
}

}  // namespace

void CXTPTaskPanelPaintManager::Draw3dFrame(CDC* pDC, const CRect& rc, COLORREF clrTopLeft,
                                            COLORREF clrBottomRight) {
  pDC->Draw3dRect(&rc, clrTopLeft, clrBottomRight);
}

// FALSE runs the gradient from top to bottom. The rectangle is stretched to the larger of the
// window's client height and GetClientHeight(), so the colours spread over that whole height
// instead of restarting at the visible part. Without a window the width stays 0.
void CXTPTaskPanelPaintManager::FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) {
  CRect rc = pTaskPanel->GetSafeHwnd() ? CRect(CXTPClientRect(pTaskPanel)) : CRect(0, 0, 0, 0);
  rc.top = 0;
  rc.bottom = std::max<LONG>(rc.bottom, pTaskPanel->GetClientHeight());
  XTPDrawHelpers()->FillGradient(pDC, &rc, m_clrBackground, FALSE);
}

// --- Captions -----------------------------------------------------------------

int CXTPTaskPanelPaintManager::GetCaptionButtonWidth(CXTPTaskPanelGroup* pGroup, CRect rc) {
  // A width of 0 means "no button", and DrawCaptionButton then hands its rectangle back untouched.
  // Below 26 pixels no button is shown, so the widest one (23) leaves at least 3 pixels of
  // caption. A group without a panel skips the panel's own m_bExpandable test.
  if (pGroup == nullptr || !pGroup->IsExpandable() || rc.Width() < 26) return 0;
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  if (pPanel && !pPanel->m_bExpandable) return 0;
  switch (m_eExpandButtonStyle) {
    case xtpTaskPanelExpandButtonBitmap:
    case xtpTaskPanelExpandButtonChevrons:
      return 23;
    case xtpTaskPanelExpandButtonTriangle:
      return 19;
    default:
      return 0;
  }
}

// Draws two chevrons around pt, each made of two nested polylines so that it looks thicker than
// the one-pixel pen. The apexes point up when expanded and down when collapsed. GDI leaves out the
// last point of a polyline, so a line ending at x + 4 really stops at x + 3 and matches the x - 3
// on the left.
void CXTPTaskPanelPaintManager::DrawExpandChevrons(CDC* pDC, CPoint pt, BOOL bExpanded, COLORREF clr) {
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, clr);
  CPen* pOld = pDC->SelectObject(&pen);
  const int x = pt.x, y = pt.y;
  if (bExpanded) {
    const POINT lines[4][3] = {{{x - 3, y - 2}, {x, y - 5}, {x + 4, y - 1}},
                               {{x - 2, y - 2}, {x, y - 4}, {x + 3, y - 1}},
                               {{x - 3, y + 2}, {x, y - 1}, {x + 4, y + 3}},
                               {{x - 2, y + 2}, {x, y}, {x + 3, y + 3}}};
    for (const auto& line : lines) pDC->Polyline(line, 3);
  } else {
    const POINT lines[4][3] = {{{x - 3, y - 4}, {x, y - 1}, {x + 4, y - 5}},
                               {{x - 2, y - 4}, {x, y - 2}, {x + 3, y - 5}},
                               {{x - 3, y}, {x, y + 3}, {x + 4, y - 1}},
                               {{x - 2, y}, {x, y + 2}, {x + 3, y - 1}}};
    for (const auto& line : lines) pDC->Polyline(line, 3);
  }
  // The pen must leave the DC before its destructor runs, since GDI does not delete an object that
  // is still selected.
  pDC->SelectObject(pOld);
}

// Draws the expand button at the right edge of rc and returns what is left for the caption text,
// that is rc less the width from GetCaptionButtonWidth. DrawGroupCaption places icon and text in
// that remainder.
CRect CXTPTaskPanelPaintManager::DrawCaptionButton(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  const int nWidth = GetCaptionButtonWidth(pGroup, rc);
  if (nWidth == 0) return rc;
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  const BOOL bHot = pPanel && pPanel->m_pItemHot == pGroup;
  const BOOL bExpanded = pGroup->IsExpanded();
  XTP_TASKPANEL_GROUP_PALETTE* pPalette = GetGroupColors(pGroup);
  const COLORREF clrGlyph = bHot ? pPalette->clrHeadHot.GetColor() : pPalette->clrHead.GetColor();
  const int cy = (rc.top + rc.bottom) / 2;
  switch (m_eExpandButtonStyle) {
    case xtpTaskPanelExpandButtonBitmap: {
      // The image is centred on the caption but kept from rising above its top: in a caption from
      // 0 to 25, cy is 12 and y is 2; in one from 0 to 16, cy - 10 would be -2 and y becomes 0.
      const int x = rc.right - 23, y = std::max<int>(rc.top, cy - 10);
      // Slots 0 to 3 belong to normal groups and 4 to 7 to special ones; within each four,
      // collapsed adds 2 and hot adds 1. A hot, collapsed special group thus uses 4 + 2 + 1 = 7.
      // Whatever fills m_hExpandBitmaps must keep this order.
      const int nIndex = (pGroup->IsSpecialGroup() ? 4 : 0) + (bExpanded ? 0 : 2) + (bHot ? 1 : 0);
      if (m_bShellStyleBitmaps && m_hExpandBitmaps[nIndex]) {
        BITMAP bm = {};
        ::GetObjectW(m_hExpandBitmaps[nIndex], sizeof(bm), &bm);
        CDC dc;
        dc.CreateCompatibleDC(pDC);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), m_hExpandBitmaps[nIndex]);
        // AC_SRC_ALPHA blends by the bitmap's own alpha channel, which AlphaBlend expects in
        // 32-bit pixels with premultiplied colours.
        BLENDFUNCTION bf = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        if (XTPDrawHelpers()->m_pfnAlphaBlend)
          XTPDrawHelpers()->m_pfnAlphaBlend(pDC->GetSafeHdc(), x, y, bm.bmWidth, bm.bmHeight,
                                            dc.GetSafeHdc(), 0, 0, bm.bmWidth, bm.bmHeight, bf);
        ::SelectObject(dc.GetSafeHdc(), hOld);
      } else {
        // Used when the shell style is off or this slot has no bitmap. The icon is just the
        // button's face, so the chevrons are drawn over it, centred about the middle of its 19
        // pixels: right - 23 + 9 = right - 14.
        HICON hIcon = pGroup->IsSpecialGroup() ? m_hExpandIconSpecial : m_hExpandIcon;
        if (hIcon) pDC->DrawState(CPoint(x, y), CSize(19, 19), hIcon, DST_ICON | DSS_NORMAL);
        DrawExpandChevrons(pDC, CPoint(rc.right - 14, y + 10), bExpanded, clrGlyph);
      }
      break;
    }
    case xtpTaskPanelExpandButtonChevrons: {
      const CRect rcBox(rc.right - 23, cy - 8, rc.right - 6, cy + 8);
      if (bHot) Draw3dFrame(pDC, rcBox, ::GetSysColor(COLOR_3DHIGHLIGHT), ::GetSysColor(COLOR_3DSHADOW));
      DrawExpandChevrons(pDC, rcBox.CenterPoint(), bExpanded, clrGlyph);
      break;
    }
    case xtpTaskPanelExpandButtonTriangle: {
      const int x0 = rc.right - 19;
      // The triangle takes the normal group's text colour for special and hot groups too; clrGlyph
      // plays no part here. It points down when expanded and to the right when collapsed.
      const COLORREF clr = m_groupNormal.clrClientText.GetColor();
      if (bExpanded)
        CXTPDrawHelpers::FillTriangle(pDC, clr, CPoint(x0, cy), CPoint(x0 + 10, cy), CPoint(x0 + 5, cy + 5));
      else
        CXTPDrawHelpers::FillTriangle(pDC, clr, CPoint(x0 + 3, cy - 3), CPoint(x0 + 8, cy + 2),
                                       CPoint(x0 + 3, cy + 7));
      break;
    }
  }
  CRect rcText = rc;
  rcText.right -= nWidth;
  return rcText;
}

// Returns the caption height, and paints only when bDraw is set, so layout and drawing share one
// height rule. A hidden caption still takes one pixel for the line along the top of the client
// area, unless m_bClosedClientFrame is set, in which case DrawGroupClientFace draws that line and
// the height is 0.
int CXTPTaskPanelPaintManager::DrawGroupCaption(CDC* pDC, CXTPTaskPanelGroup* pGroup, BOOL bDraw) {
  const int nHeight = pGroup->IsCaptionVisible() ? m_nCaptionHeight : (m_bClosedClientFrame ? 0 : 1);
  if (!bDraw) return nHeight;
  const CRect rc = pGroup->GetCaptionRect();
  if (rc.IsRectEmpty()) return 0;
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  XTP_TASKPANEL_GROUP_PALETTE* pPalette = GetGroupColors(pGroup);

  if (!pGroup->IsCaptionVisible()) {
    // This one-pixel strip serves as the top edge of the frame that DrawGroupClientFace leaves
    // open.
    pDC->FillSolidRect(&rc, pPalette->clrClientBorder);
  } else {
    // The corner cuts below change the clip region, so the DC state is saved first. Leaving out
    // two pixels in the top row and one in the second lets the panel behind show through and makes
    // the corner look round.
    const int nSaved = pDC->SaveDC();
    if (m_bLeftRoundedCorner) {
      pDC->ExcludeClipRect(rc.left, rc.top, rc.left + 2, rc.top + 1);
      pDC->ExcludeClipRect(rc.left, rc.top + 1, rc.left + 1, rc.top + 2);
    }
    if (m_bRightRoundedCorner) {
      pDC->ExcludeClipRect(rc.right - 2, rc.top, rc.right, rc.top + 1);
      pDC->ExcludeClipRect(rc.right - 1, rc.top + 1, rc.right, rc.top + 2);
    }
    // The solid colour covers the part to the left of the gradient. With a width of 200 and
    // dHeadGradientStart 0.5, pixels 0 to 99 stay plain and the gradient runs from 100 to the
    // right edge.
    pDC->FillSolidRect(&rc, pPalette->clrHeadBack.clrLight_);
    CRect rcGradient = rc;
    rcGradient.left = rc.left + static_cast<int>(rc.Width() * pPalette->dHeadGradientStart);
    XTPDrawHelpers()->FillGradient(pDC, &rcGradient, pPalette->clrHeadBack, TRUE);
    if (pPanel && pPanel->m_pItemFocused == pGroup && pGroup->IsEnabled() && pPanel->IsDrawFocusRect()) {
      CRect rcFocus = rc;
      rcFocus.DeflateRect(2, 2);
      DrawFocusRect(pDC, rcFocus);
    }
    // Ends the corner clipping and also undoes the text and background colours that DrawFocusRect
    // sets. It has to come before the font is selected below, or the restore would drop that font
    // again.
    pDC->RestoreDC(nSaved);

    CXTPFontDC font(pDC, GetItemFont(pGroup));
    CRect rcText = DrawCaptionButton(pDC, pGroup, rc);
    CZELImage* pStrip = pPanel ? pPanel->m_pGroupIconStrip : nullptr;
    const CSize szIcon = pPanel ? pPanel->m_szGroupIcon : CSize(32, 32);
    if (pStrip && !pStrip->IsEmpty() && pGroup->GetIconIndex() >= 0 && rcText.Width() > szIcon.cx) {
      const CRect m = GetItemIconMargins(pGroup);
      const int nFrameWidth = pStrip->GetFrameWidth();
      // The width is fixed by the panel's icon size and the height follows the strip's
      // proportions: a frame 16 wide and 24 high drawn 32 wide becomes 48 high. A frame width of 0
      // gives a square and avoids dividing by zero.
      const int h = nFrameWidth > 0 ? pStrip->GetHeight() * szIcon.cx / nFrameWidth : szIcon.cx;
      const int x = rcText.left + m.left;
      // The icon is centred, but its bottom may not pass the caption's, so a tall one grows
      // upwards. With a caption from 0 to 25, h = 32 and no margins, 12 + 16 = 28 is cut to 25 and
      // y is -7, which lets the icon stand out above the caption.
      const int y = std::min<int>(rcText.bottom, (rcText.top + rcText.bottom) / 2 + h / 2) - h -
                    m.bottom + m.top;
      DrawItemImage(pDC, pGroup, x, y, pStrip, szIcon.cx, h);
      rcText.left += szIcon.cx + m.left + m.right + 1;
    } else {
      rcText.left += 13;
    }
    // Two extra pixels of height move vertically centred text down by one, because DrawItemCaption
    // halves the spare height.
    rcText.bottom += 2;
    pDC->SetBkMode(TRANSPARENT);
    // The colour must be set here, as DrawItemCaption picks a colour for items but leaves a
    // group's alone.
    pDC->SetTextColor(!pGroup->IsEnabled() ? ::GetSysColor(COLOR_GRAYTEXT)
                      : pGroup->IsItemHot() ? pPalette->clrHeadHot.GetColor()
                                            : pPalette->clrHead.GetColor());
    DrawItemCaption(pDC, pGroup, rcText, m_nCaptionTextFormat);
  }
  // Covers a drop on a group where no item can carry the marker: it is collapsed or has no visible
  // item. Otherwise DrawGroupItem draws it below the last visible item.
  if (pPanel && pPanel->m_pItemDragOver == pGroup &&
      (!pGroup->IsExpanded() || pGroup->GetItems()->GetFirstVisibleItem() == nullptr))
    DrawDragArrow(pDC, pGroup, rc, TRUE);
  return nHeight;
}

// --- Client area --------------------------------------------------------------

void CXTPTaskPanelPaintManager::FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  XTPDrawHelpers()->FillGradient(pDC, &rc, GetGroupColors(pGroup)->clrClientBack, FALSE);
}

// Paints everything below the caption into an off-screen bitmap and copies it to pDC in one go,
// which avoids flicker. While the group is dirty, the bitmap has the full client height, the
// visible part shows its lower end, and the copy is faded in by the share already open.
void CXTPTaskPanelPaintManager::DrawGroupClient(CDC* pDC, CXTPTaskPanelGroup* pGroup) {
  const CRect& rcCurrent = pGroup->m_rcGroupCurrent;
  const CRect rc(rcCurrent.left, rcCurrent.top + pGroup->GetCaptionHeight(), rcCurrent.right,
                 rcCurrent.bottom);
  if (rc.IsRectEmpty()) return;
  const BOOL bAnimating = pGroup->IsDirty();
  // Example: 30 of 120 pixels are open, with rc from 100 to 130. nFull is 120, rcFull runs from 10
  // to 130, and nAlpha is 30 * 255 / 120 = 63.
  const int nFull = bAnimating ? std::max(rc.Height(), pGroup->GetClientHeight()) : rc.Height();
  // The whole client area, of which the lowest part slides out under the caption.
  const CRect rcFull(rc.left, rc.bottom - nFull, rc.right, rc.bottom);
  const BYTE nAlpha =
      bAnimating ? static_cast<BYTE>(std::min(255, rc.Height() * 255 / std::max(1, nFull))) : 255;

  CDC dc;
  CBitmap bmp;
  // The bitmap is made from pDC, not from the new memory DC, whose default bitmap is monochrome
  // and would give a monochrome one. If either call fails the client area is left unpainted.
  if (!dc.CreateCompatibleDC(pDC) || !bmp.CreateCompatibleBitmap(pDC, rc.Width(), nFull)) return;
  CBitmap* pOld = dc.SelectObject(&bmp);
  // Maps the top left of rcFull to the bitmap's first pixel, so the drawing code can go on using
  // the same coordinates as on pDC.
  dc.SetViewportOrg(-rcFull.left, -rcFull.top);

  XTP_TASKPANEL_GROUP_PALETTE* pPalette = GetGroupColors(pGroup);
  // For a see-through client the pixels already on pDC become the background, so the panel must
  // have been painted before its groups. Only the visible part is copied, since the rest of the
  // bitmap is not shown.
  if (pPalette->clrClientBack.clrDark_.GetColor() == XTP_TASKPANEL_TRANSPARENT_CLIENT)
    dc.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), pDC, rc.left, rc.top, SRCCOPY);
  else
    FillGroupClientFace(&dc, pGroup, rcFull);
  // Called after the background and before the frame and items, so whatever the group paints here
  // lies between the two.
  pGroup->OnFillClient(&dc, rcFull);
  if (pGroup->IsExpanded() || bAnimating) DrawGroupClientFace(&dc, pGroup, rcFull);

  const CXTPOSVersion& os = XTPOSVersion();
  const BOOL bWin9xRtl = os.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS &&
                         CXTPDrawHelpers::GetDCLayout(pDC) != 0;
  // A plain copy is used when nothing is to be faded, when AlphaBlend is not available, and on
  // Windows 9x with a mirrored DC. An animation then still slides but does not fade.
  if (nAlpha == 255 || XTPDrawHelpers()->m_pfnAlphaBlend == nullptr || bWin9xRtl) {
    pDC->BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &dc, rc.left, rc.top, SRCCOPY);
  } else {
    // With no AC_SRC_ALPHA flag, nAlpha fades the whole bitmap evenly over what pDC already shows.
    BLENDFUNCTION bf = {AC_SRC_OVER, 0, nAlpha, 0};
    XTPDrawHelpers()->m_pfnAlphaBlend(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(),
                                      dc.GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), bf);
  }
  dc.SetViewportOrg(0, 0);
  // Locals are destroyed in reverse order, so bmp goes before dc; it has to be deselected here to
  // be deleted properly.
  dc.SelectObject(pOld);
}

void CXTPTaskPanelPaintManager::DrawGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  CXTPPenDC pen(pDC->GetSafeHdc(), GetGroupColors(pGroup)->clrClientBorder.GetColor());
  pDC->MoveTo(rc.left, rc.top);
  pDC->LineTo(rc.left, rc.bottom - 1);
  if (m_bClosedClientFrame) {
    pDC->LineTo(rc.right, rc.bottom - 1);
    pDC->MoveTo(rc.right - 1, rc.top);
    pDC->LineTo(rc.left, rc.top);
  } else {
    pDC->LineTo(rc.right - 1, rc.bottom - 1);
    pDC->LineTo(rc.right - 1, rc.top);
  }
  DrawGroupItems(pDC, pGroup, rc);
}

// Item rectangles are stored relative to the client area without scrolling; dy moves them to where
// they are drawn. With rc.top 40 and a scroll offset of 20, an item at 30 is drawn at 50. The loop
// does not stop at the lower edge; what lies beyond is cut off by the target.
void CXTPTaskPanelPaintManager::DrawGroupItems(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  const int dy = rc.top - pGroup->GetItemsScrollOffset();
  for (int i = pGroup->GetFirstVisibleIndex(); i < pGroup->GetItems()->GetCount(); ++i) {
    CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(i);
    if (pItem == nullptr || !pItem->IsVisible()) continue;
    CRect rcItem = pItem->m_rcItem;
    rcItem.OffsetRect(0, dy);
    pItem->OnDrawItem(pDC, rcItem);
  }
}

// --- Items --------------------------------------------------------------------

void CXTPTaskPanelPaintManager::DrawItemSelection(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc) {
  const BOOL bHot = pItem->IsItemHot(), bPressed = pItem->IsItemPressed();
  const BOOL bSelected = pItem->IsItemSelected(), bEnabled = pItem->IsEnabled();
  if (m_nHighlightStyle != 0) {
    // Order matters in this chain. A selected item at rest gets the selected fill, and an enabled
    // one turns to the pressed fill under the mouse. Hot and pressed together also give the
    // pressed fill, while just one of the two gives the hot fill. If no state applies, neither
    // fill nor frame is drawn.
    const CXTPPaintManagerColor* pFill = nullptr;
    if (bSelected && ((bEnabled && pItem->GetTaskPanel() == nullptr) || (!bHot && !bPressed)))
      pFill = &m_clrHighlightSelected;
    else if (bSelected && bEnabled && bHot && !bPressed)
      pFill = &m_clrHighlightPressed;
    else if (bHot && bPressed)
      pFill = &m_clrHighlightPressed;
    else if (bHot || bPressed)
      pFill = &m_clrHighlightHot;
    if (pFill == nullptr) return;
    pDC->FillSolidRect(&rc, pFill->GetColor());
    const COLORREF clrFrame = m_clrHighlightBorder.clrLight_.GetColor();
    Draw3dFrame(pDC, rc, clrFrame, clrFrame);
    return;
  }
  // The two edge colours come from the border gradient: clrLight_ goes to the top left of a sunken
  // frame and clrDark_ to its bottom right. Swapping them in the call gives the raised frame used
  // for items that are merely hot or pressed.
  const COLORREF clrDarkEdge = m_clrHighlightBorder.clrLight_.GetColor();
  const COLORREF clrLightEdge = m_clrHighlightBorder.clrDark_.GetColor();
  // A selected item is filled except while it is enabled, hot and not pressed; then just the
  // sunken frame remains.
  if (bSelected && !(bEnabled && bHot && !bPressed)) pDC->FillSolidRect(&rc, m_clrHighlightHot.GetColor());
  if (bSelected || (bHot && bPressed))
    Draw3dFrame(pDC, rc, clrDarkEdge, clrLightEdge);
  else if (bHot || bPressed)
    Draw3dFrame(pDC, rc, clrLightEdge, clrDarkEdge);
}

void CXTPTaskPanelPaintManager::DrawItemImage(CDC* pDC, CXTPTaskPanelItem* pItem, int x, int y,
                                              CZELImage* pImage, int cx, int cy) {
  if (pImage == nullptr || pImage->IsEmpty() || pItem == nullptr) return;
  const int nFrame = pItem->GetIconIndex();
  // An index outside the strip draws nothing. The text layouts reserve the icon's space all the
  // same, so captions stay aligned.
  if (nFrame < 0 || nFrame >= pImage->GetFrameCount()) return;
  const CRect rc(x, y, x + cx, y + cy);
  if (pItem->IsEnabled())
    pImage->Draw(nFrame, pDC, &rc);
  else
    pImage->DrawDisabled(nFrame, pDC, 0, ::GetSysColor(COLOR_3DHIGHLIGHT), &rc);
}

// Sets the text colour for items, draws the caption and records on the item where the text ended
// up. The font must already be selected in pDC, because the text is measured here.
void CXTPTaskPanelPaintManager::DrawItemCaption(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc, UINT nFormat) {
  pDC->SetBkMode(TRANSPARENT);
  if (!pItem->IsGroup()) {
    auto* pGroupItem = static_cast<CXTPTaskPanelGroupItem*>(pItem);
    XTP_TASKPANEL_GROUP_PALETTE* pPalette = GetGroupColors(pItem->GetItemGroup());
    const BOOL bLink = pItem->GetType() == xtpTaskItemTypeLink;
    const int nHotTrack = GetHotTrackStyle(pItem);
    // A text colour of -1 means the item has none of its own and takes the palette's colour for
    // links or plain text.
    COLORREF clr = pGroupItem->m_clrText != static_cast<COLORREF>(-1)
                       ? pGroupItem->m_clrText
                       : (bLink ? pPalette->clrClientLink.GetColor() : pPalette->clrClientText.GetColor());
    // Later choices replace the one above, even an item's own colour. Disabled wins over all
    // others; a hot link comes next, if the style tracks text or the hot colour is a custom value;
    // the selected link colour applies just when whole items are highlighted.
    if (!pItem->IsEnabled())
      clr = ::GetSysColor(COLOR_GRAYTEXT);
    else if (bLink && pItem->IsItemHot() &&
             (nHotTrack == xtpTaskPanelHighlightText || pPalette->clrClientLinkHot.IsCustomValue()))
      clr = pPalette->clrClientLinkHot.GetColor();
    else if (nHotTrack == xtpTaskPanelHighlightItem && bLink &&
             (pItem->IsItemHot() || pGroupItem->IsItemSelected()))
      clr = pPalette->clrClientLinkSelected.GetColor();
    pDC->SetTextColor(clr);
  }
  // Vertical centring is done by hand below, since DT_VCENTER works on single lines only. Without
  // the ellipsis flag the size is that of the full text.
  const UINT nCalcFormat = nFormat & ~(DT_VCENTER | DT_END_ELLIPSIS);
  CRect rcCalc = rc;
  const CSize sz = pItem->GetCaptionTextSize(pDC, rcCalc, nCalcFormat);
  CRect rcText(rc.left, rc.top, rc.right, rc.top + sz.cy);
  // For a caption rectangle 27 high and text 13 high, the text moves down by 7.
  if (nFormat & DT_VCENTER) rcText.OffsetRect(0, (rc.Height() - sz.cy) / 2);
  const UINT nDrawFormat = nFormat & ~DT_VCENTER;
  if (m_bEmbossedDisabledText && !pItem->IsEnabled()) {
    // The light copy goes one pixel right and down and must be drawn first, so that the real text,
    // in the restored colour, lies on top of it.
    const COLORREF clrOld = pDC->SetTextColor(::GetSysColor(COLOR_3DHIGHLIGHT));
    CRect rcEmboss = rcText;
    rcEmboss.OffsetRect(1, 1);
    pItem->DrawCaptionText(pDC, rcEmboss, nDrawFormat);
    pDC->SetTextColor(clrOld);
  }
  pItem->DrawCaptionText(pDC, rcText, nDrawFormat);
  int nLeft = rcText.left;
  if (nFormat & DT_CENTER) nLeft = rcText.left + (rcText.Width() - sz.cx) / 2;
  // Stores the area the text covers, not the rectangle it was given, and cuts it at the right
  // edge. Centred text 40 wide in a rectangle from 10 to 110 is recorded as 40 to 80.
  pItem->m_rcText = CRect(nLeft, rcText.top, std::min<int>(rcText.right, nLeft + sz.cx), rcText.bottom);
  pItem->m_nTextFormat = nFormat;
}

// Measures an item, or draws it when bDraw is set, using the layout of its group. Measuring
// returns the rectangle the item needs; drawing returns rc as passed in. Without an item, group or
// DC the result is an empty rectangle.
CRect CXTPTaskPanelPaintManager::DrawGroupItem(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc, BOOL bDraw) {
  CXTPTaskPanelGroup* pGroup = pItem ? pItem->GetItemGroup() : nullptr;
  if (pGroup == nullptr || pDC == nullptr) return CRect(0, 0, 0, 0);
  // Held until the function returns, so measuring and drawing use the same font and wrapped text
  // keeps its measured height.
  CXTPFontDC font(pDC, GetItemFont(pItem));
  CRect rcResult;
  switch (pGroup->GetItemLayout()) {
    case xtpTaskItemLayoutImages:
      rcResult = DrawGroupItemImage(pDC, pItem, rc, bDraw);
      break;
    case xtpTaskItemLayoutImagesWithTextBelow:
      rcResult = DrawGroupItemImageWithTextBelow(pDC, pItem, rc, bDraw);
      break;
    default:
      rcResult = DrawGroupItemImageWithText(pDC, pItem, rc, bDraw);
      break;
  }
  if (bDraw) {
    CXTPTaskPanel* pPanel = pItem->GetTaskPanel();
    // A drop on an item is marked above it, but not on the item being dragged. A drop on the group
    // itself is marked below its last visible item.
    if (pPanel && pPanel->m_pItemDragOver == pItem && pPanel->m_pItemDragging != pItem)
      DrawDragArrow(pDC, pItem, rc, FALSE);
    if (pPanel && pPanel->m_pItemDragOver == pGroup &&
        pGroup->GetItems()->GetLastVisibleItem() == pItem)
      DrawDragArrow(pDC, pItem, rc, TRUE);
  }
  return rcResult;
}

CRect CXTPTaskPanelPaintManager::DrawGroupItemImageWithText(CDC* pDC, CXTPTaskPanelGroupItem* pItem,
                                                            CRect rc, BOOL bDraw) {
  CXTPTaskPanelGroup* pGroup = pItem->GetItemGroup();
  CXTPTaskPanel* pPanel = pItem->GetTaskPanel();
  CZELImage* pStrip = pPanel ? pPanel->m_pItemIconStrip : nullptr;
  const CSize szIcon = pGroup->GetIconSize();
  const CRect im = GetItemIconMargins(pItem);
  const CRect om = GetItemOuterMargins(pItem);
  const BOOL bLink = pItem->GetType() == xtpTaskItemTypeLink;
  const BOOL bIcon = pStrip && !pStrip->IsEmpty() && pItem->GetType() != xtpTaskItemTypeControl;
  const int nHotTrack = GetHotTrackStyle(pItem);
  CRect rcItem = rc;
  rcItem.DeflateRect(om.left, om.top, om.right, om.bottom);
  const int nIconBox = im.left + szIcon.cx + im.right;
  // Links are indented even when there is no icon strip, so their text lines up. With a 16-pixel
  // icon and no icon margins the text starts 23 pixels in.
  const int nTextLeft = rcItem.left + (bIcon || bLink ? nIconBox + 7 : 0);
  CRect rcText(nTextLeft, rcItem.top, rcItem.right, rcItem.bottom);

  if (!bDraw) {
    const CSize sz = pItem->GetCaptionTextSize(pDC, rcText, m_nItemTextFormat);
    const int nIconHeight = bIcon || bLink ? szIcon.cy + im.top + im.bottom : 0;
    // The taller of text and icon decides: text 13 high, an icon of 16 without margins and outer
    // margins of 2 give 20.
    const int h = std::max<int>(sz.cy, nIconHeight) + om.top + om.bottom;
    // When whole items are highlighted the rectangle keeps its full width, so the selection spans
    // the row. Otherwise it ends just after the text, which m_nItemTextFormat may have wrapped to
    // the available width.
    const int nRight = nHotTrack == xtpTaskPanelHighlightItem
                           ? rc.right
                           : std::min<int>(rc.right, nTextLeft + sz.cx + om.right);
    return CRect(rc.left, rc.top, nRight, rc.top + h);
  }

  const CSize szOffset = GetItemTextOffset(pItem);
  if (nHotTrack == xtpTaskPanelHighlightItem) {
    DrawItemSelection(pDC, pItem, rc);
    // The text moves by the offset only when the whole item is highlighted; the icon below is
    // moved in the other styles as well.
    rcText.OffsetRect(szOffset);
  } else if (nHotTrack == xtpTaskPanelHighlightImage && bIcon) {
    DrawItemSelection(pDC, pItem,
                      CRect(rcItem.left, rcItem.top, rcItem.left + nIconBox + 2,
                            rcItem.top + im.top + szIcon.cy + im.bottom + 2));
  }
  if (bIcon)
    DrawItemImage(pDC, pItem, rcItem.left + im.left + szOffset.cx, rcItem.top + im.top + szOffset.cy,
                  pStrip, szIcon.cx, szIcon.cy);
  DrawItemCaption(pDC, pItem, rcText, m_nItemTextFormat);
  if (pItem->IsEnabled() && pPanel && pPanel->m_pItemFocused == pItem && pPanel->IsDrawFocusRect())
    DrawFocusRect(pDC, rcItem);
  return rc;
}

CRect CXTPTaskPanelPaintManager::DrawGroupItemImageWithTextBelow(CDC* pDC, CXTPTaskPanelGroupItem* pItem,
                                                                 CRect rc, BOOL bDraw) {
  CXTPTaskPanelGroup* pGroup = pItem->GetItemGroup();
  CXTPTaskPanel* pPanel = pItem->GetTaskPanel();
  CZELImage* pStrip = pPanel ? pPanel->m_pItemIconStrip : nullptr;
  const CSize szIcon = pGroup->GetIconSize();
  const CRect om = GetItemOuterMargins(pItem);
  const BOOL bLink = pItem->GetType() == xtpTaskItemTypeLink;
  const BOOL bIcon = pStrip && !pStrip->IsEmpty() && bLink;
  const int nHotTrack = GetHotTrackStyle(pItem);
  CRect rcItem = rc;
  rcItem.DeflateRect(om.left, om.top, om.right, om.bottom);
  // Only links get room for an image above the text; for other types the text starts at the top.
  const int nTextTop = rcItem.top + (bLink ? szIcon.cy + 3 : 0);
  CRect rcText(rcItem.left, nTextTop, rcItem.right, rcItem.bottom);
  const UINT nFormat = m_nItemTextFormat | DT_CENTER;

  if (!bDraw) {
    const CSize sz = pItem->GetCaptionTextSize(pDC, rcText, nFormat);
    // The 4 extra pixels leave room for the selection frame, which reaches 2 beyond the icon on
    // both sides. In 200 pixels, text 60 wide, an icon of 32 and outer margins of 2 give max(60,
    // 36) + 4 = 64, centred from 68 to 132.
    const int w = std::min<int>(rc.Width(), std::max<int>(sz.cx, szIcon.cx + 4) + om.left + om.right);
    const int h = nTextTop - rc.top + sz.cy + om.bottom;
    if (nHotTrack == xtpTaskPanelHighlightItem) return CRect(rc.left, rc.top, rc.right, rc.top + h);
    const int nLeft = (rc.left + rc.right - w) / 2;
    return CRect(nLeft, rc.top, nLeft + w, rc.top + h);
  }

  const CSize szOffset = GetItemTextOffset(pItem);
  // The added 1 makes an uneven split round towards the right.
  const int xIcon = (rcItem.left + rcItem.right + 1 - szIcon.cx) / 2;
  const CRect rcIcon(xIcon, rcItem.top, xIcon + szIcon.cx, rcItem.top + szIcon.cy);
  if (nHotTrack == xtpTaskPanelHighlightItem) {
    DrawItemSelection(pDC, pItem, rc);
    rcText.OffsetRect(szOffset);
  } else if (nHotTrack == xtpTaskPanelHighlightImage && bIcon) {
    CRect rcSel = rcIcon;
    rcSel.InflateRect(2, 2);
    DrawItemSelection(pDC, pItem, rcSel);
  }
  if (bIcon)
    DrawItemImage(pDC, pItem, rcIcon.left + szOffset.cx, rcIcon.top + szOffset.cy, pStrip, szIcon.cx,
                  szIcon.cy);
  DrawItemCaption(pDC, pItem, rcText, nFormat);
  if (pItem->IsEnabled() && pPanel && pPanel->m_pItemFocused == pItem && pPanel->IsDrawFocusRect())
    DrawFocusRect(pDC, rcItem);
  return rc;
}

// This layout draws no caption, so the item's m_rcText is left as it was. The cell is sized by
// GetItemIconMargins while the image is placed by m_rcImageLayoutIconPadding; a theme that changes
// one should keep the other in step, or the icon sits off centre.
CRect CXTPTaskPanelPaintManager::DrawGroupItemImage(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc,
                                                    BOOL bDraw) {
  CXTPTaskPanelGroup* pGroup = pItem->GetItemGroup();
  CXTPTaskPanel* pPanel = pItem->GetTaskPanel();
  CZELImage* pStrip = pPanel ? pPanel->m_pItemIconStrip : nullptr;
  const CSize szIcon = pGroup->GetIconSize();
  const CRect im = GetItemIconMargins(pItem);
  if (!bDraw) {
    const int w = szIcon.cx + im.left + im.right, h = szIcon.cy + im.top + im.bottom;
    const int nLeft = (rc.left + rc.right - w) / 2;
    return CRect(nLeft, rc.top, nLeft + w, rc.top + h);
  }
  if (GetHotTrackStyle(pItem) != xtpTaskPanelHighlightNone) DrawItemSelection(pDC, pItem, rc);
  const CSize szOffset = GetItemTextOffset(pItem);
  if (pStrip && !pStrip->IsEmpty())
    DrawItemImage(pDC, pItem, rc.left + m_rcImageLayoutIconPadding.left + szOffset.cx,
                  rc.top + m_rcImageLayoutIconPadding.top + szOffset.cy, pStrip, szIcon.cx, szIcon.cy);
  if (pItem->IsEnabled() && pPanel && pPanel->m_pItemFocused == pItem && pPanel->IsDrawFocusRect()) {
    CRect rcFocus = rc;
    const CRect om = GetItemOuterMargins(pItem);
    rcFocus.DeflateRect(om.left, om.top, om.right, om.bottom);
    DrawFocusRect(pDC, rcFocus);
  }
  return rc;
}

// --- Scroll buttons, drop marker, focus -------------------------------------------

void CXTPTaskPanelPaintManager::DrawScrollButton(CDC* pDC, XTP_TASKPANEL_SCROLLBUTTON* pButton) {
  if (pButton == nullptr || !pButton->IsVisible()) return;
  // Disabled buttons disappear, except in the classic look, which shows them with an etched arrow.
  if (!pButton->bEnabled && !m_bOfficeCaption) return;
  const CRect rc = pButton->rcButton;
  if (m_nHighlightStyle == 0 || m_bOfficeCaption) {
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    if (pButton->bPressed)
      Draw3dFrame(pDC, rc, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DHIGHLIGHT));
    else
      Draw3dFrame(pDC, rc, ::GetSysColor(COLOR_3DHIGHLIGHT), ::GetSysColor(COLOR_3DSHADOW));
  } else {
    XTP_TASKPANEL_GROUP_PALETTE* pPalette = GetGroupColors(pButton->pGroupScroll);
    COLORREF clrFill = pPalette->clrClientBack.clrLight_.GetColor();
    // The transparent marker is not a real colour to paint with. The client shows the panel in
    // this case, so the button takes the panel background's clrDark_ instead. A pressed or hot
    // button replaces either choice below, pressed first.
    if (pPalette->clrClientBack.clrDark_.GetColor() == XTP_TASKPANEL_TRANSPARENT_CLIENT)
      clrFill = m_clrBackground.clrDark_.GetColor();
    if (pButton->bPressed)
      clrFill = m_clrHighlightPressed.GetColor();
    else if (pButton->bHot)
      clrFill = m_clrHighlightHot.GetColor();
    pDC->FillSolidRect(&rc, clrFill);
    const COLORREF clrFrame = m_clrHighlightBorder.clrLight_.GetColor();
    Draw3dFrame(pDC, rc, clrFrame, clrFrame);
  }
  const int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
  // b is the row of the arrow's base and a that of its tip, 4 pixels apart. Around cy = 10, an up
  // arrow has its base at 11 and tip at 7, a down arrow its base at 8 and tip at 12.
  const int b = pButton->bScrollUp ? cy + 1 : cy - 2;
  const int a = pButton->bScrollUp ? cy - 3 : cy + 2;
  const CPoint p0(cx - 5, b), p1(cx + 3, b), p2(cx - 1, a);
  if (pButton->bEnabled) {
    CXTPDrawHelpers::FillTriangle(pDC, RGB(0, 0, 0), p0, p1, p2);
  } else {
    // The light copy, one pixel right and down, goes first; the shadow-coloured arrow over it
    // leaves a thin bright edge that looks engraved.
    const CSize d(1, 1);
    CXTPDrawHelpers::FillTriangle(pDC, ::GetSysColor(COLOR_3DHIGHLIGHT), p0 + d, p1 + d, p2 + d);
    CXTPDrawHelpers::FillTriangle(pDC, ::GetSysColor(COLOR_3DSHADOW), p0, p1, p2);
  }
}

// Marks the drop position above or below rc with a line that has an arrowhead at both ends, or
// inverts the whole of rc when m_bInvertDragRect is set, in which case bAfter has no effect.
void CXTPTaskPanelPaintManager::DrawDragArrow(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc, BOOL bAfter) {
  if (m_bInvertDragRect) {
    pDC->InvertRect(&rc);
    return;
  }
  int nLeft = rc.left, nRight = rc.right;
  CXTPTaskPanelGroup* pGroup = pItem ? pItem->GetItemGroup() : nullptr;
  CXTPTaskPanel* pPanel = pItem ? pItem->GetTaskPanel() : nullptr;
  if (pItem && !pItem->IsGroup() && pGroup && pPanel && pPanel->GetSafeHwnd() &&
      pGroup->GetItemLayout() != xtpTaskItemLayoutImages) {
    const CRect rcClient = CXTPClientRect(pPanel);
    const CRect rcMargins = GetPanelMargins(pPanel);
    const CRect o = GetGroupOuterMargins(pGroup);
    // Except in the image layout, an item's marker spans the panel between its margins, not just
    // the item, which may be only as wide as its text. A client 200 wide with panel margins of 12
    // and no outer margins gives 14 to 186.
    nLeft = rcClient.left + rcMargins.left - o.left + 2;
    nRight = rcClient.right - rcMargins.right - o.right - 2;
  }
  const int y = (bAfter ? rc.bottom : rc.top) - 1;
  const COLORREF clr = RGB(0, 0, 0);
  TaskPanelFillPixels(pDC, nLeft, y, nRight - nLeft, 1, clr);
  // Columns of 7, 5 and 3 pixels centred on the line form a head pointing inwards; the right end
  // mirrors it. nRight is exclusive, so its last column is nRight - 1.
  TaskPanelFillPixels(pDC, nLeft, y - 3, 1, 7, clr);
  TaskPanelFillPixels(pDC, nLeft + 1, y - 2, 1, 5, clr);
  TaskPanelFillPixels(pDC, nLeft + 2, y - 1, 1, 3, clr);
  TaskPanelFillPixels(pDC, nRight - 1, y - 3, 1, 7, clr);
  TaskPanelFillPixels(pDC, nRight - 2, y - 2, 1, 5, clr);
  TaskPanelFillPixels(pDC, nRight - 3, y - 1, 1, 3, clr);
}

void CXTPTaskPanelPaintManager::DrawFocusRect(CDC* pDC, CRect rc) {
  // Windows draws the focus rectangle by XOR with a pattern that depends on these colours; black
  // on white gives the usual dotted line whatever was set before. The colours stay changed, so
  // callers draw their text first or wrap the call in SaveDC and RestoreDC.
  pDC->SetTextColor(RGB(0, 0, 0));
  pDC->SetBkColor(RGB(255, 255, 255));
  pDC->DrawFocusRect(&rc);
}
