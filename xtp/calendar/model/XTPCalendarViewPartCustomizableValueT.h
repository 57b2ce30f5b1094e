// A value of a painted calendar part in two layers: the standard value the
// painter sets and a custom value a caller sets over it. Each layer may own
// its object (deleted when replaced and with the value).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

template <class T>
class CXTPCalendarViewPartCustomizableValueT {
 public:
  CXTPCalendarViewPartCustomizableValueT() = default;
  virtual ~CXTPCalendarViewPartCustomizableValueT() {
    if (m_bAutoDelete_Standard) delete m_pValueStandard;
    if (m_bAutoDelete_Custom) delete m_pValueCustom;
  }
  CXTPCalendarViewPartCustomizableValueT(const CXTPCalendarViewPartCustomizableValueT&) = delete;
  CXTPCalendarViewPartCustomizableValueT& operator=(const CXTPCalendarViewPartCustomizableValueT&) =
      delete;

  virtual BOOL IsEmpty() const { return !m_pValueStandard && !m_pValueCustom; }
  virtual BOOL IsStandardValue() const { return !m_pValueCustom && m_pValueStandard; }
  virtual BOOL IsCustomValue() const { return m_pValueCustom != nullptr; }
  // Deletes the previous standard value when it was owned.
  virtual void SetStandardValue(T* pValue, BOOL bAutoDelete) {
    if (m_bAutoDelete_Standard && m_pValueStandard != pValue) delete m_pValueStandard;
    m_pValueStandard = pValue;
    m_bAutoDelete_Standard = bAutoDelete;
  }
  virtual void SetCustomValue(T* pValue, BOOL bAutoDelete) {
    if (m_bAutoDelete_Custom && m_pValueCustom != pValue) delete m_pValueCustom;
    m_pValueCustom = pValue;
    m_bAutoDelete_Custom = bAutoDelete;
  }
  // Only with a standard value to fall back on.
  virtual void ResetCustomValue() {
    if (!m_pValueStandard) return;
    SetCustomValue(nullptr, FALSE);
  }
  virtual T* GetValue() const { return m_pValueCustom ? m_pValueCustom : m_pValueStandard; }
  virtual T* GetStandardValue() const { return m_pValueStandard; }

  operator T*() const { return GetValue(); }

 protected:
  T* m_pValueStandard = nullptr;
  BOOL m_bAutoDelete_Standard = FALSE;
  T* m_pValueCustom = nullptr;
  BOOL m_bAutoDelete_Custom = FALSE;
};
