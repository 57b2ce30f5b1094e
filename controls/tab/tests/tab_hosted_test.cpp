// The Tab control as the host platform hosts it: ZelControls.dll registered
// with regsvr32, the control created by ProgID on a run form: its identity,
// its row of the control table, and its member list against the library's
// type library.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "controls/tab/ZELTabCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Tab.1";

// Every test gets a newly created control that holds no tabs yet, so each one sets or adds the
// tabs it needs before anything else.
class TabHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the control would be added to a form that may not exist.
    if (HasFatalFailure()) return;
    // The control is 300 wide and 150 high; the 150 comes back in the Height case below.
    m_control = AddControl(kProgId, RECT{10, 10, 310, 160});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
  }
};

TEST_F(TabHosted, IsCreatedByProgIdAndNamesItsRowOfTheControlTable) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELTab, L"ZEL Tab Control");
  // ProgID reads the control table at the control's id (6).
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(Text(L"Border"), L"None");
  EXPECT_TRUE(m_control->Invoke(-550, DISPATCH_METHOD, {}).ok());  // Refresh
}

// The Tab's own events (1 OnClick, 2 SelChanged, 3 OnCloseClick) as
// "id:arg|arg", in order.
std::vector<std::wstring> TabEvents(zel::host::HostedControl* c) {
  std::vector<std::wstring> out;
  for (const auto& e : c->events()) {
    // Events with higher ids are passed over here but still cleared below, so no later call sees
    // them.
    if (e.dispid > 3) continue;
    std::wstring s = std::to_wstring(e.dispid) + L":";
    for (size_t i = 0; i < e.args.size(); ++i) {
      VARIANT v;
      ::VariantInit(&v);
      ::VariantChangeType(&v, const_cast<VARIANT*>(&e.args[i].get()), 0, VT_BSTR);
      s += (i ? L"|" : L"") + std::wstring(V_BSTR(&v));
      ::VariantClear(&v);
    }
    out.push_back(s);
  }
  // Clearing makes each call answer only what fired since the one before, which the click test
  // needs to tie one event to one probe.
  c->ClearEvents();
  return out;
}

TEST_F(TabHosted, PropertyWritesReadBackAsTheHostExpects) {
  // Two tabs are the ground for all the cases: a third caption and a SelectedTab of 3 must both
  // fall outside the count.
  Set(L"TabCount", 2L);
  struct Case {
    const char* what;
    std::function<void()> write;
    std::function<std::wstring()> read;
    std::wstring expected;
  };
  auto tab = [&](const wchar_t* name, const wchar_t* index) {
    return m_control->GetIndexed(name, index).Text();
  };
  // The write must succeed even when the index names no tab: "0" and " 2" are accepted and change
  // nothing.
  auto setTab = [&](const wchar_t* name, const wchar_t* index, const zel::host::VariantArg& v) {
    EXPECT_TRUE(m_control->SetIndexed(name, index, v).ok()) << ::testing::PrintToString(name);
  };
  // Character 254 stands between the fields of TabOmniProperty and TabColors when they are read
  // back.
  const std::wstring fm(1, static_cast<wchar_t>(254));
  const std::wstring vm(1, static_cast<wchar_t>(253));
  // The cases run in order on one control and build on each other: "x,x" left by ALL becomes "x,y"
  // through "2abc", and the two cases after it expect that same "x,y". In the TabOmniProperty case
  // the bars give the fields Cap, empty, empty, 0 and Auto; the empty third field reads back as 1.
  const Case cases[] = {
      {"CaptionList on two tabs ignores the third", [&] { Set(L"CaptionList", L"A,B,C"); },
       [&] { return Text(L"CaptionList"); }, L"A,B"},
      {"an empty CaptionList keeps every caption", [&] { Set(L"CaptionList", L""); },
       [&] { return Text(L"CaptionList"); }, L"A,B"},
      {"ALL captions every tab", [&] { setTab(L"TabCaption", L"ALL", L"x"); },
       [&] { return Text(L"CaptionList"); }, L"x,x"},
      {"ALL reads as nothing", [] {}, [&] { return tab(L"TabCaption", L"ALL"); }, L""},
      {"2abc names the second", [&] { setTab(L"TabCaption", L"2abc", L"y"); },
       [&] { return Text(L"CaptionList"); }, L"x,y"},
      {"0 names nothing", [&] { setTab(L"TabCaption", L"0", L"z"); },
       [&] { return Text(L"CaptionList"); }, L"x,y"},
      {"a leading blank names nothing", [&] { setTab(L"TabCaption", L" 2", L"z"); },
       [&] { return Text(L"CaptionList"); }, L"x,y"},
      {"FontSize 12 is height -16", [&] { Set(L"FontSize", 12L); },
       [&] { return Text(L"FontSize"); }, L"12"},
      {"Height below the control's is raised", [&] { Set(L"Height", 10L); },
       [&] { return Text(L"Height"); }, L"150"},
      {"a negative Height stays", [&] { Set(L"Height", -20L); },
       [&] { return Text(L"Height"); }, L"-20"},
      {"FontName keeps 31 characters", [&] { Set(L"FontName", std::wstring(40, L'W')); },
       [&] { return Text(L"FontName"); }, std::wstring(31, L'W')},
      {"TabOmniProperty with bars", [&] { setTab(L"TabOmniProperty", L"1", L"Cap|||0|Auto"); },
       [&] { return tab(L"TabOmniProperty", L"1"); },
       L"Cap" + fm + fm + L"1" + fm + L"0" + fm + L"Auto"},
      {"SelectedTab 0 changes nothing", [&] { Set(L"SelectedTab", 0L); },
       [&] { return Text(L"SelectedTab"); }, L"1"},
      {"SelectedTab past the count changes nothing", [&] { Set(L"SelectedTab", 3L); },
       [&] { return Text(L"SelectedTab"); }, L"1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.write();
    EXPECT_EQ(c.read(), c.expected);
  }
  // TabColors for every tab with only the page fill: nothing else changes.
  const std::wstring before = tab(L"TabColors", L"2");
  // The expected text is cut after the last separator; if there were none, npos + 1 would wrap to
  // 0 and leave just "Red" to compare with.
  ASSERT_NE(before.rfind(fm), std::wstring::npos);
  // Four separators leave the first four fields empty, and an empty field keeps its colour; Red
  // lands in the fifth.
  setTab(L"TabColors", L"ALL", fm + fm + fm + fm + L"Red");
  // The earlier value was read from tab 2 alone, so this also requires both tabs to share their
  // other four colours.
  for (const wchar_t* index : {L"1", L"2"})
    EXPECT_EQ(tab(L"TabColors", index), before.substr(0, before.rfind(fm) + 1) + L"Red");
  // MultiLined answers a VARIANT boolean.
  Set(L"MultiLined", 1L);
  // The raw type is checked as well as the value: 1 was written, but VARIANT_TRUE reads as -1.
  auto multi = m_control->GetProperty(L"MultiLined");
  EXPECT_EQ(V_VT(&multi.value.get()), VT_BOOL);
  EXPECT_EQ(multi.Long(), -1);
}

TEST_F(TabHosted, TabsAreAddedAndRemovedByHandle) {
  // The third argument is the enabled state: the tab added with 0 reads TabEnabled 0 below.
  const long h1 = m_control->Call(L"AddTab", {L"&One", L"", 1L}).Long();
  const long h2 = m_control->Call(L"AddTab", {L"Two", L"", 0L}).Long();
  ASSERT_NE(h1, 0);
  ASSERT_NE(h2, h1);
  EXPECT_EQ(Long(L"TabCount"), 2);
  EXPECT_EQ(m_control->GetIndexed(L"TabEnabled", L"2").Long(), 0);
  EXPECT_EQ(m_control->Call(L"HandleToIndex", {h2}).Long(), 2);
  EXPECT_EQ(m_control->Call(L"IndexToHandle", {1L}).Long(), h1);
  // Indexes count from 1, and one past the last tab answers 0, which is no tab's handle.
  EXPECT_EQ(m_control->Call(L"IndexToHandle", {3L}).Long(), 0);
  // Removing the first tab shifts the second from index 2 to 1 while its handle stays good. The
  // removed handle is dead, so a second removal answers 0.
  EXPECT_EQ(m_control->Call(L"RemoveTab", {h1}).Long(), 1);
  EXPECT_EQ(m_control->Call(L"RemoveTab", {h1}).Long(), 0);
  EXPECT_EQ(m_control->Call(L"HandleToIndex", {h2}).Long(), 1);
  EXPECT_EQ(Text(L"CaptionList"), L"Two");
}

TEST_F(TabHosted, LoadRawImageReadsOnlyCommittedMemory) {
  Set(L"TabCount", 1L);
  // A 2 x 2 24-bit bitmap file.
  std::vector<BYTE> bmp(14 + 40 + 16, 0);
  // Copied bytewise because header offsets such as 2 and 10 are not aligned for a DWORD.
  auto put32 = [&](size_t at, DWORD v) { memcpy(&bmp[at], &v, 4); };
  bmp[0] = 'B';
  bmp[1] = 'M';
  // The size is 70: a 14-byte file header, a 40-byte info header and 16 bytes of pixels, which
  // therefore start at 54. A row of two pixels takes 6 bytes and is padded to 8.
  put32(2, static_cast<DWORD>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 2);
  put32(22, 2);
  bmp[26] = 1;
  bmp[28] = 24;
  for (size_t i = 54; i < bmp.size(); ++i) bmp[i] = 0x80;
  // A long has 32 bits on Windows, so the address survives only where pointers fit in that.
  auto address = [](const void* p) { return static_cast<long>(reinterpret_cast<INT_PTR>(p)); };
  const long nSize = static_cast<long>(bmp.size());
  EXPECT_EQ(m_control->Call(L"LoadRawImage", {L"1", address(bmp.data()), nSize}).Long(), 1);
  EXPECT_EQ(m_control->Call(L"LoadRawImage", {L"1", address(bmp.data()), 0L}).Long(), 0);
  EXPECT_EQ(m_control->Call(L"LoadRawImage", {L"x", address(bmp.data()), nSize}).Long(), 0);
  // A block of its own pages is used because releasing it really unmaps the address, whereas freed
  // heap memory may stay readable.
  void* pFreed = ::VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  ASSERT_NE(pFreed, nullptr);
  memcpy(pFreed, bmp.data(), bmp.size());
  ASSERT_TRUE(::VirtualFree(pFreed, 0, MEM_RELEASE));
  EXPECT_EQ(m_control->Call(L"LoadRawImage", {L"1", address(pFreed), nSize}).Long(), 0);
  // An 8-byte integer naming the block is taken too (64-bit hosts pass
  // addresses so; here it fits in 32 bits).
  VARIANT v8;
  ::VariantInit(&v8);
  v8.vt = VT_I8;
  v8.llVal = reinterpret_cast<INT_PTR>(bmp.data());
  EXPECT_EQ(m_control->Call(L"LoadRawImage", {L"1", zel::host::VariantArg(v8), nSize}).Long(),
            1);
  // Not in the type library: reached by name only.
  DISPID id = 0;
  EXPECT_EQ(m_control->IdOfName(L"LoadRawImage", &id), S_OK);
  EXPECT_EQ(id, 204);
}

TEST_F(TabHosted, ClicksFireOnClickThenSelChangedAndMiddleClicksSelectNothing) {
  Set(L"TabCount", 3L);
  Set(L"CaptionList", L"One,Two,Three");
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  // Which tab lies at each x of the strip, by middle clicks (they select
  // nothing and name the tab hit, 0 for the selected one).
  const int y = 12;
  // -1 means not found yet and keeps the scan going.
  int xSecond = -1;
  for (int x = 4; x < 280 && xSecond < 0; x += 3) {
    m_control->SendMouse(WM_MOUSEMOVE, POINT{x, y});
    m_control->SendMouse(WM_MBUTTONDOWN, POINT{x, y});
    const auto ev = TabEvents(m_control);
    // Exactly one event per press shows that a middle click fires OnClick without SelChanged, on
    // the selected tab too.
    ASSERT_EQ(ev.size(), 1u);
    // Matches only at the start of the text, so this is OnClick for tab 2. The scan meets the tab
    // near its left edge, and 6 more pixels put the later click well inside.
    if (ev[0].rfind(L"1:2|", 0) == 0) xSecond = x + 6;
  }
  ASSERT_GT(xSecond, 0);
  EXPECT_EQ(Long(L"SelectedTab"), 1);
  m_control->SendMouse(WM_MOUSEMOVE, POINT{xSecond, y});
  m_control->SendMouse(WM_LBUTTONDOWN, POINT{xSecond, y}, MK_CONTROL);
  m_control->SendMouse(WM_LBUTTONUP, POINT{xSecond, y});
  const std::wstring pt = std::to_wstring(xSecond) + L"," + std::to_wstring(y);
  // OnClick comes first; its closing 1 reflects the MK_CONTROL sent with the press. SelChanged
  // then names the new tab 2 and the former tab 1.
  EXPECT_EQ(TabEvents(m_control),
            (std::vector<std::wstring>{L"1:2|" + pt + L"|Left|0|1", L"2:2|1"}));
  EXPECT_EQ(Long(L"SelectedTab"), 2);
}

TEST(TabTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  // Each event is given by id, name and argument count; the five of OnClick are the tab, the
  // point, the button and two flags.
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELTabCtrl::GetThisDispatchMap(), DIID__DZELTab, DIID__DZELTabEvents,
      {{1, L"OnClick", 5}, {2, L"SelChanged", 2}, {3, L"OnCloseClick", 1}}, CZELTabCtrl::guid,
      L"ZELTab", L"ZEL Tab Control");
}

// MultiLined's get returns a signed byte and its put takes a 32-bit integer
// in the type library, as hosts that follow the library expect.
TEST(TabTypeLib, MultiLinedGetsASignedByteAndPutsALong) {
  ITypeLib* pLib = nullptr;
  // REGKIND_NONE loads the library without writing to the registry.
  ASSERT_EQ(::LoadTypeLibEx(zel::testing::BesideTest(L"ZelControls.dll").c_str(), REGKIND_NONE,
                            &pLib),
            S_OK);
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(DIID__DZELTab, &pInfo), S_OK);
  TYPEATTR* pAttr = nullptr;
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  // Starting from VT_EMPTY makes a missing getter or setter fail the checks at the end.
  VARTYPE vtGet = VT_EMPTY, vtPut = VT_EMPTY;
  for (UINT i = 0; i < pAttr->cFuncs; ++i) {
    FUNCDESC* pFunc = nullptr;
    if (FAILED(pInfo->GetFuncDesc(i, &pFunc))) continue;
    // The getter and the setter share member id 14, so only invkind tells them apart.
    if (pFunc->memid == 14 && pFunc->invkind == INVOKE_PROPERTYGET)
      vtGet = pFunc->elemdescFunc.tdesc.vt;
    // A setter carries its type in its parameter, not in its return type; the count is checked
    // before element 0 is read.
    if (pFunc->memid == 14 && pFunc->invkind == INVOKE_PROPERTYPUT && pFunc->cParams == 1)
      vtPut = pFunc->lprgelemdescParam[0].tdesc.vt;
    // The description belongs to the type info and must go back to it before that is released.
    pInfo->ReleaseFuncDesc(pFunc);
  }
  pInfo->ReleaseTypeAttr(pAttr);
  pInfo->Release();
  pLib->Release();
  EXPECT_EQ(vtGet, VT_I1);
  EXPECT_EQ(vtPut, VT_I4);
}

}  // namespace
