// The Ribbon's events as the tests compare them: each recorded call as its
// DISPID and its arguments as text joined by "|". Shared by the fixture of
// the control made in the test process and the one of the hosted control.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <oleauto.h>

#include <ostream>
#include <string>
#include <vector>

#include "zel/testing/RecordingSink.h"

namespace zel::ribbontest {

constexpr DISPID kOnCommand = 1, kOnCheckBoxCheck = 2, kOnComboSelChange = 3,
                 kOnDateFieldChange = 4, kOnEditFieldLostFocus = 5, kOnGroupOptionClick = 6,
                 kOnMinimizeChange = 7;

struct Fired {
  DISPID id;
  std::wstring args;
  bool operator==(const Fired& o) const { return id == o.id && args == o.args; }
};
inline void PrintTo(const Fired& f, std::ostream* os) {
  *os << f.id << "(" << ::testing::PrintToString(f.args) << ")";
}

inline std::vector<Fired> FiredOf(const std::vector<zel::testing::RecordedInvoke>& calls) {
  std::vector<Fired> out;
  for (const auto& call : calls) out.push_back({call.dispid, zel::testing::JoinedArgs(call)});
  return out;
}

}  // namespace zel::ribbontest
