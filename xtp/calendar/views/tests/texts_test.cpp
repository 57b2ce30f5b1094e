// The texts a view and its event boxes show: times in the locale's
// picture, the day-header picture chosen by width, the item texts the
// program may replace, the tooltip text and the event's markup.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;

namespace {

// Midnight, so adding a span of hours and minutes to it gives a time on this same day.
const COleDateTime kWednesday(2026, 3, 18, 0, 0, 0);

// Built by adding a span, so a further day can be added to the result: At(10, 0) plus one day is
// 10:00 on Thursday.
COleDateTime At(int nHour, int nMinute) { return kWednesday + COleDateTimeSpan(0, nHour, nMinute, 0); }

// Answers notification 10663 with a function of the record.
class ItemTextAnswer : public CXTPNotifySinkBase {
 public:
  ItemTextAnswer(CXTPNotifyConnection* pConnection,
                 std::function<void(XTP_CALENDAR_ITEMTEXT_REQUEST&)> fn)
      : m_fn(std::move(fn)) {
    // Subscribing comes last, when m_fn is already set, so the first notification finds a function
    // to call.
    Advise(pConnection, XTP_NC_CALENDAR_GETITEMTEXT);
  }
  // Runs before the members go, so no notification can reach a destroyed m_fn.
  ~ItemTextAnswer() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    ++m_nCalls;
    EXPECT_EQ(lParam, 0);
    // wParam is the address of the asker's own record. The function writes its text through that
    // record, which is how a replacement gets back to the asker.
    m_fn(*reinterpret_cast<XTP_CALENDAR_ITEMTEXT_REQUEST*>(wParam));
  }
  std::function<void(XTP_CALENDAR_ITEMTEXT_REQUEST&)> m_fn;
  int m_nCalls = 0;
};

// A memory DC with the icon-title font selected.
class FontDC {
 public:
  // Selects the font the view is also given in ChooseHeaderFormat, so widths measured here can be
  // compared with the picture it chooses.
  FontDC() : m_dib(50, 20) {
    LOGFONT lf;
    XTPDrawHelpers()->GetIconLogFont(&lf);
    m_font.CreateFontIndirect(&lf);
    m_dc.SelectObject(&m_font);
  }
  int Width(const CString& str) { return m_dc.GetTextExtent(str).cx; }
  zel::testing::DibTarget m_dib;
  CFont m_font;
  // Declared last on purpose: it is built from a finished m_dib and destroyed first, while the
  // font still selected into it exists.
  zel::testing::DibDC m_dc{m_dib};
};

TEST(CalendarViewTexts, TimesInTheLocalesPicture) {
  struct Case {
    WORD wLanguage;
    const wchar_t* picture;
    BOOL b24Hour;
    COleDateTime dt;
    const wchar_t* text;
  };
  // The first two cases differ only in the half of the day, so the marker must follow the hour:
  // 21:05 gives 9:05pm and 9:05 gives 9:05am. The third wants a leading zero and no marker.
  const Case cases[] = {{1033, L"h:mmtt", FALSE, At(21, 5), L"9:05pm"},
                        {1033, L"h:mmtt", FALSE, At(9, 5), L"9:05am"},
                        {1031, L"HH:mm", TRUE, At(9, 5), L"09:05"}};
  for (const Case& k : cases) {
    LocaleScope locale(k.wLanguage);
    // If the locale did not take effect, the texts below would be compared in the wrong language,
    // so the test stops here.
    ASSERT_EQ(locale.Language(), k.wLanguage);
    ClockScope clock;
    CountingCalendar c;
    auto* pView = new RecordingView(&c);
    EXPECT_STREQ(pView->GetTimeFormat().strTimeFormat.GetString(), k.picture) << k.wLanguage;
    EXPECT_EQ(pView->GetTimeFormat().b24Hour, k.b24Hour) << k.wLanguage;
    EXPECT_STREQ(pView->FormatEventTime(k.dt).GetString(), k.text) << k.wLanguage;
    // The view is reference counted and released by hand, before the calendar it was made with
    // leaves scope.
    pView->InternalRelease();
  }
}

TEST(CalendarViewTexts, AProgramsTimePictureOutlivesTheLayout) {
  LocaleScope locale(1033);
  ClockScope clock;
  CountingCalendar c;
  auto* pView = new RecordingView(&c);
  pView->SetTimeFormat(L"H.mm", TRUE);
  // The layout comes after SetTimeFormat because it is the step that could put the locale's
  // picture back over the program's.
  pView->AdjustLayout(nullptr, CRect(0, 0, 100, 100));
  EXPECT_STREQ(pView->GetTimeFormat().strTimeFormat.GetString(), L"H.mm");
  EXPECT_STREQ(pView->FormatEventTime(At(21, 5)).GetString(), L"21.05");
  // An empty picture still has to give a readable time. With the 24-hour flag set, 7:03 comes out
  // without a leading zero.
  pView->SetTimeFormat(L"", TRUE);
  EXPECT_STREQ(pView->FormatEventTime(At(7, 3)).GetString(), L"7:03") << "the fallback";
  pView->InternalRelease();
}

TEST(CalendarViewTexts, TheWidestTimeMayBeReplaced) {
  LocaleScope locale(1033);
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  auto* pView = new RecordingView(&c);
  // The view itself asks here, not a box, so the record must carry no event.
  ItemTextAnswer answer(c.GetConnection(), [&](XTP_CALENDAR_ITEMTEXT_REQUEST& r) {
    EXPECT_EQ(r.nItem, 0x100);
    EXPECT_EQ(r.pViewEvent, nullptr);
    *r.pstrText = L"late";
  });
  EXPECT_STREQ(pView->GetMaxTimeText().GetString(), L"11:59pm") << "not asked without the mask";
  EXPECT_EQ(answer.m_nCalls, 0);
  // The mask bit is 0x200, yet the record then names item 0x100: for this text the two numbers
  // differ, so one cannot stand for the other.
  c.GetPaintManager()->m_dwAskItemTextFlags = 0x200;
  EXPECT_STREQ(pView->GetMaxTimeText().GetString(), L"late");
  pView->InternalRelease();
}

TEST(CalendarViewTexts, TheLongestHeaderPictureThatFits) {
  LocaleScope locale(1033);
  ClockScope clock;
  CountingCalendar c;
  auto* pView = new RecordingView(&c);
  FontDC dc;
  // Fills the pictures that GetHeaderFormat returns, so it has to run before they are measured.
  pView->CalculateHeaderFormats();
  int arWidths[4];
  for (int i = 0; i < 4; ++i) arWidths[i] = pView->GetFormatWidth(&dc.m_dc, pView->GetHeaderFormat(i));
  // These assertions check that the font suits the cases below. A picture needs its own width plus
  // more than 40 pixels, so one below 260 fits a header of 300, while one of 40 or more cannot fit
  // a header of 60.
  ASSERT_LT(arWidths[0], 260) << pView->GetHeaderFormat(0).GetString();
  ASSERT_GE(arWidths[2], 40) << pView->GetHeaderFormat(2).GetString();
  ASSERT_LT(arWidths[3], 60) << pView->GetHeaderFormat(3).GetString();
  struct Case {
    int nWidth;
    int nKind;
  };
  for (const Case& k : {Case{300, 0}, Case{60, 3}}) {
    pView->ChooseHeaderFormat(&dc.m_dc, k.nWidth, &dc.m_font);
    EXPECT_EQ(pView->GetDayHeaderFormat(), pView->GetHeaderFormat(k.nKind)) << k.nWidth;
  }

  // A month picture is measured with the widest month name of the year.
  pView->SetHeaderFormat0(L"MMMM");
  const int nMay = dc.Width(L"May"), nWidest = dc.Width(L"September");
  // If both names were equally wide, the next steps could not tell whether the widest month or
  // just some month was measured.
  ASSERT_LT(nMay, nWidest);
  // Exactly 40 pixels beyond the widest name is still too little, and one more is enough. Were
  // September 60 pixels wide, 100 would be refused and 101 accepted.
  pView->ChooseHeaderFormat(&dc.m_dc, 40 + nWidest, &dc.m_font);
  EXPECT_NE(pView->GetDayHeaderFormat(), CString(L"MMMM")) << "fits only the short names";
  pView->ChooseHeaderFormat(&dc.m_dc, 41 + nWidest, &dc.m_font);
  EXPECT_EQ(pView->GetDayHeaderFormat(), CString(L"MMMM"));

  // A program's class-2 picture stays beside the defaults of the others.
  pView->SetHeaderFormat2(L"d MMM");
  // Calculates the pictures a second time, now with one set by the program. That one must be kept
  // while the others get the locale's defaults.
  pView->CalculateHeaderFormats();
  EXPECT_EQ(pView->GetHeaderFormat(2), CString(L"d MMM"));
  EXPECT_EQ(pView->GetHeaderFormat(1).Find(L"MMMM"), -1) << pView->GetHeaderFormat(1).GetString();
  // The kinds run from 0 to 3, and an index past them gives an empty text.
  EXPECT_EQ(pView->GetHeaderFormat(4), CString());
  pView->InternalRelease();
}

// The names measured are those of the language in use, also when it
// changed since the last layout (a theme lays out without the base).
TEST(CalendarViewTexts, TheLongestNameIsOfTheLanguageInUse) {
  ClockScope clock;
  CountingCalendar c;
  // One view serves both languages with no layout in between. Names remembered from the English
  // pass would therefore fail the German one.
  auto* pView = new RecordingView(&c);
  FontDC dc;
  struct Case {
    WORD wLanguage;
    std::vector<std::wstring> names;
  };
  const Case cases[] = {
      {1033, {L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday", L"Sunday"}},
      {1031,
       {L"Montag", L"Dienstag", L"Mittwoch", L"Donnerstag", L"Freitag", L"Samstag", L"Sonntag"}}};
  for (const Case& k : cases) {
    LocaleScope locale(k.wLanguage);
    const std::wstring name = pView->GetLongestName(&dc.m_dc, L"dddd", FALSE).GetString();
    // Which weekday is widest depends on the font, so any of the seven names is accepted and only
    // the language is checked.
    EXPECT_NE(std::find(k.names.begin(), k.names.end(), name), k.names.end())
        << k.wLanguage << ": " << std::string(name.begin(), name.end());
  }
  pView->InternalRelease();
}

// One box of an event on Wednesday, in a day view of the window.
class BoxFixture {
 public:
  // Stores the event first and then builds a view of that single day, so that Populate finds the
  // event and makes its box.
  BoxFixture(const COleDateTime& dtStart, const COleDateTime& dtEnd, LPCWSTR pcszSubject,
             LPCWSTR pcszLocation = L"") {
    CXTPCalendarEventPtr ptrEvent =
        StoreEvent(m_f.calendar().GetDataProvider(), dtStart, dtEnd, pcszSubject);
    (void)ptrEvent;
    m_pView = new CXTPCalendarDayView(&m_f.calendar());
    // Empties the view's days, so that the Wednesday added next is day 0, the one read below.
    m_pView->ClearDays();
    m_pView->AddViewDay(new CXTPCalendarDayViewDay(m_pView, kWednesday));
    m_pView->Populate();
    m_pBox = m_pView->GetViewDay_(0)->GetViewEvent(0);
    // The location is set on the event the box holds, after populating. m_pBox is null if no box
    // was made, which is why the tests assert it before use.
    if (m_pBox) m_pBox->GetEvent()->SetLocation(pcszLocation);
  }
  // The body runs before the members are destroyed, so the view is released while its calendar
  // still exists.
  ~BoxFixture() { m_pView->InternalRelease(); }
  CountingCalendar& calendar() { return m_f.calendar(); }
  // Declared before the calendar fixture, so the calendar is already built under this locale.
  LocaleScope m_locale{1033};
  CalendarFixture m_f;
  CXTPCalendarDayView* m_pView;
  CXTPCalendarViewEvent* m_pBox;
};

TEST(CalendarEventTexts, ItemTextsAreCutAndMayBeReplaced) {
  // Longer than the 255 characters an item text may have, so the cut shows.
  const CString strLong(L'x', 300);
  BoxFixture b(At(9, 0), At(10, 0), strLong);
  ASSERT_NE(b.m_pBox, nullptr);
  EXPECT_EQ(b.m_pBox->GetItemTextSubject(), CString(L'x', 255));
  // With its tags this is well over 255 characters, so a template that was cut like the other
  // items would lose its closing tag.
  const CString strTemplate = L"<TextBlock>" + CString(L'y', 300) + L"</TextBlock>";
  b.m_pBox->GetEvent()->GetCustomProperties()->SetProperty(L"xtpMarkupTemplate",
                                                          COleVariant(strTemplate.GetString()));
  EXPECT_EQ(b.m_pBox->GetItemText(xtpCalendarItemText_EventMarkupTemplate), strTemplate)
      << "the template whole";
  EXPECT_EQ(b.m_pBox->GetItemText(0x8), CString()) << "no such item";
  // A text passed in is used in place of the event's own subject.
  EXPECT_STREQ(b.m_pBox->GetItemText(0x1, L"given").GetString(), L"given");

  ItemTextAnswer answer(b.calendar().GetConnection(), [&](XTP_CALENDAR_ITEMTEXT_REQUEST& r) {
    EXPECT_EQ(r.pViewEvent, b.m_pBox);
    EXPECT_EQ(r.pViewDay, nullptr);
    EXPECT_EQ(r.pstrText->GetLength(), 255) << "offered after the cut";
    *r.pstrText = L"replaced";
  });
  EXPECT_EQ(b.m_pBox->GetItemTextSubject().GetLength(), 255);
  // The handler is connected, but with mask 0 the count stays at zero: being subscribed is not
  // enough to be asked.
  EXPECT_EQ(answer.m_nCalls, 0) << "mask 0 asks nothing";
  b.calendar().GetPaintManager()->m_dwAskItemTextFlags = xtpCalendarItemText_EventSubject;
  b.calendar().EnableSendNotifications(FALSE);
  EXPECT_STREQ(b.m_pBox->GetItemTextSubject().GetString(), L"replaced")
      << "asked even with the notifications off";
  EXPECT_EQ(answer.m_nCalls, 1);
  // The mask holds only the subject's bit, so asking for the location must leave the count at 1.
  b.m_pBox->GetItemTextLocation();
  EXPECT_EQ(answer.m_nCalls, 1) << "only the items of the mask";
}

TEST(CalendarEventTexts, TimeTextsAndTheTooltip) {
  struct Case {
    COleDateTime dtStart, dtEnd;
    const wchar_t* location;
    const wchar_t* tooltip;
  };
  // Three forms of the time part: one time when start and end are equal, a range when they differ
  // within the day, and none for the event of 25 hours that ends on the next day. A location goes
  // on a second line in brackets.
  const Case cases[] = {
      {At(9, 0), At(9, 0), L"", L"9:00am Talk"},
      {At(9, 0), At(10, 0), L"Room 4", L"9:00am-10:00am Talk\n(Room 4)"},
      {At(9, 0), At(10, 0) + COleDateTimeSpan(1.0), L"", L"Talk"},
  };
  for (const Case& k : cases) {
    BoxFixture b(k.dtStart, k.dtEnd, L"Talk", k.location);
    ASSERT_NE(b.m_pBox, nullptr);
    EXPECT_STREQ(b.m_pBox->GetTooltipText().GetString(), k.tooltip);
  }
  BoxFixture b(At(9, 0), At(10, 0), L"Talk");
  EXPECT_STREQ(b.m_pBox->GetItemTextStartTime().GetString(), L"9:00am");
  EXPECT_STREQ(b.m_pBox->GetItemTextEndTime().GetString(), L"10:00am");
  // Appends instead of replacing, so the result shows what text was offered. The item check would
  // also fail if the start or end time were asked for separately.
  ItemTextAnswer answer(b.calendar().GetConnection(), [](XTP_CALENDAR_ITEMTEXT_REQUEST& r) {
    EXPECT_EQ(r.nItem, 0x40);
    *r.pstrText += L"!";
  });
  b.calendar().GetPaintManager()->m_dwAskItemTextFlags = xtpCalendarItemText_EventToolTipText;
  EXPECT_STREQ(b.m_pBox->GetTooltipText().GetString(), L"9:00am-10:00am Talk!")
      << "the whole text offered";
}

TEST(CalendarEventTexts, MarkupIsParsedOncePerText) {
  BoxFixture b(At(9, 0), At(10, 0), L"Talk", L"Hall");
  ASSERT_NE(b.m_pBox, nullptr);
  CXTPCalendarCustomProperties* pProps = b.m_pBox->GetEvent()->GetCustomProperties();
  // The blanks and line breaks around the template must be trimmed, and both paths replaced by the
  // event's own values.
  pProps->SetProperty(L"xtpMarkupTemplate",
                      COleVariant(L" \r\n<TextBlock>/Calendar/Events/Event/Subject in "
                                  L"/Calendar/Events/Event/Location</TextBlock>\t"));
  EXPECT_STREQ(b.m_pBox->GetMarkupText().GetString(), L"<TextBlock>Talk in Hall</TextBlock>");
  EXPECT_EQ(b.m_pBox->GetMarkupElement(), nullptr) << "no context";

  auto* pContext = new CXTPMarkupContext();
  b.calendar().SetMarkupContext(pContext);
  pContext->Release();  // the window's reference is left
  CXTPMarkupUIElement* pFirst = b.m_pBox->GetMarkupElement();
  ASSERT_NE(pFirst, nullptr);
  pFirst->AddRef();  // kept alive, so a new parse cannot reuse its address
  EXPECT_EQ(b.m_pBox->GetMarkupElement(), pFirst) << "the same text is not parsed again";
  // The template stays the same here. Only the text after the paths are replaced changes, and that
  // is what decides on a new parse.
  b.m_pBox->GetEvent()->SetSubject(L"Lunch");
  CXTPMarkupUIElement* pSecond = b.m_pBox->GetMarkupElement();
  EXPECT_NE(pSecond, nullptr);
  EXPECT_NE(pSecond, pFirst) << "a changed text is parsed again";
  // Gives back the reference taken above, which was needed only to keep the two addresses
  // distinct.
  pFirst->Release();
  // Without a template the box must give null, not the element it parsed before.
  pProps->RemoveAll();
  EXPECT_EQ(b.m_pBox->GetMarkupElement(), nullptr) << "no template";
}

}  // namespace
