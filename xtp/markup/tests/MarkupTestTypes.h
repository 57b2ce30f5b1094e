// Markup classes of the tests' own, registered like the library's: a text
// element with an inherited property, a panel of children that does not
// derive from it, and an element whose "style" layer answers after its own
// store. One test program includes this once.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupCollection.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupProperties.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupBuildTesting.h"

// Every OnPropertyChanged the test classes hear, in order.
struct ChangeSeen {
  CXTPMarkupObject* pObject;
  CXTPMarkupDependencyProperty* pProperty;
  CXTPMarkupObject* pOld;
  CXTPMarkupObject* pNew;
};
inline std::vector<ChangeSeen>& ChangesSeen() {
  static std::vector<ChangeSeen> changes;
  return changes;
}

// Children in a collection, as layout panels hold them.
class CTestPanel : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CTestPanel)

 public:
  CTestPanel() : m_pChildren(new CXTPMarkupCollection()) { m_pChildren->SetLogicalParent(this); }
  ~CTestPanel() override { m_pChildren->Release(); }

  // Takes the child; returns it borrowed.
  template <class T>
  T* Add(T* pChild) {
    m_pChildren->Add(pChild);
    return pChild;
  }
  int GetLogicalChildCount() const override { return m_pChildren->GetCount(); }
  CXTPMarkupObject* GetLogicalChild(int nIndex) const override { return m_pChildren->GetItem(nIndex); }
  void OnPropertyChanged(CXTPMarkupDependencyProperty* p, CXTPMarkupObject* pOld,
                         CXTPMarkupObject* pNew) override {
    ChangesSeen().push_back({this, p, pOld, pNew});
    CXTPMarkupObject::OnPropertyChanged(p, pOld, pNew);
  }

  // A brush of the panel's own (not inherited).
  static CXTPMarkupDependencyProperty* m_pBackgroundProperty;

 private:
  CXTPMarkupCollection* m_pChildren;
};

// Owner of the inherited FontLevel (default 7) and of Width (no default).
class CTestText : public CTestPanel {
  DECLARE_MARKUPCLASS(CTestText)

 public:
  static CXTPMarkupDependencyProperty* m_pFontLevelProperty;
  static CXTPMarkupDependencyProperty* m_pWidthProperty;
};

// Derives from the owner; declares a property its base does not have.
class CTestRun : public CTestText {
  DECLARE_MARKUPCLASS(CTestRun)

 public:
  static CXTPMarkupDependencyProperty* m_pRunOnlyProperty;
};

// Its own store first, then a second store standing for a style.
class CTestStyled : public CTestPanel {
  DECLARE_MARKUPCLASS(CTestStyled)

 public:
  CTestStyled() : m_pStyleValues(new CXTPMarkupProperties(nullptr)) {}
  ~CTestStyled() override { m_pStyleValues->Release(); }

  void SetStyleValue(CXTPMarkupDependencyProperty* p, CXTPMarkupObject* pValue) {
    m_pStyleValues->Set(p->GetStoreIndex(), pValue);
  }
  CXTPMarkupObject* GetLocalValue(CXTPMarkupDependencyProperty* p) const override {
    if (CXTPMarkupObject* pValue = CXTPMarkupObject::GetLocalValue(p)) return pValue;
    return m_pStyleValues->Get(p->GetStoreIndex());
  }

 private:
  CXTPMarkupProperties* m_pStyleValues;
};

IMPLEMENT_MARKUPCLASS(L"TestPanel", CTestPanel, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS(L"TestText", CTestText, CTestPanel)
IMPLEMENT_MARKUPCLASS(L"TestRun", CTestRun, CTestText)
IMPLEMENT_MARKUPCLASS(L"TestStyled", CTestStyled, CTestPanel)

CXTPMarkupDependencyProperty* CTestPanel::m_pBackgroundProperty = nullptr;
CXTPMarkupDependencyProperty* CTestText::m_pFontLevelProperty = nullptr;
CXTPMarkupDependencyProperty* CTestText::m_pWidthProperty = nullptr;
CXTPMarkupDependencyProperty* CTestRun::m_pRunOnlyProperty = nullptr;

void CTestPanel::RegisterMarkupClass() {
  m_pBackgroundProperty = CXTPMarkupDependencyProperty::Register(
      L"Background", MARKUP_TYPE(CXTPMarkupBrush), MARKUP_TYPE(CTestPanel));
}
void CTestText::RegisterMarkupClass() {
  m_pFontLevelProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"FontLevel", MARKUP_TYPE(CXTPMarkupInt), MARKUP_TYPE(CTestText),
      new CXTPMarkupPropertyMetadata(new CXTPMarkupInt(7),
                                     CXTPMarkupPropertyMetadata::MetadataInherits));
  m_pWidthProperty = CXTPMarkupDependencyProperty::Register(
      L"Width", MARKUP_TYPE(CXTPMarkupInt), MARKUP_TYPE(CTestText),
      new CXTPMarkupPropertyMetadata(nullptr, CXTPMarkupPropertyMetadata::MetadataAffectsMeasure));
}
void CTestRun::RegisterMarkupClass() {
  m_pRunOnlyProperty = CXTPMarkupDependencyProperty::Register(
      L"RunOnly", MARKUP_TYPE(CXTPMarkupInt), MARKUP_TYPE(CTestRun));
}
void CTestStyled::RegisterMarkupClass() {}
