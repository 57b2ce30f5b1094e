/*
 * Gives one window its options block: a view of a named, pagefile-backed mapping, or a heap block
 * when that fails. A null mapping handle marks the heap case, and Close uses it to choose between
 * unmapping and delete.
 */
#include "controls/editor/ZELEditorOptionsBlock.h"

#include <new>

EDITOR_OPTIONS* CZELEditorOptionsBlock::Open(LPCWSTR lpszName) {
  Close();
  m_hMapping = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0,
                                    sizeof(EDITOR_OPTIONS), lpszName);
  // GetLastError must be read before another API call: creating a name that exists still returns a
  // handle, and this code alone keeps InitEditorOptions from overwriting options other windows
  // use.
  const BOOL bExisted = m_hMapping != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS;
  if (m_hMapping != nullptr) {
    m_pOptions = static_cast<EDITOR_OPTIONS*>(
        ::MapViewOfFile(m_hMapping, FILE_MAP_WRITE, 0, 0, sizeof(EDITOR_OPTIONS)));
    if (m_pOptions == nullptr) {
      ::CloseHandle(m_hMapping);
      m_hMapping = nullptr;
    }
  }
  if (m_pOptions == nullptr) {
    // Zero-filled, as a new mapping is, so its reserved bytes are defined.
    m_pOptions = new (std::nothrow) EDITOR_OPTIONS{};
    if (m_pOptions == nullptr) return nullptr;
    m_bNew = TRUE;
  } else {
    m_bNew = !bExisted;
  }
  if (m_bNew) InitEditorOptions(*m_pOptions);
  return m_pOptions;
}

void CZELEditorOptionsBlock::Close() {
  if (m_hMapping != nullptr) {
    if (m_pOptions != nullptr) ::UnmapViewOfFile(m_pOptions);
    ::CloseHandle(m_hMapping);
  } else {
    delete m_pOptions;
  }
  m_hMapping = nullptr;
  m_pOptions = nullptr;
  m_bNew = FALSE;
}
