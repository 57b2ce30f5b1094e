// Setters, triggers and styles: groups of property values given to elements,
// some of them only while a property has a given value.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupCollection.h"
#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupProperties;
class CXTPMarkupSetterColection;

class CXTPMarkupSetter : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupSetter)

 public:
  CXTPMarkupSetter();
  // Takes the value; the property gains a reference.
  CXTPMarkupSetter(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pValue);

  // Null until resolved.
  CXTPMarkupDependencyProperty* GetSetterProperty() const;
  CXTPMarkupObject* GetSetterValue() const { return GetValue(m_pValueProperty); }

  static CXTPMarkupDependencyProperty* m_pPropertyProperty;
  static CXTPMarkupDependencyProperty* m_pValueProperty;
};

class CXTPMarkupSetterColection : public CXTPMarkupCollection {
  DECLARE_MARKUPCLASS(CXTPMarkupSetterColection)

 public:
  CXTPMarkupSetterColection();
  CXTPMarkupSetter* GetSetter(int nIndex) const {
    return static_cast<CXTPMarkupSetter*>(GetItem(nIndex));
  }
};

class CXTPMarkupTrigger : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupTrigger)

 public:
  CXTPMarkupTrigger();
  // Takes the value; the property gains a reference.
  CXTPMarkupTrigger(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pValue);

  CXTPMarkupDependencyProperty* GetTriggerProperty() const;
  CXTPMarkupObject* GetTriggerValue() const;
  // Borrowed, or null.
  CXTPMarkupSetterColection* GetSetters() const;
  // Takes the setter; the collection is made on first use.
  void AddSetter(CXTPMarkupSetter* pSetter);

  static CXTPMarkupDependencyProperty* m_pPropertyProperty;
  static CXTPMarkupDependencyProperty* m_pValueProperty;
  static CXTPMarkupDependencyProperty* m_pSettersProperty;
};

class CXTPMarkupTriggerCollection : public CXTPMarkupCollection {
  DECLARE_MARKUPCLASS(CXTPMarkupTriggerCollection)

 public:
  explicit CXTPMarkupTriggerCollection(BOOL bLogicalParent = TRUE);
  CXTPMarkupTrigger* GetTrigger(int nIndex) const {
    return static_cast<CXTPMarkupTrigger*>(GetItem(nIndex));
  }
};

class CXTPMarkupStyle : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupStyle)

 public:
  CXTPMarkupStyle();
  ~CXTPMarkupStyle() override;

  // Setters only; each is resolved as it arrives.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  BOOL HasContent() const override;
  // Triggers and their setters are resolved before they are stored.
  void SetPropertyFromMarkup(CXTPMarkupBuilder* pBuilder, CXTPMarkupDependencyProperty* pProperty,
                             CXTPMarkupObject* pValue) override;

  // Replaces a property name with the property and converts the value, for
  // a setter or a trigger.
  void ResolveSetter(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pSetter);
  // Merges BasedOn and the setters into the resolved values, once.
  void Seal();
  BOOL IsSealed() const { return m_bSealed; }

  // Takes the setter (code-side styles, already resolved).
  void AddSetter(CXTPMarkupSetter* pSetter);
  CXTPMarkupSetterColection* GetSetters() const { return m_pSetters; }
  // Borrowed, or null until sealed.
  CXTPMarkupObject* GetStyleValue(CXTPMarkupDependencyProperty* pProperty) const;
  CXTPMarkupStyle* GetBasedOn() const;
  CXTPMarkupTriggerCollection* GetTriggers() const;

  static CXTPMarkupDependencyProperty* m_pTargetTypeProperty;
  static CXTPMarkupDependencyProperty* m_pBasedOnProperty;
  static CXTPMarkupDependencyProperty* m_pTriggersProperty;

 private:
  CXTPMarkupSetterColection* m_pSetters;
  CXTPMarkupProperties* m_pResolved = nullptr;
  BOOL m_bSealed = FALSE;
};
