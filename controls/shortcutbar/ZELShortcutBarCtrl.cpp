/*
 * Translates the control's property texts into settings of one child task panel, and the panel's
 * clicks back into selection changes and OnClick events. Setters look names up in small tables,
 * store the number, write it to the panel, then lay out or repaint it. Values read from storage
 * wait in the m_strPx and m_nPx members until OnCreate has made the panel and passes them through
 * the same setters; saving refreshes those members from the live state first. Groups and items are
 * numbered from 1 in texts and events, but from 0 in the panel's collections. Selection rests on
 * two modes, across groups and within a group, and both must be non-zero for it to work at all.
 */
#include "controls/shortcutbar/ZELShortcutBarCtrl.h"

#include <iterator>

#include "controls/shortcutbar/ZELShortcutBarResourceTheme.h"
#include "controls/shortcutbar/ZELShortcutBarThemeNames.h"
#include "core/graphics/ZELFont.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"
#include "xtp/taskpanel/XTPTaskPanelDefines.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

namespace {

// In these tables each row holds a number, a full name and a short form. The numbers are also
// compared as literals further down (SetAnimation tests 0 and 1, the selection code tests 0, 1 and
// 2), so renumbering a row means changing that code as well.
const ZEL_ENUM_ENTRY kShortcutBarAnimations[] = {
    {0, L"Always", L"A"}, {1, L"Never", L"N"}, {2, L"System", L"S"}};
const ZEL_ENUM_ENTRY kShortcutBarBehaviors[] = {
    {0, L"Explorer", L"E"}, {1, L"List", L"L"}, {2, L"Toolbox", L"T"}};
const ZEL_ENUM_ENTRY kShortcutBarHotTracks[] = {
    {0, L"Default", L"D"}, {1, L"Text", L"T"}, {2, L"Image", L"I"}, {3, L"Item", L"IT"}, {4, L"None", L"N"}};
const ZEL_ENUM_ENTRY kShortcutBarLayouts[] = {{0, L"Default", L"D"},
                                              {1, L"Images", L"I"},
                                              {2, L"ImagesWithText", L"IT"},
                                              {3, L"ImagesWithTextBelow", L"ITB"}};
const ZEL_ENUM_ENTRY kShortcutBarSelects[] = {{0, L"None", L"N"}, {1, L"Single", L"S"}, {2, L"Multi", L"M"}};

// N is deduced from the array, so a row added to a table is counted without a size to update.
template <size_t N>
int ShortcutBarValue(LPCTSTR lpszText, const ZEL_ENUM_ENTRY (&table)[N]) {
  return EnumNameToValue(lpszText, table, static_cast<int>(N), 0);
}
template <size_t N>
CString ShortcutBarName(int nValue, const ZEL_ENUM_ENTRY (&table)[N]) {
  return EnumValueToName(nValue, table, static_cast<int>(N), 0);
}

// The font as a font text changes it: the fields the text leaves out keep
// the font's values.
LOGFONT ShortcutBarFontWith(CFont& current, LPCTSTR lpszText) {
  LOGFONT lf = {};
  current.GetLogFont(&lf);
  CZELFont font;
  // The font starts out as the current one, and the text is applied on top. Parsing first and
  // seeding afterwards would overwrite what the text had set.
  font.CreateFontIndirect(&lf);
  font.FromString(lpszText, g_chSVM);
  font.GetLogFont(&lf);
  return lf;
}

// Writes source, frame count and transparent colour separated by g_chVM, the same field order that
// SetImageList reads.
CString ShortcutBarImageText(const CZELImage& image) {
  CString s;
  s.Format(L"%s%c%d%c%s", static_cast<LPCWSTR>(image.GetSource()), g_chVM, image.GetFrameCount(), g_chVM,
           static_cast<LPCWSTR>(image.GetTransparentColor()));
  return s;
}

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELShortcutBarCtrl, "ZEL.ShortcutBar.1", CLSID_ZELShortcutBar, IDS_ZELSHORTCUTBAR,
                      IDB_ZELSHORTCUTBAR)

#define ZEL_CONTROL_CLASS CZELShortcutBarCtrl
#define ZEL_CONTROL_MEMBERS "controls/shortcutbar/ZELShortcutBarMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELShortcutBarCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_MESSAGE(XTPWM_TASKPANEL_NOTIFY, OnTaskPanelNotify)
ON_MESSAGE(ZEL_WM_SETGROUPCOUNT, OnSetGroupCount)
ON_OLEVERB(AFX_IDS_VERB_PROPERTIES, OnProperties)
END_MESSAGE_MAP()

CZELShortcutBarCtrl::CZELShortcutBarCtrl() { InitializeIIDs(&DIID__DZELShortcutBar, &DIID__DZELShortcutBarEvents); }

// Covers a control whose window was never destroyed through OnDestroy. After OnDestroy the array
// is already empty, so this second call deletes nothing.
CZELShortcutBarCtrl::~CZELShortcutBarCtrl() { DeleteEmbeddedRecords(); }

// Setters can run before the panel has a window, so a missing handle just means there is nothing
// to repaint yet.
void CZELShortcutBarCtrl::InvalidatePanel(BOOL bErase) {
  if (m_wndTaskPanel.GetSafeHwnd()) m_wndTaskPanel.Invalidate(bErase);
}

void CZELShortcutBarCtrl::RepositionPanel() { m_wndTaskPanel.Reposition(TRUE); }

// --- Window ---

int CZELShortcutBarCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  // The panel starts with an empty rectangle; OnSize stretches it over the client area. Returning
  // -1 from here makes the creation of the control's window fail.
  if (!m_wndTaskPanel.CreateEx(0, L"XTPTaskPanel", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0),
                               this, ZEL_SHORTCUTBAR_PANEL_ID))
    return -1;
  if (m_wndTaskPanel.m_pDropTarget) m_wndTaskPanel.m_pDropTarget->Register(&m_wndTaskPanel);
  // The panel is handed the addresses of the two image members, so a strip loaded later by
  // SetImageList needs no new assignment. Both members are declared before the panel in the class
  // and are therefore destroyed after it, which keeps these pointers valid for the panel's whole
  // life.
  m_wndTaskPanel.m_pGroupIconStrip = &m_imgGroups;
  m_wndTaskPanel.m_pItemIconStrip = &m_imgItems;
  m_wndTaskPanel.m_szItemIcon = CSize(16, 16);
  m_wndTaskPanel.m_szGroupIcon = CSize(1, 1);
  m_bPaintBackground = 0;
  m_bNoFocusEvents = m_nPxAcceptFocus == 0;
  RegisterChildWindow(&m_wndTaskPanel);
  EnableToolTips(TRUE);

  // From here on the waiting values are applied. Setters for names return at once on empty text,
  // so without stored properties the member defaults stand; the border gets the same check by
  // hand. SetTheme has no such check and hands even an empty text to ShortcutBarLookFor, so a look
  // is set in either case.
  SetAcceptFocus(m_nPxAcceptFocus);
  SetAnimation(m_strPxAnimation);
  SetBehavior(m_strPxBehavior);
  if (!m_strPxBorder.IsEmpty()) SetBorder(m_strPxBorder);
  SetHotTrackStyle(m_strPxHotTrackStyle);
  SetLayout(m_strPxLayout);
  SetTheme(m_strPxTheme);
  // A bar that loaded nothing keeps the groups the host gave it before.
  if (m_bLoaded) SetGroupCount(m_nPxGroupCount);
  return 0;
}

void CZELShortcutBarCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);
  m_animBuffer.Stop();
  // A size message can arrive while the base class is still creating the window, before the panel
  // exists.
  if (m_wndTaskPanel.GetSafeHwnd()) {
    CRect rc;
    GetClientRect(&rc);
    m_wndTaskPanel.MoveWindow(&rc, TRUE);
  }
}

// Destroying a parent window also destroys its children, so the host's forms have to leave the
// panel before it goes. Each gets its recorded styles back but stays hidden: WS_VISIBLE is masked
// out, and the final SetWindowPos with SWP_FRAMECHANGED makes the window frame follow the restored
// styles.
void CZELShortcutBarCtrl::ReleaseEmbeddedForms() {
  const HWND hPanel = m_wndTaskPanel.GetSafeHwnd();
  if (hPanel == nullptr) return;
  for (INT_PTR i = 0; i < m_arrEmbedded.GetSize(); ++i) {
    const EMBEDDED_FORM_DATA* p = m_arrEmbedded[i];
    // The host may have destroyed a form or moved it to another parent since it was embedded; such
    // a window is left alone.
    if (!::IsWindow(p->hWnd) || ::GetParent(p->hWnd) != hPanel) continue;
    ::ShowWindow(p->hWnd, SW_HIDE);
    ::SetWindowLongW(p->hWnd, GWL_STYLE, p->lStyle & ~WS_VISIBLE);
    ::SetWindowLongW(p->hWnd, GWL_EXSTYLE, p->lExStyle);
    ::SetParent(p->hWnd, nullptr);
    ::SetWindowPos(p->hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
}

// The array owns its records through raw pointers. RemoveAll drops the stale pointers, which makes
// a repeated call harmless.
void CZELShortcutBarCtrl::DeleteEmbeddedRecords() {
  for (INT_PTR i = 0; i < m_arrEmbedded.GetSize(); ++i) delete m_arrEmbedded[i];
  m_arrEmbedded.RemoveAll();
}

// WM_DESTROY reaches a parent before its children are destroyed, so the panel and the forms in it
// still exist here. The release reads the records, so it has to come before their deletion.
void CZELShortcutBarCtrl::OnDestroy() {
  ReleaseEmbeddedForms();
  DeleteEmbeddedRecords();
  CZELOleBase::OnDestroy();
}

void CZELShortcutBarCtrl::OnControlGotFocus(CWnd* pOldWnd) {
  if (!m_bNoFocusEvents) CZELOleBase::OnControlGotFocus(pOldWnd);
}
void CZELShortcutBarCtrl::OnControlLostFocus(CWnd* pNewWnd) {
  if (!m_bNoFocusEvents) CZELOleBase::OnControlLostFocus(pNewWnd);
}

// Handles left click, right click and drag start; the result is 1 on every path. The catch-all
// keeps an exception from selection code or from firing the event from travelling out through the
// window procedure.
LRESULT CZELShortcutBarCtrl::OnTaskPanelNotify(WPARAM wParam, LPARAM lParam) {
  try {
    if (m_bSuppressClicks) return 1;
    // Code 6 (a group about to expand) fires nothing: the caption's click
    // follows the expansion with code 1.
    if (wParam != XTP_TPN_CLICK && wParam != XTP_TPN_RCLICK && wParam != XTP_TPN_STARTDRAG) return 1;
    // Both numbers stay 0 when the notification carries no item or an item of another type. A
    // click on a group's caption reports the group with item 0; a click on the second link of the
    // first group reports 1 and 2.
    long nGroup = 0, nItem = 0;
    if (auto* pItem = reinterpret_cast<CXTPTaskPanelItem*>(lParam)) {
      if (pItem->GetType() == xtpTaskItemTypeGroup) {
        nGroup = m_wndTaskPanel.GetGroups()->IndexOf(pItem) + 1;
      } else if (pItem->GetType() == xtpTaskItemTypeLink || pItem->GetType() == xtpTaskItemTypeText) {
        CXTPTaskPanelGroup* pGroup = pItem->GetItemGroup();
        nGroup = pGroup ? m_wndTaskPanel.GetGroups()->IndexOf(pGroup) + 1 : 0;
        nItem = pItem->GetParentItems() ? pItem->GetParentItems()->IndexOf(pItem) + 1 : 0;
        // The selection changes before OnClick fires, so a host that reads Selection in its
        // handler sees the new state. This holds for all three notification codes.
        SelectClicked(static_cast<CXTPTaskPanelGroupItem*>(pItem));
      }
    }
    // The point is where the cursor is now, not where the message was generated, converted to the
    // control's own client coordinates.
    POINT pt = {0, 0};
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    CString strPoint;
    strPoint.Format(L"%d,%d", pt.x, pt.y);
    const wchar_t* pszButton = wParam == XTP_TPN_RCLICK ? L"Right" : wParam == XTP_TPN_STARTDRAG ? L"Middle" : L"Left";
    // GetKeyState reports a held key in the high bits and a toggled key in the lowest one; the
    // mask ignores the toggle.
    const long nShift = (::GetKeyState(VK_SHIFT) & 0xFF00) ? 1 : 0;
    const long nCtrl = (::GetKeyState(VK_CONTROL) & 0xFF00) ? 1 : 0;
    FireOnClick(nGroup, nItem, strPoint, pszButton, nShift, nCtrl);
  } catch (...) {
  }
  return 1;
}

// Lets the group count be set through a window message, with the count in wParam. Exceptions stop
// here for the same reason as in OnTaskPanelNotify.
LRESULT CZELShortcutBarCtrl::OnSetGroupCount(WPARAM wParam, LPARAM) {
  try {
    SetGroupCount(static_cast<long>(wParam));
  } catch (...) {
  }
  return 0;
}

// --- Persistence ---

void CZELShortcutBarCtrl::DoPropExchange(CPropExchange* pPX) {
  // Saving writes version 2.0. Loading data without a version yields the default 0, so the method
  // returns with the waiting values untouched and m_bLoaded unset.
  long nVerMajor = 2, nVerMinor = 0;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  if (nVerMajor < 2) return;
  // Loaded values wait for the window, which applies them: saved before it,
  // they are saved as loaded.
  if (!pPX->IsLoading() && (GetSafeHwnd() != nullptr || !m_bLoaded)) {
    // Takes the values to be saved from the live state, so changes made through the setters reach
    // storage.
    m_nPxAcceptFocus = m_wndTaskPanel.m_bAcceptFocus ? 1 : 0;
    m_strPxAnimation = ShortcutBarName(m_nAnimation, kShortcutBarAnimations);
    m_strPxBehavior = ShortcutBarName(m_nBehavior, kShortcutBarBehaviors);
    m_strPxBorder = GetBorderName();
    m_nPxGroupCount = GetGroupCount();
    m_strPxHotTrackStyle = ShortcutBarName(m_nHotTrackStyle, kShortcutBarHotTracks);
    m_strPxLayout = ShortcutBarName(m_nLayout, kShortcutBarLayouts);
    m_strPxTheme = m_strTheme;
  }
  PX_Long(pPX, L"AcceptFocus", m_nPxAcceptFocus, 0);
  PX_String(pPX, L"Animation", m_strPxAnimation, L"Always");
  PX_String(pPX, L"Behavior", m_strPxBehavior, L"Explorer");
  PX_String(pPX, L"Border", m_strPxBorder, L"XP");
  PX_Long(pPX, L"GroupCount", m_nPxGroupCount, 0);
  PX_String(pPX, L"HotTrackStyle", m_strPxHotTrackStyle, L"Default");
  PX_String(pPX, L"Layout", m_strPxLayout, L"Default");
  PX_String(pPX, L"Theme", m_strPxTheme, L"WinXP");
  // A reset to defaults also runs as loading, but must not count as one: OnCreate would then apply
  // the default group count of 0 and remove the groups the host had already added.
  if (pPX->IsLoading() && dynamic_cast<CResetPropExchange*>(pPX) == nullptr) m_bLoaded = 1;
}

// --- Table-level properties ---

long CZELShortcutBarCtrl::GetAcceptFocus() { return m_wndTaskPanel.m_bAcceptFocus ? 1 : 0; }
// One value drives two switches: whether the panel accepts focus, and whether the control passes
// focus changes on to the base class.
void CZELShortcutBarCtrl::SetAcceptFocus(long nValue) {
  m_wndTaskPanel.m_bAcceptFocus = nValue != 0;
  m_bNoFocusEvents = nValue == 0;
}

BSTR CZELShortcutBarCtrl::GetAnimation() {
  return ShortcutBarName(m_nAnimation, kShortcutBarAnimations).AllocSysString();
}
void CZELShortcutBarCtrl::SetAnimation(LPCTSTR lpszValue) {
  if (IsEmptyText(lpszValue)) return;
  m_nAnimation = ShortcutBarValue(lpszValue, kShortcutBarAnimations);
  m_wndTaskPanel.m_eAnimation = m_nAnimation;
  if (m_nAnimation == 0) {
    m_wndTaskPanel.m_bAnimation = TRUE;
  } else if (m_nAnimation == 1) {
    m_wndTaskPanel.m_bAnimation = FALSE;
  } else {
    // For System the Windows menu animation setting is read once, at this moment; a later change
    // in Windows takes effect when the property is set again. If the call fails, the value stays
    // FALSE and animation is off.
    BOOL bMenuAnimation = FALSE;
    ::SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &bMenuAnimation, 0);
    m_wndTaskPanel.m_bAnimation = bMenuAnimation;
  }
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

// Setting 0 raises the panel's lock counter and setting another value lowers it, so the calls
// nest: after two zeros the first 1 takes the counter from 2 to 1, and the second reaches 0 and
// lays the panel out. LayoutLock uses the same counter. Reading gives 0 whatever the counter
// holds.
long CZELShortcutBarCtrl::GetAutoReposition() { return 0; }
void CZELShortcutBarCtrl::SetAutoReposition(long nValue) {
  if (nValue == 0) {
    ++m_wndTaskPanel.m_nLockRedraw;
  } else {
    --m_wndTaskPanel.m_nLockRedraw;
    if (m_wndTaskPanel.m_nLockRedraw == 0) RepositionPanel();
  }
}

BSTR CZELShortcutBarCtrl::GetBehavior() { return ShortcutBarName(m_nBehavior, kShortcutBarBehaviors).AllocSysString(); }
void CZELShortcutBarCtrl::SetBehavior(LPCTSTR lpszValue) {
  if (IsEmptyText(lpszValue)) return;
  m_nBehavior = ShortcutBarValue(lpszValue, kShortcutBarBehaviors);
  m_wndTaskPanel.m_nBehaviour = m_nBehavior;
  RepositionPanel();
  SetModifiedFlag(TRUE);
}

long CZELShortcutBarCtrl::GetGroupCount() { return m_wndTaskPanel.GetGroups()->GetCount(); }
void CZELShortcutBarCtrl::SetGroupCount(long nValue) {
  // A negative count is taken as 0. An unchanged count returns early, with no layout and no
  // modified flag.
  const int nCount = nValue < 0 ? 0 : static_cast<int>(nValue);
  CXTPTaskPanelGroups* pGroups = m_wndTaskPanel.GetGroups();
  if (nCount == pGroups->GetCount()) return;
  {
    // The inner block ends the lock before RepositionPanel runs, so the layout happens once, after
    // the last change.
    LayoutLock lock(m_wndTaskPanel);
    while (pGroups->GetCount() < nCount) {
      CXTPTaskPanelGroup* pGroup = m_wndTaskPanel.AddGroup(0);
      CString strCaption;
      // The count already includes the new group: growing from 2 to 4 adds "Group 3" and "Group
      // 4". Shrinking removes from the end, so the remaining groups keep their numbers.
      strCaption.Format(L"Group %d", pGroups->GetCount());
      pGroup->SetCaption(strCaption);
    }
    while (pGroups->GetCount() > nCount) pGroups->RemoveAt(pGroups->GetCount() - 1);
  }
  RepositionPanel();
  SetModifiedFlag(TRUE);
}

// Without a paint manager the result is an empty string rather than a null pointer. The setter
// then changes nothing and does not mark the control modified.
BSTR CZELShortcutBarCtrl::GetGroupFont() {
  CXTPTaskPanelPaintManager* pPaint = m_wndTaskPanel.GetPaintManager();
  return (pPaint ? CZELFont::GetString(&pPaint->m_fntCaption, g_chSVM) : CString()).AllocSysString();
}
void CZELShortcutBarCtrl::SetGroupFont(LPCTSTR lpszValue) {
  CXTPTaskPanelPaintManager* pPaint = m_wndTaskPanel.GetPaintManager();
  if (pPaint == nullptr) return;
  LOGFONT lf = ShortcutBarFontWith(pPaint->m_fntCaption, lpszValue);
  pPaint->SetCaptionFont(&lf, FALSE);
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetItemFont() {
  CXTPTaskPanelPaintManager* pPaint = m_wndTaskPanel.GetPaintManager();
  return (pPaint ? CZELFont::GetString(&pPaint->m_fntItem, g_chSVM) : CString()).AllocSysString();
}
void CZELShortcutBarCtrl::SetItemFont(LPCTSTR lpszValue) {
  CXTPTaskPanelPaintManager* pPaint = m_wndTaskPanel.GetPaintManager();
  if (pPaint == nullptr) return;
  LOGFONT lf = ShortcutBarFontWith(pPaint->m_fntItem, lpszValue);
  pPaint->m_bUseStandardItemsFont = FALSE;
  pPaint->CreateItemFonts(&lf);
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetHotTrackStyle() {
  return ShortcutBarName(m_nHotTrackStyle, kShortcutBarHotTracks).AllocSysString();
}
void CZELShortcutBarCtrl::SetHotTrackStyle(LPCTSTR lpszValue) {
  if (IsEmptyText(lpszValue)) return;
  m_nHotTrackStyle = ShortcutBarValue(lpszValue, kShortcutBarHotTracks);
  m_wndTaskPanel.m_nHotTrackStyle = m_nHotTrackStyle;
  RepositionPanel();
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetImageList() {
  CString s = ShortcutBarImageText(m_imgGroups) + g_chFM + ShortcutBarImageText(m_imgItems);
  return s.AllocSysString();
}
void CZELShortcutBarCtrl::SetImageList(LPCTSTR lpszValue) {
  // The first entry is for the group images, the second for the item images; further ones are
  // ignored. An empty entry leaves its strip as it is, so a text that begins with g_chFM changes
  // the item images alone.
  CStringArgs entries(lpszValue ? lpszValue : L"", g_chFM);
  for (int i = 0; i < 2 && i < entries.GetCount(); ++i) {
    const CString entry = entries.GetAt(i);
    if (entry.IsEmpty()) continue;
    CStringArgs fields(entry, g_chVM);
    CZELImage& image = i == 0 ? m_imgGroups : m_imgItems;
    // When loading fails, the rest of the entry is skipped and the panel keeps its icon size.
    // Otherwise the icon size is taken last, once the frame count is set.
    if (!image.Load(fields.GetAt(0))) continue;
    image.SetFrameCount(_wtoi(fields.GetAt(1)));
    const CString strColor = fields.GetAt(2);
    image.SetTransparentColor(strColor.IsEmpty() ? L"Auto" : static_cast<LPCWSTR>(strColor));
    (i == 0 ? m_wndTaskPanel.m_szGroupIcon : m_wndTaskPanel.m_szItemIcon) =
        CSize(image.GetFrameWidth(), image.GetHeight());
  }
  RepositionPanel();
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetLayout() { return ShortcutBarName(m_nLayout, kShortcutBarLayouts).AllocSysString(); }
void CZELShortcutBarCtrl::SetLayout(LPCTSTR lpszValue) {
  if (IsEmptyText(lpszValue)) return;
  m_nLayout = ShortcutBarValue(lpszValue, kShortcutBarLayouts);
  m_wndTaskPanel.m_nItemLayout = m_nLayout;
  RepositionPanel();
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

// Reading gives an empty text; writing ends in SetNotSupported.
BSTR CZELShortcutBarCtrl::GetLIST() { return CString().AllocSysString(); }
void CZELShortcutBarCtrl::SetLIST(LPCTSTR) { SetNotSupported(); }

// The fields are left, top, right and bottom margin, followed by the spacing between groups.
BSTR CZELShortcutBarCtrl::GetMargins() {
  if (m_bMarginsDefault) return CString(L"Default").AllocSysString();
  CString s;
  s.Format(L"%d%c%d%c%d%c%d%c%d", m_nMargins[0], g_chFM, m_nMargins[1], g_chFM, m_nMargins[2], g_chFM, m_nMargins[3],
           g_chFM, m_nMargins[4]);
  return s.AllocSysString();
}
void CZELShortcutBarCtrl::SetMargins(LPCTSTR lpszValue) {
  const CString text(lpszValue ? lpszValue : L"");
  if (text.CompareNoCase(L"Default") == 0) {
    // The stored numbers in m_nMargins survive a switch to Default, so a later partial text fills
    // its gaps from them.
    m_bMarginsDefault = 1;
    constexpr int kDefault = static_cast<int>(0x80000000);
    m_wndTaskPanel.m_rcMargins.SetRect(kDefault, kDefault, kDefault, kDefault);
    m_wndTaskPanel.m_nGroupSpacing = kDefault;
  } else {
    // Missing or empty fields keep their stored number: with 1, 2, 3, 4, 5 stored, a text of just
    // 9 gives 9, 2, 3, 4, 5. On a new bar the fifth number equals kDefault, so setting margins
    // alone leaves the group spacing at its default. An empty text is not Default: it applies the
    // stored numbers again.
    m_bMarginsDefault = 0;
    CStringArgs fields(text, g_chFM);
    for (int i = 0; i < 5 && i < fields.GetCount(); ++i)
      if (!fields.GetAt(i).IsEmpty()) m_nMargins[i] = _wtoi(fields.GetAt(i));
    m_wndTaskPanel.m_rcMargins.SetRect(m_nMargins[0], m_nMargins[1], m_nMargins[2], m_nMargins[3]);
    m_wndTaskPanel.m_nGroupSpacing = m_nMargins[4];
  }
  RepositionPanel();
  SetModifiedFlag(TRUE);
}

// --- Selection ---

void CZELShortcutBarCtrl::DeselectGroup(CXTPTaskPanelGroup* pGroup) {
  CXTPTaskPanelItems* pItems = pGroup->GetItems();
  for (int i = 0; i < pItems->GetCount(); ++i)
    static_cast<CXTPTaskPanelGroupItem*>(pItems->GetAt(i))->SetItemSelected(FALSE);
}

void CZELShortcutBarCtrl::SelectItemNumber(CXTPTaskPanelGroup* pGroup, int nItem) {
  CXTPTaskPanelItems* pItems = pGroup->GetItems();
  // The check also catches text that is not a number, since _wtoi turns it into 0.
  if (nItem >= 1 && nItem <= pItems->GetCount())
    static_cast<CXTPTaskPanelGroupItem*>(pItems->GetAt(nItem - 1))->SetItemSelected(TRUE);
}

void CZELShortcutBarCtrl::ApplySelectBehavior() {
  // With Multi in both modes nothing needs dropping. Otherwise the items are walked in bar order
  // and the earliest selected ones win; with both modes at None no case below sets bKeep, so the
  // whole selection is cleared.
  if (m_nSelectAcross == 2 && m_nSelectWithin == 2) return;
  CXTPTaskPanelGroups* pGroups = m_wndTaskPanel.GetGroups();
  bool bKeptInBar = false;
  for (int g = 0; g < pGroups->GetCount(); ++g) {
    auto* pGroup = static_cast<CXTPTaskPanelGroup*>(pGroups->GetAt(g));
    CXTPTaskPanelItems* pItems = pGroup->GetItems();
    bool bKeptInGroup = false;
    for (int i = 0; i < pItems->GetCount(); ++i) {
      auto* pItem = static_cast<CXTPTaskPanelGroupItem*>(pItems->GetAt(i));
      if (!pItem->IsItemSelected()) continue;
      bool bKeep = false;
      // Take 1;1, 1;3 and 2;2 as selected. Single across and Single within keeps 1;1. Single
      // across and Multi within keeps 1;1 and 1;3, because group 1 already holds a kept item, and
      // drops 2;2. Multi across and Single within keeps 1;1 and 2;2.
      if (m_nSelectAcross == 1 && m_nSelectWithin == 1) bKeep = !bKeptInBar;
      else if (m_nSelectAcross == 1 && m_nSelectWithin == 2) bKeep = !bKeptInBar || bKeptInGroup;
      else if (m_nSelectAcross == 2 && m_nSelectWithin == 1) bKeep = !bKeptInGroup;
      if (bKeep) {
        bKeptInBar = bKeptInGroup = true;
      } else {
        pItem->SetItemSelected(FALSE);
      }
    }
  }
}

void CZELShortcutBarCtrl::SelectClicked(CXTPTaskPanelGroupItem* pClicked) {
  if (m_nSelectAcross == 0 || m_nSelectWithin == 0) return;
  CXTPTaskPanelGroup* pClickedGroup = pClicked->GetItemGroup();
  CXTPTaskPanelGroups* pGroups = m_wndTaskPanel.GetGroups();
  for (int g = 0; g < pGroups->GetCount(); ++g) {
    auto* pGroup = static_cast<CXTPTaskPanelGroup*>(pGroups->GetAt(g));
    // The clicked group obeys the mode within a group, the other groups the mode across groups.
    // With Single across and Multi within, clicking 2;1 while 1;1 and 2;3 are selected clears
    // group 1, leaves 2;3 and adds 2;1.
    const bool bSame = pGroup == pClickedGroup;
    if (!(bSame ? m_nSelectWithin == 1 : m_nSelectAcross == 1)) continue;
    // The clicked item too: with W Single the inversion below reselects it.
    DeselectGroup(pGroup);
  }
  // With Multi within, the item kept its state up to here, so clicking it again deselects it. With
  // Single within it was just cleared, so it ends up selected even if it was before.
  pClicked->SetItemSelected(!pClicked->IsItemSelected());
}

BSTR CZELShortcutBarCtrl::GetSelectBehavior() {
  CString s;
  s.Format(L"%s%c%s", static_cast<LPCWSTR>(ShortcutBarName(m_nSelectAcross, kShortcutBarSelects)), g_chFM,
           static_cast<LPCWSTR>(ShortcutBarName(m_nSelectWithin, kShortcutBarSelects)));
  return s.AllocSysString();
}
void CZELShortcutBarCtrl::SetSelectBehavior(LPCTSTR lpszValue) {
  CStringArgs fields(lpszValue ? lpszValue : L"", g_chFM);
  // An empty field keeps the mode it stands for.
  if (!fields.GetAt(0).IsEmpty()) m_nSelectAcross = ShortcutBarValue(fields.GetAt(0), kShortcutBarSelects);
  if (!fields.GetAt(1).IsEmpty()) m_nSelectWithin = ShortcutBarValue(fields.GetAt(1), kShortcutBarSelects);
  // None in either mode turns both off. On a new bar, setting just the first field to Single
  // therefore has no lasting effect, because the second mode is still None.
  if (m_nSelectAcross == 0 || m_nSelectWithin == 0) m_nSelectAcross = m_nSelectWithin = 0;
  // Items selected under the former modes may be too many for the new ones.
  ApplySelectBehavior();
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

// Lists the selected items in bar order as group;item pairs, both counted from 1 and joined by
// g_chFM, so the second item of the first group reads 1;2. With selection off the text is empty.
BSTR CZELShortcutBarCtrl::GetSelection() {
  CString s;
  if (m_nSelectAcross != 0 && m_nSelectWithin != 0) {
    CXTPTaskPanelGroups* pGroups = m_wndTaskPanel.GetGroups();
    for (int g = 0; g < pGroups->GetCount(); ++g) {
      CXTPTaskPanelItems* pItems = static_cast<CXTPTaskPanelGroup*>(pGroups->GetAt(g))->GetItems();
      for (int i = 0; i < pItems->GetCount(); ++i) {
        if (!static_cast<CXTPTaskPanelGroupItem*>(pItems->GetAt(i))->IsItemSelected()) continue;
        CString entry;
        entry.Format(L"%d;%d", g + 1, i + 1);
        if (!s.IsEmpty()) s += g_chFM;
        s += entry;
      }
    }
  }
  return s.AllocSysString();
}
// Replaces the whole selection, so an empty text clears it. With selection off the call does
// nothing.
void CZELShortcutBarCtrl::SetSelection(LPCTSTR lpszValue) {
  if (m_nSelectAcross == 0 || m_nSelectWithin == 0) return;
  CXTPTaskPanelGroups* pGroups = m_wndTaskPanel.GetGroups();
  for (int g = 0; g < pGroups->GetCount(); ++g) DeselectGroup(Group(g));
  CStringArgs entries(lpszValue ? lpszValue : L"", g_chFM);
  for (int e = 0; e < entries.GetCount(); ++e) {
    CStringArgs parts(entries.GetAt(e), L';');
    const int nGroup = _wtoi(parts.GetAt(0));
    // Pairs with a group or item out of range are skipped without an error.
    if (nGroup >= 1 && nGroup <= pGroups->GetCount()) SelectItemNumber(Group(nGroup - 1), _wtoi(parts.GetAt(1)));
  }
  // The text may name more items than the modes allow. What survives depends on the order in the
  // bar, not in the text: with Single in both modes, naming 2;1 and then 1;1 leaves 1;1.
  ApplySelectBehavior();
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

// --- Theme ---

BSTR CZELShortcutBarCtrl::GetTheme() { return m_strTheme.AllocSysString(); }
void CZELShortcutBarCtrl::SetTheme(LPCTSTR lpszValue) {
  const ZEL_SHORTCUTBAR_LOOK look = ShortcutBarLookFor(lpszValue);
  // A look either brings its own resource images, which need a custom theme object and a matching
  // scroll bar style with refreshed metrics, or is one of the panel's themes chosen by number. The
  // new theme object is handed to the panel; no pointer to it is kept or deleted here.
  if (look.pfnResourceImages) {
    m_wndTaskPanel.SetCustomTheme(new CZELShortcutBarResourceTheme(look.pfnResourceImages()));
    m_wndTaskPanel.SetScrollBarStyle(5);
    m_wndTaskPanel.CXTPScrollBarContainer<CWnd>::RefreshMetrics();
  } else {
    m_wndTaskPanel.SetTheme(look.nTheme);
  }
  // The look's own name is stored, not the caller's text, so GetTheme and the saved property give
  // the name of the look in use.
  m_strTheme = look.pszName;
  // The paint manager is fetched after the theme change, so the metrics are refreshed on the one
  // now in use.
  if (CXTPTaskPanelPaintManager* pPaint = m_wndTaskPanel.GetPaintManager()) pPaint->RefreshMetrics();
  SetModifiedFlag(TRUE);
}
