// Forwarding to a running Launcher control.
#include "launcher/LauncherForward.h"

#include <string.h>
#include <wchar.h>

namespace zel::launcher {

void WriteForwardedText(CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2>& map, const CString& strText) {
  LAUNCHER_FILEMAP_DATA2* pData = map.GetData();
  if (pData == nullptr) return;
  map.Lock();
  pData->bBusy = 1;
  const int nLength = strText.GetLength();
  const int nCopy = nLength < LAUNCHER_FILEMAP_DATA2::kTextChars
                        ? nLength
                        : static_cast<int>(LAUNCHER_FILEMAP_DATA2::kTextChars);
  memcpy(pData->szText, static_cast<LPCWSTR>(strText), nCopy * sizeof(WCHAR));
  if (nCopy < LAUNCHER_FILEMAP_DATA2::kTextChars) pData->szText[nCopy] = L'\0';
  pData->bBusy = 0;
  pData->bReady = 1;
  map.Unlock();
}

HWND GetPublishedWindow(const CZELOLEFileMap<LAUNCHER_FILEMAP_DATA>& map) {
  const LAUNCHER_FILEMAP_DATA* pData = map.GetData();
  if (pData == nullptr) return nullptr;
  HWND hWnd = pData->GetWindow();
  if (hWnd == nullptr || !::IsWindow(hWnd)) return nullptr;
  // The value may be stale (the handle reused by another window) or written
  // by anyone: only a control window gets the text.
  WCHAR szClass[64] = {0};
  if (::GetClassNameW(hWnd, szClass, 64) == 0 ||
      wcsncmp(szClass, AFX_WNDOLECONTROL, wcslen(AFX_WNDOLECONTROL)) != 0)
    return nullptr;
  // Every control window has that class: only the Launcher control's counts.
  DWORD_PTR dwId = 0;
  if (::SendMessageTimeoutW(hWnd, ZEL_LAUNCHER_WM_GETCONTROLID, 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG,
                            kControlIdTimeoutMs, &dwId) != 0 &&
      static_cast<int>(dwId) != ZEL_LAUNCHER_CONTROL_ID)
    return nullptr;
  return hWnd;
}

bool SendForwardedText(HWND hWnd, const CString& strText) {
  COPYDATASTRUCT cds;
  cds.dwData = 0;
  cds.cbData = static_cast<DWORD>((strText.GetLength() + 1) * sizeof(WCHAR));
  cds.lpData = const_cast<LPWSTR>(static_cast<LPCWSTR>(strText));
  DWORD_PTR dwResult = 0;
  return ::SendMessageTimeoutW(hWnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds),
                               SMTO_BLOCK | SMTO_ABORTIFHUNG, kCopyDataTimeoutMs, &dwResult) != 0;
}

}  // namespace zel::launcher
