// The record of a host edit box: the base record's prompt, colours and
// balloons, the edit-mask engine answering its characters, keys, focus,
// clipboard messages and undo, an option or a spin button in the
// non-client area at its right edge, spinning of the number in the box and
// a filter that compiles the box's text into a condition, and a drop-down
// list (the EditTable's combo list) that completes what is typed.
//
// Sources: ZELSubEdit.cpp (messages, focus, keys, texts), ZELSubEditButtons.cpp
// (the buttons' state, geometry, mouse and spinning), ZELSubEditDraw.cpp
// (non-client painting and the prompt), ZELSubEditFilter.cpp (the filter),
// ZELSubEditList.cpp (the drop-down list and auto-fill).
#pragma once

#include <climits>

#include "server/ZELButtonState.h"
#include "server/combo/ComboPopup.h"
#include "controls/subclass/MaskEdit.h"
#include "controls/subclass/ZELSub.h"
#include "core/graphics/ZELAnimationBuffer.h"
#include "core/graphics/ZELAnimationState.h"
#include "core/graphics/ZELImage.h"

class CZELConditionEngine;
class CZELTheme;

// Timer of the spin repetition on the record's window.
inline constexpr UINT_PTR ZEL_SUB_SPIN_TIMER = 1;

// Bits of a built-in button's state.
inline constexpr int kSubBtnShown = 1;
inline constexpr int kSubBtnHot = 2;
inline constexpr int kSubBtnPressed = 4;
inline constexpr int kSubBtnCaptured = 8;

namespace zel::sub {
// One spin step of v: by 5 once v is 15 or more away from where the press
// began, else by 1, kept on a multiple of the step, then held in (or
// wrapped around) the range. Computed in 64 bits: no step overflows.
int StepSpinValue(int v, int nStart, BOOL bUp, int nMin, int nMax, BOOL bWrap);
// The box's text as a decimal integer (0 when it is no number), held in
// the 32-bit range.
int ReadSpinNumber(const CString& strText);
// List rows as the host gives and reads them (rows at chRow, columns at
// chCol), whatever the store's own orientation.
void ParseListRows(CComboData& data, const CString& strRows, WCHAR chRow, WCHAR chCol);
CString FormatListRows(const CComboData& data, WCHAR chRow, WCHAR chCol);
// A list definition as the edit box reads it: a listed flag left empty is
// off, and a setting left empty is the fresh list's; without its own rows
// when bWithRows is false.
CString EditListDefinition(const CString& strDefinition, bool bWithRows);
}  // namespace zel::sub

class CZELSubEdit : public CXTPMaskEditT<CZELSub> {
  DECLARE_DYNAMIC(CZELSubEdit)

 public:
  CZELSubEdit();
  ~CZELSubEdit() override;

  UINT GetType() override { return kSubTypeEdit; }
  void PrepareRelease() override;
  void UpdateState() override;
  void OnAttached() override;

  virtual void OnOptionButton();
  virtual void OnSpin(BOOL bUp);

  // The EditMask text: mask @FM template @FM placeholder.
  void SetEditMaskSpec(const CString& strSpec, WCHAR chDelim);
  CString GetEditMaskSpec(WCHAR chDelim) const;

  void SetOptionButton(BOOL bShown);
  void SetOptionOnFocus(BOOL bOn);
  void ApplyOptionButton();
  void SetOptionEnabled(BOOL bEnabled);
  // OptionImage: reference @FM transparent colour; empty fields keep theirs.
  void SetOptionImage(const CString& strSpec, WCHAR chDelim);
  CString GetOptionImage(WCHAR chDelim) const;
  void SetSpinButton(BOOL bShown);
  void SetSpinRange(const CString& strText);
  CString GetSpinRange() const;
  void SetFilterFields(const CString& strText);
  CString GetFilterFields() const;
  CString CompileFilter();

  // The drop-down list (ZELSubEditList.cpp). The definition: a flag, @FM
  // and the list's own definition; NULL removes the list.
  void SetListDefinition(LPCWSTR lpszValue);
  CString GetListDefinition() const;
  void SetListData(LPCWSTR lpszRows);
  CString GetListData() const;
  void SetListSelPos(int nPos);
  CString GetListRowData() const;
  BOOL IsListVisible() const;
  void ShowList(BOOL bShow);
  void AutoFillFromList(LPCWSTR lpszOldText, WCHAR ch, BOOL bDeleteKey);
  void AutoFillFromListBox(LPCWSTR lpszOldText, WCHAR ch, BOOL bDeleteKey);
  BOOL HasListWindow() const { return m_wndList.GetSafeHwnd() != nullptr; }

  BOOL IsOptionShown() const;
  BOOL IsSpinShown() const { return (m_btnSpinUp.m_nState & kSubBtnShown) != 0; }
  BOOL IsButtonShown() const { return IsOptionShown() || IsSpinShown(); }
  // B: the width a button takes from the client area.
  static int GetButtonWidth();
  CRect GetOptionRect(BOOL bScreen) const;
  CRect GetSpinRect(BOOL bUp, BOOL bScreen) const;
  BOOL HasCustomColors() const;

  BYTE m_bFilterEnabled = FALSE;
  BYTE m_bHasList = FALSE;
  BYTE m_bOptionEnabled = TRUE;
  BYTE m_bOptionOnFocus = FALSE;
  BYTE m_bSpinRange = FALSE;
  BYTE m_bSpinWrap = FALSE;
  BYTE m_bFocusFromOption = FALSE;
  BYTE m_bSettingText = FALSE;
  int m_nSel = -1;
  int m_nLastTextLength = 0;
  int m_nSpinMin = INT_MIN;
  int m_nSpinMax = INT_MAX;
  int m_nSpinStart = 0;
  CZELAnimationBuffer m_animBuffer{TRUE};
  CZELAnimationState m_animFrame;
  CZELAnimationState m_animOption;
  CZELAnimationState m_animSpinDown;
  CZELAnimationState m_animSpinUp;
  CZELButtonState m_btnOption;
  CZELButtonState m_btnSpinDown;
  CZELButtonState m_btnSpinUp;
  CZELImage m_imgOption;
  CZELConditionEngine* m_pFilter = nullptr;
  CComboData* m_pListData = nullptr;
  CComboPopup m_wndList;
  CString m_strLastAccepted;
  HWND m_hWndFillList = nullptr;
  // The definition without its rows: new rows get their columns from it.
  CString m_strListSettings;

 protected:
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg LRESULT OnKillFocusMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSizeMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnMoveMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEnableMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetTextMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCutMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCopyMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPasteMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnClearMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUndoMessage(WPARAM wParam, LPARAM lParam);
  // EN_CHANGE reflected back to the box; FALSE: the form hears of it too.
  afx_msg BOOL OnTextChanged();
  // The list's own messages (ZELSubEditList.cpp).
  afx_msg LRESULT OnSysKeyDownMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnListRowChosen(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnParentChangedMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnMouseWheelMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDestroyMessage(WPARAM wParam, LPARAM lParam);
  // Buttons (ZELSubEditButtons.cpp).
  afx_msg LRESULT OnNcCalcSizeMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNcHitTestMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNcMouseMoveMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNcMouseLeaveMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNcLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnMouseMoveMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnMouseLeaveMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLButtonUpMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCaptureChangedMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnTimerMessage(WPARAM wParam, LPARAM lParam);
  // Painting (ZELSubEditDraw.cpp).
  afx_msg LRESULT OnNcPaintMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrintMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrintClientMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPaintMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEraseBkgndMessage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 public:
  void FrameChange();
  void Redraw();
  void UpdateButtonState(CZELButtonState& button, CZELAnimationState& anim);
  void UpdateAllButtonStates();
  static BOOL HitButton(CZELButtonState& button, int nBit, const CRect& rect, CPoint pt);
  void StepValue(BOOL bUp);
  void MarkSpinStart();
  void CheckTextLength();
  void SetTextInternal(LPCWSTR lpszText);
  BOOL HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
  CString GetText() const;

  // List steps of the handlers (ZELSubEditList.cpp); TRUE: the key was
  // the list's.
  BOOL ListOnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  BOOL ListOnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void ListOnSetFocus();
  void ListOnKillFocus();
  // Opens the list under the box (shown or only prepared).
  void OpenList(BOOL bShow, LPCWSTR lpszText);
  // The list's minimum width and its place: the box's bottom-left.
  CRect ListAnchor() const;
  void SendListChosen(const CString& strText);

  // The frame and buttons onto a window DC; bAnimate: cross-fade a look
  // change (the screen), else draw the current looks (a print).
  void PaintNonClient(CDC* pDC, BOOL bAnimate);
  // The frame of a print: the box's own, then ours over it.
  static void PrintFrame(void* pContext, HDC hDC, const RECT& rcWindow);
  // Non-client drawing; bCurrent: the current looks, else the previous.
  void DrawNonClient(CDC* pDC, CZELTheme* pCombo, CZELTheme* pSpin, BOOL bThemed, BOOL bCurrent,
                     CRect rect);
  void DrawFrameBackground(CZELTheme* pTheme, CDC* pDC, int nPart, int nLook, CRect rect);
  // The colour set used, or -1 (nothing drawn without custom colours).
  int DrawButtonFace(CDC* pDC, int nLook, int nSides, CRect rect);
  void DrawOptionButton(CZELTheme* pTheme, CDC* pDC, int nPart, int nLook, CRect rect);
  // The option image centred in the button, pushed in or disabled.
  void DrawOptionImage(CDC* pDC, int nLook, CRect rect);
  void DrawSpinPart(CZELTheme* pTheme, CDC* pDC, int nPart, int nLook, CRect rect);
  HBRUSH GetEditBrush(CDC* pDC);
};
