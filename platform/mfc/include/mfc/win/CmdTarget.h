// Command targets: the reference count, message tables and command routing.
#pragma once

#include <windows.h>

#include "mfc/core/Object.h"
#include "mfc/core/String.h"
#include "mfc/win/MessageMap.h"

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;

// Command codes of OnCmdMsg. Notifications travel as MAKELONG(code, WM_NOTIFY)
// and reflected ones as MAKELONG(code, WM_REFLECT_BASE + message).
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
#define CN_EVENT ((UINT)(-2))
#define CN_OLEVERB ((UINT)(-3))
#define CN_OLE_UNREGISTER ((UINT)(-4))

// What a handler query (OnCmdMsg with pHandlerInfo) answers: the object that
// would handle the command and its table entry. Nothing is called.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  const AFX_MSGMAP_ENTRY* pEntry;
};

// pExtra of WM_NOTIFY routed through OnCmdMsg.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget();
  ~CCmdTarget() override = default;

  // Reference count: starts at 1. Release of a count that is already 0 does
  // nothing; reaching 0 calls OnFinalRelease.
  DWORD InternalAddRef();
  DWORD InternalRelease();
  // The default deletes the object.
  virtual void OnFinalRelease();

  // Routes a command (nCode CN_COMMAND, CN_UPDATE_COMMAND_UI, ...) or a
  // notification (MAKELONG(code, WM_NOTIFY), pExtra an AFX_NOTIFY*) to this
  // object's table entries. TRUE when a handler took it; with pHandlerInfo set
  // only answers whether (and where) a handler exists.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  long m_dwRef;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  friend class CWnd;
};

// What an update handler (ON_UPDATE_COMMAND_UI) sets for a menu item
// (m_pMenu/m_nIndex) or a window (m_pOther). The menu paths need the menu
// wrapper and work once mfc/win/Menu.h exists.
class CCmdUI {
 public:
  CCmdUI();
  virtual ~CCmdUI() = default;

  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);  // 0 off, 1 on, 2 indeterminate
  // SetCheck(1) or SetCheck(0).
  virtual void SetRadio(BOOL bOn = TRUE);
  virtual void SetText(LPCTSTR lpszText);

  // The handler lets the command route on to the next target.
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks pTarget for the state of m_nID; when the handlers left the enable
  // state alone and bDisableIfNoHndler is set, enables the item exactly when
  // a command handler exists. TRUE when an update handler took it.
  BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

  UINT m_nID;
  UINT m_nIndex;
  CMenu* m_pMenu;
  CMenu* m_pSubMenu;
  CWnd* m_pOther;
  BOOL m_bEnableChanged;
  BOOL m_bContinueRouting;
  UINT m_nIndexMax;
  CMenu* m_pParentMenu;
};
#include "mfc/win/CommandEntries.h"
