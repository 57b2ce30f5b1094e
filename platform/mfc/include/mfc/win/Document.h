// CDocument: the data behind one or more views, owned by its template's list.
#pragma once

#include <windows.h>

#include "mfc/core/Collections.h"
#include "mfc/core/String.h"
#include "mfc/win/CmdTarget.h"

class CDocTemplate;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNCREATE(CDocument)
 public:
  CDocument();
  // Leaves its template's list; its views no longer name it.
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
  const CString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(LPCTSTR lpszPathName) { m_strPathName = lpszPathName; }

  // Set by the template's AddDocument.
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
  virtual CView* GetNextView(POSITION& rPosition) const {
    return static_cast<CView*>(m_viewList.GetNext(rPosition));
  }
  // The view's document becomes this one.
  void AddView(CView* pView);
  void RemoveView(CView* pView);

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

  // The menu frames show while this document is active; null: the frame's.
  virtual HMENU GetDefaultMenu() { return nullptr; }

  // Its own handlers, then its template's.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  CString m_strTitle;
  CString m_strPathName;
  CDocTemplate* m_pDocTemplate;
  CPtrList m_viewList;
  BOOL m_bModified;
};
