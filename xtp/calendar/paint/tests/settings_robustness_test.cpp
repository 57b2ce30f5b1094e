// The calendar themes' parts take their settings from outside (a settings
// file a host keeps, and the value snapshots it stores). Any file text
// loads into each part without a crash, and a refresh gives the part its
// standard values back (or leaves its part tree whole); damaged value
// snapshots end their load with an archive error and no crash, and the
// whole snapshot gives the values back. Beside the two tables, the month
// view's and the day view bars' values lie in their own sections.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewHeaders.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/paint/tests/Office2007DayViewTesting.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/paint/theme/tests/DayViewThemeTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;
using O7 = CXTPCalendarThemeOffice2007;

// The text of the settings that `exchange` stores.
Bytes StoredSettings(const std::function<void(CXTPPropExchange*)>& exchange) {
  // The stored XML comes back as bytes because the fuzzer takes its seed in that form. The section
  // searches turn it into a string again.
  theme_testing::XmlSettings file;
  file.Store(exchange);
  const std::string text = file.Text();
  return Bytes(text.begin(), text.end());
}

// Two owners kept for one run.
template <class A, class B>
std::shared_ptr<void> Both(std::shared_ptr<A> a, std::shared_ptr<B> b) {
  // The pointer to void still destroys the pair properly, since a shared pointer remembers the
  // real type it was made with. A pair's members go in reverse order, so b is let go before a.
  // Pass the object that others point to as a and the one that points to it as b.
  return std::make_shared<std::pair<std::shared_ptr<A>, std::shared_ptr<B>>>(std::move(a),
                                                                             std::move(b));
}

// A value snapshot loaded into the part.
template <class TPart>
void LoadSnapshot(TPart* pPart, const Bytes& bytes) {
  // One Serialize call serves both directions, and the archive it is given decides whether the
  // part writes or reads.
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) { pPart->Serialize(ar); });
}

// The archive cause of loading one input into the part.
template <class TPart>
int LoadCause(TPart* pPart, const Bytes& input) {
  // The exception of a failed load is turned into a number here, so callers can compare causes
  // instead of catching. The snapshot test treats -2 as an exception of some other kind than the
  // archive's.
  return zel::testing::ArchiveCause([&] { LoadSnapshot(pPart, input); });
}

// The release a part's reference count asks for, as a shared owner.
template <class T>
std::shared_ptr<T> Released(T* p) {
  // No reference is added, so the owner takes over the one that came with creation. Handing it a
  // borrowed part would release a reference that belongs to someone else. The plain deleter would
  // bypass the count, hence the deleter of its own.
  return std::shared_ptr<T>(p, [](T* q) { q->InternalRelease(); });
}

// A theme of the theme's own colours and pictures, refreshed first where
// a part's test asks for it.
struct ThemeScope {
  // The resource module is set before the theme is made, so the theme's pictures are looked up
  // under that setting from the start. The destructor does not put the earlier setting back, so it
  // stays in force for what runs later.
  explicit ThemeScope(BOOL bRefresh) {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = new O7();
    if (bRefresh) pTheme->RefreshMetrics(TRUE);
  }
  // The theme is reference counted and is let go by a release, not a delete. Copying is switched
  // off below because a second copy would release the same reference twice.
  ~ThemeScope() { pTheme->InternalRelease(); }
  ThemeScope(const ThemeScope&) = delete;
  ThemeScope& operator=(const ThemeScope&) = delete;
  // The accessors lend pointers into the theme's part tree. They hold no reference, so a part must
  // not be used after its scope is gone. A const scope still hands out parts that can be changed,
  // which is why the customising functions can take it by const reference.
  O7::CTOMonthView* MonthView() const { return pTheme->GetMonthViewPartX(); }
  O7::CTOMonthViewDay* MonthDay() const { return MonthView()->GetDayPartX(); }
  O7::CTOEvent* MultiDay() const { return MonthDay()->GetMultiDayEventPartX(); }
  O7::CTOEvent* SingleDay() const { return MonthDay()->GetSingleDayEventPartX(); }
  O7::CTOWeekViewDay* WeekDay() const { return pTheme->GetWeekViewPartX()->GetDayPartX(); }
  O7::CTODayViewDay* DayColumn() const { return pTheme->GetDayViewPartX()->GetDayPartX(); }
  O7::CTOEvent* Event() const { return pTheme->GetEventPartX(); }
  O7* pTheme;
};

// A day header of its own on a theme that was not refreshed.
struct HeaderScope {
  // The theme itself is left without a refresh and only the header gets one. The header is given
  // its theme first, because its refresh is to run against that theme.
  HeaderScope() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    pTheme = new O7();
    pHeader = new O7::CTODayViewDayHeader();
    pHeader->SetTheme(pTheme, pTheme);
    pHeader->RefreshMetrics(TRUE);
  }
  ~HeaderScope() {
    // The header goes first because it was pointed at the theme through SetTheme. The other order
    // could leave it with a theme that is already gone.
    pHeader->InternalRelease();
    pTheme->InternalRelease();
  }
  HeaderScope(const HeaderScope&) = delete;
  HeaderScope& operator=(const HeaderScope&) = delete;
  O7* pTheme;
  O7::CTODayViewDayHeader* pHeader;
};

using BarPart = O7::CTODayViewEvent_MultiDay;

// The window's day view with a bar and a box, whose event parts take the
// settings, the bars' date formats among them.
class BarsScene : public office2007_testing::Office2007DayViewScene {
 public:
  BarsScene() : Office2007DayViewScene(1, CSize(500, 400)) {
    using office2007_testing::March;
    // The all-day event from 15 to 18 March gives the bar, and the ten minutes from 9:00 to 9:10
    // on the 16th give the box. The texts matter: the bar is looked up later by "long". The
    // refresh comes after both events so that the layout holds them.
    calendar_testing::StoreEvent(data(), March(15), March(18), L"long", TRUE);
    calendar_testing::StoreEvent(data(), March(16, 9), March(16, 9, 10), L"short");
    Refresh();
  }
  BarPart* Bars() { return GroupPart()->GetMultiDayEventPartX(); }
  void Customize() {
    // The quotes make "since" literal text in the date picture, and they also put characters into
    // the stored XML that a damaged file can break in more ways than plain letters.
    Bars()->m_strDateFormatFrom.SetCustomValue(L"'since' dddd d MMMM yyyy");
    Bars()->m_strDateFormatTo.SetCustomValue(L"gg yy");
    Bars()->m_fcsetSelected.fcsetStartEnd.m_clrColor.SetCustomValue(RGB(1, 2, 3));
    // This divisor belongs to the day view's own event part, not to the bars. Its 0 is a value the
    // saved settings carry along and that the section test below looks for, so changing it here
    // means changing it there.
    m_pTheme->GetDayViewPartX()->GetEventPartX()->GetHeightFormulaX()->m_Divisor.SetCustomValue(0);
    Bars()->GetHeightFormulaX()->m_Constant.SetCustomValue(7);
    GroupPart()->GetSingleDayEventPartX()->m_fcsetNormal.clrBorder.SetCustomValue(RGB(4, 5, 6));
  }
  Bytes SavedSettings() {
    // The scene that is customised here is the live one, so it keeps these custom values after the
    // text is stored. Code that needs a standard value afterwards must ask for it by
    // GetStandardValue, because GetValue would give the customised one.
    Customize();
    return StoredSettings([&](CXTPPropExchange* pPX) { m_pTheme->DoPropExchange(pPX, TRUE); });
  }
};

// The colours all differ, from 1, 2, 3 up to 13, 14, 15, so a value that comes back in another
// field shows up as a mismatch. The checks of the round trip and of the month day's snapshot
// repeat these numbers and have to change with them.
void CustomizeMonthView(const ThemeScope& theme) {
  O7::CTOMonthView* pView = theme.MonthView();
  pView->GetDayPartX()->m_clrBorderColor.SetCustomValue(RGB(1, 2, 3));
  pView->GetDayPartX()->m_clrBackgroundDark.SetCustomValue(RGB(4, 5, 6));
  pView->GetDayPartX()->GetHeaderPartX()->m_clrBaseColor.SetCustomValue(RGB(7, 8, 9));
  pView->GetWeekHeaderPartX()->m_clrFreeSpaceBk.SetCustomValue(RGB(10, 11, 12));
  pView->GetWeekHeaderPartX()->m_clrBaseColor.SetCustomValue(RGB(13, 14, 15));
}

void CustomizeMonthEvents(const ThemeScope& theme) {
  // Both event parts get the same values, so a check written for one of them fits the other as
  // well.
  for (O7::CTOEvent* pPart : {theme.MultiDay(), theme.SingleDay()}) {
    pPart->m_fcsetNormal.clrBorder.SetCustomValue(RGB(1, 2, 3));
    pPart->m_fcsetSelected.fcsetStartEnd.m_clrColor.SetCustomValue(RGB(4, 5, 6));
    // The custom divisor 3 is set beside a standard one of 10. The snapshot check expects the 3
    // back as the value in force, while the settings check asks for the 10 as the standard value.
    pPart->GetHeightFormula()->m_Divisor.SetCustomValue(3);
    pPart->GetEventIconsToDraw()->m_ShowPrivate.SetCustomValue(TRUE);
  }
}

void CustomizeWeekDay(const ThemeScope& theme) {
  O7::CTOWeekViewDay* pDay = theme.WeekDay();
  pDay->m_clrBackgroundDark.SetCustomValue(RGB(1, 2, 3));
  pDay->m_clrTodayBorderColor.SetCustomValue(RGB(4, 5, 6));
  // These three lines set values of the day's header, a child part. Finding them again after a
  // load of the day alone shows that the day's snapshot carries its child.
  pDay->GetHeaderPartX()->m_strHeaderFormat.SetCustomValue(L"dd MMM", TRUE);
  pDay->GetHeaderPartX()->m_UseOffice2003HeaderFormat.SetCustomValue(TRUE);
  pDay->GetHeaderPartX()->m_bkSelected.nBitmapID.SetCustomValue(-7);
}

void CustomizeDayColumn(const ThemeScope& theme) {
  O7::CTODayViewDay* pDay = theme.DayColumn();
  pDay->m_clrBorderColor.SetCustomValue(RGB(1, 2, 3));
  pDay->m_clrTodayBorderColor.SetCustomValue(RGB(4, 5, 6));
  // The left border belongs to the group below the column, so its return proves that the column's
  // snapshot takes in its subtree.
  pDay->GetGroupPartX()->m_clrBorderLeft.SetCustomValue(RGB(7, 8, 9));
}

void CustomizeEvent(const ThemeScope& theme) {
  O7::CTOEvent* pPart = theme.Event();
  pPart->m_fcsetNormal.clrBorder.SetCustomValue(RGB(1, 2, 3));
  // The second colour is the dark end of the gradient. The snapshot check reads clrDark_ and
  // expects 7, 8, 9 there.
  pPart->m_fcsetSelected.grclrBackground.SetCustomValue(RGB(4, 5, 6), RGB(7, 8, 9));
  pPart->m_fcsetNormal.fcsetStartEnd.m_clrColor.SetCustomValue(RGB(10, 11, 12));
  // The structure is zeroed first so that the fields not set below have defined values. The name
  // is copied without a length check, which holds because "Tahoma" is far shorter than the 32
  // characters of the face name field. A negative height asks for the height of the characters,
  // not of the whole cell.
  LOGFONT lf = {};
  lstrcpyW(lf.lfFaceName, L"Tahoma");
  lf.lfHeight = -15;
  pPart->m_fcsetSelected.fcsetSubject.m_fntFont.SetCustomLogFont(&lf);
  pPart->m_clrGripperBackground.SetCustomValue(RGB(13, 14, 15));
}

// The function takes the bare header and not a theme scope, because this header stands outside any
// theme's part tree.
void CustomizeHeader(O7::CTODayViewDayHeader* pHeader) {
  pHeader->m_UseOffice2003HeaderFormat.SetCustomValue(TRUE);
  pHeader->m_clrTodayBaseColor.SetCustomValue(RGB(1, 2, 3));
  pHeader->m_bkToday.nBitmapID.SetCustomValue(-7);
  pHeader->m_TextCenter.fcsetSelected.m_clrColor.SetCustomValue(RGB(4, 5, 6));
}

void CustomizeDayViewTestTheme(theme_testing::CDayViewTestTheme& theme) {
  using theme_testing::CTestAllDay;
  using theme_testing::CTestCell;
  theme.Group()->m_clrBorderLeft.SetCustomValue(RGB(1, 2, 3));
  // A child is fetched by its position and its type together, so the two must agree: the cell sits
  // at 2 and the all-day part at 1. The settings run looks up the cell at 2 again to tell whether
  // the tree is whole.
  theme.Group()->Child<CTestCell>(2)->m_clrsetNonWorkCell.clrSelected.SetCustomValue(RGB(4, 5, 6));
  theme.Group()->Child<CTestAllDay>(1)->m_clrBackground.SetCustomValue(RGB(7, 8, 9));
}

// One case's settings run: what takes the settings (made first, kept for
// the whole run), the saved settings it starts from, and the load of one
// settings document with the refresh after it, answering what failed
// (empty when everything held).
struct TextRun {
  // The load below works with plain pointers into what this owner keeps, so the run has to outlive
  // each call of it. As the first member, the owner is destroyed last, after the load that points
  // into it.
  std::shared_ptr<void> owner;
  Bytes sample;
  std::function<std::string(CXTPPropExchange*)> load;
  std::string unready;  // what the run cannot start without; empty when it can
};

// An Office 2007 theme part's run: how the part is customised, exchanged
// and refreshed, and the standard values a refresh must give back (taken
// from the fresh theme, answering an empty text when all are back).
TextRun ThemePartText(BOOL bRefreshFirst, void (*Customize)(const ThemeScope&),
                      std::function<void(const ThemeScope&, CXTPPropExchange*)> exchange,
                      std::function<void(const ThemeScope&)> refresh,
                      std::function<std::function<std::string()>(const ThemeScope&)> standardsOf) {
  // The live theme is on the heap and held by the run's owner. The functions made below keep its
  // address or a reference to it, and these stay good after this function has returned.
  auto scope = std::make_shared<ThemeScope>(bRefreshFirst);
  TextRun run;
  run.owner = scope;
  run.sample = StoredSettings([&](CXTPPropExchange* pPX) {
    // A second theme, made and destroyed within the store, is the one that gets customised. The
    // live theme therefore enters the run with its standard values untouched, which the comparison
    // afterwards depends on.
    ThemeScope saved(bRefreshFirst);
    Customize(saved);
    exchange(saved, pPX);
  });
  // standardsOf is called while this function object is being made, ahead of any load, so the
  // colours it notes are those of the fresh theme. Calling it later would compare loaded values
  // with themselves.
  run.load = [pScope = scope.get(), exchange, refresh,
              standardsBack = standardsOf(*scope)](CXTPPropExchange* pPX) {
    // The order is load, refresh, check. One theme takes all inputs of the run, so what an earlier
    // input left may still be there, and the checks therefore ask for standard values and not for
    // the values in force.
    exchange(*pScope, pPX);
    refresh(*pScope);
    return standardsBack();
  };
  return run;
}

TextRun MonthViewText() {
  return ThemePartText(
      TRUE, CustomizeMonthView,
      [](const ThemeScope& t, CXTPPropExchange* pPX) { t.MonthView()->DoPropExchange(pPX); },
      [](const ThemeScope& t) { t.MonthView()->RefreshMetrics(TRUE); },
      [](const ThemeScope& t) -> std::function<std::string()> {
        // The border is noted from the theme's colour table and the free space colour from the
        // part itself. Both are copied as plain numbers, so a later load cannot change what the
        // check compares with.
        const COLORREF clrBorder = t.pTheme->GetColor(3, COLORREF(-1));
        const COLORREF clrFree =
            t.MonthView()->GetWeekHeaderPartX()->m_clrFreeSpaceBk.GetStandardColor();
        // Each return builds a std::string, because the lambda has no return type of its own and
        // all its returns must agree. A bare text beside the empty string would not compile.
        return [&t, clrBorder, clrFree] {
          if (t.MonthDay()->m_clrBorderColor.GetStandardColor() != clrBorder)
            return std::string("a refresh left a loaded standard border colour");
          if (t.MonthView()->GetWeekHeaderPartX()->m_clrFreeSpaceBk.GetStandardColor() != clrFree)
            return std::string("a refresh left a loaded standard free space colour");
          return std::string();
        };
      });
}

TextRun MonthEventsText() {
  return ThemePartText(
      FALSE, CustomizeMonthEvents,
      [](const ThemeScope& t, CXTPPropExchange* pPX) { t.pTheme->DoPropExchange(pPX, TRUE); },
      [](const ThemeScope& t) { t.pTheme->Refresh(); },
      [](const ThemeScope& t) -> std::function<std::string()> {
        // Nothing is noted in advance here. The expected values are fixed numbers, or are looked
        // up in the theme at the time of the check.
        return [&t] {
          // Each part is paired with the number of its own border colour in the theme's table: 10
          // for the multi-day part and 520 for the single-day part. Swapping the pairs would make
          // the check fail on a correct theme wherever the two colours differ.
          struct Standard {
            O7::CTOEvent* pPart;
            int nBorderID;
          } parts[] = {{t.MultiDay(), 10}, {t.SingleDay(), 520}};
          for (const Standard& k : parts) {
            if (k.pPart->m_fcsetNormal.clrBorder.GetStandardColor() !=
                t.pTheme->GetColor(k.nBorderID, COLORREF(-1)))
              return std::string("a refresh left a loaded standard border colour");
            // The formula is tested for null before its numbers are read, so a child lost in a
            // load is reported as a failed check and not as a crash. The standard pair is 14 over
            // 10.
            CXTPCalendarTheme::CTOFormula_MulDivC* pFormula = k.pPart->GetHeightFormula();
            if (!pFormula || pFormula->m_Multiplier.GetStandardValue() != 14 ||
                pFormula->m_Divisor.GetStandardValue() != 10)
              return std::string("a refresh left a loaded standard height formula");
            if (k.pPart->GetEventIconsToDraw()->m_ShowReminder.GetStandardValue() != FALSE)
              return std::string("a refresh left a loaded standard icon switch");
            // The result is not used. The checks above look at standard values alone, so this call
            // runs the height calculation with whatever the load left in force, and it only has to
            // return.
            k.pPart->CalcMinEventHeight(nullptr);
          }
          return std::string();
        };
      });
}

TextRun WeekDayText() {
  return ThemePartText(
      FALSE, CustomizeWeekDay,
      [](const ThemeScope& t, CXTPPropExchange* pPX) { t.WeekDay()->DoPropExchange(pPX); },
      [](const ThemeScope& t) { t.WeekDay()->RefreshMetrics(TRUE); },
      [](const ThemeScope& t) -> std::function<std::string()> {
        // This theme was not refreshed beforehand, so the noted colour is the one it has right
        // after it is made. The refresh after a load must arrive at the same colour.
        const COLORREF clrDark = t.WeekDay()->m_clrBackgroundDark.GetStandardColor();
        return [&t, clrDark] {
          // The header is fetched anew at each check, since a pointer kept from before the load
          // could be out of date. It is tested for null before the checks that read from it.
          O7::CTOWeekViewDayHeader* pHeader = t.WeekDay()->GetHeaderPartX();
          if (t.WeekDay()->m_clrBackgroundDark.GetStandardColor() != clrDark)
            return std::string("a refresh left a loaded standard background");
          if (!pHeader) return std::string("the header is gone");
          if (pHeader->m_UseOffice2003HeaderFormat.GetStandardValue() != FALSE)
            return std::string("a refresh left a loaded standard classic format");
          if (pHeader->m_bkNormal.nBitmapID.GetStandardValue() != -130)
            return std::string("a refresh left a loaded standard picture");
          // Here it is enough that some date picture is there. Its exact text is not compared,
          // unlike the fixed -130 of the picture above.
          if (CString(pHeader->m_strHeaderFormat.GetStandardValue()).IsEmpty())
            return std::string("a refresh left no date picture");
          return std::string();
        };
      });
}

// The day column and its subtree (header, group and the group's parts).
TextRun DayColumnText() {
  return ThemePartText(
      TRUE, CustomizeDayColumn,
      [](const ThemeScope& t, CXTPPropExchange* pPX) { t.DayColumn()->DoPropExchange(pPX); },
      [](const ThemeScope& t) { t.DayColumn()->RefreshMetrics(TRUE); },
      [](const ThemeScope& t) -> std::function<std::string()> {
        // One noted colour serves two checks, the column's border and the group's left border.
        // Only the column is refreshed, so the second check also shows that its refresh reaches
        // the group below it.
        const COLORREF clrBorder = t.pTheme->GetColor(3, COLORREF(-1));
        return [&t, clrBorder] {
          if (t.DayColumn()->m_clrBorderColor.GetStandardColor() != clrBorder)
            return std::string("a refresh left a loaded standard border colour");
          if (t.DayColumn()->GetGroupPartX()->m_clrBorderLeft.GetStandardColor() != clrBorder)
            return std::string("a refresh left a loaded standard group border colour");
          return std::string();
        };
      });
}

// The event part, loaded through the whole theme.
TextRun EventText() {
  return ThemePartText(
      FALSE, CustomizeEvent,
      [](const ThemeScope& t, CXTPPropExchange* pPX) { t.pTheme->DoPropExchange(pPX, TRUE); },
      [](const ThemeScope& t) { t.pTheme->Refresh(); },
      [](const ThemeScope& t) -> std::function<std::string()> {
        // The expected colours are written out, black for the border and white for the gripper, so
        // nothing has to be noted before the first load.
        return [&t] {
          O7::CTOEvent* pPart = t.Event();
          if (pPart->m_fcsetNormal.clrBorder.GetStandardColor() != RGB(0, 0, 0))
            return std::string("a refresh left a loaded standard border colour");
          if (pPart->m_clrGripperBackground.GetStandardColor() != RGB(255, 255, 255))
            return std::string("a refresh left a loaded standard gripper colour");
          // These variables only receive what the part works out, and no value is compared. The
          // two calls show that colours and height can still be worked out after a damaged load,
          // here without an event or a device context.
          COLORREF clrBorder = 0, clrBorderNotSel = 0;
          CXTPPaintManagerColorGradient grc;
          pPart->GetEventColors(nullptr, nullptr, clrBorder, clrBorderNotSel, grc);
          pPart->CalcMinEventHeight(nullptr);
          return std::string();
        };
      });
}

TextRun DayHeaderText() {
  // The steps are those of the other parts' runs, written out because the header lives in a scope
  // of another type. The sample again comes from a second header, so the live one keeps its
  // standard values.
  auto scope = std::make_shared<HeaderScope>();
  TextRun run;
  run.owner = scope;
  run.sample = StoredSettings([](CXTPPropExchange* pPX) {
    HeaderScope saved;
    CustomizeHeader(saved.pHeader);
    saved.pHeader->DoPropExchange(pPX);
  });
  // The header has a refresh of its own, and the theme around it is neither loaded nor refreshed.
  // Its standard picture is -100, where the week day's header has -130.
  run.load = [pHeader = scope->pHeader](CXTPPropExchange* pPX) {
    pHeader->DoPropExchange(pPX);
    pHeader->RefreshMetrics(TRUE);
    if (pHeader->m_UseOffice2003HeaderFormat.GetStandardValue() != FALSE)
      return std::string("a refresh left a loaded standard classic format");
    if (pHeader->m_bkNormal.nBitmapID.GetStandardValue() != -100)
      return std::string("a refresh left a loaded standard picture");
    return std::string();
  };
  return run;
}

// The whole theme in the window: the bars and boxes still lay out and
// draw, and their date formats still format.
TextRun DayViewBarsText() {
  auto scene = std::make_shared<BarsScene>();
  TextRun run;
  // Saving customises the live scene, so the standard format on the next line is read from a part
  // that already has a custom one.
  run.sample = scene->SavedSettings();
  const CString strStandardFrom = scene->Bars()->m_strDateFormatFrom.GetStandardValue();
  // With an empty standard format the last comparison of the load would say nothing about a format
  // coming back. The run therefore reports itself as unready and the test stops before any input.
  if (strStandardFrom.IsEmpty()) run.unready = "the bars have no standard date format";
  auto pic = std::make_shared<zel::testing::DibTarget>(500, 400);
  // The load keeps plain pointers to the scene and to the bitmap, so both have to last for the
  // whole run. The bitmap has the size of the scene and is drawn on again for each input.
  run.owner = Both(scene, pic);
  run.load = [pScene = scene.get(), pPic = pic.get(), strStandardFrom](CXTPPropExchange* pPX) {
    // The refresh has to follow the load, so that the layout being drawn is one made with the
    // loaded values.
    pScene->m_pTheme->DoPropExchange(pPX, TRUE);
    pScene->Refresh();
    {
      // The braces end the device context before the steps that follow, so it does not outlast the
      // drawing.
      zel::testing::DibDC dc(*pPic);
      pScene->view()->OnDraw(&dc);
    }
    // The bar is looked up after the refresh for each input. Keeping the pointer from one input to
    // the next would rely on the layout never replacing its boxes.
    CXTPCalendarDayViewEvent* pBar = pScene->Box(L"long");
    if (!pBar) return std::string("the bar is gone");
    // Both ends of the bar are formatted before the metrics are refreshed, while the formats from
    // the file can still be in place. The texts are dropped, as the calls only have to cope with
    // any format. The refresh below must then bring the standard format back.
    pScene->Bars()->FormatFromToDate(pBar, BarPart::kFromDate);
    pScene->Bars()->FormatFromToDate(pBar, BarPart::kToDate);
    pScene->m_pTheme->RefreshMetrics(TRUE);
    if (pScene->Bars()->m_strDateFormatFrom.GetStandardValue() != strStandardFrom)
      return std::string("a refresh left a loaded standard date format");
    return std::string();
  };
  return run;
}

// The theme base's test theme: what the header reads stays within its rules.
TextRun TestThemeText() {
  // This test theme is owned as an ordinary object, and further down it also stands on the stack.
  // The day view test theme is different and is let go through its reference count.
  auto theme = std::make_shared<theme_testing::CTestTheme>();
  TextRun run;
  run.owner = theme;
  run.sample = StoredSettings([](CXTPPropExchange* pPX) {
    theme_testing::CTestTheme saved;
    saved.m_clrBaseColor.SetCustomValue(RGB(10, 20, 30));
    saved.Leaf(0)->m_strText.SetCustomValue(L"dddd, MMMM dd");
    // This line sets a standard value, where the others set custom ones.
    saved.Leaf(3)->m_rcMargins.SetStandardValue(CRect(1, 2, 3, 4));
    saved.GetHeaderPart()->m_bkToday.nBitmapID.SetCustomValue(-7);
    saved.GetHeaderPart()->m_TextCenter.fcsetToday.m_clrColor.SetCustomValue(RGB(1, 2, 3));
    saved.DoPropExchange(pPX);
  });
  run.load = [pTheme = theme.get()](CXTPPropExchange* pPX) {
    pTheme->DoPropExchange(pPX);
    // The check comes before the refresh, so it sees what the load itself left. Say the theme's
    // standard colour is S and its colour in force is C. A customised header may then have S or C
    // as its standard, and any third colour is a failure. A header that is not customised passes
    // with any standard colour.
    CXTPCalendarTheme::CTOHeader* pHeader = pTheme->GetHeaderPart();
    // The header's standard base colour is the theme's or a loaded one
    // that the settings do not customize.
    if (pHeader->m_clrBaseColor.IsCustomValue() &&
        pHeader->m_clrBaseColor.GetStandardColor() != pTheme->m_clrBaseColor.GetStandardColor() &&
        pHeader->m_clrBaseColor.GetStandardColor() != pTheme->m_clrBaseColor.GetColor())
      return std::string("a customized header colour took a loaded standard colour");
    pTheme->Refresh();
    return std::string();
  };
  return run;
}

// The theme base's day view parts: a load leaves the part tree whole.
TextRun DayViewTestThemeText() {
  // The live theme and the one saved from are both refreshed before use, so that the two start
  // from the same state.
  auto theme = Released(new theme_testing::CDayViewTestTheme());
  theme->Refresh();
  TextRun run;
  run.owner = theme;
  run.sample = StoredSettings([](CXTPPropExchange* pPX) {
    auto saved = Released(new theme_testing::CDayViewTestTheme());
    saved->Refresh();
    CustomizeDayViewTestTheme(*saved);
    saved->DoPropExchange(pPX);
  });
  run.load = [pTheme = theme.get()](CXTPPropExchange* pPX) {
    pTheme->DoPropExchange(pPX);
    // The group is tested first, so the child is never asked of a missing group. The tree is
    // checked ahead of the refresh, which could otherwise hide what the load did to it.
    if (!pTheme->Group() || !pTheme->Group()->Child<theme_testing::CTestCell>(2))
      return std::string("a load changed the part tree");
    pTheme->Refresh();
    return std::string();
  };
  return run;
}

// A case holds a function and not a finished run, so its themes and windows are made only when the
// test reaches the row, and are gone before the next row starts.
struct TextCase {
  const char* pcszPart;
  size_t nInputs;
  // This is searched for as plain text in the sample. A sample without the section would still
  // fuzz without complaint but would not exercise the part, so the test stops on it.
  const char* pcszSaved;  // a section the saved settings hold
  TextRun (*Start)();
};

// A new part joins the settings test with a row here and a function that makes its run.
const TextCase kTexts[] = {
    {"month view", 300, "<MonthViewWeekHeader", MonthViewText},
    {"month event parts", 300, "MultiDayEvent", MonthEventsText},
    {"week day", 300, "<Header", WeekDayText},
    {"day column", 300, "<Group", DayColumnText},
    {"day header", 300, "<TextCenter", DayHeaderText},
    {"day view event parts", 300, "<MultiDayEvent", DayViewBarsText},
    {"event part", 400, "<Event", EventText},
    {"test theme", 500, "<Header", TestThemeText},
    {"day view test theme", 400, "<Group", DayViewTestThemeText},
};

TEST(Office2007MonthSettings, ValuesRoundTripThroughTheMonthSections) {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    // The theme that is saved ends with this store, so the values checked at the end can only have
    // come through the text.
    ThemeScope scope(TRUE);
    CustomizeMonthView(scope);
    scope.MonthView()->DoPropExchange(pPX);
  });
  const std::string text = file.Text();
  // The day's children lie inside its section; the week header's own
  // values beside its header's section.
  const size_t nDay = text.find("<MonthViewDay");
  const size_t nDayEnd = text.find("</MonthViewDay>");
  ASSERT_NE(nDay, std::string::npos);
  ASSERT_NE(nDayEnd, std::string::npos);
  for (const char* pcszChild : {"<Header", "<MultiDayEvent", "<SingleDayEvent"}) {
    // A child that is missing fails the check too: find then answers npos, the largest value of
    // its type, which is not less than the end of the section.
    const size_t nChild = text.find(pcszChild, nDay);
    EXPECT_LT(nChild, nDayEnd) << pcszChild;
  }
  const size_t nWeek = text.find("<WeekHeader");
  ASSERT_NE(nWeek, std::string::npos);
  // The searches start at the week header, since the day's section has a "<Header" of its own. The
  // opening bracket in the pattern keeps it from matching inside "<WeekHeader" or
  // "<MonthViewWeekHeader".
  const size_t nOwn = text.find("<MonthViewWeekHeader", nWeek);
  const size_t nOwnEnd = text.find("</MonthViewWeekHeader>", nWeek);
  const size_t nHeader = text.find("<Header", nWeek);
  ASSERT_NE(nOwn, std::string::npos);
  EXPECT_GT(nHeader, nOwnEnd) << "the header's section follows, not inside";

  // The theme that loads is prepared just as the saved one was, with a refresh first, and has no
  // custom values of its own.
  ThemeScope loaded(TRUE);
  O7::CTOMonthView* pView = loaded.MonthView();
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { pView->DoPropExchange(pPX); }));
  EXPECT_EQ(pView->GetDayPartX()->m_clrBorderColor.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(pView->GetDayPartX()->m_clrBackgroundDark.GetColor(), RGB(4, 5, 6));
  EXPECT_EQ(pView->GetDayPartX()->GetHeaderPartX()->m_clrBaseColor.GetColor(), RGB(7, 8, 9));
  EXPECT_EQ(pView->GetWeekHeaderPartX()->m_clrFreeSpaceBk.GetColor(), RGB(10, 11, 12));
  EXPECT_EQ(pView->GetWeekHeaderPartX()->m_clrBaseColor.GetColor(), RGB(13, 14, 15));
}

// The keys written are the parts' own, inside their sections.
TEST(Office2007DayViewEventSettings, TheFormatsLieInTheBarPartsSection) {
  BarsScene scene;
  scene.Customize();
  theme_testing::XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) { scene.m_pTheme->DoPropExchange(pPX, TRUE); });
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) {
    // The path goes down from the theme by pairs: "Day" then "DayViewDay", "Group" then
    // "DayViewDayGroup", "MultiDayEvent" then "DayViewEvent_MultiDay". In each pair the first
    // names the child and the second holds the part's own values.
    CXTPPropExchange* pSection = theme_testing::OpenSection(
        pPX, {L"XTPCalendarTheme", L"DayView", L"Day", L"DayViewDay", L"Group", L"DayViewDayGroup",
              L"MultiDayEvent", L"DayViewEvent_MultiDay"});
    // A value that belongs to no part reads the key, so the test depends on the name and place in
    // the file and not on the part's own loading. The opened section is released once it has been
    // read.
    CXTPCalendarThemeStringValue value;
    value.DoPropExchange(pSection, L"DateFormatTo");
    EXPECT_STREQ(value.GetValue().GetString(), L"gg yy");
    pSection->InternalRelease();
  }));
  // The second theme has no window and no customising, so the formats it shows after the load are
  // those of the file.
  auto* pOther = new office2007_testing::TestTheme();
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { pOther->DoPropExchange(pPX, TRUE); }));
  BarPart* pBars =
      pOther->GetDayViewPartX()->GetDayPartX()->GetGroupPartX()->GetMultiDayEventPartX();
  EXPECT_STREQ(pBars->m_strDateFormatFrom.GetValue().GetString(), L"'since' dddd d MMMM yyyy");
  // The 0 is the divisor that Customize put on the day view's event part. Had it been read from
  // the bars' formula section, this check would not find it.
  EXPECT_EQ(pOther->GetDayViewPartX()->GetEventPartX()->GetHeightFormulaX()->m_Divisor.GetValue(),
            0)
      << "the day view's event part keeps its formula in its \"Event\" section";
  pOther->InternalRelease();
}

TEST(SettingsRobustness, AnySettingsTextLoadsIntoEachPart) {
  for (const TextCase& k : kTexts) {
    SCOPED_TRACE(k.pcszPart);
    theme_testing::XmlSettings file;
    const std::wstring path = file.Path();
    // The run is made once for each row and serves all of its inputs, which saves building a theme
    // or a window for every one of them. It also lets the leftovers of one load meet the next.
    const TextRun run = k.Start();
    ASSERT_TRUE(run.unready.empty()) << run.unready;
    ASSERT_NE(std::string(run.sample.begin(), run.sample.end()).find(k.pcszSaved),
              std::string::npos);
    zel::testing::FuzzOptions options;
    options.count = k.nInputs;
    zel::testing::FuzzBytes(
        {run.sample},
        [&](const Bytes& input) {
          // Each input overwrites the same file, and a new exchange object then reads it, so no
          // parsed text is carried over from the input before.
          file.Write(input);
          CXTPPropExchangeXMLNode px(TRUE, nullptr, L"Settings");
          // Text that the XML reader turns down counts as passed, since it never reaches a part.
          // Only inputs that still parse go on to the load, the refresh and the checks.
          if (!px.LoadFromFile(path.c_str())) return std::string();
          return run.load(&px);
        },
        options);
  }
}

// One case's snapshot run: what the snapshot is taken from and loaded
// into (kept for the whole run), the snapshot, the load of one input
// answering its archive cause, and what the whole snapshot must give back
// (none where every input loads into a new part).
struct SnapshotRun {
  // As with the settings runs, the functions below may hold plain pointers into what the owner
  // keeps. It stays empty where they need nothing kept.
  std::shared_ptr<void> owner;
  Bytes sample;
  std::function<int(const Bytes&)> causeOf;
  std::function<void()> wholeBack;
};

// The snapshot of a part of an Office 2007 theme, loaded into the same
// part of another theme.
SnapshotRun ThemePartSnapshot(BOOL bRefreshFirst, void (*Customize)(const ThemeScope&),
                              CXTPCalendarThemePart* (*PartOf)(const ThemeScope&),
                              void (*ExpectLoaded)(const ThemeScope&)) {
  // The values are set before the snapshot is taken and the loading part belongs to another theme.
  // A value found there afterwards must therefore have come from the bytes.
  auto scope = std::make_shared<ThemeScope>(bRefreshFirst);
  Customize(*scope);
  CXTPCalendarThemePart* pSaved = PartOf(*scope);
  SnapshotRun run;
  run.sample = zel::testing::ArchiveBytes([&](CArchive& ar) { pSaved->Serialize(ar); });
  auto loaded = std::make_shared<ThemeScope>(bRefreshFirst);
  CXTPCalendarThemePart* pLoaded = PartOf(*loaded);
  run.owner = Both(scope, loaded);
  // All damaged inputs go into the same part, so each load starts from whatever the one before it
  // left behind, even if that one broke off halfway.
  run.causeOf = [pLoaded](const Bytes& input) { return LoadCause(pLoaded, input); };
  // This takes a copy of the sample, so it does not depend on the run object it is stored in. It
  // loads into the part that took the damaged inputs, which shows that a load that broke off does
  // not spoil a later whole one.
  run.wholeBack = [pLoaded, pTheme = loaded.get(), sample = run.sample, ExpectLoaded] {
    LoadSnapshot(pLoaded, sample);
    ExpectLoaded(*pTheme);
  };
  return run;
}

// The snapshot is that of the day alone. The week header is customised by the same function but
// lies outside the day, so its colours are not asked for here.
SnapshotRun MonthDaySnapshot() {
  return ThemePartSnapshot(
      TRUE, CustomizeMonthView,
      [](const ThemeScope& t) -> CXTPCalendarThemePart* { return t.MonthDay(); },
      [](const ThemeScope& t) {
        EXPECT_EQ(t.MonthDay()->m_clrBorderColor.GetColor(), RGB(1, 2, 3));
        EXPECT_EQ(t.MonthDay()->m_clrBackgroundDark.GetColor(), RGB(4, 5, 6));
        EXPECT_EQ(t.MonthDay()->GetHeaderPartX()->m_clrBaseColor.GetColor(), RGB(7, 8, 9));
      });
}

SnapshotRun MonthSingleDaySnapshot() {
  return ThemePartSnapshot(
      FALSE, CustomizeMonthEvents,
      [](const ThemeScope& t) -> CXTPCalendarThemePart* { return t.SingleDay(); },
      [](const ThemeScope& t) {
        // The children's values included.
        EXPECT_EQ(t.SingleDay()->m_fcsetNormal.clrBorder.GetColor(), RGB(1, 2, 3));
        EXPECT_EQ(t.SingleDay()->GetHeightFormula()->m_Divisor.GetValue(), 3);
        EXPECT_TRUE(t.SingleDay()->GetEventIconsToDraw()->m_ShowPrivate.GetValue());
      });
}

SnapshotRun WeekDaySnapshot() {
  return ThemePartSnapshot(
      FALSE, CustomizeWeekDay,
      [](const ThemeScope& t) -> CXTPCalendarThemePart* { return t.WeekDay(); },
      [](const ThemeScope& t) {
        O7::CTOWeekViewDay* pDay = t.WeekDay();
        EXPECT_EQ(pDay->m_clrBackgroundDark.GetColor(), RGB(1, 2, 3));
        EXPECT_EQ(pDay->m_clrTodayBorderColor.GetColor(), RGB(4, 5, 6));
        EXPECT_EQ(CString(pDay->GetHeaderPartX()->m_strHeaderFormat.GetValue()),
                  CString(L"dd MMM"));
        EXPECT_TRUE(pDay->GetHeaderPartX()->m_UseOffice2003HeaderFormat.GetValue());
        EXPECT_EQ(pDay->GetHeaderPartX()->m_bkSelected.nBitmapID.GetValue(), -7);
      });
}

SnapshotRun DayColumnSnapshot() {
  return ThemePartSnapshot(
      TRUE, CustomizeDayColumn,
      [](const ThemeScope& t) -> CXTPCalendarThemePart* { return t.DayColumn(); },
      [](const ThemeScope& t) {
        EXPECT_EQ(t.DayColumn()->m_clrBorderColor.GetColor(), RGB(1, 2, 3));
        EXPECT_EQ(t.DayColumn()->m_clrTodayBorderColor.GetColor(), RGB(4, 5, 6));
        EXPECT_EQ(t.DayColumn()->GetGroupPartX()->m_clrBorderLeft.GetColor(), RGB(7, 8, 9));
      });
}

SnapshotRun EventSnapshot() {
  return ThemePartSnapshot(
      FALSE, CustomizeEvent,
      [](const ThemeScope& t) -> CXTPCalendarThemePart* { return t.Event(); },
      [](const ThemeScope& t) {
        EXPECT_EQ(t.Event()->m_fcsetNormal.clrBorder.GetColor(), RGB(1, 2, 3));
        // The gradient is checked by its dark end only, the second of the two colours that were
        // set.
        EXPECT_EQ(t.Event()->m_fcsetSelected.grclrBackground.clrDark_.GetColor(), RGB(7, 8, 9));
        EXPECT_EQ(t.Event()->m_clrGripperBackground.GetColor(), RGB(13, 14, 15));
      });
}

SnapshotRun DayHeaderSnapshot() {
  auto scope = std::make_shared<HeaderScope>();
  CustomizeHeader(scope->pHeader);
  SnapshotRun run;
  run.sample = zel::testing::ArchiveBytes([&](CArchive& ar) { scope->pHeader->Serialize(ar); });
  // A second header with a theme of its own takes the loads, so the customised one cannot lend its
  // values to the checks.
  auto loaded = std::make_shared<HeaderScope>();
  run.owner = Both(scope, loaded);
  O7::CTODayViewDayHeader* pLoaded = loaded->pHeader;
  run.causeOf = [pLoaded](const Bytes& input) { return LoadCause(pLoaded, input); };
  run.wholeBack = [pLoaded, sample = run.sample] {
    LoadSnapshot(pLoaded, sample);
    EXPECT_TRUE(pLoaded->m_UseOffice2003HeaderFormat.GetValue());
    EXPECT_EQ(pLoaded->m_clrTodayBaseColor.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(pLoaded->m_bkToday.nBitmapID.GetValue(), -7);
  };
  return run;
}

// The bar part of the window's theme, loaded into a bar part of its own.
SnapshotRun DayViewBarsSnapshot() {
  auto scene = std::make_shared<BarsScene>();
  scene->Customize();
  SnapshotRun run;
  run.sample = zel::testing::ArchiveBytes([&](CArchive& ar) { scene->Bars()->Serialize(ar); });
  // This part stands outside the theme's tree and belongs to the run, but it still works with the
  // scene's theme. In the owner it comes second and is therefore released before the scene.
  auto loaded = Released(new BarPart());
  loaded->SetTheme(scene->m_pTheme, scene->m_pTheme);
  run.owner = Both(scene, loaded);
  BarPart* pLoaded = loaded.get();
  run.causeOf = [pLoaded](const Bytes& input) { return LoadCause(pLoaded, input); };
  run.wholeBack = [pLoaded, sample = run.sample] {
    LoadSnapshot(pLoaded, sample);
    EXPECT_STREQ(pLoaded->m_strDateFormatFrom.GetValue().GetString(), L"'since' dddd d MMMM yyyy");
    EXPECT_STREQ(pLoaded->m_strDateFormatTo.GetValue().GetString(), L"gg yy");
    EXPECT_EQ(pLoaded->m_fcsetSelected.fcsetStartEnd.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(pLoaded->GetHeightFormulaX()->m_Constant.GetValue(), 7) << "the children's values";
  };
  return run;
}

// The theme base's test theme, each input loaded into a new one.
SnapshotRun TestThemeSnapshot() {
  // No wholeBack is set for this run. A theme that lasts for one input has nothing left to compare
  // once the inputs are through.
  auto theme = std::make_shared<theme_testing::CTestTheme>();
  theme->Leaf(0)->m_strText.SetCustomValue(L"text");
  SnapshotRun run;
  run.owner = theme;
  run.sample = zel::testing::ArchiveBytes([&](CArchive& ar) { theme->Serialize(ar); });
  run.causeOf = [](const Bytes& input) {
    // A new theme on the stack for each input keeps the loads apart, so a failure depends on that
    // one input and not on those before it.
    theme_testing::CTestTheme loaded;
    return LoadCause(&loaded, input);
  };
  return run;
}

// The theme base's day view parts, each input loaded into a new theme.
SnapshotRun DayViewTestThemeSnapshot() {
  SnapshotRun run;
  {
    // The inner block lets the source theme go as soon as its bytes are taken. The load captures
    // nothing, so the run has no owner to keep.
    auto theme = Released(new theme_testing::CDayViewTestTheme());
    theme->Refresh();
    CustomizeDayViewTestTheme(*theme);
    run.sample = zel::testing::ArchiveBytes([&](CArchive& ar) { theme->Serialize(ar); });
  }
  run.causeOf = [](const Bytes& input) {
    auto* pLoaded = new theme_testing::CDayViewTestTheme();
    // The cause comes back as a number even when the load fails, so the release below is reached
    // for damaged inputs too.
    const int nCause = LoadCause(pLoaded, input);
    pLoaded->InternalRelease();
    return nCause;
  };
  return run;
}

struct SnapshotCase {
  const char* pcszPart;
  size_t nInputs;
  SnapshotRun (*Start)();
};

// These rows get more inputs than the settings rows, where each input also goes through a file and
// the XML reader.
const SnapshotCase kSnapshots[] = {
    {"month day", 2000, MonthDaySnapshot},
    {"month single-day event", 1500, MonthSingleDaySnapshot},
    {"week day", 2000, WeekDaySnapshot},
    {"day column", 2000, DayColumnSnapshot},
    {"day header", 2000, DayHeaderSnapshot},
    {"day view bars", 2000, DayViewBarsSnapshot},
    {"event part", 2000, EventSnapshot},
    {"test theme", 3000, TestThemeSnapshot},
    {"day view test theme", 1500, DayViewTestThemeSnapshot},
};

TEST(SettingsRobustness, DamagedSnapshotsEndWithAnArchiveError) {
  for (const SnapshotCase& k : kSnapshots) {
    SCOPED_TRACE(k.pcszPart);
    const SnapshotRun run = k.Start();
    zel::testing::FuzzOptions options;
    options.count = k.nInputs;
    zel::testing::FuzzBytes(
        {run.sample},
        [&](const Bytes& input) {
          // Only -2 is a failure. Any archive cause is accepted, and so is a load that ends
          // normally, because a changed byte may still give a snapshot that can be read.
          if (run.causeOf(input) == -2) return std::string("an exception other than the archive's");
          return std::string();
        },
        options);
    // The whole snapshot comes after the damaged ones, so it tests the part in the state they left
    // it in. The two test themes set no such function, and calling an empty one would throw.
    if (run.wholeBack) run.wholeBack();
  }
}

}  // namespace
