// The Editor made in the test process over a bare component window: the
// text helpers and the parenthesis highlight as the control sends it to the
// component (every message it sends is recorded).
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <string>
#include <tuple>
#include <vector>

#include "controls/editor/ZELEditorCtrl.h"
#include "core/oledll/ZELDelimiters.h"

// The control's protected state, as the tests reach it.
struct CZELEditorCtrlTestAccess {
  static BOOL Attach(CZELEditorCtrl* p, HWND hWnd) { return p->m_component.Attach(hWnd, hWnd); }
  static void Detach(CZELEditorCtrl* p) { p->m_component.Detach(); }
  static CZELEditorComponent& Component(CZELEditorCtrl* p) { return p->m_component; }
  static std::wstring Data(CZELEditorCtrl* p) {
    return p->BuildData<std::wstring>(p->GetDataLength());
  }
  static std::string AnsiData(CZELEditorCtrl* p) {
    return p->BuildData<std::string>(p->GetDataLength());
  }
};

namespace {

using Sent = std::tuple<UINT, uptr_t, sptr_t>;

class EditorInProcess : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_registered = Scintilla_RegisterClasses(::GetModuleHandleW(nullptr)) != 0;
  }
  void SetUp() override {
    ASSERT_TRUE(s_registered);
    m_hWnd = ::CreateWindowExW(0, L"ZelScintilla", L"", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    m_pCtrl = new CZELEditorCtrl;
    ASSERT_TRUE(CZELEditorCtrlTestAccess::Attach(m_pCtrl, m_hWnd));
    m_pCtrl->SendEditor(SCI_SETCODEPAGE, SC_CP_UTF8);
    CZELEditorCtrlTestAccess::Component(m_pCtrl).SetSendObserver(&Record, this);
  }
  void TearDown() override {
    if (m_pCtrl != nullptr) {
      CZELEditorCtrlTestAccess::Detach(m_pCtrl);
      m_pCtrl->ExternalRelease();
    }
    if (m_hWnd != nullptr) ::DestroyWindow(m_hWnd);
  }
  static void Record(void* pContext, UINT message, uptr_t wParam, sptr_t lParam) {
    static_cast<EditorInProcess*>(pContext)->m_sent.emplace_back(message, wParam, lParam);
  }
  void SetUtf8(const std::string& text) {
    m_pCtrl->SendEditor(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
    m_pCtrl->ColorizeRange(0, static_cast<int>(text.size()));
  }
  // The brace messages sent by one highlight with the anchor at nAnchor.
  std::vector<Sent> HighlightAt(int nAnchor, int* pOpen) {
    m_pCtrl->SendEditor(SCI_SETSEL, static_cast<uptr_t>(nAnchor), nAnchor);
    m_sent.clear();
    *pOpen = m_pCtrl->HighlightParentheses(nullptr);
    std::vector<Sent> braces;
    for (const Sent& s : m_sent)
      if (std::get<0>(s) == SCI_BRACEHIGHLIGHT || std::get<0>(s) == SCI_BRACEBADLIGHT)
        braces.push_back(s);
    return braces;
  }

  static inline bool s_registered = false;
  HWND m_hWnd = nullptr;
  CZELEditorCtrl* m_pCtrl = nullptr;
  std::vector<Sent> m_sent;
};

TEST_F(EditorInProcess, GetCharAtDecodesEachLengthAndStandsInBeyondTheBasicPlane) {
  // a, e acute (2 bytes), euro sign (3 bytes), U+1F600 (4 bytes), b.
  SetUtf8(
      "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
      "b");
  struct Case {
    int pos;
    WCHAR expected;
  } cases[] = {{0, L'a'}, {1, 0x00E9}, {3, 0x20AC}, {6, 0xFFFD}, {10, L'b'}};
  for (const Case& c : cases) EXPECT_EQ(m_pCtrl->GetCharAt(c.pos), c.expected) << c.pos;
}

TEST_F(EditorInProcess, TheParenthesisHighlightMarksPairsBadOnesAndSkipsStrings) {
  const Sent none[] = {{SCI_BRACEHIGHLIGHT, static_cast<uptr_t>(-1), -1},
                       {SCI_BRACEBADLIGHT, static_cast<uptr_t>(-1), 0}};
  struct Case {
    const char* text;
    int anchor;
    int open;
    std::vector<Sent> expected;
  } cases[] = {
      // Inside f( ... ) with a nested pair before the anchor.
      {"x = f(a, (b), c)", 14, 5, {{SCI_BRACEHIGHLIGHT, 5, 15}}},
      // An opening one with no closing one on the line.
      {"x = f(a, b", 8, 5, {{SCI_BRACEBADLIGHT, 5, 0}}},
      // A closing one alone.
      {"x = a) + 1", 2, -1, {{SCI_BRACEBADLIGHT, 5, 0}}},
      // The parentheses inside strings do not count.
      {"x = f(\")\", '(') + 1", 10, 5, {{SCI_BRACEHIGHLIGHT, 5, 14}}},
      {"x = \"(a)\"", 6, -1, {none[0], none[1]}},
  };
  for (const Case& c : cases) {
    SetUtf8(c.text);
    int nOpen = -2;
    EXPECT_EQ(HighlightAt(c.anchor, &nOpen), c.expected) << c.text;
    EXPECT_EQ(nOpen, c.open) << c.text;
  }
}

TEST_F(EditorInProcess, RecordsRoundTripWithEitherDelimiterSet) {
  const auto record = [] {
    return std::wstring(L"A") + g_chFM + L"b" + g_chVM + L"c" + g_chRM + L"D" + g_chFM + L"x\r\ny";
  };
  ASSERT_EQ(g_bHighDelimiters, 1);
  std::wstring text = record();
  m_pCtrl->LoadTextUnits(text.c_str(), static_cast<int>(text.size()), 1);
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 5);
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), text);
  std::string ansi;
  for (wchar_t ch : text) ansi += static_cast<char>(ch & 0xFF);
  EXPECT_EQ(CZELEditorCtrlTestAccess::AnsiData(m_pCtrl), ansi);

  // An old engine's set: its own marks split the record as well.
  zel::ApplyEngineVersion(7, 1);
  text = record();
  ASSERT_EQ(text[1], 0xFE);
  m_pCtrl->LoadTextUnits(text.c_str(), static_cast<int>(text.size()), 1);
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 5);
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), text);
  // The private marks still split, and come back as the process's own.
  const std::wstring high = std::wstring(L"A") + wchar_t(0xF0FE) + L"B";
  m_pCtrl->LoadTextUnits(high.c_str(), static_cast<int>(high.size()), 1);
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), L"A\u00feB");
  for (WCHAR* ch : {&g_chRM, &g_chFM, &g_chVM, &g_chSVM, &g_chTM, &g_chSTM})
    *ch = static_cast<WCHAR>(*ch | 0xF000);
  g_bHighDelimiters = 1;
}

TEST_F(EditorInProcess, ExpandingAllLinesSplitsEveryLevelHeadersIncluded) {
  const std::wstring record =
      std::wstring(L"a") + g_chSVM + L"a2" + g_chVM + L"b" + g_chRM + L"d" + g_chFM + L"e";
  m_pCtrl->LoadTextUnits(record.c_str(), static_cast<int>(record.size()), 1);
  m_pCtrl->ExpandAllRecordLines();
  const CRecLayout& layout = m_pCtrl->GetRecLayout();
  std::vector<std::wstring> entries;
  for (int l = 0; l < layout.GetCount(); ++l) entries.emplace_back(layout.GetEntry(l).GetString());
  EXPECT_EQ(entries, (std::vector<std::wstring>{L"   <1,1,1>", L"   <1,1,2>", L"  <1,2>", L" <1>",
                                                L" <2>"}));
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 5);
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), record);
  m_pCtrl->CollapseAllRecordLines();
  EXPECT_EQ(CZELEditorCtrlTestAccess::Data(m_pCtrl), record);
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 3) << "one line a field";
}

}  // namespace
