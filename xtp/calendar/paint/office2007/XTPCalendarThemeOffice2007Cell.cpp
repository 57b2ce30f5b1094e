// The Office 2007 time cells: their colours from the theme and the
// dynamic tint, lines and hatch of each cell.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Cell.h"

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPDrawHelpers.h"

using CTOCell = CXTPCalendarThemeOffice2007::CTODayViewDayGroupCell;

namespace {

// The order of this array is what pairs a saved colour with its member, in the constructor and in
// Restore alike. The index must be 0 to 3 and is not checked. The pointer leads into the caller's
// set, so it stays valid after the local array is gone.
CXTPPaintManagerColor* CellColorAt(CTOCell::XTP_GROUP_CELL_COLOR_SET& set, int i) {
  CXTPPaintManagerColor* arColors[] = {&set.clrBackground, &set.clrBorderBottomInHour,
                                       &set.clrBorderBottomHour, &set.clrSelected};
  return arColors[i];
}

}  // namespace

// Copies whole colour objects of both sets, not just the resulting colour. m_clrHatch is not part
// of the copy.
CTOCell::CColorsCopy::CColorsCopy(CTOCell* pPart) : m_pPart(pPart) {
  for (int i = 0; i < 4; ++i) {
    m_arWork[i] = *CellColorAt(pPart->m_clrsetWorkCell, i);
    m_arNonWork[i] = *CellColorAt(pPart->m_clrsetNonWorkCell, i);
  }
}

void CTOCell::CColorsCopy::Restore() const {
  for (int i = 0; i < 4; ++i) {
    *CellColorAt(m_pPart->m_clrsetWorkCell, i) = m_arWork[i];
    *CellColorAt(m_pPart->m_clrsetNonWorkCell, i) = m_arNonWork[i];
  }
}

// Both sets get their own background and line colours but share 5001 for selection. Only standard
// values are written here; DrawCell lays custom ones over them for one cell at a time.
void CTOCell::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarTheme* pTheme = GetTheme();
  if (!pTheme) return;
  struct {
    XTP_GROUP_CELL_COLOR_SET* pSet;
    int nBackground, nInHour, nHour;
  } const rows[] = {{&m_clrsetWorkCell, 101, 103, 104}, {&m_clrsetNonWorkCell, 102, 105, 106}};
  for (const auto& row : rows) {
    row.pSet->clrBackground.SetStandardValue(pTheme->GetColor(row.nBackground, COLORREF(-1)));
    row.pSet->clrBorderBottomInHour.SetStandardValue(pTheme->GetColor(row.nInHour, COLORREF(-1)));
    row.pSet->clrBorderBottomHour.SetStandardValue(pTheme->GetColor(row.nHour, COLORREF(-1)));
    row.pSet->clrSelected.SetStandardValue(pTheme->GetColor(5001, COLORREF(-1)));
  }
  // -1 means no hatch, which is what DrawCell tests for after the base drawing.
  m_clrHatch = COLORREF(-1);
}

// Opens the dynamic background's work on one group's cells; EndGroupCells closes it, so the two
// calls belong around that group's DrawCell calls. Without an Office 2007 theme or that part, both
// do nothing.
void CTOCell::BeginGroupCells(CXTPCalendarDayViewGroup* pGroup) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (CTOCellDynBackground* pDyn = pTheme ? pTheme->GetCellDynBackgroundPartX() : nullptr)
    pDyn->BeginGroupCells(pGroup);
}

void CTOCell::EndGroupCells() {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (CTOCellDynBackground* pDyn = pTheme ? pTheme->GetCellDynBackgroundPartX() : nullptr)
    pDyn->EndGroupCells();
}

void CTOCell::DrawCell(CDC* pDC, const CRect& rc, const XTP_DAY_CELL_DRAW_INFO& info,
                       CXTPPropsStateContext* pContext) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CTOCellDynBackground* pDyn = pTheme ? pTheme->GetCellDynBackgroundPartX() : nullptr;
  CTOColorsSet* pColorsSet = pTheme ? pTheme->GetColorsSetPartX() : nullptr;
  // Leaves before any colour has been changed, so there is nothing to restore; the cell is then
  // not drawn at all.
  if (!pDC || !info.pViewGroup || !pDyn || !pColorsSet) return;

  // This cell's colours apply to this cell alone.
  const CColorsCopy saved(this);
  COLORREF C[CTOCellDynBackground::kColorCount] = {};
  const int nStatus =
      pDyn->GetDynColors(info.pViewGroup, COleDateTime(info.dtBeginTime), info.nIndex, C);
  // The previous cell may have left a hatch colour, and the saved copy does not cover it.
  m_clrHatch = COLORREF(-1);
  // The set the base drawing is expected to use for this cell. The event colours below go into
  // this one only, while the fallback colours go into both.
  XTP_GROUP_CELL_COLOR_SET& set = info.bWorkCell ? m_clrsetWorkCell : m_clrsetNonWorkCell;
  const BOOL bBusyKind = nStatus == CTOCellDynBackground::kStatusTentative ||
                         nStatus == CTOCellDynBackground::kStatusBusy ||
                         nStatus == CTOCellDynBackground::kStatusOutOfOffice;
  // Needs both C[0] and C[3]. An out-of-office cell without them matches neither branch and keeps
  // the theme's colours.
  if (bBusyKind && C[0] != 0 && C[3] != 0) {
    if (nStatus != CTOCellDynBackground::kStatusTentative)
      set.clrBackground.SetCustomValue(info.bWorkCell ? C[1] : C[2]);
    set.clrBorderBottomHour.SetCustomValue(C[3]);
    // The line within the hour is derived from C[3], like the hour line. Out of office passes 110
    // in working time and 54 outside it; tentative and busy pass 30 in both.
    const int nInHour =
        nStatus == CTOCellDynBackground::kStatusOutOfOffice ? (info.bWorkCell ? 110 : 54) : 30;
    set.clrBorderBottomInHour.SetCustomValue(CXTPDrawHelpers::LightenColor(nInHour, C[3]));
    if (nStatus == CTOCellDynBackground::kStatusTentative) m_clrHatch = C[0];
  } else if (nStatus == CTOCellDynBackground::kStatusTentative ||
             nStatus == CTOCellDynBackground::kStatusBusy) {
    // Without event colours a busy cell is tinted from the theme's base colour. The non-work set
    // copies the work set's value, so both kinds of cell look the same here.
    if (nStatus == CTOCellDynBackground::kStatusBusy) {
      m_clrsetWorkCell.clrBackground.SetCustomValue(
          CXTPDrawHelpers::LightenColor(155, pTheme->m_clrBaseColor.GetColor()));
      m_clrsetNonWorkCell.clrBackground.SetCustomValue(m_clrsetWorkCell.clrBackground.GetColor());
    }
    m_clrsetWorkCell.clrBorderBottomHour.SetCustomValue(pColorsSet->GetColor(2));
    m_clrsetNonWorkCell.clrBorderBottomHour.SetCustomValue(
        m_clrsetWorkCell.clrBorderBottomHour.GetColor());
    m_clrsetWorkCell.clrBorderBottomInHour.SetCustomValue(pColorsSet->GetColor(104));
    m_clrsetNonWorkCell.clrBorderBottomInHour.SetCustomValue(
        m_clrsetWorkCell.clrBorderBottomInHour.GetColor());
    // Takes the hour line colour set just above, so hatch and hour line match.
    if (nStatus == CTOCellDynBackground::kStatusTentative)
      m_clrHatch = m_clrsetWorkCell.clrBorderBottomHour.GetColor();
  }

  // Sent after the tint is in place and before drawing, so handlers meet the colours this cell
  // will use. The base call gets no context, since the notice has already gone out.
  if (pContext) pContext->SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(&info), kDrawCell);
  CXTPCalendarTheme::CTODayViewDayGroupCell::DrawCell(pDC, rc, info, nullptr);

  if (m_clrHatch != COLORREF(-1)) {
    // Read only now, so that a colour changed by a handler also lies under the hatch.
    const COLORREF clrBack =
        info.bSelected ? set.clrSelected.GetColor() : set.clrBackground.GetColor();
    CXTPCalendarDayView* pView =
        info.pViewGroup->GetDayViewDay() ? info.pViewGroup->GetDayView() : nullptr;
    CRect rcHatch = rc;
    // Except in the view's top row, the hatch leaves the cell's first pixel line alone: a cell
    // starting at 40 is hatched from 41. Without a view it covers the full cell.
    if (pView && info.nIndex != pView->GetTopRow()) rcHatch.top += 1;
    FillHatch(pDC, rcHatch, clrBack, m_clrHatch);
  }

  // Has to follow the hatch, which still reads this cell's colours from set. Without it the tint
  // would carry over to the next cell.
  saved.Restore();
  if (pContext) pContext->RestoreState();
}
