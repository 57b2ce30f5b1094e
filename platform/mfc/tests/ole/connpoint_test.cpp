// Connection points: the container, advising and cookies, the enumerators,
// firing events with each parameter type, re-entrant sinks and who keeps
// whom alive.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <algorithm>
#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mfc/ole/ConnectionPoint.h"
#include "mfc/ole/Vts.h"
#include "zel/testing/RecordingSink.h"

namespace {

using zel::testing::RecordingPropertySink;
using zel::testing::RecordingSink;

// {6B1E2F30-8C4D-4A55-B1E7-3D9F0A6C2E01}, ...02
constexpr IID kDiidEvents = {0x6B1E2F30, 0x8C4D, 0x4A55, {0xB1, 0xE7, 0x3D, 0x9F, 0x0A, 0x6C, 0x2E, 0x01}};
// Differs from the event id in its last byte alone and is never added as a point, so it serves
// wherever a lookup has to fail.
constexpr IID kIidUnknownPoint = {0x6B1E2F30, 0x8C4D, 0x4A55, {0xB1, 0xE7, 0x3D, 0x9F, 0x0A, 0x6C, 0x2E, 0x02}};

// Raised by the constructor and lowered by the destructor; TearDown expects zero, so a leaked
// owner reference fails the test that caused it.
int g_nOwners = 0;  // COwner instances alive

// An object with two points: the events and property notifications.
class COwner : public CCmdTarget, public zel::mfc::CComIdentity {
 public:
  // The order of the calls matters: the enumerator test expects the event point first and the
  // notification point second. The repeated id must leave the number of points at two.
  COwner() : CComIdentity(this), m_points(this) {
    ++g_nOwners;
    m_points.AddConnectionPoint(kDiidEvents);
    m_points.AddConnectionPoint(IID_IPropertyNotifySink);
    m_points.AddConnectionPoint(kDiidEvents);  // a second time: no new point
  }
  ~COwner() override { --g_nOwners; }

  // Only the container interface is answered here; everything else falls through to the identity
  // base, so a query from the container leads back to the same IUnknown.
  LPUNKNOWN GetInterface(REFIID iid) override {
    if (::IsEqualIID(iid, IID_IConnectionPointContainer)) return m_points.GetContainer();
    return CComIdentity::GetInterface(iid);
  }
  // The sinks are released while the owner is still whole. The base call comes last because it
  // deletes the object, m_points included.
  void OnFinalRelease() override {
    m_points.DisconnectAll();
    CCmdTarget::OnFinalRelease();
  }

  // Fires on the event point only. The byte string holds one code per parameter and the variable
  // arguments must match it in number, order and promoted type, since nothing else describes them.
  // A null string means no parameters.
  HRESULT Fire(DISPID dispid, const BYTE* pbParams, ...) {
    va_list args;
    va_start(args, pbParams);
    // A sink may drop the last outside reference during this call, and the owner may be gone when
    // it returns. What follows therefore uses locals only.
    HRESULT hr = m_points.FireEvent(kDiidEvents, dispid, pbParams, args);
    va_end(args);
    return hr;
  }

  zel::mfc::CConnectionPoints m_points;
};

// Holds one reference to the owner and one to each of its two points, and a reference to a point
// also counts on the owner. Tests that give these up early must null the members, or TearDown
// would release them again.
class ConnPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pOwner = new COwner;
    ASSERT_EQ(m_pOwner->m_points.GetContainer()->FindConnectionPoint(kDiidEvents, &m_pEvents),
              S_OK);
    ASSERT_EQ(m_pOwner->m_points.GetContainer()->FindConnectionPoint(IID_IPropertyNotifySink,
                                                                     &m_pNotify),
              S_OK);
  }
  // Runs even when an assertion in SetUp failed, hence the null checks. Once the sinks, the points
  // and the creator's reference are released, nothing may keep the owner alive.
  void TearDown() override {
    for (IUnknown* p : m_release) p->Release();
    if (m_pEvents) m_pEvents->Release();
    if (m_pNotify) m_pNotify->Release();
    if (m_pOwner) m_pOwner->ExternalRelease();
    EXPECT_EQ(g_nOwners, 0);
  }

  // A sink the test releases at the end, advised on the event point.
  RecordingSink* Sink(DWORD* pdwCookie = nullptr) {
    // Created with one reference, which m_release takes over before Advise, so the sink is
    // released even if connecting fails. Once connected it stands at 2: the test's reference and
    // the connection's.
    RecordingSink* p = RecordingSink::Create(kDiidEvents);
    m_release.push_back(p);
    DWORD dw = 0;
    EXPECT_EQ(m_pEvents->Advise(p, &dw), S_OK);
    if (pdwCookie) *pdwCookie = dw;
    return p;
  }

  // A sink whose calls append its tag to m_log.
  RecordingSink* LoggingSink(char tag, DWORD* pdwCookie = nullptr) {
    // A test may replace onInvoke afterwards; the new handler then has to append the tag itself if
    // the log is to show the call.
    RecordingSink* p = Sink(pdwCookie);
    p->onInvoke = [this, tag](DISPID, DISPPARAMS*) {
      m_log += tag;
      return S_OK;
    };
    return p;
  }

  COwner* m_pOwner = nullptr;
  IConnectionPoint* m_pEvents = nullptr;
  IConnectionPoint* m_pNotify = nullptr;
  // Each entry stands for one reference that TearDown gives back. A test that releases a sink
  // earlier must take it out of here first.
  std::vector<IUnknown*> m_release;
  std::string m_log;
};

TEST_F(ConnPointTest, ContainerAndPoints) {
  // The pointer from GetContainer carries no reference of its own, so it is not released, unlike
  // those obtained through QueryInterface below.
  IConnectionPointContainer* pCPC = m_pOwner->m_points.GetContainer();
  // A non-null start value proves that the failed lookup clears the result itself.
  IConnectionPoint* pCP = reinterpret_cast<IConnectionPoint*>(1);
  EXPECT_EQ(pCPC->FindConnectionPoint(kIidUnknownPoint, &pCP), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(pCP, nullptr);
  EXPECT_EQ(pCPC->FindConnectionPoint(kDiidEvents, nullptr), E_POINTER);

  // The container is the owner's interface: same identity both ways.
  IUnknown* pUnk = nullptr;
  ASSERT_EQ(pCPC->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pUnk)), S_OK);
  EXPECT_EQ(pUnk, m_pOwner->GetControllingUnknown());
  IConnectionPointContainer* pCPC2 = nullptr;
  ASSERT_EQ(pUnk->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&pCPC2)),
            S_OK);
  EXPECT_EQ(pCPC2, pCPC);
  pCPC2->Release();
  pUnk->Release();

  struct Case {
    IConnectionPoint* point;
    const IID* iid;
  } cases[] = {{m_pEvents, &kDiidEvents}, {m_pNotify, &IID_IPropertyNotifySink}};
  for (const Case& c : cases) {
    IID iid = IID_NULL;
    EXPECT_EQ(c.point->GetConnectionInterface(&iid), S_OK);
    EXPECT_TRUE(::IsEqualIID(iid, *c.iid));
    IConnectionPointContainer* pBack = nullptr;
    EXPECT_EQ(c.point->GetConnectionPointContainer(&pBack), S_OK);
    EXPECT_EQ(pBack, pCPC);
    if (pBack) pBack->Release();
    // A point is an object of its own.
    IUnknown* pPointUnk = nullptr;
    EXPECT_EQ(c.point->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pPointUnk)), S_OK);
    // The point answers IUnknown with itself and not with the owner, and it refuses the container
    // interface. The way back to the owner is GetConnectionPointContainer.
    EXPECT_EQ(pPointUnk, static_cast<IUnknown*>(c.point));
    if (pPointUnk) pPointUnk->Release();
    void* pv = nullptr;
    EXPECT_EQ(c.point->QueryInterface(IID_IConnectionPointContainer, &pv), E_NOINTERFACE);
    EXPECT_EQ(pv, nullptr);
  }
}

TEST_F(ConnPointTest, AdviseAsksTheSinkForThePointsInterface) {
  // The event point accepts a sink that answers either its own interface or plain IDispatch; the
  // property point does not take IDispatch as a substitute.
  struct Case {
    const char* what;
    bool notifyPoint;
    const IID* answers;  // the sink's interface besides IUnknown (IID_NULL: none)
    bool answersDispatch;
    HRESULT expected;
  } cases[] = {
      {"event interface", false, &kDiidEvents, false, S_OK},
      {"IDispatch for a dispinterface", false, &IID_NULL, true, S_OK},
      {"neither", false, &IID_NULL, false, CONNECT_E_CANNOTCONNECT},
      {"another interface", false, &kIidUnknownPoint, false, CONNECT_E_CANNOTCONNECT},
      {"IDispatch is no property sink", true, &IID_NULL, true, CONNECT_E_CANNOTCONNECT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IConnectionPoint* pCP = c.notifyPoint ? m_pNotify : m_pEvents;
    RecordingSink* pSink = RecordingSink::Create(*c.answers, c.answersDispatch);
    // An arbitrary non-zero value, so the zero expected after a refusal must have been written by
    // Advise.
    DWORD dw = 12345;
    EXPECT_EQ(pCP->Advise(pSink, &dw), c.expected);
    if (c.expected == S_OK) {
      EXPECT_NE(dw, 0u);
      EXPECT_EQ(pSink->RefCount(), 2u);  // the connection holds one
      EXPECT_EQ(m_pOwner->m_points.GetConnectionCount(kDiidEvents), 1);
      EXPECT_EQ(pCP->Unadvise(dw), S_OK);
    } else {
      EXPECT_EQ(dw, 0u);
    }
    // Holds for both outcomes: Unadvise gave the connection's reference back, and a refused Advise
    // kept none from its queries.
    EXPECT_EQ(pSink->RefCount(), 1u);
    EXPECT_EQ(m_pOwner->m_points.GetConnectionCount(kDiidEvents), 0);
    pSink->Release();
  }

  RecordingPropertySink* pProp = RecordingPropertySink::Create();
  DWORD dw = 0;
  EXPECT_EQ(m_pNotify->Advise(pProp, &dw), S_OK);
  EXPECT_EQ(m_pOwner->m_points.GetConnectionCount(IID_IPropertyNotifySink), 1);
  EXPECT_EQ(m_pNotify->Unadvise(dw), S_OK);
  EXPECT_EQ(m_pEvents->Advise(nullptr, &dw), E_POINTER);
  EXPECT_EQ(m_pEvents->Advise(pProp, nullptr), E_POINTER);
  // The refusal for the missing cookie pointer must not leave a reference behind, as no cookie
  // would exist to undo it.
  EXPECT_EQ(pProp->RefCount(), 1u);
  pProp->Release();
}

TEST_F(ConnPointTest, CookiesAreNeverReused) {
  DWORD a = 0, b = 0, c = 0, d = 0;
  Sink(&a);
  Sink(&b);
  EXPECT_EQ(m_pEvents->Unadvise(a), S_OK);
  // Connected right after the first cookie was given back, which is when a reused number would
  // show.
  Sink(&c);
  RecordingPropertySink* pProp = RecordingPropertySink::Create();
  m_release.push_back(pProp);
  // Taken from the other point, so the comparison below also shows that the two points do not hand
  // out equal cookies.
  ASSERT_EQ(m_pNotify->Advise(pProp, &d), S_OK);
  std::vector<DWORD> cookies = {a, b, c, d};
  for (size_t i = 0; i < cookies.size(); ++i) {
    EXPECT_NE(cookies[i], 0u);
    // Compares each cookie with the earlier ones only, so the four values give six pairs, each
    // checked once.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(cookies[i], cookies[j]) << i << " " << j;
  }
  EXPECT_EQ(m_pOwner->m_points.GetConnectionCount(kDiidEvents), 2);
  EXPECT_EQ(m_pOwner->m_points.GetConnectionCount(kIidUnknownPoint), 0);

  // Unknown cookies: gone already, never given, another point's.
  for (DWORD dw : {a, DWORD{0}, DWORD{0xDEAD}, d}) {
    EXPECT_EQ(m_pEvents->Unadvise(dw), CONNECT_E_NOCONNECTION) << dw;
  }
  EXPECT_EQ(m_pOwner->m_points.GetConnectionCount(kDiidEvents), 2);
  // The event point's refusal of this cookie did not disturb the connection; it still ends
  // normally on its own point.
  EXPECT_EQ(m_pNotify->Unadvise(d), S_OK);

  // DisconnectAll does not start the count again.
  m_pOwner->m_points.DisconnectAll();
  DWORD e = 0;
  Sink(&e);
  for (DWORD dw : cookies) EXPECT_NE(e, dw);
}

TEST_F(ConnPointTest, EnumConnectionPoints) {
  // The fixture's references are already in this number, so the checks below count only what the
  // enumerator and the returned points add.
  long nBase = m_pOwner->m_dwRef;
  IEnumConnectionPoints* pEnum = nullptr;
  ASSERT_EQ(m_pOwner->m_points.GetContainer()->EnumConnectionPoints(&pEnum), S_OK);
  EXPECT_EQ(m_pOwner->m_dwRef, nBase + 1);  // the enumerator holds the owner

  IConnectionPoint* got[4] = {};
  // A start value that no call can return here, so the count checked later must have been written
  // by Next.
  ULONG n = 99;
  EXPECT_EQ(pEnum->Next(1, got, nullptr), S_OK);
  EXPECT_EQ(got[0], m_pEvents);
  EXPECT_EQ(m_pOwner->m_dwRef, nBase + 2);  // the point handed out
  got[0]->Release();
  // The count pointer may be null only when one element is asked for. The refused call does not
  // move the position: the next one still delivers the second point.
  EXPECT_EQ(pEnum->Next(4, got, nullptr), E_INVALIDARG);
  // One of the two points is left, so asking for four delivers one and reports S_FALSE.
  EXPECT_EQ(pEnum->Next(4, got, &n), S_FALSE);
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(got[0], m_pNotify);
  got[0]->Release();
  // No third element follows, which confirms that adding the event id twice made a single point.
  EXPECT_EQ(pEnum->Next(1, got, &n), S_FALSE);
  EXPECT_EQ(n, 0u);

  EXPECT_EQ(pEnum->Reset(), S_OK);
  EXPECT_EQ(pEnum->Skip(1), S_OK);
  IEnumConnectionPoints* pClone = nullptr;
  // Cloned at position 1, after the first point; the original then moves on alone.
  ASSERT_EQ(pEnum->Clone(&pClone), S_OK);
  // Only one element is left to skip. The position stops at the end, so the further Skip and Next
  // find nothing and do not wrap around.
  EXPECT_EQ(pEnum->Skip(5), S_FALSE);  // past the end
  EXPECT_EQ(pEnum->Skip(1), S_FALSE);
  EXPECT_EQ(pEnum->Next(1, got, &n), S_FALSE);
  EXPECT_EQ(n, 0u);
  // The clone kept its own position.
  EXPECT_EQ(pClone->Next(2, got, &n), S_FALSE);
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(got[0], m_pNotify);
  got[0]->Release();
  EXPECT_EQ(pClone->Reset(), S_OK);
  // Exactly as many as asked for, hence S_OK; a shorter delivery gives S_FALSE.
  EXPECT_EQ(pClone->Next(2, got, &n), S_OK);
  EXPECT_EQ(n, 2u);
  got[0]->Release();
  got[1]->Release();

  IUnknown* pUnk = nullptr;
  EXPECT_EQ(pEnum->QueryInterface(IID_IEnumConnectionPoints, reinterpret_cast<void**>(&pUnk)),
            S_OK);
  EXPECT_EQ(pUnk, static_cast<IUnknown*>(pEnum));
  pUnk->Release();
  EXPECT_EQ(pEnum->QueryInterface(IID_IEnumConnections, reinterpret_cast<void**>(&pUnk)),
            E_NOINTERFACE);

  pEnum->Release();
  EXPECT_EQ(m_pOwner->m_dwRef, nBase + 1);  // the clone still holds it
  pClone->Release();
  EXPECT_EQ(m_pOwner->m_dwRef, nBase);
}

TEST_F(ConnPointTest, EnumConnectionsIsASnapshotInConnectionOrder) {
  DWORD cookies[3] = {};
  RecordingSink* sinks[3];
  for (int i = 0; i < 3; ++i) sinks[i] = Sink(&cookies[i]);
  IEnumConnections* pEnum = nullptr;
  ASSERT_EQ(m_pEvents->EnumConnections(&pEnum), S_OK);
  for (RecordingSink* p : sinks) EXPECT_EQ(p->RefCount(), 3u);  // test, connection, snapshot

  // Later changes do not show in it.
  EXPECT_EQ(m_pEvents->Unadvise(cookies[1]), S_OK);
  // Connected after the snapshot was taken, so the enumeration must still end at three.
  Sink();

  CONNECTDATA cd[4] = {};
  ULONG n = 0;
  EXPECT_EQ(pEnum->Next(4, cd, &n), S_FALSE);
  ASSERT_EQ(n, 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cd[i].pUnk, static_cast<IUnknown*>(sinks[i])) << i;
    EXPECT_EQ(cd[i].dwCookie, cookies[i]) << i;
    // The middle sink has lost its connection and stands at 3: test, snapshot and handed-out
    // pointer. The others still have their connection and stand at 4.
    EXPECT_EQ(sinks[i]->RefCount(), i == 1 ? 3u : 4u) << i;  // + the one handed out
    cd[i].pUnk->Release();
  }

  EXPECT_EQ(pEnum->Reset(), S_OK);
  EXPECT_EQ(pEnum->Skip(2), S_OK);
  IEnumConnections* pClone = nullptr;
  ASSERT_EQ(pEnum->Clone(&pClone), S_OK);
  // One element is left and two are asked for, so the original runs to its end; the clone stays at
  // position 2 and delivers the third connection.
  EXPECT_EQ(pEnum->Skip(2), S_FALSE);
  EXPECT_EQ(pClone->Next(1, cd, nullptr), S_OK);
  EXPECT_EQ(cd[0].dwCookie, cookies[2]);
  cd[0].pUnk->Release();

  pEnum->Release();
  EXPECT_EQ(sinks[0]->RefCount(), 3u);  // the clone shares the snapshot
  pClone->Release();
  // With the last enumerator gone the snapshot lets go, leaving test and connection. The sink
  // disconnected earlier is down to the test's reference alone.
  EXPECT_EQ(sinks[0]->RefCount(), 2u);
  EXPECT_EQ(sinks[1]->RefCount(), 1u);
}

// Non-zero and different from each other, so a shifted or swapped read cannot match by accident.
constexpr long kBefore = 0x11111111;
constexpr long kAfter = 0x22222222;

// One parameter of each type, between two longs: a value read from the
// argument list with the wrong size shifts the one after it.
TEST_F(ConnPointTest, FireEventPassesEachParameterType) {
  RecordingSink* pSink = Sink();
  RecordingSink* pObj = RecordingSink::Create();  // a pointer-valued argument
  m_release.push_back(pObj);
  // Passed by address, but the sink must receive the contained value: the table expects VT_I4 with
  // 77 and not a reference to this variable.
  VARIANT varIn;
  ::VariantInit(&varIn);
  V_VT(&varIn) = VT_I4;
  V_I4(&varIn) = 77;
  // Four characters, one of them outside ASCII, so a narrowed copy or a wrong length would show.
  static const wchar_t kText[] = L"t\u00e9xt";
  CY cy;
  // Larger than 32 bits can hold, so reading only half of the structure would give another number.
  cy.int64 = 123456789012LL;

// The adjacent string literals join into one list of three codes. The casts in the table matter,
// because a variable argument is passed with the type of the expression. The lambda captures by
// reference, so the objects named in the table must live until the cases have run.
#define FIRE(vts, value) \
  [&] { return m_pOwner->Fire(7, EVENT_PARAM(VTS_I4 vts VTS_I4), kBefore, value, kAfter); }
  // The middle argument is judged by type and by value. The value can differ from what was passed:
  // BOOL 2 must arrive as VARIANT_TRUE, which is -1, and a null VARIANT pointer arrives as
  // VT_EMPTY.
  struct Case {
    const char* what;
    std::function<HRESULT()> fire;
    VARTYPE vt;
    std::function<bool(const VARIANT&)> ok;
  } cases[] = {
      {"I2", FIRE(VTS_I2, static_cast<short>(-3)), VT_I2, [](auto& v) { return V_I2(&v) == -3; }},
      {"I1", FIRE(VTS_I1, static_cast<char>(-5)), VT_I1, [](auto& v) { return V_I1(&v) == -5; }},
      {"UI1", FIRE(VTS_UI1, static_cast<BYTE>(200)), VT_UI1,
       [](auto& v) { return V_UI1(&v) == 200; }},
      {"UI2", FIRE(VTS_UI2, static_cast<USHORT>(60000)), VT_UI2,
       [](auto& v) { return V_UI2(&v) == 60000; }},
      {"I4", FIRE(VTS_I4, -100000L), VT_I4, [](auto& v) { return V_I4(&v) == -100000; }},
      {"UI4", FIRE(VTS_UI4, 0xF0000001UL), VT_UI4,
       [](auto& v) { return V_UI4(&v) == 0xF0000001UL; }},
      {"SCODE", FIRE(VTS_SCODE, E_FAIL), VT_ERROR, [](auto& v) { return V_ERROR(&v) == E_FAIL; }},
      {"I8", FIRE(VTS_I8, -(1LL << 40)), VT_I8, [](auto& v) { return V_I8(&v) == -(1LL << 40); }},
      {"UI8", FIRE(VTS_UI8, 0xF000000000000001ULL), VT_UI8,
       [](auto& v) { return V_UI8(&v) == 0xF000000000000001ULL; }},
      {"R4 (promoted to double)", FIRE(VTS_R4, 1.5f), VT_R4,
       [](auto& v) { return V_R4(&v) == 1.5f; }},
      {"R8", FIRE(VTS_R8, 2.25), VT_R8, [](auto& v) { return V_R8(&v) == 2.25; }},
      {"DATE", FIRE(VTS_DATE, DATE{45000.5}), VT_DATE,
       [](auto& v) { return V_DATE(&v) == 45000.5; }},
      {"CY", FIRE(VTS_CY, cy), VT_CY,
       [](auto& v) { return V_CY(&v).int64 == 123456789012LL; }},
      {"BOOL TRUE", FIRE(VTS_BOOL, TRUE), VT_BOOL,
       [](auto& v) { return V_BOOL(&v) == VARIANT_TRUE; }},
      {"BOOL 2 is true", FIRE(VTS_BOOL, BOOL{2}), VT_BOOL,
       [](auto& v) { return V_BOOL(&v) == VARIANT_TRUE; }},
      {"BOOL FALSE", FIRE(VTS_BOOL, FALSE), VT_BOOL,
       [](auto& v) { return V_BOOL(&v) == VARIANT_FALSE; }},
      {"BSTR", FIRE(VTS_BSTR, static_cast<LPCOLESTR>(kText)), VT_BSTR,
       [](auto& v) {
         // The null test comes first because a std::wstring cannot be built from a null pointer.
         return V_BSTR(&v) && ::SysStringLen(V_BSTR(&v)) == 4 &&
                std::wstring(V_BSTR(&v)) == kText;
       }},
      {"BSTR null", FIRE(VTS_BSTR, static_cast<LPCOLESTR>(nullptr)), VT_BSTR,
       [](auto& v) { return V_BSTR(&v) == nullptr; }},
      {"DISPATCH", FIRE(VTS_DISPATCH, static_cast<LPDISPATCH>(pObj)), VT_DISPATCH,
       [&](auto& v) { return V_DISPATCH(&v) == pObj; }},
      {"UNKNOWN", FIRE(VTS_UNKNOWN, static_cast<LPUNKNOWN>(pObj)), VT_UNKNOWN,
       [&](auto& v) { return V_UNKNOWN(&v) == static_cast<LPUNKNOWN>(pObj); }},
      {"VARIANT", FIRE(VTS_VARIANT, static_cast<const VARIANT*>(&varIn)), VT_I4,
       [](auto& v) { return V_I4(&v) == 77; }},
      {"VARIANT null", FIRE(VTS_VARIANT, static_cast<const VARIANT*>(nullptr)), VT_EMPTY,
       [](auto&) { return true; }},
  };
#undef FIRE

  // The BSTR is the event's own copy, alive during the call.
  const wchar_t* seenText = nullptr;
  pSink->onInvoke = [&](DISPID, DISPPARAMS* p) {
    // With three arguments index 1 is the middle one in either order. The null BSTR case is passed
    // over, so it cannot overwrite the address already seen.
    if (p->cArgs == 3 && V_VT(&p->rgvarg[1]) == VT_BSTR && V_BSTR(&p->rgvarg[1]))
      seenText = V_BSTR(&p->rgvarg[1]);
    return S_OK;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pSink->calls.clear();
    EXPECT_EQ(c.fire(), S_OK);
    ASSERT_EQ(pSink->calls.size(), 1u);
    const auto& call = pSink->calls[0];
    ASSERT_EQ(call.args.size(), 3u);
    EXPECT_EQ(call.args[0].vt(), VT_I4);
    // The recorded arguments are in declared order, unlike rgvarg, so index 0 is the first long.
    EXPECT_EQ(V_I4(&call.args[0].get()), kBefore);
    EXPECT_EQ(call.args[1].vt(), c.vt);
    EXPECT_TRUE(c.ok(call.args[1].get()));
    EXPECT_EQ(call.args[2].vt(), VT_I4);
    EXPECT_EQ(V_I4(&call.args[2].get()), kAfter);
  }
  EXPECT_NE(seenText, nullptr);
  // Only addresses are compared; the event's copy need not exist any more.
  EXPECT_NE(seenText, kText);
  EXPECT_EQ(V_I4(&varIn), 77);
}

TEST_F(ConnPointTest, FireEventCallsInvokeAsAMethodWithArgumentsReversed) {
  RecordingSink* pSink = Sink();
  std::vector<VARTYPE> raw;
  pSink->onInvoke = [&](DISPID, DISPPARAMS* p) {
    // Collects the types in the order in which Invoke received them; the recorded call shows them
    // in declared order and would hide the reversal.
    for (UINT i = 0; i < p->cArgs; ++i) raw.push_back(V_VT(&p->rgvarg[i]));
    return S_OK;
  };
  EXPECT_EQ(m_pOwner->Fire(-605, EVENT_PARAM(VTS_I2 VTS_BSTR VTS_R8 VTS_BOOL),
                           static_cast<short>(9), L"two", 3.5, TRUE),
            S_OK);
  ASSERT_EQ(pSink->calls.size(), 1u);
  const auto& call = pSink->calls[0];
  EXPECT_EQ(call.dispid, -605);
  EXPECT_TRUE(::IsEqualIID(call.iid, IID_NULL));
  EXPECT_EQ(call.lcid, static_cast<LCID>(LOCALE_USER_DEFAULT));
  EXPECT_EQ(call.wFlags, DISPATCH_METHOD);
  EXPECT_EQ(call.cNamedArgs, 0u);
  // The parameters are declared as I2, BSTR, R8, BOOL, and Invoke receives them last to first.
  EXPECT_EQ(raw, (std::vector<VARTYPE>{VT_BOOL, VT_R8, VT_BSTR, VT_I2}));
  ASSERT_EQ(call.args.size(), 4u);
  EXPECT_EQ(V_I2(&call.args[0].get()), 9);
  EXPECT_STREQ(V_BSTR(&call.args[1].get()), L"two");
  EXPECT_EQ(V_R8(&call.args[2].get()), 3.5);
  EXPECT_EQ(V_BOOL(&call.args[3].get()), VARIANT_TRUE);

  pSink->calls.clear();
  EXPECT_EQ(m_pOwner->Fire(1, EVENT_PARAM(VTS_NONE)), S_OK);
  // A null list works like VTS_NONE: the sink is called, with no arguments.
  EXPECT_EQ(m_pOwner->Fire(2, nullptr), S_OK);
  ASSERT_EQ(pSink->calls.size(), 2u);
  EXPECT_TRUE(pSink->calls[0].args.empty());
  EXPECT_EQ(pSink->calls[1].dispid, 2);
}

// By-reference parameters point at the caller's values; what the sinks write
// is what the caller has afterwards. Two sinks: the second sees the first's.
TEST_F(ConnPointTest, ByReferenceValuesComeBack) {
  RecordingSink* pFirst = Sink();
  RecordingSink* pSecond = Sink();
  short i2 = 1;
  long i4 = 2;
  float r4 = 0.5f;
  double r8 = 0.25;
  VARIANT_BOOL bTrue = VARIANT_TRUE, bFalse = VARIANT_FALSE;
  // The sink frees this string and stores a new one in its place, so the variable owns whatever it
  // holds after the event and is freed once at the end.
  BSTR bstr = ::SysAllocString(L"old");
  VARIANT var;
  ::VariantInit(&var);
  BYTE ui1 = 3;
  std::vector<VARTYPE> seen;
  bool pointersAreTheCallers = false;
  bool boolsCameIn = false;
  pFirst->onInvoke = [&](DISPID, DISPPARAMS* p) {
    // With nine parameters, the one at zero-based place k sits at index 8 - k: i2 is a[8], the
    // first BOOL is a[4], ui1 is a[0].
    VARIANTARG* a = p->rgvarg;  // reversed: a[8] is the first parameter
    // Walks from the highest index down, so the types are listed in declared order. Testing before
    // the decrement keeps the unsigned index from running below zero.
    for (UINT i = p->cArgs; i-- > 0;) seen.push_back(V_VT(&a[i]));
    // Compares addresses and not values: a sink given a temporary copy could still read the right
    // numbers, but its writes would be lost to the next sink.
    pointersAreTheCallers = V_I2REF(&a[8]) == &i2 && V_I4REF(&a[7]) == &i4 &&
                            V_R4REF(&a[6]) == &r4 && V_R8REF(&a[5]) == &r8 &&
                            V_BSTRREF(&a[2]) == &bstr && V_VARIANTREF(&a[1]) == &var &&
                            V_UI1REF(&a[0]) == &ui1;
    // Has to be taken before the writes below, which turn both values around.
    boolsCameIn = V_BOOLREF(&a[4]) == &bTrue && V_BOOLREF(&a[3]) == &bFalse;
    *V_I2REF(&a[8]) = -20;
    *V_I4REF(&a[7]) = 400000;
    *V_R4REF(&a[6]) = 2.5f;
    *V_R8REF(&a[5]) = 8.125;
    *V_BOOLREF(&a[4]) = VARIANT_FALSE;
    *V_BOOLREF(&a[3]) = VARIANT_TRUE;
    ::SysFreeString(*V_BSTRREF(&a[2]));
    *V_BSTRREF(&a[2]) = ::SysAllocString(L"new");
    // The variant is still empty here, so there is no earlier content to clear before the type is
    // set.
    V_VT(V_VARIANTREF(&a[1])) = VT_I4;
    V_I4(V_VARIANTREF(&a[1])) = 5;
    *V_UI1REF(&a[0]) = 250;
    return S_OK;
  };
  bool secondSawFirsts = false;
  pSecond->onInvoke = [&](DISPID, DISPPARAMS* p) {
    VARIANTARG* a = p->rgvarg;
    // Runs after the first sink in the same round, so it must find the changed values, not the
    // ones the caller passed.
    secondSawFirsts = *V_I4REF(&a[7]) == 400000 && *V_BOOLREF(&a[4]) == VARIANT_FALSE &&
                      *V_BOOLREF(&a[3]) == VARIANT_TRUE && std::wstring(*V_BSTRREF(&a[2])) == L"new";
    return S_OK;
  };
  EXPECT_EQ(m_pOwner->Fire(3,
                           EVENT_PARAM(VTS_PI2 VTS_PI4 VTS_PR4 VTS_PR8 VTS_PBOOL VTS_PBOOL
                                           VTS_PBSTR VTS_PVARIANT VTS_PUI1),
                           &i2, &i4, &r4, &r8, &bTrue, &bFalse, &bstr, &var, &ui1),
            S_OK);
  EXPECT_EQ(seen, (std::vector<VARTYPE>{
                      VT_BYREF | VT_I2, VT_BYREF | VT_I4, VT_BYREF | VT_R4, VT_BYREF | VT_R8,
                      VT_BYREF | VT_BOOL, VT_BYREF | VT_BOOL, VT_BYREF | VT_BSTR,
                      VT_BYREF | VT_VARIANT, VT_BYREF | VT_UI1}));
  EXPECT_TRUE(pointersAreTheCallers);
  EXPECT_TRUE(secondSawFirsts);
  EXPECT_EQ(i2, -20);
  EXPECT_EQ(i4, 400000);
  EXPECT_EQ(r4, 2.5f);
  EXPECT_EQ(r8, 8.125);
  EXPECT_TRUE(boolsCameIn);
  EXPECT_EQ(bTrue, VARIANT_FALSE);
  EXPECT_EQ(bFalse, VARIANT_TRUE);
  EXPECT_STREQ(bstr, L"new");
  EXPECT_EQ(V_VT(&var), VT_I4);
  EXPECT_EQ(V_I4(&var), 5);
  EXPECT_EQ(ui1, 250);
  ::SysFreeString(bstr);
}

TEST_F(ConnPointTest, FiringResults) {
  // Having no connections is a success, unlike firing on an interface that has no point at all,
  // which the end of this test refuses.
  EXPECT_EQ(m_pOwner->Fire(1, EVENT_PARAM(VTS_I4), 1L), S_OK);  // nobody connected
  RecordingSink* a = LoggingSink('a');
  RecordingSink* b = LoggingSink('b');
  RecordingSink* c = LoggingSink('c');
  (void)c;
  a->onInvoke = [this](DISPID, DISPPARAMS*) {
    m_log += 'a';
    return DISP_E_MEMBERNOTFOUND;
  };
  b->onInvoke = [this](DISPID, DISPPARAMS*) {
    m_log += 'b';
    return E_FAIL;
  };
  // Failing sinks do not stop the others; the first failure is the answer.
  EXPECT_EQ(m_pOwner->Fire(1, EVENT_PARAM(VTS_I4), 1L), DISP_E_MEMBERNOTFOUND);
  // The third sink is reached after two failures, and the later E_FAIL does not replace the first
  // sink's code.
  EXPECT_EQ(m_log, "abc");

  // An unknown parameter type: nobody is called.
  m_log.clear();
  EXPECT_EQ(m_pOwner->Fire(1, EVENT_PARAM("\x1F")), DISP_E_BADVARTYPE);
  // The first code is valid and the second is not. The empty log shows that the whole list is
  // checked before the first sink is called.
  EXPECT_EQ(m_pOwner->Fire(1, EVENT_PARAM(VTS_I4 "\x7F"), 1L, 2L), DISP_E_BADVARTYPE);
  EXPECT_EQ(m_log, "");

  // Never read for a parameter, since the list passed with it is null; it only fills the argument.
  va_list none{};
  EXPECT_EQ(m_pOwner->m_points.FireEvent(kIidUnknownPoint, 1, nullptr, none), E_INVALIDARG);
  EXPECT_EQ(m_log, "");
}

TEST_F(ConnPointTest, SinksAreCalledInConnectionOrder) {
  DWORD cookieB = 0;
  LoggingSink('a');
  RecordingSink* b = LoggingSink('b', &cookieB);
  LoggingSink('c');
  m_pOwner->Fire(1, nullptr);
  EXPECT_EQ(m_log, "abc");
  // Reconnected, b comes last.
  m_log.clear();
  ASSERT_EQ(m_pEvents->Unadvise(cookieB), S_OK);
  // The same sink object keeps its handler, but the new connection goes to the end, so the order
  // changes from abc to acb.
  ASSERT_EQ(m_pEvents->Advise(b, &cookieB), S_OK);
  m_pOwner->Fire(1, nullptr);
  EXPECT_EQ(m_log, "acb");
}

TEST_F(ConnPointTest, ASinkDisconnectingItselfWhileCalled) {
  DWORD cookieB = 0;
  LoggingSink('a');
  RecordingSink* b = LoggingSink('b', &cookieB);
  LoggingSink('c');
  // The test's reference goes: only the connection holds b now.
  m_release.erase(std::find(m_release.begin(), m_release.end(), b));
  // Drops the count from 2 to 1. It has to be out of m_release by now, or TearDown would release a
  // sink that no longer exists.
  b->Release();
  ULONG refsAfterUnadvise = 0;
  b->onInvoke = [&](DISPID, DISPPARAMS*) {
    m_log += 'b';
    EXPECT_EQ(m_pEvents->Unadvise(cookieB), S_OK);
    // Without this reference, Unadvise would have destroyed the sink, and the running handler with
    // it, in the middle of its own call.
    refsAfterUnadvise = b->RefCount();  // the round's own reference
    return S_OK;
  };
  m_pOwner->Fire(1, nullptr);
  EXPECT_EQ(m_log, "abc");
  EXPECT_EQ(refsAfterUnadvise, 1u);
  m_log.clear();
  m_pOwner->Fire(1, nullptr);
  // The sink is gone once the first round has ended; b must not be used from there on.
  EXPECT_EQ(m_log, "ac");
}

TEST_F(ConnPointTest, ASinkDisconnectingALaterOneWhileCalled) {
  DWORD cookieC = 0;
  RecordingSink* a = LoggingSink('a');
  LoggingSink('b');
  LoggingSink('c', &cookieC);
  a->onInvoke = [&](DISPID, DISPPARAMS*) {
    m_log += 'a';
    // The later sink has not had its turn yet. A disconnection takes effect within the running
    // round, so it is skipped.
    m_pEvents->Unadvise(cookieC);
    return S_OK;
  };
  m_pOwner->Fire(1, nullptr);
  EXPECT_EQ(m_log, "ab");
}

TEST_F(ConnPointTest, ASinkConnectingAnotherWhileCalled) {
  RecordingSink* a = LoggingSink('a');
  LoggingSink('b');
  bool connected = false;
  a->onInvoke = [&](DISPID, DISPPARAMS*) {
    m_log += 'a';
    // Connects once only; otherwise the second round would add another sink.
    if (!connected) {
      connected = true;
      // An addition made during a round does not join it, whereas a removal acts at once. A sink
      // that connects others therefore cannot prolong the round it is called in.
      LoggingSink('d');
    }
    return S_OK;
  };
  m_pOwner->Fire(1, nullptr);
  EXPECT_EQ(m_log, "ab");  // d only from the next round on
  m_log.clear();
  m_pOwner->Fire(1, nullptr);
  EXPECT_EQ(m_log, "abd");
}

TEST_F(ConnPointTest, PointsAndContainerKeepTheOwnerAlive) {
  long nBase = m_pOwner->m_dwRef;
  IConnectionPointContainer* pCPC = nullptr;
  ASSERT_EQ(m_pOwner->ExternalQueryInterface(&IID_IConnectionPointContainer,
                                             reinterpret_cast<void**>(&pCPC)),
            S_OK);
  // A reference taken on the container counts on the owner itself; the same holds for the point
  // found next.
  EXPECT_EQ(m_pOwner->m_dwRef, nBase + 1);
  IConnectionPoint* pCP = nullptr;
  ASSERT_EQ(pCPC->FindConnectionPoint(kDiidEvents, &pCP), S_OK);
  EXPECT_EQ(m_pOwner->m_dwRef, nBase + 2);
  pCPC->Release();
  EXPECT_EQ(m_pOwner->m_dwRef, nBase + 1);

  // Its count shows when the owner disconnects: it stays at 2 as long as the connection exists.
  RecordingSink* pSink = Sink();
  EXPECT_EQ(pSink->RefCount(), 2u);

  // Everything but pCP goes: the owner stays until pCP does.
  m_pEvents->Release();
  m_pNotify->Release();
  m_pEvents = m_pNotify = nullptr;
  // Gives up the creator's reference. With the member nulled as well, TearDown leaves the owner
  // alone.
  m_pOwner->ExternalRelease();
  m_pOwner = nullptr;
  EXPECT_EQ(g_nOwners, 1);
  EXPECT_EQ(pSink->RefCount(), 2u);
  pCP->Release();
  EXPECT_EQ(g_nOwners, 0);
  EXPECT_EQ(pSink->RefCount(), 1u);  // the final release disconnected it
}

TEST_F(ConnPointTest, ASinkDroppingTheOwnerWhileCalled) {
  RecordingSink* a = Sink();
  RecordingSink* b = LoggingSink('b');
  // References to the points keep the owner alive too, so they must go first for the handler's
  // release to be the last one from outside.
  m_pEvents->Release();
  m_pNotify->Release();
  m_pEvents = m_pNotify = nullptr;
  COwner* pOwner = m_pOwner;
  m_pOwner = nullptr;
  int ownersDuringRound = -1;
  a->onInvoke = [&](DISPID, DISPPARAMS*) {
    // Legal only because the round itself holds the owner; without that, the object would be
    // deleted while its sinks are being called.
    pOwner->ExternalRelease();  // the last reference from outside
    ownersDuringRound = g_nOwners;
    return S_OK;
  };
  EXPECT_EQ(pOwner->Fire(1, nullptr), S_OK);
  EXPECT_EQ(ownersDuringRound, 1);
  EXPECT_EQ(m_log, "b");  // the round went on
  // The round's own reference was the last, so the owner died as the round ended; pOwner is
  // dangling from here on.
  EXPECT_EQ(g_nOwners, 0);
  EXPECT_EQ(a->RefCount(), 1u);
  EXPECT_EQ(b->RefCount(), 1u);
}

TEST_F(ConnPointTest, DisconnectAllReleasesEverySink) {
  RecordingSink* a = Sink();
  RecordingSink* b = Sink();
  RecordingPropertySink* p = RecordingPropertySink::Create();
  m_release.push_back(p);
  DWORD dw = 0;
  ASSERT_EQ(m_pNotify->Advise(p, &dw), S_OK);
  m_pOwner->m_points.DisconnectAll();
  EXPECT_EQ(a->RefCount(), 1u);
  EXPECT_EQ(b->RefCount(), 1u);
  EXPECT_EQ(p->RefCount(), 1u);
  EXPECT_EQ(m_pOwner->m_points.GetConnectionCount(kDiidEvents), 0);
  EXPECT_EQ(m_pOwner->m_points.GetConnectionCount(IID_IPropertyNotifySink), 0);
  // The cookie died with its connection, so a client that disconnects late gets an error and no
  // second release.
  EXPECT_EQ(m_pNotify->Unadvise(dw), CONNECT_E_NOCONNECTION);
  m_pOwner->Fire(1, nullptr);
  EXPECT_TRUE(a->calls.empty());
}

TEST_F(ConnPointTest, PropertyNotifications) {
  // Nobody connected: an edit is allowed.
  EXPECT_TRUE(m_pOwner->m_points.FireOnRequestEdit(4));
  m_pOwner->m_points.FireOnChanged(4);

  // Connected to the other point, to show that property notifications never reach event sinks.
  RecordingSink* pEvents = Sink();
  RecordingPropertySink* p1 = RecordingPropertySink::Create();
  RecordingPropertySink* p2 = RecordingPropertySink::Create();
  m_release.push_back(p1);
  m_release.push_back(p2);
  DWORD dw1 = 0, dw2 = 0;
  ASSERT_EQ(m_pNotify->Advise(p1, &dw1), S_OK);
  ASSERT_EQ(m_pNotify->Advise(p2, &dw2), S_OK);

  m_pOwner->m_points.FireOnChanged(5);
  // A negative DISPID is passed on like any other number.
  m_pOwner->m_points.FireOnChanged(-501);
  EXPECT_EQ(p1->changed, (std::vector<DISPID>{5, -501}));
  EXPECT_EQ(p2->changed, (std::vector<DISPID>{5, -501}));
  EXPECT_TRUE(pEvents->calls.empty());

  // The sinks are asked in connection order and the first answer other than S_OK ends the round.
  // With S_FALSE or E_FAIL from the first, the second gets no call; if only the second refuses,
  // both have been asked.
  struct Case {
    const char* what;
    HRESULT first, second;
    BOOL expected;
    size_t secondCalls;
  } cases[] = {
      {"both agree", S_OK, S_OK, TRUE, 1},
      {"first refuses: second not asked", S_FALSE, S_OK, FALSE, 0},
      {"second refuses", S_OK, S_FALSE, FALSE, 1},
      {"a failure is no agreement", E_FAIL, S_OK, FALSE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p1->requested.clear();
    p2->requested.clear();
    // The handlers refer to the loop's current case, so they are set anew in each pass and must
    // not be called after the loop.
    p1->onRequestEdit = [&](DISPID) { return c.first; };
    p2->onRequestEdit = [&](DISPID) { return c.second; };
    EXPECT_EQ(m_pOwner->m_points.FireOnRequestEdit(9), c.expected);
    EXPECT_EQ(p1->requested, std::vector<DISPID>{9});
    EXPECT_EQ(p2->requested.size(), c.secondCalls);
  }
  EXPECT_TRUE(pEvents->calls.empty());
}

}  // namespace
