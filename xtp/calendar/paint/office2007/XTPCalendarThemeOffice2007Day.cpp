/*
 * Gives the day parts of the week and month views their shared colours, busy tint, event drawing
 * and expand button. The busy tint is set as custom values on colours the caller passes in, and
 * the caller must restore them after each day. The expand button works through the view day's
 * layout record: drawing stores the arrow's rectangle and hot flag there, and mouse moves and
 * clicks are later tested against what was stored. A day must therefore have been drawn before its
 * button can react.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Day.h"

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

#include <memory>

// The 5 pixel inset must match the one in DrawExpandButton, or the button would turn hot beside
// the place where it is drawn. DrawExpandButton itself calls this with a null point.
int CXTPCalendarThemeOffice2007::CTODay::HitTestExpandButton(CXTPCalendarViewDay* pViewDay,
                                                             const POINT* pPoint) {
  CXTPCalendarTheme* pTheme = GetTheme();
  if (!pViewDay || !pTheme || !pTheme->GetCalendarControl()) return 0;
  CRect rc = pViewDay->GetDayRect();
  rc.right -= 5;
  rc.bottom -= 5;
  return HitTestExpandButton(pViewDay, rc, pPoint);
}

// The archive holds no names, only values in sequence: changing the order or adding a colour in
// between makes existing archives read into the wrong members.
void CXTPCalendarThemeOffice2007::CTODay::SerializeDayColors(CArchive& ar) {
  m_clrBorderColor.Serialize(ar);
  m_clrTodayBorderColor.Serialize(ar);
  m_clrBackgroundLight.Serialize(ar);
  m_clrBackgroundDark.Serialize(ar);
  m_clrBackgroundSelected.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CXTPCalendarThemeOffice2007::CTODay::RefreshDayColors(const DayColorIDs& ids,
                                                           CTOHeader* pHeader,
                                                           BOOL bRefreshChildren) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  // Under another theme the children are not refreshed either.
  if (!pTheme) return;
  m_clrBorderColor.SetStandardValue(pTheme->GetColor(ids.nBorder, COLORREF(-1)));
  m_clrBackgroundLight.SetStandardValue(pTheme->GetColor(ids.nLight, COLORREF(-1)));
  m_clrBackgroundDark.SetStandardValue(pTheme->GetColor(ids.nDark, COLORREF(-1)));
  m_clrBackgroundSelected.SetStandardValue(pTheme->GetColor(ids.nSelected, COLORREF(-1)));
  // The children first, so that the header's today colour is current.
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
  if (pHeader) m_clrTodayBorderColor.SetStandardValue(pHeader->m_clrTodayBaseColor.GetColor());
}

void CXTPCalendarThemeOffice2007::CTODay::ExchangeDayColors(CXTPPropExchange* pPX,
                                                            LPCTSTR pcszSection) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(pcszSection));
  // Without the section the colours and the children keep the values they have.
  if (!px) return;
  // Emptied before storing so that entries of an earlier save do not remain beside the new ones.
  if (px->IsStoring()) px->EmptySection();
  CXTPCalendarViewPart::PX_Color(px, L"BorderColor", m_clrBorderColor);
  CXTPCalendarViewPart::PX_Color(px, L"TodayBorderColor", m_clrTodayBorderColor);
  CXTPCalendarViewPart::PX_Color(px, L"BackgroundLightColor", m_clrBackgroundLight);
  CXTPCalendarViewPart::PX_Color(px, L"BackgroundDarkColor", m_clrBackgroundDark);
  CXTPCalendarViewPart::PX_Color(px, L"BackgroundSelectedColor", m_clrBackgroundSelected);
  // The children get the section and not pPX, so their entries are nested under this day's name
  // and cannot mix with those of another day part.
  CXTPCalendarThemePart::DoPropExchange(px);
}

BOOL CXTPCalendarThemeOffice2007::CTODay::SetBusyColors(
    CXTPCalendarViewDay* pViewDay, CXTPPaintManagerColor& rclrLight,
    CXTPPaintManagerColor& rclrDark, CXTPPaintManagerColor& rclrSelected, int& rnBusyKind,
    COLORREF& rclrHatch) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CTOCellDynBackground* pDyn = pTheme ? pTheme->GetCellDynBackgroundPart() : nullptr;
  if (!pViewDay || !pDyn) return FALSE;

  // Only the day's first group is asked. A day without groups passes null, which gives kind -1 and
  // still returns TRUE.
  CXTPCalendarViewGroup* pGroup =
      pViewDay->GetViewGroupsCount() > 0 ? pViewDay->GetViewGroup_(0) : nullptr;
  COLORREF C[CTOCellDynBackground::kColorCount] = {};
  // Row -1 asks for the all-day area: each long event of the group competes and the date passed is
  // not compared.
  const int nKind = pDyn->GetDynColors(pGroup, pViewDay->GetDayDate(), -1, C);
  rnBusyKind = nKind;
  rclrHatch = 0;
  if (nKind != CTOCellDynBackground::kStatusTentative &&
      nKind != CTOCellDynBackground::kStatusBusy &&
      nKind != CTOCellDynBackground::kStatusOutOfOffice) {
    // The application's own backgrounds stay: cleared here, backgrounds
    // it chose would show on no day at all (busy days take the tint). The
    // drawing puts the saved values back after each day, so no other
    // day's tint is left here.
    return TRUE;
  }
  // Colours of 0 mean that the winner brought no tint. An out-of-office day always enters here,
  // because its table has no zeros; a busy or tentative day does so through its category.
  if (C[CTOCellDynBackground::kColorBase] != 0 && C[CTOCellDynBackground::kColorBorder] != 0) {
    const COLORREF clr = C[CTOCellDynBackground::kColorBase];
    rclrHatch = clr;
    // A tentative day keeps its backgrounds and gets only the hatch colour.
    if (nKind != CTOCellDynBackground::kStatusTentative) {
      rclrLight.SetCustomValue(clr);
      rclrDark.SetCustomValue(clr);
      rclrSelected.SetCustomValue(DarkenColorByRoot(clr, -7.5, 0.25));
    }
    return TRUE;
  }
  // Reached by busy and tentative days without a category tint. Busy takes colour 2 of the theme's
  // set for light and dark and leaves the selected colour as it is; tentative again changes only
  // the hatch.
  CTOColorsSet* pColorsSet = pTheme->GetColorsSetPart();
  const COLORREF clrSet = pColorsSet ? pColorsSet->GetColor(2) : COLORREF(-1);
  if (nKind == CTOCellDynBackground::kStatusBusy) {
    rclrLight.SetCustomValue(clrSet);
    rclrDark.SetCustomValue(rclrLight.GetColor());
  }
  rclrHatch = clrSet;
  return TRUE;
}

void CXTPCalendarThemeOffice2007::CTODay::DrawDayEvents(CXTPCalendarViewGroup* pGroup,
                                                        const CRect& rcEvents, CDC* pDC,
                                                        CXTPCalendarThemePart* pMultiDayPart,
                                                        CXTPCalendarThemePart* pSingleDayPart,
                                                        DWORD dwKind) {
  if (!pGroup || !pDC) return;
  // One snapshot per part, taken when the part draws its first event.
  std::unique_ptr<CXTPPropsStateContext> pMultiContext, pSingleContext;
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(i);
    // Events outside the area are passed over before a context is made, so a part that draws
    // nothing is never snapshotted.
    if (!pViewEvent || !pViewEvent->IsVisibleIn(rcEvents)) continue;
    const BOOL bMultiDay = pViewEvent->IsMultiDay();
    CXTPCalendarThemePart* pPart = bMultiDay ? pMultiDayPart : pSingleDayPart;
    if (!pPart) continue;
    std::unique_ptr<CXTPPropsStateContext>& rpContext = bMultiDay ? pMultiContext : pSingleContext;
    // The snapshot must be made before the first handler runs; made later, it would hold that
    // handler's changes and RestoreState would put those back.
    if (!rpContext) rpContext = std::make_unique<CXTPPropsStateContext>(pPart, dwKind);
    rpContext->SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(pViewEvent));
    pPart->Draw(pViewEvent, pDC);
    // Needed before the next event, because the same part object draws all events of its kind.
    rpContext->RestoreState();
  }
  if (pMultiContext) pMultiContext->Clear();
  if (pSingleContext) pSingleContext->Clear();
}

void CXTPCalendarThemeOffice2007::CTODay::DrawExpandButton(CXTPCalendarViewDay* pViewDay,
                                                           CDC* pDC) {
  CXTPCalendarTheme* pTheme = GetTheme();
  // With a theme the view day keeps its own expand rectangle empty (the
  // theme's arrow is placed here), so hidden events decide.
  if (!pViewDay || !pDC || !pTheme || pDC->IsPrinting() || !pViewDay->HasHiddenEvents())
    return;
  XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& rLayout = pViewDay->m_LayoutTheme;
  CRect rc = rLayout.m_rcDay;
  rc.right -= 5;
  rc.bottom -= 5;
  // The hot state is tested first, since the arrow's look depends on it.
  const BOOL bHot = HitTestExpandButton(pViewDay, nullptr) != 0;
  rLayout.m_rcExpandSign = pTheme->DrawExpandArrow(pDC, rc, FALSE, bHot);
  // The flag records what is now on screen, so that RedrawOnHotChange can compare against it. Only
  // this bit changes; the header's hot bit in the same field is kept.
  if (bHot)
    rLayout.m_nHotState |= kExpandButtonHot;
  else
    rLayout.m_nHotState &= ~kExpandButtonHot;
}

void CXTPCalendarThemeOffice2007::CTODay::RedrawOnHotChange(CXTPCalendarViewDay* pViewDay,
                                                            CPoint point, BOOL bHeaderSkip) {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  if (!pViewDay || !pControl) return;
  const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& rLayout = pViewDay->m_LayoutTheme;
  BOOL bChanged = FALSE;
  // Drawing returns early for a day without hidden events and leaves the old rectangle in the
  // record, so the rectangle may be tested only after this check.
  if (pViewDay->HasHiddenEvents()) {
    const BOOL bHot = pTheme->HitTestExpandArrow(point, rLayout.m_rcExpandSign, FALSE);
    // Both sides are reduced to true or false before they are compared, as the masked flag and the
    // BOOL may be different nonzero values. The flag is not updated here; the next drawing does
    // that.
    bChanged = !bHot != !(rLayout.m_nHotState & kExpandButtonHot);
  }
  const BOOL bInHeader = rLayout.m_rcDayHeader.PtInRect(point);
  if (!bHeaderSkip &&
      !bInHeader != !(rLayout.m_nHotState & CXTPCalendarThemeOffice2007::CTOHeader::kDayHeaderHot))
    bChanged = TRUE;
  // One redraw shows both changes.
  if (bChanged) CXTPCalendarControl::CUpdateContext update(pControl, xtpCalendarUpdateRedraw);
}

BOOL CXTPCalendarThemeOffice2007::CTODay::PostExpandAction(CXTPCalendarViewDay* pViewDay,
                                                           CPoint point, WPARAM wAction) {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  if (!pViewDay || !pControl || !pViewDay->HasHiddenEvents()) return FALSE;
  // The click is tested against the rectangle of the last drawing, so it matches the arrow the
  // user sees.
  if (!pTheme->HitTestExpandArrow(point, pViewDay->m_LayoutTheme.m_rcExpandSign, FALSE))
    return FALSE;
  // Whole days since the OLE epoch, the fraction cut toward zero.
  const LPARAM lDay = static_cast<LPARAM>(static_cast<double>(pViewDay->GetDayDate()));
  // The day travels as a plain number: midnight of day 45000 is posted as 45000.
  return PostUserAction(pControl, wAction, lDay);
}
