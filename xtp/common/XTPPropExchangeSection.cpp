#include "xtp/common/XTPPropExchangeSection.h"

#include "mfc/win/App.h"
#include "xtp/common/XTPPropExchangeIniFile.h"
#include "xtp/common/XTPPropExchangeRegistry.h"

CXTPPropExchangeSection::CXTPPropExchangeSection(BOOL bLoading, LPCTSTR pszSection) {
  CWinApp* pApp = AfxGetApp();
  if (pApp && pApp->m_pszRegistryKey == nullptr && pApp->m_pszProfileName) {
    auto* pIni = new CXTPPropExchangeIniFile(bLoading, nullptr, pszSection);
    // The application's own file: never deleted, and its old keys removed.
    pIni->AssignFile(pApp->m_pszProfileName);
    m_pPX = pIni;
  } else {
    // Without an application there is no store: saves fail, loads give
    // the defaults.
    m_pPX = new CXTPPropExchangeRegistry(bLoading, nullptr, pszSection);
  }
}

CXTPPropExchangeSection::~CXTPPropExchangeSection() {
  if (m_pPX) m_pPX->InternalRelease();
}
