// The base of every command bar: its controls, its place among its parent
// bars, and the objects it resolves through them. Window and input
// handling build on this model.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPAccessible.h"

class CXTPCommandBarAnimation;
class CXTPCommandBars;
class CXTPControls;
class CXTPImageManager;
class CXTPPaintManager;
class CXTPToolTipContext;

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

// Work the next idle update does.
enum XTPBarIdleFlags {
  xtpIdleLayout = 0x1,
  xtpIdleRedraw = 0x2,
};

class CXTPCommandBar : public CWnd, public CXTPAccessible {
  DECLARE_SERIAL(CXTPCommandBar)

 public:
  CXTPCommandBar();
  ~CXTPCommandBar() override;

  // --- Virtual operations of the model, in slot order -------------------------
  virtual void DelayRedraw() { m_nIdleFlags |= xtpIdleRedraw; }
  // Without a window nothing is selected.
  virtual BOOL SetSelected(int nSelected, int nMethod = 0);
  virtual CSize GetIconSize(BOOL bLarge = TRUE) const;
  virtual CSize GetButtonSize() const;
  virtual BOOL IsCustomizable() const { return m_bCustomizable; }
  // Status-bar prompts follow the selection once command states are routed.
  virtual void OnControlSelected(BOOL /*bSelected*/, CXTPControl* /*pControl*/) {}
  virtual CXTPCommandBar* GetParentCommandBar() const { return nullptr; }
  virtual BOOL IsDialogBar() const { return FALSE; }
  virtual BOOL IsRibbonBar() const { return FALSE; }
  virtual BOOL IsPopupBar() const { return FALSE; }
  virtual BOOL IsKeyboardCuesVisible() const;
  // Without a window the request waits for the next idle update.
  virtual void Redraw(LPCRECT lpRect = nullptr, BOOL bAnimate = TRUE);
  virtual void EnsureVisible(CXTPControl* /*pControl*/) {}
  // Bars that let menu items grow wider than their text answer TRUE.
  virtual BOOL IsAllowWideItems() const { return FALSE; }
  virtual void OnControlsChanged();
  virtual void Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive = FALSE);
  virtual int IsControlEnabled(const CXTPControl* /*pControl*/) const { return -1; }
  virtual BOOL OnAccelKey(UINT /*nKey*/) { return FALSE; }
  virtual void OnChildRButtonUp(CXTPCommandBar* /*pChild*/, CPoint /*pt*/) {}
  virtual CXTPCommandBar* Clone(BOOL bRecursive = FALSE);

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

  CSize GetControlIconSize() const;
  BOOL IsTextBelowIcons() const;

  CXTPControls* GetControls() const { return m_pControls; }
  CXTPControl* GetControl(int nIndex) const;
  int GetControlCount() const;
  XTPBarType GetType() const { return m_barType; }
  XTPBarPosition GetPosition() const { return m_barPosition; }
  UINT GetBarID() const { return m_nBarID; }
  CString GetTitle() const { return m_strTitle; }
  XTPButtonStyle GetDefaultButtonStyle() const { return m_buttonStyle; }
  void SetCommandBars(CXTPCommandBars* pCommandBars) { m_pCommandBars = pCommandBars; }
  void SetIconSize(CSize size) { m_szIcons = size; }
  void SetButtonSize(CSize size) { m_szButtons = size; }
  void SetTextBelowIcons(int nTextBelow) { m_nTextBelowIcons = nTextBelow; }
  // The next idle update re-lays the bar out.
  void DelayLayout() { m_nIdleFlags |= xtpIdleLayout; }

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

 private:
  CXTPCommandBar* FirstWithManager() const;
};
