/*
 * Builds the Office 2007 look as a tree of theme parts in numbered child slots and answers the
 * painters' lookups of colours, bitmaps and event parts. The constructor creates the parts, then
 * RefreshMetrics fills in standard colours, fonts and bitmap names, the theme's own values before
 * those of its children. Attaching a control subscribes the theme to changes of the shared
 * resource images, and such a change runs RefreshMetrics again and redraws. Colours and bitmaps
 * from the shared set take precedence only while the base colour is the standard one. The typed
 * part members point at the same objects as the child slots, so both have to change together.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"

#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthViewEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"

#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPResourceManager.h"

IMPLEMENT_DYNCREATE(CXTPCalendarThemeOffice2007, CXTPCalendarTheme)

CXTPCalendarPainter* CXTPCalendarPainter::CreateThemeOffice2007() {
  return new CXTPCalendarThemeOffice2007();
}

namespace {

constexpr LPCTSTR kCalendarIniSection = L"CalendarControl";
// SendAskItemText sends its request record under this code.
constexpr DWORD kAskItemText = 10663;

// One row ties the id a painter asks for to the name that serves as the key in the INI section,
// and to the amount used when the INI has no entry.
struct Office2007NamedColor {
  int nColorID;
  LPCTSTR pcszName;
  int nValue;
};

// Ids from 5000 up are darkened by their amount, the others lightened.
constexpr Office2007NamedColor kOffice2007Colors[] = {
    {5001, L"SelectedBk", 114},
    {2, L"HeaderBorder", 76},
    {3, L"DayBorder", 0},
    {101, L"DayViewCellWorkBk", 255},
    {102, L"DayViewCellNonWorkBk", 216},
    {103, L"DayViewCellWorkBorderBottomInHour", 216},
    {104, L"DayViewCellWorkBorderBottomHour", 113},
    {105, L"DayViewCellNonWorkBorderBottomInHour", 189},
    {106, L"DayViewCellNonWorkBorderBottomHour", 113},
    {110, L"DayViewAllDayEventsBk", 113},
    {111, L"DayViewAllDayEventsBorderBottom", 0},
    {10, L"MultiDayEventBorder", 0},
    {5011, L"MultiDayEventSelectedBorder", 255},
    {12, L"MultiDayEventBkGRfrom", 249},
    {13, L"MultiDayEventBkGRto", 161},
    {20, L"MultiDayEventFromToDates", 38},
    {120, L"DayViewSingleDayEventBorder", 0},
    {5121, L"DayViewSingleDayEventSelectedBorder", 255},
    {122, L"DayViewSingleDayEventBkGRfrom", 255},
    {123, L"DayViewSingleDayEventBkGRto", 155},
    {501, L"MonthViewDayBkLight", 255},
    {502, L"MonthViewDayBkDark", 113},
    {503, L"MonthViewDayBkSelected", 216},
    {5510, L"MonthViewEventTime", 38},
    {520, L"MonthViewSingleDayEventBorder", 217},
    {5521, L"MonthViewSingleDayEventSelectedBorder", 255},
    {522, L"MonthViewSingleDayEventBkGRfrom", 250},
    {523, L"MonthViewSingleDayEventBkGRto", 181},
    {1001, L"WeekViewDayBkLight", 255},
    {1002, L"WeekViewDayBkDark", 113},
    {1003, L"WeekViewDayBkSelected", 216},
    {6010, L"WeekViewEventTime", 114},
    {1020, L"WeekViewSingleDayEventBorder", 217},
    {6021, L"WeekViewSingleDayEventSelectedBorder", 255},
    {1022, L"WeekViewSingleDayEventBkGRfrom", 250},
    {1023, L"WeekViewSingleDayEventBkGRto", 181},
};

struct Office2007BitmapName {
  int nBitmapID;
  LPCTSTR pcszName;
};

// The names are in the short form GetBitmap takes. It tries them unchanged in the shared set and
// wrapped in a prefix and suffix in the theme's own images.
constexpr Office2007BitmapName kOffice2007Bitmaps[] = {
    {-100, L"CalendarHeader"},
    {-101, L"CalendarTodayHeader"},
    {-102, L"CalendarHeaderDVGroup"},
    {-120, L"CalendarHeaderMVDay"},
    {-121, L"CalendarTodayHeaderMVDay"},
    {-123, L"CalendarHeaderMVWeek"},
    {-130, L"CalendarHeaderWVDay"},
    {-140, L"CalendarExpandDay"},
    {-150, L"CalendarPrevNextEventButton"},
};

// The shared set counts only with a theme INI loaded.
CXTPResourceImages* LoadedSharedSet() {
  // Null stands both for no shared set and for one with nothing loaded, so callers need only one
  // test.
  CXTPResourceImages* pShared = XTPResourceImages();
  return pShared && pShared->IsLoaded() ? pShared : nullptr;
}

}  // namespace

// The part members start as null because the CreateChild methods assign them later, while the tree
// is built in the body.
CXTPCalendarThemeOffice2007::CXTPCalendarThemeOffice2007()
    : m_pColorsSetPart(nullptr),
      m_pHeaderPart(nullptr),
      m_pEventPart(nullptr),
      m_pDayViewPart(nullptr),
      m_pMonthViewPart(nullptr),
      m_pWeekViewPart(nullptr),
      m_pCellDynBackgroundPart(nullptr),
      m_pPrevNextEventButtonsPart(nullptr),
      m_bFlatStyle(FALSE),
      m_pSink(new CXTPNotifySink()) {
  m_nStyleOption = 4;
  // The tree has to exist first: RefreshMetrics returns early without a colours part, and the
  // colour table would stay unregistered.
  RebuildPartTree();
  CXTPCalendarThemeOffice2007::RefreshMetrics(TRUE);
}

CXTPCalendarThemeOffice2007::~CXTPCalendarThemeOffice2007() {
  // The registered delegate holds this theme's address, so it is dropped before the object goes
  // away.
  m_pSink->UnadviseAll();
  delete m_pSink;
  if (m_pControl) OnDetachCalendar();
}

// Each CreateChild method makes the part of the slot in its name and keeps a typed pointer to the
// same object, which spares later users a search and cast through the tree.
CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CreateChild0() {
  m_pColorsSetPart = new CTOColorsSet();
  m_pColorsSetPart->SetInstanceName(L"ColorsSet");
  return m_pColorsSetPart;
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CreateChild1() {
  m_pHeaderPart = new CTOHeader();
  m_pHeaderPart->SetInstanceName(L"Header");
  return m_pHeaderPart;
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CreateChild2() {
  m_pEventPart = new CTOEvent();
  m_pEventPart->SetInstanceName(L"Event");
  return m_pEventPart;
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CreateChild3() {
  m_pDayViewPart = new CTODayView();
  m_pDayViewPart->SetInstanceName(L"DayView");
  return m_pDayViewPart;
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CreateChild6() {
  m_pCellDynBackgroundPart = new CTOCellDynBackground();
  m_pCellDynBackgroundPart->SetInstanceName(L"CellDynBackground");
  return m_pCellDynBackgroundPart;
}

void CXTPCalendarThemeOffice2007::SetCellDynBackgroundPart(CTOCellDynBackground* pPart) {
  m_pCellDynBackgroundPart = pPart;
  SetPartAt(6, pPart, L"CellDynBackground");
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CreateChild4() {
  m_pMonthViewPart = new CTOMonthView();
  m_pMonthViewPart->SetInstanceName(L"MonthView");
  return m_pMonthViewPart;
}

CXTPCalendarTheme::CTOMonthView* CXTPCalendarThemeOffice2007::GetMonthViewPart() {
  return m_pMonthViewPart;
}

void CXTPCalendarThemeOffice2007::SetMonthViewPart(CTOMonthView* pPart) {
  m_pMonthViewPart = pPart;
  SetPartAt(4, pPart, L"MonthView");
}

// Common tail of the part setters. The index must match the number of the CreateChild method for
// the same part: 0 colours, 1 header, 2 event, 3 day view, 4 month view, 5 week view, 6 cell
// background. A null part skips the set-up but is still handed to SetChildAt.
void CXTPCalendarThemeOffice2007::SetPartAt(int nIndex, CXTPCalendarThemePart* pPart,
                                            LPCTSTR pcszName) {
  // A part that already has a theme keeps it; a new one gets this object both as its theme and as
  // its parent.
  if (pPart && !pPart->HasTheme()) pPart->SetTheme(this, this);
  if (pPart) pPart->SetInstanceName(pcszName);
  SetChildAt(nIndex, pPart);
}

// The action is posted, not sent, so it is handled after this call has returned. Anything lParam
// points to must live until then, and TRUE means only that the message was queued.
BOOL CXTPCalendarThemeOffice2007::PostUserAction(CXTPCalendarControl* pControl, WPARAM wAction,
                                                 LPARAM lParam) {
  // A null window would queue the action for the thread, where nobody takes it.
  const HWND hWnd = pControl ? pControl->GetSafeHwnd() : nullptr;
  return hWnd && ::PostMessageW(hWnd, xtp_wm_UserAction, wAction, lParam);
}

void CXTPCalendarThemeOffice2007::SetColorsSetPart(CTOColorsSet* pPart) {
  m_pColorsSetPart = pPart;
  SetPartAt(0, pPart, L"ColorsSet");
}

void CXTPCalendarThemeOffice2007::SetHeaderPart(CTOHeader* pPart) {
  m_pHeaderPart = pPart;
  SetPartAt(1, pPart, L"Header");
}

CXTPCalendarTheme::CTOHeader* CXTPCalendarThemeOffice2007::GetHeaderPart() { return m_pHeaderPart; }

void CXTPCalendarThemeOffice2007::SetEventPart(CTOEvent* pPart) {
  m_pEventPart = pPart;
  SetPartAt(2, pPart, L"Event");
}

CXTPCalendarTheme::CTOEvent* CXTPCalendarThemeOffice2007::GetEventPart() { return m_pEventPart; }

void CXTPCalendarThemeOffice2007::SetDayViewPart(CTODayView* pPart) {
  m_pDayViewPart = pPart;
  SetPartAt(3, pPart, L"DayView");
}

CXTPCalendarTheme::CTODayView* CXTPCalendarThemeOffice2007::GetDayViewPart() {
  return m_pDayViewPart;
}

// Runs at construction and again whenever the shared images change.
void CXTPCalendarThemeOffice2007::RefreshMetrics(BOOL bRefreshChildren) {
  // FALSE holds the children back: they read this theme's base colour and named colours, which are
  // only set below.
  CXTPCalendarTheme::RefreshMetrics(FALSE);
  m_clrBaseColor.SetStandardValue(GetColorByName(L"BaseColor", RGB(93, 140, 201)));

  // Without this font the block is skipped and the fonts stay as the base class left them.
  if (XTPCalendarFontExists(L"Segoe UI")) {
    LOGFONT lf = {};
    lstrcpynW(lf.lfFaceName, L"Segoe UI", LF_FACESIZE);
    // A negative height asks for the character height, here 11 units, instead of the cell height
    // with its internal leading.
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = XTPResourceManager()->GetFontCharSet();
    if (XTPOSVersion().IsWinXPOrLater()) lf.lfQuality = CLEARTYPE_QUALITY;
    m_fntBaseFont.SetStandardLogFont(&lf);
    // The same record serves the bold font; only the weight differs.
    lf.lfWeight = FW_BOLD;
    m_fntBaseFontBold.SetStandardLogFont(&lf);
  }

  CXTPResourceImages* pShared = XTPResourceImages();
  m_bFlatStyle = pShared ? pShared->GetIniInt(kCalendarIniSection, L"FlatStyle", 0) : 0;

  // Leaving here also skips the refresh of the children at the end.
  if (!m_pColorsSetPart || !m_pResourceImages || !m_pResourceImageList) return;
  // This limit must agree with the ids in the table: 5001 and 6010 fall on the dark side, 2 and
  // 1023 on the light one.
  m_pColorsSetPart->SetDarkColorIDStart(5000);
  for (const Office2007NamedColor& color : kOffice2007Colors)
    m_pColorsSetPart->SetColor(color.nColorID, color.pcszName, color.nValue);
  m_pResourceImages->SetModuleOfImage(L"Office2007_CalendarHeader_bmp");
  // The negative ids are passed as UINT, so -100 becomes 4294967196.
  for (const Office2007BitmapName& bitmap : kOffice2007Bitmaps)
    SetBitmapId(static_cast<UINT>(bitmap.nBitmapID), bitmap.pcszName);
  // The part-level version is called directly because the theme-level one has already run above.
  if (bRefreshChildren) CXTPCalendarThemePart::RefreshMetrics(TRUE);
}

// A base colour set explicitly to the standard value counts as standard too. With the standard at
// RGB(93, 140, 201), setting that same colour keeps the INI colours in force, while any other
// colour turns them off in GetColor.
BOOL CXTPCalendarThemeOffice2007::IsBaseColorStandard() const {
  return m_clrBaseColor.IsDefaultValue() ||
         m_clrBaseColor.GetColor() == m_clrBaseColor.GetStandardColor();
}

// Without a colours part the base comes back unchanged. Otherwise a filled INI entry wins under a
// standard base colour, and in the remaining cases the shade is computed from clrBase. Id 2, for
// example, is looked up as HeaderBorder and, if that entry is empty, derived with the amount 76.
COLORREF CXTPCalendarThemeOffice2007::GetColor(int nColorID, COLORREF clrBase) const {
  if (!m_pColorsSetPart) return clrBase;
  CXTPResourceImages* pShared = LoadedSharedSet();
  if (pShared && IsBaseColorStandard()) {
    const CString strName = m_pColorsSetPart->GetColorName(nColorID);
    // The entry is tested before it is read: a missing one would otherwise yield the plain clrBase
    // passed as default, and the computed shade would be lost.
    if (!strName.IsEmpty() && !pShared->GetIniValue(kCalendarIniSection, strName).IsEmpty())
      return pShared->GetIniColor(kCalendarIniSection, strName, clrBase);
  }
  return m_pColorsSetPart->GetColor(nColorID, clrBase);
}

// Unlike GetColor this does not ask whether the base colour is standard. It cannot, since
// RefreshMetrics uses it to find that very standard.
COLORREF CXTPCalendarThemeOffice2007::GetColorByName(LPCTSTR pcszName, COLORREF clrDefault) {
  CXTPResourceImages* pShared = LoadedSharedSet();
  if (!pShared || !pcszName) return clrDefault;
  return pShared->GetIniColor(kCalendarIniSection, pcszName, clrDefault);
}

// With a standard base colour the shared set is asked first, then the theme's own images. With a
// changed one the order is reversed, so the shared image is only a last resort.
CXTPResourceImage* CXTPCalendarThemeOffice2007::GetBitmap(LPCTSTR pcszName) {
  if (!m_pResourceImages || !m_pResourceImageList || !pcszName) return nullptr;
  CXTPResourceImages* pShared = LoadedSharedSet();
  const BOOL bStandard = IsBaseColorStandard();
  if (pShared && bStandard)
    if (CXTPResourceImage* pImage = pShared->GetImage(pcszName)) return pImage;
  CString strOwn;
  // CalendarHeader becomes Office2007_CalendarHeader_BMP.
  strOwn.Format(L"Office2007_%s_BMP", pcszName);
  if (CXTPResourceImage* pImage = m_pResourceImages->GetImage(strOwn)) return pImage;
  // Under a standard base colour the shared set has already been asked above, so a second try
  // would find nothing new.
  if (pShared && !bStandard) return pShared->GetImage(pcszName);
  return nullptr;
}

void CXTPCalendarThemeOffice2007::SetCalendarControl(CXTPCalendarControl* pControl) {
  // Dropping the old subscription first keeps a second attach from registering the handler twice;
  // with a null control the theme is left unsubscribed.
  m_pSink->UnadviseAll();
  CXTPCalendarTheme::SetCalendarControl(pControl);
  if (!pControl) return;
  CXTPResourceImages* pShared = XTPResourceImages();
  CXTPNotifyConnection* pConnection = pShared ? pShared->GetConnection() : nullptr;
  // Without a connection the control is still attached, but later image changes do not reach the
  // theme.
  if (!pConnection) return;
  m_pSink->Advise(pConnection, XTP_NC_RESOURCEIMAGES_CHANGED,
                  new CXTPNotifySinkClassDelegate<CXTPCalendarThemeOffice2007>(
                      this, &CXTPCalendarThemeOffice2007::OnResourceImagesChanged));
}

void CXTPCalendarThemeOffice2007::OnResourceImagesChanged(DWORD nCode, WPARAM /*wParam*/,
                                                          LPARAM /*lParam*/) {
  if (nCode != XTP_NC_RESOURCEIMAGES_CHANGED) return;
  // The metrics come before the redraw so that the control paints with the new colours and
  // bitmaps.
  RefreshMetrics(TRUE);
  if (m_pControl) m_pControl->RedrawControl(FALSE);
}

// Picks the part by the event's view class, then by whether it spans several days. Day view events
// sit one level deeper, under a group part. A missing link on the way gives null, so callers have
// to check the result.
CXTPCalendarTheme::CTOEvent* CXTPCalendarThemeOffice2007::GetThemePartForEvent(
    CXTPCalendarViewEvent* pViewEvent) {
  if (auto* pDayEvent = dynamic_cast<CXTPCalendarDayViewEvent*>(pViewEvent)) {
    CXTPCalendarTheme::CTODayViewDay* pDayPart =
        m_pDayViewPart ? m_pDayViewPart->GetDayPart() : nullptr;
    CXTPCalendarTheme::CTODayViewDayGroup* pGroupPart =
        pDayPart ? pDayPart->GetGroupPart() : nullptr;
    if (!pGroupPart) return nullptr;
    if (pDayEvent->IsMultiDayEvent()) return pGroupPart->GetMultiDayEventPart();
    return pGroupPart->GetSingleDayEventPart();
  }
  // The week and month views' parts are reached through the common
  // getters, which answer none until this theme has those parts.
  if (dynamic_cast<CXTPCalendarWeekViewEvent*>(pViewEvent)) {
    CXTPCalendarTheme::CTOWeekView* pViewPart = GetWeekViewPart();
    CXTPCalendarTheme::CTOWeekViewDay* pDayPart = pViewPart ? pViewPart->GetDayPart() : nullptr;
    if (!pDayPart) return nullptr;
    if (pViewEvent->IsMultiDay()) return pDayPart->GetMultiDayEventPart();
    return pDayPart->GetSingleDayEventPart();
  }
  if (dynamic_cast<CXTPCalendarMonthViewEvent*>(pViewEvent)) {
    CXTPCalendarTheme::CTOMonthView* pViewPart = GetMonthViewPart();
    CXTPCalendarTheme::CTOMonthViewDay* pDayPart = pViewPart ? pViewPart->GetDayPart() : nullptr;
    if (!pDayPart) return nullptr;
    if (pViewEvent->IsMultiDay()) return pDayPart->GetMultiDayEventPart();
    return pDayPart->GetSingleDayEventPart();
  }
  // Events of other classes end here, and so does a null event, since dynamic_cast of null gives
  // null.
  return nullptr;
}

// Lets a handler replace the text in the caller's string. Nothing is sent unless dwItem shares a
// bit with the enabled flags: with flags 0x5, item 0x4 is asked and item 0x2 is not.
void CXTPCalendarThemeOffice2007::SendAskItemText(DWORD dwItem, CString* pstrText,
                                                  CCmdTarget* pObject) {
  if (!pstrText || !pObject || (dwItem & GetAskItemTextFlags()) == 0) return;
  // The record lives on the stack, so a handler must not keep its address beyond the call.
  XTP_CALENDAR_ITEMTEXT_REQUEST request;
  request.nItem = static_cast<int>(dwItem);
  request.pstrText = pstrText;
  // The fourth field carries the asking object: a view day as itself,
  // any other object by its address, as the handlers of the record expect.
  auto* pViewDay = dynamic_cast<CXTPCalendarViewDay*>(pObject);
  // For an object that is no view day the cast only carries the address; the field must not be
  // used as a view day then.
  request.pViewDay = pViewDay ? pViewDay : reinterpret_cast<CXTPCalendarViewDay*>(pObject);
  SendNotification(kAskItemText, reinterpret_cast<WPARAM>(&request), 0);
}

// Null means either that there is no child or that child 0 is a formula of another class.
CXTPCalendarTheme::CTOFormula_MulDivC* CXTPCalendarThemeOffice2007::CTOHeader::GetHeightFormulaX() {
  return GetChildCount() > 0 ? dynamic_cast<CTOFormula_MulDivC*>(GetChildAt(0)) : nullptr;
}

void CXTPCalendarThemeOffice2007::CTOHeader::SetHeightFormula(CTOFormula_MulDivC* pFormula) {
  if (GetChildCount() == 0) {
    // The header takes over the caller's reference even when it has no slot for the formula, so
    // the reference is released here and would leak otherwise.
    if (pFormula) pFormula->InternalRelease();
    return;
  }
  if (pFormula && !pFormula->HasTheme()) pFormula->SetTheme(GetTheme(), this);
  if (pFormula) pFormula->SetInstanceName(L"HeightFormula");
  SetChildAt(0, pFormula);
}

// No typed pointer is kept here, which is why the getter has to cast the child.
CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CTOHeader::CreateChild0() {
  auto* pFormula = new CTOFormula_MulDivC();
  pFormula->SetInstanceName(L"HeightFormula");
  return pFormula;
}

// The result is the present hot state, not whether it changed; a caller that redraws on change has
// to compare with the earlier state. Other bits of m_nHotState are left alone.
BOOL CXTPCalendarThemeOffice2007::CTOHeader::UpdateDayHeaderHot(CXTPCalendarViewDay* pViewDay) {
  if (!pViewDay) return FALSE;
  XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& rLayout = pViewDay->m_LayoutTheme;
  // PtInRect leaves out the right and bottom edges: in a header from 0 to 100 the cursor at x =
  // 100 is not hot. An empty rectangle is never hot.
  const BOOL bHot = rLayout.m_rcDayHeader.PtInRect(GetCursorClientPos());
  if (bHot)
    rLayout.m_nHotState |= kDayHeaderHot;
  else
    rLayout.m_nHotState &= ~kDayHeaderHot;
  return bHot;
}

void CXTPCalendarThemeOffice2007::CTOHeader::RefreshMetrics(BOOL bRefreshChildren) {
  // The named colours come from this theme class, so under any other theme nothing is refreshed,
  // not even the base class's values.
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  CXTPCalendarTheme::CTOHeader::RefreshMetrics(bRefreshChildren);
  // Takes the theme's current base colour, including one set by the user, so the theme must have
  // settled its own first.
  m_clrBaseColor.SetStandardValue(pTheme->m_clrBaseColor.GetColor());
  m_clrTodayBaseColor.SetStandardValue(pTheme->GetColorByName(L"TodayBorder", RGB(238, 147, 17)));
  const COLORREF clrText = pTheme->GetColorByName(L"HeaderTextColor", RGB(0, 0, 0));
  // One INI colour goes to eight places: two header texts in four states each.
  for (CHeaderText* pText : {&m_TextLeftRight, &m_TextCenter})
    for (CThemeFontColorSetValue* pSet : {&pText->fcsetNormal, &pText->fcsetSelected,
                                          &pText->fcsetToday, &pText->fcsetTodaySelected})
      pSet->m_clrColor.SetStandardValue(clrText);
  if (CTOFormula_MulDivC* pFormula = GetHeightFormula()) pFormula->SetStandardValue(14, 10, 1);
}

// The week view, child 5.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CreateChild5() {
  m_pWeekViewPart = new CTOWeekView();
  m_pWeekViewPart->SetInstanceName(L"WeekView");
  return m_pWeekViewPart;
}

void CXTPCalendarThemeOffice2007::SetWeekViewPart(CTOWeekView* pPart) {
  m_pWeekViewPart = pPart;
  SetPartAt(5, pPart, L"WeekView");
}

// GetThemePartForEvent reaches the week view's event parts through this getter; while it gives
// null, week events get no part.
CXTPCalendarTheme::CTOWeekView* CXTPCalendarThemeOffice2007::GetWeekViewPart() {
  return m_pWeekViewPart;
}
