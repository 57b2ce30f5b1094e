// CZELSketchPaneIcon: an icon pane, listing icons of the process-wide
// registry by name; choosing one places that icon.
#pragma once

#include "controls/sketch/ZELSketchPane.h"

class CZELSketchPaneIcon : public CZELSketchPane {
 public:
  CZELSketchPaneIcon(LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor);
  ~CZELSketchPaneIcon() override;

  int GetKind() override { return PANE_ICONS; }
  BOOL Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) override;
  RECT GetItemRect(const RECT& rcOrigin, int nItem) override;
  int HitTest(const RECT& rcOrigin, POINT pt) override;
  int GetItemCount() override { return static_cast<int>(m_aNames.GetSize()); }
  int GetContentHeight() override { return 3 + SKETCH_PANE_ROW_STEP * GetItemCount(); }
  int GetItemTool(int) override;
  BOOL IsValidItem(int nItem) override { return nItem >= 0 && nItem < GetItemCount(); }
  // Sets the placement icon's name too.
  void SelectItem(int nItem) override;
  // The registered description of the name.
  CString GetItemText(int nItem) override;
  // Owner-drawn items 100 + i whose data is the registry's description
  // text (valid while the registry keeps the entry).
  void AppendItemsToMenu(CMenu* pMenu) override;
  BOOL OnMenuCommand(UINT nCommand) override;
  BOOL WantsPress() override { return FALSE; }
  void OnPress(UINT, int, int) override {}
  void Activate() override;

  CString GetItemName(int nItem);

  CStringArray m_aNames;
};
