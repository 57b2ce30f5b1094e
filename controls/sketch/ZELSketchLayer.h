// CZELSketchLayer<T>: the owning list of one kind of Sketch object. Every
// held object's layer index equals its position, which undo records, the
// stored data and the control use to name objects.
#pragma once

#include "controls/sketch/ZELSketchObject.h"
#include "mfc/Core.h"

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
    if (pObject == nullptr || IsHeld(pObject)) return -1;
    const int nPos = static_cast<int>(m_arrObjects.Add(pObject));
    pObject->m_nLayerIndex = nPos;
    return nPos;
  }
  // Before the object at nPos (at the end for nPos = count); nothing for
  // NULL, an object held already or a position outside 0 .. count.
  void InsertAt(int nPos, T* pObject) {
    if (pObject == nullptr || IsHeld(pObject) || nPos < 0 || nPos > GetCount()) return;
    m_arrObjects.InsertAt(nPos, pObject);
    Renumber();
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
    Renumber();
    return TRUE;
  }
  // Takes the last object out without deleting it.
  BOOL RemoveLast() { return RemoveAt(GetCount() - 1, FALSE); }
  void DeleteAll() {
    for (int i = 0; i < GetCount(); ++i) delete m_arrObjects.GetAt(i);
    m_arrObjects.RemoveAll();
  }
  void Renumber() {
    for (int i = 0; i < GetCount(); ++i) m_arrObjects.GetAt(i)->m_nLayerIndex = i;
  }

 private:
  // The index equals the position for every held object, so one look
  // answers what a search would (loading n objects stays linear).
  bool IsHeld(const T* pObject) const {
    const int nPos = pObject->m_nLayerIndex;
    return nPos >= 0 && nPos < GetCount() && m_arrObjects.GetAt(nPos) == pObject;
  }

  CArray<T*, T*> m_arrObjects;
};
