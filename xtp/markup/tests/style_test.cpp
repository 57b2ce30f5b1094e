// Styles, setters, triggers and dictionaries through whole documents: where
// style and trigger values sit among an element's values, triggers applied
// and removed as their property changes, and the build errors they raise.
#include <gtest/gtest.h>

#include <string>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupParser.h"
#include "xtp/markup/XTPMarkupResourceDictionary.h"
#include "xtp/markup/XTPMarkupStyle.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupBuildTesting.h"

namespace {
// Raised by the box constructor and lowered by its destructor. The count carries over from test to
// test, so a box leaked in one also upsets the zero checks of those that run after it.
int g_nLiveStyleBoxes = 0;
}

// Holds its children; counts the announced changes of its Background.
class CStyleBox : public CXTPMarkupFrameworkElement {
  // The macro also declares RegisterMarkupClass, which is defined further down for both box
  // classes.
  DECLARE_MARKUPCLASS(CStyleBox)

 public:
  CStyleBox() { ++g_nLiveStyleBoxes; }
  // Gives up the one reference held per child. Children that are boxes lower the live count in
  // their own destructors, so releasing the root accounts for the whole tree.
  ~CStyleBox() override {
    for (CXTPMarkupObject* p : m_arrChildren) p->Release();
    --g_nLiveStyleBoxes;
  }
  // Stores pContent without an AddRef, and the destructor releases it once: the reference passed
  // in becomes the box's own. An added AddRef here would leak the child.
  void AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) override {
    pContent->SetLogicalParent(this);
    m_arrChildren.push_back(pContent);
  }
  int GetLogicalChildCount() const override { return static_cast<int>(m_arrChildren.size()); }
  // No range check: n must lie between 0 and GetLogicalChildCount() - 1.
  CXTPMarkupObject* GetLogicalChild(int n) const override { return m_arrChildren[n]; }
  void OnPropertyChanged(CXTPMarkupDependencyProperty* p, CXTPMarkupObject* pOld,
                         CXTPMarkupObject* pNew) override {
    // Counts announcements without comparing pOld and pNew, so a change that leaves the visible
    // colour as it was counts too. The mouse-over test relies on this for its blue box.
    if (p == m_pBackgroundProperty) ++m_nBackgroundChanges;
    CXTPMarkupFrameworkElement::OnPropertyChanged(p, pOld, pNew);
  }

  // "ff0000" style, or "none".
  std::wstring BackgroundText() const {
    // GetValue answers with the value in force, whether it was set on the element or comes from a
    // style or trigger. That makes this text the probe for precedence.
    CXTPMarkupBrush* pBrush = MarkupDynamicCast<CXTPMarkupBrush>(GetValue(m_pBackgroundProperty));
    if (!pBrush) return L"none";
    COLORREF clr = pBrush->GetColor();
    WCHAR sz[16];
    // A COLORREF keeps red in its low byte, so printing the number as it is would show red as
    // 0000ff. Taking the channels one by one gives ff0000, as in markup. Six digits and the
    // terminator fit easily in 16 characters.
    swprintf(sz, 16, L"%02x%02x%02x", GetRValue(clr), GetGValue(clr), GetBValue(clr));
    return sz;
  }
  // Goes down through the last child of each level and returns the box itself if it has no
  // children. The cast is unchecked, so the last child at every level must be a CStyleBox.
  CStyleBox* Last() {
    CStyleBox* p = this;
    while (!p->m_arrChildren.empty()) p = static_cast<CStyleBox*>(p->m_arrChildren.back());
    return p;
  }

  std::vector<CXTPMarkupObject*> m_arrChildren;
  // Not reset between steps: a test takes the count before a change and compares the difference.
  int m_nBackgroundChanges = 0;
  // Null until RegisterMarkupClass runs. Tests that pass this pointer straight to a setter or to
  // SetValue need the class registered by then.
  static CXTPMarkupDependencyProperty* m_pBackgroundProperty;
  static CXTPMarkupDependencyProperty* m_pTagProperty;
};

// Adds nothing to Box but a type of its own. It shows what goes by the exact type (implicit
// styles, type styles) and what is inherited (the Background property).
class CStyleSubBox : public CStyleBox {
  DECLARE_MARKUPCLASS(CStyleSubBox)
};

IMPLEMENT_MARKUPCLASS(L"Box", CStyleBox, CXTPMarkupFrameworkElement)
IMPLEMENT_MARKUPCLASS(L"SubBox", CStyleSubBox, CStyleBox)

CXTPMarkupDependencyProperty* CStyleBox::m_pBackgroundProperty = nullptr;
CXTPMarkupDependencyProperty* CStyleBox::m_pTagProperty = nullptr;

void CStyleBox::RegisterMarkupClass() {
  m_pBackgroundProperty = CXTPMarkupDependencyProperty::Register(
      L"Background", MARKUP_TYPE(CXTPMarkupBrush), MARKUP_TYPE(CStyleBox));
  // Declared with the base object type, so that Tag can hold plain strings such as the 'x' and 'y'
  // the triggers test for.
  m_pTagProperty = CXTPMarkupDependencyProperty::Register(L"Tag", MARKUP_TYPE(CXTPMarkupObject),
                                                          MARKUP_TYPE(CStyleBox));
}
// Empty because SubBox uses the properties registered by Box.
void CStyleSubBox::RegisterMarkupClass() {}

namespace {

// Returns the root with a reference the caller must release, or null on failure with the message
// in pError if one is given. The cast is unchecked, so the document's root must be a Box or
// SubBox. The builder is gone on return; the tree outlives it.
CStyleBox* BuildStyled(const std::wstring& text, std::wstring* pError = nullptr) {
  CXTPMarkupBuilder builder;
  return static_cast<CStyleBox*>(MarkupBuildText(builder, text, pError));
}

// A box whose resources are the given text, around the given inner element.
std::wstring WithResources(const std::wstring& resources, const std::wstring& inner) {
  return L"<Box><Box.Resources>" + resources + L"</Box.Resources>" + inner + L"</Box>";
}

// Left without its closing tag, so that a test can append triggers or further setters. Whoever
// uses it must add </Style>.
const wchar_t kRedStyle[] = L"<Style x:Key='s' TargetType='Box'><Setter Property='Background' Value='Red'/>";
// Goes inside a Style element that is still open. The name Tag is unqualified, so that style needs
// a TargetType to resolve it.
const wchar_t kTagTrigger[] =
    L"<Style.Triggers><Trigger Property='Tag' Value='x'><Trigger.Setters>"
    L"<Setter Property='Background' Value='Lime'/></Trigger.Setters></Trigger></Style.Triggers>";

// The resources go to an outer box and inner becomes its content, so the background checked is
// that of the box Last() reaches and not the root's.
struct PrecedenceCase {
  std::wstring resources;
  std::wstring inner;
  LPCWSTR lpszBackground;  // of the innermost element
};

// The cases rank the sources of a value. With the red style and its Tag trigger, Tag='y' gives the
// setter's ff0000, Tag='x' gives the trigger's 00ff00, and Background='Blue' on the element gives
// 0000ff even while the trigger matches.
TEST(MarkupStyle, ValuePrecedence) {
  // Has no x:Key: the TargetType serves as the key in the dictionary, which is how a box without a
  // Style attribute finds it.
  const std::wstring implicitRed =
      L"<Style TargetType='Box'><Setter Property='Background' Value='Red'/></Style>";
  const PrecedenceCase kCases[] = {
      {implicitRed, L"<Box/>", L"ff0000"},
      // Implicit styles go by the exact type.
      {implicitRed, L"<SubBox/>", L"none"},
      {implicitRed, L"<Box Background='Blue'/>", L"0000ff"},
      {std::wstring(kRedStyle) + L"</Style>", L"<Box Style='{StaticResource s}'/>", L"ff0000"},
      // A set style replaces the implicit one.
      {implicitRed + L"<Style x:Key='s'/>", L"<Box Style='{StaticResource s}'/>", L"none"},
      // A later setter replaces an earlier one.
      {L"<Style x:Key='s' TargetType='Box'><Setter Property='Background' Value='Red'/>"
       L"<Setter Property='Background' Value='Blue'/></Style>",
       L"<Box Style='{StaticResource s}'/>", L"0000ff"},
      // A qualified name resolves without a target type.
      {L"<Style x:Key='s'><Setter Property='Box.Background' Value='Red'/></Style>",
       L"<SubBox Style='{StaticResource s}'/>", L"ff0000"},
      // BasedOn: inherited, and overridden by the style's own setter.
      {std::wstring(kRedStyle) + L"</Style><Style x:Key='d' TargetType='Box' BasedOn='{StaticResource s}'/>",
       L"<Box Style='{StaticResource d}'/>", L"ff0000"},
      {std::wstring(kRedStyle) + L"</Style><Style x:Key='d' TargetType='Box' BasedOn='{StaticResource s}'>"
       L"<Setter Property='Background' Value='Blue'/></Style>",
       L"<Box Style='{StaticResource d}'/>", L"0000ff"},
      // Triggers evaluated once the tree is built beat the style.
      {std::wstring(kRedStyle) + kTagTrigger + L"</Style>", L"<Box Tag='x' Style='{StaticResource s}'/>",
       L"00ff00"},
      {std::wstring(kRedStyle) + kTagTrigger + L"</Style>", L"<Box Tag='y' Style='{StaticResource s}'/>",
       L"ff0000"},
      {std::wstring(kRedStyle) + kTagTrigger + L"</Style>",
       L"<Box Tag='x' Background='Blue' Style='{StaticResource s}'/>", L"0000ff"},
      // A trigger of a BasedOn style takes part too.
      {std::wstring(kRedStyle) + kTagTrigger + L"</Style><Style x:Key='d' TargetType='Box' BasedOn='{StaticResource s}'/>",
       L"<Box Tag='x' Style='{StaticResource d}'/>", L"00ff00"},
      // A setter and a trigger's setter find the style's own resources.
      {L"<Style x:Key='s' TargetType='Box'><Style.Resources><SolidColorBrush x:Key='b' Color='Red'/>"
       L"</Style.Resources><Setter Property='Background' Value='{StaticResource b}'/></Style>",
       L"<Box Style='{StaticResource s}'/>", L"ff0000"},
      {L"<Style x:Key='s' TargetType='Box'><Style.Resources><SolidColorBrush x:Key='b' Color='Lime'/>"
       L"</Style.Resources><Style.Triggers><Trigger Property='Tag' Value='x'><Trigger.Setters>"
       L"<Setter Property='Background' Value='{DynamicResource b}'/></Trigger.Setters></Trigger>"
       L"</Style.Triggers></Style>",
       L"<Box Tag='x' Style='{StaticResource s}'/>", L"00ff00"},
      // The style's own resource comes before the enclosing dictionary's.
      {L"<SolidColorBrush x:Key='b' Color='Blue'/><Style x:Key='s' TargetType='Box'><Style.Resources>"
       L"<SolidColorBrush x:Key='b' Color='Red'/></Style.Resources>"
       L"<Setter Property='Background' Value='{StaticResource b}'/></Style>",
       L"<Box Style='{StaticResource s}'/>", L"ff0000"},
      // The innermost dictionary wins for the implicit style.
      {implicitRed,
       L"<Box><Box.Resources><Style TargetType='Box'><Setter Property='Background' Value='Blue'/></Style>"
       L"</Box.Resources><Box/></Box>",
       L"0000ff"},
  };
  for (const PrecedenceCase& c : kCases) {
    std::wstring text = WithResources(c.resources, c.inner), error;
    CStyleBox* pRoot = BuildStyled(text, &error);
    // Must be an ASSERT, since the next line goes through pRoot. It ends the whole test, so later
    // cases do not run after a failed build.
    ASSERT_NE(pRoot, nullptr) << text << ": " << error;
    EXPECT_EQ(pRoot->Last()->BackgroundText(), c.lpszBackground) << text;
    pRoot->Release();
  }
  EXPECT_EQ(g_nLiveStyleBoxes, 0);
}

TEST(MarkupStyle, TypeStyleSitsBelowTheStyle) {
  CXTPMarkupStyle* pTypeStyle = new CXTPMarkupStyle();
  pTypeStyle->AddSetter(new CXTPMarkupSetter(CStyleBox::m_pBackgroundProperty,
                                             new CXTPMarkupSolidColorBrush(RGB(255, 255, 0))));
  pTypeStyle->Seal();
  // The type style belongs to the type and not to an element, so it reaches every SubBox built
  // from here on.
  MARKUP_TYPE(CStyleSubBox)->SetTypeStyle(pTypeStyle);
  CStyleBox* pRoot = BuildStyled(WithResources(std::wstring(kRedStyle) + L"</Style>",
                                               L"<SubBox/><SubBox Style='{StaticResource s}'/>"));
  ASSERT_NE(pRoot, nullptr);
  // The first SubBox has no Style and shows the type style's yellow. The red implied by 's' is not
  // in play there, because that style has a key and must be asked for.
  EXPECT_EQ(static_cast<CStyleBox*>(pRoot->m_arrChildren[0])->BackgroundText(), L"ffff00");
  EXPECT_EQ(static_cast<CStyleBox*>(pRoot->m_arrChildren[1])->BackgroundText(), L"ff0000");
  pRoot->Release();
  // The type outlives the test. Left in place, the yellow would also reach the SubBox that
  // ValuePrecedence expects to have no background, if that test ran later.
  MARKUP_TYPE(CStyleSubBox)->SetTypeStyle(nullptr);
  EXPECT_EQ(g_nLiveStyleBoxes, 0);
}

// Without any dictionary, the triggers of a style given in a property
// element, after the value they test, still come into force at load.
TEST(MarkupStyle, TriggersOfDocumentsWithoutDictionaries) {
  // The count covers dictionaries left by earlier tests too. One still alive would defeat the
  // point of the case, so the test stops here.
  ASSERT_EQ(CXTPMarkupResourceDictionary::GetLiveCount(), 0);
  const struct {
    LPCWSTR lpszTag;
    // With 'y' the answer is "none" and not a colour, because this style has no setter outside its
    // trigger.
    LPCWSTR lpszBackground;  // of the inner box
  } cases[] = {{L"x", L"00ff00"}, {L"y", L"none"}};
  for (const auto& c : cases) {
    std::wstring text = std::wstring(L"<Box><Box Tag='") + c.lpszTag +
                        L"'><Box.Style><Style TargetType='Box'>" + kTagTrigger +
                        L"</Style></Box.Style></Box></Box>";
    std::wstring error;
    CStyleBox* pRoot = BuildStyled(text, &error);
    ASSERT_NE(pRoot, nullptr) << error;
    EXPECT_EQ(pRoot->Last()->BackgroundText(), c.lpszBackground) << text;
    pRoot->Release();
  }
  EXPECT_EQ(g_nLiveStyleBoxes, 0);
}

TEST(MarkupStyle, MouseOverTriggerAppliedAndRemovedOnce) {
  std::wstring text = WithResources(
      std::wstring(kRedStyle) +
          L"<Style.Triggers><Trigger Property='IsMouseOver' Value='True'><Trigger.Setters>"
          L"<Setter Property='Background' Value='Lime'/></Trigger.Setters></Trigger></Style.Triggers></Style>",
      L"<Box Style='{StaticResource s}'/><Box Background='Blue' Style='{StaticResource s}'/>");
  std::wstring error;
  CStyleBox* pRoot = BuildStyled(text, &error);
  ASSERT_NE(pRoot, nullptr) << error;
  for (int i = 0; i < 2; ++i) {
    CStyleBox* pBox = static_cast<CStyleBox*>(pRoot->m_arrChildren[i]);
    // The first box takes its colour from the style, so the trigger shows. The second has its own
    // Blue, which outranks the trigger, so its colour is the same in both states.
    const std::wstring normal = i == 0 ? L"ff0000" : L"0000ff";
    const std::wstring over = i == 0 ? L"00ff00" : L"0000ff";
    EXPECT_EQ(pBox->BackgroundText(), normal);
    // Building may already have announced changes, so the count is taken here and not assumed to
    // be zero.
    int nBefore = pBox->m_nBackgroundChanges;
    pBox->SetValue(CXTPMarkupInputElement::m_pIsMouseOverProperty, CXTPMarkupBool::CreateValue(TRUE));
    EXPECT_EQ(pBox->BackgroundText(), over) << i;
    // Exactly one announcement when the trigger comes into force and one more when it goes, for
    // the blue box as well, though its colour stays 0000ff. Applying a trigger twice would show
    // here as a larger step.
    EXPECT_EQ(pBox->m_nBackgroundChanges, nBefore + 1) << i;
    // Null takes the value off the element, so the condition 'True' no longer holds and the
    // trigger is withdrawn.
    pBox->SetValue(CXTPMarkupInputElement::m_pIsMouseOverProperty, nullptr);
    EXPECT_EQ(pBox->BackgroundText(), normal) << i;
    EXPECT_EQ(pBox->m_nBackgroundChanges, nBefore + 2) << i;
  }
  pRoot->Release();
  EXPECT_EQ(g_nLiveStyleBoxes, 0);
}

TEST(MarkupStyle, ReevaluationListsActiveTriggersAgain) {
  // First written trigger on Tag (lime), second on IsMouseOver (blue).
  std::wstring text = WithResources(
      std::wstring(kRedStyle) +
          L"<Style.Triggers><Trigger Property='Tag' Value='x'><Trigger.Setters>"
          L"<Setter Property='Background' Value='Lime'/></Trigger.Setters></Trigger>"
          L"<Trigger Property='IsMouseOver' Value='True'><Trigger.Setters>"
          L"<Setter Property='Background' Value='Blue'/></Trigger.Setters></Trigger></Style.Triggers></Style>",
      L"<Box Tag='x' Style='{StaticResource s}'/>");
  std::wstring error;
  CStyleBox* pRoot = BuildStyled(text, &error);
  ASSERT_NE(pRoot, nullptr) << error;
  CStyleBox* pBox = pRoot->Last();
  EXPECT_EQ(pBox->BackgroundText(), L"00ff00");
  // The mouse-over trigger joins the list after the Tag trigger, and the later entry wins: lime
  // turns to blue.
  pBox->SetValue(CXTPMarkupInputElement::m_pIsMouseOverProperty, CXTPMarkupBool::CreateValue(TRUE));
  EXPECT_EQ(pBox->BackgroundText(), L"0000ff");
  ASSERT_NE(pBox->GetActiveTriggers(), nullptr);
  EXPECT_EQ(pBox->GetActiveTriggers()->GetCount(), 2);
  // Both match again and are appended, the Tag trigger last: it now wins.
  pBox->UpdateTriggers(nullptr, nullptr);
  // Nothing is cleared first: the two entries already listed stay and two more are added, giving
  // four.
  EXPECT_EQ(pBox->GetActiveTriggers()->GetCount(), 4);
  EXPECT_EQ(pBox->BackgroundText(), L"00ff00");
  // One change removes every copy.
  pBox->SetValue(CStyleBox::m_pTagProperty, CXTPMarkupString::CreateValue(L"y"));
  // Both Tag entries go and both mouse-over entries stay, 4 - 2 = 2, so blue is in force again.
  // Clearing IsMouseOver then removes those two, and the style's own red returns.
  EXPECT_EQ(pBox->GetActiveTriggers()->GetCount(), 2);
  EXPECT_EQ(pBox->BackgroundText(), L"0000ff");
  pBox->SetValue(CXTPMarkupInputElement::m_pIsMouseOverProperty, nullptr);
  EXPECT_EQ(pBox->GetActiveTriggers()->GetCount(), 0);
  EXPECT_EQ(pBox->BackgroundText(), L"ff0000");
  pRoot->Release();
  EXPECT_EQ(g_nLiveStyleBoxes, 0);
}

TEST(MarkupStyle, BasedOnLoopEnds) {
  CXTPMarkupStyle* pA = new CXTPMarkupStyle();
  CXTPMarkupStyle* pB = new CXTPMarkupStyle();
  pA->AddSetter(new CXTPMarkupSetter(CStyleBox::m_pBackgroundProperty,
                                     new CXTPMarkupSolidColorBrush(RGB(255, 0, 0))));
  // SetValue takes over the reference it is given. The AddRef leaves the test with its own, which
  // it releases at the end; the same goes for pA below and for the box's style.
  pB->AddRef();
  pA->SetValue(CXTPMarkupStyle::m_pBasedOnProperty, pB);
  pA->AddRef();
  pB->SetValue(CXTPMarkupStyle::m_pBasedOnProperty, pA);
  CStyleBox* pBox = new CStyleBox();
  pB->AddRef();
  // The box gets B, which has no setter, so red can only come from A by way of BasedOn. From A the
  // chain leads back to B, and both the value lookup and the trigger update must stop there.
  pBox->SetValue(CXTPMarkupInputElement::m_pStyleProperty, pB);
  pBox->UpdateTriggers(nullptr, nullptr);
  EXPECT_EQ(pBox->BackgroundText(), L"ff0000");
  pBox->Release();
  // A and B hold a reference to each other, so their counts could not reach zero by the releases
  // below alone. Taking B's link to A away first breaks the ring.
  pB->SetValue(CXTPMarkupStyle::m_pBasedOnProperty, nullptr);
  pA->Release();
  pB->Release();
  EXPECT_EQ(g_nLiveStyleBoxes, 0);
}

// Each trigger's setter meets the other's condition: without a bound the
// changes would re-enter each other until the stack ran out.
TEST(MarkupStyle, TriggersThatSetEachOthersConditionsEnd) {
  std::wstring text = WithResources(
      L"<Style x:Key='s' TargetType='Box'><Style.Triggers>"
      L"<Trigger Property='Tag' Value='a'><Trigger.Setters><Setter Property='Tag' Value='b'/>"
      L"</Trigger.Setters></Trigger>"
      L"<Trigger Property='Tag' Value='b'><Trigger.Setters><Setter Property='Tag' Value='a'/>"
      L"<Setter Property='Background' Value='Lime'/></Trigger.Setters></Trigger>"
      L"</Style.Triggers></Style>",
      L"<Box Style='{StaticResource s}'/>");
  std::wstring error;
  CStyleBox* pRoot = BuildStyled(text, &error);
  ASSERT_NE(pRoot, nullptr) << error;
  CStyleBox* pBox = pRoot->Last();
  pBox->SetValue(CStyleBox::m_pTagProperty, CXTPMarkupString::CreateValue(L"a"));
  ASSERT_NE(pBox->GetActiveTriggers(), nullptr);
  // At most one entry for each of the two triggers. The bound leaves open which of them is in
  // force when the chain of changes stops.
  EXPECT_LE(pBox->GetActiveTriggers()->GetCount(), 2);
  // The element still follows later changes.
  pBox->SetValue(CStyleBox::m_pTagProperty, CXTPMarkupString::CreateValue(L"z"));
  // 'z' meets neither condition, so both triggers must go. The style has no setter outside them,
  // which leaves no background.
  EXPECT_EQ(pBox->GetActiveTriggers()->GetCount(), 0);
  EXPECT_EQ(pBox->BackgroundText(), L"none");
  pRoot->Release();
  EXPECT_EQ(g_nLiveStyleBoxes, 0);
}

struct StyleErrorCase {
  std::wstring resources;
  // Compared as the beginning of the error, so the builder may add further text after it.
  LPCWSTR lpszMessage;
};

TEST(MarkupStyle, BuildErrors) {
  const LPCWSTR kNoKey =
      L"Objects added to Dictionary must have Key attribute or some other type of associated Key";
  const LPCWSTR kIncomplete = L"Must specify both Property and Value for Setter.";
  // The cases cover entries without a key, keys used twice (given by x:Key or by TargetType),
  // setters and triggers lacking a part, and names that do not resolve. 'Background' fails in a
  // style without TargetType, where 'Box.Background' would be found.
  const StyleErrorCase kCases[] = {
      {L"<SolidColorBrush Color='Red'/>", kNoKey},
      {L"<Style><Setter Property='Box.Background' Value='Red'/></Style>", kNoKey},
      {L"<SolidColorBrush x:Key='k' Color='Red'/><SolidColorBrush x:Key='k' Color='Blue'/>",
       L"Dictionary key is already used. Key attributes must be unique."},
      {L"<Style TargetType='Box'/><Style TargetType='Box'/>",
       L"Dictionary key is already used. Key attributes must be unique."},
      {L"<Style TargetType='Box'><Setter Value='Red'/></Style>", kIncomplete},
      {L"<Style TargetType='Box'><Setter Property='Background'/></Style>", kIncomplete},
      {L"<Style TargetType='Box'><Style.Triggers><Trigger Property='Tag'/></Style.Triggers></Style>",
       kIncomplete},
      {L"<Style TargetType='Box'><Setter Property='Nope' Value='Red'/></Style>",
       L"Cannot find the Style Property 'Nope'"},
      {L"<Style x:Key='s'><Setter Property='Background' Value='Red'/></Style>",
       L"Cannot find the Style Property 'Background'"},
      {L"<Style TargetType='Box'><Style.Triggers><Trigger Property='Tag' Value='x'><Trigger.Setters>"
       L"<Setter Property='Missing' Value='Red'/></Trigger.Setters></Trigger></Style.Triggers></Style>",
       L"Cannot find the Style Property 'Missing'"},
  };
  for (const StyleErrorCase& c : kCases) {
    std::wstring text = WithResources(c.resources, L"<Box/>"), error;
    CStyleBox* pRoot = BuildStyled(text, &error);
    EXPECT_EQ(pRoot, nullptr) << text;
    // The check above does not end the test, so a tree built against expectation is released here
    // to keep it out of the live count.
    if (pRoot) pRoot->Release();
    // Compares just the first wcslen(lpszMessage) characters. An empty or shorter error gives a
    // nonzero result and fails.
    EXPECT_EQ(error.compare(0, wcslen(c.lpszMessage), c.lpszMessage), 0) << text << ": " << error;
  }
  // The outer box had been started when these builds failed, so zero also shows that a failed
  // build frees what it had made.
  EXPECT_EQ(g_nLiveStyleBoxes, 0);
}

// The builder holds the value it hands on and releases it when the setter
// raises: a style that released the refused triggers too would free them
// twice.
TEST(MarkupStyle, RefusedTriggersStayTheCallers) {
  CXTPMarkupStyle* pStyle = new CXTPMarkupStyle();
  CXTPMarkupTriggerCollection* pTriggers = new CXTPMarkupTriggerCollection();
  pTriggers->Add(new CXTPMarkupTrigger());  // no Property: incomplete
  // Two references: one plays the part of the value the builder hands on, the other is the test's
  // own. With the second, the collection can still be examined if the call releases one.
  pTriggers->AddRef();
  CXTPMarkupBuilder builder;
  std::wstring error;
  try {
    pStyle->SetPropertyFromMarkup(&builder, CXTPMarkupStyle::m_pTriggersProperty, pTriggers);
  } catch (CXTPMarkupBuilderException* e) {
    // The text is copied before Delete, which disposes of the exception object. If nothing is
    // raised, error stays empty and the comparison below fails.
    error = e->GetMessage();
    e->Delete();
  }
  EXPECT_EQ(error, L"Must specify both Property and Value for Setter.");
  EXPECT_EQ(pTriggers->GetRefCount(), 2u) << "the value stays the caller's";
  // Releases the handed-on reference only if the call left it alone. Otherwise a failed check
  // would be followed by a release too many.
  if (pTriggers->GetRefCount() == 2u) pTriggers->Release();
  pTriggers->Release();
  pStyle->Release();
}

}  // namespace
