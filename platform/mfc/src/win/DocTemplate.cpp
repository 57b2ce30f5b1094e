// Document templates and the application's list of them.
#include "mfc/win/DocTemplate.h"

#include "mfc/win/App.h"
#include "mfc/win/Document.h"
#include "mfc/win/Module.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
  if (m_strDocStrings.IsEmpty()) m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const {
  rString.Empty();
  int nStart = 0;
  for (int i = 0; i < static_cast<int>(index); ++i) {
    nStart = m_strDocStrings.Find(L'\n', nStart);
    if (nStart < 0) return FALSE;
    ++nStart;
  }
  const int nEnd = m_strDocStrings.Find(L'\n', nStart);
  rString = m_strDocStrings.Mid(nStart, (nEnd < 0 ? m_strDocStrings.GetLength() : nEnd) - nStart);
  return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
  if (pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = nullptr;
}

// --- CMultiDocTemplate ---

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass,
                                     CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass),
      m_hMenuShared(nullptr),
      m_hAccelTable(nullptr) {}

CMultiDocTemplate::~CMultiDocTemplate() {
  while (!m_docList.IsEmpty()) RemoveDocument(static_cast<CDocument*>(m_docList.GetHead()));
  if (m_hMenuShared != nullptr) ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate() {
  CDocTemplate::LoadTemplate();
  HINSTANCE hInst = AfxGetResourceHandle();
  LPCWSTR lpszName = MAKEINTRESOURCEW(m_nIDResource);
  if (m_hMenuShared == nullptr && ::FindResourceW(hInst, lpszName, RT_MENU) != nullptr)
    m_hMenuShared = ::LoadMenuW(hInst, lpszName);
  if (m_hAccelTable == nullptr && ::FindResourceW(hInst, lpszName, RT_ACCELERATOR) != nullptr)
    m_hAccelTable = ::LoadAcceleratorsW(hInst, lpszName);
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
  if (pDoc->m_pDocTemplate == this) return;
  if (pDoc->m_pDocTemplate != nullptr) pDoc->m_pDocTemplate->RemoveDocument(pDoc);
  CDocTemplate::AddDocument(pDoc);
  m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
  if (POSITION pos = m_docList.Find(pDoc)) m_docList.RemoveAt(pos);
  CDocTemplate::RemoveDocument(pDoc);
}

// --- The application's templates ---

CDocManager::~CDocManager() {
  while (!m_templateList.IsEmpty()) delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
  pTemplate->LoadTemplate();
  m_templateList.AddTail(pTemplate);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  if (m_pDocManager == nullptr) m_pDocManager = new CDocManager;
  m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
  return m_pDocManager != nullptr ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const {
  return m_pDocManager->GetNextDocTemplate(pos);
}
