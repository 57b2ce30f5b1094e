// The Editor's record loading and reading at scale. Not a test: run by hand
// (tools/wine-run --prefix P build/bin/editor_load_bench.exe); it registers
// ZelControls.dll beside it and hosts one hidden Editor.
//
// Records of 10k and 100k fields (about 40 characters each, every tenth
// field with values, a record mark every 1000 fields) loaded with LoadTextW
// type 1 and read back with GetDataW. Baseline in the same run: SCI_SETTEXT
// of the same document (the fields as CR LF lines, UTF-8) into a plain
// "ZelScintilla" window, and SCI_GETTEXT with the UTF-16 conversion.
// Targets: load and read each within 3x of their baselines; time per field
// at 100k within 1.3x of that at 10k. Also reported: one Enter inside a
// value list in the middle of the record (target: within 2x whatever the
// size). A missed scaling bound (per field, Enter) makes the program exit
// with 1; the ratios to the baselines are figures, as machines differ.
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include <Scintilla.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "controls/editor/bench/EditorBenchSetup.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;

sptr_t Sci(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return ::SendMessageW(hWnd, message, wParam, lParam);
}

// Committed memory below 2 GB, where the host's long addresses reach.
void* LowAlloc(size_t n) {
  for (uintptr_t at = 0x10000000; at < 0x7F000000; at += 0x01000000)
    if (void* p = ::VirtualAlloc(reinterpret_cast<void*>(at), n, MEM_RESERVE | MEM_COMMIT,
                                 PAGE_READWRITE))
      return p;
  return nullptr;
}

std::wstring MakeRecord(int nFields, wchar_t fm, bool bLines) {
  const wchar_t rm = static_cast<wchar_t>(fm + 1), vm = static_cast<wchar_t>(fm - 1);
  std::wstring text;
  for (int i = 0; i < nFields; ++i) {
    if (i > 0) text += bLines ? L"\r\n" : std::wstring(1, i % 1000 == 0 ? rm : fm);
    wchar_t field[64];
    swprintf(field, 64, L"Field %06d of the record, some text", i);
    text += field;
    if (i % 10 == 0) {
      for (int v = 0; v < 3; ++v) text += (bLines ? L' ' : vm) + std::wstring(L"val");
    }
  }
  return text;
}

std::string Utf8(const std::wstring& text) {
  const int cb = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(cb), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), cb,
                        nullptr, nullptr);
  return out;
}

struct Result {
  double load = 0, baseLoad = 0, read = 0, baseRead = 0, enter = 0;
  bool same = false;
};

Result Measure(zel::host::HostedControl* pEditor, HWND hPlain, int nFields, wchar_t fm,
               wchar_t* pBuffer, size_t cchBuffer) {
  Result r;
  const std::wstring record = MakeRecord(nFields, fm, false);
  const std::string lines = Utf8(MakeRecord(nFields, fm, true));
  if (record.size() * 2 + 2 > cchBuffer) return r;
  std::memcpy(pBuffer, record.data(), record.size() * sizeof(wchar_t));
  const long address = static_cast<long>(reinterpret_cast<uintptr_t>(pBuffer));
  const long readAddress =
      static_cast<long>(reinterpret_cast<uintptr_t>(pBuffer + record.size() + 1));
  const int runs = nFields > 50000 ? 3 : 7;
  r.load = BestSeconds(runs, [&] {
    pEditor->Call(L"LoadTextW", {address, static_cast<long>(record.size()), 1L});
  });
  r.baseLoad = BestSeconds(
      runs, [&] { Sci(hPlain, SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(lines.c_str())); });
  long nRead = 0;
  r.read = BestSeconds(runs, [&] {
    const long n = pEditor->Call(L"GetDataLength").Long();
    nRead = pEditor->Call(L"GetDataW", {n, readAddress}).Long();
  });
  r.same = nRead == static_cast<long>(record.size()) &&
           std::memcmp(pBuffer + record.size() + 1, record.data(), record.size() * 2) == 0;
  r.baseRead = BestSeconds(runs, [&] {
    const sptr_t n = Sci(hPlain, SCI_GETLENGTH);
    std::string bytes(static_cast<size_t>(n) + 1, '\0');
    Sci(hPlain, SCI_GETTEXT, bytes.size(), reinterpret_cast<LPARAM>(bytes.data()));
    std::wstring wide(bytes.size(), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(n), wide.data(),
                          static_cast<int>(wide.size()));
  });
  // Enter after the first value of a field with values, in the middle.
  HWND hEditor = pEditor->window();
  const int nLine = (nFields / 2) / 10 * 10;
  const sptr_t pos = Sci(hEditor, SCI_POSITIONFROMLINE, nLine) + 40;
  r.enter = BestSeconds(15, [&] {
    Sci(hEditor, SCI_INSERTTEXT, pos, reinterpret_cast<LPARAM>("\r\n"));
    Sci(hEditor, SCI_DELETERANGE, pos, 2);
  });
  return r;
}

}  // namespace

int main() {
  if (!zel::bench::RegisterLibrary()) return 1;
  zel::bench::EditorOnForm on;
  if (!on.Open()) {
    printf("no Editor\n");
    return 1;
  }
  zel::host::HostedControl* pEditor = on.pEditor;
  const std::wstring options = pEditor->GetProperty(L"ZELEditorOptions").Text();
  const wchar_t fm = options.size() > 5 ? options[5] : wchar_t(0xFE);
  HWND hPlain = on.MakePlainWindow();
  const size_t cchBuffer = 24u << 20;
  auto* pBuffer = static_cast<wchar_t*>(LowAlloc(cchBuffer * sizeof(wchar_t)));
  if (hPlain == nullptr || pBuffer == nullptr) {
    printf("no plain component window or no low memory\n");
    return 1;
  }
  Sci(hPlain, SCI_SETCODEPAGE, SC_CP_UTF8);
  const Result r10 = Measure(pEditor, hPlain, 10000, fm, pBuffer, cchBuffer);
  const Result r100 = Measure(pEditor, hPlain, 100000, fm, pBuffer, cchBuffer);
  printf("%-8s %10s %10s %7s %10s %10s %7s %10s %5s\n", "fields", "load ms", "base ms", "ratio",
         "read ms", "base ms", "ratio", "enter us", "same");
  printf("%-8s %10s %10s %7s %10s %10s %7s\n", "limit", "", "", "3", "", "", "3");
  for (const auto& [n, r] : {std::pair<int, Result>{10000, r10}, {100000, r100}})
    printf("%-8d %10.2f %10.2f %7.2f %10.2f %10.2f %7.2f %10.1f %5s\n", n, r.load * 1e3,
           r.baseLoad * 1e3, r.load / r.baseLoad, r.read * 1e3, r.baseRead * 1e3,
           r.read / r.baseRead, r.enter * 1e6, r.same ? "yes" : "NO");
  const double load = (r100.load / 100000) / (r10.load / 10000);
  const double read = (r100.read / 100000) / (r10.read / 10000);
  const double enter = r100.enter / r10.enter;
  const auto over = [](double value, double limit) { return value <= limit ? "" : " OVER"; };
  printf("per field 100k / 10k: load %.2f%s, read %.2f%s (limit 1.3); Enter 100k / 10k: %.2f%s "
         "(limit 2)\n",
         load, over(load, 1.3), read, over(read, 1.3), enter, over(enter, 2.0));
  const bool ok = load <= 1.3 && read <= 1.3 && enter <= 2.0 && r10.same && r100.same;
  ::VirtualFree(pBuffer, 0, MEM_RELEASE);
  ::DestroyWindow(hPlain);
  if (!ok) printf("a scaling bound was missed or a record did not come back\n");
  return ok ? 0 : 1;
}
