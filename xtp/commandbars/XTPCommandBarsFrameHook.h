// The hook that replaces the system frame of the command bars' site window
// by one painted in the current theme. It is a client of the hook manager,
// so it sees the site's messages before the window does; the frame paint
// manager of the theme gives every measure and draws.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPHookManager.h"
#include "xtp/commandbars/XTPControl.h"

class CXTPCommandBars;
class CXTPControls;
class CXTPFramePaintManager;
class CXTPNotifySink;
class CXTPPaintManager;
class CXTPToolBar;

// The framework's idle update; the hook recalculates the frame on it when
// asked to.
constexpr UINT XTP_WM_IDLEUPDATECMDUI = 0x0363;
// Timers on the site window.
constexpr UINT_PTR XTP_TID_FRAME_REFRESH = 44241;   // one shot, after a re-order
constexpr UINT_PTR XTP_TID_CAPTION_HOVER = 44209;   // the mouse leaving a button

class CXTPCommandBarsFrameHook : public CXTPHookManagerHookAble {
 public:
  // A caption button: a plain control whose id is the system command it
  // sends and whose icon id is the hit-test code it answers.
  class CControlCaptionButton : public CXTPControl {
   public:
    CControlCaptionButton(CXTPCommandBarsFrameHook* pFrame, int nId, int nHitTest);
    int GetSelected() const override;
    int GetPressed() const override;

   protected:
    CXTPCommandBarsFrameHook* m_pFrame;  // not owned
  };

  CXTPCommandBarsFrameHook();
  ~CXTPCommandBarsFrameHook() override;
  CXTPCommandBarsFrameHook(const CXTPCommandBarsFrameHook&) = delete;
  CXTPCommandBarsFrameHook& operator=(const CXTPCommandBarsFrameHook&) = delete;

  int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                    LRESULT& lResult) override;

  // Attaches to the command bars, or detaches for null; nothing when the
  // state already matches.
  void EnableFrameTheme(CXTPCommandBars* pCommandBars);
  void DisableFrameTheme();

  void RecalcFrameLayout();
  void UpdateFrameRegion();
  void UpdateDwmClientArea();
  void RedrawFrame();
  void RefreshFrameStyle();
  void UpdateFrameCaptionButtons();
  CRect CalcFrameBorder();
  int GetCaptionHeight();
  BOOL DrawsOwnCaption();
  BOOL HasThemedStatusBar(int* pnHeight = nullptr);
  // The first visible, enabled caption button at the window point.
  CControlCaptionButton* HitTestCaptionButton(CPoint point);

  CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }
  CXTPToolBar* GetRibbonBar() const { return m_pRibbonBar; }
  CXTPPaintManager* GetPaintManager() const;
  CXTPFramePaintManager* GetFramePaintManager() const;
  HWND GetSite() const { return m_hwndSite; }
  DWORD GetSiteStyle() const;
  DWORD GetSiteExStyle() const;
  BOOL IsFrameActive() const { return m_bActive; }
  BOOL IsDwmEnabled() const { return m_bDwmEnabled; }
  // The frame reaches into the client area on glass (the ribbon bar's
  // caption is composited).
  BOOL IsCaptionComposited() const { return m_bCaptionComposited; }
  BOOL IsEnabled() const { return m_bEnabled; }
  CXTPControls* GetCaptionButtons() const { return m_pCaptionButtons; }
  CControlCaptionButton* GetHotButton() const { return m_pHotButton; }
  BOOL IsPressed() const { return m_bButtonPressed; }
  CSize GetRegionSize() const { return m_szFrameRegion; }

  // Asks for RecalcFrameLayout at the next idle update of the site.
  void DelayRecalcFrameLayout() { m_bDelayRecalcFrame = TRUE; }
  BOOL IsRecalcFramePending() const { return m_bDelayRecalcFrame; }

  // The registered "WM_GETFRAMEHOOK".
  static UINT GetFrameHookMessage();
  // The hook the window names, only when it is a live hook of this process.
  static CXTPCommandBarsFrameHook* FindFrameHook(HWND hWnd);

  // Whether a frame of the process may be left to desktop composition;
  // the host-form site turns it off when it creates its ribbon bar.
  static BOOL m_bAllowDwm;

  // The callback of the process-wide reorder event hook.
  static void CALLBACK OnWinEventReorder(HWINEVENTHOOK hHook, DWORD dwEvent, HWND hWnd,
                                         LONG idObject, LONG idChild, DWORD dwThread,
                                         DWORD dwTime);

  // The taskbar's ABM_GETSTATE answer; tests replace it (null: the shell's).
  typedef UINT (*PFNGETTASKBARSTATE)();
  static void SetTaskbarStateSource(PFNGETTASKBARSTATE pfn);

  UINT m_nMsgUpdateSkinState = 0;
  UINT m_nMsgQuerySkinState = 0;
  BOOL m_bDwmEnabled = FALSE;
  BOOL m_bCaptionComposited = FALSE;

 protected:
  BOOL IsDwmAllowedFor() const;
  void SetFrameRegion(BOOL bForce, int cx, int cy);
  void TrackCaptionButton(CControlCaptionButton* pButton);
  void SetHotButton(CControlCaptionButton* pButton);
  void OnThemeImagesChanged(DWORD dwCode, WPARAM wParam, LPARAM lParam);
  BOOL IsControlEnabled(const CXTPControl* pControl) const;
  LRESULT Default(WPARAM wParam, LPARAM lParam);
  BOOL HandleMessage(UINT nMessage, WPARAM& wParam, LPARAM& lParam, LRESULT& lResult);
  BOOL OnNcActivate(WPARAM wParam, LPARAM lParam, LRESULT& lResult);
  void OnNcCalcSize(LPARAM lParam, LRESULT& lResult);
  LRESULT OnNcHitTest(LPARAM lParam);
  void SendFrameChanged();
  void DrawFrameOnWindowDC();
  CPoint WindowPoint(LPARAM lParam) const;

  int m_nLockCount = 0;
  HWND m_hwndSite = nullptr;
  CXTPToolBar* m_pRibbonBar = nullptr;        // not owned
  CXTPCommandBars* m_pCommandBars = nullptr;  // not owned
  BOOL m_bActive = TRUE;
  CSize m_szFrameRegion = CSize(0, 0);
  CXTPControls* m_pCaptionButtons = nullptr;  // owned
  CControlCaptionButton* m_pHotButton = nullptr;
  BOOL m_bButtonPressed = FALSE;
  BOOL m_bEnabled = FALSE;
  int m_nSkipNCPaint = 0;
  BOOL m_bInUpdateRegion = FALSE;
  BOOL m_bDelayRecalcFrame = FALSE;
  BOOL m_bWinEventRef = FALSE;  // holds a reference of the reorder hook
  CXTPNotifySink* m_pSink = nullptr;  // owned
};
