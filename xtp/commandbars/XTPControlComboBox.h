// The combo box of command bars: a text part with a drop-down button that
// opens a list popup, an edit window over the text part in the drop-down
// style, a grey hint, auto-completion from the list and the standard
// combo-box notifications to the site.
#pragma once

#include <windows.h>
#include <richedit.h>

#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPControlPopup.h"

class CXTPControlComboBoxAutoCompleteWnd;
class CXTPImageManager;
class CXTPImageManagerIcon;
class CXTPControlComboBoxPopupBar;
class CXTPPropExchange;

class CXTPControlComboBox : public CXTPControlPopup, public CXTPEditCtrlOwner {
  DECLARE_SERIAL(CXTPControlComboBox)

 public:
  explicit CXTPControlComboBox(CXTPCommandBars* pCommandBars = nullptr);
  ~CXTPControlComboBox() override;

  // --- Overrides of the control -------------------------------------------------
  void OnEnabledChanged() override;
  void SetFocused(BOOL bFocused) override;
  BOOL IsFocused() const override { return m_bFocused; }
  void SetRect(CRect rcControl) override;
  BOOL IsCaptionVisible() const override;
  BOOL IsEqual(CXTPControl* pOther) const override;
  void SetHideFlags(DWORD dwFlags) override;
  void OnExecute() override;
  void OnBeforeLayout(int nLayoutMode) override;
  void Execute() override;
  void OnRefresh() override { m_bDelayReposition = TRUE; }
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  BOOL HasFocusWindow() const override { return TRUE; }
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
  BOOL OnHookMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
  void SetParent(CXTPCommandBar* pParent) override;
  BOOL OnSetPopup(BOOL bPopup) override;
  void OnMouseMove(CPoint point) override;
  void OnMouseHover() override {}
  BOOL OnSetSelected(int bSelected) override;
  BOOL IsResizable() const override { return TRUE; }
  int GetMinResizeWidth() override { return m_nLabelWidth + 5 + m_nThumbWidth; }
  void OnRemoved() override;
  void OnActionPropertyChanged(int nProperty) override { ActionPropertyChanged(nProperty); }
  void OnActionPropertyChanging(int nProperty) override { ActionPropertyChanging(nProperty); }
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;
  void DoPropExchange(CXTPPropExchange* pPX);

  // --- The combo box's own virtual operations, in order ------------------------------
  virtual CString GetListBoxText() const;
  virtual void DrawEditText(CDC* pDC, CRect rcText);
  virtual CString GetText() const { return GetListBoxText(); }
  void OnEditChanged() override;
  virtual void OnSelChanged();
  virtual CXTPControlComboBoxEditCtrl* CreateEditControl();
  void OnEditSetFocus(CWnd* pOldWnd) override;
  void OnEditKillFocus() override;
  void AdjustEditRect(CRect& rc) override;
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT /*lpMeasureItemStruct*/) {}

  // --- What the edit window asks --------------------------------------------------
  CXTPControl* GetEditOwnerControl() override { return this; }
  CXTPCommandBarEditCtrl* GetEditBox() const override { return m_pEdit; }

  // --- Non-virtual operations -----------------------------------------------------
  // FALSE deletes the edit object (and its window); TRUE makes one.
  void SetDropDown(BOOL bDropDown);
  BOOL GetDropDown() const { return m_bDropDown; }
  int GetCurSel() const;
  void SetCurSel(int nIndex);
  // The list follows the typed text.
  void UpdatePopupSelection();
  // The list, when the popup bar is a combo popup bar.
  CXTPControlComboBoxPopupBar* GetComboPopup() const;
  CXTPControlComboBoxEditCtrl* GetEditCtrl() const { return m_pEdit; }
  // Adds an item to the list (its index, -1 without a list window).
  int AddString(LPCTSTR lpszItem);
  int GetCount() const;
  void SetDropDownItemCount(int nCount) { m_nDropDownItemCount = nCount; }
  int GetDropDownItemCount() const { return m_nDropDownItemCount; }
  void SetComboStyle(int nStyle) { m_comboStyle = nStyle; }
  void SetAutoComplete(BOOL bAutoComplete) { m_bAutoComplete = bAutoComplete; }
  void SetEditIconId(int nId) { m_nEditIconId = nId; }
  int GetLabelWidth() const { return m_nLabelWidth; }
  int GetThumbWidth() const { return m_nThumbWidth; }
  CXTPControlComboBoxAutoCompleteWnd* GetAutoCompleteWnd() const { return m_pAutoCompleteWnd; }

  // --- Fields, in order -----------------------------------------------------------
  CXTPControlComboBoxEditCtrl* m_pEdit = nullptr;  // owned
  BOOL m_bDropDown = FALSE;
  int m_comboStyle = 0;  // 1: labelled
  int m_nLastSel = -1;
  int m_nThumbWidth = 0;   // the drop-down button's width, likewise
  BOOL m_bAutoComplete = FALSE;
  BOOL m_bIgnoreAutoComplete = FALSE;
  int m_nEditIconId = 0;
  BOOL m_bSelEndOk = FALSE;  // a selection was confirmed
  int m_nDropDownItemCount = 12;
  int m_nCurSel = -1;
  BOOL m_bSelChanging = FALSE;

 private:
  BOOL IsListOpen() const { return m_bPopup; }
};

// The narrowest icon of the id's icon set, else the id's icon in the image
// list that holds it; null without either.
CXTPImageManagerIcon* XTPComboBoxFindIcon(CXTPImageManager* pImageManager, int nId);
