#include "controls/editor/ZELEditorComponent.h"

#include <ILexer.h>
#include <Lexilla.h>

#include <cstring>
#include <vector>

BOOL CZELEditorComponent::Attach(HWND hWnd, HWND hWndOwner) {
  Detach();
  if (hWnd == nullptr) return FALSE;
  // Sent to the window itself: the direct path does not exist yet.
  auto pfn = reinterpret_cast<SciFnDirect>(::SendMessageW(hWnd, SCI_GETDIRECTFUNCTION, 0, 0));
  const sptr_t ptr = static_cast<sptr_t>(::SendMessageW(hWnd, SCI_GETDIRECTPOINTER, 0, 0));
  if (pfn == nullptr || ptr == 0) return FALSE;
  m_hWnd = hWnd;
  m_hWndOwner = hWndOwner != nullptr ? hWndOwner : hWnd;
  m_pfnDirect = pfn;
  m_pDirect = ptr;
  return TRUE;
}

void CZELEditorComponent::Detach() {
  m_hWnd = nullptr;
  m_hWndOwner = nullptr;
  m_pfnDirect = nullptr;
  m_pDirect = 0;
  // A new window starts as the component's defaults.
  m_bRecordMargin = FALSE;
  m_bPrivateDelimiters = FALSE;
  m_bCaretLineVisible = FALSE;
  m_bModifiedKept = FALSE;
  m_clrCaretLine = 0x00FFFF;
  m_layoutSteps.clear();
}

sptr_t CZELEditorComponent::Direct(UINT message, uptr_t wParam, sptr_t lParam) const {
  if (m_pfnDirect == nullptr) return 0;
  return m_pfnDirect(m_pDirect, message, wParam, lParam);
}

sptr_t CZELEditorComponent::Send(UINT message, uptr_t wParam, sptr_t lParam) {
  if (m_pfnDirect == nullptr) return 0;
  if (m_pfnObserver != nullptr) m_pfnObserver(m_pObserverContext, message, wParam, lParam);
  switch (message) {
    case SCI_SETRECORDMARGIN:
      SetRecordMargin(wParam != 0);
      return 0;
    case SCI_ADDLAYOUTUNDO:
      AddLayoutUndo(static_cast<int>(wParam), reinterpret_cast<const char*>(lParam));
      return 0;
    case SCI_SETPRIVATEDELIMITERS:
      // The released component already keeps U+F0FA..U+F0FF out of words
      // and U+00FA..U+00FF in them; the flag is kept for the control.
      m_bPrivateDelimiters = wParam != 0;
      return 0;
    case ZEL_SCI_SETLEXER:
      SetLexer(static_cast<int>(wParam));
      return 0;
    case ZEL_SCI_SETSTYLEBITS:
      // Eight style bits are always there; the styling mask is ignored.
      return 0;
    case SCI_EMPTYUNDOBUFFER:
      m_layoutSteps.clear();
      if (Direct(SCI_GETMODIFY)) m_bModifiedKept = TRUE;
      break;
    case SCI_GETMODIFY:
      return Direct(SCI_GETMODIFY) || m_bModifiedKept ? 1 : 0;
    case SCI_SETSAVEPOINT:
      m_bModifiedKept = FALSE;
      break;
    // The released component shows the caret line whenever it has a
    // colour; its visibility and colour are kept apart here.
    case SCI_SETCARETLINEVISIBLE:
      m_bCaretLineVisible = wParam != 0;
      if (m_bCaretLineVisible) return Direct(SCI_SETCARETLINEBACK, m_clrCaretLine);
      return Direct(SCI_SETCARETLINEVISIBLE, 0);
    case SCI_SETCARETLINEBACK:
      m_clrCaretLine = static_cast<COLORREF>(wParam) & 0xFFFFFF;
      if (!m_bCaretLineVisible) return 0;
      break;
    case SCI_GETCARETLINEBACK:
      return m_clrCaretLine;
    default:
      break;
  }
  return Direct(message, wParam, lParam);
}

BOOL CZELEditorComponent::PreWindowMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                           LRESULT* pResult) {
  switch (message) {
    case SCI_SETRECORDMARGIN:
    case SCI_ADDLAYOUTUNDO:
    case SCI_SETPRIVATEDELIMITERS:
    case ZEL_SCI_SETLEXER:
    case ZEL_SCI_SETSTYLEBITS:
    case SCI_SETCARETLINEVISIBLE:
    case SCI_SETCARETLINEBACK:
    case SCI_GETCARETLINEBACK:
      if (!IsAttached()) return FALSE;
      *pResult = Send(message, wParam, lParam);
      return TRUE;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      RefreshMarginTexts();
      return FALSE;
    default:
      return FALSE;
  }
}

void CZELEditorComponent::SetRecordMargin(BOOL bOn) {
  m_bRecordMargin = bOn;
  if (bOn) {
    Direct(SCI_SETMARGINTYPEN, 0, SC_MARGIN_TEXT);
    RefreshMarginTexts();
  } else {
    Direct(SCI_MARGINTEXTCLEARALL);
    Direct(SCI_SETMARGINTYPEN, 0, SC_MARGIN_NUMBER);
  }
}

void CZELEditorComponent::RefreshMarginTexts() {
  if (!m_bRecordMargin || m_pfnDirect == nullptr || m_bRefreshing) return;
  m_bRefreshing = TRUE;
  const sptr_t nLines = Direct(SCI_GETLINECOUNT);
  const sptr_t nFirst = Direct(SCI_GETFIRSTVISIBLELINE);
  // One more than fits: a partly shown last line.
  const sptr_t nShown = Direct(SCI_LINESONSCREEN) + 1;
  sptr_t nLastDocLine = -1;
  char buffer[ZEL_MARGIN_TEXT_BYTES];
  std::vector<char> current;
  // The owner's procedure called as a send in this thread would call it,
  // without the thread's call-window hooks: under Wine each hook cost some
  // 60 us a message, several times what a line's text costs. The procedure
  // is read here, so a subclass of the owner still answers.
  const bool bSameThread =
      ::GetWindowThreadProcessId(m_hWndOwner, nullptr) == ::GetCurrentThreadId();
  const auto pfnOwner =
      bSameThread ? reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWndOwner, GWLP_WNDPROC))
                  : nullptr;
  for (sptr_t nDisplay = nFirst; nDisplay < nFirst + nShown; ++nDisplay) {
    const sptr_t nLine = Direct(SCI_DOCLINEFROMVISIBLE, static_cast<uptr_t>(nDisplay));
    if (nLine >= nLines) break;
    // A wrapped line shows on several display lines; it is asked once.
    if (nLine == nLastDocLine) continue;
    nLastDocLine = nLine;
    std::memset(buffer, 0, sizeof(buffer));
    if (pfnOwner != nullptr)
      ::CallWindowProcW(pfnOwner, m_hWndOwner, WM_ZEL_GETMARGINTEXT, static_cast<WPARAM>(nLine),
                        reinterpret_cast<LPARAM>(buffer));
    else
      ::SendMessageW(m_hWndOwner, WM_ZEL_GETMARGINTEXT, static_cast<WPARAM>(nLine),
                     reinterpret_cast<LPARAM>(buffer));
    buffer[sizeof(buffer) - 1] = '\0';
    const size_t nWanted = std::strlen(buffer);
    const sptr_t nHave = Direct(SCI_MARGINGETTEXT, static_cast<uptr_t>(nLine), 0);
    current.assign(static_cast<size_t>(nHave) + 1, '\0');
    Direct(SCI_MARGINGETTEXT, static_cast<uptr_t>(nLine), reinterpret_cast<sptr_t>(current.data()));
    const bool bSame =
        static_cast<size_t>(nHave) == nWanted &&
        std::memcmp(current.data(), buffer, nWanted) == 0 &&
        Direct(SCI_MARGINGETSTYLE, static_cast<uptr_t>(nLine)) == ZEL_STYLE_LINENUMBER;
    if (bSame) continue;
    Direct(SCI_MARGINSETSTYLE, static_cast<uptr_t>(nLine), ZEL_STYLE_LINENUMBER);
    Direct(SCI_MARGINSETTEXT, static_cast<uptr_t>(nLine),
           nWanted == 0 ? 0 : reinterpret_cast<sptr_t>(buffer));
  }
  m_bRefreshing = FALSE;
}

void CZELEditorComponent::AddLayoutUndo(int nLine, const char* pszText) {
  // Only while the component records undo steps.
  if (Direct(SCI_GETUNDOCOLLECTION) == 0) return;
  const int nToken = m_nNextToken++;
  if (m_nNextToken <= 0) m_nNextToken = 1;
  m_layoutSteps[nToken] =
      LayoutStep{nLine, pszText != nullptr ? std::string(pszText) : std::string()};
  Direct(SCI_ADDUNDOACTION, static_cast<uptr_t>(nToken), 0);
}

void CZELEditorComponent::SetLexer(int nLexer) {
  const char* pszName = nullptr;
  if (nLexer == ZEL_LEXER_HTML) pszName = "hypertext";
  if (nLexer == ZEL_LEXER_XML) pszName = "xml";
  Scintilla::ILexer5* pLexer = pszName != nullptr ? CreateLexer(pszName) : nullptr;
  Direct(SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(pLexer));
}

BOOL CZELEditorComponent::Filter(const SCNotification& in, SCNotification* pOut) {
  *pOut = in;
  switch (in.nmhdr.code) {
    case SCN_SAVEPOINTREACHED:
    case SCN_SAVEPOINTLEFT:
      // Still modified whatever the emptied history says.
      return !m_bModifiedKept;
    case SCN_AUTOCSELECTION:
      // Before the insertion; the completed notification stands in for it.
      return FALSE;
    case SCN_AUTOCCOMPLETED:
      pOut->nmhdr.code = SCN_AUTOCSELECTION;
      pOut->position = static_cast<Sci_Position>(Direct(SCI_GETCURRENTPOS));
      return TRUE;
    case SCN_MODIFIED: {
      if ((in.modificationType & SC_MOD_CONTAINER) == 0) return TRUE;
      auto it = m_layoutSteps.find(in.token);
      if (it == m_layoutSteps.end()) return TRUE;
      if ((in.modificationType & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)) == 0) return TRUE;
      std::memset(pOut, 0, sizeof(*pOut));
      pOut->nmhdr = in.nmhdr;
      pOut->nmhdr.code =
          (in.modificationType & SC_PERFORMED_UNDO) ? SCN_LAYOUTUNDO : SCN_LAYOUTREDO;
      pOut->position = it->second.nLine;
      m_strNotifyText = it->second.text;
      pOut->text = m_strNotifyText.c_str();
      pOut->length = static_cast<Sci_Position>(m_strNotifyText.size());
      return TRUE;
    }
    default:
      return TRUE;
  }
}
