// The Button control: a push button in one of ten looks with a caption, an
// icon strip of up to nine state frames with condition-driven effects, extra
// caption and icon layers, a tooltip and a drop-down menu. It can be its
// form's default or cancel button, cycles through two or three check states
// and shows a status text in the StatusBar registered for its form.
//
// Sources: ZELButtonCtrl.cpp (class, properties, persistence),
// ZELButtonDraw.cpp (visual states and drawing), ZELButtonInput.cpp (mouse,
// keys, focus, hooks, menu, window life).
#pragma once

#include <windows.h>

#include "controls/button/ZELButtonIds.h"
#include "controls/button/ZELButtonLogic.h"
#include "server/ZELButtonState.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELAnimationBuffer.h"
#include "core/graphics/ZELAnimationState.h"
#include "core/graphics/ZELFont.h"
#include "core/graphics/ZELImage.h"
#include "core/graphics/ZELImageEffects.h"
#include "server/StatusBarRegistry.h"
#include "server/ZELControl.h"
#include "core/values/ZELConditionEngine.h"
#include "core/values/ZELConditionValueProvider.h"
#include "mfc/win/ToolTip.h"

class CZELButtonCtrl;

// One extra caption drawn over the button (CaptionList).
struct _buttonCaptionLayer {
  _buttonCaptionLayer();
  CString text;
  CZELFont font;
  CColorString color{L"Black"};
  UINT format = zel::button::kLayerFormat;
  int offsetX = 0;
  int offsetY = 0;
};

// One extra image drawn over the button (IconList).
struct _buttonIconLayer {
  CZELImage image;
  UINT format = zel::button::kLayerFormat;
  int offsetX = 0;
  int offsetY = 0;
};

class CZELButtonCtrl : public CZELOleBase, public IZELConditionValueProvider {
  DECLARE_ZEL_CONTROL(CZELButtonCtrl)
 protected:
// clang-format off
#include "mfc/ole/MembersFire.h"
#include "controls/button/ZELButtonMembers.h"
// clang-format on

 public:
  CZELButtonCtrl();
  ~CZELButtonCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_BUTTON; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  void OnControlGotFocus(CWnd* pOldWnd) override;
  void OnControlLostFocus(CWnd* pNewWnd) override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
  BOOL OnAccelerator(UINT nCommand) override;
  void OnEnabledChanged() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CZELConditionValue GetConditionValue(int id, int context) override;

  virtual BOOL OnDefaultKeyDown(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, BOOL bRepeat,
                                LPARAM lKeyData);
  virtual BOOL OnDefaultKeyUp(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, BOOL bRepeat);

  // --- Dispatch members ---
  BSTR GetBackground();
  void SetBackground(LPCTSTR lpszValue);
  long GetBackVisible();
  void SetBackVisible(long nValue);
  BSTR GetButtonType();
  void SetButtonType(LPCTSTR lpszValue);
  long GetCancel();
  void SetCancel(long nValue);
  BSTR GetCaption();
  void SetCaptionProperty(LPCTSTR lpszValue) { SetCaption(lpszValue); }
  BSTR GetCaptionList();
  void SetCaptionList(LPCTSTR lpszValue);
  BSTR GetContextMenu();
  void SetContextMenu(LPCTSTR lpszValue);
  long GetDefault();
  void SetDefaultProperty(long nValue) { SetDefault(nValue != 0); }
  BSTR GetFont();
  void SetFont(LPCTSTR lpszValue);
  long GetFontBold();
  void SetFontBold(long nValue);
  long GetFontItalic();
  void SetFontItalic(long nValue);
  BSTR GetFontName();
  void SetFontName(LPCTSTR lpszValue);
  long GetFontSize();
  void SetFontSize(long nValue);
  long GetFontUnderlined();
  void SetFontUnderlined(long nValue);
  BSTR GetForecolor();
  void SetForecolor(LPCTSTR lpszValue);
  long GetHandle();
  BSTR GetIcon();
  void SetIcon(LPCTSTR lpszValue);
  BSTR GetIconEffects();
  void SetIconEffects(LPCTSTR lpszValue);
  long GetIconFrameCount();
  void SetIconFrameCount(long nValue);
  BSTR GetIconList();
  void SetIconList(LPCTSTR lpszValue);
  BSTR GetIconPath();
  void SetIconPath(LPCTSTR lpszValue);
  long GetIconSizeToFit();
  void SetIconSizeToFit(long nValue);
  long GetImageHandle() { return 0; }
  BSTR GetMousePosition();
  BSTR GetOmniProperty();
  void SetOmniProperty(LPCTSTR lpszValue);
  long GetState() { return m_nState; }
  void SetStateProperty(long nValue);
  BSTR GetStatusBarText();
  void SetStatusBarText(LPCTSTR lpszValue);
  BSTR GetStyle();
  void SetStyleProperty(LPCTSTR lpszValue) { SetStyle(lpszValue); }
  BSTR GetToolTip();
  void SetToolTipProperty(LPCTSTR lpszValue) { SetToolTip(lpszValue); }
  BSTR GetTransparentColor();
  void SetTransparentColor(LPCTSTR lpszValue);
  BSTR GetIconSize();
  void SetIconSize(LPCTSTR lpszValue);
  long GetIconWidth() { return m_nIconWidth; }
  void SetIconWidth(long nValue);
  long GetIconHeight() { return m_nIconHeight; }
  void SetIconHeight(long nValue);
  void DoClick(LPCTSTR lpszPoint, LPCTSTR lpszButton, long nShift, long nCtrl);
  long LoadRawImage(long lpData, long nSize);

  // --- Operations other parts use ---
  void SetCaption(LPCTSTR lpszCaption);
  void SetStyle(LPCTSTR lpszStyle);
  // Takes nState when the type allows it; returns whether it did.
  bool SetState(long nState);
  void SetToolTip(LPCTSTR lpszText);
  void SetDefault(bool bDefault);
  void UpdateVisualState();
  void FireClick(LPCTSTR lpszButton, BOOL bShift, BOOL bCtrl, int x, int y);
  void ClearCaptionLayers();
  void ClearIconLayers();
  BOOL IsHot() const { return m_bHot || m_bDesignForm; }
  bool IsFocusable() const { return zel::button::IsFocusableStyle(m_nStyle); }

  // --- Process-wide state ---
  // The Button that is a form's default (cancel) button, null when none is.
  static CZELButtonCtrl* GetFormDefault(HWND hWndForm);
  static CZELButtonCtrl* GetFormCancel(HWND hWndForm);
  static CZELButtonCtrl* FromButtonWindow(HWND hWnd);
  // The engine every Button's IconEffects are parsed against.
  static CZELConditionEngine& GetConditionEngine();
  // The two hooks' counts and handles (0 keyboard, 1 focus).
  static int GetHookCount(int nHook);
  static HHOOK GetHookHandle(int nHook);
  static LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK FocusHookProc(int nCode, WPARAM wParam, LPARAM lParam);

 protected:
  // Drawing steps (ZELButtonDraw.cpp).
  void DrawContent(CDC* pDC, BOOL bPrevious, CRect rect);
  void DrawBackground(CDC* pDC, CRect& rect, BOOL bPrevious);
  void DrawCaption(CDC* pDC, CRect rect, const CString& strText, CFont* pFont, COLORREF clrFallback,
                   UINT nFormat);
  void DrawIcon(CDC* pDC, CRect rect, CZELImage& image);
  COLORREF GetTextColor(COLORREF clrFallback);
  // The flags the drawing rules read.
  zel::button::Flags GetFlags();
  bool HasDefaultLook() const;
  void SetDefaultLook(bool bOn);
  CColorFill& Background(int nSlot);
  // Marks modified and repaints.
  void Changed(bool bInvalidate = true);
  // Invalidates, or drops the cached cross-fade frames of a hidden window.
  void InvalidateContent();
  void AdvanceState();
  void PostStatusEnd();

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

  static BOOL CALLBACK FindDefPushButtonProc(HWND hWnd, LPARAM lParam);
  static HWND FindNativeDefaultButton(HWND hWndForm);

  // State, in declaration order; tests reach it through CZELButtonCtrlTestAccess.
  friend struct CZELButtonCtrlTestAccess;
  bool m_bCancelOnCreate = false;
  bool m_bDefaultOnCreate = false;
  bool m_bHot = false;
  bool m_bPressed = false;
  CZELAnimationBuffer m_stateAnimation;
  CZELAnimationState m_stateAnimationState;
  CStatusBarFileMap m_statusBarLink;
  POINT m_ptLastMouse = {0, 0};
  CToolTipCtrl m_toolTip;
  POSITION m_posAccelerator = nullptr;
  HWND m_hWndNativeDefault = nullptr;
  bool m_bBackVisible = true;
  bool m_bIconSizeToFit = false;
  CArray<_buttonCaptionLayer*, _buttonCaptionLayer*> m_captionLayers;
  CArray<_buttonIconLayer*, _buttonIconLayer*> m_iconLayers;
  int m_nStyle = zel::button::kStyleToolbar;
  int m_nButtonType = zel::button::kTypeNormal;
  // Normal, hot, pressed, disabled, focused (zel::button::Slot).
  CColorFill m_bgNormal{zel::button::kFaceRaised, TRUE};
  CColorFill m_bgHot{zel::button::kFaceRaised, TRUE};
  CColorFill m_bgPressed{zel::button::kFaceSunken, TRUE};
  CColorFill m_bgDisabled{zel::button::kFaceRaised, TRUE};
  CColorFill m_bgFocused{zel::button::kFaceRaised, TRUE};
  CColorString m_textColors[5]{{COLOR_BTNTEXT, TRUE, TRUE},
                               {COLOR_BTNTEXT, TRUE, TRUE},
                               {COLOR_BTNTEXT, TRUE, TRUE},
                               {COLOR_BTNTEXT, TRUE, TRUE},
                               {COLOR_BTNTEXT, TRUE, TRUE}};
  CMenu m_contextMenu;
  CZELFont m_font;
  CZELImage m_icon;
  CZELImageEffects m_iconEffects;
  CString m_strCaption;
  CString m_strStatusBarText;
  CString m_strToolTip;
  int m_nIconWidth = 0;
  int m_nIconHeight = 0;
  long m_nState = 0;

  DECLARE_MESSAGE_MAP()
};
