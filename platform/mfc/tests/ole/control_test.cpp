// COleControl: identity and reference counting, activation with a site,
// verbs, drawing, events, stock members and errors at the COM boundary.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <string>

#include "TestControlAndSite.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/MessageRecorder.h"
#include "zel/testing/RecordingSink.h"

using zel::testing::FakeAdviseSink;
using zel::testing::FakeSite;
using zel::testing::Query;

namespace {

// The properties verb and a named verb in its table, a standard verb
// handled by its own member, a type name and misc status of its own.
class CVerbControl : public CTestControl {
  // Makes the class creatable through its run-time class, which needs a constructor without
  // arguments.
  DECLARE_DYNCREATE(CVerbControl)
 public:
  int m_nProperties = 0;
  int m_nEdits = 0;
  int m_nHides = 0;
  // The parent window from the latest properties or edit verb. OnHideVerb leaves it alone.
  HWND m_hWndVerbParent = nullptr;
  // What OnProperties returns. Set to FALSE, it lets a test see how DoVerb reports a handler that
  // declines.
  BOOL m_bPropertiesResult = TRUE;

  BOOL OnProperties(LPMSG, HWND hWndParent, LPCRECT) override {
    ++m_nProperties;
    m_hWndVerbParent = hWndParent;
    return m_bPropertiesResult;
  }
  BOOL OnEditVerb(LPMSG, HWND hWndParent, LPCRECT) {
    ++m_nEdits;
    m_hWndVerbParent = hWndParent;
    return TRUE;
  }
  // Leaves the window visible on purpose of the count: a window still showing after OLEIVERB_HIDE
  // proves that this handler ran in place of the framework's own.
  BOOL OnHideVerb(LPMSG, HWND, LPCRECT) {
    ++m_nHides;
    return TRUE;
  }

  DECLARE_OLECTLTYPE(CVerbControl)
  DECLARE_MESSAGE_MAP()
};

// The type string and the status bits 0x20191 are read back by
// UserTypeAndMiscStatusComeFromTheClass. The order of the two ON_OLEVERB entries below is the
// order in which EnumVerbs lists them, and the ON_STDOLEVERB entry is not listed at all.
IMPLEMENT_DYNCREATE(CVerbControl, CTestControl)
IMPLEMENT_OLECTLTYPE(CVerbControl, IDS_TEST_CONTROL_TYPE, 0x20191)

BEGIN_MESSAGE_MAP(CVerbControl, CTestControl)
  ON_OLEVERB(AFX_IDS_VERB_PROPERTIES, OnProperties)
  ON_OLEVERB(IDS_TEST_VERB_EDIT, OnEditVerb)
  ON_STDOLEVERB(OLEIVERB_HIDE, OnHideVerb)
END_MESSAGE_MAP()

// Its window is a system edit control, attached through the creation hook.
class CEditWindowControl : public CTestControl {
 public:
  // The class name is set before the base call, so that COleControl finds one already chosen. The
  // call goes straight to COleControl and passes over CTestControl.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    cs.lpszClass = L"EDIT";
    return COleControl::PreCreateWindow(cs);
  }
};

// A nested factory and class id of its own.
class CCreatedControl : public CTestControl {
  // These macros declare the nested CCreatedControlFactory and the static guid that the factory
  // test looks up.
  DECLARE_DYNCREATE(CCreatedControl)
  DECLARE_OLECREATE_EX(CCreatedControl)
};

IMPLEMENT_DYNCREATE(CCreatedControl, CTestControl)
// {0B6E2C11-5A4D-4E8B-8C3F-2A1D9E7B6C51}
IMPLEMENT_OLECREATE_EX(CCreatedControl, "ZelTest.CreatedControl.1", 0x0B6E2C11, 0x5A4D, 0x4E8B,
                       0x8C, 0x3F, 0x2A, 0x1D, 0x9E, 0x7B, 0x6C, 0x51)

int g_nCreatedRegistrations = 0;
// Counts the call and writes nothing, so the test leaves the registry as it was. The argument is
// ignored, so unregistering would count as well.
BOOL CCreatedControl::CCreatedControlFactory::UpdateRegistry(BOOL) {
  ++g_nCreatedRegistrations;
  return TRUE;
}

// Walks the program's linked list of factories and compares class ids. The result still belongs to
// that list and is not to be released; null means that no factory serves the id.
COleObjectFactory* FindFactory(REFCLSID clsid) {
  for (COleObjectFactory* p = COleObjectFactory::GetFirstFactory(); p != nullptr;
       p = p->m_pNextFactory)
    if (::IsEqualCLSID(p->GetClassID(), clsid)) return p;
  return nullptr;
}

// A control in a fake container: the host window, the site, the control.
class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hWndHost = zel::testing::CreateHostWindow();
    ASSERT_NE(m_hWndHost, nullptr);
    // The rectangle is 100 wide and 50 high at (10, 20). Many expected numbers below come from it.
    // The fixture owns the site's first reference.
    m_pSite = new FakeSite(m_hWndHost, RECT{10, 20, 110, 70});
  }
  // The site is detached first, while the object is still held, and the last references go before
  // the host window that may contain the control's window. Tests that make their own controls
  // never call Use, hence the null checks.
  void TearDown() override {
    if (m_pObject) {
      m_pObject->SetClientSite(nullptr);
      m_pObject->Release();
    }
    if (m_pUnk) m_pUnk->Release();
    m_pSite->Release();
    ::DestroyWindow(m_hWndHost);
    // Leak check after each test: a reference that a test forgets to release keeps a control alive
    // and shows up here.
    EXPECT_EQ(CTestControl::s_nLive, 0);
  }

  // Makes pControl the control under test (the fixture holds its reference).
  void Use(CTestControl* pControl) {
    // A plain pointer without a reference of its own. It stays valid only as long as m_pUnk is
    // held.
    m_pControl = pControl;
    // GetControllingUnknown adds no reference. This takes over the one that came with new, and
    // TearDown releases it. Query below does add one, which is why m_pObject is released
    // separately.
    m_pUnk = pControl->GetControllingUnknown();
    m_pObject = Query<IOleObject>(m_pUnk, IID_IOleObject);
    ASSERT_NE(m_pObject, nullptr);
  }
  void UseNew() { Use(new CTestControl); }

  HRESULT Activate(LONG iVerb = OLEIVERB_INPLACEACTIVATE) {
    // The site is set only when there is none, so repeated activations in one test cause no
    // further site change. A test can also set the site itself beforehand.
    if (m_pControl->GetClientSite() == nullptr) m_pObject->SetClientSite(m_pSite);
    // The result is handed back unchecked so that tests can compare failures as well. The position
    // is the site's m_rcPos, which puts the window at (10, 20) to (110, 70).
    return m_pObject->DoVerb(iVerb, nullptr, m_pSite, 0, m_hWndHost, &m_pSite->m_rcPos);
  }

  HWND m_hWndHost = nullptr;
  FakeSite* m_pSite = nullptr;
  CTestControl* m_pControl = nullptr;
  IUnknown* m_pUnk = nullptr;
  IOleObject* m_pObject = nullptr;
};

// The test below tries each ordered pair of these, 20 times 20 = 400 queries. An interface added
// to the control belongs here too.
const IID* const kAllInterfaces[] = {
    &IID_IUnknown,          &IID_IDispatch,          &zel::testing::kIidDispatch,
    &IID_IOleObject,        &IID_IOleInPlaceObject,  &IID_IOleWindow,
    &IID_IOleInPlaceActiveObject, &IID_IOleControl,  &IID_IViewObject,
    &IID_IViewObject2,      &IID_IViewObjectEx,      &IID_IPersist,
    &IID_IPersistStreamInit, &IID_IPersistStream,    &IID_IPersistPropertyBag,
    &IID_IPersistStorage,   &IID_IProvideClassInfo,  &IID_IProvideClassInfo2,
    &IID_IConnectionPointContainer, &IID_ISpecifyPropertyPages,
};

TEST_F(ControlTest, EveryInterfaceLeadsToEveryOtherAndBackToOneIdentity) {
  UseNew();
  for (const IID* piidFrom : kAllInterfaces) {
    IUnknown* pFrom = nullptr;
    // Fatal on failure, since pFrom is called right away in the inner loop.
    ASSERT_EQ(m_pUnk->QueryInterface(*piidFrom, reinterpret_cast<void**>(&pFrom)), S_OK);
    for (const IID* piidTo : kAllInterfaces) {
      IUnknown* pTo = nullptr;
      EXPECT_EQ(pFrom->QueryInterface(*piidTo, reinterpret_cast<void**>(&pTo)), S_OK);
      ASSERT_NE(pTo, nullptr);
      IUnknown* pIdentity = nullptr;
      pTo->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pIdentity));
      // COM promises a stable pointer only for IUnknown, so identity is compared on that interface
      // and not on pTo itself.
      EXPECT_EQ(pIdentity, m_pUnk);
      pIdentity->Release();
      pTo->Release();
    }
    pFrom->Release();
  }
  // Starts as a non-null dummy, so the null check below proves that the failing call cleared the
  // pointer.
  IUnknown* pNone = reinterpret_cast<IUnknown*>(1);
  EXPECT_EQ(m_pUnk->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&pNone)),
            E_NOINTERFACE);
  EXPECT_EQ(pNone, nullptr);
}

TEST_F(ControlTest, LastReleaseDeletesTheControlAndDropsItsSinksAndSite) {
  CTestControl* pControl = nullptr;
  // This test holds the control itself and leaves the fixture's m_pObject and m_pUnk null, because
  // it has to watch the last release.
  IUnknown* pUnk = zel::testing::NewTestControl(&pControl);
  EXPECT_EQ(CTestControl::s_nLive, 1);
  auto* pObject = Query<IOleObject>(pUnk, IID_IOleObject);
  // One reference from NewTestControl, one from Query and this one make 3. The count is shared by
  // the whole object, not kept for each interface.
  EXPECT_EQ(pObject->AddRef(), 3u);
  EXPECT_EQ(pObject->Release(), 2u);

  auto* pSink = zel::testing::RecordingSink::Create(zel::testing::kIidEvents);
  auto* pContainer = Query<IConnectionPointContainer>(pUnk, IID_IConnectionPointContainer);
  IConnectionPoint* pPoint = nullptr;
  ASSERT_EQ(pContainer->FindConnectionPoint(zel::testing::kIidEvents, &pPoint), S_OK);
  DWORD dwCookie = 0;
  ASSERT_EQ(pPoint->Advise(pSink, &dwCookie), S_OK);
  pPoint->Release();
  pContainer->Release();
  // More than the test's own reference: the connection point now holds the sink too.
  EXPECT_GT(pSink->RefCount(), 1u);

  pObject->SetClientSite(m_pSite);
  EXPECT_GT(m_pSite->RefCount(), 1);
  ASSERT_EQ(pObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, m_pSite, 0, m_hWndHost,
                            &m_pSite->m_rcPos),
            S_OK);
  HWND hWndControl = pControl->m_hWnd;
  EXPECT_TRUE(::IsWindow(hWndControl));

  // Nothing is undone beforehand: the control is still active, has its site and is connected to
  // the sink. The final release alone must take down the window and let go of both.
  pObject->Release();
  EXPECT_EQ(pUnk->Release(), 0u);
  EXPECT_EQ(CTestControl::s_nLive, 0);
  EXPECT_FALSE(::IsWindow(hWndControl));
  // Only the reference from Create is left, although Unadvise was never called.
  EXPECT_EQ(pSink->RefCount(), 1u);  // disconnected
  EXPECT_EQ(m_pSite->RefCount(), 1);
  EXPECT_EQ(m_pSite->Count("OnInPlaceDeactivate"), 1);
  pSink->Release();
}

TEST_F(ControlTest, FactoryCreatesItAndTheClassIdComesFromTheFactoryList) {
  // The factory pointer is borrowed and therefore not released at the end.
  IClassFactory* pFactory = g_testControlFactory.GetClassFactory();
  IOleObject* pObject = nullptr;
  ASSERT_EQ(pFactory->CreateInstance(nullptr, IID_IOleObject, reinterpret_cast<void**>(&pObject)),
            S_OK);
  // Cleared first, and again before GetClassID, so that a call which writes nothing cannot pass
  // with an old value.
  CLSID clsid = CLSID_NULL;
  EXPECT_EQ(pObject->GetUserClassID(&clsid), S_OK);
  EXPECT_TRUE(::IsEqualCLSID(clsid, zel::testing::kClsid));
  auto* pPersist = Query<IPersist>(pObject, IID_IPersist);
  clsid = CLSID_NULL;
  EXPECT_EQ(pPersist->GetClassID(&clsid), S_OK);
  EXPECT_TRUE(::IsEqualCLSID(clsid, zel::testing::kClsid));
  pPersist->Release();
  // Zero shows that CreateInstance gave out exactly one reference and that the queries in between
  // left none behind.
  EXPECT_EQ(pObject->Release(), 0u);

  // A class without a factory of its own has no class id.
  auto* pOther = new CVerbControl;
  // CVerbControl derives from CTestControl, whose factory is registered, yet it does not inherit
  // that class id.
  EXPECT_EQ(pOther->GetClassID(&clsid), E_FAIL);
  pOther->GetControllingUnknown()->Release();
}

TEST_F(ControlTest, ANestedFactoryServesTheClassAndItsClassId) {
  // Nothing in the test registers this factory. The IMPLEMENT_OLECREATE_EX object puts itself in
  // the list when the program starts.
  COleObjectFactory* pFactory = FindFactory(CCreatedControl::guid);
  ASSERT_NE(pFactory, nullptr);
  EXPECT_STREQ(pFactory->GetProgID(), L"ZelTest.CreatedControl.1");
  EXPECT_TRUE(pFactory->UpdateRegistry(TRUE));
  // The counter is never set back, so 1 means that this was the only call since the program
  // started.
  EXPECT_EQ(g_nCreatedRegistrations, 1);
  IOleObject* pObject = nullptr;
  ASSERT_EQ(pFactory->GetClassFactory()->CreateInstance(nullptr, IID_IOleObject,
                                                        reinterpret_cast<void**>(&pObject)),
            S_OK);
  CLSID clsid = CLSID_NULL;
  EXPECT_EQ(pObject->GetUserClassID(&clsid), S_OK);
  EXPECT_TRUE(::IsEqualCLSID(clsid, CCreatedControl::guid));
  EXPECT_EQ(pObject->Release(), 0u);
}

TEST_F(ControlTest, ClassInfoNamesTheCoclassAndTheEventInterface) {
  UseNew();
  auto* pInfo = Query<IProvideClassInfo2>(m_pUnk, IID_IProvideClassInfo2);
  ASSERT_NE(pInfo, nullptr);
  GUID guid = GUID_NULL;
  EXPECT_EQ(pInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &guid), S_OK);
  EXPECT_TRUE(::IsEqualGUID(guid, zel::testing::kIidEvents));
  // A kind the control does not know is refused as a bad argument.
  EXPECT_EQ(pInfo->GetGUID(12345, &guid), E_INVALIDARG);

  ITypeInfo* pTypeInfo = nullptr;
  ASSERT_EQ(pInfo->GetClassInfo(&pTypeInfo), S_OK);
  TYPEATTR* pAttr = nullptr;
  ASSERT_EQ(pTypeInfo->GetTypeAttr(&pAttr), S_OK);
  // The class info must describe the coclass, not the dispatch interface that IDispatch would
  // give.
  EXPECT_EQ(pAttr->typekind, TKIND_COCLASS);
  EXPECT_TRUE(::IsEqualGUID(pAttr->guid, zel::testing::kClsid));
  // The attributes belong to the type info and must go back to it before it is released.
  pTypeInfo->ReleaseTypeAttr(pAttr);
  pTypeInfo->Release();
  pInfo->Release();
}

TEST_F(ControlTest, InPlaceActivationMakesTheControlWindowInTheSiteWindow) {
  UseNew();
  ASSERT_EQ(Activate(), S_OK);
  EXPECT_EQ(m_pControl->m_nSiteChanges, 1);
  IOleClientSite* pSite = nullptr;
  EXPECT_EQ(m_pObject->GetClientSite(&pSite), S_OK);
  // The cast gives the site's address as the interface type that the control was handed, so that
  // like is compared with like.
  EXPECT_EQ(pSite, static_cast<IOleClientSite*>(m_pSite));
  EXPECT_EQ(m_pControl->GetClientSite(), pSite);
  // IOleObject::GetClientSite added this reference. The control's own GetClientSite, used just
  // above, did not.
  pSite->Release();
  // The log is compared whole: permission is asked before the activation is announced, and no UI
  // activation or focus call may slip in.
  EXPECT_EQ(m_pSite->m_log,
            (std::vector<std::string>{"CanInPlaceActivate", "OnInPlaceActivate"}));
  HWND hWnd = m_pControl->m_hWnd;
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(zel::testing::FindControlWindow(m_hWndHost), hWnd);
  EXPECT_EQ(::GetParent(hWnd), m_hWndHost);
  EXPECT_TRUE(::IsWindowVisible(hWnd));
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(nullptr, m_hWndHost, reinterpret_cast<POINT*>(&rc), 2);
  // GetWindowRect answers in screen coordinates. After mapping both corners to the host, the edges
  // match m_rcPos exactly.
  EXPECT_EQ(rc.left, 10);
  EXPECT_EQ(rc.top, 20);
  EXPECT_EQ(rc.right, 110);
  EXPECT_EQ(rc.bottom, 70);
  EXPECT_TRUE(m_pControl->IsInPlaceActive());
  EXPECT_FALSE(m_pControl->IsUIActive());
  // Being in-place active is the lesser state. The frame hears of an active object only on UI
  // activation.
  EXPECT_EQ(m_pSite->m_pFrame->m_nSetActive, 0);

  auto* pWindow = Query<IOleInPlaceObject>(m_pUnk, IID_IOleInPlaceObject);
  HWND hWndAnswered = nullptr;
  EXPECT_EQ(pWindow->GetWindow(&hWndAnswered), S_OK);
  EXPECT_EQ(hWndAnswered, hWnd);

  // A second activation changes nothing.
  ASSERT_EQ(Activate(), S_OK);
  // The site is told once per change of state and not once per verb, so the count stays at 1.
  EXPECT_EQ(m_pSite->Count("OnInPlaceActivate"), 1);

  EXPECT_EQ(pWindow->InPlaceDeactivate(), S_OK);
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(m_pControl->m_hWnd, nullptr);
  EXPECT_EQ(m_pSite->Count("OnInPlaceDeactivate"), 1);
  // Without a window the call fails instead of answering S_OK with a null handle.
  EXPECT_EQ(pWindow->GetWindow(&hWndAnswered), E_FAIL);
  pWindow->Release();
}

TEST_F(ControlTest, UIActivationTellsSiteAndFrameAndTakesTheFocus) {
  UseNew();
  // Starts from a control without a window, so this one verb has to pass through in-place
  // activation as well.
  ASSERT_EQ(Activate(OLEIVERB_UIACTIVATE), S_OK);
  EXPECT_TRUE(m_pControl->IsUIActive());
  EXPECT_EQ(m_pSite->Count("OnUIActivate"), 1);
  EXPECT_EQ(::GetFocus(), m_pControl->m_hWnd);
  EXPECT_EQ(m_pSite->Count("OnFocus(1)"), 1);
  auto* pActive = Query<IOleInPlaceActiveObject>(m_pUnk, IID_IOleInPlaceActiveObject);
  // Compares pointers only: the frame must have been given the same interface pointer that a query
  // returns.
  EXPECT_EQ(m_pSite->m_pFrame->m_pActive, pActive);
  pActive->Release();

  auto* pInPlace = Query<IOleInPlaceObject>(m_pUnk, IID_IOleInPlaceObject);
  EXPECT_EQ(pInPlace->UIDeactivate(), S_OK);
  EXPECT_FALSE(m_pControl->IsUIActive());
  // UIDeactivate goes back one step. The window and the in-place state remain.
  EXPECT_TRUE(m_pControl->IsInPlaceActive());
  EXPECT_EQ(m_pSite->m_pFrame->m_pActive, nullptr);
  EXPECT_EQ(m_pSite->Count("OnUIDeactivate"), 1);
  pInPlace->Release();
}

TEST_F(ControlTest, ActivationFailsWithoutSiteOrWhenTheSiteRefuses) {
  UseNew();
  // Called directly, because Activate would first set a client site.
  EXPECT_EQ(m_pObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, m_hWndHost, nullptr),
            E_UNEXPECTED);
  m_pSite->m_bCanActivate = false;
  EXPECT_EQ(Activate(), E_FAIL);
  EXPECT_EQ(m_pControl->m_hWnd, nullptr);
  EXPECT_FALSE(m_pControl->IsInPlaceActive());
  // A refusal must come before the announcement, leaving no window and no state to undo.
  EXPECT_EQ(m_pSite->Count("OnInPlaceActivate"), 0);
}

TEST_F(ControlTest, FocusMessagesUIActivateAndReachTheControlSite) {
  UseNew();
  ASSERT_EQ(Activate(), S_OK);
  ::SetFocus(m_hWndHost);
  // Clears what activation logged, so the counts below belong to the focus change alone.
  m_pSite->m_log.clear();
  ::SetFocus(m_pControl->m_hWnd);
  ASSERT_EQ(::GetFocus(), m_pControl->m_hWnd);
  EXPECT_TRUE(m_pControl->IsUIActive());
  EXPECT_EQ(m_pSite->Count("OnUIActivate"), 1);
  EXPECT_EQ(m_pSite->Count("OnFocus(1)"), 1);
  ::SetFocus(m_hWndHost);
  // Losing the focus is reported with 0, where gaining it gave 1.
  EXPECT_EQ(m_pSite->Count("OnFocus(0)"), 1);
}

TEST_F(ControlTest, MouseActivationUIActivates) {
  UseNew();
  ASSERT_EQ(Activate(), S_OK);
  // Makes sure that the message below is what causes the UI activation. It is sent straight to the
  // window, so no real mouse input is needed.
  ASSERT_FALSE(m_pControl->IsUIActive());
  ::SendMessageW(m_pControl->m_hWnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_hWndHost),
                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  EXPECT_TRUE(m_pControl->IsUIActive());
  EXPECT_EQ(m_pSite->Count("OnUIActivate"), 1);
}

TEST_F(ControlTest, StandardVerbs) {
  UseNew();
  m_pObject->SetClientSite(m_pSite);
  // No property pages: nothing to show.
  EXPECT_EQ(m_pObject->DoVerb(OLEIVERB_PROPERTIES, nullptr, m_pSite, 0, m_hWndHost, nullptr),
            E_NOTIMPL);
  // The properties verb must not activate the control as a side effect.
  EXPECT_EQ(m_pControl->m_hWnd, nullptr);
  // Show goes all the way to UI activation, even though there was no window before.
  EXPECT_EQ(Activate(OLEIVERB_SHOW), S_OK);
  EXPECT_TRUE(m_pControl->IsUIActive());
  EXPECT_EQ(Activate(OLEIVERB_HIDE), S_OK);
  EXPECT_FALSE(m_pControl->IsUIActive());
  // Hiding keeps the window and only makes it invisible. It also ends UI activation.
  EXPECT_FALSE(::IsWindowVisible(m_pControl->m_hWnd));
  // Negative numbers are reserved for standard verbs, so an unknown one fails and does not fall
  // back to the primary verb as a positive one does.
  EXPECT_EQ(Activate(-20), E_NOTIMPL);
  // An unknown positive verb runs the primary verb.
  EXPECT_EQ(Activate(7), OLEOBJ_S_INVALIDVERB);
  // OLEOBJ_S_INVALIDVERB is a success code. The hidden control has really been activated again.
  EXPECT_TRUE(m_pControl->IsUIActive());

  auto* pPages = Query<ISpecifyPropertyPages>(m_pUnk, IID_ISpecifyPropertyPages);
  // Filled with junk, so the zero count and null pointer below must have been written by GetPages.
  CAUUID pages = {5, reinterpret_cast<GUID*>(1)};
  EXPECT_EQ(pPages->GetPages(&pages), S_OK);
  EXPECT_EQ(pages.cElems, 0u);
  EXPECT_EQ(pages.pElems, nullptr);
  pPages->Release();
}

TEST_F(ControlTest, VerbTableEntriesAreEnumeratedAndCalled) {
  auto* pControl = new CVerbControl;
  Use(pControl);
  m_pObject->SetClientSite(m_pSite);

  IEnumOLEVERB* pEnum = nullptr;
  ASSERT_EQ(m_pObject->EnumVerbs(&pEnum), S_OK);
  // There is room for four where the table has two to list, so Next returns S_FALSE and nFetched
  // gives the real number.
  OLEVERB verbs[4] = {};
  ULONG nFetched = 0;
  EXPECT_EQ(pEnum->Next(4, verbs, &nFetched), S_FALSE);
  // Fatal, because the entries are read by index below.
  ASSERT_EQ(nFetched, 2u);
  // The properties entry keeps its standard negative number, while the other named verb is
  // numbered 1. The hide handler has no name and is missing from the list.
  EXPECT_EQ(verbs[0].lVerb, OLEIVERB_PROPERTIES);
  EXPECT_STREQ(verbs[0].lpszVerbName, L"&Properties...");
  EXPECT_EQ(verbs[1].lVerb, 1);
  EXPECT_STREQ(verbs[1].lpszVerbName, L"&Edit the test");
  // Each name was allocated for the caller, who has to free it.
  for (ULONG i = 0; i < nFetched; ++i) ::CoTaskMemFree(verbs[i].lpszVerbName);
  pEnum->Release();

  EXPECT_EQ(m_pObject->DoVerb(1, nullptr, m_pSite, 0, m_hWndHost, nullptr), S_OK);
  EXPECT_EQ(pControl->m_nEdits, 1);
  EXPECT_EQ(pControl->m_hWndVerbParent, m_hWndHost);
  EXPECT_EQ(m_pObject->DoVerb(OLEIVERB_PROPERTIES, nullptr, m_pSite, 0, m_hWndHost, nullptr),
            S_OK);
  EXPECT_EQ(pControl->m_nProperties, 1);
  // The handler still runs, but its FALSE turns into E_NOTIMPL, the same answer as from a control
  // without property pages.
  pControl->m_bPropertiesResult = FALSE;
  EXPECT_EQ(m_pObject->DoVerb(OLEIVERB_PROPERTIES, nullptr, m_pSite, 0, m_hWndHost, nullptr),
            E_NOTIMPL);
  // The table's own hide verb replaces the framework's.
  ASSERT_EQ(Activate(), S_OK);
  EXPECT_EQ(Activate(OLEIVERB_HIDE), S_OK);
  EXPECT_EQ(pControl->m_nHides, 1);
  // The framework's hide would have made the window invisible; OnHideVerb only counts.
  EXPECT_TRUE(::IsWindowVisible(pControl->m_hWnd));
  // Neither activating nor hiding may run the edit verb, so the count from the first DoVerb
  // stands.
  EXPECT_EQ(pControl->m_nEdits, 1);
}

TEST_F(ControlTest, UserTypeAndMiscStatusComeFromTheClass) {
  Use(new CVerbControl);
  LPOLESTR psz = nullptr;
  // The string is allocated for the caller. The assertion is fatal because psz is read next.
  ASSERT_EQ(m_pObject->GetUserType(USERCLASSTYPE_FULL, &psz), S_OK);
  EXPECT_STREQ(psz, L"Zel Test Control");
  ::CoTaskMemFree(psz);
  DWORD dwStatus = 0;
  EXPECT_EQ(m_pObject->GetMiscStatus(DVASPECT_CONTENT, &dwStatus), S_OK);
  EXPECT_EQ(dwStatus, 0x20191u);
}

TEST_F(ControlTest, SetObjectRectsMovesAndClipsTheWindowAndTheExtentFollows) {
  UseNew();
  ASSERT_EQ(Activate(), S_OK);
  HWND hWnd = m_pControl->m_hWnd;
  auto* pInPlace = Query<IOleInPlaceObject>(m_pUnk, IID_IOleInPlaceObject);
  // 200 wide and 60 high, and away from the site's first rectangle, so a change of both place and
  // size is seen.
  RECT rcPos = {30, 40, 230, 100};
  EXPECT_EQ(pInPlace->SetObjectRects(&rcPos, &rcPos), S_OK);
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(nullptr, m_hWndHost, reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(rc.left, 30);
  EXPECT_EQ(rc.top, 40);
  EXPECT_EQ(rc.right - rc.left, 200);
  EXPECT_EQ(rc.bottom - rc.top, 60);
  int cx = 0, cy = 0;
  m_pControl->GetControlSize(&cx, &cy);
  EXPECT_EQ(cx, 200);
  EXPECT_EQ(cy, 60);
  EXPECT_FALSE(m_pControl->IsModified());  // the container's size, not the control's
  // GetWindowRgn copies into a region that must already exist. The copy is the test's own and is
  // deleted at the end. ERROR is its answer for a window that has no region.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(::GetWindowRgn(hWnd, hRgn), ERROR);  // not clipped: no region

  // Clips to the top left part. The region is relative to the window: 130 - 30 = 100 and 80 - 40 =
  // 40, with its corner at (0, 0).
  RECT rcClip = {30, 40, 130, 80};
  EXPECT_EQ(pInPlace->SetObjectRects(&rcPos, &rcClip), S_OK);
  ASSERT_EQ(::GetWindowRgn(hWnd, hRgn), SIMPLEREGION);
  RECT rcBox;
  ::GetRgnBox(hRgn, &rcBox);
  EXPECT_EQ(rcBox.left, 0);
  EXPECT_EQ(rcBox.top, 0);
  EXPECT_EQ(rcBox.right, 100);
  EXPECT_EQ(rcBox.bottom, 40);

  // Unclipped again: the region goes, and stays gone.
  EXPECT_EQ(pInPlace->SetObjectRects(&rcPos, &rcPos), S_OK);
  EXPECT_EQ(::GetWindowRgn(hWnd, hRgn), ERROR);
  EXPECT_EQ(pInPlace->SetObjectRects(&rcPos, &rcPos), S_OK);
  EXPECT_EQ(::GetWindowRgn(hWnd, hRgn), ERROR);
  ::DeleteObject(hRgn);
  pInPlace->Release();
}

TEST_F(ControlTest, SetObjectRectsAtTheWindowsOwnPlaceDoesNotMoveIt) {
  UseNew();
  ASSERT_EQ(Activate(), S_OK);
  HWND hWnd = m_pControl->m_hWnd;
  auto* pInPlace = Query<IOleInPlaceObject>(m_pUnk, IID_IOleInPlaceObject);
  RECT rcPos = {30, 40, 230, 100};
  // Moves the window there before recording starts, so the identical call below has nothing left
  // to change.
  ASSERT_EQ(pInPlace->SetObjectRects(&rcPos, &rcPos), S_OK);
  // Counts attempts to move or size the window. WM_WINDOWPOSCHANGING is sent before a change takes
  // effect, so it also reveals a call that ends up changing nothing.
  auto moves = [](const zel::testing::MessageRecorder& r) {
    int n = 0;
    for (const auto& m : r.messages()) n += m.message == WM_WINDOWPOSCHANGING;
    return n;
  };
  {
    zel::testing::MessageRecorder recorder;
    recorder.Watch(hWnd, "control");
    EXPECT_EQ(pInPlace->SetObjectRects(&rcPos, &rcPos), S_OK);
    EXPECT_EQ(moves(recorder), 0);
  }
  // Another place, or only another size, moves it.
  const RECT places[] = {{31, 40, 231, 100}, {31, 40, 232, 100}};
  // The first entry shifts the 200 by 60 window right by one pixel. The second keeps that place
  // and is 201 wide. Together they catch a comparison that looks only at the position or only at
  // the size.
  for (const RECT& rc : places) {
    // A new recorder for each round, so its count starts from zero.
    zel::testing::MessageRecorder recorder;
    recorder.Watch(hWnd, "control");
    EXPECT_EQ(pInPlace->SetObjectRects(&rc, &rc), S_OK);
    // At least one, since a single change of rectangle may take more than one message.
    EXPECT_GE(moves(recorder), 1);
    RECT rcNow;
    ::GetWindowRect(hWnd, &rcNow);
    ::MapWindowPoints(nullptr, m_hWndHost, reinterpret_cast<POINT*>(&rcNow), 2);
    EXPECT_TRUE(::EqualRect(&rcNow, &rc));
  }
  pInPlace->Release();
}

TEST_F(ControlTest, SetControlSizeAsksTheSiteWhenInPlace) {
  UseNew();
  m_pControl->SetControlSize(64, 32);
  // A size set by the control itself is part of its saved state, whereas one set through
  // SetObjectRects leaves the flag clear.
  EXPECT_TRUE(m_pControl->IsModified());
  int cx = 0, cy = 0;
  m_pControl->GetControlSize(&cx, &cy);
  EXPECT_EQ(cx, 64);
  EXPECT_EQ(cy, 32);
  SIZEL sizel = {};
  EXPECT_EQ(m_pObject->GetExtent(DVASPECT_CONTENT, &sizel), S_OK);
  SIZEL expected;
  // Extents travel in units of 0.01 mm. The expected value comes from the same conversion, so the
  // test does not depend on the screen's resolution.
  zel::mfc::PixelsToHimetric(64, 32, &expected);
  EXPECT_EQ(sizel.cx, expected.cx);
  EXPECT_EQ(sizel.cy, expected.cy);

  ASSERT_EQ(Activate(), S_OK);
  EXPECT_TRUE(m_pControl->SetControlSize(150, 90));
  ASSERT_EQ(m_pSite->Count("OnPosRectChange"), 1);
  // The control asks for a rectangle and keeps its corner at (10, 20): 10 + 150 = 160 and 20 + 90
  // = 110.
  EXPECT_EQ(m_pSite->m_rcLastPosChange.left, 10);
  EXPECT_EQ(m_pSite->m_rcLastPosChange.top, 20);
  EXPECT_EQ(m_pSite->m_rcLastPosChange.right, 160);
  EXPECT_EQ(m_pSite->m_rcLastPosChange.bottom, 110);

  // Only the content aspect has an extent. The other aspect is refused for both setting and
  // getting.
  EXPECT_EQ(m_pObject->SetExtent(DVASPECT_ICON, &sizel), DV_E_DVASPECT);
  EXPECT_EQ(m_pObject->GetExtent(DVASPECT_ICON, &sizel), DV_E_DVASPECT);
}

TEST_F(ControlTest, FrozenEventsAreNotFiredAndTheFreezeCounts) {
  UseNew();
  auto* pSink = zel::testing::RecordingSink::Create(zel::testing::kIidEvents);
  auto* pContainer = Query<IConnectionPointContainer>(m_pUnk, IID_IConnectionPointContainer);
  IConnectionPoint* pPoint = nullptr;
  ASSERT_EQ(pContainer->FindConnectionPoint(zel::testing::kIidEvents, &pPoint), S_OK);
  DWORD dwCookie = 0;
  ASSERT_EQ(pPoint->Advise(pSink, &dwCookie), S_OK);
  auto* pControl = Query<IOleControl>(m_pUnk, IID_IOleControl);

  // Shows that events do arrive before the first freeze; without this, the silent steps below
  // would prove nothing.
  m_pControl->FireClick(5);
  ASSERT_EQ(pSink->calls.size(), 1u);
  EXPECT_EQ(pSink->calls[0].dispid, zel::testing::kEventClick);
  EXPECT_EQ(pSink->calls[0].wFlags, DISPATCH_METHOD);
  ASSERT_EQ(pSink->calls[0].args.size(), 1u);
  EXPECT_EQ(pSink->calls[0].args[0].vt(), VT_I4);
  EXPECT_EQ(V_I4(&pSink->calls[0].args[0].get()), 5);

  // Each step calls FreezeEvents once on the same control, so the steps build on each other. The
  // count runs 1, 2, 1, 0, 0, 1. OnFreezeEvents is called only when it leaves or reaches zero,
  // which is why the second freeze and the first thaw add nothing to the list.
  struct Step {
    BOOL bFreeze;
    std::vector<BOOL> freezes;  // OnFreezeEvents calls so far
    bool bFires;
  } steps[] = {
      {TRUE, {TRUE}, false},
      {TRUE, {TRUE}, false},
      {FALSE, {TRUE}, false},
      {FALSE, {TRUE, FALSE}, true},
      {FALSE, {TRUE, FALSE}, true},  // never below zero
      {TRUE, {TRUE, FALSE, TRUE}, false},
  };
  int n = 0;
  for (const Step& step : steps) {
    // The trace shows the step's index. After the increment, n serves only as some argument for
    // FireClick.
    SCOPED_TRACE(n++);
    EXPECT_EQ(pControl->FreezeEvents(step.bFreeze), S_OK);
    EXPECT_EQ(m_pControl->m_freezes, step.freezes);
    // The sink keeps its earlier calls, so each step is judged by the growth.
    size_t nBefore = pSink->calls.size();
    m_pControl->FireClick(n);
    EXPECT_EQ(pSink->calls.size(), nBefore + (step.bFires ? 1 : 0));
    EXPECT_EQ(m_pControl->AreEventsFrozen(), !step.bFires);
  }

  pPoint->Unadvise(dwCookie);
  pPoint->Release();
  pContainer->Release();
  pControl->Release();
  pSink->Release();
}

TEST_F(ControlTest, DrawPaintsIntoTheContainersRectangle) {
  UseNew();
  zel::testing::DibTarget dib(80, 60);
  // Black differs from the control's colour, so pixels that the control did not touch can be told
  // apart.
  dib.Fill(0xFF000000);
  auto* pView = Query<IViewObjectEx>(m_pUnk, IID_IViewObjectEx);
  RECTL rcBounds = {10, 10, 50, 40};
  EXPECT_EQ(pView->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dib.dc(), &rcBounds,
                        nullptr, nullptr, 0),
            S_OK);
  const COLORREF color = static_cast<COLORREF>(zel::testing::kDefaultColor);
  EXPECT_TRUE(dib.IsUniform(RECT{10, 10, 50, 40}, color));
  EXPECT_EQ(dib.Pixel(9, 9), RGB(0, 0, 0));
  // The right and bottom edges are exclusive: (50, 40) is the first pixel outside, just as (9, 9)
  // is the last one before the rectangle.
  EXPECT_EQ(dib.Pixel(50, 40), RGB(0, 0, 0));
  EXPECT_EQ(m_pControl->m_rcLastBounds, CRect(10, 10, 50, 40));
  // The whole rectangle counts as invalid when a container asks for a drawing.
  EXPECT_EQ(m_pControl->m_rcLastInvalid, CRect(10, 10, 50, 40));

  EXPECT_EQ(pView->Draw(DVASPECT_ICON, -1, nullptr, nullptr, nullptr, dib.dc(), &rcBounds,
                        nullptr, nullptr, 0),
            DV_E_DVASPECT);
  EXPECT_EQ(pView->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dib.dc(), nullptr,
                        nullptr, nullptr, 0),
            E_INVALIDARG);

  DWORD dwHit = 0;
  RECT rcView = {0, 0, 40, 30};
  // In a 40 by 30 view, (39, 29) is the last point inside and x = 40 is already outside. Both
  // calls succeed; the answer is in dwHit.
  EXPECT_EQ(pView->QueryHitPoint(DVASPECT_CONTENT, &rcView, POINT{39, 29}, 0, &dwHit), S_OK);
  EXPECT_EQ(dwHit, static_cast<DWORD>(HITRESULT_HIT));
  EXPECT_EQ(pView->QueryHitPoint(DVASPECT_CONTENT, &rcView, POINT{40, 10}, 0, &dwHit), S_OK);
  EXPECT_EQ(dwHit, static_cast<DWORD>(HITRESULT_OUTSIDE));
  pView->Release();
}

TEST_F(ControlTest, TheWindowPaintsAndPrintsThroughOnDraw) {
  UseNew();
  ASSERT_EQ(Activate(), S_OK);
  HWND hWnd = m_pControl->m_hWnd;
  // As large as the client area, 100 by 50, which follows from the site's rectangle.
  zel::testing::DibTarget dib(100, 50);
  const COLORREF color = static_cast<COLORREF>(zel::testing::kDefaultColor);
  for (UINT message : {static_cast<UINT>(WM_PRINTCLIENT), static_cast<UINT>(WM_PRINT)}) {
    SCOPED_TRACE(message);
    // Filled again in each round, so the second message cannot pass on pixels left by the first.
    dib.Fill(0xFF000000);
    ::SendMessageW(hWnd, message, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
    EXPECT_TRUE(dib.IsUniform(RECT{0, 0, 100, 50}, color));
    EXPECT_EQ(m_pControl->m_rcLastBounds, CRect(0, 0, 100, 50));
  }

  // The window-less aware DC request answers the window's DC.
  CDC* pDC = m_pControl->GetDC(nullptr, OLEDC_PAINTBKGND);
  ASSERT_NE(pDC, nullptr);
  EXPECT_EQ(::WindowFromDC(pDC->GetSafeHdc()), hWnd);
  EXPECT_EQ(m_pControl->ReleaseDC(pDC), 1);

  // Refresh repaints at once (WM_PAINT with the client rectangle).
  ::UpdateWindow(hWnd);
  // Taken after UpdateWindow has worked off pending painting, so each later draw can be put down
  // to one call.
  int nDraws = m_pControl->m_nDraws;
  m_pControl->Refresh();
  EXPECT_EQ(m_pControl->m_nDraws, nDraws + 1);
  EXPECT_EQ(m_pControl->m_rcLastBounds, CRect(0, 0, 100, 50));
  // InvalidateControl of a part: painted later, with that part invalid.
  RECT rcPart = {5, 5, 20, 15};
  m_pControl->InvalidateControl(&rcPart);
  // Still the old count: InvalidateControl only marks the area, and the UpdateWindow below brings
  // the drawing about.
  EXPECT_EQ(m_pControl->m_nDraws, nDraws + 1);
  ::UpdateWindow(hWnd);
  EXPECT_EQ(m_pControl->m_nDraws, nDraws + 2);
  // Only the part is invalid, while the bounds would still be the whole client area.
  EXPECT_EQ(m_pControl->m_rcLastInvalid, CRect(5, 5, 20, 15));
}

TEST_F(ControlTest, WithoutAWindowInvalidationTellsTheViewSink) {
  UseNew();
  auto* pView = Query<IViewObject2>(m_pUnk, IID_IViewObject2);
  auto* pSink = new FakeAdviseSink;
  EXPECT_EQ(pView->SetAdvise(DVASPECT_CONTENT, 0, pSink), S_OK);
  // The control was never activated, so there is no window to repaint. Both this call and Refresh
  // turn into a view change, which makes 2.
  m_pControl->InvalidateControl();
  m_pControl->Refresh();
  EXPECT_EQ(pSink->m_nViewChanges, 2);
  IAdviseSink* pGot = nullptr;
  // The flags start at 1, so the 0 expected below must have been written by GetAdvise.
  DWORD dwAspects = 0, dwAdvf = 1;
  EXPECT_EQ(pView->GetAdvise(&dwAspects, &dwAdvf, &pGot), S_OK);
  EXPECT_EQ(pGot, pSink);
  EXPECT_EQ(dwAspects, static_cast<DWORD>(DVASPECT_CONTENT));
  EXPECT_EQ(dwAdvf, 0u);
  // GetAdvise added a reference for the caller.
  pGot->Release();

  // Only once: the sink is dropped after the first notification.
  EXPECT_EQ(pView->SetAdvise(DVASPECT_CONTENT, ADVF_ONLYONCE, pSink), S_OK);
  m_pControl->InvalidateControl();
  m_pControl->InvalidateControl();
  // Two from before and one from the first of these two calls. The second finds no sink any more.
  EXPECT_EQ(pSink->m_nViewChanges, 3);
  // Only the test's own reference is left, so the control has released the sink and not just
  // stopped calling it.
  EXPECT_EQ(pSink->RefCount(), 1);
  pView->Release();
  pSink->Release();
}

TEST_F(ControlTest, StockEnabledChangesWindowFlagAndNotifies) {
  UseNew();
  ASSERT_EQ(Activate(), S_OK);
  auto* pPropSink = zel::testing::RecordingPropertySink::Create();
  auto* pContainer = Query<IConnectionPointContainer>(m_pUnk, IID_IConnectionPointContainer);
  IConnectionPoint* pPoint = nullptr;
  ASSERT_EQ(pContainer->FindConnectionPoint(IID_IPropertyNotifySink, &pPoint), S_OK);
  DWORD dwCookie = 0;
  ASSERT_EQ(pPoint->Advise(pPropSink, &dwCookie), S_OK);

  EXPECT_TRUE(m_pControl->GetEnabled());
  EXPECT_FALSE(m_pControl->IsModified());
  // One call has to reach four places: the stored value, the window's own enabled state, the
  // modified flag and the property sink.
  m_pControl->SetEnabled(FALSE);
  EXPECT_FALSE(m_pControl->GetEnabled());
  EXPECT_FALSE(::IsWindowEnabled(m_pControl->m_hWnd));
  EXPECT_TRUE(m_pControl->IsModified());
  EXPECT_EQ(m_pControl->m_nEnabledChanges, 1);
  EXPECT_EQ(pPropSink->changed, std::vector<DISPID>{DISPID_ENABLED});
  m_pControl->SetEnabled(FALSE);  // no change, no notification
  EXPECT_EQ(m_pControl->m_nEnabledChanges, 1);
  EXPECT_EQ(pPropSink->changed.size(), 1u);

  // Through IDispatch, as a host does it.
  auto* pDisp = Query<IDispatch>(m_pUnk, zel::testing::kIidDispatch);
  VARIANT v;
  V_VT(&v) = VT_BOOL;
  V_BOOL(&v) = VARIANT_TRUE;
  // A property put must pass its value as an argument named DISPID_PROPERTYPUT, hence one argument
  // and one name in params.
  DISPID dispidPut = DISPID_PROPERTYPUT;
  // params points at v and does not copy it. The later put of hWnd reuses params after changing
  // only v.
  DISPPARAMS params = {&v, &dispidPut, 1, 1};
  EXPECT_EQ(pDisp->Invoke(DISPID_ENABLED, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr,
                          nullptr, nullptr),
            S_OK);
  EXPECT_TRUE(::IsWindowEnabled(m_pControl->m_hWnd));
  EXPECT_EQ(m_pControl->m_nEnabledChanges, 2);

  // hWnd reads the window and cannot be set.
  VARIANT result;
  ::VariantInit(&result);
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  EXPECT_EQ(pDisp->Invoke(DISPID_HWND, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result,
                          nullptr, nullptr),
            S_OK);
  // The handle travels as a 32-bit integer. Window handles have only 32 significant bits, so
  // comparing the low halves is enough on 64-bit Windows too.
  EXPECT_EQ(static_cast<UINT>(V_I4(&result)), static_cast<UINT>(reinterpret_cast<UINT_PTR>(
                                                  m_pControl->m_hWnd)));
  V_VT(&v) = VT_I4;
  V_I4(&v) = 1;
  // Zeroed, because the strings are freed below whether or not they were filled in. SysFreeString
  // accepts null.
  EXCEPINFO info = {};
  EXPECT_EQ(pDisp->Invoke(DISPID_HWND, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, &info,
                          nullptr),
            DISP_E_EXCEPTION);
  EXPECT_EQ(info.scode, CTL_E_SETNOTSUPPORTED);
  ::SysFreeString(info.bstrDescription);
  ::SysFreeString(info.bstrSource);
  ::SysFreeString(info.bstrHelpFile);

  pDisp->Release();
  pPoint->Unadvise(dwCookie);
  pPoint->Release();
  pContainer->Release();
  pPropSink->Release();
}

TEST_F(ControlTest, ThrowErrorReachesTheHostAsADispatchException) {
  UseNew();
  auto* pDisp = Query<IDispatch>(m_pUnk, IID_IDispatch);
  VARIANT v;
  V_VT(&v) = VT_I4;
  // The code travels as the method's argument, so the test itself picks the error that
  // kDispFailWith raises.
  V_I4(&v) = static_cast<long>(CTL_E_ILLEGALFUNCTIONCALL);
  DISPPARAMS params = {&v, nullptr, 1, 0};
  EXCEPINFO info = {};
  EXPECT_EQ(pDisp->Invoke(zel::testing::kDispFailWith, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                          &info, nullptr),
            DISP_E_EXCEPTION);
  // Invoke returns only the general DISP_E_EXCEPTION. The control's own code and text are found in
  // the EXCEPINFO.
  EXPECT_EQ(info.scode, CTL_E_ILLEGALFUNCTIONCALL);
  ASSERT_NE(info.bstrDescription, nullptr);
  EXPECT_STREQ(info.bstrDescription, L"Test error text");
  ::SysFreeString(info.bstrDescription);
  ::SysFreeString(info.bstrSource);
  ::SysFreeString(info.bstrHelpFile);
  pDisp->Release();
}

TEST_F(ControlTest, ExceptionsInsideComMethodsBecomeResults) {
  UseNew();
  zel::testing::DibTarget dib(20, 20);
  auto* pView = Query<IViewObject>(m_pUnk, IID_IViewObject);
  RECTL rcBounds = {0, 0, 20, 20};
  // Makes the drawing throw inside Draw. An exception must not cross a COM call, so the container
  // has to see an ordinary result code.
  m_pControl->m_bThrowInDraw = true;
  EXPECT_EQ(pView->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dib.dc(), &rcBounds,
                        nullptr, nullptr, 0),
            E_ACCESSDENIED);
  pView->Release();

  // Another exception through another interface: the results differ, so each must come from what
  // was thrown and not from one fixed code.
  m_pControl->m_nExchangeThrows = 1;
  auto* pPersist = Query<IPersistStreamInit>(m_pUnk, IID_IPersistStreamInit);
  EXPECT_EQ(pPersist->InitNew(), E_OUTOFMEMORY);
  pPersist->Release();
  // A failed call must not cost the object a reference.
  EXPECT_EQ(CTestControl::s_nLive, 1);
}

TEST_F(ControlTest, TranslateAcceleratorOffersWhatTheControlLeavesToTheSite) {
  UseNew();
  ASSERT_EQ(Activate(OLEIVERB_UIACTIVATE), S_OK);
  auto* pActive = Query<IOleInPlaceActiveObject>(m_pUnk, IID_IOleInPlaceActiveObject);
  MSG msg = {m_pControl->m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  // The control does not use the Tab key itself, so the site's answer becomes the result: first a
  // refusal, then an acceptance.
  m_pSite->m_hrTranslate = S_FALSE;
  EXPECT_EQ(pActive->TranslateAccelerator(&msg), S_FALSE);
  m_pSite->m_hrTranslate = S_OK;
  EXPECT_EQ(pActive->TranslateAccelerator(&msg), S_OK);
  // The site was asked both times, the refusal included.
  EXPECT_EQ(m_pSite->Count("TranslateAccelerator"), 2);
  pActive->Release();

  auto* pControl = Query<IOleControl>(m_pUnk, IID_IOleControl);
  CONTROLINFO ci = {};
  EXPECT_EQ(pControl->GetControlInfo(&ci), S_OK);
  EXPECT_EQ(ci.cb, sizeof(CONTROLINFO));
  // No accelerators: the count and the table are empty, yet the call succeeds and fills in the
  // structure's size.
  EXPECT_EQ(ci.cAccel, 0);
  EXPECT_EQ(ci.hAccel, nullptr);
  pControl->Release();
}

TEST_F(ControlTest, CloseDestroysTheWindowKeepsTheObjectAndSavesWhenDirty) {
  UseNew();
  auto* pSink = new FakeAdviseSink;
  DWORD dwConnection = 0;
  ASSERT_EQ(m_pObject->Advise(pSink, &dwConnection), S_OK);
  ASSERT_EQ(Activate(), S_OK);
  HWND hWnd = m_pControl->m_hWnd;
  m_pControl->SetModifiedFlag();
  EXPECT_EQ(m_pObject->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_FALSE(m_pControl->IsInPlaceActive());
  // The control was marked as modified, so OLECLOSE_SAVEIFDIRTY makes it ask its site to save.
  EXPECT_EQ(m_pSite->Count("SaveObject"), 1);
  EXPECT_EQ(m_pSite->Count("OnInPlaceDeactivate"), 1);
  EXPECT_EQ(pSink->m_nCloses, 1);
  // Closing ends the running state only. The object lives on because the fixture still holds its
  // references.
  EXPECT_EQ(CTestControl::s_nLive, 1);
  m_pControl->SetModifiedFlag(FALSE);
  // Closing again without a window succeeds too. The flag is clear now, so no second save is asked
  // for and the count stays at 1.
  EXPECT_EQ(m_pObject->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
  EXPECT_EQ(m_pSite->Count("SaveObject"), 1);
  // It can be activated again.
  ASSERT_EQ(Activate(), S_OK);
  EXPECT_TRUE(::IsWindow(m_pControl->m_hWnd));
  EXPECT_EQ(m_pObject->Unadvise(dwConnection), S_OK);
  pSink->Release();
}

TEST_F(ControlTest, ADerivedClassMayCreateAnotherWindowClass) {
  Use(new CEditWindowControl);
  ASSERT_EQ(Activate(), S_OK);
  HWND hWnd = m_pControl->m_hWnd;
  ASSERT_NE(hWnd, nullptr);
  // Compared without regard to case, because the class was asked for as EDIT.
  EXPECT_EQ(_wcsicmp(zel::testing::ClassOf(hWnd).c_str(), L"Edit"), 0);
  // The system's window is tied to the control object itself, so messages can reach the control's
  // handlers.
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), m_pControl);
  // The framework's procedure runs first: our focus handling still works.
  ::SetFocus(m_hWndHost);
  ::SetFocus(hWnd);
  // The focus went to the host first, so this state comes from the focus message that the edit
  // window received.
  EXPECT_TRUE(m_pControl->IsUIActive());
}

}  // namespace
