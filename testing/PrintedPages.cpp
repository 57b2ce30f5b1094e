#include "zel/testing/PrintedPages.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zel::testing {

BYTE PrintedPage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 255;
  return grey[static_cast<size_t>(y) * width + x];
}

int PrintedPage::CountDarker(const RECT& rc, BYTE threshold) const {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (At(x, y) < threshold) ++n;
  return n;
}

RECT PrintedPage::InkBounds(BYTE threshold) const {
  RECT rc = {width, height, 0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (grey[static_cast<size_t>(y) * width + x] < threshold) {
        if (x < rc.left) rc.left = x;
        if (y < rc.top) rc.top = y;
        if (x + 1 > rc.right) rc.right = x + 1;
        if (y + 1 > rc.bottom) rc.bottom = y + 1;
      }
  if (rc.right <= rc.left) rc = RECT{};
  return rc;
}

namespace {

// The next header number of a PGM after white space and comments; -1 when
// there is none or it is too large.
long long PgmNumber(const std::string& s, size_t& i) {
  for (;;) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && s[i] == '#') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    break;
  }
  if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
  long long n = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    n = n * 10 + (s[i++] - '0');
    if (n > 1000000) return -1;
  }
  return n;
}

std::string ReadFile(const std::wstring& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Narrow(const std::wstring& w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string s(n > 0 ? n - 1 : 0, '\0');
  if (n > 1) WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, &s[0], n, nullptr, nullptr);
  return s;
}

std::wstring EnvW(const wchar_t* name) {
  wchar_t buf[1024];
  const DWORD n = GetEnvironmentVariableW(name, buf, 1024);
  return n > 0 && n < 1024 ? std::wstring(buf, n) : std::wstring();
}

// A Unix path of the environment as this process opens it.
std::wstring DosPath(const std::wstring& unixPath) {
  if (unixPath.empty()) return {};
  using ToDos = WCHAR*(CDECL*)(const char*);
  auto toDos = reinterpret_cast<ToDos>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name"));
  if (toDos) {
    if (WCHAR* p = toDos(Narrow(unixPath).c_str())) {
      std::wstring s = p;
      HeapFree(GetProcessHeap(), 0, p);
      return s;
    }
  }
  std::wstring s = L"Z:" + unixPath;
  for (wchar_t& c : s)
    if (c == L'/') c = L'\\';
  return s;
}

// The PDF of the job of that document name, empty while there is none.
std::wstring FindPdf(const std::wstring& dir, const std::wstring& docName) {
  WIN32_FIND_DATAW data;
  HANDLE h = FindFirstFileW((dir + L"\\job-*-" + docName + L".pdf").c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return {};
  FindClose(h);
  return dir + L"\\" + data.cFileName;
}

}  // namespace

bool ParsePgm(const std::string& bytes, PrintedPage& page) {
  page = PrintedPage{};
  if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '5') return false;
  size_t i = 2;
  const long long w = PgmNumber(bytes, i), h = PgmNumber(bytes, i), max = PgmNumber(bytes, i);
  if (w <= 0 || h <= 0 || max != 255) return false;
  // One white-space character ends the header.
  if (i >= bytes.size() || !std::isspace(static_cast<unsigned char>(bytes[i]))) return false;
  ++i;
  const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (bytes.size() - i < size) return false;
  page.width = static_cast<int>(w);
  page.height = static_cast<int>(h);
  page.grey.assign(bytes.begin() + i, bytes.begin() + i + size);
  return true;
}

bool HasPrintQueue() { return !EnvW(L"ZEL_PRINT_OUTPUT").empty(); }

std::wstring PrintDocName(const std::wstring& what) {
  static LONG counter = 0;
  std::wstring name;
  for (wchar_t c : what) name += iswalnum(c) ? c : L'-';
  return name + L"-p" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(InterlockedIncrement(&counter));
}

std::wstring DefaultPrinterName() {
  // Bound at run time: a test program that prints nothing does not load the
  // spooler, which asks the print server for its printers as it loads.
  using GetDefault = BOOL(WINAPI*)(LPWSTR, LPDWORD);
  HMODULE hSpooler = LoadLibraryW(L"winspool.drv");
  auto getDefault =
      hSpooler ? reinterpret_cast<GetDefault>(GetProcAddress(hSpooler, "GetDefaultPrinterW"))
               : nullptr;
  wchar_t name[512];
  DWORD n = 512;
  return getDefault && getDefault(name, &n) ? std::wstring(name) : std::wstring();
}

HDC CreateDefaultPrinterDC() {
  const std::wstring name = DefaultPrinterName();
  return name.empty() ? nullptr : CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
}

PrinterGeometry DefaultPrinterGeometry() {
  PrinterGeometry g;
  HDC hdc = CreateDefaultPrinterDC();
  if (!hdc) return g;
  g.ok = true;
  g.dpi = GetDeviceCaps(hdc, LOGPIXELSX);
  g.offX = GetDeviceCaps(hdc, PHYSICALOFFSETX);
  g.offY = GetDeviceCaps(hdc, PHYSICALOFFSETY);
  DeleteDC(hdc);
  return g;
}

PrintedJob ReadPrintedJob(const std::wstring& docName, DWORD timeoutMs) {
  PrintedJob job;
  const std::wstring dir = DosPath(EnvW(L"ZEL_PRINT_OUTPUT"));
  if (dir.empty()) {
    job.error = "no print queue: ZEL_PRINT_OUTPUT is not set (tools/run-tests starts one)";
    return job;
  }
  const DWORD start = GetTickCount();
  for (;;) {
    job.pdfPath = FindPdf(dir, docName);
    if (!job.pdfPath.empty()) break;
    if (GetTickCount() - start >= timeoutMs) {
      job.error = "no PDF of \"" + Narrow(docName) + "\" in " + Narrow(dir) + " after " +
                  std::to_string(timeoutMs) + " ms; see the queue's log " +
                  Narrow(EnvW(L"ZEL_PRINT_LOG"));
      return job;
    }
    Sleep(100);
  }
  const std::wstring base = job.pdfPath.substr(0, job.pdfPath.size() - 4);
  for (int n = 1;; ++n) {
    const std::string bytes = ReadFile(base + L"-page" + std::to_wstring(n) + L".pgm");
    if (bytes.empty()) break;
    PrintedPage page;
    if (!ParsePgm(bytes, page)) {
      job.error = "page " + std::to_string(n) + " of " + Narrow(job.pdfPath) + " is no PGM";
      return job;
    }
    job.pages.push_back(std::move(page));
  }
  job.text = ReadFile(base + L".txt");
  return job;
}

std::string OneLine(const std::string& text) {
  std::string s;
  for (char c : text) {
    const bool bSpace = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (!bSpace)
      s += c;
    else if (!s.empty() && s.back() != ' ')
      s += ' ';
  }
  if (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

bool AnyPrintedFile(const std::wstring& docName) {
  const std::wstring dir = DosPath(EnvW(L"ZEL_PRINT_OUTPUT"));
  if (dir.empty()) return false;
  WIN32_FIND_DATAW data;
  // Whole files and the backend's hidden parts alike.
  for (const wchar_t* pattern : {L"\\job-*-", L"\\.job-*-"}) {
    HANDLE h = FindFirstFileW((dir + pattern + docName + L"*").c_str(), &data);
    if (h != INVALID_HANDLE_VALUE) {
      FindClose(h);
      return true;
    }
  }
  return false;
}

}  // namespace zel::testing
