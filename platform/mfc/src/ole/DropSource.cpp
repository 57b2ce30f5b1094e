// COleDropSource: the wait before a drag starts and the drag loop's answers.
#include "OlePart.h"
#include "mfc/ole/DragDrop.h"
#include "mfc/win/Wnd.h"

IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)

COleDropSource::COleDropSource()
    : m_rectStartDrag(0, 0, 0, 0), m_bDragStarted(FALSE), m_dwButtonDrop(MK_LBUTTON) {}

COleDropSource::~COleDropSource() = default;

namespace {

bool IsButtonUp(UINT message, DWORD dwButton) {
  return (message == WM_LBUTTONUP && dwButton == MK_LBUTTON) ||
         (message == WM_RBUTTONUP && dwButton == MK_RBUTTON) ||
         (message == WM_MBUTTONUP && dwButton == MK_MBUTTON);
}

bool IsOtherButtonDown(UINT message, DWORD dwButton) {
  return (message == WM_LBUTTONDOWN && dwButton != MK_LBUTTON) ||
         (message == WM_RBUTTONDOWN && dwButton != MK_RBUTTON) ||
         (message == WM_MBUTTONDOWN && dwButton != MK_MBUTTON);
}

}  // namespace

BOOL COleDropSource::OnBeginDrag(CWnd* pWnd) {
  m_bDragStarted = FALSE;
  const UINT nDelay =
      static_cast<UINT>(::GetProfileIntW(L"windows", L"DragDelay", DD_DEFDRAGDELAY));
  const DWORD dwStart = ::GetTickCount();
  HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
  if (hWnd != nullptr) ::SetCapture(hWnd);
  for (;;) {
    POINT pt;
    ::GetCursorPos(&pt);
    const DWORD dwElapsed = ::GetTickCount() - dwStart;
    if (!m_rectStartDrag.PtInRect(pt) || dwElapsed >= nDelay) {
      m_bDragStarted = TRUE;
      break;
    }
    // Losing the mouse to another window ends the wait without a drag.
    if (hWnd != nullptr && ::GetCapture() != hWnd) break;
    MSG msg;
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, nDelay - dwElapsed, QS_ALLINPUT);
      continue;
    }
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (IsButtonUp(msg.message, m_dwButtonDrop) || IsOtherButtonDown(msg.message, m_dwButtonDrop) ||
        (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
      break;
    // The wait takes the pointer's and the keyboard's other messages.
    if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
        (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST))
      continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  if (hWnd != nullptr && ::GetCapture() == hWnd) ::ReleaseCapture();
  return m_bDragStarted;
}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
  if (bEscapePressed) return DRAGDROP_S_CANCEL;
  if (!(dwKeyState & m_dwButtonDrop)) return DRAGDROP_S_DROP;
  return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT) { return DRAGDROP_S_USEDEFAULTCURSORS; }

IMPLEMENT_PART_IUNKNOWN(COleDropSource, DropSource, IID_IDropSource)

STDMETHODIMP COleDropSource::XDropSource::QueryContinueDrag(BOOL fEscapePressed,
                                                            DWORD grfKeyState) {
  // A failing override cancels the drag rather than leaving the loop stuck.
  try {
    return Outer()->QueryContinueDrag(fEscapePressed, grfKeyState);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return DRAGDROP_S_CANCEL;
}

STDMETHODIMP COleDropSource::XDropSource::GiveFeedback(DWORD dwEffect) {
  try {
    return Outer()->GiveFeedback(dwEffect);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return DRAGDROP_S_USEDEFAULTCURSORS;
}
