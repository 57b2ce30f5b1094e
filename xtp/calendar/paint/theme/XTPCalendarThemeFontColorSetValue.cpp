#include "xtp/calendar/paint/theme/XTPCalendarThemeFontColorSetValue.h"

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

void CXTPCalendarTheme::CThemeFontColorSetValue::DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszName,
                                                                CXTPCalendarTheme* pTheme) {
  if (!pPX || !pcszName || !pTheme) return;
  CXTPPropExchangeSection px(pPX->GetSection(pcszName));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  CXTPCalendarViewPart::PX_Color(px, L"Color", m_clrColor);
  CXTPCalendarViewPart::PX_Font(px, L"Font", m_fntFont);
}

void CXTPCalendarTheme::CThemeFontColorSetValue::Serialize(CArchive& ar) {
  m_clrColor.Serialize(ar);
  m_fntFont.Serialize(ar);
}

void CXTPCalendarTheme::CThemeFontColorSetValue::SetStandardFrom(const CThemeFontColorSetValue* pSrc) {
  if (!pSrc) return;
  m_clrColor.SetStandardValue(pSrc->GetColor());
  m_fntFont.SetStandardFont(pSrc->GetFont());
}
