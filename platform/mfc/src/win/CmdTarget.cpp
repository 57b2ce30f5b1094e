// Reference count, the root message table and command routing.
#include "mfc/win/CmdTarget.h"

#include "mfc/win/Wnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() : m_dwRef(1) {}

DWORD CCmdTarget::InternalAddRef() {
  return static_cast<DWORD>(::InterlockedIncrement(&m_dwRef));
}

DWORD CCmdTarget::InternalRelease() {
  if (m_dwRef == 0) return 0;
  LONG lResult = ::InterlockedDecrement(&m_dwRef);
  if (lResult == 0) OnFinalRelease();
  return static_cast<DWORD>(lResult);
}

void CCmdTarget::OnFinalRelease() { delete this; }

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static constexpr AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static constexpr AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace zel::mfc {

const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMessage) {
  const bool bRegistered = nMessage >= 0xC000 && nMessage <= 0xFFFF;
  for (; lpEntry->pfn != nullptr; ++lpEntry) {
    if (lpEntry->pnRegisteredMessage != nullptr) {
      if (bRegistered && *lpEntry->pnRegisteredMessage == nMessage) return lpEntry;
    } else if (lpEntry->nMessage == nMessage && lpEntry->nCode == 0 && lpEntry->nID == 0) {
      return lpEntry;
    }
  }
  return nullptr;
}

}  // namespace zel::mfc

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The high word carries the message (WM_NOTIFY, reflected numbers); plain
  // codes, including the negative CN_* ones, are WM_COMMAND codes.
  UINT nMsg = WM_COMMAND;
  UINT nFullCode = static_cast<UINT>(nCode);
  if (HIWORD(nFullCode) != 0 && HIWORD(nFullCode) != 0xFFFF) {
    nMsg = HIWORD(nFullCode);
    nFullCode = LOWORD(nFullCode);
  }

  for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
       pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->pfn != nullptr; ++e) {
      if (e->pnRegisteredMessage != nullptr || e->nMessage != nMsg || e->nCode != nFullCode ||
          nID < e->nID || nID > e->nLastID)
        continue;
      if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = e;
        return TRUE;
      }
      zel::mfc::MsgCall call;
      call.nMessage = nMsg;
      call.nID = nID;
      call.nCode = nFullCode;
      call.pExtra = pExtra;
      return e->pfn(this, call);
    }
  }
  return FALSE;
}
