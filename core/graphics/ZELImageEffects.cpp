/*
 * Turns delimited text into an ordered list of effects with compiled conditions, picks one effect
 * from it for a given context, and writes the list back as text. Parse fills the list through the
 * condition engine, GetEffect walks it in order, and Write emits the same layout that Parse
 * splits. The list owns its entries, so both a rebuild and the destructor go through RemoveAll.
 */
#include "core/graphics/ZELImageEffects.h"

#include <cwctype>

#include "core/helpers/ZELStringBuffer.h"

IMPLEMENT_DYNAMIC(CZELImageEffect, CObject)
IMPLEMENT_DYNAMIC(CZELImageEffects, CObject)

namespace {

// Indexed by effect number, so the order must match the enum in CZELImageEffect.
const wchar_t* const kEffectNames[] = {L"Default", L"Saturate", L"Grayscale", L"Levitate", L"Watermark", L"Textcolor"};

}  // namespace

CZELImageEffects::~CZELImageEffects() { RemoveAll(); }

void CZELImageEffects::RemoveAll() {
  for (INT_PTR i = 0; i < m_effects.GetSize(); ++i) delete m_effects[i];
  // The array holds bare pointers and frees nothing itself, hence the deletes above. Pointers
  // handed out by GetAt dangle from here on.
  m_effects.RemoveAll();
}

const CZELImageEffect* CZELImageEffects::GetAt(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_effects[nIndex] : nullptr;
}

CString CZELImageEffects::GetEffectName(int nEffect) {
  return nEffect >= 0 && nEffect <= CZELImageEffect::Textcolor ? CString(kEffectNames[nEffect]) : CString(L"Default");
}

int CZELImageEffects::GetEffectFromName(LPCWSTR lpszName) {
  if (!lpszName) return CZELImageEffect::Default;
  switch (std::towupper(lpszName[0])) {
    case L'S': return CZELImageEffect::Saturate;
    case L'G': return CZELImageEffect::Grayscale;
    case L'L': return CZELImageEffect::Levitate;
    case L'W': return CZELImageEffect::Watermark;
    case L'T': return CZELImageEffect::Textcolor;
    default: return CZELImageEffect::Default;
  }
}

BOOL CZELImageEffects::Parse(CZELConditionEngine* pEngine, LPCWSTR lpszText, WCHAR chDelim) {
  if (!pEngine || !lpszText || !*lpszText) return FALSE;
  RemoveAll();
  // With L';' as delimiter the field separator is L':', one code lower, as in
  // "Saturate:a;Grayscale:b". Only the first separator splits an entry, so a condition may contain
  // it, but never the delimiter.
  const WCHAR chField = static_cast<WCHAR>(chDelim - 1);
  const CString text(lpszText);
  int start = 0;
  // The bound is inclusive, so text ending in a delimiter still yields a last, empty entry.
  while (start <= text.GetLength()) {
    int end = text.Find(chDelim, start);
    if (end < 0) end = text.GetLength();
    const CString entry = text.Mid(start, end - start);
    const int field = entry.Find(chField);
    const CString name = field < 0 ? entry : entry.Left(field);
    const CString condition = field < 0 ? CString() : entry.Mid(field + 1);
    CZELImageEffect* effect = new CZELImageEffect;
    effect->m_nEffect = GetEffectFromName(name);
    if (pEngine->Parse(condition, effect->m_condition))
      m_effects.Add(effect);
    else
      delete effect;
    start = end + 1;
  }
  return TRUE;
}

void CZELImageEffects::Write(CZELBuffer& buffer, WCHAR chDelim) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (i) buffer.WriteWChar(chDelim);
    buffer.WriteString(GetEffectName(m_effects[i]->m_nEffect), FALSE);
    buffer.WriteWChar(static_cast<WCHAR>(chDelim - 1));
    buffer.WriteString(m_effects[i]->m_condition.GetText(), FALSE);
  }
}

CString CZELImageEffects::GetText(WCHAR chDelim) const {
  CZELStringBuffer buffer;
  Write(buffer, chDelim);
  return buffer.GetString();
}

int CZELImageEffects::GetEffect(CZELConditionEngine* pEngine, IZELConditionValueProvider* pProvider,
                                int nContext) const {
  if (!pEngine || !pProvider) return CZELImageEffect::Default;
  for (int i = 0; i < GetCount(); ++i) {
    bool result = false;
    // A condition that fails to evaluate counts as false, and the search moves on.
    if (CZELConditionEngine::Evaluate(m_effects[i]->m_condition, &result, pProvider, nContext) && result)
      return m_effects[i]->m_nEffect;
  }
  return CZELImageEffect::Default;
}
