// The classic painter's day-view event part: timed boxes with their busy
// bar, times, texts, icons, handles and shadow, and the all-day bars.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

// Hue and saturation kept, the lightness at two thirds.
COLORREF DayEventDarken(COLORREF clr) {
  const COLORREF hsl = CXTPDrawHelpers::RGBtoHSL(clr);
  const int L = ::MulDiv(GetBValue(hsl), 2, 3);
  return CXTPDrawHelpers::HSLtoRGB(RGB(GetRValue(hsl), GetGValue(hsl), L));
}

// A tentative bar: a frame in clr, hatched inside on white.
void DayEventTentativeBar(CDC* pDC, const CRect& rc, COLORREF clr) {
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, clr);
  CPen* pOldPen = pDC->SelectObject(&pen);
  CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
  pDC->Rectangle(&rc);
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);
  CBrush brHatch;
  brHatch.CreateHatchBrush(HS_BDIAGONAL, clr);
  const COLORREF clrOldBk = pDC->SetBkColor(RGB(255, 255, 255));
  CRect rcIn(rc);
  rcIn.DeflateRect(1, 1);
  pDC->FillRect(&rcIn, &brHatch);
  pDC->SetBkColor(clrOldBk);
}

void DayEventFill(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr) {
  pDC->FillSolidRect(x, y, cx, cy, clr);
}

}  // namespace

void CXTPCalendarPaintManager::CDayViewEventPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(RGB(255, 255, 255));
}

void CXTPCalendarPaintManager::CDayViewEventPart::DrawEvent(
    CDC* pDC, CXTPCalendarDayViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarPaintManager* pm = m_pPaintManager;
  if (!pDC || !pEvent || !pm) return;
  const CRect rcBox = pViewEvent->GetEventRect();
  if (rcBox.IsRectEmpty()) return;
  // Boxes scrolled out of the cells draw nothing that could be seen; the
  // margin holds the handles, the frame and the shadow.
  CRect rcClip, rcReach(rcBox);
  rcReach.InflateRect(8, 8);
  if (::GetClipBox(pDC->GetSafeHdc(), &rcClip) != ERROR && !rcClip.IsRectEmpty() &&
      !CRect().IntersectRect(&rcClip, &rcReach))
    return;
  const int nTheme = pm->GetPaintTheme();
  const BOOL bClassic = nTheme != 3;
  const UINT uFlags = pViewEvent->GetMultiDayFlags();
  const BOOL bMulti = (uFlags & (xtpCalendarMultiDayFirst | xtpCalendarMultiDayMiddle |
                                 xtpCalendarMultiDayLast)) != 0;
  const BOOL bSel = pViewEvent->IsSelected();
  const int nBusy = pEvent->GetBusyStatus();
  CXTPCalendarControl* pControl = pViewEvent->GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  const int nOptions = pOptions ? pOptions->nAdditionalOptions : 0;
  const COLORREF clrFrame = pm->m_clrWindowText.GetColor();

  CXTPCalendarEventLabel* pLabel = pEvent->GetLabel();
  const COLORREF c = pLabel ? pLabel->m_clrColor : GetBackgroundColor();

  CString strText = pViewEvent->GetItemTextSubject();
  const CString strLocation = pViewEvent->GetItemTextLocation();
  if (!strLocation.IsEmpty())
    strText +=
        ((nOptions & xtpCalendarOptDayViewNoWordBreak) ? L"\n(" : L" (") + strLocation + L")";

  CString strTime;
  if (!bMulti) {
    DWORD dwTime = 0;
    if (nOptions & xtpCalendarOptDayViewShowStartEndTime) {
      dwTime = xtpCalendarItemText_EventStartTimeText;
      const COleDateTime dtStart = pEvent->GetStartTime(), dtEnd = pEvent->GetEndTime();
      const BOOL bSame = dtStart.GetStatus() == COleDateTime::valid &&
                         dtEnd.GetStatus() == COleDateTime::valid &&
                         CXTPCalendarUtils::IsEqual(dtStart, dtEnd);
      if (!bSame) dwTime |= xtpCalendarItemText_EventEndTimeText;
    }
    // The layout hides the times of a box whose times are those of its cells.
    strTime = pViewEvent->GetItemText(dwTime, pViewEvent->IsTimesMatchCells() ? L"" : nullptr);
  }

  int l = rcBox.left, t = rcBox.top, r = rcBox.right, b = rcBox.bottom;
  const COLORREF clrDark = DayEventDarken(c);
  if (bClassic) {
    DayEventFill(pDC, l + 1, t, r - (l + 1), b - t, c);
    DayEventFill(pDC, l + 1, t, r - l - 1, 1, clrFrame);
    if (bMulti)
      DayEventFill(pDC, l, b - 1, r - l, 1, clrFrame);
    else
      DayEventFill(pDC, l, b, r - l, 1, clrFrame);
    if (!bMulti) DayEventFill(pDC, r, t, 1, b - t + 1, clrFrame);
    if (bMulti && bSel) {
      DayEventFill(pDC, l, t + 1, r - l, b - t - 2, pm->m_clr3DFace.GetColor());
      DayEventFill(pDC, l, t - 1, r - l + 1, 1, clrFrame);
      DayEventFill(pDC, l, b, r - l + 1, 1, clrFrame);
    }
  } else {
    DayEventFill(pDC, l + 4, t, r - (l + 4), b - t, c);
    const CRect rcBar(l - 3, t, l + 4, b);
    if (nBusy == 1) {
      DayEventTentativeBar(pDC, rcBar, clrDark);
    } else {
      CPen pen;
      pen.CreatePen(PS_SOLID, 1, clrDark);
      CPen* pOldPen = pDC->SelectObject(&pen);
      pDC->Rectangle(&rcBar);
      pDC->SelectObject(pOldPen);
    }
  }

  CRect rcStartClock = pViewEvent->GetStartTimeRect();
  const CRect rcEndClock = pViewEvent->GetEndTimeRect();
  if (uFlags & xtpCalendarMultiDayFirst) {
    if (bClassic)
      DayEventFill(pDC, l, t, 1, b - t, clrFrame);
    else
      rcStartClock.OffsetRect(4, 0);
    l += 1;
    if (rcStartClock.Width() > 0) pm->DrawClock(pDC, pEvent->GetStartTime(), rcStartClock, c, 1);
  }
  if (uFlags & xtpCalendarMultiDayLast) {
    if (bClassic) DayEventFill(pDC, r, t, 1, b - t, clrFrame);
    r -= 2;
    if (rcEndClock.Width() > 0) pm->DrawClock(pDC, pEvent->GetEndTime(), rcEndClock, c, 1);
  }

  CRect rcText = pViewEvent->GetTextRect();
  CRect rcTime = rcText;
  UINT uFormat = 0;
  int cxText = 0;
  BOOL bTimeOwnLine = FALSE;
  if (!bMulti) {
    const int dy = std::min(2, rcText.Height());
    rcText.top += dy;
    rcTime.top += dy;

    CRect rcBusy(l, t, l + 7, b);
    if (bClassic) {
      pDC->FillSolidRect(&rcBusy, clrFrame);
      rcBusy = CRect(l + 1, t + 1, l + 6, b);
      pDC->FillSolidRect(&rcBusy, pm->m_clrWindow.GetColor());
    } else if (nBusy == 1) {
      DayEventTentativeBar(pDC, rcBusy, clrDark);
    } else {
      pDC->FillSolidRect(&rcBusy, clrDark);
    }
    const CRect rcArea = pViewEvent->GetTimeBarRect();
    if (rcArea.top != CXTPCalendarDayViewEvent::kNoTimeBar &&
        rcArea.bottom != CXTPCalendarDayViewEvent::kNoTimeBar) {
      if (bClassic) {
        rcBusy.top = rcArea.top;
        rcBusy.bottom = rcArea.bottom;
        pDC->FillSolidRect(&rcBusy, clrFrame);
        rcBusy.DeflateRect(0, 1);
        pm->FillBusyStatus(pDC, &rcBusy, nBusy);
      }
    } else {
      const POINT pts[4] = {{l, t}, {l + 7, t}, {l + 7, t + 7}, {l, t}};
      CRgn rgn;
      if (rgn.CreatePolygonRgn(pts, 4, ALTERNATE)) pm->DrawBusyStatus(pDC, &rgn, nBusy);
    }

    if (!bSel) {
      pm->DrawShadow(pDC, rcBox);
    } else if (bClassic) {
      CBrush brFrame;
      brFrame.CreateSolidBrush(clrFrame);
      const CRect rcHandles[2] = {CRect(rcBox.left, rcBox.top - 5, rcBox.right + 1, rcBox.top + 1),
                                  CRect(rcBox.left, rcBox.bottom, rcBox.right + 1,
                                        rcBox.bottom + 6)};
      for (const CRect& rc : rcHandles) {
        pm->FillBusyStatus(pDC, &rc, nBusy);
        pDC->FrameRect(&rc, &brFrame);
      }
    } else {
      CPen pen;
      pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
      CPen* pOldPen = pDC->SelectObject(&pen);
      CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
      pDC->Rectangle(rcBox.left + 1, rcBox.top - 1, rcBox.right + 1, rcBox.bottom + 2);
      pDC->SelectObject(pOldBrush);
      pDC->SelectObject(pOldPen);
    }

    rcText.right -= 4;
    uFormat = ((nOptions & xtpCalendarOptDayViewNoWordBreak) ? DT_WORD_ELLIPSIS : DT_WORDBREAK) |
              DT_EDITCONTROL;
    if (!strTime.IsEmpty()) {
      const CSize sz = GetTextExtent(
          pDC, (nOptions & xtpCalendarOptDayViewNoWordBreak) ? strTime + L" W..." : strTime);
      const BOOL bPlace = (nOptions & (xtpCalendarOptDayViewPlaceTimeText |
                                       xtpCalendarOptDayViewShowStartEndTime)) != 0;
      if (sz.cx <= rcText.Width()) {
        if (bPlace) strText = strTime + L" " + strText;
        strTime.Empty();
      } else if (!bPlace) {
        strTime.Empty();
      } else {
        rcTime.bottom = rcTime.top + sz.cy;
        rcText.top = rcTime.top + sz.cy;
        bTimeOwnLine = TRUE;
      }
    }
  } else {
    rcText.left += 3;
    cxText = GetTextExtent(pDC, strText).cx;
    uFormat = DT_SINGLELINE;
    if (!pViewEvent->IsTextLeftAligned() && cxText + 2 <= rcText.Width()) uFormat |= DT_CENTER;
  }

  pm->DrawEventIcons(pDC, pViewEvent);
  // The font is selected once for both texts and the measure after them.
  CXTPFontDC fnt(pDC, GetTextFont());
  const HDC hDC = pDC->GetSafeHdc();
  pDC->SetTextColor(GetTextColor());
  const int nOldBk = pDC->SetBkMode(TRANSPARENT);
  if (!strTime.IsEmpty())
    ::DrawTextW(hDC, strTime, strTime.GetLength(), &rcTime,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  ::DrawTextW(hDC, strText, strText.GetLength(), &rcText, uFormat | DT_VCENTER | DT_NOPREFIX);
  pDC->SetBkMode(nOldBk);

  BOOL bOut = bTimeOwnLine;
  if (bMulti) {
    bOut = bOut || cxText > rcText.Width();
  } else {
    CRect rcCalc(0, 0, rcText.Width(), 0);
    ::DrawTextW(hDC, strText, strText.GetLength(), &rcCalc,
                DT_CALCRECT | DT_NOPREFIX | (uFormat & ~DT_EDITCONTROL));
    bOut = bOut || rcCalc.Height() > rcText.Height();
  }
  pViewEvent->SetTextOverflow(bOut);
}
