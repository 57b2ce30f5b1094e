// CZELOleBase: what every control of the library stands on. It ties the
// control to the host's windows (the container window and the form), keeps
// the process-wide maps through which the shared thread hooks find a control
// from a window, draws the control double-buffered over the form's background
// inside one of twelve border types, and answers the common dispatch members,
// events and private messages.
//
// Sources: ZELOleBase.cpp (creation, hosts, hooks, accelerators, focus,
// window procedure), ZELOleBaseDraw.cpp (borders and painting),
// ZELOleBaseCommon.cpp (common members, events, messages and helpers).
// Everything runs on the container's user-interface thread and is not locked.
#pragma once

#include <windows.h>

#include <list>
#include <memory>

#include "server/ZELCallOut.h"
#include "server/shared/ZELMessages.h"
#include "server/shared/ZELGdiplusStatus.h"
#include "server/shared/ZELTabControls.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ZELAnimationBuffer.h"
#include "core/graphics/ZELAnimationState.h"
#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/ole/Control.h"
#include "mfc/ole/Members.h"

class CMarkup;
class CZELOleBase;
class CZELTheme;

// The private messages (every control window's and each control's own):
// ZELMessages.h, the library's one table of them.

// The control table index of the Tab and EditTable controls.
inline constexpr int ZEL_CONTROL_ID_EDITTABLE = 2;
inline constexpr int ZEL_CONTROL_ID_TAB = 6;

// Border types (m_nBorderType).
enum ZELBorderType : int {
  kBorderNone = 0,
  kBorderBevelSunken = 1,
  kBorderBevelRaised = 2,
  kBorderThinRaised = 3,
  kBorderThinSunken = 4,
  kBorderEtched = 5,
  kBorderBump = 6,
  kBorderFlat = 7,
  kBorderXP = 8,
  kBorderXPFlat = 9,
  kBorderCustomThick = 10,
  kBorderCustomThin = 11,
};

// Border states; the themed edit border's states have the same numbers.
enum ZELBorderState : int {
  kBorderStateNormal = 1,
  kBorderStateHot = 2,
  kBorderStateFocused = 3,
  kBorderStateDisabled = 4,
};

// One row of an enumeration table: value, long name, short code.
struct ZEL_ENUM_ENTRY {
  int nValue;
  LPCWSTR pszName;
  LPCWSTR pszCode;
};

// The value of the first entry whose name or code equals the text (case
// ignored); the default entry's value when none does or nCount < 1.
int EnumNameToValue(LPCWSTR lpszText, const ZEL_ENUM_ENTRY* pTable, int nCount, int nDefault);
// The name of the first entry with the value; else the default entry's name.
CString EnumValueToName(int nValue, const ZEL_ENUM_ENTRY* pTable, int nCount, int nDefault);
// Empty, or decimal digits with at most one '-' in front ("-" alone passes).
BOOL IsIntegerText(LPCWSTR lpszText);
// "x,y".
CString FormatPoint(int x, int y);
// The exception's own message, at most 254 characters.
CString GetExceptionMessage(CException* pException);
// "Exception in <source>:\r\n\r\n<message>" in an error message box. The
// caller deletes the exception.
void ReportException(LPCWSTR lpszSource, CException* pException);
// The text ReportException shows.
CString FormatExceptionReport(LPCWSTR lpszSource, CException* pException);

namespace zel {
// Where ReportException's texts go; null (the default) shows the message box.
// Tests set a recorder: a modal box would stop an unattended run.
using PFNREPORTSINK = void (*)(const CString& strText);
void SetReportSink(PFNREPORTSINK pfnSink);
// Shows a formatted report (or hands it to the sink).
void ShowReport(const CString& strText);
}  // namespace zel

// The four border colour sets' element: an outer and an inner fill, both
// None until colours are given ("Auto" paints the defaults "3DS", "Window").
class CZELBorderColorSet : public CObject {
 public:
  CZELBorderColorSet();
  ~CZELBorderColorSet() override;

  // Split at the delimiter, each part trimmed: a non-empty first part
  // replaces the outer fill, a non-empty second part the inner fill.
  void Set(LPCWSTR lpszText, WCHAR chDelimiter);
  // Attributes "Outer" and "Inner" of the reader's current element; a
  // missing attribute gives an empty fill text.
  void ReadXml(CMarkup& xml);

  CColorFill m_outer;
  CColorFill m_inner;
};

// One accelerator entry (owned by g_listAccelerators). nToken identifies the
// registration: it changes when another control takes the entry over, so
// an old owner's stored position no longer names it.
struct _ACCEL_INFO {
  CZELOleBase* pOwner;
  UINT nKey;
  UINT nCommand;
  BYTE bShift;
  BYTE bCtrl;
  BYTE bAlt;
  BYTE bExtra;
  UINT_PTR nToken;
};

// Double-click detector: the user records a click, asks on the next one.
class CZELDblClickMgr : public CObject {
 public:
  CZELDblClickMgr() = default;
  // Only a pending left-button click within the double-click time and
  // distance; the pending flag is cleared in every case.
  BOOL IsDoubleClick(UINT nMessage, int x, int y);
  // The same test for a press at nNow (a control with its own clock),
  // pairing only with a pending press of nPressMessage.
  BOOL IsDoubleClick(UINT nPressMessage, int x, int y, DWORD nNow);

  // Nothing pending at construction. A control may keep a click count in
  // bPending (non-zero: pending).
  BOOL bPending = FALSE;
  int x = 0;
  int y = 0;
  DWORD nTime = 0;
  UINT nMessage = 0;
};

// The form of a window: the window itself when it is not a child, else the
// first parent that is not a child or whose class is "RTI_PrCl".
HWND FindFormWindow(HWND hWnd);
// What window creation finds: the host (the first ancestor that is not a
// child, or whose class begins with "AtlAxWin" or is "RTIOLECONTROL") and the
// form above it (not a child, or "RTI_PrCl", or "WINDOW": the design form).
HWND FindHostWindow(HWND hWndControl);
HWND FindFormFromHost(HWND hWndHost, BOOL* pbDesignForm);

// Process-wide state.
extern CMap<HWND, HWND, CZELOleBase*, CZELOleBase*> g_mapHostToControl;
extern CMap<HWND, HWND, CZELOleBase*, CZELOleBase*> g_mapWindowToControl;
extern CMap<HWND, HWND, CZELOleBase*, CZELOleBase*> g_mapChildToControl;
extern std::list<_ACCEL_INFO*> g_listAccelerators;
extern CZELOleBase* g_pHotControl;
extern WNDPROC g_pfnFirstFormProc;

namespace zel {
// The three shared thread hooks.
enum class OleBaseHook { Keyboard = 0, CallWndProc = 1, Mouse = 2 };
int GetOleBaseHookCount(OleBaseHook hook);
HHOOK GetOleBaseHookHandle(OleBaseHook hook);
}  // namespace zel

class CZELOleBase : public COleControl, public CZELCallOutSite {
  DECLARE_DYNAMIC(CZELOleBase)
 protected:
  // The common events: DISPID_<Event> and Fire<Event>(...).
#include "mfc/ole/MembersFire.h"
#undef ZEL_MEMBERS_OWN_ONLY
#include "server/shared/ZELOleBaseMembers.h"

 public:
  CZELOleBase();
  ~CZELOleBase() override;

  // --- Operations the controls override ---
  virtual BOOL OnHookKeyDown(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, BOOL bRepeat,
                             LPARAM lParam);
  virtual BOOL OnHookKeyUp(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, LPARAM lParam);
  virtual BOOL OnAccelerator(UINT nCommand);
  virtual void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid);
  // Paints the frame of the current border type into rect (window
  // coordinates); pTheme and nPart for the themed types, nState the border
  // state whose colour set the custom types use (0: the normal set).
  virtual void DrawBorder(CDC* pDC, CZELTheme* pTheme, CRect rect, int nPart, int nState);
  // Whether DrawBorder's ring along each side is the same whatever the
  // rectangle's other side, so that the frame paint may draw it from thin
  // rectangles; a control whose border depends on its size answers FALSE.
  virtual BOOL IsBorderRingBySides() const { return TRUE; }
  virtual void OnControlGotFocus(CWnd* pOldWnd);
  virtual void OnControlLostFocus(CWnd* pNewWnd);
  virtual void OnMouseEnter();
  virtual void OnMouseExit();
  virtual void OnActivationNotice(BOOL bActive);
  virtual void OnControlThemeChanged();
  void GetCallOutAnchor(POINT& pt) override;
  void OnCallOutClicked(BOOL bClosed, UINT nMessage, BOOL bShift, BOOL bCtrl) override;
  virtual int GetControlId() = 0;
  virtual void OnRefreshNotice();
  virtual BOOL QueryReady();
  virtual BOOL QueryPageFlag();
  virtual void InitExtension(CMarkup& xml);
  virtual int Reserved();

  // --- Balloon ---
  void ShowCallOut(LPCTSTR lpszConfig, int x, int y);
  void HideCallOut();
  void UpdateCallOutPosition();
  CZELCallOut& GetCallOutCtrl() override { return m_callOut; }
  POINT& GetCallOutOffset() override { return m_ptCallOutOffset; }
  HWND GetCallOutOwner() override { return GetSafeHwnd(); }
  HWND GetCallOutForm() override { return m_hWndForm; }
  void InvalidateCallOutOwner() override { InvalidateControl(); }

  // --- Accelerators ---
  // Takes over an entry with the same key and modifiers, else appends one;
  // answers the entry's position (keep it for RemoveAccelerator).
  static POSITION AddAccelerator(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, BYTE bExtra,
                                 UINT nCommand, CZELOleBase* pOwner);
  // Removes and frees the entry the position names, if it still does, and
  // clears the position.
  static void RemoveAccelerator(POSITION& pos);

  // --- Windows and focus ---
  void RegisterChildWindow(CWnd* pChild);
  void UnregisterChildWindow(HWND hWndChild);
  CWnd* ActivateAndFocus();
  BOOL IsControlEnabled();
  BOOL HasParentWnd();
  HWND GetHostWindow() const { return m_hWndHost; }
  HWND GetFormWindow() const { return m_hWndForm; }

  // --- Borders ---
  void ApplyBorder(LPCWSTR lpszText);
  void SetBorderType(int nType);
  int GetBorderType() const { return m_nBorderType; }
  CString GetBorderName();
  void UpdateBorderState();
  // The colour set the custom borders use for a state.
  CZELBorderColorSet& GetColorSetForState(int nState);
  // 0, 1 or 2: the width of the frame the base paints for a type.
  static int GetBorderRingWidth(int nType);

  // --- Drawing ---
  void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  HRESULT OnActivateInPlace(BOOL bUIActivate, LPMSG pMsg) override;

  // --- Common members ---
  // Drops the event while BlockEvents is set. Controls fire through their
  // typed Fire<Event> members (mfc/ole/MembersFire.h), which call this.
  void FireEvent(DISPID dispid, const BYTE* pbParams, ...);
  CString GetMousePosText();

  BSTR GetProgID();
  BSTR GetVersion();
  void ShowContextMenu(LPCTSTR lpszPoint, LPCTSTR lpszMenuStructure, LPCTSTR lpszUserData);
  BSTR GetBorderColors();
  void SetBorderColors(LPCTSTR lpszValue);
  BSTR GetBorder();
  void SetBorder(LPCTSTR lpszValue);
  void AboutBox();
  void Init(LPCTSTR lpszXml);
  long GetBlockEvents();
  void SetBlockEvents(long nValue);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The keyboard hook's report of an exception, shown once the hook has
  // returned (a registered message posted to the control's window).
  static UINT GetDeferredReportMessage();

 protected:
  // Members in their declared order.
  BYTE m_bBlockEvents = 0;
  BYTE m_bHasFocus = 0;
  BYTE m_bPaintBackground = 1;
  BYTE m_bPassFocusOn = 0;
  BYTE m_bDblClkAsClick = 0;
  BYTE m_bBordersEnabled = 1;
  BYTE m_bDoubleBuffered = 1;
  int m_nBorderType = 0;
  CZELBorderColorSet m_colorsNormal;
  CZELBorderColorSet m_colorsFocus;
  CZELBorderColorSet m_colorsDisabled;
  CZELBorderColorSet m_colorsHot;
  CZELAnimationBuffer m_animBuffer{TRUE};
  CZELAnimationState m_animState;
  BYTE m_bDesignForm = 0;
  BYTE m_bMenuTracking = 0;  // while ShowContextMenu's menu is tracked
  CMenu m_menu;
  POINT m_ptMenu = {0, 0};
  CStringArray m_menuItems;
  CString m_strMenuUserData;
  CArray<BOOL, BOOL> m_menuEnabled;
  CZELCallOut m_callOut;
  POINT m_ptCallOutOffset = {0, 0};
  RECT m_rcBuffer = {0, 0, 0, 0};
  CBitmap m_bmpBuffer;
  HWND m_hWndForm = nullptr;
  HWND m_hWndHost = nullptr;

  // Hover requests (off unless a control asks): at the end of WM_MOUSEMOVE
  // one TME_HOVER request while m_bAskHover is set; cleared by the hover and
  // leave notifications.
  BYTE m_bAskHover = 0;
  BYTE m_bHoverRequested = 0;
  UINT m_nHoverTime = HOVER_DEFAULT;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseHover(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnNcMouseLeave();
  afx_msg void OnSysColorChange();
  afx_msg LRESULT OnThemeChanged();
  afx_msg void OnNcPaint();
  // WM_PRINT: the frame as WM_NCPAINT paints it and the standard scroll
  // bars as they show (PRF_NONCLIENT), the client at its offset
  // (PRF_CLIENT), then the visible children at theirs (PRF_CHILDREN). The
  // default procedure would print the standard frame, never the border
  // type's own.
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

  // The framework's focus handling, then the base's below.
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);

 public:
  // The base's focus steps; the call-window hook calls them for registered
  // child windows (outside the control's own window procedure).
  void HandleSetFocus(CWnd* pOldWnd);
  void HandleKillFocus(CWnd* pNewWnd);

 protected:
  // Background of the form under the control (client paint step).
  void PaintBackground(CDC* pDC, const CRect& rcBounds);
  // The prepared context menu (message 0x46F).
  LRESULT ShowPreparedMenu();
  // 0x473 / 0x474.
  LRESULT ForwardHookKey(BOOL bDown, WPARAM wParam, LPARAM lParam);
  // The window styles of a border type (WS_BORDER / WS_EX_CLIENTEDGE).
  void ApplyBorderStyles(int nOldType, int nNewType, BOOL bRemoveBoth);
  void RecalcFrame();
  // The ring of the current border type in the current state, without a
  // fade, into rc (the window rectangle at the origin); what lies inside
  // the ring is left alone.
  void DrawFrameRing(CDC* pDC, const CRect& rc);
  // The themed ring w wide of DrawBorder over rc, into pDC: from two thin
  // drawings when the theme's ring proved the same drawn so, else whole.
  void DrawThemedRing(CDC* pDC, CZELTheme* pTheme, const CRect& rc, int w, int nState);
  BOOL IsFocusableForPassOn(HWND hWnd);

  static LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK CallWndProcHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  static BOOL HandleHookKey(UINT nKey, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
