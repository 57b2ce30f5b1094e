/*
 * Holds the button's construction, its property getters and setters and its persistence. List
 * properties travel as delimited text: setters split it and mostly keep the current value where a
 * field is empty, and getters join the same fields in the same order. A setter stores its value,
 * then calls Changed or InvalidateContent to repaint, or UpdateVisualState where only the look may
 * differ, and marks the control modified. The default and cancel roles live in maps keyed by form
 * window, so they are held in flags until the window exists. DoPropExchange copies members into
 * locals, exchanges them, and on loading feeds them back through the setters, the type before the
 * state it limits.
 */
#include "controls/button/ZELButtonCtrl.h"

#include "controls/button/ZELButtonGlobals.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/ZELFontProperties.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

using namespace zel::button;

namespace {

// Allocates a new BSTR that the caller owns. Code in this class that calls such a getter itself,
// as DoPropExchange does with GetIcon, has to free it.
BSTR ToBstr(const CString& s) { return s.AllocSysString(); }

// Fields of a list text, each trimmed.
void SplitTrimmed(CStringArgs& args, const CString& text, WCHAR chDelim) {
  args.Parse(text, chDelim);
  args.Trim();
}

// An alignment field of a layer: a letter (centre letter, far letter, else
// near) and an offset after it. An empty field keeps the format.
void ParseAlignment(const CString& field, UINT& nFormat, int& nOffset, UINT nCentre, UINT nFar,
                    WCHAR chFar) {
  // Returning here also leaves the offset alone, so an empty field changes nothing at all.
  if (field.IsEmpty()) return;
  // Both bits go first because near has no bit of its own: "L" or "T" is expressed by neither
  // being set. "c5" then sets the centre bit and takes the offset from "5"; a lone "C" resets the
  // offset to 0.
  nFormat &= ~(nCentre | nFar);
  const WCHAR ch = static_cast<WCHAR>(::towupper(field[0]));
  if (ch == L'C') nFormat |= nCentre;
  if (ch == chFar) nFormat |= nFar;
  nOffset = field.GetLength() > 1 ? ArgToInt(field.Mid(1)) : 0;
}

// Inverse of ParseAlignment. lpszLetters lists near, centre, far in that order, and centre wins if
// both bits are set. A zero offset is left out, which reads back as 0: centre with 5 gives "C5",
// centre with 0 gives "C".
CString AlignmentText(UINT nFormat, int nOffset, UINT nCentre, UINT nFar, LPCWSTR lpszLetters) {
  CString s(lpszLetters[(nFormat & nCentre) ? 1 : (nFormat & nFar) ? 2 : 0]);
  if (nOffset != 0) s.AppendFormat(L"%d", nOffset);
  return s;
}

// Horizontal: 0x1 centre, 0x2 right; vertical: 0x4 centre, 0x8 bottom.
void ParseHorz(const CString& f, UINT& nFormat, int& nOffset) {
  ParseAlignment(f, nFormat, nOffset, DT_CENTER, DT_RIGHT, L'R');
}
void ParseVert(const CString& f, UINT& nFormat, int& nOffset) {
  ParseAlignment(f, nFormat, nOffset, DT_VCENTER, DT_BOTTOM, L'B');
}
CString HorzText(UINT nFormat, int nOffset) {
  return AlignmentText(nFormat, nOffset, DT_CENTER, DT_RIGHT, L"LCR");
}
CString VertText(UINT nFormat, int nOffset) {
  return AlignmentText(nFormat, nOffset, DT_VCENTER, DT_BOTTOM, L"TCB");
}

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELButtonCtrl, "ZEL.Button.1", CLSID_ZELButton, IDS_ZELBUTTON, IDB_ZELBUTTON)

#define ZEL_CONTROL_CLASS CZELButtonCtrl
#define ZEL_CONTROL_MEMBERS "controls/button/ZELButtonMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELButtonCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

_buttonCaptionLayer::_buttonCaptionLayer() {
  // Gives the layer a usable font from the start, since SetCaptionList leaves it untouched when
  // the font field is empty.
  const LOGFONT lf = zel::DefaultControlLogFont();
  font.CreateFontIndirect(&lf);
}

CZELButtonCtrl::CZELButtonCtrl() {
  InitializeIIDs(&DIID__DZELButton, &DIID__DZELButtonEvents);
  // Current and previous state start equal, so an UpdateVisualState that also computes 1 finds
  // nothing to store and causes no repaint.
  m_stateAnimationState.m_nState = 1;
  m_stateAnimationState.m_nPrevState = 1;
  const LOGFONT lf = zel::DefaultControlLogFont();
  m_font.CreateFontIndirect(&lf);
  // Replaces the system text colour given by the member initialisers. With "None" in a slot
  // GetTextColor treats it as unset and can use the caller's fallback.
  for (CColorString& c : m_textColors) c.Parse(L"None");
  // Builds the shared engine now, at the latest with the first button, before effects are parsed
  // against it.
  GetConditionEngine();
}

CZELButtonCtrl::~CZELButtonCtrl() {
  // The layer arrays hold raw pointers that this control owns; CArray would drop the pointers
  // without deleting the objects.
  ClearCaptionLayers();
  ClearIconLayers();
  m_contextMenu.DestroyMenu();
}

CZELConditionEngine& CZELButtonCtrl::GetConditionEngine() {
  // A function-local static: built on the first call, then shared by every button in the process.
  static CZELConditionEngine engine(kConditionNames);
  return engine;
}

// Maps a slot number to its fill. Any number without a case of its own yields the normal fill, so
// a valid reference always comes back.
CColorFill& CZELButtonCtrl::Background(int nSlot) {
  switch (nSlot) {
    case kSlotHot:
      return m_bgHot;
    case kSlotPressed:
      return m_bgPressed;
    case kSlotDisabled:
      return m_bgDisabled;
    case kSlotFocused:
      return m_bgFocused;
    default:
      return m_bgNormal;
  }
}

void CZELButtonCtrl::Changed(bool bInvalidate) {
  // Invalidating only schedules a paint, so several setters can run in a row before anything is
  // drawn.
  if (bInvalidate) InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

void CZELButtonCtrl::InvalidateContent() {
  HWND hWnd = GetSafeHwnd();
  if (hWnd == nullptr || !::IsWindowVisible(hWnd)) {
    // A hidden button's cached fade frames would show the old content.
    if (!m_stateAnimation.IsFrozen()) {
      // Freezing comes before stopping, and a buffer that is already frozen is left as it is. The
      // invalidation below happens either way.
      m_stateAnimation.FreezeCurrentFrame();
      m_stateAnimation.Stop();
    }
  }
  InvalidateControl(nullptr, TRUE);
}

void CZELButtonCtrl::ClearCaptionLayers() {
  for (INT_PTR i = 0; i < m_captionLayers.GetSize(); ++i) delete m_captionLayers[i];
  m_captionLayers.RemoveAll();
}

void CZELButtonCtrl::ClearIconLayers() {
  for (INT_PTR i = 0; i < m_iconLayers.GetSize(); ++i) delete m_iconLayers[i];
  m_iconLayers.RemoveAll();
}

// --- Slots ---

BSTR CZELButtonCtrl::GetBackground() {
  CString s;
  for (int i = 0; i < 5; ++i) {
    // The field position is the slot number given to Background, so SetBackground can read this
    // text back unchanged.
    if (i > 0) s += g_chFM;
    s += Background(i).GetText();
  }
  return ToBstr(s);
}

void CZELButtonCtrl::SetBackground(LPCTSTR lpszValue) {
  CStringArgs args(lpszValue, g_chFM);
  // Fields beyond the fifth are ignored and empty ones keep their slot: two delimiters followed by
  // a text change slot 2 alone.
  for (int i = 0; i < 5 && i < args.GetCount(); ++i)
    if (!args.GetAt(i).IsEmpty()) Background(i).ParseText(args.GetAt(i));
  Changed();
}

BSTR CZELButtonCtrl::GetForecolor() {
  CString s;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) s += g_chFM;
    s += m_textColors[i].GetText();
  }
  return ToBstr(s);
}

void CZELButtonCtrl::SetForecolor(LPCTSTR lpszValue) {
  CStringArgs args(lpszValue, g_chFM);
  // Same rule as SetBackground: position selects the slot, and an empty field keeps that slot's
  // colour.
  for (int i = 0; i < 5 && i < args.GetCount(); ++i)
    if (!args.GetAt(i).IsEmpty()) m_textColors[i].Parse(args.GetAt(i));
  Changed();
}

// --- Flags and tables ---

long CZELButtonCtrl::GetBackVisible() { return m_bBackVisible ? 1 : 0; }
void CZELButtonCtrl::SetBackVisible(long nValue) {
  m_bBackVisible = nValue != 0;
  Changed();
}

BSTR CZELButtonCtrl::GetButtonType() { return ToBstr(TypeName(m_nButtonType)); }
void CZELButtonCtrl::SetButtonType(LPCTSTR lpszValue) {
  m_nButtonType = TypeFromText(lpszValue);
  // Repaints only if the new type leads to another visual state, so just the modified flag is set
  // besides.
  UpdateVisualState();
  SetModifiedFlag(TRUE);
}

// Before the window exists the button has no form: the roles wait for it.
long CZELButtonCtrl::GetCancel() {
  if (GetSafeHwnd() == nullptr) return m_bCancelOnCreate ? 1 : 0;
  return GetFormCancel(m_hWndForm) == this ? 1 : 0;
}

// The map holds one button per form, so taking the role replaces the previous holder. Giving it up
// removes the entry only when this button is the holder; otherwise another button would lose its
// role.
void CZELButtonCtrl::SetCancel(long nValue) {
  if (GetSafeHwnd() == nullptr)
    m_bCancelOnCreate = nValue != 0;
  else if (nValue != 0)
    CancelButtons().SetAt(m_hWndForm, this);
  else if (GetFormCancel(m_hWndForm) == this)
    CancelButtons().RemoveKey(m_hWndForm);
  SetModifiedFlag(TRUE);
}

long CZELButtonCtrl::GetDefault() {
  if (GetSafeHwnd() == nullptr) return m_bDefaultOnCreate ? 1 : 0;
  return GetFormDefault(m_hWndForm) == this ? 1 : 0;
}

bool CZELButtonCtrl::SetState(long nState) {
  // The upper limit depends on the button type, so callers that change both must set the type
  // first. A value out of range leaves the old state in place.
  if (nState < 0 || nState > MaxState(m_nButtonType)) return false;
  m_nState = nState;
  return true;
}

void CZELButtonCtrl::SetStateProperty(long nValue) {
  // The result is dropped on purpose of the flow here: a refused value keeps the state, and
  // UpdateVisualState then finds no change caused by it.
  SetState(nValue);
  UpdateVisualState();
  SetModifiedFlag(TRUE);
}

BSTR CZELButtonCtrl::GetStyle() { return ToBstr(StyleName(m_nStyle)); }

void CZELButtonCtrl::SetStyle(LPCTSTR lpszStyle) {
  m_nStyle = StyleFromText(lpszStyle);
  // The roles a window restores later are not ended here.
  if (!IsFocusable() && GetSafeHwnd() != nullptr) {
    SetDefault(false);
    if (GetFormCancel(m_hWndForm) == this) CancelButtons().RemoveKey(m_hWndForm);
  }
  // Derived from the style, so it has to be recomputed whenever m_nStyle changes.
  m_bPassFocusOn = IsFocusable() ? 0 : 1;
  // Records the state for the new style before Changed, which repaints even when the visual state
  // is the same.
  UpdateVisualState();
  Changed();
}

// --- Texts ---

BSTR CZELButtonCtrl::GetCaption() { return ToBstr(m_strCaption); }

void CZELButtonCtrl::SetCaption(LPCTSTR lpszCaption) {
  m_strCaption = lpszCaption;
  RemoveAccelerator(m_posAccelerator);
  const int nAmp = m_strCaption.Find(L'&');
  // An ampersand at the very end has no key to mark, and a doubled one stands for a literal
  // ampersand in DrawText; neither registers an accelerator. "&Save" finds position 0 and
  // registers 'S', upper-cased so that "&save" gives the same key.
  if (nAmp >= 0 && nAmp + 1 < m_strCaption.GetLength()) {
    const WCHAR ch = static_cast<WCHAR>(::towupper(m_strCaption[nAmp + 1]));
    if (ch != L'&')
      m_posAccelerator = AddAccelerator(ch, FALSE, FALSE, TRUE, 0, kAcceleratorCommand, this);
  }
  InvalidateContent();
  SetModifiedFlag(TRUE);
}

BSTR CZELButtonCtrl::GetStatusBarText() { return ToBstr(m_strStatusBarText); }
void CZELButtonCtrl::SetStatusBarText(LPCTSTR lpszValue) {
  // No repaint follows, as the drawing code does not show this text on the button.
  m_strStatusBarText = lpszValue;
  SetModifiedFlag(TRUE);
}

BSTR CZELButtonCtrl::GetToolTip() { return ToBstr(m_strToolTip); }

BSTR CZELButtonCtrl::GetMousePosition() {
  CString s;
  s.Format(L"%d|%d", m_ptLastMouse.x, m_ptLastMouse.y);
  return ToBstr(s);
}

long CZELButtonCtrl::GetHandle() {
  // Window handles carry only 32 significant bits, so the cast to long loses nothing. Before the
  // window exists the result is 0.
  return static_cast<long>(reinterpret_cast<LONG_PTR>(GetSafeHwnd()));
}

// --- Layers ---

BSTR CZELButtonCtrl::GetCaptionList() {
  CString s;
  for (INT_PTR i = 0; i < m_captionLayers.GetSize(); ++i) {
    // Three delimiter levels are nested: g_chFM between layers, g_chVM between the fields of a
    // layer, g_chSVM inside the font field. SetCaptionList splits by the same levels.
    _buttonCaptionLayer* p = m_captionLayers[i];
    if (i > 0) s += g_chFM;
    s += p->text;
    s += g_chVM;
    s += HorzText(p->format, p->offsetX);
    s += g_chVM;
    s += VertText(p->format, p->offsetY);
    s += g_chVM;
    s += p->font.ToString(g_chSVM);
    s += g_chVM;
    s += p->color.GetText();
  }
  return ToBstr(s);
}

void CZELButtonCtrl::SetCaptionList(LPCTSTR lpszValue) {
  // The new list replaces the old one completely; layers are never merged by position.
  ClearCaptionLayers();
  CStringArgs layers(lpszValue, g_chFM);
  for (int i = 0; i < layers.GetCount(); ++i) {
    auto* p = new _buttonCaptionLayer;
    CStringArgs f;
    SplitTrimmed(f, layers.GetAt(i), g_chVM);
    // An empty field keeps what the new layer was constructed with: the default font, the colour
    // "Black", kLayerFormat and zero offsets.
    if (!f.GetAt(0).IsEmpty()) p->text = f.GetAt(0);
    ParseHorz(f.GetAt(1), p->format, p->offsetX);
    ParseVert(f.GetAt(2), p->format, p->offsetY);
    if (!f.GetAt(3).IsEmpty()) p->font.FromString(f.GetAt(3), g_chSVM);
    if (!f.GetAt(4).IsEmpty()) p->color.Parse(f.GetAt(4));
    // From here the array owns the layer, and ClearCaptionLayers deletes it.
    m_captionLayers.Add(p);
  }
  InvalidateContent();
  SetModifiedFlag(TRUE);
}

BSTR CZELButtonCtrl::GetIconList() {
  CString s;
  for (INT_PTR i = 0; i < m_iconLayers.GetSize(); ++i) {
    _buttonIconLayer* p = m_iconLayers[i];
    if (i > 0) s += g_chFM;
    s += p->image.GetSource();
    s += g_chSVM;
    s.AppendFormat(L"%d", p->image.GetFrameCount());
    s += g_chSVM;
    s += p->image.GetTransparentColor();
    s += g_chVM;
    s += HorzText(p->format, p->offsetX);
    s += g_chVM;
    s += VertText(p->format, p->offsetY);
    // This closing delimiter leaves an empty fourth field, which SetIconList does not read.
    s += g_chVM;
  }
  return ToBstr(s);
}

void CZELButtonCtrl::SetIconList(LPCTSTR lpszValue) {
  ClearIconLayers();
  CStringArgs layers(lpszValue, g_chFM);
  for (int i = 0; i < layers.GetCount(); ++i) {
    auto* p = new _buttonIconLayer;
    CStringArgs f;
    SplitTrimmed(f, layers.GetAt(i), g_chVM);
    CStringArgs img;
    // The first field is itself a list: image source, frame count and transparent colour, split by
    // g_chSVM. An empty part leaves the new image's own setting.
    SplitTrimmed(img, f.GetAt(0), g_chSVM);
    if (!img.GetAt(0).IsEmpty()) p->image.Load(img.GetAt(0));
    if (!img.GetAt(1).IsEmpty()) p->image.SetFrameCount(ArgToInt(img.GetAt(1)));
    if (!img.GetAt(2).IsEmpty()) p->image.SetTransparentColor(img.GetAt(2));
    ParseHorz(f.GetAt(1), p->format, p->offsetX);
    ParseVert(f.GetAt(2), p->format, p->offsetY);
    m_iconLayers.Add(p);
  }
  InvalidateContent();
  SetModifiedFlag(TRUE);
}

// --- Menu ---

BSTR CZELButtonCtrl::GetContextMenu() {
  CString s;
  HMENU hMenu = m_contextMenu.GetSafeHmenu();
  const int nCount = hMenu != nullptr ? ::GetMenuItemCount(hMenu) : 0;
  for (int i = 0; i < nCount; ++i) {
    if (i > 0) s += g_chFM;
    // The buffer starts zeroed, so a separator, whose text is not fetched, adds an empty field.
    // SetContextMenu turns an empty field back into a separator. Item texts are cut at 1023
    // characters plus the terminator.
    WCHAR sz[1024] = {};
    if ((::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_SEPARATOR) == 0)
      ::GetMenuStringW(hMenu, i, sz, 1024, MF_BYPOSITION);
    s += sz;
  }
  return ToBstr(s);
}

void CZELButtonCtrl::SetContextMenu(LPCTSTR lpszValue) {
  // The old menu goes first, so an empty text, or a failed CreatePopupMenu, leaves the button
  // without a menu.
  m_contextMenu.DestroyMenu();
  const CString text = lpszValue;
  if (!text.IsEmpty() && m_contextMenu.CreatePopupMenu()) {
    CStringArgs items(text, g_chFM);
    // Only text items take an id, starting at 1; separators do not use one up. "Open", an empty
    // field and "Close" give ids 1 and 2 with a separator between them.
    UINT nId = 1;
    for (int i = 0; i < items.GetCount(); ++i) {
      if (items.GetAt(i).IsEmpty())
        m_contextMenu.AppendMenu(MF_SEPARATOR);
      else
        m_contextMenu.AppendMenu(MF_STRING, nId++, items.GetAt(i));
    }
  }
  SetModifiedFlag(TRUE);
}

// --- Font ---

BSTR CZELButtonCtrl::GetFont() { return ToBstr(m_font.ToString(g_chSVM)); }
void CZELButtonCtrl::SetFont(LPCTSTR lpszValue) {
  // DrawContent measures the caption again on each direct paint, so a repaint is all a font change
  // needs; no text size is kept. The single font properties below work the same way.
  m_font.FromString(lpszValue, g_chSVM);
  Changed();
}
long CZELButtonCtrl::GetFontBold() { return zel::FontBold(m_font); }
void CZELButtonCtrl::SetFontBold(long nValue) {
  zel::SetFontBold(m_font, nValue);
  Changed();
}
long CZELButtonCtrl::GetFontItalic() { return zel::FontItalic(m_font); }
void CZELButtonCtrl::SetFontItalic(long nValue) {
  zel::SetFontItalic(m_font, nValue);
  Changed();
}
BSTR CZELButtonCtrl::GetFontName() { return ToBstr(zel::FontName(m_font)); }
void CZELButtonCtrl::SetFontName(LPCTSTR lpszValue) {
  zel::SetFontName(m_font, lpszValue);
  Changed();
}
long CZELButtonCtrl::GetFontSize() { return zel::FontSize(m_font); }
void CZELButtonCtrl::SetFontSize(long nValue) {
  zel::SetFontSize(m_font, nValue);
  Changed();
}
long CZELButtonCtrl::GetFontUnderlined() { return zel::FontUnderlined(m_font); }
void CZELButtonCtrl::SetFontUnderlined(long nValue) {
  zel::SetFontUnderlined(m_font, nValue);
  Changed();
}

// --- Icon ---

BSTR CZELButtonCtrl::GetIcon() {
  CString s;
  s.Format(L"%s%c%d", static_cast<LPCWSTR>(m_icon.GetSource()), g_chFM, m_icon.GetFrameCount());
  return ToBstr(s);
}

void CZELButtonCtrl::SetIcon(LPCTSTR lpszValue) {
  CStringArgs args;
  SplitTrimmed(args, lpszValue, g_chFM);
  // The two fields are independent: a value with an empty source and a count changes only the
  // frame count of the current image.
  if (!args.GetAt(0).IsEmpty()) m_icon.Load(args.GetAt(0));
  if (!args.GetAt(1).IsEmpty()) m_icon.SetFrameCount(ArgToInt(args.GetAt(1)));
  InvalidateContent();
  SetModifiedFlag(TRUE);
}

BSTR CZELButtonCtrl::GetIconPath() { return ToBstr(m_icon.GetSource()); }
void CZELButtonCtrl::SetIconPath(LPCTSTR lpszValue) {
  // A null or empty path keeps the current image.
  if (lpszValue != nullptr && *lpszValue != 0) m_icon.Load(lpszValue);
  Changed();
}

BSTR CZELButtonCtrl::GetIconEffects() { return ToBstr(m_iconEffects.GetText(g_chFM)); }
void CZELButtonCtrl::SetIconEffects(LPCTSTR lpszValue) {
  // The conditions are bound to the shared engine here and evaluated in DrawIcon, which asks this
  // button's GetConditionValue for the values.
  m_iconEffects.Parse(&GetConditionEngine(), lpszValue, g_chFM);
  Changed();
}

long CZELButtonCtrl::GetIconFrameCount() { return m_icon.GetFrameCount(); }
void CZELButtonCtrl::SetIconFrameCount(long nValue) {
  m_icon.SetFrameCount(nValue);
  Changed();
}

long CZELButtonCtrl::GetIconSizeToFit() { return m_bIconSizeToFit ? 1 : 0; }
void CZELButtonCtrl::SetIconSizeToFit(long nValue) {
  m_bIconSizeToFit = nValue != 0;
  Changed();
}

BSTR CZELButtonCtrl::GetTransparentColor() { return ToBstr(m_icon.GetTransparentColor()); }
void CZELButtonCtrl::SetTransparentColor(LPCTSTR lpszValue) {
  m_icon.SetTransparentColor(lpszValue);
  Changed();
}

BSTR CZELButtonCtrl::GetIconSize() {
  CString s;
  s.Format(L"%d%c%d", m_nIconWidth, g_chFM, m_nIconHeight);
  return ToBstr(s);
}

void CZELButtonCtrl::SetIconSize(LPCTSTR lpszValue) {
  CString text = lpszValue;
  CStringArgs args(text, g_chFM);
  // Without g_chFM in the text it is read as "16x24": upper-casing gives "16X24", which splits at
  // the X into 16 and 24.
  if (args.GetCount() < 2) {
    text.MakeUpper();
    args.Parse(text, L'X');
  }
  args.Trim();
  // Negative sizes become 0, which DrawContent takes as "use the image's own size".
  m_nIconWidth = (std::max)(0, ArgToInt(args.GetAt(0)));
  m_nIconHeight = (std::max)(0, ArgToInt(args.GetAt(1)));
  Changed();
}

void CZELButtonCtrl::SetIconWidth(long nValue) {
  m_nIconWidth = nValue < 0 ? 0 : nValue;
  Changed();
}

void CZELButtonCtrl::SetIconHeight(long nValue) {
  m_nIconHeight = nValue < 0 ? 0 : nValue;
  Changed();
}

// Returns 1 when the image was taken and 0 otherwise. The failing paths neither repaint nor set
// the modified flag.
long CZELButtonCtrl::LoadRawImage(long lpData, long nSize) {
  // The host's block by address: the long is the 32-bit host's pointer.
  const auto address = static_cast<INT_PTR>(static_cast<ULONG_PTR>(static_cast<ULONG>(lpData)));
  if (address == 0 || nSize <= 0) return 0;
  if (!CZELImage::IsReadableMemory(reinterpret_cast<const void*>(address),
                                   static_cast<SIZE_T>(nSize)))
    return 0;
  if (!m_icon.LoadFromAddress(address, nSize)) return 0;
  // Has to follow the load, since the colour is detected from the new image; a colour set
  // explicitly is kept.
  if (m_icon.IsAutoTransparentColor()) m_icon.DetectTransparentColor();
  Changed();
  return 1;
}

// --- OmniProperty ---

BSTR CZELButtonCtrl::GetOmniProperty() {
  CString s;
  const auto add = [&s](const CString& v, bool bFirst = false) {
    if (!bFirst) s += g_chFM;
    s += v;
  };
  // The order of the nine fields is the format: SetOmniProperty reads them by these positions.
  add(m_icon.GetSource(), true);
  add(m_strCaption);
  add(IsControlEnabled() ? L"1" : L"0");
  add(TypeName(m_nButtonType));
  CString state;
  state.Format(L"%ld", m_nState);
  add(state);
  add(StyleName(m_nStyle));
  add(m_strStatusBarText);
  add(m_strToolTip);
  add(m_icon.GetTransparentColor());
  return ToBstr(s);
}

void CZELButtonCtrl::SetOmniProperty(LPCTSTR lpszValue) {
  const CString text = lpszValue;
  // Text without g_chFM is split at '|' instead, so either delimiter is accepted, but not a mix of
  // both.
  CStringArgs f(text, text.Find(g_chFM) >= 0 ? g_chFM : L'|');
  // Each field below is applied only if not empty, so a partial text changes just what it names.
  const auto field = [&f](int i) { return f.GetAt(i); };
  if (!field(0).IsEmpty()) m_icon.Load(field(0));
  if (!field(1).IsEmpty()) SetCaption(field(1));
  if (!field(2).IsEmpty()) SetEnabled(ArgToInt(field(2)) != 0);
  // Assigned directly, as UpdateVisualState runs once at the end. It must stay before the state,
  // whose allowed range SetState takes from this type.
  if (!field(3).IsEmpty()) m_nButtonType = TypeFromText(field(3));
  if (!field(4).IsEmpty()) SetState(ArgToInt(field(4)));
  if (!field(5).IsEmpty()) SetStyle(field(5));
  if (!field(6).IsEmpty()) m_strStatusBarText = field(6);
  if (!field(7).IsEmpty()) SetToolTip(field(7));
  if (!field(8).IsEmpty()) m_icon.SetTransparentColor(field(8));
  UpdateVisualState();
  Changed();
}

// --- Persistence ---

void CZELButtonCtrl::DoPropExchange(CPropExchange* pPX) {
  // Saving writes 3.0. On loading the default is 0, so data without a version number fails the
  // check below and the control keeps its present values.
  long nVerMajor = 3, nVerMinor = 0;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  if (pPX->IsLoading() && nVerMajor < 1) return;

  // The default font is needed as text, because the Font property is exchanged in that form.
  CString strFontDefault;
  {
    const LOGFONT lf = zel::DefaultControlLogFont();
    CZELFont def;
    def.CreateFontIndirect(&lf);
    strFontDefault = def.ToString(g_chSVM);
  }
  CString strType = TypeName(m_nButtonType);
  CString strStyle = StyleName(m_nStyle);
  // GetCancel and GetDefault answer from the waiting flags or from the form's maps, so saving
  // works with and without a window.
  long nCancel = GetCancel();
  long nDefault = GetDefault();
  CString strFont = m_font.ToString(g_chSVM);
  CString strIcon;
  {
    // GetIcon hands over a BSTR; the text is copied into strIcon before the BSTR is freed.
    BSTR b = GetIcon();
    strIcon = b;
    ::SysFreeString(b);
  }
  long nState = m_nState;
  CString strTransparent = m_icon.GetTransparentColor();
  CString strCaption = m_strCaption;
  CString strToolTip = m_strToolTip;
  long nSizeToFit = m_bIconSizeToFit ? 1 : 0;
  long nIconWidth = m_nIconWidth, nIconHeight = m_nIconHeight;

  // Most values pass through locals, so that on loading they can go through the setters below with
  // their side effects. The status text needs none and is exchanged in place.
  PX_String(pPX, L"ButtonType", strType, L"N");
  PX_Long(pPX, L"Cancel", nCancel, 0);
  PX_String(pPX, L"Caption", strCaption);
  PX_Long(pPX, L"Default", nDefault, 0);
  PX_String(pPX, L"Font", strFont, strFontDefault);
  PX_String(pPX, L"Icon", strIcon, L"");
  PX_Long(pPX, L"State", nState, 0);
  PX_String(pPX, L"StatusBarText", m_strStatusBarText, L"");
  PX_String(pPX, L"Style", strStyle, L"TB");
  PX_String(pPX, L"ToolTip", strToolTip);
  PX_String(pPX, L"TransparentColor", strTransparent, L"Auto");
  // Size-to-fit exists from version 2 and the icon size from version 3. Loading version 1 data
  // skips both groups and leaves those members alone; saving always has version 3 and writes them.
  if (nVerMajor >= 2) PX_Long(pPX, L"IconSizeToFit", nSizeToFit, 0);
  if (nVerMajor >= 3) {
    PX_Long(pPX, L"IconWidth", nIconWidth, 0);
    PX_Long(pPX, L"IconHeight", nIconHeight, 0);
  }
  // Saving ends here; the rest applies loaded values.
  if (!pPX->IsLoading()) return;

  // Set before SetState, which would otherwise check the loaded state against the old type's
  // range.
  m_nButtonType = TypeFromText(strType);
  UpdateVisualState();
  SetModifiedFlag(TRUE);
  // Only remembered here. A button loaded before its window exists keeps the two flags until then.
  m_bCancelOnCreate = nCancel != 0;
  SetCaption(strCaption);
  m_bDefaultOnCreate = nDefault != 0;
  m_font.FromString(strFont, g_chSVM);
  SetIcon(strIcon);
  SetState(nState);
  // Comes after the state, so the UpdateVisualState inside SetStyle works with the loaded type,
  // state and style together.
  SetStyle(strStyle);
  SetToolTip(strToolTip);
  m_icon.SetTransparentColor(strTransparent);
  Changed();
  if (nVerMajor >= 2) m_bIconSizeToFit = nSizeToFit != 0;
  if (nVerMajor >= 3) {
    m_nIconWidth = nIconWidth < 0 ? 0 : nIconWidth;
    m_nIconHeight = nIconHeight < 0 ? 0 : nIconHeight;
  }
  // Loaded into a control whose window exists: the roles take effect now,
  // whatever the style.
  if (GetSafeHwnd() != nullptr) {
    // Runs after SetStyle, which ends both roles for a style that cannot take focus. Passing 0
    // gives up a role held from before the load.
    SetCancel(m_bCancelOnCreate ? 1 : 0);
    SetDefault(m_bDefaultOnCreate);
  }
}
