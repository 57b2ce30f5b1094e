// Checks and helpers shared by the tests of the library's controls.
//
// ExpectClassMatchesTypeLibrary: a control class's dispatch table against its
// dispinterface in the built library's type library, its events (name and
// parameter count, the common events of every control included) and its
// coclass's name and help string.
// ExpectControlIdentity: what IOleObject tells of a control's class.
// AdviseRecordingSink: a recording sink on the events of a control made in
// the test process.
#pragma once

#include <gtest/gtest.h>
#include <ocidl.h>
#include <ole2.h>
#include <oleauto.h>
#include <windows.h>

#include <string>
#include <vector>

#include "mfc/ole/TypeInfo.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/Regsvr32.h"

namespace zel::testing {

struct EventSignature {
  DISPID id;
  const wchar_t* name;
  UINT params;
};

inline void ExpectEventsInTypeInfo(ITypeInfo* pEvents, std::vector<EventSignature> events) {
  // Every control fires these too.
  events.insert(events.end(), {{10000, L"OnContextMenuClick", 2},
                               {10001, L"OnGotFocus", 0},
                               {10002, L"OnLostFocus", 0},
                               {10003, L"OnMouseEnter", 0},
                               {10004, L"OnMouseExit", 0}});
  for (const EventSignature& e : events) {
    BSTR names[8] = {};
    UINT n = 0;
    ASSERT_EQ(pEvents->GetNames(e.id, names, 8, &n), S_OK) << ::testing::PrintToString(e.name);
    EXPECT_EQ(n, e.params + 1) << ::testing::PrintToString(e.name);
    EXPECT_STREQ(names[0], e.name);
    for (UINT i = 0; i < n; ++i) ::SysFreeString(names[i]);
  }
}

inline void ExpectClassMatchesTypeLibrary(const AFX_DISPMAP* pDispatchMap, REFIID diid,
                                          REFIID eventsIid,
                                          const std::vector<EventSignature>& events, REFCLSID clsid,
                                          const wchar_t* lpszCoClass, const wchar_t* lpszTypeName) {
  ITypeLib* pLib = nullptr;
  ASSERT_EQ(::LoadTypeLibEx(BesideTest(L"ZelControls.dll").c_str(), REGKIND_NONE, &pLib), S_OK);
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(diid, &pInfo), S_OK);
  std::vector<std::wstring> problems;
  EXPECT_EQ(zel::mfc::CheckDispatchMapAgainstTypeInfo(pDispatchMap, pInfo, &problems), S_OK);
  for (const std::wstring& s : problems) ADD_FAILURE() << ::testing::PrintToString(s);
  pInfo->Release();

  ITypeInfo* pEvents = nullptr;
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(eventsIid, &pEvents), S_OK);
  ExpectEventsInTypeInfo(pEvents, events);
  pEvents->Release();

  ITypeInfo* pClass = nullptr;
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(clsid, &pClass), S_OK);
  BSTR name = nullptr, doc = nullptr;
  ASSERT_EQ(pClass->GetDocumentation(MEMBERID_NIL, &name, &doc, nullptr, nullptr), S_OK);
  EXPECT_STREQ(name, lpszCoClass);
  EXPECT_STREQ(doc, lpszTypeName);
  ::SysFreeString(name);
  ::SysFreeString(doc);
  pClass->Release();
  pLib->Release();
}

// The class id, the miscellaneous status the control registers (every one
// but the Editor registers 0x20191) and the type name.
inline void ExpectControlIdentity(IUnknown* pControl, REFCLSID clsid, const wchar_t* lpszTypeName,
                                  DWORD dwMiscStatus = 0x20191) {
  IOleObject* pOle = nullptr;
  ASSERT_EQ(pControl->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&pOle)), S_OK);
  CLSID actual = {};
  EXPECT_EQ(pOle->GetUserClassID(&actual), S_OK);
  EXPECT_TRUE(::IsEqualCLSID(actual, clsid));
  DWORD dwStatus = 0;
  EXPECT_EQ(pOle->GetMiscStatus(DVASPECT_CONTENT, &dwStatus), S_OK);
  EXPECT_EQ(dwStatus, dwMiscStatus);
  LPOLESTR pszType = nullptr;
  EXPECT_EQ(pOle->GetUserType(USERCLASSTYPE_FULL, &pszType), S_OK);
  EXPECT_STREQ(pszType, lpszTypeName);
  ::CoTaskMemFree(pszType);
  pOle->Release();
}

// The sink holds its own reference: the caller releases it.
template <typename Control>
RecordingSink* AdviseRecordingSink(Control* pControl, REFIID eventsIid) {
  auto* pSink = RecordingSink::Create(eventsIid);
  IConnectionPointContainer* pCpc = nullptr;
  IConnectionPoint* pCp = nullptr;
  DWORD dwCookie = 0;
  if (SUCCEEDED(pControl->ExternalQueryInterface(&IID_IConnectionPointContainer,
                                                 reinterpret_cast<void**>(&pCpc)))) {
    if (SUCCEEDED(pCpc->FindConnectionPoint(eventsIid, &pCp))) {
      EXPECT_EQ(pCp->Advise(pSink, &dwCookie), S_OK);
      pCp->Release();
    }
    pCpc->Release();
  }
  EXPECT_NE(dwCookie, 0u) << "no connection to the control's events";
  return pSink;
}

}  // namespace zel::testing
