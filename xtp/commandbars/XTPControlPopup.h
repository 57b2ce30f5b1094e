// The control that owns a popup bar and opens it: a menu-bar title, a
// sub-menu item, a toolbar drop-down and the split button.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPControlPopup : public CXTPControlButton {
  DECLARE_SERIAL(CXTPControlPopup)

 public:
  CXTPControlPopup();
  ~CXTPControlPopup() override;

  // --- Overrides ------------------------------------------------------------
  CString GetCaption() const override;
  BOOL IsEqual(CXTPControl* pOther) const override;
  CXTPCommandBar* GetCommandBar() const override { return m_pCommandBar; }
  // The control record, then the popup bar's id: loading keeps it pending
  // until the saved layout's bars are resolved.
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // The pending bar id names a bar of the loaded layout: it becomes the
  // popup bar.
  void RestoreCommandBarList(CXTPCommandBarList* pCommandBarList) override;
  // With a popup bar the parent opens it as by keyboard; else the command.
  void Execute() override;
  virtual BOOL IsPopupOpen() const { return m_bPopup; }
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  BOOL OnSetPopup(BOOL bPopup) override;
  void OnLButtonUp(CPoint point) override;
  BOOL OnLButtonDblClk(CPoint point) override;
  void OnMouseMove(CPoint point) override;
  void OnMouseHover() override;
  BOOL OnSetSelected(int bSelected) override;
  void OnDraggedOver(CXTPControl* pDragged, CPoint point, int& dropEffect) override;
  BOOL CanDropOnBar(CXTPCommandBar* pBar, CPoint pt, int& dropEffect) override;
  // The parent's show-full-menus timer: an open menu shows its rare items.
  void ExpandCommandBar() override;
  // Asked by the popup bar while it places itself.
  virtual void AdjustExcludeRect(CRect& rc, BOOL bVertical);
  // After the popup bar was shown: its shadow leaves this control free.
  virtual void UpdateShadow();

  // --- Non-virtual operations ---------------------------------------------------
  // Releases the old bar and takes a reference on the new one.
  void SetCommandBar(CXTPCommandBar* pBar);
  BOOL ContainsPopup(CXTPControlPopup* pOther) const;
  static CXTPControlPopup* CreatePopupControl(XTPControlType controlType = xtpControlPopup);

  // --- Fields -----------------------------------------------------------------
  BOOL m_bPopup = FALSE;
  CXTPCommandBar* m_pCommandBar = nullptr;  // one reference
  UINT m_nCommandBarId = 0;
  BOOL m_bShowShadow = TRUE;

 private:
  // The split button's command part in parent-bar client coordinates.
  CRect GetCommandPartRect() const;
  int GetIndexInParent() const { return m_nIndex; }
};
