/*
 * Paints the parts of a gallery with GDI: label rows, the background with its border and
 * separator, the scroll buttons and the items. State faces and text colours come from the owning
 * paint manager, so that a gallery matches the rest of its bar. The border colour is a cached copy
 * that RefreshMetrics fetches, so it has to run again after the owner's colours change. Methods
 * that write text put the font, text colour and background mode of the device context back before
 * they return.
 */
#include "xtp/commandbars/XTPControlGalleryPaintManager.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlGalleryItems.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"

namespace {

// Without an owner the global colour table answers, so labels and backgrounds can still be
// painted.
COLORREF GalleryColor(const CXTPPaintManager* pPaintManager, int nIndex) {
  return pPaintManager ? pPaintManager->GetColor(nIndex) : GetXtremeColor(nIndex);
}

void GalleryFill(CDC* pDC, const CRect& rc, COLORREF clr) {
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(pDC->GetSafeHdc(), &rc, hBrush);
  ::DeleteObject(hBrush);
}

}  // namespace

CXTPControlGalleryPaintManager::CXTPControlGalleryPaintManager(CXTPPaintManager* pPaintManager)
    : m_pPaintManager(pPaintManager) {}

void CXTPControlGalleryPaintManager::DrawLabel(CDC* pDC, CXTPControlGalleryItem* pLabel, CRect rc) {
  GalleryFill(pDC, rc, GalleryColor(m_pPaintManager, XPCOLOR_LABEL));
  // The line lies inside the row, because a rectangle's bottom is exclusive: with rc.bottom at 40
  // it fills y = 39.
  GalleryFill(pDC, CRect(rc.left, rc.bottom - 1, rc.right, rc.bottom), m_clrBorder);
  // A null label still gets its face and line, just no text.
  if (!pLabel) return;
  HDC hDC = pDC->GetSafeHdc();
  // Without an owner the font already in the context is used; hOldFont then stays null and the
  // restore at the end is skipped.
  HGDIOBJ hOldFont = m_pPaintManager
                         ? ::SelectObject(hDC, m_pPaintManager->GetRegularFont()->GetSafeHandle())
                         : nullptr;
  const COLORREF clrOld = ::SetTextColor(hDC, GalleryColor(m_pPaintManager, XPCOLOR_MENUBAR_TEXT));
  const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
  // Ten pixels stay free on either side: a row 200 wide leaves 180 for the caption, and a longer
  // one ends in an ellipsis.
  CRect rcText(rc.left + 10, rc.top, rc.right - 10, rc.bottom);
  CString strCaption = pLabel->GetCaption();
  ::DrawTextW(hDC, strCaption, strCaption.GetLength(), &rcText,
              DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  ::SetBkMode(hDC, nOldMode);
  ::SetTextColor(hDC, clrOld);
  if (hOldFont) ::SelectObject(hDC, hOldFont);
}

void CXTPControlGalleryPaintManager::FillControl(CDC* pDC, CRect rc, CXTPControlGallery* pGallery) {
  if (!pGallery) return;
  // A transparent gallery keeps whatever its bar has painted behind it.
  if (!pGallery->IsTransparent())
    GalleryFill(pDC, rc, GalleryColor(m_pPaintManager, XPCOLOR_MENUBAR_FACE));
  if (pGallery->m_bShowBorders) {
    HBRUSH hBrush = ::CreateSolidBrush(m_clrBorder);
    ::FrameRect(pDC->GetSafeHdc(), &rc, hBrush);
    ::DeleteObject(hBrush);
  }
  // The separator sits one row above the last: with rc.bottom at 100 it fills y = 98 and leaves y
  // = 99 to the border.
  if (pGallery->HasBottomSeparator())
    GalleryFill(pDC, CRect(rc.left, rc.bottom - 2, rc.right, rc.bottom - 1),
                GalleryColor(m_pPaintManager, XPCOLOR_SEPARATOR));
}

void CXTPControlGalleryPaintManager::DrawScrollButtons(CDC* pDC, CXTPControlGallery* pGallery) {
  if (!pGallery || !m_pPaintManager) return;
  const SCROLLBAR_GEOMETRY& g = pGallery->m_spi;
  const CRect rcColumn(g.rcBar);
  GalleryFill(pDC, rcColumn, GalleryColor(m_pPaintManager, XPCOLOR_TOOLBAR_FACE));
  const BOOL bEnabled = pGallery->GetEnabled();
  int nPressed = 0, nHot = 0;
  // One hot part serves both states: while the scroll bar is being tracked it is the pressed
  // button, otherwise the one under the mouse.
  if (pGallery->m_pSBTrack)
    nPressed = g.hotPart;
  else
    nHot = g.hotPart;
  // The up and down buttons have fixed heights and the popup button takes the rest. In a column
  // from 0 to 60 with both heights at 19, they cover 0 to 19, 19 to 38 and 38 to 60.
  const int yDown = rcColumn.top + m_cyPopupUp;
  const int yMore = yDown + m_cyPopupDown;
  const struct {
    int nPart;
    CRect rc;
  } buttons[] = {
      {XTP_HTSCROLLUP, CRect(rcColumn.left, rcColumn.top, rcColumn.right, yDown)},
      {XTP_HTSCROLLDOWN, CRect(rcColumn.left, yDown, rcColumn.right, yMore)},
      {XTP_HTSCROLLPOPUP, CRect(rcColumn.left, yMore, rcColumn.right, rcColumn.bottom)},
  };
  for (const auto& b : buttons) {
    // The popup button does not depend on the scroll position, so a disabled gallery is the one
    // thing that disables it here.
    const BOOL bDisabled =
        !bEnabled || (b.nPart != XTP_HTSCROLLPOPUP && !pGallery->IsScrollButtonEnabled(b.nPart));
    const BOOL bPressedPart = !bDisabled && b.nPart == nPressed;
    const BOOL bHotPart = !bDisabled && b.nPart == nHot;
    // A pressed button counts as selected too, since nHot is 0 during tracking and would not mark
    // it.
    const BOOL bSelected = bHotPart || bPressedPart;
    m_pPaintManager->DrawStateBackground(pDC, b.rc, bSelected, bPressedPart, !bDisabled, FALSE,
                                         FALSE, xtpBarTypeNormal, xtpBarPopup);
    const COLORREF clrGlyph = m_pPaintManager->GetStateTextColor(
        bSelected, bPressedPart, !bDisabled, FALSE, FALSE, xtpBarTypeNormal, xtpBarPopup);
    const int cx = (b.rc.left + b.rc.right) / 2, cy = (b.rc.top + b.rc.bottom) / 2;
    if (b.nPart == XTP_HTSCROLLUP) {
      CXTPPaintManager::FillTriangle(pDC, clrGlyph, CPoint(cx - 4, cy + 2), CPoint(cx + 4, cy + 2),
                                     CPoint(cx, cy - 2));
    } else if (b.nPart == XTP_HTSCROLLDOWN) {
      CXTPPaintManager::FillTriangle(pDC, clrGlyph, CPoint(cx - 4, cy - 2), CPoint(cx + 4, cy - 2),
                                     CPoint(cx, cy + 2));
    } else {
      CXTPPaintManager::FillTriangle(pDC, clrGlyph, CPoint(cx - 4, cy - 1), CPoint(cx + 4, cy - 1),
                                     CPoint(cx, cy + 3));
      // The bar above the arrow fills the rows cy - 4 and cy - 3. Its right edge is cx + 5 because
      // that edge is exclusive, which makes the bar nine pixels wide, from cx - 4 to cx + 4.
      GalleryFill(pDC, CRect(cx - 4, cy - 4, cx + 5, cy - 2), clrGlyph);
    }
  }
}

void CXTPControlGalleryPaintManager::RefreshMetrics() {
  m_cyPopupUp = 19;
  m_cyPopupDown = 19;
  m_cxPopup = 16;
  m_clrBorder = GalleryColor(m_pPaintManager, XPCOLOR_3DSHADOW);
}

void CXTPControlGalleryPaintManager::DrawItem(CDC* pDC, CXTPControlGallery* pGallery,
                                              CXTPControlGalleryItem* pItem, CRect rc,
                                              BOOL bEnabled, BOOL bSelected, BOOL bPressed,
                                              BOOL bChecked) {
  if (!pItem || !m_pPaintManager) return;
  // An item in none of these states gets no face, so the gallery's background stays visible around
  // its image or caption.
  if (bSelected || bPressed || bChecked)
    m_pPaintManager->DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled, bChecked, FALSE,
                                         xtpBarTypeNormal, xtpBarPopup);
  CXTPControlGalleryItems* pItems = pItem->GetItems();
  CXTPImageManager* pImages = pItems ? pItems->GetImageManager() : nullptr;
  // Image index 0 is valid, so the id steps in for negative values alone: index -1 with id 120
  // looks up image 120.
  const int nImage = pItem->GetImageIndex() >= 0 ? pItem->GetImageIndex() : pItem->GetID();
  if (CXTPImageManagerIcon* pIcon = pImages ? pImages->GetImage(nImage, 16) : nullptr) {
    const CSize sz(16, 16);
    // Centred in the item: a cell 20 wide leaves (20 - 16) / 2 = 2 pixels to the left of the
    // image.
    pIcon->Draw(pDC, CPoint(rc.left + (rc.Width() - sz.cx) / 2, rc.top + (rc.Height() - sz.cy) / 2),
                sz);
    // An image replaces the caption; the text below is reached when there is no image manager or
    // it has no icon for the number.
    return;
  }
  CString strCaption = pItem->GetCaption();
  if (strCaption.IsEmpty()) return;
  HDC hDC = pDC->GetSafeHdc();
  HGDIOBJ hOldFont = ::SelectObject(hDC, m_pPaintManager->GetRegularFont()->GetSafeHandle());
  const COLORREF clrOld = ::SetTextColor(
      hDC, m_pPaintManager->GetStateTextColor(bSelected, bPressed, bEnabled, bChecked, FALSE,
                                              xtpBarTypeNormal, xtpBarPopup));
  const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
  ::DrawTextW(hDC, strCaption, strCaption.GetLength(), &rc,
              DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  ::SetBkMode(hDC, nOldMode);
  ::SetTextColor(hDC, clrOld);
  ::SelectObject(hDC, hOldFont);
  (void)pGallery;
}
