// ZelServerStandIn.exe: a stand-in server as a program, for scripts.
//
//   ZelServerStandIn.exe sync|engine [--port N] [--port-file PATH]
//       [--identity TEXT] [--record PATH] [--inject HEX] [--fault NAME[:n]]
//       [--script PATH] [--echo]
//
// Listens on 127.0.0.1 (port 0, the system's choice, unless --port names
// one), writes "PORT n" as its first line of output (and, with --port-file,
// the number and a line feed into that file), and serves until a sync client
// sends QUIT (the engine server runs until it is ended). Exit code 2 for a
// bad command line, 1 when the server cannot start.
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

#include "platform/zelservers/EngineStandIn.h"
#include "platform/zelservers/SyncStandIn.h"

using namespace zel::servers;

namespace {

int Usage(const char* problem) {
  std::fprintf(stderr, "ZelServerStandIn: %s\n", problem);
  std::fprintf(stderr,
               "usage: ZelServerStandIn sync|engine [--port N] [--port-file PATH] [--identity TEXT]\n"
               "       [--record PATH] [--inject HEX] [--fault NAME[:n]] [--script PATH] [--echo]\n");
  return 2;
}

std::string Narrow(const wchar_t* text) {
  const int need = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(need > 1 ? static_cast<size_t>(need - 1) : 0, '\0');
  if (need > 1) WideCharToMultiByte(CP_ACP, 0, text, -1, result.data(), need, nullptr, nullptr);
  return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Usage("no server named");
  const std::wstring which = argv[1];
  if (which != L"sync" && which != L"engine") return Usage("the server is sync or engine");
  const bool engine = which == L"engine";

  StandInOptions options;
  std::wstring portFile;
  std::wstring scriptPath;
  for (int i = 2; i < argc; ++i) {
    const std::wstring name = argv[i];
    if (name == L"--echo") {
      options.echo = true;
      continue;
    }
    if (i + 1 >= argc) return Usage("an option lacks its value");
    const wchar_t* value = argv[++i];
    if (name == L"--port") {
      wchar_t* end = nullptr;
      const unsigned long port = std::wcstoul(value, &end, 10);
      if (!*value || *end || port > 65535) return Usage("--port takes a number up to 65535");
      options.port = static_cast<unsigned short>(port);
    } else if (name == L"--port-file") {
      portFile = value;
    } else if (name == L"--identity") {
      options.identity = Narrow(value);
    } else if (name == L"--record") {
      options.recordPath = value;
    } else if (name == L"--inject") {
      if (!ParseHex(Narrow(value), options.inject)) return Usage("--inject takes pairs of hex digits");
    } else if (name == L"--fault") {
      if (!ParseFault(Narrow(value), options.fault)) return Usage("unknown --fault");
    } else if (name == L"--script") {
      if (!engine) return Usage("--script is for the engine server");
      scriptPath = value;
    } else {
      return Usage("unknown option");
    }
  }

  std::unique_ptr<StandInServer> server;
  if (engine) {
    auto engineServer = std::make_unique<StandInEngineServer>();
    if (!scriptPath.empty()) {
      std::vector<ScriptLine> lines;
      std::string error;
      if (!LoadEngineScript(scriptPath, lines, error)) return Usage(error.c_str());
      engineServer->SetScript(std::move(lines));
    }
    server = std::move(engineServer);
  } else {
    server = std::make_unique<StandInSyncServer>();
  }
  if (!server->Start(options)) {
    std::fprintf(stderr, "ZelServerStandIn: cannot listen on 127.0.0.1:%u\n", options.port);
    return 1;
  }
  std::printf("PORT %u\n", server->Port());
  std::fflush(stdout);
  if (!portFile.empty()) {
    FILE* file = _wfopen(portFile.c_str(), L"wb");
    if (!file) {
      std::fprintf(stderr, "ZelServerStandIn: cannot write the port file\n");
      return 1;
    }
    std::fprintf(file, "%u\n", server->Port());
    std::fclose(file);
  }
  server->WaitForQuit(INFINITE);
  server->Stop();
  return 0;
}
