// The Office 2007 event part's values, their exchange, an event's colours
// and background, its least height and the busy brushes.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

// Only the first ID is looked up: with IDs 7 and 9, an unknown 7 gives null even when 9 is known.
// Null also means no IDs, no data provider or no category list.
CXTPCalendarEventCategory* FirstCategory(CXTPCalendarEvent* pEvent) {
  CXTPCalendarEventCategoryIDs* pIDs = pEvent->GetCategories();
  if (!pIDs || pIDs->GetSize() == 0) return nullptr;
  CXTPCalendarData* pData = pEvent->GetDataProvider();
  CXTPCalendarEventCategories* pCategories = pData ? pData->GetCategories() : nullptr;
  return pCategories ? pCategories->Find(pIDs->GetAt(0)) : nullptr;
}

}  // namespace

CXTPCalendarThemeOffice2007* CXTPCalendarThemeOffice2007::CTOEvent::GetThemeX() const {
  return dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
}

void CXTPCalendarThemeOffice2007::CTOEvent::CEventFontsColorsSet::SetStandardFrom(
    const CEventFontsColorsSet* pSource) {
  if (!pSource) return;
  clrBorder.SetStandardValue(pSource->clrBorder.GetColor());
  grclrBackground.clrLight_.SetStandardValue(pSource->grclrBackground.clrLight_.GetColor());
  grclrBackground.clrDark_.SetStandardValue(pSource->grclrBackground.clrDark_.GetColor());
  fcsetSubject.SetStandardFrom(&pSource->fcsetSubject);
  fcsetLocation.SetStandardFrom(&pSource->fcsetLocation);
  fcsetBody.SetStandardFrom(&pSource->fcsetBody);
  fcsetStartEnd.SetStandardFrom(&pSource->fcsetStartEnd);
}

void CXTPCalendarThemeOffice2007::CTOEvent::CEventFontsColorsSet::DoPropExchange(
    CXTPPropExchange* pPX, LPCTSTR pcszSection, CXTPCalendarTheme* pTheme) {
  if (!pPX || !pcszSection || !pTheme) return;
  CXTPPropExchangeSection px(pPX->GetSection(pcszSection));
  if (!px) return;
  // Emptying has to come before the first write, as it clears what an earlier save left in the
  // section. When loading, the section is left as it is.
  if (px->IsStoring()) px->EmptySection();
  CXTPCalendarViewPart::PX_Color(px, L"BorderColor", clrBorder);
  CXTPCalendarViewPart::PX_GradientColor(px, L"Background", grclrBackground);
  fcsetSubject.DoPropExchange(px, L"Subject", pTheme);
  fcsetLocation.DoPropExchange(px, L"Location", pTheme);
  fcsetBody.DoPropExchange(px, L"Body", pTheme);
  fcsetStartEnd.DoPropExchange(px, L"StartEnd", pTheme);
}

// There are no section names here, unlike in DoPropExchange: the same calls read and write, so
// their order is the format. Moving, adding or dropping a line makes archives written before
// unreadable from that point on.
void CXTPCalendarThemeOffice2007::CTOEvent::CEventFontsColorsSet::Serialize(CArchive& ar) {
  clrBorder.Serialize(ar);
  grclrBackground.Serialize(ar);
  fcsetSubject.Serialize(ar);
  fcsetLocation.Serialize(ar);
  fcsetBody.Serialize(ar);
  fcsetStartEnd.Serialize(ar);
}

// Only standard values are set, so custom colours stay in force. Without an Office 2007 theme
// nothing changes, the brushes included.
void CXTPCalendarThemeOffice2007::CTOEvent::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  const COLORREF clrBlack = RGB(0, 0, 0), clrWhite = RGB(255, 255, 255);

  m_fcsetNormal.clrBorder.SetStandardValue(clrBlack);
  m_fcsetNormal.grclrBackground.SetStandardValue(clrWhite, clrWhite, 0.5f);
  m_fcsetSelected.clrBorder.SetStandardValue(clrBlack);
  // The selected background takes what the normal one shows at this moment, custom colours
  // included, so the normal set has to be filled first. A custom red light end there becomes the
  // selected set's standard too.
  m_fcsetSelected.grclrBackground.SetStandardValue(
      m_fcsetNormal.grclrBackground.clrLight_.GetColor(),
      m_fcsetNormal.grclrBackground.clrDark_.GetColor(),
      m_fcsetNormal.grclrBackground.fGradientFactor_);

  CFont* pBold = pTheme->m_fntBaseFontBold.GetValue();
  CFont* pBase = pTheme->m_fntBaseFont.GetValue();
  for (CEventFontsColorsSet* pSet : {&m_fcsetNormal, &m_fcsetSelected}) {
    pSet->fcsetSubject.m_clrColor.SetStandardValue(clrBlack);
    pSet->fcsetSubject.m_fntFont.SetStandardFont(pBold);
    for (CThemeFontColorSetValue* pText : {&pSet->fcsetLocation, &pSet->fcsetBody}) {
      pText->m_clrColor.SetStandardValue(clrBlack);
      pText->m_fntFont.SetStandardFont(pBase);
    }
  }
  // Read from the selected set and hence after it: a custom selected border also colours the
  // gripper's.
  m_clrGripperBorder.SetStandardValue(m_fcsetSelected.clrBorder.GetColor());
  m_clrGripperBackground.SetStandardValue(clrWhite);
  RefreshBusyStatusBrushes();
}

void CXTPCalendarThemeOffice2007::CTOEvent::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"Event"));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  m_fcsetNormal.DoPropExchange(px, L"Normal", GetTheme());
  m_fcsetSelected.DoPropExchange(px, L"Selected", GetTheme());
  CXTPCalendarViewPart::PX_Color(px, L"GripperBorderColor", m_clrGripperBorder);
  CXTPCalendarViewPart::PX_Color(px, L"GripperBackgroundColor", m_clrGripperBackground);
  // The base part's values go into the same section, after it was emptied; passing pPX would put
  // them outside "Event".
  CXTPCalendarThemePart::DoPropExchange(px);
}

void CXTPCalendarThemeOffice2007::CTOEvent::Serialize(CArchive& ar) {
  m_fcsetNormal.Serialize(ar);
  m_fcsetSelected.Serialize(ar);
  m_clrGripperBorder.Serialize(ar);
  m_clrGripperBackground.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CXTPCalendarThemeOffice2007::CTOEvent::SetStandardFrom(CTOEvent* pSource) {
  if (!pSource) return;
  m_fcsetNormal.SetStandardFrom(&pSource->m_fcsetNormal);
  m_fcsetSelected.SetStandardFrom(&pSource->m_fcsetSelected);
  m_clrGripperBorder.SetStandardValue(pSource->m_clrGripperBorder.GetColor());
  m_clrGripperBackground.SetStandardValue(pSource->m_clrGripperBackground.GetColor());
  CTOFormula_MulDivC* pFormula = GetHeightFormula();
  CTOFormula_MulDivC* pSourceFormula = pSource->GetHeightFormula();
  if (pFormula && pSourceFormula) pFormula->SetStandardFrom(pSourceFormula);
  CTOEventIconsToDraw* pIcons = GetEventIconsToDraw();
  CTOEventIconsToDraw* pSourceIcons = pSource->GetEventIconsToDraw();
  if (pIcons && pSourceIcons) pIcons->SetStandardFrom(pSourceIcons);
}

// Both states count, so that an event still fits its height when it is selected and the selected
// set has the larger font. The tallest font's height is what goes through the formula.
int CXTPCalendarThemeOffice2007::CTOEvent::CalcMinEventHeight(CDC* pDC) {
  CArray<CFont*, CFont*> arFonts;
  for (CEventFontsColorsSet* pSet : {&m_fcsetNormal, &m_fcsetSelected}) {
    arFonts.Add(pSet->fcsetSubject.GetFont());
    arFonts.Add(pSet->fcsetLocation.GetFont());
    arFonts.Add(pSet->fcsetStartEnd.GetFont());
  }
  int nHeight = 0;
  CXTPCalendarUtils::GetMaxHeightFont(arFonts, pDC, &nHeight);
  CTOFormula_MulDivC* pFormula = GetHeightFormula();
  return pFormula ? pFormula->Calculate(nHeight) : 19;
}

void CXTPCalendarThemeOffice2007::CTOEvent::RefreshBusyStatusBrushes() {
  // The base call comes first because the lines below replace two of its brushes; run after them,
  // it could put its own back.
  CXTPCalendarTheme::CTOEvent::RefreshBusyStatusBrushes();
  SetBusyStatusBrush(2, nullptr, FALSE);

  // The same brush object takes the hatch in place of the base pattern.
  m_brushTentative.DeleteObject();
  // Brush and bitmap are freed before new ones are made, since this runs again at later refreshes
  // and an MFC object holds only one GDI handle at a time.
  m_bmpTentativePattern.DeleteObject();
  XTPResourceManager()->LoadBitmap(&m_bmpTentativePattern, kTentativeHatchBitmapID);
  // A missing picture gives a brush of no bitmap, which paints nothing.
  m_brushTentative.CreatePatternBrush(&m_bmpTentativePattern);
  GetBusyStatusBrushValue(1, TRUE)->SetStandardValue(&m_brushTentative, FALSE);
}

// The colours are settled in layers: the normal set, the selected set, then the first category or,
// for an event with no category IDs, the label. Both borders and the gradient are written before
// the event is tested, so they are set on each return; *pnColorsSource is left alone when there is
// no event.
void CXTPCalendarThemeOffice2007::CTOEvent::GetEventColors(
    CDC* pDC, CXTPCalendarViewEvent* pViewEvent, COLORREF& clrBorder, COLORREF& clrBorderNotSel,
    CXTPPaintManagerColorGradient& grclrBackground, int nSelected, int* pnColorsSource) {
  clrBorder = clrBorderNotSel = m_fcsetNormal.clrBorder.GetColor();
  // Both colours' standard and custom values and the factor.
  grclrBackground = m_fcsetNormal.grclrBackground;
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pEvent) return;

  if (nSelected == -1) nSelected = pViewEvent->IsSelected() ? 1 : 0;
  if (nSelected) {
    clrBorder = m_fcsetSelected.clrBorder.GetColor();
    grclrBackground = m_fcsetSelected.grclrBackground;
  }
  if (pnColorsSource) *pnColorsSource = kColorsFromSet;
  const BOOL bLowResolution = CXTPDrawHelpers::IsLowResolution(pDC ? pDC->GetSafeHdc() : nullptr);

  CXTPCalendarEventCategoryIDs* pIDs = pEvent->GetCategories();
  if (pIDs && pIDs->GetSize() > 0) {
    CXTPCalendarEventCategory* pCategory = FirstCategory(pEvent);
    // Category IDs rule out the label even when the first one can't be found: the event then keeps
    // its set's colours, and the source stays kColorsFromSet.
    if (!pCategory) return;
    const CXTPPaintManagerColorGradient& grc = pCategory->GetBackgroundColor();
    const COLORREF clrDark = grc.clrDark_.GetColor();
    // Custom values lie over those copied from the set, so the category wins even against a
    // customised theme. At low resolution both ends are the dark colour, which makes the fill
    // flat.
    grclrBackground.SetCustomValue(bLowResolution ? clrDark : grc.clrLight_.GetColor(), clrDark);
    grclrBackground.fGradientFactor_ = grc.fGradientFactor_;
    clrBorderNotSel = pCategory->GetBorderColor();
    // A selected event keeps the selected set's border but takes the category's background, so the
    // border alone tells it from an unselected one.
    if (!nSelected) clrBorder = clrBorderNotSel;
    if (pnColorsSource) *pnColorsSource = kColorsFromCategory;
    return;
  }

  CXTPCalendarEventLabel* pLabel = pEvent->GetLabel();
  // Label ID 0 counts as no label and leaves the set's colours.
  if (!pLabel || pLabel->m_nLabelID == 0) return;
  const COLORREF clr = pLabel->m_clrColor;
  // A label has one colour, so a lighter and a darker end are made from it. The gradient factor
  // stays the set's, whereas a category brings its own.
  if (bLowResolution)
    grclrBackground.SetCustomValue(clr, clr);
  else
    grclrBackground.SetCustomValue(CXTPDrawHelpers::LightenColor(120, clr),
                                   CXTPDrawHelpers::DarkenColor(20, clr));
  clrBorderNotSel = CXTPDrawHelpers::DarkenColor(88, clr);
  if (!nSelected) clrBorder = clrBorderNotSel;
  if (pnColorsSource) *pnColorsSource = kColorsFromLabel;
}

void CXTPCalendarThemeOffice2007::CTOEvent::GetEventColors(
    CDC* pDC, CXTPCalendarViewEvent* pViewEvent, COLORREF& clrBorder, COLORREF& clrBorderNotSel,
    CXTPPaintManagerColorGradient& grclrBackground) {
  GetEventColors(pDC, pViewEvent, clrBorder, clrBorderNotSel, grclrBackground, -1, nullptr);
}

void CXTPCalendarThemeOffice2007::CTOEvent::FillEventBackground(CDC* pDC,
                                                                CXTPCalendarViewEvent* pViewEvent,
                                                                const CRect& rc) {
  if (!pDC || !pViewEvent) return;
  COLORREF clrBorder = 0, clrBorderNotSel = 0;
  CXTPPaintManagerColorGradient grclrBackground;
  GetEventColors(pDC, pViewEvent, clrBorder, clrBorderNotSel, grclrBackground, -1, nullptr);
  // Printing fills rc itself and doesn't look at the event's rectangle. DrawIcons relies on that
  // when it paints into a memory bitmap whose coordinates start at 0.
  if (pDC->IsPrinting()) {
    FillGradientWithBorders(pDC, rc, 0, FALSE, &grclrBackground, FALSE, FALSE, FALSE, FALSE);
    return;
  }
  // The gradient is laid over the whole event and only rc is painted, so a part repainted later
  // joins its surroundings without a seam. For an event from y 100 to 140 and rc from 120 to 140,
  // rc gets the gradient's second half, not a whole gradient squeezed into it.
  const CRect rcEvent = pViewEvent->GetEventRect();
  XTPDrawHelpers()->FillGradient(pDC, &rcEvent, grclrBackground, FALSE, &rc);
}
