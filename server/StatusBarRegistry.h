// The process-wide map from a form window to the StatusBar control window
// registered for it, through which a Button finds where to show its status
// text (messages ZEL_WM_STATUSTEXT and ZEL_WM_STATUSTEXTEND). A StatusBar
// registers itself; a later registration for the same form replaces the
// earlier one. User-interface thread only, not locked.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

// The registration handle every StatusBar and every Button owns: it holds the
// owner's form window for look-ups. Only a handle that registered a status
// bar removes anything, and only while the form's entry still names that
// bar: destroying a Button, or an older StatusBar of the form, leaves the
// form's current StatusBar registered.
class CStatusBarFileMap : public CObject {
 public:
  CStatusBarFileMap() = default;
  ~CStatusBarFileMap() override;
  CStatusBarFileMap(const CStatusBarFileMap&) = delete;
  CStatusBarFileMap& operator=(const CStatusBarFileMap&) = delete;

  // The owner's form, for look-ups (a Button at window creation).
  void SetForm(HWND hWndForm) { m_hWndForm = hWndForm; }
  HWND GetForm() const { return m_hWndForm; }
  // A StatusBar: its window becomes the form's status bar.
  void Register(HWND hWndForm, HWND hWndStatusBar);
  // A StatusBar whose window goes: its entry is removed while it still names
  // that window, and the handle registers nothing any more.
  void Unregister();
  // The status bar registered for the held form, null when none is.
  HWND GetStatusBar() const { return Lookup(m_hWndForm); }

  static HWND Lookup(HWND hWndForm);
  // Removes the form's entry while it names that status bar; an empty map
  // frees its hash table.
  static void Remove(HWND hWndForm, HWND hWndStatusBar);
  static int GetCount();

 private:
  HWND m_hWndForm = nullptr;
  HWND m_hWndRegistered = nullptr;
};
