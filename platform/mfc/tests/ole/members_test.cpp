// One member list makes both the dispatch table and the type library; the
// check compares a table with the compiled library member by member.
#include <gtest/gtest.h>

#include <algorithm>

#include "DispFixture.h"
#include "mfc/ole/EventMap.h"

// A table written by hand that has drifted from the library: a DISPID, a
// name, a type and a parameter list differ.
class CDrifted : public CCmdTarget, public zel::mfc::CComIdentity {
 public:
  CDrifted() : CComIdentity(this) {}
  long Add(long a, long b) { return a + b; }
  BSTR GetName() { return nullptr; }
  void SetName(LPCTSTR) {}
  BSTR GetVersion() { return nullptr; }
  BSTR Concat(LPCTSTR) { return nullptr; }
  long Flag = 0;
  long Fail() { return 0; }
  DECLARE_DISPATCH_MAP()
};

// Each of the six entries departs from the library in one way: Add has DISPID 99, Nmae is a name
// the library lacks, Version is a text, Concat has one parameter, Flag is a long and Fail is a
// property where the library has a method. CheckReportsEachDrift expects one problem for each, so
// an entry added or mended here changes its count.
BEGIN_DISPATCH_MAP(CDrifted, CCmdTarget)
  DISP_FUNCTION_ID(CDrifted, "Add", 99, Add, VT_I4, VTS_I4 VTS_I4)
  DISP_PROPERTY_EX_ID(CDrifted, "Nmae", 10, GetName, SetName, VT_BSTR)
  DISP_PROPERTY_EX_ID(CDrifted, "Version", 11, GetVersion, SetNotSupported, VT_BSTR)
  DISP_FUNCTION_ID(CDrifted, "Concat", 2, Concat, VT_BSTR, VTS_BSTR)
  DISP_PROPERTY_ID(CDrifted, "Flag", 13, Flag, VT_I4)
  DISP_PROPERTY_EX_ID(CDrifted, "Fail", 6, Fail, SetNotSupported, VT_I4)
END_DISPATCH_MAP()

// The event table made from the same list.
class CEventsFromList : public CCmdTarget {
 public:
  DECLARE_EVENT_MAP()
};

BEGIN_EVENT_MAP_ROOT(CEventsFromList)
#include "mfc/ole/MembersEvents.h"
#include "DispTestMembers.h"
END_EVENT_MAP()

namespace {

// Returns a reference the caller must release, or null when the library does not load or holds no
// such GUID. The library pointer can be released here because the type info carries a reference of
// its own.
ITypeInfo* TypeInfoOf(REFGUID guid) {
  ITypeLib* pLib = nullptr;
  // The address of __ImageBase is the handle of the module this code is linked into, so the
  // library comes from the test binary's own resources and needs no registration.
  if (FAILED(zel::mfc::GetModuleTypeLib(reinterpret_cast<HMODULE>(&__ImageBase), &pLib)))
    return nullptr;
  ITypeInfo* pInfo = nullptr;
  pLib->GetTypeInfoOfGuid(guid, &pInfo);
  pLib->Release();
  return pInfo;
}

// True when one problem both belongs to the member and contains the text. rfind with position 0
// can match only at the start, so it is a prefix test, and the colon keeps "Add" from matching a
// longer name that begins with it.
bool Mentions(const std::vector<std::wstring>& problems, const std::wstring& member,
              const std::wstring& text) {
  return std::any_of(problems.begin(), problems.end(), [&](const std::wstring& p) {
    return p.rfind(member + L":", 0) == 0 && p.find(text) != std::wstring::npos;
  });
}

std::wstring Joined(const std::vector<std::wstring>& problems) {
  std::wstring all;
  for (const auto& p : problems) all += p + L"\n";
  return all;
}

TEST(MemberList, TableMatchesTheLibraryMadeFromTheSameList) {
  ITypeInfo* pInfo = TypeInfoOf(DIID_DDispTest);
  ASSERT_NE(pInfo, nullptr);
  std::vector<std::wstring> problems;
  EXPECT_EQ(zel::mfc::CheckDispatchMapAgainstTypeInfo(CDispTest::GetThisDispatchMap(), pInfo,
                                                      &problems),
            S_OK)
      << testing::PrintToString(Joined(problems));
  EXPECT_TRUE(problems.empty());
  pInfo->Release();
}

TEST(MemberList, CheckReportsEachDrift) {
  ITypeInfo* pInfo = TypeInfoOf(DIID_DDispTest);
  ASSERT_NE(pInfo, nullptr);
  std::vector<std::wstring> problems;
  // S_FALSE is a success code too, so the tests compare the exact result; SUCCEEDED could not tell
  // a matching table from a drifted one.
  EXPECT_EQ(zel::mfc::CheckDispatchMapAgainstTypeInfo(CDrifted::GetThisDispatchMap(), pInfo,
                                                      &problems),
            S_FALSE);
  const std::wstring all = Joined(problems);
  EXPECT_TRUE(Mentions(problems, L"Add", L"DISPID 99")) << testing::PrintToString(all);
  EXPECT_TRUE(Mentions(problems, L"Nmae", L"not in the type library")) << testing::PrintToString(all);
  // The messages give types as VARTYPE numbers: 8 is VT_BSTR, the table's type for Version, and 3
  // further down is VT_I4, its type for Flag.
  EXPECT_TRUE(Mentions(problems, L"Version", L"type 8")) << testing::PrintToString(all);
  EXPECT_TRUE(Mentions(problems, L"Concat", L"1 parameters")) << testing::PrintToString(all);
  EXPECT_TRUE(Mentions(problems, L"Flag", L"type 3")) << testing::PrintToString(all);
  EXPECT_TRUE(Mentions(problems, L"Fail", L"a method in the type library"))
      << testing::PrintToString(all);
  // The library also has a member with DISPID 12 that this table lacks. Exactly six problems
  // therefore means that members found only in the library are not reported.
  EXPECT_EQ(problems.size(), 6u) << testing::PrintToString(all);
  pInfo->Release();
}

// BlockEvents: long in the table, text in the library, as the list says.
TEST(MemberList, ListGivesTheLibraryTypeApart) {
  ITypeInfo* pInfo = TypeInfoOf(DIID_DDispTest);
  ASSERT_NE(pInfo, nullptr);
  const AFX_DISPMAP_ENTRY* e =
      zel::mfc::FindDispEntry(CDispTest::GetThisDispatchMap(), L"BlockEvents");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->vt, VT_I4);
  EXPECT_EQ(e->vtIdl, VT_BSTR);
  bool found = false;
  TYPEATTR* pAttr = nullptr;
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  // A dispinterface describes its properties as variables, so they are found through cVars and
  // GetVarDesc, not among the functions. Each VARDESC goes back to the type info it came from.
  for (UINT i = 0; i < pAttr->cVars; ++i) {
    VARDESC* pVar = nullptr;
    ASSERT_EQ(pInfo->GetVarDesc(i, &pVar), S_OK);
    if (pVar->memid == 12) {
      found = true;
      EXPECT_EQ(pVar->elemdescVar.tdesc.vt, VT_BSTR);
    }
    if (pVar->memid == 11) {
      EXPECT_TRUE(pVar->wVarFlags & VARFLAG_FREADONLY);
    }
    pInfo->ReleaseVarDesc(pVar);
  }
  pInfo->ReleaseTypeAttr(pAttr);
  EXPECT_TRUE(found);
  // The table-only member stays out of the library.
  LPOLESTR name = const_cast<LPOLESTR>(L"LoadRawImage");
  MEMBERID id = 0;
  EXPECT_HRESULT_FAILED(pInfo->GetIDsOfNames(&name, 1, &id));
  EXPECT_TRUE(e != nullptr &&
              zel::mfc::FindDispEntry(CDispTest::GetThisDispatchMap(), L"LoadRawImage")->bTableOnly);
  pInfo->Release();
}

TEST(MemberList, EventsInterfaceComesFromTheList) {
  ITypeInfo* pInfo = TypeInfoOf(DIID_DDispTestEvents);
  ASSERT_NE(pInfo, nullptr);
  TYPEATTR* pAttr = nullptr;
  ASSERT_EQ(pInfo->GetTypeAttr(&pAttr), S_OK);
  EXPECT_EQ(pAttr->typekind, TKIND_DISPATCH);
  ASSERT_GE(pAttr->cFuncs, 1);
  bool found = false;
  // Events are methods of the interface, so here the functions are walked. DISPID 1 must be
  // Changed with one long parameter, the same facts the event table is asked for below.
  for (UINT i = 0; i < pAttr->cFuncs; ++i) {
    FUNCDESC* pFunc = nullptr;
    ASSERT_EQ(pInfo->GetFuncDesc(i, &pFunc), S_OK);
    if (pFunc->memid == 1) {
      found = true;
      BSTR name = nullptr;
      pInfo->GetDocumentation(1, &name, nullptr, nullptr, nullptr);
      EXPECT_STREQ(name, L"Changed");
      ::SysFreeString(name);
      ASSERT_EQ(pFunc->cParams, 1);
      EXPECT_EQ(pFunc->lprgelemdescParam[0].tdesc.vt, VT_I4);
    }
    pInfo->ReleaseFuncDesc(pFunc);
  }
  EXPECT_TRUE(found);
  pInfo->ReleaseTypeAttr(pAttr);
  pInfo->Release();

  const AFX_EVENTMAP* pMap = CEventsFromList::GetThisEventMap();
  const AFX_EVENTMAP_ENTRY* e = zel::mfc::FindEventEntry(pMap, 1);
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->pszName, L"Changed");
  // The parameter list is a zero-terminated string of type bytes, which is why it can be compared
  // as a C string.
  EXPECT_STREQ(reinterpret_cast<const char*>(e->pbParams), VTS_I4);
  // Only events: the dispatch members of the list are not in it.
  int n = 0;
  // The entries end with one whose name is null, so the loop counts the real ones.
  for (const AFX_EVENTMAP_ENTRY* p = pMap->lpEntries; p->pszName; ++p) ++n;
  EXPECT_EQ(n, 1);
}

}  // namespace
