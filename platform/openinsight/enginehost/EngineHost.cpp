// Plays the host process the library is loaded into: optionally loads an
// engine module first (as the host's engine is loaded before any control
// library), then loads the library and, when asked, calls one of its exports
// of the form void WINAPI fn(wchar_t* text, int cch) and prints its text.
//
//   ZelEngineHost [--engine PATH] --library PATH [--call EXPORT]
//
// Prints "engine: loaded|none", "library: loaded" and the export's text, one
// line each. Exit code 0, or 2 for bad arguments, 3 when a module does not
// load, 4 when the export is missing.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void Print(const std::wstring& line) {
  const std::wstring text = line + L"\n";
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n,
                        nullptr, nullptr);
  DWORD written = 0;
  ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &written, nullptr);
}

using TextExport = void(WINAPI*)(wchar_t*, int);

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring engine, library, call;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::wstring option = argv[i];
    if (option == L"--engine")
      engine = argv[i + 1];
    else if (option == L"--library")
      library = argv[i + 1];
    else if (option == L"--call")
      call = argv[i + 1];
    else
      return 2;
  }
  if (library.empty()) return 2;

  if (!engine.empty()) {
    if (!::LoadLibraryW(engine.c_str())) {
      Print(L"engine: failed " + std::to_wstring(::GetLastError()));
      return 3;
    }
    Print(L"engine: loaded");
  } else {
    Print(L"engine: none");
  }

  HMODULE hLibrary = ::LoadLibraryW(library.c_str());
  if (!hLibrary) {
    Print(L"library: failed " + std::to_wstring(::GetLastError()));
    return 3;
  }
  Print(L"library: loaded");

  if (!call.empty()) {
    const std::string name(call.begin(), call.end());
    auto pfn = reinterpret_cast<TextExport>(
        reinterpret_cast<void*>(::GetProcAddress(hLibrary, name.c_str())));
    if (!pfn) {
      Print(L"export: missing");
      return 4;
    }
    wchar_t text[512] = {};
    pfn(text, 512);
    Print(text);
  }
  ::FreeLibrary(hLibrary);
  return 0;
}
