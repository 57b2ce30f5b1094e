// The calendar options: defaults (the additional options' bits among
// them), what older sections load, the scale end at midnight, the schema
// gate, and the provider holding them.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/common/XTPPropExchange.h"

namespace {

// 30 December 1899 is day zero of an OLE date, so the value is only a fraction of a day:
// TimeOfDay(6) is 0.25. The fields compared with it must hold no date part either, or the equality
// fails.
COleDateTime TimeOfDay(int nHour, int nMinute = 0) {
  return COleDateTime(1899, 12, 30, nHour, nMinute, 0);
}

class Options : public ::testing::Test {
 protected:
  // The callback decides what goes into the section, so a test can save real options or write
  // single properties by hand. The exchange object may be used only until Close.
  void Save(const std::function<void(CXTPPropExchange*)>& write) {
    CXTPPropExchange* pPX = m_store->Open(FALSE);
    write(pPX);
    m_store->Close(pPX);
  }
  // With bSchema the schema is exchanged before the options, the same order the saving tests use,
  // because DoPropExchange can only go by a schema that has been read already.
  void Load(CXTPCalendarOptions& options, bool bSchema = false) {
    CXTPPropExchange* pPX = m_store->Open(TRUE);
    if (bSchema) pPX->ExchangeSchema();
    options.DoPropExchange(pPX);
    m_store->Close(pPX);
  }
  // Every field away from its default.
  static void Scramble(CXTPCalendarOptions& o) {
    o.nWorkWeekMask = 3;
    o.nFirstDayOfTheWeek = 5;
    o.dtWorkDayStartTime = TimeOfDay(6);
    o.dtWorkDayEndTime = TimeOfDay(20);
    o.dtScaleMinTime = TimeOfDay(1);
    o.dtScaleMaxTime = TimeOfDay(22);
    o.bUseOutlookFontGlyphs = TRUE;
    o.nDayView_ScaleInterval = 15;
    o.strDayView_ScaleLabel = L"here";
    o.nDayView_CurrentTimeMarkVisible = 6;
    o.bMonthView_CompressWeekendDays = FALSE;
    // 3 differs both from the default 495 and from the 0 a version 1 section gives, so either
    // result shows that the load set the field.
    o.nAdditionalOptions = 3;
    o.bEnableAddNewTooltip = FALSE;
    o.strTooltipAddNewText = L"new";
    o.bEnablePrevNextEventButtons = FALSE;
    o.bTimelineCompactEvents = FALSE;
    o.bShowAllDayExpandButton = FALSE;
  }

  std::unique_ptr<zel::testing::ExchangeStore> m_store = zel::testing::MakeXmlStore();
};

TEST_F(Options, NewOptionsHoldTheDefaultsAndLoadThemBack) {
  CXTPCalendarOptions defaults;
  EXPECT_EQ(defaults.nWorkWeekMask, 62);
  EXPECT_EQ(defaults.nFirstDayOfTheWeek, 2);
  EXPECT_EQ(defaults.dtWorkDayStartTime, TimeOfDay(8));
  EXPECT_EQ(defaults.dtWorkDayEndTime, TimeOfDay(17));
  EXPECT_EQ(defaults.dtScaleMinTime, TimeOfDay(7));
  EXPECT_EQ(defaults.dtScaleMaxTime, TimeOfDay(18));
  // 495 is 511 - 16: the low nine bits without the one worth 16.
  EXPECT_EQ(defaults.nAdditionalOptions, 495);
  EXPECT_EQ(defaults.nDayView_ScaleInterval, 30);
  EXPECT_EQ(defaults.strTooltipAddNewText, L"Click to add appointment");
  EXPECT_FALSE(defaults.m_pDataProvider);

  Save([&](CXTPPropExchange* pPX) {
    pPX->ExchangeSchema();
    defaults.DoPropExchange(pPX);
  });
  CXTPCalendarOptions loaded;
  // A new object already holds the defaults, so a load that skipped a field would go unnoticed.
  // Starting from other values makes each check below depend on the load.
  Scramble(loaded);
  Load(loaded, true);
  EXPECT_EQ(loaded.nWorkWeekMask, 62);
  EXPECT_EQ(loaded.nFirstDayOfTheWeek, 2);
  EXPECT_EQ(loaded.dtWorkDayStartTime, TimeOfDay(8));
  EXPECT_EQ(loaded.dtWorkDayEndTime, TimeOfDay(17));
  EXPECT_EQ(loaded.dtScaleMinTime, TimeOfDay(7));
  EXPECT_EQ(loaded.dtScaleMaxTime, TimeOfDay(18));
  EXPECT_FALSE(loaded.bUseOutlookFontGlyphs);
  EXPECT_EQ(loaded.nDayView_ScaleInterval, 30);
  EXPECT_EQ(loaded.strDayView_ScaleLabel, L"");
  EXPECT_EQ(loaded.nDayView_CurrentTimeMarkVisible, 1);
  EXPECT_TRUE(loaded.bMonthView_CompressWeekendDays);
  EXPECT_EQ(loaded.nAdditionalOptions, 495);
  EXPECT_TRUE(loaded.bEnableAddNewTooltip);
  EXPECT_EQ(loaded.strTooltipAddNewText, L"Click to add appointment");
  EXPECT_TRUE(loaded.bEnablePrevNextEventButtons);
  EXPECT_TRUE(loaded.bTimelineCompactEvents);
  EXPECT_TRUE(loaded.bShowAllDayExpandButton);
  // The whole structure is compared byte by byte, so the unused ends of its two name arrays have
  // to match as well.
  EXPECT_EQ(memcmp(&loaded.tziDayView_Scale2TimeZone, &defaults.tziDayView_Scale2TimeZone,
                   sizeof(TIME_ZONE_INFORMATION)),
            0);
}

TEST_F(Options, TheDefaultAdditionalOptionsShowEveryTimeAndWrapTheDayViewsTexts) {
  const int nDefault = CXTPCalendarOptions().nAdditionalOptions;
  struct Case {
    int nBit;
    bool bSet;
  } cases[] = {
      {xtpCalendarOptMonthViewShowStartTime, true},  {xtpCalendarOptMonthViewShowEndTime, true},
      {xtpCalendarOptWeekViewShowStartTime, true},   {xtpCalendarOptWeekViewShowEndTime, true},
      {xtpCalendarOptDayViewNoWordBreak, false},     {xtpCalendarOptDayViewPlaceTimeText, true},
      {xtpCalendarOptDayViewShowStartEndTime, true},
  };
  // Collects the bits seen so far. If two names shared a bit, the second one would find it here
  // already and the check for zero would fail.
  int nNamed = 0;
  for (const Case& k : cases) {
    EXPECT_EQ((nDefault & k.nBit) != 0, k.bSet) << k.nBit;
    EXPECT_EQ(nNamed & k.nBit, 0) << "each name has a bit of its own: " << k.nBit;
    nNamed |= k.nBit;
  }
}

TEST_F(Options, AVersionOneSectionResetsSomeFieldsAndKeepsTheRest) {
  Save([](CXTPPropExchange* pPX) {
    // 65 is neither the default 62 nor the scrambled 3, so finding it after the load proves that
    // it came from the section.
    long nVersion = 1, nMask = 65;
    pPX->ExchangeProp(L"Version", VT_I4, &nVersion);
    pPX->ExchangeProp(L"WorkWeekMask", VT_I4, &nMask);
  });
  CXTPCalendarOptions options;
  Scramble(options);
  Load(options);
  EXPECT_EQ(options.nWorkWeekMask, 65);
  EXPECT_FALSE(options.bUseOutlookFontGlyphs);
  EXPECT_EQ(options.nDayView_CurrentTimeMarkVisible, 1);
  // The result is 0 and not the default 495: an old section loads with no additional options
  // switched on.
  EXPECT_EQ(options.nAdditionalOptions, 0);
  // Groups of later versions stay as they were.
  EXPECT_EQ(options.dtScaleMinTime, TimeOfDay(1));
  // Still the scrambled 22:00, not the default 18:00: the load neither reads nor resets this group
  // for version 1.
  EXPECT_EQ(options.dtScaleMaxTime, TimeOfDay(22));
  EXPECT_FALSE(options.bEnableAddNewTooltip);
  EXPECT_EQ(options.strTooltipAddNewText, L"new");
  EXPECT_FALSE(options.bEnablePrevNextEventButtons);
  EXPECT_FALSE(options.bTimelineCompactEvents);
}

TEST_F(Options, AScaleEndingAtHourZeroEndsAt2359) {
  // The hour alone decides: 0:45 is replaced by 23:59 just like 0:00, so the minutes are lost.
  for (const COleDateTime& dtEnd : {TimeOfDay(0), TimeOfDay(0, 45)}) {
    CXTPCalendarOptions saved;
    saved.dtScaleMaxTime = dtEnd;
    Save([&](CXTPPropExchange* pPX) { saved.DoPropExchange(pPX); });
    // Saving corrects the object itself, not just the value written, so the caller sees the new
    // end right after the save.
    EXPECT_EQ(saved.dtScaleMaxTime, TimeOfDay(23, 59));
    // A section written by someone else with hour 0.
    Save([&](CXTPPropExchange* pPX) {
      // Writing the properties by hand goes round the correction made on saving, so the raw hour 0
      // reaches the store and the load has to correct it.
      long nVersion = 7;
      COleDateTime dtRaw = dtEnd;
      pPX->ExchangeProp(L"Version", VT_I4, &nVersion);
      pPX->ExchangeProp(L"dtScaleMaxTime", VT_DATE, &dtRaw);
    });
    CXTPCalendarOptions loaded;
    Load(loaded);
    EXPECT_EQ(loaded.dtScaleMaxTime, TimeOfDay(23, 59));
  }
}

TEST_F(Options, TheExpandButtonSwitchNeedsSchema37) {
  CXTPCalendarOptions saved;
  // The default is TRUE, so a FALSE after loading can only have come from the section.
  saved.bShowAllDayExpandButton = FALSE;
  // Saved with the current schema: the switch is written and read back.
  Save([&](CXTPPropExchange* pPX) {
    pPX->ExchangeSchema();
    saved.DoPropExchange(pPX);
  });
  CXTPCalendarOptions current;
  Load(current, true);
  EXPECT_FALSE(current.bShowAllDayExpandButton);
  // A section without a schema reads as an old one: the switch stays.
  Save([&](CXTPPropExchange* pPX) {
    // Version 7 alone is not enough. The section does hold FALSE, yet without a schema the load
    // leaves the switch at its default TRUE, even though Load asks for the schema.
    long nVersion = 7;
    BOOL bOff = FALSE;
    pPX->ExchangeProp(L"Version", VT_I4, &nVersion);
    pPX->ExchangeProp(L"ShowAllDayExpandButton", VT_BOOL, &bOff);
  });
  CXTPCalendarOptions old;
  Load(old, true);
  EXPECT_TRUE(old.bShowAllDayExpandButton);
}

TEST(OptionsProvider, ASecondProviderTakesTheOptionsFromTheFirst) {
  CXTPCalendarMemoryDataProvider first, second;
  // The options are reference counted: new gives the test one reference, given back below by
  // InternalRelease, and the provider holds its own.
  CXTPCalendarOptions* pOptions = new CXTPCalendarOptions();
  pOptions->SetDataProvider(&first);
  EXPECT_EQ(first.GetCalendarOptions(), pOptions);
  EXPECT_EQ(pOptions->m_pDataProvider, &first);
  pOptions->SetDataProvider(&second);
  // Options belong to one provider at a time. Setting the second has to clear the first one's
  // pointer as well as the back pointer, or both would claim the same object.
  EXPECT_FALSE(first.GetCalendarOptions());
  EXPECT_EQ(second.GetCalendarOptions(), pOptions);
  EXPECT_EQ(pOptions->m_pDataProvider, &second);

  // A provider given other options drops the old ones.
  CXTPCalendarOptions* pOther = new CXTPCalendarOptions();
  pOther->SetDataProvider(&second);
  EXPECT_EQ(second.GetCalendarOptions(), pOther);
  // The test's own reference is what makes this read possible after the provider has let the old
  // options go.
  EXPECT_FALSE(pOptions->m_pDataProvider);
  pOptions->InternalRelease();
  pOther->InternalRelease();
  // The provider keeps them alive.
  EXPECT_EQ(second.GetCalendarOptions()->nWorkWeekMask, 62);
  // By now the provider holds the remaining reference, so pOther must not be used after this call.
  pOther->SetDataProvider(nullptr);
  EXPECT_FALSE(second.GetCalendarOptions());
}

}  // namespace
