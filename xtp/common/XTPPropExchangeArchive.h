// Property exchange over a framework archive: names and defaults are
// ignored, every value goes into the stream in call order, sections are
// consecutive parts of the same stream. A short stream raises the archive's
// end-of-file exception, a bad class record its bad-class exception.
#pragma once

#include "xtp/common/XTPPropExchange.h"

class CXTPPropExchangeArchive : public CXTPPropExchange {
  DECLARE_DYNAMIC(CXTPPropExchangeArchive)
 public:
  // Loads when the archive loads. The archive is the caller's.
  explicit CXTPPropExchangeArchive(CArchive& ar);

  // A file's record makes and frees a section for every item and list:
  // sections of this class reuse the memory of freed ones.
  static void* operator new(size_t nSize);
  static void operator delete(void* p, size_t nSize) noexcept;

  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp,
                    const void* pvDefault = nullptr) override;
  // The count (StoreCount's form), then the bytes.
  BOOL ExchangeBlock(LPCTSTR pszPropName, BYTE*& pData, DWORD& nBytes) override;
  // The archive's class record; loading takes the record's schema.
  BOOL ExchangeClass(LPCTSTR pszPropName, CRuntimeClass*& pClass,
                     CRuntimeClass* pDefaultClass) override;
  // The class record, then the object takes the next index of the archive's
  // object map, as the archive's own object records do.
  BOOL ExchangeObject(CObject*& pObject, CRuntimeClass* pObjectRuntime) override;
  // The stream itself: the object serialises inline.
  CArchive* OpenArchive(LPCTSTR pszPropName) override;
  void CloseArchive(LPCTSTR pszPropName, CArchive* pArchive) override;
  CXTPPropExchange* GetSection(LPCTSTR pszSection) override;
  // WORD below 0xFFFF, else WORD 0xFFFF and the DWORD.
  void StoreCount(DWORD dwCount) override;
  DWORD LoadCount() override;
  // Raw bytes without a count.
  void WriteBlock(LPCTSTR pszPropName, const void* pData, DWORD nBytes) override;
  DWORD ReadBlock(LPCTSTR pszPropName, void* pData, DWORD nBytes) override;
  BOOL MaySkipDefaults() override;
  BOOL StoresBinaryNatively() override;
  // The marker 0x0FF0ADBF and the schema; a stream without the marker reads
  // as schema 17 and loses no byte.
  void ExchangeSchemaProp() override;

  CArchive* m_pArchive;

 protected:
  void AbortArchive(CArchive* pArchive) override;
};

// What precedes the schema in a stream.
constexpr DWORD XTP_PROPEXCHANGE_SCHEMA_MARKER = 0x0FF0ADBF;
