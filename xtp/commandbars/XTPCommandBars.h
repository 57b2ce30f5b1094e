// The manager of one site window's command bars: the customize state, the
// options, the actions and the objects every bar shares.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBar;
class CXTPCommandBars;
class CXTPCommandBarKeyboardTip;
class CXTPCommandBarsContextMenus;
class CXTPCommandBarsFrameHook;
class CXTPCommandBarsOptions;
class CXTPControl;
class CXTPControlAction;
class CXTPControlActions;
class CXTPControls;
class CXTPCustomizeDragSource;
class CXTPDockLayoutState;
class CXTPDockBar;
class CXTPImageManager;
class CXTPMenuBar;
class CXTPMouseManager;
class CXTPPaintManager;
class CXTPPopupBar;
class CXTPPropExchange;
class CXTPShortcutManager;
class CXTPToolBar;
class CXTPToolTipContext;
struct XTPLayoutExchangeParams;

// The process-wide paint manager, an Office 2000 theme made on first use.
CXTPPaintManager* XTPPaintManager();

// Bars held with one reference each.
class CXTPCommandBarList : public CCmdTarget {
 public:
  explicit CXTPCommandBarList(CXTPCommandBars* pCommandBars) : m_pCommandBars(pCommandBars) {}
  ~CXTPCommandBarList() override;

  // Takes over the caller's reference.
  virtual CXTPCommandBar* Add(CXTPCommandBar* pCommandBar);

  BOOL Lookup(CXTPCommandBar* pCommandBar) const;
  CXTPCommandBar* FindCommandBar(UINT nBarID) const;
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_arrBars.GetSize()); }
  CXTPCommandBar* GetAt(int nIndex) const { return m_arrBars[nIndex]; }

  CXTPCommandBars* m_pCommandBars;  // not owned
  CArray<CXTPCommandBar*, CXTPCommandBar*> m_arrBars;
};

// The site's context menus: a popup bar added here is marked as one.
class CXTPCommandBarsContextMenus : public CXTPCommandBarList {
 public:
  explicit CXTPCommandBarsContextMenus(CXTPCommandBars* pCommandBars)
      : CXTPCommandBarList(pCommandBars) {}
  CXTPCommandBar* Add(CXTPCommandBar* pCommandBar) override;
};

class CXTPCommandBars : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPCommandBars)

 public:
  CXTPCommandBars();
  ~CXTPCommandBars() override;

  // Customize is available when the site handles the customize command.
  void SetSite(CWnd* pSite);
  // TRUE makes and attaches the frame hook, FALSE deletes it; the site is
  // re-laid out either way.
  void EnableFrameTheme(BOOL bEnable = TRUE);
  CXTPCommandBarsFrameHook* GetFrameHook() const { return m_pFrameHook; }

  // --- Docking -----------------------------------------------------------------------
  // The four dock bars as children of the site; raises the framework's
  // resource exception when a window cannot be made.
  void CreateDockBars();
  // The dock bar of position 0 to 3, else none.
  CXTPDockBar* GetDockBar(int nPosition) const;
  // A user toolbar, of the site's kind when it supplies one to 0x2861;
  // docked at the top, or floating for a tear-off bar. None when its window
  // cannot be made.
  virtual CXTPToolBar* AddCustomBar(LPCTSTR lpszCaption, UINT nID, BOOL bTearOff = FALSE);
  virtual CXTPToolBar* AddToolBar(LPCTSTR lpszCaption, UINT nID, BOOL bFloating = FALSE);
  // Takes the bar over with its window made at the position; none when the
  // window cannot be made (the bar is released).
  CXTPToolBar* Add(CXTPToolBar* pToolBar, LPCTSTR lpszCaption, int nPosition);
  // The dock bar under a screen point widened by 20 pixels, the current one
  // first.
  CXTPDockBar* CanDock(CPoint pt, CXTPDockBar* pCurrent = nullptr) const;
  // FALSE without a dock bar or when the bar's window refuses docking.
  BOOL DockCommandBar(CXTPToolBar* pBar, LPCRECT lpRect, CXTPDockBar* pDockBar);
  BOOL FloatCommandBar(CXTPToolBar* pBar);

  // The toolbars, the menu bar among them.
  int GetCount() const { return static_cast<int>(m_arrBars.GetSize()); }
  CXTPToolBar* GetAt(int nIndex) const;
  // Hides a listed bar, takes it off its dock bar and out of the list and
  // releases it; nothing for a bar not listed.
  void Remove(CXTPToolBar* pToolBar);
  // Every bar as Remove does, with one re-layout at the end.
  void RemoveAll();
  // The first bar with the id; null when none.
  CXTPToolBar* GetToolBar(UINT nID) const;
  // Hides every toolbar for the moment (each remembers whether it was
  // shown) with the shortcuts off, or brings them back; nothing when
  // unchanged.
  void HideCommandBars(BOOL bHide);
  BOOL IsCommandBarsHidden() const { return m_bHideCommandBars; }

  // --- The site's rebar (child 0xE804) -----------------------------------------------
  // The toolbar as a band of the site's rebar; nothing without one.
  virtual void AddToReBar(CXTPToolBar* pToolBar);
  // Deletes the toolbar's band from the site's rebar, when it has one.
  virtual void RemoveFromReBar(CXTPToolBar* pToolBar);

  // --- The toolbars' context menu ----------------------------------------------------
  // Outside customize mode: the toolbars popup, given to the site by
  // 0x285C (wParam the bar) to fill, shown modally at the screen point
  // when it has controls.
  virtual void ShowToolBarsContextMenu(CXTPCommandBar* pCommandBar, int x, int y);
  // A new popup bar (one reference) holding the toolbars list control.
  virtual CXTPPopupBar* CreateToolBarsPopup();
  // Copies of the controls a docked toolbar's row hides for lack of room.
  void AddHiddenControls(CXTPToolBar* pToolBar, CXTPPopupBar* pPopup);
  // A customize sub-menu per bar of the toolbar's row, then the customize
  // button when the site offers customization.
  void AddCustomizeMenu(CXTPToolBar* pToolBar, CXTPPopupBar* pPopup);

  // The thread's mouse manager, bound on first use.
  CXTPMouseManager* GetMouseManager();
  // Ends the tracking of every open bar of the thread.
  virtual void ClosePopups();
  // Every bar's SetTrackingMode reports here.
  virtual void OnTrackingModeChanged(CXTPCommandBar* pCommandBar, int bMode);

  // --- Menu tracking and keyboard access --------------------------------------------
  // Shows the popup modally as a context menu. With TPM_RETURNCMD the
  // chosen command (0 when none), else 1; 0 when it cannot open.
  static int TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y,
                            CWnd* pWnd = nullptr, LPCRECT rcExclude = nullptr,
                            CWnd* pWndOwner = nullptr);
  // The thread's messages while the popup tracks. A WM_QUIT ends the loop
  // and is posted again.
  static void PumpMessage(CXTPCommandBar* pPopup);
  // Customize mode keeps the cues shown; nothing changes unless cues are
  // shown only while the keyboard is used.
  void SetKeyboardCuesShown(BOOL bShow);
  // The site's messages before they are dispatched; TRUE: consumed.
  virtual BOOL PreTranslateFrameMessage(MSG* pMsg);
  // Alt + key: the mnemonic of the menu bar or a toolbar.
  virtual BOOL OnFrameAccel(UINT chAccel);
  CXTPControl* FindMnemonicControl(CXTPCommandBar* pCommandBar, UINT chAccel, BOOL& bAmbiguous);
  // The next control a mnemonic may answer from; with "KeyboardCuesUse"
  // bit 0x1 the walk goes on in the next visible toolbar, whose controls
  // pControls then names.
  CXTPControl* GetNextMnemonicControl(CXTPControls*& pControls, int nIndex);
  // Direction 0 enters the toolbar, +1 and -1 the next or previous visible
  // one; FALSE when there is no other.
  BOOL ActivateNextBar(CXTPToolBar* pCommandBar, int nDirection);
  // The next bar shown with a window of some size, walking round; -1
  // without bars.
  int GetNextVisibleBar(int nIndex, int nDirection) const;
  int IndexOf(const CXTPCommandBar* pCommandBar) const;
  // The first toolbar of bar id 1 when it is a menu bar (the ribbon is one).
  CXTPMenuBar* GetMenuBar() const;

  // --- Keyboard tips -------------------------------------------------------------------
  // Keyboard tips of the bar at the level; with the options' keyboard-tips
  // flag clear only the shown ones go.
  void ShowKeyboardTips(CXTPCommandBar* pCommandBar, int nLevel = 1);
  void HideKeyboardTips();
  // The tips' level when the bar shows them, else 0.
  int GetKeyboardTipsLevel(const CXTPCommandBar* pCommandBar) const;
  void CreateKeyboardTips(CXTPCommandBar* pCommandBar);

  // Re-lays out the site: a frame at its next idle time (bDelay) or now;
  // another window by WM_SIZE.
  virtual void RecalcFrameLayout(BOOL bDelay = FALSE);
  void RedrawCommandBars();
  void UpdateCommandBars();
  // System colours, settings or the theme changed.
  void OnSettingsChanged();
  // The site's messages before it handles them; TRUE stops the message.
  BOOL OnFrameWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

  // Whether the input desktop is another than "Default" (a locked
  // workstation); tests replace it (null restores the system's).
  typedef BOOL (*PFNISOTHERINPUTDESKTOP)();
  static void SetInputDesktopTest(PFNISOTHERINPUTDESKTOP pfnTest);
  static BOOL IsOtherInputDesktop();

  CXTPPaintManager* GetPaintManager() const;
  CXTPImageManager* GetImageManager() const;
  CXTPToolTipContext* GetToolTipContext() const { return m_pToolTipContext; }
  CXTPShortcutManager* GetShortcutManager() const { return m_pShortcutManager; }
  CXTPControlActions* GetActions() const { return m_pActions; }
  CXTPCommandBarsOptions* GetOptions() const { return m_pOptions; }
  CXTPCommandBarsContextMenus* GetContextMenus() const { return m_pContextMenus; }
  CWnd* GetSite() const { return m_pFrame; }

  // The action of the id, made when missing.
  CXTPControlAction* EnsureAction(int nId);
  // Whether controls added to the bars get an action of their id made.
  void EnableActions(BOOL bEnableActions = TRUE) { m_bEnableActions = bEnableActions; }
  BOOL IsActionsEnabled() const { return m_bEnableActions; }

  void SetCustomizeMode(BOOL bMode);
  BOOL IsCustomizeMode() const { return m_bCustomizeMode; }
  BOOL IsCustomizeAvail() const { return m_bCustomizeAvail; }
  // Takes a reference on the control and drops the previous one; the site
  // hears of every change (0x2857).
  void SetDragControl(CXTPControl* pControl);
  CXTPControl* GetDragControl() const { return m_pDragSelected; }
  // Any object selected for dragging (a control, or a ribbon group); a
  // control goes through SetDragControl, any other object replaces it and
  // is announced to the site the same way.
  void SetDragObject(CCmdTarget* pObject);
  CCmdTarget* GetDragObject() const;

  // Personalised menus: hidden until used.
  virtual BOOL IsCommandHidden(UINT nId);
  virtual BOOL IsControlHidden(CXTPControl* pControl);
  void SetCommandUsed(UINT nId);
  // The resource id of the active MDI child's template; 0 without an MDI
  // site.
  virtual UINT GetActiveDocTemplate();

  // The user options in the profile section "<name>-Options"; a name whose
  // section would pass 255 characters is refused.
  BOOL SaveOptions(LPCTSTR lpszProfileName);
  BOOL LoadOptions(LPCTSTR lpszProfileName);

  // --- Layout persistence -------------------------------------------------------------
  // The placement of the toolbars, the dock rows and, when customisation is
  // available, the customised bars under the profile name. A name that
  // makes a section name longer than 255 characters is refused: nothing is
  // written or read.
  BOOL SaveBarState(LPCTSTR lpszProfileName);
  BOOL LoadBarState(LPCTSTR lpszProfileName, BOOL bSilent = FALSE);
  void GetDockState(CXTPDockLayoutState& state);
  void SetDockState(CXTPDockLayoutState& state);
  void SaveDockBarRows(LPCTSTR lpszProfileName);
  void LoadDockBarRows(LPCTSTR lpszProfileName);
  // The hidden file of a long stream: the profile name with every character
  // a file name may not hold made "_". TRUE.
  BOOL GetControlsFileName(CString& strFileName, LPCTSTR lpszProfileName);
  // Reads one stream and, when it reads whole, applies it.
  void LoadControlsStream(CMemFile& file, XTPLayoutExchangeParams* pParam);
  virtual BOOL WriteBarList(CXTPPropExchange* pPX, CXTPCommandBarList* pCommandBarList);
  virtual BOOL ReadBarList(CXTPPropExchange* pPX, CXTPCommandBarList* pCommandBarList);
  virtual void GenerateCommandBarList(CXTPCommandBarList* pCommandBarList,
                                      XTPLayoutExchangeParams* pParam);
  virtual void RestoreCommandBarList(CXTPCommandBarList* pCommandBarList, BOOL bSilent = FALSE);

  BOOL IsKeyboardCuesVisible() const { return m_bKeyboardCuesVisible; }
  BOOL IsLayoutRTL() const { return m_bRightToLeft; }

  // Menus in upper case, and controls movable on every bar; neither is stored.
  BOOL m_bUpperCaseMenus = FALSE;
  BOOL m_bAllControlsMovable = FALSE;

  BOOL m_bIgnoreShiftMenuKey = FALSE;
  BOOL m_bDesignerMode = FALSE;
  CArray<CXTPCommandBarKeyboardTip*, CXTPCommandBarKeyboardTip*> m_keyboardTips;  // owned
  CXTPCommandBar* m_pKeyboardTipsBar = nullptr;  // not owned
  int m_nKeyboardTipsLevel = 0;
  int m_nKeyboardTipsTyped = 0;
  CXTPCustomizeDragSource* m_pDragSource = nullptr;  // owned
  CXTPPaintManager* m_pPaintManager = nullptr;       // one reference
  CXTPImageManager* m_pImageManager = nullptr;       // one reference
  CXTPControl* m_pDragSelected = nullptr;            // one reference
  CCmdTarget* m_pDragObject = nullptr;               // one reference; not a control
  UINT m_nDefaultMenuID = 0;
  BOOL m_bCustomizeMode = FALSE;
  BOOL m_bCustomizeAvail = FALSE;
  CXTPCommandBarsOptions* m_pOptions = nullptr;  // one reference
  CXTPCommandBarsContextMenus* m_pContextMenus = nullptr;  // one reference
  CArray<CXTPToolBar*, CXTPToolBar*> m_arrBars;  // one reference each
  CXTPDockBar* m_pDocks[4] = {};                 // owned
  CWnd* m_pFrame = nullptr;                      // not owned
  CXTPToolTipContext* m_pToolTipContext = nullptr;  // one reference
  CXTPMouseManager* m_pMouseManager = nullptr;      // not owned
  BOOL m_bKeyboardCuesVisible = TRUE;
  CXTPShortcutManager* m_pShortcutManager = nullptr;  // one reference
  UINT m_nIDHelpTracking = 0;
  CXTPControlActions* m_pActions = nullptr;  // one reference
  CXTPCommandBarsFrameHook* m_pFrameHook = nullptr;  // owned
  BOOL m_bRecalcLayout = FALSE;  // layout lock
  BOOL m_bUseKeyboardCues = FALSE;
  // What the keyboard is doing in the bars; the ribbon sets 3 for its tips.
  int m_nKeyboardState = 0;
  BOOL m_bRightToLeft = FALSE;
  BOOL m_bHideCommandBars = FALSE;
  BOOL m_bEnableActions = FALSE;

 private:
  // 0x2857 to the site: the object selected for dragging changed.
  void NotifyDragObjectChanged();
};
