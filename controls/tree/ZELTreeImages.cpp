/*
 * Turns delimited property texts into three owning lists and answers from them which picture an
 * item gets and how it is painted. Parse splits the text twice, entries at d and fields at the
 * character just below it, and Write joins them the same way, so both must be given the same d.
 * The two conditional lists are searched in order and the first condition that holds wins, while
 * the image list is looked up by upper-cased name. The lists hold raw pointers that their
 * RemoveAll deletes, and a Parse of a non-empty text starts with RemoveAll, so pointers taken
 * earlier from Lookup die with it.
 */
#include "controls/tree/ZELTreeImages.h"

#include "controls/tree/ZELTreeItem.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"

namespace {

bool IsEmptyText(LPCWSTR text) { return text == nullptr || *text == L'\0'; }

// True when the condition holds for the item; a failed evaluation does not.
bool Holds(const CZELCondition& condition, CZELTreeItem* item) {
  bool result = false;
  return CZELConditionEngine::Evaluate(condition, &result, item, 0) && result;
}

// The delimiter goes before every entry but the first, so the text never ends in one. With d = ';'
// the field separator is ':', and two entries come out as name1:condition1;name2:condition2.
void WriteEntry(CZELStringBuffer& out, bool first, WCHAR d, LPCWSTR name,
                const CZELCondition& condition) {
  if (!first) out.WriteWChar(d);
  out.WriteString(name);
  out.WriteWChar(static_cast<WCHAR>(d - 1));
  out.WriteString(condition.GetText());
}

}  // namespace

// --- Behaviours -------------------------------------------------------------

BOOL CZELTreeImageBehaviors::Parse(LPCWSTR text, WCHAR d) {
  // Returns before RemoveAll, so an empty text cannot wipe the list; emptying it takes a direct
  // call of RemoveAll.
  if (IsEmptyText(text)) return FALSE;
  RemoveAll();
  CStringArgs entries(text, d);
  for (int i = 0; i < entries.GetCount(); ++i) {
    CStringArgs fields(entries.GetAt(i), static_cast<WCHAR>(d - 1));
    auto* entry = new CZELTreeImageBehavior;
    entry->m_strImage = fields.GetAt(0);
    // The list owns an entry only once it is added, so one whose condition does not compile is
    // deleted here.
    if (CZELTreeItem::GetConditionEngine().Parse(fields.GetAt(1), entry->m_condition))
      m_arrEntries.Add(entry);
    else
      delete entry;
  }
  // TRUE means that the text replaced the list, not that every entry was accepted; the list may
  // now be empty.
  return TRUE;
}

void CZELTreeImageBehaviors::Write(CZELStringBuffer& out, WCHAR d) const {
  for (INT_PTR i = 0; i < m_arrEntries.GetSize(); ++i)
    WriteEntry(out, i == 0, d, m_arrEntries[i]->m_strImage, m_arrEntries[i]->m_condition);
}

CString CZELTreeImageBehaviors::GetImage(CZELTreeItem* item) const {
  if (item == nullptr) return CString();
  // Order is priority: an entry hides later ones that hold too, even when its own image name is
  // empty.
  for (INT_PTR i = 0; i < m_arrEntries.GetSize(); ++i)
    if (Holds(m_arrEntries[i]->m_condition, item)) return m_arrEntries[i]->m_strImage;
  return CString();
}

void CZELTreeImageBehaviors::RemoveAll() {
  for (INT_PTR i = 0; i < m_arrEntries.GetSize(); ++i) delete m_arrEntries[i];
  m_arrEntries.RemoveAll();
}

// --- Effects ------------------------------------------------------------------

int CZELTreeImageEffect::KindFromName(LPCWSTR name) {
  // A null name is read as an empty one and gives Default. Only the first letter counts, so "gray"
  // and "G" both give Grayscale.
  switch (name ? *name : L'\0') {
    case L'S':
    case L's':
      return kSaturate;
    case L'G':
    case L'g':
      return kGrayscale;
    case L'L':
    case L'l':
      return kLevitate;
    case L'F':
    case L'f':
      return kFaded;
    default:
      return kDefault;
  }
}

// Each name starts with the letter KindFromName looks for, so a written kind reads back as itself;
// a new kind needs an unused first letter.
LPCWSTR CZELTreeImageEffect::KindName(int kind) {
  switch (kind) {
    case kSaturate:
      return L"Saturate";
    case kGrayscale:
      return L"Grayscale";
    case kLevitate:
      return L"Levitate";
    case kFaded:
      return L"Faded";
    default:
      return L"Default";
  }
}

BOOL CZELTreeImageEffects::Parse(LPCWSTR text, WCHAR d) {
  if (IsEmptyText(text)) return FALSE;
  RemoveAll();
  CStringArgs entries(text, d);
  for (int i = 0; i < entries.GetCount(); ++i) {
    CStringArgs fields(entries.GetAt(i), static_cast<WCHAR>(d - 1));
    auto* entry = new CZELTreeImageEffect;
    entry->m_nKind = CZELTreeImageEffect::KindFromName(fields.GetAt(0));
    if (CZELTreeItem::GetConditionEngine().Parse(fields.GetAt(1), entry->m_condition))
      m_arrEntries.Add(entry);
    else
      delete entry;
  }
  return TRUE;
}

// Writes the full kind name whatever was parsed: an entry given as "s" comes back as "Saturate".
void CZELTreeImageEffects::Write(CZELStringBuffer& out, WCHAR d) const {
  for (INT_PTR i = 0; i < m_arrEntries.GetSize(); ++i)
    WriteEntry(out, i == 0, d, CZELTreeImageEffect::KindName(m_arrEntries[i]->m_nKind),
               m_arrEntries[i]->m_condition);
}

int CZELTreeImageEffects::GetEffect(CZELTreeItem* item) const {
  if (item == nullptr) return CZELTreeImageEffect::kDefault;
  for (INT_PTR i = 0; i < m_arrEntries.GetSize(); ++i)
    if (Holds(m_arrEntries[i]->m_condition, item)) return m_arrEntries[i]->m_nKind;
  return CZELTreeImageEffect::kDefault;
}

void CZELTreeImageEffects::RemoveAll() {
  for (INT_PTR i = 0; i < m_arrEntries.GetSize(); ++i) delete m_arrEntries[i];
  m_arrEntries.RemoveAll();
}

// Only the Default kind looks at bEnabled; the four named effects draw an enabled and a disabled
// item alike.
void CZELTreeImageEffects::DrawImage(CDC* pDC, CZELImage& image, const RECT& rect, int kind,
                                     BOOL bEnabled) {
  switch (kind) {
    case CZELTreeImageEffect::kSaturate:
      image.DrawSaturate(0, pDC, &rect);
      break;
    case CZELTreeImageEffect::kGrayscale:
      image.DrawGrayscale(0, pDC, &rect);
      break;
    case CZELTreeImageEffect::kLevitate: {
      // Works on a copy, as rect is const. The image moves up and left by one: 10,10,26,26 becomes
      // 9,9,25,25.
      CRect raised(rect);
      raised.OffsetRect(-1, -1);
      image.DrawLevitate(0, pDC, ::GetSysColor(COLOR_GRAYTEXT), &raised, 2, 2);
      break;
    }
    case CZELTreeImageEffect::kFaded:
      image.DrawWatermark(0, pDC, &rect);
      break;
    default:
      if (bEnabled)
        image.Draw(0, pDC, &rect);
      else
        image.DrawDisabled(0, pDC, 3, ::GetSysColor(COLOR_BTNSHADOW), &rect);
      break;
  }
}

// --- Named images ---------------------------------------------------------------

CString CZELTreeImages::NormalizeName(LPCWSTR name) {
  // Parse and Lookup both build their keys here, which is what makes names match in any case; a
  // null name becomes the empty key.
  CString key(name ? name : L"");
  key.MakeUpper();
  return key;
}

BOOL CZELTreeImages::Parse(LPCWSTR text, WCHAR d) {
  if (IsEmptyText(text)) return FALSE;
  RemoveAll();
  CStringArgs entries(text, d);
  for (int i = 0; i < entries.GetCount(); ++i) {
    CStringArgs fields(entries.GetAt(i), static_cast<WCHAR>(d - 1));
    const CString name = fields.GetAt(0);
    if (name.IsEmpty()) continue;
    const CString key = NormalizeName(name);
    auto* image = new CZELImage;
    // Loads before the map is touched, so a repeated name whose image fails to load leaves the
    // earlier image in place.
    if (!image->Load(fields.GetAt(1))) {
      delete image;
      continue;
    }
    const CString transparent = fields.GetAt(2);
    if (!transparent.IsEmpty()) image->SetTransparentColor(transparent);
    CZELImage* previous = nullptr;
    // A repeated name frees the old image and keeps its place in m_arrKeys; only a new name adds a
    // key. So each key stands in the array once and has one image in the map, which Write and
    // RemoveAll rely on.
    if (m_map.Lookup(key, previous))
      delete previous;
    else
      m_arrKeys.Add(key);
    m_map.SetAt(key, image);
  }
  return TRUE;
}

// Writes the upper-cased key, so "Home" comes back as "HOME". The third field is written even when
// the colour is empty.
void CZELTreeImages::Write(CZELStringBuffer& out, WCHAR d) const {
  const WCHAR sub = static_cast<WCHAR>(d - 1);
  for (INT_PTR i = 0; i < m_arrKeys.GetSize(); ++i) {
    CZELImage* image = nullptr;
    m_map.Lookup(m_arrKeys[i], image);
    if (i > 0) out.WriteWChar(d);
    out.WriteString(m_arrKeys[i]);
    out.WriteWChar(sub);
    out.WriteString(image->GetSource());
    out.WriteWChar(sub);
    out.WriteString(image->GetTransparentColor());
  }
}

// The list keeps ownership of the image returned; the caller must not delete it.
CZELImage* CZELTreeImages::Lookup(LPCWSTR name) const {
  CZELImage* image = nullptr;
  return m_map.Lookup(NormalizeName(name), image) ? image : nullptr;
}

void CZELTreeImages::RemoveAll() {
  // The map does not delete what its pointers refer to, so the images go first, found through the
  // keys, and then both containers are emptied.
  for (INT_PTR i = 0; i < m_arrKeys.GetSize(); ++i) {
    CZELImage* image = nullptr;
    if (m_map.Lookup(m_arrKeys[i], image)) delete image;
  }
  m_map.RemoveAll();
  m_arrKeys.RemoveAll();
}
