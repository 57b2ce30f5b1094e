// CZELSketchPaneLabel: a label pane, listing label texts the host gives
// (Labels); choosing one places a label with that text. An optional
// "Change Font" link in the first row picks the font of the pane and of
// the labels placed from it.
#pragma once

#include "controls/sketch/ZELSketchPane.h"

struct CB_LABEL_PANE_ITEM {
  CString strText;
  CString strDescription;  // may be empty
};

class CZELSketchPaneLabel : public CZELSketchPane {
 public:
  // The pane's font becomes pFont's when pFont holds a GDI font.
  CZELSketchPaneLabel(LPCWSTR lpszTitle, IZELSketchAccessor* pAccessor, BOOL bShowFontLink,
                      CFont* pFont);
  ~CZELSketchPaneLabel() override;

  void AddItem(LPCWSTR lpszText, LPCWSTR lpszDescription);
  void RemoveAllItems();

  int GetKind() override { return PANE_LABELS; }
  BOOL Draw(Gdiplus::Graphics* pGraphics, RECT rcBody) override;
  RECT GetItemRect(const RECT& rcOrigin, int nItem) override;
  // Over the link row: updates the link's hot state, never an entry.
  int HitTest(const RECT& rcOrigin, POINT pt) override;
  int GetItemCount() override { return static_cast<int>(m_aItems.GetSize()); }
  int GetContentHeight() override;
  int GetItemTool(int) override;
  BOOL IsValidItem(int nItem) override { return nItem >= 0 && nItem < GetItemCount(); }
  // Sets the placement label's text too.
  void SelectItem(int nItem) override;
  // "text - description", or the text alone.
  CString GetItemText(int nItem) override;
  void AppendItemsToMenu(CMenu* pMenu) override;
  BOOL OnMenuCommand(UINT nCommand) override;
  BOOL WantsPress() override { return m_bLinkHot; }
  // The font dialog; on OK the pane's and the placement label's font.
  void OnPress(UINT nFlags, int x, int y) override;
  void Activate() override;
  virtual CString GetLabelText(int nItem);
  virtual CString GetLabelDescription(int nItem);

  bool m_bShowFontLink;
  bool m_bLinkHot = false;
  CArray<CB_LABEL_PANE_ITEM*, CB_LABEL_PANE_ITEM*> m_aItems;
  RECT m_rcLink = {0, 0, 0, 0};
  CZELFont m_fontLink;
  CZELFont m_fontLinkHot;

 private:
  int LinkRows() const { return m_bShowFontLink ? 1 : 0; }
};

// Recreates pFont from lf.
void SketchRecreateFont(CFont& font, const LOGFONT& lf);
