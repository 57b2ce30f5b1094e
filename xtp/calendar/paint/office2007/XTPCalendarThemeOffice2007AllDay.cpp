// The Office 2007 all-day area: colours from the theme, the group's
// dynamic colours, and the area with its bottom border and hatch.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007AllDay.h"

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"

using CTOAllDay = CXTPCalendarThemeOffice2007::CTODayViewDayGroupAllDayEvents;

namespace {

// The day column's effective today border; a day part of another theme
// gives its header's today colour, which is that border's standard value.
COLORREF TodayBorderColorOf(CXTPCalendarTheme::CTODayViewDay* pDayPart) {
  // A null pDayPart fails this cast as well and ends at COLORREF(-1), which Draw reads as no
  // colour and replaces with the bottom border colour.
  if (auto* pDay = dynamic_cast<CXTPCalendarThemeOffice2007::CTODayViewDay*>(pDayPart))
    return pDay->m_clrTodayBorderColor.GetColor();
  CXTPCalendarTheme::CTOHeader* pHeader = pDayPart ? pDayPart->GetHeaderPart() : nullptr;
  return pHeader ? pHeader->m_clrTodayBaseColor.GetColor() : COLORREF(-1);
}

}  // namespace

// Sets only the standard values. The custom ones that SetDynColors puts over them are separate, as
// are the hatch colour and status. Under a theme of another class nothing changes.
void CTOAllDay::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarTheme* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  m_clrBackground.SetStandardValue(pTheme->GetColor(110, COLORREF(-1)));
  // The same colour id as the time cells' selection, so a selected all-day area matches selected
  // cells.
  m_clrBackgroundSelected.SetStandardValue(pTheme->GetColor(5001, COLORREF(-1)));
  m_clrBottomBorder.SetStandardValue(pTheme->GetColor(111, COLORREF(-1)));
}

// Leaves its result in the two background colours, m_clrHatch and m_nBusyStatus, which Draw then
// reads, so it has to run for a group before that group is drawn.
void CTOAllDay::SetDynColors(CXTPCalendarDayViewGroup* pGroup) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CTOCellDynBackground* pDyn = pTheme ? pTheme->GetCellDynBackgroundPartX() : nullptr;
  CTOColorsSet* pColorsSet = pTheme ? pTheme->GetColorsSetPartX() : nullptr;
  CXTPCalendarDayViewDay* pDay = pGroup ? pGroup->GetDayViewDay() : nullptr;
  if (!pDay || !pDyn || !pColorsSet) return;

  // Zeroed first because the test below takes 0 in C[0] or C[3] to mean that no event colour was
  // given.
  COLORREF C[CTOCellDynBackground::kColorCount] = {};
  // The index -1 stands where DrawCell passes a cell's row, and the time is the day's date.
  const int nStatus = pDyn->GetDynColors(pGroup, pDay->GetDayDate(), -1, C);
  m_nBusyStatus = nStatus;
  m_clrHatch = 0;
  // Any other status drops the custom values, so a tint set for an earlier group does not carry
  // over.
  if (nStatus != CTOCellDynBackground::kStatusTentative &&
      nStatus != CTOCellDynBackground::kStatusBusy &&
      nStatus != CTOCellDynBackground::kStatusOutOfOffice) {
    m_clrBackground.SetDefaultValue();
    m_clrBackgroundSelected.SetDefaultValue();
    return;
  }
  if (C[0] != 0 && C[3] != 0) {
    m_clrHatch = C[0];
    // Tentative time keeps the theme's background and shows through the hatch alone; busy and out
    // of office fill the area with C[0].
    if (nStatus == CTOCellDynBackground::kStatusTentative) {
      m_clrBackground.SetDefaultValue();
      m_clrBackgroundSelected.SetDefaultValue();
    } else {
      m_clrBackground.SetCustomValue(C[0]);
      // Selection stays visible on a tinted area because each channel is darkened: 81 has the
      // fourth root 3, so it becomes 81 - 22.5, truncated to 58.
      m_clrBackgroundSelected.SetCustomValue(DarkenColorByRoot(C[0], -7.5, 0.25));
    }
    return;
  }
  if (nStatus == CTOCellDynBackground::kStatusBusy) {
    m_clrBackground.SetCustomValue(pColorsSet->GetColor(2));
    m_clrBackgroundSelected.SetDefaultValue();
  } else if (nStatus == CTOCellDynBackground::kStatusTentative) {
    m_clrBackground.SetDefaultValue();
    m_clrBackgroundSelected.SetDefaultValue();
  }
  m_clrHatch = pColorsSet->GetColor(2);
}

void CTOAllDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  auto* pGroup = dynamic_cast<CXTPCalendarDayViewGroup*>(pObject);
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CXTPCalendarDayViewDay* pDay = pGroup ? pGroup->GetDayViewDay() : nullptr;
  if (!pDC || !pDay || !pTheme) return;
  CRect rc = pGroup->GetAllDayEventsRect();
  if (rc.IsRectEmpty()) return;

  CXTPCalendarControl* pControl = pTheme->GetCalendarControl();
  const BOOL bFlat = pControl && pControl->GetPaintThemeVersion() == 4;
  CRect rcBorder = rc;
  // rcBorder was copied before this, so it keeps the old bottom. With rc from 60 to 100, the flat
  // style fills 60 to 99 and leaves one line for the border; otherwise the fill ends at 98 and the
  // border takes two.
  rc.bottom -= bFlat ? 1 : 2;
  rcBorder.top = rc.bottom;

  CXTPCalendarTheme::CTODayView* pViewPart = pTheme->GetDayViewPart();
  CXTPCalendarTheme::CTODayViewDay* pDayPart = pViewPart ? pViewPart->GetDayPart() : nullptr;
  CXTPCalendarTheme::CTODayViewDayGroup* pGroupPart = pDayPart ? pDayPart->GetGroupPart() : nullptr;
  CXTPCalendarTheme::CTOHeader* pViewHeader = pViewPart ? pViewPart->GetHeaderPart() : nullptr;
  const BOOL bSelected = pGroupPart && pGroupPart->IsAllDaySelected(pGroup);
  const BOOL bToday = pViewHeader && pViewHeader->IsToday(pDay);

  const COLORREF clrBack =
      bSelected ? m_clrBackgroundSelected.GetColor() : m_clrBackground.GetColor();
  // Today's colour is used only outside the flat style, and -1 from the helper falls through to
  // the ordinary border colour.
  COLORREF clrBorder = bToday && !bFlat ? TodayBorderColorOf(pDayPart) : COLORREF(-1);
  if (clrBorder == COLORREF(-1)) clrBorder = m_clrBottomBorder.GetColor();
  pDC->FillSolidRect(rc, clrBack);
  pDC->FillSolidRect(rcBorder, clrBorder);

  // Drawn after the solid fill and over the same clrBack, so a selected area stays recognisable
  // under the hatch. rc no longer includes the border, which therefore stays unhatched.
  if (m_nBusyStatus == CTOCellDynBackground::kStatusTentative)
    FillHatch(pDC, rc, clrBack, m_clrHatch);
}
