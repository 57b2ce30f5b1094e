// What a notify connection of the XTP classes tells a sink, kept as a
// NotificationLog: the notice codes stand where a window's messages stand,
// with their wParam and lParam as sent.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"
#include "zel/testing/NotificationRecorder.h"

namespace zel::testing {

class ConnectionRecorder : public CXTPNotifySinkBase, public NotificationLog {
 public:
  using Entry = std::pair<DWORD, WPARAM>;

  // Advised of nothing yet: Advise names the codes.
  ConnectionRecorder() = default;
  ConnectionRecorder(CXTPNotifyConnection* pConnection, const std::vector<DWORD>& codes);
  ~ConnectionRecorder() override { UnadviseAll(); }

  // Records every code it was advised of, answering through the log's hooks.
  void OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam, DWORD dwFlags) override;

  // The codes heard, and each with its wParam, in order.
  std::vector<DWORD> Codes() const;
  std::vector<Entry> Entries() const;
};

}  // namespace zel::testing
