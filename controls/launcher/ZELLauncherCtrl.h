// CZELLauncherCtrl: the running application's end of the launcher coupling.
// Placed on a form, it publishes its window in one shared block, polls a
// second block for a text written by ZelLauncher and takes texts sent by
// WM_COPYDATA; each text brings the form to the front and fires
// OnLaunchAttempt. Invisible at run time; in a form in design it shows a
// framed caption. User-interface thread only.
#pragma once

#include <windows.h>

#include "core/oledll/ZELFactories.h"
#include "core/oledll/ZELOleBase.h"
#include "core/helpers/ZELOLEFileMap.h"
#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/ole/TypeInfo.h"

// {0E7090BB-C5BE-4371-BDC8-B06086485EEA}
inline constexpr IID IID_DZELLauncher = {
    0x0E7090BB, 0xC5BE, 0x4371, {0xBD, 0xC8, 0xB0, 0x60, 0x86, 0x48, 0x5E, 0xEA}};
// {D45B81E0-43B5-4C90-B141-B80DBD6019C3}
inline constexpr IID IID_DZELLauncherEvents = {
    0xD45B81E0, 0x43B5, 0x4C90, {0xB1, 0x41, 0xB8, 0x0D, 0xBD, 0x60, 0x19, 0xC3}};

inline constexpr int ZEL_CONTROL_ID_LAUNCHER = 10;
// Hides a run-time control that was shown while its parent was hidden (such a
// show sets the style without a position change the control could refuse).
inline constexpr UINT ZEL_WM_LAUNCHERHIDE = WM_USER + 1;

class CZELLauncherCtrl : public CZELOleBase {
  DECLARE_DYNCREATE(CZELLauncherCtrl)
  DECLARE_ZEL_CONTROL_FACTORY(CZELLauncherCtrl)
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

  CFont m_font;
  // Both blocks are unmapped and closed with the control.
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> m_fileMap;
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2> m_fileMap2;

 protected:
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

  DECLARE_OLETYPELIB(CZELLauncherCtrl)
  DECLARE_DISPATCH_MAP()
  DECLARE_EVENT_MAP()
  DECLARE_MESSAGE_MAP()
};
