// The three tree-wide lists that decide an item's picture and how it is
// drawn: CZELTreeImages (property Images: name -> loaded image),
// CZELTreeImageBehaviors (ImageConditions: an image name by condition, for
// items naming none) and CZELTreeImageEffects (ImageEffects: a drawing
// effect by condition). Conditions compile with the Tree's condition engine
// and ask the item for its values. An empty property text leaves a list as
// it was; entries that do not compile or load are left out.
#pragma once

#include <windows.h>

#include "core/values/ZELCondition.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELImage;
class CZELStringBuffer;
class CZELTreeItem;

class CZELTreeImageBehavior {
 public:
  virtual ~CZELTreeImageBehavior() = default;
  CString m_strImage;  // as written, may be empty
  CZELCondition m_condition;
};

class CZELTreeImageBehaviors {
 public:
  CZELTreeImageBehaviors() = default;
  virtual ~CZELTreeImageBehaviors() { RemoveAll(); }
  CZELTreeImageBehaviors(const CZELTreeImageBehaviors&) = delete;
  CZELTreeImageBehaviors& operator=(const CZELTreeImageBehaviors&) = delete;

  // Entries at d, fields (image name, condition) at d - 1. False for an
  // empty text, which keeps the list.
  BOOL Parse(LPCWSTR text, WCHAR d);
  void Write(CZELStringBuffer& out, WCHAR d) const;
  // The name of the first entry whose condition holds; empty when none.
  CString GetImage(CZELTreeItem* item) const;
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_arrEntries.GetSize()); }

 private:
  CArray<CZELTreeImageBehavior*, CZELTreeImageBehavior*> m_arrEntries;
};

class CZELTreeImageEffect {
 public:
  enum Kind { kDefault = 0, kSaturate = 1, kGrayscale = 2, kLevitate = 3, kFaded = 4 };
  virtual ~CZELTreeImageEffect() = default;

  // By the first character: S, G, L, F (either case); anything else Default.
  static int KindFromName(LPCWSTR name);
  // "Default" for a kind outside 1 to 4.
  static LPCWSTR KindName(int kind);

  int m_nKind = kDefault;
  CZELCondition m_condition;
};

class CZELTreeImageEffects {
 public:
  CZELTreeImageEffects() = default;
  virtual ~CZELTreeImageEffects() { RemoveAll(); }
  CZELTreeImageEffects(const CZELTreeImageEffects&) = delete;
  CZELTreeImageEffects& operator=(const CZELTreeImageEffects&) = delete;

  // Entries at d, fields (effect name, condition) at d - 1.
  BOOL Parse(LPCWSTR text, WCHAR d);
  void Write(CZELStringBuffer& out, WCHAR d) const;
  // The kind of the first entry whose condition holds; Default when none.
  int GetEffect(CZELTreeItem* item) const;
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_arrEntries.GetSize()); }

  // Draws an item's image in rect with the effect kind; a disabled item's
  // Default is the shadow-coloured silhouette.
  static void DrawImage(CDC* pDC, CZELImage& image, const RECT& rect, int kind, BOOL bEnabled);

 private:
  CArray<CZELTreeImageEffect*, CZELTreeImageEffect*> m_arrEntries;
};

class CZELTreeImages {
 public:
  CZELTreeImages() = default;
  virtual ~CZELTreeImages() { RemoveAll(); }
  CZELTreeImages(const CZELTreeImages&) = delete;
  CZELTreeImages& operator=(const CZELTreeImages&) = delete;

  // Entries at d, fields (name, image reference, optional transparent
  // colour) at d - 1. A later name equal but for case replaces the earlier
  // image; images that fail to load are left out.
  BOOL Parse(LPCWSTR text, WCHAR d);
  // In the order the names first appeared.
  void Write(CZELStringBuffer& out, WCHAR d) const;
  // Any case; null when absent.
  CZELImage* Lookup(LPCWSTR name) const;
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_arrKeys.GetSize()); }

  static CString NormalizeName(LPCWSTR name);

 private:
  CMap<CString, LPCWSTR, CZELImage*, CZELImage*> m_map;
  CStringArray m_arrKeys;  // the map's keys, first appearance first
};
