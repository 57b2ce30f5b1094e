// The popups a combo box drops down: the selection operations every combo
// popup answers (the list and the gallery popup), and the list itself, a
// LISTBOX window in a popup bar.
#pragma once

#include "xtp/commandbars/XTPPopupBar.h"

class CXTPControlComboBox;
class CXTPPropExchange;

class CXTPControlComboBoxPopupBar : public CXTPPopupBar {
  DECLARE_SERIAL(CXTPControlComboBoxPopupBar)

 public:
  CXTPControlComboBoxPopupBar();

  // --- Selection operations, in order (defaults: nothing there) -----------------
  virtual int GetCurSel() const { return -1; }
  virtual int FindString(int /*nStartAfter*/, LPCTSTR /*lpszItem*/) const { return -1; }
  virtual int FindStringExact(int /*nIndexStart*/, LPCTSTR /*lpszFind*/) const { return -1; }
  virtual int SetTopIndex(int /*nIndex*/) { return -1; }
  virtual void SetCurSel(int /*nIndex*/) {}
  virtual void GetText(int /*nIndex*/, CString& /*strText*/) const {}
  // TRUE when the key was used for the selection.
  virtual BOOL ProcessHookKeyDown(CXTPControlComboBox* pComboBox, UINT nChar, LPARAM lParam);
  virtual int GetItemCount() const { return -1; }

  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;

 protected:
  // The owner's OnSelChanged and the edit's select-all when the selection
  // moved from nOldSel.
  void NotifySelectionMoved(CXTPControlComboBox* pComboBox, int nOldSel);
};

class CXTPControlComboBoxList : public CXTPControlComboBoxPopupBar {
  DECLARE_SERIAL(CXTPControlComboBoxList)

 public:
  CXTPControlComboBoxList();

  int GetCurSel() const override;
  int FindString(int nStartAfter, LPCTSTR lpszItem) const override;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const override;
  int SetTopIndex(int nIndex) override;
  void SetCurSel(int nIndex) override;
  void GetText(int nIndex, CString& strText) const override;
  BOOL ProcessHookKeyDown(CXTPControlComboBox* pComboBox, UINT nChar, LPARAM lParam) override;

  // --- The list's own operations, in order -------------------------------------
  virtual void CreateListBox();
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

  BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
  BOOL Popup(CXTPControl* pControl, BOOL bKeyboard) override;
  void DrawCommandBar(CDC* pDC, CRect rcClipBox) override;
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
  void Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive = FALSE) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The reflected WM_DRAWITEM and WM_MEASUREITEM.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                    LRESULT& lResult) override;
  void DoPropExchange(CXTPPropExchange* pPX);

  // --- The list box's items ----------------------------------------------------
  int AddString(LPCTSTR lpszItem);
  int GetCount() const;
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwData);
  void ResetContent();
  int GetTopIndex() const;
  int GetItemHeight() const;
  CXTPControlComboBox* GetOwnerCombo() const;

  int m_nListIconId = -1;
  int m_nWidth = 0;  // 0: the combo box's width
  // m_dwStyle holds the LBS_ styles of the list window.

 private:
  void OnListMouseMove(CPoint point);
  void OnListLButtonUp();
  void OnListNcPaint();
};
