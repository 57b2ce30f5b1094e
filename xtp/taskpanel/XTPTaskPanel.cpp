/*
 * Runs the task panel window: it holds the groups, the paint manager that draws them and the
 * helpers for images, tool tips, dropping and animation, and tells the owner window of events
 * through XTPWM_TASKPANEL_NOTIFY. Changes of theme, behaviour, layout or margins end in
 * Reposition. The hot, focused and active items are counted references, changed through
 * SetItemReference, while the pressed and dragged ones are plain pointers; OnItemRemoved clears
 * both kinds. OnPaint draws through the animation object, OnPrintClient directly through OnDraw.
 */
#include "xtp/taskpanel/XTPTaskPanel.h"

#include <ole2.h>

#include <algorithm>
#include <iterator>

#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceIds.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPWndRect.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "xtp/taskpanel/XTPTaskPanelExplorerTheme.h"
#include "xtp/taskpanel/XTPTaskPanelListViewTheme.h"
#include "xtp/taskpanel/XTPTaskPanelOffice2003Theme.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManagerPlain.h"
#include "xtp/taskpanel/XTPTaskPanelShortcutBarTheme.h"
#include "xtp/taskpanel/XTPTaskPanelToolboxTheme.h"
#include "xtp/taskpanel/XTPTaskPanelVisualStudioTheme.h"

IMPLEMENT_DYNAMIC(CXTPTaskPanel, CWnd)
IMPLEMENT_DYNAMIC(CXTPTaskPanelEx, CXTPTaskPanel)

namespace {

constexpr wchar_t kTaskPanelClassName[] = L"XTPTaskPanel";

// The scroll-bar style of each theme number.
constexpr int kTaskPanelScrollBarStyles[] = {11, 13, 1, 11, 12, 13, 1, 1, 1, 1, 12, 13, 13, 5, 1, 9, 10, 8};

// Returns a new object that the caller owns. Number 0 takes the default branch. A new theme needs
// a case here and an entry in kTaskPanelScrollBarStyles, because SetTheme takes its range of valid
// numbers from the length of that table.
CXTPTaskPanelPaintManager* CreateThemePaintManager(int nTheme) {
  switch (nTheme) {
    case 1:
      return new CXTPTaskPanelOffice2003Theme();
    case 2:
      return new CXTPTaskPanelExplorerTheme();
    case 3:
      return new CXTPTaskPanelPaintManagerPlain();
    case 4:
      return new CXTPTaskPanelOfficeXPThemePlain();
    case 5:
      return new CXTPTaskPanelOffice2003ThemePlain();
    case 6:
      return new CXTPTaskPanelExplorerThemePlain();
    case 7:
      return new CXTPTaskPanelToolboxTheme();
    case 8:
      return new CXTPTaskPanelToolboxWhidbeyTheme();
    case 9:
      return new CXTPTaskPanelListViewTheme();
    case 10:
      return new CXTPTaskPanelListViewOfficeXPTheme();
    case 11:
      return new CXTPTaskPanelListViewOffice2003Theme();
    case 12:
      return new CXTPTaskPanelShortcutBarOffice2003Theme();
    case 13:
      return new CXTPTaskPanelShortcutBarOffice2007Theme();
    case 14:
      return new CXTPTaskPanelVisualStudio2010Theme();
    case 15:
      return new CXTPTaskPanelVisualStudio2012Theme(TRUE);
    case 16:
      return new CXTPTaskPanelVisualStudio2012Theme(FALSE);
    case 17:
      return new CXTPTaskPanelOffice2013Theme();
    default:
      return new CXTPTaskPanelPaintManager();
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CXTPTaskPanel, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_VSCROLL()
  ON_WM_MOUSEMOVE()
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_WM_SYSCOLORCHANGE()
  ON_WM_SETTINGCHANGE()
  ON_WM_MOUSEWHEEL()
  ON_WM_MOUSELEAVE()
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_CAPTURECHANGED()
  ON_WM_KEYDOWN()
  ON_WM_GETDLGCODE()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_MESSAGE(WM_GETOBJECT, OnGetObject)
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

CXTPTaskPanel::CXTPTaskPanel()
    : m_rcMargins(XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT,
                  XTP_TASKPANEL_DEFAULT),
      m_ptPressed(0, 0) {
  // Without CS_DBLCLKS Windows would send no WM_LBUTTONDBLCLK, which the message map handles.
  CXTPDrawHelpers::RegisterWndClass(nullptr, kTaskPanelClassName, CS_DBLCLKS);
  m_hHandCursor = ::LoadCursorW(nullptr, IDC_HAND);
  // Falls back to the library's own hand when the system has no such cursor.
  if (m_hHandCursor == nullptr) m_hHandCursor = XTPResourceManager()->LoadCursor(XTP_IDC_HAND);
  m_pGroups = new CXTPTaskPanelGroups(this);
  m_pGroups->m_pOwner = this;
  // Makes the first paint manager, with the Explorer look. It runs before the image manager, drop
  // target, scroll buttons, tool tip context and animation are created, so nothing that SetTheme
  // calls may count on them here.
  SetTheme(2);
  ::OleInitialize(nullptr);
  m_pImageManager = new CXTPImageManager();
  // Registering a drop target needs OLE set up on the thread, hence the OleInitialize call above;
  // the destructor balances it at its end.
  m_pDropTarget = new CPanelDropTarget();
  m_pScrollButton[1] = new XTP_TASKPANEL_SCROLLBUTTON(TRUE);
  m_pScrollButton[0] = new XTP_TASKPANEL_SCROLLBUTTON(FALSE);
  m_pToolTipContext = new CXTPToolTipContext();
  m_pAnimation = new CXTPTaskPanelAnimation(this);
}

CXTPTaskPanel::~CXTPTaskPanel() {
  // The panel's own counts are given back here; one left over would keep its item alive after the
  // panel.
  SetItemReference(m_pItemHot, nullptr);
  SetItemReference(m_pItemFocused, nullptr);
  SetActiveGroup(nullptr);
  m_pGroups->Clear(FALSE);
  // A client may still hold the collection.
  m_pGroups->SetTaskPanel(nullptr);
  m_pGroups->m_pOwner = nullptr;
  // This drops only the panel's count. If someone else holds one too, the collection lives on with
  // its links to the panel already cut.
  m_pGroups->InternalRelease();
  m_pGroups = nullptr;
  if (m_pImageManager) m_pImageManager->InternalRelease();
  if (m_pToolTipContext) m_pToolTipContext->InternalRelease();
  // The image manager and tool tip context are counted and were released; the objects from here on
  // belong to the panel alone and are deleted.
  delete m_pPaintManager;
  delete m_pDropTarget;
  delete m_pScrollButton[0];
  delete m_pScrollButton[1];
  delete m_pAnimation;
  // The measuring DC exists only if GetLayoutDC had to make one.
  if (m_dcMeasure.GetSafeHdc()) m_dcMeasure.DeleteDC();
  ::OleUninitialize();
}

BOOL CXTPTaskPanel::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateEx(0, kTaskPanelClassName, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CXTPTaskPanel::PreCreateWindow(CREATESTRUCT& cs) {
  // MFC calls PreCreateWindow only when the object creates its own window, not when it is attached
  // to an existing one. The flag lets PreSubclassWindow, which runs in both cases, tell them
  // apart.
  m_bPreSubclass = FALSE;
  return CWnd::PreCreateWindow(cs);
}

void CXTPTaskPanel::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  if (m_bPreSubclass) m_pDropTarget->Register(this);
}

BOOL CXTPTaskPanel::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // The tool tip context sees the message before the scroll-bar container and the message map
  // handle it.
  if (m_pToolTipContext) m_pToolTipContext->FilterToolTipMessage(this, message, wParam, lParam);
  return CXTPScrollBarContainer<CWnd>::OnWndMsg(message, wParam, lParam, pResult);
}

CCmdTarget* CXTPTaskPanel::GetAccessible() { return this; }

// --- Themes -----------------------------------------------------------------

void CXTPTaskPanel::SetTheme(int nTheme) {
  // A number outside 0 to 17 leaves the current theme as it is.
  if (nTheme < 0 || nTheme >= static_cast<int>(std::size(kTaskPanelScrollBarStyles))) return;
  CXTPTaskPanelPaintManager* pPaintManager = CreateThemePaintManager(nTheme);
  delete m_pPaintManager;
  m_pPaintManager = pPaintManager;
  m_nTheme = nTheme;
  SetScrollBarStyle(kTaskPanelScrollBarStyles[nTheme]);
  RefreshMetrics();
  m_pPaintManager->RefreshMetrics();
  Reposition(TRUE);
}

// The panel takes ownership of the manager and deletes it later. The scroll-bar style stays that
// of the last numbered theme. Null is accepted: OnDraw then paints nothing.
void CXTPTaskPanel::SetCustomTheme(CXTPTaskPanelPaintManager* pPaintManager) {
  delete m_pPaintManager;
  m_pPaintManager = pPaintManager;
  if (m_pPaintManager) m_pPaintManager->RefreshMetrics();
  m_nTheme = XTP_TASKPANEL_THEME_CUSTOM;
  Reposition(TRUE);
}

// --- Groups and references --------------------------------------------------

CXTPTaskPanelGroup* CXTPTaskPanel::AddGroup(UINT nID) {
  auto* pGroup = new CXTPTaskPanelGroup(this);
  m_pGroups->Add(pGroup, nID);
  pGroup->SetIconIndex(-1);
  return pGroup;
}

CXTPTaskPanelGroup* CXTPTaskPanel::GetAt(int nIndex) const {
  return static_cast<CXTPTaskPanelGroup*>(m_pGroups->GetAt(nIndex));
}

int CXTPTaskPanel::GetGroupCount() const { return m_pGroups->GetCount(); }

// Puts pItem in the field pRef and moves the count with it. The new item is counted and stored
// before the old one is released, so code run by that release finds the new value in the field and
// not an item being destroyed. Setting the same item again changes no count.
void CXTPTaskPanel::SetItemReference(CXTPTaskPanelItem*& pRef, CXTPTaskPanelItem* pItem) {
  if (pRef == pItem) return;
  if (pItem) pItem->InternalAddRef();
  CXTPTaskPanelItem* pOld = pRef;
  pRef = pItem;
  if (pOld) pOld->InternalRelease();
}

void CXTPTaskPanel::SetActiveGroup(CXTPTaskPanelGroup* pGroup) {
  // A group pointer field cannot bind to the item pointer reference that SetItemReference takes,
  // so the change goes through a local.
  CXTPTaskPanelItem* pRef = m_pActiveGroup;
  SetItemReference(pRef, pGroup);
  m_pActiveGroup = static_cast<CXTPTaskPanelGroup*>(pRef);
}

BOOL CXTPTaskPanel::IsDrawFocusRect() const {
  // The focus must be on the panel itself; when a child control has it, no rectangle is drawn.
  return m_bDrawFocusRect && GetSafeHwnd() && ::GetFocus() == m_hWnd;
}

int CXTPTaskPanel::GetHotTrackStyle() const {
  // A style set explicitly wins. The default is worked out at each call, so it follows a change of
  // behaviour with nothing stored.
  if (m_nHotTrackStyle != xtpTaskPanelHighlightDefault) return m_nHotTrackStyle;
  switch (m_nBehaviour) {
    case xtpTaskPanelBehaviourList:
      return xtpTaskPanelHighlightImage;
    case xtpTaskPanelBehaviourToolbox:
      return xtpTaskPanelHighlightItem;
    default:
      return xtpTaskPanelHighlightText;
  }
}

void CXTPTaskPanel::SetBehaviour(int nBehaviour) {
  m_nBehaviour = nBehaviour;
  Reposition(TRUE);
}

void CXTPTaskPanel::SetItemLayout(int nLayout) {
  m_nItemLayout = nLayout;
  Reposition(TRUE);
}

void CXTPTaskPanel::SetMargins(long nLeft, long nTop, long nRight, long nBottom, long nGroupSpacing) {
  m_rcMargins.SetRect(nLeft, nTop, nRight, nBottom);
  m_nGroupSpacing = nGroupSpacing;
  Reposition(TRUE);
}

void CXTPTaskPanel::LockRedraw() { ++m_nLockRedraw; }

void CXTPTaskPanel::UnlockRedraw() {
  // Locks nest: after two LockRedraw calls the first unlock takes the count from 2 to 1 and does
  // nothing, and the second reaches 0 and repositions. An unlock without a lock is ignored.
  if (m_nLockRedraw > 0 && --m_nLockRedraw == 0) Reposition(TRUE);
}

// Gives the DC to measure with: m_pLayoutDC while one is set, else a memory DC made on first use
// and kept until the destructor. That one is compatible with the screen, so measuring works before
// the window exists. Callers must not delete what they get.
CDC* CXTPTaskPanel::GetLayoutDC() {
  if (m_pLayoutDC) return m_pLayoutDC;
  if (!m_dcMeasure.GetSafeHdc()) m_dcMeasure.CreateCompatibleDC(nullptr);
  return &m_dcMeasure;
}

// Returns the owner's answer, or 0 when the panel or its owner has no window. SendMessageW returns
// only after the owner has handled the message, so lParam may point to a local, as it does in
// RenameItem.
LRESULT CXTPTaskPanel::NotifyOwner(WPARAM wParam, LPARAM lParam) {
  if (!GetSafeHwnd()) return 0;
  CWnd* pOwner = GetOwner();
  if (pOwner == nullptr || !pOwner->GetSafeHwnd()) return 0;
  return ::SendMessageW(pOwner->GetSafeHwnd(), XTPWM_TASKPANEL_NOTIFY, wParam, lParam);
}

void CXTPTaskPanel::OnClick(CXTPTaskPanelItem* pItem) {
  NotifyOwner(XTP_TPN_CLICK, reinterpret_cast<LPARAM>(pItem));
}

void CXTPTaskPanel::RenameItem(CXTPTaskPanelItem* pItem, LPCTSTR lpszCaption) {
  if (pItem == nullptr) return;
  // The owner receives the address of this structure and may edit strNewCaption; the text it
  // leaves there is what gets set, unless it answers XTP_ACTION_CANCEL.
  XTP_TPNITEMRENAME rename = {pItem, CString(lpszCaption ? lpszCaption : L"")};
  if (NotifyOwner(XTP_TPN_ITEMRENAME, reinterpret_cast<LPARAM>(&rename)) == XTP_ACTION_CANCEL) return;
  pItem->SetCaption(rename.strNewCaption);
}

// Makes the panel forget an item in every field tested here. A new field that points to an item or
// group needs a line here too.
void CXTPTaskPanel::OnItemRemoved(CXTPTaskPanelItem* pItem) {
  if (pItem == nullptr) return;
  if (m_pActiveGroup == pItem) SetActiveGroup(nullptr);
  if (m_pItemHot == pItem) SetItemReference(m_pItemHot, nullptr);
  if (m_pItemFocused == pItem) SetItemReference(m_pItemFocused, nullptr);
  // Not references: cleared so that nothing points at a released item.
  if (m_pItemPressed == pItem) m_pItemPressed = nullptr;
  if (m_pItemDragging == pItem) m_pItemDragging = nullptr;
  if (m_pItemDragOver == pItem) m_pItemDragOver = nullptr;
  for (XTP_TASKPANEL_SCROLLBUTTON* pButton : m_pScrollButton) {
    if (pButton == nullptr) continue;
    // The scroll buttons hold plain pointers to groups as well.
    if (pButton->pGroupScroll == pItem) pButton->pGroupScroll = nullptr;
    if (pButton->pGroupCaption == pItem) pButton->pGroupCaption = nullptr;
  }
  // Sent last, so that an owner calling back into the panel finds none of these fields still
  // pointing at the item.
  NotifyOwner(XTP_TPN_ITEMREMOVED, reinterpret_cast<LPARAM>(pItem));
}

void CXTPTaskPanel::OnClientHeightChanged() {}

DROPEFFECT CXTPTaskPanel::CPanelDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject,
                                                       DWORD dwKeyState, CPoint point) {
  auto* pPanel = pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CXTPTaskPanel)) ? static_cast<CXTPTaskPanel*>(pWnd) : nullptr;
  return pPanel ? pPanel->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void CXTPTaskPanel::CPanelDropTarget::OnDragLeave(CWnd* pWnd) {
  auto* pPanel = pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CXTPTaskPanel)) ? static_cast<CXTPTaskPanel*>(pWnd) : nullptr;
  // Leaving is passed on as a drag over the point (-1, -1) without data, so the panel's OnDragOver
  // has to accept a null data object.
  if (pPanel) pPanel->OnDragOver(nullptr, 0, CPoint(-1, -1));
}

BOOL CXTPTaskPanel::CPanelDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject,
                                             DROPEFFECT dropEffect, CPoint point) {
  auto* pPanel = pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CXTPTaskPanel)) ? static_cast<CXTPTaskPanel*>(pWnd) : nullptr;
  return pPanel ? pPanel->OnDrop(pDataObject, dropEffect, point) : FALSE;
}

CXTPTaskPanelGroupItem* CXTPTaskPanel::FindControlItem(HWND hWnd) const {
  // Without this test a null handle would match a control item that has no window.
  if (hWnd == nullptr) return nullptr;
  for (int i = 0; i < m_pGroups->GetCount(); ++i) {
    CXTPTaskPanelGroup* pGroup = GetAt(i);
    for (int j = 0; j < pGroup->GetItems()->GetCount(); ++j) {
      CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(j);
      if (pItem->GetType() == xtpTaskItemTypeControl && pItem->m_hwndControl == hWnd) return pItem;
    }
  }
  return nullptr;
}

CXTPTaskPanelGroup* CXTPTaskPanel::GetNextVisibleGroup(int nIndex, int nDirection) const {
  return GetAt(m_pGroups->GetNextVisibleIndex(nIndex, nDirection));
}

// --- Messages ---------------------------------------------------------------

int CXTPTaskPanel::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  return 0;
}

void CXTPTaskPanel::OnDestroy() {
  // Animations and the timer are stopped while the window still exists, since KillTimer needs its
  // handle.
  m_pAnimation->RemoveAll();
  if (m_nAnimateTimer) {
    KillTimer(XTP_TASKPANEL_TIMER_ANIMATE);
    m_nAnimateTimer = 0;
  }
  CWnd::OnDestroy();
}

void CXTPTaskPanel::OnPaint() {
  CPaintDC dc(this);
  // Declared after dc so that it is destroyed first, while dc is still there to draw to.
  CXTPBufferDC dcBuffer(dc);
  m_pAnimation->OnPaint(&dcBuffer);
}

LRESULT CXTPTaskPanel::OnPrintClient(WPARAM wParam, LPARAM) {
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  if (pDC) OnDraw(pDC, CXTPClientRect(this));
  return TRUE;
}

void CXTPTaskPanel::OnDraw(CDC* pDC, CRect rcClip) {
  if (m_pPaintManager == nullptr) return;
  const int nOffset = GetScrollOffset();
  // Moves the origin up by the scroll offset, so that the paint manager can draw in unscrolled
  // layout coordinates.
  const CPoint ptOrg = pDC->OffsetViewportOrg(0, -nOffset);
  m_pPaintManager->FillTaskPanel(pDC, this);
  for (int i = 0; i < m_pGroups->GetCount(); ++i) {
    CXTPTaskPanelGroup* pGroup = GetAt(i);
    if (!pGroup->IsVisible()) continue;
    CRect rc = pGroup->m_rcGroupCurrent;
    // The clip rectangle is in client coordinates, so the group's is shifted to match. With an
    // offset of 100 and a clip from 0 to 200, a group from 250 to 400 becomes 150 to 300 and is
    // drawn; one from 20 to 80 becomes -80 to -20 and is skipped.
    rc.OffsetRect(0, -nOffset);
    CRect rcMeet;
    if (!rcMeet.IntersectRect(&rc, &rcClip)) continue;
    m_pPaintManager->DrawGroupCaption(pDC, pGroup, TRUE);
    m_pPaintManager->DrawGroupClient(pDC, pGroup);
  }
  // Drawn after the groups so that the buttons lie on top of them.
  m_pPaintManager->DrawScrollButton(pDC, m_pScrollButton[1]);
  m_pPaintManager->DrawScrollButton(pDC, m_pScrollButton[0]);
  // The DC belongs to the caller, who gets its origin back.
  pDC->SetViewportOrg(ptOrg);
}

void CXTPTaskPanel::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  Reposition(IsExplorerBehaviour());
}

void CXTPTaskPanel::OnSysColorChange() {
  if (m_pPaintManager) m_pPaintManager->RefreshMetrics();
  RefreshMetrics();
  Reposition(TRUE);
  CWnd::OnSysColorChange();
}

void CXTPTaskPanel::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CWnd::OnSettingChange(uFlags, lpszSection);
  // Only the system setting follows the Windows menu animation; any other choice is kept. If the
  // query fails, the value stays FALSE and animation is off.
  if (m_eAnimation == xtpTaskPanelAnimationSystem) {
    BOOL bMenuAnimation = FALSE;
    ::SystemParametersInfoW(SPI_GETMENUANIMATION, 0, &bMenuAnimation, 0);
    m_bAnimation = bMenuAnimation;
  }
  if (m_pPaintManager) m_pPaintManager->RefreshMetrics();
  RefreshMetrics();
  Reposition(TRUE);
}

void CXTPTaskPanel::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == XTP_TASKPANEL_TIMER_DRAGHOVER) {
    OnDragHoverTimer();
    return;
  }
  if (nIDEvent != XTP_TASKPANEL_TIMER_ANIMATE) {
    CWnd::OnTimer(nIDEvent);
    return;
  }
  const BOOL bMoved = AnimateGroups(TRUE);
  // A hidden or locked panel skips only the redraw; its groups still move on, so the animation
  // ends on time.
  if (IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, TRUE);
  --m_nAnimationStep;
  // The timer stops at the first tick that moves nothing, after that tick's redraw. Zero in
  // m_nAnimateTimer means that no timer runs, which OnDestroy relies on.
  if (!bMoved) {
    KillTimer(XTP_TASKPANEL_TIMER_ANIMATE);
    m_nAnimateTimer = 0;
  }
}
