// A window that carries command bars: it owns one reference on its
// CXTPCommandBars, lets them see its keys before they are dispatched and
// offers them its messages before its own handlers.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPShortcutManager.h"

namespace zel::xtp {

// Whether the window is a command bar's edit box.
inline BOOL IsCommandBarEditCtrl(const CWnd* pWnd) {
  return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CXTPCommandBarEditCtrl));
}

}  // namespace zel::xtp

template <class TBase>
class CXTPCommandBarsSiteBase : public TBase {
 public:
  CXTPCommandBarsSiteBase() = default;
  ~CXTPCommandBarsSiteBase() override { ReleaseCommandBars(); }
  CXTPCommandBarsSiteBase(const CXTPCommandBarsSiteBase&) = delete;
  CXTPCommandBarsSiteBase& operator=(const CXTPCommandBarsSiteBase&) = delete;

  // Replaces the command bars by a new object of the class with this window
  // as its site and its four dock bars; FALSE (and none) when the class
  // makes no command bars or the dock bars cannot be made.
  virtual BOOL CreateCommandBars(CRuntimeClass* pCommandBarsClass = RUNTIME_CLASS(CXTPCommandBars)) {
    ReleaseCommandBars();
    if (!pCommandBarsClass) return FALSE;
    CObject* pObject = pCommandBarsClass->CreateObject();
    if (!pObject) return FALSE;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CXTPCommandBars))) {
      delete pObject;
      return FALSE;
    }
    auto* pCommandBars = static_cast<CXTPCommandBars*>(pObject);
    pCommandBars->SetSite(this);
    try {
      pCommandBars->CreateDockBars();
    } catch (CException* e) {
      e->Delete();
      pCommandBars->InternalRelease();
      return FALSE;
    }
    m_pCommandBars = pCommandBars;
    return TRUE;
  }

  // Options, bar layout and shortcuts under the profile name, in this
  // order.
  virtual void SaveCommandBarsState(LPCTSTR lpszProfileName) {
    if (!m_pCommandBars || !lpszProfileName) return;
    m_pCommandBars->SaveOptions(lpszProfileName);
    m_pCommandBars->SaveBarState(lpszProfileName);
    if (CXTPShortcutManager* pShortcuts = m_pCommandBars->GetShortcutManager())
      pShortcuts->SaveShortcuts(lpszProfileName);
  }
  virtual void LoadCommandBarsState(LPCTSTR lpszProfileName, BOOL bSilent = FALSE) {
    if (!m_pCommandBars || !lpszProfileName) return;
    m_pCommandBars->LoadOptions(lpszProfileName);
    m_pCommandBars->LoadBarState(lpszProfileName, bSilent);
    if (CXTPShortcutManager* pShortcuts = m_pCommandBars->GetShortcutManager())
      pShortcuts->LoadShortcuts(lpszProfileName);
  }

  CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }

  // A command bar's edit box with the focus gets its keys untranslated
  // (but Enter, Tab and Escape); then the framework, then the command bars.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_KEYLAST && pMsg->wParam != VK_RETURN &&
        pMsg->wParam != VK_TAB && pMsg->wParam != VK_ESCAPE &&
        zel::xtp::IsCommandBarEditCtrl(CWnd::FromHandlePermanent(::GetFocus())))
      return FALSE;
    if (TBase::PreTranslateMessage(pMsg)) return TRUE;
    return m_pCommandBars && m_pCommandBars->PreTranslateFrameMessage(pMsg);
  }

  // WM_SYSCOLORCHANGE reaches the window's own handlers first; every other
  // message is offered to the command bars first.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    if (message == WM_SYSCOLORCHANGE) {
      const BOOL bHandled = TBase::OnWndMsg(message, wParam, lParam, pResult);
      const BOOL bBars =
          m_pCommandBars && m_pCommandBars->OnFrameWndMsg(message, wParam, lParam, pResult);
      return bHandled || bBars;
    }
    if (m_pCommandBars && m_pCommandBars->OnFrameWndMsg(message, wParam, lParam, pResult))
      return TRUE;
    return TBase::OnWndMsg(message, wParam, lParam, pResult);
  }

 protected:
  void ReleaseCommandBars() {
    if (!m_pCommandBars) return;
    CXTPCommandBars* pCommandBars = m_pCommandBars;
    m_pCommandBars = nullptr;
    pCommandBars->InternalRelease();
  }

  CXTPCommandBars* m_pCommandBars = nullptr;  // one reference
};
