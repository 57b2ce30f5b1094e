// The Office 2007 week view in the real calendar window: its part tree
// and settings, the day cells' backgrounds by work day, selection and
// busy kind, their borders by column and today, the date headers' texts
// and state, and the expand button's drawing and click; with the month
// view, the events' before-draw handlers of both.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/paint/tests/DrawnEventsLog.h"
#include "xtp/calendar/paint/tests/Office2007WeekViewTesting.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/common/XTPNotifySink.h"
#include "zel/testing/MessagePump.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

using WeekViewDay = CXTPCalendarThemeOffice2007::CTOWeekViewDay;
using WeekViewDayHeader = CXTPCalendarThemeOffice2007::CTOWeekViewDayHeader;

// TextLog subscribes to this code, and it reads the wParam of the notification as a pointer to an
// XTP_CALENDAR_ITEMTEXT_REQUEST.
constexpr DWORD kAskItemText = 10663;
// The header asks for its left, centre and right text in this order of bits. The date travels in
// the third, 0x400000, which is why TextLog replaces that one.
constexpr DWORD kHeaderTexts = 0x100000 | 0x200000 | 0x400000;
constexpr COLORREF kBorder = RGB(10, 20, 30);
constexpr COLORREF kTodayBorder = RGB(200, 0, 0);
constexpr COLORREF kLight = RGB(250, 250, 240);
constexpr COLORREF kDark = RGB(100, 110, 120);
constexpr COLORREF kSelected = RGB(0, 0, 200);
constexpr COLORREF kCategory = RGB(40, 120, 200);

// A null parent and an empty slot both give "-", so the expected tables can spell out empty slots
// and a missing parent shows up as a mismatch instead of a crash.
CString NameAt(CXTPCalendarThemePart* pPart, int nIndex) {
  CXTPCalendarThemePart* pChild = pPart ? pPart->GetChildAt(nIndex) : nullptr;
  return pChild ? pChild->GetInstanceName() : CString(L"-");
}

// The texts the headers asked for, by kind, with what they held.
class TextLog : public CXTPNotifySinkBase {
 public:
  // The subscription lasts as long as the object, so where a test declares its log decides which
  // drawings are recorded. The tests create it after Refresh and just before the drawing they
  // count.
  explicit TextLog(CXTPNotifyConnection* pConnection) { Advise(pConnection, kAskItemText); }
  ~TextLog() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM, DWORD) override {
    auto* pRequest = reinterpret_cast<XTP_CALENDAR_ITEMTEXT_REQUEST*>(wParam);
    // Kind and text are stored before any replacement, so m_texts holds what the header offered
    // and not what the log answered. The two vectors grow together: m_texts[i] belongs to
    // m_items[i].
    m_items.push_back(pRequest->nItem);
    m_texts.push_back(std::wstring(*pRequest->pstrText));
    // With m_strReplace empty the request is left alone and the log is a pure observer.
    if (pRequest->nItem == 0x400000 && !m_strReplace.IsEmpty()) *pRequest->pstrText = m_strReplace;
  }
  std::vector<int> m_items;
  std::vector<std::wstring> m_texts;
  CString m_strReplace;
};

// A week day header that records what it is asked to draw.
class RecordingHeader : public WeekViewDayHeader {
 public:
  // The texts are copied into strings, because the pointers handed to Draw need not outlive the
  // call. A std::wstring cannot be built from a null pointer, so Draw must get three non-null
  // texts.
  struct Drawn {
    CRect rc;
    DWORD dwFlags;
    std::wstring left, center, right;
  };
  using WeekViewDayHeader::Draw;
  // Nothing is painted and the base is not called, so a test with this header can check flags,
  // texts and rectangles but not header pixels.
  void Draw(CDC*, const CRect& rc, DWORD dwFlags, LPCTSTR pcszLeft, LPCTSTR pcszCenter,
            LPCTSTR pcszRight, BOOL) override {
    m_drawn.push_back({rc, dwFlags, pcszLeft, pcszCenter, pcszRight});
  }
  std::vector<Drawn> m_drawn;
};

// Stands in the theme's previous and next event buttons: what the week
// view part hands them, and what the days had when it did.
class RecordingButtons : public CTOPrevNextEventButtons {
 public:
  // The last day's rectangle is copied at the moment of the call. If it is already filled in, the
  // days were laid out before the buttons.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) override {
    m_layouts.push_back(rc);
    // Set here and narrowed in Draw, the flag ends up TRUE only if layout came with a DC and
    // neither call was given an object. It depends on layout running before drawing.
    m_bNullObject = pObject == nullptr && pDC != nullptr;
    m_rcLastDayThen = m_pLastDay ? m_pLastDay->GetDayRect() : CRect();
  }
  void Draw(CCmdTarget* pObject, CDC* pDC) override {
    ++m_nDraws;
    m_bNullObject = m_bNullObject && pObject == nullptr;
    // The pixel is read during the call, so it shows what had been painted before the buttons'
    // turn. The test must therefore set m_ptProbe before it draws.
    m_clrUnder = pDC ? pDC->GetPixel(m_ptProbe) : CLR_INVALID;
  }
  std::vector<CRect> m_layouts;
  int m_nDraws = 0;
  BOOL m_bNullObject = FALSE;
  // Set by the test after construction; while it is null, AdjustLayout records an empty rectangle.
  CXTPCalendarViewDay* m_pLastDay = nullptr;
  CRect m_rcLastDayThen;
  CPoint m_ptProbe;
  COLORREF m_clrUnder = CLR_INVALID;
};

// Before an event is drawn: records it, and gives the one of a subject a
// border of its own.
class BorderChanger : public CXTPNotifySinkBase {
 public:
  // dwKind picks the view to listen to. The default is the week view's kind; the month view's must
  // be passed in.
  BorderChanger(CXTPNotifyConnection* pConnection, CXTPCalendarThemeOffice2007::CTOEvent* pPart,
                DWORD dwKind = WeekViewDay::kBeforeDrawEvent)
      : m_pPart(pPart), m_dwKind(dwKind) {
    Advise(pConnection, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT);
  }
  ~BorderChanger() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    // One notification code serves several kinds of theme object, and wParam tells them apart.
    // lParam may be read as a view event only after this check.
    if (wParam != m_dwKind) return;
    auto* pViewEvent = reinterpret_cast<CXTPCalendarViewEvent*>(lParam);
    m_subjects.push_back(std::wstring(pViewEvent->GetEvent()->GetSubject()));
    // This alters the shared part and not the one event, and the handler does not undo it. Unless
    // the drawing code restores the part afterwards, the next event would get the magenta border
    // too.
    if (m_subjects.back() == L"changed") m_pPart->m_fcsetNormal.clrBorder.SetCustomValue(kChanged);
  }
  static constexpr COLORREF kChanged = RGB(255, 0, 255);
  CXTPCalendarThemeOffice2007::CTOEvent* m_pPart;
  DWORD m_dwKind;
  std::vector<std::wstring> m_subjects;
};

// Adds to the window fixture a set of known colours, helpers that store events, and an off-screen
// bitmap whose pixels the tests read.
class Office2007WeekView : public Office2007WeekViewWindow {
 protected:
  // The backgrounds as standard values: a day's busy colours replace
  // their custom values.
  void UseKnownColors() {
    DayPart()->m_clrBorderColor.SetCustomValue(kBorder);
    DayPart()->m_clrTodayBorderColor.SetCustomValue(kTodayBorder);
    DayPart()->m_clrBackgroundLight.SetStandardValue(kLight);
    DayPart()->m_clrBackgroundDark.SetStandardValue(kDark);
    DayPart()->m_clrBackgroundSelected.SetStandardValue(kSelected);
  }
  // The rectangle is returned as a copy. One that was fetched before a Refresh describes the old
  // layout.
  CRect DayRect(int i) { return Day(i)->m_LayoutTheme.m_rcDay; }
  // The cell below its header.
  CRect Body(int i) {
    // Cutting off the header keeps probes and pixel counts on the cell's own background. The
    // border lines at the sides and the bottom are still inside.
    CRect rc = DayRect(i);
    rc.top = Day(i)->m_LayoutTheme.m_rcDayHeader.bottom;
    return rc;
  }
  COLORREF At(int x, int y) const { return dib.Pixel(x, y); }
  void DrawWeek() {
    // Opaque black is none of the known colours, so a pixel that the view fails to paint cannot
    // pass by keeping its value from the previous drawing.
    dib.Fill(0xFF000000);
    Draw(dib);
  }
  // The event runs from the start of nDay to the start of the next day and is stored as an all-day
  // one: StoreAllDay(19, ...) covers Thursday alone.
  void StoreAllDay(int nDay, int nBusy, BOOL bCategory, LPCWSTR pcszSubject = L"long") {
    CXTPCalendarEventPtr ptrEvent =
        StoreEvent(data(), WeekOfMarch(nDay), WeekOfMarch(nDay + 1), pcszSubject, TRUE);
    // Busy status and category are set on an event that is already stored, so ChangeEvent has to
    // follow to pass the altered event to the data provider.
    ptrEvent->SetBusyStatus(nBusy);
    // Id 3 is the category that the colour tests give kCategory. Without it the event brings no
    // category colour of its own.
    if (bCategory) ptrEvent->GetCategories()->Add(3);
    data()->ChangeEvent(ptrEvent.GetInterfacePtr());
  }
  // Twelve short events: more than the cell has rows for.
  void FillDay(int nDay) {
    // The events start at 8:00, 9:00 and so on up to 19:00 and last half an hour, so the twelve
    // stay within the one day and do not overlap.
    for (int i = 0; i < 12; ++i)
      StoreEvent(data(), WeekOfMarch(nDay, 8 + i), WeekOfMarch(nDay, 8 + i, 30));
  }

  // The border test takes x 350, half of this width, as the line between the two columns.
  zel::testing::DibTarget dib{700, 500};
};

// Part getters come in pairs: the plain one returns the interface's base class, the one ending in
// X the Office 2007 class. Both have to lead to the same child object in the same numbered slot.
TEST_F(Office2007WeekView, TheWeekViewSubtreeHasItsNamesAndIndexes) {
  CXTPCalendarThemeOffice2007::CTOWeekView* pView = ViewPart();
  ASSERT_NE(pView, nullptr);
  EXPECT_EQ(m_pTheme->GetChildAt(5), static_cast<CXTPCalendarThemePart*>(pView));
  EXPECT_EQ(m_pTheme->GetWeekViewPart(), static_cast<CXTPCalendarTheme::CTOWeekView*>(pView));
  EXPECT_TRUE(m_pTheme->HasThemeWeekViewPart());
  WeekViewDay* pDay = pView->GetDayPartX();
  ASSERT_NE(pDay, nullptr);
  struct Case {
    CXTPCalendarThemePart* pParent;
    std::vector<CString> names;  // per index; "-" none
  } cases[] = {
      {pView, {L"Event", L"Day", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
      {pDay,
       {L"Header", L"MultiDayEvent", L"SingleDayEvent", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
      {pDay->GetHeaderPartX(),
       {L"HeightFormula", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-", L"-"}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.pParent, nullptr);
    SCOPED_TRACE(CStringA(c.pParent->GetInstanceName()).GetString());
    // The count is that of the slots, not of the children present: the view has two children and
    // still reports ten. It is asserted first because the loop indexes ten expected names.
    ASSERT_EQ(c.pParent->GetChildCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(NameAt(c.pParent, i), c.names[i]) << i;
  }
  EXPECT_EQ(pView->GetInstanceName(), CString(L"WeekView"));
  EXPECT_EQ(NameAt(m_pTheme, 5), CString(L"WeekView"));

  // Each getter answers its child, in the base class its interface names.
  EXPECT_EQ(pView->GetEventPart(),
            static_cast<CXTPCalendarTheme::CTOWeekViewEvent*>(pView->GetEventPartX()));
  // The casts convert to the class being compared, adjusting the address where a base lies at an
  // offset, so equality means the same object.
  EXPECT_EQ(pView->GetDayPart(), static_cast<CXTPCalendarTheme::CTOWeekViewDay*>(pDay));
  EXPECT_EQ(pDay->GetHeaderPart(),
            static_cast<CXTPCalendarTheme::CTOWeekViewDayHeader*>(pDay->GetHeaderPartX()));
  EXPECT_EQ(pDay->GetMultiDayEventPart(), static_cast<CXTPCalendarTheme::CTOWeekViewEvent_MultiDay*>(
                                              pDay->GetMultiDayEventPartX()));
  EXPECT_EQ(pDay->GetSingleDayEventPart(),
            static_cast<CXTPCalendarTheme::CTOWeekViewEvent_SingleDay*>(
                pDay->GetSingleDayEventPartX()));
  EXPECT_EQ(static_cast<CXTPCalendarThemePart*>(pDay->GetMultiDayEventPartX()),
            pDay->GetChildAt(1));
  EXPECT_EQ(static_cast<CXTPCalendarThemePart*>(pDay->GetSingleDayEventPartX()),
            pDay->GetChildAt(2));
  EXPECT_EQ(pDay->GetParentPart(), static_cast<CXTPCalendarThemePart*>(pView));
}

// Covers the three things a setter can be given: null, a part with no theme yet, and a part that
// already belongs to one.
TEST_F(Office2007WeekView, SettersNameAttachAndReplaceTheirChild) {
  WeekViewDay* pDay = DayPart();
  // Null empties the slot without closing the gap. The count stays ten and the other children keep
  // their indexes, which callers of GetChildAt rely on.
  pDay->SetMultiDayEventPart(nullptr);
  EXPECT_EQ(pDay->GetChildCount(), 10);
  EXPECT_EQ(pDay->GetChildAt(1), nullptr);
  EXPECT_EQ(pDay->GetMultiDayEventPartX(), nullptr);
  EXPECT_EQ(pDay->GetMultiDayEventPart(), nullptr);
  pDay->SetHeaderPart(nullptr);
  EXPECT_EQ(pDay->GetHeaderPart(), nullptr) << "a day whose header child is gone";
  // There is no expectation to check here; the point is that drawing gets past a missing header
  // and a missing multi-day part without dereferencing null.
  DrawWeek();  // and the view draws without them

  // A part without a theme is attached below its parent.
  auto* pHeader = new WeekViewDayHeader();
  // The new part is bare when it is handed over. The setter gives it theme, parent and name and
  // has it build its own children, as the checks below show.
  pDay->SetHeaderPart(pHeader);
  EXPECT_EQ(pDay->GetChildAt(0), static_cast<CXTPCalendarThemePart*>(pHeader));
  EXPECT_EQ(pHeader->GetTheme(), m_pTheme);
  EXPECT_EQ(pHeader->GetParentPart(), static_cast<CXTPCalendarThemePart*>(pDay));
  EXPECT_EQ(pHeader->GetInstanceName(), CString(L"Header"));
  ASSERT_NE(pHeader->GetHeightFormulaX(), nullptr) << "its own subtree built";

  // One that has a theme keeps it and its parent; only name and place change.
  auto* pOther = new WeekViewDay();
  // The theme is passed as both theme and parent, so the part counts as attached before the setter
  // sees it.
  pOther->SetTheme(m_pTheme, m_pTheme);
  pOther->SetInstanceName(L"Elsewhere");
  // Afterwards the two ways of looking at the tree disagree: the part sits in slot 1 of the week
  // view, while its GetParentPart still answers the theme. Code that walks upwards must not assume
  // that they match.
  ViewPart()->SetDayPart(pOther);
  EXPECT_EQ(pOther->GetParentPart(), static_cast<CXTPCalendarThemePart*>(m_pTheme));
  EXPECT_EQ(pOther->GetInstanceName(), CString(L"Day"));
  EXPECT_EQ(ViewPart()->GetDayPartX(), pOther);
  EXPECT_EQ(ViewPart()->GetChildAt(1), static_cast<CXTPCalendarThemePart*>(pOther));

  ViewPart()->SetEventPart(nullptr);
  EXPECT_EQ(ViewPart()->GetChildAt(0), nullptr);
  EXPECT_EQ(ViewPart()->GetEventPart(), nullptr);
  // Dropping the top part is what turns HasThemeWeekViewPart to false.
  m_pTheme->SetWeekViewPart(nullptr);
  EXPECT_EQ(m_pTheme->GetChildAt(5), nullptr);
  EXPECT_EQ(m_pTheme->GetWeekViewPart(), nullptr);
  EXPECT_EQ(m_pTheme->GetWeekViewPartX(), nullptr);
  EXPECT_FALSE(m_pTheme->HasThemeWeekViewPart()) << "the view falls back to its own drawing";
}

TEST_F(Office2007WeekView, TheButtonsComeAfterTheDaysInLayoutAndDrawing) {
  auto* pButtons = new RecordingButtons();
  m_pTheme->SetPrevNextEventButtonsPart(pButtons);
  pButtons->m_pLastDay = Day(6);
  // Emptying the last day's rectangle makes the later check meaningful: if the buttons find it
  // filled, this very layout pass did it and not an earlier one.
  Day(6)->SetDayRect(CRect(0, 0, 0, 0));
  CClientDC dc(&c());
  view()->AdjustLayout2(&dc, CRect(0, 0, 600, 400), TRUE);
  ASSERT_EQ(pButtons->m_layouts.size(), 1u);
  EXPECT_EQ(pButtons->m_layouts[0], CRect(0, 0, 600, 400)) << "the whole view";
  EXPECT_FALSE(pButtons->m_rcLastDayThen.IsRectEmpty()) << "the days were laid out first";
  // The direct call above laid the view out for 600 by 400. The window's own layout has to be
  // restored before a probe point is taken from Body(0).
  Refresh();
  pButtons->m_ptProbe = Body(0).CenterPoint();
  DrawWeek();
  EXPECT_EQ(pButtons->m_nDraws, 1);
  // Covers both calls, since Draw keeps the flag only if layout had already set it.
  EXPECT_TRUE(pButtons->m_bNullObject);
  EXPECT_EQ(pButtons->m_clrUnder, DayPart()->m_clrBackgroundLight.GetColor())
      << "drawn over the finished days";
  m_pTheme->SetPrevNextEventButtonsPart(nullptr);
}

TEST_F(Office2007WeekView, TheDayTakesTheThemesColoursAndTheHeadersTodayColour) {
  // The header's colour must be in place before RefreshMetrics, because that call derives the
  // day's today border from it.
  m_pTheme->GetHeaderPartX()->m_clrTodayBaseColor.SetCustomValue(RGB(1, 2, 3));
  m_pTheme->RefreshMetrics(TRUE);
  const struct {
    const char* what;
    const CXTPPaintManagerColor& clr;
    COLORREF clrStandard;
  } cases[] = {
      {"border", DayPart()->m_clrBorderColor, m_pTheme->GetColor(3, COLORREF(-1))},
      {"light", DayPart()->m_clrBackgroundLight, m_pTheme->GetColor(1001, COLORREF(-1))},
      {"dark", DayPart()->m_clrBackgroundDark, m_pTheme->GetColor(1002, COLORREF(-1))},
      {"selected", DayPart()->m_clrBackgroundSelected, m_pTheme->GetColor(1003, COLORREF(-1))},
      {"today's border from the header", DayPart()->m_clrTodayBorderColor, RGB(1, 2, 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // GetColor hands back the given default, -1, for a colour it does not find. Without this check
    // two failed lookups could compare as equal.
    EXPECT_NE(c.clrStandard, COLORREF(-1));
    EXPECT_EQ(c.clr.GetStandardColor(), c.clrStandard);
  }
  // If light and dark were the same, a work day could not be told from a day off.
  EXPECT_NE(DayPart()->m_clrBackgroundLight.GetColor(), DayPart()->m_clrBackgroundDark.GetColor());
}

TEST_F(Office2007WeekView, TheSubtreesSettingsComeBack) {
  // One value is changed on each level that is stored: the day, its header and the header's text.
  // m_clrBackgroundLight is left alone on purpose and checked as the counterpart.
  DayPart()->m_clrBackgroundDark.SetCustomValue(RGB(1, 2, 3));
  DayPart()->m_clrTodayBorderColor.SetCustomValue(RGB(4, 5, 6));
  HeaderPart()->m_strHeaderFormat.SetCustomValue(L"dd/MM", TRUE);
  HeaderPart()->m_UseOffice2003HeaderFormat.SetCustomValue(TRUE);
  HeaderPart()->m_TextLeftRight.fcsetNormal.m_clrColor.SetCustomValue(RGB(7, 8, 9));
  theme_testing::XmlSettings settings;
  settings.Store([&](CXTPPropExchange* pPX) { m_pTheme->DoPropExchange(pPX, TRUE); });

  auto* pOther = new CXTPCalendarThemeOffice2007();
  ASSERT_TRUE(settings.Load([&](CXTPPropExchange* pPX) { pOther->DoPropExchange(pPX, TRUE); }));
  WeekViewDay* pDay = pOther->GetWeekViewPartX()->GetDayPartX();
  EXPECT_EQ(pDay->m_clrBackgroundDark.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(pDay->m_clrTodayBorderColor.GetColor(), RGB(4, 5, 6));
  // A colour nobody set must come back as not custom. If its current value were stored as a custom
  // one, it would stop following the theme's standard colours after loading.
  EXPECT_EQ(pDay->m_clrBackgroundLight.IsCustomValue(), FALSE);
  EXPECT_EQ(CString(pDay->GetHeaderPartX()->m_strHeaderFormat.GetValue()), CString(L"dd/MM"));
  EXPECT_TRUE(pDay->GetHeaderPartX()->m_UseOffice2003HeaderFormat.GetValue());
  EXPECT_EQ(pDay->GetHeaderPartX()->m_TextLeftRight.fcsetNormal.GetColor(), RGB(7, 8, 9));
  // This theme was created here and given to no control, so the test drops the reference itself.
  pOther->InternalRelease();

  // The day's values and its children's sections lie in "WeekViewDay".
  ASSERT_TRUE(settings.Load([&](CXTPPropExchange* pPX) {
    CXTPPropExchange* pSection =
        theme_testing::OpenSection(pPX, {L"XTPCalendarTheme", L"WeekView", L"Day", L"WeekViewDay"});
    CXTPPaintManagerColor clr;
    // Read straight from the section and not through a theme part, so the name of the stored value
    // is pinned along with its content. Renaming it on both the store and load side would pass the
    // round trip above but fail here.
    CXTPCalendarViewPart::PX_Color(pSection, L"BackgroundDarkColor", clr);
    EXPECT_EQ(clr.GetColor(), RGB(1, 2, 3));
    CXTPPropExchange* pHeader =
        theme_testing::OpenSection(pSection, {L"Header", L"WeekViewDayHeader"});
    CXTPCalendarThemeStringValue format;
    format.DoPropExchange(pHeader, L"HeaderFormat");
    EXPECT_EQ(CString(format.GetValue()), CString(L"dd/MM"));
    // Sections opened here are released here, the inner one before the section it lies in.
    pHeader->InternalRelease();
    pSection->InternalRelease();
  }));

  // The archive form: the five colours, then the children.
  CMemFile file;
  {
    // The inner block matters: CArchive buffers its output and flushes it when it is destroyed, so
    // the file is complete only after the closing brace and may then be rewound.
    CArchive ar(&file, CArchive::store);
    DayPart()->Serialize(ar);
  }
  file.SeekToBegin();
  auto* pCopy = new CXTPCalendarThemeOffice2007();
  {
    CArchive ar(&file, CArchive::load);
    // Only the day's subtree was written, so it must be read back at the same level; the archive
    // holds no names by which a wrong start could be noticed.
    pCopy->GetWeekViewPartX()->GetDayPartX()->Serialize(ar);
  }
  WeekViewDay* pCopied = pCopy->GetWeekViewPartX()->GetDayPartX();
  EXPECT_EQ(pCopied->m_clrBackgroundDark.GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(CString(pCopied->GetHeaderPartX()->m_strHeaderFormat.GetValue()), CString(L"dd/MM"));
  EXPECT_TRUE(pCopied->GetHeaderPartX()->m_UseOffice2003HeaderFormat.GetValue());
  pCopy->InternalRelease();
}

TEST_F(Office2007WeekView, WorkDaysAreLightOtherDaysDarkAndTheSelectedDaySelected) {
  UseKnownColors();
  const struct {
    const char* what;
    // Bit 0 is Sunday, bit 1 Monday, and so on. 0x3E sets bits 1 to 5, Monday to Friday; 0x3D sets
    // bit 0 and bits 2 to 5, so Sunday becomes a work day and Monday a day off.
    int nWorkWeekMask;
    // Counted from Monday the 16th: 3 selects the 19th, Thursday, and 6 selects the 22nd, Sunday.
    int nSelectedDay;  // -1 none
    COLORREF expected[7];  // Monday .. Sunday
  } cases[] = {
      {"Monday to Friday", 0x3E, -1, {kLight, kLight, kLight, kLight, kLight, kDark, kDark}},
      {"without Monday, with Sunday", 0x3D, -1,
       {kDark, kLight, kLight, kLight, kLight, kDark, kLight}},
      {"no work days", 0, -1, {kDark, kDark, kDark, kDark, kDark, kDark, kDark}},
      {"Thursday selected", 0x3E, 3,
       {kLight, kLight, kLight, kSelected, kLight, kDark, kDark}},
      {"a selected day off", 0x3E, 6, {kLight, kLight, kLight, kLight, kLight, kDark, kSelected}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    options()->nWorkWeekMask = c.nWorkWeekMask;
    Refresh();
    // Clears what the previous case selected, so that a case with -1 really has no selected day.
    view()->ResetSelection();
    if (c.nSelectedDay >= 0) view()->SelectDay(WeekOfMarch(16 + c.nSelectedDay), 0);
    DrawWeek();
    for (int i = 0; i < 7; ++i) {
      const CRect rc = Body(i);
      // Six pixels above the bottom is clear of the two-pixel bottom line. The last case shows the
      // precedence: Sunday is a day off, yet the selection colour wins over the dark one.
      EXPECT_EQ(At(rc.CenterPoint().x, rc.bottom - 6), c.expected[i]) << "day " << i;
    }
  }
}

TEST_F(Office2007WeekView, BordersFollowTheColumnAndToday) {
  UseKnownColors();
  DrawWeek();
  // Tuesday (left column), Thursday (right column), Wednesday (today).
  const CRect rcLeft = Body(1), rcRight = Body(3), rcToday = Body(2);
  // Makes sure that the two days really lie in different columns; otherwise the probes below would
  // compare the wrong rules.
  ASSERT_LT(rcLeft.CenterPoint().x, 350);
  ASSERT_GT(rcRight.CenterPoint().x, 350);
  const int yLeft = rcLeft.CenterPoint().y, yRight = rcRight.CenterPoint().y;
  const int yToday = rcToday.CenterPoint().y;
  // The right and bottom of a CRect lie just outside it, so the last pixels are at right - 1 and
  // bottom - 1. With a bottom of 200, a two-pixel line covers rows 199 and 198, and row 197 is
  // background again.
  const struct {
    const char* what;
    CPoint pt;
    COLORREF expected;
  } probes[] = {
      {"left column: no left line", {rcLeft.left, yLeft}, kLight},
      {"left column: no right line", {rcLeft.right - 1, yLeft}, kLight},
      {"left column: bottom line", {rcLeft.CenterPoint().x, rcLeft.bottom - 1}, kBorder},
      {"left column: bottom line's second pixel", {rcLeft.CenterPoint().x, rcLeft.bottom - 2},
       kBorder},
      {"left column: above the bottom line", {rcLeft.CenterPoint().x, rcLeft.bottom - 3}, kLight},
      {"right column: left line", {rcRight.left, yRight}, kBorder},
      {"right column: one pixel wide", {rcRight.left + 1, yRight}, kLight},
      {"right column: right line", {rcRight.right - 1, yRight}, kBorder},
      {"right column: bottom line", {rcRight.CenterPoint().x, rcRight.bottom - 2}, kBorder},
      {"today: two pixels left", {rcToday.left + 1, yToday}, kTodayBorder},
      {"today: not three", {rcToday.left + 2, yToday}, kLight},
      {"today: one pixel right", {rcToday.right - 1, yToday}, kTodayBorder},
      {"today: not two", {rcToday.right - 2, yToday}, kLight},
      {"today: two pixels at the bottom", {rcToday.CenterPoint().x, rcToday.bottom - 2},
       kTodayBorder},
  };
  // EXPECT and not ASSERT, so one wrong line does not hide the results of the other probes.
  for (const auto& p : probes) EXPECT_EQ(At(p.pt.x, p.pt.y), p.expected) << p.what;
  EXPECT_EQ(dib.CountColor(rcToday, kBorder), 0) << "today has no border-colour lines";
}

TEST_F(Office2007WeekView, BusyKindsHatchOrTintTheDay) {
  data()->GetCategories()->Find(3)->SetColor(kCategory);
  CXTPCalendarThemeOffice2007::CTOCellDynBackground* pDyn =
      m_pTheme->GetCellDynBackgroundPartX();
  // The fallback: a busy kind that brings no colours of its own is shown with this entry of the
  // colour set.
  const COLORREF clrSet2 = m_pTheme->GetColorsSetPart()->GetColor(2);
  ASSERT_NE(clrSet2, COLORREF(-1));
  enum Look { kStandard, kHatched, kTinted };
  const struct {
    const char* what;
    int nBusy;  // -1: no event
    BOOL bCategory;
    Look look;
  } cases[] = {
      {"no event", -1, FALSE, kStandard},
      {"free", 0, TRUE, kStandard},
      {"tentative of a category", 1, TRUE, kHatched},
      {"tentative without colours", 1, FALSE, kHatched},
      {"busy of a category", 2, TRUE, kTinted},
      {"busy without colours", 2, FALSE, kTinted},
      {"out of office", 3, FALSE, kTinted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one data provider. An event left over from the case before would decide the
    // busy kind here.
    data()->RemoveAllEvents();
    if (c.nBusy >= 0) StoreAllDay(19, c.nBusy, c.bCategory);
    Refresh();
    // What the dynamic background finds for Thursday decides.
    COLORREF colors[4] = {};
    const int nKind = pDyn->GetDynColors(Day(3)->GetViewGroup_(0), WeekOfMarch(19), -1, colors);
    EXPECT_EQ(nKind, c.nBusy);
    // Own colours count only if entries 0 and 3 are both filled in. Anything less leads to the
    // fallback colour in the checks below.
    const BOOL bOwnColors = colors[0] != 0 && colors[3] != 0;
    if (c.nBusy >= 1) {
      // Tentative and busy events get colours only through a category, while out of office has its
      // own: kind 3 without a category still gives TRUE.
      EXPECT_EQ(bOwnColors, c.bCategory || c.nBusy == 3) << "the case as meant";
    }

    WeekViewDay* pDay = DayPart();
    // Called directly so that the values it leaves in the shared day part can be inspected. They
    // stay there until the SetDefaultValue calls further down.
    pDay->SetDynColors(Day(3));
    EXPECT_EQ(pDay->GetBusyStatus(), c.nBusy);
    // The colour expected in the cell. A hatched day keeps it as its ground, and the tinted case
    // below replaces it.
    COLORREF clrLight = pDay->m_clrBackgroundLight.GetStandardColor();
    switch (c.look) {
      case kStandard:
        EXPECT_FALSE(pDay->m_clrBackgroundLight.IsCustomValue());
        EXPECT_FALSE(pDay->m_clrBackgroundDark.IsCustomValue());
        EXPECT_FALSE(pDay->m_clrBackgroundSelected.IsCustomValue());
        EXPECT_EQ(pDay->GetHatchColor(), 0u);
        break;
      case kHatched:
        EXPECT_FALSE(pDay->m_clrBackgroundLight.IsCustomValue());
        // A tentative event of category 3 hatches in the category's colour, one without a category
        // in the fallback. The ground keeps its standard colour in both cases.
        EXPECT_EQ(pDay->GetHatchColor(), bOwnColors ? colors[0] : clrSet2);
        break;
      case kTinted:
        // Light and dark get the same tint, so a busy day no longer shows whether it is a work
        // day.
        clrLight = bOwnColors ? colors[0] : clrSet2;
        EXPECT_EQ(pDay->m_clrBackgroundLight.GetColor(), clrLight);
        EXPECT_EQ(pDay->m_clrBackgroundDark.GetColor(), clrLight);
        // The darkened selection colour is derived from the event's own first colour, so it is
        // checked only when there is one.
        if (bOwnColors) {
          EXPECT_EQ(pDay->m_clrBackgroundSelected.GetColor(),
                    CXTPCalendarThemeOffice2007::DarkenColorByRoot(colors[0]));
        }
        break;
    }

    // Drawn: the cell below its rows in that look, the day before it not.
    const COLORREF clrHatch = pDay->GetHatchColor();
    // Takes back what the direct SetDynColors call set, so the drawing has to work out the tint by
    // itself and cannot pass on values left here.
    pDay->m_clrBackgroundLight.SetDefaultValue();
    pDay->m_clrBackgroundDark.SetDefaultValue();
    pDay->m_clrBackgroundSelected.SetDefaultValue();
    DrawWeek();
    const CRect rcBody = Body(3);
    // A strip 20 pixels high near the cell's bottom: below the event rows, and four pixels in from
    // the sides and the bottom to miss the border lines.
    const CRect rcProbe(rcBody.left + 4, rcBody.bottom - 24, rcBody.right - 4, rcBody.bottom - 4);
    if (c.look == kHatched) {
      // Both colours have to be present in some quantity. The exact pattern of the hatch is
      // deliberately not fixed.
      EXPECT_GT(dib.CountColor(rcProbe, clrHatch), 20);
      EXPECT_GT(dib.CountColor(rcProbe, clrLight), 20);
    } else {
      EXPECT_TRUE(dib.IsUniform(rcProbe, clrLight));
    }
    const CRect rcBefore = Body(2);
    EXPECT_EQ(At(rcBefore.CenterPoint().x, rcBefore.bottom - 10),
              DayPart()->m_clrBackgroundLight.GetStandardColor())
        << "the day's colours are undone before the next";
  }
}

// Backgrounds the application chose show on the days that no busy time
// tints, on both sides of a tinted one, and outlive the drawing.
TEST_F(Office2007WeekView, TheApplicationsOwnBackgroundsShowWhereNothingIsBusy) {
  UseKnownColors();
  data()->GetCategories()->Find(3)->SetColor(kCategory);
  // These differ from the standard values of UseKnownColors, so a probe tells whether the custom
  // or the standard value was used.
  constexpr COLORREF kOwnLight = RGB(11, 222, 33), kOwnDark = RGB(44, 55, 166),
                     kOwnSelected = RGB(177, 88, 99);
  DayPart()->m_clrBackgroundLight.SetCustomValue(kOwnLight);
  DayPart()->m_clrBackgroundDark.SetCustomValue(kOwnDark);
  DayPart()->m_clrBackgroundSelected.SetCustomValue(kOwnSelected);
  options()->nWorkWeekMask = 0x3E;
  StoreAllDay(19, 2, TRUE);
  Refresh();
  view()->ResetSelection();
  // Friday comes right after the tinted Thursday, so a tint that was not undone would show as a
  // wrong selection colour here.
  view()->SelectDay(WeekOfMarch(20), 0);
  DrawWeek();
  // Monday to Wednesday are plain work days, Thursday's busy event covers the custom colour with
  // its category's, Friday is selected, and mask 0x3E leaves Saturday and Sunday dark.
  const COLORREF expected[7] = {kOwnLight, kOwnLight, kOwnLight, kCategory,
                                kOwnSelected, kOwnDark, kOwnDark};
  for (int i = 0; i < 7; ++i) {
    const CRect rc = Body(i);
    EXPECT_EQ(At(rc.CenterPoint().x, rc.bottom - 6), expected[i]) << "day " << i;
  }
  // Thursday's tint is a custom value as well, so the application's own has to be saved and put
  // back around it, not merely reset to the default.
  EXPECT_EQ(DayPart()->m_clrBackgroundDark.GetCustomColor(), kOwnDark);
}

TEST_F(Office2007WeekView, TheHeaderShowsTheDateInTheLocalesOrder) {
  // The header asks about its texts only for the kinds switched on here; without this the log
  // would stay empty.
  m_pTheme->SetAskItemTextFlags(kHeaderTexts);
  const struct {
    WORD wLanguage;
    const wchar_t* pcszPicture;
    const wchar_t* pcszMonday;
  } cases[] = {
      {1033, L"dddd, MMMM dd", L"Monday, January 05"},
      // Day, month, year: the resource languages hold no English one.
      {1031, L"dddd, dd MMMM", L"Montag, 05 Januar"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.pcszMonday);
    calendar_testing::LocaleScope language{k.wLanguage};
    ASSERT_EQ(language.Language(), k.wLanguage);
    // The standard date picture depends on the language, so it is worked out again after each
    // switch.
    m_pTheme->RefreshMetrics(TRUE);
    EXPECT_EQ(std::wstring(HeaderPart()->m_strHeaderFormat.GetStandardValue()), k.pcszPicture);
    // 7 January 2026 is a Wednesday, so the week shown starts on Monday the 5th. The single-digit
    // day shows that "dd" pads to "05".
    view()->ShowDay(COleDateTime(2026, 1, 7, 0, 0, 0), FALSE);
    Refresh();
    // Created after Refresh, so the 21 requests expected below are those of one drawing.
    TextLog log(c().GetConnection());
    DrawWeek();
    // Three questions a day, the right text holding the date.
    ASSERT_EQ(log.m_items.size(), 21u);
    EXPECT_EQ(log.m_items[0], 0x100000);
    EXPECT_EQ(log.m_items[1], 0x200000);
    EXPECT_EQ(log.m_items[2], 0x400000);
    EXPECT_EQ(log.m_texts[0], L"");
    EXPECT_EQ(log.m_texts[1], L"");
    EXPECT_EQ(log.m_texts[2], k.pcszMonday);
  }
}

TEST_F(Office2007WeekView, TheHeaderDrawsItsStateAndAnAnsweredText) {
  auto* pHeader = new RecordingHeader();
  DayPart()->SetHeaderPart(pHeader);
  m_pTheme->RefreshMetrics(TRUE);
  m_pTheme->SetAskItemTextFlags(kHeaderTexts);
  Refresh();
  view()->SelectDay(WeekOfMarch(19), 0);
  TextLog log(c().GetConnection());
  // The answer goes to the right text only, so left and centre must reach Draw still empty.
  log.m_strReplace = L"answered";
  DrawWeek();
  // Asserted because the loop below indexes seven entries.
  ASSERT_EQ(pHeader->m_drawn.size(), 7u);
  // Monday to Wednesday form the left column and Thursday to Sunday the right one. Wednesday adds
  // the today flag, Thursday the selected flag.
  const DWORD kLeft = WeekViewDayHeader::kLeftColumn, kRight = WeekViewDayHeader::kRightColumn;
  const DWORD expected[7] = {kLeft, kLeft, kLeft | WeekViewDayHeader::kToday,
                             kRight | WeekViewDayHeader::kSelected, kRight, kRight, kRight};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const RecordingHeader::Drawn& d = pHeader->m_drawn[i];
    // The hot flag is masked out because this test does not place the mouse cursor.
    EXPECT_EQ(d.dwFlags & ~WeekViewDayHeader::kHot, expected[i]);
    EXPECT_EQ(d.right, L"answered");
    EXPECT_EQ(d.left, L"");
    EXPECT_EQ(d.center, L"");
    // The day's width, down to the header's bottom.
    EXPECT_EQ(d.rc, CRect(DayRect(i).left, DayRect(i).top, DayRect(i).right,
                          Day(i)->m_LayoutTheme.m_rcDayHeader.bottom));
  }
  // The pictures of a week day header.
  EXPECT_EQ(pHeader->m_bkNormal.nBitmapID.GetStandardValue(), -130);
  EXPECT_EQ(pHeader->m_bkSelected.nBitmapID.GetStandardValue(), -130);
  // Today's picture is not a fixed one of the week header: it follows whatever the theme's general
  // header part uses at the time.
  EXPECT_EQ(pHeader->m_bkToday.nBitmapID.GetStandardValue(),
            m_pTheme->GetHeaderPartX()->m_bkToday.nBitmapID.GetValue());
}

TEST_F(Office2007WeekView, TheClassicFormatIsChosenOnTheFirstDayAndAsksNothing) {
  auto* pHeader = new RecordingHeader();
  DayPart()->SetHeaderPart(pHeader);
  m_pTheme->RefreshMetrics(TRUE);
  // With every kind of question switched on, silence about the header texts can only come from the
  // classic format.
  m_pTheme->SetAskItemTextFlags(0xFFFFFFFF);
  const CString strWide = view()->GetDayHeaderFormat();
  CClientDC dc(&c());
  const struct {
    BOOL bClassic;
    int nDay;
    bool bChosen;
  } cases[] = {{TRUE, 1, false}, {FALSE, 0, false}, {TRUE, 0, true}};
  CString strNarrow;
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.bClassic << " day " << k.nDay);
    // The format is chosen only if two conditions meet: the classic option is on and the day is
    // the first. The first two cases each miss one of them, the third meets both.
    pHeader->m_UseOffice2003HeaderFormat.SetCustomValue(k.bClassic);
    Refresh();
    // Taken after Refresh, since the layout may itself choose a format. The comparison then shows
    // the effect of the one direct call below.
    const CString strBefore = view()->GetDayHeaderFormat();
    // Thirty pixels are too narrow for the wide format, which forces the choice of a shorter one.
    pHeader->AdjustLayout(Day(k.nDay), &dc, CRect(0, 0, 30, 20));
    strNarrow = view()->GetDayHeaderFormat();
    EXPECT_EQ(strNarrow != strBefore, k.bChosen);
  }

  // Drawn in that format: the days' captions, no question asked.
  pHeader->m_drawn.clear();
  TextLog log(c().GetConnection());
  DrawWeek();
  // Other parts may still ask about their texts, as all flags are on. Only the header's three bits
  // must be missing.
  for (int nItem : log.m_items) EXPECT_EQ(nItem & kHeaderTexts, 0) << nItem;
  ASSERT_EQ(pHeader->m_drawn.size(), 7u);
  EXPECT_EQ(pHeader->m_drawn[0].right, std::wstring(Day(0)->GetCaption()));
  EXPECT_FALSE(pHeader->m_drawn[0].right.empty());
  EXPECT_EQ(pHeader->m_drawn[0].left, L"");
}

// Crowded days: the boxes drawn are those the boxes themselves call
// visible, each once, in the days' order, and the overflow is not drawn.
TEST_F(Office2007WeekView, TheDrawnBoxesAreTheVisibleOnes) {
  FillDay(16);
  FillDay(19);
  // Forty events in the same hour, far beyond what one cell can show, so that most of Saturday
  // overflows.
  for (int i = 0; i < 40; ++i) StoreEvent(data(), WeekOfMarch(21, 7), WeekOfMarch(21, 8));
  StoreEvent(data(), WeekOfMarch(17), WeekOfMarch(19), L"bar", TRUE);
  StoreEvent(data(), WeekOfMarch(18, 9), WeekOfMarch(18, 10), L"one");
  Refresh();
  // The notification is sent only for the kinds among these flags, so they must be set before the
  // drawing that the log is to see.
  m_pTheme->SetBeforeDrawFlags(WeekViewDay::kBeforeDrawEvent);
  DrawnEventsLog log(c().GetConnection(), WeekViewDay::kBeforeDrawEvent);
  DrawWeek();
  std::vector<CXTPCalendarViewEvent*> visible;
  int nBoxes = 0;
  for (int d = 0; d < view()->GetViewDayCount(); ++d) {
    CXTPCalendarWeekViewGroup* pGroup = Day(d)->GetViewGroup(0);
    // Walks the days and their boxes in the order of drawing, so the two lists can be compared
    // element by element and a double or misplaced box is caught.
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i, ++nBoxes)
      if (pGroup->GetViewEvent(i)->IsVisible()) visible.push_back(pGroup->GetViewEvent(i));
  }
  EXPECT_EQ(log.m_drawn, visible);
  // Boxes, not events: the bar from the 17th to the start of the 19th lies on two days and has
  // two, "one" has one, and with 12, 12 and 40 that makes 67.
  EXPECT_EQ(nBoxes, 12 + 12 + 40 + 2 + 1);
  EXPECT_LT(visible.size(), 40u) << "the crowded days' overflow is hidden";
  // The bounds are loose because the number of visible rows depends on the font height. The lower
  // one keeps the comparison above from passing with almost nothing drawn.
  EXPECT_GT(visible.size(), 10u);
}

TEST_F(Office2007WeekView, ABeforeDrawHandlerChangesOneEventOnly) {
  StoreEvent(data(), WeekOfMarch(16, 9), WeekOfMarch(16, 10), L"changed");
  StoreEvent(data(), WeekOfMarch(16, 11), WeekOfMarch(16, 12), L"plain");
  StoreEvent(data(), WeekOfMarch(17), WeekOfMarch(19), L"bar", TRUE);
  using O7 = CXTPCalendarThemeOffice2007;
  O7::CTOMonthViewDay* pMonthDay = m_pTheme->GetMonthViewPartX()->GetDayPartX();
  // The week and the month view run through the same checks, each with its own notification kind
  // and its own pair of event parts.
  struct Case {
    LPCWSTR pcszView;
    CXTPCalendarView* pView;
    DWORD dwKind;
    O7::CTOEvent* pLines;
    O7::CTOEvent* pBars;
    // Each shown event once, the bar on each of its days, in the view's
    // day order (the month's from last to first).
    std::vector<std::wstring> subjects;
  } cases[] = {
      {L"week",
       view(),
       WeekViewDay::kBeforeDrawEvent,
       DayPart()->GetSingleDayEventPartX(),
       DayPart()->GetMultiDayEventPartX(),
       {L"changed", L"plain", L"bar", L"bar"}},
      {L"month",
       c().GetMonthView(),
       O7::CTOMonthViewDay::kBeforeDrawEvent,
       pMonthDay->GetSingleDayEventPartX(),
       pMonthDay->GetMultiDayEventPartX(),
       {L"bar", L"bar", L"changed", L"plain"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.pcszView << " view");
    c().SetActiveView(k.pView);
    k.pView->ShowDay(WeekOfMarch(16), FALSE);
    Refresh();
    m_pTheme->SetBeforeDrawFlags(k.dwKind);
    // Read before the handler can touch it; the check after drawing compares with this value.
    const COLORREF clrBorder = k.pLines->m_fcsetNormal.clrBorder.GetColor();
    // Lives for one pass of the loop, so the week's handler is gone before the month view draws.
    BorderChanger changer(c().GetConnection(), k.pLines, k.dwKind);
    dib.Fill(0xFF000000);
    {
      // The DC lives in a block of its own, so that it is finished with the bitmap before the
      // pixels are counted.
      zel::testing::DibDC dc(dib);
      k.pView->OnDraw(&dc);
    }
    EXPECT_EQ(changer.m_subjects, k.subjects);
    // Finds the first box with that subject, or gives an empty rectangle. The ASSERT below relies
    // on this, as a count over an empty rectangle would prove nothing.
    auto boxOf = [&](LPCWSTR pcszSubject) {
      for (int d = 0; d < k.pView->GetViewDayCount(); ++d) {
        CXTPCalendarViewGroup* pGroup = k.pView->GetViewDay_(d)->GetViewGroup_(0);
        for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
          if (pGroup->GetViewEvent_(i)->GetEvent()->GetSubject() == pcszSubject)
            return pGroup->GetViewEvent_(i)->GetEventRect();
      }
      return CRect();
    };
    ASSERT_FALSE(boxOf(L"changed").IsRectEmpty());
    EXPECT_GT(dib.CountColor(boxOf(L"changed"), BorderChanger::kChanged), 0);
    EXPECT_EQ(dib.CountColor(boxOf(L"plain"), BorderChanger::kChanged), 0);
    EXPECT_EQ(k.pLines->m_fcsetNormal.clrBorder.GetColor(), clrBorder) << "put back after drawing";
    // A state saved for an event must also be taken off again. A count above zero would mean a
    // path that saves without restoring.
    EXPECT_EQ(k.pLines->GetSavedStateCount(), 0);
    EXPECT_EQ(k.pBars->GetSavedStateCount(), 0);

    // Without the kind among the flags nothing is asked.
    m_pTheme->SetBeforeDrawFlags(0);
    changer.m_subjects.clear();
    {
      zel::testing::DibDC dc(dib);
      k.pView->OnDraw(&dc);
    }
    EXPECT_TRUE(changer.m_subjects.empty());
  }
}

TEST_F(Office2007WeekView, TheExpandButtonOfAFullDayPostsTheUserAction) {
  theme_testing::BindExpandArrow(*m_pTheme);
  FillDay(20);  // Friday, index 4
  Refresh();
  ASSERT_TRUE(Day(4)->HasHiddenEvents());
  ASSERT_FALSE(Day(3)->HasHiddenEvents());
  // Keeps the cursor away from the button and the headers, so nothing is drawn in its hot look.
  MoveTo(CPoint(1, 1));
  DrawWeek();
  // Read after DrawWeek, because it is the drawing that gives the button its rectangle.
  const CRect rcButton = Day(4)->m_LayoutTheme.m_rcExpandSign;
  const CRect rcDay = DayRect(4);
  ASSERT_FALSE(rcButton.IsRectEmpty()) << "the button of the full day was drawn";
  // The button keeps five pixels from the day's right and bottom edges, which also clears the
  // border lines.
  EXPECT_EQ(rcButton.right, rcDay.right - 5);
  EXPECT_EQ(rcButton.bottom, rcDay.bottom - 5);
  // One less than the full area: the test arrow has a single pixel that is not opaque blue, which
  // shows that its transparency is respected.
  EXPECT_EQ(dib.CountColor(rcButton, RGB(0, 0, 255)), rcButton.Width() * rcButton.Height() - 1)
      << "the arrow's opaque pixels";
  EXPECT_TRUE(Day(3)->m_LayoutTheme.m_rcExpandSign.IsRectEmpty() ||
              dib.CountColor(Day(3)->m_LayoutTheme.m_rcExpandSign, RGB(0, 0, 255)) == 0);
  // A printed page has no use for it.
  dib.Fill(0xFF000000);
  {
    zel::testing::DibDC dc(dib);
    // Marks the DC as printing while it still paints into the bitmap, so the same rectangle can be
    // probed for the missing button.
    dc.m_bPrinting = TRUE;
    view()->OnDraw(&dc);
  }
  EXPECT_EQ(dib.CountColor(rcButton, RGB(0, 0, 255)), 0) << "printed";

  // A press on it: handled, and the message posted with the day's number.
  const UINT uUserAction = ::RegisterWindowMessageW(L"XTPCalendarUserAction");
  MSG msg;
  // Empties the queue of earlier messages of this kind; whatever is found after the press was
  // posted by that press.
  while (::PeekMessageW(&msg, hwnd(), uUserAction, uUserAction, PM_REMOVE)) {
  }
  const CPoint ptOn = rcButton.CenterPoint();
  EXPECT_TRUE(DayPart()->OnLButtonDown(Day(4), MK_LBUTTON, ptOn));
  ASSERT_TRUE(::PeekMessageW(&msg, hwnd(), uUserAction, uUserAction, PM_REMOVE));
  EXPECT_EQ(msg.wParam, WPARAM(0x80000002));
  // The day's number in the COleDateTime count: 1 January 2026 is 46023, and 31 + 28 + 19 days
  // later is 46101.
  EXPECT_EQ(msg.lParam, LPARAM(46101)) << "20 March 2026";
  // Elsewhere: not handled, nothing posted.
  const struct {
    // A point just outside the button, the middle of the full day, and on Thursday, which hides
    // nothing, the corner where a button would be.
    int nDay;
    CPoint pt;
  } misses[] = {{4, rcButton.TopLeft() - CSize(2, 2)},
                {4, DayRect(4).CenterPoint()},
                {3, Body(3).BottomRight() - CSize(12, 12)}};
  for (const auto& m : misses) {
    SCOPED_TRACE(testing::Message() << m.pt.x << "," << m.pt.y);
    EXPECT_FALSE(DayPart()->OnLButtonDown(Day(m.nDay), MK_LBUTTON, m.pt));
    EXPECT_FALSE(::PeekMessageW(&msg, hwnd(), uUserAction, uUserAction, PM_REMOVE));
  }

  // Through the window: the day shows in the day view.
  Send(WM_LBUTTONDOWN, MK_LBUTTON, ptOn);
  Send(WM_LBUTTONUP, 0, ptOn);
  // The press only posts a message, so the view changes once the queue is pumped. The wait ends
  // after two seconds at most.
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return c().GetActiveView() != view(); }, 2000));
  EXPECT_EQ(c().GetActiveView(), static_cast<CXTPCalendarView*>(c().GetDayView()));
  EXPECT_EQ(c().GetDayView()->GetViewDayDate(0), WeekOfMarch(20));
}

TEST_F(Office2007WeekView, HoverOverTheButtonOrTheHeaderRedraws) {
  theme_testing::BindExpandArrow(*m_pTheme);
  FillDay(20);
  Refresh();
  MoveTo(CPoint(1, 1));
  DrawWeek();
  const CRect rcButton = Day(4)->m_LayoutTheme.m_rcExpandSign;
  ASSERT_FALSE(rcButton.IsRectEmpty());
  const CRect rcHeader = Day(4)->m_LayoutTheme.m_rcDayHeader;
  // In the cell but on neither the button nor the header, so it serves as the neutral position.
  const CPoint ptCold = Body(4).CenterPoint();
  const struct {
    const char* what;
    CPoint pt;
    bool bRedraw;
  } moves[] = {
      {"in the body", ptCold, false},
      {"onto the button", rcButton.CenterPoint(), true},
      {"onto the header", rcHeader.CenterPoint(), true},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    // Each move starts from the neutral position with cleared marks; otherwise the mark left by
    // one case would decide whether the next one redraws.
    MoveTo(ptCold);
    DrawWeek();  // the hot marks as the cursor leaves them
    EXPECT_EQ(Day(4)->m_LayoutTheme.m_nHotState & 3, 0);
    const int nBefore = c().m_nRedraws;
    // The point is passed in while the real cursor stays at the neutral position. A redraw is due
    // when the point's hot state differs from the marks stored by the last drawing.
    DayPart()->OnMouseMove(Day(4), 0, m.pt);
    EXPECT_EQ(c().m_nRedraws > nBefore, m.bRedraw);
  }
  // Drawn under the cursor: the marks are set.
  MoveTo(rcButton.CenterPoint());
  DrawWeek();
  EXPECT_EQ(Day(4)->m_LayoutTheme.m_nHotState & WeekViewDay::kExpandButtonHot,
            WeekViewDay::kExpandButtonHot);
  MoveTo(rcHeader.CenterPoint());
  DrawWeek();
  // Both low bits are compared at once, so the mark from hovering over the button must be gone
  // when the header's is set.
  EXPECT_EQ(Day(4)->m_LayoutTheme.m_nHotState & 3, CXTPCalendarThemeOffice2007::CTOHeader::kDayHeaderHot);
}

}  // namespace
