// The Sketch's process-wide object clipboard.
#include "controls/sketch/ZELSketchObjectClipboard.h"

namespace {
// Set while the list exists: objects that outlive it (static ones destroyed
// after it) find nothing to leave.
CZELSketchObjectClipboard* g_pClipboard = nullptr;
}  // namespace

CZELSketchObjectClipboard& CZELSketchObjectClipboard::Get() {
  static CZELSketchObjectClipboard s_clipboard;
  g_pClipboard = &s_clipboard;
  return s_clipboard;
}

CZELSketchObjectClipboard::~CZELSketchObjectClipboard() {
  RemoveAll();
  g_pClipboard = nullptr;
}

void CZELSketchObjectClipboard::SetObjects(const CZELSketchSelectedObjects& selection) {
  RemoveAll();
  for (int i = 0; i < selection.GetCount(); ++i) {
    CZELSketchObject* pObject = selection.GetAt(i);
    const bool bSelected = pObject->IsSelected();
    if (m_list.Add(pObject) < 0) continue;
    // Add marks the object selected; listing it must not.
    if (!bSelected) pObject->SetSelected(FALSE);
    pObject->m_bListed = true;
  }
}

void CZELSketchObjectClipboard::RemoveAll() {
  for (int i = 0; i < m_list.GetCount(); ++i) m_list.GetAt(i)->m_bListed = false;
  m_list.RemoveAll(FALSE);
}

void CZELSketchObjectClipboard::Unlist(CZELSketchObject* pObject) {
  if (pObject == nullptr || !pObject->m_bListed) return;
  pObject->m_bListed = false;
  if (g_pClipboard == nullptr) return;
  CZELSketchSelectedObjects& list = g_pClipboard->m_list;
  list.RemoveAt(list.Find(pObject));
}
