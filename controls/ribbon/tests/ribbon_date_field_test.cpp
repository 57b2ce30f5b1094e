// Date fields of the Ribbon: the window a "DateField" element makes (size,
// format, font, blank start), values as the host's internal date through
// DateFieldValue, a date the user picks firing OnDateFieldChange, the
// field's tooltips going to its bar, the windows going with the
// definitions, and mutated value texts.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "controls/ribbon/ZELDateTimeCtrl.h"
#include "controls/ribbon/tests/RibbonFormTest.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPToolTipRouter.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::ribbontest::Fired;
using zel::ribbontest::kOnDateFieldChange;

// The text a picker shows.
std::wstring Shown(HWND hWnd) {
  // The size passed to WM_GETTEXT counts characters including the terminator, so at most 63
  // characters come back, and the zeroed buffer reads as an empty string if nothing is copied.
  WCHAR sz[64] = {};
  ::SendMessageW(hWnd, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(sz));
  return sz;
}

// Day 0 of the internal dates: HostDay adds a day count to it, and the picked-date test subtracts
// it to get the number back.
const COleDateTime kDay0(1967, 12, 31, 0, 0, 0);

// A date as "dd/MM/yy" ("dd.MM.yyyy" with the long year).
std::wstring DayText(const COleDateTime& day, bool bLongYear = false) {
  // The short form keeps only the year modulo 100, so 1967 gives "67", and two dates a century
  // apart give the same text.
  WCHAR sz[32];
  if (bLongYear)
    swprintf(sz, 32, L"%02d.%02d.%04d", day.GetDay(), day.GetMonth(), day.GetYear());
  else
    swprintf(sz, 32, L"%02d/%02d/%02d", day.GetDay(), day.GetMonth(), day.GetYear() % 100);
  return sz;
}

// The day n days after 31 December 1967, by the framework's date arithmetic.
std::wstring HostDay(int n) { return DayText(kDay0 + COleDateTimeSpan(n, 0, 0, 0)); }

class RibbonDateField : public zel::ribbontest::RibbonFormTest {
 protected:
  // Puts the given elements into the one group of a one-tab ribbon. The attributes are in single
  // quotes, so the markup needs no escaping inside the C++ literals.
  void InitFields(const std::wstring& fields) {
    Init(L"<Control><Tabs><Tab Caption='Home' Key='home'><Group Caption='When' Key='when'>" +
         fields + L"</Group></Tab></Tabs></Control>");
  }
  CZELDateField* Field(LPCWSTR lpszKey) const { return Bar()->GetDateField(Control(lpszKey)); }
  std::wstring Value(LPCWSTR lpszKey) {
    return zel::ribbontest::Take(m_p->GetDateFieldValue(lpszKey));
  }
};

TEST(RibbonDateFormat, UpperDayAndYearAndLowerMonthBecomeThePickersLetters) {
  // In the picker's format M is the month and m is no date letter, so the mapping goes letter by
  // letter without regard to context: D and Y are lowered, m is raised, and d, M, y, quotes and
  // separators pass unchanged. That is why "hh:mm" comes out as "hh:MM". An empty format gives the
  // default.
  const struct {
    LPCWSTR in, out;
  } cases[] = {{L"", L"dd/MM/yy"},         {L"DD/mm/YYYY", L"dd/MM/yyyy"},   {L"d.M.yy", L"d.M.yy"},
               {L"Dd-mM-Yy", L"dd-MM-yy"}, {L"ddd', 'MMMM", L"ddd', 'MMMM"}, {L"hh:mm", L"hh:MM"}};
  for (const auto& c : cases)
    EXPECT_EQ(RibbonDateFormat(c.in), CString(c.out)) << CStringA(c.in).GetString();
}

TEST_F(RibbonDateField, TheElementMakesABlankPickerOfItsSizeFormatAndFont) {
  ASSERT_NE(Make(), nullptr);
  // The three elements cover a zero width with no height, explicit sizes, and negative sizes. The
  // first and the last must both end up at the default 80 by 20.
  InitFields(
      L"<DateField Key='plain' Width='0'/>"
      L"<DateField Key='sized' Width='120' Height='26' Format='YYYY-mm-DD' Caption='From'"
      L" KeyboardTip='F' Tooltip='First day'/>"
      L"<DateField Key='neg' Width='-5' Height='-1'/>");
  const struct {
    LPCWSTR key;
    int cx, cy;
    LPCWSTR format;
  } cases[] = {{L"plain", 80, 20, L"dd/MM/yy"},
               {L"sized", 120, 26, L"yyyy-MM-dd"},
               {L"neg", 80, 20, L"dd/MM/yy"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.key));
    CZELDateField* pField = Field(c.key);
    ASSERT_NE(pField, nullptr);
    HWND hField = pField->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hField));
    WCHAR szClass[40] = {};
    ::GetClassNameW(hField, szClass, 40);
    // An exact class name match means the field's window is of the common control's own class, not
    // of one registered under another name.
    EXPECT_STREQ(szClass, DATETIMEPICK_CLASSW);
    RECT rc;
    ::GetWindowRect(hField, &rc);
    EXPECT_EQ(rc.right - rc.left, c.cx);
    EXPECT_EQ(rc.bottom - rc.top, c.cy);
    EXPECT_EQ(pField->m_strFormat, CString(c.format));
    EXPECT_TRUE(pField->m_bEmpty);
    // Blank has two faces: the window shows a single space, while the value read through the
    // control is an empty string.
    EXPECT_EQ(Shown(hField), L" ") << "blank until it has a value";
    EXPECT_EQ(Value(c.key), L"");
    const LONG style = ::GetWindowLongW(hField, GWL_STYLE);
    EXPECT_TRUE((style & (WS_CHILD | WS_TABSTOP | DTS_SHORTDATEFORMAT)) ==
                (WS_CHILD | WS_TABSTOP | DTS_SHORTDATEFORMAT));
    // Equal handles mean the field draws with the bar's own font object rather than a copy, so
    // that font has to outlive the field's window.
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(hField, WM_GETFONT, 0, 0)),
              static_cast<HFONT>(Bar()->m_fontBar.GetSafeHandle()));
    // The control hosts the window and carries its id.
    CXTPControl* pControl = Control(c.key);
    // The window's child id and the control's id are the same number, and the bar's map leads from
    // the window handle back to the control.
    EXPECT_EQ(pControl->GetID(), ::GetDlgCtrlID(hField));
    EXPECT_EQ(Bar()->m_mapDateFieldControls[hField], pControl);
  }
  EXPECT_EQ(Control(L"sized")->GetWidth(), 120);
  EXPECT_EQ(Control(L"sized")->GetCaption(), CString(L"From"));
  EXPECT_EQ(Control(L"sized")->GetKeyboardTip(), CString(L"F"));
  EXPECT_EQ(Control(L"sized")->m_strTooltip, CString(L"First day"));
  // Control ids follow the order of the elements, so the field after "sized" has the next number.
  EXPECT_EQ(Control(L"neg")->GetID(), Control(L"sized")->GetID() + 1);
}

TEST_F(RibbonDateField, ValuesAreTheHostsInternalDates) {
  ASSERT_NE(Make(), nullptr);
  InitFields(L"<DateField Key='d'/>");
  HWND hField = Field(L"d")->GetSafeHwnd();
  const struct {
    LPCWSTR set;
    LPCWSTR reads;  // null: the number set, trimmed
    int day;        // the day shown, relative to day 0; INT_MIN: blank
  } cases[] = {
      {L"0", nullptr, 0},
      {L"1", nullptr, 1},
      {L" 20000 ", L"20000", 20000},
      {L"-1", nullptr, -1},
      {L"", L"", INT_MIN},
      {L"12000", nullptr, 12000},
      {L"abc", L"0", 0},
      {L"   ", L"", INT_MIN},
      {L"7x", L"7", 7},
      // Days the picker cannot hold blank the field.
      {L"-999999", L"", INT_MIN},
      {L"99999999999", L"", INT_MIN},
  };
  // The cases run on one field in sequence, so each also starts from what the previous one left:
  // "12000" has to bring a date back after the empty text blanked the field.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.set));
    // The element's key is "d" and the value is set through "D", so the lookup has to ignore case.
    m_p->SetDateFieldValue(L"D", c.set);
    // With reads null the day number itself is the expected text: " 20000 " reads "20000" and
    // shows 03/10/22. Text without a leading number counts as 0, so "abc" shows 31/12/67, whereas
    // only blanks in the text clear the field.
    const std::wstring expected = c.reads ? c.reads : std::to_wstring(c.day);
    EXPECT_EQ(Value(L"d"), expected);
    EXPECT_EQ(Shown(hField), c.day == INT_MIN ? L" " : HostDay(c.day));
  }
  // The loop takes its expected days from HostDay, so these two fixed texts pin HostDay itself to
  // the right starting day.
  EXPECT_EQ(HostDay(0), L"31/12/67");
  EXPECT_EQ(HostDay(1), L"01/01/68");
  EXPECT_TRUE(Events().empty()) << "setting a value fires nothing";
  // Keys of no date field read empty and take nothing.
  InitFields(L"");
  EXPECT_EQ(Value(L"missing"), L"");
  m_p->SetDateFieldValue(L"missing", L"5");
}

TEST_F(RibbonDateField, APickedDateShowsInTheFieldsFormatAndFiresOnDateFieldChange) {
  ASSERT_NE(Make(), nullptr);
  InitFields(L"<DateField Key='from' Format='DD.mm.YYYY'/><Label Key='l' Caption='x'/>");
  CZELDateField* pField = Field(L"from");
  HWND hField = pField->GetSafeHwnd();
  // Discards what was recorded so far. Each Events() call returns only what fired since the
  // previous one, so the checks below can expect exactly one entry.
  Events();
  // A user change in the blank field: the picker's date, now shown. The
  // picker takes keys while it has the focus.
  ::SetFocus(hField);
  ASSERT_EQ(::GetFocus(), hField);
  ::SendMessageW(hField, WM_KEYDOWN, VK_UP, 0);
  COleDateTime picked;
  ASSERT_TRUE(pField->GetTime(picked));
  // SetDate leaves the time at midnight. With a time of day left in, the difference from day 0
  // would not be a whole number of days, and GetDays drops the fraction.
  picked.SetDate(picked.GetYear(), picked.GetMonth(), picked.GetDay());
  const std::wstring internal = std::to_wstring((picked - kDay0).GetDays());
  // The event's argument is the key in upper case, a "|" and the internal date, although the
  // element spells its key in lower case.
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnDateFieldChange, L"FROM|" + internal}}));
  EXPECT_FALSE(pField->m_bEmpty);
  EXPECT_EQ(Shown(hField), DayText(picked, true));
  EXPECT_EQ(Value(L"from"), internal);

  // From a value: a field goes up; the event carries the new day.
  m_p->SetDateFieldValue(L"from", L"100");
  ::SendMessageW(hField, WM_KEYDOWN, VK_RIGHT, 0);
  ::SendMessageW(hField, WM_KEYDOWN, VK_UP, 0);
  const std::wstring later = Value(L"from");
  // Value 100 is 9 April 1968, where no part of the date wraps when raised by one: the day gives
  // 101, the month 130 and the year 465. The check therefore holds whichever part the arrow key
  // selected.
  EXPECT_GT(_wtoi(later.c_str()), 100);
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnDateFieldChange, L"FROM|" + later}}));

  // Blocked events are dropped; a window whose control lost its key is
  // not taken as a date field.
  m_p->SetBlockEvents(1);
  ::SendMessageW(hField, WM_KEYDOWN, VK_UP, 0);
  // Events are let through again before the check, so one that had merely been held back would
  // still show up in it.
  m_p->SetBlockEvents(0);
  EXPECT_TRUE(Events().empty());
  Bar()->m_mapControls.RemoveValue(Control(L"from"));
  ::SendMessageW(hField, WM_KEYDOWN, VK_UP, 0);
  EXPECT_TRUE(Events().empty());
}

// Stands in for the key state query and reports each key as up, so keys or mouse buttons really
// held during the run cannot change the outcome.
SHORT WINAPI NoKeyDown(int) { return 0; }

// Records where the bar's tooltip context was asked to look.
class CRecordingToolTips : public CXTPToolTipContext {
 public:
  // Replaces the context's two questions to the system, whether the top-level window is active and
  // which keys are down, so the test does not depend on its window being in the foreground.
  CRecordingToolTips() {
    m_pfnIsTopLevelActive = [](HWND) -> BOOL { return TRUE; };
    m_pfnGetKeyState = NoKeyDown;
  }
  INT_PTR OnToolHitTest(CWnd* pWnd, CPoint point, TOOLINFO* pToolInfo) override {
    // The base class runs first because it fills in pToolInfo; the text is read from there
    // afterwards.
    const INT_PTR nHit = CXTPToolTipContext::OnToolHitTest(pWnd, point, pToolInfo);
    // lpszText may be null or the callback marker, which is no readable address, so both are
    // recorded as empty text. Other text is copied, which frees the record from the pointer's
    // lifetime.
    asked.push_back({pWnd, point, nHit,
                     pToolInfo->lpszText && pToolInfo->lpszText != LPSTR_TEXTCALLBACKW
                         ? pToolInfo->lpszText
                         : L""});
    return nHit;
  }
  struct Ask {
    CWnd* pWnd;
    CPoint point;
    INT_PTR nHit;
    std::wstring text;
  };
  std::vector<Ask> asked;
};

TEST_F(RibbonDateField, TheFieldsMouseMessagesShowItsControlsTooltipOnTheBar) {
  ASSERT_NE(Make(), nullptr);
  InitFields(L"<DateField Key='d' Tooltip='Pick a day'/>");
  // The layout pass puts the field's window in its place on the bar; the parent and visibility
  // checks below depend on it.
  Bar()->OnRecalcLayout();
  CZELDateField* pField = Field(L"d");
  HWND hField = pField->GetSafeHwnd();
  ASSERT_EQ(::GetParent(hField), Bar()->GetSafeHwnd());
  ASSERT_TRUE(::IsWindowVisible(hField));
  EXPECT_EQ(::SendMessageW(hField, WM_XTP_TOOLTIPCHILD, 0, 0), 1);

  auto* pRecorder = new CRecordingToolTips;
  // The pointer is swapped without touching reference counts, so the old context has to be back in
  // the bar before the recorder is released, or the bar would keep a pointer to a destroyed
  // object.
  CXTPToolTipContext* pOld = Bar()->m_pToolTipContext;
  Bar()->m_pToolTipContext = pRecorder;
  RECT rc;
  ::GetWindowRect(hField, &rc);
  const POINT center = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ::SetCursorPos(center.x, center.y);
  // The position is read back because the system may refuse or adjust the move; the expected point
  // comes from where the cursor really is.
  POINT cursor;
  ::GetCursorPos(&cursor);
  ::SendMessageW(hField, WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
  // Copied out now, since the recorder and its list go away with the release below.
  const std::vector<CRecordingToolTips::Ask> asked = pRecorder->asked;
  pRecorder->CancelToolTips();
  Bar()->m_pToolTipContext = pOld;
  pRecorder->InternalRelease();

  ASSERT_FALSE(asked.empty()) << "the move reached the bar's context";
  // The message carried (4, 4) in the field's coordinates, yet the bar is expected to be asked
  // about the real cursor position in its own coordinates.
  POINT inBar = cursor;
  ::ScreenToClient(Bar()->GetSafeHwnd(), &inBar);
  for (const auto& a : asked) {
    EXPECT_EQ(a.pWnd, Bar()) << "as a message of the bar";
    EXPECT_EQ(a.point, CPoint(inBar)) << "at the cursor";
  }
  // The checks above hold wherever the cursor is. The ones below need it over the field, so only
  // they are skipped when it could not be put there.
  if (cursor.x != center.x || cursor.y != center.y)
    GTEST_SKIP() << "the cursor could not be placed";
  EXPECT_EQ(asked.back().nHit, Control(L"d")->GetID());
  EXPECT_EQ(asked.back().text, L"Pick a day");
}

TEST_F(RibbonDateField, TheWindowsGoWithTheDefinitions) {
  ASSERT_NE(Make(), nullptr);
  Init(
      L"<Control><Tabs><Tab Caption='Home' Key='home'>"
      L"<Group Caption='When' Key='when'><DateField Key='a'/><DateField Key='b'/></Group>"
      L"<Group Caption='Other' Key='other'><DateField Key='c'/></Group></Tab></Tabs></Control>");
  // Plain window handles are kept because the field objects cannot be relied on after the
  // removals, while IsWindow can still be asked about a handle.
  HWND hA = Field(L"a")->GetSafeHwnd(), hB = Field(L"b")->GetSafeHwnd(),
       hC = Field(L"c")->GetSafeHwnd();
  ASSERT_TRUE(::IsWindow(hA) && ::IsWindow(hB) && ::IsWindow(hC));
  // A removed group takes its fields' windows along.
  Bar()->RemoveGroup(L"other");
  EXPECT_FALSE(::IsWindow(hC));
  // Both maps have to lose the removed field's entry, or they would lead to a window that no
  // longer exists.
  EXPECT_EQ(Bar()->m_mapDateFields.GetCount(), 2);
  EXPECT_EQ(Bar()->m_mapDateFieldControls.GetCount(), 2);
  EXPECT_TRUE(::IsWindow(hA));
  Bar()->RemoveAll();
  EXPECT_FALSE(::IsWindow(hA));
  EXPECT_FALSE(::IsWindow(hB));
  EXPECT_TRUE(Bar()->m_mapDateFields.IsEmpty());
  EXPECT_TRUE(Bar()->m_mapDateFieldControls.IsEmpty());
}

TEST_F(RibbonDateField, MutatedValuesReadBackAsTheyAreShown) {
  ASSERT_NE(Make(), nullptr);
  InitFields(L"<DateField Key='d'/>");
  HWND hField = Field(L"d")->GetSafeHwnd();
  zel::testing::FuzzOptions options;
  options.count = 400;
  options.grammar.delimiters = L" -+\t";
  // Words and delimiters are mixed into the seeds, giving signs in odd places, inner blanks, and
  // numbers next to letters.
  options.grammar.words = {L"0", L"1", L"20000", L"-7", L"999999", L"2958465", L"x"};
  zel::testing::FuzzText(
      {L" 20000 ", L"-1", L"12"},
      [&](const std::wstring& text) {
        m_p->SetDateFieldValue(L"d", text.c_str());
        const std::wstring value = Value(L"d");
        // The callback returns an empty string for a pass and a reason for a failure. A value that
        // reads empty is right only if the field shows blank.
        if (value.empty())
          return Shown(hField) == L" " ? std::string() : std::string("blank reads with a date");
        // A value is a number whose day the field shows, and setting it
        // again keeps it.
        const int n = _wtoi(value.c_str());
        // Only the plain spelling of a number survives this comparison: "007" or "+7" would
        // convert to 7 and differ from "7".
        if (std::to_wstring(n) != value) return std::string("not a number");
        if (Shown(hField) != HostDay(n)) return std::string("shows another day");
        m_p->SetDateFieldValue(L"d", value.c_str());
        return Value(L"d") == value ? std::string() : std::string("no round trip");
      },
      options);
}

}  // namespace
