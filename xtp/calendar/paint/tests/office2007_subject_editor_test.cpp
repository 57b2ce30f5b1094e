// The Office 2007 theme's in-place subject editor, opened through the
// views' own paths (a click and the start delay, or F2) in a calendar
// window painting with the theme: its place, style, caret, text, font
// and the event part's colours behind it.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/views/XTPCalendarViewEventSubjectEditor.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceImages.h"

using namespace calendar_testing;

namespace {

constexpr DWORD kEditStyles =
    ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_CENTER | ES_RIGHT;
constexpr COLORREF kSelectedLight = RGB(250, 240, 230);
constexpr COLORREF kSelectedDark = RGB(40, 90, 160);
constexpr COLORREF kLabelColor = RGB(0, 160, 80);

COleDateTime March16(int nHour) { return COleDateTime(2026, 3, 16, nHour, 0, 0); }

CXTPCalendarThemeOffice2007* MakeTheme() {
  CRuntimeClass* pClass = CRuntimeClass::FromName(L"CXTPCalendarThemeOffice2007");
  return pClass ? dynamic_cast<CXTPCalendarThemeOffice2007*>(pClass->CreateObject()) : nullptr;
}

class Office2007SubjectEditor : public ::testing::Test {
 protected:
  Office2007SubjectEditor() {
    // No shared style: the theme's own colours.
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = MakeTheme();
    x.calendar().SetTheme(m_pTheme);
    x.view->m_bOwnInput = TRUE;
    // A selected box is edited: its set's colours are the ones to see.
    if (m_pTheme && m_pTheme->GetEventPartX())
      m_pTheme->GetEventPartX()->m_fcsetSelected.grclrBackground.SetCustomValue(kSelectedLight,
                                                                                kSelectedDark);
  }
  ~Office2007SubjectEditor() override { x.calendar().SetTheme(nullptr); }

  // The box of that subject holding the open editor.
  CXTPCalendarViewEvent* EditingBox(LPCWSTR pcszSubject) const {
    for (CXTPCalendarViewEvent* pBox : x.view->Boxes(pcszSubject))
      if (pBox->GetSubjectEditor()) return pBox;
    return nullptr;
  }
  // The editor's rectangle in the calendar window's coordinates.
  CRect EditorRect() const {
    CRect rc;
    ::GetWindowRect(x.Editor(), &rc);
    ::MapWindowPoints(nullptr, x.hWnd, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }

  LocaleScope locale{1033};
  InteractionFixture x{2, CSize(600, 400)};
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
};

TEST_F(Office2007SubjectEditor, OpensOverTheSubjectInTheEventPartsColoursAndFont) {
  ASSERT_NE(m_pTheme, nullptr);
  struct Case {
    const char* name;
    COleDateTime dtStart, dtEnd;
    BOOL bAllDay, bLabel, bByKey;
    DWORD dwStyle;     // of kEditStyles
    COLORREF clrBack;  // -1: the label's dark colour
  };
  const Case cases[] = {
      {"a timed event, clicked", March16(9), March16(10), FALSE, FALSE, FALSE,
       ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL, kSelectedDark},
      {"a labelled timed event, F2", March16(11), March16(12), FALSE, TRUE, TRUE,
       ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL, COLORREF(-1)},
      {"an all-day event over two days, F2", March16(0), March16(0) + COleDateTimeSpan(2, 0, 0, 0),
       TRUE, FALSE, TRUE, ES_MULTILINE | ES_AUTOHSCROLL | ES_NOHIDESEL, kSelectedDark},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    x.view->EndEditSubject(1, FALSE);
    x.data()->RemoveAllEvents();
    CXTPCalendarEventPtr ptrEvent =
        StoreEvent(x.data(), k.dtStart, k.dtEnd, L"Quarterly review of the budget", k.bAllDay);
    if (k.bLabel) {
      CXTPCalendarEventLabels* pLabels = x.data()->GetLabelList();
      CXTPCalendarEventLabel* pLabel = pLabels->GetAt(pLabels->FindIndex(1), FALSE);
      ASSERT_NE(pLabel, nullptr);
      pLabel->m_clrColor = kLabelColor;
      ptrEvent->SetLabelID(1);
      x.data()->ChangeEvent(ptrEvent.GetInterfacePtr());
    }
    x.Refresh();
    CXTPCalendarViewEvent* pBox = x.Box(L"Quarterly review of the budget");
    ASSERT_NE(pBox, nullptr);
    // The part that draws the box: the day column's event part.
    auto* pPart =
        dynamic_cast<CXTPCalendarThemeOffice2007::CTOEvent*>(m_pTheme->GetThemePartForEvent(pBox));
    ASSERT_NE(pPart, nullptr);
    EXPECT_NE(pPart, m_pTheme->GetEventPartX());
    pPart->m_fcsetSelected.grclrBackground.SetCustomValue(kSelectedLight, kSelectedDark);
    if (k.bByKey) {
      x.view->SelectEvent(pBox->GetEvent());
      x.Key(VK_F2);
    } else {
      const CPoint pt = x.Centre(pBox);
      x.Click(pt);
      ASSERT_NE(x.view->m_nTimerID_StartEditSubject, 0u);
      x.Tick(x.view->m_nTimerID_StartEditSubject);
    }
    const HWND hEditor = x.Editor();
    ASSERT_NE(hEditor, nullptr) << "the theme's editor opened";
    CXTPCalendarViewEvent* pEditing = EditingBox(L"Quarterly review of the budget");
    ASSERT_NE(pEditing, nullptr);

    EXPECT_EQ(::GetParent(hEditor), x.hWnd);
    EXPECT_EQ(EditorRect(), pEditing->GetSubjectEditorRect());
    EXPECT_FALSE(pEditing->GetSubjectEditorRect().IsRectEmpty());
    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hEditor, GWL_STYLE));
    EXPECT_EQ(dwStyle & (WS_CHILD | WS_VISIBLE | WS_POPUP), DWORD(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(dwStyle & kEditStyles, k.dwStyle) << std::hex << dwStyle;

    DWORD dwStart = 1, dwEnd = 1;
    ::SendMessageW(hEditor, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart),
                   reinterpret_cast<LPARAM>(&dwEnd));
    EXPECT_EQ(dwStart, 0u) << "the caret at the start";
    EXPECT_EQ(dwEnd, 0u);
    wchar_t szText[64] = {};
    ::GetWindowTextW(hEditor, szText, 64);
    EXPECT_STREQ(szText, L"Quarterly review of the budget");
    EXPECT_EQ(::GetFocus(), hEditor);

    CFont* pSubjectFont = pPart->m_fcsetNormal.fcsetSubject.GetFont();
    ASSERT_NE(pSubjectFont, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(hEditor, WM_GETFONT, 0, 0)),
              static_cast<HFONT>(pSubjectFont->GetSafeHandle()))
        << "the normal subject font, not the classic painter's";

    auto* pColored =
        dynamic_cast<CXTPCalendarViewEventSubjectEditorColored*>(pEditing->GetSubjectEditor());
    ASSERT_NE(pColored, nullptr);
    const COLORREF clrExpected =
        k.clrBack == COLORREF(-1) ? CXTPDrawHelpers::DarkenColor(20, kLabelColor) : k.clrBack;
    EXPECT_EQ(pColored->GetBackground().clrDark_.GetColor(), clrExpected);
    EXPECT_EQ(pColored->GetBackground().clrLight_.GetColor(), clrExpected)
        << "one colour behind the text";
  }
}

TEST_F(Office2007SubjectEditor, TypedTextIsCommittedAsTheSubject) {
  ASSERT_NE(m_pTheme, nullptr);
  CXTPCalendarEventPtr ptrEvent = StoreEvent(x.data(), March16(9), March16(10), L"call");
  x.Refresh();
  CXTPCalendarViewEvent* pBox = x.Box(L"call");
  ASSERT_NE(pBox, nullptr);
  x.view->SelectEvent(pBox->GetEvent());
  x.Key(VK_F2);
  ASSERT_NE(x.Editor(), nullptr);
  ::SendMessageW(x.Editor(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"call Anna"));
  x.EditorKey(VK_RETURN);
  EXPECT_EQ(x.Editor(), nullptr);
  EXPECT_EQ(x.data()->GetEvent(ptrEvent->GetEventID())->GetSubject(), CString(L"call Anna"));
}

TEST_F(Office2007SubjectEditor, NoEditorWithoutABoxAWindowOrAnEventPart) {
  ASSERT_NE(m_pTheme, nullptr);
  EXPECT_EQ(m_pTheme->StartEditSubject(nullptr), nullptr);
  StoreEvent(x.data(), March16(9), March16(10), L"call");
  x.Refresh();
  CXTPCalendarViewEvent* pBox = x.Box(L"call");
  ASSERT_NE(pBox, nullptr);
  m_pTheme->SetEventPart(nullptr);
  CWnd* pEditor = m_pTheme->StartEditSubject(pBox);
  EXPECT_NE(pEditor, nullptr) << "the day column's part draws the box";
  if (pEditor) {
    pEditor->DestroyWindow();
    delete pEditor;
  }
  m_pTheme->GetDayViewPartX()->GetDayPartX()->GetGroupPartX()->SetSingleDayEventPart(nullptr);
  EXPECT_EQ(m_pTheme->StartEditSubject(pBox), nullptr) << "no event part to take colours from";
  x.view->SelectEvent(pBox->GetEvent());
  x.Key(VK_F2);
  EXPECT_EQ(x.Editor(), nullptr);
  EXPECT_FALSE(x.view->IsEditingSubject()) << "the view does not wait on an editor it has not";
}

}  // namespace
