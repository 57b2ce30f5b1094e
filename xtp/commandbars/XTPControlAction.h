// The shared state of one command, and the manager's sorted set of them.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBars;
class CXTPControl;
class CXTPControlActions;

// Property codes told to linked controls.
enum XTPActionProperty {
  xtpActionPropertyEnabled = 0,
  xtpActionPropertyVisible = 2,
  xtpActionPropertyCaption = 3,
};

class CXTPControlAction : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPControlAction)

 public:
  explicit CXTPControlAction(CXTPControlActions* pActions);
  ~CXTPControlAction() override;

  // Takes the control's texts and states over: they are emptied and unset.
  void AddControl(CXTPControl* pControl);
  void RemoveControl(CXTPControl* pControl);

  // The text before a TAB; linked controls are told around a change.
  void SetCaption(LPCTSTR lpszCaption);
  // "description\ntooltip\ncaption\nkeyboard tip".
  void ApplyPrompt(LPCTSTR lpszPrompt);

  CString GetCaption() const { return m_strCaption.IsEmpty() ? m_strTooltip : m_strCaption; }
  CString GetTooltip() const { return m_strTooltip; }
  CString GetDescription() const { return m_strDescription; }
  CString GetCategory() const { return m_strCategory; }
  CString GetShortcutText() const { return m_strShortcutText; }
  CString GetKeyboardTip() const { return m_strKeyboardTip; }
  CString GetEditHint() const { return m_strEditHint; }
  int GetID() const { return m_nId; }
  int GetIconId() const { return m_nIconId; }
  int GetHelpId() const { return m_nHelpId; }
  // TRUE throughout customize mode.
  BOOL GetEnabled() const;
  BOOL GetChecked() const { return m_bChecked; }
  BOOL GetVisible() const { return m_bVisible; }
  int GetCount() const { return static_cast<int>(m_arrControls.GetSize()); }
  CXTPControl* GetControl(int nIndex) const { return m_arrControls[nIndex]; }
  CXTPControlActions* GetActions() const { return m_pActions; }

  CCmdTarget* m_pTarget = nullptr;  // attached object, one reference
  int m_nId = 0;
  int m_nIconId = 0;
  int m_nHelpId = 0;
  BOOL m_bEnabled = TRUE;
  BOOL m_bChecked = FALSE;
  BOOL m_bVisible = TRUE;
  CString m_strCaption;
  CString m_strTooltip;
  CString m_strDescription;
  CString m_strCategory;
  CString m_strShortcutText;
  CString m_strEditHint;
  CString m_strKeyboardTip;
  CString m_strReserved;
  CArray<CXTPControl*, CXTPControl*> m_arrControls;  // not owned
  CXTPControlActions* m_pActions;
};

class CXTPControlActions : public CCmdTarget {
 public:
  explicit CXTPControlActions(CXTPCommandBars* pCommandBars);
  ~CXTPControlActions() override;

  // Null for ids outside 1..0x0FFFFFFE whatever is stored.
  CXTPControlAction* FindAction(int nId) const;
  // Takes over the caller's reference; loads the id's prompt.
  CXTPControlAction* Add(int nId, CXTPControlAction* pAction);
  // Unlinks every control, then drops the references.
  void RemoveAll();

  int GetCount() const { return static_cast<int>(m_arrActions.GetSize()); }
  CXTPControlAction* GetAt(int nIndex) const { return m_arrActions[nIndex]; }
  CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }

  CArray<CXTPControlAction*, CXTPControlAction*> m_arrActions;  // sorted by id
  CXTPCommandBars* m_pCommandBars;
};
