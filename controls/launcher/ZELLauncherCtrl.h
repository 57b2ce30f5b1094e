// CZELLauncherCtrl: the running application's end of the launcher coupling.
// Placed on a form, it publishes its window in one shared block, polls a
// second block for a text written by ZelLauncher and takes texts sent by
// WM_COPYDATA; each text brings the form to the front and fires
// OnLaunchAttempt. Invisible at run time; in a form in design it shows a
// framed caption. User-interface thread only.
#pragma once

#include <windows.h>

#include "server/ZELControl.h"
#include "controls/launcher/ZELLauncherIds.h"
#include "core/helpers/ZELOLEFileMap.h"
#include "mfc/Core.h"
#include "mfc/Win.h"


class CZELLauncherCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELLauncherCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/launcher/ZELLauncherMembers.h"

 public:
  CZELLauncherCtrl();

  int GetControlId() override { return ZEL_CONTROL_ID_LAUNCHER; }
  // Nothing is persisted.
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;

  // Activates the form (attaching to the foreground thread's input when it
  // is another's) and shows it, restored when minimised.
  static void BringFormToFront(HWND hWndForm);

  // How often the text block is looked at.
  static constexpr UINT kPollTimerId = 0;
  static constexpr UINT kPollPeriodMs = 250;

 protected:
  // State; the tests reach it through CZELLauncherCtrlTestAccess.
  friend struct CZELLauncherCtrlTestAccess;
  // The poll period in force: kPollPeriodMs; the tests shorten it.
  static UINT s_nPollPeriodMs;
  CFont m_font;
  // Both blocks are unmapped and closed with the control.
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> m_fileMap;
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2> m_fileMap2;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg LRESULT OnLauncherHide(WPARAM wParam, LPARAM lParam);

 private:
  // Brings the form forward and fires OnLaunchAttempt with the text.
  void HandOver(const CString& strParams);

  DECLARE_MESSAGE_MAP()
};
