// The Button as a host sees it: ZelControls.dll registered with regsvr32,
// "ZEL.Button.1" created by ProgID in "AtlAxWin" on an "RTI_PrCl" form and
// driven by name through IDispatch, its persistence interfaces and events.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "controls/button/ZELButtonCtrl.h"
#include "controls/button/tests/ButtonTesting.h"
#include "mfc/ole/PropExchange.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/TempDir.h"

using zel::host::HostedControl;
using zel::host::HostForm;

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Button.1";

class ButtonHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = Add();
    ASSERT_NE(m_control, nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    // The field mark joins the Icon text's source and frame count.
    const std::wstring icon = m_control->GetProperty(L"Icon").Text();
    ASSERT_EQ(icon.size(), 2u);
    m_fm = icon.substr(0, 1);
  }

  HostedControl* Add() {
    return AddControl(kProgId, RECT{10, 10, 130, 40});
  }

  // The mark one below: value marks.
  std::wstring VM() const { return std::wstring(1, static_cast<wchar_t>(m_fm[0] - 1)); }
  std::wstring SVM() const { return std::wstring(1, static_cast<wchar_t>(m_fm[0] - 2)); }

  std::wstring m_fm;
};

TEST_F(ButtonHosted, StartsWithItsDefaults) {
  const std::wstring fm = m_fm;
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(Text(L"Style"), L"Standard Toolbar");
  EXPECT_EQ(Text(L"ButtonType"), L"Normal");
  EXPECT_EQ(Long(L"State"), 0);
  EXPECT_EQ(Long(L"BackVisible"), 1);
  EXPECT_EQ(Text(L"Background"),
            L"None" + fm + L"None" + fm + L"None" + fm + L"None" + fm + L"None");
  EXPECT_EQ(Text(L"Forecolor"),
            L"None" + fm + L"None" + fm + L"None" + fm + L"None" + fm + L"None");
  EXPECT_EQ(Text(L"IconSize"), L"0" + fm + L"0");
  EXPECT_EQ(Text(L"TransparentColor"), L"Auto");
  EXPECT_EQ(Long(L"ImageHandle"), 0);
  EXPECT_EQ(Long(L"HANDLE"), static_cast<long>(reinterpret_cast<LONG_PTR>(m_control->window())));
  EXPECT_EQ(Long(L"FontSize"), 8);
}

TEST_F(ButtonHosted, StyleAndTypeByNameOrCodeWithFallbacks) {
  struct Case {
    const wchar_t* name;
    const wchar_t* text;
    const wchar_t* reads;
  };
  const Case cases[] = {
      {L"Style", L"Option", L"Option"},
      {L"Style", L"OPT", L"Option"},
      {L"Style", L"opt", L"Option"},
      {L"Style", L"xp toolbar ng", L"XP Toolbar NG"},
      {L"Style", L"Sideways", L"Standard Toolbar"},
      {L"Style", L"cd", L"Custom Drawn"},
      {L"ButtonType", L"ts", L"TriState"},
      {L"ButtonType", L"Toggle", L"Toggle"},
      {L"ButtonType", L"three", L"Normal"},
  };
  for (const Case& c : cases) {
    Set(c.name, c.text);
    EXPECT_EQ(Text(c.name), c.reads) << testing::PrintToString(std::wstring(c.text));
  }
}

TEST_F(ButtonHosted, StateTakesOnlyWhatTheTypeAllows) {
  struct Case {
    const wchar_t* type;
    long value;
    long reads;
  };
  const Case cases[] = {{L"N", 1, 0},  {L"TG", 2, 0}, {L"TG", 1, 1},
                        {L"TS", 2, 2}, {L"TS", 3, 0}, {L"TS", -1, 0}};
  for (const Case& c : cases) {
    Set(L"State", 0L);
    Set(L"ButtonType", c.type);
    Set(L"State", c.value);
    EXPECT_EQ(Long(L"State"), c.reads) << testing::PrintToString(std::wstring(c.type)) << c.value;
  }
  // Changing the type back keeps the state.
  Set(L"ButtonType", L"TG");
  Set(L"State", 1L);
  Set(L"ButtonType", L"N");
  EXPECT_EQ(Long(L"State"), 1);
}

TEST_F(ButtonHosted, SlotsAreAddressedByPosition) {
  const std::wstring fm = m_fm;
  Set(L"Background", fm + fm + L"Red");
  EXPECT_EQ(Text(L"Background"),
            L"None" + fm + L"None" + fm + L"Red" + fm + L"None" + fm + L"None");
  Set(L"Background", L"Blue" + fm + fm + fm + fm + L"Lime" + fm + L"Black");
  EXPECT_EQ(Text(L"Background"),
            L"Blue" + fm + L"None" + fm + L"Red" + fm + L"None" + fm + L"Lime");
  Set(L"Forecolor", fm + L"Red");
  EXPECT_EQ(Text(L"Forecolor"), L"None" + fm + L"Red" + fm + L"None" + fm + L"None" + fm + L"None");
}

TEST_F(ButtonHosted, IconSizeTakesAMarkOrAnX) {
  const std::wstring fm = m_fm;
  struct Case {
    std::wstring text;
    long width, height;
  };
  const Case cases[] = {{L"16x24", 16, 24}, {L" 20 X 30 ", 20, 30}, {L"7" + fm + L"9", 7, 9},
                        {L"-3x5", 0, 5},    {L"12", 12, 0},         {L"ax", 0, 0}};
  for (const Case& c : cases) {
    Set(L"IconSize", c.text);
    EXPECT_EQ(Long(L"IconWidth"), c.width) << testing::PrintToString(c.text);
    EXPECT_EQ(Long(L"IconHeight"), c.height) << testing::PrintToString(c.text);
  }
  Set(L"IconWidth", -4L);
  EXPECT_EQ(Text(L"IconSize"), L"0" + fm + L"0");
}

TEST_F(ButtonHosted, ListTextsRoundTrip) {
  const std::wstring fm = m_fm, vm = VM(), svm = SVM();
  Set(L"ContextMenu", L"Open" + fm + fm + L"Close");
  EXPECT_EQ(Text(L"ContextMenu"), L"Open" + fm + fm + L"Close");
  Set(L"ContextMenu", L"");
  EXPECT_EQ(Text(L"ContextMenu"), L"");

  // Letters and offsets; an empty field keeps the centred default.
  Set(L"CaptionList",
      L"One" + vm + L"R5" + vm + L"b-2" + fm + L" Two " + vm + L"x" + vm + vm + vm + L"Red");
  const std::wstring list = Text(L"CaptionList");
  std::vector<std::wstring> layers;
  for (size_t at = 0;;) {
    const size_t next = list.find(fm, at);
    layers.push_back(list.substr(at, next == std::wstring::npos ? next : next - at));
    if (next == std::wstring::npos) break;
    at = next + 1;
  }
  ASSERT_EQ(layers.size(), 2u);
  const std::wstring first = L"One" + vm + L"R5" + vm + L"B-2" + vm;
  const std::wstring second = L"Two" + vm + L"L" + vm + L"C" + vm;
  EXPECT_EQ(layers[0].substr(0, first.size()), first);
  EXPECT_EQ(layers[1].substr(0, second.size()), second);
  EXPECT_EQ(layers[1].substr(layers[1].size() - 4), vm + L"Red");
  Set(L"CaptionList", list);
  EXPECT_EQ(Text(L"CaptionList"), list);

  // An image of its own per layer: reference, frames, transparent colour.
  zel::testing::TempDir dir;
  dir.Write(L"strip.bmp", zel::testing::StripBmp(4, 4, {RGB(1, 1, 1), RGB(2, 2, 2)}));
  const std::wstring path = dir / L"strip.bmp";
  Set(L"IconList", path + svm + L"2" + svm + L"None" + vm + L"r" + vm + L"B4" + fm + vm + vm);
  EXPECT_EQ(Text(L"IconList"), path + svm + L"2" + svm + L"None" + vm + L"R" + vm + L"B4" + vm +
                                   fm + svm + L"1" + svm + L"Auto" + vm + L"C" + vm + L"C" + vm);
}

TEST_F(ButtonHosted, OmniPropertyReadsNineFieldsAndSetsByMarkOrBar) {
  const std::wstring fm = m_fm;
  Set(L"OmniProperty", L"|Go|1|TG|1|XP|Status|Tip|None");
  EXPECT_EQ(Text(L"OmniProperty"), fm + L"Go" + fm + L"1" + fm + L"Toggle" + fm + L"1" + fm +
                                       L"XP" + fm + L"Status" + fm + L"Tip" + fm + L"Auto");
  EXPECT_EQ(Text(L"Caption"), L"Go");
  EXPECT_EQ(Text(L"ToolTip"), L"Tip");
  EXPECT_EQ(Text(L"StatusBarText"), L"Status");
  // With a mark the bar is text; empty fields keep their values.
  Set(L"OmniProperty", fm + L"A|B" + fm + fm + fm + fm + L"Option");
  EXPECT_EQ(Text(L"Caption"), L"A|B");
  EXPECT_EQ(Text(L"Style"), L"Option");
  EXPECT_EQ(Text(L"ButtonType"), L"Toggle");
  // Field 3 is the stock Enabled: disabling unchecks.
  Set(L"OmniProperty", L"||0");
  EXPECT_EQ(Long(L"State"), 0);
}

TEST_F(ButtonHosted, ReadOnlyMembersRefuseWrites) {
  for (const wchar_t* name : {L"HANDLE", L"ImageHandle", L"MousePosition", L"ProgID"}) {
    const auto put = m_control->SetProperty(name, 1L);
    EXPECT_EQ(put.scode, CTL_E_SETNOTSUPPORTED) << testing::PrintToString(std::wstring(name));
  }
  DISPID id = 0;
  EXPECT_EQ(m_control->IdOfName(L"NoSuchMember", &id), DISP_E_UNKNOWNNAME);
  m_control->SendMouse(WM_MOUSEMOVE, POINT{37, 21});
  EXPECT_EQ(Text(L"MousePosition"), L"37|21");
}

TEST_F(ButtonHosted, DoClickFiresOnClickAsGivenAndBlockEventsDropsIt) {
  ASSERT_TRUE(m_control->Call(L"DoClick", {L"4,5", L"Anything", 1L, 0L}).ok());
  ASSERT_EQ(m_control->events().size(), 1u);
  const auto& e = m_control->events()[0];
  EXPECT_EQ(e.dispid, 3);
  ASSERT_EQ(e.args.size(), 4u);
  EXPECT_STREQ(V_BSTR(&e.args[0].get()), L"4,5");
  EXPECT_STREQ(V_BSTR(&e.args[1].get()), L"Anything");
  EXPECT_EQ(Long(L"State"), 0) << "DoClick changes no state";
  Set(L"BlockEvents", 1L);
  m_control->ClearEvents();
  ASSERT_TRUE(m_control->Call(L"DoClick", {L"", L"", 0L, 0L}).ok());
  EXPECT_TRUE(m_control->events().empty());
}

TEST_F(ButtonHosted, LoadRawImageRefusesNoBlock) {
  const auto r = m_control->Call(L"LoadRawImage", {0L, 100L});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.Long(), 0);
  EXPECT_EQ(Long(L"IconFrameCount"), 1);
}

// Every list setter and the table setters against mutated texts: nothing
// crashes or hangs, and the control still answers.
TEST_F(ButtonHosted, MutatedListTextsNeverBreakTheControl) {
  const std::wstring fm = m_fm, vm = VM(), svm = SVM();
  const std::vector<std::pair<const wchar_t*, std::wstring>> seeds = {
      {L"Background", L"Vertical(Gradient(Red, Blue), Border(Black, White))" + fm + L"Auto"},
      {L"Forecolor", L"RGB{1, 2, 3}" + fm + L"HSL{10, 20, 30} L+=10"},
      {L"CaptionList",
       L"One" + vm + L"R5" + vm + L"B-2" + vm + L"Arial" + svm + L"12" + vm + L"Red"},
      {L"IconList", L"nofile.png" + svm + L"3" + svm + L"Auto" + vm + L"C2" + vm + L"T"},
      {L"ContextMenu", L"A" + fm + fm + L"B"},
      {L"IconSize", L"16x16"},
      {L"OmniProperty", L"|Cap|1|TS|2|OXP|S|T|Auto"},
      {L"Font", L"Arial" + svm + L"12" + svm + L"1"},
      {L"IconEffects",
       L"Grayscale" + vm + L"!Enabled" + fm + L"Levitate" + vm + L"Hot && !Pressed"},
      {L"Icon", L"nofile.png" + fm + L"4"},
  };
  const wchar_t alphabet[] = {L'(',
                              L')',
                              L',',
                              L'x',
                              L'X',
                              L'-',
                              L'9',
                              L'&',
                              L'|',
                              L' ',
                              L'!',
                              L'=',
                              static_cast<wchar_t>(fm[0]),
                              static_cast<wchar_t>(vm[0]),
                              static_cast<wchar_t>(svm[0])};
  std::mt19937 rng(1919);
  const auto started = std::chrono::steady_clock::now();
  for (const auto& [name, seed] : seeds) {
    for (int i = 0; i < 60; ++i) {
      std::wstring text = seed;
      const int edits = 1 + static_cast<int>(rng() % 6);
      for (int k = 0; k < edits; ++k) {
        const size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
        switch (rng() % 4) {
          case 0:
            text.insert(at, 1, alphabet[rng() % std::size(alphabet)]);
            break;
          case 1:
            if (at < text.size()) text.erase(at, 1 + rng() % 4);
            break;
          case 2:
            if (at < text.size()) text[at] = alphabet[rng() % std::size(alphabet)];
            break;
          default:
            text = text.substr(0, at);
            break;
        }
      }
      EXPECT_TRUE(m_control->SetProperty(name, text).ok()) << testing::PrintToString(text);
      m_control->GetProperty(name);
    }
  }
  m_control->Capture(WM_PRINTCLIENT, false);
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

// --- Persistence ---

class ButtonBag : public ButtonHosted {
 protected:
  HRESULT SaveBag(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
    return zel::testing::SaveToPropertyBag(c.unknown(), &bag);
  }
  HRESULT LoadBag(zel::testing::RecordingPropertyBag& bag, HostedControl& c) {
    return zel::testing::LoadFromPropertyBag(c.unknown(), &bag);
  }

  void SetSample(HostedControl& c) {
    m_dir.Write(L"icon.bmp", zel::testing::StripBmp(4, 4, {RGB(1, 1, 1), RGB(2, 2, 2)}));
    Set(L"Icon", m_dir / L"icon.bmp" + m_fm + L"2", &c);
    Set(L"ButtonType", L"TG", &c);
    Set(L"State", 1L, &c);
    Set(L"Style", L"XP", &c);
    Set(L"Caption", L"&Save", &c);
    Set(L"StatusBarText", L"Saves it", &c);
    Set(L"ToolTip", L"Save the record", &c);
    Set(L"TransparentColor", L"None", &c);
    Set(L"FontBold", 1L, &c);
    Set(L"IconSizeToFit", 1L, &c);
    Set(L"IconSize", L"20x22", &c);
    Set(L"Default", 1L, &c);
  }

  // IPersistStreamInit::Load from the stream's start.
  static HRESULT LoadStream(HostedControl& c, IStream* pStm) {
    IPersistStreamInit* p = nullptr;
    HRESULT hr = c.unknown()->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&p));
    if (FAILED(hr)) return hr;
    const LARGE_INTEGER zero = {};
    hr = pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
    if (SUCCEEDED(hr)) hr = p->Load(pStm);
    p->Release();
    return hr;
  }

  zel::testing::TempDir m_dir;
};

TEST_F(ButtonBag, SavesVersionThreeFirstAndRoundTrips) {
  SetSample(*m_control);
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(SaveBag(bag, *m_control), S_OK);
  ASSERT_GE(bag.m_writes.size(), 2u);
  EXPECT_EQ(bag.m_writes[0].name, L"VerMajor");
  EXPECT_EQ(bag.m_writes[1].name, L"VerMinor");
  COleVariant major = bag.m_values[L"VerMajor"];
  major.ChangeType(VT_I4);
  EXPECT_EQ(V_I4(&major), 3);
  COleVariant style = bag.m_values[L"Style"];
  EXPECT_STREQ(V_BSTR(&style), L"XP");

  m_form.RemoveControl(m_control);
  m_control = nullptr;
  HostedControl* pOther = Add();
  ASSERT_NE(pOther, nullptr);
  ASSERT_EQ(LoadBag(bag, *pOther), S_OK);
  EXPECT_EQ(Text(L"ButtonType", pOther), L"Toggle");
  EXPECT_EQ(Long(L"State", pOther), 1);
  EXPECT_EQ(Text(L"Style", pOther), L"XP");
  EXPECT_EQ(Text(L"Caption", pOther), L"&Save");
  EXPECT_EQ(Text(L"StatusBarText", pOther), L"Saves it");
  EXPECT_EQ(Text(L"ToolTip", pOther), L"Save the record");
  EXPECT_EQ(Text(L"TransparentColor", pOther), L"None");
  EXPECT_EQ(Long(L"FontBold", pOther), 1);
  EXPECT_EQ(Long(L"IconSizeToFit", pOther), 1);
  EXPECT_EQ(Text(L"IconSize", pOther), L"20" + m_fm + L"22");
  EXPECT_EQ(Long(L"Default", pOther), 1);
  EXPECT_EQ(Text(L"Icon", pOther), m_dir / L"icon.bmp" + m_fm + L"2");
}

TEST_F(ButtonBag, OlderVersionsLoadWhatTheyHad) {
  SetSample(*m_control);
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(SaveBag(bag, *m_control), S_OK);
  struct Case {
    long major;
    bool loads;
    long sizeToFit;
    long width;
  };
  // The fresh control keeps its own values where the version has none.
  const Case cases[] = {{0, false, 0, 0}, {1, true, 0, 0}, {2, true, 1, 0}, {3, true, 1, 20}};
  for (const Case& c : cases) {
    bag.m_values[L"VerMajor"] = COleVariant(c.major);
    HostedControl* pOther = Add();
    ASSERT_NE(pOther, nullptr);
    ASSERT_EQ(LoadBag(bag, *pOther), S_OK);
    EXPECT_EQ(Text(L"Caption", pOther), c.loads ? L"&Save" : L"") << c.major;
    EXPECT_EQ(Text(L"Style", pOther), c.loads ? L"XP" : L"Standard Toolbar") << c.major;
    EXPECT_EQ(Long(L"IconSizeToFit", pOther), c.sizeToFit) << c.major;
    EXPECT_EQ(Long(L"IconWidth", pOther), c.width) << c.major;
    m_form.RemoveControl(pOther);
  }
  // Without the version the set is not read at all; without Caption and
  // ToolTip the control keeps its own.
  bag.m_values.erase(L"VerMajor");
  HostedControl* pNone = Add();
  ASSERT_EQ(LoadBag(bag, *pNone), S_OK);
  EXPECT_EQ(Text(L"Style", pNone), L"Standard Toolbar");
  bag.m_values[L"VerMajor"] = COleVariant(3L);
  bag.m_values.erase(L"Caption");
  bag.m_values.erase(L"ToolTip");
  Set(L"Caption", L"Mine", pNone);
  Set(L"ToolTip", L"My tip", pNone);
  ASSERT_EQ(LoadBag(bag, *pNone), S_OK);
  EXPECT_EQ(Text(L"Caption", pNone), L"Mine");
  EXPECT_EQ(Text(L"ToolTip", pNone), L"My tip");
  EXPECT_EQ(Text(L"Style", pNone), L"XP");
}

TEST_F(ButtonBag, StreamRoundTripKeepsTheProperties) {
  SetSample(*m_control);
  IPersistStreamInit* pSave = nullptr;
  ASSERT_EQ(m_control->unknown()->QueryInterface(IID_IPersistStreamInit,
                                                 reinterpret_cast<void**>(&pSave)),
            S_OK);
  IStream* pStm = nullptr;
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  ASSERT_EQ(pSave->Save(pStm, TRUE), S_OK);
  EXPECT_EQ(pSave->IsDirty(), S_FALSE);
  Set(L"BackVisible", 0L);
  Set(L"Caption", L"Changed");
  EXPECT_EQ(pSave->IsDirty(), S_OK);
  pSave->Release();

  HostedControl* pOther = Add();
  ASSERT_NE(pOther, nullptr);
  EXPECT_EQ(LoadStream(*pOther, pStm), S_OK);
  pStm->Release();
  EXPECT_EQ(Text(L"Caption", pOther), L"&Save");
  EXPECT_EQ(Text(L"Style", pOther), L"XP");
  EXPECT_EQ(Long(L"State", pOther), 1);
  EXPECT_EQ(Text(L"ToolTip", pOther), L"Save the record");
  EXPECT_EQ(Long(L"IconHeight", pOther), 22);
}

// Streams written as older versions wrote them: the later values are read
// only from the version that has them.
TEST_F(ButtonBag, StreamsOfEachVersionLoadWhatTheyHave) {
  struct Case {
    long major;
    const wchar_t* caption;
    const wchar_t* style;
    long sizeToFit, width;
  };
  const Case cases[] = {{0, L"", L"Standard Toolbar", 0, 0},
                        {1, L"Old", L"XP", 0, 0},
                        {2, L"Old", L"XP", 1, 0},
                        {3, L"Old", L"XP", 1, 5}};
  for (const Case& c : cases) {
    IStream* pStm = nullptr;
    ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
    {
      CStreamPropExchange px(pStm, FALSE);
      long major = c.major, minor = 0, sizeToFit = 1, width = 5, height = 6;
      CString caption = L"Old", style = L"XP";
      PX_Long(&px, L"VerMajor", major);
      PX_Long(&px, L"VerMinor", minor);
      PX_String(&px, L"Caption", caption);
      PX_String(&px, L"Style", style);
      PX_Long(&px, L"IconSizeToFit", sizeToFit);
      PX_Long(&px, L"IconWidth", width);
      PX_Long(&px, L"IconHeight", height);
      ASSERT_EQ(px.Commit(), S_OK);
    }
    HostedControl* pOther = Add();
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(LoadStream(*pOther, pStm), S_OK);
    pStm->Release();
    EXPECT_EQ(Text(L"Caption", pOther), c.caption) << c.major;
    EXPECT_EQ(Text(L"Style", pOther), c.style) << c.major;
    EXPECT_EQ(Long(L"IconSizeToFit", pOther), c.sizeToFit) << c.major;
    EXPECT_EQ(Long(L"IconWidth", pOther), c.width) << c.major;
    m_form.RemoveControl(pOther);
  }
}

// --- Type library and identity ---

TEST(ButtonTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELButtonCtrl::GetThisDispatchMap(), DIID__DZELButton, DIID__DZELButtonEvents,
      {{1, L"GotFocus", 0},
       {2, L"LostFocus", 0},
       {3, L"OnClick", 4},
       {4, L"OnContextMenu", 1},
       {7, L"OnOptionClick", 1}},
      CZELButtonCtrl::guid, L"ZELButton", L"ZEL Button Control");
}

TEST_F(ButtonHosted, RegistersItsIdentity) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELButton, L"ZEL Button Control");
}

}  // namespace
