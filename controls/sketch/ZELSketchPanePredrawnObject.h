// CZELSketchPanePredrawnObject: a predrawn-object pane, showing the
// control's library of predrawn definitions; choosing one places it. It
// holds no definitions of its own.
#pragma once

#include "controls/sketch/ZELSketchLayer.h"
#include "controls/sketch/ZELSketchPane.h"
#include "controls/sketch/ZELSketchPredrawnObject.h"

class CZELSketchPanePredrawnObject : public CZELSketchPane {
 public:
  CZELSketchPanePredrawnObject(LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor,
                               CZELSketchLayer<CZELSketchPredrawnObject>* pLibrary);

  int GetKind() override { return PANE_PREDRAWN; }
  // The entries are not painted yet: only the pane's frame.
  BOOL Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) override;
  RECT GetItemRect(const RECT& rcOrigin, int nItem) override;
  int HitTest(const RECT& rcOrigin, POINT pt) override;
  int GetItemCount() override;
  int GetContentHeight() override { return 3 + SKETCH_PANE_ROW_STEP * GetItemCount(); }
  int GetItemTool(int) override;
  BOOL IsValidItem(int nItem) override { return nItem >= 0 && nItem < GetItemCount(); }
  // Chooses the definition for placing too.
  void SelectItem(int nItem) override;
  CString GetItemText(int nItem) override;
  void AppendItemsToMenu(CMenu*) override {}
  BOOL OnMenuCommand(UINT nCommand) override;
  BOOL WantsPress() override { return FALSE; }
  void OnPress(UINT, int, int) override {}

  CZELSketchLayer<CZELSketchPredrawnObject>* m_pLibrary;  // not owned
};
