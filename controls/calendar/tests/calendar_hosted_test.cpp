// The Calendar control as a host sees it: ZelControls.dll registered with
// regsvr32, the control created by ProgID on a host form and driven by name
// through IDispatch, its events recorded.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "controls/calendar/ZELCalendarCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

// Puts the control on a host form for each fixture test, sets and reads its properties by name,
// and checks what follows in the registry, the child windows, the recorded events and the saved
// state. SetUp ends with event recording on, and the tests then work on m_control; the test of
// saving adds a second control to load into. The type library test needs no control and compares
// the class's own member tables with the library in the DLL.
constexpr wchar_t kProgId[] = L"ZEL.Calendar.1";
constexpr DISPID kOnViewChange = 103;
constexpr DISPID kOnGotFocus = 10001;

std::wstring ClassValue(const std::wstring& key) {
  wchar_t buf[MAX_PATH] = {};
  // RegQueryValueW counts in bytes, not characters. A key that cannot be read gives a question
  // mark, which tells it from a key with an empty value.
  LONG size = sizeof(buf);
  if (::RegQueryValueW(HKEY_CLASSES_ROOT, key.c_str(), buf, &size) != ERROR_SUCCESS) return L"?";
  return buf;
}

std::wstring GuidText(REFGUID guid) {
  wchar_t buf[64] = {};
  ::StringFromGUID2(guid, buf, 64);
  return buf;
}

int CountEvents(const zel::host::HostedControl* c, DISPID id) {
  int n = 0;
  for (const auto& e : c->events()) n += e.dispid == id;
  return n;
}

class CalendarHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, so the failure has to be asked
    // for before the form is used.
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{10, 10, 790, 530});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    // Recording is asked for once the control exists, and a host that cannot connect to its events
    // fails here instead of showing counts of 0 later.
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
  }
  HWND Child(int id) const { return ::GetDlgItem(m_control->window(), id); }
};

TEST_F(CalendarHosted, IsRegisteredByProgIdWithItsRow) {
  const std::wstring key = L"CLSID\\" + GuidText(CLSID_ZELCalendar);
  EXPECT_EQ(ClassValue(key), L"ZEL Calendar Control");
  EXPECT_EQ(ClassValue(key + L"\\ProgID"), kProgId);
  // The registry holds the number as decimal text, so 0x20191 is compared as 131473.
  EXPECT_EQ(ClassValue(key + L"\\MiscStatus\\1"), std::to_wstring(0x20191));
  const std::wstring toolbox = ClassValue(key + L"\\ToolboxBitmap32");
  // Only the part from the last comma on is compared, because the path before it depends on where
  // the DLL lies.
  EXPECT_EQ(toolbox.substr(toolbox.rfind(L',')), L", 1");
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELCalendar,
                                      L"ZEL Calendar Control");
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(Text(L"Theme"), L"Office2010Blue");
  EXPECT_EQ(Text(L"View"), L"Day");
  // The common XP border: a client edge around the three children.
  EXPECT_EQ(Text(L"Border"), L"XP");
  EXPECT_NE(::GetWindowLongW(m_control->window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(::GetWindowLongW(m_control->window(), GWL_STYLE) & WS_BORDER, 0);
  for (int id : {7001, 7002, 7003}) EXPECT_NE(Child(id), nullptr) << id;
}

TEST(CalendarTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELCalendarCtrl::GetThisDispatchMap(), DIID__DZELCalendar, DIID__DZELCalendarEvents,
      {{100, L"OnApptChange", 1}, {101, L"OnDateChange", 2}, {102, L"OnSelChange", 1},
       {103, L"OnViewChange", 1}},
      CZELCalendarCtrl::guid, L"ZELCalendar", L"ZEL Calendar Control");
  ITypeLib* pLib = nullptr;
  // REGKIND_NONE loads the library without registering it, so this test leaves the registry as it
  // was.
  ASSERT_EQ(::LoadTypeLibEx(zel::testing::BesideTest(L"ZelControls.dll").c_str(), REGKIND_NONE,
                            &pLib),
            S_OK);
  ITypeInfo* pInfo = nullptr;
  ASSERT_EQ(pLib->GetTypeInfoOfGuid(DIID__DZELCalendar, &pInfo), S_OK);
  // The index arguments' names, and the two ids left free.
  const struct {
    MEMBERID id;
    const wchar_t* name;
    const wchar_t* index;
  } rows[] = {{201, L"ApptBody", L"lpszApptID"},         {204, L"ApptHasReminder", L"lpszApptID"},
              {210, L"ApptParentCalendar", L"lpszApptID"}, {213, L"ApptReminderMinutes", L"lpszApptID"},
              {217, L"ApptIsAllDay", L"lpszApptID"},      {301, L"CalendarName", L"lpszCalendarID"}};
  for (const auto& r : rows) {
    BSTR names[4] = {};
    UINT n = 0;
    // GetNames puts the member's own name first and its parameters after it, so at least two names
    // must have come back before names[1] is compared. The strings belong to the caller and are
    // freed below.
    ASSERT_EQ(pInfo->GetNames(r.id, names, 4, &n), S_OK) << r.id;
    ASSERT_GE(n, 2u) << r.id;
    EXPECT_STREQ(names[0], r.name);
    EXPECT_STREQ(names[1], r.index);
    for (UINT i = 0; i < n; ++i) ::SysFreeString(names[i]);
  }
  for (MEMBERID unused : {211, 212}) {
    // The call is expected to fail, so the pointer starts as null, which SysFreeString accepts.
    BSTR name = nullptr;
    UINT n = 0;
    EXPECT_NE(pInfo->GetNames(unused, &name, 1, &n), S_OK) << unused;
    ::SysFreeString(name);
  }
  pInfo->Release();
  pLib->Release();
}

TEST_F(CalendarHosted, FramePropertiesByName) {
  // The rows run in order on one control and some lean on the row before: none is no weekday and
  // leaves the Saturday set just above, whereas an unknown View text falls back to Day. The days
  // of the first week are held to 1 to 7, so 9 reads back as 7 and 0 as 1.
  const struct {
    const wchar_t* name;
    zel::host::VariantArg value;
    std::wstring readBack;
  } cases[] = {
      {L"View", L"fw", L"FullWeek"},
      {L"View", L"TL", L"TimeLine"},
      {L"View", L"anything", L"Day"},
      {L"FirstDayOfWeek", L"saturday", L"Saturday"},
      {L"FirstDayOfWeek", L"none", L"Saturday"},
      {L"FirstWeekOfYearDays", 9L, L"7"},
      {L"FirstWeekOfYearDays", L"0", L"1"},
      {L"Theme", L"office 13", L"Office2013"},
      {L"Theme", L"WIN", L"Office2000"},
      {L"Theme", L"office2007silver", L"Office2007Silver"},
      {L"Cancel", 5L, L"1"},
      {L"Cancel", 0L, L"0"},
      {L"CaptionVisible", 2L, L"1"},
      {L"DatePickerVisible", 0L, L"0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.name)));
    Set(c.name, c.value);
    EXPECT_EQ(Text(c.name), c.readBack);
  }
  // The last row switched the date picker off, and its window must have gone with the property.
  EXPECT_FALSE(::IsWindowVisible(Child(7003)));
}

TEST_F(CalendarHosted, SelApptsCannotBeSet) {
  const zel::host::DispResult r = m_control->SetProperty(L"SelAppts", L"X");
  // Invoke reports only that an exception was raised; the control's own error is in the scode,
  // cast to unsigned because its top bit is set.
  EXPECT_EQ(r.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(static_cast<unsigned long>(r.scode), 0x800A017Fu);
}

TEST_F(CalendarHosted, HostViewSwitchesAreNotReportedBack) {
  // The control starts in Day, so each name in this order is a real change of view. The events are
  // not cleared in between, so each count covers the earlier switches too.
  for (const wchar_t* view : {L"Month", L"WorkWeek", L"Week", L"FullWeek", L"TimeLine", L"Day"}) {
    Set(L"View", view);
    EXPECT_EQ(CountEvents(m_control, kOnViewChange), 0) << ::testing::PrintToString(std::wstring(view));
  }
}

TEST_F(CalendarHosted, FocusGoesToTheCalendarWindowWithoutOnGotFocus) {
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(m_form.hwnd());
  // Showing the form and bringing it to the front can move the focus by itself, so only what the
  // next call causes is counted.
  m_control->ClearEvents();
  ::SetFocus(m_control->window());
  // The control's window passes the focus on to its calendar child.
  EXPECT_EQ(::GetFocus(), Child(7001));
  EXPECT_EQ(CountEvents(m_control, kOnGotFocus), 0);
}

TEST_F(CalendarHosted, SavesOnlyItsVersionAndTheStockState) {
  // All three values differ from the defaults, so the second control below would show it if any of
  // them came through the bag.
  Set(L"Theme", L"Office2007Black");
  Set(L"View", L"Month");
  Set(L"FirstWeekOfYearDays", 4L);
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(zel::testing::SaveToPropertyBag(m_control->unknown(), &bag), S_OK);
  ASSERT_GE(bag.m_writes.size(), 2u);
  EXPECT_EQ(bag.m_writes[0].name, L"VerMajor");
  EXPECT_EQ(bag.m_writes[1].name, L"VerMinor");
  COleVariant major = bag.m_values[L"VerMajor"];
  // The bag keeps the variant as the control wrote it, so it is converted before V_I4 reads that
  // member of the union.
  major.ChangeType(VT_I4);
  EXPECT_EQ(V_I4(&major), 1);
  COleVariant minor = bag.m_values[L"VerMinor"];
  minor.ChangeType(VT_I4);
  EXPECT_EQ(V_I4(&minor), 0);
  for (const wchar_t* own : {L"Theme", L"View", L"FirstWeekOfYearDays", L"FirstDayOfWeek",
                             L"CaptionVisible", L"DatePickerVisible", L"Cancel", L"ApptList"})
    EXPECT_EQ(bag.m_values.count(own), 0u) << ::testing::PrintToString(std::wstring(own));

  // A reloaded control starts from the defaults.
  zel::host::HostedControl* pOther = AddControl(kProgId, RECT{10, 10, 790, 530});
  ASSERT_NE(pOther, nullptr);
  EXPECT_EQ(zel::testing::LoadFromPropertyBag(pOther->unknown(), &bag), S_OK);
  EXPECT_EQ(Text(L"Theme", pOther), L"Office2010Blue");
  EXPECT_EQ(Text(L"View", pOther), L"Day");
  EXPECT_EQ(Long(L"FirstWeekOfYearDays", pOther), 1);
}

TEST_F(CalendarHosted, WhichFramePropertiesMarkTheControlModified) {
  IPersistStreamInit* pSave = Query<IPersistStreamInit>(m_control, IID_IPersistStreamInit);
  ASSERT_NE(pSave, nullptr);
  const struct {
    const wchar_t* name;
    zel::host::VariantArg value;
    bool modifies;
  } cases[] = {
      {L"Cancel", 1L, false},           {L"CaptionVisible", 0L, false},
      {L"DatePickerVisible", 0L, false}, {L"View", L"Week", true},
      {L"Theme", L"XP", true},          {L"FirstDayOfWeek", L"Monday", true},
      {L"FirstDayOfWeek", L"no day", true}, {L"FirstWeekOfYearDays", 3L, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.name)));
    IStream* pStm = nullptr;
    ASSERT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
    // TRUE clears the modified flag, so each row starts from an unmodified control whatever the
    // row before did.
    ASSERT_EQ(pSave->Save(pStm, TRUE), S_OK);
    pStm->Release();
    ASSERT_EQ(pSave->IsDirty(), S_FALSE);
    Set(c.name, c.value);
    // IsDirty answers S_OK for modified and S_FALSE for not. The text no day names no weekday, and
    // setting it still marks the control.
    EXPECT_EQ(pSave->IsDirty(), c.modifies ? S_OK : S_FALSE);
  }
  // Gives back the reference that the query returned.
  pSave->Release();
}

}  // namespace
