// The Popup control: an invisible control on a host form that shows desktop
// alerts in a popup window of its own, filled with items from delimited
// texts, in a theme chosen by name, and reports their life as events.
#pragma once

#include <windows.h>

#include "controls/popup/ZELPopupControlEx.h"
#include "controls/popup/ZELPopupIds.h"
#include "server/ZELControl.h"

class CZELPopupItem;
class CZELPopupTheme;

class CZELPopupCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELPopupCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/popup/ZELPopupMembers.h"

 public:
  CZELPopupCtrl();
  ~CZELPopupCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_POPUP; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;

  // --- Dispatch members ---
  long GetAllowMove();
  void SetAllowMove(long nValue);
  BSTR GetAnimation();
  void SetAnimation(LPCTSTR lpszValue);
  long GetAnimationDelay();
  void SetAnimationDelay(long nValue);
  BSTR GetBackground();
  void SetBackground(LPCTSTR lpszValue);
  BSTR GetItemList();
  void SetItemList(LPCTSTR lpszValue);
  BSTR GetItem(LPCTSTR lpszIndex);
  void SetItem(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetOpacity();
  void SetOpacity(long nValue);
  BSTR GetPointer();
  void SetPointer(LPCTSTR lpszValue);
  long GetPreventMouseHoverActivate();
  void SetPreventMouseHoverActivate(long nValue);
  long GetRememberPosition();
  void SetRememberPosition(long nValue);
  long GetShowDelay();
  void SetShowDelay(long nValue);
  BSTR GetSize();
  void SetSize(LPCTSTR lpszValue);
  BSTR GetTheme();
  void SetTheme(LPCTSTR lpszValue);
  long GetVisible();
  void SetVisible(long nValue);
  void AddItems(LPCTSTR lpszNewValue);
  void Close();
  void ShowAt(long nX, long nY);

  CXTPPopupControlEx& GetPopup() { return m_wndPopup; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg LRESULT OnPopupNotify(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPopupHide(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CFont m_fntDesign;
  int m_nSizeOffsetX = 0;
  int m_nSizeOffsetY = 0;
  CString m_strTheme;
  CXTPPopupControlEx m_wndPopup;
  BYTE m_bRememberPosition = 1;

 private:
  CZELPopupItem* PopupItem(int nIndex) const;
  // The popup's theme when it is the "Custom" one, else none.
  CZELPopupTheme* CustomTheme() const;
  // The control's window, or none before it has one.
  CWnd* ShowParent();
};
