// Property exchange over an INI file through the profile functions. A
// section's values are the keys of "[<root>\<section>\...]"; values are the
// shared text forms. A root without a file works on a temporary "xtp" file,
// deleted with the root.
#pragma once

#include <vector>

#include "xtp/common/XTPPropExchange.h"

class CXTPPropExchangeIniFile : public CXTPPropExchange {
  DECLARE_DYNAMIC(CXTPPropExchangeIniFile)
 public:
  // pszParentSection null: a root named pszSection.
  CXTPPropExchangeIniFile(BOOL bLoading, LPCTSTR pszParentSection, LPCTSTR pszSection);
  ~CXTPPropExchangeIniFile() override;

  // Works on this file, which is not the exchange's to delete; its keys
  // may already hold values, so values equal to their defaults remove them.
  void AssignFile(LPCTSTR pszFileName);

  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp,
                    const void* pvDefault = nullptr) override;
  CXTPPropExchange* GetSection(LPCTSTR pszSection) override;
  // Deletes the section and every section below it ("<name>\...").
  void ClearSection() override;
  BOOL PrepareStore() override;
  DWORD NumberedSectionLimit(LPCTSTR pszSection) override;
  DWORD NumberedValueLimit(LPCTSTR pszPrefix) override;

  CString m_strSectionName;  // the full name, parents first
  CString m_strFileName;
  BOOL m_bTempFile;          // the root made the file and deletes it

 private:
  // The file's section names, each with its NUL, then one more NUL.
  std::vector<wchar_t> SectionNames();
  // The keys of this section, each ended by a 0, the list by another.
  std::vector<wchar_t> KeyNames();
};
