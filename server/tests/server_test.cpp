// ZelControls.dll as a COM server: registration and unregistration, class
// creation by ProgID, unloading, the registered type library, the editor
// component's window classes, and a script host driving "ZEL.ControlInfo".
#include <gtest/gtest.h>

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <map>
#include <string>
#include <vector>

#include "ZelControlsIds.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/ProcessRunner.h"
#include "zel/testing/Registry.h"

namespace {

using zel::testing::RunProcess;
using zel::testing::WithoutCarriageReturns;

const GUID kLibId = LIBID_ZelControlsLib;
const CLSID kClsidControlInfo = CLSID_ZELControlInfo;
const IID kIidControlInfo = DIID_IZELControlInfo;

using EntryFn = HRESULT(STDAPICALLTYPE*)();

std::wstring DllPath() { return zel::testing::BesideTest(L"") + L"ZelControls.dll"; }

std::wstring GuidText(REFGUID guid) {
  wchar_t text[39];
  ::StringFromGUID2(guid, text, 39);
  return text;
}

bool KeyExists(HKEY hRoot, const std::wstring& path) {
  return zel::testing::RegistryKeyExists(hRoot, path);
}

std::wstring ReadString(HKEY hRoot, const std::wstring& path, const wchar_t* name,
                        DWORD* pcbData = nullptr, DWORD* pType = nullptr) {
  return zel::testing::RegistryString(hRoot, path, name, pType, pcbData).value_or(L"<missing>");
}

// The coclasses of the library's embedded type library, with their default
// interface.
struct CoClass {
  CLSID clsid;
  IID defaultInterface;
  std::wstring name;
};

std::vector<CoClass> CoClassesOf(ITypeLib* pLib) {
  std::vector<CoClass> result;
  for (UINT i = 0; i < pLib->GetTypeInfoCount(); ++i) {
    TYPEKIND kind;
    if (FAILED(pLib->GetTypeInfoType(i, &kind)) || kind != TKIND_COCLASS) continue;
    ITypeInfo* pInfo = nullptr;
    if (FAILED(pLib->GetTypeInfo(i, &pInfo))) continue;
    CoClass c{};
    TYPEATTR* pAttr = nullptr;
    pInfo->GetTypeAttr(&pAttr);
    c.clsid = pAttr->guid;
    for (WORD j = 0; j < pAttr->cImplTypes; ++j) {
      INT flags = 0;
      pInfo->GetImplTypeFlags(j, &flags);
      if ((flags & IMPLTYPEFLAG_FDEFAULT) && !(flags & IMPLTYPEFLAG_FSOURCE)) {
        HREFTYPE ref;
        ITypeInfo* pRef = nullptr;
        if (SUCCEEDED(pInfo->GetRefTypeOfImplType(j, &ref)) &&
            SUCCEEDED(pInfo->GetRefTypeInfo(ref, &pRef))) {
          TYPEATTR* pRefAttr = nullptr;
          pRef->GetTypeAttr(&pRefAttr);
          c.defaultInterface = pRefAttr->guid;
          pRef->ReleaseTypeAttr(pRefAttr);
          pRef->Release();
        }
      }
    }
    pInfo->ReleaseTypeAttr(pAttr);
    BSTR name = nullptr;
    pInfo->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    c.name = name ? name : L"";
    ::SysFreeString(name);
    pInfo->Release();
    result.push_back(c);
  }
  return result;
}

class ComServer : public testing::Test {
 protected:
  void SetUp() override {
    m_hDll = ::LoadLibraryW(DllPath().c_str());
    ASSERT_NE(m_hDll, nullptr);
    m_register = Entry("DllRegisterServer");
    m_unregister = Entry("DllUnregisterServer");
    m_canUnload = Entry("DllCanUnloadNow");
    ASSERT_TRUE(m_register && m_unregister && m_canUnload);
  }
  void TearDown() override {
    if (m_hDll) ::FreeLibrary(m_hDll);
    ::CoFreeUnusedLibrariesEx(0, 0);
  }
  EntryFn Entry(const char* name) {
    return reinterpret_cast<EntryFn>(reinterpret_cast<void*>(::GetProcAddress(m_hDll, name)));
  }
  // Everything registration writes for the library's classes and library.
  std::map<std::wstring, std::wstring> RegisteredState() {
    std::map<std::wstring, std::wstring> state;
    ITypeLib* pLib = nullptr;
    if (SUCCEEDED(::LoadTypeLibEx(DllPath().c_str(), REGKIND_NONE, &pLib))) {
      for (const CoClass& c : CoClassesOf(pLib)) {
        state.merge(zel::testing::SnapshotRegistry(HKEY_CLASSES_ROOT, L"CLSID\\" + GuidText(c.clsid)));
        const std::wstring progId =
            ReadString(HKEY_CLASSES_ROOT, L"CLSID\\" + GuidText(c.clsid) + L"\\ProgID", nullptr);
        state.merge(zel::testing::SnapshotRegistry(HKEY_CLASSES_ROOT, progId));
      }
      pLib->Release();
    }
    state.merge(zel::testing::SnapshotRegistry(HKEY_CLASSES_ROOT, L"TypeLib\\" + GuidText(kLibId)));
    state.merge(zel::testing::SnapshotRegistry(HKEY_CURRENT_USER, L"Software\\ZEL"));
    return state;
  }

  HMODULE m_hDll = nullptr;
  EntryFn m_register = nullptr;
  EntryFn m_unregister = nullptr;
  EntryFn m_canUnload = nullptr;
};

TEST_F(ComServer, RegisteringTwiceLeavesOneSetOfEntries) {
  ASSERT_EQ(m_register(), S_OK);
  const auto first = RegisteredState();
  ASSERT_EQ(m_register(), S_OK);
  EXPECT_EQ(RegisteredState(), first);

  const std::wstring key = L"CLSID\\" + GuidText(kClsidControlInfo);
  EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", nullptr), DllPath());
  EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", L"ThreadingModel"),
            L"Apartment");
  EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key + L"\\ProgID", nullptr), L"ZEL.ControlInfo");
  EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, L"ZEL.ControlInfo\\CLSID", nullptr),
            GuidText(kClsidControlInfo));

  // The per-user value: the full path with its terminating zero.
  DWORD cb = 0, type = 0;
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, L"Software\\ZEL", L"ZEL Controls", &cb, &type),
            DllPath());
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(cb, (DllPath().size() + 1) * sizeof(wchar_t));
}

TEST_F(ComServer, UnregisteringRemovesTheValueButKeepsTheKey) {
  ASSERT_EQ(m_register(), S_OK);
  ASSERT_EQ(m_unregister(), S_OK);
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, L"Software\\ZEL"));
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, L"Software\\ZEL", L"ZEL Controls"), L"<missing>");
  EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, L"CLSID\\" + GuidText(kClsidControlInfo)));
  EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, L"ZEL.ControlInfo"));
  ITypeLib* pLib = nullptr;
  EXPECT_TRUE(FAILED(::LoadRegTypeLib(kLibId, 1, 0, 0x0409, &pLib)));
  EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, L"TypeLib\\" + GuidText(kLibId) + L"\\1.0"));
  if (pLib) pLib->Release();
  CLSID clsid{};
  EXPECT_TRUE(FAILED(::CLSIDFromProgID(L"ZEL.ControlInfo", &clsid)));
  // Nothing left to remove is no failure.
  EXPECT_EQ(m_unregister(), S_OK);
  ASSERT_EQ(m_register(), S_OK);
}

TEST_F(ComServer, EveryRegisteredProgIdCreatesAnObjectOfItsClass) {
  ASSERT_EQ(m_register(), S_OK);
  ITypeLib* pLib = nullptr;
  ASSERT_EQ(::LoadTypeLibEx(DllPath().c_str(), REGKIND_NONE, &pLib), S_OK);
  const auto coclasses = CoClassesOf(pLib);
  pLib->Release();
  bool bControlInfo = false;
  for (const CoClass& c : coclasses) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    bControlInfo |= IsEqualCLSID(c.clsid, kClsidControlInfo) != FALSE;
    const std::wstring progId =
        ReadString(HKEY_CLASSES_ROOT, L"CLSID\\" + GuidText(c.clsid) + L"\\ProgID", nullptr);
    ASSERT_NE(progId, L"<missing>");
    CLSID clsid{};
    ASSERT_EQ(::CLSIDFromProgID(progId.c_str(), &clsid), S_OK);
    EXPECT_TRUE(IsEqualCLSID(clsid, c.clsid));
    IDispatch* pDisp = nullptr;
    ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                 reinterpret_cast<void**>(&pDisp)),
              S_OK);
    ITypeInfo* pInfo = nullptr;
    ASSERT_EQ(pDisp->GetTypeInfo(0, 0, &pInfo), S_OK);
    TYPEATTR* pAttr = nullptr;
    pInfo->GetTypeAttr(&pAttr);
    EXPECT_TRUE(IsEqualIID(pAttr->guid, c.defaultInterface));
    pInfo->ReleaseTypeAttr(pAttr);
    pInfo->Release();
    pDisp->Release();
  }
  EXPECT_TRUE(bControlInfo);
}

// A control's registration names resources of the library: the toolbox
// bitmap ("<path>, <id>") and the type name, which is the coclass's help text.
TEST_F(ComServer, EveryControlsToolboxBitmapAndTypeNameAreInTheLibrary) {
  ASSERT_EQ(m_register(), S_OK);
  ITypeLib* pLib = nullptr;
  ASSERT_EQ(::LoadTypeLibEx(DllPath().c_str(), REGKIND_NONE, &pLib), S_OK);
  const auto coclasses = CoClassesOf(pLib);
  HMODULE hLib = ::LoadLibraryExW(DllPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(hLib, nullptr);
  int nControls = 0;
  for (const CoClass& c : coclasses) {
    const std::wstring key = L"CLSID\\" + GuidText(c.clsid);
    if (!KeyExists(HKEY_CLASSES_ROOT, key + L"\\Control")) continue;  // an automation object
    SCOPED_TRACE(testing::PrintToString(c.name));
    ++nControls;
    const std::wstring toolbox = ReadString(HKEY_CLASSES_ROOT, key + L"\\ToolboxBitmap32", nullptr);
    const size_t comma = toolbox.rfind(L',');
    ASSERT_NE(comma, std::wstring::npos) << testing::PrintToString(toolbox);
    EXPECT_EQ(lstrcmpiW(toolbox.substr(0, comma).c_str(), DllPath().c_str()), 0);
    const int nId = _wtoi(toolbox.substr(comma + 1).c_str());
    HBITMAP hBmp = static_cast<HBITMAP>(
        ::LoadImageW(hLib, MAKEINTRESOURCEW(nId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(hBmp, nullptr) << "no bitmap " << nId;
    BITMAP bm = {};
    ::GetObjectW(hBmp, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(bm.bmHeight, 15);
    ::DeleteObject(hBmp);

    ITypeInfo* pClass = nullptr;
    ASSERT_EQ(pLib->GetTypeInfoOfGuid(c.clsid, &pClass), S_OK);
    BSTR doc = nullptr;
    pClass->GetDocumentation(MEMBERID_NIL, nullptr, &doc, nullptr, nullptr);
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, key, nullptr), std::wstring(doc ? doc : L""));
    ::SysFreeString(doc);
    pClass->Release();
  }
  ::FreeLibrary(hLib);
  pLib->Release();
  EXPECT_GE(nControls, 3);
}

// Every class registered under the library's path is a coclass of its type
// library (a factory without one would be missed above).
TEST_F(ComServer, EveryClassRegisteredForTheLibraryIsInTheTypeLibrary) {
  ASSERT_EQ(m_register(), S_OK);
  ITypeLib* pLib = nullptr;
  ASSERT_EQ(::LoadTypeLibEx(DllPath().c_str(), REGKIND_NONE, &pLib), S_OK);
  const auto coclasses = CoClassesOf(pLib);
  pLib->Release();

  const std::vector<std::wstring> clsids = zel::testing::RegistrySubkeys(HKEY_CLASSES_ROOT, L"CLSID");
  ASSERT_FALSE(clsids.empty());
  int nOurs = 0;
  for (const std::wstring& name : clsids) {
    const std::wstring server =
        ReadString(HKEY_CLASSES_ROOT, L"CLSID\\" + name + L"\\InprocServer32", nullptr);
    if (lstrcmpiW(server.c_str(), DllPath().c_str()) != 0) continue;
    ++nOurs;
    CLSID clsid{};
    ASSERT_EQ(::CLSIDFromString(name.c_str(), &clsid), S_OK);
    bool bFound = false;
    for (const CoClass& c : coclasses) bFound |= IsEqualCLSID(c.clsid, clsid) != FALSE;
    EXPECT_TRUE(bFound) << testing::PrintToString(name);
  }
  EXPECT_EQ(nOurs, static_cast<int>(coclasses.size()));
}

// The class ids that saved forms and scripts name: a class whose id moves is
// one that no existing form can create any more.
struct PublishedClass {
  const wchar_t* progId;
  const wchar_t* clsid;
};
constexpr PublishedClass kPublishedClasses[] = {
    {L"ZEL.Button.1", L"{200EC299-E8F5-41A0-8F12-D535168FBFC1}"},
    {L"ZEL.Calendar.1", L"{AFC28124-F811-4175-9AF7-B249036A9B95}"},
    {L"ZEL.DatePicker.1", L"{C8D2B455-0113-48A9-8DAE-39ABD1A7C16D}"},
    {L"ZEL.DirectConnect.1", L"{561DAA17-7382-41F5-A660-3266E571F1D6}"},
    {L"ZEL.Editor.1", L"{4DAD6EE1-4549-4504-849B-E8B4786F64B8}"},
    {L"ZEL.EditTable.1", L"{520B5865-9AD0-4306-AA3C-08122B01D4E5}"},
    {L"ZEL.HyperLink.1", L"{A554C47D-1463-4741-810E-873A7116B04E}"},
    {L"ZEL.Launcher.1", L"{64E86933-5988-434A-9402-3C496EB2CF7E}"},
    {L"ZEL.Panel.1", L"{49A09421-DF3A-48D0-A824-1FC02B68EBF2}"},
    {L"ZEL.Picture.1", L"{D2A2EB84-6722-4BF4-BF9A-DDEB6F41401C}"},
    {L"ZEL.Popup.1", L"{26DA3D0E-D7A9-492D-8824-A39AFA32F2EC}"},
    {L"ZEL.Preview.1", L"{2A17D6C8-855E-4EC5-9413-2462EB003E42}"},
    {L"ZEL.ReportTable.1", L"{00121C2E-1112-4A36-BB95-D9F817FAF635}"},
    {L"ZEL.Ribbon.1", L"{969CEC36-1BE8-4AF0-9F4A-4BD920047B93}"},
    {L"ZEL.Schedule.1", L"{049DBA02-AF5B-457E-9F50-5204222D0D4C}"},
    {L"ZEL.ShortcutBar.1", L"{A8CF9211-B9B0-4356-A644-E75734433C7A}"},
    {L"ZEL.Signature.1", L"{00D30B0C-D1ED-441C-BBF6-0137745C4EBC}"},
    {L"ZEL.Sketch.1", L"{650B96B5-1136-42A7-9B3D-F33A3D5F5A4F}"},
    {L"ZEL.Splitter.1", L"{03B93066-C6EA-47E0-801F-0D8492E253CA}"},
    {L"ZEL.StatusBar.1", L"{5CEC6052-310A-4B87-A965-C99E82EE7781}"},
    {L"ZEL.Subclass.1", L"{8A736839-CE3D-4EB5-B5E6-1BF2445944E9}"},
    {L"ZEL.Tab.1", L"{A4C195C8-1550-4788-ABA2-05FAE33880F5}"},
    {L"ZEL.Tree.1", L"{DE338D8C-984A-4314-8ECC-480C7DAAC0D5}"},
    {L"ZEL.ControlInfo", L"{8579FB59-104D-461E-9A6D-992F4348869E}"},
    {L"ZEL.DirectConnectSync", L"{DAA97D2A-A5F7-4688-9815-57A07058CF19}"},
    {L"ZEL.ScheduleSync", L"{F0B86D1B-65BA-4D4E-BAF4-28C57A5201B8}"},
};

// Registration gives every ProgID its published class id, both ways, and
// registers no class of the library that is not published.
TEST_F(ComServer, EveryClassIsRegisteredUnderItsPublishedId) {
  ASSERT_EQ(m_register(), S_OK);
  for (const PublishedClass& c : kPublishedClasses) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.progId)));
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, std::wstring(c.progId) + L"\\CLSID", nullptr), c.clsid);
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, std::wstring(L"CLSID\\") + c.clsid + L"\\ProgID", nullptr),
              c.progId);
    EXPECT_EQ(lstrcmpiW(ReadString(HKEY_CLASSES_ROOT,
                                   std::wstring(L"CLSID\\") + c.clsid + L"\\InprocServer32", nullptr)
                            .c_str(),
                        DllPath().c_str()),
              0);
  }
  ITypeLib* pLib = nullptr;
  ASSERT_EQ(::LoadTypeLibEx(DllPath().c_str(), REGKIND_NONE, &pLib), S_OK);
  const auto coclasses = CoClassesOf(pLib);
  pLib->Release();
  EXPECT_EQ(coclasses.size(), std::size(kPublishedClasses));
  for (const CoClass& c : coclasses) {
    bool bPublished = false;
    for (const PublishedClass& p : kPublishedClasses) bPublished |= GuidText(c.clsid) == p.clsid;
    EXPECT_TRUE(bPublished) << testing::PrintToString(c.name) << " " << testing::PrintToString(GuidText(c.clsid));
  }
}

TEST_F(ComServer, CanUnloadOnlyWithoutLiveObjectsAndLocks) {
  ASSERT_EQ(m_register(), S_OK);
  EXPECT_EQ(m_canUnload(), S_OK);
  IDispatch* pDisp = nullptr;
  ASSERT_EQ(::CoCreateInstance(kClsidControlInfo, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(&pDisp)),
            S_OK);
  // COM loaded the same module the test holds.
  EXPECT_EQ(m_canUnload(), S_FALSE);
  pDisp->Release();
  EXPECT_EQ(m_canUnload(), S_OK);

  IClassFactory* pFactory = nullptr;
  ASSERT_EQ(::CoGetClassObject(kClsidControlInfo, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&pFactory)),
            S_OK);
  ASSERT_EQ(pFactory->LockServer(TRUE), S_OK);
  EXPECT_EQ(m_canUnload(), S_FALSE);
  ASSERT_EQ(pFactory->LockServer(FALSE), S_OK);
  EXPECT_EQ(m_canUnload(), S_OK);
  pFactory->Release();
}

// Calls a ControlInfo method by name with at most one 32-bit argument.
std::wstring CallByName(IDispatch* pDisp, const wchar_t* name, const long* pArg, DISPID* pId) {
  const zel::testing::DispatchDriver driver(pDisp);
  if (FAILED(driver.IdOfName(name, pId))) return L"<no such name>";
  std::vector<VARIANT> args;
  if (pArg) args.push_back(zel::testing::VariantArg(*pArg).get());  // VT_I4 owns nothing
  const zel::testing::DispResult r = driver.Invoke(*pId, DISPATCH_METHOD, args);
  if (FAILED(r.hr) || r.value.vt() != VT_BSTR) return L"<failed>";
  return std::wstring(V_BSTR(&r.value.get()), ::SysStringLen(V_BSTR(&r.value.get())));
}

TEST_F(ComServer, ControlInfoAnswersByName) {
  ASSERT_EQ(m_register(), S_OK);
  CLSID clsid{};
  ASSERT_EQ(::CLSIDFromProgID(L"ZEL.ControlInfo", &clsid), S_OK);
  IDispatch* pDisp = nullptr;
  ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(&pDisp)),
            S_OK);
  // The object also answers its own dispatch interface.
  IUnknown* pOwn = nullptr;
  EXPECT_EQ(pDisp->QueryInterface(kIidControlInfo, reinterpret_cast<void**>(&pOwn)), S_OK);
  if (pOwn) pOwn->Release();

  struct Call {
    const wchar_t* name;
    DISPID dispid;
    bool bArg;
    long arg;
    const wchar_t* expected;
  };
  const Call calls[] = {
      {L"GetControlVersionNumber", 1, true, 0, L"4.1.11.0"},
      {L"GetControlVersionNumber", 1, true, 99, L"4.1.11.0"},
      {L"GetControlVersionDatetime", 2, true, 5, L"09/8/2020 10:52AM"},
      {L"GetControlName", 3, true, 3, L"ZEL Hyperlink Control"},
      {L"GetControlName", 3, true, 28, L""},
      {L"getcontrolname", 3, true, 0, L"ZEL Button Control"},
      {L"GetControlProgId", 4, true, 14, L"ZEL.Tree.1"},
      {L"GetControlProgId", 4, true, -1, L""},
      {L"GetProVersionNumber", 5, false, 0, L"4.1.11.0"},
  };
  for (const Call& c : calls) {
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(CallByName(pDisp, c.name, c.bArg ? &c.arg : nullptr, &id), c.expected)
        << testing::PrintToString(std::wstring(c.name)) << " " << c.arg;
    EXPECT_EQ(id, c.dispid) << testing::PrintToString(std::wstring(c.name));
  }
  pDisp->Release();
}

TEST_F(ComServer, RegisteredTypeLibraryReadsBack) {
  ASSERT_EQ(m_register(), S_OK);
  ITypeLib* pLib = nullptr;
  // Registered under its language, 1033.
  ASSERT_EQ(::LoadRegTypeLib(kLibId, 1, 0, 0x0409, &pLib), S_OK);
  TLIBATTR* pAttr = nullptr;
  ASSERT_EQ(pLib->GetLibAttr(&pAttr), S_OK);
  EXPECT_TRUE(IsEqualGUID(pAttr->guid, kLibId));
  EXPECT_EQ(pAttr->wMajorVerNum, 1);
  EXPECT_EQ(pAttr->wMinorVerNum, 0);
  EXPECT_EQ(pAttr->lcid, 0x0409u);
  pLib->ReleaseTLibAttr(pAttr);

  BSTR path = nullptr;
  ASSERT_EQ(::QueryPathOfRegTypeLib(kLibId, 1, 0, 0x0409, &path), S_OK);
  EXPECT_EQ(lstrcmpiW(path, DllPath().c_str()), 0) << testing::PrintToString(std::wstring(path));
  ::SysFreeString(path);

  // The coclass with its default interface, and the alias.
  const auto coclasses = CoClassesOf(pLib);
  bool bControlInfo = false;
  for (const CoClass& c : coclasses) {
    if (!IsEqualCLSID(c.clsid, kClsidControlInfo)) continue;
    bControlInfo = true;
    EXPECT_EQ(c.name, L"ZELControlInfo");
    EXPECT_TRUE(IsEqualIID(c.defaultInterface, kIidControlInfo));
  }
  EXPECT_TRUE(bControlInfo);

  ITypeInfo* pInfo = nullptr;
  MEMBERID memid = 0;
  USHORT found = 1;
  wchar_t alias[] = L"INT_PTR";
  ASSERT_EQ(pLib->FindName(alias, 0, &pInfo, &memid, &found), S_OK);
  ASSERT_EQ(found, 1);
  TYPEATTR* pTypeAttr = nullptr;
  pInfo->GetTypeAttr(&pTypeAttr);
  EXPECT_EQ(pTypeAttr->typekind, TKIND_ALIAS);
  pInfo->ReleaseTypeAttr(pTypeAttr);
  pInfo->Release();

  ASSERT_EQ(pLib->GetTypeInfoOfGuid(kIidControlInfo, &pInfo), S_OK);
  pInfo->GetTypeAttr(&pTypeAttr);
  EXPECT_EQ(pTypeAttr->typekind, TKIND_DISPATCH);
  pInfo->ReleaseTypeAttr(pTypeAttr);
  pInfo->Release();
  pLib->Release();
}

// The editor component's main class exists while the library is loaded and
// goes with it ("ZelCallTip" and "ZELListBoxX" appear with the first editor
// window).
TEST_F(ComServer, EditorWindowClassesLiveWithTheLibrary) {
  WNDCLASSEXW wc{sizeof(wc)};
  EXPECT_TRUE(::GetClassInfoExW(m_hDll, L"ZelScintilla", &wc));
  const HMODULE hOld = m_hDll;
  ::FreeLibrary(m_hDll);
  m_hDll = nullptr;
  ::CoFreeUnusedLibrariesEx(0, 0);
  if (::GetModuleHandleW(DllPath().c_str()) != nullptr) GTEST_SKIP() << "the library stays loaded";
  EXPECT_FALSE(::GetClassInfoExW(hOld, L"ZelScintilla", &wc));
}

// Acceptance: regsvr32 registers the library and a script creates the object
// by ProgID. Wine's cscript ends with 0 even when the script fails, so the
// script prints an end marker last.
TEST(ComServerScript, RegsvrThenScriptReadsControlInfo) {
  const auto reg = RunProcess(L"regsvr32 /s \"" + DllPath() + L"\"", {.timeoutMs = 60000, .captureOutput = true});
  ASSERT_TRUE(reg.bStarted);
  ASSERT_TRUE(reg.bFinished);
  ASSERT_EQ(reg.dwExitCode, 0u) << reg.output;

  wchar_t temp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, temp);
  const std::wstring script = std::wstring(temp) + L"zel_controlinfo_test.vbs";
  const char text[] =
      "Set info = CreateObject(\"ZEL.ControlInfo\")\r\n"
      "WScript.Echo info.GetControlVersionNumber(0)\r\n"
      "WScript.Echo info.GetControlName(3)\r\n"
      "WScript.Echo info.GetControlProgId(14)\r\n"
      "WScript.Echo \"END\"\r\n";
  HANDLE hFile = ::CreateFileW(script.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ::WriteFile(hFile, text, sizeof(text) - 1, &written, nullptr);
  ::CloseHandle(hFile);

  const auto run = RunProcess(L"cscript //nologo \"" + script + L"\"", {.timeoutMs = 60000, .captureOutput = true});
  ::DeleteFileW(script.c_str());
  ASSERT_TRUE(run.bStarted);
  ASSERT_TRUE(run.bFinished);
  EXPECT_EQ(WithoutCarriageReturns(run.output),
            "4.1.11.0\nZEL Hyperlink Control\nZEL.Tree.1\nEND\n");
}

}  // namespace
