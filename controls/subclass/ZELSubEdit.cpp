/*
 * Routes an edit box's messages through the drop-down list first, then the mask engine, then the
 * box itself. Whatever can alter the text ends in CheckTextLength, which repaints the box when it
 * turns empty or stops being empty, because the prompt depends on that. Most handlers call Default
 * before reading the window, so that they see its new text, size or enabled state. Text the record
 * writes itself goes through SetTextInternal, whose flag keeps it from being taken for the host's.
 */
#include "controls/subclass/ZELSubEdit.h"

#include "core/helpers/StringArgs.h"
#include "core/values/ZELConditionEngine.h"

IMPLEMENT_DYNAMIC(CZELSubEdit, CZELSub)

static_assert(kComboPopupSelect == ZEL_WM_SUB_LISTCHOSEN, "the list's pick is the record's message");

BEGIN_MESSAGE_MAP(CZELSubEdit, CZELSub)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_KILLFOCUS, OnKillFocusMessage)
ON_MESSAGE(WM_SIZE, OnSizeMessage)
ON_MESSAGE(WM_MOVE, OnMoveMessage)
ON_MESSAGE(WM_ENABLE, OnEnableMessage)
ON_MESSAGE(WM_SETTEXT, OnSetTextMessage)
ON_MESSAGE(WM_SYSKEYDOWN, OnSysKeyDownMessage)
ON_MESSAGE(kComboPopupSelect, OnListRowChosen)
ON_MESSAGE(ZEL_WM_SUB_PARENTMOVED, OnParentChangedMessage)
ON_MESSAGE(WM_MOUSEWHEEL, OnMouseWheelMessage)
ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
ON_MESSAGE(WM_CUT, OnCutMessage)
ON_MESSAGE(WM_COPY, OnCopyMessage)
ON_MESSAGE(WM_PASTE, OnPasteMessage)
ON_MESSAGE(WM_CLEAR, OnClearMessage)
ON_MESSAGE(WM_UNDO, OnUndoMessage)
ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSizeMessage)
ON_MESSAGE(WM_NCHITTEST, OnNcHitTestMessage)
ON_MESSAGE(WM_NCMOUSEMOVE, OnNcMouseMoveMessage)
ON_MESSAGE(WM_NCMOUSELEAVE, OnNcMouseLeaveMessage)
ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDownMessage)
ON_MESSAGE(WM_NCLBUTTONDBLCLK, OnNcLButtonDownMessage)
ON_MESSAGE(WM_MOUSEMOVE, OnMouseMoveMessage)
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeaveMessage)
ON_MESSAGE(WM_LBUTTONUP, OnLButtonUpMessage)
ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChangedMessage)
ON_MESSAGE(WM_TIMER, OnTimerMessage)
ON_MESSAGE(WM_NCPAINT, OnNcPaintMessage)
ON_MESSAGE(WM_PRINT, OnPrintMessage)
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClientMessage)
ON_MESSAGE(WM_PAINT, OnPaintMessage)
ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgndMessage)
// Not the plain reflection: it would keep the change from the host form.
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnTextChanged)
END_MESSAGE_MAP()

CZELSubEdit::CZELSubEdit() {
  m_bHoverClient = 0;
  m_bHoverNonClient = 0;
  // Current and previous look both start as 1, normal, so there is no look change to fade from at
  // first.
  for (CZELAnimationState* p : {&m_animFrame, &m_animOption, &m_animSpinDown, &m_animSpinUp})
    p->m_nState = p->m_nPrevState = 1;
}

CZELSubEdit::~CZELSubEdit() {
  delete m_pFilter;
  // The list window's data pointers are cleared before it is destroyed, so its teardown cannot
  // reach the rows deleted below.
  m_wndList.m_pData = nullptr;
  m_wndList.m_pSel = nullptr;
  if (m_wndList.GetSafeHwnd()) m_wndList.DestroyWindow();
  delete m_pListData;
}

void CZELSubEdit::OnAttached() {
  // The starting length lets the first CheckTextLength tell whether the box has crossed between
  // empty and filled.
  m_nLastTextLength = m_hWnd ? ::GetWindowTextLengthW(m_hWnd) : 0;
  // The button is painted in the non-client area, on a whole-window DC.
  m_imgOption.SetWindowDC(TRUE);
}

// --- Mask ---

void CZELSubEdit::SetEditMaskSpec(const CString& strSpec, WCHAR chDelim) {
  CStringArgs fields(strSpec, chDelim);
  const CString strMask = fields.GetAt(0);
  const CString strTemplate = fields.GetAt(1);
  const CString strPlaceholder = fields.GetAt(2);
  // The mask works only with both parts: a mask without a template is stored but stays off.
  m_bMaskEnabled = !strMask.IsEmpty() && !strTemplate.IsEmpty();
  SetEditMask(strMask, strTemplate);
  // Only the first character counts, and an empty field keeps the present placeholder.
  if (!strPlaceholder.IsEmpty()) SetPlaceholder(strPlaceholder[0]);
  CheckTextLength();
}

CString CZELSubEdit::GetEditMaskSpec(WCHAR chDelim) const {
  CString s;
  // Same field order as SetEditMaskSpec reads, so the result can be set again.
  s.Format(L"%s%c%s%c%c", static_cast<LPCWSTR>(m_strMask), chDelim,
           static_cast<LPCWSTR>(m_strTemplate), chDelim, m_chPlaceholder);
  return s;
}

// --- Texts ---

void CZELSubEdit::CheckTextLength() {
  if (!m_hWnd) return;
  const int nLength = ::GetWindowTextLengthW(m_hWnd);
  // Only a crossing between empty and filled repaints: going from 0 to 3 characters does, from 3
  // to 5 does not.
  if ((nLength == 0) != (m_nLastTextLength == 0)) ::InvalidateRect(m_hWnd, nullptr, TRUE);
  m_nLastTextLength = nLength;
}

void CZELSubEdit::SetTextInternal(LPCWSTR lpszText) {
  if (!m_hWnd) return;
  // SetWindowTextW comes back into OnSetTextMessage before it returns; the flag tells that handler
  // not to move the list's selection.
  m_bSettingText = TRUE;
  ::SetWindowTextW(m_hWnd, lpszText);
  m_bSettingText = FALSE;
  CheckTextLength();
}

// Not every form reflects EN_CHANGE: every text change is checked here.
LRESULT CZELSubEdit::OnSetTextMessage(WPARAM, LPARAM) {
  // The box must take the text first, since both the length and the row lookup read it back from
  // the window.
  const LRESULT lResult = Default();
  CheckTextLength();
  // The host's text selects its row; the record's own texts do not.
  if (!m_bSettingText && HasListWindow() && m_pListData) {
    const CString strText = GetText();
    if (strText.IsEmpty())
      m_wndList.SetCurSel(-1, TRUE);
    else
      m_wndList.SelectValue(strText);
  }
  return lResult;
}

BOOL CZELSubEdit::OnTextChanged() {
  CheckTextLength();
  return FALSE;
}

// --- Keys and focus ---

void CZELSubEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // A character the list has used up never reaches the mask engine.
  if (ListOnChar(nChar, nRepCnt, nFlags)) return;
  MaskOnChar(nChar, nRepCnt, nFlags);
  CheckTextLength();
}

void CZELSubEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (ListOnKeyDown(nChar, nRepCnt, nFlags)) return;
  MaskOnKeyDown(nChar, nRepCnt, nFlags);
  // The Delete key produces no WM_CHAR, so completion after a deletion has to start here. The
  // record's own list goes before the host's list box.
  if (nChar == VK_DELETE) {
    if (HasListWindow())
      AutoFillFromList(GetText(), 0, TRUE);
    else if (::IsWindow(m_hWndFillList))
      AutoFillFromListBox(GetText(), 0, TRUE);
    if (!m_hWnd) return;
  }
  CheckTextLength();
}

void CZELSubEdit::OnSetFocus(CWnd* pOldWnd) {
  MaskOnSetFocus(pOldWnd);
  UpdateState();
  // A button shown only with the focus takes its space from the client area now, so the frame must
  // be worked out again.
  if (m_bOptionOnFocus) ApplyOptionButton();
  ListOnSetFocus();
  if (!m_strPrompt.IsEmpty()) ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

LRESULT CZELSubEdit::OnKillFocusMessage(WPARAM, LPARAM) {
  ListOnKillFocus();
  if (m_bOptionOnFocus) FrameChange();
  UpdateAllButtonStates();
  // The focus is leaving: the frame's look follows once it has gone.
  const LRESULT lResult = Default();
  UpdateState();
  return lResult;
}

LRESULT CZELSubEdit::OnSizeMessage(WPARAM, LPARAM) {
  const LRESULT lResult = Default();
  UpdateBalloonPosition();
  // A running cross-fade is stopped instead of being carried on at the new size.
  m_animBuffer.Stop();
  return lResult;
}

LRESULT CZELSubEdit::OnMoveMessage(WPARAM, LPARAM) {
  const LRESULT lResult = Default();
  UpdateBalloonPosition();
  m_animBuffer.Stop();
  UpdateState();
  return lResult;
}

LRESULT CZELSubEdit::OnEnableMessage(WPARAM, LPARAM) {
  const LRESULT lResult = Default();
  UpdateState();
  UpdateAllButtonStates();
  return lResult;
}

// --- Clipboard and undo: every text change may show or hide the prompt ---

LRESULT CZELSubEdit::OnCutMessage(WPARAM, LPARAM) {
  // The mask engine does the cut; the length is compared afterwards because the box may now be
  // empty.
  const LRESULT r = OnCut();
  CheckTextLength();
  return r;
}
// Copying leaves the text as it is, so no length check follows.
LRESULT CZELSubEdit::OnCopyMessage(WPARAM, LPARAM) { return OnCopy(); }
LRESULT CZELSubEdit::OnPasteMessage(WPARAM, LPARAM) {
  const LRESULT r = OnPaste();
  CheckTextLength();
  return r;
}
LRESULT CZELSubEdit::OnClearMessage(WPARAM, LPARAM) {
  const LRESULT r = OnClear();
  CheckTextLength();
  return r;
}
LRESULT CZELSubEdit::OnUndoMessage(WPARAM, LPARAM) {
  const LRESULT r = OnUndo();
  CheckTextLength();
  return r;
}
