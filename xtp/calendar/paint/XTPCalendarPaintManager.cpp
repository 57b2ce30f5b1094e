/*
 * Creates and owns the drawing parts of the calendar views and keeps what they share: the theme
 * number, colours, busy-status brushes, image lists and glyph font. The constructor builds the
 * parts, and RefreshMetrics then sets the shared colours, lets each part set its own and measures
 * the time text at the end. SetPaintTheme stores the theme and runs RefreshMetrics again, because
 * the drawing methods work from its results. The parts call back for headers, clocks and icons.
 * Pictures for DrawBitmap are loaded on first use and dropped at the next refresh.
 */
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarShadowDrawer.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceManager.h"

IMPLEMENT_DYNAMIC(CXTPCalendarPaintManager, CXTPCalendarPainter)

CXTPCalendarPainter* CXTPCalendarPainter::CreatePaintManager() {
  return new CXTPCalendarPaintManager();
}

namespace {

XTP_CALENDAR_FONT_QUERY g_pfnFontQuery = nullptr;

}  // namespace

// One hook serves the whole process. The former hook is returned so that a caller can put it back,
// and null restores the built-in test. A manager asks it when it creates its glyph font, so a new
// hook reaches an existing manager at its next RefreshMetrics.
XTP_CALENDAR_FONT_QUERY XTPCalendarSetFontQuery(XTP_CALENDAR_FONT_QUERY pfnQuery) {
  const XTP_CALENDAR_FONT_QUERY pfnOld = g_pfnFontQuery;
  g_pfnFontQuery = pfnQuery;
  return pfnOld;
}

BOOL XTPCalendarFontExists(LPCTSTR pcszFaceName) {
  return g_pfnFontQuery ? g_pfnFontQuery(pcszFaceName) : CXTPDrawHelpers::FontExists(pcszFaceName);
}

// The list takes over the reference that comes with new, and the destructor releases it; the
// members set from the returned pointer add no reference. The manager pointer is set after the
// part's constructor has run, so that constructor can't use it.
template <class TPart>
TPart* CXTPCalendarPaintManager::AddViewPart(TPart* pPart) {
  m_lstParts.AddTail(pPart);
  pPart->m_pPaintManager = this;
  return pPart;
}

// A part gets its parent in its constructor, so the parent is built first: the control part before
// all others, the time scale header before its cell, the day cell before its work and nonwork
// variants. RefreshMetrics walks the list in the same order.
CXTPCalendarPaintManager::CXTPCalendarPaintManager() {
  m_grclrToday.fGradientFactor_ = 0.5f;
  m_pControlPart = AddViewPart(new CControlPart(nullptr));
  m_pDayViewTimeScaleHeaderPart = AddViewPart(new CDayViewTimeScaleHeaderPart(m_pControlPart));
  m_pDayViewTimeScaleCellPart =
      AddViewPart(new CDayViewTimeScaleCellPart(m_pDayViewTimeScaleHeaderPart));
  m_pDayViewCellPart = AddViewPart(new CDayViewCellPart(m_pControlPart));
  m_pDayViewWorkCellPart = AddViewPart(new CDayViewWorkCellPart(m_pDayViewCellPart));
  m_pDayViewNonworkCellPart = AddViewPart(new CDayViewNonworkCellPart(m_pDayViewCellPart));
  m_pDayViewHeaderPart = AddViewPart(new CDayViewHeaderPart(m_pControlPart));
  m_pDayViewGroupHeaderPart = AddViewPart(new CDayViewGroupHeaderPart(m_pControlPart));
  m_pDayViewAllDayEventsPart = AddViewPart(new CDayViewAllDayEventsPart(m_pControlPart));
  m_pDayViewAllDayEventScrollIconsPart =
      AddViewPart(new CDayViewAllDayEventScrollIconsPart(m_pControlPart));
  m_pDayViewEventPart = AddViewPart(new CDayViewEventPart(m_pControlPart));
  m_pWeekViewPart = AddViewPart(new CWeekViewPart(m_pControlPart));
  m_pWeekViewEventPart = AddViewPart(new CWeekViewEventPart(m_pControlPart));
  m_pMonthViewGridPart = AddViewPart(new CMonthViewGridPart(m_pControlPart));
  m_pMonthViewHeaderPart = AddViewPart(new CMonthViewHeaderPart(m_pControlPart));
  m_pMonthViewEventPart = AddViewPart(new CMonthViewEventPart(m_pControlPart));
  m_pTimeLineViewPart = AddViewPart(new CTimeLineViewPart(m_pControlPart));
  m_pTimeLineViewTimeScalePart_Day = AddViewPart(new CTimeLineViewTimeScalePart_Day(m_pControlPart));
  m_pTimeLineViewTimeScalePart_Week =
      AddViewPart(new CTimeLineViewTimeScalePart_Week(m_pControlPart));
  m_pTimeLineViewTimeScalePart_Month =
      AddViewPart(new CTimeLineViewTimeScalePart_Month(m_pControlPart));
  CXTPCalendarPaintManager::RefreshMetrics();
}

CXTPCalendarPaintManager::~CXTPCalendarPaintManager() {
  while (!m_lstParts.IsEmpty()) m_lstParts.RemoveHead()->InternalRelease();
  delete m_pGlyphFont;
  m_pGlyphFont = nullptr;
  // The value for status 1 points at m_brushTentative, so the values go before that brush, and the
  // brush goes before its pattern bitmap.
  m_arBusyStatusBrushes.RemoveAll();
  m_brushTentative.DeleteObject();
  m_bmpTentativePattern.DeleteObject();
  m_ilArrows.DeleteImageList();
  m_ilEventIcons.DeleteImageList();
}

// Never returns null: a negative status counts as 0, and a missing entry is created. GetBrush(5)
// on an array of 4 grows it to 6 and leaves slot 4 null until asked for. A new entry has no brush
// set yet, which is why the drawing methods test GetValue.
CXTPCalendarViewPartBrushValue* CXTPCalendarPaintManager::GetBrush(int nBusyStatus) {
  const INT_PTR nIndex = std::max(nBusyStatus, 0);
  if (nIndex >= m_arBusyStatusBrushes.GetSize()) m_arBusyStatusBrushes.SetSize(nIndex + 1);
  CXTPCalendarViewPartBrushValue* pValue = m_arBusyStatusBrushes.GetAt(nIndex);
  if (!pValue) {
    pValue = new CXTPCalendarViewPartBrushValue();
    m_arBusyStatusBrushes.SetAt(nIndex, pValue);
  }
  return pValue;
}

// Does nothing without a control, a data provider and labels, so labels that arrive later are not
// coloured before the next call. The table is copied because theme 3 replaces entry 0, while other
// themes need the original.
void CXTPCalendarPaintManager::ApplyLabelColors() {
  CXTPCalendarData* pData = m_pControl ? m_pControl->GetDataProvider() : nullptr;
  CXTPCalendarEventLabels* pLabels = pData ? pData->GetLabels() : nullptr;
  if (!pLabels) return;
  static const COLORREF s_arColors[11] = {
      RGB(255, 255, 255), RGB(255, 148, 132), RGB(132, 156, 231), RGB(165, 222, 99),
      RGB(231, 231, 214), RGB(255, 181, 115), RGB(132, 239, 247), RGB(214, 206, 132),
      RGB(198, 165, 247), RGB(165, 206, 198), RGB(255, 231, 115)};
  COLORREF arColors[11];
  for (int i = 0; i < 11; ++i) arColors[i] = s_arColors[i];
  if (GetPaintTheme() == 3) arColors[0] = RGB(205, 230, 247);
  pLabels->ApplyDefaultColors(arColors);
}

void CXTPCalendarPaintManager::SetPaintTheme(int nTheme) {
  // Numbers above 3 become 3. The theme has to be stored first, since RefreshMetrics and the parts
  // read it.
  m_nPaintTheme = std::min(nTheme, 3);
  RefreshMetrics();
}

void CXTPCalendarPaintManager::CreateImageLists() {
  m_mapBitmaps.clear();
  m_mapBitmapSizes.clear();
  const CSize szSign = GetExpandSignSize();
  m_ilArrows.DeleteImageList();
  m_ilEventIcons.DeleteImageList();
  m_ilArrows.Create(szSign.cx, szSign.cy, ILC_COLOR24 | ILC_MASK, 0, 1);
  m_ilEventIcons.Create(16, 11, ILC_COLOR24 | ILC_MASK, 0, 1);
  auto add = [](CImageList& il, UINT nID, COLORREF clrMask) {
    CBitmap bmp;
    if (XTPResourceManager()->LoadBitmap(&bmp, nID)) il.Add(&bmp, clrMask);
  };
  if (m_nPaintTheme == 3) {
    add(m_ilArrows, XTP_IDB_CALENDAR_EXPANDSIGNUP_24, RGB(0, 0, 0));
    add(m_ilArrows, XTP_IDB_CALENDAR_EXPANDSIGNDOWN_24, RGB(0, 0, 0));
  } else {
    // The order of adding sets the index, here as for theme 3: up comes before down. Pixels of the
    // mask colour become transparent.
    add(m_ilArrows, XTP_IDB_CALENDAR_EXPANDSIGNUP, RGB(255, 0, 255));
    add(m_ilArrows, XTP_IDB_CALENDAR_EXPANDSIGNDOWN, RGB(255, 0, 255));
  }
  // One bitmap holds the event pictures side by side; Add cuts it into images 16 wide, and
  // DrawEventIcons picks them by index, 0 to 4.
  add(m_ilEventIcons, XTP_IDB_CALENDAR_EVENT_GLYPHS, RGB(255, 0, 255));
}

void CXTPCalendarPaintManager::CreateGlyphFont() {
  delete m_pGlyphFont;
  m_pGlyphFont = nullptr;
  // This has to be asked first, because CreateFontIndirect succeeds with a substitute when the
  // face is missing, and plain letters would then appear as marks. With no glyph font
  // DrawEventIcons uses the image list.
  if (!XTPCalendarFontExists(L"MS Outlook")) return;
  LOGFONT lf = {};
  lf.lfHeight = -11;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = SYMBOL_CHARSET;
  ::lstrcpynW(lf.lfFaceName, L"MS Outlook", LF_FACESIZE);
  m_pGlyphFont = new CFont();
  if (!m_pGlyphFont->CreateFontIndirect(&lf)) {
    delete m_pGlyphFont;
    m_pGlyphFont = nullptr;
  }
}

// The system colours are set before the parts refresh, so parts can read them, and the parts
// refresh before the time text is measured in a part's font. The shared colours get only their
// standard values here, which leaves custom ones in place.
void CXTPCalendarPaintManager::RefreshMetrics() {
  CreateImageLists();
  ApplyLabelColors();
  CXTPColorManager* pColors = XTPColorManager();
  pColors->RefreshColors(FALSE);
  m_clr3DFace.SetStandardValue(::GetSysColor(COLOR_3DFACE));
  m_clrButtonFaceText.SetStandardValue(::GetSysColor(COLOR_BTNTEXT));
  m_clrWindow.SetStandardValue(::GetSysColor(COLOR_WINDOW));
  m_clrWindowText.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
  m_clr3DShadow.SetStandardValue(::GetSysColor(COLOR_3DSHADOW));
  m_clrHighlight.SetStandardValue(::GetSysColor(COLOR_HIGHLIGHT));
  RefreshBusyStatusBrushes();
  POSITION pos = m_lstParts.GetHeadPosition();
  while (pos) m_lstParts.GetNext(pos)->RefreshMetrics();

  // Equal ends make DrawHeader fill with one flat colour. The gradient below replaces them only in
  // themes 2 and 3 with a system theme in use.
  m_grclrToday.SetStandardValue(m_clr3DFace.GetColor(), m_clr3DFace.GetColor(), 0.5f);
  m_clrTodayLine = m_clrHighlight.GetColor();
  if (m_nPaintTheme >= 2) {
    m_nCurrentSystemTheme = 0;
    if (m_bEnableTheme && !pColors->m_bDisableLunaColors)
      m_nCurrentSystemTheme = pColors->GetCurrentSystemTheme();
    if (m_nCurrentSystemTheme != 0) {
      m_grclrToday.SetStandardValue(m_clr3DFace.GetColor(), RGB(250, 203, 91), 0.5f);
      m_clrTodayLine = RGB(187, 85, 3);
    }
  }
  // After the today line, which keeps the system's highlight.
  if (m_nPaintTheme == 3) m_clrHighlight.SetStandardValue(RGB(153, 200, 233));
  CreateGlyphFont();

  // The multi-day bars reserve a time text of the time scale's font.
  CWindowDC dcScreen(nullptr);
  m_szTimeText = m_pDayViewTimeScaleCellPart->GetTextExtent(&dcScreen, L"88:88");
}

void CXTPCalendarPaintManager::RefreshBusyStatusBrushes() {
  m_brushTentative.DeleteObject();
  m_bmpTentativePattern.DeleteObject();
  if (XTPResourceManager()->LoadBitmap(&m_bmpTentativePattern, XTP_IDB_CALENDAR_TENTATIVE_PATTERN))
    m_brushTentative.CreatePatternBrush(&m_bmpTentativePattern);
  auto solid = [](COLORREF clr) {
    CBrush* pBrush = new CBrush();
    pBrush->CreateSolidBrush(clr);
    return pBrush;
  };
  CXTPCalendarViewPartBrushValue* pFree = GetBrush(0);
  CXTPCalendarViewPartBrushValue* pTentative = GetBrush(1);
  CXTPCalendarViewPartBrushValue* pBusy = GetBrush(2);
  CXTPCalendarViewPartBrushValue* pOutOfOffice = GetBrush(3);
  // The second argument tells who deletes the brush: TRUE for those made with new here, FALSE for
  // the member, which this method and the destructor delete.
  pFree->SetStandardValue(solid(RGB(255, 255, 255)), TRUE);
  pTentative->SetStandardValue(&m_brushTentative, FALSE);
  pBusy->SetStandardValue(solid(RGB(0, 0, 255)), TRUE);
  pOutOfOffice->SetStandardValue(solid(RGB(132, 0, 132)), TRUE);
}

void CXTPCalendarPaintManager::DrawBusyStatus(CDC* pDC, CRgn* pRgn, int nBusyStatus) {
  CBrush* pBrush = GetBrush(nBusyStatus)->GetValue();
  if (!pDC || !pRgn || !pBrush) return;
  // FrameRgn draws inside the region, so it has to follow the fill, which would cover the frame.
  // FillBusyStatus fills a plain rectangle and draws no frame.
  pDC->FillRgn(pRgn, pBrush);
  CBrush brFrame;
  brFrame.CreateSolidBrush(m_clrWindowText.GetColor());
  pDC->FrameRgn(pRgn, &brFrame, 1, 1);
}

void CXTPCalendarPaintManager::FillBusyStatus(CDC* pDC, const RECT* prc, int nBusyStatus) {
  CBrush* pBrush = GetBrush(nBusyStatus)->GetValue();
  if (!pDC || !prc || !pBrush) return;
  pDC->FillRect(prc, pBrush);
}

CSize CXTPCalendarPaintManager::GetBitmapSize(UINT nIDBitmap) {
  const auto it = m_mapBitmapSizes.find(nIDBitmap);
  if (it != m_mapBitmapSizes.end()) return it->second;
  CBitmap bmp;
  BITMAP bm = {};
  // An unknown bitmap has no size, and is asked for again next time.
  if (!XTPResourceManager()->LoadBitmap(&bmp, nIDBitmap) || !bmp.GetBitmap(&bm)) return CSize(0, 0);
  return m_mapBitmapSizes[nIDBitmap] = CSize(bm.bmWidth, bm.bmHeight);
}

// A size of (0, 0) means not known yet, so a failed load is tried again at the next call. The
// const_cast is needed because GetBitmapSize writes to its map.
CSize CXTPCalendarPaintManager::GetExpandSignSize() const {
  if (m_szExpandSignCached == CSize(0, 0))
    m_szExpandSignCached =
        const_cast<CXTPCalendarPaintManager*>(this)->GetBitmapSize(XTP_IDB_CALENDAR_EXPANDSIGNDOWN);
  return m_szExpandSignCached;
}

// Draws with the pen the caller has selected. LineTo leaves out the end point: x = 10 and cx = 5
// paint pixels 10 to 14.
void CXTPCalendarPaintManager::DrawLine(CDC* pDC, int x, int y, int cx, int cy) {
  if (!pDC) return;
  pDC->MoveTo(x, y);
  pDC->LineTo(x + cx, y + cy);
}

void CXTPCalendarPaintManager::DrawHorizontalLine(CDC* pDC, int x, int y, int cx) {
  DrawLine(pDC, x, y, cx, 0);
}

void CXTPCalendarPaintManager::DrawVerticalLine(CDC* pDC, int x, int y, int cy) {
  DrawLine(pDC, x, y, 0, cy);
}

// Returns the width drawn, or 0 if nothing was. A narrow rc cuts the image at the right: an image
// 16 wide in a rect of 12 shows 12 pixels and returns 12. A rect 2 pixels wide or less counts as
// too small. The height is not cut to rc.
int CXTPCalendarPaintManager::DrawIcon(CImageList* pImageList, CDC* pDC, CRect rc, int nIndex,
                                       UINT nFlags) {
  if (!pImageList || !pImageList->GetSafeHandle() || !pDC || rc.left >= rc.right - 2) return 0;
  IMAGEINFO info = {};
  if (nIndex < 0 || !::ImageList_GetImageInfo(pImageList->GetSafeHandle(), nIndex, &info)) return 0;
  const int cxImage = info.rcImage.right - info.rcImage.left;
  const int cyImage = info.rcImage.bottom - info.rcImage.top;
  const int cx = std::min(cxImage, static_cast<int>(rc.right - rc.left));
  int y = rc.top;
  // Flag 4 centres the image, one pixel low: a height of 20 and an image of 11 give top + 1 + 4.
  if (nFlags & 4) y = rc.top + 1 + ((rc.bottom - rc.top) - cyImage) / 2;
  IMAGELISTDRAWPARAMS params = {};
  params.cbSize = sizeof(params);
  params.himl = pImageList->GetSafeHandle();
  params.i = nIndex;
  params.hdcDst = pDC->GetSafeHdc();
  params.x = rc.left;
  params.y = y;
  params.cx = cx;
  params.cy = cyImage;
  params.rgbBk = CLR_DEFAULT;
  params.rgbFg = CLR_DEFAULT;
  params.fStyle = ILD_NORMAL;
  params.dwRop = SRCCOPY;
  ::ImageList_DrawIndirect(&params);
  return cx;
}

int CXTPCalendarPaintManager::DrawBitmap(UINT nIDBitmap, CDC* pDC, CRect rc) {
  if (!pDC) return 0;
  // The lookup creates an empty slot and a failed load leaves it empty, so a null entry means that
  // the picture still has to be loaded. Keeping it as an image list gives it the transparent mask.
  std::unique_ptr<CKeptBitmap>& pKept = m_mapBitmaps[nIDBitmap];
  if (!pKept) {
    // A picture that does not load is asked for again on the next paint.
    CBitmap bmp;
    BITMAP bm = {};
    if (!XTPResourceManager()->LoadBitmap(&bmp, nIDBitmap) || !bmp.GetBitmap(&bm)) return 0;
    auto pNew = std::make_unique<CKeptBitmap>();
    pNew->il.Create(bm.bmWidth, bm.bmHeight, ILC_COLOR24 | ILC_MASK, 0, 1);
    pNew->il.Add(&bmp, RGB(255, 0, 255));
    pNew->sz = CSize(bm.bmWidth, bm.bmHeight);
    pKept = std::move(pNew);
  }
  DrawIcon(&pKept->il, pDC, CRect(rc.left, rc.top, rc.right, rc.top + pKept->sz.cy), 0, 0);
  return pKept->sz.cx;
}

int CXTPCalendarPaintManager::DrawGlyph(CDC* pDC, CRect rc, WCHAR chGlyph) {
  if (!pDC || !m_pGlyphFont || !m_pGlyphFont->GetSafeHandle()) return 0;
  CXTPFontDC fnt(pDC, m_pGlyphFont);
  pDC->SetTextColor(m_pControlPart->GetTextColor());
  const WCHAR sz[2] = {chGlyph, 0};
  CRect rcCalc(rc);
  ::DrawTextW(pDC->GetSafeHdc(), sz, 1, &rcCalc, DT_CALCRECT | DT_VCENTER);
  // The first call only measured; its height replaces that of rc, so a low rc doesn't cut the
  // glyph.
  rc.bottom = rc.top + rcCalc.Height();
  ::DrawTextW(pDC->GetSafeHdc(), sz, 1, &rc, DT_VCENTER);
  return rcCalc.Width();
}

// Each mark pairs a font letter with an image index, and the two have to stay in step: reminder A
// and 0, recurrence C and 1 or D and 2, meeting E and 3, private B and 4. Font or images are
// chosen once for the whole event. An empty rectangle skips its mark. The result is the sum of the
// widths drawn.
int CXTPCalendarPaintManager::DrawEventIcons(CDC* pDC, CXTPCalendarViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pEvent) return 0;
  CXTPCalendarControl* pControl = pViewEvent->GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  const BOOL bGlyphs = pOptions && pOptions->bUseOutlookFontGlyphs && m_pGlyphFont;
  int nWidth = 0;
  auto draw = [&](const CRect& rc, WCHAR chGlyph, int nImage) {
    if (rc.IsRectEmpty()) return;
    nWidth += bGlyphs ? DrawGlyph(pDC, rc, chGlyph) : DrawIcon(&m_ilEventIcons, pDC, rc, nImage, 4);
  };
  if (pEvent->IsReminder()) draw(pViewEvent->GetReminderGlyphRect(), L'A', 0);
  const int nRecurrence = pEvent->GetRecurrenceState();
  if (nRecurrence == 1 || nRecurrence == 2) draw(pViewEvent->GetRecurrenceGlyphRect(), L'C', 1);
  if (nRecurrence == 3) draw(pViewEvent->GetRecurrenceGlyphRect(), L'D', 2);
  if (pEvent->IsMeeting()) draw(pViewEvent->GetMeetingGlyphRect(), L'E', 3);
  if (pEvent->IsPrivate()) draw(pViewEvent->GetPrivateGlyphRect(), L'B', 4);
  return nWidth;
}

namespace {

// Hour marks and the minute hand (A), and the hour hand after the half
// hour (B); 0 and 12 both are twelve o'clock.
const POINT kClockA[13] = {{0, -6}, {3, -5}, {5, -3}, {6, 0},   {5, 3},   {3, 5}, {0, 6},
                           {-3, 5}, {-5, 3}, {-6, 0}, {-5, -3}, {-3, -5}, {0, -6}};
const POINT kClockB[13] = {{1, -5}, {3, -3}, {4, -1},  {5, 1},   {3, 3},   {1, 5}, {-1, 5},
                           {-3, 3}, {-5, 1}, {-5, -1}, {-3, -3}, {-1, -5}, {1, -5}};

// Takes one step off a coordinate, which makes the hour hand shorter than the mark: (5, -3)
// becomes (4, -2).
int TowardsZero(int n) { return n > 0 ? n - 1 : n < 0 ? n + 1 : 0; }

}  // namespace

// Returns the clock's width, or 0 with nothing drawn if rc is smaller than the clock. nAlign 1 is
// left and 4 right, each with a pixel of margin, and 2 is centred; other values use the top left
// corner without vertical centring.
int CXTPCalendarPaintManager::DrawClock(CDC* pDC, COleDateTime dtTime, CRect rc,
                                        COLORREF clrBackground, int nAlign) {
  const int w = m_szClock.cx, h = m_szClock.cy;
  if (!pDC || rc.right - rc.left < w || rc.bottom - rc.top < h) return 0;
  int x = rc.left, y = rc.top;
  const int yCentred = rc.top + (rc.bottom - h - rc.top) / 2 + 1;
  switch (nAlign) {
    case 1:
      x = rc.left + 1;
      y = yCentred;
      break;
    case 4:
      x = rc.right - w - 1;
      y = yCentred;
      break;
    case 2:
      x = rc.left + (rc.right - w - rc.left) / 2;
      y = yCentred;
      break;
    default:
      break;
  }
  const int cx = (2 * x + w) / 2, cy = (2 * y + h) / 2;
  // Before noon the face has the background colour and black marks, from noon on the reverse,
  // because the hands alone can't tell morning from afternoon. Hours above 12 lose 12; 0 and 12
  // stay, and the tables have an entry for both.
  int nHour = dtTime.GetHour();
  const int m5 = dtTime.GetMinute() / 5;
  const COLORREF clrFace = nHour < 12 ? clrBackground : RGB(0, 0, 0);
  const COLORREF clrMarks = nHour < 12 ? RGB(0, 0, 0) : clrBackground;
  if (nHour > 12) nHour -= 12;
  CXTPBrushDC brush(pDC->GetSafeHdc(), clrFace);
  pDC->Ellipse(x, y, x + w, y + h);
  CXTPPenDC pen(pDC->GetSafeHdc(), clrMarks);
  for (int i = 0; i <= 12; ++i) {
    pDC->SetPixel(cx + kClockA[i].x, cy + kClockA[i].y, clrMarks);
    if (i == nHour) {
      // At 14:40 the hour is 2 and m5 is 8, past the half hour, so the hour hand ends at
      // kClockB[2] = (4, -1) and the minute hand at kClockA[8] = (-5, 3). At 14:10 the hour hand
      // would end at (4, -2).
      const POINT d =
          m5 >= 6 ? kClockB[i] : POINT{TowardsZero(kClockA[i].x), TowardsZero(kClockA[i].y)};
      pDC->MoveTo(cx, cy);
      pDC->LineTo(cx + d.x, cy + d.y);
    }
    if (i == m5) {
      pDC->MoveTo(cx, cy);
      pDC->LineTo(cx + kClockA[i].x, cy + kClockA[i].y);
    }
  }
  return w;
}

// The fills lie over one another: the plain face if not selected, then today's gradient and bottom
// line, then the highlight, which hides them for a selected day. Theme 3 leaves out the highlight,
// so a selected day that is not today paints nothing. rc is not changed, though it comes by
// reference.
void CXTPCalendarPaintManager::DrawHeader(CDC* pDC, CRect& rc, BOOL bSelected, BOOL bToday,
                                          const CXTPPaintManagerColorGradient& grad,
                                          COLORREF clrLine) {
  if (!pDC) return;
  if (!bSelected) pDC->FillSolidRect(&rc, m_clr3DFace.GetColor());
  if (bToday) {
    if (grad.clrLight_.GetColor() == grad.clrDark_.GetColor())
      pDC->FillSolidRect(&rc, grad.clrDark_.GetColor());
    else
      XTPDrawHelpers()->FillGradient(pDC, &rc, grad, FALSE, nullptr);
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clrLine);
  }
  if (bSelected && m_nPaintTheme != 3) pDC->FillSolidRect(&rc, m_clrHighlight.GetColor());
}

void CXTPCalendarPaintManager::DrawHeader(CDC* pDC, CRect& rc, BOOL bSelected, BOOL bToday) {
  DrawHeader(pDC, rc, bSelected, bToday, m_grclrToday, m_clrTodayLine);
}

void CXTPCalendarPaintManager::DrawBackground(CDC* pDC, const CRect& rc) {
  m_pControlPart->DrawBackground(pDC, rc);
}

void CXTPCalendarPaintManager::DrawFrame(CDC* pDC, const CRect& rc) {
  m_pControlPart->DrawFrame(pDC, rc);
}

void CXTPCalendarPaintManager::DrawCaption(CDC* pDC, const CRect& rc, const CString& strCaption) {
  if (!pDC) return;
  pDC->FillSolidRect(&rc, m_pDayViewHeaderPart->GetBackgroundColor());
  CRect rcText(rc);
  m_pDayViewHeaderPart->DrawTextFitCenter(pDC, strCaption, &rcText);
}

void CXTPCalendarPaintManager::DrawDayViewHeader(CDC* pDC, CXTPCalendarViewDay* pViewDay,
                                                 const CRect& rcHeader, const CString& strCaption) {
  // The part takes a day of the day view; a day of another kind is passed on as null instead of
  // being cast.
  m_pDayViewHeaderPart->DrawHeader(
      pDC,
      pViewDay && pViewDay->IsKindOf(RUNTIME_CLASS(CXTPCalendarDayViewDay))
          ? static_cast<CXTPCalendarDayViewDay*>(pViewDay)
          : nullptr,
      rcHeader, strCaption);
}

int CXTPCalendarPaintManager::CalcTimeScaleCellWidth(CDC* pDC, const CString& strHour,
                                                     const CString& strMin, int nHourHeight) {
  if (!pDC) return 42;
  // 42 is both the answer without a DC and the starting value that CalcWidth receives.
  int nWidth = 42;
  m_pDayViewTimeScaleCellPart->CalcWidth(pDC, strHour, strMin, nHourHeight, &nWidth);
  return nWidth;
}

// Only day view events are drawn here; an event of another kind is passed over. The cast relies on
// the IsKindOf test.
void CXTPCalendarPaintManager::DrawEvent(CDC* pDC, CXTPCalendarViewEvent* pViewEvent) {
  if (pViewEvent && pViewEvent->IsKindOf(RUNTIME_CLASS(CXTPCalendarDayViewEvent)))
    m_pDayViewEventPart->DrawEvent(pDC, static_cast<CXTPCalendarDayViewEvent*>(pViewEvent));
}

// Left out when printing. Each rectangle goes with the mode at the same index, so the arrays and
// the count have to match. For rc (0, 0, 100, 50) the right strip covers x 100 to 105 and y 0 to
// 55, the bottom strip x 0 to 100 and y 51 to 56; they don't overlap, so no spot is shaded twice.
void CXTPCalendarPaintManager::DrawShadow(CDC* pDC, const CRect& rc) {
  if (!pDC || pDC->IsPrinting()) return;
  CXTPCalendarShadowDrawer drawer(pDC, 75.0);
  // The right edge with its two corners, then the bottom edge with the
  // bottom-left end: two strips, each copied once.
  const CRect rcRight[3] = {CRect(rc.right, rc.top + 5, rc.right + 5, rc.bottom),
                            CRect(rc.right, rc.top, rc.right + 5, rc.top + 5),
                            CRect(rc.right, rc.bottom, rc.right + 5, rc.bottom + 5)};
  const int nRightModes[3] = {0, 3, 2};
  drawer.DrawShadowRects(rcRight, nRightModes, 3);
  const CRect rcBottom[2] = {CRect(rc.left + 7, rc.bottom + 1, rc.right, rc.bottom + 6),
                             CRect(rc.left, rc.bottom + 1, rc.left + 7, rc.bottom + 6)};
  const int nBottomModes[2] = {1, 4};
  drawer.DrawShadowRects(rcBottom, nBottomModes, 2);
}
