// The object model: effective values and their precedence, change
// notification and its spread down the tree, names, the type and property
// registries, reference counts, collections and the builder's conversion.
#include <gtest/gtest.h>

#include <string>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupDoubleCollection.h"
#include "xtp/markup/XTPMarkupPoint.h"
#include "xtp/markup/XTPMarkupResourceDictionary.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/tests/MarkupTestTypes.h"

namespace {

// Reads the effective value as a number. -1 stands for no value or one that is not an integer, so
// tests should not store -1 themselves.
int IntValue(CXTPMarkupObject* pObject, CXTPMarkupDependencyProperty* p) {
  CXTPMarkupInt* pValue = MarkupDynamicCast<CXTPMarkupInt>(pObject->GetValue(p));
  return pValue ? static_cast<int>(*pValue) : -1;
}

// The message of a builder error raised by the call, or "" when none was.
template <class F>
std::wstring BuilderError(F call) {
  // Runs the call and turns a builder error into its text for comparison. Exceptions of other
  // types pass through and fail the test.
  try {
    call();
  } catch (CXTPMarkupBuilderException* e) {
    // The exception is caught by pointer and has to be deleted here, so the message is copied out
    // first.
    std::wstring message = e->GetMessage();
    e->Delete();
    return message;
  }
  return L"";
}

TEST(MarkupObject, EffectiveValueIsLocalThenStyleThenInheritedThenDefault) {
  CTestPanel* pRoot = new CTestPanel();
  CTestStyled* pStyled = pRoot->Add(new CTestStyled());
  CTestText* pText = pStyled->Add(new CTestText());
  CXTPMarkupDependencyProperty* p = CTestText::m_pFontLevelProperty;

  EXPECT_EQ(IntValue(pText, p), 7) << "default";
  // From here on each step adds a stronger source and leaves the weaker ones in place. A wrong
  // order of lookup would show up as an older number.
  pRoot->SetValue(p, new CXTPMarkupInt(1));
  EXPECT_EQ(IntValue(pText, p), 1) << "inherited from the root";
  pStyled->SetStyleValue(p, new CXTPMarkupInt(2));
  EXPECT_EQ(IntValue(pStyled, p), 2) << "style value over the inherited one";
  // The text has neither a local nor a style value, so it asks its parent. The parent answers with
  // its style value 2 before the root's 1 is reached.
  EXPECT_EQ(IntValue(pText, p), 2) << "ancestors are asked in the same order";
  pStyled->SetValue(p, new CXTPMarkupInt(3));
  EXPECT_EQ(IntValue(pStyled, p), 3) << "local over style";
  pText->SetValue(p, new CXTPMarkupInt(4));
  EXPECT_EQ(IntValue(pText, p), 4);
  pText->SetValue(p, nullptr);
  // The answer is the parent's local 3, not the default 7: removing a value reopens the whole
  // lookup.
  EXPECT_EQ(IntValue(pText, p), 3) << "null removes the local value";

  // A property without MetadataInherits is not looked up the tree.
  pRoot->SetValue(CTestText::m_pWidthProperty, new CXTPMarkupInt(50));
  // The result is null and not some default, because this property has none.
  EXPECT_EQ(pText->GetValue(CTestText::m_pWidthProperty), nullptr);
  // The parents own their children, so releasing the root ends the whole tree.
  pRoot->Release();
}

TEST(MarkupObject, BrushAsksItsElementForInheritedValues) {
  CTestText* pRoot = new CTestText();
  CTestPanel* pElement = pRoot->Add(new CTestPanel());
  pRoot->SetValue(CTestText::m_pFontLevelProperty, new CXTPMarkupInt(12));
  CXTPMarkupSolidColorBrush* pBrush = new CXTPMarkupSolidColorBrush(RGB(1, 2, 3));
  // SetValue takes over one reference. This extra one keeps the brush alive for the checks after
  // the element has dropped it.
  pBrush->AddRef();
  pElement->SetValue(CTestPanel::m_pBackgroundProperty, pBrush);

  // A brush is a value and not a child in the tree. Being stored in a property gives it the
  // element as logical parent, and its lookups climb through that link.
  EXPECT_EQ(pBrush->GetLogicalParent(), pElement);
  EXPECT_EQ(IntValue(pBrush, CTestText::m_pFontLevelProperty), 12);
  pElement->SetValue(CTestText::m_pFontLevelProperty, new CXTPMarkupInt(13));
  // The element's own 13 now comes before the root's 12. The brush keeps no copy; it asks again on
  // each read.
  EXPECT_EQ(IntValue(pBrush, CTestText::m_pFontLevelProperty), 13);

  pElement->SetValue(CTestPanel::m_pBackgroundProperty, nullptr);
  EXPECT_EQ(pBrush->GetLogicalParent(), nullptr);
  // With the parent link gone nothing is left to ask, so the default 7 comes back.
  EXPECT_EQ(IntValue(pBrush, CTestText::m_pFontLevelProperty), 7);
  EXPECT_EQ(pBrush->GetRefCount(), 1u);
  pBrush->Release();
  pRoot->Release();
}

TEST(MarkupObject, ChangeIsAnnouncedEvenForTheSameValue) {
  CTestText* pText = new CTestText();
  CXTPMarkupInt* pValue = new CXTPMarkupInt(5);
  pValue->AddRef();
  pText->SetValue(CTestText::m_pWidthProperty, pValue);
  // The list of changes is shared by the tests of this file, so it is emptied right before the
  // step under test.
  ChangesSeen().clear();
  // The second SetValue takes over a reference just as the first did, so it is paid for here. The
  // count goes 1, 2, stays 2 as the store takes one, rises to 3 here and falls to 2 when the store
  // lets go of the old value, which is the same object.
  pValue->AddRef();
  pText->SetValue(CTestText::m_pWidthProperty, pValue);
  ASSERT_EQ(ChangesSeen().size(), 1u);
  EXPECT_EQ(ChangesSeen()[0].pOld, pValue);
  EXPECT_EQ(ChangesSeen()[0].pNew, pValue);
  EXPECT_EQ(pValue->GetRefCount(), 2u) << "the store holds one reference, the test one";
  pText->Release();
  EXPECT_EQ(pValue->GetRefCount(), 1u);
  pValue->Release();
}

TEST(MarkupObject, NullOnAnObjectWithoutStore) {
  // The object is new and has had no value set, so the null below removes nothing.
  CTestText* pText = new CTestText();
  ChangesSeen().clear();
  pText->SetValue(CTestText::m_pFontLevelProperty, nullptr);
  ASSERT_EQ(ChangesSeen().size(), 1u) << "the default is both old and new value";
  // The default belongs to the property's metadata and is shared, so the record can be compared
  // with it by pointer.
  CXTPMarkupObject* pDefault = CTestText::m_pFontLevelProperty->GetMetadata()->m_pDefaultValue;
  EXPECT_EQ(ChangesSeen()[0].pOld, pDefault);
  EXPECT_EQ(ChangesSeen()[0].pNew, pDefault);
  ChangesSeen().clear();
  // The two properties differ in their default: this one goes from null to null, and no change is
  // recorded.
  pText->SetValue(CTestText::m_pWidthProperty, nullptr);
  EXPECT_TRUE(ChangesSeen().empty()) << "no default: nothing to announce";
  pText->Release();
}

TEST(MarkupObject, ValueOfTheWrongTypeIsDroppedSilently) {
  CTestText* pText = new CTestText();
  pText->SetValue(CTestText::m_pWidthProperty, new CXTPMarkupInt(3));
  ChangesSeen().clear();
  CXTPMarkupString* pWrong = CXTPMarkupString::CreateValue(L"wide", -1);
  // With this reference the count is 2. A refused value must still be consumed by SetValue, which
  // leaves the test's 1.
  pWrong->AddRef();
  pText->SetValue(CTestText::m_pWidthProperty, pWrong);
  EXPECT_TRUE(ChangesSeen().empty());
  EXPECT_EQ(IntValue(pText, CTestText::m_pWidthProperty), 3);
  EXPECT_EQ(pWrong->GetRefCount(), 1u) << "the value given is released";
  // No parent is left behind either, so a refused value can be used elsewhere.
  EXPECT_EQ(pWrong->GetLogicalParent(), nullptr);
  pWrong->Release();
  // A derived value type is accepted.
  CTestPanel* pPanel = new CTestPanel();
  // The property takes any brush; the gradient brush passes because its type derives from the
  // brush type.
  pPanel->SetValue(CTestPanel::m_pBackgroundProperty, new CXTPMarkupLinearGradientBrush());
  EXPECT_NE(pPanel->GetValue(CTestPanel::m_pBackgroundProperty), nullptr);
  pPanel->Release();
  pText->Release();
}

TEST(MarkupObject, InheritedChangeReachesDescendantsOfTheOwnerType) {
  // root (text) > [run with own value, panel > [text], text]
  CTestText* pRoot = new CTestText();
  CTestRun* pRun = pRoot->Add(new CTestRun());
  CTestPanel* pPanel = pRoot->Add(new CTestPanel());
  CTestText* pUnderPanel = pPanel->Add(new CTestText());
  CTestText* pLast = pRoot->Add(new CTestText());
  // The run's own 9 hides the root's value, yet the run is told all the same. The spread goes by
  // the type of the object and does not check whether its effective value changed.
  pRun->SetValue(CTestText::m_pFontLevelProperty, new CXTPMarkupInt(9));

  ChangesSeen().clear();
  pRoot->SetValue(CTestText::m_pFontLevelProperty, new CXTPMarkupInt(2));
  std::vector<CXTPMarkupObject*> told;
  // Each record carries the root's change, from the default 7 to 2. That holds for the run too,
  // although its own effective value is 9 before and after.
  for (const ChangeSeen& c : ChangesSeen()) {
    told.push_back(c.pObject);
    EXPECT_EQ(c.pProperty, CTestText::m_pFontLevelProperty);
    EXPECT_EQ(static_cast<int>(*static_cast<CXTPMarkupInt*>(c.pOld)), 7);
    EXPECT_EQ(static_cast<int>(*static_cast<CXTPMarkupInt*>(c.pNew)), 2);
  }
  // The order is parent before children and children by index. The panel is not a CTestText and
  // gets no record, but the walk goes on through it to the text below.
  std::vector<CXTPMarkupObject*> expected = {pRoot, pRun, pUnderPanel, pLast};
  EXPECT_EQ(told, expected) << "the panel is passed through, not told";

  // A property that does not inherit is told to the object alone.
  ChangesSeen().clear();
  pRoot->SetValue(CTestText::m_pWidthProperty, new CXTPMarkupInt(1));
  EXPECT_EQ(ChangesSeen().size(), 1u);
  pRoot->Release();
}

TEST(MarkupObject, ChangeCallbackGetsTheRecord) {
  // The callback is a lambda without captures, so what it sees has to go into statics.
  static CXTPMarkupPropertyChangeRecord s_record;
  static CXTPMarkupObject* s_pObject;
  static int s_nCalls;
  // A static keeps its value if the test runs again in the same process, so the count starts over
  // here.
  s_nCalls = 0;
  CXTPMarkupDependencyProperty* p = CXTPMarkupDependencyProperty::Register(
      L"CallbackTest", MARKUP_TYPE(CXTPMarkupInt), MARKUP_TYPE(CTestStyled),
      new CXTPMarkupPropertyMetadata(nullptr, [](CXTPMarkupObject* o, CXTPMarkupPropertyChangeRecord* r) {
        s_pObject = o;
        // The record is copied because the pointer belongs to the call. The test compares the
        // values it names while the object still holds the new one.
        s_record = *r;
        ++s_nCalls;
      }));
  // Registered after the fixed set: objects made now have room for it.
  CTestStyled* pObject = new CTestStyled();
  CXTPMarkupInt* pValue = new CXTPMarkupInt(4);
  pObject->SetValue(p, pValue);
  EXPECT_EQ(s_nCalls, 1);
  EXPECT_EQ(s_pObject, pObject);
  EXPECT_EQ(s_record.m_pProperty, p);
  // The metadata was given no default, so there is no old value on the first set.
  EXPECT_EQ(s_record.m_pOldValue, nullptr);
  EXPECT_EQ(s_record.m_pNewValue, pValue);
  pObject->Release();
}

TEST(MarkupObject, FindNameSelfFirstThenDepthFirst) {
  CTestPanel* pRoot = new CTestPanel();
  CTestPanel* pFirst = pRoot->Add(new CTestPanel());
  CTestPanel* pDeep = pFirst->Add(new CTestPanel());
  CTestPanel* pSecond = pRoot->Add(new CTestPanel());
  // Two objects get the same name. The second is nearer to the root, but the first lies in an
  // earlier branch, and the search finishes a branch before it moves on.
  pDeep->SetValue(CXTPMarkupObject::m_pNameProperty, CXTPMarkupString::CreateValue(L"x"));
  pSecond->SetValue(CXTPMarkupObject::m_pNameProperty, CXTPMarkupString::CreateValue(L"x"));
  EXPECT_EQ(pRoot->FindName(L"x"), pDeep) << "depth first, in index order";
  EXPECT_EQ(pRoot->FindName(L"X"), nullptr) << "names are case-sensitive";
  EXPECT_EQ(pRoot->FindName(L""), nullptr) << "no Name never matches";
  pRoot->SetValue(CXTPMarkupObject::m_pNameProperty, CXTPMarkupString::CreateValue(L"x"));
  EXPECT_EQ(pRoot->FindName(L"x"), pRoot);
  // The search starts at the object asked and goes down, so the root's new name is not seen from
  // here.
  EXPECT_EQ(pFirst->FindName(L"x"), pDeep);
  pRoot->Release();
}

TEST(MarkupRegistry, PropertyLookups) {
  using P = CXTPMarkupDependencyProperty;
  // A null pExpected means the lookup must fail. The rows cover the prefixed names, properties of
  // a base type (a run finds FontLevel, but a text does not find RunOnly), wrong case in name or
  // prefix, and a missing type.
  struct Row {
    CXTPMarkupType* pType;
    LPCWSTR lpszName;
    P* pExpected;
  } rows[] = {
      {MARKUP_TYPE(CXTPMarkupObject), L"Name", CXTPMarkupObject::m_pNameProperty},
      {MARKUP_TYPE(CXTPMarkupObject), L"x:Name", CXTPMarkupObject::m_pNameProperty},
      {MARKUP_TYPE(CXTPMarkupObject), L"x:Key", CXTPMarkupObject::m_pKeyProperty},
      {MARKUP_TYPE(CTestRun), L"x:Name", CXTPMarkupObject::m_pNameProperty},
      {MARKUP_TYPE(CTestRun), L"FontLevel", CTestText::m_pFontLevelProperty},
      {MARKUP_TYPE(CTestRun), L"Background", CTestPanel::m_pBackgroundProperty},
      {MARKUP_TYPE(CTestRun), L"RunOnly", CTestRun::m_pRunOnlyProperty},
      {MARKUP_TYPE(CTestText), L"RunOnly", nullptr},
      {MARKUP_TYPE(CTestText), L"fontLevel", nullptr},
      {MARKUP_TYPE(CTestText), L"X:Name", nullptr},
      {MARKUP_TYPE(CTestText), L"", nullptr},
      {nullptr, L"Name", nullptr},
      {MARKUP_TYPE(CXTPMarkupSolidColorBrush), L"Color", CXTPMarkupSolidColorBrush::m_pColorProperty},
      {MARKUP_TYPE(CXTPMarkupGradientStop), L"Color", CXTPMarkupGradientStop::m_pColorProperty},
      {MARKUP_TYPE(CXTPMarkupLinearGradientBrush), L"Color", nullptr},
  };
  for (const Row& row : rows)
    EXPECT_EQ(P::FindProperty(row.pType, row.lpszName), row.pExpected) << std::wstring(row.lpszName).size();
  // Both types have a property called Color. These are two separate properties, so a name
  // identifies a property only together with its type.
  EXPECT_NE(CXTPMarkupSolidColorBrush::m_pColorProperty, CXTPMarkupGradientStop::m_pColorProperty);
  EXPECT_TRUE(CTestText::m_pFontLevelProperty->IsAttached());
  EXPECT_FALSE(CTestText::m_pWidthProperty->IsAttached());
  EXPECT_EQ(CTestText::m_pWidthProperty->GetFlags(), 4u);
}

TEST(MarkupRegistry, AddOwnerSharesTheSameProperty) {
  CXTPMarkupDependencyProperty* p = CTestRun::m_pRunOnlyProperty;
  // The test compares against the count found here, so it does not depend on how many references
  // the registry already holds.
  DWORD nRefs = p->GetRefCount();
  EXPECT_EQ(CXTPMarkupDependencyProperty::FindProperty(MARKUP_TYPE(CTestStyled), L"RunOnly"), nullptr);
  EXPECT_EQ(p->AddOwner(MARKUP_TYPE(CTestStyled)), p);
  EXPECT_EQ(p->GetRefCount(), nRefs + 1) << "one reference per key";
  EXPECT_EQ(CXTPMarkupDependencyProperty::FindProperty(MARKUP_TYPE(CTestStyled), L"RunOnly"), p);
  // Adding an owner makes the property known under a second type; the first owner stays the owner
  // type.
  EXPECT_EQ(p->GetOwnerType(), MARKUP_TYPE(CTestRun));
  // Values set through either owner are the same slot.
  CTestStyled* pStyled = new CTestStyled();
  // The value is written through the property found under the new owner and read back through the
  // original pointer. Both must lead to the same slot.
  pStyled->SetValue(CXTPMarkupDependencyProperty::FindProperty(MARKUP_TYPE(CTestStyled), L"RunOnly"),
                    new CXTPMarkupInt(8));
  EXPECT_EQ(IntValue(pStyled, p), 8);
  pStyled->Release();
}

TEST(MarkupRegistry, StoreIndexesAreDistinctAndEveryTypeIsRegistered) {
  std::vector<int> indexes;
  for (CXTPMarkupDependencyProperty* p :
       {CXTPMarkupObject::m_pNameProperty, CXTPMarkupObject::m_pKeyProperty,
        CXTPMarkupSolidColorBrush::m_pColorProperty, CXTPMarkupGradientStop::m_pColorProperty,
        CXTPMarkupGradientStop::m_pOffsetProperty, CTestText::m_pFontLevelProperty}) {
    ASSERT_NE(p, nullptr);
    EXPECT_GE(p->GetStoreIndex(), 0);
    EXPECT_LT(p->GetStoreIndex(), CXTPMarkupDependencyProperty::GetPropertyCount());
    // An object keeps its values by this index. Two properties with the same one would overwrite
    // each other, so each index is compared with those seen before it.
    for (int n : indexes) EXPECT_NE(n, p->GetStoreIndex());
    indexes.push_back(p->GetStoreIndex());
  }
  // Walks the linked list of types to its null end, which covers types that no test here names.
  for (CXTPMarkupType* t = CXTPMarkupType::GetFirstType(); t; t = t->GetNextType())
    EXPECT_TRUE(t->IsRegistered()) << std::wstring(t->GetClassName()).size();
}

TEST(MarkupRegistry, ClassTable) {
  // pBase is the direct base, not some ancestor: the gradient stops name the collection, not the
  // object type.
  struct Row {
    LPCWSTR lpszClass;
    LPCWSTR lpszMarkupName;  // null: markup cannot name it
    CXTPMarkupType* pType;
    CXTPMarkupType* pBase;
  } rows[] = {
      {L"CXTPMarkupObject", nullptr, MARKUP_TYPE(CXTPMarkupObject), nullptr},
      {L"CXTPMarkupType", nullptr, MARKUP_TYPE(CXTPMarkupType), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupDependencyProperty", nullptr, MARKUP_TYPE(CXTPMarkupDependencyProperty),
       MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupInt", nullptr, MARKUP_TYPE(CXTPMarkupInt), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupDouble", nullptr, MARKUP_TYPE(CXTPMarkupDouble), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupEnum", nullptr, MARKUP_TYPE(CXTPMarkupEnum), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupBool", nullptr, MARKUP_TYPE(CXTPMarkupBool), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupString", nullptr, MARKUP_TYPE(CXTPMarkupString), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupColor", L"Color", MARKUP_TYPE(CXTPMarkupColor), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupThickness", nullptr, MARKUP_TYPE(CXTPMarkupThickness),
       MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupPoint", nullptr, MARKUP_TYPE(CXTPMarkupPoint), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupDoubleCollection", L"DoubleCollection", MARKUP_TYPE(CXTPMarkupDoubleCollection),
       MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupCollection", nullptr, MARKUP_TYPE(CXTPMarkupCollection),
       MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupGradientStops", nullptr, MARKUP_TYPE(CXTPMarkupGradientStops),
       MARKUP_TYPE(CXTPMarkupCollection)},
      {L"CXTPMarkupColorKey", nullptr, MARKUP_TYPE(CXTPMarkupColorKey), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupBrushKey", nullptr, MARKUP_TYPE(CXTPMarkupBrushKey), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupBrush", nullptr, MARKUP_TYPE(CXTPMarkupBrush), MARKUP_TYPE(CXTPMarkupObject)},
      {L"CXTPMarkupSolidColorBrush", L"SolidColorBrush", MARKUP_TYPE(CXTPMarkupSolidColorBrush),
       MARKUP_TYPE(CXTPMarkupBrush)},
      {L"CXTPMarkupLinearGradientBrush", L"LinearGradientBrush",
       MARKUP_TYPE(CXTPMarkupLinearGradientBrush), MARKUP_TYPE(CXTPMarkupBrush)},
      {L"CXTPMarkupGradientStop", L"GradientStop", MARKUP_TYPE(CXTPMarkupGradientStop),
       MARKUP_TYPE(CXTPMarkupObject)},
      // Dictionaries come only from Resources property elements.
      {L"CXTPMarkupResourceDictionary", nullptr, MARKUP_TYPE(CXTPMarkupResourceDictionary),
       MARKUP_TYPE(CXTPMarkupObject)},
  };
  for (const Row& row : rows) {
    // The class names are plain ASCII, so they are narrowed by copying the characters; the trace
    // then tells which row failed.
    SCOPED_TRACE(testing::Message() << std::string(row.lpszClass, row.lpszClass + wcslen(row.lpszClass)));
    EXPECT_STREQ(row.pType->GetClassName(), row.lpszClass);
    EXPECT_EQ(row.pType->GetBaseType(), row.pBase);
    if (row.lpszMarkupName) {
      EXPECT_STREQ(row.pType->GetMarkupName(), row.lpszMarkupName);
      // The name has to work in both directions, from type to name and from name back to the same
      // type object.
      EXPECT_EQ(CXTPMarkupType::FindType(row.lpszMarkupName), row.pType);
    } else {
      EXPECT_EQ(row.pType->GetMarkupName(), nullptr);
    }
    // Every made object reports its own type.
    CXTPMarkupObject* pObject = row.pType->CreateObject();
    // Dependency properties come from registration, so their type makes no object and returns
    // null.
    if (row.pType == MARKUP_TYPE(CXTPMarkupDependencyProperty)) {
      EXPECT_EQ(pObject, nullptr);
    } else {
      ASSERT_NE(pObject, nullptr);
      EXPECT_EQ(pObject->GetType(), row.pType);
      // The object made by CreateObject belongs to the caller.
      pObject->Release();
    }
  }
  EXPECT_EQ(CXTPMarkupType::FindType(L"solidcolorbrush"), nullptr) << "case-sensitive";
  // The lookup goes by markup name; the class name does not work in its place.
  EXPECT_EQ(CXTPMarkupType::FindType(L"CXTPMarkupSolidColorBrush"), nullptr);
  EXPECT_EQ(CXTPMarkupType::FindType(nullptr), nullptr);
}

TEST(MarkupRegistry, TypeConvertsFromItsMarkupName) {
  CXTPMarkupType* pTypeOfTypes = MARKUP_TYPE(CXTPMarkupType);
  CXTPMarkupString* pName = CXTPMarkupString::CreateValue(L"GradientStop");
  // The conversion needs no builder here. Its result carries a reference that the caller has to
  // release, even though the type object itself is shared.
  CXTPMarkupObject* pType = pTypeOfTypes->ConvertFrom(nullptr, pName);
  EXPECT_EQ(pType, MARKUP_TYPE(CXTPMarkupGradientStop));
  if (pType) pType->Release();
  CXTPMarkupString* pUnknown = CXTPMarkupString::CreateValue(L"Nothing");
  EXPECT_EQ(pTypeOfTypes->ConvertFrom(nullptr, pUnknown), nullptr);
  EXPECT_EQ(pTypeOfTypes->ConvertFrom(nullptr, nullptr), nullptr);
  pName->Release();
  pUnknown->Release();
  // The type style the type holds is released with it.
  CXTPMarkupObject* pStyle = new CXTPMarkupObject();
  // SetTypeStyle takes over one of the two references and gives it up when the style is replaced
  // by null. The count falls back to 1, which is the test's own.
  pStyle->AddRef();
  MARKUP_TYPE(CTestStyled)->SetTypeStyle(pStyle);
  EXPECT_EQ(MARKUP_TYPE(CTestStyled)->GetTypeStyle(), pStyle);
  // Also clears the style for later tests, since the type object outlives this one.
  MARKUP_TYPE(CTestStyled)->SetTypeStyle(nullptr);
  EXPECT_EQ(pStyle->GetRefCount(), 1u);
  pStyle->Release();
}

// Counts final releases where the object would otherwise be ended. It can therefore be a local
// variable and be looked at after its count has reached 0.
class CCountedObject : public CXTPMarkupObject {
 public:
  void OnFinalRelease() override { ++s_nFinal; }
  static int s_nFinal;
};
int CCountedObject::s_nFinal = 0;

TEST(MarkupObject, ReferenceCountAndKinds) {
  // A new object starts with a count of 1, so the first AddRef returns 2.
  CCountedObject object;
  EXPECT_EQ(object.AddRef(), 2u);
  EXPECT_EQ(object.Release(), 1u);
  EXPECT_EQ(CCountedObject::s_nFinal, 0);
  EXPECT_EQ(object.Release(), 0u);
  EXPECT_EQ(CCountedObject::s_nFinal, 1);
  // The surplus call neither goes below 0 nor runs the final release a second time.
  EXPECT_EQ(object.Release(), 0u) << "a count at 0 stays there";
  EXPECT_EQ(CCountedObject::s_nFinal, 1);
  // No type of its own: it reports its base's.
  EXPECT_EQ(object.GetType(), MARKUP_TYPE(CXTPMarkupObject));

  CTestRun* pRun = new CTestRun();
  EXPECT_TRUE(pRun->IsKindOf(MARKUP_TYPE(CTestText)));
  EXPECT_TRUE(pRun->IsKindOf(MARKUP_TYPE(CXTPMarkupObject)));
  EXPECT_FALSE(pRun->IsKindOf(MARKUP_TYPE(CTestStyled)));
  EXPECT_FALSE(pRun->IsKindOf(nullptr));
  EXPECT_EQ(MarkupDynamicCast<CTestText>(pRun), pRun);
  // The cast goes up to base types but not sideways to an unrelated one, where it gives null. A
  // null object gives null too.
  EXPECT_EQ(MarkupDynamicCast<CTestStyled>(pRun), nullptr);
  EXPECT_EQ(MarkupDynamicCast<CTestText>(nullptr), nullptr);
  pRun->Release();

  CXTPMarkupObject* pTagged = new CXTPMarkupObject();
  EXPECT_EQ(pTagged->GetTagName(), nullptr);
  pTagged->SetTagName(L"Border.Background");
  EXPECT_STREQ(pTagged->GetTagName(), L"Border.Background");
  pTagged->Release();
}

TEST(MarkupCollection, InsertRemoveAndAdoption) {
  // The type given here is what items must be or derive from.
  CXTPMarkupCollection* pItems = new CXTPMarkupCollection(MARKUP_TYPE(CTestText));
  CTestText* a = new CTestText();
  CTestText* b = new CTestText();
  CTestRun* c = new CTestRun();
  pItems->Add(a);
  // The list grows from [a] to [b, a]. An index beyond the end, such as the 99 below, appends,
  // which gives [b, a, c]. The run is accepted because it derives from the item type.
  pItems->Insert(0, b);
  pItems->Insert(99, c);
  ASSERT_EQ(pItems->GetCount(), 3);
  EXPECT_EQ(pItems->GetItem(0), b);
  EXPECT_EQ(pItems->GetItem(1), a);
  EXPECT_EQ(pItems->GetItem(2), c);
  EXPECT_EQ(a->GetLogicalParent(), pItems);
  EXPECT_TRUE(pItems->HasContent());

  CTestPanel* pWrong = new CTestPanel();
  // Makes the count 2. Add takes over one reference even when it refuses the item, and drops it
  // without an error.
  pWrong->AddRef();
  pItems->Add(pWrong);
  EXPECT_EQ(pItems->GetCount(), 3);
  EXPECT_EQ(pWrong->GetRefCount(), 1u) << "an item of another type is released";

  // Without this reference the removal would end the object before its parent and count could be
  // checked.
  a->AddRef();
  pItems->Remove(1);
  EXPECT_EQ(a->GetLogicalParent(), nullptr);
  EXPECT_EQ(a->GetRefCount(), 1u);
  // An index past the end is ignored here, while a negative one raises an error further below.
  pItems->Remove(5);
  EXPECT_EQ(pItems->GetCount(), 2);

  // Two items are left, so 2 is the first index past the end. Unlike Remove, GetItem raises an
  // error on both sides.
  for (int index : {-1, 2}) {
    bool bRaised = false;
    try {
      pItems->GetItem(index);
    } catch (CInvalidArgException* e) {
      bRaised = true;
      e->Delete();
    }
    EXPECT_TRUE(bRaised) << index;
  }
  bool bRaised = false;
  try {
    pItems->Remove(-1);
  } catch (CInvalidArgException* e) {
    bRaised = true;
    e->Delete();
  }
  EXPECT_TRUE(bRaised);

  // AddContent is stricter than Add: the wrong type raises an error instead of being dropped. In
  // that case the item is not taken over, so the caller still has to release it.
  EXPECT_EQ(BuilderError([&] { pItems->AddContent(nullptr, pWrong); }),
            L"'CTestPanel' object cannot be added to 'CXTPMarkupCollection'. Object cannot be "
            L"converted to type 'CTestText'");
  EXPECT_EQ(pWrong->GetRefCount(), 1u) << "a raised error leaves the reference with the caller";
  pWrong->Release();
  // When AddContent succeeds it does take over a reference, so one is added for it. The item goes
  // to the end, at index 2 behind b and c.
  a->AddRef();
  EXPECT_EQ(BuilderError([&] { pItems->AddContent(nullptr, a); }), L"");
  EXPECT_EQ(pItems->GetItem(2), a);

  // Clearing the list treats each item like a single removal: the parent link is cut and the
  // list's reference is given up.
  pItems->RemoveAll();
  EXPECT_EQ(a->GetLogicalParent(), nullptr);
  EXPECT_EQ(a->GetRefCount(), 1u);
  EXPECT_FALSE(pItems->HasContent());
  a->Release();
  pItems->Release();
}

TEST(MarkupBuilderErrors, ContentAndConversion) {
  CTestPanel* pPanel = new CTestPanel();
  CXTPMarkupString* pText = CXTPMarkupString::CreateValue(L"hello");
  // This panel accepts no content. The message depends on what is offered: a string is reported as
  // a failed conversion, an object as content that cannot be added.
  EXPECT_EQ(BuilderError([&] { pPanel->AddContent(nullptr, pText); }),
            L"Cannot convert the string 'hello' into a 'CTestPanel' object");
  CTestPanel* pChild = new CTestPanel();
  EXPECT_EQ(BuilderError([&] { pPanel->AddContent(nullptr, pChild); }),
            L"Cannot add content to an object of type 'CTestPanel'");

  CXTPMarkupBuilder builder;
  // Through the value type's ConvertFrom.
  pText->AddRef();
  EXPECT_EQ(BuilderError([&] {
              pPanel->SetPropertyFromMarkup(&builder, CTestPanel::m_pBackgroundProperty,
                                            CXTPMarkupString::CreateValue(L"#80FF0000"));
            }),
            L"");
  CXTPMarkupSolidColorBrush* pBrush = MarkupDynamicCast<CXTPMarkupSolidColorBrush>(
      pPanel->GetValue(CTestPanel::m_pBackgroundProperty));
  ASSERT_NE(pBrush, nullptr);
  // The text has the form #AARRGGBB. The leading 80 is the alpha part and does not appear in the
  // RGB colour.
  EXPECT_EQ(pBrush->GetColor(), RGB(255, 0, 0));
  // The same property with a text that is no colour: the error names the attribute and the
  // property's value type.
  EXPECT_EQ(BuilderError([&] {
              pPanel->SetPropertyFromMarkup(&builder, CTestPanel::m_pBackgroundProperty, pText);
            }),
            L"Cannot convert string in attribute 'Background' to object of type 'CXTPMarkupBrush'");
  EXPECT_EQ(pText->GetRefCount(), 2u) << "the value stays the caller's";
  pText->Release();
  // The conversion comes before the store is touched, so after a failure the earlier brush is
  // still the same object.
  EXPECT_EQ(pPanel->GetValue(CTestPanel::m_pBackgroundProperty), pBrush) << "nothing half stored";

  // A long message is cut at 255 characters.
  std::wstring longName(400, L'n');
  std::wstring message = BuilderError(
      [&] { CXTPMarkupBuilder::ThrowBuilderException(L"Cannot find type '%ls'", longName.c_str()); });
  EXPECT_EQ(message.size(), 255u);
  // The cut takes the end of the message, so its beginning stays readable; 255 - 18 = 237
  // characters of the name survive.
  EXPECT_EQ(message.substr(0, 18), L"Cannot find type '");

  // The panel refused this child with an error and did not take it over, so the test releases it.
  pChild->Release();
  pText->Release();
  pPanel->Release();
}

}  // namespace
