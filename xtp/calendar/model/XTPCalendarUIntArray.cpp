/*
 * Converts a list of IDs to and from comma-separated text and a property exchange section. Both
 * ways of loading replace the content and keep order and duplicates. The derived classes supply
 * just the section and item names to the shared DoPropExchange, so their stored layouts are
 * otherwise the same.
 */
#include "xtp/calendar/model/XTPCalendarUIntArray.h"

#include <wchar.h>

#include "xtp/calendar/model/XTPCalendarSectionList.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

IMPLEMENT_DYNAMIC(CXTPCalendarUIntArray, CCmdTarget)
IMPLEMENT_DYNAMIC(CXTPCalendarEventCategoryIDs, CXTPCalendarUIntArray)
IMPLEMENT_DYNAMIC(CXTPCalendarIconIDs, CXTPCalendarUIntArray)

CString CXTPCalendarUIntArray::SaveToString() {
  CString strData;
  const int nCount = GetSize();
  for (int i = 0; i < nCount; ++i) {
    CString strValue;
    // The signed form loses nothing: 4294967295 is written as "-1", and the cast in LoadFromString
    // turns -1 back into it.
    strValue.Format(L"%d", static_cast<int>(GetAt(i)));
    if (i) strData += L',';
    strData += strValue;
  }
  return strData;
}

void CXTPCalendarUIntArray::LoadFromString(LPCTSTR pcszData) {
  RemoveAll();
  if (!pcszData) return;
  // Token by token from a cursor: a long text is read once.
  const wchar_t* p = pcszData;
  // "5,,7," gives 5, 0 and 7: the empty token between the commas reads as 0, and after the last
  // comma the cursor stands on the terminator, which ends the loop.
  while (*p) {
    const wchar_t* pComma = wcschr(p, L',');
    const size_t nLength = pComma ? static_cast<size_t>(pComma - p) : wcslen(p);
    CString strToken(p, static_cast<int>(nLength));
    // wcstol saturates out-of-range numbers where the narrower C
    // conversions leave the result undefined.
    Add(static_cast<UINT>(wcstol(strToken, nullptr, 10)));
    p += nLength;
    if (*p == L',') ++p;
  }
}

void CXTPCalendarUIntArray::DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszSection,
                                           LPCTSTR pcszItem) {
  if (!pPX || !pcszSection || !pcszItem) return;
  // Done before the section is opened, so a missing section or another version leaves the list
  // empty.
  if (pPX->IsLoading()) RemoveAll();
  CXTPPropExchangeSection secData(pPX->GetSection(pcszSection));
  if (!secData) return;
  if (pPX->IsStoring()) secData->EmptySection();

  long nVersion = 1;
  const long nVersionDefault = 1;
  // An absent version counts as 1.
  secData->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);

  if (pPX->IsStoring()) {
    XTPCalendarSaveList(secData, pcszItem, static_cast<DWORD>(GetSize()),
                        [&](DWORD i, CXTPPropExchange* pItem) {
                          long nValue = static_cast<long>(GetAt(static_cast<int>(i)));
                          if (pItem) pItem->ExchangeProp(L"Value", VT_I4, &nValue);
                        });
    return;
  }

  if (nVersion != 1) return;
  XTPCalendarLoadList(secData, pcszItem, [&](CXTPPropExchange* pItem) {
    long nValue = 0;
    const long nDefault = 0;
    // An item without a section still adds a 0, so the later values keep their positions.
    if (pItem) pItem->ExchangeProp(L"Value", VT_I4, &nValue, &nDefault);
    Add(static_cast<UINT>(nValue));
    return true;
  });
}

void CXTPCalendarEventCategoryIDs::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPCalendarUIntArray::DoPropExchange(pPX, L"EventCategories", L"CategoryID");
}

void CXTPCalendarIconIDs::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPCalendarUIntArray::DoPropExchange(pPX, L"CustomIcons", L"IconID");
}
