// CZELSketchPaneGeneral: the tool pane, the first pane of every Sketch:
// its entries choose the drawing tools, its separators are 10-pixel
// etched lines.
#pragma once

#include "controls/sketch/ZELGdiPlusBitmap.h"
#include "controls/sketch/ZELSketchPane.h"

struct CB_GENERAL_PANE_ITEM {
  CString strText;                   // empty: a separator
  CGdiPlusBitmap* pImage = nullptr;  // not owned, may be NULL
  int nTool = 0;
};

class CZELSketchPaneGeneral : public CZELSketchPane {
 public:
  explicit CZELSketchPaneGeneral(IZELSketchAccessor* pAccessor);
  ~CZELSketchPaneGeneral() override;

  void AddItem(LPCWSTR lpszCaption, CGdiPlusBitmap* pImage, int nTool);
  void AddSeparator();

  int GetKind() override { return PANE_TOOLS; }
  BOOL Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) override;
  RECT GetItemRect(const RECT& rcOrigin, int nItem) override;
  int HitTest(const RECT& rcOrigin, POINT pt) override;
  int GetItemCount() override { return static_cast<int>(m_aItems.GetSize()); }
  int GetContentHeight() override;
  int GetItemTool(int nItem) override;
  BOOL IsValidItem(int nItem) override { return nItem >= 0 && nItem < GetItemCount(); }
  CString GetItemText(int nItem) override;
  // String items 200 + tool, separators as separators.
  void AppendItemsToMenu(CMenu* pMenu) override;
  BOOL OnMenuCommand(UINT) override { return FALSE; }
  BOOL WantsPress() override { return FALSE; }
  void OnPress(UINT, int, int) override {}

  CArray<CB_GENERAL_PANE_ITEM*, CB_GENERAL_PANE_ITEM*> m_aItems;

 private:
  bool IsSeparator(int nItem) const { return m_aItems.GetAt(nItem)->strText.IsEmpty(); }
  int Step(int nItem) const {
    return IsSeparator(nItem) ? SKETCH_PANE_SEPARATOR_STEP : SKETCH_PANE_ROW_STEP;
  }
};
