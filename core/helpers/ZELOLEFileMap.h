// The launcher coupling: the shared blocks through which a second start of
// ZelLauncher reaches a Launcher control that is already running. The control
// publishes its window in the first block and polls the second for a text;
// the launcher writes the text (or sends it by WM_COPYDATA to the window).
#pragma once

#include <wchar.h>
#include <windows.h>

#include "mfc/Core.h"

#define ZEL_LAUNCHER_FILEMAP_NAME L"ZELLauncher_to_ZELOLELauncher_File_Map"
#define ZEL_LAUNCHER_FILEMAP2_NAME L"ZELLauncher_to_ZELOLELauncher_File_Map2"

// A second start asks the published window its control id (a message every
// control answers) and hands over only to the Launcher control's.
inline constexpr UINT ZEL_LAUNCHER_WM_GETCONTROLID = 0x470;
inline constexpr int ZEL_LAUNCHER_CONTROL_ID = 10;

#pragma pack(push, 1)
// The control's window handle (32 bits, as the control writes it).
struct LAUNCHER_FILEMAP_DATA {
  static constexpr LPCWSTR kMapName = ZEL_LAUNCHER_FILEMAP_NAME;
  DWORD hWnd;

  HWND GetWindow() const { return reinterpret_cast<HWND>(static_cast<UINT_PTR>(hWnd)); }
  void SetWindow(HWND hWndControl) {
    hWnd = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(hWndControl));
  }
};

// A forwarded text: busy while a launcher writes, ready once it is complete;
// the text is NUL-terminated only when shorter than the field.
struct LAUNCHER_FILEMAP_DATA2 {
  static constexpr LPCWSTR kMapName = ZEL_LAUNCHER_FILEMAP2_NAME;
  enum { kTextChars = 1024 };
  BYTE bBusy;
  BYTE bReady;
  WCHAR szText[kTextChars];

  // Empty: not busy, nothing waiting, the whole field zero.
  void Clear() {
    bBusy = 0;
    bReady = 0;
    wmemset(szText, L'\0', kTextChars);
  }
};
#pragma pack(pop)

static_assert(sizeof(LAUNCHER_FILEMAP_DATA) == 4);
static_assert(sizeof(LAUNCHER_FILEMAP_DATA2) == 2050);

// A named page-file mapping of one record. The critical section orders users
// inside this process only; other processes go by the record's own flags.
template <typename T>
class CZELOLEFileMap : public CObject {
 public:
  CZELOLEFileMap() = default;
  ~CZELOLEFileMap() override { Close(); }
  CZELOLEFileMap(const CZELOLEFileMap&) = delete;
  CZELOLEFileMap& operator=(const CZELOLEFileMap&) = delete;

  // 0: the mapping or its view could not be made; 1: created; 2: it existed.
  // The flag is not used. The name is the record's own unless a test block
  // is wanted.
  int Open(BOOL /*bFlag*/ = FALSE, LPCWSTR lpszName = T::kMapName) {
    Close();
    ::SetLastError(ERROR_SUCCESS);
    m_hMap = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0,
                                  sizeof(T), lpszName);
    if (m_hMap == nullptr) return 0;
    const bool bExisted = ::GetLastError() == ERROR_ALREADY_EXISTS;
    m_pData = static_cast<T*>(::MapViewOfFile(m_hMap, FILE_MAP_WRITE, 0, 0, sizeof(T)));
    if (m_pData == nullptr) {
      Close();
      return 0;
    }
    return bExisted ? 2 : 1;
  }

  void Close() {
    if (m_pData != nullptr) ::UnmapViewOfFile(m_pData);
    m_pData = nullptr;
    if (m_hMap != nullptr) ::CloseHandle(m_hMap);
    m_hMap = nullptr;
  }

  void Lock() { m_cs.Lock(); }
  void Unlock() { m_cs.Unlock(); }

  T* GetData() const { return m_pData; }
  bool IsMapped() const { return m_pData != nullptr; }

 private:
  CCriticalSection m_cs;
  T* m_pData = nullptr;
  HANDLE m_hMap = nullptr;
};
