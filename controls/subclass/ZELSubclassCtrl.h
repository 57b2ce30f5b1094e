// The Subclass control: an invisible control that attaches subclass records
// (ZELSub.h) to windows of its forms, addresses them by control id in its
// properties and turns their notifications into its events. It persists
// nothing.
#pragma once

#include <windows.h>

#include "controls/subclass/ZELSub.h"
#include "controls/subclass/ZELSubclassIds.h"
#include "server/ZELControl.h"

class CZELSubclassCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELSubclassCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/subclass/ZELSubclassMembers.h"

 public:
  CZELSubclassCtrl();
  ~CZELSubclassCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_SUBCLASS; }
  void DoPropExchange(CPropExchange*) override {}
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;

  // One SubclassList record: handle @FM name @FM option @FM ...
  void ApplyListRecord(const CString& strRecord);

  CString m_strCurrentWindow;

 protected:
  // The records a control id addresses of a kind; the caller deletes it.
  CZELSubIterator* Address(LPCTSTR lpszCtrlId, UINT nTypeMask);
  // The record of an id for the balloon methods, or null.
  CZELSub* FindOwnWindowSubclass(LPCTSTR lpszCtrlId);

  // The drop-down list (ZELSubEditList.cpp gives the record's side).
  BSTR GetCombo(LPCTSTR lpszCtrlId);
  void SetCombo(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);
  BSTR GetComboData(LPCTSTR lpszCtrlId);
  void SetComboData(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);
  long GetComboDropDown(LPCTSTR lpszCtrlId);
  void SetComboDropDown(LPCTSTR lpszCtrlId, long nValue);
  BSTR GetComboRowData(LPCTSTR lpszCtrlId);
  void SetComboRowData(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);
  long GetComboSelPos(LPCTSTR lpszCtrlId);
  void SetComboSelPos(LPCTSTR lpszCtrlId, long nValue);
  long GetAutoFillListBox(LPCTSTR lpszCtrlId);
  void SetAutoFillListBox(LPCTSTR lpszCtrlId, long nValue);
  BSTR GetCurrentWindow();
  void SetCurrentWindow(LPCTSTR lpszValue);
  BSTR GetCustomColors(LPCTSTR lpszCtrlId);
  void SetCustomColors(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);
  BSTR GetEditMask(LPCTSTR lpszCtrlId);
  void SetEditMask(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);
  long GetOptionButton(LPCTSTR lpszCtrlId);
  void SetOptionButton(LPCTSTR lpszCtrlId, long nValue);
  long GetOptionEnabled(LPCTSTR lpszCtrlId);
  void SetOptionEnabled(LPCTSTR lpszCtrlId, long nValue);
  BSTR GetOptionImage(LPCTSTR lpszCtrlId);
  void SetOptionImage(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);
  long GetOptionOnFocus(LPCTSTR lpszCtrlId);
  void SetOptionOnFocus(LPCTSTR lpszCtrlId, long nValue);
  long GetSpinButton(LPCTSTR lpszCtrlId);
  void SetSpinButton(LPCTSTR lpszCtrlId, long nValue);
  BSTR GetSpinRange(LPCTSTR lpszCtrlId);
  void SetSpinRange(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);
  long GetFilterEnabled(LPCTSTR lpszCtrlId);
  void SetFilterEnabled(LPCTSTR lpszCtrlId, long nValue);
  BSTR GetFilterFields(LPCTSTR lpszCtrlId);
  void SetFilterFields(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);
  // A number or text common to the edit records an id addresses, and a
  // setter over all of them.
  long EditNumber(LPCTSTR lpszCtrlId, long (*get)(CZELSub*));
  CString EditText(LPCTSTR lpszCtrlId, CString (*get)(CZELSub*));
  template <class F>
  void ForEachEdit(LPCTSTR lpszCtrlId, F apply);
  long GetMouseWheelDisabled(LPCTSTR lpszCtrlId);
  void SetMouseWheelDisabled(LPCTSTR lpszCtrlId, long nValue);
  BSTR GetPrompt(LPCTSTR lpszCtrlId);
  void SetPrompt(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);

  BSTR GetMdiTheme(LPCTSTR lpszCtrlId);
  void SetMdiTheme(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);
  BSTR GetMdiImage(LPCTSTR lpszCtrlId);
  void SetMdiImage(LPCTSTR lpszCtrlId, LPCTSTR lpszValue);

  void HideBalloonTooltip(LPCTSTR lpszCtrlId);
  void ShowBalloonTooltip(LPCTSTR lpszCtrlId, LPCTSTR lpszConfig);
  long StringToColor(LPCTSTR lpszColor);
  void Subclass(long hWnd, LPCTSTR lpszName);
  void SubclassList(LPCTSTR lpszList);
  void SubclassMdiFrame(long hWnd, LPCTSTR lpszName);
  void Unsubclass(LPCTSTR lpszName);
  void UnsubclassWindow(long hWnd);
  BSTR CompileFilter(LPCTSTR lpszCtrlId);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnSubNotify(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

// What several records answer: a text common to all (compared without
// regard to case, the first one's) or empty; a number common to all or 2;
// without any record empty or 0.
CString CommonText(const CZELSubIterator& records, CString (*get)(CZELSub*));
long CommonNumber(const CZELSubIterator& records, long (*get)(CZELSub*));
