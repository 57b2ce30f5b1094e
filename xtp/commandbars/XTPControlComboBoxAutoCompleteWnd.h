// The shell's auto-completion on an edit window of the command bars, and
// the tracking of its suggestion drop-down so that the bars' keyboard and
// mouse handling leave it working.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/common/XTPHookManager.h"

class CXTPControlComboBoxAutoCompleteWnd : public CXTPHookManagerHookAble {
 public:
  // SHAutoComplete of "shlwapi.dll" (a test seam: null restores the real
  // lookup; the function answers E_FAIL for a missing library).
  typedef HRESULT(WINAPI* PFNSHAUTOCOMPLETE)(HWND, DWORD);
  typedef HRESULT (*PFNSTARTER)(HWND hWndEdit, DWORD dwFlags);
  static void SetStarter(PFNSTARTER pfn);

  CXTPControlComboBoxAutoCompleteWnd() = default;
  ~CXTPControlComboBoxAutoCompleteWnd() override;
  CXTPControlComboBoxAutoCompleteWnd(const CXTPControlComboBoxAutoCompleteWnd&) = delete;
  CXTPControlComboBoxAutoCompleteWnd& operator=(const CXTPControlComboBoxAutoCompleteWnd&) = delete;

  HRESULT Start(HWND hWndEdit, DWORD dwFlags);
  // The thread's call-window-procedure hook, while the edit has the focus.
  void SetupHook(BOOL bSetup);
  // Up, Down, Page Up and Page Down go to a shown suggestion list.
  BOOL PreTranslateKey(UINT nChar, LPARAM lParam);
  int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                    LRESULT& lResult) override;

  // The shown suggestion window, else null.
  HWND GetSuggestionWindow() const { return m_hWndSuggestions; }
  // Hides a shown suggestion window.
  void HideSuggestions();
  static CXTPControlComboBoxAutoCompleteWnd* GetActive() { return s_pActive; }

  HWND m_hWndSuggestions = nullptr;
  HWND m_hWndEdit = nullptr;

 private:
  static LRESULT CALLBACK CallWndProc(int nCode, WPARAM wParam, LPARAM lParam);
  void OnWindowPosChanged(HWND hWnd, const WINDOWPOS* pPos);
  void DropSuggestions();

  static CXTPControlComboBoxAutoCompleteWnd* s_pActive;
  static HHOOK s_hHook;
};
