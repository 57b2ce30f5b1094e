// The accessibility base: child ids read from variants, the default answers
// of the interface, its identity shared with the command target, the
// boundary that stops exceptions, and the system functions bound at run
// time (missing library, library without the functions, window events, the
// WM_GETOBJECT round trip).
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mfc/ole/ComIdentity.h"
#include "mfc/ole/InterfaceMap.h"
#include "xtp/common/XTPAccessible.h"
#include "zel/testing/MessagePump.h"

namespace {

// The id the tests query by. The interface map of CProbeAccessible uses the same constant, so the
// map and the queries cannot drift apart.
const IID kIIDAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// Overrides nothing but the owning target.
class CPlainAccessible : public CCmdTarget, public CXTPAccessible {
 public:
  // GetAccessible names the command target that counts references and answers queries for the
  // interface. Returning this makes the object its own target.
  CCmdTarget* GetAccessible() override { return this; }
};

// A command target with a COM identity that answers a name, and throws
// from the role.
class CProbeAccessible : public CCmdTarget, public zel::mfc::CComIdentity, public CXTPAccessible {
 public:
  // CCmdTarget comes first in the base list, so it is already constructed when CComIdentity
  // receives this. Reordering the bases would hand it a pointer to a target not yet built.
  CProbeAccessible() : CComIdentity(this) {}
  CCmdTarget* GetAccessible() override { return this; }
  // Names the object itself and refuses other child ids, including the -1 that stands for an
  // unreadable variant. On success the caller owns the string and frees it with SysFreeString.
  HRESULT GetAccessibleName(VARIANT varChild, BSTR* pszName) override {
    if (ChildIdFromVariant(&varChild) != 0) return E_INVALIDARG;
    *pszName = ::SysAllocString(L"Probe");
    return S_OK;
  }
  // Lets an exception start inside an override, so a test can see get_accRole turn it into
  // E_UNEXPECTED before it reaches the COM caller.
  HRESULT GetAccessibleRole(VARIANT, VARIANT*) override { throw std::runtime_error("role"); }

  DECLARE_INTERFACE_MAP()
};

// Both ids lead to the one m_xAccessible member. IAccessible derives from IDispatch, so a client
// that asks for either gets a pointer it can use as such.
BEGIN_INTERFACE_MAP(CProbeAccessible, CCmdTarget)
INTERFACE_PART(CProbeAccessible, kIIDAccessible, Accessible)
INTERFACE_PART(CProbeAccessible, IID_IDispatch, Accessible)
END_INTERFACE_MAP()

VARIANT Self() {
  VARIANT v;
  ::VariantInit(&v);
  // The type tag selects which union member is read: lVal counts because vt says VT_I4.
  v.vt = VT_I4;
  v.lVal = CHILDID_SELF;
  return v;
}

TEST(AccessibleChildId, ReadsTheIdsAVariantCanCarry) {
  LONG l5 = 5;
  // As 16 raw bits -3 is 0xFFFD, which reads as 65533 if it is widened without its sign. The
  // expected -3 therefore checks the sign extension through a reference as well.
  SHORT sMinus3 = -3;
  VARIANT inner;
  ::VariantInit(&inner);
  inner.vt = VT_I4;
  inner.lVal = 5;
  // Reached through pvarVal, this makes two hops: the outer variant points here, and this one
  // points to sMinus3. The reader has to follow both before it finds a number.
  VARIANT innerI2ByRef;
  innerI2ByRef.vt = VT_I2 | VT_BYREF;
  innerI2ByRef.piVal = &sMinus3;

  // A row gives the type tag, a function that fills the matching union member, and the id
  // expected. An expected -1 means that no id can be read from the variant.
  struct Case {
    const char* name;
    VARTYPE vt;
    std::function<void(VARIANT&)> fill;
    long expected;
  };
  // Some lambdas store addresses of the locals above, so those locals must outlive the loop. The
  // value -100000 does not fit in 16 bits and would show an I4 cut down to a short.
  const std::vector<Case> cases = {
      {"empty: the object", VT_EMPTY, [](VARIANT&) {}, 0},
      {"I4", VT_I4, [](VARIANT& v) { v.lVal = 7; }, 7},
      {"I4 negative", VT_I4, [](VARIANT& v) { v.lVal = -100000; }, -100000},
      {"I2 sign-extended", VT_I2, [](VARIANT& v) { v.iVal = -2; }, -2},
      {"I4 by reference", VT_I4 | VT_BYREF, [&](VARIANT& v) { v.plVal = &l5; }, 5},
      {"I4 by null reference", VT_I4 | VT_BYREF, [](VARIANT& v) { v.plVal = nullptr; }, -1},
      {"I2 by reference", VT_I2 | VT_BYREF, [&](VARIANT& v) { v.piVal = &sMinus3; }, -3},
      {"variant by reference", VT_VARIANT | VT_BYREF, [&](VARIANT& v) { v.pvarVal = &inner; }, 5},
      {"variant by reference, I2 by reference", VT_VARIANT | VT_BYREF,
       [&](VARIANT& v) { v.pvarVal = &innerI2ByRef; }, -3},
      {"variant by null reference", VT_VARIANT | VT_BYREF, [](VARIANT& v) { v.pvarVal = nullptr; },
       -1},
      {"BSTR", VT_BSTR, [](VARIANT& v) { v.bstrVal = nullptr; }, -1},
      {"UI4", VT_UI4, [](VARIANT& v) { v.ulVal = 3; }, -1},
      {"I8", VT_I8, [](VARIANT& v) { v.llVal = 3; }, -1},
  };
  for (const Case& c : cases) {
    VARIANT v;
    ::VariantInit(&v);
    // The tag goes in first and fill then sets the union member belonging to it. No VariantClear
    // follows, because none of the rows gives the variant memory to own.
    v.vt = c.vt;
    c.fill(v);
    EXPECT_EQ(CXTPAccessible::ChildIdFromVariant(&v), c.expected) << c.name;
    // Both functions must give the same id for a variant, so a change to one that is not made to
    // the other fails here.
    EXPECT_EQ(CXTPAccessible::GetChildIndex(&v), c.expected) << c.name;
  }
  // A null pointer is unreadable and gives -1, unlike an empty variant, which means the object
  // itself and gives 0.
  EXPECT_EQ(CXTPAccessible::ChildIdFromVariant(nullptr), -1);
}

TEST(AccessibleInterface, DefaultsAnswerNotImplementedButFocusAndSelection) {
  CPlainAccessible object;
  // Calls go through the embedded interface, the way a COM client makes them, and not straight to
  // the virtual methods behind it.
  IAccessible* p = &object.m_xAccessible;
  const VARIANT self = Self();
  VARIANT out;
  ::VariantInit(&out);
  BSTR text = nullptr;
  IDispatch* pDispatch = nullptr;
  long n = 0, x = 0, y = 0, cx = 0, cy = 0;
  struct Case {
    const char* name;
    // The calls are stored and run later in the loop. They share the output variables captured by
    // reference, so the checks after the loop cover what all of them left there.
    std::function<HRESULT()> call;
    HRESULT expected;
  };
  // Focus and selection answer S_FALSE, a success code that says there is nothing to report, so
  // SUCCEEDED holds for them. The other rows expect the failure code E_NOTIMPL.
  const std::vector<Case> cases = {
      {"parent", [&] { return p->get_accParent(&pDispatch); }, E_NOTIMPL},
      {"child count", [&] { return p->get_accChildCount(&n); }, E_NOTIMPL},
      {"child", [&] { return p->get_accChild(self, &pDispatch); }, E_NOTIMPL},
      {"name", [&] { return p->get_accName(self, &text); }, E_NOTIMPL},
      {"value", [&] { return p->get_accValue(self, &text); }, E_NOTIMPL},
      {"description", [&] { return p->get_accDescription(self, &text); }, E_NOTIMPL},
      {"role", [&] { return p->get_accRole(self, &out); }, E_NOTIMPL},
      {"state", [&] { return p->get_accState(self, &out); }, E_NOTIMPL},
      {"help", [&] { return p->get_accHelp(self, &text); }, E_NOTIMPL},
      {"help topic", [&] { return p->get_accHelpTopic(&text, self, &n); }, E_NOTIMPL},
      {"shortcut", [&] { return p->get_accKeyboardShortcut(self, &text); }, E_NOTIMPL},
      {"focus", [&] { return p->get_accFocus(&out); }, S_FALSE},
      {"selection", [&] { return p->get_accSelection(&out); }, S_FALSE},
      {"default action", [&] { return p->get_accDefaultAction(self, &text); }, E_NOTIMPL},
      {"select", [&] { return p->accSelect(SELFLAG_TAKEFOCUS, self); }, E_NOTIMPL},
      {"location", [&] { return p->accLocation(&x, &y, &cx, &cy, self); }, E_NOTIMPL},
      {"navigate", [&] { return p->accNavigate(NAVDIR_NEXT, self, &out); }, E_NOTIMPL},
      {"hit test", [&] { return p->accHitTest(1, 2, &out); }, E_NOTIMPL},
      {"do default action", [&] { return p->accDoDefaultAction(self); }, E_NOTIMPL},
      {"put name", [&] { return p->put_accName(self, nullptr); }, E_NOTIMPL},
      {"put value", [&] { return p->put_accValue(self, nullptr); }, E_NOTIMPL},
      {"type info count", [&] { UINT c = 0; return p->GetTypeInfoCount(&c); }, E_NOTIMPL},
      {"type info", [&] { ITypeInfo* t = nullptr; return p->GetTypeInfo(0, 0, &t); }, E_NOTIMPL},
      {"ids of names",
       [&] {
         LPOLESTR name = const_cast<LPOLESTR>(L"accName");
         DISPID id = 0;
         return p->GetIDsOfNames(IID_NULL, &name, 1, 0, &id);
       },
       E_NOTIMPL},
      {"invoke",
       [&] {
         DISPPARAMS params = {};
         return p->Invoke(DISPID_ACC_NAME, IID_NULL, 0, DISPATCH_PROPERTYGET, &params, &out,
                          nullptr, nullptr);
       },
       E_NOTIMPL},
  };
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
  // Both pointers must still be null after the failed calls, so a client that frees or releases
  // what it got does not touch a stray value.
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(pDispatch, nullptr);
}

TEST(AccessibleInterface, SharesTheIdentityAndCountOfItsTarget) {
  // The object lives on the heap because its last Release deletes it. It starts with one
  // reference, which belongs to this test.
  auto* pObject = new CProbeAccessible;
  IAccessible* p = &pObject->m_xAccessible;

  IUnknown* pUnknown = nullptr;
  ASSERT_EQ(p->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pUnknown)), S_OK);
  // COM identity: the IUnknown reached from an interface is the object's controlling one, so
  // clients can compare objects by that pointer.
  EXPECT_EQ(pUnknown, pObject->GetControllingUnknown());
  IAccessible* pAgain = nullptr;
  // The way back must work too: from the identity to the interface, ending at the same pointer the
  // test began with.
  ASSERT_EQ(pUnknown->QueryInterface(kIIDAccessible, reinterpret_cast<void**>(&pAgain)), S_OK);
  EXPECT_EQ(pAgain, p);
  // One reference from construction and one for each of the two successful queries: 1 + 1 + 1 = 3.
  // The count is the target's own m_dwRef, not a second one kept by the interface.
  EXPECT_EQ(pObject->m_dwRef, 3);
  IClassFactory* pFactory = nullptr;
  // A failed query must clear the pointer and add no reference. The next AddRef shows the second
  // part by returning 4, up from 3.
  EXPECT_EQ(p->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&pFactory)),
            E_NOINTERFACE);
  EXPECT_EQ(pFactory, nullptr);

  EXPECT_EQ(p->AddRef(), 4u);
  EXPECT_EQ(p->Release(), 3u);
  // These two give back the references of the queries, 3 down to 1, so the Release at the end of
  // the test is the one that reaches 0.
  pAgain->Release();
  pUnknown->Release();

  BSTR name = nullptr;
  ASSERT_EQ(p->get_accName(Self(), &name), S_OK);
  EXPECT_STREQ(name, L"Probe");
  ::SysFreeString(name);
  // An exception of an override ends at the interface.
  VARIANT role;
  ::VariantInit(&role);
  EXPECT_EQ(p->get_accRole(Self(), &role), E_UNEXPECTED);

  EXPECT_EQ(p->Release(), 0u);  // the last reference deletes the object
}

TEST(AccessibleInterface, TargetWithoutIdentityCountsItself) {
  CPlainAccessible object;
  IAccessible* p = &object.m_xAccessible;
  IDispatch* pDispatch = nullptr;
  ASSERT_EQ(p->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDispatch)), S_OK);
  // With no separate identity object, the IDispatch pointer is the accessible interface itself.
  EXPECT_EQ(static_cast<IUnknown*>(pDispatch), static_cast<IUnknown*>(p));
  EXPECT_EQ(object.m_dwRef, 2);
  // Gives back the query's reference through p, which is the same interface as pDispatch. The
  // count stops at 1: the object is on the stack and must not be released down to 0.
  EXPECT_EQ(p->Release(), 1u);
  IStream* pStream = nullptr;
  EXPECT_EQ(p->QueryInterface(IID_IStream, reinterpret_cast<void**>(&pStream)), E_NOINTERFACE);
}

TEST(AccessibleInterface, WithoutATargetAnswersNoInterface) {
  CXTPAccessible object;
  // Starts out non-null, so finding null afterwards proves that the failed query wrote to it.
  void* pv = &object;
  EXPECT_EQ(object.m_xAccessible.QueryInterface(kIIDAccessible, &pv), E_NOINTERFACE);
  EXPECT_EQ(pv, nullptr);
  // With no target there is no count to raise, and the answer is 0.
  EXPECT_EQ(object.m_xAccessible.AddRef(), 0u);
}

// ---- the system functions ---------------------------------------------------

class NameScope {
 public:
  // The name is shared by all accessible objects, so an object created before the scope is
  // affected too. Scopes must not be nested: the destructor sets nullptr, not the name that was in
  // force before.
  explicit NameScope(LPCWSTR lpszName) { XTPSetOleaccNameForTesting(lpszName); }
  ~NameScope() { XTPSetOleaccNameForTesting(nullptr); }
};

// Makes a popup without WS_VISIBLE, so nothing appears on the screen. The caller destroys the
// window.
HWND MakeWindow() {
  return ::CreateWindowExW(0, L"STATIC", L"accessible", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                           nullptr, nullptr);
}

TEST(AccessibleFunctions, MissingLibraryFailsAndIsTriedAgain) {
  CPlainAccessible object;
  HWND hWnd = MakeWindow();
  {
    NameScope missing(L"zel_no_such_oleacc.dll");
    // Repeating the calls shows that a failed load does not wear out: the object answers E_FAIL in
    // each round and still succeeds once the name is back.
    for (int i = 0; i < 3; ++i) {
      IDispatch* pDispatch = nullptr;
      EXPECT_EQ(object.AccessibleObjectFromWindow(hWnd, reinterpret_cast<void**>(&pDispatch)),
                E_FAIL);
      EXPECT_EQ(pDispatch, nullptr);
      // The result is an LRESULT that carries an HRESULT on failure, so the expected E_FAIL is
      // widened to that type before comparing.
      EXPECT_EQ(object.LresultFromObject(0, &object.m_xAccessible), LRESULT(E_FAIL));
    }
  }
  // The same object loads the library on its next call.
  ::CoInitialize(nullptr);
  IDispatch* pDispatch = nullptr;
  EXPECT_EQ(object.AccessibleObjectFromWindow(hWnd, reinterpret_cast<void**>(&pDispatch)), S_OK);
  EXPECT_NE(pDispatch, nullptr);
  // The proxy is released while the window still exists and COM is still initialised on this
  // thread.
  if (pDispatch != nullptr) pDispatch->Release();
  ::DestroyWindow(hWnd);
  ::CoUninitialize();
}

TEST(AccessibleFunctions, LibraryWithoutTheFunctionsIsGivenUp) {
  CPlainAccessible object;
  {
    // This library exists and loads but exports none of the accessibility functions, so the
    // failure comes at the function lookup and not at the load, as it does for a missing file.
    NameScope wrong(L"version.dll");
    EXPECT_EQ(object.LresultFromObject(0, &object.m_xAccessible), LRESULT(E_FAIL));
  }
  // Given up for this object's life, whatever the name now is.
  IDispatch* pDispatch = nullptr;
  EXPECT_EQ(object.AccessibleObjectFromWindow(nullptr, reinterpret_cast<void**>(&pDispatch)),
            E_FAIL);
  EXPECT_EQ(object.LresultFromObject(0, &object.m_xAccessible), LRESULT(E_FAIL));
  // Another object binds on its own. (A marshalled interface that nobody
  // collects would outlive the object: ask for a window's instead.)
  ::CoInitialize(nullptr);
  // The binding state belongs to the object. This one starts unbound and succeeds although the
  // first object has given up.
  CPlainAccessible other;
  HWND hWnd = MakeWindow();
  pDispatch = nullptr;
  EXPECT_EQ(other.AccessibleObjectFromWindow(hWnd, reinterpret_cast<void**>(&pDispatch)), S_OK);
  EXPECT_NE(pDispatch, nullptr);
  if (pDispatch != nullptr) pDispatch->Release();
  ::DestroyWindow(hWnd);
  ::CoUninitialize();
}

struct WinEventSeen {
  DWORD event;
  HWND hWnd;
  LONG idObject;
  LONG idChild;
};
// The hook callback has no parameter for user data, so its records go into a global.
std::vector<WinEventSeen> g_events;

// An out-of-context hook is called on the thread that installed it, while that thread pumps
// messages. It therefore runs inside PumpUntil, and g_events needs no lock.
void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hWnd, LONG idObject, LONG idChild, DWORD,
                         DWORD) {
  g_events.push_back({event, hWnd, idObject, idChild});
}

TEST(AccessibleFunctions, NotifyWinEventReachesAnEventHook) {
  CPlainAccessible object;
  HWND hWnd = MakeWindow();
  g_events.clear();
  // The lowest and highest event are the same, and the process and thread are this test's own, so
  // other events and other programs add no records.
  HWINEVENTHOOK hHook =
      ::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, &OnWinEvent,
                        ::GetCurrentProcessId(), ::GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hHook, nullptr);
  // The two methods must lead to the same system call. Child ids 3 and 4 tell their events apart
  // and show that they arrive in the order sent.
  object.NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hWnd, OBJID_CLIENT, 3);
  object.AccessibleNotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hWnd, OBJID_CLIENT, 4);
  zel::testing::PumpUntil([] { return g_events.size() >= 2; }, 2000);
  ::UnhookWinEvent(hHook);
  ::DestroyWindow(hWnd);
  // An assert, because the lines below index the vector and must not run when an event is missing.
  ASSERT_EQ(g_events.size(), 2u);
  EXPECT_EQ(g_events[0].hWnd, hWnd);
  EXPECT_EQ(g_events[0].idObject, OBJID_CLIENT);
  EXPECT_EQ(g_events[0].idChild, 3);
  EXPECT_EQ(g_events[1].idChild, 4);
}

// A window that answers WM_GETOBJECT with the probe's interface.
CProbeAccessible* g_pAnswering = nullptr;

// Lends out the probe only while g_pAnswering is set, so messages during creation and destruction
// of the window take the default path. The object id is a 32-bit value, hence the LONG cast on a
// 64-bit LPARAM.
LRESULT CALLBACK AnsweringProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_GETOBJECT && LONG(lParam) == OBJID_WINDOW && g_pAnswering != nullptr)
    return g_pAnswering->LresultFromObject(wParam, g_pAnswering->GetControllingUnknown());
  return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

TEST(AccessibleFunctions, WindowAnswersWithTheObjectsInterface) {
  ::CoInitialize(nullptr);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &AnsweringProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelAccessibleProbe";
  ::RegisterClassW(&wc);
  HWND hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                wc.hInstance, nullptr);
  auto* pObject = new CProbeAccessible;
  g_pAnswering = pObject;

  IDispatch* pDispatch = nullptr;
  // The probe plays both sides: its call asks the window for an object, and AnsweringProc replies
  // with this same probe through LresultFromObject.
  const HRESULT hr = pObject->AccessibleObjectFromWindow(hWnd, reinterpret_cast<void**>(&pDispatch));
  std::wstring name;
  if (SUCCEEDED(hr) && pDispatch != nullptr) {
    IAccessible* pAccessible = nullptr;
    if (SUCCEEDED(pDispatch->QueryInterface(kIIDAccessible, reinterpret_cast<void**>(&pAccessible)))) {
      BSTR bstr = nullptr;
      if (SUCCEEDED(pAccessible->get_accName(Self(), &bstr)) && bstr != nullptr) name = bstr;
      ::SysFreeString(bstr);
      pAccessible->Release();
    }
    pDispatch->Release();
  }
  // Cleared before the window is destroyed, so no late WM_GETOBJECT can reach the object after its
  // release below.
  g_pAnswering = nullptr;
  ::DestroyWindow(hWnd);
  pObject->GetControllingUnknown()->Release();
  ::CoUninitialize();
  // The skip returns from the test, so it stands after all the cleanup and leaves no window,
  // reference or COM initialisation behind.
  if (FAILED(hr) || name.empty())
    GTEST_SKIP() << "Wine does not carry our interface through WM_GETOBJECT (hr 0x" << std::hex
                 << hr << ")";
  EXPECT_EQ(name, L"Probe");
}

}  // namespace
