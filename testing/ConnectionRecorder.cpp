#include "zel/testing/ConnectionRecorder.h"

namespace zel::testing {

ConnectionRecorder::ConnectionRecorder(CXTPNotifyConnection* pConnection,
                                       const std::vector<DWORD>& codes) {
  for (DWORD dwCode : codes) Advise(pConnection, dwCode);
}

void ConnectionRecorder::OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam,
                                  DWORD /*dwFlags*/) {
  const UINT code = static_cast<UINT>(dwNotifyCode);
  if (!Records(code)) Record(code);
  LRESULT lResult = 0;
  Handle(code, wParam, lParam, &lResult);
}

std::vector<DWORD> ConnectionRecorder::Codes() const {
  std::vector<DWORD> codes;
  for (const Notification& n : notifications()) codes.push_back(n.message);
  return codes;
}

std::vector<ConnectionRecorder::Entry> ConnectionRecorder::Entries() const {
  std::vector<Entry> entries;
  for (const Notification& n : notifications()) entries.emplace_back(n.message, n.wParam);
  return entries;
}

}  // namespace zel::testing
