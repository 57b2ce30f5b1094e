// CZELImageEffects: the image-effects language. An ordered list of effects,
// each chosen when its condition holds; the first true condition wins.
// Text form with delimiter D: entries separated by D, each an effect name,
// D - 1 and a condition text. A name counts by its first letter.
#pragma once

#include "core/helpers/ZELBuffer.h"
#include "mfc/Core.h"
#include "core/values/ZELCondition.h"
#include "core/values/ZELConditionEngine.h"
#include "core/values/ZELConditionValueProvider.h"

class CZELImageEffect : public CObject {
  DECLARE_DYNAMIC(CZELImageEffect)

 public:
  enum : int { Default = 0, Saturate = 1, Grayscale = 2, Levitate = 3, Watermark = 4, Textcolor = 5 };

  CZELImageEffect() = default;
  ~CZELImageEffect() override = default;

  int m_nEffect = Default;
  CZELCondition m_condition;
};

class CZELImageEffects : public CObject {
  DECLARE_DYNAMIC(CZELImageEffects)

 public:
  CZELImageEffects() = default;
  ~CZELImageEffects() override;
  CZELImageEffects(const CZELImageEffects&) = delete;
  CZELImageEffects& operator=(const CZELImageEffects&) = delete;

  // False, the list unchanged, without an engine or with an empty text.
  // Otherwise the list is rebuilt; entries whose condition does not compile
  // are dropped.
  BOOL Parse(CZELConditionEngine* pEngine, LPCWSTR lpszText, WCHAR chDelim);
  void Write(CZELBuffer& buffer, WCHAR chDelim) const;
  CString GetText(WCHAR chDelim) const;
  // The effect of the first entry whose condition is true; 0 when none is,
  // or without engine or provider.
  int GetEffect(CZELConditionEngine* pEngine, IZELConditionValueProvider* pProvider, int nContext) const;
  // Empties the list (for owners whose empty text clears it).
  void RemoveAll();

  int GetCount() const { return static_cast<int>(m_effects.GetSize()); }
  const CZELImageEffect* GetAt(int nIndex) const;

  // "Default" for a number outside 1 .. 5.
  static CString GetEffectName(int nEffect);
  // By the first letter, without regard to case: S, G, L, W, T; else 0.
  static int GetEffectFromName(LPCWSTR lpszName);

 private:
  CArray<CZELImageEffect*, CZELImageEffect*> m_effects;
};
