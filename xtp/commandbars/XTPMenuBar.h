// The toolbar that replaces the site window's native menu: it follows the
// MDI frame it sits on (one set of controls per document menu, the
// maximised child's system menu and buttons) and turns Alt into keyboard
// access to the bar.
#pragma once

#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"

class CXTPMenuBarMDIMenus;

// Bar flags the menu bar reads.
enum XTPMenuBarFlags {
  xtpFlagHideMinimizeBox = 0x100,
  xtpFlagHideMaximizeBox = 0x200,
  xtpFlagIgnoreSetMenuMessage = 0x400,
  xtpFlagHideClose = 0x1000,
  xtpFlagAddMDISysPopup = 0x2000,
};

// Posted to the bar after an MDI operation: the child controls follow.
constexpr UINT_PTR XTP_TID_MDI_CHILD = 12223;
// Sent to an MDI child to ask for the icon of its system-menu popup.
constexpr UINT XTPWM_GETMDICHILDICON = 0x2860;

class CXTPMenuBar : public CXTPToolBar {
  DECLARE_SERIAL(CXTPMenuBar)

 public:
  // The maximised child's minimise, restore and close buttons.
  class CControlMDIButton : public CXTPControlButton {
   public:
    CControlMDIButton();
    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    // The system command goes to the active child.
    void OnExecute() override;
  };

  // The maximised child's icon, opening its system menu.
  class CControlMDISysMenuPopup : public CXTPControlPopup {
   public:
    // The system menu's popup bar: not a context menu.
    class CXTPSysMenuPopupBar : public CXTPPopupBar {};

    CControlMDISysMenuPopup();
    ~CControlMDISysMenuPopup() override;
    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    // Icon and popup controls from the child and its system menu.
    void SetMDISysMenu(HWND hWndChild, HMENU hSysMenu);

    HICON m_hIcon = nullptr;     // owned, 16 by 16
    HMENU m_hSysMenu = nullptr;  // not owned
  };

  CXTPMenuBar();
  ~CXTPMenuBar() override;

  // Builds the controls from the menu resource (none: only attaches the
  // bar to its site).
  BOOL LoadMenuBar(UINT nIDResource);
  // The active child of the site's MDI client; none without an MDI frame.
  HWND GetActiveMdiChild(BOOL* pbMaximized = nullptr) const;
  // The system-menu popup and the three buttons, as the active child is;
  // called whenever the active child may have changed.
  virtual void UpdateMdiChildControls();
  // Shows the controls kept for the menu id, storing the shown ones first.
  void SwitchMDIMenu(UINT nIDResource, CMenu* pMenu = nullptr);
  // The controls shown for the site's menu, shared with the MDI menus.
  CXTPMenuBarMDIMenus* GetMDIMenus() const { return m_pMDIMenus; }
  UINT GetCurrentMenuResource() const { return m_nIDResourceCurrent; }
  UINT GetDefaultMenuResource() const { return m_nIDResource; }
  HMENU GetSiteMenu() const { return m_hMenuSite; }

  void Reset(BOOL bShowWarningMessage) override;
  BOOL IsResettable() const override;
  void Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive = FALSE) override;
  int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                    LRESULT& lResult) override;
  // The toolbar record, the menu id and the changed MDI menus.
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // The MDI menus' controls are walked after the bar's.
  void GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                              XTPLayoutExchangeParams* pParam) override;
  void RestoreCommandBarList(CXTPCommandBarList* pCommandBarList) override;

  BOOL m_bMdiApp = FALSE;
  HWND m_hWndActiveChild = nullptr;  // hooked
  HMENU m_hMenuSite = nullptr;       // taken from the site
  UINT m_nIDResource = 0;
  UINT m_nIDResourceCurrent = 0;
  CXTPMenuBarMDIMenus* m_pMDIMenus = nullptr;  // one reference
  BOOL m_bResetMenus = FALSE;
  // Saving switched the controls back to the bar's own menu.
  BOOL m_bMenuSwitched = FALSE;

 protected:
  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

  // Hooks the active child unless it shows an active document object (a
  // derived bar's reset re-hooks it too).
  void RefreshActiveChild();

 private:
  // Hooks the site (and its MDI client), loads the system-command icons and
  // takes the site's menu.
  void AttachToSite();
  HWND GetMDIClient() const;
  void ReturnSiteMenu();
  // The bar's controls collection becomes pControls (one reference taken).
  void ShowControls(CXTPControls* pControls);
  // Takes the special MDI controls out: they are made again on demand.
  void RemoveMdiChildControls();
  LRESULT OnSetMenu(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
  BOOL OnAltAlone();
};
