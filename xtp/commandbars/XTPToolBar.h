// The command bar that lives on a site: docked in a dock bar, stacked on
// the site through the framework's bar layout, or floating in its own
// window; with the expand button that collects what does not fit, the
// close button of floating bars, the add-or-remove list and the reset of
// a customised bar.
#pragma once

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPDockBar.h"  // the bar flags

class CXTPDockBar;
class CXTPDockContext;
class CXTPDockLayoutState;
class CXTPOriginalControls;
class CXTPPopupBar;

// The toolbar's window class.
constexpr LPCWSTR XTP_TOOLBAR_CLASSNAME = L"XTPToolBar";

// Sent to the site when a bar was reset (lParam the bar).
constexpr UINT XTPWM_TOOLBARRESET = 0x2864;
// Posted to a toolbar to rebuild its open expand popup; the window class
// is ours, so the range below WM_APP is free for it.
constexpr UINT XTP_WM_TOOLBAR_REOPENEXPAND = WM_USER + 0x100;

class CXTPToolBar : public CXTPCommandBar {
  DECLARE_SERIAL(CXTPToolBar)

 public:
  // The button at the end of a docked bar; its popup holds the controls
  // that did not fit and the add-or-remove list.
  class CControlButtonExpand : public CXTPControlPopup {
   public:
    CControlButtonExpand();
    void SetRect(CRect rcControl) override;
    void Draw(CDC* pDC) override;
    BOOL OnSetPopup(BOOL bPopup) override;
    // Some control of the bar is wrapped out (its hide flags are exactly 2).
    BOOL m_bHiddenControls = FALSE;
    BOOL m_bCaptionButton = FALSE;  // shown in a floating bar's caption line
  };

  // The close button of a floating bar.
  class CControlButtonHide : public CXTPControlButton {
   public:
    CControlButtonHide();
    void Draw(CDC* pDC) override;
    void OnExecute() override;
  };

  // One entry of the add-or-remove list (linked to a control), or its
  // reset entry (linked to the toolbar).
  class CControlButtonCustomize : public CXTPControlButton {
   public:
    CControlButtonCustomize() = default;
    void OnExecute() override;
    CXTPControl* m_pLinkedControl = nullptr;  // not owned
    CXTPToolBar* m_pToolBar = nullptr;        // not owned
  };

  // A toolbar's placement in a saved layout ("%s-Bar%d").
  class CToolBarInfo {
   public:
    CToolBarInfo();
    // Empties the section, then writes the values that differ from the
    // loading defaults. TRUE.
    BOOL SaveInfo(LPCTSTR lpszProfileName, int nIndex);
    // FALSE, reading nothing, without a state.
    BOOL LoadInfo(LPCTSTR lpszProfileName, int nIndex, CXTPDockLayoutState* pDockState);

    DWORD m_nBarID = 0;
    BOOL m_bVisible = FALSE;
    BOOL m_bFloating = FALSE;
    CPoint m_pointPos = CPoint(-1, -1);
    int m_nMRUWidth = 32767;
    int m_uMRUDockPosition = 0;
    CRect m_rectMRUDockPos = CRect(0, 0, 0, 0);
    CPoint m_ptMRUFloatPos = CPoint(0, 0);
    CXTPToolBar* m_pBar = nullptr;  // not owned
    BOOL m_bDialogBar = FALSE;
    CSize m_szDialogBarDockingClient = CSize(200, 200);
    CSize m_szDialogBarFloatingClient = CSize(200, 200);
  };

  CXTPToolBar();
  ~CXTPToolBar() override;

  // --- Virtual operations added, in slot order -------------------------------------
  CXTPCommandBar* Clone(BOOL bRecursive = FALSE) override;
  virtual CSize CalcDockingLayout(int nLength, DWORD dwMode, int nWidth = 0);
  // Asks first (string 9173, OK/Cancel) when bShowWarningMessage.
  virtual void Reset(BOOL bShowWarningMessage);
  // The reset question, owned by the site; TRUE for OK.
  BOOL ConfirmReset();
  virtual BOOL CreateToolBarWindow(CWnd* pParentWnd, BOOL bFloating);
  virtual void OnCreateToolBarWindow() {}
  virtual BOOL IsResettable() const;
  virtual void OnLayoutRestored() {}
  virtual void OnAfterReset() {}
  // A loaded layout's copy of this toolbar replaces its controls unless the
  // built-in toolbar changed since the layout was saved (then the user may
  // be asked, string 9177).
  virtual void MergeLoadedToolBar(CXTPToolBar* pToolBar, BOOL bSilent);

  // --- Overrides --------------------------------------------------------------------
  BOOL LoadToolBar(UINT nIDResource, BOOL bLoadIcons = TRUE) override;
  void SetVisible(BOOL bVisible) override;
  BOOL IsVisible() const override { return m_bVisible; }
  // Positions 0 to 3 dock in the manager's dock bar of the side, 4 floats;
  // FALSE for another position or without a manager.
  BOOL CreateBarWindow(DWORD dwPosition) override;
  void DelayLayout() override;
  CRect GetBorders() override;
  BOOL ProcessSpecialKey(int nCode) override;
  // Floating and popup layouts: the caption line with the close and expand
  // buttons.
  virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
  void Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive = FALSE) override;
  void OnRecalcLayout() override { DelayLayout(); }
  // The bar record, then the toolbar's own flags.
  void DoPropExchange(CXTPPropExchange* pPX) override;

  // --- Operations -------------------------------------------------------------------
  // Hides without changing the recorded state, or shows again.
  void SetSuspended(BOOL bSuspended);
  BOOL IsSuspended() const { return m_bSuspended; }
  // Fills the add-or-remove popup with one entry per listed control.
  void BuildCustomizeList(CXTPCommandBar* pPopupBar);
  // The expand button's popup, filled: the controls that did not fit and
  // the add-or-remove entry.
  void FillExpandPopup(CXTPCommandBar* pPopupBar);
  // Closes the open expand popup and opens it again, with its add-or-remove
  // list, from the toolbar's message queue: an entry of the list asks for
  // it while its own popup is still running.
  void PostReopenExpandPopup();
  void ReopenExpandPopup();
  BOOL IsDockable() const { return (m_dwFlags & (xtpFlagAlignAny | xtpFlagFloating)) != 0; }
  BOOL IsFloating() const { return m_barPosition == xtpBarFloating; }
  BOOL IsDocked() const { return m_barPosition <= xtpBarRight; }
  CXTPDockContext* GetDockContext() const { return m_pDockContext; }
  CXTPDockBar* GetDockBar() const { return m_pDockBar; }
  CXTPControl* GetExpandButton() const;
  CXTPControl* GetHideButton() const;
  CXTPOriginalControls* GetDefaultControls() const;
  // The placement of a saved layout, from and to the toolbar.
  void GetBarInfo(CToolBarInfo* pInfo);
  void SetBarInfo(CToolBarInfo* pInfo);
  // Customizable, and its controls have no snapshot or differ from it.
  BOOL IsCustomized() const;

  // What the themed frame asks of a ribbon bar among the toolbars: whether
  // its ribbon part is shown and the height of the caption it draws.
  virtual BOOL IsRibbonShown() const { return TRUE; }
  virtual int GetCaptionHeight() const { return 0; }

  // Registers "XTPToolBar" once (CS_DBLCLKS).
  static LPCWSTR RegisterToolBarClass();

  // --- Fields -----------------------------------------------------------------------
  CXTPDockContext* m_pDockContext = nullptr;  // owned
  CXTPDockBar* m_pDockBar = nullptr;          // not owned: the dock bar that holds it
  BOOL m_bVisible = TRUE;
  BOOL m_bShowExpandButton = TRUE;
  BOOL m_bBuiltIn = TRUE;
  BOOL m_bTemporary = FALSE;
  BOOL m_bSuspended = FALSE;
  BOOL m_bPreviousVisible = FALSE;
  BOOL m_bInRecalcLayout = FALSE;
  BOOL m_bTearOff = FALSE;
  BOOL m_bContextMenuPresent = TRUE;

  afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnReopenExpandPopup(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  DECLARE_MESSAGE_MAP()

 private:
  // The expand and hide buttons, made on demand as temporary controls.
  CXTPControl* EnsureExpandButton();
  CXTPControl* EnsureHideButton();
  // Over the gripper of a docked, dockable bar with the gripper style.
  BOOL IsPointOnGripper(CPoint ptClient);
};
