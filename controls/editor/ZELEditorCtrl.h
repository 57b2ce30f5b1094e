// The Editor control: a code editor whose window is a window of the editing
// component ("ZelScintilla"), so the component answers every message the
// control leaves. The control talks to the component through
// CZELEditorComponent (SendEditor), shares its display options with every
// Editor of the session (ZELEditorOptionsBlock.h) and keeps its own style
// copy for the Style members.
//
// Sources: ZELEditorCtrl.cpp (identity, window, drawing, focus, scrolling,
// markers, display members), ZELEditorCtrlOptions.cpp (the options block
// and its members), ZELEditorCtrlStyles.cpp (styles applied and the Style
// members), ZELEditorCtrlVocabulary.cpp (the vocabulary's members),
// ZELEditorCtrlFind.cpp (search and navigation), ZELEditorCtrlCompile.cpp
// (compile support), ZELEditorCtrlExport.cpp (renderings and copies).
// Everything runs on the container's user-interface thread.
#pragma once

#include <windows.h>

#include <Scintilla.h>

#include <vector>

#include "controls/editor/EditorPopup.h"
#include "controls/editor/ZELEditorCallTip.h"
#include "controls/editor/ZELEditorComponent.h"
#include "controls/editor/ZELEditorExport.h"
#include "controls/editor/ZELEditorIds.h"
#include "controls/editor/ZELEditorOptions.h"
#include "controls/editor/ZELEditorOptionsBlock.h"
#include "controls/editor/ZELLabelTracker.h"
#include "controls/editor/ZELRecLayout.h"
#include "controls/editor/ZELWordList.h"
#include "core/helpers/ZELArray.h"
#include "core/helpers/ZELMap.h"
#include "server/ZELControl.h"

// The Editor windows of the process (raised at the end of WM_CREATE,
// lowered at WM_DESTROY).
extern int g_nEditorCount;

// The line markers of the component.
enum ZELEditorMarker : int {
  kMarkerBookmark = 0,
  kMarkerDebug = 1,
  kMarkerCollapsed = 2,
  kMarkerExpanded = 3,
  kMarkerError = 4,
  kMarkerMismatch = 5,
  kMarkerUnassigned = 6,
};

class CZELEditorCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELEditorCtrl)
 protected:
#include "controls/editor/ZELEditorMembers.h"
#include "mfc/ole/MembersFire.h"

 public:
  // The only control that registers multi-level undo support.
  static constexpr DWORD kMiscStatus = ZEL_EDITOR_MISC_STATUS;
  static constexpr int kMarkerImageCount = 6;

  CZELEditorCtrl();
  ~CZELEditorCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_EDITOR; }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnFreezeEvents(BOOL bFreeze) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  void OnControlGotFocus(CWnd* pOldWnd) override;
  void OnControlLostFocus(CWnd* pNewWnd) override;
  // The window is the component's, of its own class.
  BOOL IsSubclassedControl() override { return TRUE; }

  // --- Operations the Editor's parts share ---
  // Every message to the component; 0 outside WM_CREATE..WM_DESTROY.
  sptr_t SendEditor(UINT message, uptr_t wParam = 0, sptr_t lParam = 0);
  void BeginUndoGroup();
  void EndUndoGroup();
  int AddCollapsedMarker(int nLine);
  int AddExpandedMarker(int nLine);
  void RemoveCollapsedMarker(int nLine);
  void RemoveExpandedMarker(int nLine);
  void RemoveFoldMarkers(int nFirstLine, int nEndLine);
  void SetLineNumbers(BOOL bShow);
  // The pixel width of the line numbers for the current line count.
  int GetLineNumberWidth();
  void ApplyStyle(const EDITOR_STYLE* pTable, int nEntry);
  CString StylesToText(int nFirst, int nLast);
  static int StyleFromName(LPCTSTR lpszName);
  // Call tips (ZELEditorCtrlCallTips.cpp): the tip of the call whose "(" is
  // at nParenPos (FALSE when none is shown), of the innermost call around
  // the caret, the parameter holding nPos highlighted.
  BOOL ShowCallTipFor(int nParenPos, BOOL bKeep);
  void ShowCallTipAtCaret();
  void UpdateCallTipParam(int nPos);
  void HideCallTip();
  void ShowCallTip();
  void MoveCallTipUp();
  void MoveCallTipDown();
  void FunctionNeededResponse(LPCTSTR lpszFunction);
  // Text helpers between the UTF-8 document and UTF-16 strings (positions
  // are the document's byte offsets).
  // The UTF-16 unit at a position; U+FFFD for a character beyond U+FFFF.
  WCHAR GetCharAt(int nPos);
  // With its line end, cut at a NUL.
  CString GetLineText(int nLine);
  CString GetTextRange(int nStart, int nEnd);
  // The target [nStart, nEnd) replaced by the first nLength units of the
  // text (-1: all of it).
  void ReplaceRange(int nStart, int nEnd, int nLength, LPCWSTR lpszText);
  void DeleteRange(int nStart, int nEnd);
  int GetTextWidth(int nStyle, LPCWSTR lpszText);
  // Styles whole lines [nStart, nEnd) with the tokenizer's classes and keeps
  // the lines' debug markers, fold levels and precompiler tokens.
  void ColorizeRange(int nStart, int nEnd);
  // The tokenizer state after the character at nPos, the last one that is
  // not a line end or blank before a range starting on nLine.
  void GetStartState(int nLine, int nPos, int* pState, WCHAR* pQuote);
  // The last position before nPos that is not CR, LF, blank or tab; -1 when none.
  int LastNonBlankBefore(int nPos);
  // The parenthesis pair around the anchor on its line, or the one found
  // alone as bad; the opening position or -1.
  int HighlightParentheses(WCHAR* pchOpening);
  BOOL UsesPrecompiler() const { return m_bUsesPrecompiler; }
  // Re-analyses the lines holding nStartPos..nEndPos (nEndPos < 0: to the
  // end): labels, debug markers, functions needing metadata, the window
  // the source names; reports what changed.
  void AnalyseLines(int nStartPos, int nEndPos);
  // The reflected notification of the component (OCM_NOTIFY).
  LRESULT OnNotifyReflect(const SCNotification& notification);
  EDITOR_OPTIONS* GetOptions() const { return m_pOptions; }

  // Loads nLength units of text (null: an empty document) as type nType:
  // 0 plain, 1 record, 2 BASIC+, 3 HTML, 4 XML, 5 and above markup.
  void LoadTextUnits(LPCWSTR pText, int nLength, long nType);
  void SetUpRecordFolds(BOOL bRecordMarks);
  // Record view folds (lines 0-based; nothing outside record mode).
  BOOL ExpandRecordLine(int nLine, BOOL bNewLevel);
  void CollapseRecordLine(int nLine);
  void ExpandAllRecordLines();
  void CollapseAllRecordLines();
  const CRecLayout& GetRecLayout() const { return m_layout; }
  BOOL IsRecordMode() const { return m_bRecordMode; }

  // --- Dispatch members ---
  // Addresses and lengths are the host's (a long is its pointer size).
  void LoadText(long pText, long nLenth, long nType);
  void LoadTextW(long pText, long nLenth, long nType);
  long GetDataLength();
  long GetData(long nLength, long pData);
  long GetDataW(long nLength, long pData);
  BSTR GetFirstLine();
  void Undo();
  void Redo();
  // Editing commands (ZELEditorCtrlEdit.cpp).
  void AutoComment();
  void ShiftLeft();
  void ShiftRight();
  void SetSavePoint();
  void Cut();
  void Paste();
  void Delete();
  void SelectAll();
  void InsertLine();
  void DeleteLine();
  void InsertText(LPCTSTR lpszText, long nSelStart, long nSelEnd);
  void ConvertCase();
  void ReplaceLines(long nStartLine, long nEndLine, LPCTSTR lpszNewLines);
  // The number is the host's address of a browser document object.
  void CopyFromShellExplorerDoc(long nDocumentPtr);
  void ExpandCurrLine();
  void CollapseCurrLine();
  long GetLineCount();
  BSTR GetCurrPos();
  long GetModified();
  long GetLength();
  long GetCanUndo();
  long GetCanRedo();
  BSTR GetErrorLines();
  void SetErrorLines(LPCTSTR lpszNewValue);
  BSTR GetSelectedText();
  BSTR GetSelection();
  void SetSelection(LPCTSTR lpszNewValue);
  BSTR GetTopLine();
  void SetTopLine(LPCTSTR lpszNewValue);
  BSTR GetMismatchLines();
  void SetMismatchLines(LPCTSTR lpszNewValue);
  long GetEnableGotoSource();
  void SetEnableGotoSource(long nValue);
  BSTR GetCurrentWord();
  BSTR GetText();
  void SetText(LPCTSTR lpszNewValue);
  BSTR GetLabelList();
  BSTR GetNearestLabel();
  void MetaDataRequestedResponse(LPCTSTR lpszFunction, LPCTSTR lpszMetaData);
  BSTR GetFunctionsNeedingMetaData();
  BSTR GetServiceModules();
  void SetServiceModules(LPCTSTR lpszNewValue);
  void RemoveMetaData(LPCTSTR lpszFunction);
  long GetColorizeEnabled();
  void SetColorizeEnabled(long nValue);
  long GetOverwrite();
  void SetOverwrite(long nValue);
  BSTR GetZELEditorOptions();
  void SetZELEditorOptions(LPCTSTR lpszValue);
  long GetReadOnly();
  void SetReadOnly(long nValue);
  BSTR EnumFonts();
  void UpdateZELEditorOptions();
  BSTR GetAllStyles();
  void SetAllStyles(LPCTSTR lpszStyles);
  BSTR GetStyle(LPCTSTR lpszIndex);
  void SetStyle(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetShowLineNumbers();
  void SetShowLineNumbers(long nValue);
  void ZoomOut();
  void ZoomIn();
  long GetEndAtLastLine();
  void SetEndAtLastLine(long nValue);
  void ResetStyle(LPCTSTR lpszStyleName);
  void SetSelectColors(OLE_COLOR clrSelFore, OLE_COLOR clrSelBack);
  void SetEdgeColor(OLE_COLOR clrEdge);
  void SetCaretColors(OLE_COLOR clrCaret, OLE_COLOR clrCaretLine);
  OLE_COLOR GetSuggestedBackcolor();
  OLE_COLOR GetSuggestedForecolor();
  OLE_COLOR GetSuggestedDimmedColor();
  OLE_COLOR GetSuggestedSelectBackcolor();
  OLE_COLOR GetSuggestedSelectForecolor();
  BSTR GetInserts();
  void SetInserts(LPCTSTR lpszNewValue);
  void AddKeywords(LPCTSTR lpszNewValue);
  BSTR GetKeywordList();
  void SetKeywordList(LPCTSTR lpszNewValue);
  BSTR GetDefaultKeywordList();
  // Window and event data (ZELEditorCtrlVocabulary.cpp); the getters of the
  // texts give nothing back.
  BSTR GetWindowData();
  void SetWindowData(LPCTSTR lpszNewValue);
  BSTR GetEventData();
  void SetEventData(LPCTSTR lpszNewValue);
  BSTR GetWindows();
  void SetWindows(LPCTSTR lpszNewValue);
  void AddWindow(LPCTSTR lpszWindowName);
  BSTR GetCurrentWindow();
  // Completion (ZELEditorCtrlCompletion.cpp).
  void ShowFunctionList();
  BSTR GetNearestFunction();
  long GetAutoCompleteActive();
  void CancelAutoComplete();
  // The words (a-z upper-cased) of the statement before nPos that have a
  // blank or line end before them.
  void GetLineWords(int nPos, CStringArray& words);
  // The list the words before the caret call for; whether the words called
  // for one. bTyping: the last word is the one being typed.
  BOOL ShowContextList(BOOL bTyping, int ch);
  // The context list, else the list for the word being typed.
  void ShowWordCompletion();
  // The metadata's values for the argument being typed, else the function
  // names beginning with the word; null when none (UTF-8, owned by a list).
  const char* BuildCompletionList(const CString& strWord, BOOL bInString);
  // Find, replace and navigation (ZELEditorCtrlFind.cpp).
  long FindNext(LPCTSTR lpszText, long bMatchCase, long bWordsOnly);
  long FindPrevious(LPCTSTR lpszText, long bMatchCase, long bWordsOnly);
  long ReplaceNext(LPCTSTR lpszTarget, LPCTSTR lpszReplace, long bMatchCase, long bWordsOnly);
  long ReplaceAll(LPCTSTR lpszTarget, LPCTSTR lpszReplace, long bMatchCase, long bWordsOnly,
                  long bSelection);
  void GotoLine(long nLineNo, long bHighlight);
  void GotoLabel(LPCTSTR lpszLabel);
  long GotoMarker();
  long GotoMarkerPrev();
  void ToggleBookmark();
  void ClearBookmarks();
  BSTR GetBookmarks();
  void SetBookmarks(LPCTSTR lpszNewValue);
  long GotoField(long nFieldNo);
  long GetLineField(long nLine);
  BSTR GetOConv();
  void SetOConv(LPCTSTR lpszNewValue);
  BSTR GetIConv();
  void SetIConv(LPCTSTR lpszNewValue);
  // Compile support (ZELEditorCtrlCompile.cpp).
  void AboutToCompile();
  BSTR GetVNAVS();
  void SetVNAVS(LPCTSTR lpszNewValue);
  BSTR ProcessVNAVs(LPCTSTR lpszVNAVs, long nNoFunctions);
  BSTR GetDeclaredInserts();
  BSTR StripUsedVariables(LPCTSTR lpszVars);
  // Renderings and copies (ZELEditorCtrlExport.cpp).
  BSTR GetHTML();
  void Copy();
  void CopyForHTML();
  void CopyForMessageBoards();
  BSTR GetHTMLCopyPrefix();
  void SetHTMLCopyPrefix(LPCTSTR lpszNewValue);
  BSTR GetHTMLCopySuffix();
  void SetHTMLCopySuffix(LPCTSTR lpszNewValue);
  BSTR GetBoardsCopyPrefix();
  void SetBoardsCopyPrefix(LPCTSTR lpszNewValue);
  BSTR GetBoardsCopySuffix();
  void SetBoardsCopySuffix(LPCTSTR lpszNewValue);
  long GetPrintLineNumbers();
  void SetPrintLineNumbers(long nValue);
  BSTR GetPrintFormat();
  long GetDefaultPrinterSize(LPCTSTR lpszPrinterName);

  // Typing aids (ZELEditorCtrlTyping.cpp).
  // The trailing blanks of the line the typed line end ended.
  void TrimEndedLine();
  // The caret's new line indented like the one before, and its block end
  // written below when the block has none.
  void AutoIndent();
  // Blanks typed up to a tab stop, or before a typed tab, become tabs.
  void ConvertBlanksToTab();
  CString GetIndentUnit();
  // A block end aligned with its opener: nPos -1 after a typed tab, line
  // end, blank or ";"; else the caret's previous position.
  void IndentBlockEnd(int nPos);
  // The assignment operators of the group around the caret line in one
  // column, as one undo step.
  void AlignAssignments();
  // The line end the component writes.
  LPCWSTR GetEolText();
  int LineOfPosition(int nPos);
  int LineStart(int nLine);
  void ReplaceSelection(LPCWSTR lpszText);
  // Styles the unstyled text up to nPos.
  void EnsureStyled(int nPos);

  // --- Operations of the context menu and the compile members ---
  // Goes to a 0-based line: caret at its start, the whole line selected
  // when asked and the caret line is not shown, the line centred.
  void GoToLine(int nLine, BOOL bHighlight);
  // Replaces positions 0 (IConv), 1 (OConv) and 6 (the find item) of the
  // edit menu before it opens.
  void PrepareEditMenu();
  // The selected text, else the word at the caret.
  CString GetFindText();
  // Inserts the pragma line before the first line after line 0 that does
  // not begin with a comment, unless the source has it.
  void EnsurePrecompilerPragma();
  // The rendering of [nStart, nEnd) as HTML or in board mode.
  void ExportHtml(CZELStringBuffer& buffer, int nStart, int nEnd, BOOL bBoard);
  void BuildPrintFormat(CZELStringBuffer& buffer);
  // The forum copy of the context menu.
  void CopyForForums();
  // The helpers of the compile members (positions are the component's).
  WCHAR GetPrevNonBlankChar(int nPos);
  CString GetPrevWordOfStyle(int* pPos, int nStyle);
  CString GetNextWord(int nPos);
  BOOL IsInsideOpenParen(int nPos);

  // --- The context menu (ZELEditorCtrlContextMenu.cpp) ---
  // The menu a right click at the screen point opens, the edit menu
  // prepared; null outside the client area.
  CMenu* ChooseContextMenu(CPoint ptScreen);
  // The chosen command of the edit menus and of the margin menu (0: none).
  void RunEditCommand(UINT nCommand);
  void RunMarginCommand(UINT nCommand);

 protected:
  // State, in declaration order; tests reach it through
  // CZELEditorCtrlTestAccess.
  friend struct CZELEditorCtrlTestAccess;
  // Asks again for window data that blocked events kept from the host.
  static constexpr UINT_PTR kWindowDataTimer = 10;
  // The last character the component reported as added (low 8 bits).
  BYTE m_chLastAdded = 0;
  int m_nEventSuppress = 0;
  // The state last reported (or passed over while events were suppressed).
  int m_nLastPos = 0;
  int m_nLastAnchor = 0;
  int m_nLastLineCount = 1;
  int m_nLastLength = 0;
  int m_nLastSelStart = 0;
  int m_nLastSelEnd = 0;
  int m_nLastLabelLine = -1;
  BYTE m_bLastCanUndo = 0;
  BYTE m_bLastCanRedo = 0;
  // Escape closed the completion list: no OnEscape for its character.
  BYTE m_bEscapeClosedList = 0;
  int m_nLastMarginClick = -1;
  int m_nLastMarginClickLine = -1;
  DWORD m_dwLastMarginClickTime = 0;
  UINT m_nUndoGroupDepth = 0;
  BYTE m_bFrameRedrawn = 0;
  BYTE m_bOverwrite = 0;
  BYTE m_bColorize = 1;
  BYTE m_bRecordMode = 0;
  // Text types 3 and above.
  BYTE m_bMarkup = 0;
  // Undo and Redo in record mode: the document had unsaved changes before;
  // a layout step was applied by the undo or redo.
  BYTE m_bModifiedBefore = 0;
  BYTE m_bLayoutStepApplied = 0;
  BYTE m_bGotoSource = 0;
  BYTE m_bLineNumbers = 0;
  // The source uses the precompiler's constructs (the tracker is not empty).
  BYTE m_bUsesPrecompiler = 0;
  CAutoList m_wndAutoList;
  // The labels of the source; the precompiler tokens the colouring met.
  CLabelTracker m_labels;
  CLabelTracker m_precompilerTokens;
  // The line of the label NearestLabel reports; -1 when none.
  int m_nNearestLabelLine = -1;
  // The window the source's #WINDOW names.
  CString m_strSourceWindow;
  // Functions called in the source that have no metadata (upper-cased).
  CZELMap<bool> m_mapNeedingMetaData;
  CMenu m_menuContext;
  CMenu m_menuEdit;
  CMenu m_menuEditNoSource;
  CMenu m_menuMargin;
  BYTE* m_apMarkerImages[kMarkerImageCount] = {};
  CZELEditorOptionsBlock m_optionsBlock;
  EDITOR_OPTIONS* m_pOptions = nullptr;
  EDITOR_STYLE m_aCurrentStyles[ZEL_EDITOR_STYLE_COUNT] = {};
  EDITOR_STYLE m_aDefaultStyles[ZEL_EDITOR_STYLE_COUNT] = {};
  // The controls of the window the host described (WindowData).
  CWindowWordList m_windowWords;
  // The control type whose events the completion list offers; empty when
  // none.
  CString m_strEventObjectType;
  CRecLayout m_layout;
  CZELArray<int> m_aCollapsedHeaders;
  CZELArray<int> m_aExpandedHeaders;
  CZELEditorCallTip m_wndCallTip;
  // The "(" and the function (upper case) of the tip shown; the line Escape
  // closed the tip on (-1: none), where it stays closed until the caret has
  // been on another line; the tip goes below the line rather than above.
  int m_nCallTipParen = -1;
  int m_nCallTipEscapeLine = -1;
  CString m_strCallTipFunction;
  BYTE m_bTipBelow = 1;
  CZELEditorComponent m_component;
  // The conversion lists of the edit menu (entries at @FM, columns at @VM).
  CString m_strOConv;
  CString m_strIConv;
  // Placed around the fragment of an HTML copy and a message-board copy.
  CString m_strHtmlCopyPrefix;
  CString m_strHtmlCopySuffix;
  CString m_strBoardsCopyPrefix;
  CString m_strBoardsCopySuffix;
  BYTE m_bPrintLineNumbers = 0;
  // The blanks of one indentation step (GetIndentUnit).
  CString m_strIndentUnit;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg LRESULT OnOcmNotify(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();
  afx_msg void OnMove(int x, int y);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

 private:
  // The chosen completion entry is in place and the caret behind it: a
  // chosen event gets its parameter list, a menu entry after EVENT ".MENU()"
  // (ZELEditorCtrlVocabulary.cpp).
  void OnAutoCSelection(const SCNotification& notification);
  // Completion's helpers (ZELEditorCtrlCompletion.cpp): the level of the
  // options block (0 off), a list shown unless empty, and the style-0 name
  // around a position with its kind ("Insert" or "Procedure").
  int GetCompletionLevel() const;
  // Painted at once, so the styles of what was typed are current.
  void RedrawNow();
  void ShowCompletionList(const char* pszList, int nTypedBytes);
  CString GetNameAt(int nPos, CString* pKind);
  // SCN_CHARADDED and SCN_UPDATEUI (ZELEditorCtrlKeys.cpp).
  void OnCharAdded(int ch);
  void OnUpdateUI();
  // The call tip after the caret or anchor moved (nOpenParen: the "(" around
  // the anchor, -1 none), and placed for its "(" below or above the line.
  void UpdateCallTipOnMove(int nPos, int nAnchor, int nOpenParen);
  void MoveCallTip(BOOL bBelow);
  CPoint CallTipPoint(int nParenPos, BOOL bBelow);
  // The document's byte at nPos.
  int ByteAt(int nPos);
  // WM_KEYDOWN and WM_CHAR before the component sees them.
  LRESULT OnKeyDownMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnCharMessage(WPARAM wParam, LPARAM lParam);
  // The key handed to the component.
  LRESULT PassKeyOn(UINT message, WPARAM wParam, LPARAM lParam);
  // A contracted fold header among the lines before the selection's last.
  BOOL HasHiddenLinesInSelection();
  // SCN_STYLENEEDED: whole lines up to the one holding nPosition.
  void OnStyleNeeded(int nPosition);
  // Marker 1 on the line unless it is there; whether it was added.
  BOOL AddDebugMarker(int nLine);
  // SCN_MODIFIED outside record mode.
  void OnTextModified(const SCNotification& notification);
  // SCN_MODIFIED in record mode: the layout follows inserted and removed
  // lines; before a deletion a header hands its state on.
  void OnRecordModified(const SCNotification& notification);
  void OnRecordBeforeDelete();
  // SCN_LAYOUTUNDO / SCN_LAYOUTREDO.
  void OnLayoutStep(const SCNotification& notification, BOOL bUndo);
  // WM_ZEL_GETMARGINTEXT: the line's entry as UTF-8 into the 100 bytes.
  void WriteMarginText(int nLine, char* pBuffer);
  void SetRecordMarginWidth();
  void UndoOrRedo(UINT nMessage);
  // The frame of an expand or collapse: selection, save state, one undo
  // group, the component's modification reports off.
  struct RecordFrame {
    int nSelStart = 0;
    int nSelEnd = 0;
    BOOL bDirty = FALSE;
    sptr_t nMask = 0;
  };
  void BeginRecordChange(RecordFrame* pFrame);
  void EndRecordChange(const RecordFrame& frame);
  // The line's new position, recorded as a layout step.
  void SetLineEntry(int nLine, const int counters[CRecLayout::kLevels]);
  void RecordLayoutStep(int nLine, const CString& strOld, const CString& strNew);
  BOOL IsFoldHeader(int nLine);
  int NextPosition(int nPos);
  BOOL IsCollapsedHeader(int nLine);
  void ToggleRecordFold(int nLine);
  void AfterAllRecordLines();
  void OnMarginClick(const SCNotification& notification);
  // The styles from the end of the styled text to the document's end.
  void ColourUnstyled();
  // Whole-word, case-insensitive matches of the text from nFrom on; -1 when
  // none. *pEnd is the match's end.
  int FindWord(const CString& strText, int nFrom, int* pEnd);
  int StyleAt(int nPos);
  // The characters and styles of [nStart, nEnd).
  std::vector<ZELStyledChar> ReadStyledChars(int nStart, int nEnd);
  // One conversion list as the submenu at nPosition of the edit menu.
  void PrepareConversionMenu(int nPosition, const CString& strList, LPCWSTR lpszCaption,
                             UINT nDisabledId, UINT nFirstId);
  // A text property's new value (null: empty); the control is modified.
  void StoreText(CString& strStored, LPCTSTR lpszNewValue);
  BOOL SearchAndSelect(LPCTSTR lpszText, long bMatchCase, long bWordsOnly, BOOL bForward);
  // The text GetData (std::string, ANSI) or GetDataW writes, at most nCount units.
  template <class Text>
  Text BuildData(long nCount);
  // The text appended to the component's document as UTF-8.
  void AppendUtf8(LPCWSTR pText, int nLength);
  // A record appended as UTF-8, each field or record mark as CR LF.
  void AppendRecordUtf8(LPCWSTR pText, int nLength);
  // The record GetDataW writes, straight into pOut: at most nMax units.
  long WriteRecordDataW(WCHAR* pOut, size_t nMax);
  CString MarkedLines(int nMarker);
  void MarkLines(int nMarker, LPCTSTR lpszLines);
  // WindowDataRequested now, or by timer 10 while events are blocked.
  void RequestWindowData();
  void LoadMenus();
  void FreeMenus();
  void DefineMarkers();
  void FreeMarkerImages();
  // Options applied at window creation and by UpdateZELEditorOptions.
  void ApplyOptionsAtCreate();
  // The caret, selection, caret line, line numbers and use of tabs: the
  // part that creation and UpdateZELEditorOptions apply alike.
  void ApplyCaretSelectionAndMargin(const EDITOR_OPTIONS& o);
  void ApplyMarkerColorsFromDebugStyle();
  BOOL HasComponent() const { return m_component.IsAttached(); }

  // The context menu's parts: the mark of a level (0 @RM ... 5 @STM), a
  // record started after a line, a conversion entry's code, the enabling.
  int CaretLineDepth();
  void InsertSystemDelimiter(int nLevel);
  void StartRecordAfter(int nLine);
  void InsertConversionEntry(int nPosition, UINT nCommand);
  void EnableEditItems(CMenu* pMenu);
  void EnableMarginItems();
  void EnableDelimiterItems(CMenu* pMenu);
  // The caret (or the anchor) stands in a name Goto Source can open.
  BOOL CaretNamesSource();

  int AddFoldMarker(CZELArray<int>& lines, int nMarker, int nLine);
  void RemoveFoldMarker(CZELArray<int>& lines, int nMarker, int nLine);

  DECLARE_MESSAGE_MAP()
};
