// The Preview control as a host sees it, with a preview handler of the test
// tree (ZelTestPreviewHandler.dll) registered in the test prefix for
// ".zeltest" (initialised with the file) and ".zelstream" (with a stream):
// the lookup, the handler's life as the handler records it, the caption
// without a handler, drawing, persistence and the messages passed to the form.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "controls/preview/ZELPreviewCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/MessageRecorder.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/TempDir.h"

using zel::host::HostedControl;
using zel::host::HostForm;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Preview.1";
constexpr wchar_t kFileClsid[] = L"{5A1D1C73-0F5E-4C0B-9E44-6A1F8E3C2B01}";
constexpr wchar_t kStreamClsid[] = L"{5A1D1C73-0F5E-4C0B-9E44-6A1F8E3C2B02}";
constexpr wchar_t kPreviewPoint[] = L"\\ShellEx\\{8895b1c6-b41f-4c1c-a562-0d564250836f}";

bool SetClassesValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY h = nullptr;
  if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &h,
                        nullptr) != ERROR_SUCCESS)
    return false;
  const LONG r = ::RegSetValueExW(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(h);
  return r == ERROR_SUCCESS;
}

// The stand-in's log: its calls since the last read, one a line.
using LogFn = int (*)(wchar_t*, int);
using ObjectsFn = int (*)();

class PreviewHosted : public ::testing::Test {
 protected:
  // Registered before the first Preview window of the process reads the table.
  static void SetUpTestSuite() {
    const std::wstring dll = zel::testing::BesideTest(L"ZelTestPreviewHandler.dll");
    s_handler = ::LoadLibraryW(dll.c_str());
    bool ok = s_handler != nullptr;
    for (const wchar_t* clsid : {kFileClsid, kStreamClsid}) {
      const std::wstring key = std::wstring(L"CLSID\\") + clsid + L"\\InprocServer32";
      ok = ok && SetClassesValue(key, nullptr, dll) &&
           SetClassesValue(key, L"ThreadingModel", L"Apartment");
    }
    ok = ok && SetClassesValue(std::wstring(L".zeltest") + kPreviewPoint, nullptr, kFileClsid);
    ok = ok && SetClassesValue(std::wstring(L".zelstream") + kPreviewPoint, nullptr, kStreamClsid);
    // A handler class that is not there.
    ok = ok && SetClassesValue(std::wstring(L".zelgone") + kPreviewPoint, nullptr,
                               L"{5A1D1C73-0F5E-4C0B-9E44-6A1F8E3C2BFF}");
    s_prepared = ok && zel::testing::Regsvr32(L"ZelControls.dll") == 0;
  }

  void SetUp() override {
    ASSERT_TRUE(s_prepared) << "the stand-in handler or ZelControls.dll could not be registered";
    m_log = reinterpret_cast<LogFn>(
        reinterpret_cast<void*>(::GetProcAddress(s_handler, "ZelTestPreviewLog")));
    m_objects = reinterpret_cast<ObjectsFn>(
        reinterpret_cast<void*>(::GetProcAddress(s_handler, "ZelTestPreviewObjects")));
    ASSERT_NE(m_log, nullptr);
    ASSERT_TRUE(m_form.Create(::GetModuleHandleW(nullptr)));
    m_control = Add();
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    Log();  // whatever an earlier test left
  }

  HostedControl* Add(RECT rc = RECT{10, 10, 210, 110}) {
    HRESULT hr = E_FAIL;
    HostedControl* c = m_form.AddControl(kProgId, rc, zel::host::Container::AtlAxWin, &hr);
    EXPECT_NE(c, nullptr) << std::hex << hr;
    return c;
  }

  std::vector<std::wstring> Log() {
    std::vector<std::wstring> lines;
    const int n = m_log(nullptr, 0);
    std::wstring text(n + 1, L'\0');
    m_log(text.data(), n + 1);
    std::wstringstream in(text.c_str());
    std::wstring line;
    while (std::getline(in, line))
      if (!line.empty()) lines.push_back(line);
    return lines;
  }

  void Preview(const std::wstring& file) { ASSERT_TRUE(m_control->Call(L"Preview", {file}).ok()); }

  std::wstring ClientText() {
    RECT rc;
    ::GetClientRect(m_control->window(), &rc);
    return std::to_wstring(rc.left) + L"," + std::to_wstring(rc.top) + L"," +
           std::to_wstring(rc.right) + L"," + std::to_wstring(rc.bottom);
  }
  std::wstring WindowText() {
    return std::to_wstring(reinterpret_cast<UINT_PTR>(m_control->window()));
  }

  static inline HMODULE s_handler = nullptr;
  static inline bool s_prepared = false;
  LogFn m_log = nullptr;
  ObjectsFn m_objects = nullptr;
  zel::testing::TempDir m_dir;
  HostForm m_form;
  HostedControl* m_control = nullptr;
};

TEST_F(PreviewHosted, NewControlShowsItsCaptionOnThe3DFaceBackground) {
  EXPECT_EQ(m_control->GetProperty(L"ProgID").Text(), kProgId);
  EXPECT_EQ(m_control->GetProperty(L"Caption").Text(), L"No Preview Available");
  EXPECT_EQ(m_control->GetProperty(L"Background").Text(), L"3DFace");
  EXPECT_EQ(m_control->GetProperty(L"CaptionColor").Text(), L"Auto");
  EXPECT_EQ(m_control->GetProperty(L"Border").Text(), L"XP");
  EXPECT_TRUE(::GetWindowLongW(m_control->window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  zel::testing::PumpFor(20);
  auto img = m_control->Capture(WM_PRINTCLIENT, false);
  const COLORREF face = ::GetSysColor(COLOR_3DFACE);
  EXPECT_EQ(img->Pixel(2, 2), face);
  // The caption, centred: text pixels in the middle band only.
  const int w = img->width(), h = img->height();
  EXPECT_LT(img->CountColor(RECT{0, h / 2 - 8, w, h / 2 + 8}, face), w * 16 - 20);
  EXPECT_TRUE(img->IsUniform(RECT{0, 0, w, h / 2 - 12}, face));
  EXPECT_TRUE(img->IsUniform(RECT{0, h / 2 + 12, w, h}, face));
  // Caption takes any text, an empty one too.
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"").ok());
  img = m_control->Capture(WM_PRINTCLIENT, false);
  EXPECT_TRUE(img->IsUniform(RECT{0, 0, w, h}, face));
}

TEST_F(PreviewHosted, AFileHandlerIsInitialisedPlacedShownAndUnloaded) {
  const std::wstring file = m_dir / L"report.zeltest";
  m_dir.Write(L"report.zeltest", "file contents");
  Preview(file);
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"Created file", L"InitializeFile " + file + L" 0",
                                              L"SetWindow " + WindowText() + L" " + ClientText(),
                                              L"DoPreview"}));
  EXPECT_EQ(m_objects(), 1);
  // Its own window covers the control.
  EXPECT_NE(::FindWindowExW(m_control->window(), nullptr, L"STATIC", L"zeltest preview"), nullptr);
  // A resize gives the handler the new client size.
  ::SetWindowPos(m_control->window(), nullptr, 0, 0, 260, 140, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(Log(), std::vector<std::wstring>{L"SetRect " + ClientText()});
  ASSERT_TRUE(m_control->Call(L"Clear").ok());
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"Unload", L"Destroyed"}));
  EXPECT_EQ(m_objects(), 0);
}

TEST_F(PreviewHosted, AStreamHandlerReceivesTheFilesBytes) {
  m_dir.Write(L"data.zelstream", std::string("\x01\x02"
                                             "ABC\xff",
                                             6));
  Preview(m_dir / L"data.zelstream");
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"Created stream", L"InitializeStream 0102414243ff 0",
                                              L"SetWindow " + WindowText() + L" " + ClientText(),
                                              L"DoPreview"}));
  // An empty file is an empty stream.
  m_dir.Write(L"empty.zelstream", "");
  Preview(m_dir / L"empty.zelstream");
  EXPECT_EQ(Log(), (std::vector<std::wstring>{
                       L"Unload", L"Destroyed", L"Created stream", L"InitializeStream  0",
                       L"SetWindow " + WindowText() + L" " + ClientText(), L"DoPreview"}));
  // A file that cannot be opened leaves no handler.
  Preview(m_dir / L"missing.zelstream");
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"Unload", L"Destroyed", L"Created stream", L"Unload",
                                              L"Destroyed"}));
  EXPECT_EQ(m_objects(), 0);
}

TEST_F(PreviewHosted, TheExtensionIsFoundInAnyCase) {
  m_dir.Write(L"LOUD.ZELTEST", "x");
  Preview(m_dir / L"LOUD.ZELTEST");
  const auto log = Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], L"Created file");
  EXPECT_EQ(log[1], L"InitializeFile " + (m_dir / L"LOUD.ZELTEST") + L" 0");
}

TEST_F(PreviewHosted, ANameWithoutADotChangesNothing) {
  m_dir.Write(L"a.zeltest", "x");
  Preview(m_dir / L"a.zeltest");
  Log();
  Preview(L"no_extension_here");
  ASSERT_TRUE(m_control->Call(L"Preview", {L""}).ok());
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(m_objects(), 1);  // the preview stays
}

TEST_F(PreviewHosted, WithoutAHandlerTheCaptionShowsAndThePreviousHandlerGoes) {
  m_dir.Write(L"a.zeltest", "x");
  Preview(m_dir / L"a.zeltest");
  Log();
  Preview(m_dir / L"picture.nohandler");
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"Unload", L"Destroyed"}));
  EXPECT_EQ(::FindWindowExW(m_control->window(), nullptr, L"STATIC", nullptr), nullptr);
  // A registered class that cannot be created: no handler either.
  Preview(m_dir / L"x.zelgone");
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(m_objects(), 0);
  ASSERT_TRUE(m_control->SetProperty(L"CaptionColor", L"RGB{255,0,0}").ok());
  zel::testing::PumpFor(20);
  auto img = m_control->Capture(WM_PRINTCLIENT, false);
  EXPECT_GT(img->CountColor(RECT{0, 0, img->width(), img->height()}, RGB(255, 0, 0)), 20);
}

TEST_F(PreviewHosted, DestroyingTheControlReleasesTheHandler) {
  m_dir.Write(L"a.zeltest", "x");
  Preview(m_dir / L"a.zeltest");
  Log();
  m_form.RemoveControl(m_control);
  m_control = nullptr;
  const auto log = Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], L"Unload");
  EXPECT_EQ(m_objects(), 0);
}

TEST_F(PreviewHosted, MessagesFromWmUserArePostedToTheFormButNotTheLibrarysOwn) {
  zel::testing::MessageRecorder recorder;
  recorder.Watch(m_form.hwnd(), "form");
  HWND w = m_control->window();
  const UINT registered = ::RegisterWindowMessageW(L"ZelPreviewTestMessage");
  struct Case {
    UINT message;
    bool forwarded;
  };
  const Case cases[] = {{WM_COMMAND, true},
                        {WM_USER, true},
                        {WM_USER + 77, true},
                        {WM_APP + 3, true},
                        {ZEL_WM_GETHOST, false},
                        {ZEL_WM_GETCONTROLID, false},
                        {ZEL_WM_QUERYKEEPFOCUS, false},
                        {0x46D, false},
                        {registered, false},
                        {WM_TIMER, false}};
  for (const Case& c : cases) {
    recorder.Clear();
    ::SendMessageW(w, c.message, 0x1234, 0x5678);
    zel::testing::PumpFor(10);
    bool seen = false;
    for (const auto& m : recorder.messages())
      seen =
          seen || (m.message == c.message && m.wParam == 0x1234 && m.lParam == 0x5678 && m.bPosted);
    EXPECT_EQ(seen, c.forwarded) << std::hex << c.message;
  }
}

TEST_F(PreviewHosted, FontAndColourPropertiesReadBack) {
  ASSERT_TRUE(m_control->SetProperty(L"FontSize", 14L).ok());
  EXPECT_EQ(m_control->GetProperty(L"FontSize").Long(), 14);
  ASSERT_TRUE(m_control->SetProperty(L"FontName", std::wstring(40, L'y')).ok());
  EXPECT_EQ(m_control->GetProperty(L"FontName").Text(), std::wstring(31, L'y'));
  ASSERT_TRUE(m_control->SetProperty(L"FontBold", 1L).ok());
  EXPECT_EQ(m_control->GetProperty(L"FontBold").Long(), 1);
  ASSERT_TRUE(m_control->SetProperty(L"CaptionColor", L"").ok());
  EXPECT_EQ(m_control->GetProperty(L"CaptionColor").Text(), L"Auto");
  ASSERT_TRUE(m_control->SetProperty(L"Background", L"None").ok());
  EXPECT_EQ(m_control->GetProperty(L"Background").Text(), L"None");
}

HRESULT SaveBag(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
  return zel::testing::SaveToPropertyBag(c.unknown(), &bag);
}
HRESULT LoadBag(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
  return zel::testing::LoadFromPropertyBag(c.unknown(), &bag);
}

TEST_F(PreviewHosted, PersistenceRoundTripsVersionOne) {
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"Nothing to show").ok());
  ASSERT_TRUE(m_control->SetProperty(L"CaptionColor", L"Red").ok());
  ASSERT_TRUE(m_control->SetProperty(L"Background", L"White").ok());
  ASSERT_TRUE(m_control->SetProperty(L"FontItalic", 1L).ok());
  ASSERT_TRUE(m_control->SetProperty(L"Border", L"Flat").ok());
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(SaveBag(bag, *m_control), S_OK);
  EXPECT_EQ(bag.m_writes[0].name, L"VerMajor");
  HostedControl* other = Add(RECT{220, 10, 420, 110});
  ASSERT_EQ(LoadBag(bag, *other), S_OK);
  EXPECT_EQ(other->GetProperty(L"Caption").Text(), L"Nothing to show");
  EXPECT_EQ(other->GetProperty(L"CaptionColor").Text(), L"Red");
  EXPECT_EQ(other->GetProperty(L"Background").Text(), L"White");
  EXPECT_EQ(other->GetProperty(L"FontItalic").Long(), 1);
  EXPECT_EQ(other->GetProperty(L"Border").Text(), L"Flat");
  // Missing entries take the stored defaults; version 0 loads nothing.
  bag.m_values.erase(L"BackgroundColor");
  bag.m_values.erase(L"Caption");
  HostedControl* partial = Add(RECT{220, 120, 420, 220});
  ASSERT_EQ(LoadBag(bag, *partial), S_OK);
  EXPECT_EQ(partial->GetProperty(L"Background").Text(), L"None");
  EXPECT_EQ(partial->GetProperty(L"Caption").Text(), L"");
  bag.m_values[L"VerMajor"] = COleVariant(0L);
  HostedControl* none = Add(RECT{10, 120, 210, 220});
  ASSERT_EQ(LoadBag(bag, *none), S_OK);
  EXPECT_EQ(none->GetProperty(L"CaptionColor").Text(), L"Auto");
}

TEST_F(PreviewHosted, MutatedFileNamesNeverBreakTheControl) {
  m_dir.Write(L"a.zeltest", "x");
  std::mt19937 rng(1703);
  const std::wstring chars = L"..\\/:*?ZELTESTzelstream \x00e9\x4e2d";
  for (int i = 0; i < 300; ++i) {
    std::wstring name;
    const int len = static_cast<int>(rng() % 40);
    for (int k = 0; k < len; ++k) name += chars[rng() % chars.size()];
    if (rng() % 4 == 0) name = m_dir / name;
    Preview(name);
  }
  Log();
  ASSERT_TRUE(m_control->Call(L"Clear").ok());
  Log();
  EXPECT_EQ(m_objects(), 0);
  Preview(m_dir / L"a.zeltest");
  EXPECT_EQ(Log().front(), L"Created file");
}

TEST_F(PreviewHosted, RegistersItsIdentity) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELPreview,
                                      L"ZEL Preview Control");
}

TEST(PreviewTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELPreviewCtrl::GetThisDispatchMap(), DIID__DZELPreview, DIID__DZELPreviewEvents, {},
      CZELPreviewCtrl::guid, L"ZELPreview", L"ZEL Preview Control");
}

TEST(PreviewForwarding, OnlyCommandsAndUnclaimedUserMessages) {
  using zel::preview::IsForwardedToForm;
  EXPECT_TRUE(IsForwardedToForm(WM_COMMAND));
  EXPECT_TRUE(IsForwardedToForm(0x400));
  EXPECT_TRUE(IsForwardedToForm(0x466));
  EXPECT_TRUE(IsForwardedToForm(0x475));
  EXPECT_TRUE(IsForwardedToForm(0xBFFF));
  for (UINT m = 0x467; m <= 0x474; ++m) EXPECT_FALSE(IsForwardedToForm(m)) << std::hex << m;
  EXPECT_FALSE(IsForwardedToForm(0x4C9));
  EXPECT_FALSE(IsForwardedToForm(0x7B77));
  EXPECT_FALSE(IsForwardedToForm(0xC000));
  EXPECT_FALSE(IsForwardedToForm(WM_PAINT));
}

// A border stored with the control gives way to "XP" when its window is made;
// the host can set another afterwards.
TEST(PreviewBorder, AStoredBorderIsReplacedByXPWhenTheWindowIsCreated) {
  HWND form = ::CreateWindowExW(0, L"STATIC", L"form", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
  auto* p = new CZELPreviewCtrl;
  zel::testing::RecordingPropertyBag bag;
  bag.m_values[L"VerMajor"] = COleVariant(1L);
  bag.m_values[L"BorderType"] = COleVariant(L"Flat");
  bag.m_values[L"Caption"] = COleVariant(L"Stored");
  IUnknown* unknown = reinterpret_cast<IUnknown*>(p->GetInterface(IID_IUnknown));
  ASSERT_EQ(zel::testing::LoadFromPropertyBag(unknown, &bag), S_OK);
  auto text = [](BSTR b) {
    std::wstring s = b ? b : L"";
    ::SysFreeString(b);
    return s;
  };
  EXPECT_EQ(text(p->GetBorder()), L"Flat");
  ASSERT_TRUE(p->CreateControlWindow(form, CRect(0, 0, 100, 50)));
  EXPECT_EQ(text(p->GetBorder()), L"XP");
  EXPECT_EQ(text(p->GetCaption()), L"Stored");
  p->SetBorder(L"Flat");
  EXPECT_EQ(text(p->GetBorder()), L"Flat");
  p->DestroyWindow();
  p->ExternalRelease();
  ::DestroyWindow(form);
}

}  // namespace
