// Type information of an automation object from the type library embedded
// in its own module.
#include <gtest/gtest.h>

#include "DispFixture.h"

namespace {

// The linker defines __ImageBase at the load address of the module it links, so its address is the
// HMODULE of the module holding this code, whether that is a program or a DLL.
HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

// A template because the argument struct is local to the test body and cannot be named here; the
// type is supplied where the thread is created.
template <class Arg>
DWORD WINAPI LoadThread(void* pv) {
  auto* a = static_cast<Arg*>(pv);
  ::WaitForSingleObject(a->s->hStart, INFINITE);
  // The HRESULT is dropped. The test judges the load by the slot, which starts out null.
  zel::mfc::GetModuleTypeLib(ThisModule(), &a->s->libs[a->i]);
  return 0;
}

class TypeInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { m_pObject = new CDispTest; }
  // Gives up the reference the object was created with. GetIDispatch(FALSE) adds none, so the
  // tests never release the pointer it returns.
  void TearDown() override { m_pObject->ExternalRelease(); }
  CDispTest* m_pObject = nullptr;
};

TEST_F(TypeInfoTest, DispatchAnswersItsInterfaceTypeInfo) {
  IDispatch* p = m_pObject->GetIDispatch(FALSE);
  // Neither 0 nor 1, so the check below also proves that the call wrote the count.
  UINT count = 9;
  ASSERT_EQ(p->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(p->GetTypeInfo(0, LOCALE_USER_DEFAULT, &pInfo), S_OK);
  TYPEATTR* pAttr = nullptr;
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  EXPECT_EQ(pAttr->guid, DIID_DDispTest);
  EXPECT_EQ(pAttr->typekind, TKIND_DISPATCH);
  pInfo->ReleaseTypeAttr(pAttr);
  pInfo->Release();
  // With a count of 1 only index 0 is valid: 1 is the first one past the end, and 0xFFFFFFFF would
  // pass as -1 in a signed comparison.
  for (UINT bad : {1u, 2u, 0xFFFFFFFFu}) {
    // A non-null marker that is never dereferenced; it shows that the failing call itself clears
    // the pointer.
    pInfo = reinterpret_cast<ITypeInfo*>(1);
    EXPECT_EQ(p->GetTypeInfo(bad, 0, &pInfo), DISP_E_BADINDEX);
    EXPECT_EQ(pInfo, nullptr);
  }
}

TEST_F(TypeInfoTest, ObjectsWithoutTypeLibraryHaveNone) {
  // Names a dispatch interface but sets up no type library, so an IID alone must not raise the
  // count to 1.
  class CNoLib : public CCmdTarget, public zel::mfc::CComIdentity {
   public:
    CNoLib() : CComIdentity(this) { EnableAutomation(); }
    BOOL GetDispatchIID(IID* p) override {
      *p = DIID_DDispTest;
      return TRUE;
    }
  };
  auto* pNoLib = new CNoLib;
  UINT count = 9;
  ASSERT_EQ(pNoLib->GetIDispatch(FALSE)->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  ITypeInfo* pInfo = nullptr;
  EXPECT_HRESULT_FAILED(pNoLib->GetIDispatch(FALSE)->GetTypeInfo(0, 0, &pInfo));
  EXPECT_EQ(pInfo, nullptr);
  pNoLib->ExternalRelease();
}

TEST_F(TypeInfoTest, ClassInfoIsTheCoclass) {
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(zel::mfc::GetClassInfoOf(m_pObject, CLSID_DispTest, &pInfo), S_OK);
  TYPEATTR* pAttr = nullptr;
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  EXPECT_EQ(pAttr->typekind, TKIND_COCLASS);
  EXPECT_EQ(pAttr->guid, CLSID_DispTest);
  pInfo->ReleaseTypeAttr(pAttr);
  pInfo->Release();
  const CLSID unknown = {0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
  EXPECT_HRESULT_FAILED(zel::mfc::GetClassInfoOf(m_pObject, unknown, &pInfo));
}

// widl corrupts the LIBID when an IDispatch-based interface follows a
// dispinterface; the embedded library must carry the declared one.
TEST_F(TypeInfoTest, ModuleLibraryIsLoadedOnceWithItsLibid) {
  ITypeLib* pFirst = nullptr;
  ITypeLib* pSecond = nullptr;
  ASSERT_EQ(zel::mfc::GetModuleTypeLib(ThisModule(), &pFirst), S_OK);
  ASSERT_EQ(m_pObject->GetTypeLib(0, &pSecond), S_OK);
  // One shared library, yet each call hands out its own reference, hence the two releases below.
  EXPECT_EQ(pFirst, pSecond);
  TLIBATTR* pAttr = nullptr;
  ASSERT_EQ(pFirst->GetLibAttr(&pAttr), S_OK);
  EXPECT_EQ(pAttr->guid, LIBID_ZelDispTestLib);
  pFirst->ReleaseTLibAttr(pAttr);
  pFirst->Release();
  pSecond->Release();
  ITypeLib* pWrong = nullptr;
  // Here the LIBID is wrong; the next call has the right LIBID but asks for major version 2. Both
  // must match.
  EXPECT_EQ(zel::mfc::GetModuleTypeLib(ThisModule(), DIID_DDispTest, 1, 0, &pWrong),
            TYPE_E_CANTLOADLIBRARY);
  EXPECT_EQ(zel::mfc::GetModuleTypeLib(ThisModule(), LIBID_ZelDispTestLib, 2, 0, &pWrong),
            TYPE_E_CANTLOADLIBRARY);
  EXPECT_EQ(pWrong, nullptr);
}

TEST_F(TypeInfoTest, ConcurrentFirstLoadsShareOneLibrary) {
  // Loads from several threads at once give one library.
  struct Shared {
    // Manual-reset, so a single SetEvent lets all four threads go; an auto-reset event would wake
    // one and leave the wait below hanging.
    HANDLE hStart;
    ITypeLib* libs[4];
  } shared{::CreateEventW(nullptr, TRUE, FALSE, nullptr), {}};
  HANDLE threads[4];
  struct Arg {
    Shared* s;
    int i;
  } args[4];
  for (int i = 0; i < 4; ++i) {
    // The threads point into this stack frame, which stays valid because the test waits for all of
    // them before going on.
    args[i] = {&shared, i};
    threads[i] = ::CreateThread(nullptr, 0, &LoadThread<Arg>, &args[i], 0, nullptr);
  }
  ::SetEvent(shared.hStart);
  ::WaitForMultipleObjects(4, threads, TRUE, INFINITE);
  for (int i = 0; i < 4; ++i) {
    ::CloseHandle(threads[i]);
    ASSERT_NE(shared.libs[i], nullptr);
    // From i = 1 on, the reference in libs[0] is already released; only its address is compared.
    EXPECT_EQ(shared.libs[i], shared.libs[0]);
    shared.libs[i]->Release();
  }
  ::CloseHandle(shared.hStart);
}

}  // namespace
