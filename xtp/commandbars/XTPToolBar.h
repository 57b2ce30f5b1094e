// The toolbar the manager lists (the menu bar is one too). Here only what the
// manager's list needs: a bar with a visible flag; toolbars grow their
// windows, docking and layout in place.
#pragma once

#include "xtp/commandbars/XTPCommandBar.h"

class CXTPDockBar;
class CXTPDockContext;

// Sent to the site when a bar was reset (lParam the bar).
constexpr UINT XTPWM_TOOLBARRESET = 0x2864;

class CXTPToolBar : public CXTPCommandBar {
  DECLARE_DYNCREATE(CXTPToolBar)

 public:
  CXTPToolBar();
  ~CXTPToolBar() override;

  BOOL IsVisible() const override { return m_bVisible; }
  // Shows or hides the window and keeps the flag.
  void SetVisible(BOOL bVisible) override;
  // Back to the default controls; with bShowWarningMessage the user is
  // asked first (string 9173).
  virtual void Reset(BOOL bShowWarningMessage);
  // Customizable, and changed from the default controls or without them.
  virtual BOOL IsResettable() const;
  // The reset question, owned by the site; TRUE for OK.
  BOOL ConfirmReset();

  // --- Docking ------------------------------------------------------------------
  // Docks the bar at position 0 to 3 or floats it (4) on the manager's site.
  BOOL CreateBarWindow(DWORD dwPosition) override;
  // The window, or an existing one turned into a floating popup owned by
  // the parent or a docked child; FALSE when it cannot be made.
  virtual BOOL CreateToolBarWindow(CWnd* pParentWnd, BOOL bFloating);
  // The size in a dock row (nWidth: the row's thickness when committing)
  // and the size floating.
  virtual CSize CalcDockingLayout(int nLength, DWORD dwMode, int nWidth = 0);
  virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);

  CXTPDockBar* m_pDockBar = nullptr;           // not owned; none while floating
  CXTPDockContext* m_pDockContext = nullptr;  // owned

  // What the themed frame asks of a ribbon bar among the toolbars: whether
  // its ribbon part is shown and the height of the caption it draws.
  virtual BOOL IsRibbonShown() const { return TRUE; }
  virtual int GetCaptionHeight() const { return 0; }

  BOOL m_bVisible = TRUE;
  BOOL m_bBuiltIn = TRUE;
  BOOL m_bTearOff = FALSE;
  BOOL m_bContextMenuPresent = TRUE;
  BOOL m_bTemporary = FALSE;
  BOOL m_bShowExpandButton = TRUE;
};
