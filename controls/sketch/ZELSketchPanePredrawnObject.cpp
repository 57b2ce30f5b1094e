#include "controls/sketch/ZELSketchPanePredrawnObject.h"

#include "controls/sketch/ZELSketchCtrl.h"

CZELSketchPanePredrawnObject::CZELSketchPanePredrawnObject(
    LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor,
    CZELSketchLayer<CZELSketchPredrawnObject>* pLibrary)
    : CZELSketchPane(lpszTitle, pAccessor), m_pLibrary(pLibrary) {}

int CZELSketchPanePredrawnObject::GetItemCount() {
  return m_pLibrary != nullptr ? m_pLibrary->GetCount() : 0;
}

int CZELSketchPanePredrawnObject::GetItemTool(int) { return TOOL_PLACE_PREDRAWN; }

CString CZELSketchPanePredrawnObject::GetItemText(int nItem) {
  CZELSketchPredrawnObject* p = IsValidItem(nItem) ? m_pLibrary->GetAt(nItem) : nullptr;
  return p != nullptr ? p->m_strName : CString();
}

void CZELSketchPanePredrawnObject::SelectItem(int nItem) {
  if (!IsValidItem(nItem)) return;
  m_nSelected = nItem;
  m_pAccessor->SetSelectedPredrawn(nItem);
}

BOOL CZELSketchPanePredrawnObject::OnMenuCommand(UINT nCommand) {
  return SelectFromMenuCommand(nCommand);
}

RECT CZELSketchPanePredrawnObject::GetItemRect(const RECT& rcOrigin, int nItem) {
  return SketchPaneUniformItemRect(rcOrigin, GetFirstVisibleItem(), GetItemCount(), nItem);
}

int CZELSketchPanePredrawnObject::HitTest(const RECT& rcOrigin, POINT pt) {
  return SketchPaneUniformHitTest(rcOrigin.top, pt.y, GetFirstVisibleItem(), GetItemCount());
}

BOOL CZELSketchPanePredrawnObject::Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) {
  PaintFrame frame;
  if (!BeginPaintFrame(pGraphics, rcBody, frame)) return FALSE;
  EndPaintFrame(pGraphics, frame);
  return TRUE;
}
