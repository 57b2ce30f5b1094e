// Forwarding to a Launcher control that already runs: this test plays the
// control's side, holding the two named mappings and a window that takes
// WM_COPYDATA.
#include <gtest/gtest.h>

#include <string>

#include "launcher/LauncherForward.h"
#include "zel/testing/LauncherRunner.h"

using namespace zel::launcher;
using namespace zel::testing;

namespace {

struct Received {
  int count = 0;
  DWORD cbData = 0;
  ULONG_PTR dwData = 99;
  WPARAM wParam = 99;
  std::wstring text;
} g_received;

LRESULT CALLBACK PeerProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The control id a control window answers, kept in the window's user data.
  if (msg == ZEL_LAUNCHER_WM_GETCONTROLID) return GetWindowLongPtrW(hWnd, GWLP_USERDATA);
  if (msg == WM_COPYDATA) {
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    g_received.count++;
    g_received.cbData = cds->cbData;
    g_received.dwData = cds->dwData;
    g_received.wParam = wParam;
    g_received.text.assign(static_cast<const wchar_t*>(cds->lpData), cds->cbData / 2);
    return TRUE;
  }
  return DefWindowProcW(hWnd, msg, wParam, lParam);
}

// A stand-in control window: control windows' classes begin "AfxOleControl";
// it answers the control id it is given (the Launcher's unless told).
constexpr int kHyperLinkControlId = 3;
HWND MakePeerWindow(LPCWSTR lpszClass = L"AfxOleControlLauncherPeerTest",
                    int nControlId = ZEL_LAUNCHER_CONTROL_ID) {
  WNDCLASSW wc = {};
  if (!GetClassInfoW(GetModuleHandleW(nullptr), lpszClass, &wc)) {
    wc.lpfnWndProc = PeerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = lpszClass;
    RegisterClassW(&wc);
  }
  HWND hWnd = CreateWindowExW(0, lpszClass, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(hWnd, GWLP_USERDATA, nControlId);
  return hWnd;
}

void Publish(CZELOLEFileMap<LAUNCHER_FILEMAP_DATA>& map, HWND hWnd) {
  map.GetData()->SetWindow(hWnd);
}

class Forwarding : public ::testing::Test {
 protected:
  void SetUp() override {
    g_received = Received{};
    ASSERT_TRUE(CopyBesideTest(L"ZelLauncher.exe", dir));
    ASSERT_TRUE(CopyBesideTest(L"oinsight.exe", dir));
  }
  TempDir dir;
};

}  // namespace

TEST(ForwardedTextBlock, CutsAt1024CharactersAndTerminatesShorterTexts) {
  struct Case {
    int length;
    bool terminated;
  };
  for (const Case c :
       {Case{0, true}, Case{5, true}, Case{1023, true}, Case{1024, false}, Case{1500, false}}) {
    CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2> map;
    ASSERT_EQ(map.Open(FALSE, L"ZelLauncherForwardTestBlock"), 1);
    LAUNCHER_FILEMAP_DATA2* p = map.GetData();
    p->bBusy = 1;
    for (WCHAR& ch : p->szText) ch = L'#';
    std::wstring text;
    for (int i = 0; i < c.length; i++) text += static_cast<wchar_t>(L'a' + i % 26);
    WriteForwardedText(map, CString(text.c_str()));
    EXPECT_EQ(p->bBusy, 0);
    EXPECT_EQ(p->bReady, 1);
    const int copied = c.length < 1024 ? c.length : 1024;
    EXPECT_EQ(std::wstring(p->szText, copied), text.substr(0, copied)) << c.length;
    if (c.terminated) {
      EXPECT_EQ(p->szText[copied], L'\0') << c.length;
      if (copied + 1 < 1024) {
        EXPECT_EQ(p->szText[copied + 1], L'#') << "nothing past the NUL";
      }
    }
  }
}

TEST(FileMap, SecondOpenSeesTheFirstsBlock) {
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> first, second;
  ASSERT_EQ(first.Open(FALSE, L"ZelLauncherForwardTestMap"), 1);
  ASSERT_EQ(second.Open(FALSE, L"ZelLauncherForwardTestMap"), 2);
  first.GetData()->hWnd = 0x1234;
  EXPECT_EQ(second.GetData()->hWnd, 0x1234u);
  first.Close();
  second.Close();
  EXPECT_FALSE(second.IsMapped());
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> again;
  EXPECT_EQ(again.Open(FALSE, L"ZelLauncherForwardTestMap"), 1) << "gone with its last holder";
}

TEST(PublishedWindow, OnlyALiveWindowCounts) {
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> map;
  ASSERT_EQ(map.Open(FALSE, L"ZelLauncherForwardTestHandle"), 1);
  EXPECT_EQ(GetPublishedWindow(map), nullptr) << "zero";
  HWND hWnd = MakePeerWindow();
  Publish(map, hWnd);
  EXPECT_EQ(GetPublishedWindow(map), hWnd);
  DestroyWindow(hWnd);
  EXPECT_EQ(GetPublishedWindow(map), nullptr) << "a window that has gone";
  // A live window that is no control window (the handle reused, or written
  // by someone else) is not trusted with the text.
  HWND hOther = MakePeerWindow(L"ZelLauncherOtherWindowTest");
  Publish(map, hOther);
  EXPECT_EQ(GetPublishedWindow(map), nullptr) << "not a control window";
  DestroyWindow(hOther);
  // Another control's window has the same class; its id tells it apart.
  HWND hHyperLink = MakePeerWindow(L"AfxOleControlLauncherPeerTest", kHyperLinkControlId);
  Publish(map, hHyperLink);
  EXPECT_EQ(GetPublishedWindow(map), nullptr) << "a HyperLink control's window";
  DestroyWindow(hHyperLink);
}

struct Hung {
  HWND hWnd = nullptr;
  HANDLE hCreated = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE hRelease = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

DWORD WINAPI HungReceiver(LPVOID p) {
  auto* h = static_cast<Hung*>(p);
  h->hWnd = MakePeerWindow();
  SetEvent(h->hCreated);
  WaitForSingleObject(h->hRelease, INFINITE);  // no messages meanwhile
  DestroyWindow(h->hWnd);
  return 0;
}

// A receiver whose thread stops taking messages must not hold the sender.
TEST(SendForwardedText, GivesUpOnAHungReceiver) {
  Hung hung;
  HANDLE hThread = CreateThread(nullptr, 0, HungReceiver, &hung, 0, nullptr);
  ASSERT_EQ(WaitForSingleObject(hung.hCreated, 5000), WAIT_OBJECT_0);
  const DWORD start = GetTickCount();
  EXPECT_FALSE(SendForwardedText(hung.hWnd, L"/UN=John"));
  const DWORD elapsed = GetTickCount() - start;
  EXPECT_LE(elapsed, kCopyDataTimeoutMs + 2000);
  SetEvent(hung.hRelease);
  WaitForSingleObject(hThread, 5000);
  CloseHandle(hThread);
  CloseHandle(hung.hCreated);
  CloseHandle(hung.hRelease);
  EXPECT_EQ(g_received.count, 0);
}

TEST_F(Forwarding, ARunningControlsTextBlockTakesTheArguments) {
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> handleMap;
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2> textMap;
  ASSERT_EQ(handleMap.Open(), 1);
  ASSERT_EQ(textMap.Open(), 1);
  HWND hWnd = MakePeerWindow();
  Publish(handleMap, hWnd);

  const RunResult run = RunLauncher(dir, L"/UN=John -DV=1 \"/CA=My App\"");
  EXPECT_TRUE(run.ended);
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_EQ(textMap.GetData()->bReady, 1);
  EXPECT_EQ(textMap.GetData()->bBusy, 0);
  EXPECT_EQ(std::wstring(textMap.GetData()->szText), L"/UN=John /DV=1 /CA=\"My App\"");
  EXPECT_EQ(g_received.count, 0) << "the block took it: no message as well";
  EXPECT_FALSE(ReadRecord(dir, 500).present) << "OpenInsight must not be started";
  DestroyWindow(hWnd);
}

TEST_F(Forwarding, APublishedWindowGetsTheWholeTextByMessage) {
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> handleMap;
  ASSERT_EQ(handleMap.Open(), 1);
  HWND hWnd = MakePeerWindow();
  Publish(handleMap, hWnd);

  const std::wstring longValue(1500, L'v');
  const RunResult run = RunLauncher(dir, L"/X=" + longValue + L" plain");
  EXPECT_TRUE(run.ended);
  ASSERT_EQ(g_received.count, 1);
  const std::wstring expected = L"/X=" + longValue + L" plain";
  EXPECT_EQ(g_received.cbData, (expected.size() + 1) * 2);
  EXPECT_EQ(g_received.text, expected + L'\0');
  EXPECT_EQ(g_received.dwData, 0u);
  EXPECT_EQ(g_received.wParam, 0u);
  EXPECT_FALSE(ReadRecord(dir, 500).present);
  DestroyWindow(hWnd);
}

TEST_F(Forwarding, NoArgumentsSendTheEmptyText) {
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> handleMap;
  ASSERT_EQ(handleMap.Open(), 1);
  HWND hWnd = MakePeerWindow();
  Publish(handleMap, hWnd);
  RunLauncher(dir, L"");
  ASSERT_EQ(g_received.count, 1);
  EXPECT_EQ(g_received.cbData, 2u);
  DestroyWindow(hWnd);
}

TEST_F(Forwarding, AWindowThatHasGoneLetsTheLauncherStartOpenInsight) {
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> handleMap;
  ASSERT_EQ(handleMap.Open(), 1);
  HWND hWnd = MakePeerWindow();
  Publish(handleMap, hWnd);
  DestroyWindow(hWnd);
  const RunResult run = RunLauncher(dir, L"/UN=John");
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(g_received.count, 0);
  const OInsightRecord r = ReadRecord(dir);
  ASSERT_TRUE(r.present);
  EXPECT_EQ(r.args, (std::vector<std::wstring>{L"/BN=0", L"/UN=John"}));
}

TEST_F(Forwarding, AnotherControlsWindowGetsNothingAndOpenInsightStarts) {
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> handleMap;
  ASSERT_EQ(handleMap.Open(), 1);
  HWND hWnd = MakePeerWindow(L"AfxOleControlLauncherPeerTest", kHyperLinkControlId);
  Publish(handleMap, hWnd);
  const RunResult run = RunLauncher(dir, L"/UN=John");
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(g_received.count, 0) << "the text is the Launcher control's only";
  const OInsightRecord r = ReadRecord(dir);
  ASSERT_TRUE(r.present);
  EXPECT_EQ(r.args, (std::vector<std::wstring>{L"/BN=0", L"/UN=John"}));
  DestroyWindow(hWnd);
}

TEST_F(Forwarding, AHungControlDoesNotKeepTheLauncherWaiting) {
  Hung hung;
  HANDLE hThread = CreateThread(nullptr, 0, HungReceiver, &hung, 0, nullptr);
  ASSERT_EQ(WaitForSingleObject(hung.hCreated, 5000), WAIT_OBJECT_0);
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> handleMap;
  ASSERT_EQ(handleMap.Open(), 1);
  Publish(handleMap, hung.hWnd);

  const RunResult run = RunLauncher(dir, L"/UN=John", nullptr, kCopyDataTimeoutMs + 10000);
  EXPECT_TRUE(run.ended) << "the launcher hung on its peer";
  // The control's process runs OpenInsight: no second one beside it.
  EXPECT_FALSE(ReadRecord(dir, 300).present);
  SetEvent(hung.hRelease);
  WaitForSingleObject(hThread, 5000);
  CloseHandle(hThread);
  CloseHandle(hung.hCreated);
  CloseHandle(hung.hRelease);
}
