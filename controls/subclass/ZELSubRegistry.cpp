// The process-wide name registry of the subclass records and the window map
// the library's own lookups use. Both are user-interface thread state.
#include "controls/subclass/ZELSub.h"
#include "controls/subclass/ZELSubCombo.h"
#include "controls/subclass/ZELSubMdiClient.h"
#include "controls/subclass/ZELSubEdit.h"
#include "server/ZELOleBase.h"

CMap<CString, LPCWSTR, CZELSub*, CZELSub*> g_mapSubsByName;
CString g_strCurrentWindow;

namespace {
// Which record subclasses a window: filled when a record subclasses it,
// emptied when it gives the window back or the window goes. A window's own
// answer to 0x929/0x92B is never trusted: any window may answer them, and
// the answer to 0x92B would be used as a record's address.
CMap<HWND, HWND, CZELSub*, CZELSub*> g_mapSubsByWindow;

BOOL IsLiveOwner(CWnd* pOwner) { return pOwner && ::IsWindow(pOwner->GetSafeHwnd()); }

// Releases one chosen record and deletes it (later, when it is busy).
void ReleaseAndDelete(CZELSub* pSub, CWnd* pOwner) {
  pSub->PrepareRelease();
  if (pSub->IsValid())
    pSub->Release(pOwner);
  else
    pSub->DetachHandle();
  RemoveSubclass(pSub->m_strName);
  zel::sub::RemoveFromBalloonLists(pSub);
  pSub->DeleteWhenIdle();
}
}  // namespace

namespace zel::sub {
void DeleteDoomedRecords();

void MapWindow(HWND hWnd, CZELSub* pSub) { g_mapSubsByWindow.SetAt(hWnd, pSub); }

void UnmapWindow(HWND hWnd, CZELSub* pSub) {
  CZELSub* pMapped = nullptr;
  if (g_mapSubsByWindow.Lookup(hWnd, pMapped) && pMapped == pSub) g_mapSubsByWindow.RemoveKey(hWnd);
}
}  // namespace zel::sub

CZELSub* CZELSub::FromWindow(HWND hWnd) {
  CZELSub* pSub = nullptr;
  if (!hWnd || !g_mapSubsByWindow.Lookup(hWnd, pSub)) return nullptr;
  return pSub;
}

CString GetWindowClassName(HWND hWnd) {
  WCHAR szClass[1024] = {0};
  if (hWnd) ::GetClassNameW(hWnd, szClass, 1024);
  return szClass;
}

UINT GetSubclassType(HWND hWnd) {
  const CString strClass = GetWindowClassName(hWnd);
  static const struct {
    LPCWSTR lpszClass;
    UINT nType;
  } kTypes[] = {{L"Edit", kSubTypeEdit},         {L"Button", kSubTypeButton},
                {L"Static", kSubTypeStatic},     {L"ComboBox", kSubTypeCombo},
                {L"RTI_PrCl", kSubTypeForm},     {L"MDIClient", kSubTypeMdiClient}};
  for (const auto& type : kTypes)
    if (strClass.CompareNoCase(type.lpszClass) == 0) return type.nType;
  return kSubTypeNone;
}

CZELSub* CreateSubclass(UINT nType) {
  switch (nType) {
    case kSubTypeEdit:
      return new CZELSubEdit;
    case kSubTypeCombo:
      return new CZELSubCombo;
    case kSubTypeMdiClient:
      return new CZELSubMdiClient;
    default:
      return nullptr;
  }
}

BOOL LookupSubclass(LPCWSTR lpszName, CZELSub*& pSub) {
  pSub = nullptr;
  return lpszName && g_mapSubsByName.Lookup(lpszName, pSub) && pSub;
}

BOOL RemoveSubclass(LPCWSTR lpszName) { return lpszName && g_mapSubsByName.RemoveKey(lpszName); }

void AttachSubclass(CWnd* pOwner, HWND hWnd, LPCWSTR lpszName) {
  zel::sub::DeleteDoomedRecords();
  if (!IsLiveOwner(pOwner) || !hWnd || !::IsWindow(hWnd) || !lpszName || !*lpszName) return;
  // The registry and the hook are this thread's: windows of other threads
  // are not taken.
  if (::GetWindowThreadProcessId(hWnd, nullptr) != ::GetCurrentThreadId()) return;
  const UINT nType = GetSubclassType(hWnd);
  if (nType == kSubTypeNone) return;

  CZELSub* pSub = nullptr;
  if (LookupSubclass(lpszName, pSub)) {
    pSub->Attach(pOwner, hWnd, lpszName);
    return;
  }
  if ((pSub = CZELSub::FromWindow(hWnd)) != nullptr) {
    // One record per window: a second name renames it.
    RemoveSubclass(pSub->m_strName);
    g_mapSubsByName.SetAt(lpszName, pSub);
    pSub->Attach(pOwner, hWnd, lpszName);
    return;
  }
  pSub = CreateSubclass(nType);
  if (!pSub) return;
  g_mapSubsByName.SetAt(lpszName, pSub);
  if (!pSub->Attach(pOwner, hWnd, lpszName)) pSub->m_strName = lpszName;
}

void ReleaseSubclass(CWnd* pOwner, LPCWSTR lpszName) {
  zel::sub::DeleteDoomedRecords();
  if (!IsLiveOwner(pOwner) || !lpszName || !*lpszName) return;
  CZELSub* pSub = nullptr;
  if (!LookupSubclass(lpszName, pSub) || pSub->m_hWndOwner != pOwner->GetSafeHwnd()) return;
  ReleaseAndDelete(pSub, pOwner);
}

namespace {
template <class Choose>
void ReleaseChosen(CWnd* pOwner, Choose choose) {
  // Collected first: a release may reach the host, which may touch the
  // registry again.
  CZELSubList chosen;
  for (POSITION pos = g_mapSubsByName.GetStartPosition(); pos;) {
    CString strName;
    CZELSub* pSub = nullptr;
    g_mapSubsByName.GetNextAssoc(pos, strName, pSub);
    if (pSub && choose(pSub)) chosen.AddTail(pSub);
  }
  while (!chosen.IsEmpty()) {
    CZELSub* pSub = chosen.RemoveHead();
    // Still registered: an earlier release may have ended it.
    CZELSub* pNow = nullptr;
    if (LookupSubclass(pSub->m_strName, pNow) && pNow == pSub) ReleaseAndDelete(pSub, pOwner);
  }
}
}  // namespace

void ReleaseOwnerSubclasses(CWnd* pOwner) {
  zel::sub::DeleteDoomedRecords();
  if (!IsLiveOwner(pOwner)) return;
  const HWND hWndOwner = pOwner->GetSafeHwnd();
  ReleaseChosen(pOwner, [hWndOwner](CZELSub* pSub) { return pSub->m_hWndOwner == hWndOwner; });
}

void ReleaseFormSubclasses(HWND hWndForm) {
  zel::sub::DeleteDoomedRecords();
  if (!hWndForm || !::IsWindow(hWndForm)) return;
  ReleaseChosen(nullptr, [hWndForm](CZELSub* pSub) {
    const HWND hWnd = pSub->GetHandle();
    return hWnd && ::IsWindow(hWnd) && FindFormWindow(hWnd) == hWndForm;
  });
}

CZELSub* FindSubclass(LPCWSTR lpszCtrlId) {
  if (!lpszCtrlId) return nullptr;
  CZELSub* pSub = nullptr;
  if (LookupSubclass(lpszCtrlId, pSub)) return pSub;
  CString strId(lpszCtrlId);
  strId.Replace(L";", L".");
  if (LookupSubclass(strId, pSub)) return pSub;
  CString strFull;
  strFull.Format(L"%s.%s", g_strCurrentWindow.GetString(), lpszCtrlId);
  if (LookupSubclass(strFull, pSub)) return pSub;
  return nullptr;
}

CZELSubIterator* GetSubclasses(CWnd* pOwner, LPCWSTR lpszCtrlId, UINT nTypeMask) {
  auto* pIterator = new CZELSubIterator;
  if (!IsLiveOwner(pOwner)) return pIterator;
  const HWND hWndOwner = pOwner->GetSafeHwnd();
  auto fits = [&](CZELSub* pSub) {
    return pSub && (pSub->GetType() & nTypeMask) != 0 && pSub->m_hWndOwner == hWndOwner;
  };
  if (CString(lpszCtrlId ? lpszCtrlId : L"").CompareNoCase(L"All") != 0) {
    CZELSub* pSub = FindSubclass(lpszCtrlId);
    if (fits(pSub)) pIterator->m_list.AddTail(pSub);
    return pIterator;
  }
  for (POSITION pos = g_mapSubsByName.GetStartPosition(); pos;) {
    CString strName;
    CZELSub* pSub = nullptr;
    g_mapSubsByName.GetNextAssoc(pos, strName, pSub);
    if (fits(pSub)) pIterator->m_list.AddTail(pSub);
  }
  return pIterator;
}
