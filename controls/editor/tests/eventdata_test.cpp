// The window and event data without a window: the host's event tables, the
// window names, the window description's members, the events read from a
// registered control's type library, classes that are not to be started,
// and mutated host texts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorEventData.h"
#include "controls/editor/ZELWordList.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/TempDir.h"

namespace {

std::wstring W(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

std::vector<std::wstring> Events(LPCWSTR lpszType) {
  std::vector<std::wstring> out;
  const CZELWordList* pList = g_mapEventLists.GetValue(lpszType);
  if (pList == nullptr) return out;
  for (int i = 0; i < pList->GetCount(); ++i) out.push_back(W(pList->GetAt(i)));
  return out;
}

// The tables and the window names are the process's: each test starts empty.
class EventData : public ::testing::Test {
 protected:
  void SetUp() override {
    ::CoInitialize(nullptr);
    SetEventData(L"");
  }
  void TearDown() override {
    SetEventData(L"");
    ::CoUninitialize();
  }
  std::wstring Fm() const { return std::wstring(1, g_chFM); }
  std::wstring Vm() const { return std::wstring(1, g_chVM); }
  std::wstring Svm() const { return std::wstring(1, g_chSVM); }
};

TEST_F(EventData, RecordsGiveEachTypeItsEventsAndNormalisedParameterLists) {
  const std::wstring text = L"BUTTON" + Vm() + L"CLICK" + Svm() + L"GOTFOCUS" + Svm() + L"CHANGED" +
                            Vm() + L"Ctrl,Value" + Svm() + L" Ctrl , Prev Focus " + Fm() + L"MENU" +
                            Vm() + L"SELECT" + Fm() + L"EDITLINE";
  SetEventData(text.c_str());
  EXPECT_EQ(Events(L"button"), (std::vector<std::wstring>{L"CHANGED", L"CLICK", L"GOTFOCUS"}));
  EXPECT_EQ(Events(L"MENU"), (std::vector<std::wstring>{L"SELECT"}));
  EXPECT_TRUE(g_mapEventLists.Exists(L"EDITLINE"));
  EXPECT_FALSE(g_mapEventLists.Exists(L"COMBOBOX"));
  struct Case {
    const wchar_t* type;
    const wchar_t* event;
    const wchar_t* signature;
  } cases[] = {
      {L"BUTTON", L"CLICK", L"(Ctrl, Value)"},
      {L"Button", L"gotfocus", L"(Ctrl, PrevFocus)"},
      {L"BUTTON", L"CHANGED", L"()"},  // value 2 is shorter than value 1
      {L"MENU", L"SELECT", L"()"},
      {L"BUTTON", L"SELECT", L"()"},  // another type's event
      {L"NONE", L"CLICK", L"()"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(W(GetEventSignature(c.type, c.event)), c.signature) << c.type << L"*" << c.event;
}

TEST_F(EventData, ASecondCallLeavesOnlyItsOwnTypes) {
  SetEventData((L"BUTTON" + Vm() + L"CLICK" + Vm() + L"Ctrl").c_str());
  LoadControlEvents(L"OLECONTROL.ZelTest.NotRegistered.1");
  ASSERT_TRUE(g_mapEventLists.Exists(L"OLECONTROL.ZelTest.NotRegistered.1"));
  SetEventData((L"LISTBOX" + Vm() + L"DBLCLK" + Vm() + L"Ctrl,Item").c_str());
  EXPECT_FALSE(g_mapEventLists.Exists(L"BUTTON"));
  EXPECT_FALSE(g_mapEventLists.Exists(L"OLECONTROL.ZelTest.NotRegistered.1"));
  EXPECT_EQ(W(GetEventSignature(L"BUTTON", L"CLICK")), L"()");
  EXPECT_EQ(W(GetEventSignature(L"LISTBOX", L"DBLCLK")), L"(Ctrl, Item)");
}

TEST_F(EventData, AnUnregisteredProgIdLeavesAnEmptyListThatIsKept) {
  const wchar_t* type = L"OLECONTROL.ZelTest.NotRegistered.1";
  LoadControlEvents(type);
  CZELWordList* pList = g_mapEventLists.GetValue(type);
  ASSERT_NE(pList, nullptr);
  EXPECT_EQ(pList->GetCount(), 0);
  // Completion asks only while the type has no entry: the entry is the mark.
  EXPECT_TRUE(g_mapEventLists.Exists(L"olecontrol.zeltest.notregistered.1"));
}

// A control registered from the built library, read through its type library.
class RegisteredEvents : public EventData {
 protected:
  static void SetUpTestSuite() { s_registered = zel::testing::Regsvr32(L"ZelControls.dll") == 0; }
  void SetUp() override {
    ASSERT_TRUE(s_registered) << "regsvr32 of ZelControls.dll failed";
    EventData::SetUp();
  }
  void TearDown() override {
    EventData::TearDown();
    for (const std::wstring& key : m_keys) ::RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  }
  // A class of its own: ProgID and CLSID keys, removed after the test.
  void RegisterClass(const wchar_t* progId, const wchar_t* clsid,
                     std::initializer_list<std::pair<std::wstring, std::wstring>> subkeys) {
    m_keys.push_back(progId);
    m_keys.push_back(std::wstring(L"CLSID\\") + clsid);
    SetText(std::wstring(progId) + L"\\CLSID", clsid);
    for (const auto& s : subkeys)
      SetText(std::wstring(L"CLSID\\") + clsid + L"\\" + s.first, s.second);
  }
  static void SetText(const std::wstring& key, const std::wstring& value) {
    HKEY h = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                nullptr, &h, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExW(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(h);
  }
  static std::wstring ClassesText(const std::wstring& key) {
    wchar_t buf[256] = {};
    DWORD cb = sizeof(buf);
    ::RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buf, &cb);
    return buf;
  }

  static inline bool s_registered = false;
  std::vector<std::wstring> m_keys;
};

TEST_F(RegisteredEvents, TheHyperLinksEventsComeWithTheirParameterNames) {
  const wchar_t* type = L"OLECONTROL.ZEL.HyperLink.1";
  LoadControlEvents(type);
  // Its own event and the common ones of every control.
  EXPECT_EQ(Events(type),
            (std::vector<std::wstring>{L"OnClick", L"OnContextMenuClick", L"OnGotFocus",
                                       L"OnLostFocus", L"OnMouseEnter", L"OnMouseExit"}));
  EXPECT_EQ(W(GetEventSignature(type, L"ONCLICK")), L"(Point, Button, Shift, Ctrl)");
  EXPECT_EQ(W(GetEventSignature(type, L"OnContextMenuClick")), L"(Item, UserData)");
  // The Editor's own events, the stock ones among them, in name order.
  LoadControlEvents(L"OLECONTROL.ZEL.Editor.1");
  const std::vector<std::wstring> editor = Events(L"OLECONTROL.ZEL.Editor.1");
  EXPECT_GE(editor.size(), 17u);
  EXPECT_EQ(W(GetEventSignature(L"OLECONTROL.ZEL.Editor.1", L"SelectionChanged")),
            L"(Start, End, Text)");
  EXPECT_EQ(W(GetEventSignature(L"OLECONTROL.ZEL.Editor.1", L"OnEscape")), L"()");
}

TEST_F(RegisteredEvents, ClassesThatWouldStartAServerAreNeverStarted) {
  zel::testing::TempDir dir;
  const std::wstring marker = dir / L"started.txt";
  const std::wstring server =
      L"\"" + zel::testing::SystemFile(L"cmd.exe") + L"\" /c echo started > \"" + marker + L"\"";
  const std::wstring libid =
      ClassesText(L"CLSID\\" + ClassesText(L"ZEL.HyperLink.1\\CLSID") + L"\\TypeLib");
  ASSERT_FALSE(libid.empty());
  // A local server alone; and one naming a library that does not hold it.
  RegisterClass(L"ZelTest.LocalOnly.1", L"{6C1F0B52-3E0A-4D9B-9C61-2D8E3F4A5B01}",
                {{L"LocalServer32", server}});
  RegisterClass(L"ZelTest.LocalWithLibrary.1", L"{6C1F0B52-3E0A-4D9B-9C61-2D8E3F4A5B02}",
                {{L"LocalServer32", server}, {L"TypeLib", libid}});
  for (const wchar_t* type :
       {L"OLECONTROL.ZelTest.LocalOnly.1", L"OLECONTROL.ZelTest.LocalWithLibrary.1"}) {
    LoadControlEvents(type);
    ASSERT_TRUE(g_mapEventLists.Exists(type)) << type;
    EXPECT_TRUE(Events(type).empty()) << type;
  }
  ::Sleep(300);
  EXPECT_FALSE(dir.Exists(L"started.txt"));
}

// A type library made here for a class that only a local server provides:
// an event interface with an event, a hidden event and a property.
class LibraryOnlyClass : public RegisteredEvents {
 protected:
  static constexpr GUID kLibid = {
      0x6c1f0b52, 0x3e0a, 0x4d9b, {0x9c, 0x61, 0x2d, 0x8e, 0x3f, 0x4a, 0x5b, 0x10}};
  static constexpr GUID kEvents = {
      0x6c1f0b52, 0x3e0a, 0x4d9b, {0x9c, 0x61, 0x2d, 0x8e, 0x3f, 0x4a, 0x5b, 0x11}};
  static constexpr GUID kClass = {
      0x6c1f0b52, 0x3e0a, 0x4d9b, {0x9c, 0x61, 0x2d, 0x8e, 0x3f, 0x4a, 0x5b, 0x12}};

  void TearDown() override {
    if (m_bLibraryRegistered) ::UnRegisterTypeLib(kLibid, 1, 0, LOCALE_NEUTRAL, SYS_WIN64);
    RegisteredEvents::TearDown();
  }
  static void AddEvent(ICreateTypeInfo* pInfo, UINT index, MEMBERID memid, INVOKEKIND kind,
                       WORD wFlags, std::vector<const wchar_t*> names) {
    std::vector<ELEMDESC> params(names.size() - (kind == INVOKE_PROPERTYGET ? names.size() : 1));
    for (ELEMDESC& p : params) p.tdesc.vt = VT_BSTR;
    FUNCDESC desc = {};
    desc.memid = memid;
    desc.funckind = FUNC_DISPATCH;
    desc.invkind = kind;
    desc.callconv = CC_STDCALL;
    desc.cParams = static_cast<SHORT>(params.size());
    desc.lprgelemdescParam = params.empty() ? nullptr : params.data();
    desc.elemdescFunc.tdesc.vt = kind == INVOKE_PROPERTYGET ? VT_BSTR : VT_VOID;
    desc.wFuncFlags = wFlags;
    ASSERT_EQ(pInfo->AddFuncDesc(index, &desc), S_OK);
    ASSERT_EQ(pInfo->SetFuncAndParamNames(
                  index, const_cast<LPOLESTR*>(names.data()),
                  static_cast<UINT>(kind == INVOKE_PROPERTYGET ? 1 : names.size())),
              S_OK);
  }
  void MakeLibrary(const std::wstring& path) {
    ICreateTypeLib2* pLib = nullptr;
#ifdef _WIN64
    constexpr SYSKIND kSys = SYS_WIN64;
#else
    constexpr SYSKIND kSys = SYS_WIN32;
#endif
    ASSERT_EQ(::CreateTypeLib2(kSys, path.c_str(), &pLib), S_OK);
    pLib->SetGuid(kLibid);
    pLib->SetVersion(1, 0);
    pLib->SetName(const_cast<LPOLESTR>(L"ZelTestLibrary"));
    ITypeLib* pStd = nullptr;
    ITypeInfo* pDispatch = nullptr;
    ASSERT_EQ(::LoadTypeLib(L"stdole2.tlb", &pStd), S_OK);
    ASSERT_EQ(pStd->GetTypeInfoOfGuid(IID_IDispatch, &pDispatch), S_OK);
    ICreateTypeInfo* pEvents = nullptr;
    ASSERT_EQ(pLib->CreateTypeInfo(const_cast<LPOLESTR>(L"_DTestEvents"), TKIND_DISPATCH, &pEvents),
              S_OK);
    pEvents->SetGuid(kEvents);
    HREFTYPE hRef = 0;
    ASSERT_EQ(pEvents->AddRefTypeInfo(pDispatch, &hRef), S_OK);
    ASSERT_EQ(pEvents->AddImplType(0, hRef), S_OK);
    AddEvent(pEvents, 0, 1, INVOKE_FUNC, 0, {L"Changed", L"Item", L"Count"});
    AddEvent(pEvents, 1, 2, INVOKE_FUNC, FUNCFLAG_FNONBROWSABLE, {L"Hidden", L"Why"});
    AddEvent(pEvents, 2, 3, INVOKE_PROPERTYGET, 0, {L"State"});
    AddEvent(pEvents, 3, 4, INVOKE_FUNC, 0, {L"Closed"});
    ASSERT_EQ(pEvents->LayOut(), S_OK);
    ITypeInfo* pEventsInfo = nullptr;
    pEvents->QueryInterface(IID_ITypeInfo, reinterpret_cast<void**>(&pEventsInfo));
    ICreateTypeInfo* pClass = nullptr;
    ASSERT_EQ(pLib->CreateTypeInfo(const_cast<LPOLESTR>(L"TestClass"), TKIND_COCLASS, &pClass),
              S_OK);
    pClass->SetGuid(kClass);
    ASSERT_EQ(pClass->AddRefTypeInfo(pEventsInfo, &hRef), S_OK);
    ASSERT_EQ(pClass->AddImplType(0, hRef), S_OK);
    ASSERT_EQ(pClass->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE), S_OK);
    ASSERT_EQ(pClass->LayOut(), S_OK);
    ASSERT_EQ(pLib->SaveAllChanges(), S_OK);
    pClass->Release();
    pEventsInfo->Release();
    pEvents->Release();
    pDispatch->Release();
    pStd->Release();
    pLib->Release();
    ITypeLib* pLoaded = nullptr;
    ASSERT_EQ(::LoadTypeLibEx(path.c_str(), REGKIND_NONE, &pLoaded), S_OK);
    const HRESULT hr = ::RegisterTypeLib(pLoaded, const_cast<LPOLESTR>(path.c_str()), nullptr);
    pLoaded->Release();
    ASSERT_EQ(hr, S_OK);
    m_bLibraryRegistered = true;
  }

  bool m_bLibraryRegistered = false;
};

TEST_F(LibraryOnlyClass, TheEventsComeFromTheLibraryWithoutStartingTheServer) {
  zel::testing::TempDir dir;
  MakeLibrary(dir / L"test.tlb");
  if (HasFatalFailure()) return;
  const std::wstring server = L"\"" + zel::testing::SystemFile(L"cmd.exe") +
                              L"\" /c echo started > \"" + (dir / L"started.txt") + L"\"";
  wchar_t clsid[40], libid[40];
  ::StringFromGUID2(kClass, clsid, 40);
  ::StringFromGUID2(kLibid, libid, 40);
  RegisterClass(L"ZelTest.LibraryOnly.1", clsid,
                {{L"LocalServer32", server}, {L"TypeLib", libid}, {L"Version", L"1.0"}});
  const wchar_t* type = L"OLECONTROL.ZelTest.LibraryOnly.1";
  LoadControlEvents(type);
  EXPECT_EQ(Events(type), (std::vector<std::wstring>{L"Changed", L"Closed"}));
  EXPECT_EQ(W(GetEventSignature(type, L"changed")), L"(Item, Count)");
  EXPECT_EQ(W(GetEventSignature(type, L"Closed")), L"()");
  EXPECT_FALSE(g_mapEventSignatures.Exists(CString(type) + L"*Hidden"));
  EXPECT_FALSE(g_mapEventSignatures.Exists(CString(type) + L"*State"));
  // Without the class's version the highest registered one is read.
  ::RegDeleteTreeW(HKEY_CLASSES_ROOT, (std::wstring(L"CLSID\\") + clsid + L"\\Version").c_str());
  SetEventData(L"");
  LoadControlEvents(type);
  EXPECT_EQ(Events(type), (std::vector<std::wstring>{L"Changed", L"Closed"}));
  ::Sleep(300);
  EXPECT_FALSE(dir.Exists(L"started.txt"));
}

TEST(WindowData, TheMembersKeepWhatTheyAreGivenAndGiveNothingBack) {
  CZELEditorCtrl* pCtrl = new CZELEditorCtrl;
  pCtrl->SetWindows(L"ZT_A|ZT_B");
  pCtrl->SetWindows(L"ZT_C");
  pCtrl->AddWindow(L"zt_b");
  std::vector<std::wstring> names;
  for (int i = 0; i < g_windowWords.GetCount(); ++i)
    if (g_windowWords.GetAt(i).Left(3).CompareNoCase(L"ZT_") == 0)
      names.push_back(W(g_windowWords.GetAt(i)));
  EXPECT_EQ(names, (std::vector<std::wstring>{L"ZT_A", L"zt_b", L"ZT_C"}));

  const std::wstring fm(1, g_chFM), vm(1, g_chVM);
  pCtrl->SetWindowData((L"MY_FORM" + fm + L"BUTTON_1" + vm + vm + L"PUSHBUTTON").c_str());
  struct Getter {
    const char* name;
    BSTR (CZELEditorCtrl::*get)();
  } getters[] = {{"WindowData", &CZELEditorCtrl::GetWindowData},
                 {"EventData", &CZELEditorCtrl::GetEventData},
                 {"Windows", &CZELEditorCtrl::GetWindows}};
  for (const Getter& g : getters) {
    BSTR b = (pCtrl->*g.get)();
    EXPECT_EQ(::SysStringLen(b), 0u) << g.name;
    ::SysFreeString(b);
  }
  BSTR current = pCtrl->GetCurrentWindow();
  EXPECT_STREQ(current, L"MY_FORM");
  ::SysFreeString(current);
  pCtrl->SetWindowData(L"");
  current = pCtrl->GetCurrentWindow();
  EXPECT_EQ(::SysStringLen(current), 0u);
  ::SysFreeString(current);
  pCtrl->ExternalRelease();
}

TEST(EventDataRobustness, MutatedTextsKeepTheTablesConsistent) {
  const std::wstring fm(1, g_chFM), vm(1, g_chVM), svm(1, g_chSVM);
  zel::testing::FuzzOptions options;
  options.count = 3000;
  zel::testing::FuzzText(
      {L"BUTTON" + vm + L"CLICK" + svm + L"GOTFOCUS" + vm + L"Ctrl,Value" + svm + L"Ctrl" + fm +
       L"MENU" + vm + L"SELECT"},
      [&](const std::wstring& text) -> std::string {
        SetEventData(text.c_str());
        CStringArray records;
        SplitString(CString(text.c_str()), g_chFM, records);
        for (INT_PTR r = 0; r < records.GetSize(); ++r) {
          CStringArray values;
          SplitString(records[r], g_chVM, values);
          const CString type = values.GetSize() > 0 ? values[0] : CString();
          if (g_mapEventLists.GetValue(type) == nullptr) return "a record's type has no list";
        }
        // Every list's events have a bracketed parameter text without blanks
        // other than those after commas.
        CStringArray keys;
        for (POSITION pos = g_mapEventSignatures.GetStartPosition(); pos != nullptr;) {
          CString key, value;
          g_mapEventSignatures.GetNextAssoc(pos, key, value);
          if (value.GetLength() < 2 || value[0] != L'(' || value[value.GetLength() - 1] != L')')
            return "a signature is not bracketed";
          CString inner = value.Mid(1, value.GetLength() - 2);
          inner.Replace(L", ", L",");
          if (inner.Find(L' ') >= 0) return "a blank is left in a signature";
        }
        return std::string();
      },
      options);
  SetEventData(L"");
}

TEST(WindowDataRobustness, MutatedDescriptionsLoadAndNameTheirWindow) {
  const std::wstring fm(1, g_chFM), vm(1, g_chVM), svm(1, g_chSVM), rm(1, g_chRM);
  zel::testing::FuzzOptions options;
  options.count = 3000;
  CZELEditorCtrl* pCtrl = new CZELEditorCtrl;
  zel::testing::FuzzText(
      {L"MY_FORM" + vm + L"x" + fm + L"BUTTON_1" + vm + vm + L"PUSHBUTTON" + fm + L"MENU" + vm +
           vm + L"MENU" + vm + vm + L"ITEM" + svm + svm + L"FILE" + rm + L"OTHER",
       L"ZT_W"},
      [&](const std::wstring& text) -> std::string {
        pCtrl->SetWindowData(text.c_str());
        BSTR current = pCtrl->GetCurrentWindow();
        const std::wstring name(current, ::SysStringLen(current));
        ::SysFreeString(current);
        if (name.find_first_of(fm + vm + rm) != std::wstring::npos)
          return "the window name holds a delimiter";
        BSTR data = pCtrl->GetWindowData();
        const bool empty = ::SysStringLen(data) == 0;
        ::SysFreeString(data);
        return empty ? std::string() : "WindowData gave text back";
      },
      options);
  pCtrl->ExternalRelease();
}

}  // namespace
