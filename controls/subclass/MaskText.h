// The edit-mask engine's text core: the working text, its selection, the
// mask and its template, and the undo texts. It reads and writes the edit
// box only through the four box operations, so it runs the same over a
// window (MaskEdit.h) and over a plain text in the tests.
//
// A template has the placeholder at every input position and the shown
// literal elsewhere; the mask has one mask character per position.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CZELMaskText {
 public:
  CZELMaskText() = default;
  virtual ~CZELMaskText() = default;

  // --- The edit box ---
  virtual CString ReadBoxText() = 0;
  virtual void WriteBoxText(const CString& strText) = 0;
  virtual void ReadBoxSel(int& nStart, int& nEnd) = 0;
  // Also scrolls the caret into view.
  virtual void WriteBoxSel(int nStart, int nEnd) = 0;
  // The mask is in force (enabled, a window, writable, a mask).
  virtual BOOL IsMaskActive() { return m_bMaskEnabled && !m_strMask.IsEmpty(); }

  // --- Character tests ---
  virtual BOOL AcceptCharAt(WCHAR& ch, int nPos);
  virtual BOOL MatchMaskChar(WCHAR& ch, int nPos);
  virtual BOOL IsTypableChar(WCHAR ch);
  virtual BOOL IsLetterChar(WCHAR ch);
  virtual void OnBadPosition() { ::MessageBeep(static_cast<UINT>(-1)); }
  virtual void OnBadChar(WCHAR, WCHAR) { ::MessageBeep(static_cast<UINT>(-1)); }

  // Stores both; FALSE (text untouched) when their lengths differ, else the
  // box shows the empty template.
  BOOL StoreEditMask(LPCWSTR lpszMask, LPCWSTR lpszTemplate);
  void SetPlaceholder(WCHAR ch);

  BOOL IsPlaceholderPos(int nPos) const;
  BOOL IsInTemplate(int nPos) const { return nPos >= 0 && nPos < m_strTemplate.GetLength(); }
  BOOL MoveToInput(int& nPos, BOOL bForward) const;
  void FitText();
  void SyncSelection(BOOL bSnap);
  // Typed characters commit unblocked, so a typed run undoes as one step.
  void CommitText(BOOL bBlock);
  CString GetInputChars(int nFrom, int nTo) const;
  void InsertFrom(LPCWSTR lpszText, int nPos);
  void InsertCharAt(int nPos, WCHAR ch);
  void InsertChar(WCHAR ch);
  void DeleteSelection();
  void PasteText(LPCWSTR lpszText);

  // Input steps without the edit box's own handling. Keys: FALSE when the
  // key is left to the edit box; the caret keys (35 to 40) are handled
  // after the box has moved the caret (AfterCaretKey).
  enum class CharResult { kHandled, kDefault };
  CharResult TypeChar(WCHAR ch);
  BOOL KeyDown(UINT nKey, BOOL bShift, BOOL bCtrl);
  void AfterCaretKey(UINT nKey, BOOL bShift);
  // The text the clipboard gets (input characters of the selection).
  CString CopySelection();
  void ClearSelection();
  void PasteFromClipboardText(LPCWSTR lpszText);
  void Undo();
  // Start of select-all with the mask active.
  int FirstInputPos() const;
  // The caret on entry: onto an input position, selection collapsed.
  void PlaceCaretOnFocus();

  // Clipboard hooks of KeyDown (Insert with Ctrl or Shift, Delete with
  // Shift).
  virtual void DoCopy() {}
  virtual void DoPaste() {}

  int m_nSelStart = 0;
  int m_nSelEnd = 0;
  BOOL m_bMaskEnabled = TRUE;
  BOOL m_bOverwrite = FALSE;
  BOOL m_bUndoDone = FALSE;
  WCHAR m_chPlaceholder = L'_';
  CString m_strMask;
  CString m_strUndo;
  CString m_strRedo;
  CString m_strText;
  CString m_strTemplate;
  BOOL m_bLastCommitBlock = TRUE;
};
