// The ribbon's full-window "File" page: a command bar over the site below
// the ribbon's caption and tabs, with a menu column of commands and tabs
// on the left and the active tab's page window to its right. The ribbon's
// system button opens it in place of a popup menu.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPCommandBar.h"

class CXTPRibbonBackstageCommand;
class CXTPRibbonBackstagePaintManager;
class CXTPRibbonBackstageTab;
class CXTPRibbonBar;
class CXTPRibbonControlSystemButton;

// The notification code a newly active item sends its site.
constexpr UINT XTP_BACKSTAGE_NOTIFY_ACTIVATE = 0x1100;

class CXTPRibbonBackstageView : public CXTPCommandBar {
  DECLARE_DYNCREATE(CXTPRibbonBackstageView)

 public:
  CXTPRibbonBackstageView();
  ~CXTPRibbonBackstageView() override;

  // --- Bar operations ------------------------------------------------------------
  // Escape in a multi-line edit closes the view; keyboard and mouse
  // messages then go through the dialog manager for the shown page.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // FALSE when the mode is already set or there is no window; leaving the
  // mode destroys the window.
  BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
  // Opens the view for the ribbon's system button; FALSE for any other.
  BOOL Popup(CXTPControl* pControl, BOOL bSelectFirst) override;
  CXTPCommandBar* Clone(BOOL bRecursive = FALSE) override;
  virtual void Close();
  // The site's window and the thread's keyboard while the view is open.
  int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                    LRESULT& lResult) override;

  // --- Items ----------------------------------------------------------------------
  CXTPRibbonBackstageCommand* AddCommand(UINT nID);
  CXTPRibbonBackstageTab* AddTab(CWnd* pWnd, UINT nID);
  // -1 for none or an item of another bar.
  int GetControlIndex(CXTPControl* pControl) const;
  // The active tab's page when it is a window.
  CWnd* GetActivePage() const;
  void SetActiveTab(CXTPControl* pControl);
  void SetFocusedControl(CXTPControl* pControl);
  // Closes the view, then runs the item.
  void ExecuteCommand(CXTPControl* pControl);
  void RecalcLayout();

  // --- What the painters read ------------------------------------------------------
  CXTPRibbonBackstagePaintManager* GetBackstagePaintManager() const {
    return m_pBackstagePaintManager;
  }
  // Takes the painter over; the old one is deleted. Null is refused.
  void SetBackstagePaintManager(CXTPRibbonBackstagePaintManager* pPaintManager);
  int GetMenuWidth() const { return m_nMenuWidth; }
  CFont* GetCommandFont() { return &m_fntCommand; }
  CFont* GetTabFont() { return &m_fntTab; }
  CXTPControl* GetActiveControl() const { return m_pActiveControl; }
  CXTPControl* GetHighlightedControl() const { return m_pHighlightedControl; }
  CXTPControl* GetFocusedControl() const { return m_pFocusedControl; }
  CXTPRibbonControlSystemButton* GetSystemButton() const { return m_pSystemButton; }
  // The site's children the view hid when it opened.
  const CArray<HWND, HWND>& GetHiddenWindows() const { return m_arrChildWindows; }

  static BOOL IsCommand(const CXTPControl* pControl);
  static CXTPRibbonBackstageTab* AsTab(CXTPControl* pControl);

 protected:
  void ShowBackstageView();
  CXTPRibbonBar* GetRibbonBar() const;
  void PaintView(CDC* pDC);

  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnCancel();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  int m_nMenuWidth = 0;
  CFont m_fntCommand;
  CFont m_fntTab;
  CXTPRibbonBackstagePaintManager* m_pBackstagePaintManager = nullptr;  // owned
  CXTPRibbonControlSystemButton* m_pSystemButton = nullptr;             // not owned
  CXTPControl* m_pActiveControl = nullptr;                              // not owned
  CXTPControl* m_pHighlightedControl = nullptr;                         // not owned
  CXTPControl* m_pFocusedControl = nullptr;                             // not owned
  CArray<HWND, HWND> m_arrChildWindows;

 private:
  // The enabled item under a client point, or none.
  CXTPControl* HitTestEnabled(CPoint point) const;
  void SetHighlighted(CXTPControl* pControl);
};
