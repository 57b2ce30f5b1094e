/*
 * Runs an OLE control whose own window is the Scintilla window, with the component adapter between
 * the two. Creation attaches the adapter, then plays the stored options, styles, margins and
 * markers into the component; destruction takes this apart in a fixed order. Window messages meet
 * the adapter first and then WindowProc, while the component's notifications come back reflected
 * as OCM_NOTIFY, are filtered, and are dispatched by OnNotifyReflect. Calls made through
 * SendEditor before the attach or after the detach do nothing and answer 0. The editors of the
 * process share one vocabulary, held by a plain count of windows.
 */
#include "controls/editor/ZELEditorCtrl.h"

#include <cstdlib>

#include <vsstyle.h>
#include "controls/editor/PngResource.h"
#include "controls/editor/ZELEditorVocabulary.h"

#include "core/graphics/ColorUtils.h"
#include "core/graphics/ZELTheme.h"
#include "core/helpers/ZELDelimiters.h"
#include "mfc/ole/Members.h"

// Editors whose OnCreate ran to its end. The step from 0 loads the shared vocabulary and the step
// back to 0 releases it.
int g_nEditorCount = 0;

IMPLEMENT_ZEL_CONTROL(CZELEditorCtrl, "ZEL.Editor.1", CLSID_ZELEditor, IDS_ZELEDITOR, IDB_ZELEDITOR)

#define ZEL_CONTROL_CLASS CZELEditorCtrl
#define ZEL_CONTROL_MEMBERS "controls/editor/ZELEditorMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELEditorCtrl, CZELOleBase)
ON_WM_CREATE()
ON_MESSAGE(OCM_NOTIFY, OnOcmNotify)
ON_WM_DESTROY()
ON_WM_MOVE()
ON_WM_MOUSEACTIVATE()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_TIMER()
ON_WM_CONTEXTMENU()
ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

namespace {

// Markers with images and their resources, in the order the images are kept
// (m_apMarkerImages) and defined (kDefineOrder).
struct MarkerImage {
  int nMarker;
  UINT nResource;
};
constexpr MarkerImage kMarkerImages[CZELEditorCtrl::kMarkerImageCount] = {
    {kMarkerBookmark, IDR_ZELEDITOR_BOOKMARK},   {kMarkerDebug, IDR_ZELEDITOR_DEBUG},
    {kMarkerError, IDR_ZELEDITOR_ERROR},         {kMarkerExpanded, IDR_ZELEDITOR_EXPANDED},
    {kMarkerCollapsed, IDR_ZELEDITOR_COLLAPSED}, {kMarkerUnassigned, IDR_ZELEDITOR_WARNING},
};
// Indexes into kMarkerImages, not marker numbers: 1 defines the debug marker first, then 4 the
// collapsed one, and 5 the unassigned one last. A new image needs an entry here too; a missing one
// would count as 0 and define the bookmark twice.
constexpr int kDefineOrder[CZELEditorCtrl::kMarkerImageCount] = {1, 4, 3, 2, 0, 5};
constexpr int kMarkerSize = 16;

// With '.', '$' and '@' in the set, a dotted name such as a.b is one word to the component.
constexpr char kWordChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$@.";
// Shift+Delete: key 308 (SCK_DELETE) with the Shift modifier in the high word.
constexpr uptr_t kShiftDelete = 0x10134;

}  // namespace

CZELEditorCtrl::CZELEditorCtrl() {
  InitializeIIDs(&DIID__DZELEditor, &DIID__DZELEditorEvents);
  m_dwLastMarginClickTime = static_cast<DWORD>(::GetMessageTime());
}

// OnDestroy has usually freed the images by now, which leaves nothing to free again. The menus are
// not released there, so they live until here or until the next LoadMenus.
CZELEditorCtrl::~CZELEditorCtrl() {
  FreeMarkerImages();
  FreeMenus();
}

BOOL CZELEditorCtrl::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
  cs.dwExStyle |= WS_EX_CLIENTEDGE;
  // Creating the window from the component's class makes the control's handle and the component's
  // handle the same one. Attach, the reflected notifications and the margin text request rely on
  // that.
  cs.lpszClass = L"ZelScintilla";
  return CZELOleBase::PreCreateWindow(cs);
}

// Goes through the adapter's direct function, so the message does not pass through WindowProc
// again. 0 can therefore mean a real answer or no component.
sptr_t CZELEditorCtrl::SendEditor(UINT message, uptr_t wParam, sptr_t lParam) {
  return m_component.Send(message, wParam, lParam);
}

// --- Window ---

int CZELEditorCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  // Has to come before the first SendEditor, whose settings would otherwise be lost silently. Both
  // handles are the same because this window answers the margin text requests itself.
  if (!m_component.Attach(GetSafeHwnd(), GetSafeHwnd())) return -1;
  // The component paints all of its area.
  m_bPaintBackground = 0;
  LoadMenus();

  SendEditor(SCI_SETCODEPAGE, SC_CP_UTF8);
  SendEditor(ZEL_SCI_SETSTYLEBITS, 7);
  SendEditor(SCI_SETPRIVATEDELIMITERS, g_bHighDelimiters ? 1 : 0);

  // May give null; the later steps test m_pOptions and then leave the component's own settings in
  // place.
  m_pOptions = m_optionsBlock.Open();
  FillDefaultStyleSet(m_aDefaultStyles);
  if (m_pOptions != nullptr)
    ::memcpy(m_aCurrentStyles, m_pOptions->styles, sizeof(m_aCurrentStyles));

  ApplyOptionsAtCreate();
  // The container value names no lexer, so the component asks for styling through SCN_STYLENEEDED
  // instead of doing it itself.
  SendEditor(ZEL_SCI_SETLEXER, ZEL_LEXER_CONTAINER);
  if (m_pOptions != nullptr) {
    for (int i = 0; i < ZEL_EDITOR_STYLE_COUNT; ++i) ApplyStyle(m_pOptions->styles, i);
  }
  SendEditor(SCI_STYLESETEOLFILLED, 10, 1);

  SendEditor(SCI_SETMARGINMASKN, 2, static_cast<sptr_t>(SC_MASK_FOLDERS));
  // A margin reports SCN_MARGINCLICK only when it is sensitive; without this a click there selects
  // lines instead.
  for (int nMargin = 0; nMargin < 3; ++nMargin) SendEditor(SCI_SETMARGINSENSITIVEN, nMargin, 1);
  DefineMarkers();

  SendEditor(SCI_SETWORDCHARS, 0, reinterpret_cast<sptr_t>(kWordChars));
  SendEditor(SCI_SETCARETWIDTH, 2);
  SendEditor(SCI_SETCARETPERIOD, 500);

  // The first Editor window of the process loads the shared vocabulary.
  if (g_nEditorCount == 0)
    BuildWordLists(m_pOptions != nullptr && GetAutoCompleteLevel(*m_pOptions) == 1);

  m_wndCallTip.Create(GetSafeHwnd());
  m_wndAutoList.Create(GetSafeHwnd());

  SendEditor(SCI_AUTOCSETIGNORECASE, 1);
  // List entries are joined with '|' rather than the component's default blank, so an entry may
  // contain spaces.
  SendEditor(SCI_AUTOCSETSEPARATOR, '|');
  SendEditor(SCI_SETFOLDFLAGS, 6);
  // Replaces the component's default for this key, which is cut; the selection is deleted and the
  // clipboard stays as it was.
  SendEditor(SCI_ASSIGNCMDKEY, kShiftDelete, SCI_CLEAR);

  SetBorderType(kBorderXP);
  // Counted last: a creation that failed earlier is not included, and the vocabulary test above
  // still sees 0 for the first editor.
  ++g_nEditorCount;
  return 0;
}

void CZELEditorCtrl::ApplyOptionsAtCreate() {
  if (m_pOptions == nullptr) return;
  const EDITOR_OPTIONS& o = *m_pOptions;
  // The option and the message have opposite senses: scrolling past the end means not stopping at
  // the last line.
  SendEditor(SCI_SETENDATLASTLINE, o.bScrollPastEnd ? 0 : 1);
  SendEditor(SCI_SETBUFFEREDDRAW, 0);
  ApplyCaretSelectionAndMargin(o);
  SendEditor(SCI_SETTABWIDTH, GetTabWidth(o));
  // With this and the next setting off, Tab inside the indentation inserts at the caret and
  // Backspace deletes one character, instead of moving the line by an indent step.
  SendEditor(SCI_SETTABINDENTS, 0);
  SendEditor(SCI_SETBACKSPACEUNINDENTS, 0);
  SendEditor(SCI_SETVIEWWS, o.nViewWhitespace);
  SendEditor(SCI_SETEDGEMODE, o.nEdgeMode);
  SendEditor(SCI_SETEDGECOLUMN, GetEdgeColumn(o));
  SendEditor(SCI_SETEDGECOLOUR, o.clrEdge);
}

void CZELEditorCtrl::ApplyCaretSelectionAndMargin(const EDITOR_OPTIONS& o) {
  SendEditor(SCI_SETCARETFORE, o.clrCaret);
  // The first argument says whether the colour is used at all; with 0 the component ignores the
  // colour that follows.
  SendEditor(SCI_SETSELFORE, o.bUseSelFore, o.clrSelFore);
  SendEditor(SCI_SETSELBACK, o.bUseSelBack, o.clrSelBack);
  // The adapter keeps visibility and colour apart, so this pair works in either order. When shown,
  // the line briefly takes the remembered colour and then the new one; when hidden, the colour is
  // stored for later and nothing is drawn.
  SendEditor(SCI_SETCARETLINEVISIBLE, o.bCaretLineVisible);
  SendEditor(SCI_SETCARETLINEBACK, o.clrCaretLine);
  SetLineNumbers(o.bLineNumbers);
  SendEditor(SCI_SETUSETABS, o.bUseTabs);
}

void CZELEditorCtrl::LoadMenus() {
  FreeMenus();
  // On failure the three popup wrappers stay without a handle, since FreeMenus has already
  // detached them.
  if (!m_menuContext.LoadMenu(IDR_ZELEDITOR_MENU)) return;
  // Popups are taken by position, so the order in the menu resource must stay edit, edit without
  // source, margin.
  m_menuEdit.Attach(::GetSubMenu(m_menuContext.m_hMenu, 0));
  m_menuEditNoSource.Attach(::GetSubMenu(m_menuContext.m_hMenu, 1));
  m_menuMargin.Attach(::GetSubMenu(m_menuContext.m_hMenu, 2));
}

// The popups are detached before the parent menu is destroyed, because DestroyMenu takes its
// submenus with it and a wrapper still attached would destroy its handle a second time.
void CZELEditorCtrl::FreeMenus() {
  // The popups belong to the context menu.
  m_menuEdit.Detach();
  m_menuEditNoSource.Detach();
  m_menuMargin.Detach();
  if (m_menuContext.m_hMenu != nullptr) m_menuContext.DestroyMenu();
}

// Loads the images first and defines the markers afterwards, because the two orders differ. An
// image that is missing or of the wrong size leaves a null slot, and its marker is skipped.
void CZELEditorCtrl::DefineMarkers() {
  FreeMarkerImages();
  for (int i = 0; i < kMarkerImageCount; ++i) {
    UINT w = 0, h = 0;
    BYTE* pPixels = LoadPngResource(kMarkerImages[i].nResource, nullptr, &w, &h);
    // The component reads 16 x 16 pixels whatever the image holds.
    if (pPixels != nullptr && (w != kMarkerSize || h != kMarkerSize)) {
      // Ownership of the pixels is with this code once they are loaded, so a rejected image is
      // freed here and the slot then counts as missing.
      std::free(pPixels);
      pPixels = nullptr;
    }
    m_apMarkerImages[i] = pPixels;
  }
  // Width and height must be set before the definitions, which read their pixels by the current
  // size: 16 x 16 x 4 = 1024 bytes each.
  SendEditor(SCI_RGBAIMAGESETWIDTH, kMarkerSize);
  SendEditor(SCI_RGBAIMAGESETHEIGHT, kMarkerSize);
  for (int i : kDefineOrder) {
    if (m_apMarkerImages[i] == nullptr) continue;
    SendEditor(SCI_MARKERDEFINERGBAIMAGE, kMarkerImages[i].nMarker,
               reinterpret_cast<sptr_t>(m_apMarkerImages[i]));
  }
  // This marker has no image. It colours the background of the whole line, and since colours are
  // stored as blue, green, red, 0x00FFFF is yellow.
  SendEditor(SCI_MARKERSETFORE, kMarkerMismatch, 0x000000);
  SendEditor(SCI_MARKERSETBACK, kMarkerMismatch, 0x00FFFF);
  SendEditor(SCI_MARKERDEFINE, kMarkerMismatch, SC_MARK_BACKGROUND);
}

void CZELEditorCtrl::FreeMarkerImages() {
  // Taken by reference so that the slot itself is cleared. DefineMarkers, OnDestroy and the
  // destructor may all call this in turn without freeing a buffer twice.
  for (BYTE*& p : m_apMarkerImages) {
    std::free(p);
    p = nullptr;
  }
}

void CZELEditorCtrl::OnDestroy() {
  // HasComponent has to be asked before the Detach below, or the count would never go down. With
  // two editors open, the first to close takes it from 2 to 1 and the vocabulary stays; the second
  // releases it.
  FreeMarkerImages();
  // Counted at the end of a creation that attached the component.
  if (HasComponent() && g_nEditorCount > 0 && --g_nEditorCount == 0) ReleaseVocabulary();
  // m_pOptions points to what the block opened, so it is cleared together with the close and later
  // members fall back to system colours.
  m_optionsBlock.Close();
  m_pOptions = nullptr;
  if (m_wndCallTip.GetSafeHwnd() != nullptr) m_wndCallTip.DestroyWindow();
  m_wndCallTip.m_bVisible = FALSE;
  // Nothing reaches the component after this.
  m_component.Detach();
  CZELOleBase::OnDestroy();
}

LRESULT CZELEditorCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  // The adapter answers its own additions here and they go no further. For a paint it merely
  // refreshes the record margin's texts and lets the message continue.
  if (m_component.PreWindowMessage(message, wParam, lParam, &lResult)) return lResult;
  switch (message) {
    case WM_PAINT:
      // The component paints its own window.
      return DefWindowProc(message, wParam, lParam);
    case WM_WINDOWPOSCHANGING:
      // Done once in the window's life, on its first position change, so that the frame is drawn
      // as well as the client area.
      if (!m_bFrameRedrawn) {
        m_bFrameRedrawn = 1;
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
      }
      break;
    case WM_ZEL_GETMARGINTEXT:
      // wParam is the document line and lParam the adapter's zeroed buffer of
      // ZEL_MARGIN_TEXT_BYTES. That leaves 99 bytes of text and a terminator; the adapter
      // overwrites the last byte with zero.
      WriteMarginText(static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
      break;
    // Undo, copy, cut and paste sent as window messages are carried out by the control's members
    // and end here, so the component's own handling does not run as well.
    case WM_UNDO:
      Undo();
      return 0;
    case WM_COPY:
      Copy();
      return 0;
    case WM_KEYDOWN:
      return OnKeyDownMessage(wParam, lParam);
    case WM_CHAR:
      return OnCharMessage(wParam, lParam);
    case WM_CUT:
      Cut();
      return 0;
    case WM_PASTE:
      Paste();
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KILLFOCUS:
      // Leaves the switch rather than returning: the tip goes away and the scroll or focus change
      // still takes place in the base.
      HideCallTip();
      break;
    default:
      break;
  }
  return CZELOleBase::WindowProc(message, wParam, lParam);
}

LRESULT CZELEditorCtrl::OnOcmNotify(WPARAM, LPARAM lParam) {
  const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
  // Accepts just the notifications that this window sent and its parent reflected; those of
  // another child are ignored.
  if (pHeader == nullptr || pHeader->hwndFrom != GetSafeHwnd() || !HasComponent()) return 0;
  SCNotification notification;
  // Works on a copy that the adapter may have rewritten. A completed autocompletion, for example,
  // arrives as SCN_AUTOCSELECTION with the caret position after the insertion. Text of a layout
  // step is valid until the next Filter call.
  if (!m_component.Filter(*reinterpret_cast<const SCNotification*>(lParam), &notification))
    return 0;
  return OnNotifyReflect(notification);
}

LRESULT CZELEditorCtrl::OnNotifyReflect(const SCNotification& notification) {
  // The handled codes join as the notification handling grows.
  switch (notification.nmhdr.code) {
    case SCN_STYLENEEDED:
      // Also with colouring off: the pass then gives the lines style 0.
      OnStyleNeeded(static_cast<int>(notification.position));
      break;
    case SCN_CHARADDED:
      OnCharAdded(notification.ch);
      break;
    case SCN_SAVEPOINTREACHED:
    case SCN_SAVEPOINTLEFT:
      // Leaving the save point reports 1 and reaching it reports 0. While events are frozen the
      // change is not reported later either.
      if (m_nEventSuppress == 0)
        FireModifyChanged(notification.nmhdr.code == SCN_SAVEPOINTLEFT ? 1 : 0);
      break;
    case SCN_UPDATEUI:
      OnUpdateUI();
      break;
    case SCN_MODIFIED:
      // The component also sends this code for style, fold and marker changes; those match neither
      // test and are passed over.
      if ((notification.modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) != 0) {
        if (m_bRecordMode)
          OnRecordModified(notification);
        else
          OnTextModified(notification);
      } else if ((notification.modificationType & SC_MOD_BEFOREDELETE) != 0 && m_bRecordMode) {
        // Comes before the deletion, while the text about to go can still be read.
        OnRecordBeforeDelete();
      }
      break;
    case SCN_MARGINCLICK:
      OnMarginClick(notification);
      break;
    case SCN_ZOOM:
      // A width of 0 means the margin is hidden, and zooming must not bring it back. A visible one
      // is measured again because its digits changed size.
      if (SendEditor(SCI_GETMARGINWIDTHN, 0) > 0) {
        if (m_bRecordMode) {
          SetRecordMarginWidth();
        } else {
          const int nWidth = GetLineNumberWidth();
          if (SendEditor(SCI_GETMARGINWIDTHN, 0) != nWidth)
            SendEditor(SCI_SETMARGINWIDTHN, 0, nWidth);
        }
      }
      break;
    case SCN_AUTOCSELECTION:
      OnAutoCSelection(notification);
      break;
    case SCN_AUTOCCANCELLED:
      m_strEventObjectType.Empty();
      break;
    case SCN_LAYOUTUNDO:
    case SCN_LAYOUTREDO:
      // For these two codes the adapter puts the line number of the step into position, not a byte
      // offset in the document.
      OnLayoutStep(notification, notification.nmhdr.code == SCN_LAYOUTUNDO);
      break;
    default:
      break;
  }
  return 0;
}

void CZELEditorCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  pDC->FillSolidRect(&rcBounds, ::GetSysColor(COLOR_WINDOW));
  if (!HasComponent()) return;
  // The direct call below bypasses WindowProc, where a paint would otherwise refresh these texts.
  m_component.RefreshMarginTexts();
  // Through the direct call: the window itself would draw through here again.
  HDC hdcTarget = pDC->GetSafeHdc();
  HDC hdcWindow = ::GetDC(GetSafeHwnd());
  // The component draws from the origin of the DC, so bounds that start elsewhere also need the
  // copy below, even when the devices agree.
  bool bCompatible = rcBounds.left == 0 && rcBounds.top == 0;
  for (int nCap : {TECHNOLOGY, LOGPIXELSX, LOGPIXELSY, BITSPIXEL, PLANES})
    bCompatible =
        bCompatible && ::GetDeviceCaps(hdcWindow, nCap) == ::GetDeviceCaps(hdcTarget, nCap);
  if (bCompatible) {
    ::ReleaseDC(GetSafeHwnd(), hdcWindow);
    m_component.Direct(WM_PRINTCLIENT, reinterpret_cast<uptr_t>(hdcTarget), PRF_CLIENT);
    return;
  }
  // A DC the component refuses: paint into one like the window's, then copy.
  CRect rcClient;
  GetClientRect(&rcClient);
  HDC hdcMem = ::CreateCompatibleDC(hdcWindow);
  // Made from the window's DC and not from the new memory DC, whose initial bitmap is monochrome
  // and would give a monochrome copy. The window's DC must therefore still be held here.
  HBITMAP hbm = ::CreateCompatibleBitmap(hdcWindow, rcClient.Width(), rcClient.Height());
  ::ReleaseDC(GetSafeHwnd(), hdcWindow);
  if (hdcMem != nullptr && hbm != nullptr) {
    HGDIOBJ hOld = ::SelectObject(hdcMem, hbm);
    m_component.Direct(WM_PRINTCLIENT, reinterpret_cast<uptr_t>(hdcMem), PRF_CLIENT);
    ::BitBlt(hdcTarget, rcBounds.left, rcBounds.top, rcBounds.Width(), rcBounds.Height(), hdcMem, 0,
             0, SRCCOPY);
    ::SelectObject(hdcMem, hOld);
  }
  if (hbm != nullptr) ::DeleteObject(hbm);
  if (hdcMem != nullptr) ::DeleteDC(hdcMem);
}

// --- Focus, activation and scrolling ---

void CZELEditorCtrl::OnControlGotFocus(CWnd* pOldWnd) {
  // The base fires OnGotFocus unless its no-focus-events option is set.
  CZELOleBase::OnControlGotFocus(pOldWnd);
  // Sent directly because the component's focus state decides whether it shows an active caret;
  // OnControlLostFocus clears it again.
  SendEditor(SCI_SETFOCUS, 1);
}

void CZELEditorCtrl::OnControlLostFocus(CWnd* pNewWnd) {
  CZELOleBase::OnControlLostFocus(pNewWnd);
  HideCallTip();
  SendEditor(SCI_SETFOCUS, 0);
}

void CZELEditorCtrl::HideCallTip() {
  if (m_wndCallTip.IsShown()) m_wndCallTip.Hide();
}

// Activates the form's MDI child before the click is handled. m_hWndForm is treated as the child
// and its parent as the MDI client; a form that is already active is not activated again.
int CZELEditorCtrl::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  HWND hParent = m_hWndForm != nullptr ? ::GetParent(m_hWndForm) : nullptr;
  if (hParent != nullptr) {
    auto hActive = reinterpret_cast<HWND>(::SendMessageW(hParent, WM_MDIGETACTIVE, 0, 0));
    if (hActive != m_hWndForm)
      ::SendMessageW(hParent, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWndForm), 0);
  }
  return CZELOleBase::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

void CZELEditorCtrl::OnMove(int x, int y) {
  HideCallTip();
  CZELOleBase::OnMove(x, y);
}

void CZELEditorCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  CZELOleBase::OnVScroll(nSBCode, nPos, pScrollBar);
  FireOnVScroll(static_cast<long>(SendEditor(SCI_GETFIRSTVISIBLELINE) + 1));
}

BOOL CZELEditorCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  const BOOL bResult = CZELOleBase::OnMouseWheel(nFlags, zDelta, pt);
  // With Ctrl the component zooms instead of scrolling, and a wheel turn with Shift is not
  // reported as vertical scrolling either.
  if ((nFlags & (MK_SHIFT | MK_CONTROL)) == 0)
    FireOnVScroll(static_cast<long>(SendEditor(SCI_GETFIRSTVISIBLELINE) + 1));
  return bResult;
}

// A count and not a flag: after two freezes, events stay off until the second unfreeze.
void CZELEditorCtrl::OnFreezeEvents(BOOL bFreeze) {
  if (bFreeze)
    ++m_nEventSuppress;
  else
    --m_nEventSuppress;
}

// --- Undo groups and fold markers ---

void CZELEditorCtrl::BeginUndoGroup() {
  // The component sees just the outermost group, so nested edits undo as one step.
  if (m_nUndoGroupDepth++ == 0) SendEditor(SCI_BEGINUNDOACTION);
}

void CZELEditorCtrl::EndUndoGroup() {
  // For a depth of 2 the inner end lowers it to 1 and sends nothing; the next end closes the
  // component's group. An end without a begin is ignored.
  if (m_nUndoGroupDepth > 1) {
    --m_nUndoGroupDepth;
  } else if (m_nUndoGroupDepth == 1) {
    SendEditor(SCI_ENDUNDOACTION);
    m_nUndoGroupDepth = 0;
  }
}

// The list mirrors the markers set in the component. A line already listed gets no second marker,
// since the component would stack a copy that a single delete leaves behind.
int CZELEditorCtrl::AddFoldMarker(CZELArray<int>& lines, int nMarker, int nLine) {
  const int nAt = lines.Find(nLine);
  if (nAt >= 0) return nAt;
  lines.Add(nLine);
  return static_cast<int>(SendEditor(SCI_MARKERADD, nLine, nMarker));
}

void CZELEditorCtrl::RemoveFoldMarker(CZELArray<int>& lines, int nMarker, int nLine) {
  const int nAt = lines.Find(nLine);
  if (nAt < 0) return;
  lines.RemoveAt(nAt);
  SendEditor(SCI_MARKERDELETE, nLine, nMarker);
}

int CZELEditorCtrl::AddCollapsedMarker(int nLine) {
  return AddFoldMarker(m_aCollapsedHeaders, kMarkerCollapsed, nLine);
}

int CZELEditorCtrl::AddExpandedMarker(int nLine) {
  return AddFoldMarker(m_aExpandedHeaders, kMarkerExpanded, nLine);
}

void CZELEditorCtrl::RemoveCollapsedMarker(int nLine) {
  RemoveFoldMarker(m_aCollapsedHeaders, kMarkerCollapsed, nLine);
}

void CZELEditorCtrl::RemoveExpandedMarker(int nLine) {
  RemoveFoldMarker(m_aExpandedHeaders, kMarkerExpanded, nLine);
}

void CZELEditorCtrl::RemoveFoldMarkers(int nFirstLine, int nEndLine) {
  auto clear = [&](CZELArray<int>& lines, int nMarker) {
    // Runs backwards because RemoveAt moves the later entries down, and a forward loop would skip
    // the one after each removal.
    for (INT_PTR i = lines.GetSize() - 1; i >= 0; --i) {
      const int nLine = lines[i];
      if (nLine < nFirstLine || nLine >= nEndLine) continue;
      lines.RemoveAt(i);
      SendEditor(SCI_MARKERDELETE, nLine, nMarker);
    }
  };
  clear(m_aCollapsedHeaders, kMarkerCollapsed);
  clear(m_aExpandedHeaders, kMarkerExpanded);
}

// --- Line numbers ---

int CZELEditorCtrl::GetLineNumberWidth() {
  CString strCount;
  strCount.Format(L"%d", static_cast<int>(SendEditor(SCI_GETLINECOUNT)));
  const int nDigit = static_cast<int>(
      SendEditor(SCI_TEXTWIDTH, ZEL_STYLE_LINENUMBER, reinterpret_cast<sptr_t>("9")));
  // One digit more than the line count needs, as spacing: 250 lines at 8 pixels a digit give 8 *
  // (3 + 1) = 32.
  return nDigit * (strCount.GetLength() + 1);
}

// Acts when the visibility really changes. Showing a margin that is already visible does not
// measure it again, and m_bLineNumbers stays in step with the width.
void CZELEditorCtrl::SetLineNumbers(BOOL bShow) {
  if (!HasComponent()) return;
  const sptr_t nWidth = SendEditor(SCI_GETMARGINWIDTHN, 0);
  if (nWidth == 0 && bShow) {
    SendEditor(SCI_SETMARGINWIDTHN, 0, GetLineNumberWidth());
    m_bLineNumbers = 1;
  } else if (nWidth > 0 && !bShow) {
    SendEditor(SCI_SETMARGINWIDTHN, 0, 0);
    m_bLineNumbers = 0;
  }
}

// --- Display members ---

long CZELEditorCtrl::GetColorizeEnabled() { return m_bColorize ? 1 : 0; }

void CZELEditorCtrl::SetColorizeEnabled(long nValue) {
  m_bColorize = nValue != 0 ? 1 : 0;
  // Restyles from 0 to the end of the document. The flag must be set first, because with no lexer
  // this leads back to OnStyleNeeded.
  SendEditor(SCI_COLOURISE, 0, -1);
  SetModifiedFlag();
}

long CZELEditorCtrl::GetOverwrite() { return SendEditor(SCI_GETOVERTYPE) > 0 ? 1 : 0; }

void CZELEditorCtrl::SetOverwrite(long nValue) {
  SendEditor(SCI_SETOVERTYPE, nValue != 0 ? 1 : 0);
  m_bOverwrite = nValue != 0 ? 1 : 0;
  SetModifiedFlag();
}

long CZELEditorCtrl::GetReadOnly() { return SendEditor(SCI_GETREADONLY) > 0 ? 1 : 0; }

void CZELEditorCtrl::SetReadOnly(long nValue) {
  SendEditor(SCI_SETREADONLY, nValue != 0 ? 1 : 0);
  SetModifiedFlag();
}

long CZELEditorCtrl::GetShowLineNumbers() {
  // In record mode margin 0 belongs to the record texts, so it counts as shown and the setter
  // below leaves it alone.
  if (m_bRecordMode) return 1;
  return SendEditor(SCI_GETMARGINWIDTHN, 0) > 0 ? 1 : 0;
}

void CZELEditorCtrl::SetShowLineNumbers(long nValue) {
  if (m_bRecordMode) return;
  SetLineNumbers(nValue != 0);
}

void CZELEditorCtrl::ZoomOut() { SendEditor(SCI_ZOOMOUT); }
void CZELEditorCtrl::ZoomIn() { SendEditor(SCI_ZOOMIN); }

long CZELEditorCtrl::GetEndAtLastLine() {
  return static_cast<long>(SendEditor(SCI_GETENDATLASTLINE));
}

void CZELEditorCtrl::SetEndAtLastLine(long nValue) {
  SendEditor(SCI_SETENDATLASTLINE, nValue != 0 ? 1 : 0);
}

void CZELEditorCtrl::SetSelectColors(OLE_COLOR clrSelFore, OLE_COLOR clrSelBack) {
  // The stored options decide whether a colour is used at all. Without them both flags are 0 and
  // the colours passed in have no effect.
  const BOOL bUseFore = m_pOptions != nullptr && m_pOptions->bUseSelFore;
  const BOOL bUseBack = m_pOptions != nullptr && m_pOptions->bUseSelBack;
  SendEditor(SCI_SETSELFORE, bUseFore, clrSelFore);
  SendEditor(SCI_SETSELBACK, bUseBack, clrSelBack);
}

void CZELEditorCtrl::SetEdgeColor(OLE_COLOR clrEdge) { SendEditor(SCI_SETEDGECOLOUR, clrEdge); }

void CZELEditorCtrl::SetCaretColors(OLE_COLOR clrCaret, OLE_COLOR clrCaretLine) {
  SendEditor(SCI_SETCARETFORE, clrCaret);
  // A hidden caret line stays hidden: the adapter keeps the colour until the line is made visible.
  SendEditor(SCI_SETCARETLINEBACK, clrCaretLine);
}

OLE_COLOR CZELEditorCtrl::GetSuggestedBackcolor() {
  return m_pOptions != nullptr ? m_pOptions->styles[0].clrBack : ::GetSysColor(COLOR_WINDOW);
}

OLE_COLOR CZELEditorCtrl::GetSuggestedForecolor() {
  return m_pOptions != nullptr ? m_pOptions->styles[0].clrFore : ::GetSysColor(COLOR_WINDOWTEXT);
}

OLE_COLOR CZELEditorCtrl::GetSuggestedDimmedColor() {
  if (m_pOptions == nullptr) return ::GetSysColor(COLOR_GRAYTEXT);
  // The factor 0.5 gives text and background equal weight, for a colour midway between them.
  return BlendColors(m_pOptions->styles[0].clrBack, m_pOptions->styles[0].clrFore, 0.5f);
}

OLE_COLOR CZELEditorCtrl::GetSuggestedSelectBackcolor() {
  return m_pOptions != nullptr ? m_pOptions->clrSelBack : ::GetSysColor(COLOR_HIGHLIGHT);
}

OLE_COLOR CZELEditorCtrl::GetSuggestedSelectForecolor() {
  // Returned even when bUseSelFore is off, so it can differ from what the component draws.
  return m_pOptions != nullptr ? m_pOptions->clrSelFore : ::GetSysColor(COLOR_HIGHLIGHTTEXT);
}
