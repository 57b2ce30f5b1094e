#include "controls/subclass/ZELSubEdit.h"

#include "core/helpers/StringArgs.h"

IMPLEMENT_DYNAMIC(CZELSubEdit, CZELSub)

BEGIN_MESSAGE_MAP(CZELSubEdit, CZELSub)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_CUT, OnCutMessage)
ON_MESSAGE(WM_COPY, OnCopyMessage)
ON_MESSAGE(WM_PASTE, OnPasteMessage)
ON_MESSAGE(WM_CLEAR, OnClearMessage)
ON_MESSAGE(WM_UNDO, OnUndoMessage)
END_MESSAGE_MAP()

void CZELSubEdit::SetEditMaskSpec(const CString& strSpec, WCHAR chDelim) {
  CStringArgs fields(strSpec, chDelim);
  const CString strMask = fields.GetAt(0);
  const CString strTemplate = fields.GetAt(1);
  const CString strPlaceholder = fields.GetAt(2);
  m_bMaskEnabled = !strMask.IsEmpty() && !strTemplate.IsEmpty();
  SetEditMask(strMask, strTemplate);
  if (!strPlaceholder.IsEmpty()) SetPlaceholder(strPlaceholder[0]);
}

CString CZELSubEdit::GetEditMaskSpec(WCHAR chDelim) const {
  CString s;
  s.Format(L"%s%c%s%c%c", static_cast<LPCWSTR>(m_strMask), chDelim,
           static_cast<LPCWSTR>(m_strTemplate), chDelim, m_chPlaceholder);
  return s;
}

void CZELSubEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { MaskOnChar(nChar, nRepCnt, nFlags); }

void CZELSubEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  MaskOnKeyDown(nChar, nRepCnt, nFlags);
}

void CZELSubEdit::OnSetFocus(CWnd* pOldWnd) { MaskOnSetFocus(pOldWnd); }

LRESULT CZELSubEdit::OnCutMessage(WPARAM, LPARAM) { return OnCut(); }
LRESULT CZELSubEdit::OnCopyMessage(WPARAM, LPARAM) { return OnCopy(); }
LRESULT CZELSubEdit::OnPasteMessage(WPARAM, LPARAM) { return OnPaste(); }
LRESULT CZELSubEdit::OnClearMessage(WPARAM, LPARAM) { return OnClear(); }
LRESULT CZELSubEdit::OnUndoMessage(WPARAM, LPARAM) { return OnUndo(); }
