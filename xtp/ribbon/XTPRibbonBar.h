// The ribbon: a menu bar at the top of its site that shows a caption area,
// a row of tabs and the groups of the selected tab. It owns its tab strip,
// its quick access list and, on request, its system button.
#pragma once

#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/ribbon/XTPRibbonScrollableBar.h"
#include "xtp/ribbon/XTPRibbonTab.h"

class CXTPCommandBarsFrameHook;
class CXTPPropExchange;
class CXTPRibbonControlSystemButton;
class CXTPRibbonControlTab;
class CXTPRibbonGroup;
class CXTPRibbonPaintManager;
class CXTPRibbonQuickAccessControls;
class CXTPRibbonTabPopupToolBar;
class CXTPCommandBarKeyboardTip;
class CXTPMouseManager;
class CXTPPopupBar;

// Command ids of the ribbon's own controls.
constexpr int XTP_ID_RIBBONCUSTOMIZE = 9603;
constexpr int XTP_ID_RIBBONCUSTOMIZE_MORE = 9611;
constexpr int XTP_ID_RIBBONCUSTOMIZE_REMOVE = 9605;
constexpr int XTP_ID_RIBBONCUSTOMIZE_ADD = 9606;
constexpr int XTP_ID_RIBBONCUSTOMIZE_MINIMIZE = 9612;
constexpr int XTP_ID_RIBBONCUSTOMIZE_COMMANDS = 9607;
constexpr int XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW = 9608;
constexpr int XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSABOVE = 9610;
constexpr int XTP_ID_RIBBONCUSTOMIZE_LIST = 9613;
constexpr int XTP_ID_RIBBONCUSTOMIZE_LABEL = 9614;
// The customize menu's own items for 9607, 9608 and 9610.
constexpr int XTP_ID_RIBBONCUSTOMIZE_COMMANDS_ITEM = 9616;
constexpr int XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW_ITEM = 9617;
constexpr int XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSABOVE_ITEM = 9618;
// Menu resources of the customize button and of the controls' context menu.
constexpr UINT XTP_IDR_RIBBONCUSTOMIZEMENU = 9601;
constexpr UINT XTP_IDR_RIBBONCUSTOMIZEMENUMORE = 9602;
// Sent to the site (wParam the bar, lParam the popup) so that the host can
// change a context menu before it shows.
constexpr UINT XTPWM_TOOLBARCONTEXTMENU = 0x285C;

// Sent to the site (wParam the bar) when the ribbon is minimised or
// restored.
constexpr UINT XTPWM_RIBBONMINIMIZECHANGED = 0x286D;

// The quick access customize button, drawn by the ribbon painter; its menu
// is made again each time it opens.
class CXTPRibbonBarControlQuickAccessPopup : public CXTPControlPopup {
  DECLARE_DYNCREATE(CXTPRibbonBarControlQuickAccessPopup)

 public:
  CXTPRibbonBarControlQuickAccessPopup();
  void Draw(CDC* pDC) override;
  BOOL OnSetPopup(BOOL bPopup) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;
};

// A caption button the ribbon puts in its own caption when the frame is
// themed without composition; the frame painter draws it, executing it
// posts the system command to the site.
class CXTPRibbonBarControlCaptionButton : public CXTPCommandBarsFrameHook::CControlCaptionButton {
 public:
  CXTPRibbonBarControlCaptionButton(CXTPCommandBarsFrameHook* pFrame, int nId);
  void Draw(CDC* pDC) override;
  void OnExecute() override;
  // The button's own hot and pressed states on the bar.
  int GetSelected() const override { return m_bSelected; }
  int GetPressed() const override { return m_bPressed; }
};

class CXTPRibbonBar : public CXTPMenuBar, public CXTPRibbonScrollableBar {
  DECLARE_DYNCREATE(CXTPRibbonBar)

 public:
  // The button that collects the quick access controls that do not fit.
  class CControlQuickAccessMorePopup : public CXTPControlPopup {
   public:
    CControlQuickAccessMorePopup();
    void Draw(CDC* pDC) override;
    // h = max(22, the control height override), w = h * 13 / 22.
    CSize GetSize(CDC* pDC) override;
    BOOL OnSetPopup(BOOL bPopup) override;
  };

  // An offered command in the customize menu: checked while a copy of it
  // is in the quick access toolbar; executing it adds or removes the copy.
  class CControlQuickAccessCommand : public CXTPControlButton {
   public:
    CControlQuickAccessCommand(CXTPRibbonQuickAccessControls* pQuickAccessControls,
                               CXTPControl* pOriginalControl);
    void SetQuickAccessControl(CXTPControl* pControl);
    void OnExecute() override;

    CXTPControl* m_pOriginalControl;                        // not owned
    CXTPControl* m_pQuickAccessControl = nullptr;           // not owned
    CXTPRibbonQuickAccessControls* m_pQuickAccessControls;  // not owned
  };

  CXTPRibbonBar();
  ~CXTPRibbonBar() override;

  // --- Overrides of the bars --------------------------------------------------------
  void SetVisible(BOOL bVisible) override;
  BOOL IsRibbonBar() const override { return TRUE; }
  BOOL IsKeyboardCuesVisible() const override;
  void EnsureVisible(CXTPControl* pControl) override;
  void Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive = FALSE) override;
  void OnRemoved() override;
  int IsControlEnabled(const CXTPControl* pControl) const override;
  CXTPCommandBar* Clone(BOOL bRecursive = FALSE) override;
  // Never asks and reloads no menu: tells the site (0x2864), re-hooks the
  // active MDI child, updates and re-lays out.
  void Reset(BOOL bShowWarningMessage) override;
  BOOL IsResettable() const override { return TRUE; }
  // A loaded layout's ribbon is copied as it is, without the toolbar's
  // comparison of remembered controls.
  void MergeLoadedToolBar(CXTPToolBar* pToolBar, BOOL /*bSilent*/) override {
    Copy(pToolBar, FALSE);
  }
  // The menu bar's update; with the themed frame on, a site title other
  // than the one measured last marks the bar for a re-layout.
  void UpdateMdiChildControls() override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // In a store of keys, where the ribbon's "Customizable" and the bar
  // record's would be one key.
  BOOL HoldsCustomizableKey(CXTPPropExchange* pPX) const override;
  // A customizable ribbon is listed as a menu bar; otherwise only the
  // popups of its own controls go with it.
  void GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                              XTPLayoutExchangeParams* pParam) override;
  void RestoreCommandBarList(CXTPCommandBarList* pCommandBarList) override;
  // What the themed frame asks.
  BOOL IsRibbonShown() const override { return m_bRibbonBarVisible; }
  int GetCaptionHeight() const override;
  // The size check, the height and, with LM_COMMIT, the placement of
  // everything; the third argument is not used.
  CSize CalcDockingLayout(int nLength, DWORD dwMode, int nWidth = 0) override;
  CSize GetControlIconSize() const override;
  CSize GetButtonSize() const override;
  void DrawCommandBar(CDC* pDC, CRect rcClipBox) override;

  // --- Virtual operations added, in slot order --------------------------------------
  virtual void SetRibbonMinimized(BOOL bMinimized);
  virtual int GetTabsHeight() const;
  virtual int GetGroupsHeight();
  virtual int CalcGroupsClientHeight();
  virtual int CalcGroupsHeight();
  virtual BOOL IsAllowQuickAccessControl(CXTPControl* pControl);
  // Non-zero cancels the change.
  virtual BOOL OnTabChanging(CXTPRibbonTab* pTab);
  virtual void OnTabChanged(CXTPRibbonTab* pTab);
  virtual CXTPRibbonTabPopupToolBar* CreateTabPopupToolBar(CXTPRibbonTab* pTab);
  // The customize menu for the customize button, else the control's context
  // menu (one reference), or null.
  virtual CXTPPopupBar* CreateContextMenu(CXTPControl* pControl);
  // The quick access controls that did not fit, then the customize button.
  virtual CXTPPopupBar* CreateMoreQuickAccessPopup();

  // --- Quick access and menus ------------------------------------------------------
  // The point is in the client coordinates of the control's bar.
  void ShowContextMenu(CXTPControl* pControl, CPoint point);
  // A right click inside one of the ribbon's popups.
  virtual void OnPopupRButtonUp(CXTPCommandBar* pPopup, CPoint point);
  void OnChildRButtonUp(CXTPCommandBar* pChild, CPoint point) override {
    OnPopupRButtonUp(pChild, point);
  }
  afx_msg void OnQuickAccessPosition(UINT nId);
  afx_msg LRESULT OnCustomizeCommand(WPARAM wParam, LPARAM lParam);

  // --- Mouse --------------------------------------------------------------------------
  // 0, or the non-client code the caption gives the point (bar coordinates).
  virtual int HitTestCaption(CPoint point) const;
  CXTPRibbonTab* HitTestTab(CPoint point) const;
  CXTPRibbonTabContextHeader* HitTestContextHeader(CPoint point) const;
  BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
  int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                    LRESULT& lResult) override;
  // Over the bar or a child of it, with the site enabled: the next tab.
  BOOL OnTabsMouseWheel(BOOL bForward) override;
  virtual void ScrollTabs(BOOL bForward);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnSysColorChange();
  // The tab strip's tabs first; a group control's tip stands by the
  // whole group area.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

  // --- Customising ----------------------------------------------------------------------
  // The base drop place, none beside the quick access and system buttons;
  // the free space of a group drops at the group's end.
  void FindDropIndex(CXTPControl* pDataObject, CPoint point, CRect& rcMarker, int& nDropIndex,
                     BOOL& bDropAfter) override;
  // Copies into the target's group, or beside the target outside groups.
  void OnCustomizeDrop(CXTPControl* pDataObject, int& dropEffect, CPoint ptDrop,
                       CPoint ptDrag) override;
  // The group of the selected tab under the point where no control lies.
  CXTPRibbonGroup* HitTestGroupSpace(CPoint point) const;

  // --- Keyboard and keyboard tips ------------------------------------------------------
  // Alt, Alt + digit and Alt + mnemonic; TRUE when handled.
  virtual BOOL OnSysKeyDown(UINT nChar);
  BOOL OnAccelKey(UINT nKey) override { return OnSysKeyDown(nKey); }
  // Hides the tips, then moves between group controls by their places.
  BOOL ProcessSpecialKey(int nCode) override;
  void CreateKeyboardTips() override;
  void OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip) override;
  // The tips of the tab's groups, on this bar or on a popup of them.
  void CreateGroupKeyboardTips(CXTPRibbonTab* pTab, CXTPCommandBar* pBar);
  // One control's tip, placed by where it stands in its group; null when it
  // takes none.
  static CXTPCommandBarKeyboardTip* CreateGroupKeyboardTip(CXTPCommandBar* pBar,
                                                           CXTPControl* pControl,
                                                           LPCTSTR lpszPrefix, BOOL bShown);

  // The group strip.
  void OnGroupsScroll(BOOL bScrollLeft) override;
  void GetGroupsRect(CRect* pRect) const override { *pRect = m_rcGroups; }
  CXTPRibbonGroup* HitTestGroup(CPoint point) const override;

  // --- Layout -------------------------------------------------------------------------
  // The frame's top border with a composited frame, else 0.
  int GetFrameTopBorder() const;
  int CalcQuickAccessHeight();
  // Groups visible, a tab selected and the ribbon not minimised.
  BOOL IsGroupsShown() const;
  void Reposition(int nWidth, int nHeight);
  void RepositionGroups(CDC* pDC, CRect rc);
  void RepositionCaptionButtons();
  // Takes the button's width from the right of rcHeader.
  void AddCaptionButton(int nId, BOOL bAdd, BOOL bEnabled, CRect& rcHeader);
  void RepositionContextHeaders();
  // FALSE when the headers cannot fit between nLeft and nRight.
  BOOL ArrangeContextHeaders(int nLeft, int nRight);

  // --- Operations -------------------------------------------------------------------
  // The system button, made on the first call.
  CXTPRibbonControlSystemButton* AddSystemButton();
  CXTPRibbonControlSystemButton* GetSystemButton() const { return m_pControlSystemButton; }
  // Null for a null tab.
  CXTPRibbonTab* InsertTab(int nIndex, CXTPRibbonTab* pTab);
  CXTPRibbonTab* AddTab(LPCTSTR lpszCaption);
  // Takes the tab out of the strip and releases it.
  void RemoveTab(int nIndex);
  void RemoveAllTabs();
  int GetTabCount() const;
  CXTPRibbonTab* GetTab(int nIndex) const;
  // Clamped to the tabs; nothing without tabs.
  void SetCurSel(int nIndex);
  int GetCurSel() const;
  CXTPRibbonTab* GetSelectedTab() const;
  // Hide flag 0x80 on every control not of a visible group of the tab.
  void RebuildControls(CXTPRibbonTab* pSelected);
  BOOL IsRibbonMinimized() const { return m_bMinimized; }
  void ShowQuickAccessBelow(BOOL bBelow);
  BOOL IsQuickAccessBelow() const { return m_bShowQuickAccessBelow; }

  void EnableFrameTheme(BOOL bEnable = TRUE);
  BOOL IsFrameThemeEnabled() const;
  CXTPCommandBarsFrameHook* GetFrameHook() const;
  BOOL IsFrameDwmComposited() const;
  BOOL IsQuickAccessControl(CXTPControl* pControl) const;
  BOOL IsBackstageViewVisible() const;
  CXTPRibbonGroup* FindGroup(int nId) const;

  CXTPRibbonControlTab* GetControlTab() const { return m_pControlTab; }
  CXTPRibbonQuickAccessControls* GetQuickAccessControls() const { return m_pQuickAccessControls; }
  CXTPControl* GetControlQuickAccess() const;
  CXTPControl* GetControlQuickAccessMore() const;
  CXTPRibbonPaintManager* GetRibbonPaintManager() const;
  CXTPRibbonTabContextHeaders* GetContextHeaders() { return &m_arrContextHeaders; }
  // The size check: shown when the bar and its site are wide enough.
  BOOL IsRibbonWideEnough(int nWidth, int nSiteWidth) const;
  void SetMinimumVisibleWidth(int nWidth, int nSiteWidth = -1) {
    m_nMinVisibleWidth = nWidth;
    m_nMinVisibleSiteWidth = nSiteWidth;
  }
  void AllowMinimize(BOOL bAllow) { m_bAllowMinimize = bAllow; }
  BOOL IsAllowMinimize() const { return m_bAllowMinimize; }
  void AllowQuickAccessCustomization(BOOL bAllow) { m_bAllowQuickAccessCustomization = bAllow; }
  void AllowQuickAccessDuplicates(BOOL bAllow) { m_bAllowQuickAccessDuplicates = bAllow; }

  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnUpdateRibbonTab(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 public:
  // --- Fields, in declaration order -------------------------------------------------
  CRect m_rcTabControl = CRect(0, 0, 0, 0);
  CRect m_rcGroups = CRect(0, 0, 0, 0);
  CRect m_rcCaption = CRect(0, 0, 0, 0);
  CRect m_rcCaptionText = CRect(0, 0, 0, 0);
  CRect m_rcHeader = CRect(0, 0, 0, 0);
  CRect m_rcQuickAccess = CRect(0, 0, 0, 0);
  BOOL m_bRibbonBarVisible = TRUE;
  BOOL m_bGroupsVisible = TRUE;
  BOOL m_bTabsVisible = TRUE;
  BOOL m_bShowQuickAccessBelow = FALSE;
  BOOL m_bShowQuickAccess = TRUE;
  BOOL m_bAllowQuickAccessDuplicates = FALSE;
  BOOL m_bAllowQuickAccessCustomization = TRUE;
  BOOL m_bGroupReducedChanged = FALSE;
  int m_nQuickAccessHeight = 0;
  BOOL m_bAllowMinimize = TRUE;
  CXTPRibbonQuickAccessControls* m_pQuickAccessControls;  // one reference
  CXTPRibbonControlTab* m_pControlTab;                    // held by the controls
  CXTPRibbonBarControlQuickAccessPopup* m_pControlQuickAccess;  // held by the controls
  CControlQuickAccessMorePopup* m_pControlQuickAccessMore;      // held by the controls
  CXTPRibbonControlSystemButton* m_pControlSystemButton = nullptr;  // held by the controls
  BOOL m_bTabClickedOnSelected = FALSE;
  int m_nMinVisibleWidth = 250;
  int m_nMinVisibleSiteWidth = -1;
  CXTPRibbonTabContextHeaders m_arrContextHeaders;
  int m_nGroupsHeight = 0;
  int m_nClientHeight = 0;
  BOOL m_bMinimized = FALSE;
  BOOL m_bShowCaptionAlways = TRUE;
  CString m_strCaptionText;
  int m_nQuickAccessMargin = 4;
  int m_nQuickAccessEmptyIconId = -1;

 private:
  // The caption buttons the themed frame adds to the bar.
  void RemoveCaptionButtons();
  void PropExchangeSystemButton(CXTPPropExchange* pPX);
  CXTPMouseManager* GetRibbonMouseManager() const;
};
