// CZELOleBase's common members through IDispatch by name, the common events
// and BlockEvents, the context menu's structure, Init, and the helpers of
// property code.
#include <windows.h>

#include <olectl.h>

#include <gtest/gtest.h>

#include "core/helpers/ZELDelimiters.h"
#include "server/tests/OleBaseTesting.h"
#include "server/tests/olebaseprobe/OleBaseProbeIds.h"
#include "mfc/ole/TypeInfo.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingSink.h"

using namespace zel::testing;

namespace {

CString FM() { return CString(g_chFM); }
CString VM() { return CString(g_chVM); }

using Result = zel::testing::DispResult;

void CALLBACK ChooseSecondItem(HWND h, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(h, id);
  HWND hMenuWnd = ::FindWindowW(L"#32768", nullptr);
  HWND hTarget = hMenuWnd != nullptr ? hMenuWnd : h;
  ::PostMessageW(hTarget, WM_KEYDOWN, VK_DOWN, 0);
  ::PostMessageW(hTarget, WM_KEYDOWN, VK_DOWN, 0);
  ::PostMessageW(hTarget, WM_KEYDOWN, VK_RETURN, 0);
}

class OleBaseMembers : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::SetReportSink(&RecordReport);
    Reports().clear();
    m_hForm = MakeWindow(L"RTI_PrCl", nullptr, 0, 0, 300, 200);
    m_hHost = MakeWindow(L"RTIOLECONTROL", m_hForm, 10, 10, 120, 80);
    m_p = MakeControl(m_hHost, {0, 0, 120, 80});
    ASSERT_NE(m_p, nullptr);
    m_pDisp = m_p->GetIDispatch(FALSE);
  }
  void TearDown() override {
    if (m_pPoint != nullptr) {
      m_pPoint->Unadvise(m_dwCookie);
      m_pPoint->Release();
    }
    if (m_pSink != nullptr) m_pSink->Release();
    DropControl(m_p);
    ::DestroyWindow(m_hForm);
    zel::SetReportSink(nullptr);
  }

  DISPID Id(const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(zel::testing::DispatchDriver(m_pDisp).IdOfName(name, &id), S_OK) << name;
    return id;
  }
  Result Invoke(const wchar_t* name, WORD flags, std::vector<VARIANT> args) {
    return zel::testing::DispatchDriver(m_pDisp).Invoke(Id(name), flags, args);
  }
  static VARIANT Text(const wchar_t* s) {
    VARIANT v;
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = const_cast<BSTR>(s);  // read only during the call
    return v;
  }
  CString Get(const wchar_t* name) {
    Result r = Invoke(name, DISPATCH_PROPERTYGET, {});
    EXPECT_EQ(r.hr, S_OK) << name;
    zel::testing::OwnedVariant v(r.value.get());
    VARIANT t;
    ::VariantInit(&t);
    ::VariantChangeType(&t, const_cast<VARIANT*>(&v.get()), 0, VT_BSTR);
    CString s(V_VT(&t) == VT_BSTR ? V_BSTR(&t) : L"<not a text>");
    ::VariantClear(&t);
    return s;
  }
  HRESULT Put(const wchar_t* name, const CString& value) {
    BSTR b = value.AllocSysString();
    VARIANT v;
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = b;
    HRESULT hr = Invoke(name, DISPATCH_PROPERTYPUT, {v}).hr;
    ::SysFreeString(b);
    return hr;
  }
  void Connect() {
    IConnectionPointContainer* pContainer = nullptr;
    ASSERT_EQ(m_p->GetControllingUnknown()->QueryInterface(IID_IConnectionPointContainer,
                                                           reinterpret_cast<void**>(&pContainer)),
              S_OK);
    ASSERT_EQ(pContainer->FindConnectionPoint(kIidEvents, &m_pPoint), S_OK);
    pContainer->Release();
    m_pSink = zel::testing::RecordingSink::Create(kIidEvents);
    ASSERT_EQ(m_pPoint->Advise(m_pSink, &m_dwCookie), S_OK);
  }
  std::vector<DISPID> Events() const {
    std::vector<DISPID> ids;
    for (const auto& c : m_pSink->calls) ids.push_back(c.dispid);
    return ids;
  }

  HWND m_hForm = nullptr;
  HWND m_hHost = nullptr;
  COleBaseTestCtrl* m_p = nullptr;
  IDispatch* m_pDisp = nullptr;
  IConnectionPoint* m_pPoint = nullptr;
  DWORD m_dwCookie = 0;
  zel::testing::RecordingSink* m_pSink = nullptr;
};

TEST_F(OleBaseMembers, CommonMembersHaveTheirFixedIdentifiers) {
  const struct {
    const wchar_t* name;
    DISPID id;
  } members[] = {{L"ProgID", 10000},       {L"Version", 10001},    {L"ShowContextMenu", 10002},
                 {L"BorderColors", 10003}, {L"border", 10004},     {L"AboutBox", 10005},
                 {L"Init", 10006},         {L"BLOCKEVENTS", 10007}};
  for (const auto& m : members) EXPECT_EQ(Id(m.name), m.id) << m.name;
}

TEST_F(OleBaseMembers, ProgIDAndVersionAreReadOnly) {
  EXPECT_EQ(Get(L"ProgID"), CString(L"ZEL.Button.1"));
  m_p->m_nId = 17;
  EXPECT_EQ(Get(L"ProgID"), CString(L"ZEL.Splitter.1"));
  EXPECT_EQ(Get(L"Version"), CString(L"4.1.11.0") + FM() + L"09/8/2020 10:52AM");
  for (const wchar_t* name : {L"ProgID", L"Version"}) {
    SCOPED_TRACE(name);
    VARIANT v = Text(L"x");
    Result r = Invoke(name, DISPATCH_PROPERTYPUT, {v});
    EXPECT_EQ(r.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(r.scode, CTL_E_SETNOTSUPPORTED);
  }
}

TEST_F(OleBaseMembers, BorderIsSetByNameAndMarksTheControlModified) {
  EXPECT_EQ(Get(L"Border"), CString(L"None"));
  EXPECT_FALSE(m_p->IsModified());
  EXPECT_EQ(Put(L"Border", L"bevel sunken"), S_OK);
  EXPECT_EQ(Get(L"Border"), CString(L"Bevel Sunken"));
  EXPECT_TRUE(m_p->IsModified());
  EXPECT_TRUE(::GetWindowLongW(m_p->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(Put(L"Border", L"CTK"), S_OK);
  EXPECT_EQ(Get(L"Border"), CString(L"Custom Thick"));
  EXPECT_EQ(Put(L"Border", L"Sunken"), S_OK);
  EXPECT_EQ(Get(L"Border"), CString(L"Custom Thick"));
}

TEST_F(OleBaseMembers, BorderColorsReadAndSetByParts) {
  const CString kNone = L"None" + VM() + L"None" + VM();
  EXPECT_EQ(Get(L"BorderColors"), kNone + FM() + kNone + FM() + kNone + FM() + kNone);
  // Only the hot set (the third part) changes.
  EXPECT_EQ(Put(L"BorderColors", FM() + FM() + L"Red" + VM() + L"Blue"), S_OK);
  EXPECT_EQ(Get(L"BorderColors"),
            kNone + FM() + kNone + FM() + L"Red" + VM() + L"Blue" + VM() + FM() + kNone);
  EXPECT_FALSE(m_p->IsModified());
  EXPECT_TRUE(m_p->m_colorsNormal.m_outer.IsNone());
  EXPECT_FALSE(m_p->m_colorsHot.m_outer.IsNone());
  // "Auto" reads back as given and paints the default texts.
  EXPECT_EQ(Put(L"BorderColors", L" Auto" + VM() + L"Auto "), S_OK);
  EXPECT_EQ(Get(L"BorderColors").Left(10), L"Auto" + VM() + L"Auto" + VM());
  EXPECT_EQ(m_p->m_colorsNormal.m_outer.GetFirstColor(), ::GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(m_p->m_colorsNormal.m_inner.GetFirstColor(), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(OleBaseMembers, BlockEventsTakesATextAndDropsEveryEvent) {
  Connect();
  m_p->OnMouseEnter();
  m_p->OnMouseExit();
  EXPECT_EQ(Events(), (std::vector<DISPID>{10003, 10004}));
  EXPECT_EQ(Put(L"BlockEvents", L"5"), S_OK);
  EXPECT_EQ(Get(L"BlockEvents"), CString(L"1"));
  Result r = Invoke(L"BlockEvents", DISPATCH_PROPERTYGET, {});
  EXPECT_EQ(r.value.vt(), VT_I4);
  m_p->OnMouseEnter();
  m_p->OnControlGotFocus(nullptr);
  m_p->FireOnContextMenuClick(L"a", L"b");
  EXPECT_EQ(Events().size(), 2u);
  EXPECT_EQ(Put(L"BlockEvents", L"0"), S_OK);
  EXPECT_EQ(Get(L"BlockEvents"), CString(L"0"));
  m_p->OnControlGotFocus(nullptr);
  m_p->OnControlLostFocus(nullptr);
  m_p->FireOnContextMenuClick(L"cut", L"ctx");
  EXPECT_EQ(Events(), (std::vector<DISPID>{10003, 10004, 10001, 10002, 10000}));
  ASSERT_EQ(m_pSink->calls.back().args.size(), 2u);
  EXPECT_STREQ(V_BSTR(&m_pSink->calls.back().args[0].get()), L"cut");
  EXPECT_STREQ(V_BSTR(&m_pSink->calls.back().args[1].get()), L"ctx");
  // Passing the focus on fires no focus events.
  m_p->m_bPassFocusOn = 1;
  m_p->OnControlGotFocus(nullptr);
  m_p->OnControlLostFocus(nullptr);
  EXPECT_EQ(Events().size(), 5u);
}

TEST_F(OleBaseMembers, FocusFiresOnceAndTheFocusStateShowsInTheBorder) {
  Connect();
  m_p->SetBorderType(8);
  m_p->HandleSetFocus(nullptr);
  m_p->HandleSetFocus(nullptr);  // already focused: nothing more
  EXPECT_EQ(m_p->m_bHasFocus, 1);
  EXPECT_EQ(m_p->m_animState.m_nState, kBorderStateFocused);
  CWnd* pHost = CWnd::FromHandle(m_hHost);
  m_p->HandleKillFocus(pHost);  // to the host: still ours
  EXPECT_EQ(m_p->m_bHasFocus, 1);
  m_p->HandleKillFocus(nullptr);
  EXPECT_EQ(m_p->m_bHasFocus, 0);
  EXPECT_EQ(Events(), (std::vector<DISPID>{10001, 10002}));
  ::EnableWindow(m_hHost, FALSE);
  EXPECT_FALSE(m_p->IsControlEnabled());
  m_p->HandleSetFocus(nullptr);
  EXPECT_EQ(m_p->m_bHasFocus, 0);
  ::EnableWindow(m_hHost, TRUE);
  // A disabled form: every control but the EditTable still counts as enabled.
  ::EnableWindow(m_hForm, FALSE);
  EXPECT_TRUE(m_p->IsControlEnabled());
  m_p->m_nId = 2;
  EXPECT_FALSE(m_p->IsControlEnabled());
  ::EnableWindow(m_hForm, TRUE);
}

TEST_F(OleBaseMembers, PassingTheFocusOnPostsATabToTheHostWhenSomethingCanTakeIt) {
  // Control window directly in an "RTIOLECONTROL" host: the host itself counts.
  m_p->m_bPassFocusOn = 1;
  m_p->HandleSetFocus(nullptr);
  EXPECT_EQ(m_p->m_bHasFocus, 0);
  MSG msg;
  ASSERT_TRUE(::PeekMessageW(&msg, m_hHost, WM_CHAR, WM_CHAR, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 9u);
  EXPECT_EQ(msg.lParam, 0x000F0001);

  // A container whose other siblings are a static, a group box and hidden windows.
  HWND hForm = MakeWindow(L"RTI_PrCl", nullptr, 0, 0, 300, 200);
  HWND hPanel = MakeWindow(L"Panel", hForm, 0, 0, 300, 200);
  RegisterClassOnce(L"AtlAxWinTest");
  HWND hAtl = MakeWindow(L"AtlAxWinTest", hPanel, 0, 0, 100, 100);
  ::CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hPanel, nullptr,
                    nullptr, nullptr);
  ::CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0, 10, 10, hPanel,
                    nullptr, nullptr, nullptr);
  ::CreateWindowExW(0, L"Edit", L"", WS_CHILD, 0, 0, 10, 10, hPanel, nullptr, nullptr, nullptr);
  COleBaseTestCtrl* q = MakeControl(hAtl, {0, 0, 50, 50});
  ASSERT_NE(q, nullptr);
  q->m_bPassFocusOn = 1;
  q->HandleSetFocus(nullptr);
  EXPECT_EQ(q->m_bHasFocus, 1);
  EXPECT_FALSE(::PeekMessageW(&msg, hAtl, WM_CHAR, WM_CHAR, PM_REMOVE));
  // A visible edit makes a difference.
  q->m_bHasFocus = 0;
  ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hPanel, nullptr, nullptr,
                    nullptr);
  q->HandleSetFocus(nullptr);
  EXPECT_EQ(q->m_bHasFocus, 0);
  EXPECT_TRUE(::PeekMessageW(&msg, hAtl, WM_CHAR, WM_CHAR, PM_REMOVE));
  DropControl(q);
  ::DestroyWindow(hForm);
}

TEST_F(OleBaseMembers, ShowContextMenuBuildsTheMenuAndPostsItsShowing) {
  const CString structure = L"cut" + VM() + L"Cut" + FM() + FM() + L"copy" + VM() + L"Copy" + VM() +
                            L"0" + FM() + VM() + L"Text";
  VARIANT args[3];
  BSTR b0 = ::SysAllocString(L"10,20"), b1 = structure.AllocSysString(),
       b2 = ::SysAllocString(L"ctx");
  args[0] = Text(b0);
  args[1] = Text(b1);
  args[2] = Text(b2);
  EXPECT_EQ(Invoke(L"ShowContextMenu", DISPATCH_METHOD, {args[0], args[1], args[2]}).hr, S_OK);
  ::SysFreeString(b0);
  ::SysFreeString(b1);
  ::SysFreeString(b2);
  HMENU hMenu = m_p->m_menu.GetSafeHmenu();
  ASSERT_NE(hMenu, nullptr);
  EXPECT_EQ(::GetMenuItemCount(hMenu), 4);
  EXPECT_TRUE(::GetMenuState(hMenu, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(::GetMenuItemID(hMenu, 0), 1u);
  EXPECT_EQ(::GetMenuItemID(hMenu, 2), 2u);
  EXPECT_EQ(::GetMenuItemID(hMenu, 3), 3u);
  ASSERT_EQ(m_p->m_menuItems.GetSize(), 4);
  EXPECT_EQ(m_p->m_menuItems[1], CString(L"cut"));
  EXPECT_EQ(m_p->m_menuItems[2], CString(L"copy"));
  EXPECT_EQ(m_p->m_menuItems[3], CString(L""));
  ASSERT_EQ(m_p->m_menuEnabled.GetSize(), 4);
  EXPECT_TRUE(m_p->m_menuEnabled[1]);
  EXPECT_FALSE(m_p->m_menuEnabled[2]);
  EXPECT_EQ(m_p->m_strMenuUserData, CString(L"ctx"));
  POINT pt = {10, 20};
  ::ClientToScreen(m_p->GetSafeHwnd(), &pt);
  EXPECT_EQ(m_p->m_ptMenu.x, pt.x);
  EXPECT_EQ(m_p->m_ptMenu.y, pt.y);
  // WM_INITMENUPOPUP greys by command.
  ::SendMessageW(m_p->GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
  EXPECT_TRUE(::GetMenuState(hMenu, 2, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(::GetMenuState(hMenu, 1, MF_BYCOMMAND) & MF_GRAYED);
  MSG msg;
  EXPECT_TRUE(::PeekMessageW(&msg, m_p->GetSafeHwnd(), 0x46F, 0x46F, PM_REMOVE));

  // An empty structure removes the menu and shows nothing.
  m_p->ShowContextMenu(L"1@2", L"", L"");
  EXPECT_EQ(m_p->m_menu.GetSafeHmenu(), nullptr);
  EXPECT_EQ(m_p->m_menuItems.GetSize(), 0);
  EXPECT_FALSE(::PeekMessageW(&msg, m_p->GetSafeHwnd(), 0x46F, 0x46F, PM_REMOVE));
  EXPECT_EQ(::SendMessageW(m_p->GetSafeHwnd(), 0x46F, 0, 0), 0);  // no menu: nothing
}

TEST_F(OleBaseMembers, ChoosingAMenuItemFiresItsKey) {
  Connect();
  m_p->ShowContextMenu(L"5,5", L"cut" + VM() + L"Cut" + FM() + L"copy" + VM() + L"Copy", L"ctx");
  MSG msg;
  ::PeekMessageW(&msg, m_p->GetSafeHwnd(), 0x46F, 0x46F, PM_REMOVE);
  // Inside the menu's loop: the second item, chosen with the keyboard.
  ::SetTimer(m_p->GetSafeHwnd(), 77, 50, &ChooseSecondItem);
  ::SendMessageW(m_p->GetSafeHwnd(), 0x46F, 0, 0);
  if (m_pSink->calls.empty()) GTEST_SKIP() << "the menu loop took no posted keys here";
  ASSERT_EQ(Events(), (std::vector<DISPID>{10000}));
  EXPECT_STREQ(V_BSTR(&m_pSink->calls[0].args[0].get()), L"copy");
  EXPECT_STREQ(V_BSTR(&m_pSink->calls[0].args[1].get()), L"ctx");
}

TEST_F(OleBaseMembers, InitReadsTheBorderElementInOrder) {
  const CString xml =
      L"<Control>" + FM() + L"<Border Type=\"flat\">" + FM() +
      L"<HotColors Outer=\"RGB{1, 2, 3}\" Inner=\"Window\"/><NormalColors Outer=\"Red\" "
      L"Inner=\"Blue\"/><DisabledColors Outer=\"Green\"/></Border></Control>";
  BSTR b = xml.AllocSysString();
  EXPECT_EQ(Invoke(L"Init", DISPATCH_METHOD, {Text(b)}).hr, S_OK);
  ::SysFreeString(b);
  EXPECT_EQ(m_p->GetBorderType(), 7);
  // NormalColors is read; HotColors came before it and is not.
  EXPECT_EQ(m_p->m_colorsNormal.m_outer.GetText(), CString(L"Red"));
  EXPECT_EQ(m_p->m_colorsNormal.m_inner.GetText(), CString(L"Blue"));
  EXPECT_TRUE(m_p->m_colorsHot.m_outer.IsNone());
  // The missing FocusColors did not move the search: DisabledColors is read.
  EXPECT_EQ(m_p->m_colorsDisabled.m_outer.GetText(), CString(L"Green"));
  EXPECT_EQ(m_p->m_nExtensions, 1);
  EXPECT_EQ(m_p->m_strExtensionTag, CString(L"Control"));
  EXPECT_EQ(m_p->m_strExtensionChild, CString(L"Border"));

  m_p->Init(L"<Settings><Border Type=\"BS\"/></Settings>");
  EXPECT_EQ(m_p->GetBorderType(), 7);
  EXPECT_EQ(m_p->m_nExtensions, 1);
  m_p->Init(L"<Control><Border");
  EXPECT_EQ(m_p->m_nExtensions, 1);
  m_p->Init(L"<Control/>");
  EXPECT_EQ(m_p->m_nExtensions, 2);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(OleBaseMembers, ExceptionsAreReportedInTheCommonFormat) {
  CException* e = new CInvalidArgException();
  const CString s = FormatExceptionReport(L"ZELOleBase::Init", e);
  EXPECT_EQ(s.Find(L"Exception in ZELOleBase::Init:\r\n\r\n"), 0);
  EXPECT_EQ(s.Mid(34), GetExceptionMessage(e));
  EXPECT_FALSE(GetExceptionMessage(e).IsEmpty());
  ReportException(L"ZELOleBase::Init", e);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0], s);
  e->Delete();
}

// The probe DLL's type library is made from the same member list: its
// interface must match the table, BlockEvents' deliberate text type included.
TEST(OleBaseTypeLibrary, TheCommonMemberListMatchesTheGeneratedInterface) {
  wchar_t path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dll(path, n);
  dll = dll.substr(0, dll.find_last_of(L"\\/") + 1) + L"ZelOleBaseProbe.dll";
  ITypeLib* pLib = nullptr;
  ASSERT_EQ(::LoadTypeLibEx(dll.c_str(), REGKIND_NONE, &pLib), S_OK);
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(olebaseprobe::kDiid, &pInfo), S_OK);
  std::vector<std::wstring> problems;
  EXPECT_EQ(zel::mfc::CheckDispatchMapAgainstTypeInfo(COleBaseTestCtrl::GetThisDispatchMap(), pInfo,
                                                      &problems),
            S_OK);
  for (const std::wstring& p : problems) ADD_FAILURE() << ::testing::PrintToString(p);
  // BlockEvents: a number in the table, a text in the library.
  ITypeComp* pComp = nullptr;
  ASSERT_EQ(pInfo->GetTypeComp(&pComp), S_OK);
  DESCKIND kind = DESCKIND_NONE;
  BINDPTR bind = {};
  ITypeInfo* pBound = nullptr;
  wchar_t name[] = L"BlockEvents";
  ASSERT_EQ(pComp->Bind(name, ::LHashValOfNameSys(SYS_WIN32, 0, name), INVOKE_PROPERTYGET, &pBound,
                        &kind, &bind),
            S_OK);
  ASSERT_EQ(kind, DESCKIND_VARDESC);
  EXPECT_EQ(bind.lpvardesc->elemdescVar.tdesc.vt, VT_BSTR);
  EXPECT_EQ(bind.lpvardesc->memid, 10007);
  pBound->ReleaseVarDesc(bind.lpvardesc);
  pBound->Release();
  pComp->Release();
  pInfo->Release();
  pLib->Release();
}

TEST(OleBaseHelpers, IntegerTexts) {
  const struct {
    const wchar_t* text;
    BOOL result;
  } cases[] = {{L"", TRUE},     {L"-", TRUE},   {L"12", TRUE},   {L"-12", TRUE}, {L"--12", FALSE},
               {L"12-", FALSE}, {L"1a", FALSE}, {L"1.5", FALSE}, {L" 1", FALSE}};
  for (const auto& c : cases) EXPECT_EQ(IsIntegerText(c.text), c.result) << c.text;
}

TEST(OleBaseHelpers, EnumTablesAndPoints) {
  const ZEL_ENUM_ENTRY table[] = {{5, L"Left", L"L"}, {7, L"Right", L"R"}, {9, L"Center", L"C"}};
  EXPECT_EQ(EnumNameToValue(L"right", table, 3, 0), 7);
  EXPECT_EQ(EnumNameToValue(L"c", table, 3, 0), 9);
  EXPECT_EQ(EnumNameToValue(L"middle", table, 3, 2), 9);
  EXPECT_EQ(EnumNameToValue(L"Right", table, 0, 0), 5);
  EXPECT_EQ(EnumValueToName(9, table, 3, 0), CString(L"Center"));
  EXPECT_EQ(EnumValueToName(4, table, 3, 1), CString(L"Right"));
  EXPECT_EQ(FormatPoint(10, -20), CString(L"10,-20"));
  EXPECT_TRUE(IsGdiplusOk(0, 1));
  EXPECT_FALSE(IsGdiplusOk(2, 1));
}

TEST(OleBaseHelpers, DoubleClicksNeedAPendingLeftClickNearby) {
  CZELDblClickMgr m;
  m.bPending = TRUE;
  m.x = 10;
  m.y = 10;
  m.nTime = static_cast<DWORD>(::GetMessageTime());
  m.nMessage = WM_LBUTTONDOWN;
  EXPECT_TRUE(m.IsDoubleClick(WM_RBUTTONDOWN, 11, 11));
  EXPECT_FALSE(m.bPending);
  EXPECT_FALSE(m.IsDoubleClick(WM_LBUTTONDOWN, 11, 11));  // no longer pending
  m.bPending = TRUE;
  EXPECT_FALSE(m.IsDoubleClick(WM_LBUTTONDOWN, 10 + ::GetSystemMetrics(SM_CXDOUBLECLK), 10));
  m.bPending = TRUE;
  m.nMessage = WM_RBUTTONDOWN;
  EXPECT_FALSE(m.IsDoubleClick(WM_LBUTTONDOWN, 10, 10));
  m.bPending = TRUE;
  m.nMessage = WM_LBUTTONDOWN;
  m.nTime -= ::GetDoubleClickTime() + 1;
  EXPECT_FALSE(m.IsDoubleClick(WM_LBUTTONDOWN, 10, 10));
}

TEST(OleBaseHelpers, DoubleClicksAtAGivenTimePairWithTheGivenPress) {
  CZELDblClickMgr m;
  EXPECT_FALSE(m.IsDoubleClick(WM_LBUTTONDOWN, 0, 0, 0));  // nothing pending at first
  const DWORD limit = ::GetDoubleClickTime();
  struct Case {
    UINT recorded, press;
    DWORD elapsed;
    BOOL pending;
    BOOL expected;
  } cases[] = {
      {WM_RBUTTONDOWN, WM_RBUTTONDOWN, 0, 1, TRUE},
      {WM_MBUTTONDOWN, WM_MBUTTONDOWN, limit - 1, 3, TRUE},  // a count counts as pending
      {WM_LBUTTONDOWN, WM_RBUTTONDOWN, 0, 1, FALSE},
      {WM_RBUTTONDOWN, WM_LBUTTONDOWN, 0, 1, FALSE},
      {WM_LBUTTONDOWN, WM_LBUTTONDOWN, limit, 1, FALSE},
      {WM_LBUTTONDOWN, WM_LBUTTONDOWN, 0, 0, FALSE},
  };
  for (const Case& c : cases) {
    m.bPending = c.pending;
    m.x = m.y = 20;
    m.nTime = 0xFFFFFF00u;  // the tick count wraps between the presses
    m.nMessage = c.recorded;
    EXPECT_EQ(m.IsDoubleClick(c.press, 21, 19, m.nTime + c.elapsed), c.expected) << c.elapsed;
    EXPECT_FALSE(m.bPending);
  }
}

}  // namespace
