// The Office 2007 day view's event part: the theme's event settings with
// the day view's height formula and icon switches, which the group
// column's bar and box parts copy.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007ChildPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"

using CTOO7DayViewEvent = CXTPCalendarThemeOffice2007::CTODayViewEvent;

namespace {

// These indexes must match the numbers in CreateChild0 and CreateChild1, or a setter would replace
// the wrong child.
constexpr int kDayViewEventIconsChild = 0;
constexpr int kDayViewEventFormulaChild = 1;

}  // namespace

void CTOO7DayViewEvent::SetEventIconsToDraw(CTOEventIconsToDraw* pPart) {
  SetOffice2007ChildPart(this, kDayViewEventIconsChild, L"EventIconsToDraw", pPart,
                         m_pEventIconsToDraw);
}

void CTOO7DayViewEvent::SetHeightFormula(CTOFormula_MulDivC* pPart) {
  SetOffice2007ChildPart(this, kDayViewEventFormulaChild, L"HeightFormula", pPart,
                         m_pHeightFormula);
}

CXTPCalendarThemePart* CTOO7DayViewEvent::CreateChild0() {
  // The member is set together with the child, so GetEventIconsToDraw and RefreshMetrics reach the
  // same object that is returned here.
  m_pEventIconsToDraw = new CTOEventIconsToDraw();
  m_pEventIconsToDraw->SetInstanceName(L"EventIconsToDraw");
  return m_pEventIconsToDraw;
}

CXTPCalendarThemePart* CTOO7DayViewEvent::CreateChild1() {
  m_pHeightFormula = new CTOFormula_MulDivC();
  m_pHeightFormula->SetInstanceName(L"HeightFormula");
  return m_pHeightFormula;
}

void CTOO7DayViewEvent::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  // The order matters: the base refresh, then the theme's event part as the standard, then the day
  // view's own formula and icon values. Coming last, these stand whatever the earlier steps have
  // set.
  CXTPCalendarThemeOffice2007::CTOEvent::RefreshMetrics(bRefreshChildren);
  SetStandardFrom(pTheme->GetEventPartX());
  if (CTOFormula_MulDivC* pFormula = GetHeightFormulaX()) pFormula->SetStandardValue(14, 10, 1);
  // The day view shows no reminder and no meeting glyph by default.
  if (CTOEventIconsToDraw* pIcons = GetEventIconsToDrawX())
    pIcons->SetStandardValue(FALSE, TRUE, TRUE, FALSE, TRUE);
}

void CTOO7DayViewEvent::RefreshStateColors(int nBorderID, int nLightID, int nDarkID,
                                           int nSelectedBorderID) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  CTODayView* pDayView = pTheme->GetDayViewPartX();
  // GetEventPart returns the base theme's type, so a cast is needed to reach the Office 2007 event
  // settings. Without a day view, or with a part of another type, null is passed on.
  SetStandardFrom(
      pDayView ? dynamic_cast<CXTPCalendarThemeOffice2007::CTOEvent*>(pDayView->GetEventPart())
               : nullptr);

  const COLORREF clrNone = COLORREF(-1);
  // These colours must come after SetStandardFrom, so that the caller's colour ids win over the
  // values taken from the day view's event part.
  m_fcsetNormal.clrBorder.SetStandardValue(pTheme->GetColor(nBorderID, clrNone));
  m_fcsetNormal.grclrBackground.SetStandardValue(pTheme->GetColor(nLightID, clrNone),
                                                 pTheme->GetColor(nDarkID, clrNone), 0.5f);
  m_fcsetSelected.clrBorder.SetStandardValue(pTheme->GetColor(nSelectedBorderID, clrNone));
  // Reads back the normal gradient set just above, so it must stay below those lines. Bars and
  // boxes thus keep their fill when selected, and only the border takes a colour id of its own.
  m_fcsetSelected.grclrBackground.SetStandardValue(
      m_fcsetNormal.grclrBackground.clrLight_.GetColor(),
      m_fcsetNormal.grclrBackground.clrDark_.GetColor(),
      m_fcsetNormal.grclrBackground.fGradientFactor_);
}
