// An Office 2007 event's icons (the glyph strip and the event's own
// icons) and the arrows of a bar that goes on beyond the shown days.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPResourceImage.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
// States lie one below the other in equal heights, so a picture's height divided by this count is
// one glyph's height.
constexpr int kGlyphStates = 5;
constexpr int kArrowStates = 2;

// Pictures blended by their alpha want premultiplied pixels: a magenta
// ground of alpha 0 would otherwise be added to what lies below.
CXTPResourceImage* Blendable(CXTPResourceImage* pImage) {
  // PreMultiply changes the picture itself, so the test keeps a repeated call from multiplying it
  // a second time. Null passes through for the callers to test.
  if (pImage && pImage->IsAlpha() && !pImage->IsPremultiplied()) pImage->PreMultiply();
  return pImage;
}

}  // namespace

BOOL CXTPCalendarThemeOffice2007::CTOEvent::DrawArrowLeft(CXTPCalendarViewEvent* pViewEvent,
                                                          CDC* pDC, CRect& rcArrow, int nOffset) {
  return DrawArrow(pViewEvent, pDC, rcArrow, nOffset, FALSE);
}

BOOL CXTPCalendarThemeOffice2007::CTOEvent::DrawArrowRight(CXTPCalendarViewEvent* pViewEvent,
                                                           CDC* pDC, CRect& rcArrow) {
  return DrawArrow(pViewEvent, pDC, rcArrow, 0, TRUE);
}

// FALSE comes in two forms: with a missing picture, DC or event, or an empty event rectangle,
// rcArrow stays as the caller passed it; on a bar that is too narrow it becomes a rectangle of no
// width at the bar's edge.
BOOL CXTPCalendarThemeOffice2007::CTOEvent::DrawArrow(CXTPCalendarViewEvent* pViewEvent, CDC* pDC,
                                                      CRect& rcArrow, int nOffset, BOOL bRight) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  CXTPResourceImage* pImage =
      pTheme ? Blendable(pTheme->GetBitmap(L"CalendarAllDayEventArrowsLR")) : nullptr;
  if (!pImage || !pDC || !pViewEvent || !pViewEvent->GetEvent()) return FALSE;
  const CRect rcEvent = pViewEvent->GetEventRect();
  if (rcEvent.IsRectEmpty()) return FALSE;

  const int w = pImage->GetWidth(), h = pImage->GetHeight() / kArrowStates;
  const CRect rcSel = pViewEvent->GetSelectionRect();
  const int nTop = (rcEvent.Height() / 2 - h / 2) + rcEvent.top;
  const int nBottom = nTop + h;
  // The bar must be four arrows wide: with w = 8, 31 pixels give no arrow and 32 do. On a bar from
  // 0 to 100 the right arrow then spans 87 to 95.
  if (rcSel.Width() < 4 * w) {
    const int x = bRight ? rcSel.right : rcSel.left;
    rcArrow.SetRect(x, nTop, x, nBottom);
    return FALSE;
  }
  if (bRight)
    rcArrow.SetRect(rcSel.right - 5 - w, nTop, rcSel.right - 5, nBottom);
  else
    rcArrow.SetRect(rcSel.left + 5 + nOffset, nTop, rcSel.left + 5 + w + nOffset, nBottom);
  pImage->DrawImageTransparent(pDC, rcArrow, CRect(0, 0, 0, 0), kMagenta,
                               pImage->GetStateSourceRect(bRight ? 1 : 0, kArrowStates));
  return TRUE;
}

// Layout runs first, from right to left, with x as the left end of the space already used; drawing
// then works from the list it made. Measuring takes the same path up to its return, so for the
// same rcIcons it gives the size that drawing returns. A DC is needed for both.
CSize CXTPCalendarThemeOffice2007::CTOEvent::DrawIcons(CXTPCalendarViewEvent* pViewEvent, CDC* pDC,
                                                       const CRect& rcIcons, BOOL bCalculateOnly) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pTheme || !pDC || !pEvent) return CSize(0, 0);

  CXTPCalendarIconIDs* pCustomIDs = pEvent->GetCustomIcons();
  CUIntArray arGlyphIDs, arGlyphStates;
  if (CTOEventIconsToDraw* pSwitches = GetEventIconsToDraw())
    pSwitches->FillIconIDs(arGlyphIDs, arGlyphStates, pEvent);

  CXTPCalendarEventIconInfoArray arIcons;
  int x = rcIcons.right, nMaxHeight = 0;
  if (arGlyphIDs.GetSize() > 0) {
    CXTPResourceImage* pGlyphs = Blendable(pTheme->GetBitmap(L"CalendarEventGlyphs"));
    const int gw = pGlyphs ? pGlyphs->GetWidth() : 0;
    const int gh = pGlyphs ? pGlyphs->GetHeight() / kGlyphStates : 0;
    nMaxHeight = std::max(gh, 0);
    for (INT_PTR i = 0; pGlyphs && i < arGlyphIDs.GetSize(); ++i) {
      // An ID that is also among the event's custom icons is left to the loop below, so that it
      // isn't shown twice.
      if (pCustomIDs && pCustomIDs->Find(arGlyphIDs[i]) >= 0) continue;
      // With rcIcons from 0 to 40 and gw = 12, x goes 40, 28, 16, 4 and a fourth glyph is dropped,
      // since 4 - 12 lies left of 0.
      if (x - gw < rcIcons.left || rcIcons.bottom - gh < rcIcons.top) continue;
      XTP_CALENDAR_EVENT_ICON_INFO info;
      info.m_rcDestination.SetRect(x - gw, rcIcons.bottom - gh, x, rcIcons.bottom);
      info.m_pImage = pGlyphs;
      info.m_rcSrc = pGlyphs->GetStateSourceRect(static_cast<int>(arGlyphStates[i]), kGlyphStates);
      arIcons.Add(info);
      x -= gw;
    }
  }

  CXTPImageManager* pImageManager = pTheme->GetImageManager();
  if (pImageManager && pCustomIDs) {
    // Going backwards puts the last ID rightmost, so the icons read in list order from left to
    // right. The first icon that doesn't fit ends the loop, even if a narrower one would follow.
    for (int i = pCustomIDs->GetSize() - 1; i >= 0; --i) {
      CXTPImageManagerIcon* pIcon = pImageManager->GetImage(pCustomIDs->GetAt(i), 0);
      if (!pIcon) continue;
      const int cx = pIcon->GetWidth(), cy = pIcon->GetHeight();
      if (x - cx < rcIcons.left) break;
      XTP_CALENDAR_EVENT_ICON_INFO info;
      info.m_rcDestination.SetRect(x - cx, rcIcons.bottom - cy, x, rcIcons.bottom);
      info.m_pIcon = pIcon;
      arIcons.Add(info);
      nMaxHeight = std::max(nMaxHeight, cy);
      x -= cx;
    }
  }

  const int nWidth = rcIcons.right - x;
  if (bCalculateOnly) return CSize(nWidth, nMaxHeight);

  auto* pEventPart = dynamic_cast<CTOEvent*>(pTheme->GetThemePartForEvent(pViewEvent));
  // Two more pixels are repainted at the left and top, but not beyond rcIcons, and the fill covers
  // what was drawn there before.
  const CRect rcArea(std::max(rcIcons.left, rcIcons.right - nWidth - 2),
                     std::max(rcIcons.top, rcIcons.bottom - nMaxHeight - 2), rcIcons.right,
                     rcIcons.bottom);
  if (pEventPart && !rcArea.IsRectEmpty()) pEventPart->FillEventBackground(pDC, pViewEvent, rcArea);

  for (INT_PTR i = 0; i < arIcons.GetSize(); ++i) {
    XTP_CALENDAR_EVENT_ICON_INFO& info = arIcons[i];
    const CRect& rcDest = info.m_rcDestination;
    if (!pDC->IsPrinting()) {
      if (info.m_pImage)
        info.m_pImage->DrawImageTransparent(pDC, rcDest, CRect(0, 0, 0, 0), kMagenta, info.m_rcSrc);
      else if (info.m_pIcon)
        info.m_pIcon->Draw(pDC, rcDest.TopLeft());
      continue;
    }
    // A printer gets the icon on its background as one opaque block.
    const CRect rcLocal(0, 0, rcDest.Width(), rcDest.Height());
    CBitmap bmp;
    CDC dcMem;
    // A failure here drops just this icon; the rest are still tried.
    if (!bmp.CreateCompatibleBitmap(pDC, rcLocal.Width(), rcLocal.Height()) ||
        !dcMem.CreateCompatibleDC(pDC))
      continue;
    CBitmap* pOld = dcMem.SelectObject(&bmp);
    // A new CDC isn't marked as printing. The mark makes FillEventBackground fill rcLocal itself;
    // its screen branch would place the gradient by the event's rectangle, which doesn't match
    // this bitmap's coordinates.
    dcMem.m_bPrinting = TRUE;
    // The block is copied whole: without the view's part this part's
    // background fills it, never the new bitmap's undefined pixels.
    (pEventPart ? pEventPart : this)->FillEventBackground(&dcMem, pViewEvent, rcLocal);
    if (info.m_pImage)
      info.m_pImage->DrawImageTransparent(&dcMem, rcLocal, CRect(0, 0, 0, 0), kMagenta,
                                          info.m_rcSrc);
    else if (info.m_pIcon)
      info.m_pIcon->Draw(&dcMem, CPoint(0, 0));
    pDC->BitBlt(rcDest.left, rcDest.top, rcLocal.Width(), rcLocal.Height(), &dcMem, 0, 0, SRCCOPY);
    // The bitmap must be out of the DC before GDI can delete it.
    dcMem.SelectObject(pOld);
  }
  return CSize(nWidth, nMaxHeight);
}
