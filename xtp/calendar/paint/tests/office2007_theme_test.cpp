// The Office 2007 theme object: where its colours and pictures come from
// (the shared resource set's style or its own set and base colour), its
// header's metrics, the change notification of the shared set and the
// item-text question it asks the window's handlers.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

// Base colour the tests expect from CALTEST_INI. The colour cases also set it as a custom value,
// to show that a custom base equal to the standard still counts as standard.
constexpr COLORREF kIniBase = RGB(100, 120, 140);
// Value the INI holds for the key DayViewCellWorkBk. The tests reach it by that name and by colour
// ID 101, so both lookups have to agree.
constexpr COLORREF kIniWorkBk = RGB(1, 2, 3);

// The shared set with one of the test program's INIs, or none at all.
void LoadShared(LPCWSTR pcszIni) {
  // The resource set is shared by the whole process, so whatever is loaded here stays until the
  // next call. A null name is swapped for one the tests expect not to exist, which leaves the set
  // without an INI.
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr),
                                         pcszIni ? pcszIni : L"NO_SUCH_INI");
}

// Builds the theme through its runtime class name, so a lost class registration shows up as null
// instead of a link error. The caller owns the one reference the new object starts with.
CXTPCalendarThemeOffice2007* MakeTheme() {
  CRuntimeClass* pClass = CRuntimeClass::FromName(L"CXTPCalendarThemeOffice2007");
  if (!pClass) return nullptr;
  return dynamic_cast<CXTPCalendarThemeOffice2007*>(pClass->CreateObject());
}

class Office2007Theme : public ::testing::Test {
 protected:
  // Releases the theme if a test still holds one, then empties the shared set so that the next
  // test starts without an INI. Tests that release a theme themselves must set m_pTheme to null,
  // or it would be released twice here.
  void TearDown() override {
    if (m_pTheme) m_pTheme->InternalRelease();
    LoadShared(nullptr);
  }
  // Loads the shared set before the theme is built, because some tests read its colours without a
  // refresh. A second call overwrites m_pTheme, so a loop has to release the old theme first.
  CXTPCalendarThemeOffice2007* Theme(LPCWSTR pcszIni) {
    LoadShared(pcszIni);
    m_pTheme = MakeTheme();
    return m_pTheme;
  }
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
};

TEST_F(Office2007Theme, IsMadeByClassNameWithItsBuiltParts) {
  CXTPCalendarThemeOffice2007* pTheme = Theme(nullptr);
  ASSERT_NE(pTheme, nullptr);
  EXPECT_EQ(pTheme->GetStyleOption(), 4);
  ASSERT_NE(pTheme->GetColorsSetPartX(), nullptr);
  // The child index of a part is part of the contract checked here: 0 is the colour set, 1 the
  // header, and the others follow up to 7. Reordering how the theme creates its parts would break
  // these lines.
  EXPECT_EQ(pTheme->GetChildAt(0), pTheme->GetColorsSetPartX());
  EXPECT_EQ(pTheme->GetColorsSetPartX()->GetInstanceName(), CString(L"ColorsSet"));
  ASSERT_NE(pTheme->GetHeaderPartX(), nullptr);
  // The plain getter returns the base class and the X getter the Office 2007 class. The cast
  // brings both to one pointer type, so the comparison shows that they name the same object.
  EXPECT_EQ(pTheme->GetHeaderPart(),
            static_cast<CXTPCalendarTheme::CTOHeader*>(pTheme->GetHeaderPartX()));
  EXPECT_EQ(pTheme->GetHeaderPartX()->GetInstanceName(), CString(L"Header"));
  ASSERT_NE(pTheme->GetEventPartX(), nullptr);
  EXPECT_EQ(pTheme->GetChildAt(2), static_cast<CXTPCalendarThemePart*>(pTheme->GetEventPartX()));
  EXPECT_EQ(pTheme->GetEventPartX()->GetInstanceName(), CString(L"Event"));
  ASSERT_NE(pTheme->GetDayViewPartX(), nullptr);
  EXPECT_EQ(pTheme->GetChildAt(3), static_cast<CXTPCalendarThemePart*>(pTheme->GetDayViewPartX()));
  ASSERT_NE(pTheme->GetMonthViewPartX(), nullptr);
  EXPECT_EQ(pTheme->GetChildAt(4), static_cast<CXTPCalendarThemePart*>(pTheme->GetMonthViewPartX()));
  EXPECT_EQ(pTheme->GetMonthViewPart(),
            static_cast<CXTPCalendarTheme::CTOMonthView*>(pTheme->GetMonthViewPartX()));
  ASSERT_NE(pTheme->GetWeekViewPartX(), nullptr);
  EXPECT_EQ(pTheme->GetChildAt(5), static_cast<CXTPCalendarThemePart*>(pTheme->GetWeekViewPartX()));
  ASSERT_NE(pTheme->GetCellDynBackgroundPartX(), nullptr);
  EXPECT_EQ(pTheme->GetChildAt(6),
            static_cast<CXTPCalendarThemePart*>(pTheme->GetCellDynBackgroundPartX()));
  EXPECT_EQ(pTheme->GetCellDynBackgroundPart(), pTheme->GetCellDynBackgroundPartX());
  EXPECT_EQ(pTheme->GetCellDynBackgroundPartX()->GetInstanceName(), CString(L"CellDynBackground"));
  ASSERT_NE(pTheme->GetPrevNextEventButtonsPartX(), nullptr);
  EXPECT_EQ(pTheme->GetChildAt(7),
            static_cast<CXTPCalendarThemePart*>(pTheme->GetPrevNextEventButtonsPartX()));
  EXPECT_EQ(pTheme->GetBaseColor(), RGB(93, 140, 201)) << "no INI: the default blue";

  // Clearing the header leaves slot 1 in place and empty; the event part does not move up from
  // index 2 to fill it.
  pTheme->SetHeaderPart(nullptr);
  EXPECT_EQ(pTheme->GetChildAt(1), nullptr);
  EXPECT_EQ(pTheme->GetHeaderPart(), nullptr);
  auto* pHeader = new CXTPCalendarThemeOffice2007::CTOHeader();
  // The new header is handed over to the theme: the test does not release it. The setter also
  // links it to the theme and names it, as construction did for the built-in header.
  pTheme->SetHeaderPart(pHeader);
  EXPECT_EQ(pTheme->GetChildAt(1), pHeader);
  EXPECT_EQ(pHeader->GetTheme(), pTheme) << "attached by the setter";
  EXPECT_EQ(pHeader->GetInstanceName(), CString(L"Header"));
}

// Stand in for the installed-font query and give the same answer for any face name, so the test
// does not depend on the fonts of the machine it runs on.
BOOL FontInstalled(LPCTSTR) { return TRUE; }
BOOL FontMissing(LPCTSTR) { return FALSE; }

TEST_F(Office2007Theme, TheBaseFontsAreSegoeUIWhereItIsInstalled) {
  struct Case {
    XTP_CALENDAR_FONT_QUERY pfnQuery;
    bool bSegoe;
  } cases[] = {{&FontInstalled, true}, {&FontMissing, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bSegoe);
    // The stub is in place only while the theme is constructed, so the face has to be chosen by
    // then. The old query goes back before the first assertion, so a failed one cannot leave the
    // stub behind for later tests.
    const XTP_CALENDAR_FONT_QUERY pfnOld = XTPCalendarSetFontQuery(c.pfnQuery);
    CXTPCalendarThemeOffice2007* pTheme = Theme(nullptr);
    XTPCalendarSetFontQuery(pfnOld);
    LOGFONT lf = {}, lfBold = {};
    ASSERT_TRUE(pTheme->m_fntBaseFont.GetValue()->GetLogFont(&lf));
    ASSERT_TRUE(pTheme->m_fntBaseFontBold.GetValue()->GetLogFont(&lfBold));
    EXPECT_EQ(CString(lf.lfFaceName) == L"Segoe UI", c.bSegoe);
    // Without Segoe UI the test pins nothing but the face, since the rest depends on the fallback
    // font. A negative lfHeight asks GDI for a character height, here 11 units, not a cell height.
    if (c.bSegoe) {
      EXPECT_EQ(lf.lfHeight, -11);
      EXPECT_EQ(lf.lfWeight, FW_NORMAL);
      EXPECT_EQ(lfBold.lfWeight, FW_BOLD);
      EXPECT_EQ(lf.lfQuality, CLEARTYPE_QUALITY) << "Windows NT 5.1 or later";
    }
    // Drops this round's theme and clears the pointer, so that the next Theme call leaks nothing
    // and TearDown does not release it again.
    pTheme->InternalRelease();
    m_pTheme = nullptr;
  }
}

// One colour lookup: the INI to load (null for none), an optional custom base, the colour ID and
// the result.
struct ColorCase {
  const char* what;
  LPCWSTR pcszIni;
  COLORREF clrCustomBase;  // -1: none
  int nColorID;
  COLORREF clrExpected;
};

// An ID resolves in two steps: the INI's value if the base is standard and the key exists,
// otherwise a shade of the effective base. The darkened results fit channel * (255 - 114) / 255,
// rounded: 200 gives 111, and 100, 120, 140 give 55, 66, 77. Lightening by 255 takes any channel
// to 255, hence white for the red base.
TEST_F(Office2007Theme, ColoursFollowTheSharedStyleOnlyWhileTheBaseColourIsStandard) {
  // RGB() leaves the top byte zero, so a value with all bits set cannot be mistaken for a real
  // custom colour.
  const COLORREF none = COLORREF(-1);
  const ColorCase cases[] = {
      {"standard base, key in the INI: the INI's value", L"CALTEST_INI", none, 101, kIniWorkBk},
      {"standard base, key missing: derived from the INI's base", L"CALTEST_INI", none, 5001,
       RGB(55, 66, 77)},
      {"custom base equal to the standard counts as standard", L"CALTEST_INI", kIniBase, 101,
       kIniWorkBk},
      {"custom base: lightened by 255 is white", L"CALTEST_INI", RGB(200, 0, 0), 101,
       RGB(255, 255, 255)},
      {"custom base: darkened by 114", L"CALTEST_INI", RGB(200, 0, 0), 5001, RGB(111, 0, 0)},
      {"no INI: derived from the default blue", nullptr, none, 102, RGB(230, 237, 247)},
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(c.what);
    CXTPCalendarThemeOffice2007* pTheme = Theme(c.pcszIni);
    ASSERT_NE(pTheme, nullptr);
    if (c.clrCustomBase != none) pTheme->m_clrBaseColor.SetCustomValue(c.clrCustomBase);
    // Runs after the custom base is set, so that whatever the theme derives from the base is up to
    // date before the lookup.
    pTheme->Refresh();
    // The fallback passed in equals none of the expected colours, so an ID the theme cannot
    // resolve fails the test instead of matching by chance.
    EXPECT_EQ(pTheme->GetColor(c.nColorID, COLORREF(-1)), c.clrExpected);
    pTheme->InternalRelease();
    m_pTheme = nullptr;
  }
}

TEST_F(Office2007Theme, ColoursByNameAndTheFlatStyleIgnoreTheBaseColour) {
  CXTPCalendarThemeOffice2007* pTheme = Theme(L"CALTEST_INI");
  EXPECT_EQ(pTheme->GetBaseColor(), kIniBase) << "the INI's BaseColor is the standard";
  EXPECT_TRUE(pTheme->IsFlatStyle());
  pTheme->m_clrBaseColor.SetCustomValue(RGB(200, 0, 0));
  EXPECT_FALSE(pTheme->IsBaseColorStandard());
  // The base is now custom, so a lookup by ID would derive a shade; the lookup by name still
  // returns the INI's value. The second argument comes back when the key is missing.
  EXPECT_EQ(pTheme->GetColorByName(L"DayViewCellWorkBk", 7), kIniWorkBk);
  EXPECT_EQ(pTheme->GetColorByName(L"NoSuchKey", 7), 7u);

  LoadShared(L"CALPLAIN_INI");
  // This theme was not set on a calendar, so the test refreshes it by hand instead of counting on
  // the change notification.
  pTheme->Refresh();
  EXPECT_FALSE(pTheme->IsFlatStyle()) << "FlatStyle missing";
  LoadShared(nullptr);
  // No refresh comes between unloading the INI and this call, so the lookup by name has to consult
  // the shared set as it is now and not a remembered colour.
  EXPECT_EQ(pTheme->GetColorByName(L"DayViewCellWorkBk", 7), 7u) << "no INI";
}

TEST_F(Office2007Theme, TheHeaderTakesTheThemesBaseTodayAndTextColours) {
  CXTPCalendarThemeOffice2007* pTheme = Theme(nullptr);
  CXTPCalendarThemeOffice2007::CTOHeader* pHeader = pTheme->GetHeaderPartX();
  EXPECT_EQ(pHeader->m_clrBaseColor.GetStandardColor(), RGB(93, 140, 201));
  EXPECT_EQ(pHeader->m_clrTodayBaseColor.GetStandardColor(), RGB(238, 147, 17));
  CXTPCalendarTheme::CTOFormula_MulDivC* pFormula = pHeader->GetHeightFormula();
  ASSERT_NE(pFormula, nullptr);
  EXPECT_EQ(pFormula->GetInstanceName(), CString(L"HeightFormula"));
  // The formula multiplies, divides and then adds: 10 * 14 / 10 + 1 = 15.
  EXPECT_EQ(pFormula->Calculate(10), 15) << "14 / 10 + 1";

  pTheme->m_clrBaseColor.SetCustomValue(RGB(10, 20, 30));
  pTheme->Refresh();
  // The theme's custom base arrives as the header's standard colour, not as its custom one, so a
  // custom value set on the header itself would remain a separate setting.
  EXPECT_EQ(pHeader->m_clrBaseColor.GetStandardColor(), RGB(10, 20, 30))
      << "the effective base colour";
  EXPECT_EQ(pHeader->m_TextCenter.fcsetTodaySelected.m_clrColor.GetStandardColor(), RGB(0, 0, 0));
}

// The expected size tells which set a picture came from: CalendarHeader is 15 x 56 in the shared
// set and 48 x 16 in the theme's own.
struct BitmapCase {
  const char* what;
  LPCWSTR pcszIni;
  BOOL bCustomBase;
  LPCWSTR pcszName;
  CSize szExpected;  // (0, 0): none
};

// The base colour decides the search order: standard means shared set first, custom means own set
// first. The other set is still tried when the first lacks the picture, and a name in neither
// gives null.
TEST_F(Office2007Theme, PicturesComeFromTheSharedSetThenTheOwnSet) {
  const BitmapCase cases[] = {
      {"shared first", L"CALTEST_INI", FALSE, L"CalendarHeader", CSize(15, 56)},
      {"own when the shared set lacks it", L"CALTEST_INI", FALSE, L"CalendarHeaderMVDay",
       CSize(20, 40)},
      {"only shared", L"CALTEST_INI", FALSE, L"CalendarTodayHeader", CSize(8, 24)},
      {"custom base: own first", L"CALTEST_INI", TRUE, L"CalendarHeader", CSize(48, 16)},
      {"custom base: shared after the own set", L"CALTEST_INI", TRUE, L"CalendarTodayHeader",
       CSize(8, 24)},
      {"in neither set", L"CALTEST_INI", FALSE, L"CalendarHeaderWVDay", CSize(0, 0)},
      {"null name", L"CALTEST_INI", FALSE, nullptr, CSize(0, 0)},
      {"no INI: own only", nullptr, FALSE, L"CalendarHeader", CSize(48, 16)},
      {"no INI: the shared-only picture is missing", nullptr, FALSE, L"CalendarTodayHeader",
       CSize(0, 0)},
  };
  for (const BitmapCase& c : cases) {
    SCOPED_TRACE(c.what);
    CXTPCalendarThemeOffice2007* pTheme = Theme(c.pcszIni);
    // No refresh follows, so GetBitmap has to look at the base colour when it is called to pick
    // the search order.
    if (c.bCustomBase) pTheme->m_clrBaseColor.SetCustomValue(RGB(200, 0, 0));
    CXTPResourceImage* pImage = pTheme->GetBitmap(c.pcszName);
    // A null picture is turned into size (0, 0), which lets the missing cases share one comparison
    // with the found ones.
    EXPECT_EQ(pImage ? pImage->GetExtent() : CSize(0, 0), c.szExpected);
    pTheme->InternalRelease();
    m_pTheme = nullptr;
  }
}

TEST_F(Office2007Theme, TheHeaderPictureIsBoundToItsId) {
  CXTPCalendarThemeOffice2007* pTheme = Theme(nullptr);
  // The list keys its pictures by unsigned ID, so -100 wraps to 4294967196. The size matches the
  // theme's own CalendarHeader; an ID with no picture bound to it, such as -130, gives null.
  CXTPResourceImage* pImage = pTheme->GetResourceImageList()->GetBitmap(static_cast<UINT>(-100));
  ASSERT_NE(pImage, nullptr);
  EXPECT_EQ(pImage->GetExtent(), CSize(48, 16));
  EXPECT_EQ(pTheme->GetResourceImageList()->GetBitmap(static_cast<UINT>(-130)), nullptr);
}

// Counts the refreshes a change of the shared set causes.
class CCountingTheme : public CXTPCalendarThemeOffice2007 {
 public:
  using CXTPCalendarThemeOffice2007::RefreshMetrics;
  // Counts the call and then runs the real refresh, so the colours are still recomputed and can be
  // checked after a change.
  void RefreshMetrics(BOOL bRefreshChildren) override {
    ++m_nRefreshes;
    CXTPCalendarThemeOffice2007::RefreshMetrics(bRefreshChildren);
  }
  int m_nRefreshes = 0;
};

TEST_F(Office2007Theme, AChangeOfTheSharedSetRefreshesAndRedrawsOnceWhileAttached) {
  calendar_testing::CalendarFixture fixture;
  auto& calendar = fixture.calendar();
  auto* pTheme = new CCountingTheme();
  // The calendar takes over one reference in SetTheme and drops it when the theme is replaced.
  // This second one keeps the object alive so that its counter can be read after detaching.
  pTheme->InternalAddRef();
  calendar.SetTheme(pTheme);
  // Only a shown window is invalidated and painted.
  fixture.m_parent.ShowWindow(SW_SHOWNOACTIVATE);
  calendar.UpdateWindow();
  // Attaching and the first paint may refresh and draw too, so both counts are taken from here,
  // after pending painting has been flushed.
  pTheme->m_nRefreshes = 0;
  const int nDraws = calendar.m_nDraws;

  // Loading sends the change event by itself. The theme must refresh once and merely invalidate
  // the window: the draw count stays put until UpdateWindow delivers the pending paint.
  LoadShared(L"CALTEST_INI");
  EXPECT_EQ(pTheme->m_nRefreshes, 1);
  EXPECT_EQ(pTheme->GetBaseColor(), kIniBase) << "refreshed from the new INI";
  EXPECT_EQ(calendar.m_nDraws, nDraws) << "no immediate update";
  EXPECT_TRUE(::GetUpdateRect(calendar.GetSafeHwnd(), nullptr, FALSE));
  calendar.UpdateWindow();
  EXPECT_EQ(calendar.m_nDraws, nDraws + 1);

  // Sends a neighbouring code over the same connection, to show that the theme reacts to the
  // change code and not to whatever arrives.
  XTPResourceImages()->GetConnection()->SendEvent(XTP_NC_RESOURCEIMAGES_CHANGED + 1, 0, 0);
  EXPECT_EQ(pTheme->m_nRefreshes, 1) << "another code";

  // Detaching ends the subscription, so the reload that follows must leave the counter at 1
  // although the object still exists.
  calendar.SetTheme(nullptr);
  LoadShared(nullptr);
  EXPECT_EQ(pTheme->m_nRefreshes, 1) << "detached: unsubscribed";
  pTheme->InternalRelease();
}

// The item-text requests the window passes on, with a handler that
// replaces the text.
class ItemTextHandler : public CXTPNotifySinkBase {
 public:
  // Subscribes to a single notification code, which is why OnNotify does not check the code it
  // gets.
  explicit ItemTextHandler(CXTPNotifyConnection* pConnection) { Advise(pConnection, 10663); }
  // Unsubscribes before the sink goes away, so the connection keeps no pointer to a destroyed
  // object.
  ~ItemTextHandler() override { UnadviseAll(); }
  // wParam points to the sender's request, and the new text is written through it into the
  // caller's string. The object passed to SendAskItemText arrives as pViewDay; the event and week
  // fields must stay null or zero.
  void OnNotify(DWORD, WPARAM wParam, LPARAM, DWORD) override {
    auto* pRequest = reinterpret_cast<XTP_CALENDAR_ITEMTEXT_REQUEST*>(wParam);
    m_items.push_back(pRequest->nItem);
    m_objects.push_back(pRequest->pViewDay);
    EXPECT_EQ(pRequest->pViewEvent, nullptr);
    EXPECT_EQ(pRequest->nWeekDay, 0);
    EXPECT_EQ(pRequest->nWeekNumber, 0);
    *pRequest->pstrText = L"replaced";
  }
  std::vector<int> m_items;
  std::vector<void*> m_objects;
};

TEST_F(Office2007Theme, AskingForAnItemTextLetsAHandlerReplaceIt) {
  calendar_testing::CalendarFixture fixture;
  CXTPCalendarThemeOffice2007* pTheme = Theme(nullptr);
  // One reference is for the calendar and one for the fixture, which releases its own in TearDown.
  pTheme->InternalAddRef();
  fixture.calendar().SetTheme(pTheme);
  // Declared after the fixture and so destroyed before it, which lets it unsubscribe while the
  // calendar's connection still exists.
  ItemTextHandler handler(fixture.calendar().GetConnection());
  // The mask 0x12 has bits 0x10 and 0x2 set. Item 0x2 is therefore sent on, while 0x4 & 0x12 is 0
  // and is dropped.
  pTheme->SetAskItemTextFlags(0x12);
  CCmdTarget object;

  CString strText = L"original";
  pTheme->SendAskItemText(0x2, &strText, &object);
  EXPECT_EQ(strText, CString(L"replaced"));
  ASSERT_EQ(handler.m_items, std::vector<int>{0x2});
  EXPECT_EQ(handler.m_objects[0], static_cast<void*>(&object));

  strText = L"original";
  // Each of these four calls breaks one condition: no item bit, a bit outside the mask, no string,
  // no object. The handler's count staying at 1 shows that no notification went out at all.
  pTheme->SendAskItemText(0, &strText, &object);
  pTheme->SendAskItemText(0x4, &strText, &object);
  pTheme->SendAskItemText(0x2, nullptr, &object);
  pTheme->SendAskItemText(0x2, &strText, nullptr);
  EXPECT_EQ(strText, CString(L"original"))
      << "item 0, an item not asked for, or nothing to ask with";
  EXPECT_EQ(handler.m_items.size(), 1u);
  fixture.calendar().SetTheme(nullptr);
}

}  // namespace
