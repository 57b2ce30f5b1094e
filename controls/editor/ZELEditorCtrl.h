// The Editor control: a code editor whose window is a window of the editing
// component ("ZelScintilla"), so the component answers every message the
// control leaves. The control talks to the component through
// CZELEditorComponent (SendEditor), shares its display options with every
// Editor of the session (ZELEditorOptionsBlock.h) and keeps its own style
// copy for the Style members.
//
// Sources: ZELEditorCtrl.cpp (identity, window, drawing, focus, scrolling,
// markers, display members), ZELEditorCtrlOptions.cpp (the options block
// and its members), ZELEditorCtrlStyles.cpp (styles applied and the Style
// members), ZELEditorCtrlVocabulary.cpp (the vocabulary's members). Everything runs on the container's user-interface thread.
#pragma once

#include <windows.h>

#include <Scintilla.h>

#include "controls/editor/EditorPopup.h"
#include "controls/editor/ZELEditorCallTip.h"
#include "controls/editor/ZELEditorComponent.h"
#include "controls/editor/ZELEditorIds.h"
#include "controls/editor/ZELEditorOptions.h"
#include "controls/editor/ZELEditorOptionsBlock.h"
#include "controls/editor/ZELWordList.h"
#include "core/helpers/ZELArray.h"
#include "core/oledll/ZELControl.h"

// The Editor windows of the process (raised at the end of WM_CREATE,
// lowered at WM_DESTROY).
extern int g_nEditorCount;

// The line markers of the component.
enum ZELEditorMarker : int {
  kMarkerBookmark = 0,
  kMarkerDebug = 1,
  kMarkerCollapsed = 2,
  kMarkerExpanded = 3,
  kMarkerError = 4,
  kMarkerMismatch = 5,
  kMarkerUnassigned = 6,
};

class CZELEditorCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELEditorCtrl)
 protected:
#include "controls/editor/ZELEditorMembers.h"
#include "mfc/ole/MembersFire.h"

 public:
  // The only control that registers multi-level undo support.
  static constexpr DWORD kMiscStatus = ZEL_EDITOR_MISC_STATUS;
  static constexpr int kMarkerImageCount = 6;

  CZELEditorCtrl();
  ~CZELEditorCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_EDITOR; }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnFreezeEvents(BOOL bFreeze) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  void OnControlGotFocus(CWnd* pOldWnd) override;
  void OnControlLostFocus(CWnd* pNewWnd) override;
  // The window is the component's, of its own class.
  BOOL IsSubclassedControl() override { return TRUE; }

  // --- Operations the Editor's parts share ---
  // Every message to the component; 0 outside WM_CREATE..WM_DESTROY.
  sptr_t SendEditor(UINT message, uptr_t wParam = 0, sptr_t lParam = 0);
  void BeginUndoGroup();
  void EndUndoGroup();
  int AddCollapsedMarker(int nLine);
  int AddExpandedMarker(int nLine);
  void RemoveCollapsedMarker(int nLine);
  void RemoveExpandedMarker(int nLine);
  void RemoveFoldMarkers(int nFirstLine, int nEndLine);
  void SetLineNumbers(BOOL bShow);
  // The pixel width of the line numbers for the current line count.
  int GetLineNumberWidth();
  void ApplyStyle(const EDITOR_STYLE* pTable, int nEntry);
  CString StylesToText(int nFirst, int nLast);
  static int StyleFromName(LPCTSTR lpszName);
  void HideCallTip();
  // The reflected notification of the component (OCM_NOTIFY).
  LRESULT OnNotifyReflect(const SCNotification& notification);
  EDITOR_OPTIONS* GetOptions() const { return m_pOptions; }

  // --- Dispatch members ---
  long GetColorizeEnabled();
  void SetColorizeEnabled(long nValue);
  long GetOverwrite();
  void SetOverwrite(long nValue);
  BSTR GetZELEditorOptions();
  void SetZELEditorOptions(LPCTSTR lpszValue);
  long GetReadOnly();
  void SetReadOnly(long nValue);
  BSTR EnumFonts();
  void UpdateZELEditorOptions();
  BSTR GetAllStyles();
  void SetAllStyles(LPCTSTR lpszStyles);
  BSTR GetStyle(LPCTSTR lpszIndex);
  void SetStyle(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetShowLineNumbers();
  void SetShowLineNumbers(long nValue);
  void ZoomOut();
  void ZoomIn();
  long GetEndAtLastLine();
  void SetEndAtLastLine(long nValue);
  void ResetStyle(LPCTSTR lpszStyleName);
  void SetSelectColors(OLE_COLOR clrSelFore, OLE_COLOR clrSelBack);
  void SetEdgeColor(OLE_COLOR clrEdge);
  void SetCaretColors(OLE_COLOR clrCaret, OLE_COLOR clrCaretLine);
  OLE_COLOR GetSuggestedBackcolor();
  OLE_COLOR GetSuggestedForecolor();
  OLE_COLOR GetSuggestedDimmedColor();
  OLE_COLOR GetSuggestedSelectBackcolor();
  OLE_COLOR GetSuggestedSelectForecolor();
  BSTR GetInserts();
  void SetInserts(LPCTSTR lpszNewValue);
  void AddKeywords(LPCTSTR lpszNewValue);
  BSTR GetKeywordList();
  void SetKeywordList(LPCTSTR lpszNewValue);
  BSTR GetDefaultKeywordList();

 protected:
  // State, in declaration order; tests reach it through
  // CZELEditorCtrlTestAccess.
  friend struct CZELEditorCtrlTestAccess;
  int m_nEventSuppress = 0;
  int m_nLastMarginClick = -1;
  int m_nLastMarginClickLine = -1;
  DWORD m_dwLastMarginClickTime = 0;
  UINT m_nUndoGroupDepth = 0;
  BYTE m_bFrameRedrawn = 0;
  BYTE m_bOverwrite = 0;
  BYTE m_bColorize = 1;
  BYTE m_bRecordMode = 0;
  BYTE m_bLineNumbers = 0;
  CAutoList m_wndAutoList;
  CMenu m_menuContext;
  CMenu m_menuEdit;
  CMenu m_menuEditNoSource;
  CMenu m_menuMargin;
  BYTE* m_apMarkerImages[kMarkerImageCount] = {};
  CZELEditorOptionsBlock m_optionsBlock;
  EDITOR_OPTIONS* m_pOptions = nullptr;
  EDITOR_STYLE m_aCurrentStyles[ZEL_EDITOR_STYLE_COUNT] = {};
  EDITOR_STYLE m_aDefaultStyles[ZEL_EDITOR_STYLE_COUNT] = {};
  // The controls of the window the host described (WindowData).
  CWindowWordList m_windowWords;
  CZELArray<int> m_aCollapsedHeaders;
  CZELArray<int> m_aExpandedHeaders;
  CZELEditorCallTip m_wndCallTip;
  CZELEditorComponent m_component;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg LRESULT OnOcmNotify(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();
  afx_msg void OnMove(int x, int y);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

 private:
  void LoadMenus();
  void FreeMenus();
  void DefineMarkers();
  void FreeMarkerImages();
  // Options applied at window creation and by UpdateZELEditorOptions.
  void ApplyOptionsAtCreate();
  // The caret, selection, caret line, line numbers and use of tabs: the
  // part that creation and UpdateZELEditorOptions apply alike.
  void ApplyCaretSelectionAndMargin(const EDITOR_OPTIONS& o);
  void ApplyMarkerColorsFromDebugStyle();
  // WM_PRINT: the frame and the scroll bars' places (PRF_NONCLIENT) and the
  // component's picture at the client's place (PRF_CLIENT).
  void PrintWindowTo(HDC hdc, LPARAM lFlags);
  BOOL HasComponent() const { return m_component.IsAttached(); }
  int AddFoldMarker(CZELArray<int>& lines, int nMarker, int nLine);
  void RemoveFoldMarker(CZELArray<int>& lines, int nMarker, int nLine);

  DECLARE_MESSAGE_MAP()
};
