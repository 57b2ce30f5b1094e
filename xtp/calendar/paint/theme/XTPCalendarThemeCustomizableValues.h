// The customizable values of the theme parts: a standard value that the
// theme computes on every refresh and a custom value the application or a
// settings file sets, which wins while it is set. Each value kind keeps its
// own property-exchange keys and archive form.
#pragma once

#include <windows.h>

#include <type_traits>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPPropExchange;

template <class T, class TArg>
class CXTPCalendarThemeCustomizableXValueT {
 public:
  CXTPCalendarThemeCustomizableXValueT() = default;
  virtual ~CXTPCalendarThemeCustomizableXValueT() = default;
  CXTPCalendarThemeCustomizableXValueT(const CXTPCalendarThemeCustomizableXValueT&) = delete;
  CXTPCalendarThemeCustomizableXValueT& operator=(const CXTPCalendarThemeCustomizableXValueT&) = delete;

  // Releases what an owned value holds; plain values own nothing.
  virtual void DestroyValue(T* /*pValue*/) {}

  virtual BOOL IsEmpty() const { return !m_bIsStandardSet && !m_bIsCustomSet; }
  virtual BOOL IsStandardValue() const { return !m_bIsCustomSet && m_bIsStandardSet; }
  virtual BOOL IsCustomValue() const { return m_bIsCustomSet; }

  virtual void SetStandardValue(TArg newValue) { SetStandardValue(newValue, m_bAutoDelete_Standard); }
  virtual void SetStandardValue(TArg newValue, BOOL bOwn) {
    if (m_bIsStandardSet && m_bAutoDelete_Standard) DestroyValue(&m_ValueStandard);
    m_ValueStandard = Convert(newValue);
    m_bAutoDelete_Standard = bOwn;
    m_bIsStandardSet = TRUE;
  }
  virtual void SetCustomValue(TArg newValue) { SetCustomValue(newValue, m_bAutoDelete_Custom); }
  virtual void SetCustomValue(TArg newValue, BOOL bOwn) {
    if (m_bIsCustomSet && m_bAutoDelete_Custom) DestroyValue(&m_ValueCustom);
    m_ValueCustom = Convert(newValue);
    m_bAutoDelete_Custom = bOwn;
    m_bIsCustomSet = TRUE;
  }
  // Only with a standard value to fall back on.
  virtual void ResetCustomValue() {
    if (!m_bIsStandardSet) return;
    if (m_bIsCustomSet && m_bAutoDelete_Custom) DestroyValue(&m_ValueCustom);
    m_ValueCustom = T();
    m_bAutoDelete_Custom = FALSE;
    m_bIsCustomSet = FALSE;
  }

  virtual T GetValue() const { return m_bIsCustomSet ? m_ValueCustom : m_ValueStandard; }
  virtual T* GetValuePtr() { return m_bIsCustomSet ? &m_ValueCustom : &m_ValueStandard; }
  virtual T GetStandardValue() const { return m_ValueStandard; }

  // The integer kinds: standard-set, custom-set, standard, custom as four
  // 32-bit words. The other kinds give their own form.
  virtual void Serialize(CArchive& ar) {
    if constexpr (std::is_integral_v<T>) {
      if (ar.IsStoring()) {
        ar << static_cast<int>(m_bIsStandardSet) << static_cast<int>(m_bIsCustomSet)
           << static_cast<int>(m_ValueStandard) << static_cast<int>(m_ValueCustom);
      } else {
        int nStandardSet = 0, nCustomSet = 0, nStandard = 0, nCustom = 0;
        ar >> nStandardSet >> nCustomSet >> nStandard >> nCustom;
        m_bIsStandardSet = nStandardSet;
        m_bIsCustomSet = nCustomSet;
        m_ValueStandard = static_cast<T>(nStandard);
        m_ValueCustom = static_cast<T>(nCustom);
      }
    }
  }
  virtual void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszPropName) = 0;

  operator T() const { return GetValue(); }

 protected:
  static T Convert(TArg value) { return T(value); }

  // Storing: an unset value is cleared first so that it is written as the
  // zero value. vt is the exchanged type of "Standard" and "Custom".
  void ExchangeValues(CXTPPropExchange* pPX, LPCTSTR pcszPropName, VARTYPE vt);

  T m_ValueStandard{};
  BOOL m_bAutoDelete_Standard = FALSE;
  BOOL m_bIsStandardSet = FALSE;
  T m_ValueCustom{};
  BOOL m_bAutoDelete_Custom = FALSE;
  BOOL m_bIsCustomSet = FALSE;
};

class CXTPCalendarThemeBOOLValue : public CXTPCalendarThemeCustomizableXValueT<int, int> {
 public:
  void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszPropName) override;
};

class CXTPCalendarThemeIntValue : public CXTPCalendarThemeCustomizableXValueT<int, int> {
 public:
  void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszPropName) override;
};

// A null text is stored as the empty text.
class CXTPCalendarThemeStringValue : public CXTPCalendarThemeCustomizableXValueT<CString, LPCTSTR> {
 public:
  using CXTPCalendarThemeCustomizableXValueT::SetCustomValue;
  using CXTPCalendarThemeCustomizableXValueT::SetStandardValue;
  void SetStandardValue(LPCTSTR pcszValue, BOOL bOwn) override;
  void SetCustomValue(LPCTSTR pcszValue, BOOL bOwn) override;
  void DestroyValue(CString* pValue) override { pValue->Empty(); }
  // The two set flags (32 bits each), then the standard and the custom
  // text as archive strings.
  void Serialize(CArchive& ar) override;
  void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszPropName) override;
};

class CXTPCalendarThemeRectValue : public CXTPCalendarThemeCustomizableXValueT<CRect, CRect> {
 public:
  // The two set flags (32 bits each), then the standard and the custom
  // rectangle (left, top, right, bottom): 40 bytes.
  void Serialize(CArchive& ar) override;
  void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszPropName) override;
};
