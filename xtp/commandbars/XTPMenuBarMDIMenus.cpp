#include "xtp/commandbars/XTPMenuBarMDIMenus.h"

#include "mfc/win/App.h"
#include "mfc/win/DocTemplate.h"
#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPControls.h"

namespace {

constexpr UINT kMDIMenusHashSize = 17;

}  // namespace

CXTPMenuBarMDIMenuInfo::CXTPMenuBarMDIMenuInfo(CXTPCommandBars* pCommandBars, UINT nIDResource)
    : m_nIDResource(nIDResource) {
  m_pControls = new CXTPControls;
  m_pControls->SetCommandBars(pCommandBars);
  m_hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource));
  CWinApp* pApp = AfxGetApp();
  if (!pApp) return;
  POSITION pos = pApp->GetFirstDocTemplatePosition();
  while (pos) {
    CDocTemplate* pTemplate = pApp->GetNextDocTemplate(pos);
    if (!pTemplate || pTemplate->m_nIDResource != nIDResource) continue;
    pTemplate->GetDocString(m_strDescription, CDocTemplate::docName);
    pTemplate->GetDocString(m_strFileType, CDocTemplate::regFileTypeName);
    break;
  }
}

CXTPMenuBarMDIMenuInfo::~CXTPMenuBarMDIMenuInfo() {
  if (m_pControls) m_pControls->InternalRelease();
}

CXTPMenuBarMDIMenus::CXTPMenuBarMDIMenus(CXTPMenuBar* pMenuBar) : m_pMenuBar(pMenuBar) {
  m_mapMenus.InitHashTable(kMDIMenusHashSize, FALSE);
}

CXTPMenuBarMDIMenus::~CXTPMenuBarMDIMenus() { RemoveAll(); }

CXTPMenuBarMDIMenuInfo* CXTPMenuBarMDIMenus::Lookup(UINT nIDResource) const {
  CXTPMenuBarMDIMenuInfo* pInfo = nullptr;
  return m_mapMenus.Lookup(nIDResource, pInfo) ? pInfo : nullptr;
}

void CXTPMenuBarMDIMenus::SetAt(UINT nIDResource, CXTPMenuBarMDIMenuInfo* pInfo) {
  CXTPMenuBarMDIMenuInfo* pOld = Lookup(nIDResource);
  m_mapMenus.SetAt(nIDResource, pInfo);
  if (pOld && pOld != pInfo) pOld->InternalRelease();
}

void CXTPMenuBarMDIMenus::RemoveAll() {
  POSITION pos = m_mapMenus.GetStartPosition();
  while (pos) {
    UINT nKey = 0;
    CXTPMenuBarMDIMenuInfo* pInfo = nullptr;
    m_mapMenus.GetNextAssoc(pos, nKey, pInfo);
    if (pInfo) pInfo->InternalRelease();
  }
  m_mapMenus.RemoveAll();
}
