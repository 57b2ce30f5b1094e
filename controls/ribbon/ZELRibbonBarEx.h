// The Ribbon control's ribbon bar: the registries that bind the host's text
// keys to the tabs, groups, controls and commands it builds from markup, the
// ids it hands out, and the routing of its controls' notifications to the
// control. The host-form site makes it by its run-time class.
#pragma once

#include <windows.h>

#include "core/helpers/ZELMap.h"
#include "server/formsite/ZELRibbonSiteBar.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CMarkup;
class CXTPControl;
class CXTPImageManager;
class CXTPRibbonBackstageView;
class CXTPRibbonGroup;
class CXTPRibbonTab;
class CZELBackstagePage;
class CZELRibbonCommand;
class CZELRibbonCtrl;
class CXTPControls;
class CZELStringBuffer;
class CZELDateTimeCtrl;
template <class TBase>
class CXTPToolTipRouter;

// A date field's window: its tooltips are those of the bar it sits on.
using CZELDateField = CXTPToolTipRouter<CZELDateTimeCtrl>;

// A shortcut text read: the key code and the modifiers.
struct ZELRibbonShortcut {
  UINT nKey = 0;
  BOOL bShift = FALSE;
  BOOL bCtrl = FALSE;
  BOOL bAlt = FALSE;
};

// The key and modifiers a shortcut text names ("Ctrl+Shift+S", "ctrl-F5").
ZELRibbonShortcut ParseRibbonShortcut(LPCWSTR lpszText);

// A boolean attribute of the reader's current element: "true" in any case
// or a non-zero decimal number is TRUE; missing or empty gives the default.
BOOL GetBoolAttrib(const CMarkup& xml, LPCWSTR lpszName, BOOL bDefault);

// The command-update parameter ranges and first ids.
inline constexpr int kRibbonFirstGroupId = 77777;
inline constexpr int kRibbonFirstControlId = 1000000;
inline constexpr int kRibbonTabTipParam = 7777;

class CZELRibbonBarEx : public CZELRibbonSiteBar {
  DECLARE_DYNCREATE(CZELRibbonBarEx)

 public:
  CZELRibbonBarEx();
  ~CZELRibbonBarEx() override;

  // --- Tabs and groups from markup ---
  // The "Tab" children of the current element.
  void AddTabs(CMarkup& xml);
  // The "Group" children of a tab's element.
  void AddGroupsToTab(CXTPRibbonTab* pTab, CMarkup& xml);
  // The "Tab" children of the root whose keys name existing tabs get groups.
  void AddGroups(CMarkup& xml);
  void RemoveTab(LPCWSTR lpszKey);
  void RemoveGroup(LPCWSTR lpszKey);
  // Every definition; the system button, the counters and the font stay.
  void RemoveAll();
  // Every backstage page gives its embedded window back.
  void ReleaseEmbeddedWindows();

  // --- Backstage ---
  // A fresh backstage view becomes the system button's popup; nothing
  // without a system button.
  void CreateBackstage();

  // --- Keyboard tips ---
  // Popups closed, cues shown, the bar tracking and, unless minimised, its
  // tips at level 2.
  void ShowTabKeyboardTips();

  // --- Backstage definitions and its keyboard tips ---
  // The "Page" and "Button" children of the current element (names in any
  // case, others skipped); nothing without a backstage view.
  void AddBackstage(CMarkup& xml);
  // Buttons from records of command key and kind; kinds that hold "PA"
  // (pages, which have no list form) and unknown keys add nothing.
  void SetBackstageItems(LPCWSTR lpszItems, WCHAR chRecord, WCHAR chField);
  // The view exists and its window is shown.
  BOOL IsBackstageVisible() const;
  // Keyboard-tip mode as for a tab, with the backstage view's command bars.
  void ShowBackstageKeyboardTips();
  // While the backstage view shows, its items' tips instead of the ribbon's.
  void CreateKeyboardTips() override;
  // The system button's tip also shows the view's tips; a view tab's tip
  // activates the tab.
  void OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip) override;
  // Escape closes a shown backstage view; with tips shown the ribbon's come.
  BOOL ProcessSpecialKey(int nCode) override;
  // One view item's tip, placed by the flat flag and the item's kind.
  void AddBackstageKeyboardTip(CXTPControl* pControl);

  // --- Commands and shortcuts ---
  // The "Command" children of the current element; the last record built.
  CZELRibbonCommand* AddCommands(CMarkup& xml);
  // The command of the current element: the registered one its "Command"
  // attribute names, else the last of its own "Command" children built.
  CZELRibbonCommand* GetElementCommand(CMarkup& xml);
  // Registers the shortcut text for the command id with the owner.
  void AddShortcut(int nId, LPCWSTR lpszShortcut);
  CZELRibbonCommand* GetCommandById(int nId) const;

  // --- Definition lists ---
  // Records at chRecord, fields at chField. Getters append to the buffer;
  // setters add to what exists (Tabs replaces every tab, Commands a command
  // of the same key) and skip records whose keys name nothing.
  void GetTabList(CZELStringBuffer& buffer, WCHAR chRecord, WCHAR chField) const;
  void SetTabList(const CString& strList, WCHAR chRecord, WCHAR chField);
  void GetGroupList(CZELStringBuffer& buffer, WCHAR chRecord, WCHAR chField) const;
  void SetGroupList(const CString& strList, WCHAR chRecord, WCHAR chField);
  // The groups of one tab; the setters answer whether the tab (or the
  // popup control) is there.
  void GetTabGroupList(LPCWSTR lpszTab, CZELStringBuffer& buffer, WCHAR chRecord,
                       WCHAR chField) const;
  BOOL SetTabGroupList(LPCWSTR lpszTab, const CString& strList, WCHAR chRecord, WCHAR chField);
  void GetCommandList(CZELStringBuffer& buffer, WCHAR chRecord, WCHAR chField) const;
  void SetCommandList(const CString& strList, WCHAR chRecord, WCHAR chField);
  void GetControlList(CZELStringBuffer& buffer, WCHAR chRecord, WCHAR chField) const;
  void SetControlList(const CString& strList, WCHAR chRecord, WCHAR chField);
  // The popup bar of a popup or split button (types 3 and 4).
  void GetPopupControlList(LPCWSTR lpszControl, CZELStringBuffer& buffer, WCHAR chRecord,
                           WCHAR chField) const;
  BOOL SetPopupControlList(LPCWSTR lpszControl, const CString& strList, WCHAR chRecord,
                           WCHAR chField);
  void GetQuickAccessList(CZELStringBuffer& buffer, WCHAR chRecord, WCHAR chField) const;
  void SetQuickAccessList(const CString& strList, WCHAR chRecord, WCHAR chField);

  // What a control made for a command from a definition gets: the command's
  // caption when it has one and its id as icon id (no command: neither),
  // the control flags, the separator before it, a width when the text is
  // not empty, and its key when that is not empty.
  void DefineControl(CXTPControl* pControl, const CZELRibbonCommand* pCommand, DWORD dwFlags,
                     BOOL bBeginGroup, const CString& strWidth, const CString& strKey);

  // "Button" .. "RadioButton" for the types 1 .. 11, else empty.
  static CString GetControlTypeName(int nType);
  // A type name read by the substrings it holds ("SplitButton" gives 4).
  static int ParseControlType(LPCWSTR lpszName);

  // Single values of one control; empty, or nothing done, for a missing
  // control or one of another type.
  void GetComboList(CXTPControl* pControl, CZELStringBuffer& buffer, WCHAR chItem) const;
  void SetComboList(CXTPControl* pControl, const CString& strList, WCHAR chItem);
  CString GetComboText(CXTPControl* pControl) const;
  // Selects the first item equal to the text in any case.
  void SetComboText(CXTPControl* pControl, LPCWSTR lpszText);
  CString GetEditFieldText(CXTPControl* pControl) const;
  void SetEditFieldText(CXTPControl* pControl, LPCWSTR lpszText);
  CString GetEditFieldHint(LPCWSTR lpszControl) const;
  CString GetLabelText(LPCWSTR lpszControl) const;
  CString GetSelectedTabKey() const;
  // The control under the key when it is of the type, else null.
  CXTPControl* FindControlOfType(LPCWSTR lpszControl, int nType) const;

  // --- Keys ---
  // Command keys for ids from 1000000, group keys below.
  CString GetKeyById(int nId) const;
  CString GetControlKey(CXTPControl* pControl) const;
  // The image manager icons go to: the command bars', else the process's.
  CXTPImageManager* GetIconManager() const;

  // The two process-wide counters: the next id, then one up.
  static int NextGroupId() { return s_nNextGroupId++; }
  static int NextControlId() { return s_nNextControlId++; }

  // --- Layout lock (the Init extension) ---
  void LockLayout() { m_nLockLayout = 1; }
  void UnlockLayout();
  void OnRecalcLayout() override;

  // --- The control's members: layout lock, control removal, command menu ---
  // While the layout is locked a layout request is only remembered; the
  // unlock lays the bar out once.
  void DelayLayout() override;
  BOOL IsLayoutLocked() const { return m_nLockLayout > 0; }
  // The control of the key leaves its bar's collection, the key map and
  // every command's list; FALSE when there is none.
  BOOL RemoveControl(LPCWSTR lpszKey);
  // A popup menu of the registered commands the keys name, an empty key
  // beginning a group, tracked modally at the screen point.
  void ShowCommandContextMenu(int x, int y, const CStringArray& arrKeys);

  CXTPCommandBar* Clone(BOOL bRecursive = FALSE) override;

  // --- Controls from markup ---
  // The current element's children into a list, with flags 8 and, for the
  // controls of the tab row, 1 (right end of the row).
  void AddListControls(CXTPControls* pControls, CMarkup& xml, BOOL bRightAlign);
  // The current (group) element's children into the group.
  void AddGroupControls(CXTPRibbonGroup* pGroup, CMarkup& xml);
  // The current element's children into the quick access toolbar.
  void AddQuickAccessControls(CXTPControls* pQuickAccess, CMarkup& xml);
  // The AddControls method: the root's "Group", "QuickAccessControls",
  // "TabBarControls" children, and the popup of a control by its key.
  void AddControls(CMarkup& xml);

  // --- Date fields ---
  // The date window of a control, null for none.
  CZELDateField* GetDateField(CXTPControl* pControl) const;
  // The value of the date field of that key; empty for none.
  CString GetDateFieldValue(LPCWSTR lpszControl) const;
  // Every date window destroyed and deleted, both maps emptied.
  void RemoveDateFields();
  // The date window of a control that leaves, likewise.
  void RemoveDateField(CXTPControl* pControl);

  // Date field control to its window (owned), and window back to control.
  CMap<CXTPControl*, CXTPControl*, CZELDateField*, CZELDateField*> m_mapDateFields;
  CMap<HWND, HWND, CXTPControl*, CXTPControl*> m_mapDateFieldControls;

  CZELRibbonCtrl* m_pRibbonCtrl = nullptr;         // the owner; not owned
  CXTPRibbonBackstageView* m_pBackstage = nullptr;  // one reference, once made
  CZELDblPtrRefMap<CXTPRibbonTab*> m_mapTabs;
  CZELDblPtrRefMap<CXTPRibbonGroup*> m_mapGroups;
  CZELDblMap<int> m_mapGroupIds;
  CZELDblPtrRefMap<CXTPControl*> m_mapControls;
  CZELDblPtrMap<CZELRibbonCommand*> m_mapCommands;  // owns the records
  CZELDblMap<int> m_mapCommandIds;
  CZELDblPtrMap<CZELBackstagePage*> m_mapPages;  // owns the pages
  CFont m_fontBar;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnDestroy();
  afx_msg LRESULT OnControlNotify(WPARAM wParam, LPARAM lParam);
  afx_msg void OnToggleMinimize();
  DECLARE_MESSAGE_MAP()

 private:
  // A control that leaves the ribbon leaves every command's list.
  void ForgetControl(CXTPControl* pControl);
  void ForgetGroupControls(CXTPRibbonGroup* pGroup);
  // The group's icon from an image text, 32 x 32 for its id.
  void SetGroupIcon(int nId, const CString& strImage);
  // Alt and the tip's first character select the tab at nIndex.
  void AddTabKeyboardTip(int nIndex, const CString& strTip);
  // A "Page" or "Button" element the reader is in.
  void AddBackstagePage(CMarkup& xml);
  void AddBackstageButton(CMarkup& xml);

  // Where controls built from markup go, and the flags they get.
  struct ControlTarget;
  void BuildControls(CMarkup& xml, const ControlTarget& target);
  // The control of one element (the reader inside it); null for none.
  CXTPControl* BuildControl(const CString& strName, CMarkup& xml, const ControlTarget& target);
  CXTPControl* BuildDateField(CMarkup& xml, const ControlTarget& target);
  // DTN_DATETIMECHANGE of a date field: OnDateFieldChange; FALSE when the
  // sender is no date field of a named control.
  BOOL OnDateTimeChange(const NMHDR* pHdr);

  int m_nLockLayout = 0;
  BOOL m_bLayoutPending = FALSE;

  static inline int s_nNextGroupId = kRibbonFirstGroupId;
  static inline int s_nNextControlId = kRibbonFirstControlId;
};
