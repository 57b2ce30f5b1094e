// Property exchange over registry keys: a section is a key, integers are
// REG_DWORD, reals REG_BINARY, strings, rectangles and points REG_SZ, blocks
// REG_BINARY. The key is created on first use, also when loading.
#pragma once

#include "xtp/common/XTPPropExchange.h"

class CXTPPropExchangeRegistry : public CXTPPropExchange {
  DECLARE_DYNAMIC(CXTPPropExchangeRegistry)
 public:
  // hParentKey null: the application's registry key, which this object
  // opens and closes (none without an application or its registry key: the
  // store cannot be reached).
  CXTPPropExchangeRegistry(BOOL bLoading, HKEY hParentKey, LPCTSTR pszSection);
  ~CXTPPropExchangeRegistry() override;

  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp,
                    const void* pvDefault = nullptr) override;
  BOOL ExchangeBlock(LPCTSTR pszPropName, BYTE*& pData, DWORD& nBytes) override;
  CXTPPropExchange* GetSection(LPCTSTR pszSection) override;
  // Deletes the section's key with all below it; nothing for an empty name.
  void ClearSection() override;
  BOOL PrepareStore() override;
  BOOL MaySkipDefaults() override;
  BOOL StoresBinaryNatively() override;
  DWORD NumberedSectionLimit(LPCTSTR pszSection) override;
  DWORD NumberedValueLimit(LPCTSTR pszPrefix) override;

  HKEY m_hSectionKey;
  HKEY m_hParentKey;
  CString m_strSectionName;
  BOOL m_bCloseParentKey;

 private:
  // NumberedSectionLimit over the sub-keys, or over the values.
  DWORD NumberedNameLimit(BOOL bValues, LPCTSTR pszPrefix);
  struct SectionTag {};
  // A section below hParentKey, which may be null (its parent failed).
  CXTPPropExchangeRegistry(BOOL bLoading, HKEY hParentKey, LPCTSTR pszSection, SectionTag);
};
