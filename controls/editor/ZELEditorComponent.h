// The adapter between the Editor control and its editing component: every
// message the control sends goes through Send, every notification the
// component reports passes Filter before the control sees it. The
// component is used as released; what the library adds to it (the record
// margin, layout undo steps, the delimiter flag, completion after the
// insertion, unsaved changes kept when the undo history is emptied, the older lexer and style-bit messages, a caret line colour
// that does not show a hidden caret line) is carried out here with its
// documented messages.
#pragma once

#include <windows.h>

#include <Scintilla.h>

#include <map>
#include <string>

#include "server/shared/ZELMessages.h"

// The component's own notifications for undone and redone layout steps.
inline constexpr UINT SCN_LAYOUTUNDO = 99001;
inline constexpr UINT SCN_LAYOUTREDO = 99002;
// Messages of the component's older interface that the control still sends.
inline constexpr UINT ZEL_SCI_SETLEXER = 4001;
inline constexpr UINT ZEL_SCI_SETSTYLEBITS = 2090;
// SCI_SETLEXER's values the control uses.
inline constexpr int ZEL_LEXER_CONTAINER = 0;
inline constexpr int ZEL_LEXER_HTML = 4;
inline constexpr int ZEL_LEXER_XML = 5;
// The margin style of the record margin's texts.
inline constexpr int ZEL_STYLE_LINENUMBER = 33;
inline constexpr int ZEL_MARGIN_TEXT_BYTES = 100;

class CZELEditorComponent {
 public:
  CZELEditorComponent() = default;
  CZELEditorComponent(const CZELEditorComponent&) = delete;
  CZELEditorComponent& operator=(const CZELEditorComponent&) = delete;

  // Takes the component window's direct function and pointer; hWndOwner
  // answers WM_ZEL_GETMARGINTEXT (the control's window, which is the
  // component's window itself). FALSE when hWnd is no component.
  BOOL Attach(HWND hWnd, HWND hWndOwner);
  // Forgets the component; Send answers 0 from then on.
  void Detach();
  BOOL IsAttached() const { return m_pfnDirect != nullptr; }
  HWND GetWindow() const { return m_hWnd; }

  // A message to the component, the library's additions included. 0 while
  // detached.
  sptr_t Send(UINT message, uptr_t wParam = 0, sptr_t lParam = 0);
  // The component's direct call, without the additions.
  sptr_t Direct(UINT message, uptr_t wParam = 0, sptr_t lParam = 0) const;

  // A window message before the component's own procedure sees it: the
  // additions (and the caret line messages) sent to the window are
  // answered here (TRUE, *pResult); a
  // paint first brings the record margin's texts of the lines about to be
  // shown up to date (FALSE: the message goes on).
  BOOL PreWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Asks the owner for the margin text of each line about to be shown and
  // passes changed ones to the component.
  void RefreshMarginTexts();

  // What the control sees of a notification: FALSE drops it; otherwise
  // *pOut is the notification (rewritten where the additions say; its text
  // stays valid until the next Filter).
  BOOL Filter(const SCNotification& in, SCNotification* pOut);

  BOOL IsRecordMargin() const { return m_bRecordMargin; }
  BOOL GetPrivateDelimiters() const { return m_bPrivateDelimiters; }
  int GetLayoutStepCount() const { return static_cast<int>(m_layoutSteps.size()); }

  // Sees every message Send is given while attached (tests record them).
  using SendObserver = void (*)(void* pContext, UINT message, uptr_t wParam, sptr_t lParam);
  void SetSendObserver(SendObserver pfn, void* pContext) {
    m_pfnObserver = pfn;
    m_pObserverContext = pContext;
  }

 private:
  void SetRecordMargin(BOOL bOn);
  void AddLayoutUndo(int nLine, const char* pszText);
  void SetLexer(int nLexer);

  struct LayoutStep {
    int nLine;
    std::string text;
  };

  HWND m_hWnd = nullptr;
  HWND m_hWndOwner = nullptr;
  SciFnDirect m_pfnDirect = nullptr;
  sptr_t m_pDirect = 0;
  BOOL m_bRecordMargin = FALSE;
  BOOL m_bPrivateDelimiters = FALSE;
  BOOL m_bRefreshing = FALSE;
  BOOL m_bCaretLineVisible = FALSE;
  // Unsaved changes outlive an emptied undo history (the component would
  // take the empty history as its save point).
  BOOL m_bModifiedKept = FALSE;
  COLORREF m_clrCaretLine = 0x00FFFF;  // the component's own first colour
  int m_nNextToken = 1;
  std::map<int, LayoutStep> m_layoutSteps;
  std::string m_strNotifyText;
  SendObserver m_pfnObserver = nullptr;
  void* m_pObserverContext = nullptr;
};
