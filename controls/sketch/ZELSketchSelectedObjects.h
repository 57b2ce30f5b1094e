// CZELSketchSelectedObjects: the ordered, non-owning list of selected Sketch
// objects. It keeps each listed object's selection flag in step and reports
// every change (m_bChanged and the callback) while m_bNotify is set.
#pragma once

#include "controls/sketch/ZELSketchObject.h"
#include "mfc/Core.h"

class CZELSketchSelectedObjects {
 public:
  using PFNCHANGED = void (*)(void* pContext);

  CZELSketchSelectedObjects() = default;
  CZELSketchSelectedObjects(const CZELSketchSelectedObjects&) = delete;
  CZELSketchSelectedObjects& operator=(const CZELSketchSelectedObjects&) = delete;
  virtual ~CZELSketchSelectedObjects() = default;

  void SetChangedCallback(PFNCHANGED pfnChanged, void* pContext) {
    m_pfnChanged = pfnChanged;
    m_pChangedContext = pContext;
  }

  int GetCount() const { return static_cast<int>(m_arrObjects.GetSize()); }
  CZELSketchObject* GetAt(int i) const {
    return i < 0 || i >= GetCount() ? nullptr : m_arrObjects.GetAt(i);
  }
  int Find(const CZELSketchObject* pObject) const;
  // The new index, or -1 for NULL or an object listed already.
  int Add(CZELSketchObject* pObject);
  void AddArray(const CZELSketchSelectedObjects& other);
  BOOL Remove(CZELSketchObject* pObject);
  CZELSketchObject* RemoveAt(int nIndex);
  // Reports a change also when the list was empty.
  void RemoveAll(BOOL bDeselect);
  void MarkAllSelected();
  // All zero for an empty list.
  CZELSketchRect& GetBounds(CZELSketchRect& rect) const;
  BOOL AnySnapsToGrid() const;
  void OffsetAll(float dx, float dy);
  void ScaleAll(float sx, float sy, float cx, float cy);

  bool m_bNotify = false;
  bool m_bChanged = true;

 private:
  void ReportChange();

  CArray<CZELSketchObject*, CZELSketchObject*> m_arrObjects;
  void* m_pChangedContext = nullptr;
  PFNCHANGED m_pfnChanged = nullptr;
};
