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

// Boxes scrolled out of the cells draw nothing that could be seen; the
// margin holds the handles, the frame and the shadow.
BOOL IsDayEventInSight(CDC* pDC, const CRect& rcBox) {
  CRect rcClip, rcReach(rcBox);
  rcReach.InflateRect(8, 8);
  return ::GetClipBox(pDC->GetSafeHdc(), &rcClip) == ERROR || rcClip.IsRectEmpty() ||
         CRect().IntersectRect(&rcClip, &rcReach);
}

// What the steps of one drawing share. l, t, r and b start as the view
// event's box, which stays as it is; the piece ends move l and r inside.
struct DayEventBox {
  CDC* pDC = nullptr;
  CXTPCalendarPaintManager* pm = nullptr;
  CXTPCalendarDayViewEvent* pViewEvent = nullptr;
  CXTPCalendarEvent* pEvent = nullptr;
  CRect rcBox;
  int l = 0, t = 0, r = 0, b = 0;
  // Paint themes 0-2; theme 3 draws flat.
  BOOL bClassic = TRUE;
  UINT uFlags = 0;
  // A piece of an all-day or multi-day bar rather than a timed box.
  BOOL bMulti = FALSE;
  BOOL bSel = FALSE;
  int nBusy = 0;
  int nOptions = 0;
  COLORREF clrLabel = 0;
  COLORREF clrDark = 0;
  COLORREF clrFrame = 0;
};

DayEventBox MakeDayEventBox(CDC* pDC, CXTPCalendarPaintManager* pm,
                            CXTPCalendarDayViewEvent* pViewEvent, const CRect& rcBox,
                            COLORREF clrLabel) {
  CXTPCalendarControl* pControl = pViewEvent->GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  DayEventBox box;
  box.pDC = pDC;
  box.pm = pm;
  box.pViewEvent = pViewEvent;
  box.pEvent = pViewEvent->GetEvent();
  box.rcBox = rcBox;
  box.l = rcBox.left;
  box.t = rcBox.top;
  box.r = rcBox.right;
  box.b = rcBox.bottom;
  box.bClassic = pm->GetPaintTheme() != 3;
  box.uFlags = pViewEvent->GetMultiDayFlags();
  box.bMulti = (box.uFlags & (xtpCalendarMultiDayFirst | xtpCalendarMultiDayMiddle |
                              xtpCalendarMultiDayLast)) != 0;
  box.bSel = pViewEvent->IsSelected();
  box.nBusy = box.pEvent->GetBusyStatus();
  box.nOptions = pOptions ? pOptions->nAdditionalOptions : 0;
  box.clrLabel = clrLabel;
  box.clrDark = DayEventDarken(clrLabel);
  box.clrFrame = pm->m_clrWindowText.GetColor();
  return box;
}

// The texts to draw, where, and how.
struct DayEventTexts {
  CString strText;
  CString strTime;
  CRect rcText;
  CRect rcTime;
  UINT uFormat = 0;
  // A bar's text width, measured for its alignment.
  int cxText = 0;
  BOOL bTimeOwnLine = FALSE;
};

// The subject, and the location in parentheses after it or below it.
CString DayEventText(const DayEventBox& box) {
  CString strText = box.pViewEvent->GetItemTextSubject();
  const CString strLocation = box.pViewEvent->GetItemTextLocation();
  if (!strLocation.IsEmpty())
    strText +=
        ((box.nOptions & xtpCalendarOptDayViewNoWordBreak) ? L"\n(" : L" (") + strLocation + L")";
  return strText;
}

// A timed box's times as the options ask; a bar shows its times as clocks.
CString DayEventTimeText(const DayEventBox& box) {
  if (box.bMulti) return CString();
  DWORD dwTime = 0;
  if (box.nOptions & xtpCalendarOptDayViewShowStartEndTime) {
    dwTime = xtpCalendarItemText_EventStartTimeText;
    const COleDateTime dtStart = box.pEvent->GetStartTime(), dtEnd = box.pEvent->GetEndTime();
    const BOOL bSame = dtStart.GetStatus() == COleDateTime::valid &&
                       dtEnd.GetStatus() == COleDateTime::valid &&
                       CXTPCalendarUtils::IsEqual(dtStart, dtEnd);
    if (!bSame) dwTime |= xtpCalendarItemText_EventEndTimeText;
  }
  // The layout hides the times of a box whose times are those of its cells.
  return box.pViewEvent->GetItemText(dwTime, box.pViewEvent->IsTimesMatchCells() ? L"" : nullptr);
}

// The label fill and the frame lines; a selected bar piece is filled in
// the face colour between lines that reach one pixel further.
void DrawClassicFrame(const DayEventBox& box) {
  CDC* pDC = box.pDC;
  const int l = box.l, t = box.t, r = box.r, b = box.b;
  DayEventFill(pDC, l + 1, t, r - (l + 1), b - t, box.clrLabel);
  DayEventFill(pDC, l + 1, t, r - l - 1, 1, box.clrFrame);
  if (box.bMulti)
    DayEventFill(pDC, l, b - 1, r - l, 1, box.clrFrame);
  else
    DayEventFill(pDC, l, b, r - l, 1, box.clrFrame);
  if (!box.bMulti) DayEventFill(pDC, r, t, 1, b - t + 1, box.clrFrame);
  if (box.bMulti && box.bSel) {
    DayEventFill(pDC, l, t + 1, r - l, b - t - 2, box.pm->m_clr3DFace.GetColor());
    DayEventFill(pDC, l, t - 1, r - l + 1, 1, box.clrFrame);
    DayEventFill(pDC, l, b, r - l + 1, 1, box.clrFrame);
  }
}

// The label fill and, left of it, a bar outlined in the darkened label
// colour: hatched for a tentative event, else filled with the DC's brush.
void DrawFlatFrame(const DayEventBox& box) {
  CDC* pDC = box.pDC;
  const int l = box.l, t = box.t, r = box.r, b = box.b;
  DayEventFill(pDC, l + 4, t, r - (l + 4), b - t, box.clrLabel);
  const CRect rcBar(l - 3, t, l + 4, b);
  if (box.nBusy == 1) {
    DayEventTentativeBar(pDC, rcBar, box.clrDark);
  } else {
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, box.clrDark);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Rectangle(&rcBar);
    pDC->SelectObject(pOldPen);
  }
}

// A bar piece's line (classic) and clock at the ends it has; the text
// edges move inside them.
void DrawPieceEnds(DayEventBox& box) {
  CDC* pDC = box.pDC;
  CRect rcStartClock = box.pViewEvent->GetStartTimeRect();
  const CRect rcEndClock = box.pViewEvent->GetEndTimeRect();
  if (box.uFlags & xtpCalendarMultiDayFirst) {
    if (box.bClassic)
      DayEventFill(pDC, box.l, box.t, 1, box.b - box.t, box.clrFrame);
    else
      rcStartClock.OffsetRect(4, 0);
    box.l += 1;
    if (rcStartClock.Width() > 0)
      box.pm->DrawClock(pDC, box.pEvent->GetStartTime(), rcStartClock, box.clrLabel, 1);
  }
  if (box.uFlags & xtpCalendarMultiDayLast) {
    if (box.bClassic) DayEventFill(pDC, box.r, box.t, 1, box.b - box.t, box.clrFrame);
    box.r -= 2;
    if (rcEndClock.Width() > 0)
      box.pm->DrawClock(pDC, box.pEvent->GetEndTime(), rcEndClock, box.clrLabel, 1);
  }
}

// A timed box's busy bar down its left side, with the event's own time
// in the busy colour (classic), or a busy triangle at the top-left corner
// for an event that has no time bar.
void DrawBusyBar(const DayEventBox& box) {
  CDC* pDC = box.pDC;
  const int l = box.l, t = box.t, b = box.b;
  CRect rcBusy(l, t, l + 7, b);
  if (box.bClassic) {
    pDC->FillSolidRect(&rcBusy, box.clrFrame);
    rcBusy = CRect(l + 1, t + 1, l + 6, b);
    pDC->FillSolidRect(&rcBusy, box.pm->m_clrWindow.GetColor());
  } else if (box.nBusy == 1) {
    DayEventTentativeBar(pDC, rcBusy, box.clrDark);
  } else {
    pDC->FillSolidRect(&rcBusy, box.clrDark);
  }
  const CRect rcArea = box.pViewEvent->GetTimeBarRect();
  if (rcArea.top != CXTPCalendarDayViewEvent::kNoTimeBar &&
      rcArea.bottom != CXTPCalendarDayViewEvent::kNoTimeBar) {
    if (box.bClassic) {
      rcBusy.top = rcArea.top;
      rcBusy.bottom = rcArea.bottom;
      pDC->FillSolidRect(&rcBusy, box.clrFrame);
      rcBusy.DeflateRect(0, 1);
      box.pm->FillBusyStatus(pDC, &rcBusy, box.nBusy);
    }
  } else {
    const POINT pts[4] = {{l, t}, {l + 7, t}, {l + 7, t + 7}, {l, t}};
    CRgn rgn;
    if (rgn.CreatePolygonRgn(pts, 4, ALTERNATE)) box.pm->DrawBusyStatus(pDC, &rgn, box.nBusy);
  }
}

// An unselected timed box casts a shadow; a selected one gets busy handles
// above and below it (classic) or a thick black frame (flat).
void DrawSelection(const DayEventBox& box) {
  CDC* pDC = box.pDC;
  const CRect& rcBox = box.rcBox;
  if (!box.bSel) {
    box.pm->DrawShadow(pDC, rcBox);
  } else if (box.bClassic) {
    CBrush brFrame;
    brFrame.CreateSolidBrush(box.clrFrame);
    const CRect rcHandles[2] = {CRect(rcBox.left, rcBox.top - 5, rcBox.right + 1, rcBox.top + 1),
                                CRect(rcBox.left, rcBox.bottom, rcBox.right + 1, rcBox.bottom + 6)};
    for (const CRect& rc : rcHandles) {
      box.pm->FillBusyStatus(pDC, &rc, box.nBusy);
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
}

// A timed box's text, wrapped or cut with an ellipsis; its time goes in
// front of the subject where it fits and the options let it, takes a line
// of its own where it does not fit and they let it, else is not shown.
void LayoutBoxTexts(CXTPCalendarViewPart* pPart, const DayEventBox& box, DayEventTexts& texts) {
  const int dy = std::min(2, texts.rcText.Height());
  texts.rcText.top += dy;
  texts.rcTime.top += dy;
  texts.rcText.right -= 4;
  const BOOL bEllipsis = (box.nOptions & xtpCalendarOptDayViewNoWordBreak) != 0;
  texts.uFormat = (bEllipsis ? DT_WORD_ELLIPSIS : DT_WORDBREAK) | DT_EDITCONTROL;
  if (texts.strTime.IsEmpty()) return;
  const CSize sz =
      pPart->GetTextExtent(box.pDC, bEllipsis ? texts.strTime + L" W..." : texts.strTime);
  const BOOL bPlace = (box.nOptions & (xtpCalendarOptDayViewPlaceTimeText |
                                       xtpCalendarOptDayViewShowStartEndTime)) != 0;
  if (sz.cx <= texts.rcText.Width()) {
    if (bPlace) texts.strText = texts.strTime + L" " + texts.strText;
    texts.strTime.Empty();
  } else if (!bPlace) {
    texts.strTime.Empty();
  } else {
    texts.rcTime.bottom = texts.rcTime.top + sz.cy;
    texts.rcText.top = texts.rcTime.top + sz.cy;
    texts.bTimeOwnLine = TRUE;
  }
}

// A bar piece's text on one line, centred where it fits unless the piece
// asks for the left.
void LayoutBarText(CXTPCalendarViewPart* pPart, const DayEventBox& box, DayEventTexts& texts) {
  texts.rcText.left += 3;
  texts.cxText = pPart->GetTextExtent(box.pDC, texts.strText).cx;
  texts.uFormat = DT_SINGLELINE;
  if (!box.pViewEvent->IsTextLeftAligned() && texts.cxText + 2 <= texts.rcText.Width())
    texts.uFormat |= DT_CENTER;
}

// In the DC's font: the time on its line, then the text.
void DrawTexts(CDC* pDC, const DayEventTexts& texts, COLORREF clrText) {
  const HDC hDC = pDC->GetSafeHdc();
  pDC->SetTextColor(clrText);
  const int nOldBk = pDC->SetBkMode(TRANSPARENT);
  CRect rcTime = texts.rcTime, rcText = texts.rcText;
  if (!texts.strTime.IsEmpty())
    ::DrawTextW(hDC, texts.strTime, texts.strTime.GetLength(), &rcTime,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  ::DrawTextW(hDC, texts.strText, texts.strText.GetLength(), &rcText,
              texts.uFormat | DT_VCENTER | DT_NOPREFIX);
  pDC->SetBkMode(nOldBk);
}

// Whether the text needs more room than it has, measured in the DC's font;
// a time on a line of its own counts as such.
BOOL IsTextOutOfBorders(CDC* pDC, const DayEventBox& box, const DayEventTexts& texts) {
  if (texts.bTimeOwnLine) return TRUE;
  if (box.bMulti) return texts.cxText > texts.rcText.Width();
  CRect rcCalc(0, 0, texts.rcText.Width(), 0);
  ::DrawTextW(pDC->GetSafeHdc(), texts.strText, texts.strText.GetLength(), &rcCalc,
              DT_CALCRECT | DT_NOPREFIX | (texts.uFormat & ~DT_EDITCONTROL));
  return rcCalc.Height() > texts.rcText.Height();
}

}  // namespace

void CXTPCalendarPaintManager::CDayViewEventPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(RGB(255, 255, 255));
}

void CXTPCalendarPaintManager::CDayViewEventPart::DrawEvent(CDC* pDC,
                                                            CXTPCalendarDayViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pDC || !pEvent || !m_pPaintManager) return;
  const CRect rcBox = pViewEvent->GetEventRect();
  if (rcBox.IsRectEmpty() || !IsDayEventInSight(pDC, rcBox)) return;
  CXTPCalendarEventLabel* pLabel = pEvent->GetLabel();
  DayEventBox box = MakeDayEventBox(pDC, m_pPaintManager, pViewEvent, rcBox,
                                    pLabel ? pLabel->m_clrColor : GetBackgroundColor());

  DayEventTexts texts;
  texts.strText = DayEventText(box);
  texts.strTime = DayEventTimeText(box);

  if (box.bClassic)
    DrawClassicFrame(box);
  else
    DrawFlatFrame(box);
  DrawPieceEnds(box);
  texts.rcText = texts.rcTime = pViewEvent->GetTextRect();
  if (!box.bMulti) {
    DrawBusyBar(box);
    DrawSelection(box);
    LayoutBoxTexts(this, box, texts);
  } else {
    LayoutBarText(this, box, texts);
  }

  m_pPaintManager->DrawEventIcons(pDC, pViewEvent);
  // The font is selected once for both texts and the measure after them.
  CXTPFontDC fnt(pDC, GetTextFont());
  DrawTexts(pDC, texts, GetTextColor());
  pViewEvent->SetTextOverflow(IsTextOutOfBorders(pDC, box, texts));
}
