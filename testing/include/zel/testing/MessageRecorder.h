// Records the messages that windows of this thread receive, sent and posted,
// in the order their window procedures get them, so that a test can check what
// a click, a drag or a focus change sends as a table of rows.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace zel::testing {

struct RecordedMessage {
  HWND hWnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool bPosted;  // taken from the queue rather than sent
};

// Records while it lives (hooks of the calling thread; one recorder a thread
// at a time). Only the windows given to Watch are recorded, each under the
// name it was given there.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  void Watch(HWND hWnd, const std::string& name);
  void Clear() { m_messages.clear(); }
  const std::vector<RecordedMessage>& messages() const { return m_messages; }

  // One row a recorded message among `shown`, in order: "name WM_X".
  std::vector<std::string> Table(std::initializer_list<UINT> shown) const;

 private:
  static LRESULT CALLBACK CallWndProc(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK GetMsgProc(int nCode, WPARAM wParam, LPARAM lParam);
  void Record(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, bool bPosted);
  const std::string* NameOf(HWND hWnd) const;

  struct Watched {
    HWND hWnd;
    std::string name;
  };
  std::vector<Watched> m_watched;
  std::vector<RecordedMessage> m_messages;
  HHOOK m_hSent = nullptr;
  HHOOK m_hPosted = nullptr;
};

// The symbolic name of a window message ("WM_SETFOCUS"); hexadecimal
// ("0x0401") for one without a name here.
std::string MessageName(UINT message);

}  // namespace zel::testing
