// The edit windows that combo boxes and edit controls of command bars type
// into: a rich edit in plain-text mode (a classic edit without the
// library), with Cut, Copy and Paste, a command-bar context menu, IME
// awareness and opaque text on glass.
#pragma once

#include <windows.h>
#include <richedit.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/Controls.h"

class CXTPCommandBar;
class CXTPCommandBarEditCtrl;
class CXTPControl;
class CXTPControlComboBoxAutoCompleteWnd;

// Cut, Copy and Paste, the framework's command ids.
constexpr UINT XTP_ID_EDIT_CUT = 0xE123;
constexpr UINT XTP_ID_EDIT_COPY = 0xE122;
constexpr UINT XTP_ID_EDIT_PASTE = 0xE125;
// Posted by the shell auto-completion when its suggestions show: the
// combo's bar leaves tracking.
constexpr UINT XTP_WM_AUTOCOMPLETE_SHOWN = 0x2872;
// The tooltip context asks whether a window relays its messages.
constexpr UINT XTP_WM_TOOLTIP_RELAY_QUERY = 0x2A48;

// The text an edit-box control shows, kept beside its window and read from
// the window again only after the window reported a change.
class CXTPEditTextCache {
 public:
  // pEdit: the control's edit window while it has one, else null.
  CString Read(const CXTPCommandBarEditCtrl* pEdit) const;
  // Sets the window's text without reporting it as the user's change.
  void Replace(CXTPCommandBarEditCtrl* pEdit, const CString& strText);
  void Store(const CString& strText) {
    m_strText = strText;
    m_bStale = FALSE;
  }
  void MarkStale() { m_bStale = TRUE; }

  // The hint stands in the box while it is empty; these keep it there.
  BOOL ShowsHint(const CXTPCommandBarEditCtrl* pEdit, const CString& strHint) const {
    return !strHint.IsEmpty() && Read(pEdit) == strHint;
  }
  // The text without the hint.
  CString ReadWithoutHint(const CXTPCommandBarEditCtrl* pEdit, const CString& strHint) const {
    return ShowsHint(pEdit, strHint) ? CString() : Read(pEdit);
  }
  void HideHint(CXTPCommandBarEditCtrl* pEdit, const CString& strHint) {
    if (ShowsHint(pEdit, strHint)) Replace(pEdit, CString());
  }
  void ShowHint(CXTPCommandBarEditCtrl* pEdit, const CString& strHint) {
    if (!strHint.IsEmpty() && Read(pEdit).IsEmpty()) Replace(pEdit, strHint);
  }

 private:
  mutable CString m_strText;
  mutable BOOL m_bStale = TRUE;
};

// What an edit window asks of the control it serves (the combo box and the
// edit control), and what the two keep and do alike about their window:
// the cached text and its hint, shell auto-completion, the window's
// placement over the text part, its visibility, and the focus it takes.
class CXTPEditCtrlOwner {
 public:
  virtual ~CXTPEditCtrlOwner() = default;
  virtual CXTPControl* GetEditOwnerControl() = 0;
  // The control's edit window object, with or without its window.
  virtual CXTPCommandBarEditCtrl* GetEditBox() const { return nullptr; }
  virtual void OnEditSetFocus(CWnd* pOldWnd) = 0;
  virtual void OnEditKillFocus() = 0;
  // A user change of the text.
  virtual void OnEditChanged() = 0;
  // Grey while the control is disabled or shows its hint.
  virtual void GetCharFormat(CHARFORMAT2W& cf);
  // The window's rectangle inside the control's text part.
  virtual void AdjustEditRect(CRect& /*rc*/) {}
  // The window's text changed: the control's cached text must be read again.
  virtual void SetEditTextStale() { m_editText.MarkStale(); }
  // The window goes: its last text becomes the cached text.
  virtual void StoreEditText(const CString& strText) { m_editText.Store(strText); }

  BOOL HasEditWindow() const;
  BOOL IsImeMode() const;
  // Empty while the edit shows exactly the hint.
  CString GetEditText() const;
  // An empty text shows the hint.
  void SetEditText(const CString& strText);
  // The control's own hint, else its action's.
  CString GetEditHint() const;
  void SetEditHint(LPCTSTR lpszHint);
  // Starts the shell's auto-completion on the window (0: none).
  void SetShellAutoComplete(DWORD dwFlags);

  CString m_strLastText;
  BOOL m_bDelayDestroy = FALSE;
  BOOL m_bDelayReposition = FALSE;
  int m_nLabelWidth = 0;  // written by the paint manager's measurement
  CString m_strEditHint;
  DWORD m_dwShellAutoCompleteFlags = 0;
  BOOL m_bFocused = FALSE;
  CXTPEditTextCache m_editText;
  int m_nTextLimit = 0;
  CXTPControlComboBoxAutoCompleteWnd* m_pAutoCompleteWnd = nullptr;  // owned
  DWORD m_dwEditStyle = 0;

 protected:
  // The text with the hint, and the text set without a change notice.
  CString ReadEditText() const;
  void ReplaceEditText(const CString& strText);
  void UpdateEditVisibility();
  void DestroyEditWindow();
  // Closes the popup the bar has open.
  void CloseBarPopup();
  // The window focus goes back to when the edit loses it: the one before,
  // else the bar's site.
  void RememberFocusBefore(CWnd* pOldWnd);
  void EnableEditWindow();
  // The window made, or kept, over the control at rcControl: FALSE when
  // nothing is to be placed (no window, or nothing changed).
  BOOL PrepareEditWindow(CRect rcControl);
  // Moves the window to rcEdit (adjusted) and shows it with the control.
  void MoveEditWindow(CRect rcEdit);
  // What the linked action's property notices do to both: the caption, the
  // enabled state, the window's visibility, and the hint kept in step with
  // the action's edit hint (removed before it changes, shown after).
  void ActionPropertyChanged(int nProperty);
  void ActionPropertyChanging(int nProperty);

 private:
  const CXTPControl* EditOwnerControl() const {
    return const_cast<CXTPEditCtrlOwner*>(this)->GetEditOwnerControl();
  }
};

class CXTPCommandBarEditCtrl : public CEdit {
  DECLARE_DYNCREATE(CXTPCommandBarEditCtrl)

 public:
  // The rich edit library of the process, loaded once and kept.
  struct RichEditLibrary {
    HMODULE hModule = nullptr;
    LPCWSTR lpszClass = L"EDIT";
    BOOL bRichEdit20 = FALSE;
  };
  // How the library is loaded (a test seam; null restores LoadLibrary).
  typedef HMODULE(WINAPI* PFNLOADLIBRARY)(LPCWSTR);
  static void SetLibraryLoader(PFNLOADLIBRARY pfn);
  // The library, initialised on first use.
  static const RichEditLibrary& GetRichEditLibrary();

  CXTPCommandBarEditCtrl() = default;
  ~CXTPCommandBarEditCtrl() override;

  // --- Added virtual operations -------------------------------------------------
  // The Cut/Copy/Paste menu at the point (client); FALSE when it cannot show.
  virtual BOOL ShowContextMenu(CXTPControl* pControl, CPoint point);
  // The window as a child of the bar, with an empty rectangle and id 0.
  virtual BOOL CreateEdit(DWORD dwStyle, CXTPCommandBar* pParentBar);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The reflected EN_CHANGE.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  BOOL IsCommandEnabled(UINT nID);
  void GetText(CString& strText) const;
  CString GetText() const {
    CString str;
    GetText(str);
    return str;
  }
  // Editing keys the bar's keyboard hook would eat go to the window.
  BOOL PreTranslateKey(UINT nChar, LPARAM lParam);
  // The owner's character format and background.
  void ApplyCharFormat();
  BOOL IsImeComposing() const { return m_bComposing; }

  BOOL m_bComposing = FALSE;
  BOOL m_bComposited = FALSE;
  BOOL m_bSuppressChange = FALSE;

 protected:
  // The owner the derived windows are bound to; none in the base.
  virtual CXTPEditCtrlOwner* GetOwner() const { return nullptr; }
  // The routing both derived windows share; bCombo picks the combo box's
  // variants.
  BOOL OnOwnedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult, BOOL bCombo);

 private:
  void OnRightButtonDown(CPoint point, BOOL bCombo);
};

// The edit window over a combo box's text part.
class CXTPControlComboBox;
// The character format of an edit-box control's text: grey while the
// control is disabled or shows its hint, the paint manager's colours else.
void XTPGetEditBoxCharFormat(CXTPControl* pControl, BOOL bHintShown, CHARFORMAT2W& cf);

class CXTPControlComboBoxEditCtrl : public CXTPCommandBarEditCtrl {
 public:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  CXTPControlComboBox* m_pControl = nullptr;  // not owned

 protected:
  CXTPEditCtrlOwner* GetOwner() const override;
};

// The edit window of an edit control.
class CXTPControlEditCtrl : public CXTPCommandBarEditCtrl {
 public:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The edit control, through what its window asks of it.
  CXTPEditCtrlOwner* m_pControl = nullptr;  // not owned

 protected:
  CXTPEditCtrlOwner* GetOwner() const override { return m_pControl; }
};
