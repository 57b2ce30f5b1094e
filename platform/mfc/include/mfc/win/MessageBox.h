// The application's message box, and a hook that captures boxes instead of
// showing them (tests must never wait on one).
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "mfc/core/String.h"

// Through the application object's DoMessageBox; without one, the same box
// (caption AfxGetAppName(), owner the thread's active window). The type is
// passed on as given: no icon is added. Answers the button pressed.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The prompt is string nIDPrompt of the resource module; nIDHelp (UINT)-1
// means nIDPrompt.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

namespace zel::mfc {

struct MessageBoxRequest {
  HWND hWndOwner;
  CString strText;
  CString strCaption;
  UINT nType;
  UINT nIDHelp;
};

// When set, ShowMessageBox calls it instead of the system's box and answers
// what it answers. Process-wide; an empty hook shows boxes again.
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);  // returns the previous one

// The box itself (the hook, else MessageBoxW), for DoMessageBox and its overrides.
int ShowMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType,
                   UINT nIDHelp = 0);

// The owner of the application's boxes: the calling thread's active window,
// else the main window (its top-level window), else none.
HWND GetMessageBoxOwner();

// Captures every box while it lives, answering nAnswer to each.
class MessageBoxCapture {
 public:
  explicit MessageBoxCapture(int nAnswer = IDOK);
  ~MessageBoxCapture();
  MessageBoxCapture(const MessageBoxCapture&) = delete;
  MessageBoxCapture& operator=(const MessageBoxCapture&) = delete;

  const std::vector<MessageBoxRequest>& Requests() const { return m_requests; }

 private:
  std::vector<MessageBoxRequest> m_requests;
  MessageBoxHook m_previous;
};

}  // namespace zel::mfc
