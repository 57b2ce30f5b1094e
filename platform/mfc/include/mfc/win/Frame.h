// Frame windows: a window that lays out its bars and a pane (RecalcLayout),
// re-lays them out at the next idle time when asked to (DelayRecalcLayout),
// shows prompts on its status bar, routes commands to its active view first
// and translates its accelerators. CMDIFrameWnd holds an MDI client whose
// children are CMDIChildWnd frames.
#pragma once

#include <windows.h>

#include "mfc/core/String.h"
#include "mfc/win/BarLayout.h"
#include "mfc/win/Wnd.h"

class CDocument;
class CView;
class CMDIChildWnd;

// Frame styles: the title shows the active document's name, before the
// application's name with FWS_PREFIXTITLE.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS 0x00002000L

// m_bHelpMode
#define HELP_INACTIVE 0
#define HELP_ACTIVE 1
#define HELP_ENTERING (-1)

// The first command id the MDI client gives its children in the window menu.
#define AFX_IDM_FIRST_MDICHILD 0xFF00

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  static const CRect rectDefault;  // the system chooses place and size

  // A top-level window by default; lpszMenuName a menu resource of the
  // resource module.
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                      DWORD dwStyle = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                      CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                      DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

  BOOL IsFrameWnd() const override { return TRUE; }

  // What the next idle time does (m_nIdleFlags).
  enum IdleFlags { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };
  UINT m_nIdleFlags;

  // The bars (ids 0 to 0xFFFF) and the pane AFX_IDW_PANE_FIRST, inside
  // m_rectBorder. Clears the layout and notify idle flags.
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // RecalcLayout at the next idle time.
  void DelayRecalcLayout(BOOL bNotify = TRUE);
  // Room kept free round the pane (in-place borders).
  CRect m_rectBorder;

  // HELP_INACTIVE, HELP_ACTIVE or HELP_ENTERING.
  BOOL m_bHelpMode;
  // Translated by PreTranslateMessage for key messages.
  HACCEL m_hAccelTable;
  BOOL LoadAccelTable(LPCTSTR lpszResourceName);
  virtual HACCEL GetDefaultAccelerator();
  // The menu the frame shows when no document asks for another.
  HMENU m_hMenuDefault;
  UINT m_nIDHelp;

  // --- Active frame, view and document ---
  // This frame; an MDI frame answers its active child.
  virtual CFrameWnd* GetActiveFrame();
  CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  virtual CDocument* GetActiveDocument();

  // Puts hMenuAlt on the frame, else the active document's menu, else
  // m_hMenuDefault.
  virtual void OnUpdateFrameMenu(HMENU hMenuAlt);

  CString GetTitle() const { return m_strTitle; }
  void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }

  // --- Message line: the status bar AFX_IDW_STATUS_BAR, when there is one ---
  void SetMessageText(LPCTSTR lpszText);
  void SetMessageText(UINT nID);
  virtual CWnd* GetMessageBar();
  // The prompt of a command: its string resource up to the first newline.
  virtual void GetMessageString(UINT nID, CString& rMessage) const;
  UINT m_nIDLastMessage;  // what the message line shows
  UINT m_nIDTracking;     // the command under the mouse or the menu selection

  // The active view, then the frame, then the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Frames are made with new and delete themselves when their window ends.
  void PostNcDestroy() override;

  // Sends WM_IDLEUPDATECMDUI to the visible frames of this thread other than
  // pExcept, and to their descendants (the thread's idle processing).
  static void UpdateFramesOnIdle(CWnd* pExcept);

 protected:
  CString m_strTitle;
  CView* m_pViewActive;
  BOOL m_bInRecalcLayout;

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);

 private:
  CFrameWnd* m_pNextFrame;  // this thread's frames
  DECLARE_MESSAGE_MAP()
};

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)
 public:
  CMDIFrameWnd();
  ~CMDIFrameWnd() override;

  // The MDI client, made when the frame is created (id AFX_IDW_PANE_FIRST, so
  // the bar layout gives it the room the bars leave).
  HWND m_hWndMDIClient;
  virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, HMENU hWindowMenu);

  // The active child, null without one; *pbMaximized tells whether it is
  // maximised.
  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
  void MDIActivate(CWnd* pWndActivate);
  void MDINext();
  // Answers the previous frame menu.
  HMENU MDISetMenu(HMENU hFrameMenu, HMENU hWindowMenu);

  CFrameWnd* GetActiveFrame() override;
  // The active child's menu, else hMenuAlt or m_hMenuDefault, through the
  // MDI client.
  void OnUpdateFrameMenu(HMENU hMenuAlt) override;
  // The active child first.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // The active child's accelerators, the MDI system keys, then the frame's.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)
 public:
  CMDIChildWnd();
  ~CMDIChildWnd() override;

  // A child of pParentWnd's MDI client (WM_MDICREATE).
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                      DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CMDIFrameWnd* pParentWnd = nullptr,
                      CCreateContext* pContext = nullptr);
  BOOL DestroyWindow() override;

  CMDIFrameWnd* GetMDIFrame() const;
  void MDIActivate();
  void MDIDestroy();

  // The menu of its document template, shown on the MDI frame while the
  // child is active.
  HMENU m_hMenuShared;

  // Keys are translated by the MDI frame.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The MDI client keeps its record of a maximised child from the child's
  // default size handling; then the child's own layout.
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()
};

// A small floating frame (palettes, floating bars).
class CMiniFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMiniFrameWnd)
 public:
  CMiniFrameWnd();
  ~CMiniFrameWnd() override;
};
