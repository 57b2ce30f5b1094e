// The Tree's property texts on a control made in the test process without a
// window: items share one style after writes that make their looks equal,
// and damaged texts of the host (colours, glyph and image lists, conditions,
// defaults, item records and fields) neither crash nor hang, and what is
// read back reads the same when written again.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

// "|" stands for @VM, "^" for @FM and "~" for @SVM.
std::wstring M(std::wstring text) {
  // Takes the marks from the library's own globals on each call, so nothing has to be learned
  // through a probe here.
  for (wchar_t& c : text) {
    if (c == L'^') c = g_chFM;
    if (c == L'|') c = g_chVM;
    if (c == L'~') c = g_chSVM;
  }
  return text;
}

// Takes over the string and frees it, so each getter's result may be passed in directly. A null
// BSTR counts as empty, and the length comes from the string itself, so embedded zeros survive.
std::wstring Take(BSTR b) {
  std::wstring s(b != nullptr ? b : L"", ::SysStringLen(b));
  ::SysFreeString(b);
  return s;
}

// Gives each test a control that never gets a window, with four items on two levels: A with its
// child A1, then B and C.
class TreeWithoutWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    m_p = new CZELTreeCtrl;
    m_p->SetItemList(M(L"1|A|a^2|A1|a1^1|B|b^1|C|c").c_str());
  }
  // An MFC object starts with one reference. Releasing it lets the control delete itself, so it
  // must not be deleted directly.
  void TearDown() override { m_p->ExternalRelease(); }
  // The tests compare these pointers by address: same pointer, same style. The key must exist,
  // since the found item is used without a check.
  CZELTreeItemStyle* StyleOf(LPCWSTR key) { return m_p->FindItem(key)->GetSharedStyle(); }
  CZELTreeCtrl* m_p = nullptr;
};

TEST_F(TreeWithoutWindow, ItemsOfEqualLookShareOneStyle) {
  // C is not written on its own in this test, so its style serves as the measure for the plain
  // look.
  CZELTreeItemStyle* plain = StyleOf(L"C");
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(StyleOf(L"A"), plain);
  m_p->SetItemColors(L"A", M(L"Red^").c_str());
  EXPECT_NE(StyleOf(L"A"), plain);
  // Spelled differently from A's "Red^" but equal in effect, since the second colour is None
  // either way. Sharing must follow the look and not the text.
  m_p->SetItemColors(L"b", M(L"Red^None").c_str());
  EXPECT_EQ(StyleOf(L"B"), StyleOf(L"A"));
  const int users = StyleOf(L"A")->GetRefCount();
  // Exactly A and B. Nothing besides the items may add to the count.
  EXPECT_EQ(users, 2);
  // Back to the plain look: back to the plain style.
  m_p->SetItemColors(L"B", M(L"None^").c_str());
  EXPECT_EQ(StyleOf(L"B"), plain);
  EXPECT_EQ(StyleOf(L"A")->GetRefCount(), 1);
  // Writes to every item leave them all on one style.
  m_p->SetItemColors(L"All", M(L"None^").c_str());
  EXPECT_EQ(StyleOf(L"A"), plain);
  // All four items change their look together, so the plain style is not compared from here on.
  m_p->SetItemHeight(L"All", L"22");
  EXPECT_EQ(StyleOf(L"A"), StyleOf(L"A1"));
  EXPECT_EQ(StyleOf(L"A"), StyleOf(L"C"));
  // The four users are A, A1, B and C.
  EXPECT_EQ(StyleOf(L"A")->GetRefCount(), 4);
  // A default that matches gives new items the same style.
  m_p->SetDefHeight(22);
  m_p->SetDefColors(M(L"None^None").c_str());
  m_p->AddItems(L"", M(L"1|D").c_str());
  EXPECT_EQ(StyleOf(L"D"), StyleOf(L"A"));
}

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  return ::DefWindowProcW(h, m, wp, lp);
}

// Writes that change what an item is made of measure it again at once.
TEST(TreeOnAWindow, WritesThatWidenAnItemMeasureItAgain) {
  // Registers both classes under the names the windows below use: a form, and in it the host
  // window that becomes the parent of the control.
  for (LPCWSTR name : {L"RTI_PrCl", L"RTIOLECONTROL"}) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &PlainProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    ::RegisterClassW(&wc);
  }
  HWND hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                                 nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  HWND hHost = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200,
                                 hForm, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  auto* p = new CZELTreeCtrl;
  ASSERT_TRUE(p->CreateControlWindow(hHost, CRect(0, 0, 300, 200)));
  zel::testing::TempDir dir;
  dir.Write(L"icon.bmp", zel::testing::StripBmp(12, 12, {RGB(0, 0, 255)}));
  // The picture has to be loaded before an item names it, as "pic" could not add any width
  // otherwise.
  p->SetImages(M(L"pic|" + (dir / L"icon.bmp")).c_str());
  p->SetItemList(M(L"1|A|a^1|B|b").c_str());
  // Fetched once and used through all the writes, so SetItem too must change the existing item and
  // not replace it.
  const CZELTreeItem* a = p->FindItem(L"A");
  const struct {
    void (CZELTreeCtrl::*set)(LPCTSTR, LPCTSTR);
    std::wstring value;
  } writes[] = {{&CZELTreeCtrl::SetItemText, L"a longer text"},
                {&CZELTreeCtrl::SetItemImageText, L"pic"},
                {&CZELTreeCtrl::SetItemSwatchColor, L"Red"},
                {&CZELTreeCtrl::SetItemCheckBox, L"Left"},
                {&CZELTreeCtrl::SetItem, M(L"^^^^^Arial~-30")}};
  for (const auto& w : writes) {
    SCOPED_TRACE(CStringA(w.value.c_str()).GetString());
    const int before = a->GetMeasuredWidth();
    ASSERT_GT(before, 0);
    (p->*w.set)(L"A", w.value.c_str());
    // No message is pumped between the write and this reading, so the width must have been
    // measured within the setter.
    EXPECT_GT(a->GetMeasuredWidth(), before);
  }
  // The control's window goes first, then the object, then the form, which takes the host window
  // with it.
  p->DestroyWindow();
  p->ExternalRelease();
  ::DestroyWindow(hForm);
}

// Writes each damaged text, reads it back, writes that and reads again:
// the second reading must equal the first.
void FuzzProperty(CZELTreeCtrl* p, const char* name, BSTR (CZELTreeCtrl::*get)(),
                  void (CZELTreeCtrl::*set)(LPCTSTR), const std::vector<std::wstring>& samples,
                  const std::vector<std::wstring>& words, bool roundTrips) {
  // Nothing resets the control between texts, so each write meets the state the earlier ones left.
  // That matters for properties where an empty part keeps its value.
  SCOPED_TRACE(name);
  zel::testing::FuzzOptions options;
  options.count = 1500;
  // The marks split the parts, while comma, blank and equals sign belong to the colour and
  // condition texts inside them.
  options.grammar.delimiters = {g_chFM, g_chVM, g_chSVM, L',', L' ', L'='};
  options.grammar.words = words;
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& text) -> std::string {
        (p->*set)(text.c_str());
        // A damaged text need not come back as written. What counts is that the form it was read
        // in is stable from then on.
        const std::wstring first = Take((p->*get)());
        // An empty string reports success. Without a round trip, the text only has to get through
        // the setter and the getter.
        if (!roundTrips) return {};
        (p->*set)(first.c_str());
        const std::wstring second = Take((p->*get)());
        return first == second ? std::string()
                               : "read " + zel::testing::Literal(first) + ", then " +
                                     zel::testing::Literal(second);
      },
      options);
}

TEST_F(TreeWithoutWindow, DamagedLookTextsReadBackStably) {
  using T = CZELTreeCtrl;
  // Some words end in an open bracket on purpose, so that nested fills are often cut off or never
  // closed.
  const std::vector<std::wstring> colourWords = {
      L"Red",          L"Auto",      L"None",      L"3DFace",  L"L+=20",
      L"RGB{1, 2, 3}", L"Vertical(", L"Gradient(", L"Border(", L"Rounded(2)"};
  FuzzProperty(
      m_p, "Colors", &T::GetColors, &T::SetColors,
      {M(L"Red|Select^None|None^^Auto|3DFace^Blue^Black^Auto|Auto|Select^Green|Window|Red"),
       M(L"|Vertical(Gradient(Red, Blue), Border(Red L-=10), Rounded(2))^^^^^^|Red")},
      colourWords, true);
  FuzzProperty(m_p, "CloseButtonColors", &T::GetCloseButtonColors, &T::SetCloseButtonColors,
               {M(L"Auto|None^White|Vertical(Gradient(Red, Red), Border(Red L-=10), Rounded(2))^"
                  L"Red L+=20|Blue")},
               colourWords, true);
  // An empty fill text is "Auto": no round trip for the whole text.
  FuzzProperty(m_p, "Background", &T::GetBackground, &T::SetBackground,
               {L"Window", L"Vertical(Gradient(Red, Blue), Border(Red))"}, colourWords, false);
  FuzzProperty(m_p, "DefColors", &T::GetDefColors, &T::SetDefColors, {M(L"Red L-=10^3DFace")},
               colourWords, true);
}

TEST_F(TreeWithoutWindow, DamagedImageTextsNeitherCrashNorHang) {
  using T = CZELTreeCtrl;
  // Mixes colours, conditions, effect names and pieces of paths, so that words also land in places
  // where another kind is expected.
  const std::vector<std::wstring> words = {L"Auto", L"None", L"Level = 0",   L"Faded",
                                           L"#101", L"C:\\", L"Class = 'x'", L"3"};
  // Nothing here loads: entries that do not load are left out.
  FuzzProperty(m_p, "GlyphImages", &T::GetGlyphImages, &T::SetGlyphImages,
               {M(L"nofile.png|2|Auto^^nofile.bmp|3|None^^"), M(L"res:#5308|1|Red")}, words, true);
  FuzzProperty(m_p, "Images", &T::GetImages, &T::SetImages,
               {M(L"open|nofile.png|Auto^closed|nofile.bmp")}, words, true);
  FuzzProperty(m_p, "ImageConditions", &T::GetImageConditions, &T::SetImageConditions,
               {M(L"open|Expanded = 1^closed|Level > 0 and Class = 'x'^|Checked")}, words, true);
  FuzzProperty(m_p, "ImageEffects", &T::GetImageEffects, &T::SetImageEffects,
               {M(L"Faded|Enabled = 0^Saturate|Hot = 1^g|Text contains 'a'")}, words, true);
}

TEST_F(TreeWithoutWindow, DamagedConditionsAndDefaultsNeitherCrashNorHang) {
  using T = CZELTreeCtrl;
  // Single tokens of the condition language, so that the generated texts come close to valid
  // conditions and reach deep into the parser.
  const std::vector<std::wstring> words = {L"Level", L"Class", L"and", L"or",   L"not",   L"=",
                                           L"'x'",   L"(",     L")",   L"Left", L"Number"};
  FuzzProperty(m_p, "CheckBoxConditions", &T::GetCheckBoxConditions, &T::SetCheckBoxConditions,
               {M(L"Level = 0^not (Class = 'x' or HasChildren)")}, words, true);
  // Each text that compiles also runs against the four items of the fixture.
  FuzzProperty(m_p, "Filter", &T::GetFilterText, &T::SetFilterText,
               {L"Class = 'x' or (Level > 1 and Text starts 'a')"}, words, true);
  FuzzProperty(m_p, "DropSources", &T::GetDropSources, &T::SetDropSources, {M(L"tree1^^Tree2^")},
               words, true);
  FuzzProperty(m_p, "DefFont", &T::GetDefFont, &T::SetDefFont,
               {M(L"Tahoma~-13~700~0~0~0~0~0~0~0~3")}, words, true);
  FuzzProperty(m_p, "DefType", &T::GetDefType, &T::SetDefType, {M(L"Number^MD2"), M(L"Date^D4")},
               words, true);
  FuzzProperty(m_p, "DefAlignment", &T::GetDefAlignment, &T::SetDefAlignment, {M(L"Right^Bottom")},
               words, true);
  FuzzProperty(m_p, "DefSwatchSize", &T::GetDefSwatchSize, &T::SetDefSwatchSize, {M(L"20^9")},
               words, true);
}

// Item records and fields, by key and for every item; the tree stays whole.
TEST_F(TreeWithoutWindow, DamagedItemTextsNeitherCrashNorHang) {
  zel::testing::FuzzOptions options;
  options.count = 3000;
  options.grammar.delimiters = {g_chFM, g_chVM, g_chSVM, L';', L' '};
  options.grammar.words = {L"All", L"A", L"A1", L"Number", L"Left", L"Red", L"1", L"0"};
  const std::vector<std::wstring> samples = {
      M(L"A^Text^Number|MD2^cls^^Red|Blue^Arial~-13^Right|Top^D^Left^1^20^0^1^Red^Right^9|9^"
        L"k|v|w"),
      M(L"All;field^value"), M(L"A1^b|2^ a |1")};
  // Counts the texts across calls, so that they go to the five setters in turn: text 0 to SetItem,
  // text 1 to SetItemFields, text 5 to SetItem again.
  int round = 0;
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& text) -> std::string {
        // The first part is the index, the rest the value.
        const size_t cut = text.find(g_chFM);
        // For "A1^b|2^ a |1" the index is "A1" and the value is the rest after the first mark.
        // Without a mark the whole text is the index and the value is empty.
        const std::wstring index = text.substr(0, cut);
        const std::wstring value = cut == std::wstring::npos ? L"" : text.substr(cut + 1);
        switch (round++ % 5) {
          case 0:
            m_p->SetItem(index.c_str(), value.c_str());
            break;
          case 1:
            m_p->SetItemFields(index.c_str(), value.c_str());
            break;
          case 2:
            m_p->SetItemField(index.c_str(), value.c_str());
            break;
          case 3:
            m_p->SetItemExpanded(index.c_str(), value.c_str());
            break;
          default:
            m_p->SetItemSort(index.c_str(), value.c_str());
            break;
        }
        // The readings are only made to exercise the getters with the same damaged index. Take
        // frees each returned string.
        Take(m_p->GetItem(index.c_str()));
        Take(m_p->GetItemFields(L"All"));
        Take(m_p->GetItemField(index.c_str()));
        // Sorting and records never lose or add an item.
        int count = 0;
        // The empty key gives the root. The walk keeps its own stack, and the root itself is not
        // counted.
        std::vector<CZELTreeItem*> stack{m_p->FindItem(L"")};
        while (!stack.empty()) {
          CZELTreeItem* item = stack.back();
          stack.pop_back();
          for (int i = 0; i < item->GetChildCount(); ++i) {
            // Each child must point back to the item that lists it. This catches an item moved in
            // one direction only, which the count alone would miss.
            if (item->GetChild(i)->GetParent() != item) return "a child is out of place";
            stack.push_back(item->GetChild(i));
            ++count;
          }
        }
        // A, A1, B and C: none of the five setters may add or remove an item, whatever the text
        // says.
        return count == 4 ? std::string() : "the tree lost or gained an item";
      },
      options);
}

}  // namespace
