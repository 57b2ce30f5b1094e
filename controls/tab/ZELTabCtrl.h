// The Tab control: a strip of tabs on an OpenInsight form and, below it, the
// page of the selected tab. It shows or hides none of the form's controls:
// it reports clicks and selection changes and the host reacts to them.
//
// Sources: ZELTabCtrl.cpp (the object, creation, tab handles, index texts,
// condition values), ZELTabPersist.cpp (the persisted set),
// ZELTabLayout.cpp (measuring, the strip's layout and scroll state),
// ZELTabDraw.cpp (page, tabs and scroll arrows), ZELTabForm.cpp (the
// form's TopMost Tab control). The tabs and rows: ZELTabManager.h.
#pragma once

#include <windows.h>

#include "server/ZELButtonState.h"
#include "controls/tab/ZELTabIds.h"
#include "controls/tab/ZELTabManager.h"
#include "controls/tab/ZELTabSibling.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELAnimationBuffer.h"
#include "core/graphics/ZELAnimationState.h"
#include "core/graphics/ZELFont.h"
#include "core/graphics/ZELImage.h"
#include "server/ZELControl.h"
#include "core/values/ZELConditionEngine.h"
#include "core/values/ZELConditionValueProvider.h"

// Draw flags of the tab painters.
enum ZELTabDrawFlags : UINT {
  kTabSelected = 0x01,
  kTabFirst = 0x02,
  kTabLast = 0x04,
  kTabCut = 0x08,
  kTabDisabled = 0x10,
  kTabHot = 0x20,
  kTabInSelectedRow = 0x40,
};

// The arrow buttons' state bits (CZELButtonState).
enum ZELTabArrowBits : BYTE {
  kArrowHot = 0x02,
  kArrowPressedInside = 0x04,
  kArrowCaptured = 0x08,
};

// The accelerator commands: next and previous tab, then the tab of each
// 0-based index n at 18002 + n (its mnemonic).
enum ZELTabCommands : UINT {
  kCmdNextTab = 18000,
  kCmdPrevTab = 18001,
  kCmdFirstMnemonic = 18002,
};

class CZELTabCtrl : public CZELOleBase, public IZELConditionValueProvider {
  DECLARE_ZEL_CONTROL(CZELTabCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/tab/ZELTabMembers.h"

 public:
  CZELTabCtrl();
  ~CZELTabCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_TAB; }
  BOOL QueryPageFlag() override { return m_bAllowXPTheme; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  // Every property shows "TEST" in a property browser.
  virtual BOOL OnGetDisplayString(DISPID dispid, CString& strValue);

  // The condition values of the image effects: 0 "Selected", 1 "Hot", 2
  // "Enabled"; the context is a 0-based tab index.
  CZELConditionValue GetConditionValue(int id, int context) override;
  // The Tab controls' engine over "Selected,Hot,Enabled".
  static CZELConditionEngine& GetConditionEngine();

  // "ALL": -99; a leading number: it minus 1; anything else -1.
  static int ParseTabIndex(LPCWSTR lpszIndex);
  // The captions joined with ",".
  CString GetCaptionList() const;
  // FireSelChanged (new, old), 1-based: the member list makes it.

  // Tab handles: 0 names no tab.
  DWORD IndexToHandle(int nIndex) const;
  int HandleToIndex(DWORD dwHandle) const;

  // --- The setters the persisted values go through ---
  void SetHeight(long nValue);
  void SetTabCount(long nValue);
  void SetSelectedTab(long nValue);
  void SetCaptionList(LPCTSTR lpszValue);
  void SetFillParentBackground(long nValue);
  void SetCloseButtons(long nValue);
  // The form's TopMost Tab control (ZELTabForm.cpp).
  void SetTopMost(long nValue);
  BOOL IsTopMost() const;
  // Joining the form's list when the window is made (the form's first Tab
  // control becomes its TopMost one and takes the shortcuts); leaving it
  // when the window goes, so that no entry names the control.
  void JoinForm();
  void LeaveForm();
  // The Ctrl+Tab, Ctrl+Shift+Tab and Alt+mnemonic entries.
  void RegisterAccelerators();
  void RemoveAccelerators();
  // One tab's Alt+mnemonic entry again (its caption changed).
  void RegisterMnemonic(int nIndex);
  void OnControlGotFocus(CWnd* pOldWnd) override;
  void OnControlLostFocus(CWnd* pNewWnd) override;
  // Form activation and background erasing, for the Tab controls' forms.
  static LRESULT CALLBACK CallWndProcHook(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK CallWndRetProcHook(int nCode, WPARAM wParam, LPARAM lParam);
  // The page on the form (0x401), into hDC or the form's window DC, around
  // the form's visible controls.
  void PaintPageOnForm(HDC hDC);
  // The private messages 0x401, 0x402, 0x403, 0x467 and 0x46E.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnTabMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // --- Automation (ZELTabProperties.cpp) ---
  long GetAllowXPTheme();
  void SetAllowXPTheme(long nValue);
  BSTR GetCaptionListProp();
  void SetCaptionListProp(LPCTSTR lpszValue);
  BSTR GetCustomPaneColor();
  void SetCustomPaneColor(LPCTSTR lpszValue);
  long GetFillParentBackground();
  long GetFlickerFree();
  void SetFlickerFree(long nValue);
  long GetFocusOnClick();
  void SetFocusOnClick(long nValue);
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
  long GetHeight();
  BOOL GetMultiLined();
  void SetMultiLined(BOOL bValue);
  long GetSelectedTabProp();
  BSTR GetSelectFont();
  void SetSelectFont(LPCTSTR lpszValue);
  long GetShowFocus();
  void SetShowFocus(long nValue);
  long GetTabCount();
  long GetTopMost();
  long GetCloseButtons();
  BSTR GetCloseButtonColors();
  void SetCloseButtonColors(LPCTSTR lpszValue);
  long GetTabEnabled(LPCTSTR lpszIndex);
  void SetTabEnabled(LPCTSTR lpszIndex, long nValue);
  BSTR GetTabCaption(LPCTSTR lpszIndex);
  void SetTabCaption(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetTabImage(LPCTSTR lpszIndex);
  void SetTabImage(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetTabTransparentColor(LPCTSTR lpszIndex);
  void SetTabTransparentColor(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetTabVisible(LPCTSTR lpszIndex);
  void SetTabVisible(LPCTSTR lpszIndex, long nValue);
  BSTR GetTabOmniProperty(LPCTSTR lpszIndex);
  void SetTabOmniProperty(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetTabColors(LPCTSTR lpszIndex);
  void SetTabColors(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetTabImageEffects(LPCTSTR lpszIndex);
  void SetTabImageEffects(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  // Methods: handles and indexes as the host sees them (1-based).
  long AddTab(LPCTSTR lpszCaption, LPCTSTR lpszImage, long bEnabled);
  long HandleToIndexProp(long hTab);
  long IndexToHandleProp(long nIndex);
  // Reads the host's memory block only when the whole range is committed
  // readable memory of the process. The address is a 32-bit integer, in a
  // 64-bit build also an 8-byte one.
  long LoadRawImage(LPCTSTR lpszIndex, const VARIANT* pAddress, long nSize);
  static const BYTE* RawImageAddress(const VARIANT* pAddress);
  long RemoveTab(long hTab);
  // Releases the sibling subclass of that window.
  void UnsubclassCtrl(long hWnd);
  // The form's buttons and static texts subclassed, once per form window.
  void WalkSiblings();
  // Every sibling subclass of this control released.
  void ReleaseSiblings();

  // --- Layout ---
  CFont* GetMeasureFont(CDC* pDC);
  void RecalcScrollState();
  void ApplyScrollPos();
  void GetScrollButtonsRect(CRect* pRect);
  // bBySelection: the SelectedTab property chose the tab.
  void ScrollIntoView(CTab* pTab, BOOL bBySelection = FALSE);
  // The strip again after tabs, captions or images changed.
  void LayoutStrip();
  // Every tab measured again with the measuring font (only with a window).
  void RemeasureAll();

  // --- Input (ZELTabInput.cpp) ---
  BOOL OnAccelerator(UINT nCommand) override;
  void OnMouseExit() override;

  // --- Drawing ---
  // The page in the client coordinates of pWnd (null: this control); 0 and
  // nothing written while the control is hidden.
  int GetPageRect(CWnd* pWnd, CRect* pRect);
  void DrawPageBackground(CDC* pDC, CRect rect);
  void DrawTabBackground(CDC* pDC, UINT nFlags, CTab* pTab, CRect rect);
  void DrawTabContent(CDC* pDC, UINT nFlags, CTab* pTab, CRect rect);
  void DrawScrollButtons(CDC* pDC, CRect rect);
  void DrawScrollButton(CDC* pDC, BOOL bLeft, BOOL bPrevious, CRect rect);
  void UpdateScrollButtons();

 protected:
  friend struct CZELTabCtrlTestAccess;

  // The record of the persisted values that wait for the window.
  struct PendingState {
    long m_nTabCount = 0;
    long m_nSelectedTab = 1;
    long m_bAllowXPTheme = 0;
    long m_nHeight = 0;
    CString m_strCaptionList;
  };

  // Members in the declared order.
  BYTE m_bScrolling = 0;
  CZELAnimationBuffer m_animScroll{FALSE};
  CZELAnimationState m_animLeft;
  CZELAnimationState m_animRight;
  CZELButtonState m_stateLeft;
  CZELButtonState m_stateRight;
  int m_nScrollX = 0;
  int m_nScrollY = 0;
  CTab* m_pHotTab = nullptr;
  CTabManager m_tabs;
  int m_nScrollPos = 0;
  int m_nScrollMax = 0;
  PendingState m_pending;
  CZELImage m_imgClose;
  BYTE m_bShowFocus = 1;
  BYTE m_bFocusOnClick = 0;
  BYTE m_bFillParentBackground = 0;
  CZELFont m_font;
  CZELFont m_fontSelected;
  int m_nSelectedTab = 0;
  int m_nHeight = 0;
  BYTE m_bAllowXPTheme = 0;
  CColorFill m_fillPane{L"3DFace", TRUE};
  CColorString m_clrClose[4];
  CColorFill m_fillClose[4];
  CTab* m_pHotClose = nullptr;
  CTab* m_pPressedClose = nullptr;
  BYTE m_bCloseDown = 0;
  POSITION m_posAccelNext = nullptr;
  POSITION m_posAccelPrev = nullptr;
  POSITION m_posInFormList = nullptr;
  BYTE m_bJoinedForm = 0;
  CList<CSibSubclass*, CSibSubclass*> m_listSiblings;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

  // Visual styles apply: AllowXPTheme with styles active.
  BOOL IsThemedLook() const;
  // No pointer of the control names the tab any more.
  void ForgetTab(CTab* pTab);
  // Redraws the form and the pages of its Tab controls.
  void RepaintPages();

 private:
  class MeasureDC;
  // The one tab an index text names, or null ("ALL" included).
  CTab* SingleTab(LPCTSTR lpszIndex) const;
  // fn(index, tab) for the tab or every tab ("ALL"); FALSE when the text
  // addresses nothing.
  template <class F>
  BOOL ForAddressed(LPCTSTR lpszIndex, F&& fn);
  // Caption, then its mnemonic entry while the control holds the shortcuts.
  void ApplyCaption(int nIndex, CTab* pTab, LPCTSTR lpszCaption, CDC* pDC);
  void FontChanged();

  // Input helpers: the strip point of a client point; a point left of the
  // arrows and right of the first two pixels.
  CPoint StripPoint(CPoint point) const;
  BOOL IsOnStripArea(CPoint point);
  void FireClick(int nIndex, CPoint ptStrip, LPCTSTR lpszButton, UINT nFlags);
  void ActivateForm();
  void TrackCapturedArrow(CZELButtonState& state, BOOL bInside);
  void PressArrow(CZELButtonState& state, int nStep);
  void ForgetHotTab();
  BOOL ClearHotArrows();
  BOOL IsSelectable(int nIndex) const;

  void Changed(BOOL bInvalidate = TRUE);
  void DrawCutEdge(CDC* pDC, const CRect& rect, BOOL bSelectedPlain, COLORREF clrTorn);
  void DrawCaption(CDC* pDC, const CString& strCaption, CRect rect, COLORREF clr, UINT nFormat,
                   BOOL bEmbossed);

  DECLARE_MESSAGE_MAP()
};
