/*
 * Translates between fault names and Fault values through one table, which ParseFault searches by
 * name and FaultName by value. A fault missing from the table can't be parsed and is named "?".
 */
#include "platform/zelservers/Faults.h"

#include <cstdlib>

namespace zel::servers {

namespace {

struct FaultEntry {
  Fault fault;
  const char* name;
};

constexpr FaultEntry kFaults[] = {
    {Fault::kNone, "none"},
    {Fault::kRefuse, "refuse"},
    {Fault::kAcceptClose, "accept-close"},
    {Fault::kCloseMid, "close-mid"},
    {Fault::kShortLength, "short-length"},
    {Fault::kOversized, "oversized"},
    {Fault::kStall, "stall"},
    {Fault::kNeverClose, "never-close"},
    {Fault::kFragment, "fragment"},
    {Fault::kWrongCase, "wrong-case"},
};

}  // namespace

bool ParseFault(const std::string& text, FaultMode& mode) {
  const size_t colon = text.find(':');
  const std::string name = text.substr(0, colon);
  for (const FaultEntry& entry : kFaults) {
    if (name != entry.name) continue;
    FaultMode parsed;
    parsed.fault = entry.fault;
    // "close-mid" alone gives 1 and "close-mid:12" gives 12, while "stall:3" is rejected.
    if (entry.fault == Fault::kCloseMid) parsed.n = 1;
    if (colon != std::string::npos) {
      if (entry.fault != Fault::kCloseMid) return false;
      const std::string count = text.substr(colon + 1);
      // Nine digits are at most 999999999, which fits 32 bits. The digit check also keeps out
      // signs and spaces, which strtoul would accept.
      if (count.empty() || count.size() > 9 ||
          count.find_first_not_of("0123456789") != std::string::npos)
        return false;
      parsed.n = static_cast<unsigned>(std::strtoul(count.c_str(), nullptr, 10));
    }
    // Assigned only once the whole text is accepted, so a failed parse leaves the caller's mode
    // unchanged.
    mode = parsed;
    return true;
  }
  return false;
}

const char* FaultName(Fault fault) {
  for (const FaultEntry& entry : kFaults)
    if (entry.fault == fault) return entry.name;
  return "?";
}

}  // namespace zel::servers
