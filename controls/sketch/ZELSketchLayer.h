// CZELSketchLayer<T>: the owning list of one kind of Sketch object. Every
// held object's layer index equals its position, which undo records, the
// stored data and the control use to name objects.
#pragma once

#include "controls/sketch/ZELSketchObject.h"
#include "mfc/Core.h"

// The framework's arrays grow by at most 1024 elements, which makes a long
// run of additions quadratic: from 1024 on, each power of two sets the step
// to the size, so the storage doubles.
template <class A>
void SketchReserveGrowth(A& arr) {
  const INT_PTR n = arr.GetSize();
  if (n >= 1024 && (n & (n - 1)) == 0) arr.SetSize(n, n);
}

// Room for nMore further elements in one block, where a run of additions
// knows its length: grown step by step, a stream's layer of a few thousand
// objects takes dozens of blocks and copies, and every chain two blocks.
// Shrinking the size back keeps the storage.
template <class A>
void SketchReserve(A& arr, INT_PTR nMore) {
  const INT_PTR n = arr.GetSize();
  if (nMore <= 0) return;
  arr.SetSize(n + nMore, -1);
  arr.RemoveAt(n, nMore);
}

template <class T>
class CZELSketchLayer {
 public:
  CZELSketchLayer() = default;
  CZELSketchLayer(const CZELSketchLayer&) = delete;
  CZELSketchLayer& operator=(const CZELSketchLayer&) = delete;
  virtual ~CZELSketchLayer() { DeleteAll(); }

  int GetCount() const { return static_cast<int>(m_arrObjects.GetSize()); }
  // NULL outside 0 .. count - 1.
  T* GetAt(int nPos) const {
    return nPos < 0 || nPos >= GetCount() ? nullptr : m_arrObjects.GetAt(nPos);
  }
  // First position holding exactly this object, -1 when none.
  int Find(const T* pObject) const {
    for (int i = 0; i < GetCount(); ++i)
      if (m_arrObjects.GetAt(i) == pObject) return i;
    return -1;
  }
  // The new position, or -1 (nothing changed) for NULL or an object held
  // already.
  int Add(T* pObject) {
    if (pObject == nullptr || Holds(pObject)) return -1;
    SketchReserveGrowth(m_arrObjects);
    const int nPos = static_cast<int>(m_arrObjects.Add(pObject));
    pObject->m_nLayerIndex = nPos;
    return nPos;
  }
  // Room for nMore further objects, so that adding them takes no new block.
  void Reserve(int nMore) { SketchReserve(m_arrObjects, nMore); }
  // Before the object at nPos (at the end for nPos = count); nothing for
  // NULL, an object held already or a position outside 0 .. count.
  void InsertAt(int nPos, T* pObject) {
    if (pObject == nullptr || Holds(pObject) || nPos < 0 || nPos > GetCount()) return;
    m_arrObjects.InsertAt(nPos, pObject);
    Renumber(nPos);
  }
  // With bDelete the object is destroyed, else it leaves with index -1 and
  // belongs to the caller.
  BOOL RemoveAt(int nPos, BOOL bDelete) {
    T* pObject = GetAt(nPos);
    if (pObject == nullptr) return FALSE;
    if (bDelete)
      delete pObject;
    else
      pObject->m_nLayerIndex = -1;
    m_arrObjects.RemoveAt(nPos);
    Renumber(nPos);
    return TRUE;
  }
  // Takes the last object out without deleting it.
  BOOL RemoveLast() { return RemoveAt(GetCount() - 1, FALSE); }
  void DeleteAll() {
    for (int i = 0; i < GetCount(); ++i) delete m_arrObjects.GetAt(i);
    m_arrObjects.RemoveAll();
  }
  // Positions before nFrom are right already: taking out or putting in
  // the last object renumbers nothing else.
  void Renumber(int nFrom = 0) {
    for (int i = nFrom < 0 ? 0 : nFrom; i < GetCount(); ++i)
      m_arrObjects.GetAt(i)->m_nLayerIndex = i;
  }
  // The index equals the position for every held object, so one look
  // answers what a search would (loading n objects stays linear).
  bool Holds(const T* pObject) const {
    if (pObject == nullptr) return false;
    const int nPos = pObject->m_nLayerIndex;
    return nPos >= 0 && nPos < GetCount() && m_arrObjects.GetAt(nPos) == pObject;
  }

 private:
  CArray<T*, T*> m_arrObjects;
};
