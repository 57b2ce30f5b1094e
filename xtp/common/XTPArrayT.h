// A growable array of values wrapped in virtual operations, shared by the XTP
// areas: the report keeps counted pointers in it (its lists release them),
// the calendar its ID lists. TDispatch is the element type automation
// clients see.
#pragma once

#include <windows.h>

#include <type_traits>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"

template <class TObject, class TArg, class TDispatch>
class CXTPArrayT : public CCmdTarget {
 public:
  CXTPArrayT() = default;

  // Index errors below raise the framework's invalid-argument exception.
  virtual int GetSize() const { return static_cast<int>(m_arrElements.GetSize()); }
  // New values are TObject(); nGrowBy -1 keeps the current step.
  virtual void SetSize(int nNewSize, int nGrowBy = -1) { m_arrElements.SetSize(nNewSize, nGrowBy); }
  virtual TObject GetAt(int nIndex) const { return m_arrElements.GetAt(nIndex); }
  virtual void SetAt(int nIndex, TArg newElement) { m_arrElements.SetAt(nIndex, newElement); }
  virtual TObject& ElementAt(int nIndex) { return m_arrElements.ElementAt(nIndex); }
  virtual const TObject* GetData() const { return m_arrElements.GetData(); }
  virtual TObject* GetData() { return m_arrElements.GetData(); }
  // Grows the array to nIndex + 1 when needed.
  virtual void SetAtGrow(int nIndex, TArg newElement) { m_arrElements.SetAtGrow(nIndex, newElement); }
  // The new value's index.
  virtual int Add(TArg newElement) { return static_cast<int>(m_arrElements.Add(newElement)); }
  // The index of the first appended value; the array itself may not be
  // appended to itself.
  virtual int Append(const CXTPArrayT& src) {
    if (&src == this) AfxThrowInvalidArgException();
    return static_cast<int>(m_arrElements.Append(src.m_arrElements));
  }
  virtual void Copy(const CXTPArrayT& src) {
    if (&src != this) m_arrElements.Copy(src.m_arrElements);
  }
  // Nothing for no list.
  virtual void InsertListAt(int nStartIndex, CXTPArrayT* pNewArray) {
    if (pNewArray) m_arrElements.InsertAt(nStartIndex, &pNewArray->m_arrElements);
  }
  // nCount copies; an index at or past the end extends the array.
  virtual void InsertAt(int nIndex, TArg newElement, int nCount = 1) {
    m_arrElements.InsertAt(nIndex, newElement, nCount);
  }
  virtual void RemoveAt(int nIndex, int nCount = 1) { m_arrElements.RemoveAt(nIndex, nCount); }
  // Also frees the storage.
  virtual void RemoveAll() { m_arrElements.RemoveAll(); }
  // The first equal value's index, -1 when none.
  virtual int Find(TArg element) const {
    const int nCount = static_cast<int>(m_arrElements.GetSize());
    for (int i = 0; i < nCount; ++i)
      if (m_arrElements[i] == element) return i;
    return -1;
  }
  // The value's index when present, else the index it is added at.
  virtual int AddIfNeed(TArg element) {
    const int nIndex = Find(element);
    return nIndex >= 0 ? nIndex : Add(element);
  }
  // Removes every equal value; TRUE when any was there.
  virtual BOOL RemoveValue(TArg element) {
    BOOL bRemoved = FALSE;
    for (int i = static_cast<int>(m_arrElements.GetSize()) - 1; i >= 0; --i) {
      if (m_arrElements[i] == element) {
        m_arrElements.RemoveAt(i);
        bRemoved = TRUE;
      }
    }
    return bRemoved;
  }
  virtual int GetCount() const { return static_cast<int>(m_arrElements.GetSize()); }

  // Automation clients get their index errors as the COM error
  // DISP_E_BADINDEX.
  virtual TDispatch AutomationGetAt(int nIndex) {
    CheckAutomationIndex(nIndex);
    return ToDispatch(m_arrElements[nIndex]);
  }
  virtual void AutomationSetAt(int nIndex, TDispatch newElement) {
    CheckAutomationIndex(nIndex);
    m_arrElements[nIndex] = FromDispatch(newElement);
  }
  virtual void AutomationAdd(TDispatch newElement) { Add(FromDispatch(newElement)); }
  virtual void AutomationRemoveAt(int nIndex) {
    CheckAutomationIndex(nIndex);
    RemoveAt(nIndex, 1);
  }
  virtual void AutomationRemoveAll() { RemoveAll(); }

 protected:
  void CheckAutomationIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_arrElements.GetSize()))
      AfxThrowOleException(DISP_E_BADINDEX);
  }
  // Values pass as they are. Lists of object pointers (the report's) have
  // no automation objects in this framework: their automation accessors
  // answer E_NOTIMPL.
  static TDispatch ToDispatch(const TObject& value) {
    if constexpr (std::is_convertible_v<TObject, TDispatch> && !std::is_pointer_v<TObject>) {
      return static_cast<TDispatch>(value);
    } else {
      AfxThrowOleException(E_NOTIMPL);
    }
  }
  static TObject FromDispatch(const TDispatch& value) {
    if constexpr (std::is_convertible_v<TDispatch, TObject> && !std::is_pointer_v<TObject>) {
      return static_cast<TObject>(value);
    } else {
      AfxThrowOleException(E_NOTIMPL);
    }
  }

  CArray<TObject, TArg> m_arrElements;
};
