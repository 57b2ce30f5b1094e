// Another process handing a text to a window with WM_COPYDATA, as an import
// program hands its file to a StatusBar: copydata_sender <window> <text>.
// Exits 0 when the window answered TRUE.
#include <windows.h>

#include <cwchar>
#include <cwctype>

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  HWND hWnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(std::wcstoll(argv[1], nullptr, 10)));
  COPYDATASTRUCT cds = {0, static_cast<DWORD>((std::wcslen(argv[2]) + 1) * sizeof(wchar_t)),
                        argv[2]};
  DWORD_PTR result = 0;
  if (!::SendMessageTimeoutW(hWnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_ABORTIFHUNG,
                             10000, &result))
    return 3;
  return result == TRUE ? 0 : 1;
}
