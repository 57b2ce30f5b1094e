// The lines of a log written by CZELLog, without their stamps
// ("00000012: ").
#pragma once

#include <string>
#include <vector>

namespace zel::testing {

inline std::vector<std::string> LogLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (line.size() >= 10 && line[8] == ':' && line[9] == ' ') line = line.substr(10);
    lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

}  // namespace zel::testing
