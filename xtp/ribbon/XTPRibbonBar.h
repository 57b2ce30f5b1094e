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

// Command ids of the ribbon's own controls.
constexpr int XTP_ID_RIBBONCUSTOMIZE = 9603;
constexpr int XTP_ID_RIBBONCUSTOMIZE_MORE = 9611;
constexpr int XTP_ID_RIBBONCUSTOMIZE_REMOVE = 9605;
constexpr int XTP_ID_RIBBONCUSTOMIZE_ADD = 9606;
constexpr int XTP_ID_RIBBONCUSTOMIZE_MINIMIZE = 9612;

// Sent to the site (wParam the bar) when the ribbon is minimised or
// restored.
constexpr UINT XTPWM_RIBBONMINIMIZECHANGED = 0x286D;

// The quick access customize button. It and the more button below are drawn
// by the ribbon painter; the menus they open are not built yet.
class CXTPRibbonBarControlQuickAccessPopup : public CXTPControlPopup {
 public:
  CXTPRibbonBarControlQuickAccessPopup();
  void Draw(CDC* pDC) override;
};

// A caption button the ribbon puts in its own caption when the frame is
// themed without composition; the frame painter draws it.
class CXTPRibbonBarControlCaptionButton : public CXTPCommandBarsFrameHook::CControlCaptionButton {
 public:
  CXTPRibbonBarControlCaptionButton(CXTPCommandBarsFrameHook* pFrame, int nId);
  void Draw(CDC* pDC) override;
};

class CXTPRibbonBar : public CXTPMenuBar, public CXTPRibbonScrollableBar {
  DECLARE_DYNCREATE(CXTPRibbonBar)

 public:
  // The button that collects the quick access controls that do not fit.
  class CControlQuickAccessMorePopup : public CXTPControlPopup {
   public:
    CControlQuickAccessMorePopup();
    void Draw(CDC* pDC) override;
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
  void Reset(BOOL bShowWarningMessage) override;
  BOOL IsResettable() const override { return TRUE; }
  void DoPropExchange(CXTPPropExchange* pPX) override;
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
};
