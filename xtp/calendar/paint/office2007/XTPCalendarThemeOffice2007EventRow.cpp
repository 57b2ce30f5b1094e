/*
 * Lays out one event's row and paints its background, times, icons and subject, as static methods
 * that keep no state of their own. What they work out is left in the view event's public
 * rectangles, so AdjustLayout has to run first and the drawing methods then narrow what it set. A
 * bar goes through DrawBarTexts, which places the times, tries DrawMarkup and falls back to
 * DrawCenteredTexts. A line uses DrawLineTimes and DrawSubject instead. Wherever text and icons
 * share a row, both are sized before the text is drawn, and the icons are painted last.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007EventRow.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"

using EventRow = CXTPCalendarThemeOffice2007EventRow;

namespace {

// Left and right of the box inside its row.
constexpr LONG kEventRowBoxLeft = 6;
constexpr LONG kEventRowBoxRight = 7;

}  // namespace

void EventRow::AdjustLayout(CXTPCalendarViewEvent* pViewEvent, const CRect& rcEventsArea,
                            int nPlace) {
  if (!pViewEvent || !pViewEvent->GetEvent()) return;
  CXTPCalendarView* pView = pViewEvent->GetView();
  const int h = pView ? pView->GetRowHeight() : 0;

  // The row keeps the sides the view gave it.
  CRect& rcRow = pViewEvent->m_rcEventMax;
  // Rows count from 0: with the area's top at 100 and a row height of 20, row 2 runs from 140 to
  // 160.
  rcRow.top = rcEventsArea.top + h * nPlace;
  rcRow.bottom = rcRow.top + h;

  CRect& rcBox = pViewEvent->m_rcEvent;
  // Copied only after the row has its new top and bottom, because the box takes both over
  // unchanged.
  rcBox = rcRow;
  rcBox.left += kEventRowBoxLeft;
  rcBox.right -= kEventRowBoxRight;
  pViewEvent->m_rcToolTip = rcRow;

  // A selected box insets its text further. For a row from 0 to 100 the box is 6 to 93, and the
  // text is 11 to 89 unselected or 14 to 86 selected.
  const LONG d = pViewEvent->IsSelected() ? 5 : 2;
  pViewEvent->m_rcText =
      CRect(rcBox.left + d + 3, rcBox.top + 3, rcBox.right - (2 + d), rcBox.bottom - 3);
  // DrawLineTimes returns without writing these when it shows no time, so they are emptied here
  // and no place from an earlier layout stays behind.
  pViewEvent->m_rcStartTime.SetRectEmpty();
  pViewEvent->m_rcEndTime.SetRectEmpty();
  pViewEvent->m_rcSubjectEditor = CRect(rcBox.left, rcBox.top + 1, rcBox.right, rcBox.bottom - 1);
}

void EventRow::DrawBarTexts(CTOEvent* pPart, CDC* pDC, CXTPCalendarViewEvent* pViewEvent,
                            DWORD dwMultiDayFlags, const CRect& rc, CRect rcText, BOOL bClocks,
                            BOOL bSelected) {
  // rcText goes in by reference and comes back narrowed only if the times were considered;
  // otherwise it keeps the caller's value. The view event's text rectangle is therefore stored
  // after this call.
  pPart->DrawMultiDayTime(dwMultiDayFlags, pViewEvent, pDC, rc, bClocks, bClocks, rcText);
  pViewEvent->m_rcText = rcText;

  rcText.left += 3;
  rcText.right -= 3;
  pViewEvent->m_rcSubjectEditor = CRect(rcText.left, rc.top + 2, rcText.right, rc.bottom - 2);
  pViewEvent->AdjustSubjectEditor();

  CRect rcIcons = rcText;
  // Icons may start one text height in from the left, which keeps a square free for the text. Text
  // from 10 to 200 and 16 high gives icons 26 to 200; the minimum stops a very narrow bar from
  // turning the rectangle inside out.
  rcIcons.left = std::min(rcText.left + rcText.Height(), rcText.right);
  // FALSE means that nothing was painted, icons included, so the plain texts never land on top of
  // a markup subject.
  if (!DrawMarkup(pPart, pDC, pViewEvent, rcText, rcIcons, bSelected))
    DrawCenteredTexts(pPart, pDC, pViewEvent, rcText, rcIcons, bSelected);
}

void EventRow::SetViewEventStandards(CTOEvent* pPart) {
  if (!pPart) return;
  // The two children are checked separately, so a part without a height formula still gets its
  // icon switches.
  if (CXTPCalendarTheme::CTOFormula_MulDivC* pFormula = pPart->GetHeightFormula())
    pFormula->SetStandardValue(14, 10, 1);
  if (CXTPCalendarTheme::CTOEventIconsToDraw* pIcons = pPart->GetEventIconsToDraw())
    pIcons->SetStandardValue(FALSE, FALSE, FALSE, FALSE, FALSE);
}

CString EventRow::SubjectText(CXTPCalendarViewEvent* pViewEvent, CString* pstrLocation) {
  CString strSubject = pViewEvent->GetItemTextSubject();
  const CString strLocation = pViewEvent->GetItemTextLocation();
  // The semicolon joins the subject and not the location, so it is measured and painted in the
  // subject's font and colour: "Lunch" becomes "Lunch;" as soon as there is a location.
  if (!strLocation.IsEmpty()) strSubject += L";";
  if (pstrLocation) *pstrLocation = strLocation;
  return strSubject;
}

CXTPCalendarTheme::CThemeFontColorSetValue* EventRow::SubjectSet(CTOEvent* pPart, BOOL bSelected) {
  // The pointer leads into pPart itself: pPart must not be null, and the result is good only while
  // the part lives.
  return bSelected ? &pPart->m_fcsetSelected.fcsetSubject : &pPart->m_fcsetNormal.fcsetSubject;
}

CXTPCalendarTheme::CThemeFontColorSetValue* EventRow::LocationSet(CTOEvent* pPart, BOOL bSelected) {
  return bSelected ? &pPart->m_fcsetSelected.fcsetLocation : &pPart->m_fcsetNormal.fcsetLocation;
}

void EventRow::DrawBackground(CTOEvent* pPart, CDC* pDC, const CRect& rc,
                              CXTPCalendarViewEvent* pViewEvent) {
  // DrawEventShape is called on the Office 2007 theme, so a part under another theme paints no
  // background.
  auto* pTheme = pPart ? dynamic_cast<CXTPCalendarThemeOffice2007*>(pPart->GetTheme()) : nullptr;
  if (!pDC || !pTheme || !pViewEvent || !pViewEvent->GetEvent()) return;
  const BOOL bSelected = pViewEvent->IsSelected();
  COLORREF clrBorder = 0, clrBorderNotSel = 0;
  CXTPPaintManagerColorGradient grclrBackground;
  int nSource = CTOEvent::kColorsFromSet;
  pPart->GetEventColors(pDC, pViewEvent, clrBorder, clrBorderNotSel, grclrBackground,
                        bSelected ? 1 : 0, &nSource);
  // Has to follow GetEventColors, which fills both nSource and the gradient read here. A selected
  // box keeps the border colour it was given.
  if (!bSelected && nSource > 0) clrBorder = grclrBackground.clrLight_.GetColor();
  pTheme->DrawEventShape(pDC, rc, clrBorder, bSelected, &grclrBackground);
}

BOOL EventRow::RenderMarkup(CTOEvent* pPart, CDC* pDC, CXTPCalendarViewEvent* pViewEvent,
                            CRect rcText, BOOL bSelected) {
  CXTPCalendarControl* pControl = pPart ? pPart->GetCalendarControl() : nullptr;
  CXTPMarkupContext* pContext = pControl ? pControl->GetMarkupContext() : nullptr;
  if (!pContext || !pDC || !pViewEvent) return FALSE;
  CXTPMarkupUIElement* pElement = pViewEvent->GetMarkupElement();
  if (!pElement) return FALSE;
  CThemeFontColorSetValue* pSet = SubjectSet(pPart, bSelected);
  CFont* pFont = pSet->GetFont();
  // The context comes from the control and not from the event, so font and colour are set before
  // each render. Without this an element could appear in the style of the event painted before it.
  XTPMarkupSetContextFont(pContext, pFont ? static_cast<HFONT>(pFont->GetSafeHandle()) : nullptr,
                          pSet->GetColor());
  XTPMarkupRender(pElement, pDC->GetSafeHdc(), &rcText);
  return TRUE;
}

BOOL EventRow::DrawMarkup(CTOEvent* pPart, CDC* pDC, CXTPCalendarViewEvent* pViewEvent,
                          CRect rcText, CRect rcIcons, BOOL bSelected) {
  CXTPCalendarControl* pControl = pPart ? pPart->GetCalendarControl() : nullptr;
  // Tests what RenderMarkup needs before any icon is handled. That keeps the promise that FALSE
  // means nothing drawn, and is why RenderMarkup's own result can be ignored below.
  if (!pControl || !pControl->GetMarkupContext() || !pDC || !pViewEvent ||
      !pViewEvent->GetMarkupElement())
    return FALSE;
  // The icons take their room before the markup.
  const CSize szIcons = pPart->DrawIcons(pViewEvent, pDC, rcIcons, TRUE);
  // Lifts the bottom by half the spare height plus one: an area 20 high with icons 10 high loses
  // 6. The centred texts below do the same without the extra pixel.
  if (rcIcons.Height() > szIcons.cy) rcIcons.bottom -= 1 + (rcIcons.Height() - szIcons.cy) / 2;
  // Leaves 2 pixels between markup and icons. When the icons need more than the whole width, the
  // text rectangle becomes empty instead of negative.
  rcText.right = std::max(rcText.left, rcText.right - szIcons.cx - 2);
  RenderMarkup(pPart, pDC, pViewEvent, rcText, bSelected);
  pPart->DrawIcons(pViewEvent, pDC, rcIcons, FALSE);
  return TRUE;
}

void EventRow::DrawCenteredTexts(CTOEvent* pPart, CDC* pDC, CXTPCalendarViewEvent* pViewEvent,
                                 CRect rcText, CRect rcIcons, BOOL bSelected) {
  if (!pPart || !pDC || !pViewEvent) return;
  CString strLocation;
  const CString strSubject = SubjectText(pViewEvent, &strLocation);
  CThemeFontColorSetValue* pSubject = SubjectSet(pPart, bSelected);
  CThemeFontColorSetValue* pLocation = LocationSet(pPart, bSelected);

  // DT_CALCRECT makes this a measuring pass; the same call without it paints the texts once rcText
  // is final.
  const CSize szText = CXTPCalendarThemeOffice2007::DrawTwoTexts(
      pDC, strSubject, strLocation, pSubject, pLocation, rcText, DT_CALCRECT | DT_VCENTER,
      DT_CENTER | DT_VCENTER);
  const CSize szIcons = pPart->DrawIcons(pViewEvent, pDC, rcIcons, TRUE);
  if (rcIcons.Height() > szIcons.cy) rcIcons.bottom -= (rcIcons.Height() - szIcons.cy) / 2;

  const int nTotal = szText.cx + szIcons.cx;
  // Texts 90 wide and icons 30 wide in a bar of 200 fit, since 125 is below 200. The offset is 80
  // / 2 - 2 = 38, so the text runs from 38 to 130 and the icons end at 162, which leaves 2 pixels
  // between them.
  if (nTotal + 5 < rcText.Width()) {
    const int nOffset = (rcText.Width() - nTotal) / 2 - 2;
    rcText.left += nOffset;
    rcText.right = rcText.left + szText.cx + 2;
    rcIcons.right -= nOffset;
  } else {
    // Too tight to centre: the text keeps its left edge and gives up the icons' width and a 2
    // pixel gap on the right.
    rcText.right -= 2 + szIcons.cx;
  }
  CXTPCalendarThemeOffice2007::DrawTwoTexts(pDC, strSubject, strLocation, pSubject, pLocation,
                                            rcText, DT_VCENTER, DT_CENTER | DT_VCENTER);
  pPart->DrawIcons(pViewEvent, pDC, rcIcons, FALSE);
}

void EventRow::DrawSubject(CTOEvent* pPart, CDC* pDC, const CRect& rc,
                           CXTPCalendarViewEvent* pViewEvent, UINT uEllipsis) {
  if (!pPart || !pDC || !pViewEvent || !pPart->GetTheme()) return;
  const BOOL bSelected = pViewEvent->IsSelected();
  CString strLocation;
  const CString strSubject = SubjectText(pViewEvent, &strLocation);
  CThemeFontColorSetValue* pSubject = SubjectSet(pPart, bSelected);
  CThemeFontColorSetValue* pLocation = LocationSet(pPart, bSelected);

  CRect rcText = rc;
  pViewEvent->m_rcSubjectEditor = rc;
  pViewEvent->AdjustSubjectEditor();

  const UINT uFormat = uEllipsis | DT_SINGLELINE | DT_VCENTER;
  const CSize szText = CXTPCalendarThemeOffice2007::DrawTwoTexts(
      pDC, strSubject, strLocation, pSubject, pLocation, rcText, uFormat | DT_CALCRECT, uFormat);
  CRect rcIcons = rcText;
  rcIcons.left = std::min(rcText.left + rc.Height(), rcText.right);
  const CSize szIcons = pPart->DrawIcons(pViewEvent, pDC, rcIcons, TRUE);
  if (rcIcons.Height() > szIcons.cy) rcIcons.bottom -= (rcIcons.Height() - szIcons.cy) / 2;
  if (szText.cx + szIcons.cx > rcText.Width())
    rcText.right = std::max(rcIcons.left, rcIcons.right - szIcons.cx) - 2;

  CXTPCalendarThemeOffice2007::DrawTwoTexts(pDC, strSubject, strLocation, pSubject, pLocation,
                                            rcText, uFormat, uFormat);
  pPart->DrawIcons(pViewEvent, pDC, rcIcons, FALSE);
}

CSize EventRow::DrawLineTimes(CTOEvent* pPart, CDC* pDC, const CRect& rc,
                              CXTPCalendarViewEvent* pViewEvent, BOOL bStart, BOOL bEnd,
                              BOOL bClocks, BOOL bFitInHalf) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pPart || !pDC || !pEvent) return CSize(0, 0);
  CThemeFontColorSetValue& set = pViewEvent->IsSelected() ? pPart->m_fcsetSelected.fcsetStartEnd
                                                          : pPart->m_fcsetNormal.fcsetStartEnd;
  // The font must be in the DC before the extents below are taken, because GetTextExtent measures
  // with the selected font.
  CXTPFontDC fnt(pDC, set.GetFont(), set.GetColor());

  const CString strStart = pViewEvent->GetItemTextStartTime();
  const CString strEnd = pViewEvent->GetItemTextEndTime();
  const CSize szStart = pDC->GetTextExtent(strStart);
  const CSize szEnd = pDC->GetTextExtent(strEnd);
  if (bFitInHalf) {
    // Each time is tested separately, and the end's test counts the start's width as well. With rc
    // 200 wide, a start of 48 passes (54 < 100), while an end of 45 is dropped (45 + 12 + 48 =
    // 105).
    const int nHalf = rc.Width() / 2;
    bStart = bStart && szStart.cx + 6 < nHalf;
    bEnd = bEnd && szEnd.cx + 12 + szStart.cx < nHalf;
  }
  if (!bStart && !bEnd) return CSize(0, 0);

  CRect rcStart = rc, rcEnd = rc;
  if (bStart && bClocks) {
    const int w = CXTPCalendarThemeOffice2007::DrawClockGlyph(pDC, pEvent->GetStartTime(), rcStart);
    const LONG x = rc.left + 5 + w;
    rcStart.left = rcStart.right = x;
    rcEnd.left = x;
    rcEnd.right = x + szEnd.cx;
  } else if (bStart) {
    rcStart.left = std::min(rc.left + 4, rc.right);
    rcStart.right = std::min(rcStart.left + szStart.cx + 6, rc.right);
    pDC->DrawText(strStart, &rcStart, DT_VCENTER | DT_SINGLELINE);
  } else {
    // Without a start, these 5 pixels serve as the left margin of an end time drawn as text.
    rcStart.right = rc.left + 5;
  }

  if (bEnd && bClocks) {
    const int w = CXTPCalendarThemeOffice2007::DrawClockGlyph(pDC, pEvent->GetEndTime(), rcEnd);
    rcEnd.right = rcEnd.left + w + 5;
  } else if (bEnd) {
    rcEnd.left = rcStart.right;
    // rcEnd.right is still the right edge of rc here, so the end time cannot run past the line.
    rcEnd.right = std::min(rcEnd.left + szEnd.cx + 6, rcEnd.right);
    pDC->DrawText(strEnd, &rcEnd, DT_VCENTER | DT_SINGLELINE);
  } else {
    // Without an end, its rectangle takes the start's place, so that rcEnd.right below is the edge
    // of whatever was shown.
    rcEnd.left = rcStart.left;
    rcEnd.right = rcStart.right;
  }

  pViewEvent->m_rcStartTime = rcStart;
  pViewEvent->m_rcEndTime = rcEnd;
  // The subject starts where the times stop. As texts 40 wide each, from a left edge of 0, the
  // start takes 4 to 50 and the end 50 to 96; the text then begins at 96 and the width returned is
  // 92.
  pViewEvent->m_rcText.left = rcEnd.right;
  return CSize(std::max(0L, rcEnd.right - rcStart.left), szStart.cy);
}

void EventRow::DrawGripper(CTOEvent* pPart, CDC* pDC, const CRect& rcGripper) {
  if (!pPart || !pDC) return;
  // Filled first, since the fill covers the whole rectangle and would wipe out the frame. If the
  // brush cannot be created, the gripper simply has no frame.
  pDC->FillSolidRect(&rcGripper, pPart->m_clrGripperBackground.GetColor());
  CBrush brush;
  if (brush.CreateSolidBrush(pPart->m_clrGripperBorder.GetColor()))
    pDC->FrameRect(&rcGripper, &brush);
}
