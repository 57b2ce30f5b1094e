// The HyperLink control as a host sees it: ZelControls.dll registered with
// regsvr32, the control created by ProgID on the host form and driven by
// name through IDispatch, by messages to its window and through its
// persistence interfaces.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "controls/hyperlink/ZELHyperLinkCtrl.h"
#include "mfc/ole/TypeInfo.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/Regsvr32.h"

using zel::host::HostedControl;
using zel::host::HostForm;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.HyperLink.1";
constexpr DISPID kOnClick = 1;
constexpr DISPID kOnMouseEnter = 10003;
constexpr DISPID kOnMouseExit = 10004;
const COLORREF kBlue = RGB(0, 0, 255);

using zel::testing::BesideTest;

int Regsvr32() { return zel::testing::Regsvr32(L"ZelControls.dll"); }

std::vector<DISPID> EventIds(const HostedControl& c) {
  std::vector<DISPID> ids;
  for (const auto& e : c.events()) ids.push_back(e.dispid);
  return ids;
}

std::wstring ArgText(const zel::testing::RecordedInvoke& e, size_t i) {
  if (i >= e.args.size() || e.args[i].vt() != VT_BSTR) return L"<not a text>";
  return V_BSTR(&e.args[i].get()) ? V_BSTR(&e.args[i].get()) : L"";
}

long ArgLong(const zel::testing::RecordedInvoke& e, size_t i) {
  if (i >= e.args.size()) return -999;
  VARIANT v;
  ::VariantInit(&v);
  if (FAILED(::VariantChangeType(&v, const_cast<VARIANT*>(&e.args[i].get()), 0, VT_I4))) return -999;
  return V_I4(&v);
}

class HyperLinkHosted : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_registered = Regsvr32() == 0; }
  void SetUp() override {
    ASSERT_TRUE(s_registered) << "regsvr32 of ZelControls.dll failed";
    ASSERT_TRUE(m_form.Create(::GetModuleHandleW(nullptr)));
    m_control = Add();
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    m_fm = ReadFieldMark();
  }

  HostedControl* Add() {
    HRESULT hr = E_FAIL;
    HostedControl* c = m_form.AddControl(kProgId, RECT{10, 10, 210, 70},
                                         zel::host::Container::AtlAxWin, &hr);
    EXPECT_NE(c, nullptr) << std::hex << hr;
    return c;
  }

  // Paints once so that the text rectangles are laid out.
  std::unique_ptr<zel::testing::DibTarget> Paint() {
    zel::testing::PumpFor(30);
    return m_control->Capture(WM_PRINTCLIENT, false);
  }

  // The field mark the control uses: it joins the default alignment's names.
  // Without a host engine the library takes the older, lower delimiters.
  std::wstring ReadFieldMark() const {
    const std::wstring s = m_control->GetProperty(L"Alignment").Text();
    EXPECT_EQ(s.size(), 8u) << testing::PrintToString(s);
    return s.size() == 8 ? s.substr(3, 1) : L"?";
  }

  const std::wstring& FieldMark() const { return m_fm; }

  static inline bool s_registered = false;
  std::wstring m_fm;
  HostForm m_form;
  HostedControl* m_control = nullptr;
};

TEST_F(HyperLinkHosted, TextPropertiesRoundTripByName) {
  EXPECT_EQ(m_control->GetProperty(L"ProgID").Text(), kProgId);
  EXPECT_EQ(m_control->GetProperty(L"Caption").Text(), L"");
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"Open the file").ok());
  EXPECT_EQ(m_control->GetProperty(L"Caption").Text(), L"Open the file");
  ASSERT_TRUE(m_control->SetProperty(L"ExecuteCmd", L"notepad.exe").ok());
  EXPECT_EQ(m_control->GetProperty(L"ExecuteCmd").Text(), L"notepad.exe");
  EXPECT_EQ(m_control->GetProperty(L"FontColor").Text(), L"Auto");
  EXPECT_EQ(m_control->GetProperty(L"HyperFontColor").Text(), L"Auto");
  EXPECT_EQ(m_control->GetProperty(L"Background").Text(), L"None");
}

TEST_F(HyperLinkHosted, AlignmentTextsSetBothTables) {
  const std::wstring fm = FieldMark();
  EXPECT_TRUE(fm == L"\xFE" || fm == L"\xF0FE");
  EXPECT_EQ(m_control->GetProperty(L"Alignment").Text(), L"Top" + fm + L"Left");
  struct Case {
    std::wstring text;
    const wchar_t* vert;
    const wchar_t* horz;
  };
  const Case cases[] = {
      {L"Bottom Right", L"Bottom", L"Right"},
      {L"Bottom" + fm + L"Right", L"Bottom", L"Right"},
      {L" c " + fm + L" r ", L"Center", L"Right"},
      {L"Sideways" + fm + L"Left", L"Center", L"Left"},
      {L"t" + fm + L"nowhere", L"Top", L"Center"},
      // Only the first two parts count.
      {L"Bottom" + fm + L"Right" + fm + L"x", L"Bottom", L"Right"},
      {L"Bottom Right x", L"Bottom", L"Right"},
      {L"Bottom" + fm + L"Right" + fm, L"Bottom", L"Right"},
      {L"Bottom   Right", L"Bottom", L"Right"},
      {fm + L"Right", L"Top", L"Right"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(m_control->SetProperty(L"Alignment", L"Top" + fm + L"Left").ok());
    ASSERT_TRUE(m_control->SetProperty(L"Justification", c.text).ok());
    EXPECT_EQ(m_control->GetProperty(L"VertAlign").Text(), c.vert) << c.text;
    EXPECT_EQ(m_control->GetProperty(L"HorzAlign").Text(), c.horz) << c.text;
    EXPECT_EQ(m_control->GetProperty(L"Alignment").Text(),
              std::wstring(c.vert) + fm + c.horz);
  }
  // An empty text changes nothing; an unknown one takes Center.
  ASSERT_TRUE(m_control->SetProperty(L"HorzAlign", L"R").ok());
  ASSERT_TRUE(m_control->SetProperty(L"HorzAlign", L"").ok());
  EXPECT_EQ(m_control->GetProperty(L"HorzAlign").Text(), L"Right");
  ASSERT_TRUE(m_control->SetProperty(L"VertAlign", L"bottom").ok());
  EXPECT_EQ(m_control->GetProperty(L"VertAlign").Text(), L"Bottom");
  ASSERT_TRUE(m_control->SetProperty(L"VertAlign", L"xyz").ok());
  EXPECT_EQ(m_control->GetProperty(L"VertAlign").Text(), L"Center");
}

TEST_F(HyperLinkHosted, FontFamilyChangesOneFieldOfEachFont) {
  EXPECT_EQ(m_control->GetProperty(L"FontUnderlined").Long(), 0);
  EXPECT_EQ(m_control->GetProperty(L"HyperFontUnderlined").Long(), 1);
  EXPECT_EQ(m_control->GetProperty(L"FontBold").Long(), 0);
  ASSERT_TRUE(m_control->SetProperty(L"FontBold", 5).ok());
  EXPECT_EQ(m_control->GetProperty(L"FontBold").Long(), 1);
  EXPECT_EQ(m_control->GetProperty(L"HyperFontBold").Long(), 0);
  ASSERT_TRUE(m_control->SetProperty(L"HyperFontItalic", 1).ok());
  EXPECT_EQ(m_control->GetProperty(L"HyperFontItalic").Long(), 1);
  EXPECT_EQ(m_control->GetProperty(L"FontItalic").Long(), 0);
  // Points become a 96-dpi height; zero and negative values are heights.
  ASSERT_TRUE(m_control->SetProperty(L"FontSize", 12).ok());
  EXPECT_EQ(m_control->GetProperty(L"FontSize").Long(), 12);
  ASSERT_TRUE(m_control->SetProperty(L"FontSize", -24).ok());
  EXPECT_EQ(m_control->GetProperty(L"FontSize").Long(), 18);
  ASSERT_TRUE(m_control->SetProperty(L"FontName", L"Courier New").ok());
  EXPECT_EQ(m_control->GetProperty(L"FontName").Text(), L"Courier New");
  ASSERT_TRUE(m_control->SetProperty(L"FontName", L"").ok());
  EXPECT_EQ(m_control->GetProperty(L"FontName").Text(), L"Courier New");
  ASSERT_TRUE(m_control->SetProperty(L"HyperFontName", std::wstring(40, L'x')).ok());
  EXPECT_EQ(m_control->GetProperty(L"HyperFontName").Text(), std::wstring(31, L'x'));
}

TEST_F(HyperLinkHosted, MousePositionIsReadOnlyAndFollowsMoves) {
  const auto put = m_control->SetProperty(L"MousePosition", L"1|2");
  EXPECT_FALSE(put.ok());
  EXPECT_EQ(put.scode, CTL_E_SETNOTSUPPORTED);
  m_control->SendMouse(WM_MOUSEMOVE, POINT{37, 21});
  EXPECT_EQ(m_control->GetProperty(L"MousePosition").Text(), L"37|21");
}

TEST_F(HyperLinkHosted, MovingOntoTheTextEntersAndOffItExits) {
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"Link").ok());
  Paint();
  m_control->ClearEvents();
  m_control->SendMouse(WM_MOUSEMOVE, POINT{180, 50});  // the empty part
  EXPECT_TRUE(m_control->events().empty());
  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  m_control->SendMouse(WM_MOUSEMOVE, POINT{4, 5});
  EXPECT_EQ(EventIds(*m_control), std::vector<DISPID>{kOnMouseEnter});
  // The hand shows while over the text.
  const LRESULT handled = ::SendMessageW(m_control->window(), WM_SETCURSOR,
                                         reinterpret_cast<WPARAM>(m_control->window()),
                                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(handled, TRUE);
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
  m_control->SendMouse(WM_MOUSEMOVE, POINT{180, 50});
  EXPECT_EQ(EventIds(*m_control), (std::vector<DISPID>{kOnMouseEnter, kOnMouseExit}));
}

TEST_F(HyperLinkHosted, DrawsTheCaptionInTheHyperColourWhileOver) {
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"WWWW").ok());
  ASSERT_TRUE(m_control->SetProperty(L"HyperFontColor", L"RGB(0,160,0)").ok());
  auto normal = Paint();
  ASSERT_NE(normal, nullptr);
  const RECT textArea = {0, 0, 60, 20};
  const RECT emptyArea = {100, 30, 200, 60};
  EXPECT_GT(normal->CountColor(textArea, kBlue), 5);
  EXPECT_EQ(normal->CountColor(emptyArea, kBlue), 0);
  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  auto over = Paint();
  EXPECT_EQ(over->CountColor(textArea, kBlue), 0);
  EXPECT_GT(over->CountColor(textArea, RGB(0, 160, 0)), 5);
}

TEST_F(HyperLinkHosted, BottomRightAlignmentMovesTheText) {
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"WWWW").ok());
  ASSERT_TRUE(m_control->SetProperty(L"Alignment", L"Bottom Right").ok());
  auto image = Paint();
  EXPECT_EQ(image->CountColor(RECT{0, 0, 100, 30}, kBlue), 0);
  EXPECT_GT(image->CountColor(RECT{140, 40, 200, 60}, kBlue), 5);
  // The mouse is judged against the moved text.
  m_control->ClearEvents();
  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  EXPECT_TRUE(m_control->events().empty());
  m_control->SendMouse(WM_MOUSEMOVE, POINT{195, 55});
  EXPECT_EQ(EventIds(*m_control), std::vector<DISPID>{kOnMouseEnter});
}

TEST_F(HyperLinkHosted, DisabledEmbossesAndIgnoresTheMouse) {
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"WWWW").ok());
  // The control judges its container window's state.
  ::EnableWindow(m_control->host(), FALSE);
  auto image = Paint();
  const RECT textArea = {0, 0, 60, 20};
  EXPECT_EQ(image->CountColor(textArea, kBlue), 0);
  EXPECT_GT(image->CountColor(textArea, ::GetSysColor(COLOR_BTNSHADOW)), 5);
  EXPECT_GT(image->CountColor(textArea, ::GetSysColor(COLOR_BTNHIGHLIGHT)), 0);
  m_control->ClearEvents();
  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  m_control->SendMouse(WM_RBUTTONDOWN, POINT{3, 4});
  EXPECT_TRUE(m_control->events().empty());
}

TEST_F(HyperLinkHosted, ClicksOnTheTextFireOnClickWithButtonAndKeys) {
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"Link").ok());
  Paint();
  // Off the text nothing fires.
  m_control->SendMouse(WM_LBUTTONDOWN, POINT{180, 50});
  m_control->SendMouse(WM_LBUTTONUP, POINT{180, 50});
  m_control->SendMouse(WM_RBUTTONDOWN, POINT{180, 50});
  EXPECT_TRUE(m_control->events().empty());

  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  m_control->ClearEvents();
  struct Case {
    UINT down, up;
    WPARAM keys;
    const wchar_t* button;
    long shift, ctrl;
  };
  const Case cases[] = {
      {WM_LBUTTONDOWN, WM_LBUTTONUP, 0, L"Left", 0, 0},
      {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_SHIFT, L"Left", 1, 0},
      {WM_RBUTTONDOWN, 0, MK_CONTROL, L"Right", 0, 1},
      {WM_MBUTTONDOWN, 0, MK_SHIFT | MK_CONTROL, L"Middle", 1, 1},
  };
  for (const Case& c : cases) {
    m_control->ClearEvents();
    m_control->SendMouse(c.down, POINT{5, 6}, c.keys);
    if (c.up) m_control->SendMouse(c.up, POINT{5, 6}, c.keys);
    ASSERT_EQ(EventIds(*m_control), std::vector<DISPID>{kOnClick}) << c.button;
    const auto& e = m_control->events()[0];
    EXPECT_EQ(ArgText(e, 0), L"5,6");
    EXPECT_EQ(ArgText(e, 1), c.button);
    EXPECT_EQ(ArgLong(e, 2), c.shift) << c.button;
    EXPECT_EQ(ArgLong(e, 3), c.ctrl) << c.button;
  }
  // An up without its down is no click.
  m_control->ClearEvents();
  m_control->SendMouse(WM_LBUTTONUP, POINT{5, 6});
  EXPECT_TRUE(m_control->events().empty());
}

TEST_F(HyperLinkHosted, DoClickFiresOnlyWhileOverTheText) {
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"Link").ok());
  Paint();
  m_control->ClearEvents();
  ASSERT_TRUE(m_control->Call(L"DoClick", {L"1,2", L"left", 0L, 1L}).ok());
  EXPECT_TRUE(m_control->events().empty());
  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  m_control->ClearEvents();
  ASSERT_TRUE(m_control->Call(L"DoClick", {L"1,2", L"Other", 1L, 0L}).ok());
  ASSERT_EQ(EventIds(*m_control), std::vector<DISPID>{kOnClick});
  EXPECT_EQ(ArgText(m_control->events()[0], 0), L"1,2");
  EXPECT_EQ(ArgText(m_control->events()[0], 1), L"Other");
  EXPECT_EQ(ArgLong(m_control->events()[0], 2), 1);
  EXPECT_EQ(ArgLong(m_control->events()[0], 3), 0);
}

TEST_F(HyperLinkHosted, BlockEventsDropsTheClick) {
  ASSERT_TRUE(m_control->SetProperty(L"Caption", L"Link").ok());
  Paint();
  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  ASSERT_TRUE(m_control->SetProperty(L"BlockEvents", 1).ok());
  m_control->ClearEvents();
  m_control->SendMouse(WM_RBUTTONDOWN, POINT{3, 4});
  EXPECT_TRUE(m_control->events().empty());
}

// The shell call, seen through a batch file that leaves a marker file behind.
class HyperLinkShell : public HyperLinkHosted {
 protected:
  void SetUp() override {
    HyperLinkHosted::SetUp();
    wchar_t dir[MAX_PATH];
    const DWORD n = ::GetTempPathW(MAX_PATH, dir);
    const std::wstring base = std::wstring(dir, n) + L"zel_hyperlink_" +
                              std::to_wstring(::GetCurrentProcessId()) + L"_" +
                              std::to_wstring(++s_count);  // a shell may still hold the last
    m_marker = base + L".marker";
    m_batch = base + L".bat";
    ::DeleteFileW(m_marker.c_str());
    const std::string text = "@echo clicked> \"" + Narrow(m_marker) + "\"\r\n";
    HANDLE h = ::CreateFileW(m_batch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(h);
    ASSERT_TRUE(m_control->SetProperty(L"Caption", L"Link").ok());
    ASSERT_TRUE(m_control->SetProperty(L"ExecuteCmd", m_batch).ok());
    Paint();
  }
  void TearDown() override {
    ::DeleteFileW(m_marker.c_str());
    ::DeleteFileW(m_batch.c_str());
  }
  static std::string Narrow(const std::wstring& w) {
    char buf[MAX_PATH * 2] = {};
    ::WideCharToMultiByte(CP_ACP, 0, w.c_str(), -1, buf, sizeof(buf), nullptr, nullptr);
    return buf;
  }
  bool MarkerAppears(DWORD ms) {
    return zel::testing::PumpUntil(
        [&] { return ::GetFileAttributesW(m_marker.c_str()) != INVALID_FILE_ATTRIBUTES; }, ms);
  }
  static inline int s_count = 0;
  std::wstring m_marker, m_batch;
};

TEST_F(HyperLinkShell, LeftClickOnTheTextOpensExecuteCmd) {
  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  m_control->SendMouse(WM_LBUTTONDOWN, POINT{3, 4});
  m_control->SendMouse(WM_LBUTTONUP, POINT{3, 4});
  EXPECT_TRUE(MarkerAppears(10000));
}

TEST_F(HyperLinkShell, OtherButtonsAndOtherPlacesNeverOpenIt) {
  m_control->SendMouse(WM_LBUTTONDOWN, POINT{180, 50});  // off the text
  m_control->SendMouse(WM_LBUTTONUP, POINT{180, 50});
  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  m_control->SendMouse(WM_RBUTTONDOWN, POINT{3, 4});
  m_control->SendMouse(WM_MBUTTONDOWN, POINT{3, 4});
  ASSERT_TRUE(m_control->Call(L"DoClick", {L"3,4", L"Right", 0L, 0L}).ok());
  EXPECT_FALSE(MarkerAppears(1500));
}

TEST_F(HyperLinkShell, DoClickLeftInAnyCaseOpensItOnlyOverTheText) {
  ASSERT_TRUE(m_control->Call(L"DoClick", {L"3,4", L"LEFT", 0L, 0L}).ok());
  EXPECT_FALSE(MarkerAppears(1500));
  m_control->SendMouse(WM_MOUSEMOVE, POINT{3, 4});
  ASSERT_TRUE(m_control->Call(L"DoClick", {L"3,4", L"lEfT", 0L, 0L}).ok());
  EXPECT_TRUE(MarkerAppears(10000));
}

// --- Persistence ---

TEST_F(HyperLinkHosted, EverySetterMarksTheControlModified) {
  IPersistStreamInit* pPersist = nullptr;
  ASSERT_EQ(m_control->unknown()->QueryInterface(IID_IPersistStreamInit,
                                                 reinterpret_cast<void**>(&pPersist)), S_OK);
  struct Case {
    const wchar_t* name;
    zel::host::VariantArg value;
  };
  const Case cases[] = {
      {L"Caption", L"x"},       {L"ExecuteCmd", L"y"},    {L"Alignment", L"Bottom Right"},
      {L"Background", L"3DFace"}, {L"FontColor", L"Red"}, {L"FontBold", 1L},
      {L"HyperFontSize", 20L},  {L"HorzAlign", L"Right"}, {L"VertAlign", L"Center"},
      {L"HyperFontName", L"Arial"},
  };
  for (const Case& c : cases) {
    IStream* pStm = nullptr;
    ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
    ASSERT_EQ(pPersist->Save(pStm, TRUE), S_OK);
    pStm->Release();
    EXPECT_EQ(pPersist->IsDirty(), S_FALSE) << c.name;
    ASSERT_TRUE(m_control->SetProperty(c.name, c.value).ok()) << c.name;
    EXPECT_EQ(pPersist->IsDirty(), S_OK) << c.name;
  }
  pPersist->Release();
}

void SetSample(HostedControl& c, const std::wstring& fm) {
  ASSERT_TRUE(c.SetProperty(L"Caption", L"Saved caption").ok());
  ASSERT_TRUE(c.SetProperty(L"ExecuteCmd", L"http://example.invalid/").ok());
  ASSERT_TRUE(c.SetProperty(L"Alignment", L"Bottom" + fm + L"Center").ok());
  ASSERT_TRUE(c.SetProperty(L"FontColor", L"RGB(1,2,3)").ok());
  ASSERT_TRUE(c.SetProperty(L"HyperFontBold", 1).ok());
  ASSERT_TRUE(c.SetProperty(L"FontSize", 14).ok());
  ASSERT_TRUE(c.SetProperty(L"Background", L"3DFace").ok());
}

void ExpectSample(HostedControl& c, const std::wstring& fm) {
  EXPECT_EQ(c.GetProperty(L"Caption").Text(), L"Saved caption");
  EXPECT_EQ(c.GetProperty(L"ExecuteCmd").Text(), L"http://example.invalid/");
  EXPECT_EQ(c.GetProperty(L"Alignment").Text(), L"Bottom" + fm + L"Center");
  EXPECT_EQ(c.GetProperty(L"FontColor").Text(), L"RGB{1, 2, 3}");  // as the colour writes it
  EXPECT_EQ(c.GetProperty(L"HyperFontBold").Long(), 1);
  EXPECT_EQ(c.GetProperty(L"HyperFontUnderlined").Long(), 1);
  EXPECT_EQ(c.GetProperty(L"FontSize").Long(), 14);
  EXPECT_EQ(c.GetProperty(L"Background").Text(), L"3DFace");
}

TEST_F(HyperLinkHosted, StreamRoundTripKeepsEveryProperty) {
  SetSample(*m_control, FieldMark());
  IPersistStreamInit* pSave = nullptr;
  ASSERT_EQ(m_control->unknown()->QueryInterface(IID_IPersistStreamInit,
                                                 reinterpret_cast<void**>(&pSave)), S_OK);
  IStream* pStm = nullptr;
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  ASSERT_EQ(pSave->Save(pStm, TRUE), S_OK);
  pSave->Release();

  HostedControl* pOther = Add();
  ASSERT_NE(pOther, nullptr);
  IPersistStreamInit* pLoad = nullptr;
  ASSERT_EQ(pOther->unknown()->QueryInterface(IID_IPersistStreamInit,
                                              reinterpret_cast<void**>(&pLoad)), S_OK);
  const LARGE_INTEGER zero = {};
  ASSERT_EQ(pStm->Seek(zero, STREAM_SEEK_SET, nullptr), S_OK);
  ASSERT_EQ(pLoad->Load(pStm), S_OK);
  pLoad->Release();
  pStm->Release();
  ExpectSample(*pOther, FieldMark());
}

class HyperLinkBag : public HyperLinkHosted {
 protected:
  HRESULT Save(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
    return zel::testing::SaveToPropertyBag(c.unknown(), &bag);
  }
  HRESULT Load(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
    return zel::testing::LoadFromPropertyBag(c.unknown(), &bag);
  }
};

TEST_F(HyperLinkBag, SavesVersionFirstAndRoundTrips) {
  SetSample(*m_control, FieldMark());
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(Save(bag, *m_control), S_OK);
  ASSERT_GE(bag.m_writes.size(), 2u);
  EXPECT_EQ(bag.m_writes[0].name, L"VerMajor");
  EXPECT_EQ(bag.m_writes[1].name, L"VerMinor");
  COleVariant major = bag.m_values[L"VerMajor"];
  major.ChangeType(VT_I4);
  EXPECT_EQ(V_I4(&major), 1);
  COleVariant minor = bag.m_values[L"VerMinor"];
  minor.ChangeType(VT_I4);
  EXPECT_EQ(V_I4(&minor), 1);

  HostedControl* pOther = Add();
  ASSERT_NE(pOther, nullptr);
  ASSERT_EQ(Load(bag, *pOther), S_OK);
  ExpectSample(*pOther, FieldMark());
}

TEST_F(HyperLinkBag, MissingEntriesTakeTheirDefaults) {
  SetSample(*m_control, FieldMark());
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(Save(bag, *m_control), S_OK);
  // Version 1.0 has no background; without a hyper font entry the hyper
  // font is the plain one, not underlined; unknown alignment names are Top, Left.
  bag.m_values[L"VerMinor"] = COleVariant(0L);
  bag.m_values.erase(L"HyperFont");
  bag.m_values[L"Alignment"] = COleVariant(L"Upwards Leftish");

  HostedControl* pOther = Add();
  ASSERT_NE(pOther, nullptr);
  ASSERT_EQ(Load(bag, *pOther), S_OK);
  const std::wstring fm = FieldMark();
  EXPECT_EQ(pOther->GetProperty(L"Caption").Text(), L"Saved caption");
  EXPECT_EQ(pOther->GetProperty(L"Background").Text(), L"None");
  EXPECT_EQ(pOther->GetProperty(L"HyperFontUnderlined").Long(), 0);
  EXPECT_EQ(pOther->GetProperty(L"HyperFontBold").Long(), 0);
  EXPECT_EQ(pOther->GetProperty(L"Alignment").Text(), L"Top" + fm + L"Left");
}

TEST_F(HyperLinkBag, MajorVersionZeroLoadsNothingMore) {
  SetSample(*m_control, FieldMark());
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(Save(bag, *m_control), S_OK);
  bag.m_values[L"VerMajor"] = COleVariant(0L);
  HostedControl* pOther = Add();
  ASSERT_NE(pOther, nullptr);
  ASSERT_EQ(Load(bag, *pOther), S_OK);
  EXPECT_EQ(pOther->GetProperty(L"Caption").Text(), L"");
  EXPECT_EQ(pOther->GetProperty(L"ExecuteCmd").Text(), L"");
}

// --- Type library ---

TEST(HyperLinkTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELHyperLinkCtrl::GetThisDispatchMap(), DIID__DZELHyperLink, DIID__DZELHyperLinkEvents,
      {{1, L"OnClick", 4}}, CZELHyperLinkCtrl::guid, L"ZELHyperLink", L"ZEL HyperLink Control");
}

}  // namespace
