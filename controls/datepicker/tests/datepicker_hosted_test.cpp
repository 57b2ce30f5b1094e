// The DatePicker control as a host sees it: ZelControls.dll registered with
// regsvr32, the control created by ProgID on the host form, driven by name
// through IDispatch and by mouse messages to its date picker window.
#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/datepicker/ZELDatePickerDayText.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessageRecorder.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/ScreenRead.h"
#include "zel/testing/SavedClean.h"

using zel::host::HostedControl;
using zel::host::HostForm;

namespace {

// The control is created by this versioned name, and IdentityAndDefaults expects the ProgID
// property to give back the same text.
constexpr wchar_t kProgId[] = L"ZEL.DatePicker.1";
constexpr DISPID kOnClick = 1;
constexpr DISPID kOnSelChange = 4;

// An argument that is absent or not a BSTR gives a marker text instead of an empty one, so a check
// for L"" cannot pass on an event that lacks the argument. A null BSTR is a valid empty string and
// reads as L"".
std::wstring ArgText(const zel::testing::RecordedInvoke& e, size_t i) {
  if (i >= e.args.size() || e.args[i].vt() != VT_BSTR) return L"<not a text>";
  return V_BSTR(&e.args[i].get()) ? V_BSTR(&e.args[i].get()) : L"";
}

// The result points at the recorded entries and keeps their order; it copies nothing. Fetch it
// again after each ClearEvents instead of keeping an old list.
std::vector<const zel::testing::RecordedInvoke*> Events(const HostedControl& c, DISPID id) {
  std::vector<const zel::testing::RecordedInvoke*> v;
  for (const auto& e : c.events())
    if (e.dispid == id) v.push_back(&e);
  return v;
}

// Turns a date into the day-number text that the properties and events use, through the control's
// own conversion. 12 May 2021 is 19491, for example, so 19480 is 1 May 2021.
std::wstring Internal(const COleDateTime& dt) {
  return std::wstring(zel::datepicker::InternalFromDate(dt).GetString());
}

// Gives each test a new form with one control on it and the handle of the picker window inside.
// Properties and methods go through m_c, mouse and key messages straight to m_picker, and the
// events recorded by m_c show what the host was told. A failed assertion in SetUp keeps the test
// body from running.
class DatePickerHosted : public ::testing::Test {
 protected:
  // Registration runs once for the suite and only its outcome is kept; SetUp asserts it before
  // each test, so a failure is reported with its cause.
  static void SetUpTestSuite() { s_registered = zel::testing::Regsvr32(L"ZelControls.dll") == 0; }
  void SetUp() override {
    ASSERT_TRUE(s_registered) << "regsvr32 of ZelControls.dll failed";
    ASSERT_TRUE(m_form.Create(::GetModuleHandleW(nullptr)));
    HRESULT hr = E_FAIL;
    // The rectangle is 400 by 300 pixels, from 10 to 410 and from 10 to 310. Tests that resize the
    // control later start from this size.
    m_c = m_form.AddControl(kProgId, RECT{10, 10, 410, 310}, zel::host::Container::AtlAxWin, &hr);
    ASSERT_NE(m_c, nullptr) << std::hex << hr;
    ASSERT_NE(m_c->window(), nullptr);
    ASSERT_EQ(m_c->RecordEvents(), S_OK);
    // The picker is a direct child of the control's window and is found by its window class,
    // because the control's properties are not asked for a handle.
    m_picker = ::FindWindowExW(m_c->window(), nullptr, L"XTPDatePicker", nullptr);
    ASSERT_NE(m_picker, nullptr);
    // The mark that separates fields is read from the control itself. The grid at this size reads
    // as one digit, the mark and one digit, so the mark is the character at index 1; a length
    // other than 3 would make that index wrong.
    const std::wstring grid = m_c->GetProperty(L"GridSize").Text();
    ASSERT_EQ(grid.size(), 3u);
    m_fm = grid.substr(1, 1);
  }
  std::wstring Get(const wchar_t* name) { return m_c->GetProperty(name).Text(); }
  // The assertion only proves that the put succeeded, not that the value was taken: FirstDayOfWeek
  // accepts "8" without an error and still reads "1". Being in a helper, it also ends only the
  // helper and not the calling test.
  void Set(const wchar_t* name, const std::wstring& value) {
    ASSERT_TRUE(m_c->SetProperty(name, value.c_str()).ok()) << name;
  }
  // The picker learns which days it shows when it draws them.
  void Draw() {
    // The picture is thrown away with the memory DC. What counts is the drawing pass itself, after
    // which the picker can tell which day lies under a point.
    const HDC hdc = ::CreateCompatibleDC(nullptr);
    ::SendMessageW(m_picker, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT);
    ::DeleteDC(hdc);
  }
  // Takes client coordinates of the picker. Both messages are sent, not posted, so the picker has
  // handled the whole click when this returns and the events can be read at once.
  void Click(CPoint pt, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
    ::SendMessageW(m_picker, down, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ::SendMessageW(m_picker, up, 0, MAKELPARAM(pt.x, pt.y));
  }

  static inline bool s_registered = false;
  HostForm m_form;
  // Comes from the form's AddControl; the fixture never deletes it.
  HostedControl* m_c = nullptr;
  HWND m_picker = nullptr;
  std::wstring m_fm;
};

TEST_F(DatePickerHosted, IdentityAndDefaults) {
  EXPECT_EQ(Get(L"ProgID"), kProgId);
  EXPECT_EQ(::GetDlgCtrlID(m_picker), 3001);
  EXPECT_EQ(Get(L"FirstDayOfWeek"), L"1");
  EXPECT_EQ(Get(L"MaxSelCount"), L"1");
  EXPECT_EQ(Get(L"TodayButtonVisible"), L"1");
  EXPECT_EQ(Get(L"NoneButtonVisible"), L"0");
  EXPECT_EQ(Get(L"MonthDelta"), L"1");
  EXPECT_EQ(Get(L"FirstWeekOfYear"), L"1/1");
  EXPECT_EQ(Get(L"Theme"), L"");
  // The current time is cut to midnight before it is converted, since Selection is compared as a
  // whole day.
  const COleDateTime today = COleDateTime::GetCurrentTime();
  EXPECT_EQ(Get(L"Selection"), Internal(COleDateTime(today.GetYear(), today.GetMonth(), today.GetDay(), 0, 0, 0)));
  // Month and year are written without leading zeros, as in "5/2021".
  EXPECT_EQ(Get(L"FirstMonth"), std::to_wstring(today.GetMonth()) + L"/" + std::to_wstring(today.GetYear()));
  // The DayStyles test invokes this member by its number, so a renumbering has to show up here
  // first.
  DISPID id = 0;
  EXPECT_EQ(m_c->IdOfName(L"DayStyle", &id), S_OK);
  EXPECT_EQ(id, 4);
}

TEST_F(DatePickerHosted, TheControlHasTheXPFrameAndThePickerFillsItsClientArea) {
  EXPECT_EQ(Get(L"Border"), L"XP");
  const HWND hWnd = m_c->window();
  // The XP border is the extended client edge alone; with WS_BORDER as well, the frame would be
  // thicker than the sums below allow.
  EXPECT_NE(::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(::GetWindowLongW(hWnd, GWL_STYLE) & WS_BORDER, 0);
  // The frame as the system computes it for those styles, and the picker
  // over all of the client area inside it.
  RECT rcWindow = {}, rcClient = {}, rcPicker = {};
  ::GetWindowRect(hWnd, &rcWindow);
  ::GetClientRect(hWnd, &rcClient);
  // The edge is taken off on both sides, hence twice: with an edge of 2 a window 400 wide keeps a
  // client area of 396.
  const int cxEdge = ::GetSystemMetrics(SM_CXEDGE), cyEdge = ::GetSystemMetrics(SM_CYEDGE);
  EXPECT_EQ(rcClient.right, rcWindow.right - rcWindow.left - 2 * cxEdge);
  EXPECT_EQ(rcClient.bottom, rcWindow.bottom - rcWindow.top - 2 * cyEdge);
  ::GetWindowRect(m_picker, &rcPicker);
  ::MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&rcPicker), 2);
  // The picker's rectangle has been mapped from screen to the control's client coordinates, so
  // equality means it starts at 0,0 and reaches the far corner.
  EXPECT_TRUE(::EqualRect(&rcPicker, &rcClient));
}

// One control goes through all rows in order, and several rows lean on earlier ones. "x/2020"
// leaves the "3/2020" set just before, and "13/1" leaves "12/31". A Range with an empty end keeps
// the bound it had: "19000" and a mark read back with 20000 from the row above. Autosize is turned
// off before the grid rows, because only then does the grid set stay. Keep the order when adding
// rows.
TEST_F(DatePickerHosted, EdgeCasesOfTheProperties) {
  const std::wstring fm = m_fm;
  // Each row writes value to name and then expects to read expected from readName. Inputs may be
  // normalised on the way: a grid of 1000 by 1000 is held to 12 by 12, and a selection given as
  // 19485 to 19483 reads back in rising order.
  struct Case {
    const wchar_t* name;
    std::wstring value;
    const wchar_t* readName;
    std::wstring expected;
  } cases[] = {
      {L"Range", L"", L"Range", L"Infinite" + fm + L"Infinite"},
      {L"Range", fm + L"20000", L"Range", L"Infinite" + fm + L"20000"},
      {L"Range", L"19000" + fm, L"Range", L"19000" + fm + L"20000"},
      {L"Range", L"Infinite" + fm, L"Range", L"Infinite" + fm + L"20000"},
      {L"Range", L" 19000 " + fm + L"none", L"Range", L"19000" + fm + L"Infinite"},
      {L"FirstDayOfWeek", L"8", L"FirstDayOfWeek", L"1"},
      {L"FirstDayOfWeek", L"2", L"FirstDayOfWeek", L"2"},
      {L"FirstWeekOfYear", L"2/29", L"FirstWeekOfYear", L"1/1"},
      {L"FirstWeekOfYear", L"12/31", L"FirstWeekOfYear", L"12/31"},
      {L"FirstWeekOfYear", L"13/1", L"FirstWeekOfYear", L"12/31"},
      {L"FirstMonth", L"3/2020", L"FirstMonth", L"3/2020"},
      {L"FirstMonth", L"x/2020", L"FirstMonth", L"3/2020"},
      // Without the automatic grid the grid is the one set.
      {L"Autosize", L"0", L"Autosize", L"0"},
      {L"GridSize", L"2" + fm + L"1", L"GridSize", L"2" + fm + L"1"},
      {L"GridSize", L"1000" + fm + L"1000", L"GridSize", L"12" + fm + L"12"},
      {L"GridSize", L"1" + fm + L"1", L"GridSize", L"1" + fm + L"1"},
      {L"Selection", L"19485" + fm + L"19483", L"Selection", L"19483" + fm + L"19485"},
      {L"Selection", L"", L"Selection", L""},
      {L"MonthDelta", L"0", L"MonthDelta", L"1"},
      {L"Theme", L"office 2010 silver", L"Theme", L"Office2010Silver"},
      {L"Theme", L"Office2007 13", L"Theme", L"Office2013"},
      {L"Theme", L"WinXP", L"Theme", L"OfficeXP"},
      {L"Theme", L"windows 7", L"Theme", L"Windows7"},
      {L"Theme", L"Blue", L"Theme", L"Office2000"},
      {L"Theme", L"Office2007Black", L"Theme", L"Office2007Black"},
  };
  for (const Case& c : cases) {
    Set(c.name, c.value);
    EXPECT_EQ(Get(c.readName), c.expected) << c.name << " " << testing::PrintToString(c.value);
  }
}

// A setter marks the control modified unless its row says otherwise or it
// ignores its value; the methods that only scroll mark nothing.
TEST_F(DatePickerHosted, WhichMembersMarkTheControlModified) {
  // QueryInterface hands over a reference, which the Release at the end of the test gives back.
  IPersistStreamInit* pPersist = nullptr;
  ASSERT_EQ(m_c->unknown()->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pPersist)),
            S_OK);
  // Run before each row, since the modified mark stays until a save and one row's mark would
  // otherwise be read as the next row's.
  auto clean = [&] { ASSERT_TRUE(zel::testing::SavedClean(pPersist)); };
  // Empty text is not handled alike: FirstMonth and FirstWeekOfYear ignore it and mark nothing,
  // while Selection and DayOfWeekNames take it as a value and mark the control.
  const struct {
    const wchar_t* name;
    const wchar_t* value;
    bool modified;
  } cases[] = {
      {L"Focus", L"1", false},          {L"Focus", L"0", false},
      {L"FirstDayOfWeek", L"8", false}, {L"FirstMonth", L"", false},
      {L"FirstWeekOfYear", L"2/29", false}, {L"FirstWeekOfYear", L"", false},
      {L"FirstDayOfWeek", L"2", true},  {L"FirstWeekOfYear", L"12/31", true},
      {L"HighlightToday", L"0", true},  {L"MonthDelta", L"3", true},
      {L"Range", L"Infinite", true},    {L"Selection", L"", true},
      {L"Theme", L"Office2013", true},  {L"DayOfWeekNames", L"", true},
  };
  for (const auto& c : cases) {
    clean();
    Set(c.name, c.value);
    // S_OK means modified and S_FALSE means unmodified. Both are success codes, so they have to be
    // compared exactly; SUCCEEDED would be true for either.
    EXPECT_EQ(pPersist->IsDirty(), c.modified ? S_OK : S_FALSE) << c.name << L" " << c.value;
  }
  // One cleaning covers all four calls that follow, so the single check after them proves that
  // none of them left a mark. SetDayStyles belongs here because an empty style changes nothing.
  clean();
  ASSERT_TRUE(m_c->Call(L"ScrollLeft", {1L}).ok());
  ASSERT_TRUE(m_c->Call(L"ScrollRight", {2L}).ok());
  ASSERT_TRUE(m_c->Call(L"EnsureVisibleSelection").ok());
  ASSERT_TRUE(m_c->Call(L"SetDayStyles", {L"", L"100"}).ok());
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);
  // No cleaning is needed first: the line above has just shown the control unmodified, so the mark
  // can only come from this call.
  ASSERT_TRUE(m_c->Call(L"SetDayStyles", {L"Red", L"100"}).ok());
  EXPECT_EQ(pPersist->IsDirty(), S_OK);
  pPersist->Release();
}

// The name lists replace only the names they give; each button's setter
// keeps the other button; the Ctrl-extends flag reads back and turning it
// off fires nothing and leaves the kept selection.
TEST_F(DatePickerHosted, NamesButtonsAndTheNoncontinuousFlag) {
  const std::wstring fm = m_fm;
  // Keeps empty fields and pushes the text after the last mark, so n marks give n + 1 fields.
  // "Su", two marks and "Tu" become "Su", "" and "Tu". Stepping on by 1 relies on the mark being a
  // single character.
  auto split = [&](const std::wstring& text) {
    std::vector<std::wstring> v;
    size_t at = 0;
    for (size_t next; (next = text.find(fm, at)) != std::wstring::npos; at = next + 1)
      v.push_back(text.substr(at, next - at));
    v.push_back(text.substr(at));
    return v;
  };
  const std::vector<std::wstring> days = split(Get(L"DayOfWeekNames"));
  ASSERT_EQ(days.size(), 7u);
  // Three fields are given for seven names. The empty second field and the four missing at the end
  // must leave their names alone, so only indexes 0 and 2 change.
  Set(L"DayOfWeekNames", L"Su" + fm + fm + L"Tu");
  std::vector<std::wstring> expected = days;
  expected[0] = L"Su";
  expected[2] = L"Tu";
  EXPECT_EQ(split(Get(L"DayOfWeekNames")), expected);
  const std::vector<std::wstring> months = split(Get(L"MonthNames"));
  ASSERT_EQ(months.size(), 12u);
  // The leading mark makes the first field empty, so the first month keeps its name and only index
  // 1 is replaced.
  Set(L"MonthNames", fm + L"Feb");
  expected = months;
  expected[1] = L"Feb";
  EXPECT_EQ(split(Get(L"MonthNames")), expected);

  Set(L"NoneButtonVisible", L"1");
  EXPECT_EQ(Get(L"NoneButtonVisible"), L"1");
  EXPECT_EQ(Get(L"TodayButtonVisible"), L"1");
  Set(L"TodayButtonVisible", L"0");
  EXPECT_EQ(Get(L"TodayButtonVisible"), L"0");
  EXPECT_EQ(Get(L"NoneButtonVisible"), L"1");

  Set(L"NoncontinuousSelection", L"1");
  EXPECT_EQ(Get(L"NoncontinuousSelection"), L"1");
  // The selection is made while the flag is on, and the events are cleared after it, so an event
  // found below could only come from turning the flag off.
  Set(L"Selection", L"19483" + fm + L"19485");
  m_c->ClearEvents();
  Set(L"NoncontinuousSelection", L"0");
  EXPECT_EQ(Get(L"NoncontinuousSelection"), L"0");
  EXPECT_TRUE(Events(*m_c, kOnSelChange).empty());
  EXPECT_EQ(Get(L"Selection"), L"19483" + fm + L"19485");
}

TEST_F(DatePickerHosted, DayStyles) {
  const std::wstring fm = m_fm;
  Set(L"Theme", L"Office2013");
  // A day without a style reports the painter's colours: magenta under 2013.
  auto dayStyle = [&](const wchar_t* day) {
    DISPPARAMS dp = {};
    VARIANT arg;
    arg.vt = VT_BSTR;
    arg.bstrVal = ::SysAllocString(day);
    dp.rgvarg = &arg;
    dp.cArgs = 1;
    VARIANT result;
    ::VariantInit(&result);
    // The 4 is the number IdentityAndDefaults checks for DayStyle. The returned BSTR belongs to
    // the caller, so it is copied into a string before the result is cleared.
    m_c->dispatch()->Invoke(4, IID_NULL, 0, DISPATCH_PROPERTYGET, &dp, &result, nullptr, nullptr);
    ::VariantClear(&arg);
    std::wstring s = result.vt == VT_BSTR && result.bstrVal ? result.bstrVal : L"<none>";
    ::VariantClear(&result);
    return s;
  };
  auto setDayStyle = [&](const wchar_t* day, const std::wstring& style) {
    DISPPARAMS dp = {};
    // Invoke takes its arguments last first, so the new style is args[0] and the day args[1]. For
    // a property put the new value must also be named DISPID_PROPERTYPUT, and named arguments come
    // before the others.
    VARIANT args[2];
    args[0].vt = VT_BSTR;
    args[0].bstrVal = ::SysAllocString(style.c_str());
    args[1].vt = VT_BSTR;
    args[1].bstrVal = ::SysAllocString(day);
    DISPID put = DISPID_PROPERTYPUT;
    dp.rgvarg = args;
    dp.cArgs = 2;
    dp.rgdispidNamedArgs = &put;
    dp.cNamedArgs = 1;
    EXPECT_EQ(m_c->dispatch()->Invoke(4, IID_NULL, 0, DISPATCH_PROPERTYPUT, &dp, nullptr, nullptr, nullptr), S_OK);
    ::VariantClear(&args[0]);
    ::VariantClear(&args[1]);
  };
  // The first field is the text colour and the second the background. Searching with a mark on
  // both sides makes sure the background matches as a whole field.
  std::wstring unstyled = dayStyle(L"19485");
  EXPECT_EQ(unstyled.substr(0, unstyled.find(fm)), L"{68, 68, 68}");
  EXPECT_NE(unstyled.find(fm + L"{255, 0, 255}" + fm), std::wstring::npos) << testing::PrintToString(unstyled);

  setDayStyle(L"19485", L"Red");
  std::wstring styled = dayStyle(L"19485");
  // Four characters are the three of "Red" and the mark; including the mark rules out a longer
  // name that merely begins the same way.
  EXPECT_EQ(styled.substr(0, 4), L"Red" + fm);
  // A style beginning with a field mark keeps the text colour.
  setDayStyle(L"19485", fm + L"Yellow");
  styled = dayStyle(L"19485");
  // The first 4 characters are "Red" and its mark from the earlier put, the next 6 the new
  // "Yellow".
  EXPECT_EQ(styled.substr(0, 4 + 6), L"Red" + fm + L"Yellow");
  // A day text beginning with "-": from day 0 to day 2.
  setDayStyle(L"-2", L"Blue");
  EXPECT_EQ(dayStyle(L"0").substr(0, 5), L"Blue" + fm);
  EXPECT_EQ(dayStyle(L"2").substr(0, 5), L"Blue" + fm);
  // Day 3 is the first day past the range and shows that the range ends at 2.
  EXPECT_NE(dayStyle(L"3").substr(0, 5), L"Blue" + fm);
  // SetDayStyles with an empty argument changes nothing.
  EXPECT_TRUE(m_c->Call(L"SetDayStyles", {L"Green", L""}).ok());
  EXPECT_TRUE(m_c->Call(L"SetDayStyles", {L"", L"19490"}).ok());
  // Covers both calls above: the one without days had nowhere to put Green, and the one without a
  // style had nothing to put on 19490.
  EXPECT_NE(dayStyle(L"19490").substr(0, 6), L"Green" + fm);
  // In SetDayStyles the mark separates single days and does not make a range, so 19491 between the
  // two stays unstyled.
  EXPECT_TRUE(m_c->Call(L"SetDayStyles", {L"Green", L"19490" + fm + L"19492"}).ok());
  EXPECT_EQ(dayStyle(L"19490").substr(0, 6), L"Green" + fm);
  EXPECT_EQ(dayStyle(L"19492").substr(0, 6), L"Green" + fm);
  EXPECT_NE(dayStyle(L"19491").substr(0, 6), L"Green" + fm);
}

// The layout of the control's picker, made by a picker of the same kind here.
class LayoutTwin {
 public:
  // The hosted picker is only a window handle here, so its day rectangles are read from this one.
  // They agree only while both have the same client size and settings: no border, a Today button
  // but no None button, and weeks starting on day 1, which are the control's defaults. A test that
  // changes any of these must change the twin too. The window is created without WS_VISIBLE and
  // never shown.
  LayoutTwin(HWND hPicker, BOOL bWeekNumbers) {
    RECT rc;
    ::GetClientRect(hPicker, &rc);
    m_picker.SetBorderStyle(0);
    m_picker.SetButtonsVisible(TRUE, FALSE);
    m_picker.SetFirstDayOfWeek(1);
    m_picker.SetShowWeekNumbers(bWeekNumbers);
    m_picker.Create(WS_POPUP, rc, nullptr, 0);
    m_picker.Populate();
  }
  ~LayoutTwin() { m_picker.DestroyWindow(); }
  CXTPDatePickerControl m_picker;
};

TEST_F(DatePickerHosted, ClicksAndSelectionChanges) {
  // Set before the twin is made, because the week-number column takes part in the layout and both
  // pickers must have it.
  Set(L"ShowWeekNumbers", L"1");
  LayoutTwin twin(m_picker, TRUE);
  CXTPDatePickerItemMonth* pMonth = twin.m_picker.GetMonthItem(0);
  ASSERT_NE(pMonth, nullptr);

  // Comes after the change of layout and before the first click, or the clicks would be judged
  // without the days now shown.
  Draw();
  // Below the months: no month, week, weekday or date.
  RECT rc;
  ::GetClientRect(m_picker, &rc);
  m_c->ClearEvents();
  Click(CPoint(3, rc.bottom - 2));
  // OnClick carries, in order, the month, week, weekday, date, position as "x,y" and button. What
  // was not hit is an empty text, while position and button are filled in even when no month is
  // hit.
  auto clicks = Events(*m_c, kOnClick);
  ASSERT_EQ(clicks.size(), 1u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ArgText(*clicks[0], i), L"") << i;
  EXPECT_EQ(ArgText(*clicks[0], 4), L"3," + std::to_wstring(rc.bottom - 2));
  EXPECT_EQ(ArgText(*clicks[0], 5), L"Left");

  // A week number: the week without a date.
  const CRect weeks = pMonth->m_rcWeekNumbers;
  // A month has 42 day cells in rows of seven, so cell 7 begins the second row and cell 13 ends
  // it. Only the row's height is used; the click's x comes from the week-number column.
  const CRect row = pMonth->GetDay(7)->GetRect();
  m_c->ClearEvents();
  Click(CPoint(weeks.left + 2, row.CenterPoint().y));
  clicks = Events(*m_c, kOnClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NE(ArgText(*clicks[0], 0), L"");
  // The week of the row's last day, moved back by the first week's days.
  const int nDays = (std::max)(1, twin.m_picker.GetFirstWeekOfYearDays());
  const COleDateTime dtAnchor =
      pMonth->GetDay(13)->GetDate() - COleDateTimeSpan(static_cast<double>(nDays - 1));
  EXPECT_EQ(ArgText(*clicks[0], 1), std::to_wstring((dtAnchor.GetDayOfYear() - 1) / 7 + 1));
  EXPECT_EQ(ArgText(*clicks[0], 2), L"");
  EXPECT_EQ(ArgText(*clicks[0], 3), L"");

  // A day name: its weekday, no week and no date.
  const CRect names = pMonth->m_rcDaysOfWeek;
  // Cell 2 is in the third column, so its centre gives the x of the third day name. The expected
  // number comes from the date, where Sunday is 1; with weeks starting on Sunday the column is
  // Tuesday and reports 3.
  CXTPDatePickerItemDay* pNamed = pMonth->GetDay(2);
  m_c->ClearEvents();
  Click(CPoint(pNamed->GetRect().CenterPoint().x, names.CenterPoint().y));
  clicks = Events(*m_c, kOnClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NE(ArgText(*clicks[0], 0), L"");
  EXPECT_EQ(ArgText(*clicks[0], 1), L"");
  EXPECT_EQ(ArgText(*clicks[0], 2), std::to_wstring(pNamed->GetDate().GetDayOfWeek()));
  EXPECT_EQ(ArgText(*clicks[0], 3), L"");

  // A day: selected, reported once; again: no change, no event.
  const CPoint day = pMonth->GetDay(10)->GetRect().CenterPoint();
  // The expected text is taken from the twin, which must therefore show the same month as the
  // control.
  const std::wstring date = Internal(pMonth->GetDay(10)->GetDate());
  m_c->ClearEvents();
  Click(day);
  EXPECT_EQ(Get(L"Selection"), date);
  auto changes = Events(*m_c, kOnSelChange);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(ArgText(*changes[0], 0), date);
  clicks = Events(*m_c, kOnClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(ArgText(*clicks[0], 3), date);
  m_c->ClearEvents();
  Click(day);
  EXPECT_TRUE(Events(*m_c, kOnSelChange).empty());
  // The second click is still reported as a click; only the selection event is held back.
  EXPECT_EQ(Events(*m_c, kOnClick).size(), 1u);
}

}  // namespace

namespace {

constexpr DISPID kOnMonthChange = 3;

TEST_F(DatePickerHosted, MonthChangesAreReported) {
  Set(L"FirstMonth", L"5/2021");
  m_c->ClearEvents();
  ASSERT_TRUE(m_c->Call(L"ScrollRight", {1L}).ok());
  // One scroll may report more than once, so only the last event has to match the month finally
  // shown. Its second argument is that month's first day as a day number, 19511 for 1 June 2021.
  auto changes = Events(*m_c, kOnMonthChange);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(ArgText(*changes.back(), 0), L"6/2021");
  EXPECT_EQ(ArgText(*changes.back(), 1), Internal(COleDateTime(2021, 6, 1, 0, 0, 0)));
  EXPECT_EQ(Get(L"FirstMonth"), L"6/2021");
  // A new first day of the week rebuilds the months; the same one does not.
  m_c->ClearEvents();
  Set(L"FirstDayOfWeek", L"2");
  EXPECT_FALSE(Events(*m_c, kOnMonthChange).empty());
  m_c->ClearEvents();
  // Neither the value already in force nor 0 may rebuild the months.
  Set(L"FirstDayOfWeek", L"2");
  Set(L"FirstDayOfWeek", L"0");
  EXPECT_TRUE(Events(*m_c, kOnMonthChange).empty());
}

TEST_F(DatePickerHosted, StyledBackgroundsExceptUnderOffice2013) {
  // theme goes to the control and paintTheme to the twin. They have to name the same look, because
  // the painter takes part in the layout that yields the day rectangles.
  struct Case {
    const wchar_t* theme;
    int paintTheme;
    bool painted;
  } cases[] = {{L"Office2003", 2, true}, {L"Office2013", 3, false}};
  for (const Case& c : cases) {
    Set(L"Theme", c.theme);
    Set(L"FirstMonth", L"5/2021");
    // 19480 is 1 May, which keeps the selection's own colours off the styled day, 19491 or 12 May.
    Set(L"Selection", L"19480");
    ASSERT_TRUE(m_c->Call(L"SetDayStyles", {L"Lime" + m_fm + L"Red", L"19491"}).ok());
    LayoutTwin twin(m_picker, FALSE);
    twin.m_picker.SetPaintTheme(c.paintTheme);
    twin.m_picker.SetFirstMonth(COleDateTime(2021, 5, 1, 0, 0, 0));
    twin.m_picker.Populate();
    CXTPDatePickerItemDay* pDay = nullptr;
    // The cell that holds 12 May depends on the weekday the month starts on, so all 42 are
    // searched by date.
    for (int i = 0; i < 42; ++i)
      if (twin.m_picker.GetMonthItem(0)->GetDay(i)->GetDate() == COleDateTime(2021, 5, 12, 0, 0, 0))
        pDay = twin.m_picker.GetMonthItem(0)->GetDay(i);
    ASSERT_NE(pDay, nullptr);
    RECT rc;
    ::GetClientRect(m_picker, &rc);
    // The bitmap has the size of the picker's client area, so the twin's rectangles address its
    // pixels without an offset.
    zel::testing::DibTarget dib(rc.right, rc.bottom);
    ::SendMessageW(m_picker, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
    const CRect day = pDay->GetRect();
    // One pixel in from the corner is background clear of the digits. The comparison goes both
    // ways: red must be there under Office2003 and must be missing under Office2013.
    EXPECT_EQ(dib.Pixel(day.left + 1, day.top + 1) == RGB(255, 0, 0), c.painted) << c.theme;
    // The text colour applies in both.
    EXPECT_GT(dib.CountColor(day, RGB(0, 255, 0), 40), 0) << c.theme;
  }
}

}  // namespace

namespace {

constexpr DISPID kOnGotFocus = 10001;
// Differs from the 0x00010001 that the key test sends, which lets ForwardedRows tell a message
// passed on by the control from the key press itself.
constexpr LPARAM kForwardedKeyData = 0x000F0001;

// The host-bound rows of a recording, "window message key sent|posted"
// ("host WM_CHAR 9 posted"; window is "host" or "control", the key its
// code); other windows' rows and lParams that are not the forwarded key
// data are left out.
std::vector<std::string> ForwardedRows(const zel::testing::MessageRecorder& recorder, HWND hHost) {
  // A window other than the host is written as "control", which holds as long as the recorder
  // watches just those two windows. Rows keep the order of the recording, so the comparison also
  // checks which message came first.
  std::vector<std::string> rows;
  for (const auto& m : recorder.messages())
    if ((m.message == WM_CHAR || m.message == WM_KEYDOWN) && m.lParam == kForwardedKeyData)
      rows.push_back(std::string(m.hWnd == hHost ? "host " : "control ") +
                     zel::testing::MessageName(m.message) + " " + std::to_string(m.wParam) +
                     (m.bPosted ? " posted" : " sent"));
  return rows;
}

TEST_F(DatePickerHosted, TabEnterAndEscapeGoToTheHostOtherKeysToThePicker) {
  Set(L"Selection", L"19480");
  struct Case {
    HWND* target;  // the window the key is sent to
    UINT key;
    std::vector<std::string> rows;
    bool moves;  // the picker's own keys move the selection
  };
  // A named variable and not a call in the rows, because each row keeps the address of its target
  // and reads it when the key is sent.
  HWND hControl = m_c->window();
  // Keys by code: Tab 9, Enter 13, Escape 27.
  const Case cases[] = {
      // From the picker: Tab is posted to the host as a character...
      {&m_picker, VK_TAB, {"host WM_CHAR 9 posted"}, false},
      // ...Enter and Escape go to the control's window, which tells the host.
      {&m_picker, VK_RETURN, {"control WM_KEYDOWN 13 sent", "host WM_CHAR 13 sent"}, false},
      {&m_picker, VK_ESCAPE, {"control WM_KEYDOWN 27 sent", "host WM_CHAR 27 sent"}, false},
      {&m_picker, VK_RIGHT, {}, true},
      // Straight to the control's window: only Enter and Escape are told.
      {&hControl, VK_RETURN, {"host WM_CHAR 13 sent"}, false},
      {&hControl, VK_ESCAPE, {"host WM_CHAR 27 sent"}, false},
      {&hControl, VK_TAB, {}, false},
  };
  for (const Case& c : cases) {
    // Read anew for each row, since the Right key moves the selection and the rows after it start
    // from the new day.
    const std::wstring before = Get(L"Selection");
    m_c->ClearEvents();
    // Made inside the loop, so the rows compared belong to this key alone.
    zel::testing::MessageRecorder recorder;
    recorder.Watch(m_c->host(), "host");
    recorder.Watch(hControl, "control");
    ::SendMessageW(*c.target, WM_KEYDOWN, c.key, 0x00010001);
    // The Tab character is posted, so it reaches the host only when messages are pumped; the sent
    // ones are through already.
    zel::testing::PumpFor(20);
    const char* to = *c.target == m_picker ? "picker" : "control";
    EXPECT_EQ(ForwardedRows(recorder, m_c->host()), c.rows) << to << " key " << c.key;
    EXPECT_EQ(Get(L"Selection") != before, c.moves) << to << " key " << c.key;
    EXPECT_EQ(Events(*m_c, kOnSelChange).size(), c.moves ? 1u : 0u) << to << " key " << c.key;
  }
}

TEST_F(DatePickerHosted, FocusIsThePickerWindows) {
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetFocus(m_form.hwnd());
  zel::testing::PumpFor(20);
  // Without the focus really on the form, the "0" read next would prove nothing.
  ASSERT_EQ(::GetFocus(), m_form.hwnd());
  EXPECT_EQ(Get(L"Focus"), L"0");
  // 0 takes nothing away and gives nothing.
  Set(L"Focus", L"0");
  EXPECT_EQ(::GetFocus(), m_form.hwnd());
  // Here 5 works like 1: the picker gets the focus and the property reads back "1", not the number
  // given.
  Set(L"Focus", L"5");
  EXPECT_EQ(::GetFocus(), m_picker);
  EXPECT_EQ(Get(L"Focus"), L"1");
  // The control's own window holding the focus does not count.
  ::SetFocus(m_form.hwnd());
  zel::testing::PumpFor(20);
  EXPECT_EQ(Get(L"Focus"), L"0");
}

TEST_F(DatePickerHosted, GettingTheFocusFiresOnGotFocusAndHandsItToThePicker) {
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetFocus(m_form.hwnd());
  zel::testing::PumpFor(20);
  // Cleared once the form has the focus, so the count below covers only the step into the control.
  m_c->ClearEvents();
  ::SetFocus(m_c->window());
  zel::testing::PumpFor(20);
  EXPECT_EQ(::GetFocus(), m_picker);
  EXPECT_EQ(Get(L"Focus"), L"1");
  // Exactly one: handing the focus on from the control's window to the picker must not fire the
  // event again.
  EXPECT_EQ(Events(*m_c, kOnGotFocus).size(), 1u);
}

TEST_F(DatePickerHosted, ThePropertiesVerbIsOffered) {
  IOleObject* pObject = nullptr;
  ASSERT_EQ(m_c->unknown()->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&pObject)), S_OK);
  IEnumOLEVERB* pEnum = nullptr;
  ASSERT_EQ(pObject->EnumVerbs(&pEnum), S_OK);
  // Eight is only the room offered. With fewer verbs Next returns S_FALSE and still fills in some,
  // so the loop goes by nFetched and not by the return value.
  OLEVERB verbs[8] = {};
  ULONG nFetched = 0;
  pEnum->Next(8, verbs, &nFetched);
  bool bFound = false;
  for (ULONG i = 0; i < nFetched; ++i) {
    // There is no early exit after a match: each fetched name was allocated for the caller and has
    // to be freed, whether or not its verb is the one sought.
    if (verbs[i].lVerb == OLEIVERB_PROPERTIES) {
      bFound = true;
      EXPECT_STREQ(verbs[i].lpszVerbName, L"&Properties...");
      EXPECT_EQ(verbs[i].grfAttribs, static_cast<DWORD>(OLEVERBATTRIB_ONCONTAINERMENU));
    }
    ::CoTaskMemFree(verbs[i].lpszVerbName);
  }
  EXPECT_TRUE(bFound);
  pEnum->Release();
  pObject->Release();
}

}  // namespace

namespace {

// The picker's client area as its window shows it.
std::unique_ptr<zel::testing::DibTarget> Shown(HWND hPicker) {
  RECT rc;
  ::GetClientRect(hPicker, &rc);
  auto dib = std::make_unique<zel::testing::DibTarget>(rc.right, rc.bottom);
  // Copies what is on the screen without asking the picker to draw, so stale pixels stay visible
  // to the comparison. The window must be shown and uncovered. GdiFlush finishes the copy before
  // the bitmap's pixels are read directly.
  HDC dc = ::GetDC(hPicker);
  ::BitBlt(dib->dc(), 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
  ::ReleaseDC(hPicker, dc);
  ::GdiFlush();
  return dib;
}

// A drawing of the picker's state now, apart from its painted picture.
std::unique_ptr<zel::testing::DibTarget> Drawn(HWND hPicker) {
  RECT rc;
  ::GetClientRect(hPicker, &rc);
  // WM_PRINTCLIENT makes the picker draw afresh into the bitmap, whatever its window shows.
  // Comparing this with Shown reveals a part that was not repainted.
  auto dib = std::make_unique<zel::testing::DibTarget>(rc.right, rc.bottom);
  ::SendMessageW(hPicker, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib->dc()), PRF_CLIENT);
  ::GdiFlush();
  return dib;
}

// Pixels that differ; every pixel when the sizes do.
int Differences(const zel::testing::DibTarget& a, const zel::testing::DibTarget& b) {
  // The larger area is returned, so a resize counts as a change even if the shared part looks
  // alike: 396 by 296 against 556 by 296 gives 164576.
  if (a.width() != b.width() || a.height() != b.height())
    return (std::max)(a.width() * a.height(), b.width() * b.height());
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

TEST_F(DatePickerHosted, PaintedPictureFollowsResizesThemesAndScrolls) {
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  // Shown reads the window's real pixels, so another window lying over the control would spoil
  // each comparison.
  const zel::testing::ScreenRead screen(m_form.hwnd(), m_c->window());
  ASSERT_TRUE(screen.visible()) << "another window stays over the control";
  // Paints only what is already marked for repainting and marks nothing itself. If a change forgot
  // to invalidate some part, that part would stay old and differ from Drawn.
  auto paint = [&] { ::RedrawWindow(m_form.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); };
  // A fixed month and selection make two controls comparable; the same settings go to the fresh
  // one at the end.
  auto setUp = [&](HostedControl* c) {
    ASSERT_TRUE(c->SetProperty(L"FirstMonth", L"5/2021").ok());
    ASSERT_TRUE(c->SetProperty(L"Selection", L"19480").ok());
  };
  setUp(m_c);
  paint();
  // The host window is resized, not the control, so the new size has to travel through the
  // container to the control and on to the picker.
  auto resize = [&](int cx, int cy) {
    ::SetWindowPos(m_c->host(), nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  // The steps build on one another: each starts from the size, theme and month the one before
  // left. After the last, the month is May 2021 again, since one scroll undoes the other, and the
  // theme is Office2007Blue.
  const struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"wider, a month more", [&] { resize(560, 300); }},
      {"one pixel wider", [&] { resize(561, 300); }},
      {"Office2013", [&] { Set(L"Theme", L"Office2013"); }},
      {"a month on", [&] { ASSERT_TRUE(m_c->Call(L"ScrollRight", {1L}).ok()); }},
      {"Office2007", [&] { Set(L"Theme", L"Office2007Blue"); }},
      {"a month back", [&] { ASSERT_TRUE(m_c->Call(L"ScrollLeft", {1L}).ok()); }},
      {"narrower", [&] { resize(400, 300); }},
  };
  for (const Step& step : steps) {
    // Two checks belong together. The picture must differ from the one before, or a change without
    // effect would pass, and it must equal a fresh drawing, or a partly repainted window would
    // pass.
    const auto before = Shown(m_picker);
    step.change();
    paint();
    const auto after = Shown(m_picker);
    EXPECT_GT(Differences(*before, *after), 0) << step.what << ": the picture changed";
    EXPECT_EQ(Differences(*after, *Drawn(m_picker)), 0) << step.what << ": painted as drawn now";
  }
  // A resized control is laid out as one made at its new size.
  resize(561, 300);
  paint();
  // Also 561 by 300, and placed from y 320 down, below the first control, which ends at 310.
  HostedControl* fresh = m_form.AddControl(kProgId, RECT{10, 320, 10 + 561, 620});
  ASSERT_NE(fresh, nullptr);
  setUp(fresh);
  // Brings the fresh control to the theme the steps ended with; any difference left can then only
  // come from the layout.
  ASSERT_TRUE(fresh->SetProperty(L"Theme", L"Office2007Blue").ok());
  HWND hFresh = ::FindWindowExW(fresh->window(), nullptr, L"XTPDatePicker", nullptr);
  ASSERT_NE(hFresh, nullptr);
  // Both sides are drawn on request, so the fresh control does not need to be uncovered on the
  // screen.
  EXPECT_EQ(Differences(*Drawn(m_picker), *Drawn(hFresh)), 0);
}

}  // namespace

namespace {

// The control's themed frame on a large window, as its frame paint leaves
// it, against WM_PRINT's drawing of the same ring with the theme drawn whole.
TEST_F(DatePickerHosted, ALargeControlsFrameIsTheThemesRing) {
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  ::SetWindowPos(m_c->host(), nullptr, 0, 0, 560, 330, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const zel::testing::ScreenRead screen(m_form.hwnd(), m_c->window());
  ASSERT_TRUE(screen.visible()) << "another window stays over the control";
  HWND h = m_c->window();
  RECT rcWindow, rcClient;
  ::GetWindowRect(h, &rcWindow);
  ::GetClientRect(h, &rcClient);
  ::MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&rcClient), 2);
  // With the client rectangle mapped to the screen, the gap between the left edges is the frame's
  // thickness.
  const int ring = rcClient.left - rcWindow.left;
  ASSERT_EQ(ring, 2);
  for (int pass = 0; pass < 2; ++pass) {
    // A fade may follow a change of state; the second paint is in the same state.
    ::RedrawWindow(h, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    // The first pass waits 700 ms so that a fade can run out; the frame painted by the second pass
    // is the one read below.
    zel::testing::PumpFor(pass == 0 ? 700 : 20);
  }
  auto image = m_c->Capture(WM_PRINT, false);
  ASSERT_NE(image, nullptr);
  // A window DC has its origin at the corner of the whole window, frame included, so x and y mean
  // the same pixel here and in the image. A client DC would start inside the ring.
  HDC dc = ::GetWindowDC(h);
  int differing = 0, themed = 0;
  for (int y = 0; y < image->height(); ++y)
    for (int x = 0; x < image->width(); ++x) {
      // True for pixels within the frame's thickness of any side. For 560 by 330 and a ring of 2
      // that is 560 * 330 - 556 * 326 = 3544 pixels; the client area is skipped.
      const bool inRing = x < ring || y < ring || x >= image->width() - ring || y >= image->height() - ring;
      if (!inRing) continue;
      differing += ::GetPixel(dc, x, y) != image->Pixel(x, y);
      // Guards the comparison: if neither side had drawn a frame they could still agree, so some
      // ring pixel must differ from the plain button colour.
      themed += image->Pixel(x, y) != ::GetSysColor(COLOR_BTNFACE);
    }
  ::ReleaseDC(h, dc);
  EXPECT_GT(themed, 0) << "the ring is drawn";
  EXPECT_EQ(differing, 0);
}

}  // namespace
