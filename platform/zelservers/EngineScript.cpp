/*
 * Reads an engine script whole into memory and turns its lines into request and answer entries,
 * kept in file order. LoadEngineScript passes the bytes to ParseEngineScript and words a bad
 * line's number as an error text. Parsing stops at the first bad line, and the entries before it
 * stay in the vector.
 */
#include "platform/zelservers/EngineScript.h"

#include <cstdio>

#include "platform/zelservers/WireFormat.h"

namespace zel::servers {

bool ParseEngineScript(const std::string& script, std::vector<ScriptLine>& lines, size_t& badLine) {
  lines.clear();
  badLine = 0;
  size_t number = 0;
  size_t start = 0;
  while (start < script.size()) {
    size_t end = script.find('\n', start);
    if (end == std::string::npos) end = script.size();
    std::string line = script.substr(start, end - start);
    start = end + 1;
    // Counted before empty lines are skipped, so the reported number matches the line in the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // The first arrow splits the line: "a => STATUS b => c" gives the request "a" and the text "b
    // => c".
    const size_t arrow = line.find(" => ");
    if (arrow == std::string::npos) {
      badLine = number;
      return false;
    }
    ScriptLine entry;
    entry.request = line.substr(0, arrow);
    const std::string answer = line.substr(arrow + 4);
    const size_t blank = answer.find(' ');
    const std::string kind = answer.substr(0, blank);
    if (kind == "ERROR") {
      entry.kind = kEngineErrorReply;
    } else if (kind == "STATUS") {
      entry.kind = kEngineStatus;
    } else {
      badLine = number;
      return false;
    }
    // A kind with nothing after it is valid and leaves the text empty.
    if (blank != std::string::npos) entry.text = answer.substr(blank + 1);
    lines.push_back(std::move(entry));
  }
  return true;
}

bool LoadEngineScript(const std::wstring& path, std::vector<ScriptLine>& lines, std::string& error) {
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (!file) {
    error = "cannot open the script";
    return false;
  }
  std::string script;
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) script.append(chunk, got);
  std::fclose(file);
  size_t badLine = 0;
  if (!ParseEngineScript(script, lines, badLine)) {
    error = "script line " + std::to_string(badLine) + " is not \"request => ERROR|STATUS text\"";
    return false;
  }
  return true;
}

}  // namespace zel::servers
