// The context menu's delimiter commands and the delimiter submenu's states
// on an Editor made in the test process, with both delimiter sets: a parent
// window hands the component's notifications to the control, so the record
// layout follows the inserted lines as on a form. The menus are the
// library's own resource, compiled into this program.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <string>
#include <vector>

#include "controls/editor/ZELEditorCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

struct CZELEditorCtrlTestAccess {
  static BOOL Attach(CZELEditorCtrl* p, HWND hWnd) { return p->m_component.Attach(hWnd, hWnd); }
  static void Detach(CZELEditorCtrl* p) { p->m_component.Detach(); }
  static CZELEditorComponent& Component(CZELEditorCtrl* p) { return p->m_component; }
  static std::wstring Data(CZELEditorCtrl* p) {
    return p->BuildData<std::wstring>(p->GetDataLength());
  }
  static void LoadMenus(CZELEditorCtrl* p) { p->LoadMenus(); }
  static HMENU DelimiterMenu(CZELEditorCtrl* p) { return ::GetSubMenu(p->m_menuEdit, 3); }
  static void InitMenuPopup(CZELEditorCtrl* p, HMENU hMenu) {
    p->OnInitMenuPopup(CMenu::FromHandle(hMenu), 0, FALSE);
  }
};

namespace {

using Access = CZELEditorCtrlTestAccess;

CZELEditorCtrl* g_pNotified = nullptr;

// The form's part: the component's notifications reach the control.
LRESULT CALLBACK ParentProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && g_pNotified != nullptr) {
    SCNotification notification;
    if (Access::Component(g_pNotified)
            .Filter(*reinterpret_cast<const SCNotification*>(lParam), &notification))
      g_pNotified->OnNotifyReflect(notification);
    return 0;
  }
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

std::wstring D(WCHAR ch) { return std::wstring(1, ch); }

class EditorMenuInProcess : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!s_registered) {
      s_registered = Scintilla_RegisterClasses(::GetModuleHandleW(nullptr)) != 0;
      WNDCLASSW wc = {};
      wc.lpfnWndProc = &ParentProc;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = L"ZelMenuTestParent";
      s_registered = s_registered && ::RegisterClassW(&wc) != 0;
    }
  }
  void SetUp() override {
    ASSERT_TRUE(s_registered);
    m_hParent = ::CreateWindowExW(0, L"ZelMenuTestParent", L"", WS_POPUP, 0, 0, 400, 300, nullptr,
                                  nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hParent, nullptr);
    m_hWnd = ::CreateWindowExW(0, L"ZelScintilla", L"", WS_CHILD, 0, 0, 400, 300, m_hParent,
                               nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    m_pCtrl = new CZELEditorCtrl;
    ASSERT_TRUE(Access::Attach(m_pCtrl, m_hWnd));
    m_pCtrl->SendEditor(SCI_SETCODEPAGE, SC_CP_UTF8);
    Access::LoadMenus(m_pCtrl);
    ASSERT_NE(Access::DelimiterMenu(m_pCtrl), nullptr);
    g_pNotified = m_pCtrl;
  }
  void TearDown() override {
    g_pNotified = nullptr;
    if (m_pCtrl != nullptr) {
      Access::Detach(m_pCtrl);
      m_pCtrl->ExternalRelease();
    }
    if (m_hParent != nullptr) ::DestroyWindow(m_hParent);
  }
  // The record loaded with every item on a line of its own.
  void LoadExpanded(const std::wstring& record) {
    m_pCtrl->LoadTextUnits(record.c_str(), static_cast<int>(record.size()), 1);
    m_pCtrl->ExpandAllRecordLines();
  }
  void CaretAtEndOf(int nLine) {
    const sptr_t nPos = m_pCtrl->SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(nLine));
    m_pCtrl->SendEditor(SCI_SETSEL, static_cast<uptr_t>(nPos), nPos);
  }
  std::wstring Entry(int nLine) const {
    const CString s = m_pCtrl->GetRecLayout().GetEntry(nLine);
    return std::wstring(s.GetString(), static_cast<size_t>(s.GetLength()));
  }
  // The six delimiter items greyed (true) or not, after the submenu opened.
  std::vector<bool> DelimiterGreying() {
    const HMENU hMenu = Access::DelimiterMenu(m_pCtrl);
    Access::InitMenuPopup(m_pCtrl, hMenu);
    std::vector<bool> greyed;
    for (UINT i = 0; i < 6; ++i) {
      const UINT nState = ::GetMenuState(hMenu, ID_ZELEDITOR_RM + i, MF_BYCOMMAND);
      EXPECT_EQ((nState & MF_GRAYED) != 0, (nState & MF_DISABLED) != 0) << i;
      greyed.push_back((nState & MF_GRAYED) != 0);
    }
    return greyed;
  }
  // Run once with the process's delimiters as they are.
  void CheckDelimitersByDepth();
  void CheckRecordMark();
  static void RestoreHighDelimiters() {
    for (WCHAR* ch : {&g_chRM, &g_chFM, &g_chVM, &g_chSVM, &g_chTM, &g_chSTM})
      *ch = static_cast<WCHAR>(*ch | 0xF000);
    g_bHighDelimiters = 1;
  }

  static inline bool s_registered = false;
  HWND m_hParent = nullptr;
  HWND m_hWnd = nullptr;
  CZELEditorCtrl* m_pCtrl = nullptr;
};

void EditorMenuInProcess::CheckDelimitersByDepth() {
  const std::wstring RM = D(g_chRM), FM = D(g_chFM), VM = D(g_chVM), SVM = D(g_chSVM),
                     TM = D(g_chTM), STM = D(g_chSTM);
  // Expanded: line 0 "A" <1>, 1 "b1" <2,1>, 2 "s1" <2,2,1>, 3 "s2" <2,2,2>,
  // 4 "x" <3>, 5 "y" continuing field 3.
  const std::wstring record =
      L"A" + FM + L"b1" + VM + L"s1" + SVM + L"s2" + FM + L"x\r\ny";
  struct Case {
    int line;
    int level;  // 0 @RM ... 5 @STM
    std::wstring data;
    int lines;
  } cases[] = {
      // A field line: @FM a new field, deeper marks as they are.
      {0, 1, L"A" + FM + FM + L"b1" + VM + L"s1" + SVM + L"s2" + FM + L"x\r\ny", 7},
      {0, 2, L"A" + VM + FM + L"b1" + VM + L"s1" + SVM + L"s2" + FM + L"x\r\ny", 6},
      {0, 5, L"A" + STM + FM + L"b1" + VM + L"s1" + SVM + L"s2" + FM + L"x\r\ny", 6},
      // A value line: @RM and @FM nothing, @VM a new value, @SVM as it is.
      {1, 0, record, 6},
      {1, 1, record, 6},
      {1, 2, L"A" + FM + L"b1" + VM + VM + L"s1" + SVM + L"s2" + FM + L"x\r\ny", 7},
      {1, 3, L"A" + FM + L"b1" + SVM + VM + L"s1" + SVM + L"s2" + FM + L"x\r\ny", 6},
      // A subvalue line: @VM nothing, @SVM a new subvalue, @TM as it is.
      {3, 2, record, 6},
      {3, 3, L"A" + FM + L"b1" + VM + L"s1" + SVM + L"s2" + SVM + FM + L"x\r\ny", 7},
      {3, 4, L"A" + FM + L"b1" + VM + L"s1" + SVM + L"s2" + TM + FM + L"x\r\ny", 6},
      // A continuation line takes nothing.
      {5, 1, record, 6},
      {5, 3, record, 6},
  };
  for (const Case& c : cases) {
    LoadExpanded(record);
    ASSERT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 6);
    CaretAtEndOf(c.line);
    m_pCtrl->RunEditCommand(ID_ZELEDITOR_RM + static_cast<UINT>(c.level));
    EXPECT_EQ(Access::Data(m_pCtrl), c.data) << c.line << " " << c.level;
    EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), c.lines) << c.line << " " << c.level;
  }

  // The submenu greys the marks above the caret line's level.
  const bool X = true, o = false;
  struct Greying {
    int line;
    std::vector<bool> greyed;
  } greying[] = {{0, {o, o, o, o, o, o}}, {1, {X, X, o, o, o, o}}, {3, {X, X, X, o, o, o}},
                 {0, {o, o, o, o, o, o}}};
  LoadExpanded(record);
  for (const Greying& g : greying) {
    CaretAtEndOf(g.line);
    EXPECT_EQ(DelimiterGreying(), g.greyed) << g.line;
  }
  // Deeper levels: a text (depth 3) and a subtext (depth 4).
  LoadExpanded(L"a" + TM + L"t1" + STM + L"u1" + STM + L"u2");
  const std::vector<bool> deep[] = {{X, X, X, X, o, o}, {X, X, X, X, X, o}};
  int nChecked = 0;
  for (int l = 0; l < m_pCtrl->SendEditor(SCI_GETLINECOUNT); ++l) {
    const int nDepth = m_pCtrl->GetRecLayout().GetDepth(l);
    if (nDepth < 3) continue;
    CaretAtEndOf(l);
    EXPECT_EQ(DelimiterGreying(), deep[nDepth - 3]) << Entry(l);
    ++nChecked;
  }
  EXPECT_GE(nChecked, 2);
  // A continuation line leaves the items as they were.
  LoadExpanded(record);
  CaretAtEndOf(1);
  const std::vector<bool> before = DelimiterGreying();
  CaretAtEndOf(5);
  EXPECT_EQ(DelimiterGreying(), before);
}

TEST_F(EditorMenuInProcess, DelimitersFollowTheCaretLinesLevelWithEitherSet) {
  ASSERT_EQ(g_bHighDelimiters, 1);
  CheckDelimitersByDepth();
  // An old engine's lowered set.
  zel::ApplyEngineVersion(7, 1);
  ASSERT_EQ(g_chFM, 0xFE);
  CheckDelimitersByDepth();
  RestoreHighDelimiters();
}

void EditorMenuInProcess::CheckRecordMark() {
  const std::wstring FM = D(g_chFM);
  LoadExpanded(L"A" + FM + L"B" + FM + L"C" + FM + L"D");
  ASSERT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 4);
  CaretAtEndOf(1);
  m_pCtrl->RunEditCommand(ID_ZELEDITOR_RM);
  ASSERT_EQ(m_pCtrl->SendEditor(SCI_GETLINECOUNT), 5);
  EXPECT_EQ(Access::Data(m_pCtrl), L"A" + FM + L"B" + D(g_chRM) + FM + L"C" + FM + L"D");
  std::vector<std::wstring> entries;
  for (int l = 0; l < 5; ++l) entries.push_back(Entry(l));
  EXPECT_EQ(entries, (std::vector<std::wstring>{L" <1>", L" <2>", L" <1>", L" <2>", L" <3>"}));
  for (int nHeader : {0, 2}) {
    EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETFOLDLEVEL, static_cast<uptr_t>(nHeader)),
              SC_FOLDLEVELBASE | SC_FOLDLEVELHEADERFLAG)
        << nHeader;
    EXPECT_NE(m_pCtrl->SendEditor(SCI_MARKERGET, static_cast<uptr_t>(nHeader)) &
                  (1 << kMarkerExpanded),
              0)
        << nHeader;
  }
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_MARKERGET, 1) & (1 << kMarkerExpanded), 0);
  EXPECT_EQ(m_pCtrl->SendEditor(SCI_GETMARGINWIDTHN, 1), 17);
}

TEST_F(EditorMenuInProcess, RecordMarkOnAFieldLineStartsARecordWithHeaderAndFieldOne) {
  CheckRecordMark();
  zel::ApplyEngineVersion(7, 1);
  CheckRecordMark();
  RestoreHighDelimiters();
}

TEST_F(EditorMenuInProcess, OutsideRecordModeEveryMarkIsWrittenAndOffered) {
  // Greyed by a value line of a record, then a plain text.
  LoadExpanded(L"A" + D(g_chFM) + L"b1" + D(g_chVM) + L"b2");
  CaretAtEndOf(1);
  ASSERT_EQ(DelimiterGreying(), (std::vector<bool>{true, true, false, false, false, false}));
  const std::wstring plain = L"ab";
  m_pCtrl->LoadTextUnits(plain.c_str(), 2, 0);
  EXPECT_EQ(DelimiterGreying(), std::vector<bool>(6, false));
  m_pCtrl->SendEditor(SCI_SETSEL, 1, 1);
  m_pCtrl->RunEditCommand(ID_ZELEDITOR_RM);
  m_pCtrl->RunEditCommand(ID_ZELEDITOR_STM);
  EXPECT_EQ(Access::Data(m_pCtrl), L"a" + D(g_chRM) + D(g_chSTM) + L"b");
}

// The host's conversion lists, mutated: every chosen entry writes its code
// (the part after the first tab of its item) in place of the selection and
// selects it, or writes nothing.
TEST_F(EditorMenuInProcess, MutatedConversionListsInsertTheirCodesSelected) {
  const std::wstring fm(1, g_chFM), vm(1, g_chVM);
  const std::wstring text = L"x = abc";
  zel::testing::FuzzOptions options;
  options.count = 300;
  size_t nInserted = 0;
  zel::testing::FuzzText(
      {L"Date" + vm + L"D2/" + fm + L"Money" + vm + L"MD2," + vm + L"x" + fm + fm + L"Plain",
       L"\u00e9t\u00e9" + vm + L"\U0001F600" + fm + L"A\tB" + vm},
      [&](const std::wstring& list) -> std::string {
        m_pCtrl->SetIConv(list.c_str());
        m_pCtrl->SetOConv(list.c_str());
        for (UINT nFirst : {ID_ZELEDITOR_ICONV_FIRST, ID_ZELEDITOR_OCONV_FIRST}) {
          for (UINT n = 0; n < 10; ++n) {
            m_pCtrl->LoadTextUnits(text.c_str(), static_cast<int>(text.size()), 0);
            m_pCtrl->SendEditor(SCI_SETSEL, 4, 7);
            m_pCtrl->PrepareEditMenu();
            m_pCtrl->RunEditCommand(nFirst + n);
            const std::wstring after = Access::Data(m_pCtrl);
            const sptr_t nStart = m_pCtrl->SendEditor(SCI_GETSELECTIONSTART);
            const sptr_t nEnd = m_pCtrl->SendEditor(SCI_GETSELECTIONEND);
            if (after == text) continue;
            ++nInserted;
            if (after.compare(0, 4, L"x = ") != 0 || nStart != 4) return "not at the selection";
            const CString strSelected = m_pCtrl->GetTextRange(static_cast<int>(nStart),
                                                              static_cast<int>(nEnd));
            if (std::wstring(strSelected.GetString()) != after.substr(4))
              return "the inserted code is not what is selected";
          }
        }
        return std::string();
      },
      options);
  EXPECT_GT(nInserted, 0u);
}

}  // namespace
