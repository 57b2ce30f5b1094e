// The exchange of a list of objects of several classes: the count, then one
// section per object ("<name>0", "<name>1", ...; repeated "<name>" elements
// in XML), each headed by the object's class record, which an object of the
// list's base class leaves out as any value equal to its default. Stored
// data come from outside, so a load holds to three guards:
//   - the count: above the list's own limit it is refused before anything
//     is made (the archive's generic error);
//   - a missing section ends the list: an object of the base class with
//     nothing but defaults leaves no section in a text store, so a missing
//     section loads as such an object, and a few of them after the last
//     section the store holds are the list's own; a count further past it
//     is damaged, and the list ends at that last section. The binary stream
//     gives none beyond its end (each section takes at least the two bytes
//     of a class record: a count the bytes do not back ends in the
//     archive's own error);
//   - the class record: only the list's base class or a class derived from
//     it is made (else the archive's bad-class error).
// Objects are read one at a time: one that fails to load is discarded and
// the error goes on to the caller; the objects before it stay in the list.
#pragma once

#include <functional>

#include "mfc/core/Exceptions.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

template <class T>
struct XTPPropExchangeList {
  LPCTSTR pszSection = nullptr;
  CRuntimeClass* pBaseClass = nullptr;
  // Saving: the objects, and which of them are kept (null: every one).
  std::function<int()> getCount;
  std::function<T*(int)> getAt;
  std::function<bool(T*)> isPersisted;
  // Loading: empties the list first (null: it is empty); then, for each object made, prepare
  // (null: nothing) before it reads its section, append once it has read
  // it (takes the reference), discard when it failed (null: released).
  std::function<void()> removeAll;
  std::function<void(CXTPPropExchange*, T*)> prepare;
  std::function<void(T*)> append;
  std::function<void(T*)> discard;
  // The count as the value "Count" (FALSE) or through StoreCount (TRUE).
  BOOL bCompactCount = TRUE;
  // The most objects a load takes.
  DWORD nMaxLoaded = 0xFFFFFFFF;
};

template <class T>
void PX_List(CXTPPropExchange* pPX, const XTPPropExchangeList<T>& list) {
  if (pPX == nullptr) return;
  CXTPPropExchangeEnumeratorPtr pEnumerator(pPX->GetEnumerator(list.pszSection));
  if (!pEnumerator) return;

  if (pPX->IsStoring()) {
    const int nCount = list.getCount();
    auto kept = [&](T* p) { return p != nullptr && (!list.isPersisted || list.isPersisted(p)); };
    DWORD dwKept = 0;
    for (int i = 0; i < nCount; ++i)
      if (kept(list.getAt(i))) ++dwKept;
    POSITION pos = pEnumerator->GetPosition(dwKept, list.bCompactCount);
    for (int i = 0; i < nCount && pos; ++i) {
      T* pItem = list.getAt(i);
      if (!kept(pItem)) continue;
      CXTPPropExchangeSection sec(pEnumerator->GetNext(pos));
      if (!sec) break;
      CObject* pObject = pItem;
      // Values without their class would load as another class.
      if (!sec->ExchangeObjectInstance(pObject, list.pBaseClass)) continue;
      pItem->DoPropExchange(sec);
    }
    return;
  }

  if (list.removeAll) list.removeAll();
  POSITION pos = pEnumerator->GetPosition(0, list.bCompactCount);
  const DWORD nCount = pEnumerator->ItemCount();
  if (nCount > list.nMaxLoaded) AfxThrowArchiveException(CArchiveException::genericException);
  const DWORD nPresent = XTPPropExchangeGuardedCount(nCount, pEnumerator->CountPresent());
  for (DWORD i = 0; i < nPresent && pos; ++i) {
    CXTPPropExchangeSection sec(pEnumerator->GetNext(pos));
    if (!sec) break;
    CObject* pObject = nullptr;
    if (!sec->ExchangeObjectInstance(pObject, list.pBaseClass) || pObject == nullptr)
      AfxThrowArchiveException(CArchiveException::badClass);
    T* pItem = static_cast<T*>(pObject);
    try {
      if (list.prepare) list.prepare(sec, pItem);
      pItem->DoPropExchange(sec);
    } catch (...) {
      if (list.discard)
        list.discard(pItem);
      else
        pItem->InternalRelease();
      throw;
    }
    list.append(pItem);
  }
}
