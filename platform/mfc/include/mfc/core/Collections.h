// The collection templates and the typed collections of the framework.
//
// The typed classes are the templates with their classic argument types
// (strings pass as LPCTSTR, numbers and pointers by value). Like the
// templates they declare no run-time class of their own: GetRuntimeClass
// answers CObject's. Object collections (CObArray, CObList, CMapStringToOb,
// CMapWordToOb) store their objects as archive object records.
#pragma once

#include "mfc/core/Array.h"
#include "mfc/core/List.h"
#include "mfc/core/Map.h"

class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CPtrArray : public CArray<void*, void*> {};

class CObArray : public CArray<CObject*, CObject*> {
 public:
  void Serialize(CArchive& ar) override;
};

class CStringArray : public CArray<CString, LPCTSTR> {
  using Base = CArray<CString, LPCTSTR>;

 public:
  // A CString argument is shared, not copied character by character.
  using Base::Add;
  using Base::InsertAt;
  using Base::SetAt;
  using Base::SetAtGrow;
  INT_PTR Add(const CString& newElement) {
    INT_PTR nIndex = GetSize();
    SetAtGrow(nIndex, newElement);
    return nIndex;
  }
  void SetAt(INT_PTR nIndex, const CString& newElement) { ElementAt(nIndex) = newElement; }
  void SetAtGrow(INT_PTR nIndex, const CString& newElement) {
    if (nIndex < 0) AfxThrowInvalidArgException();
    CString copy(newElement);  // may be an element that growing moves
    if (nIndex >= GetSize()) SetSize(nIndex + 1, -1);
    ElementAt(nIndex) = static_cast<CString&&>(copy);
  }
  void InsertAt(INT_PTR nIndex, const CString& newElement, INT_PTR nCount = 1) {
    Base::InsertAt(nIndex, newElement.GetString(), nCount);
    // The text went in up to its first NUL; the string itself keeps the rest.
    for (INT_PTR i = 0; i < nCount; ++i) ElementAt(nIndex + i) = newElement;
  }
};

class CPtrList : public CList<void*, void*> {
 public:
  explicit CPtrList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
};

class CObList : public CList<CObject*, CObject*> {
 public:
  explicit CObList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
  void Serialize(CArchive& ar) override;
};

class CStringList : public CList<CString, LPCTSTR> {
  using Base = CList<CString, LPCTSTR>;

 public:
  explicit CStringList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}

  using Base::AddHead;
  using Base::AddTail;
  // A CString argument is shared, not copied character by character.
  POSITION AddHead(const CString& newElement) {
    POSITION pos = Base::AddHead(L"");
    GetAt(pos) = newElement;
    return pos;
  }
  POSITION AddTail(const CString& newElement) {
    POSITION pos = Base::AddTail(L"");
    GetAt(pos) = newElement;
    return pos;
  }
};

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {
 public:
  explicit CMapStringToString(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {
 public:
  explicit CMapStringToPtr(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {
 public:
  explicit CMapStringToOb(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
  void Serialize(CArchive& ar) override;
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
 public:
  explicit CMapPtrToPtr(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {
 public:
  explicit CMapPtrToWord(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
 public:
  explicit CMapWordToPtr(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {
 public:
  explicit CMapWordToOb(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
  void Serialize(CArchive& ar) override;
};
