// One static instance per markup class: its markup name, class name, base,
// factory and property registration, kept in the list of all types and, when
// markup can name the class, in the registry of markup names.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupType : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupType)

 public:
  // Made by static initialisation; lpszMarkupName null for classes markup
  // cannot name.
  CXTPMarkupType(LPCWSTR lpszMarkupName, LPCWSTR lpszClassName, PFNCREATEMARKUPOBJECT pfnCreate,
                 PFNGETMARKUPBASETYPE pfnGetBaseType, PFNREGISTERMARKUPCLASS pfnRegister);
  ~CXTPMarkupType() override;

  // A string holding a markup name gives that type.
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;
  // Types are static: the last release frees nothing.
  void OnFinalRelease() override {}

  LPCWSTR GetMarkupName() const { return m_lpszMarkupName; }
  LPCWSTR GetClassName() const { return m_lpszClassName; }
  CXTPMarkupType* GetBaseType() const {
    // The base is a static object: asked once, it never changes.
    if (!m_bBaseKnown) {
      m_pBaseType = m_pfnGetBaseType ? m_pfnGetBaseType() : nullptr;
      m_bBaseKnown = true;
    }
    return m_pBaseType;
  }
  CXTPMarkupType* GetNextType() const { return m_pNextType; }
  // TRUE when this type is pBase or derives from it.
  BOOL DerivesFrom(const CXTPMarkupType* pBase) const {
    if (pBase == this) return TRUE;
    LONG nMine = m_nChainLength;
    LONG nBase = pBase ? pBase->m_nChainLength : 0;
    if (nMine > 0 && nBase > 0) return nBase <= nMine && m_arrChain[nBase - 1] == pBase;
    return DerivesFromSlowly(pBase);
  }
  BOOL IsRegistered() const { return m_bRegistered; }

  // A new instance (a new reference).
  CXTPMarkupObject* CreateObject() const { return m_pfnCreate ? m_pfnCreate() : nullptr; }

  // The implicit style of the type (borrowed); SetTypeStyle takes it.
  CXTPMarkupObject* GetTypeStyle() const { return m_pTypeStyle; }
  void SetTypeStyle(CXTPMarkupObject* pStyle);

  // The type registered under exactly this markup name, or null.
  static CXTPMarkupType* FindType(LPCWSTR lpszMarkupName);
  static CXTPMarkupType* GetFirstType();

  static void EnsureRegistered(CXTPMarkupType* pType);
  // Registers the properties of every type; run before markup objects with
  // values exist, so that every store has room for every property.
  static void RegisterAll();

 private:
  LPCWSTR m_lpszMarkupName;
  LPCWSTR m_lpszClassName;
  CXTPMarkupType* m_pNextType = nullptr;
  BOOL m_bRegistered = FALSE;
  PFNCREATEMARKUPOBJECT m_pfnCreate;
  PFNGETMARKUPBASETYPE m_pfnGetBaseType;
  PFNREGISTERMARKUPCLASS m_pfnRegister;
  CXTPMarkupObject* m_pTypeStyle = nullptr;
  mutable CXTPMarkupType* m_pBaseType = nullptr;
  mutable bool m_bBaseKnown = false;

  // The chain of bases from CXTPMarkupObject's type down to this one, so
  // that a kind test is one comparison; made on first use.
  static const int kMaxChain = 16;
  // Its length, 0 until made, -1 when it cannot be kept (too deep, or a
  // base not yet constructed).
  int GetChainLength() const;
  // The chains made first when they can be, else the walk up the bases.
  BOOL DerivesFromSlowly(const CXTPMarkupType* pBase) const;
  mutable const CXTPMarkupType* m_arrChain[kMaxChain] = {};
  mutable volatile LONG m_nChainLength = 0;
};
