#include "mfc/win/Menu.h"

#include "HandleMaps.h"
#include "mfc/win/GdiObjects.h"

using zel::mfc::detail::PermanentMenus;

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

UINT_PTR BitmapItem(const CBitmap* pBmp) {
  return reinterpret_cast<UINT_PTR>(pBmp->GetSafeHandle());
}

HBITMAP BitmapOf(const CBitmap* pBmp) { return static_cast<HBITMAP>(pBmp->GetSafeHandle()); }

}  // namespace

CMenu::~CMenu() {
  DestroyMenu();
  if (m_hMapped) PermanentMenus().Remove(m_hMapped, this);
}

HMENU CMenu::GetSafeHmenu() const {
  const CMenu* self = zel::mfc::detail::MaybeNull(this);
  return self == nullptr ? nullptr : self->m_hMenu;
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
  if (hMenu == nullptr) return nullptr;
  if (CMenu* p = FromHandlePermanent(hMenu)) return p;
  return zel::mfc::detail::FindOrMakeTemporary(
      zel::mfc::detail::ThreadTempMaps().menu, hMenu, [&](CMenu* p) { return p->m_hMenu == hMenu; },
      [&] {
        CMenu* p = new CMenu;
        p->m_hMenu = hMenu;
        return p;
      });
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu) {
  if (hMenu == nullptr) return nullptr;
  return static_cast<CMenu*>(PermanentMenus().Find(hMenu));
}

void PASCAL CMenu::DeleteTempMap() { zel::mfc::FreeTemporaryGdiObjects(); }

BOOL CMenu::Attach(HMENU hMenu) {
  if (hMenu == nullptr || m_hMenu != nullptr) return FALSE;
  if (m_hMapped) PermanentMenus().Remove(m_hMapped, this);
  m_hMapped = nullptr;
  PermanentMenus().Set(hMenu, this);
  m_hMapped = hMenu;
  m_hMenu = hMenu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU hMenu = m_hMenu;
  if (m_hMapped) PermanentMenus().Remove(m_hMapped, this);
  m_hMapped = nullptr;
  m_hMenu = nullptr;
  return hMenu;
}

BOOL CMenu::AttachCreated(HMENU hMenu) {
  if (hMenu == nullptr) return FALSE;
  try {
    if (Attach(hMenu)) return TRUE;
  } catch (...) {
    ::DestroyMenu(hMenu);
    throw;
  }
  ::DestroyMenu(hMenu);
  return FALSE;
}

BOOL CMenu::CreateMenu() { return AttachCreated(::CreateMenu()); }

BOOL CMenu::CreatePopupMenu() { return AttachCreated(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
  return AttachCreated(::LoadMenuW(zel::mfc::GetResourceModule(), lpszResourceName));
}

BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCEW(nIDResource)); }

BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate) {
  return AttachCreated(::LoadMenuIndirectW(lpMenuTemplate));
}

BOOL CMenu::DestroyMenu() {
  if (m_hMenu == nullptr) return FALSE;
  return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp) {
  return ::AppendMenuW(m_hMenu, nFlags | MF_BITMAP, nIDNewItem,
                       reinterpret_cast<LPCWSTR>(BitmapItem(pBmp)));
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::InsertMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp) {
  return ::InsertMenuW(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem,
                       reinterpret_cast<LPCWSTR>(BitmapItem(pBmp)));
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  return ::ModifyMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp) {
  return ::ModifyMenuW(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem,
                       reinterpret_cast<LPCWSTR>(BitmapItem(pBmp)));
}

BOOL CMenu::InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
  return ::InsertMenuItemW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
  return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
  return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked,
                               const CBitmap* pBmpChecked) {
  return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags, BitmapOf(pBmpUnchecked),
                              BitmapOf(pBmpChecked));
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos) {
  return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos);
}

UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos) {
  return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags);
}

int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }

UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
  return ::GetMenuState(m_hMenu, nID, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const {
  return ::GetMenuStringW(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}

// The length first, so that long captions are not cut.
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  const int nLength = ::GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
  if (nLength <= 0) {
    rString.Empty();
    return 0;
  }
  const int nCopied =
      ::GetMenuStringW(m_hMenu, nIDItem, rString.GetBuffer(nLength + 1), nLength + 1, nFlags);
  rString.ReleaseBuffer(nCopied > 0 ? nCopied : 0);
  return nCopied;
}

BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
  return ::GetMenuItemInfoW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
  return ::SetMenuItemInfoW(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

DWORD CMenu::GetMenuContextHelpId() const { return ::GetMenuContextHelpId(m_hMenu); }

BOOL CMenu::SetMenuContextHelpId(DWORD dwContextHelpId) {
  return ::SetMenuContextHelpId(m_hMenu, dwContextHelpId);
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
