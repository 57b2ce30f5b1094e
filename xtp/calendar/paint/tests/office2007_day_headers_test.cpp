// The Office 2007 day and group headers in a calendar window with the
// theme installed: the weekday name length chosen for all days from the
// first day's width, the classic caption, the texts offered to the
// application, the state flags and the settings of older schemas.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007GroupHeader.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;

namespace {

using DayHeader = CXTPCalendarThemeOffice2007::CTODayViewDayHeader;
using GroupHeader = CXTPCalendarThemeOffice2007::CTODayViewDayGroupHeader;

// TextReplacer subscribes to this notification; its wParam carries a pointer to the
// XTP_CALENDAR_ITEMTEXT_REQUEST to be answered.
constexpr DWORD kAskItemText = 10663;

// One recorded Draw call. The texts are copied, so they stay readable after the pointers passed to
// Draw have gone.
struct Drawn {
  DWORD dwFlags;
  std::wstring left, center, right;
};

// The headers' drawing recorded instead of painted.
template <class Base>
class Recording : public Base {
 public:
  using Base::Draw;
  // The form of Draw taking a day or group ends in this virtual call, so what is recorded are the
  // final flags and texts, after handlers have replaced any. Without the using-declaration above,
  // this override would hide that form from the tests.
  void Draw(CDC*, const CRect&, DWORD dwFlags, LPCTSTR pcszLeft, LPCTSTR pcszCenter,
            LPCTSTR pcszRight, BOOL) override {
    m_drawn.push_back({dwFlags, pcszLeft, pcszCenter, pcszRight});
  }
  std::vector<Drawn> m_drawn;
};

// Answers the ask-item-text requests of one item code with a text.
class TextReplacer : public CXTPNotifySinkBase {
 public:
  TextReplacer(CXTPNotifyConnection* pConnection, int nItem, LPCWSTR pcszText)
      : m_nItem(nItem), m_strText(pcszText) {
    Advise(pConnection, kAskItemText);
  }
  // Ends the subscription before the members go, so that no later notification reaches a destroyed
  // sink.
  ~TextReplacer() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM, DWORD) override {
    auto* pRequest = reinterpret_cast<XTP_CALENDAR_ITEMTEXT_REQUEST*>(wParam);
    // Logged before the code is compared, so m_asked also holds the requests that are left
    // unanswered, in the order they came.
    m_asked.push_back(pRequest->nItem);
    if (pRequest->nItem == m_nItem) *pRequest->pstrText = m_strText;
  }
  int m_nItem;
  CString m_strText;
  std::vector<int> m_asked;
};

struct Picture : zel::testing::DibPicture {
  Picture() : DibPicture(64, 64) {}
};

class Office2007DayHeaders : public ::testing::Test {
 protected:
  Office2007DayHeaders() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = new CXTPCalendarThemeOffice2007();
    // The calendar takes over the reference from new, which is why nothing here releases the
    // theme. The header keeps a reference of its own, given back in the destructor while the theme
    // is still installed.
    x.calendar().SetTheme(m_pTheme);
    m_pHeader = new Recording<DayHeader>();
    m_pHeader->SetTheme(m_pTheme, m_pTheme);
    m_pHeader->RefreshMetrics(TRUE);
  }
  ~Office2007DayHeaders() override {
    m_pHeader->InternalRelease();
    x.calendar().SetTheme(nullptr);
  }
  CXTPCalendarDayViewDay* Day(int nDay) { return x.view->GetViewDay(nDay); }
  // The widest of seven locale names in the font.
  int Widest(LCTYPE lcFirst, CFont* pFont) {
    CXTPFontDC font(&pic.dc, pFont);
    int nWidest = 0;
    // Relies on the seven day-name constants of the locale API being consecutive, Monday first.
    for (int i = 0; i < 7; ++i)
      nWidest = std::max<int>(
          nWidest, pic.dc.GetTextExtent(CXTPCalendarUtils::GetLocaleString(lcFirst + i, 100)).cx);
    return nWidest;
  }
  // Measured in the font of the side texts, where the day number is drawn. The tests count this
  // width twice, once for each side of the centred name.
  int DigitsWidth() {
    CXTPFontDC font(&pic.dc, m_pHeader->m_TextLeftRight.fcsetNormal.GetFont());
    return pic.dc.GetTextExtent(CString(L"88")).cx;
  }
  // Draws with the day name mode left by the last AdjustLayout, so that call has to come first.
  // The log is cleared, leaving one entry for each shown day.
  std::vector<std::wstring> DrawnCenters() {
    m_pHeader->m_drawn.clear();
    for (int d = 0; d < x.view->GetViewDayCount(); ++d) m_pHeader->Draw(Day(d), &pic.dc);
    std::vector<std::wstring> centers;
    for (const Drawn& drawn : m_pHeader->m_drawn) centers.push_back(drawn.center);
    return centers;
  }

  // Declared before the window so that it is constructed first and destroyed last: the calendar is
  // built and torn down under the locale whose English names the tests expect.
  LocaleScope locale{1033};
  InteractionFixture x{4, CSize(600, 300)};
  Picture pic;
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
  Recording<DayHeader>* m_pHeader = nullptr;
};

// A name needs its widest form, two number widths and 4 pixels. With D = 14, S = 30 and L = 70,
// abbreviated names start at 28 + 30 + 4 = 62 pixels and full ones at 28 + 70 + 4 = 102; the cases
// stand on each limit and one pixel below it.
TEST_F(Office2007DayHeaders, TheFirstDaysWidthChoosesTheNameOfEveryDay) {
  CFont* pCenterFont = m_pHeader->m_TextCenter.fcsetNormal.GetFont();
  const int L = Widest(LOCALE_SDAYNAME1, pCenterFont);
  const int S = Widest(LOCALE_SABBREVDAYNAME1, pCenterFont);
  const int D = DigitsWidth();
  ASSERT_GT(S, 0);
  // Keeps the three bands apart; with equal widths the abbreviated band would be empty and the
  // cases would contradict each other.
  ASSERT_GT(L, S);
  const std::vector<std::wstring> none(4, L"");
  const std::vector<std::wstring> abbreviated = {L"Mon", L"Tue", L"Wed", L"Thu"};
  const std::vector<std::wstring> full = {L"Monday", L"Tuesday", L"Wednesday", L"Thursday"};
  struct Case {
    int nWidth;
    int nMode;
    const std::vector<std::wstring>* pCenters;
  } cases[] = {
      {2 * D, DayHeader::kNoDayName, &none},
      {2 * D + S + 3, DayHeader::kNoDayName, &none},
      {2 * D + S + 4, DayHeader::kAbbreviatedDayName, &abbreviated},
      {2 * D + L + 3, DayHeader::kAbbreviatedDayName, &abbreviated},
      {2 * D + L + 4, DayHeader::kFullDayName, &full},
      {D, DayHeader::kNoDayName, &none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nWidth);
    // The left edge at 10 makes the width differ from the right edge, so measuring by the wrong
    // one would shift every limit by 10 pixels.
    m_pHeader->AdjustLayout(Day(0), &pic.dc, CRect(10, 0, 10 + c.nWidth, 20));
    EXPECT_EQ(m_pHeader->GetDayNameMode(), c.nMode);
    EXPECT_EQ(DrawnCenters(), *c.pCenters);
  }
  // Wide enough for the full name, yet the mode stays as the loop's last case left it. That case
  // must therefore remain one that yields kNoDayName.
  m_pHeader->AdjustLayout(Day(1), &pic.dc, CRect(0, 0, 2 * D + L + 4, 20));
  EXPECT_EQ(m_pHeader->GetDayNameMode(), DayHeader::kNoDayName) << "only the first day measures";
}

TEST_F(Office2007DayHeaders, TheClassicFormatShowsTheCaptionAlone) {
  m_pHeader->m_UseOffice2003HeaderFormat.SetCustomValue(TRUE);
  // At this width the next test gets full names, so the missing name here comes from the format
  // and not from lack of room.
  m_pHeader->AdjustLayout(Day(0), &pic.dc, CRect(0, 0, 400, 20));
  EXPECT_EQ(m_pHeader->GetDayNameMode(), DayHeader::kNoDayName);
  m_pHeader->m_drawn.clear();
  m_pHeader->Draw(Day(1), &pic.dc);
  ASSERT_EQ(m_pHeader->m_drawn.size(), 1u);
  const Drawn& drawn = m_pHeader->m_drawn[0];
  EXPECT_EQ(drawn.center, std::wstring(Day(1)->GetCaption()));
  EXPECT_FALSE(drawn.center.empty());
  EXPECT_EQ(drawn.left, L"");
  EXPECT_EQ(drawn.right, L"");

  // Draw reads the setting itself: the day number returns without another AdjustLayout. The log is
  // not cleared, hence back() for the newest entry.
  m_pHeader->m_UseOffice2003HeaderFormat.SetCustomValue(FALSE);
  m_pHeader->Draw(Day(1), &pic.dc);
  EXPECT_EQ(m_pHeader->m_drawn.back().left, L"17");
}

TEST_F(Office2007DayHeaders, AHandlerReplacesTheNameOfEveryDay) {
  // 0xE0000 is 0x20000, 0x40000 and 0x80000 together, one bit for each of a header's three texts.
  // The replacer answers 0x40000 alone, the centre one.
  m_pTheme->SetAskItemTextFlags(0xE0000);
  TextReplacer replacer(x.calendar().GetConnection(), 0x40000, L"shift");
  m_pHeader->AdjustLayout(Day(0), &pic.dc, CRect(0, 0, 400, 20));
  ASSERT_EQ(m_pHeader->GetDayNameMode(), DayHeader::kFullDayName);
  EXPECT_EQ(DrawnCenters(), std::vector<std::wstring>(4, L"shift"));
  EXPECT_EQ(m_pHeader->m_drawn[3].left, L"19") << "the day number stays";
  EXPECT_EQ(replacer.m_asked.size(), 12u) << "three texts of four days";
  EXPECT_EQ(replacer.m_asked[0], 0x20000);
  EXPECT_EQ(replacer.m_asked[2], 0x80000);

  // With one bit left, each of the four days sends a single request, and the centre shows its own
  // name again.
  m_pTheme->SetAskItemTextFlags(0x20000);
  replacer.m_asked.clear();
  EXPECT_EQ(DrawnCenters()[0], L"Monday") << "the centre text is not asked for";
  EXPECT_EQ(replacer.m_asked, std::vector<int>(4, 0x20000));
}

TEST_F(Office2007DayHeaders, TheFlagsOfTodaySelectionAndColumns) {
  // Now is 18 March, the third day.
  x.view->SetSelection(COleDateTime(2026, 3, 18, 0, 0, 0), COleDateTime(2026, 3, 19, 0, 0, 0), TRUE,
                       0);
  m_pHeader->m_drawn.clear();
  for (int d = 0; d < 4; ++d) m_pHeader->Draw(Day(d), &pic.dc);
  std::vector<DWORD> flags;
  for (const Drawn& drawn : m_pHeader->m_drawn) flags.push_back(drawn.dwFlags);
  // 0x10 marks the first day, 0x20 the last, 0x2 today and 0x1 the selection, so the third day has
  // 0x3. The selection's end at midnight on the 19th is exclusive: the fourth day is not marked
  // selected.
  EXPECT_EQ(flags, (std::vector<DWORD>{0x10, 0, 0x3, 0x20}));

  InteractionFixture one{1, CSize(300, 300)};
  // Each SetTheme consumes a reference, so the second calendar needs its own; SetTheme(nullptr)
  // below gives it back and the first calendar keeps the theme.
  m_pTheme->InternalAddRef();
  one.calendar().SetTheme(m_pTheme);
  m_pHeader->m_drawn.clear();
  m_pHeader->Draw(one.view->GetViewDay(0), &pic.dc);
  ASSERT_EQ(m_pHeader->m_drawn.size(), 1u);
  EXPECT_EQ(m_pHeader->m_drawn[0].dwFlags & 0x30, 0x30u) << "first and last";
  one.calendar().SetTheme(nullptr);
}

TEST_F(Office2007DayHeaders, TheCursorOverAHeaderMarksItHot) {
  CXTPCalendarDayViewDay* pDay = Day(1);
  const CRect rcHeader(100, 10, 200, 30);
  // Set by hand because Draw compares the cursor with this stored rectangle, and no layout has run
  // here to fill it.
  pDay->m_LayoutTheme.m_rcDayHeader = rcHeader;
  // The rectangle is half-open, as with PtInRect: the left and top edges count as inside, the
  // right edge does not. The cold points follow the hot ones, so the hot bit must also be cleared
  // again.
  struct Case {
    CPoint pt;
    bool bHot;
  } cases[] = {{rcHeader.CenterPoint(), true},
               {CPoint(rcHeader.left, rcHeader.top), true},
               {CPoint(rcHeader.right, rcHeader.top), false},
               {CPoint(rcHeader.left, rcHeader.bottom + 5), false}};
  for (const Case& c : cases) {
    CPoint ptScreen = c.pt;
    ::ClientToScreen(x.hWnd, &ptScreen);
    if (!::SetCursorPos(ptScreen.x, ptScreen.y)) GTEST_SKIP() << "the cursor cannot be placed";
    CPoint ptNow;
    ::GetCursorPos(&ptNow);
    // SetCursorPos can report success without the cursor moving, so the position is read back
    // before it is relied on.
    if (ptNow != ptScreen) GTEST_SKIP() << "the driver does not move the cursor";
    m_pHeader->m_drawn.clear();
    m_pHeader->Draw(pDay, &pic.dc);
    EXPECT_EQ((m_pHeader->m_drawn.at(0).dwFlags & 0x4) != 0, c.bHot) << c.pt.x << "," << c.pt.y;
    EXPECT_EQ((pDay->GetThemeLayout().m_nHotState & 0x2) != 0, c.bHot);
  }
}

TEST_F(Office2007DayHeaders, OlderSettingsLeaveTheClassicFormatOff) {
  theme_testing::XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) {
    m_pHeader->m_UseOffice2003HeaderFormat.SetCustomValue(TRUE);
    m_pHeader->m_clrBaseColor.SetCustomValue(RGB(1, 2, 3));
    m_pHeader->DoPropExchange(pPX);
  });
  // Guards the loads below: without a stored section the defaults would come back and schema 23
  // would pass for nothing.
  ASSERT_NE(file.Text().find("DayViewDayHeader"), std::string::npos);
  for (int nSchema : {23, 24}) {
    // A fresh header for each schema, so a value loaded in one pass cannot show up in the next.
    auto* pLoaded = new DayHeader();
    pLoaded->SetTheme(m_pTheme, m_pTheme);
    pLoaded->RefreshMetrics(TRUE);
    ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) {
      // The same stored text is read as either schema. The number has to be set before
      // DoPropExchange, which decides by it whether the values are read.
      pPX->m_nSchema = nSchema;
      pLoaded->DoPropExchange(pPX);
    }));
    EXPECT_EQ(pLoaded->m_UseOffice2003HeaderFormat.GetValue(), nSchema >= 24) << nSchema;
    EXPECT_EQ(pLoaded->m_clrBaseColor.GetColor() == RGB(1, 2, 3), nSchema >= 24)
        << "the header inside the section";
    pLoaded->InternalRelease();
  }
}

TEST_F(Office2007DayHeaders, TheGroupHeaderShowsTheCaptionBetweenBlanks) {
  auto* pResources = new CXTPCalendarResources();
  for (LPCWSTR pcszName : {L"Anna", L"Ben"}) {
    auto* pResource = new CXTPCalendarResource(&x.calendar());
    pResource->SetName(pcszName);
    pResource->SetDataProvider(x.data(), FALSE);
    pResources->Add(pResource);
  }
  x.view->SetResources(pResources);
  // The view holds its own reference by now; Refresh then rebuilds the days with one group per
  // resource, in the order added.
  pResources->InternalRelease();
  x.Refresh();

  auto* pGroupHeader = new Recording<GroupHeader>();
  pGroupHeader->SetTheme(m_pTheme, m_pTheme);
  pGroupHeader->RefreshMetrics(TRUE);
  EXPECT_EQ(pGroupHeader->m_bkNormal.nBitmapID.GetValue(), -102);
  EXPECT_EQ(pGroupHeader->m_bkTodaySelected.nBitmapID.GetValue(), -102);
  for (int g = 0; g < 2; ++g) pGroupHeader->Draw(Day(2)->GetViewGroup(g), &pic.dc);
  ASSERT_EQ(pGroupHeader->m_drawn.size(), 2u);
  EXPECT_EQ(pGroupHeader->m_drawn[0].center, L"Anna");
  EXPECT_EQ(pGroupHeader->m_drawn[1].center, L"Ben");
  EXPECT_EQ(pGroupHeader->m_drawn[0].left, L" ");
  EXPECT_EQ(pGroupHeader->m_drawn[0].right, L" ");
  // Today's bit joins the position bit: 0x12 for the first group and 0x22 for the last.
  EXPECT_EQ(pGroupHeader->m_drawn[0].dwFlags, 0x10u | 0x2u) << "first group of today";
  EXPECT_EQ(pGroupHeader->m_drawn[1].dwFlags, 0x20u | 0x2u);
  pGroupHeader->InternalRelease();
}

}  // namespace
