// Property exchange: one typed interface through which the XTP classes save
// and load their state, whatever the store. An exchange is made for one
// direction; the object's exchange method calls the same operations both
// ways. The stores are CXTPPropExchangeArchive (a binary archive),
// CXTPPropExchangeIniFile, CXTPPropExchangeRegistry and
// CXTPPropExchangeXMLNode.
//
// Values: pvProp points at the type that vt selects, pvDefault (null: none)
// at the default's type:
//   VT_I2 short, VT_I4 int/long/DWORD, VT_R4 float, VT_R8 double,
//   VT_CY CURRENCY, VT_DATE COleDateTime, VT_BSTR BSTR (default LPCOLESTR),
//   VT_BOOL BOOL (4 bytes), VT_VARIANT COleVariant, VT_UI1 BYTE,
//   VT_LPSTR CString (default LPCTSTR), VT_PX_RECT RECT, VT_PX_POINT two
//   32-bit integers (POINT, SIZE, ...).
// Saving leaves out a value equal to its default; loading gives the default
// for a value that is missing or unreadable. Bad stored data never throw,
// except through the binary store, whose archive raises its own exceptions.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"

#define VT_PX_RECT 100
#define VT_PX_POINT 101

class CXTPPropExchange;

// The most objects without a section of their own that a text store's
// list may end with (objects of the base class with nothing but defaults),
// and the most values a text store may leave out after the last it holds.
constexpr DWORD XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL = 4096;

// How many items a load of a list goes through: the stored count, unless it
// lies more than XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL past the nHeld items
// the store holds; then only those.
inline DWORD XTPPropExchangeGuardedCount(DWORD nCount, DWORD nHeld) {
  return nCount <= nHeld || nCount - nHeld <= XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL ? nCount : nHeld;
}

// Numbered sub-sections of a container: "<name>0", "<name>1", ... after a
// count.
class CXTPPropExchangeEnumerator {
 public:
  CXTPPropExchangeEnumerator(CXTPPropExchange* pContainer, LPCTSTR pszSection);
  virtual ~CXTPPropExchangeEnumerator() = default;

  // A record makes and frees an enumerator for every list it holds:
  // enumerators of this class reuse the memory of freed ones.
  static void* operator new(size_t nSize);
  static void operator delete(void* p, size_t nSize) noexcept;

  // Sets the count: bCompactMode FALSE exchanges it as the value "Count",
  // TRUE through StoreCount/LoadCount. Null when there are no items.
  virtual POSITION Start(DWORD dwCount, BOOL bCompactMode = TRUE);
  // The section of the item at pos (the caller releases it, e.g. through
  // CXTPPropExchangeSection); pos moves on, and is null after the last.
  virtual CXTPPropExchange* Next(POSITION& pos);
  virtual DWORD ItemCount() { return m_nCount; }
  // Loading, after Start: the count, cut after the last numbered section
  // the list reaches (NumberedSectionLimit; a damaged count makes no
  // sections of its own).
  virtual DWORD CountPresent();

  // The names the command bars and the report call them by.
  POSITION GetPosition(DWORD dwCount = 0, BOOL bCompactMode = TRUE) {
    return Start(dwCount, bCompactMode);
  }
  CXTPPropExchange* GetNext(POSITION& pos) { return Next(pos); }

  CXTPPropExchangeEnumerator(const CXTPPropExchangeEnumerator&) = delete;
  CXTPPropExchangeEnumerator& operator=(const CXTPPropExchangeEnumerator&) = delete;

 protected:
  // The item name, without a heap block when it is short.
  LPCTSTR SectionName() const {
    return m_strLongName.IsEmpty() ? static_cast<LPCTSTR>(m_szShortName) : m_strLongName.GetString();
  }

  CXTPPropExchange* m_pContainer;
  WCHAR m_szShortName[32];
  CString m_strLongName;  // only a longer name
  DWORD m_nCount;
};

// Deletes its enumerator.
class CXTPPropExchangeEnumeratorPtr {
 public:
  explicit CXTPPropExchangeEnumeratorPtr(CXTPPropExchangeEnumerator* p = nullptr) : m_p(p) {}
  ~CXTPPropExchangeEnumeratorPtr() { delete m_p; }
  CXTPPropExchangeEnumeratorPtr(const CXTPPropExchangeEnumeratorPtr&) = delete;
  CXTPPropExchangeEnumeratorPtr& operator=(const CXTPPropExchangeEnumeratorPtr&) = delete;
  CXTPPropExchangeEnumerator* operator->() const { return m_p; }
  operator CXTPPropExchangeEnumerator*() const { return m_p; }

 private:
  CXTPPropExchangeEnumerator* m_p;
};

class CXTPPropExchange : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPPropExchange)
 public:
  CXTPPropExchange();

  BOOL IsLoading() const { return m_bLoading; }
  BOOL IsStoring() const { return !m_bLoading; }
  int GetSchema() const { return m_nSchema; }
  BOOL IsRootSection() const { return !m_bIsSection; }
  void UseDefaultOnLoad(BOOL bUseDefaultOnLoad) { m_bDefaultsOnLoad = bUseDefaultOnLoad; }
  void UseDefaultOnSave(BOOL bUseDefaultOnSave) { m_bDefaultsOnSave = bUseDefaultOnSave; }

  virtual BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp,
                            const void* pvDefault = nullptr) = 0;
  // Loading with pData null allocates the block (malloc; the caller frees
  // it) and sets nBytes; with a buffer, fails when nBytes is too small.
  // Here: the bytes as letters in a text value.
  virtual BOOL ExchangeBlock(LPCTSTR pszPropName, BYTE*& pData, DWORD& nBytes);
  // The class by name, loaded only when registered and (with a default
  // class) derived from it; no stored class gives pDefaultClass.
  virtual BOOL ExchangeClass(LPCTSTR pszPropName, CRuntimeClass*& pClass,
                             CRuntimeClass* pDefaultClass);
  // The object's class as "Class"; loading creates an object of the stored
  // class (pObjectRuntime when none is stored) and takes it only when it is
  // a pObjectRuntime. On failure pObject is left as it was.
  virtual BOOL ExchangeObject(CObject*& pObject, CRuntimeClass* pObjectRuntime);
  // An archive over the block pszPropName (null when loading finds none);
  // CloseArchive stores the block (when saving) and frees the archive.
  virtual CArchive* OpenArchive(LPCTSTR pszPropName);
  virtual void CloseArchive(LPCTSTR pszPropName, CArchive* pArchive);
  // A new section object (reference count 1) below this one.
  virtual CXTPPropExchange* GetSection(LPCTSTR pszSection) = 0;
  // Removes what the section holds before a save of a list that may shrink.
  virtual void ClearSection();
  virtual void StoreCount(DWORD dwCount);
  virtual DWORD LoadCount();
  virtual void WriteBlock(LPCTSTR pszPropName, const void* pData, DWORD nBytes);
  // The count of bytes read into pData, 0 on failure.
  virtual DWORD ReadBlock(LPCTSTR pszPropName, void* pData, DWORD nBytes);
  // Whether savers may leave empty or default items out (not in a stream).
  virtual BOOL MaySkipDefaults();
  // Whether blocks are kept as bytes rather than as text.
  virtual BOOL StoresBinaryNatively();
  // Prepares the store once; FALSE when it cannot be reached.
  virtual BOOL PrepareStore();
  virtual CXTPPropExchangeEnumerator* CreateEnumerator(LPCTSTR pszSection);
  // How far a list of the sections "<pszSection><n>" the store holds below
  // this one reaches (NumberedReach); (DWORD)-1 where it cannot tell
  // without reading them (the binary stream).
  virtual DWORD NumberedSectionLimit(LPCTSTR pszSection);
  // The same for the values "<pszPrefix><n>" of this section.
  virtual DWORD NumberedValueLimit(LPCTSTR pszPrefix);
  // One past the last held number a list reaches. Savers leave out items
  // equal to their defaults, so numbers missing before a held one load as
  // such items, but all the gaps together get one allowance of
  // XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL: a held number past it is damage
  // and ends the list at the held one before. With the tail after the
  // last, a load then costs at most the items held plus twice the
  // allowance, whatever numbers the names carry. pNumbers holds n + 1 for
  // each name, as NumberedSectionNumber gives it, in any order and with
  // repeats; it is sorted in place.
  static DWORD NumberedReach(DWORD* pNumbers, size_t nNumbers);
  // Loading numbered values after their stored count: how many to read.
  // A text store leaves out the values that equal their defaults, so
  // those it lacks load as defaults, up to
  // XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL after the last its list of
  // either prefix reaches (NumberedValueLimit); a count beyond that is
  // damage, and the list ends at that value.
  DWORD CountNumberedValues(DWORD nCount, LPCTSTR pszPrefix, LPCTSTR pszOtherPrefix = nullptr);
  // "Schema" into m_nSchema: the current schema when saving, 32 when a
  // text store holds none.
  virtual void ExchangeSchemaProp();

  // The process-wide exchange locale as "Locale" (-1: the fixed date form).
  void ExchangeLocaleProp();

  // The names other XTP classes call these by.
  CXTPPropExchangeEnumerator* GetEnumerator(LPCTSTR pszSection) {
    return CreateEnumerator(pszSection);
  }
  void ExchangeSchema() { ExchangeSchemaProp(); }
  BOOL ExchangeObjectInstance(CObject*& pObject, CRuntimeClass* pObjectRuntime) {
    return ExchangeObject(pObject, pObjectRuntime);
  }
  void EmptySection() { ClearSection(); }

  // The default rules and the text forms that the INI and XML stores share.
  static BOOL EqualsDefault(VARTYPE vt, const void* pv, const void* pvDefault);
  static BOOL ApplyDefault(VARTYPE vt, void* pvDest, const void* pvSrc);
  // Value to text (saving) or text to value (loading); FALSE for a type
  // without a text form (VT_CY, VT_BSTR) or text that does not parse.
  BOOL ExchangePropText(CString& strValue, VARTYPE vt, void* pvProp, const void* pvDefault);
  BOOL ExchangeDateText(CString& strValue, COleDateTime& dt);
  // The fixed form: "%H:%M:%S" for a time of day only, "%Y-%d-%m" for a
  // whole day, else "%Y-%d-%mT%H:%M:%S" (year, day, month).
  static CString FormatDateText(const COleDateTime& dt);
  static BOOL ParseDateText(LPCTSTR pszText, COleDateTime& dt);
  // Backslash, newline, carriage return and tab as two characters each
  // (bLoading FALSE), or back (TRUE).
  static void EscapeText(CString& strValue, BOOL bLoading);
  static void UnescapeBuffer(LPWSTR pszBuffer);
  // Each byte as 'A' + low nibble, 'A' + high nibble.
  static CString BlockToLetters(const BYTE* pData, DWORD nBytes);
  // FALSE for odd-length text, a character that is no letter of the form,
  // or a block longer than the caller's buffer.
  static BOOL LettersToBlock(const CString& strText, BYTE*& pData, DWORD& nBytes);
  static CRuntimeClass* FindClassByName(LPCTSTR pszClassName);

  // The exchange locale of the process; (LCID)-1 selects the fixed date form.
  static LCID m_lcidDateTime;

  void* m_pOwner;        // caller data, copied into every section
  DWORD m_dwReserved;
  BOOL m_bLoading;
  int m_nSchema;
  BOOL m_bIsSection;       // made by GetSection: does not own the store
  BOOL m_bSectionEmptied;  // nothing to remove for a value equal to its default
  BOOL m_bPrepared;
  BOOL m_bDefaultsOnLoad;
  BOOL m_bDefaultsOnSave;

 protected:
  // The default that applies in this direction (null when switched off).
  const void* EffectiveDefault(const void* pvDefault) const;
  // Integers are stored through a zeroed int: the bytes of the type (1, 2
  // or 4), 0 for the other types.
  static size_t IntegerTypeSize(VARTYPE vt);
  // n + 1 for the name "<pszPrefix><n>" or one below it ("<pszPrefix><n>\...");
  // 0 for any other name, also one the lists never ask for (a sign, a
  // leading zero, a number of 4294967295 or more).
  static DWORD NumberedSectionNumber(LPCTSTR pszName, LPCTSTR pszPrefix, BOOL bNoCase);
  // What a section takes from its parent.
  void InheritFrom(const CXTPPropExchange* pParent);
  // Frees what OpenArchive made without storing anything; for an archive
  // that an exception left half written or read.
  virtual void AbortArchive(CArchive* pArchive);

  friend BOOL PX_SerializeObject(CXTPPropExchange*, LPCTSTR, CObject*);
};

// The schema that savers write.
constexpr int XTP_PROPEXCHANGE_SCHEMA = 39;

// The object's own Serialize over pPX->OpenArchive(pszPropName).
BOOL PX_SerializeObject(CXTPPropExchange* pPX, LPCTSTR pszPropName, CObject* pObject);
// A 64-bit value as the point "Data": high 32 bits, low 32 bits.
BOOL PX_ItemData(CXTPPropExchange* pPX, ULONGLONG* pValue);
