/*
 * Stores and loads the theme parts' customizable values, through named properties or a binary
 * archive. The named form is the same for the four kinds: each passes its variant type to
 * ExchangeValues, which works in a section of its own. The archive form is positional, so reading
 * must follow the order of writing.
 */
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

template <class T, class TArg>
void CXTPCalendarThemeCustomizableXValueT<T, TArg>::ExchangeValues(CXTPPropExchange* pPX,
                                                                  LPCTSTR pcszPropName, VARTYPE vt) {
  // Without a section the values and flags stay as they are.
  if (!pPX || !pcszPropName) return;
  CXTPPropExchangeSection px(pPX->GetSection(pcszPropName));
  if (!px) return;
  if (px->IsStoring()) {
    px->EmptySection();
    // This changes the object as well as the output: a value left behind by a cleared flag is
    // dropped from memory on storing.
    if (!m_bIsStandardSet) m_ValueStandard = T();
    if (!m_bIsCustomSet) m_ValueCustom = T();
  }
  // The ownership flags are not exchanged, so loading leaves them as they were.
  px->ExchangeProp(L"IsStandardSet", VT_BOOL, &m_bIsStandardSet);
  px->ExchangeProp(L"IsCustomSet", VT_BOOL, &m_bIsCustomSet);
  px->ExchangeProp(L"Standard", vt, &m_ValueStandard);
  px->ExchangeProp(L"Custom", vt, &m_ValueCustom);
}

// The template body is visible in this source file alone, so another value type needs its own
// instantiation here.
template class CXTPCalendarThemeCustomizableXValueT<int, int>;
template class CXTPCalendarThemeCustomizableXValueT<CString, LPCTSTR>;
template class CXTPCalendarThemeCustomizableXValueT<CRect, CRect>;

void CXTPCalendarThemeBOOLValue::DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszPropName) {
  ExchangeValues(pPX, pcszPropName, VT_BOOL);
}

void CXTPCalendarThemeIntValue::DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszPropName) {
  ExchangeValues(pPX, pcszPropName, VT_I4);
}

void CXTPCalendarThemeStringValue::SetStandardValue(LPCTSTR pcszValue, BOOL bOwn) {
  // The old text is released under the old ownership flag, so this must come before the flag is
  // replaced. The one-argument overload also arrives here, passing the current flag on.
  if (m_bIsStandardSet && m_bAutoDelete_Standard) DestroyValue(&m_ValueStandard);
  m_ValueStandard = pcszValue ? pcszValue : L"";
  m_bAutoDelete_Standard = bOwn;
  m_bIsStandardSet = TRUE;
}

void CXTPCalendarThemeStringValue::SetCustomValue(LPCTSTR pcszValue, BOOL bOwn) {
  if (m_bIsCustomSet && m_bAutoDelete_Custom) DestroyValue(&m_ValueCustom);
  m_ValueCustom = pcszValue ? pcszValue : L"";
  m_bAutoDelete_Custom = bOwn;
  m_bIsCustomSet = TRUE;
}

void CXTPCalendarThemeStringValue::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(m_bIsStandardSet) << static_cast<int>(m_bIsCustomSet);
    ar << m_ValueStandard << m_ValueCustom;
  } else {
    int nStandardSet = 0, nCustomSet = 0;
    ar >> nStandardSet >> nCustomSet;
    // Both texts are read into locals first, so an archive that throws midway leaves the value
    // unchanged.
    CString strStandard, strCustom;
    ar >> strStandard >> strCustom;
    m_bIsStandardSet = nStandardSet;
    m_bIsCustomSet = nCustomSet;
    m_ValueStandard = strStandard;
    m_ValueCustom = strCustom;
  }
}

void CXTPCalendarThemeStringValue::DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszPropName) {
  ExchangeValues(pPX, pcszPropName, VT_LPSTR);
}

namespace {

// LoadRect must read the four sides in this same order.
void StoreRect(CArchive& ar, const CRect& rc) { ar << rc.left << rc.top << rc.right << rc.bottom; }

CRect LoadRect(CArchive& ar) {
  CRect rc;
  ar >> rc.left >> rc.top >> rc.right >> rc.bottom;
  return rc;
}

}  // namespace

void CXTPCalendarThemeRectValue::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(m_bIsStandardSet) << static_cast<int>(m_bIsCustomSet);
    StoreRect(ar, m_ValueStandard);
    StoreRect(ar, m_ValueCustom);
  } else {
    int nStandardSet = 0, nCustomSet = 0;
    ar >> nStandardSet >> nCustomSet;
    // Read whole before anything changes: a short archive throws.
    const CRect rcStandard = LoadRect(ar);
    const CRect rcCustom = LoadRect(ar);
    m_bIsStandardSet = nStandardSet;
    m_bIsCustomSet = nCustomSet;
    m_ValueStandard = rcStandard;
    m_ValueCustom = rcCustom;
  }
}

void CXTPCalendarThemeRectValue::DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszPropName) {
  ExchangeValues(pPX, pcszPropName, VT_PX_RECT);
}
