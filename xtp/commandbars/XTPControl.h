// The base of every item a command bar shows: its command, texts, icon,
// style and states, resolved through its linked action and parent bar.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPAccessible.h"

class CXTPCommandBar;
class CXTPCommandBarList;
class CXTPCommandBars;
class CXTPControlAction;
class CXTPControls;
class CXTPImageManager;
class CXTPImageManagerIcon;
class CXTPPaintManager;
class CXTPPropExchange;
class CXTPRibbonGroup;
struct XTPLayoutExchangeParams;

enum XTPControlType {
  xtpControlError = 0,
  xtpControlButton = 1,
  xtpControlPopup = 2,
  xtpControlButtonPopup = 3,
  xtpControlSplitButtonPopup = 4,
  xtpControlComboBox = 5,
  xtpControlEdit = 6,
  xtpControlCustom = 7,
  xtpControlLabel = 8,
  xtpControlCheckBox = 9,
  xtpControlGallery = 10,
  xtpControlRadioButton = 11,
};

enum XTPButtonStyle {
  xtpButtonAutomatic = 0,
  xtpButtonCaption = 1,
  xtpButtonIcon = 2,
  xtpButtonIconAndCaption = 3,
  xtpButtonIconAndCaptionBelow = 4,
  xtpButtonCaptionAndDescription = 5,
};

// Why a control is hidden.
enum XTPControlHideFlags {
  xtpHideGeneric = 0x01,
  xtpHideWrap = 0x02,
  xtpHideDockingPosition = 0x04,  // the ribbon: hidden with the tab row
  xtpHidePopup = 0x08,            // the ribbon: scrolled out
  xtpHideCustomize = 0x10,
  xtpHideExpand = 0x20,           // the ribbon: rarely used
  xtpHideDocTemplate = 0x40,
  xtpHideRibbonTab = 0x80,        // not on the selected ribbon tab
};

enum XTPControlFlags {
  xtpFlagRightAlign = 0x01,
  xtpFlagSkipFocus = 0x02,
  xtpFlagLeftPopup = 0x04,  // its popup opens to the left
  xtpFlagManualUpdate = 0x08,
  xtpFlagNoMovable = 0x10,
  xtpFlagControlStretched = 0x20,
  xtpFlagShowPopupBarTip = 0x40,
  xtpFlagWrapRow = 0x80,
};

// The types that open a popup bar.
inline BOOL XTPIsPopupControlType(int nType) {
  return nType == xtpControlPopup || nType == xtpControlButtonPopup ||
         nType == xtpControlSplitButtonPopup;
}

using CXTPDocTemplateMap = CMap<UINT, UINT, BOOL, BOOL>;

// What a control tells its site with XTPWM_CONTROLNOTIFY (0x2862).
class CXTPControl;
struct NMXTPCONTROL {
  NMHDR hdr;  // window 0, the command id, the notification code
  CXTPControl* pControl;
};
using CONTROL_NOTIFY_DATA = NMXTPCONTROL;

// The control was executed (also: a scroll bar or slider moved).
constexpr int CBN_XTP_EXECUTE = 100;
constexpr UINT XTPWM_CONTROLNOTIFY = 0x2862;
// The button-press repeat timer on the parent bar's window.
constexpr UINT_PTR XTP_TID_CLICKTICK = 4269;

class CXTPControl : public CCmdTarget, public CXTPAccessible {
  DECLARE_SERIAL(CXTPControl)

 public:
  CXTPControl();
  ~CXTPControl() override;

  // --- Virtual operations, in slot order --------------------------------------
  virtual CString GetCaption() const;
  virtual CString GetDescription() const;
  virtual CString GetTooltip() const;
  virtual void SetBeginGroup(BOOL bBeginGroup);
  virtual void SetEnabled(int bEnabled);
  virtual void OnEnabledChanged() {}
  virtual void SetChecked(int bChecked);
  virtual int GetSelected() const { return m_bSelected; }
  virtual void SetFocused(BOOL /*bFocused*/) {}
  virtual BOOL IsFocused() const { return FALSE; }
  virtual int GetPressed() const { return m_bPressed; }
  virtual void SetRect(CRect rcControl) { m_rcControl = rcControl; }
  virtual BOOL IsVisible(DWORD dwSkipFlags = 0) const;
  virtual BOOL IsCaptionVisible() const;
  virtual BOOL IsEqual(CXTPControl* pOther) const;
  virtual CXTPCommandBar* GetCommandBar() const { return nullptr; }
  virtual BOOL IsTransparent() const { return FALSE; }
  // Drawn on glass: in the composited caption of a ribbon, or on a bar
  // painted with composition; FALSE without a parent bar.
  BOOL HasDwmCompositedRect() const;
  virtual void SetHideFlags(DWORD dwFlags) { m_dwHideFlags = dwFlags; }
  // Plays the menu sound, closes sub-menus, tells the site (code 100, then
  // WM_COMMAND) and updates the parent bar.
  virtual void OnExecute();
  // What a mnemonic or Enter does: the command; a popup control opens.
  virtual void Execute() { OnExecute(); }
  virtual CSize GetSize(CDC* pDC);
  virtual void Draw(CDC* pDC);
  virtual void OnBeforeLayout(int /*nLayoutMode*/) {}
  virtual CXTPImageManagerIcon* GetImage(int nWidth = 16) const;
  virtual INT_PTR ReservedForSubclasses() { return 0; }
  virtual void SetAction(CXTPControlAction* pAction);
  virtual void OnRefresh() {}
  virtual void SetWidth(int nWidth);
  virtual void SetHeight(int nHeight);
  virtual CSize GetButtonSize() const;
  virtual CSize GetIconSize() const;
  virtual void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE);
  virtual void OnClick(BOOL /*bKeyboard*/ = FALSE, CPoint /*pt*/ = CPoint(0, 0)) {}
  virtual BOOL HasFocusWindow() const { return FALSE; }
  virtual int OnHookKeyDown(UINT /*nChar*/, LPARAM /*lParam*/) { return 0; }
  virtual BOOL OnHookMouseWheel(UINT /*nFlags*/, short /*zDelta*/, CPoint /*pt*/) { return FALSE; }
  virtual void SetParent(CXTPCommandBar* pParent) { m_pParent = pParent; }
  virtual BOOL OnSetPopup(BOOL /*bPopup*/) { return FALSE; }
  virtual void OnLButtonUp(CPoint /*point*/) {}
  virtual BOOL OnRButtonDown(CPoint /*point*/) { return FALSE; }
  virtual BOOL OnRButtonUp(CPoint /*point*/) { return FALSE; }
  virtual BOOL OnLButtonDblClk(CPoint point) {
    OnClick(FALSE, point);
    return TRUE;
  }
  virtual void OnMouseMove(CPoint /*point*/) {}
  // TRUE when anything changed.
  virtual BOOL OnSetSelected(int bSelected);
  // Customize mode: a press drags the control, or resizes it at an edge.
  virtual void OnCustomizePress(CPoint point);
  // TRUE when the point is at an edge and a resize ran.
  virtual BOOL TrackCustomizeResize(CPoint point);
  // A control is dragged over this one; the default closes the bar's open
  // popup and clears its selection.
  virtual void OnDraggedOver(CXTPControl* pDataObject, CPoint point, int& dropEffect);
  // FALSE refuses the bar (a refusing control may set the effect to none).
  virtual BOOL CanDropOnBar(CXTPCommandBar* /*pBar*/, CPoint /*pt*/, int& /*dropEffect*/) {
    return TRUE;
  }
  virtual BOOL IsResizable() const { return FALSE; }
  virtual int GetMinResizeWidth() { return 0; }
  virtual int GetMinResizeHeight() { return 0; }
  virtual void OnBeforeUpdateState() {}
  virtual void OnRemoved();
  // The control's own tip under the point (its tool id); -1 leaves the
  // tip to the bar.
  virtual INT_PTR OnToolHitTest(CPoint /*point*/, TOOLINFO* /*pTI*/) const { return -1; }
  virtual void OnActionPropertyChanged(int nProperty);
  virtual void OnActionPropertyChanging(int /*nProperty*/) {}
  virtual void OnCaptionChanged() {}
  virtual CXTPControl* Clone(BOOL bRecursive = FALSE);
  // The control's saved record; the ribbon's controls give their own.
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // A saved layout lists the control's popup bar; a loaded one links the
  // bars named by id again (popup controls).
  virtual void GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                                      XTPLayoutExchangeParams* pParam);
  virtual void RestoreCommandBarList(CXTPCommandBarList* /*pCommandBarList*/) {}

  // --- Input ------------------------------------------------------------------------
  virtual void OnLButtonDown(CPoint point);
  // A popup control opens its popup; others close the bar's open popup.
  virtual void OnMouseHover();
  // Whether customize mode may drag the control.
  virtual BOOL IsMovable() const;
  // Popup controls show their bar's full menu.
  virtual void ExpandCommandBar() {}
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  CCmdTarget* GetAccessible() override { return this; }

  // --- Accessibility ------------------------------------------------------------------
  HRESULT GetAccessibleParent(IDispatch** ppdispParent) override;
  HRESULT GetAccessibleChildCount(long* pcountChildren) override;
  HRESULT GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild) override;
  HRESULT GetAccessibleName(VARIANT varChild, BSTR* pszName) override;
  HRESULT GetAccessibleDescription(VARIANT varChild, BSTR* pszDescription) override;
  HRESULT GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT GetAccessibleKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
  HRESULT GetAccessibleFocus(VARIANT* pvarChild) override;
  HRESULT GetAccessibleSelection(VARIANT* pvarChildren) override;
  HRESULT GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
  HRESULT AccessibleSelect(long flagsSelect, VARIANT varChild) override;
  HRESULT AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                             VARIANT varChild) override;
  HRESULT AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
  HRESULT AccessibleDoDefaultAction(VARIANT varChild) override;
  // The name the accessibility interface gives: caption without mnemonic
  // marks, a TAB and the shortcut text; the tooltip when empty.
  CString GetAccessibleNameText() const;
  // The hit test of a control whose items are its accessible children: the
  // item under the point (its index from itemAt, -1 for none) as child
  // index + 1, else the control itself as 0; S_FALSE and no child outside
  // the parent's client area, hrOutside with child 0 outside the control.
  HRESULT AccessibleHitTestItems(long xLeft, long yTop, VARIANT* pvarChild,
                                 const std::function<int(CPoint)>& itemAt,
                                 HRESULT hrOutside = S_FALSE);

  // --- Non-virtual operations ---------------------------------------------------
  // Loads the new id's prompt; an unchanged id reloads nothing.
  void SetID(int nId);
  // The part after a TAB becomes the automatic shortcut text.
  void SetCaption(LPCTSTR lpszCaption);
  // "description\ntooltip\ncaption\nkeyboard tip".
  void ApplyPrompt(LPCTSTR lpszPrompt);
  void SetCustomizeCaption();
  void SetIconId(int nId);
  void SetVisible(BOOL bVisible);
  void SetDefaultItem(BOOL bDefault);
  void SetStyle(XTPButtonStyle buttonStyle);
  void SetCustomStyle(int nStyle) { m_nCustomStyle = nStyle; }
  void SetGroupStyle(int nStyle) { m_nGroupStyle = nStyle; }
  void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
  void SetTooltip(LPCTSTR lpszTooltip) { m_strTooltip = lpszTooltip; }
  void SetDescription(LPCTSTR lpszDescription) { m_strDescription = lpszDescription; }
  void SetShortcutText(LPCTSTR lpszText) { m_strShortcutText = lpszText; }
  void SetCategory(LPCTSTR lpszCategory) { m_strCategory = lpszCategory; }
  void SetParameter(LPCTSTR lpszParameter) { m_strParameter = lpszParameter; }
  void SetKeyboardTip(LPCTSTR lpszTip) { m_strKeyboardTip = lpszTip; }
  void SetIconSize(CSize szIcon) { m_szIcon = szIcon; }

  int GetID() const { return m_nId; }
  int GetIndex() const { return m_nIndex; }
  XTPControlType GetType() const { return m_controlType; }
  DWORD GetFlags() const { return m_dwFlags; }
  DWORD GetHideFlags() const { return m_dwHideFlags; }
  BOOL GetBeginGroup() const { return m_bBeginGroup; }
  BOOL GetTemporary() const { return m_bTemporary; }
  BOOL IsItemDefault() const { return m_bDefaultItem; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  CRect GetRect() const { return m_rcControl; }
  CString GetParameter() const { return m_strParameter; }
  CString GetCustomizeCaption() const { return m_strCustomCaption; }
  CXTPControlAction* GetAction() const { return m_pAction; }
  CXTPCommandBar* GetParent() const { return m_pParent; }
  CXTPControls* GetControls() const { return m_pControls; }

  // The parent bar may force a value; -1 counts as enabled.
  int GetEnabled() const;
  int GetChecked() const;
  XTPButtonStyle GetStyle() const;
  int GetIconId() const;
  int GetHelpId() const;
  CString GetShortcutText() const;
  CString GetKeyboardTip() const;
  CString GetCategory() const;
  CXTPImageManager* GetImageManager() const;
  CXTPPaintManager* GetPaintManager() const;
  CXTPCommandBars* GetCommandBars() const;
  BOOL IsCustomizeMode() const;
  // In popup bars when it has an image; elsewhere with the icon styles too.
  BOOL IsIconVisible() const;
  void RedrawParent(BOOL bAnimate = TRUE);
  // The cursor is over the control's rectangle in its parent bar's window.
  BOOL IsCursorOver() const;
  // The press loop of a toolbar button; an empty rectangle means the
  // control's own.
  void TrackButtonPress(CRect rcActive = CRect(0, 0, 0, 0));
  // 0x2862 to the site (the parent bar's owner site without one), then the
  // site's WM_NOTIFY route; the answer, 0 when nothing took it.
  LRESULT NotifySite(CWnd* pSite, UINT nCode, NMXTPCONTROL* pNM);
  LRESULT NotifySite(UINT nCode, NMXTPCONTROL* pNM);
  LRESULT NotifySite(UINT nCode) {
    NMXTPCONTROL nm = {};
    return NotifySite(nCode, &nm);
  }
  // Marks the parent bar for re-layout.
  void DelayLayoutParent();
  // In customize mode: the resize cursor within 2 pixels of a resizable
  // control's left or right edge.
  void UpdateResizeCursor(CPoint point);
  // The point (client) is where a customize resize starts.
  BOOL IsCustomizeResizeEdge(CPoint point) const;

  // --- Fields ---------------------------------------------------------------------
  DWORD_PTR m_nTag = 0;
  int m_nIndex = 0;
  int m_nId = 0;
  int m_nIconId = 0;
  int m_nHelpId = 0;
  int m_nCustomIconId = 0;
  BOOL m_bWrap = FALSE;
  BOOL m_bBeginGroup = FALSE;
  int m_bEnabled = TRUE;
  int m_bChecked = FALSE;
  int m_bSelected = 0;
  int m_bPressed = 0;
  BOOL m_bTemporary = FALSE;
  CRect m_rcRow = CRect(0, 0, 0, 0);
  CRect m_rcControl = CRect(0, 0, 0, 0);
  DWORD m_dwHideFlags = 0;
  DWORD m_dwFlags = 0;
  CString m_strCaption;
  CString m_strCustomCaption;
  CString m_strShortcutText;
  CString m_strShortcutTextAuto;
  CString m_strTooltip;
  CString m_strDescription;
  CString m_strParameter;
  CString m_strKeyboardTip;
  CXTPControls* m_pControls = nullptr;  // not owned
  XTPControlType m_controlType = xtpControlError;
  CXTPCommandBar* m_pParent = nullptr;  // not owned
  CString m_strCategory;
  BOOL m_bDefaultItem = FALSE;
  CXTPDocTemplateMap m_mapDocTemplatesAssigned;
  CXTPDocTemplateMap m_mapDocTemplatesExcluded;
  XTPButtonStyle m_buttonStyle = xtpButtonAutomatic;
  int m_nCustomStyle = -1;
  int m_nGroupStyle = 0;
  BOOL m_bCloseSubMenuOnClick = TRUE;
  CXTPRibbonGroup* m_pRibbonGroup = nullptr;  // not owned
  CXTPControlAction* m_pAction = nullptr;     // not owned
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nExecuteOnPressInterval = 0;
  CSize m_szIcon = CSize(0, 0);

 protected:
  // Re-lays the parent out when the value changed.
  template <typename T>
  void SetAndDelayLayout(T& field, T value) {
    if (field == value) return;
    field = value;
    DelayLayoutParent();
  }
};

class CXTPControlButton : public CXTPControl {
  DECLARE_SERIAL(CXTPControlButton)

 public:
  CXTPControlButton();

  // Toolbars track the press; popup bars execute on release.
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  void OnLButtonUp(CPoint point) override;
  // The control record; layouts before schema 18 kept the style after it.
  void DoPropExchange(CXTPPropExchange* pPX) override;
};
