// Owns one exchange and releases it: a section returned by GetSection or an
// enumerator, or the application's own settings store (its registry key
// when it has one, else its INI profile).
#pragma once

#include "xtp/common/XTPPropExchange.h"

class CXTPPropExchangeSection {
 public:
  // Takes over pPX (null allowed).
  explicit CXTPPropExchangeSection(CXTPPropExchange* pPX) : m_pPX(pPX) {}
  // The section pszSection of the application's store.
  CXTPPropExchangeSection(BOOL bLoading, LPCTSTR pszSection);
  virtual ~CXTPPropExchangeSection();

  CXTPPropExchangeSection(const CXTPPropExchangeSection&) = delete;
  CXTPPropExchangeSection& operator=(const CXTPPropExchangeSection&) = delete;

  CXTPPropExchange* operator->() const { return m_pPX; }
  CXTPPropExchange& operator*() const { return *m_pPX; }
  operator CXTPPropExchange*() const { return m_pPX; }

 private:
  CXTPPropExchange* m_pPX;
};
