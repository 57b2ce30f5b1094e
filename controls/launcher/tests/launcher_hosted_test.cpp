// The Launcher as the host platform hosts it: ZelControls.dll registered with
// regsvr32, the control created by ProgID in a container window, and the
// built ZelLauncher.exe started beside it as a second start of the
// application: its arguments arrive as OnLaunchAttempt and no OpenInsight is
// started. Also its identity, its member list against the library's type
// library, and the framed caption on a form in design.
#include <gtest/gtest.h>
#include <ocidl.h>
#include <olectl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/LauncherRunner.h"
#include "controls/launcher/ZELLauncherCtrl.h"
#include "mfc/ole/TypeInfo.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/Regsvr32.h"

using zel::host::FormMode;
using zel::host::HostedControl;
using zel::host::HostForm;
using namespace zel::testing;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Launcher.1";
constexpr CLSID kClsid = CLSID_ZELLauncher;

class LauncherHosted : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_registered = zel::testing::Regsvr32(L"ZelControls.dll") == 0; }
  void SetUp() override { ASSERT_TRUE(s_registered) << "regsvr32 of ZelControls.dll failed"; }

  HostedControl* Open(FormMode mode = FormMode::Run) {
    if (!m_form.Create(::GetModuleHandleW(nullptr), mode)) return nullptr;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    HRESULT hr = E_FAIL;
    HostedControl* p =
        m_form.AddControl(kProgId, RECT{20, 20, 160, 50}, zel::host::Container::AtlAxWin, &hr);
    EXPECT_NE(p, nullptr) << std::hex << hr;
    if (p != nullptr) {
      EXPECT_EQ(p->RecordEvents(), S_OK);
    }
    return p;
  }

  // A folder with ZelLauncher.exe and the stand-in OpenInsight beside it.
  bool PrepareLauncher() {
    return CopyBesideTest(L"ZelLauncher.exe", m_dir) && CopyBesideTest(L"oinsight.exe", m_dir);
  }

  static std::vector<std::wstring> Texts(const HostedControl* p) {
    std::vector<std::wstring> texts;
    for (const auto& e : p->events()) {
      if (e.dispid == 1 && e.args.size() == 1 && e.args[0].vt() == VT_BSTR)
        texts.emplace_back(V_BSTR(&e.args[0].get()));
    }
    return texts;
  }

  static inline bool s_registered = false;
  HostForm m_form;
  TempDir m_dir;
};

}  // namespace

TEST_F(LauncherHosted, IdentityTypeNameAndHiddenWindow) {
  HostedControl* p = Open();
  ASSERT_NE(p, nullptr);
  zel::testing::ExpectControlIdentity(p->unknown(), kClsid, L"ZEL Launcher Control");

  EXPECT_EQ(p->GetProperty(L"ProgID").Text(), kProgId);
  ASSERT_NE(p->window(), nullptr);
  zel::testing::PumpFor(50);
  EXPECT_EQ(::GetWindowLongW(p->window(), GWL_STYLE) & WS_VISIBLE, 0) << "invisible at run time";
  EXPECT_EQ(::SendMessageW(p->window(), ZEL_WM_GETCONTROLID, 0, 0), 10);
}

TEST_F(LauncherHosted, ASecondStartHandsItsArgumentsToTheRunningControl) {
  HostedControl* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(PrepareLauncher());
  p->ClearEvents();
  const RunResult run = RunLauncher(m_dir, L"/UN=John -DV=1 \"/CA=My App\" C:\\Data\\file.txt");
  ASSERT_TRUE(run.ended);
  EXPECT_TRUE(run.boxes.empty());
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return !p->events().empty(); }, 3000));
  EXPECT_EQ(Texts(p), (std::vector<std::wstring>{L"/UN=John /DV=1 /CA=\"My App\" C:\\Data\\file.txt"}));
  EXPECT_FALSE(ReadRecord(m_dir, 300).present) << "OpenInsight must not be started again";

  // The block is empty again: a second start later arrives on its own.
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2> textBlock;
  ASSERT_EQ(textBlock.Open(), 2);
  EXPECT_EQ(textBlock.GetData()->bReady, 0);
  EXPECT_EQ(textBlock.GetData()->szText[0], L'\0');
  const RunResult again = RunLauncher(m_dir, L"second.txt");
  ASSERT_TRUE(again.ended);
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return p->events().size() == 2; }, 3000));
  EXPECT_EQ(Texts(p).back(), L"second.txt");
}

// Two starts before the control polls: the block holds one text, so the
// later start's text is the one handed over, once.
TEST_F(LauncherHosted, TwoStartsBeforeAPollHandOverTheLaterText) {
  HostedControl* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(PrepareLauncher());
  p->ClearEvents();
  // Run without pumping this thread's messages: the control cannot poll.
  for (const wchar_t* args : {L"/UN=First", L"/UN=Second"}) {
    const ProcessResult run = RunProcess(L"\"" + (m_dir / L"ZelLauncher.exe") + L"\" " + args,
                                         {.timeoutMs = 20000, .currentDir = m_dir.Path()});
    ASSERT_TRUE(run.bStarted);
    EXPECT_TRUE(run.bFinished);
  }
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return !p->events().empty(); }, 3000));
  zel::testing::PumpFor(600);
  EXPECT_EQ(Texts(p), (std::vector<std::wstring>{L"/UN=Second"}));
  EXPECT_FALSE(ReadRecord(m_dir, 100).present);
}

TEST_F(LauncherHosted, BlockEventsByNameConsumesWithoutEvent) {
  HostedControl* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(PrepareLauncher());
  ASSERT_TRUE(p->SetProperty(L"BlockEvents", L"1").ok());
  p->ClearEvents();
  ASSERT_TRUE(RunLauncher(m_dir, L"/silent").ended);
  CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2> textBlock;
  ASSERT_EQ(textBlock.Open(), 2);
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return textBlock.GetData()->bReady == 0; }, 3000));
  EXPECT_TRUE(p->events().empty());
  EXPECT_FALSE(ReadRecord(m_dir, 100).present);
}

// Nothing is persisted: a bag gets no value and reading one needs none; a
// stream saved by one control loads into another.
TEST_F(LauncherHosted, PersistsNothing) {
  HostedControl* p = Open();
  ASSERT_NE(p, nullptr);
  IPersistPropertyBag* pBag = nullptr;
  ASSERT_EQ(p->unknown()->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&pBag)),
            S_OK);
  zel::testing::RecordingPropertyBag bag;
  EXPECT_EQ(pBag->Save(&bag, TRUE, TRUE), S_OK);
  EXPECT_TRUE(bag.m_writes.empty());
  EXPECT_EQ(pBag->Load(&bag, nullptr), S_OK);
  EXPECT_TRUE(bag.m_reads.empty());
  pBag->Release();

  IPersistStreamInit* pInit = nullptr;
  ASSERT_EQ(p->unknown()->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pInit)),
            S_OK);
  IStream* pStream = nullptr;
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStream), S_OK);
  EXPECT_EQ(pInit->Save(pStream, TRUE), S_OK);
  pInit->Release();
  HRESULT hr = E_FAIL;
  HostedControl* q =
      m_form.AddControl(kProgId, RECT{200, 20, 300, 50}, zel::host::Container::AtlAxWin, &hr);
  ASSERT_NE(q, nullptr) << std::hex << hr;
  IPersistStreamInit* pOther = nullptr;
  ASSERT_EQ(q->unknown()->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pOther)),
            S_OK);
  const LARGE_INTEGER zero = {};
  pStream->Seek(zero, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(pOther->Load(pStream), S_OK);
  pOther->Release();
  pStream->Release();
}

TEST_F(LauncherHosted, OnAFormInDesignTheFramedCaptionShows) {
  HostedControl* p = Open(FormMode::Design);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->window(), nullptr);
  EXPECT_TRUE(::IsWindowVisible(p->window()));
  auto image = p->Capture(WM_PRINTCLIENT, false);
  ASSERT_NE(image, nullptr);
  const int w = image->width(), h = image->height();
  EXPECT_EQ(image->Pixel(0, 0), ::GetSysColor(COLOR_3DHIGHLIGHT));
  EXPECT_EQ(image->Pixel(w - 1, h - 1), ::GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(image->Pixel(1, 1), ::GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(image->Pixel(w - 2, h - 2), ::GetSysColor(COLOR_3DHIGHLIGHT));
  // Caption pixels in the middle band, none at the inner edges.
  const COLORREF face = image->Pixel(3, 3);
  const RECT middle = {2, 2, w - 2, h - 2};
  EXPECT_LT(image->CountColor(middle, face), (w - 4) * (h - 4)) << "no caption";
  EXPECT_TRUE(image->IsUniform(RECT{2, 2, w - 2, 4}, face));
}

TEST(LauncherTypeLib, MembersMatchTheTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELLauncherCtrl::GetThisDispatchMap(), DIID__DZELLauncher, DIID__DZELLauncherEvents,
      {{1, L"OnLaunchAttempt", 1}}, kClsid, L"ZELLauncher", L"ZEL Launcher Control");
}
