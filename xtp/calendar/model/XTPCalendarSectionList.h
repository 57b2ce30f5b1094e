// The calendar's lists: the count, then one section per item ("<name>0",
// "<name>1", ...; repeated "<name>" elements in XML), with no class record
// ahead of an item (the lists hold one kind each). Stored data come from
// outside, so a load holds to the guard of the framework's object lists
// (PX_List): a count further than XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL past
// the numbered sections the store holds (as far as the store's
// NumberedReach lets them reach) is damaged, and the list ends at the last
// of them, in bounded time; up to that many after it load as items of
// defaults, as a text store leaves out values equal to their defaults. The
// binary stream gives none beyond its end: a count the bytes do not back
// ends in the archive's own error, every item taking at least one byte.
#pragma once

#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

// Saving: the count nCount, then write(i, section) for i = 0 .. nCount - 1;
// the section is null when the store could make none.
template <class TWrite>
void XTPCalendarSaveList(CXTPPropExchange* pPX, LPCTSTR pszItem, DWORD nCount, TWrite&& write) {
  CXTPPropExchangeEnumeratorPtr pEnum(pPX->GetEnumerator(pszItem));
  if (!pEnum) return;
  POSITION pos = pEnum->GetPosition(nCount);
  for (DWORD i = 0; i < nCount && pos; ++i) {
    CXTPPropExchangeSection sec(pEnum->GetNext(pos));
    write(i, static_cast<CXTPPropExchange*>(sec));
  }
}

// Loading: read(section) for each item the guard lets through, in order (a
// null section when the store gives none for an item); read returns false
// to end the list there. FALSE when read ended it.
template <class TRead>
BOOL XTPCalendarLoadList(CXTPPropExchange* pPX, LPCTSTR pszItem, TRead&& read) {
  CXTPPropExchangeEnumeratorPtr pEnum(pPX->GetEnumerator(pszItem));
  if (!pEnum) return TRUE;
  POSITION pos = pEnum->GetPosition(0);
  const DWORD nCount = pEnum->ItemCount();
  const DWORD nLoaded = XTPPropExchangeGuardedCount(nCount, pEnum->CountPresent());
  for (DWORD i = 0; i < nLoaded && pos; ++i) {
    CXTPPropExchangeSection sec(pEnum->GetNext(pos));
    if (!read(static_cast<CXTPPropExchange*>(sec))) return FALSE;
  }
  return TRUE;
}
