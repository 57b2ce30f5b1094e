// What an owner window hears from its children: WM_NOTIFY, WM_COMMAND and
// the messages a test asks for (registered ones, a framework's private
// ones), in order, with the answers the test gives. NotificationLog is the
// record, for a window procedure of a test's own to hand its messages to;
// NotificationRecorder is an owner window that keeps one, ConnectionRecorder
// (ConnectionRecorder.h) a sink on a notify connection that keeps one.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zel::testing {

struct Notification {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;  // as sent: what it points at lives only while the sender waits
  // WM_NOTIFY: idFrom, the code (signed, as the codes are defined) and
  // hwndFrom; WM_COMMAND: the id, the notification code and the control.
  UINT id;
  int code;
  HWND hWndFrom;
  std::wstring text;  // the lParam string of a message recorded with its text
};

class NotificationLog {
 public:
  // Also records this message, under a name for Table (none: its number),
  // keeping lParam's string when bText.
  void Record(UINT message, const std::string& name = std::string(), bool bText = false);
  bool Records(UINT message) const;

  // Records the message when it is one to record and answers it: true then,
  // with *pResult set.
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

  // Answers by message (0 where none is set); a WM_NOTIFY code's own answer
  // comes first, and answer, when it takes the message, before both.
  std::map<UINT, LRESULT> answers;
  std::map<int, LRESULT> notifyAnswers;
  // Told of every recorded message while its sender waits, after it was
  // recorded and before it is answered.
  std::function<void(const Notification&)> onMessage;
  // Answers a message by setting *pResult and returning true.
  std::function<bool(const Notification&, LRESULT* pResult)> answer;

  const std::vector<Notification>& notifications() const { return m_notifications; }
  std::vector<Notification> Messages(UINT message) const;
  int Count(UINT message) const { return static_cast<int>(Messages(message).size()); }
  // The wParam of each recorded message, in order.
  std::vector<WPARAM> WParams() const;
  // WM_NOTIFY codes, and the ids they came from, in order.
  std::vector<int> NotifyCodes() const;
  std::vector<int> NotifyIds() const;
  int CountNotify(int code) const;
  void Clear() { m_notifications.clear(); }

  // One row a recorded message, in order, comparable as MessageRecorder's
  // tables are: "WM_NOTIFY 3001 -1", "WM_COMMAND 500 0", "<name> <wParam>".
  std::vector<std::string> Table() const;

 private:
  struct Recorded {
    std::string name;
    bool bText;
  };
  std::map<UINT, Recorded> m_recorded;
  std::vector<Notification> m_notifications;
};

class NotificationRecorder : public NotificationLog {
 public:
  // A window of this thread: a hidden popup unless told otherwise.
  explicit NotificationRecorder(RECT rc = {0, 0, 400, 300}, DWORD dwStyle = WS_POPUP,
                                HWND hParent = nullptr);
  ~NotificationRecorder();
  NotificationRecorder(const NotificationRecorder&) = delete;
  NotificationRecorder& operator=(const NotificationRecorder&) = delete;

  HWND hWnd() const { return m_hWnd; }

 private:
  static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND m_hWnd = nullptr;
};

}  // namespace zel::testing
