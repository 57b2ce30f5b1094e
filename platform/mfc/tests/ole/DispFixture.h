// The dispatch test object: its table comes from DispTestMembers.h, and so
// does the type library embedded from DispTest.idl. Include from one source
// file of a test program.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <map>
#include <stdexcept>
#include <string>

// LIBID_ZelDispTestLib, DIID_DDispTest[Events], CLSID_DispTest.
#include "DispTestGuids.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/TypeInfo.h"


class CDispTest : public CCmdTarget, public zel::mfc::CComIdentity {
 public:
  CDispTest() : CComIdentity(this) { EnableAutomation(); }
  BOOL GetDispatchIID(IID* pIID) override {
    *pIID = DIID_DDispTest;
    return TRUE;
  }

  long Add(long a, long b) { return a + b; }
  // The returned BSTR belongs to the caller, as with the other methods here that return one.
  BSTR Concat(LPCTSTR a, LPCTSTR b) { return ::SysAllocString((std::wstring(a) + b).c_str()); }
  // Doubles each argument in place.
  void Twice(long* n, BSTR* s, VARIANT* v) {
    *n *= 2;
    // A null BSTR is a valid empty string, so it is read as "" and then replaced by a new, empty
    // allocation.
    std::wstring t = *s ? *s : L"";
    ::SysFreeString(*s);
    *s = ::SysAllocString((t + t).c_str());
    // Converts in place, so a string "21" comes back as the VT_I4 value 42; a value that cannot
    // become VT_I4 is not doubled.
    if (SUCCEEDED(::VariantChangeType(v, v, 0, VT_I4))) v->lVal *= 2;
  }
  // a, plus 10 when b was given and 100 when c was.
  long CountGiven(long a, const VARIANT* b, const VARIANT* c) {
    // Both the type and the code must match: a VT_ERROR with another code counts as given. With a
    // = 1, b given and c omitted the result is 11.
    auto given = [](const VARIANT* v) {
      return !(v->vt == VT_ERROR && v->scode == DISP_E_PARAMNOTFOUND);
    };
    return a + (given(b) ? 10 : 0) + (given(c) ? 100 : 0);
  }
  // Zero and NaN both give FALSE.
  BOOL IsPositive(double d) { return d > 0; }
  void Fail(long kind) {
    // The cases have no break, so each relies on its call throwing; one that returned would run on
    // into the next. Kinds 7 and 8 throw types outside the MFC exception classes, and a kind not
    // listed returns normally.
    switch (kind) {
      case 1: AfxThrowOleDispatchException(1234, L"Custom failure");
      case 2: zel::mfc::ThrowDispatchError(E_ACCESSDENIED, L"No access");
      case 3: AfxThrowMemoryException();
      case 4: AfxThrowInvalidArgException();
      case 5: AfxThrowOleException(STG_E_FILENOTFOUND);
      case 6: AfxThrowNotSupportedException();
      case 7: throw 42;
      case 8: throw std::runtime_error("plain C++");
      case 9: zel::mfc::ThrowDispatchError(CTL_E_INVALIDPROPERTYVALUE);
      default: break;
    }
  }
  // a is converted to float and the float product is then widened: Scale(3, 0.5f) gives 1.5.
  double Scale(short a, float b) { return a * b; }
  BSTR GetName() { return ::SysAllocString(m_strName.c_str()); }
  void SetName(LPCTSTR s) { m_strName = s; }
  long GetVersion() { return 7; }
  void SetSecret(long n) { m_nSecret = n; }
  // Counts the change notifications, so a test can tell how often a property was put, not only its
  // last value.
  void OnBlockEventsChanged() { ++m_nBlockEventsChanges; }
  // operator[] adds an empty entry for an index that was not set, so reading one gives "" and
  // enlarges m_items.
  BSTR GetItem(long index) { return ::SysAllocString(m_items[index].c_str()); }
  void SetItem(long index, LPCTSTR s) { m_items[index] = s; }
  // Opens no file; the result is the path's length in characters, 3 for "abc".
  long LoadRawImage(LPCTSTR path) { return static_cast<long>(wcslen(path)); }

  std::wstring m_strName;
  long m_nSecret = 0;
  long m_nBlockEvents = 0;
  int m_nBlockEventsChanges = 0;
  BOOL m_bFlag = FALSE;
  OLE_COLOR m_clrBack = 0;
  std::map<long, std::wstring> m_items;

  DECLARE_DISPATCH_MAP()
  DECLARE_OLETYPELIB(CDispTest)
};

BEGIN_DISPATCH_MAP(CDispTest, CCmdTarget)
#define ZEL_MEMBERS_OF CDispTest
#include "mfc/ole/MembersTable.h"
#include "DispTestMembers.h"
#undef ZEL_MEMBERS_OF
END_DISPATCH_MAP()

IMPLEMENT_OLETYPELIB(CDispTest, LIBID_ZelDispTestLib, 1, 0)
