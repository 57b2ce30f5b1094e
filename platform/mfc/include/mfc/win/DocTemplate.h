// Document templates: what a kind of document is called (its document
// strings), which menu and accelerators its frames show, and its open
// documents. The application keeps its templates in order (CWinApp::
// AddDocTemplate); they are deleted with it.
#pragma once

#include <windows.h>

#include "mfc/core/Collections.h"
#include "mfc/core/Object.h"
#include "mfc/core/String.h"
#include "mfc/win/CmdTarget.h"

class CDocument;

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)
 public:
  ~CDocTemplate() override;

  // The parts of the template's string resource, separated by '\n'.
  enum DocStringIndex {
    windowTitle,      // the frame title of a single-document application
    docName,          // the base of new documents' names ("Sheet")
    fileNewName,      // the name in the File New list
    filterName,       // the file dialog's filter text
    filterExt,        // the files' extension (".xyz")
    regFileTypeId,    // the registry's file type id
    regFileTypeName,  // the registry's file type name
  };
  // FALSE (and empty) when the part is missing or empty.
  virtual BOOL GetDocString(CString& rString, enum DocStringIndex index) const;

  // Loads the document strings (and, in derived templates, the menu and
  // accelerators) of m_nIDResource from the resource module.
  virtual void LoadTemplate();

  virtual POSITION GetFirstDocPosition() const = 0;
  virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
  virtual void AddDocument(CDocument* pDoc);
  virtual void RemoveDocument(CDocument* pDoc);

  UINT m_nIDResource;
  CRuntimeClass* m_pDocClass;
  CRuntimeClass* m_pFrameClass;
  CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;

 protected:
  CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
               CRuntimeClass* pViewClass);
};

class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)
 public:
  CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                    CRuntimeClass* pViewClass);
  // Its documents stay (without a template); its menu is destroyed.
  ~CMultiDocTemplate() override;

  // Also the menu and accelerators of m_nIDResource, when they exist.
  void LoadTemplate() override;

  POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
  CDocument* GetNextDoc(POSITION& rPos) const override {
    return static_cast<CDocument*>(m_docList.GetNext(rPos));
  }
  void AddDocument(CDocument* pDoc) override;
  void RemoveDocument(CDocument* pDoc) override;

  // Shown by the MDI frame while one of its documents is active.
  HMENU m_hMenuShared;
  HACCEL m_hAccelTable;
  CPtrList m_docList;
};

// The application's templates, in the order they were added; it deletes them.
class CDocManager : public CObject {
  DECLARE_DYNAMIC(CDocManager)
 public:
  CDocManager() = default;
  ~CDocManager() override;

  // Loads the template and keeps it.
  virtual void AddDocTemplate(CDocTemplate* pTemplate);
  virtual POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
  virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const {
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
  }

  CPtrList m_templateList;
};
