// End to end: the test control of testctrl/ in a DLL of its own, registered
// into the prefix with regsvr32 and then used only as containers and scripts
// use a control: by ProgID, by name through IDispatch, through its
// connection points and persistence interfaces, in ATL's container windows
// and from a VBScript run by cscript.
#include <windows.h>

#include <ocidl.h>
#include <oleauto.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "DispCall.h"
#include "TestCtrlIds.h"
#include "mfc/ole/Register.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ProcessRunner.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/Registry.h"

namespace {

using zel::testing::Bool;
using zel::testing::ByRef;
using zel::testing::DispCall;
using zel::testing::I4;
using zel::testing::R8;
using zel::testing::Str;

using zel::testing::ProcessResult;
using zel::testing::SystemFile;
using DllFn = HRESULT(STDAPICALLTYPE*)();

// Drives the control from outside its DLL. The first test compares snapshots of HKEY_CLASSES_ROOT
// taken round a registration and an unregistration. The fixture TestCtrlTest then registers the
// DLL once for its suite, hands out instances through Create and, after a test, releases them and
// expects DllCanUnloadNow to answer S_OK, so a leaked reference fails the test that leaked it. Its
// helpers find members by name and turn values into "<vt>:<text>", which lets one string check
// both type and content. TestCtrlHostTest extends the fixture with ATL container windows, and the
// last test runs a script in a process of its own.
template <class F>
F Proc(HMODULE h, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(h, name)));
}

std::wstring DllPath() { return zel::testing::BesideTest(L"" ZEL_TESTCTRL_DLL_NAME); }

std::wstring Guid(REFGUID g) {
  // The registry form of a GUID has 38 characters: 32 digits, 4 hyphens and 2 braces. The 39th
  // place is for the terminator.
  wchar_t text[39];
  zel::mfc::GuidToRegistryText(g, text);
  return text;
}

// Registry keys and file paths ignore case on Windows, so the registration test compares both
// sides in this form.
std::wstring Lower(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(std::towlower(c));
  return s;
}

VARIANT I2(short n) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I2;
  v.iVal = n;
  return v;
}

// ---- Child processes ----

// Output captured, this thread's messages pumped meanwhile.
ProcessResult RunProcess(const std::wstring& cmdLine, DWORD timeoutMs) {
  return zel::testing::RunProcess(
      cmdLine, {.timeoutMs = timeoutMs, .captureOutput = true, .pumpMessages = true});
}

ProcessResult Regsvr32(bool bUnregister) {
  // /s keeps regsvr32 from showing a message box, which would wait for a click until the timeout
  // ends it. The quotes keep paths with spaces in one piece.
  std::wstring cmd = L"\"" + SystemFile(L"regsvr32.exe") + L"\" /s " +
                     (bUnregister ? L"/u " : L"") + L"\"" + DllPath() + L"\"";
  return RunProcess(cmd, 60000);
}

// ---- Registry ----

// Every key and value under HKEY_CLASSES_ROOT.
using RegSnapshot = zel::testing::RegistrySnapshot;

RegSnapshot SnapshotClassesRoot() { return zel::testing::SnapshotRegistry(HKEY_CLASSES_ROOT, L""); }

// The entries of `after` that `before` lacks or holds with other data.
std::vector<std::wstring> Differences(const RegSnapshot& before, const RegSnapshot& after) {
  // The result is one-sided: entries that only `before` holds are not reported. The registration
  // test therefore calls this in both directions after unregistering.
  std::vector<std::wstring> diff;
  for (const auto& [k, v] : after) {
    auto it = before.find(k);
    if (it == before.end() || it->second != v) diff.push_back(k);
  }
  return diff;
}

bool KeyExists(const std::wstring& key) {
  return zel::testing::RegistryKeyExists(HKEY_CLASSES_ROOT, key);
}

// A REG_SZ value; "<none>" when the key or the value is missing.
std::wstring Value(const std::wstring& key, const wchar_t* name) {
  return zel::testing::ClassesRootString(key, name);
}

// ---- Registration and unregistration through regsvr32 ----

TEST(TestCtrlRegistrationTest, RegsvrWritesTheControlKeysAndUnregistrationRemovesEveryOne) {
  Regsvr32(true);  // whatever an interrupted run left
  const RegSnapshot before = SnapshotClassesRoot();
  // A key left over from earlier would be in both snapshots and drop out of the differences, so
  // the test stops here if the clean-up did not work.
  ASSERT_FALSE(KeyExists(L"CLSID\\" + Guid(testctrl::kClsid)));

  ProcessResult reg = Regsvr32(false);
  ASSERT_TRUE(reg.bFinished) << reg.output;
  ASSERT_EQ(reg.dwExitCode, 0u) << reg.output;
  const RegSnapshot registered = SnapshotClassesRoot();

  const std::wstring path = DllPath();
  const std::wstring clsid = Guid(testctrl::kClsid);
  const std::wstring k = L"CLSID\\" + clsid;
  const std::wstring lib = L"TypeLib\\" + Guid(testctrl::kLibId);
  // Each row is a key, a value name and the text expected there. The entry MiscStatus\1 holds the
  // status for DVASPECT_CONTENT, which is 1, in decimal: 0x20191 is written as 131473. The 1
  // behind the path in ToolboxBitmap32 is the resource id of the bitmap that is loaded from the
  // DLL further down.
  struct Entry {
    std::wstring key;
    const wchar_t* name;  // null: the default value
    std::wstring expected;
  } entries[] = {
      {k, nullptr, testctrl::kTypeName},
      {k + L"\\InprocServer32", nullptr, path},
      {k + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
      {k + L"\\ProgID", nullptr, testctrl::kProgId},
      {k + L"\\VersionIndependentProgID", nullptr, testctrl::kVersionIndependentProgId},
      {k + L"\\MiscStatus", nullptr, L"0"},
      {k + L"\\MiscStatus\\1", nullptr, std::to_wstring(testctrl::kMiscStatus)},
      {k + L"\\ToolboxBitmap32", nullptr, path + L", 1"},
      {k + L"\\TypeLib", nullptr, Guid(testctrl::kLibId)},
      {k + L"\\Version", nullptr, L"1.0"},
      {testctrl::kProgId, nullptr, testctrl::kTypeName},
      {std::wstring(testctrl::kProgId) + L"\\CLSID", nullptr, clsid},
      {testctrl::kVersionIndependentProgId, nullptr, testctrl::kTypeName},
      {std::wstring(testctrl::kVersionIndependentProgId) + L"\\CLSID", nullptr, clsid},
      {std::wstring(testctrl::kVersionIndependentProgId) + L"\\CurVer", nullptr, testctrl::kProgId},
      {lib + L"\\1.0", nullptr, L"Zel End-to-End Test Control"},
      // The library is registered for the build's own platform.
      {lib + (sizeof(void*) == 8 ? L"\\1.0\\0\\win64" : L"\\1.0\\0\\win32"), nullptr, path},
  };
  for (const Entry& e : entries)
    EXPECT_EQ(Lower(Value(e.key, e.name)), Lower(e.expected))
        << e.key << " " << (e.name ? e.name : L"(default)");
  // The Control key marks the class as a control. Insertable would offer it as an object to insert
  // into documents, and LocalServer32 would name an EXE server, which a DLL does not have.
  EXPECT_TRUE(KeyExists(k + L"\\Control"));
  EXPECT_FALSE(KeyExists(k + L"\\Insertable"));
  EXPECT_FALSE(KeyExists(std::wstring(testctrl::kProgId) + L"\\Insertable"));
  EXPECT_FALSE(KeyExists(k + L"\\LocalServer32"));

  // The toolbox bitmap the registry names is in the DLL.
  HMODULE hDll = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(hDll, nullptr);
  // Mapping the DLL as a data file runs none of its code but is enough to read resources.
  HBITMAP hBitmap = ::LoadBitmapW(hDll, MAKEINTRESOURCEW(1));
  EXPECT_NE(hBitmap, nullptr);
  if (hBitmap) ::DeleteObject(hBitmap);
  ::FreeLibrary(hDll);

  // Everything written lies under the control's own keys.
  std::vector<std::wstring> roots = {
      Lower(k),
      Lower(testctrl::kProgId),
      Lower(testctrl::kVersionIndependentProgId),
      Lower(lib),
      Lower(L"Interface\\" + Guid(testctrl::kDiidTestCtrl)),
      Lower(L"Interface\\" + Guid(testctrl::kDiidTestCtrlEvents))};
  // A 64-bit registration of the library also writes its library and
  // interface keys into the 32-bit view.
  if (sizeof(void*) == 8) {
    for (const std::wstring& root : {lib, L"Interface\\" + Guid(testctrl::kDiidTestCtrl),
                                     L"Interface\\" + Guid(testctrl::kDiidTestCtrlEvents)})
      roots.push_back(Lower(L"Wow6432Node\\" + root));
  }
  const std::vector<std::wstring> written = Differences(before, registered);
  // With no differences the loop below would check nothing and still pass.
  EXPECT_FALSE(written.empty());
  for (const std::wstring& key : written) {
    const std::wstring lower = Lower(key);
    // A root matches only if the name ends there or goes on with a backslash or a `|`. A bare
    // prefix test would take `zeltest.testctrl.10` as lying under `zeltest.testctrl.1`. For the
    // same reason the versioned ProgID needs a root of its own: behind `zeltest.testctrl` it goes
    // on with a dot, which does not count as a boundary.
    bool bOwn = std::any_of(roots.begin(), roots.end(), [&](const std::wstring& root) {
      return lower.compare(0, root.size(), root) == 0 &&
             (lower.size() == root.size() || lower[root.size()] == L'\\' ||
              lower[root.size()] == L'|');
    });
    EXPECT_TRUE(bOwn) << "written outside the control's keys: " << key;
  }

  ProcessResult unreg = Regsvr32(true);
  ASSERT_TRUE(unreg.bFinished) << unreg.output;
  EXPECT_EQ(unreg.dwExitCode, 0u) << unreg.output;
  const RegSnapshot after = SnapshotClassesRoot();
  // This direction finds entries that were added, the next one entries that were lost. A value
  // that exists in both snapshots with other data shows up in both loops.
  for (const std::wstring& key : Differences(before, after))
    ADD_FAILURE() << "left after unregistration: " << key;
  for (const std::wstring& key : Differences(after, before))
    ADD_FAILURE() << "removed by unregistration but not written by registration: " << key;
}

// ---- The registered control ----

// Registers the DLL with regsvr32 for the suite and keeps it loaded so that
// its DllCanUnloadNow can be asked.
class TestCtrlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The outcome is only stored here. SetUp asserts on it, so a failed registration is reported
    // by the tests themselves, together with the output of regsvr32.
    ProcessResult r = Regsvr32(false);
    s_bRegistered = r.bFinished && r.dwExitCode == 0;
    s_registerOutput = r.output;
    s_hDll = ::LoadLibraryW(DllPath().c_str());
  }
  static void TearDownTestSuite() {
    if (s_hDll) ::FreeLibrary(s_hDll);
    // The statics are shared with the suites of TestCtrlHostTest, which inherit this set-up and
    // tear-down and run them again, so the handle must not keep its old value.
    s_hDll = nullptr;
    Regsvr32(true);
  }

  void SetUp() override {
    ASSERT_TRUE(s_bRegistered) << "regsvr32 failed: " << s_registerOutput;
    ASSERT_NE(s_hDll, nullptr);
    m_pfnCanUnload = Proc<DllFn>(s_hDll, "DllCanUnloadNow");
    ASSERT_NE(m_pfnCanUnload, nullptr);
  }
  void TearDown() override {
    // Only pointers in m_objects are released here. An interface that a test obtained in another
    // way must be released by the test, or the check below fails.
    for (IUnknown* p : m_objects) p->Release();
    m_objects.clear();
    zel::testing::PumpFor(5);
    EXPECT_EQ(m_pfnCanUnload(), S_OK) << "an instance outlived its test";
  }

  // A new instance by ProgID as its IDispatch; released by TearDown.
  IDispatch* Create() {
    CLSID clsid = CLSID_NULL;
    if (FAILED(::CLSIDFromProgID(testctrl::kProgId, &clsid))) return nullptr;
    IDispatch* p = nullptr;
    if (FAILED(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                  reinterpret_cast<void**>(&p))))
      return nullptr;
    // The list takes over the one reference that CoCreateInstance returned. A test uses the
    // pointer without releasing it; an extra Release would take away a reference that TearDown
    // still counts on.
    m_objects.push_back(p);
    return p;
  }

  // The returned pointer carries a reference of its own, which the caller releases or hands to
  // m_objects. It is null when the object lacks the interface, so callers assert on it first.
  template <class I>
  static I* Query(IUnknown* p, REFIID iid) {
    I* pI = nullptr;
    p->QueryInterface(iid, reinterpret_cast<void**>(&pI));
    return pI;
  }

  static DISPID IdOf(IDispatch* p, const wchar_t* name) {
    // No member has this id. If a lookup reported success without writing an id, 12345 would come
    // back and fail the comparison in the test.
    DISPID id = 12345;
    return SUCCEEDED(zel::testing::DispatchDriver(p).IdOfName(name, &id)) ? id : DISPID_UNKNOWN;
  }

  static HRESULT Put(IDispatch* p, const wchar_t* name, VARIANT v) {
    DispCall call;
    // An unknown name is passed on as DISPID_UNKNOWN, so the test sees the result of Invoke itself
    // and not a separate lookup error.
    return call.Invoke(p, IdOf(p, name), DISPATCH_PROPERTYPUT, {v});
  }

  // The property's value; VT_ERROR with the failure when the get fails.
  static zel::testing::OwnedVariant Get(IDispatch* p, const wchar_t* name) {
    DispCall call;
    if (FAILED(call.Invoke(p, IdOf(p, name), DISPATCH_PROPERTYGET, {}))) {
      VARIANT v;
      v.vt = VT_ERROR;
      v.scode = call.hr;
      return zel::testing::OwnedVariant(v);
    }
    return zel::testing::OwnedVariant(call.result);
  }

  // Reads a property and writes its type number in front of its text: a Value of 7 gives "3:7" as
  // VT_I4 is 3, and a Checked of TRUE gives "11:-1" as VT_BOOL is 11 and VARIANT_TRUE converts to
  // -1. A failed get arrives as VT_ERROR, which has no text form, and gives "<error 10>".
  static std::wstring GetText(IDispatch* p, const wchar_t* name) {
    zel::testing::OwnedVariant v = Get(p, name);
    VARIANT text;
    ::VariantInit(&text);
    // The text goes into a second variant, so `v` keeps the type that is reported below.
    if (FAILED(::VariantChangeType(&text, const_cast<VARIANT*>(&v.get()), 0, VT_BSTR)))
      return L"<error " + std::to_wstring(v->vt) + L">";
    std::wstring s = text.bstrVal ? text.bstrVal : L"";
    ::VariantClear(&text);
    return std::to_wstring(v->vt) + L":" + s;
  }

  static inline bool s_bRegistered = false;
  static inline std::string s_registerOutput;
  static inline HMODULE s_hDll = nullptr;
  DllFn m_pfnCanUnload = nullptr;
  std::vector<IUnknown*> m_objects;
};

TEST_F(TestCtrlTest, CreatedByProgIdFromTheRegisteredDll) {
  CLSID clsid = CLSID_NULL;
  ASSERT_EQ(::CLSIDFromProgID(testctrl::kProgId, &clsid), S_OK);
  EXPECT_TRUE(::IsEqualCLSID(clsid, testctrl::kClsid));
  ASSERT_EQ(::CLSIDFromProgID(testctrl::kVersionIndependentProgId, &clsid), S_OK);
  EXPECT_TRUE(::IsEqualCLSID(clsid, testctrl::kClsid));
  LPOLESTR pszProgId = nullptr;
  ASSERT_EQ(::ProgIDFromCLSID(testctrl::kClsid, &pszProgId), S_OK);
  EXPECT_STREQ(pszProgId, testctrl::kProgId);
  ::CoTaskMemFree(pszProgId);

  IDispatch* p = Create();
  ASSERT_NE(p, nullptr);
  // A live instance must hold the DLL in memory. TearDown expects the opposite answer once the
  // instance has been released.
  EXPECT_EQ(m_pfnCanUnload(), S_FALSE);

  UINT count = 0;
  ASSERT_EQ(p->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(p->GetTypeInfo(0, LOCALE_USER_DEFAULT, &pInfo), S_OK);
  TYPEATTR* pAttr = nullptr;
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  EXPECT_TRUE(::IsEqualIID(pAttr->guid, testctrl::kDiidTestCtrl));
  pInfo->ReleaseTypeAttr(pAttr);
  pInfo->Release();

  // A container asks this interface which event interface to connect to by default, without having
  // to know the control beforehand.
  IProvideClassInfo2* pClassInfo = Query<IProvideClassInfo2>(p, IID_IProvideClassInfo2);
  ASSERT_NE(pClassInfo, nullptr);
  GUID events = GUID_NULL;
  EXPECT_EQ(pClassInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
  EXPECT_TRUE(::IsEqualIID(events, testctrl::kDiidTestCtrlEvents));
  ASSERT_EQ(pClassInfo->GetClassInfo(&pInfo), S_OK);
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  // The class info describes the coclass, so its GUID is the CLSID, while the type info from
  // IDispatch above carries the GUID of the dispatch interface.
  EXPECT_TRUE(::IsEqualCLSID(pAttr->guid, testctrl::kClsid));
  EXPECT_EQ(pAttr->typekind, TKIND_COCLASS);
  pInfo->ReleaseTypeAttr(pAttr);
  pInfo->Release();
  pClassInfo->Release();

  IOleObject* pObject = Query<IOleObject>(p, IID_IOleObject);
  ASSERT_NE(pObject, nullptr);
  LPOLESTR pszType = nullptr;
  EXPECT_EQ(pObject->GetUserType(USERCLASSTYPE_FULL, &pszType), S_OK);
  EXPECT_STREQ(pszType ? pszType : L"", testctrl::kTypeName);
  ::CoTaskMemFree(pszType);
  DWORD misc = 0;
  EXPECT_EQ(pObject->GetMiscStatus(DVASPECT_CONTENT, &misc), S_OK);
  EXPECT_EQ(misc, testctrl::kMiscStatus);
  pObject->Release();
}

TEST_F(TestCtrlTest, PropertiesAreSetAndReadByNameWithoutRegardToCase) {
  IDispatch* p = Create();
  ASSERT_NE(p, nullptr);
  // Most rows pass a value in another type than the property's own, so that the dispatch code has
  // to convert it. The R8 -2.75 becomes -3 in the long Value: it is rounded, not cut off. A colour
  // reads back as a plain number: RGB(1, 2, 3) is 1 + 2 * 256 + 3 * 65536 = 197121. The names vary
  // in case to show that the lookup ignores it.
  struct Case {
    const wchar_t* name;
    DISPID dispid;
    VARIANT value;
    const wchar_t* expected;  // "<vt>:<text>" of the value read back
  } cases[] = {
      {L"Caption", testctrl::kDispCaption, Str(L"hello"), L"8:hello"},
      {L"CAPTION", testctrl::kDispCaption, I4(42), L"8:42"},
      {L"value", testctrl::kDispValue, Str(L"123"), L"3:123"},
      {L"Value", testctrl::kDispValue, R8(-2.75), L"3:-3"},
      {L"LEVEL", testctrl::kDispLevel, Str(L"5"), L"2:5"},
      {L"level", testctrl::kDispLevel, R8(2.0), L"2:2"},
      {L"ratio", testctrl::kDispRatio, I4(4), L"5:4"},
      {L"Ratio", testctrl::kDispRatio, Str(L"0.25"), L"5:0.25"},
      {L"checked", testctrl::kDispChecked, I4(0), L"11:0"},
      {L"Checked", testctrl::kDispChecked, Str(L"-1"), L"11:-1"},
      {L"backcolor", testctrl::kDispBackColor, I4(RGB(1, 2, 3)), L"3:197121"},
      {L"BackColor", testctrl::kDispBackColor, Str(L"255"), L"3:255"},
      {L"ENABLED", DISPID_ENABLED, Bool(false), L"11:0"},
      {L"enabled", DISPID_ENABLED, I2(1), L"11:-1"},
  };
  long nPuts = 0;
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IdOf(p, c.name), c.dispid);
    DispCall put;
    EXPECT_EQ(put.Invoke(p, c.dispid, DISPATCH_PROPERTYPUT, {c.value}), S_OK) << put.Description();
    // Ends at 12 for the 14 rows: the two Enabled rows go to the base class and do not reach
    // NoteChange.
    if (c.dispid != DISPID_ENABLED) ++nPuts;
    EXPECT_EQ(GetText(p, c.name), c.expected);
  }
  // Only the control's own setters count; the stock property is not one.
  EXPECT_EQ(GetText(p, L"changecount"), L"3:" + std::to_wstring(nPuts));

  EXPECT_EQ(IdOf(p, L"NoSuchMember"), DISPID_UNKNOWN);
  EXPECT_EQ(IdOf(p, L"hwnd"), DISPID_HWND);
  EXPECT_EQ(IdOf(p, L"REFRESH"), DISPID_REFRESH);

  // A text that is no number: nothing changes.
  DispCall bad;
  EXPECT_EQ(bad.Invoke(p, testctrl::kDispValue, DISPATCH_PROPERTYPUT, {Str(L"twelve")}),
            DISP_E_TYPEMISMATCH);
  // The index counts in the argument array, where the single value stands at 0.
  EXPECT_EQ(bad.argErr, 0u);
  // Still the -3 of the last put that succeeded: the conversion failed before SetValue could run.
  EXPECT_EQ(GetText(p, L"Value"), L"3:-3");
  // The control's own refusal, with the text from the DLL's string table.
  DispCall range;
  // 12 fits into a short, so the conversion succeeds and the refusal comes from SetLevel. What it
  // throws reaches the caller as DISP_E_EXCEPTION, with the control's own code in the exception
  // info.
  EXPECT_EQ(range.Invoke(p, testctrl::kDispLevel, DISPATCH_PROPERTYPUT, {I4(12)}),
            DISP_E_EXCEPTION);
  EXPECT_EQ(range.info.scode, CTL_E_INVALIDPROPERTYVALUE);
  EXPECT_EQ(range.Description(), L"Level must lie between 0 and 9");
  EXPECT_EQ(GetText(p, L"Level"), L"2:2");
  EXPECT_EQ(GetText(p, L"ChangeCount"), L"3:" + std::to_wstring(nPuts));
}

TEST_F(TestCtrlTest, ReadOnlyPropertiesRefuseAPut) {
  IDispatch* p = Create();
  ASSERT_NE(p, nullptr);
  for (const wchar_t* name : {L"ChangeCount", L"hWnd"}) {
    SCOPED_TRACE(name);
    const std::wstring before = GetText(p, name);
    DispCall put;
    // The refusal is an exception with a code and a description, not a missing member, so a script
    // can tell a read-only property from a misspelt name.
    EXPECT_EQ(put.Invoke(p, IdOf(p, name), DISPATCH_PROPERTYPUT, {I4(99)}), DISP_E_EXCEPTION);
    EXPECT_EQ(put.info.scode, CTL_E_SETNOTSUPPORTED);
    EXPECT_FALSE(put.Description().empty());
    EXPECT_EQ(GetText(p, name), before);
  }
}

TEST_F(TestCtrlTest, WrongArgumentCountsAreRefused) {
  IDispatch* p = Create();
  ASSERT_NE(p, nullptr);
  struct Case {
    const char* what;
    DISPID dispid;
    WORD wFlags;
    std::vector<VARIANT> args;
  } cases[] = {
      {"method without arguments", testctrl::kDispRepeat, DISPATCH_METHOD, {}},
      {"method with one too few", testctrl::kDispRepeat, DISPATCH_METHOD, {Str(L"a")}},
      {"method with one too many",
       testctrl::kDispRepeat,
       DISPATCH_METHOD,
       {Str(L"a"), I4(1), I4(2)}},
      {"stock method with one", DISPID_REFRESH, DISPATCH_METHOD, {I4(1)}},
      {"get with an argument", testctrl::kDispCaption, DISPATCH_PROPERTYGET, {I4(1)}},
      {"put with two values", testctrl::kDispCaption, DISPATCH_PROPERTYPUT, {Str(L"a"), Str(L"b")}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows list arguments in the order of the call, but DISPPARAMS wants them last to first.
    std::vector<VARIANT> rgvarg(c.args.rbegin(), c.args.rend());
    DISPPARAMS params = {rgvarg.data(), nullptr, static_cast<UINT>(rgvarg.size()), 0};
    VARIANT result;
    ::VariantInit(&result);
    EXPECT_EQ(p->Invoke(c.dispid, IID_NULL, LOCALE_USER_DEFAULT, c.wFlags, &params, &result,
                        nullptr, nullptr),
              DISP_E_BADPARAMCOUNT);
    ::VariantClear(&result);
    // rgvarg holds bitwise copies of the row's variants, so this frees the row's strings. Clearing
    // c.args as well would free them twice.
    for (VARIANT& v : rgvarg) ::VariantClear(&v);
  }
  // The right count, the count coerced from a text.
  DispCall call;
  EXPECT_EQ(call.Invoke(p, testctrl::kDispRepeat, DISPATCH_METHOD, {Str(L"ab"), Str(L"3")}), S_OK);
  EXPECT_EQ(call.result.vt, VT_BSTR);
  EXPECT_STREQ(call.result.bstrVal, L"ababab");
  EXPECT_EQ(call.Invoke(p, testctrl::kDispRepeat, DISPATCH_METHOD, {Str(L"ab"), I4(-1)}),
            DISP_E_EXCEPTION);
  EXPECT_EQ(call.info.scode, CTL_E_ILLEGALFUNCTIONCALL);
  // Still the default, so the refused put with two values has stored neither of them.
  EXPECT_EQ(GetText(p, L"Caption"), L"8:TestCtrl");
}

TEST_F(TestCtrlTest, ByReferenceArgumentsAreChangedInPlace) {
  IDispatch* p = Create();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(IdOf(p, L"normalize"), testctrl::kDispNormalize);

  // Typed references, as compiled clients pass them.
  BSTR text = ::SysAllocString(L"  mixed Case  ");
  // Starts at a value no length can have, so a length that was never written would be noticed.
  long length = -1;
  DispCall call;
  ASSERT_EQ(call.Invoke(p, testctrl::kDispNormalize, DISPATCH_METHOD,
                        {ByRef(VT_BSTR, &text), ByRef(VT_I4, &length)}),
            S_OK);
  EXPECT_EQ(call.result.vt, VT_BOOL);
  EXPECT_EQ(call.result.boolVal, VARIANT_TRUE);
  // Normalize has freed the first string and put a new one in its place, so `text` must be read
  // again after the call and freed through its current value. Trimming leaves "mixed Case", which
  // has 10 characters.
  EXPECT_STREQ(text, L"MIXED CASE");
  EXPECT_EQ(length, 10);
  // Nothing to change: FALSE, the text stays.
  ASSERT_EQ(call.Invoke(p, testctrl::kDispNormalize, DISPATCH_METHOD,
                        {ByRef(VT_BSTR, &text), ByRef(VT_I4, &length)}),
            S_OK);
  EXPECT_EQ(call.result.boolVal, VARIANT_FALSE);
  EXPECT_STREQ(text, L"MIXED CASE");
  ::SysFreeString(text);

  // References to variants, as script engines pass their variables: the
  // variant of another type is converted in place.
  VARIANT vText = Str(L" ab ");
  VARIANT vLength = I2(0);
  ASSERT_EQ(call.Invoke(p, testctrl::kDispNormalize, DISPATCH_METHOD,
                        {ByRef(VT_VARIANT, &vText), ByRef(VT_VARIANT, &vLength)}),
            S_OK);
  EXPECT_EQ(call.result.boolVal, VARIANT_TRUE);
  // The type is asserted before the union is read, as bstrVal means nothing under another type.
  ASSERT_EQ(vText.vt, VT_BSTR);
  EXPECT_STREQ(vText.bstrVal, L"AB");
  // The variant went in as VT_I2 and comes back as VT_I4, since the parameter is a long*. A script
  // variable changes its type in the same way.
  ASSERT_EQ(vLength.vt, VT_I4);
  EXPECT_EQ(vLength.lVal, 2);
  ::VariantClear(&vText);
  ::VariantClear(&vLength);
}

// The DISPID the control's events interface in its type library gives name.
DISPID EventIdInTypeLibrary(IDispatch* p, const wchar_t* name) {
  IProvideClassInfo* pClassInfo = nullptr;
  if (FAILED(p->QueryInterface(IID_IProvideClassInfo, reinterpret_cast<void**>(&pClassInfo))))
    return DISPID_UNKNOWN;
  ITypeInfo* pClass = nullptr;
  HRESULT hr = pClassInfo->GetClassInfo(&pClass);
  pClassInfo->Release();
  if (FAILED(hr)) return DISPID_UNKNOWN;
  DISPID id = DISPID_UNKNOWN;
  TYPEATTR* pAttr = nullptr;
  if (SUCCEEDED(pClass->GetTypeAttr(&pAttr))) {
    // Walks the interfaces the coclass lists, follows the reference of the default source
    // interface to its type info and asks that for the name. If no interface fits, `id` stays
    // DISPID_UNKNOWN.
    for (UINT i = 0; i < pAttr->cImplTypes; ++i) {
      INT flags = 0;
      HREFTYPE ref = 0;
      ITypeInfo* pEvents = nullptr;
      // Both flags are needed, as FDEFAULT without FSOURCE marks the interface the class
      // implements, not the one it calls. The conditions stop at the first failure and the call
      // that fills pEvents comes last, so `continue` has nothing to release.
      if (FAILED(pClass->GetImplTypeFlags(i, &flags)) ||
          (flags & (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) !=
              (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE) ||
          FAILED(pClass->GetRefTypeOfImplType(i, &ref)) ||
          FAILED(pClass->GetRefTypeInfo(ref, &pEvents)))
        continue;
      LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
      if (FAILED(pEvents->GetIDsOfNames(names, 1, &id))) id = DISPID_UNKNOWN;
      pEvents->Release();
    }
    pClass->ReleaseTypeAttr(pAttr);
  }
  pClass->Release();
  return id;
}

TEST_F(TestCtrlTest, EventsReachARecordingSinkAndStopWhileFrozen) {
  IDispatch* p = Create();
  ASSERT_NE(p, nullptr);
  IConnectionPointContainer* pContainer =
      Query<IConnectionPointContainer>(p, IID_IConnectionPointContainer);
  ASSERT_NE(pContainer, nullptr);
  IConnectionPoint* pPoint = nullptr;
  ASSERT_EQ(pContainer->FindConnectionPoint(testctrl::kDiidTestCtrlEvents, &pPoint), S_OK);
  pContainer->Release();
  // The test owns this reference, and Advise lets the control take its own. The Release at the end
  // returns 0 only if Unadvise has given the control's reference back.
  auto* pSink = zel::testing::RecordingSink::Create(testctrl::kDiidTestCtrlEvents);
  DWORD cookie = 0;
  ASSERT_EQ(pPoint->Advise(pSink, &cookie), S_OK);

  const DISPID valueChanged = EventIdInTypeLibrary(p, L"ValueChanged");
  const DISPID notice = EventIdInTypeLibrary(p, L"Notice");
  EXPECT_EQ(valueChanged, testctrl::kEventValueChanged);
  EXPECT_EQ(notice, testctrl::kEventNotice);

  EXPECT_EQ(Put(p, L"Value", I4(5)), S_OK);
  DispCall call;
  EXPECT_EQ(call.Invoke(p, IdOf(p, L"Notify"), DISPATCH_METHOD, {Str(L"hi"), I4(9)}), S_OK);
  // One event came from the put and one from Notify. The sink keeps the arguments in declared
  // order, so the text of Notice is at 0 and its code at 1.
  ASSERT_EQ(pSink->calls.size(), 2u);
  EXPECT_EQ(pSink->calls[0].dispid, valueChanged);
  EXPECT_EQ(pSink->calls[0].wFlags, DISPATCH_METHOD);
  ASSERT_EQ(pSink->calls[0].args.size(), 1u);
  EXPECT_EQ(pSink->calls[0].args[0].vt(), VT_I4);
  EXPECT_EQ(pSink->calls[0].args[0]->lVal, 5);
  EXPECT_EQ(pSink->calls[1].dispid, notice);
  ASSERT_EQ(pSink->calls[1].args.size(), 2u);
  EXPECT_EQ(pSink->calls[1].args[0].vt(), VT_BSTR);
  EXPECT_STREQ(pSink->calls[1].args[0]->bstrVal, L"hi");
  EXPECT_EQ(pSink->calls[1].args[1].vt(), VT_I4);
  EXPECT_EQ(pSink->calls[1].args[1]->lVal, 9);

  // Frozen twice, thawed once: still frozen. Properties still change.
  IOleControl* pControl = Query<IOleControl>(p, IID_IOleControl);
  ASSERT_NE(pControl, nullptr);
  EXPECT_EQ(pControl->FreezeEvents(TRUE), S_OK);
  EXPECT_EQ(pControl->FreezeEvents(TRUE), S_OK);
  EXPECT_EQ(Put(p, L"Value", I4(6)), S_OK);
  EXPECT_EQ(pControl->FreezeEvents(FALSE), S_OK);
  EXPECT_EQ(call.Invoke(p, IdOf(p, L"Notify"), DISPATCH_METHOD, {Str(L"quiet"), I4(1)}), S_OK);
  // Both the put and Notify succeeded while frozen, yet neither event reached the sink.
  EXPECT_EQ(pSink->calls.size(), 2u);
  EXPECT_EQ(GetText(p, L"Value"), L"3:6");
  // Thawed: new events arrive, the suppressed ones are not replayed.
  EXPECT_EQ(pControl->FreezeEvents(FALSE), S_OK);
  EXPECT_EQ(Put(p, L"Value", I4(7)), S_OK);
  ASSERT_EQ(pSink->calls.size(), 3u);
  EXPECT_EQ(pSink->calls[2].dispid, valueChanged);
  EXPECT_EQ(pSink->calls[2].args[0]->lVal, 7);
  pControl->Release();

  EXPECT_EQ(pPoint->Unadvise(cookie), S_OK);
  // Without a sink the put still succeeds, and the count below stays at 3.
  EXPECT_EQ(Put(p, L"Value", I4(8)), S_OK);
  EXPECT_EQ(pSink->calls.size(), 3u);
  pPoint->Release();
  EXPECT_EQ(pSink->Release(), 0u);  // the control let the sink go
}

TEST_F(TestCtrlTest, TheStockEnabledPropertyTellsPropertyNotifySinks) {
  IDispatch* p = Create();
  ASSERT_NE(p, nullptr);
  IConnectionPointContainer* pContainer =
      Query<IConnectionPointContainer>(p, IID_IConnectionPointContainer);
  ASSERT_NE(pContainer, nullptr);
  IConnectionPoint* pPoint = nullptr;
  ASSERT_EQ(pContainer->FindConnectionPoint(IID_IPropertyNotifySink, &pPoint), S_OK);
  pContainer->Release();
  auto* pSink = zel::testing::RecordingPropertySink::Create();
  DWORD cookie = 0;
  ASSERT_EQ(pPoint->Advise(pSink, &cookie), S_OK);
  EXPECT_EQ(Put(p, L"Enabled", Bool(false)), S_OK);
  // Comparing the whole vector asks for exactly one notification. Enabled starts as true, so the
  // put is a real change.
  EXPECT_EQ(pSink->changed, std::vector<DISPID>{DISPID_ENABLED});
  EXPECT_EQ(pPoint->Unadvise(cookie), S_OK);
  pPoint->Release();
  pSink->Release();
}

TEST_F(TestCtrlTest, DllCanUnloadNowFollowsTheLastRelease) {
  // The answers below prove something only if no instance is alive at the start.
  EXPECT_EQ(m_pfnCanUnload(), S_OK);
  CLSID clsid = CLSID_NULL;
  ASSERT_EQ(::CLSIDFromProgID(testctrl::kProgId, &clsid), S_OK);
  // Created by hand and not through Create, because TearDown would release the pointer a second
  // time.
  IDispatch* p = nullptr;
  ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(&p)),
            S_OK);
  EXPECT_EQ(m_pfnCanUnload(), S_FALSE);
  // Another interface, and a connection point that refers to the object,
  // each keep it after the first pointer goes.
  IOleObject* pObject = Query<IOleObject>(p, IID_IOleObject);
  ASSERT_NE(pObject, nullptr);
  IConnectionPointContainer* pContainer =
      Query<IConnectionPointContainer>(p, IID_IConnectionPointContainer);
  ASSERT_NE(pContainer, nullptr);
  IConnectionPoint* pPoint = nullptr;
  ASSERT_EQ(pContainer->FindConnectionPoint(testctrl::kDiidTestCtrlEvents, &pPoint), S_OK);
  pContainer->Release();
  p->Release();
  EXPECT_EQ(m_pfnCanUnload(), S_FALSE);
  pObject->Release();
  EXPECT_EQ(m_pfnCanUnload(), S_FALSE);
  pPoint->Release();
  EXPECT_EQ(m_pfnCanUnload(), S_OK);
}

TEST_F(TestCtrlTest, TheDispatchTableAgreesWithTheEmbeddedTypeLibrary) {
  auto pfnCheck = Proc<testctrl::CheckTablesFn>(s_hDll, testctrl::kCheckTablesExport);
  ASSERT_NE(pfnCheck, nullptr);
  // Filled with a mark so that an empty text at the end shows that the function has really written
  // to the buffer.
  wchar_t problems[4096] = L"?";
  EXPECT_EQ(pfnCheck(problems, 4096), S_OK) << problems;
  EXPECT_STREQ(problems, L"");

  // The library in the file: its LIBID (widl can damage it), the control
  // flag of the coclass, and every member it declares answered by the
  // object under the same DISPID.
  ITypeLib* pLib = nullptr;
  // REGKIND_NONE loads the library without registering it, so the test leaves the registry as it
  // is.
  ASSERT_EQ(::LoadTypeLibEx(DllPath().c_str(), REGKIND_NONE, &pLib), S_OK);
  TLIBATTR* pLibAttr = nullptr;
  ASSERT_EQ(pLib->GetLibAttr(&pLibAttr), S_OK);
  EXPECT_TRUE(::IsEqualGUID(pLibAttr->guid, testctrl::kLibId));
  pLib->ReleaseTLibAttr(pLibAttr);
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(testctrl::kClsid, &pInfo), S_OK);
  TYPEATTR* pAttr = nullptr;
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  EXPECT_TRUE(pAttr->wTypeFlags & TYPEFLAG_FCONTROL);
  pInfo->ReleaseTypeAttr(pAttr);
  pInfo->Release();

  IDispatch* p = Create();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(testctrl::kDiidTestCtrl, &pInfo), S_OK);
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  int nMembers = 0;
  // Takes a member's id, gets its name from the type library and asks the live object for the id
  // of that name. Both ways must agree, or a client bound to the library would call another member
  // than a script would.
  auto check = [&](MEMBERID memid) {
    BSTR name = nullptr;
    UINT n = 0;
    if (FAILED(pInfo->GetNames(memid, &name, 1, &n)) || n == 0) return;
    ++nMembers;
    EXPECT_EQ(IdOf(p, name), memid) << name;
    ::SysFreeString(name);
  };
  for (UINT i = 0; i < pAttr->cVars; ++i) {
    VARDESC* pVar = nullptr;
    if (FAILED(pInfo->GetVarDesc(i, &pVar))) continue;
    check(pVar->memid);
    pInfo->ReleaseVarDesc(pVar);
  }
  for (UINT i = 0; i < pAttr->cFuncs; ++i) {
    FUNCDESC* pFunc = nullptr;
    if (FAILED(pInfo->GetFuncDesc(i, &pFunc))) continue;
    // The type info of a dispatch interface also lists the methods of IUnknown and IDispatch, with
    // ids from 0x60000000 up; they are not in the member list and are left out. Stock ids such as
    // DISPID_REFRESH are negative and the comparison is signed, so they are checked.
    if (pFunc->memid < 0x60000000 || pFunc->memid > 0x6002FFFF) check(pFunc->memid);
    pInfo->ReleaseFuncDesc(pFunc);
  }
  // Seven properties and three methods of the control's own, plus the stock Enabled, hWnd and
  // Refresh. A new entry in the member list changes this number.
  EXPECT_EQ(nMembers, 13);  // the member list's 13 dispatch members
  pInfo->ReleaseTypeAttr(pAttr);
  pInfo->Release();
  pLib->Release();
}

// ---- Persistence ----

// A property bag as containers keep one: names without regard to case,
// values read in the type asked for.
struct MapPropertyBag : zel::testing::RecordingPropertyBag {
  MapPropertyBag() : RecordingPropertyBag(true) { m_bConvert = true; }
  // Uses up `v`: the caller can pass a fresh Str(...) and has nothing to clear afterwards.
  void Set(const wchar_t* name, VARIANT v) {
    m_values[name] = v;
    ::VariantClear(&v);
  }
};

struct Prop {
  const wchar_t* name;
  VARIANT value;        // set through IDispatch
  const wchar_t* text;  // GetText after the set
  const wchar_t* defaultText;
};

// Non-default values for every exchanged property, and the defaults.
std::vector<Prop> SavedProps() {
  // The values all differ from the defaults, so a test can tell a restored property from one that
  // was reset or never loaded. The colours as numbers: RGB(9, 8, 7) is 9 + 8 * 256 + 7 * 65536 =
  // 460809, and the default RGB(0, 128, 255) is 128 * 256 + 255 * 65536 = 16744448.
  return {
      {L"Caption", Str(L"saved text"), L"8:saved text", L"8:TestCtrl"},
      {L"BackColor", I4(RGB(9, 8, 7)), L"3:460809", L"3:16744448"},
      {L"Value", I4(-4), L"3:-4", L"3:7"},
      {L"Level", I4(8), L"2:8", L"2:3"},
      {L"Ratio", R8(0.125), L"5:0.125", L"5:1.5"},
      {L"Checked", Bool(false), L"11:0", L"11:-1"},
      {L"Enabled", Bool(false), L"11:0", L"11:-1"},
  };
}

TEST_F(TestCtrlTest, SavedToAStreamAndLoadedIntoANewInstance) {
  IDispatch* pSaved = Create();
  ASSERT_NE(pSaved, nullptr);
  IPersistStreamInit* pPersist = Query<IPersistStreamInit>(pSaved, IID_IPersistStreamInit);
  ASSERT_NE(pPersist, nullptr);
  // Puts the new object into its default state, from which it counts as unmodified. The puts below
  // then make it dirty.
  ASSERT_EQ(pPersist->InitNew(), S_OK);
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);
  std::vector<Prop> props = SavedProps();
  for (Prop& prop : props) EXPECT_EQ(Put(pSaved, prop.name, prop.value), S_OK) << prop.name;
  EXPECT_EQ(pPersist->IsDirty(), S_OK);
  IStream* pStm = nullptr;
  ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  // TRUE asks the control to clear its modified flag after saving, which the next line checks.
  ASSERT_EQ(pPersist->Save(pStm, TRUE), S_OK);
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);
  pPersist->Release();

  IDispatch* pLoaded = Create();
  ASSERT_NE(pLoaded, nullptr);
  pPersist = Query<IPersistStreamInit>(pLoaded, IID_IPersistStreamInit);
  ASSERT_NE(pPersist, nullptr);
  LARGE_INTEGER zero = {};
  // Save leaves the position behind the last byte written, and Load reads from the current
  // position, so the stream has to be rewound.
  ASSERT_EQ(pStm->Seek(zero, STREAM_SEEK_SET, nullptr), S_OK);
  ASSERT_EQ(pPersist->Load(pStm), S_OK);
  // Loading writes the members without the setters, so it must not leave the object marked as
  // modified.
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);
  pPersist->Release();
  pStm->Release();
  for (const Prop& prop : props) EXPECT_EQ(GetText(pLoaded, prop.name), prop.text) << prop.name;
}

// Our stream layout (CStreamPropExchange): a header, name-keyed entries and
// an end marker.
class StreamWriter {
 public:
  // The header goes in first because bytes are only ever appended. The order of use is fixed:
  // construct, any number of Entry calls, then Finish once.
  StreamWriter() {
    Dword(0x5358505A);
    Dword(1);
  }
  // Writes the length of the name in characters, the name without its terminator, the type, the
  // size of the data in bytes and the data. "Level" as VT_I2 takes 2 + 10 + 2 + 4 + 2 = 20 bytes.
  void Entry(const wchar_t* name, VARTYPE vt, const void* pValue, DWORD cb) {
    Word(static_cast<WORD>(wcslen(name)));
    Bytes(name, static_cast<DWORD>(wcslen(name) * sizeof(wchar_t)));
    Word(vt);
    Dword(cb);
    Bytes(pValue, cb);
  }
  IStream* Finish() {
    // A name length of 0 stands where the next entry would begin and ends the list, so no entry
    // can have an empty name.
    Word(0);
    IStream* pStm = nullptr;
    if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm))) return nullptr;
    ULONG written = 0;
    pStm->Write(m_bytes.data(), static_cast<ULONG>(m_bytes.size()), &written);
    LARGE_INTEGER zero = {};
    // Rewound so that the Load which gets this stream starts at the header. The caller owns the
    // stream and releases it.
    pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
    return pStm;
  }

 private:
  void Bytes(const void* p, DWORD cb) {
    const BYTE* b = static_cast<const BYTE*>(p);
    m_bytes.insert(m_bytes.end(), b, b + cb);
  }
  void Word(WORD w) { Bytes(&w, 2); }
  void Dword(DWORD d) { Bytes(&d, 4); }
  std::vector<BYTE> m_bytes;
};

TEST_F(TestCtrlTest, AStreamWithoutSomeEntriesLoadsTheirDefaults) {
  IDispatch* p = Create();
  ASSERT_NE(p, nullptr);
  IPersistStreamInit* pPersist = Query<IPersistStreamInit>(p, IID_IPersistStreamInit);
  ASSERT_NE(pPersist, nullptr);
  ASSERT_EQ(pPersist->InitNew(), S_OK);
  std::vector<Prop> props = SavedProps();
  // The instance is first moved away from its defaults. Otherwise a property that Load merely left
  // alone would look the same as one it had reset.
  for (Prop& prop : props) EXPECT_EQ(Put(p, prop.name, prop.value), S_OK) << prop.name;

  // Only Caption and Level, and an entry no version of the control knows.
  StreamWriter writer;
  const wchar_t caption[] = L"from the stream";
  // The size leaves the terminator out: 15 characters make 30 bytes, while sizeof gives 32.
  writer.Entry(L"Caption", VT_BSTR, caption, sizeof(caption) - sizeof(wchar_t));
  const long unknown = 5;
  // Placed between two known entries, so Level can be found only if the reader steps over exactly
  // the bytes of this one.
  writer.Entry(L"NoSuchProperty", VT_I4, &unknown, 4);
  const short level = 6;
  writer.Entry(L"Level", VT_I2, &level, 2);
  IStream* pStm = writer.Finish();
  ASSERT_NE(pStm, nullptr);
  EXPECT_EQ(pPersist->Load(pStm), S_OK);
  pStm->Release();
  pPersist->Release();

  for (const Prop& prop : props) {
    const std::wstring name = prop.name;
    const std::wstring expected = name == L"Caption" ? L"8:from the stream"
                                  : name == L"Level" ? L"2:6"
                                                     : prop.defaultText;
    EXPECT_EQ(GetText(p, prop.name), expected) << prop.name;
  }
}

TEST_F(TestCtrlTest, SavedToAPropertyBagAndLoadedWithDefaultsForMissingEntries) {
  IDispatch* pSaved = Create();
  ASSERT_NE(pSaved, nullptr);
  IPersistPropertyBag* pPersist = Query<IPersistPropertyBag>(pSaved, IID_IPersistPropertyBag);
  ASSERT_NE(pPersist, nullptr);
  ASSERT_EQ(pPersist->InitNew(), S_OK);
  std::vector<Prop> props = SavedProps();
  for (Prop& prop : props) EXPECT_EQ(Put(pSaved, prop.name, prop.value), S_OK) << prop.name;
  MapPropertyBag bag;
  // The first TRUE clears the modified flag, the second asks for all properties, including any
  // that have their default value.
  ASSERT_EQ(pPersist->Save(&bag, TRUE, TRUE), S_OK);
  pPersist->Release();
  // Each property under its own name with its own type.
  struct Stored {
    const wchar_t* name;
    VARTYPE vt;
  } stored[] = {{L"caption", VT_BSTR}, {L"backcolor", VT_I4}, {L"value", VT_I4},
                {L"level", VT_I2},     {L"ratio", VT_R8},     {L"checked", VT_BOOL},
                {L"enabled", VT_BOOL}};
  for (const Stored& s : stored) {
    // DoPropExchange wrote the names in mixed case, so these lower-case lookups also depend on the
    // bag ignoring case.
    auto it = bag.m_values.find(s.name);
    ASSERT_NE(it, bag.m_values.end()) << s.name;
    EXPECT_EQ(it->second.vt, s.vt) << s.name;
  }

  IDispatch* pLoaded = Create();
  ASSERT_NE(pLoaded, nullptr);
  pPersist = Query<IPersistPropertyBag>(pLoaded, IID_IPersistPropertyBag);
  ASSERT_NE(pPersist, nullptr);
  ASSERT_EQ(pPersist->Load(&bag, nullptr), S_OK);
  for (const Prop& prop : props) EXPECT_EQ(GetText(pLoaded, prop.name), prop.text) << prop.name;

  // A bag with only Value, kept as text: the others take their defaults
  // over what the instance held.
  MapPropertyBag partial;
  partial.Set(L"Value", Str(L"12"));
  ASSERT_EQ(pPersist->Load(&partial, nullptr), S_OK);
  pPersist->Release();
  for (const Prop& prop : props) {
    const std::wstring expected = std::wstring(prop.name) == L"Value" ? L"3:12" : prop.defaultText;
    // pLoaded still held the saved values from the first load, so a default here shows that the
    // second load has reset the property.
    EXPECT_EQ(GetText(pLoaded, prop.name), expected) << prop.name;
  }
}

// ---- ATL's container windows ----

struct Host {
  const wchar_t* dll;
  const wchar_t* windowClass;
};

// Shown in the test's name in CTest instead of the structure's bytes.
void PrintTo(const Host& host, std::ostream* os) {
  // Cutting each wchar_t to a char loses nothing here, as the class names are plain ASCII.
  for (const wchar_t* p = host.windowClass; *p; ++p) *os << static_cast<char>(*p);
}

using AtlAxWinInitFn = BOOL(WINAPI*)();
using AtlAxGetControlFn = HRESULT(WINAPI*)(HWND, IUnknown**);

// Runs its tests once for each Host. It inherits the suite set-up, so the DLL is registered for
// these suites as well, and adds the ATL library and a top-level window for the container to live
// in.
class TestCtrlHostTest : public TestCtrlTest, public ::testing::WithParamInterface<Host> {
 protected:
  void SetUp() override {
    TestCtrlTest::SetUp();
    // A failed ASSERT leaves only the function it stands in, so the base class's SetUp returns
    // normally and its failure has to be asked for.
    if (HasFatalFailure()) return;
    HMODULE hAtl = ::GetModuleHandleW(GetParam().dll);
    // The library is not freed after a test, so its window classes stay registered in the process.
    // AtlAxWinInit is therefore called only when the library was not loaded yet. A system without
    // the library skips the test and does not fail it.
    if (hAtl == nullptr) {
      hAtl = ::LoadLibraryW(GetParam().dll);
      if (hAtl == nullptr) GTEST_SKIP() << "this system has no " << GetParam().dll;
      auto pfnInit = Proc<AtlAxWinInitFn>(hAtl, "AtlAxWinInit");
      ASSERT_NE(pfnInit, nullptr);
      ASSERT_TRUE(pfnInit());
    }
    m_pfnGetControl = Proc<AtlAxGetControlFn>(hAtl, "AtlAxGetControl");
    ASSERT_NE(m_pfnGetControl, nullptr);
    m_hWndTop =
        ::CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                          0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(m_hWndTop, nullptr);
  }
  void TearDown() override {
    // The order matters: the control's reference goes first, then the top window and with it any
    // container still open. The base class comes last, as it releases the remaining pointers and
    // then asks whether the DLL can unload.
    if (m_pControl) m_pControl->Release();
    if (m_hWndTop) ::DestroyWindow(m_hWndTop);
    TestCtrlTest::TearDown();
  }

  AtlAxGetControlFn m_pfnGetControl = nullptr;
  HWND m_hWndTop = nullptr;
  IUnknown* m_pControl = nullptr;
};

std::string HostName(const ::testing::TestParamInfo<Host>& info) {
  // Names of gtest parameters may hold only letters, digits and underscores, so the file name
  // cannot be used as it is. The fourth character tells the two apart: a dot in "atl.dll", a 1 in
  // "atl100.dll".
  return info.param.dll[3] == L'.' ? "atl" : "atl100";
}

// Checks four strips one pixel wide: top, bottom, left and right. The right and bottom edges of a
// RECT are exclusive, so the last row runs from cy - 1 to cy. The corners lie in two strips each.
bool IsFrame(const zel::testing::DibTarget& dib, COLORREF clr) {
  const int cx = dib.width();
  const int cy = dib.height();
  return dib.IsUniform(RECT{0, 0, cx, 1}, clr) && dib.IsUniform(RECT{0, cy - 1, cx, cy}, clr) &&
         dib.IsUniform(RECT{0, 0, 1, cy}, clr) && dib.IsUniform(RECT{cx - 1, 0, cx, cy}, clr);
}

TEST_P(TestCtrlHostTest, TheContainerCreatesTheControlByProgIdAndActivatesItInPlace) {
  // The container window's text names the control: the container creates it.
  HWND hWndContainer =
      ::CreateWindowExW(0, GetParam().windowClass, testctrl::kProgId, WS_CHILD | WS_VISIBLE, 10, 10,
                        120, 60, m_hWndTop, nullptr, nullptr, nullptr);
  ASSERT_NE(hWndContainer, nullptr) << "no window class " << GetParam().windowClass;
  zel::testing::PumpFor(10);
  // The function returns a counted reference, which stays in m_pControl until TearDown releases
  // it.
  ASSERT_EQ(m_pfnGetControl(hWndContainer, &m_pControl), S_OK);
  ASSERT_NE(m_pControl, nullptr);
  EXPECT_EQ(m_pfnCanUnload(), S_FALSE);
  IDispatch* p = Query<IDispatch>(m_pControl, IID_IDispatch);
  ASSERT_NE(p, nullptr);
  // TearDown takes over the reference that Query returned.
  m_objects.push_back(p);
  EXPECT_EQ(GetText(p, L"Caption"), L"8:TestCtrl");

  // In place: the control's own window, a child of the container's, of its size.
  IOleInPlaceObject* pInPlace = Query<IOleInPlaceObject>(m_pControl, IID_IOleInPlaceObject);
  ASSERT_NE(pInPlace, nullptr);
  HWND hWnd = nullptr;
  EXPECT_EQ(pInPlace->GetWindow(&hWnd), S_OK);
  pInPlace->Release();
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(::GetParent(hWnd), hWndContainer);
  wchar_t className[64] = {};
  ::GetClassNameW(hWnd, className, 64);
  // rfind with position 0 can match only at the start, so this asks whether the class name begins
  // with the prefix and allows any suffix.
  EXPECT_EQ(std::wstring(className).rfind(L"AfxOleControl", 0), 0u) << className;
  EXPECT_TRUE(::IsWindowVisible(hWnd));
  RECT rc = {};
  ::GetClientRect(hWnd, &rc);
  EXPECT_EQ(rc.right, 120);
  // 60 is the height of the container; the control's constructor asked for 40. The container's
  // size must have replaced the initial one.
  EXPECT_EQ(rc.bottom, 60);
  // Window handles have only 32 significant bits even in a 64-bit process, so the property can
  // carry one as VT_I4.
  EXPECT_EQ(GetText(p, L"hWnd"), L"3:" + std::to_wstring(reinterpret_cast<LONG_PTR>(hWnd)));

  // Painted: the frame round the back colour set by name.
  ASSERT_EQ(Put(p, L"BackColor", I4(RGB(10, 200, 30))), S_OK);
  zel::testing::DibTarget dib(120, 60);
  for (UINT message : {static_cast<UINT>(WM_PRINT), static_cast<UINT>(WM_PRINTCLIENT)}) {
    SCOPED_TRACE(message);
    // Filled with a colour that the control does not use, so pixels left unpainted, or left over
    // from the previous message, do not pass for its own drawing.
    dib.Fill(0xFF123456);
    ::SendMessageW(hWnd, message, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
    // The inner area without the frame: with exclusive edges, 1 to 119 and 1 to 59 leave out one
    // pixel on each side of 120 by 60.
    EXPECT_TRUE(dib.IsUniform(RECT{1, 1, 119, 59}, RGB(10, 200, 30)));
    EXPECT_TRUE(IsFrame(dib, testctrl::kFrameColor));
  }
  // Disabled by name: the window too, and the frame shows it.
  ASSERT_EQ(Put(p, L"Enabled", Bool(false)), S_OK);
  EXPECT_FALSE(::IsWindowEnabled(hWnd));
  dib.Fill(0xFF123456);
  ::SendMessageW(hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  EXPECT_TRUE(IsFrame(dib, testctrl::kDisabledFrameColor));
  EXPECT_TRUE(dib.IsUniform(RECT{1, 1, 119, 59}, RGB(10, 200, 30)));
  // The stock Refresh repaints at once what the changes invalidated.
  EXPECT_TRUE(::GetUpdateRect(hWnd, nullptr, FALSE));
  // No messages have been pumped since the puts, and printing into another DC does not validate
  // the window, so its update region is still waiting.
  DispCall refresh;
  EXPECT_EQ(refresh.Invoke(p, DISPID_REFRESH, DISPATCH_METHOD, {}), S_OK);
  // The region is empty although nothing was pumped after the call, so Refresh painted before it
  // returned.
  EXPECT_FALSE(::GetUpdateRect(hWnd, nullptr, FALSE));

  // The container goes: the control's window with it, the object with the
  // last reference (TearDown checks DllCanUnloadNow).
  ::DestroyWindow(hWndContainer);
  zel::testing::PumpFor(10);
  // The window is gone, but the object still lives through m_pControl and `p` until TearDown
  // releases them.
  EXPECT_FALSE(::IsWindow(hWnd));
}

INSTANTIATE_TEST_SUITE_P(Containers, TestCtrlHostTest,
                         ::testing::Values(Host{L"atl.dll", L"AtlAxWin"},
                                           Host{L"atl100.dll", L"AtlAxWin100"}),
                         HostName);

// ---- A script through cscript ----

TEST_F(TestCtrlTest, AVbScriptRunByCscriptDrivesTheControlByProgId) {
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  wchar_t file[MAX_PATH];
  // With 0 as its number the function picks a unique name and creates the file. Only the name is
  // wanted, so the file is deleted and the script gets the same path with .vbs added, from which
  // cscript chooses the engine.
  ASSERT_NE(::GetTempFileNameW(folder, L"tcs", 0, file), 0u);
  ::DeleteFileW(file);
  const std::wstring script = std::wstring(file) + L".vbs";
  // The text "41" is converted to a number by the control, and adding 1 gives 42. Caption, Value
  // and VALUE are three successful puts, while the refused put to ChangeCount does not count, so
  // the script ends with a count of 3. Error handling is suspended only round that refused put, so
  // that its number can be printed.
  const char text[] =
      "Set c = CreateObject(\"ZelTest.TestCtrl.1\")\r\n"
      "c.caption = \"from script\"\r\n"
      "WScript.Echo \"Caption=\" & c.Caption\r\n"
      "c.Value = \"41\"\r\n"
      "c.VALUE = c.Value + 1\r\n"
      "WScript.Echo \"Value=\" & c.Value\r\n"
      "WScript.Echo \"Repeat=\" & c.Repeat(\"ab\", 3)\r\n"
      "s = \"  mixed Case \"\r\n"
      "n = 0\r\n"
      "changed = c.Normalize(s, n)\r\n"
      "WScript.Echo \"Normalize=\" & changed & \"|\" & s & \"|\" & n\r\n"
      "On Error Resume Next\r\n"
      "c.ChangeCount = 5\r\n"
      "WScript.Echo \"ReadOnly=\" & Hex(Err.Number)\r\n"
      "Err.Clear\r\n"
      "On Error Goto 0\r\n"
      "WScript.Echo \"ChangeCount=\" & c.ChangeCount\r\n"
      "WScript.Echo \"END-OF-SCRIPT\"\r\n";
  HANDLE h = ::CreateFileW(script.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ::WriteFile(h, text, sizeof(text) - 1, &written, nullptr);
  ::CloseHandle(h);

  ProcessResult r =
      RunProcess(L"\"" + SystemFile(L"cscript.exe") + L"\" //nologo \"" + script + L"\"", 60000);
  ::DeleteFileW(script.c_str());
  // The script file is already deleted at this point, so a failing assertion leaves nothing
  // behind.
  ASSERT_TRUE(r.bStarted);
  ASSERT_TRUE(r.bFinished) << r.output;
  std::vector<std::string> lines;
  size_t start = 0;
  // Splits the output at line feeds and drops a carriage return before each. A last line without a
  // line feed runs to the end of the text, and stepping past it ends the loop.
  while (start < r.output.size()) {
    size_t end = r.output.find('\n', start);
    if (end == std::string::npos) end = r.output.size();
    std::string line = r.output.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  // The script fails silently (cscript's exit code says nothing) unless
  // every line up to the end marker came.
  const std::vector<std::string> expected = {
      "Caption=from script", "Value=42",      "Repeat=ababab", "Normalize=True|MIXED CASE|10",
      "ReadOnly=17F",        "ChangeCount=3", "END-OF-SCRIPT"};
  // 17F is 383 in hexadecimal, the number inside CTL_E_SETNOTSUPPORTED; VBScript's Err.Number
  // shows it without the facility bits. Comparing whole vectors also catches extra or reordered
  // lines.
  EXPECT_EQ(lines, expected) << r.output;
}

}  // namespace
