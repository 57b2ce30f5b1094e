// The calendar's ordered list of counted objects: one reference per non-null
// slot; the same object may sit in several slots. Operations that store a
// pointer take over the caller's reference unless they say otherwise, and
// release it when they fail on a bad index.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/common/XTPSmartPtrInternalT.h"

template <class T>
class CXTPCalendarPtrCollectionT : public CCmdTarget {
 public:
  using TPtr = CXTPSmartPtrInternalT<T>;

  CXTPCalendarPtrCollectionT() = default;
  ~CXTPCalendarPtrCollectionT() override { m_arElements.RemoveAll(); }

  // Null slots included.
  virtual int GetCount() const { return static_cast<int>(m_arElements.GetSize()); }
  // bWithAddRef TRUE: the collection takes a reference of its own.
  virtual void Add(T* pElement, BOOL bWithAddRef) {
    if (pElement && bWithAddRef) pElement->InternalAddRef();
    Add(pElement);
  }
  virtual void Add(T* pElement) {
    // The temporary owns the caller's reference until the slot holds its
    // own, also when growing throws.
    TPtr ptrElement(pElement);
    m_arElements.Add(ptrElement);
  }
  virtual void SetAt(int nIndex, T* pElement) {
    TPtr ptrElement(pElement);
    CheckIndex(nIndex);
    m_arElements[nIndex] = ptrElement;
  }
  // The first slot holding exactly this pointer, -1 when none.
  virtual int Find(const T* pElement) const {
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i)
      if (GetAt(i) == pElement) return i;
    return -1;
  }
  // Before the slot at nIndex; at or past the end the collection grows with
  // null slots up to nIndex.
  virtual void InsertAt(int nIndex, T* pElement) {
    TPtr ptrElement(pElement);
    if (nIndex < 0) AfxThrowInvalidArgException();
    if (nIndex >= static_cast<int>(m_arElements.GetSize()))
      m_arElements.SetSize(nIndex + 1);
    else
      m_arElements.InsertAt(nIndex, TPtr());
    m_arElements[nIndex] = ptrElement;
  }
  // Shares every element of pOther; the count is read once, so a collection
  // appended to itself doubles once.
  virtual void Append(const CXTPCalendarPtrCollectionT* pOther) {
    if (!pOther) return;
    const int nCount = pOther->GetCount();
    for (int i = 0; i < nCount; ++i) Add(pOther->GetAt(i, TRUE));
  }
  // Growing adds null slots; shrinking releases the dropped ones.
  virtual void SetSize(int nNewSize) { m_arElements.SetSize(nNewSize); }
  // bWithAddRef TRUE: a reference for the caller, who releases it.
  virtual T* GetAt(int nIndex, BOOL bWithAddRef) const {
    T* pElement = GetAt(nIndex);
    if (pElement && bWithAddRef) pElement->InternalAddRef();
    return pElement;
  }
  virtual T* GetAt(int nIndex) const {
    CheckIndex(nIndex);
    return m_arElements[nIndex].GetInterfacePtr();
  }
  virtual void RemoveAt(int nIndex) {
    CheckIndex(nIndex);
    m_arElements.RemoveAt(nIndex);
  }
  // Nothing when absent.
  virtual void Remove(T* pElement) {
    const int nIndex = Find(pElement);
    if (nIndex >= 0) RemoveAt(nIndex);
  }
  virtual void RemoveAll() { m_arElements.RemoveAll(); }

 protected:
  void CheckIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_arElements.GetSize()))
      AfxThrowInvalidArgException();
  }

  CArray<TPtr, const TPtr&> m_arElements;
};
