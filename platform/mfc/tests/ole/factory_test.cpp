// Class factories in a program: creation through IClassFactory(2), licensing,
// registration with COM, the module's class objects and the application lock.
#include <windows.h>

#include <ocidl.h>

#include <gtest/gtest.h>

#include "mfc/core/Exceptions.h"
#include "mfc/ole/Factory.h"

namespace {

// Four static factories are driven through COM interfaces and through the module's entry points,
// and the tests check results, lifetimes, licensing and registration. Constructors and destructors
// keep g_nLive in step with the living objects, so a leak shows as a count that does not return to
// 0. The factories, their registration and the application lock are shared by the whole program,
// so a test that changes them puts them back before it ends.
int g_nLive = 0;  // CCountedObject and CPlainTarget instances alive

// {0F3C6A10-2B8E-4D7A-9C51-7E0A4B3D2F01} ... F05
constexpr CLSID kClsidCounted = {0x0F3C6A10, 0x2B8E, 0x4D7A, {0x9C, 0x51, 0x7E, 0x0A, 0x4B, 0x3D, 0x2F, 0x01}};
constexpr CLSID kClsidPlain = {0x0F3C6A10, 0x2B8E, 0x4D7A, {0x9C, 0x51, 0x7E, 0x0A, 0x4B, 0x3D, 0x2F, 0x02}};
constexpr CLSID kClsidThrowing = {0x0F3C6A10, 0x2B8E, 0x4D7A, {0x9C, 0x51, 0x7E, 0x0A, 0x4B, 0x3D, 0x2F, 0x03}};
constexpr CLSID kClsidLicensed = {0x0F3C6A10, 0x2B8E, 0x4D7A, {0x9C, 0x51, 0x7E, 0x0A, 0x4B, 0x3D, 0x2F, 0x04}};
// Belongs to none of the factories, so a look-up has to fail even while the others are registered.
constexpr CLSID kClsidUnknown = {0x0F3C6A10, 0x2B8E, 0x4D7A, {0x9C, 0x51, 0x7E, 0x0A, 0x4B, 0x3D, 0x2F, 0x05}};

class CCountedObject : public CCmdTarget, public zel::mfc::CComIdentity {
  DECLARE_DYNCREATE(CCountedObject)
 public:
  CCountedObject() : CComIdentity(this) { ++g_nLive; }
  ~CCountedObject() override { --g_nLive; }
};
IMPLEMENT_DYNCREATE(CCountedObject, CCmdTarget)

// A command target without a COM identity: a factory cannot hand it out.
class CPlainTarget : public CCmdTarget {
  DECLARE_DYNCREATE(CPlainTarget)
 public:
  CPlainTarget() { ++g_nLive; }
  ~CPlainTarget() override { --g_nLive; }
};
IMPLEMENT_DYNCREATE(CPlainTarget, CCmdTarget)

class CThrowingObject : public CCmdTarget, public zel::mfc::CComIdentity {
  DECLARE_DYNCREATE(CThrowingObject)
 public:
  // Throws before any object exists to hand out; the factory has to turn the exception into
  // E_OUTOFMEMORY, since it must not cross the COM call.
  CThrowingObject() : CComIdentity(this) { AfxThrowMemoryException(); }
};
IMPLEMENT_DYNCREATE(CThrowingObject, CCmdTarget)

COleObjectFactory g_countedFactory(kClsidCounted, RUNTIME_CLASS(CCountedObject), FALSE, nullptr);
COleObjectFactory g_plainFactory(kClsidPlain, RUNTIME_CLASS(CPlainTarget), FALSE, nullptr);
COleObjectFactory g_throwingFactory(kClsidThrowing, RUNTIME_CLASS(CThrowingObject), FALSE,
                                    nullptr);

// Licensed to no user; the run-time key is "key-1".
class CLicensedFactory : public COleObjectFactory {
 public:
  CLicensedFactory()
      : COleObjectFactory(kClsidLicensed, RUNTIME_CLASS(CCountedObject), FALSE, nullptr) {}
  // The answer comes from a flag, so one factory can play both the licensed and the unlicensed
  // machine.
  BOOL VerifyUserLicense() override { return m_bUserLicensed; }
  // The string is allocated anew on each call and belongs to the caller. A failed allocation is
  // reported as FALSE.
  BOOL GetLicenseKey(DWORD, BSTR* pbstrKey) override {
    *pbstrKey = ::SysAllocString(L"key-1");
    return *pbstrKey != nullptr;
  }
  BOOL m_bUserLicensed = FALSE;
};
CLicensedFactory g_licensedFactory;

// The returned pointer carries a reference from QueryInterface that the caller must release. It
// stays null if the query fails, which the tests assert against.
IClassFactory2* ClassFactory(COleObjectFactory& f) {
  IClassFactory2* p = nullptr;
  f.GetClassFactory()->QueryInterface(IID_IClassFactory2, reinterpret_cast<void**>(&p));
  return p;
}

TEST(FactoryTest, CreateInstanceResults) {
  struct Case {
    const char* what;
    COleObjectFactory* factory;
    bool aggregate;
    const IID* iid;
    HRESULT expected;
  } cases[] = {
      {"object", &g_countedFactory, false, &IID_IUnknown, S_OK},
      {"aggregation", &g_countedFactory, true, &IID_IUnknown, CLASS_E_NOAGGREGATION},
      {"interface it lacks", &g_countedFactory, false, &IID_IDispatch, E_NOINTERFACE},
      {"no COM identity", &g_plainFactory, false, &IID_IUnknown, E_NOINTERFACE},
      {"constructor throws", &g_throwingFactory, false, &IID_IUnknown, E_OUTOFMEMORY},
  };
  for (const Case& c : cases) {
    IClassFactory2* pFactory = ClassFactory(*c.factory);
    ASSERT_NE(pFactory, nullptr) << c.what;
    // Never called: aggregation is refused first.
    IUnknown* pOuter = reinterpret_cast<IUnknown*>(&g_nLive);
    // Starts as a non-null value, so the check for null after a failure proves that CreateInstance
    // cleared it.
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(pFactory->CreateInstance(c.aggregate ? pOuter : nullptr, *c.iid, &p), c.expected)
        << c.what;
    EXPECT_EQ(g_nLive, c.expected == S_OK ? 1 : 0) << c.what;  // failures leave nothing alive
    // A living object keeps the module loaded, but the factory reference held here does not: the
    // failing rows expect S_OK while pFactory is still unreleased.
    EXPECT_EQ(AfxDllCanUnloadNow(), c.expected == S_OK ? S_FALSE : S_OK) << c.what;
    if (c.expected == S_OK) {
      ASSERT_NE(p, nullptr);
      // A count of 0 shows that the caller held the sole reference and the factory kept none.
      EXPECT_EQ(static_cast<IUnknown*>(p)->Release(), 0u);
    } else {
      EXPECT_EQ(p, nullptr) << c.what;
    }
    EXPECT_EQ(g_nLive, 0) << c.what;
    EXPECT_EQ(AfxDllCanUnloadNow(), S_OK) << c.what;
    pFactory->Release();
  }
}

TEST(FactoryTest, LicensingThroughClassFactory2) {
  IClassFactory2* pFactory = ClassFactory(g_licensedFactory);
  ASSERT_NE(pFactory, nullptr);
  LICINFO info{};
  ASSERT_EQ(pFactory->GetLicInfo(&info), S_OK);
  // The two fields are independent: a run-time key exists because GetLicenseKey supplies one,
  // while the user is not verified because the flag is FALSE.
  EXPECT_TRUE(info.fRuntimeKeyAvail);
  EXPECT_FALSE(info.fLicVerified);
  BSTR key = nullptr;
  // Having a key is not enough, as an unlicensed user may not be given it.
  EXPECT_EQ(pFactory->RequestLicKey(0, &key), CLASS_E_NOTLICENSED);
  IUnknown* pUnk = nullptr;
  EXPECT_EQ(pFactory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&pUnk)),
            CLASS_E_NOTLICENSED);

  BSTR good = ::SysAllocString(L"key-1");
  BSTR bad = ::SysAllocString(L"key-2");
  // The user is still unlicensed, so the key alone decides: key-2 is refused and key-1 creates the
  // object.
  EXPECT_EQ(pFactory->CreateInstanceLic(nullptr, nullptr, IID_IUnknown, bad,
                                        reinterpret_cast<void**>(&pUnk)),
            CLASS_E_NOTLICENSED);
  ASSERT_EQ(pFactory->CreateInstanceLic(nullptr, nullptr, IID_IUnknown, good,
                                        reinterpret_cast<void**>(&pUnk)),
            S_OK);
  EXPECT_EQ(g_nLive, 1);
  pUnk->Release();
  EXPECT_EQ(g_nLive, 0);

  // With a licensed user the two calls refused above succeed, and CreateInstance needs no key.
  g_licensedFactory.m_bUserLicensed = TRUE;
  ASSERT_EQ(pFactory->RequestLicKey(0, &key), S_OK);
  EXPECT_STREQ(key, L"key-1");
  ::SysFreeString(key);
  ASSERT_EQ(pFactory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&pUnk)),
            S_OK);
  pUnk->Release();
  // The factory is global, so the flag is put back for whichever test runs next.
  g_licensedFactory.m_bUserLicensed = FALSE;
  ::SysFreeString(good);
  ::SysFreeString(bad);
  pFactory->Release();
}

TEST(FactoryTest, RegisterAllMakesClassObjectsReachable) {
  void* p = reinterpret_cast<void*>(1);
  EXPECT_FALSE(g_countedFactory.IsRegistered());
  // A factory that exists but is not registered is not offered as a class object, and the output
  // pointer is cleared.
  EXPECT_EQ(AfxDllGetClassObject(kClsidCounted, IID_IClassFactory, &p), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(p, nullptr);

  ASSERT_TRUE(COleObjectFactory::RegisterAll());
  EXPECT_TRUE(g_countedFactory.IsRegistered());
  EXPECT_TRUE(g_licensedFactory.IsRegistered());
  // Through COM, as a client of this program would reach it.
  IClassFactory* pFactory = nullptr;
  // The local server context finds the class object that RegisterAll registered from this same
  // process.
  ASSERT_EQ(::CoGetClassObject(kClsidCounted, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&pFactory)),
            S_OK);
  IUnknown* pUnk = nullptr;
  ASSERT_EQ(pFactory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&pUnk)),
            S_OK);
  EXPECT_EQ(g_nLive, 1);
  pUnk->Release();
  pFactory->Release();
  EXPECT_EQ(g_nLive, 0);

  ASSERT_EQ(AfxDllGetClassObject(kClsidCounted, IID_IClassFactory, &p), S_OK);
  // The look-up returns the factory's own interface, not a copy, with a reference that the next
  // line gives back.
  EXPECT_EQ(p, static_cast<void*>(g_countedFactory.GetClassFactory()));
  static_cast<IUnknown*>(p)->Release();
  EXPECT_EQ(AfxDllGetClassObject(kClsidUnknown, IID_IClassFactory, &p), CLASS_E_CLASSNOTAVAILABLE);

  COleObjectFactory::RevokeAll();
  EXPECT_FALSE(g_countedFactory.IsRegistered());
  EXPECT_EQ(AfxDllGetClassObject(kClsidCounted, IID_IClassFactory, &p), CLASS_E_CLASSNOTAVAILABLE);
  // Cleared because the earlier reference is already released; otherwise the check at the end
  // could release a stale pointer.
  pFactory = nullptr;
  // Any failure code will do, since the point is that COM no longer reaches the revoked class
  // object.
  EXPECT_NE(::CoGetClassObject(kClsidCounted, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&pFactory)),
            S_OK);
  if (pFactory) pFactory->Release();
}

TEST(FactoryTest, FactoryListHoldsEveryStaticFactory) {
  int n = 0;
  bool seen[4] = {};
  COleObjectFactory* all[4] = {&g_countedFactory, &g_plainFactory, &g_throwingFactory,
                               &g_licensedFactory};
  for (COleObjectFactory* p = COleObjectFactory::GetFirstFactory(); p; p = p->m_pNextFactory) {
    ++n;
    for (int i = 0; i < 4; ++i)
      if (p == all[i]) seen[i] = true;
  }
  // A count of 4 together with four seen flags rules out a missing factory, a duplicate and a
  // stranger in the list.
  EXPECT_EQ(n, 4);
  for (bool b : seen) EXPECT_TRUE(b);
  EXPECT_TRUE(::IsEqualCLSID(g_licensedFactory.GetClassID(), kClsidLicensed));
  // Without ProgIDs there is nothing to write.
  EXPECT_TRUE(COleObjectFactory::UpdateRegistryAll(TRUE));
}

TEST(FactoryTest, ApplicationLock) {
  EXPECT_TRUE(AfxOleCanExitApp());
  AfxOleLockApp();
  AfxOleLockApp();
  EXPECT_FALSE(AfxOleCanExitApp());
  EXPECT_EQ(AfxDllCanUnloadNow(), S_FALSE);
  // Locks nest: two locks and one unlock leave one lock, which still blocks the exit.
  AfxOleUnlockApp();
  EXPECT_FALSE(AfxOleCanExitApp());
  AfxOleUnlockApp();
  EXPECT_TRUE(AfxOleCanExitApp());
  // An unlock too many must not cancel the next lock.
  AfxOleUnlockApp();
  // If the surplus unlock had taken the count to -1, this lock would bring it to 0 and the program
  // could exit; the count has to stop at 0.
  AfxOleLockApp();
  EXPECT_FALSE(AfxOleCanExitApp());
  AfxOleUnlockApp();
  EXPECT_EQ(AfxDllCanUnloadNow(), S_OK);
}

}  // namespace
