// The Launcher control made in the test process on top-level forms: what it
// publishes and clears in the shared blocks, texts taken from the text block
// (written the way ZelLauncher writes it) and by WM_COPYDATA, the form
// brought forward, events blocked, the hidden run-time window and the framed
// caption in a form in design.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/launcher/ZELLauncherCtrl.h"
#include "launcher/LauncherForward.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingSink.h"

// The control's protected state, as the tests read it.
struct CZELLauncherCtrlTestAccess {
  explicit CZELLauncherCtrlTestAccess(CZELLauncherCtrl* p)
      : m_font(p->m_font),
        m_bPaintBackground(p->m_bPaintBackground),
        m_bPassFocusOn(p->m_bPassFocusOn),
        m_bDesignForm(p->m_bDesignForm) {}
  CFont& m_font;
  BYTE& m_bPaintBackground;
  BYTE& m_bPassFocusOn;
  BYTE& m_bDesignForm;
  static UINT& PollPeriodMs() { return CZELLauncherCtrl::s_nPollPeriodMs; }
};

namespace {

CZELLauncherCtrlTestAccess State(CZELLauncherCtrl* p) { return CZELLauncherCtrlTestAccess(p); }

LRESULT CALLBACK FormProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  return ::DefWindowProcW(h, m, wp, lp);
}

// A top-level form of the given class ("WINDOW" is a form in design).
HWND MakeForm(LPCWSTR lpszClass, DWORD dwStyle = WS_POPUP | WS_VISIBLE) {
  WNDCLASSW wc = {};
  if (!::GetClassInfoW(::GetModuleHandleW(nullptr), lpszClass, &wc)) {
    wc.lpfnWndProc = &FormProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = lpszClass;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    ::RegisterClassW(&wc);
  }
  return ::CreateWindowExW(0, lpszClass, L"", dwStyle, 100, 100, 300, 200, nullptr, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

// The controls poll every kPeriod ms instead of every 250, so that waits
// for polls (and for polls that must find nothing) cost a fifth.
constexpr UINT kPeriod = 50;

class LauncherOnForm : public ::testing::Test {
 protected:
  void SetUp() override {
    CZELLauncherCtrlTestAccess::PollPeriodMs() = kPeriod;
    // This test's own view of the two blocks: what a launcher would see.
    ASSERT_NE(m_handleBlock.Open(), 0);
    ASSERT_NE(m_textBlock.Open(), 0);
    m_hForm = MakeForm(L"ZelLauncherTestForm");
    ASSERT_NE(m_hForm, nullptr);
  }
  void TearDown() override {
    CZELLauncherCtrlTestAccess::PollPeriodMs() = CZELLauncherCtrl::kPollPeriodMs;
    for (CZELLauncherCtrl* p : m_controls) {
      if (p->GetSafeHwnd() != nullptr) p->DestroyWindow();
      p->ExternalRelease();
    }
    for (auto* s : m_sinks) s->Release();
    for (HWND h : m_windows) ::DestroyWindow(h);
    if (m_hForm) ::DestroyWindow(m_hForm);
  }

  // A Launcher on hForm (the test's form when null), its events recorded.
  CZELLauncherCtrl* Add(HWND hForm = nullptr) {
    auto* p = new CZELLauncherCtrl;
    if (!p->CreateControlWindow(hForm ? hForm : m_hForm, CRect(10, 10, 130, 40))) {
      p->ExternalRelease();
      return nullptr;
    }
    m_controls.push_back(p);
    m_sinks.push_back(zel::testing::AdviseRecordingSink(p, DIID__DZELLauncherEvents));
    return p;
  }

  // The OnLaunchAttempt texts control i fired.
  std::vector<std::wstring> Texts(size_t i) const {
    std::vector<std::wstring> texts;
    for (const auto& call : m_sinks[i]->calls) {
      EXPECT_EQ(call.dispid, 1);
      if (call.args.size() == 1 && call.args[0].vt() == VT_BSTR)
        texts.emplace_back(V_BSTR(&call.args[0].get()), ::SysStringLen(V_BSTR(&call.args[0].get())));
    }
    return texts;
  }

  // Writes the text as ZelLauncher does, then waits for a poll to take it.
  bool Launch(const CString& strText) {
    zel::launcher::WriteForwardedText(m_textBlock, strText);
    return zel::testing::PumpUntil([&] { return m_textBlock.GetData()->bReady == 0; }, 3000);
  }

  bool TextFieldIsZero() const {
    const LAUNCHER_FILEMAP_DATA2* d = m_textBlock.GetData();
    for (WCHAR ch : d->szText)
      if (ch != 0) return false;
    return d->bBusy == 0 && d->bReady == 0;
  }

  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA> m_handleBlock;
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2> m_textBlock;
  HWND m_hForm = nullptr;
  std::vector<HWND> m_windows;
  std::vector<CZELLauncherCtrl*> m_controls;
  std::vector<zel::testing::RecordingSink*> m_sinks;
};

}  // namespace

TEST_F(LauncherOnForm, StartPublishesTheWindowAndEmptiesTheTextBlock) {
  // What an earlier run left behind.
  LAUNCHER_FILEMAP_DATA2* d = m_textBlock.GetData();
  d->bBusy = 1;
  d->bReady = 1;
  wmemset(d->szText, L'x', LAUNCHER_FILEMAP_DATA2::kTextChars);
  m_handleBlock.GetData()->hWnd = 0x1234;

  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetControlId(), 10);
  EXPECT_TRUE(State(p).m_bPaintBackground);
  EXPECT_TRUE(State(p).m_bPassFocusOn);
  EXPECT_EQ(m_handleBlock.GetData()->GetWindow(), p->GetSafeHwnd());
  EXPECT_TRUE(TextFieldIsZero());
  LOGFONT lf = {};
  ASSERT_NE(State(p).m_font.GetLogFont(&lf), 0);
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
}

TEST_F(LauncherOnForm, AWaitingTextIsTakenOnceAndTheBlockEmptied) {
  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  const DWORD start = ::GetTickCount();
  ASSERT_TRUE(Launch(L"/UN=John \"C:\\Data\\My File.txt\""));
  EXPECT_LT(::GetTickCount() - start, kPeriod + 1250u) << "polled every period";
  EXPECT_EQ(Texts(0), (std::vector<std::wstring>{L"/UN=John \"C:\\Data\\My File.txt\""}));
  EXPECT_TRUE(TextFieldIsZero());
  zel::testing::PumpFor(kPeriod * 12 / 5);
  EXPECT_EQ(Texts(0).size(), 1u) << "a consumed text does not come again";
}

TEST_F(LauncherOnForm, AFullFieldArrivesWholeAndLeavesNothingForTheNextText) {
  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  std::wstring full(LAUNCHER_FILEMAP_DATA2::kTextChars, L'a');
  full[0] = L'<';
  full.back() = L'>';
  // Longer than the field: the launcher cuts it, the control reads no further.
  ASSERT_TRUE(Launch(CString((full + L"beyond").c_str())));
  ASSERT_TRUE(Launch(L"short"));
  const std::vector<std::wstring> texts = Texts(0);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], full);
  EXPECT_EQ(texts[1], L"short");
}

TEST_F(LauncherOnForm, ATextBeingWrittenWaitsUntilTheWriterIsDone) {
  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  LAUNCHER_FILEMAP_DATA2* d = m_textBlock.GetData();
  d->bBusy = 1;
  wcscpy_s(d->szText, L"half");
  d->bReady = 1;
  zel::testing::PumpFor(kPeriod * 14 / 5);
  EXPECT_TRUE(Texts(0).empty());
  EXPECT_EQ(d->bReady, 1);
  wcscpy_s(d->szText, L"whole text");
  d->bBusy = 0;
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return d->bReady == 0; }, 3000));
  EXPECT_EQ(Texts(0), (std::vector<std::wstring>{L"whole text"}));
}

TEST_F(LauncherOnForm, BlockedEventsStillConsumeTheText) {
  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  p->SetBlockEvents(1);
  ASSERT_TRUE(Launch(L"/quiet"));
  EXPECT_TRUE(Texts(0).empty());
  EXPECT_TRUE(TextFieldIsZero());
  p->SetBlockEvents(0);
  ASSERT_TRUE(Launch(L"/loud"));
  EXPECT_EQ(Texts(0), (std::vector<std::wstring>{L"/loud"}));
}

TEST_F(LauncherOnForm, CopyDataFiresWithTheTextUpToItsZeroAndNeverPastItsSize) {
  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  struct Case {
    const wchar_t* name;
    std::wstring data;  // what lpData holds
    DWORD cbData;
    bool bNull;
    std::wstring expected;
  };
  const std::wstring path = L"C:\\Program Files\\App\\file name.dat";
  const Case cases[] = {
      {L"path with zero", path + L'\0', static_cast<DWORD>((path.size() + 1) * 2), false, path},
      {L"zero inside", std::wstring(L"ab\0cd", 5), 10, false, L"ab"},
      {L"no zero, size cuts", L"abcdef", 6, false, L"abc"},
      {L"odd size", L"abcdef", 7, false, L"abc"},
      {L"no data", L"", 0, true, L""},
      {L"empty", std::wstring(1, L'\0'), 2, false, L""},
  };
  for (const Case& c : cases) {
    m_sinks[0]->calls.clear();
    COPYDATASTRUCT cds = {};
    cds.dwData = 0;
    cds.cbData = c.bNull ? 0 : c.cbData;
    cds.lpData = c.bNull ? nullptr : const_cast<wchar_t*>(c.data.c_str());
    EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)),
              TRUE)
        << c.name;
    EXPECT_EQ(Texts(0), (std::vector<std::wstring>{c.expected})) << c.name;
  }
}

// Mutated coupling blocks from another process: a WM_COPYDATA block placed
// against a guard page, and the text block's flags and a field without a
// zero. Each fires the text up to its zero and never past its size.
TEST_F(LauncherOnForm, MutatedCouplingBlocksFireWhatTheyHold) {
  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  ::SetForegroundWindow(m_hForm);
  zel::testing::GuardedBuffer buffer;
  const std::wstring path = L"/AP=SYSPROG C:\\Program Files\\App\\file name.dat";
  zel::testing::Bytes sample(2, 0);  // busy and ready
  sample[1] = 1;
  const auto* chars = reinterpret_cast<const BYTE*>(path.c_str());
  sample.insert(sample.end(), chars, chars + (path.size() + 1) * sizeof(wchar_t));
  zel::testing::FuzzBytes({sample}, [&](const zel::testing::Bytes& bytes) {
    // By WM_COPYDATA: the bytes after the two flags.
    const size_t cb = bytes.size() > 2 ? bytes.size() - 2 : 0;
    const BYTE* data = buffer.Place(bytes.data() + (bytes.size() > 2 ? 2 : bytes.size()), cb);
    COPYDATASTRUCT cds = {0, static_cast<DWORD>(cb), const_cast<BYTE*>(data)};
    m_sinks[0]->calls.clear();
    ::SendMessageW(p->GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    std::wstring expected(reinterpret_cast<const wchar_t*>(data), cb / 2);
    expected.resize(wcsnlen(expected.c_str(), expected.size()));
    if (Texts(0) != std::vector<std::wstring>{expected})
      return std::string("WM_COPYDATA fired another text");
    // By the text block, as the poll finds it.
    LAUNCHER_FILEMAP_DATA2* block = m_textBlock.GetData();
    block->Clear();
    memcpy(block, bytes.data(), std::min(bytes.size(), sizeof(LAUNCHER_FILEMAP_DATA2)));
    const bool waiting = block->bBusy == 0 && block->bReady != 0;
    std::wstring text(block->szText, LAUNCHER_FILEMAP_DATA2::kTextChars);
    text.resize(wcsnlen(text.c_str(), text.size()));
    m_sinks[0]->calls.clear();
    ::SendMessageW(p->GetSafeHwnd(), WM_TIMER, CZELLauncherCtrl::kPollTimerId, 0);
    const std::vector<std::wstring> fired = Texts(0);
    if (waiting ? fired != std::vector<std::wstring>{text} : !fired.empty())
      return std::string("the poll fired another text");
    if (waiting && block->bReady != 0) return std::string("the poll left the text waiting");
    block->Clear();
    return std::string();
  });
}

TEST_F(LauncherOnForm, AMinimisedFormIsRestoredAndBroughtForward) {
  HWND hForm = MakeForm(L"ZelLauncherTestFrame", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_NE(hForm, nullptr);
  m_windows.push_back(hForm);
  CZELLauncherCtrl* p = Add(hForm);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetFormWindow(), hForm);
  ::ShowWindow(hForm, SW_MINIMIZE);
  ASSERT_TRUE(::IsIconic(hForm));
  HWND hOther = MakeForm(L"ZelLauncherTestOther", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  m_windows.push_back(hOther);
  ::SetForegroundWindow(hOther);

  ASSERT_TRUE(Launch(L"/again"));
  EXPECT_FALSE(::IsIconic(hForm));
  EXPECT_TRUE(::IsWindowVisible(hForm));
  EXPECT_EQ(::GetForegroundWindow(), hForm);
  EXPECT_EQ(Texts(0), (std::vector<std::wstring>{L"/again"}));
}

TEST_F(LauncherOnForm, ARunTimeControlStaysHidden) {
  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(State(p).m_bDesignForm);
  EXPECT_FALSE(::IsWindowVisible(p->GetSafeHwnd()));
  // What in-place activation and containers do.
  ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNOACTIVATE);
  ::SetWindowPos(p->GetSafeHwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  EXPECT_FALSE(::IsWindowVisible(p->GetSafeHwnd()));
  // Shown while its form is hidden, a window only gets the style bit.
  ::ShowWindow(m_hForm, SW_HIDE);
  ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNOACTIVATE);
  zel::testing::PumpFor(50);
  EXPECT_EQ(::GetWindowLongW(p->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE, 0);
  ::ShowWindow(m_hForm, SW_SHOWNA);
  EXPECT_FALSE(::IsWindowVisible(p->GetSafeHwnd()));
  // Hidden, it still takes texts.
  ASSERT_TRUE(Launch(L"/hidden"));
  EXPECT_EQ(Texts(0).size(), 1u);
}

TEST_F(LauncherOnForm, DestructionClearsOnlyItsOwnHandle) {
  CZELLauncherCtrl* first = Add();
  CZELLauncherCtrl* second = Add();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  HWND hSecond = second->GetSafeHwnd();
  EXPECT_EQ(m_handleBlock.GetData()->GetWindow(), hSecond) << "the one created last";
  first->DestroyWindow();
  EXPECT_EQ(m_handleBlock.GetData()->GetWindow(), hSecond);
  // Both polled one block: only the survivor is left to take a text.
  ASSERT_TRUE(Launch(L"/one"));
  EXPECT_TRUE(Texts(0).empty());
  EXPECT_EQ(Texts(1), (std::vector<std::wstring>{L"/one"}));
  second->DestroyWindow();
  EXPECT_EQ(m_handleBlock.GetData()->hWnd, 0u) << "a stale handle would be sent texts";
  // The launcher's check finds nothing to send to.
  EXPECT_EQ(zel::launcher::GetPublishedWindow(m_handleBlock), nullptr);
}

TEST_F(LauncherOnForm, TwoLiveControlsTakeAWaitingTextOnlyOnce) {
  ASSERT_NE(Add(), nullptr);
  ASSERT_NE(Add(), nullptr);
  ASSERT_TRUE(Launch(L"/once"));
  zel::testing::PumpFor(kPeriod * 12 / 5);
  EXPECT_EQ(Texts(0).size() + Texts(1).size(), 1u);
}

TEST_F(LauncherOnForm, ThePublishedWindowPassesTheLaunchersCheck) {
  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(zel::launcher::GetPublishedWindow(m_handleBlock), p->GetSafeHwnd());
  ASSERT_TRUE(zel::launcher::SendForwardedText(p->GetSafeHwnd(), L"/by message"));
  EXPECT_EQ(Texts(0), (std::vector<std::wstring>{L"/by message"}));
}

// --- Drawing ---

TEST_F(LauncherOnForm, AtRunTimeNothingIsDrawn) {
  CZELLauncherCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  zel::testing::DibTarget target(120, 30);
  target.Fill(0xFF123456);
  p->DrawControl(CDC::FromHandle(target.dc()), CRect(0, 0, 120, 30), CRect(0, 0, 120, 30));
  EXPECT_TRUE(target.IsUniform(RECT{0, 0, 120, 30}, RGB(0x12, 0x34, 0x56)));
}

TEST_F(LauncherOnForm, InAFormInDesignTheCaptionIsFramedTwice) {
  HWND hDesign = MakeForm(L"WINDOW");
  ASSERT_NE(hDesign, nullptr);
  m_windows.push_back(hDesign);
  CZELLauncherCtrl* p = Add(hDesign);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(State(p).m_bDesignForm);
  ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNOACTIVATE);
  EXPECT_TRUE(::IsWindowVisible(p->GetSafeHwnd())) << "visible in the designer";

  const COLORREF hi = ::GetSysColor(COLOR_3DHIGHLIGHT);
  const COLORREF sh = ::GetSysColor(COLOR_3DSHADOW);
  const COLORREF back = RGB(0x20, 0x40, 0x60);
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{120, 30}, Case{40, 16}}) {
    zel::testing::DibTarget target(c.w, c.h);
    target.Fill(0xFF204060);
    p->DrawControl(CDC::FromHandle(target.dc()), CRect(0, 0, c.w, c.h), CRect(0, 0, c.w, c.h));
    // Raised outside, sunken one pixel in.
    EXPECT_EQ(target.Pixel(0, 0), hi);
    EXPECT_EQ(target.Pixel(c.w / 2, 0), hi);
    EXPECT_EQ(target.Pixel(0, c.h / 2), hi);
    EXPECT_EQ(target.Pixel(c.w - 1, c.h / 2), sh);
    EXPECT_EQ(target.Pixel(c.w / 2, c.h - 1), sh);
    EXPECT_EQ(target.Pixel(1, 1), sh);
    EXPECT_EQ(target.Pixel(c.w / 2, 1), sh);
    EXPECT_EQ(target.Pixel(c.w - 2, c.h / 2), hi);
    EXPECT_EQ(target.Pixel(c.w / 2, c.h - 2), hi);
    // The caption: on one line, transparent, inside the frames.
    const RECT inside = {2, 2, c.w - 2, c.h - 2};
    const int nBack = target.CountColor(inside, back);
    const int nAll = (c.w - 4) * (c.h - 4);
    EXPECT_LT(nBack, nAll) << "no caption drawn at " << c.w;
    EXPECT_GT(nBack, nAll / 2) << "the caption's background is not transparent";
  }
}
