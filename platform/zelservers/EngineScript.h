// What the stand-in engine server answers to chosen requests in place of its
// echo: lines "request-text => KIND text", KIND being ERROR (an engine
// error) or STATUS (a status report). Every line whose request text equals a
// request's, in file order, is sent back with the request's number; a request
// that no line names gets the echo. Empty lines are skipped.
#pragma once

#include <string>
#include <vector>

namespace zel::servers {

struct ScriptLine {
  std::string request;
  int kind = 0;  // kEngineErrorReply or kEngineStatus
  std::string text;
};

// False, with the 1-based number of the first bad line, when a line is not
// of that form.
bool ParseEngineScript(const std::string& script, std::vector<ScriptLine>& lines, size_t& badLine);
bool LoadEngineScript(const std::wstring& path, std::vector<ScriptLine>& lines, std::string& error);

}  // namespace zel::servers
