// The Ribbon control: the COM face of a ribbon bar (CZELRibbonBarEx) that it
// puts into the command bars of its host form. Its own window is hidden at
// run time and shows a placeholder in design mode; the bar's notifications,
// the control's accelerators and the form's close query become its events.
#pragma once

#include <windows.h>

#include "controls/ribbon/ZELRibbonIds.h"
#include "core/helpers/ZELArray.h"
#include "server/ZELControl.h"

class CMarkup;
class CXTPPaintManager;
class CXTPRibbonControlSystemButton;
class CZELParentWnd;
class CZELRibbonBarEx;

// What a theme text selects: the first matching row of the theme table.
struct ZELRibbonThemeRow {
  LPCWSTR lpszName;   // the canonical name the Theme property reads back
  int nTheme;         // command-bar theme id, 0 for the Windows 10 look
  LPCWSTR lpszIni;    // theme INI resources, or null
  LPCWSTR lpszIni2;
  BOOL bFlat;         // the flat (Office 2013, Windows 10) look
  BOOL bBackstage2013;  // the Office 2013 backstage painter, else the resource one
};
const ZELRibbonThemeRow& MatchRibbonTheme(LPCWSTR lpszTheme);

// The five offsets that move the form's children when the flat look turns
// on or off, by whether the ribbon's frame theme is on.
struct ZELRibbonThemeOffsets {
  int nTop, nLeft, nAnchored, nRight, nBottom;
};
ZELRibbonThemeOffsets RibbonThemeOffsets(BOOL bFrameTheme, BOOL bFlatOn, BOOL bQuickAccessBelow);

class CZELRibbonCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELRibbonCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/ribbon/ZELRibbonMembers.h"

 public:
  CZELRibbonCtrl();
  ~CZELRibbonCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_RIBBON; }
  void DoPropExchange(CPropExchange* pPX) override;
  BOOL OnAccelerator(UINT nCommand) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  // The Ribbon never fires the common focus events.
  void OnControlGotFocus(CWnd*) override {}
  void OnControlLostFocus(CWnd*) override {}
  void InitExtension(CMarkup& xml) override { InitFromMarkup(xml); }
  void InitFromMarkup(CMarkup& xml);

  BSTR GetTheme();
  void SetTheme(LPCTSTR lpszTheme);

  // --- The ribbon's members: properties, methods and their conventions ---
  // An XML method's text: every @FM made a line break, parsed, the reader
  // on the root element whatever its name; FALSE when it does not parse.
  static BOOL LoadMethodXml(LPCTSTR lpszXml, CMarkup& xml);
  // "Refresh": the form's command bars, unless the layout is suspended.
  void RefreshLayout();
  // Refresh, then mark the control modified.
  void RefreshAndModify();

  long GetAllowMinimize();
  void SetAllowMinimize(long nValue);
  long GetAnimationEnabled();
  void SetAnimationEnabled(long nValue);
  long GetFrameThemeEnabled();
  void SetFrameThemeEnabled(long nValue);
  long GetMinimized();
  void SetMinimized(long nValue);
  long GetRedraw();
  void SetRedraw(long nValue);
  long GetSystemButtonIsTab();
  void SetSystemButtonIsTab(long nValue);
  BSTR GetSystemButtonCaption();
  void SetSystemButtonCaption(LPCTSTR lpszValue);
  void ShowCommandContextMenu(LPCTSTR lpszPoint, LPCTSTR lpszMenuStructure, LPCTSTR lpszUserData);
  void Clear();
  long GetCheckBoxChecked(LPCTSTR lpszControl);
  void SetCheckBoxChecked(LPCTSTR lpszControl, long nValue);
  long GetComboSelPos(LPCTSTR lpszControl);
  void SetComboSelPos(LPCTSTR lpszControl, long nValue);
  long GetControlVisible(LPCTSTR lpszControl);
  void SetControlVisible(LPCTSTR lpszControl, long nValue);
  void RemoveControls(LPCTSTR lpszKeys);
  BSTR GetCommandCaption(LPCTSTR lpszCommand);
  void SetCommandCaption(LPCTSTR lpszCommand, LPCTSTR lpszValue);
  long GetCommandEnabled(LPCTSTR lpszCommand);
  void SetCommandEnabled(LPCTSTR lpszCommand, long nValue);
  void EnableCommands(LPCTSTR lpszCommandList);
  void DisableCommands(LPCTSTR lpszCommandList);
  void HideCommands(LPCTSTR lpszCommandList);
  void AddCommands(LPCTSTR lpszXml);
  void AddTabs(LPCTSTR lpszXml);
  void RemoveTabs(LPCTSTR lpszKeys);
  long GetTabVisible(LPCTSTR lpszTab);
  void SetTabVisible(LPCTSTR lpszTab, long nValue);
  void AddGroups(LPCTSTR lpszXml);
  // The argument is a group key (the type library names it lpszTab).
  long GetGroupVisible(LPCTSTR lpszTab);
  void SetGroupVisible(LPCTSTR lpszTab, long nValue);
  void RemoveGroups(LPCTSTR lpszKeys);
  // --- end of the ribbon's members ---

  // --- Control definitions and date fields ---
  // XML method: the document's root goes to the bar's AddControls.
  void AddControls(LPCTSTR lpszXml);
  // The date field of a control key; empty (getter) or nothing (setter)
  // for a key of no date field.
  BSTR GetDateFieldValue(LPCTSTR lpszControl);
  void SetDateFieldValue(LPCTSTR lpszControl, LPCTSTR lpszValue);

  // --- Definition lists and single control values (ZELRibbonCtrlLists.cpp) ---
  BSTR GetCommands();
  void SetCommands(LPCTSTR lpszList);
  BSTR GetControls();
  void SetControls(LPCTSTR lpszList);
  BSTR GetGroups();
  void SetGroups(LPCTSTR lpszList);
  BSTR GetQuickAccessControls();
  void SetQuickAccessControls(LPCTSTR lpszList);
  BSTR GetTabs();
  void SetTabs(LPCTSTR lpszList);
  BSTR GetTabGroups(LPCTSTR lpszTabKey);
  void SetTabGroups(LPCTSTR lpszTabKey, LPCTSTR lpszList);
  BSTR GetComboList(LPCTSTR lpszControl);
  void SetComboList(LPCTSTR lpszControl, LPCTSTR lpszList);
  BSTR GetComboText(LPCTSTR lpszControl);
  void SetComboText(LPCTSTR lpszControl, LPCTSTR lpszText);
  BSTR GetEditFieldHint(LPCTSTR lpszControl);
  void SetEditFieldHint(LPCTSTR lpszControl, LPCTSTR lpszHint);
  BSTR GetEditFieldText(LPCTSTR lpszControl);
  void SetEditFieldText(LPCTSTR lpszControl, LPCTSTR lpszText);
  BSTR GetGalleryItems(LPCTSTR lpszControl);
  void SetGalleryItems(LPCTSTR lpszControl, LPCTSTR lpszList);
  BSTR GetPopupControls(LPCTSTR lpszControl);
  void SetPopupControls(LPCTSTR lpszControl, LPCTSTR lpszList);
  BSTR GetLabelText(LPCTSTR lpszControl);
  void SetLabelText(LPCTSTR lpszControl, LPCTSTR lpszText);
  BSTR GetSelectedTab();
  void SetSelectedTab(LPCTSTR lpszTab);

  // Every shortcut entry this control registered.
  void RemoveShortcutAccelerators();

  // --- Backstage members ---
  // Reads empty; a set adds the list's buttons. The argument is not used.
  BSTR GetBackstageItems(LPCTSTR lpszCommand);
  void SetBackstageItems(LPCTSTR lpszCommand, LPCTSTR lpszItems);
  // 1 while the backstage view is shown; a set opens or closes it.
  long GetBackstageVisible();
  void SetBackstageVisible(long nVisible);
  // The page of the key takes the window of this thread (none of the
  // page's own ancestors).
  void EmbedWindow(LPCTSTR lpszPageKey, long hWnd);

  // Read and written by the ribbon bar and the other parts of the Ribbon.
  BYTE m_bInitDone = FALSE;
  BYTE m_bLayoutReady = TRUE;
  CString m_strTheme;
  CString m_strUserData;
  CZELParentWnd* m_pParentWnd = nullptr;                   // shared, not owned
  CZELRibbonBarEx* m_pRibbonBar = nullptr;                 // the command bars own it
  CXTPRibbonControlSystemButton* m_pSystemButton = nullptr;  // the bar owns it
  CZELArray<POSITION> m_arrShortcutAccels;
  POSITION m_posSystemAccel = nullptr;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnControlNotify(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnMinimizeChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnQueryClose(WPARAM wParam, LPARAM lParam);
  afx_msg void OnUpdateCommandRange(CCmdUI* pCmdUI);
  // At run time the window stays hidden, also when the container's
  // in-place activation shows it after creation.
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg LRESULT OnHide(WPARAM wParam, LPARAM lParam);

 public:
  // Update requests of command ids go to OnUpdateCommandRange.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

 private:
  // The paint manager of the form's command bars, else the process's.
  CXTPPaintManager* GetFormPaintManager() const;
  // The image options and, from Windows Vista on, the "Segoe UI" face.
  static void ApplySystemLook(CXTPPaintManager* pPaintManager);

  friend struct CZELRibbonCtrlTestAccess;  // defined by the tests
  DECLARE_MESSAGE_MAP()
};
