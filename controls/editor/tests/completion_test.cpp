// Completion lists of a registered, hosted Editor: text set, the last
// characters typed as the user types them, the list the component shows
// read back entry by entry. A host responder answers the Editor's requests
// for metadata and window data as a form's host does.
#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "zel/testing/MessagePump.h"

#include "TypingEditorTest.h"

namespace {

constexpr DISPID kMetaDataRequested = 14, kWindowDataRequested = 16;
constexpr int kLevelField = 17;

std::wstring BstrText(const VARIANT& v) {
  return V_VT(&v) == VT_BSTR && V_BSTR(&v) != nullptr ? V_BSTR(&v) : L"";
}

using editor_test::Join;
using editor_test::Split;

class EditorCompletion : public editor_test::TypingEditorTest {
 protected:
  void SetUp() override {
    TypingEditorTest::SetUp();
    if (HasFatalFailure()) return;
    ReadOptions();
    if (HasFatalFailure()) return;
    SetLevel(L"2");
    m_control->SetEventHandler([this](DISPID id, DISPPARAMS* p) { return Respond(id, p); });
    Set(L"Windows", L"MYWIN|OTHERWIN");
  }
  void TearDown() override {
    if (m_control != nullptr) m_control->SetEventHandler(nullptr);
    TypingEditorTest::TearDown();
  }

  // The host's answers: the metadata it knows for each function asked for,
  // and the window data of the window the source names.
  HRESULT Respond(DISPID id, DISPPARAMS* p) {
    if (p == nullptr || p->cArgs < 1) return S_OK;
    const std::wstring arg = BstrText(p->rgvarg[p->cArgs - 1]);
    if (id == kMetaDataRequested) {
      for (const std::wstring& name : Split(arg, L',')) {
        auto it = m_metaData.find(name);
        if (it != m_metaData.end())
          m_control->Call(L"MetaDataRequestedResponse", {name.c_str(), it->second.c_str()});
      }
    } else if (id == kWindowDataRequested && !m_windowData.empty()) {
      m_control->SetProperty(L"WindowData", m_windowData.c_str());
    }
    return S_OK;
  }

  void SetLevel(const wchar_t* level) { SetOption(kLevelField, level); }
  // The text, the caret at its end, the rest typed.
  void TypeAfter(const std::wstring& text, const std::wstring& typed) {
    Sci(SCI_AUTOCCANCEL);
    Set(L"Text", text);
    Sci(SCI_DOCUMENTEND);
    zel::testing::DispatchPending();
    Type(typed);
  }
  std::wstring Rm() const { return std::wstring(1, static_cast<wchar_t>(m_fm + 1)); }

  std::wstring CurrentEntry() const {
    std::string text(static_cast<size_t>(Sci(SCI_AUTOCGETCURRENTTEXT)) + 1, '\0');
    Sci(SCI_AUTOCGETCURRENTTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    std::wstring w(text.size(), L'\0');
    w.resize(static_cast<size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(),
                                                        static_cast<int>(text.size()), w.data(),
                                                        static_cast<int>(w.size()))));
    return w;
  }
  // The entries of the shown list joined by "|" ("" when none is shown),
  // walked with the keys; the selection is left on the first entry.
  std::wstring ShownList() const {
    if (Sci(SCI_AUTOCACTIVE) == 0) return L"";
    Key(VK_HOME);
    std::vector<std::wstring> entries;
    for (sptr_t last = -1; Sci(SCI_AUTOCGETCURRENT) != last;) {
      last = Sci(SCI_AUTOCGETCURRENT);
      entries.push_back(CurrentEntry());
      Key(VK_DOWN);
    }
    Key(VK_HOME);
    return Join(entries, L"|");
  }
  // Chooses the selected entry: the number of characters before the caret
  // that it replaced, which the list counted as typed.
  sptr_t Typed() {
    const std::wstring entry = CurrentEntry();
    const int line = static_cast<int>(Sci(SCI_LINEFROMPOSITION, Sci(SCI_GETCURRENTPOS)));
    const std::wstring before = Line(line);
    Key(VK_RETURN);
    return static_cast<sptr_t>(before.size() + entry.size()) -
           static_cast<sptr_t>(Line(line).size());
  }
  std::wstring Line(int line) {
    std::wstring text = Split(Text(L"Text"), L'\n')[static_cast<size_t>(line)];
    if (!text.empty() && text.back() == L'\r') text.pop_back();
    return text;
  }

  // A window with a button, an edit line, a link, and a menu of one item
  // under a popup.
  void LoadWindowData() {
    const std::wstring vm = Vm(), svm = Svm();
    m_windowData = L"MYWIN" + Fm() + L"MYWIN.BUTTON1" + vm + L"" + vm + L"PUSHBUTTON" + Fm() +
                   L"MYWIN.EDIT1" + vm + vm + L"EDITLINE" + Fm() + L"MYWIN.LINK1" + vm + vm +
                   L"OLECONTROL.ZEL.HyperLink.1" + Fm() + L"MYWIN.MENU" + vm + vm + L"MENU" +
                   vm + vm + L"ITEM" + svm + svm + L"MYWIN.MENU.FILE.OPEN" + vm + L"POPUP" +
                   svm + svm + L"MYWIN.MENU.FILE" + Rm() + L"ignored";
    Set(L"EventData", L"PUSHBUTTON" + vm + L"CLICK" + svm + L"GOTFOCUS" + vm +
                          L"CtrlEntId,CtrlClassId" + svm + L"CtrlEntId, CtrlClassId ,PrevCtrl");
  }

  std::map<std::wstring, std::wstring> m_metaData;
  std::wstring m_windowData;
};

constexpr wchar_t kLabels[] = L"Init:\r\nx = 1\r\ndone:\r\n";

TEST_F(EditorCompletion, LabelsInsertsAndWindowsFollowTheirStatementWords) {
  Set(L"Inserts", L"MY_INSERT|OTHER_INSERT");
  struct Case {
    std::wstring text, typed, list;
    sptr_t typedCount;
  } cases[] = {
      {kLabels, L"GOSUB ", L"done|Init", 0},
      {kLabels, L"\tgoto ", L"done|Init", 0},
      // The list closed, the typed word counts.
      {std::wstring(kLabels) + L"GOSUB I", L"n", L"done|Init", 2},
      {kLabels, L"ON X GOSUB ", L"done|Init", 0},
      {std::wstring(kLabels) + L"ON X GOSUB A,", L" ", L"done|Init", 0},
      // The word after ";" has no blank before it; the first word of the
      // text has nothing before it.
      {std::wstring(kLabels) + L"a;GOSUB", L" ", L"", 0},
      {std::wstring(kLabels) + L"a; GOSUB", L" ", L"done|Init", 0},
      {L"GOSUB", L" ", L"", 0},
      {L"x\r\nGOSUB", L" ", L"", 0},
      {L"x\r\n$INSERT", L" ", L"MY_INSERT|OTHER_INSERT", 0},
      {L"x\r\n$insert M", L"Y", L"MY_INSERT|OTHER_INSERT", 2},
      {L"x\r\n#WINDOW", L" ", L"MYWIN|OTHERWIN", 0},
      // The names stay while no function begins with the word.
      {L"x\r\n#WINDOW M", L"Y", L"MYWIN|OTHERWIN", 2},
  };
  for (const Case& c : cases) {
    TypeAfter(c.text, c.typed);
    EXPECT_EQ(ShownList(), c.list) << ::testing::PrintToString(c.text + c.typed);
    if (!c.list.empty()) {
      EXPECT_EQ(Typed(), c.typedCount) << ::testing::PrintToString(c.text);
    }
  }
}

TEST_F(EditorCompletion, AnEmptyInsertListOffersNothingNotEvenFunctionNames) {
  Set(L"Inserts", L"");
  TypeAfter(L"x\r\n$INSERT", L" A");
  EXPECT_EQ(Sci(SCI_AUTOCACTIVE), 0);
  TypeAfter(L"x\r\nx = ", L"A");
  EXPECT_NE(Sci(SCI_AUTOCACTIVE), 0) << "function names under A without $INSERT";
  EXPECT_EQ(Typed(), 1);
}

TEST_F(EditorCompletion, FunctionNamesTakeOverTheWindowNames) {
  ASSERT_TRUE(m_control->Call(L"AddKeywords", {L"MYFUNC_ONE"}).ok());
  TypeAfter(L"x\r\n#WINDOW M", L"Y");
  EXPECT_EQ(CurrentEntry(), L"Myfunc_One");
  const std::wstring list = ShownList();
  EXPECT_NE(list.find(L"Myfunc_One"), std::wstring::npos) << list;
  EXPECT_EQ(list.find(L"MYWIN"), std::wstring::npos) << list;
}

TEST_F(EditorCompletion, FunctionNamesByLevelOutsideStringsAndComments) {
  ASSERT_TRUE(m_control->Call(L"AddKeywords", {L"Get_Test_Value"}).ok());
  struct Case {
    const wchar_t* level;
    std::wstring text, typed;
    bool shown;
  } cases[] = {
      {L"2", L"x = G", L"e", true},
      {L"2", L"x = \"G", L"e", false},
      {L"2", L"* note G", L"e", false},
      {L"2", L"x = 1 ;! note G", L"e", false},
      // No name begins with the word.
      {L"2", L"x = Gq", L"z", false},
      {L"3", L"x = G", L"e", false},
      {L"0", L"x = G", L"e", false},
  };
  for (const Case& c : cases) {
    SetLevel(c.level);
    TypeAfter(c.text, c.typed);
    const std::wstring selected = CurrentEntry();
    const std::wstring list = ShownList();
    EXPECT_EQ(list.find(L"Get_Test_Value") != std::wstring::npos, c.shown)
        << c.level << " " << ::testing::PrintToString(c.text) << " " << ::testing::PrintToString(list);
    if (c.shown) {
      EXPECT_EQ(selected.substr(0, 2), L"Ge");
      EXPECT_EQ(Typed(), 2);
    }
  }
}

TEST_F(EditorCompletion, EventHeadersOfferControlsAndTheirEvents) {
  LoadWindowData();
  Set(L"WindowData", m_windowData);
  EXPECT_EQ(Text(L"CurrentWindow"), L"MYWIN");

  TypeAfter(L"x\r\n", L"EVENT ");
  EXPECT_EQ(ShownList(), L"BUTTON1|EDIT1|LINK1|MENU.FILE.OPEN|WINDOW");

  // A button's events; the chosen one gets its parameters behind it.
  TypeAfter(L"x\r\nEVENT BUTTON1", L".");
  EXPECT_EQ(ShownList(), L"CLICK|GOTFOCUS");
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_EQ(Line(1), L"EVENT BUTTON1.GOTFOCUS(CtrlEntId, CtrlClassId, PrevCtrl)");
  EXPECT_EQ(Sci(SCI_GETCURRENTPOS), Sci(SCI_GETLENGTH));

  // An ActiveX type's events from its type library.
  TypeAfter(L"x\r\nevent link1", L".");
  EXPECT_EQ(ShownList(),
            L"OnClick|OnContextMenuClick|OnGotFocus|OnLostFocus|OnMouseEnter|OnMouseExit");
  Key(VK_RETURN);
  EXPECT_EQ(Line(1), L"event link1.OnClick(Point, Button, Shift, Ctrl)");

  // "MENU." lists no events: the control words follow with the 5
  // characters typed, and the chosen menu item gets its call.
  TypeAfter(L"x\r\nEVENT MENU", L".");
  EXPECT_EQ(CurrentEntry(), L"MENU.FILE.OPEN");
  EXPECT_EQ(ShownList(), L"BUTTON1|EDIT1|LINK1|MENU.FILE.OPEN|WINDOW");
  Key(VK_END);
  Key(VK_UP);
  ASSERT_EQ(CurrentEntry(), L"MENU.FILE.OPEN");
  Key(VK_RETURN);
  EXPECT_EQ(Line(1), L"EVENT MENU.FILE.OPEN.MENU()") << "the 5 typed characters replaced";
  EXPECT_EQ(Sci(SCI_GETCURRENTPOS), Sci(SCI_GETLENGTH));

  // A cancelled event list leaves no type for the next pick.
  TypeAfter(L"x\r\nEVENT BUTTON1", L".");
  ASSERT_NE(Sci(SCI_AUTOCACTIVE), 0);
  Key(VK_ESCAPE);
  TypeAfter(std::wstring(kLabels) + L"GOSUB", L" ");
  Key(VK_RETURN);
  EXPECT_EQ(Line(3), L"GOSUB done");
}

TEST_F(EditorCompletion, TheWindowTheSourceNamesIsAskedForAndItsControlsOffered) {
  LoadWindowData();
  Set(L"WindowData", L"");
  TypeAfter(L"#WINDOW MYWIN\r\nx = 1\r\n", L"EVENT ");
  EXPECT_EQ(Text(L"CurrentWindow"), L"MYWIN") << "the responder's window data";
  EXPECT_EQ(ShownList(), L"BUTTON1|EDIT1|LINK1|MENU.FILE.OPEN|WINDOW");
}

TEST_F(EditorCompletion, MetaDataOffersModulesServicesAndValuesWithTheirQuoting) {
  const std::wstring fm = Fm(), vm = Vm(), svm = Svm();
  const auto record = [&](std::vector<std::wstring> fields) { return Join(fields, fm); };
  // Service 1st, parameters from the 2nd; a list of each quoting.
  m_metaData[L"RTI_SVC"] = record({L"", L"Service", L"1", L"2", L"1", L"",
                                   L"GetX" + vm + L"SetY", L"Mode" + svm + L"Flag" + vm + L"Value",
                                   L"MODES" + svm + L"FLAGS", L"MODES" + vm + L"FLAGS",
                                   L"Write" + svm + L"Read" + vm + L"On" + svm + L"Off",
                                   L"0" + vm + L"1", L""});
  // A dispatcher: the module 1st, its service 2nd, parameters from the 3rd.
  m_metaData[L"SVC_DISPATCH"] =
      record({L"", L"Module" + svm + L"Service", L"2", L"3", L"1", L"", L"", L"", L"", L"", L"",
              L"", L"1"});
  Set(L"ServiceModules", L"MODA" + vm + L"MODB" + fm + L"RTI_ModA" + vm + L"RTI_ModB");
  ASSERT_TRUE(m_control
                  ->Call(L"MetaDataRequestedResponse",
                         {L"RTI_ModA",
                          record({L"", L"Service", L"1", L"2", L"1", L"", L"A2" + vm + L"A1",
                                  vm + L"Level", vm + L"LEVELS", L"LEVELS", L"Low" + svm + L"High",
                                  L"0", L""})
                              .c_str()})
                  .ok());
  ASSERT_TRUE(m_control->Call(L"AddKeywords", {L"Gq_Thing"}).ok());
  const std::wstring head = L"x = 1\r\ny = ";
  struct Case {
    std::wstring text, typed, list;
    sptr_t typedCount;
  } cases[] = {
      {L"RTI_Svc(", L"'", L"'GetX'|'SetY'", 1},
      {L"RTI_Svc( ", L"\"", L"\"GetX\"|\"SetY\"", 1},
      {L"RTI_Svc('GetX', ", L"R", L"Read|Write", 1},
      {L"RTI_Svc('GetX', Read, ", L"\"", L"\"Off\"|\"On\"", 1},
      // Nested calls and commas in strings are passed over.
      {L"RTI_Svc('GetX', f(1, \",\"), ", L"\"", L"\"Off\"|\"On\"", 1},
      {L"RTI_Svc('GetX', \"a,b\", ", L"'", L"'Off'|'On'", 1},
      // An empty argument still counts.
      {L"RTI_Svc('GetX', , ", L"'", L"'Off'|'On'", 1},
      // Quoting that does not match the list falls back to function names.
      {L"RTI_Svc(G", L"q", L"Gq_Thing", 2},
      {L"RTI_Svc('GetX', ", L"'", L"", 0},
      {L"RTI_Svc('Unknown', Z", L"q", L"", 0},
      {L"Svc_Dispatch(", L"'", L"'MODA'|'MODB'", 1},
      {L"Svc_Dispatch('moda', ", L"'", L"'A1'|'A2'", 1},
      {L"Svc_Dispatch(\"MODA\", 'A1', ", L"H", L"High|Low", 1},
      {L"Svc_Dispatch('MODB', 'A1', Z", L"q", L"", 0},
  };
  for (const Case& c : cases) {
    TypeAfter(head + c.text, c.typed);
    const std::wstring list = ShownList();
    if (c.list == L"Gq_Thing")
      EXPECT_NE((L"|" + list + L"|").find(L"|Gq_Thing|"), std::wstring::npos) << list;
    else
      EXPECT_EQ(list, c.list) << ::testing::PrintToString(c.text + c.typed);
    if (!list.empty()) {
      EXPECT_EQ(Typed(), c.typedCount) << ::testing::PrintToString(c.text);
    }
  }
  EXPECT_EQ(Text(L"FunctionsNeedingMetaData").find(L"RTI_SVC"), std::wstring::npos)
      << "answered by the responder";
}

TEST_F(EditorCompletion, TheNearestFunctionIsTheInsertOrProcedureAtTheCaret) {
  struct Case {
    std::wstring text;
    sptr_t anchor, caret;
    std::wstring expected;
  } cases[] = {
      {L"$INSERT MY_INSERT\r\nx = 1", 10, 10, L"MY_INSERT" + Fm() + L"Insert"},
      {L"$INSERT MY_INSERT\r\nx = 1", 17, 17, L"MY_INSERT" + Fm() + L"Insert"},
      {L"x = 1\r\nMYPROC\r\n", 9, 9, L"MYPROC" + Fm() + L"Procedure"},
      // The anchor's name when the caret is on none.
      {L"x = 1\r\nMYPROC = 2\r\n", 8, 14, L"MYPROC" + Fm() + L"Procedure"},
      {L"x = 1\r\n\r\ny = 2", 7, 7, L""},
  };
  for (const Case& c : cases) {
    Set(L"Text", c.text);
    Sci(SCI_SETSEL, c.anchor, c.caret);
    EXPECT_EQ(m_control->Call(L"GetNearestFunction").Text(), c.expected)
        << ::testing::PrintToString(c.text) << " " << c.caret;
  }
}

TEST_F(EditorCompletion, TheHostSeesAndClosesTheList) {
  TypeAfter(kLabels, L"GOSUB ");
  EXPECT_EQ(Long(L"AutoCompleteActive"), 1);
  EXPECT_FALSE(m_control->SetProperty(L"AutoCompleteActive", 0L).ok()) << "read-only";
  ASSERT_TRUE(m_control->Call(L"CancelAutoComplete").ok());
  EXPECT_EQ(Long(L"AutoCompleteActive"), 0);
  EXPECT_EQ(Sci(SCI_AUTOCACTIVE), 0);
}

HWND FindAutoList(HWND hWndEditor) {
  for (HWND h = ::GetWindow(hWndEditor, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::GetDlgItem(h, 5101) != nullptr) return h;
  return nullptr;
}

TEST_F(EditorCompletion, TheFunctionListShowsBelowTheCaretLineAndStays) {
  Set(L"Text", L"x = 1\r\n  y = 2");
  Sci(SCI_DOCUMENTEND);
  HWND hList = FindAutoList(m_hWnd);
  ASSERT_NE(hList, nullptr);
  EXPECT_FALSE(::IsWindowVisible(hList));
  ASSERT_TRUE(m_control->Call(L"ShowFunctionList").ok());
  EXPECT_TRUE(::IsWindowVisible(hList));
  RECT rc;
  ::GetWindowRect(hList, &rc);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
  const sptr_t caret = Sci(SCI_GETCURRENTPOS);
  EXPECT_EQ(rc.left, Sci(SCI_POINTXFROMPOSITION, 0, caret));
  EXPECT_EQ(rc.top, Sci(SCI_POINTYFROMPOSITION, 0, caret) + Sci(SCI_TEXTHEIGHT, 1) + 2);
  EXPECT_EQ(rc.right - rc.left, 100);
  EXPECT_EQ(rc.bottom - rc.top, 100);
  EXPECT_EQ(::GetFocus() == hList, false) << "not activated";
  // Nothing fills or hides it.
  TypeAfter(L"x", L"y");
  EXPECT_TRUE(::IsWindowVisible(hList));
  EXPECT_EQ(::SendMessageW(::GetDlgItem(hList, 5101), LVM_GETITEMCOUNT, 0, 0), 0);
}

}  // namespace
