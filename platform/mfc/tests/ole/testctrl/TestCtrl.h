// The end-to-end test control: a COleControl in a DLL of its own, with
// properties of several types, a read-only one, a notify member property, a
// method with typed parameters, one with by-reference parameters, the stock
// Enabled, hWnd and Refresh members and two events. It paints its bounds in
// BackColor inside a 1-pixel frame (grey while disabled).
#pragma once

#include <windows.h>

#include "TestCtrlIds.h"
#include "mfc/ole/Control.h"
#include "mfc/ole/TypeInfo.h"

class CTestCtrl : public COleControl {
  DECLARE_DYNCREATE(CTestCtrl)
 public:
  CTestCtrl();

  void DoPropExchange(CPropExchange* pPX) override;
  void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;

  // Members of TestCtrlMembers.h.
  BSTR GetCaption();
  void SetCaption(LPCTSTR lpszCaption);
  void OnBackColorChanged();
  long GetValue();
  // Fires ValueChanged with the new value.
  void SetValue(long nValue);
  short GetLevel();
  // 0 to 9; another value raises CTL_E_INVALIDPROPERTYVALUE.
  void SetLevel(short nLevel);
  double GetRatio();
  void SetRatio(double dRatio);
  BOOL GetChecked();
  void SetChecked(BOOL bChecked);
  // Successful property puts since creation.
  long GetChangeCount();
  // text, count times; a negative count raises CTL_E_ILLEGALFUNCTIONCALL.
  BSTR Repeat(LPCTSTR lpszText, short nCount);
  // Trims the spaces round *pText and makes it upper case in place; *pLength
  // receives its new length. TRUE when the text changed.
  BOOL Normalize(BSTR* pText, long* pLength);
  // Fires Notice(text, code).
  void Notify(LPCTSTR lpszText, long nCode);

  void FireValueChanged(long nValue);
  void FireNotice(LPCTSTR lpszText, long nCode);

  OLE_COLOR m_clrBack = testctrl::kDefaultBackColor;

 private:
  void NoteChange();

  CString m_strCaption = testctrl::kDefaultCaption;
  long m_nValue = testctrl::kDefaultValue;
  short m_nLevel = testctrl::kDefaultLevel;
  double m_dRatio = testctrl::kDefaultRatio;
  BOOL m_bChecked = testctrl::kDefaultChecked;
  long m_nChangeCount = 0;

  DECLARE_OLECREATE_EX(CTestCtrl)
  DECLARE_OLECTLTYPE(CTestCtrl)
  DECLARE_OLETYPELIB(CTestCtrl)
  DECLARE_DISPATCH_MAP()
  DECLARE_EVENT_MAP()
};
