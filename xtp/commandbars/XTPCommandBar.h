// The base of every command bar: its controls, its place among its parent
// bars, the objects it resolves through them, and its window: tracking,
// selection, mouse routing, painting through its animation object and the
// idle update of its controls' command states.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPAccessible.h"
#include "xtp/common/XTPHookManager.h"

class CXTPCommandBarAnimation;
class CXTPCommandBarKeyboardTip;
class CXTPCommandBarList;
class CXTPCommandBars;
class CXTPControls;
class CXTPCustomizeDragSource;
class CXTPImageManager;
class CXTPPaintManager;
class CXTPPropExchange;
class CXTPToolTipContext;
struct XTPLayoutExchangeParams;

enum XTPBarType {
  xtpBarTypeMenuBar = 0,
  xtpBarTypeNormal = 1,
  xtpBarTypePopup = 2,
  xtpBarTypeRibbon = 3,
};

enum XTPBarPosition {
  xtpBarTop = 0,
  xtpBarBottom = 1,
  xtpBarLeft = 2,
  xtpBarRight = 3,
  xtpBarFloating = 4,
  xtpBarPopup = 5,
  xtpBarListBox = 6,
  xtpBarNone = 7,
};

// Left and right docked bars.
inline BOOL XTPIsVerticalBarPosition(int nPosition) {
  return nPosition == xtpBarLeft || nPosition == xtpBarRight;
}
// Bars whose controls run along the vertical: left, right and popup.
inline BOOL XTPIsVerticalLayoutBarPosition(int nPosition) {
  return XTPIsVerticalBarPosition(nPosition) || nPosition == xtpBarPopup;
}

// Work the next idle update does.
enum XTPBarIdleFlags {
  xtpIdleLayout = 0x1,
  xtpIdleRedraw = 0x2,
};

// Tracking modes.
enum XTPBarTrackingMode {
  xtpTrackingNone = 0,
  xtpTrackingKeyboard = 1,  // keyboard or menu mode
  xtpTrackingPopup = 2,     // with a popup opened
};

// Selection methods of SetSelected.
enum XTPSelectionMethod {
  xtpSelectByMouse = 0,
  xtpSelectByKeyboard = 1,
  xtpSelectKeyboardNext = 2,
  xtpSelectKeyboardPrevious = 3,
};

// Codes of ProcessSpecialKey.
enum XTPSpecialKey {
  xtpKeyNext = 0,
  xtpKeyPrev = 1,
  xtpKeyBack = 2,     // close the open popup, or a row up in a popup toolbar
  xtpKeyPopup = 3,    // open the selected popup, or a row down
  xtpKeyEscape = 4,
  xtpKeyReturn = 5,
  xtpKeyHome = 6,
  xtpKeyEnd = 7,
  xtpKeyLeft = 8,     // previous in a horizontal bar
  xtpKeyRight = 9,    // next in a horizontal bar
  xtpKeySpace = 10,
};

// Bar window timers.
constexpr UINT_PTR XTP_TID_HOVER = 112223;
constexpr UINT_PTR XTP_TID_EXPANDED_POPUP = 112224;
constexpr UINT_PTR XTP_TID_SHOWKEYBOARDTIPS = 52426;
constexpr UINT_PTR XTP_TID_ANIMATION = 707907;

class CXTPCommandBar : public CWnd,
                       public CXTPHookManagerHookAble,
                       public CXTPAccessible {
  DECLARE_SERIAL(CXTPCommandBar)

 public:
  // The command-state object of the idle update: routes a control's id and
  // writes what the update handlers answer into the control.
  class CCommandBarCmdUI : public CCmdUI {
   public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR lpszText) override;

    CXTPControl* m_pControl = nullptr;  // not owned
    BOOL m_bCheckChanged = FALSE;
  };

  CXTPCommandBar();
  ~CXTPCommandBar() override;

  // --- Virtual operations, in slot order ---------------------------------------
  virtual void DelayRedraw() { m_nIdleFlags |= xtpIdleRedraw; }
  // FALSE when nothing changed (already tracking, or the same mode).
  virtual BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE);
  // Builds controls from a Windows menu.
  virtual BOOL LoadMenu(CMenu* pMenu, BOOL bRemoveControls = TRUE);
  // Without a window nothing is selected.
  virtual BOOL SetSelected(int nSelected, int nMethod = 0);
  virtual CSize GetIconSize(BOOL bLarge = TRUE) const;
  virtual CSize GetButtonSize() const;
  // Popup bars open their window.
  virtual BOOL Popup(CXTPControl* /*pControl*/, BOOL /*bKeyboard*/) { return FALSE; }
  virtual void SetVisible(BOOL /*bVisible*/) {}
  virtual BOOL IsVisible() const { return FALSE; }
  // Toolbars create their window.
  virtual BOOL CreateBarWindow(DWORD /*dwStyle*/) { return FALSE; }
  // The customize drag over the bar (points in client coordinates): the
  // drop effect, 0 when refused, -1 accepted with no effect of its own.
  virtual int OnCustomizeDragEnter(CXTPControl* pDataObject, CPoint point);
  virtual void OnCustomizeDragLeave();
  virtual int OnCustomizeDragOver(CXTPControl* pDataObject, CPoint point);
  // Inserts a copy of the dragged control at the drop point; the effect
  // becomes 5 for a drop on its own place, 0 when no copy can be made.
  virtual void OnCustomizeDrop(CXTPControl* pDataObject, int& dropEffect, CPoint ptDrop,
                               CPoint ptDrag);
  virtual BOOL IsCustomizable() const { return m_bCustomizable; }
  virtual void OnRecalcLayout() {}
  virtual void OnTrackLost() { SetTrackingMode(FALSE, TRUE, FALSE); }
  virtual void ResetSelection() { SetSelected(-1, xtpSelectByMouse); }
  // Tells the site, follows the help id and shows the status text.
  virtual void OnControlSelected(BOOL bSelected, CXTPControl* pControl);
  virtual CXTPCommandBar* GetParentCommandBar() const { return nullptr; }
  virtual BOOL IsDialogBar() const { return FALSE; }
  virtual BOOL IsRibbonBar() const { return FALSE; }
  virtual BOOL IsPopupBar() const { return FALSE; }
  virtual BOOL IsKeyboardCuesVisible() const;
  // While the redraw lock is held only the redraw-pending bit is set.
  virtual void Redraw(LPCRECT lpRect = nullptr, BOOL bAnimate = TRUE);
  // Fill, gripper, separators, controls and the customize marks.
  virtual void DrawCommandBar(CDC* pDC, CRect rcClipBox);
  virtual void EnsureVisible(CXTPControl* /*pControl*/) {}
  virtual CRect GetBorders();
  virtual void FillCommandBar(CDC* pDC);
  // Bars that let menu items grow wider than their text answer TRUE.
  virtual BOOL IsAllowWideItems() const { return FALSE; }
  // The tips of the controls, and of the other toolbars for a top bar.
  virtual void CreateKeyboardTips();
  // A tip's letters were typed.
  virtual void OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip);
  // 0 not handled, 1 handled (eaten), 2 let the key through.
  virtual int OnHookKeyDown(UINT nChar, LPARAM lParam);
  // TRUE when the key was used; the codes are XTPSpecialKey's.
  virtual BOOL ProcessSpecialKey(int nCode);
  virtual void OnControlsChanged();
  virtual void Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive = FALSE);
  // A popup with a window region answers for the region alone.
  virtual BOOL PtInWindow(CPoint ptScreen) const;
  // The manager takes the bar away.
  virtual void OnRemoved();
  virtual int IsControlEnabled(const CXTPControl* /*pControl*/) const { return -1; }
  // Where a control dropped at the point goes: the index of the control it
  // lands by (-1 none), after it or before, and the insertion marker.
  virtual void FindDropIndex(CXTPControl* pDataObject, CPoint point, CRect& rcMarker,
                             int& nDropIndex, BOOL& bDropAfter);
  virtual LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnAccelKey(UINT /*nKey*/) { return FALSE; }
  // A typed character while the bar's keyboard tips are shown: narrows
  // them, completes one, or beeps.
  virtual void FilterKeyboardTips(UINT nChar);
  virtual void OnChildRButtonUp(CXTPCommandBar* /*pChild*/, CPoint /*pt*/) {}
  virtual CXTPCommandBar* Clone(BOOL bRecursive = FALSE);
  // The bar's saved record (its controls' in the section "Controls").
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // Whether the record of the bar's own class has exchanged "Customizable"
  // through pPX already, as a key that the bar record then leaves alone.
  virtual BOOL HoldsCustomizableKey(CXTPPropExchange* /*pPX*/) const { return FALSE; }
  // Saving a layout: the bar once, then the popup bars its controls open;
  // popup bars without an id of their own are numbered from nID on.
  virtual void GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                                      XTPLayoutExchangeParams* pParam);
  // Loading a layout: the controls link the loaded bars named by id.
  virtual void RestoreCommandBarList(CXTPCommandBarList* pCommandBarList);
  // How the mouse manager takes a point over the bar: -2 never as this
  // bar's (a dialog bar's child window keeps its clicks), else as usual.
  virtual int HitTestTracking(CPoint /*ptScreen*/) const { return 0; }
  // The wheel the manager offers a ribbon menu bar; TRUE when taken.
  virtual BOOL OnTabsMouseWheel(BOOL /*bForward*/) { return FALSE; }

  // --- Framework and hook operations ------------------------------------------------
  void OnFinalRelease() override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // Key-downs and wheel turns of a tracking bar from the thread's
  // keyboard manager.
  int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                    LRESULT& lResult) override;
  CCmdTarget* GetAccessible() override { return this; }

  // --- Accessibility ----------------------------------------------------------------------
  HRESULT GetAccessibleParent(IDispatch** ppdispParent) override;
  HRESULT GetAccessibleChildCount(long* pcountChildren) override;
  HRESULT GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild) override;
  HRESULT GetAccessibleName(VARIANT varChild, BSTR* pszName) override;
  HRESULT GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT GetAccessibleFocus(VARIANT* pvarChild) override;
  HRESULT GetAccessibleSelection(VARIANT* pvarChildren) override;
  HRESULT AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                             VARIANT varChild) override;
  HRESULT AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

  // --- Window, tracking and selection ---------------------------------------------------
  int GetTrackingMode() const { return m_bTracking; }
  BOOL IsTrackingMode() const { return m_bTracking != 0; }
  int GetSelected() const { return m_nSelected; }
  int GetOpenPopup() const { return m_nPopuped; }
  // Opens the control's popup (closing the open one); -1 closes.
  BOOL SetOpenPopup(int nPopuped, BOOL bKeyboard = FALSE);
  BOOL IsMouseLocked() const;
  // The control holds the thread's mouse lock for this bar.
  void LockMouse(CXTPControl* pControl);
  BOOL IsDwmEnabled() const;
  void RedrawParents();
  // The bar's own mnemonic search while it tracks: the index, or -1.
  int FindAccel(UINT chAccel, BOOL& bAmbiguous);
  void HideKeyboardTips();
  CXTPCommandBarAnimation* GetAnimation() const { return m_pAnimation; }
  // The customize insertion marker, when the bar shows one.
  void DrawDropMarker(CDC* pDC);

  // --- Keyboard tips ----------------------------------------------------------------------
  // The manager's level while it shows this bar's tips, else 0.
  int GetKeyboardTipsLevel() const;

  // --- Command states and status texts ----------------------------------------------------
  void UpdateCommandUI();
  void UpdateDocTemplateControls();
  // The automatic shortcut texts of the visible controls, from the
  // shortcut manager; cleared in context menus unless the options keep them.
  void UpdateShortcuts();
  BOOL SetStatusText(const CString& strText);
  // The help context of the control under a client point.
  LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
  // A control's help id as F1 and help mode see it.
  static UINT GetControlHelpId(CXTPControl* pControl);

  // --- Message handlers ----------------------------------------------------------------------
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnInitialUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnHelpHitTestMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 public:
  // --- Resolution through the parent bars ---------------------------------------
  CXTPCommandBars* GetCommandBars() const;
  CXTPPaintManager* GetPaintManager() const;
  CXTPImageManager* GetImageManager() const;
  CXTPCommandBar* GetRootParent() const;
  // The manager's site; without a manager the root bar's, else its owner or
  // parent window; else none.
  CWnd* GetSite() const;
  // Where commands and command states go.
  CWnd* GetOwnerSite() const;
  // GetSite when it is a frame window.
  CFrameWnd* GetFrameSite() const;
  BOOL IsCustomizeMode() const;
  BOOL IsLayoutRTL() const;

  virtual CSize GetControlIconSize() const;
  BOOL IsTextBelowIcons() const;

  CXTPControls* GetControls() const { return m_pControls; }
  CXTPControl* GetControl(int nIndex) const;
  int GetControlCount() const;
  XTPBarType GetType() const { return m_barType; }
  XTPBarPosition GetPosition() const { return m_barPosition; }
  UINT GetBarID() const { return m_nBarID; }
  CString GetTitle() const { return m_strTitle; }
  // A null text gives an empty title; the bar is redrawn.
  void SetTitle(LPCTSTR lpszTitle);
  XTPButtonStyle GetDefaultButtonStyle() const { return m_buttonStyle; }
  void SetCommandBars(CXTPCommandBars* pCommandBars) { m_pCommandBars = pCommandBars; }
  void SetIconSize(CSize size) { m_szIcons = size; }
  void SetButtonSize(CSize size) { m_szButtons = size; }
  void SetTextBelowIcons(int nTextBelow) { m_nTextBelowIcons = nTextBelow; }
  // The next idle update re-lays the bar out; toolbars re-lay out now.
  virtual void DelayLayout() { m_nIdleFlags |= xtpIdleLayout; }

  // --- Buttons from a toolbar resource, and tooltips -------------------------------------
  // The resource of type 241 (version, icon width and height, count, ids);
  // with bLoadIcons the icons of the same id go to the image manager.
  virtual BOOL LoadToolBar(UINT nIDResource, BOOL bLoadIcons = TRUE);
  // Empties the bar; id 0 makes the next control begin a group. The site
  // sees each creation record before (0x285E) and after (0x285F).
  BOOL SetButtons(const UINT* pButtons, int nCount);
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

  // --- Fields -----------------------------------------------------------------------
  BOOL m_bIgnoreUpdateHandler = FALSE;  // ignore the thread's mouse lock
  BOOL m_bSelectOnHover = TRUE;
  BOOL m_bHideCaret = TRUE;
  int m_nMRUWidth = 32767;
  int m_nSelected = -1;
  int m_nPopuped = -1;
  HWND m_hwndFocus = nullptr;
  UINT m_nBarID = 0;
  int m_bTracking = 0;
  CWnd* m_pSite = nullptr;  // not owned
  DWORD m_nIdleFlags = 0;
  DWORD m_dwFlags = 0;
  DWORD m_dwStyle = 0x400000;  // the gripper
  CString m_strTitle;
  XTPBarType m_barType = xtpBarTypeNormal;
  CXTPControls* m_pControls = nullptr;  // one reference
  XTPBarPosition m_barPosition = xtpBarNone;
  CXTPCommandBars* m_pCommandBars = nullptr;  // not owned
  CWnd* m_pOwner = nullptr;                   // not owned
  CSize m_szIcons = CSize(0, 0);
  CSize m_szButtons = CSize(0, 0);
  int m_nTextBelowIcons = 2;  // 2: as the options say
  BOOL m_bRightButtonTracking = FALSE;
  BOOL m_bNoNotify = FALSE;
  BOOL m_bRecursePopup = FALSE;
  int m_nLockRecurse = 0;
  BOOL m_bKeyboardSelect = FALSE;
  BOOL m_bCloseable = TRUE;
  BOOL m_bCustomizable = TRUE;
  CRect m_rcMarker = CRect(0, 0, 0, 0);
  BOOL m_bVerticalMarker = FALSE;
  int* m_pReturnCmd = nullptr;
  BOOL m_bCustomizeDialogPresent = TRUE;
  BOOL m_bTrackOnHover = FALSE;  // tracked by mouse
  int m_nLockRedraw = 0;
  CXTPPaintManager* m_pPaintManager = nullptr;  // one reference
  CXTPImageManager* m_pImageManager = nullptr;  // one reference
  BOOL m_bMultiLine = FALSE;
  XTPButtonStyle m_buttonStyle = xtpButtonAutomatic;
  CXTPControl* m_pMouseLockControl = nullptr;   // not owned
  CXTPToolTipContext* m_pToolTipContext = nullptr;  // one reference
  CXTPCommandBarAnimation* m_pAnimation = nullptr;  // owned, with the redraw cache
  CSize m_szControlSpacing = CSize(0, 0);
  int m_nClickedControl = -1;
  BOOL m_bAnimatePopup = FALSE;  // the next popup opened from this bar animates
  CXTPCustomizeDragSource* m_pDropSource = nullptr;  // registered with; not owned

 private:
  CXTPCommandBar* FirstWithManager() const;
  // Hooks, mouse-manager records and the mouse lock go with the bar.
  void ReleaseThreadRecords();
  BOOL IsActiveForMouse() const;
  BOOL IsHelpMode() const;
  // A child window of the bar has the focus.
  BOOL IsChildFocused() const;
  // Codes 2 and 3 in a popup toolbar or a floating bar: a row up or down.
  BOOL SelectInNextRow(int nDirection);
  int m_nOwnUpdateEntries = -1;  // -1: not looked at yet
};
