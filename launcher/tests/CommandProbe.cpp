// A pre-start command for the run tests:
//   launcher_command_probe MARKER [BYTES]
// writes BYTES bytes (default 0) to its standard output and as many to its
// standard error, then creates the file MARKER holding its current directory.
// A launcher that does not read the output never sees the marker.
#include <stdlib.h>
#include <windows.h>

#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  const long bytes = argc > 2 ? wcstol(argv[2], nullptr, 10) : 0;
  std::vector<char> chunk(4096, 'x');
  for (HANDLE h : {GetStdHandle(STD_OUTPUT_HANDLE), GetStdHandle(STD_ERROR_HANDLE)}) {
    long left = bytes;
    while (left > 0) {
      DWORD n = static_cast<DWORD>(left < 4096 ? left : 4096);
      DWORD written = 0;
      if (!WriteFile(h, chunk.data(), n, &written, nullptr) || written == 0) return 3;
      left -= static_cast<long>(written);
    }
  }
  wchar_t dir[MAX_PATH] = {0};
  GetCurrentDirectoryW(MAX_PATH, dir);
  HANDLE f = CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return 4;
  DWORD written = 0;
  WriteFile(f, dir, static_cast<DWORD>(wcslen(dir) * sizeof(wchar_t)), &written, nullptr);
  CloseHandle(f);
  return 0;
}
