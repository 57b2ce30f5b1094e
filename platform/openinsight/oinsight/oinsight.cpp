// A stand-in for OpenInsight's executable: it records how it was started in
// "oinsight.record" beside itself (UTF-8 lines "cmdline=", "cwd=", then one
// "arg=" per argument of the C run time's split), and then, when the
// environment variable ZEL_OINSIGHT_LINGER_MS is set, stays that long so
// that tests can find it running.
#include <stdlib.h>
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& s) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), out.data(), n, nullptr,
                      nullptr);
  return out;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t exe[MAX_PATH] = {0};
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring path(exe);
  path = path.substr(0, path.find_last_of(L'\\') + 1) + L"oinsight.record";

  wchar_t cwd[MAX_PATH] = {0};
  GetCurrentDirectoryW(MAX_PATH, cwd);
  std::wstring text = L"cmdline=" + std::wstring(GetCommandLineW()) + L"\n";
  text += L"cwd=" + std::wstring(cwd) + L"\n";
  for (int i = 1; i < __argc; i++) text += L"arg=" + std::wstring(__wargv[i]) + L"\n";

  // Written whole under a temporary name, so a reader never sees half of it.
  const std::wstring tmp = path + L".tmp";
  HANDLE f = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return 1;
  const std::string bytes = Utf8(text);
  DWORD written = 0;
  WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(f);
  MoveFileExW(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);

  wchar_t linger[32] = {0};
  if (GetEnvironmentVariableW(L"ZEL_OINSIGHT_LINGER_MS", linger, 32) > 0)
    Sleep(static_cast<DWORD>(_wtoi(linger)));
  return 0;
}
