// The Sketch selection list.
#include "controls/sketch/ZELSketchSelectedObjects.h"

// Keeps the selected objects in order without owning them, and passes queries, moves and scaling
// on to each one. Add, RemoveAt and RemoveAll finish their edit before they come here, so the
// callback finds the list already updated; AddArray and Remove work through them. While m_bNotify
// is off, a change neither sets m_bChanged nor reaches the callback, and it is not reported later.
void CZELSketchSelectedObjects::ReportChange() {
  if (!m_bNotify) return;
  m_bChanged = true;
  if (m_pfnChanged != nullptr) m_pfnChanged(m_pChangedContext);
}

int CZELSketchSelectedObjects::Find(const CZELSketchObject* pObject) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_arrObjects[i] == pObject) return i;
  return -1;
}

int CZELSketchSelectedObjects::Add(CZELSketchObject* pObject) {
  if (pObject == nullptr || Find(pObject) >= 0) return -1;
  pObject->SetSelected(TRUE);
  const int nIndex = static_cast<int>(m_arrObjects.Add(pObject));
  ReportChange();
  return nIndex;
}

void CZELSketchSelectedObjects::AddArray(const CZELSketchSelectedObjects& other) {
  if (&other == this) return;
  // Add skips what is listed already and reports each new object by itself: three new ones mean
  // three callbacks.
  for (int i = 0; i < other.GetCount(); ++i) Add(other.m_arrObjects[i]);
}

BOOL CZELSketchSelectedObjects::Remove(CZELSketchObject* pObject) {
  const int nIndex = pObject == nullptr ? -1 : Find(pObject);
  if (nIndex < 0) return FALSE;
  RemoveAt(nIndex);
  return TRUE;
}

CZELSketchObject* CZELSketchSelectedObjects::RemoveAt(int nIndex) {
  CZELSketchObject* pObject = GetAt(nIndex);
  // GetAt returns null for an index out of range, which ends the call without a report.
  if (pObject == nullptr) return nullptr;
  pObject->SetSelected(FALSE);
  m_arrObjects.RemoveAt(nIndex);
  ReportChange();
  return pObject;
}

void CZELSketchSelectedObjects::RemoveAll(BOOL bDeselect) {
  // With FALSE the objects are not touched at all: their flags stay set and only the pointers are
  // dropped.
  if (bDeselect)
    for (int i = 0; i < GetCount(); ++i) m_arrObjects[i]->SetSelected(FALSE);
  m_arrObjects.RemoveAll();
  ReportChange();
}

void CZELSketchSelectedObjects::MarkAllSelected() {
  for (int i = 0; i < GetCount(); ++i) m_arrObjects[i]->SetSelected(TRUE);
}

CZELSketchRect& CZELSketchSelectedObjects::GetBounds(CZELSketchRect& rect) const {
  rect = CZELSketchRect();
  if (GetCount() == 0) return rect;
  // The first object fills the rectangle itself, so the zeroed one is never handed to AddBounds as
  // a starting area.
  m_arrObjects[0]->GetBounds(rect);
  for (int i = 1; i < GetCount(); ++i) m_arrObjects[i]->AddBounds(rect);
  return rect;
}

BOOL CZELSketchSelectedObjects::AnySnapsToGrid() const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_arrObjects[i]->SnapsToGrid()) return TRUE;
  return FALSE;
}

void CZELSketchSelectedObjects::OffsetAll(float dx, float dy) {
  // Add refuses duplicates, so no object is moved twice.
  for (int i = 0; i < GetCount(); ++i) m_arrObjects[i]->Offset(dx, dy);
}

void CZELSketchSelectedObjects::ScaleAll(float sx, float sy, float cx, float cy) {
  for (int i = 0; i < GetCount(); ++i) m_arrObjects[i]->Scale(sx, sy, cx, cy);
}
