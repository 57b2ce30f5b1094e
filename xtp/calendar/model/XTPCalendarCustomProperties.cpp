/*
 * Keeps a map from a prepared name to its own copy of a VARIANT, and stores or loads that map as
 * one section. GetProperty, SetProperty and RemoveProperty pass the name through PrepareName, so
 * they agree on the key; CopyTo and loading go through SetProperty for the same reason. On
 * loading, ConvertLoadedValue first brings a value back to the type saved beside it.
 */
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"

#include <stdlib.h>

#include "xtp/calendar/model/XTPCalendarSectionList.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

IMPLEMENT_DYNAMIC(CXTPCalendarCustomProperties, CCmdTarget)

CXTPCalendarCustomProperties::CXTPCalendarCustomProperties() : m_bLowerCaseNames(TRUE) {
  // FALSE puts off the allocation of the 127 buckets until the first insertion, so an item without
  // properties costs no table.
  m_mapProperties.InitHashTable(127, FALSE);
}

CXTPCalendarCustomProperties::~CXTPCalendarCustomProperties() { m_mapProperties.RemoveAll(); }

CString CXTPCalendarCustomProperties::PrepareName(LPCTSTR pcszName) const {
  // Null is accepted and mapped to one fixed key, so a value set under null is found again under
  // null.
  CString strName(pcszName ? pcszName : L"");
  if (m_bLowerCaseNames) strName.MakeLower();
  return strName;
}

BOOL CXTPCalendarCustomProperties::GetProperty(LPCTSTR pcszName, COleVariant& rVarValue) {
  // Most events have none: no lower-cased copy of the name then.
  if (m_mapProperties.IsEmpty()) return FALSE;
  const CString strName = PrepareName(pcszName);
  return m_mapProperties.Lookup(strName, rVarValue);
}

BOOL CXTPCalendarCustomProperties::SetProperty(LPCTSTR pcszName, const VARIANT& varValue) {
  const CString strName = PrepareName(pcszName);
  // The map takes its value as a non-const COleVariant&, which a const VARIANT cannot bind to; the
  // copy also owns its string.
  COleVariant varCopy(varValue);
  m_mapProperties.SetAt(strName, varCopy);
  return TRUE;
}

BOOL CXTPCalendarCustomProperties::RemoveProperty(LPCTSTR pcszName) {
  if (m_mapProperties.IsEmpty()) return FALSE;
  const CString strName = PrepareName(pcszName);
  return m_mapProperties.RemoveKey(strName);
}

void CXTPCalendarCustomProperties::RemoveAll() { m_mapProperties.RemoveAll(); }

int CXTPCalendarCustomProperties::GetCount() { return static_cast<int>(m_mapProperties.GetCount()); }

void CXTPCalendarCustomProperties::CopyTo(CXTPCalendarCustomProperties* pDest) {
  // Copying onto itself must stop here, as the RemoveAll below would empty the source before it is
  // read.
  if (!pDest || pDest == this) return;
  pDest->RemoveAll();
  POSITION pos = m_mapProperties.GetStartPosition();
  while (pos) {
    CString strName;
    COleVariant varValue;
    m_mapProperties.GetNextAssoc(pos, strName, varValue);
    pDest->SetProperty(strName, varValue);
  }
}

void CXTPCalendarCustomProperties::ConvertLoadedValue(COleVariant& varValue, VARTYPE vtWanted) {
  LCID lcid = CXTPPropExchange::m_lcidDateTime;
  if (lcid == static_cast<LCID>(-1)) lcid = 0;
  COleVariant varConverted;
  // The exchange's locale is tried first, then the user's default, then that locale without the
  // user's own changes to its settings. The first success wins.
  if (SUCCEEDED(::VariantChangeTypeEx(&varConverted, &varValue, lcid, 0, vtWanted)) ||
      SUCCEEDED(::VariantChangeType(&varConverted, &varValue, 0, vtWanted)) ||
      SUCCEEDED(::VariantChangeType(&varConverted, &varValue, VARIANT_NOUSEROVERRIDE, vtWanted))) {
    varValue = varConverted;
    return;
  }
  if (V_VT(&varValue) != VT_BSTR || (vtWanted != VT_R4 && vtWanted != VT_R8 && vtWanted != VT_DATE))
    return;
  // A number written with a decimal comma that no locale reads.
  CString strNumber(V_BSTR(&varValue));
  // "3,5" becomes "3.5" and is read as 3.5; for VT_DATE the number is a day count, so "45000,5" is
  // noon of day 45000.
  strNumber.Replace(L',', L'.');
  const CStringA strNarrow(strNumber);
  const double dValue = atof(strNarrow);
  // The static type of the right side picks the assignment operator, and with it the variant's
  // type.
  if (vtWanted == VT_R4)
    varValue = static_cast<float>(dValue);
  else if (vtWanted == VT_R8)
    varValue = dValue;
  else
    varValue = COleDateTime(dValue);
}

void CXTPCalendarCustomProperties::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  // Done before the section is looked up, so loading from a source without one leaves the bag
  // empty.
  if (pPX->IsLoading()) RemoveAll();
  CXTPPropExchangeSection secProps(pPX->GetSection(L"CustomProperties"));
  if (!secProps) return;
  if (pPX->IsStoring()) secProps->EmptySection();

  long nVersion = 1;
  const long nVersionDefault = 1;
  secProps->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);
  const COleVariant varDefault(0L);

  if (pPX->IsStoring()) {
    POSITION pos = m_mapProperties.GetStartPosition();
    XTPCalendarSaveList(secProps, L"CustomProperty", static_cast<DWORD>(m_mapProperties.GetCount()),
                        [&](DWORD, CXTPPropExchange* pItem) {
                          CString strName;
                          COleVariant varValue;
                          // The position moves on even when there is no item to write, so a
                          // skipped item loses its own property and does not shift the others.
                          m_mapProperties.GetNextAssoc(pos, strName, varValue);
                          if (!pItem) return;
                          long nType = V_VT(&varValue);
                          pItem->ExchangeProp(L"Name", VT_LPSTR, &strName);
                          pItem->ExchangeProp(L"Value", VT_VARIANT, &varValue, &varDefault);
                          pItem->ExchangeProp(L"VariantType", VT_I4, &nType);
                        });
    return;
  }

  // The bag was emptied above and stays empty for another version.
  if (nVersion != 1) return;
  XTPCalendarLoadList(secProps, L"CustomProperty", [&](CXTPPropExchange* pItem) {
    if (!pItem) return true;
    CString strName;
    COleVariant varValue;
    long nType = 0;
    const long nTypeDefault = 0;
    const LPCTSTR pcszNameDefault = L"";
    pItem->ExchangeProp(L"Name", VT_LPSTR, &strName, pcszNameDefault);
    pItem->ExchangeProp(L"Value", VT_VARIANT, &varValue, &varDefault);
    pItem->ExchangeProp(L"VariantType", VT_I4, &nType, &nTypeDefault);
    const VARTYPE vtWanted = static_cast<VARTYPE>(nType);
    // Type 0 is also the default for a missing entry and keeps the value as read. A value saved as
    // VT_R8 but read as VT_BSTR is converted.
    if (vtWanted != 0 && vtWanted != V_VT(&varValue)) ConvertLoadedValue(varValue, vtWanted);
    SetProperty(strName, varValue);
    return true;
  });
}
