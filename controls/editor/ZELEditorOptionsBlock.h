// The options block one Editor window holds: the named mapping
// "ZELEditorOptions" of the Windows session, or a private block when the
// mapping cannot be had. Writers of different processes are not serialised.
#pragma once

#include <windows.h>

#include "controls/editor/ZELEditorOptions.h"

inline constexpr wchar_t ZEL_EDITOR_OPTIONS_NAME[] = L"ZELEditorOptions";

class CZELEditorOptionsBlock {
 public:
  CZELEditorOptionsBlock() = default;
  ~CZELEditorOptionsBlock() { Close(); }
  CZELEditorOptionsBlock(const CZELEditorOptionsBlock&) = delete;
  CZELEditorOptionsBlock& operator=(const CZELEditorOptionsBlock&) = delete;

  // Opens or creates the mapping; a new one (or the private fallback) gets
  // the defaults. Answers the block; null only when not even the private
  // block can be allocated.
  EDITOR_OPTIONS* Open(LPCWSTR lpszName = ZEL_EDITOR_OPTIONS_NAME);
  // Unmaps and closes, or frees the private block.
  void Close();

  EDITOR_OPTIONS* Get() const { return m_pOptions; }
  HANDLE GetMapping() const { return m_hMapping; }
  // TRUE when this Open created the block (the mapping was new, or private).
  BOOL IsNew() const { return m_bNew; }
  BOOL IsPrivate() const { return m_pOptions != nullptr && m_hMapping == nullptr; }

 private:
  HANDLE m_hMapping = nullptr;
  EDITOR_OPTIONS* m_pOptions = nullptr;
  BOOL m_bNew = FALSE;
};
