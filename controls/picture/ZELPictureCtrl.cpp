/*
 * Holds the property side of a picture control: getters turn state into numbers or newly allocated
 * texts, and setters parse host values into the members that drawing and input work from. A
 * typical setter stores its value and ends in Changed, which repaints and marks the control
 * modified. The Apply helpers do the storing without that last step, so the combined property text
 * and the persistence code can run several of them in a row. Frame index, layout, zoom and scroll
 * bars depend on the image, so code that replaces the image brings them back in line afterwards.
 * Image and control part displace each other, which makes the order of those two steps decide
 * which one remains.
 */
#include "controls/picture/ZELPictureCtrl.h"

#include "controls/picture/ZELPictureLayout.h"
#include "core/helpers/StringArgs.h"
#include "server/ZELControlText.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/ZELFontProperties.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

using namespace zel::controltext;

namespace {

// One table serves both directions: EnumNameToValue for texts coming in and EnumValueToName for
// texts going out, so a property read from the control can be set again.
const ZEL_ENUM_ENTRY kLayoutNames[] = {{kPictureClip, L"Clip", L"C"},
                                       {kPictureStretch, L"Stretch", L"S"},
                                       {kPictureTile, L"Tile", L"T"},
                                       {kPictureThumbnail, L"Thumbnail", L"TH"},
                                       {kPicturePan, L"Pan", L"P"}};

const ZEL_ENUM_ENTRY kPartNames[] = {{kPartNone, L"None", L"N"},
                                     {kPartTBDoubleGripper, L"TB Double Gripper", L"TBDG"},
                                     {kPartTBSingleGripper, L"TB Single Gripper", L"TBSG"},
                                     {kPartTBDivider, L"TB Divider", L"TBD"},
                                     {kPartTBEndcap, L"TB Endcap", L"TBE"},
                                     {kPartTBMenuDivider, L"TB Menu Divider", L"TBMD"},
                                     {kPartTBXPGripper, L"TB XP Gripper", L"TBXPG"},
                                     {kPartTBXPDivider, L"TB XP Divider", L"TBXPD"},
                                     {kPartDivider, L"Divider", L"DIV"},
                                     {kPartVerticalDivider, L"Vertical Divider", L"VDIV"}};

// Taken from the array sizes, so a row added to a table is counted without further edits.
constexpr int kLayoutCount = sizeof(kLayoutNames) / sizeof(kLayoutNames[0]);
constexpr int kPartCount = sizeof(kPartNames) / sizeof(kPartNames[0]);

// AllocSysString makes a new BSTR that belongs to the caller. Code in this class that calls such a
// getter itself must free the result, as GetOmniProperty does.
BSTR ToBstr(const CString& s) { return s.AllocSysString(); }

// 12 and -3 become "12<FM>-3", a form that SplitOffsets reads back.
CString JoinPair(int nFirst, int nSecond) {
  CString s;
  s.Format(L"%d%c%d", nFirst, g_chFM, nSecond);
  return s;
}

// "first<FM>second", or the same with a blank when the text has no FM; each
// non-empty part read as a decimal integer.
void SplitOffsets(const CString& text, int& nFirst, int& nSecond) {
  // An FM anywhere decides the split, so blanks count as separators only in a text without one:
  // "12 -3" gives 12 and -3. In "<FM>7" the first part is empty, so nFirst keeps its value and
  // nSecond becomes 7.
  const WCHAR chDelim = text.Find(g_chFM) >= 0 ? g_chFM : L' ';
  CStringArgs args(text, chDelim);
  args.Trim();
  if (!args.GetAt(0).IsEmpty()) nFirst = ArgToInt(args.GetAt(0));
  if (!args.GetAt(1).IsEmpty()) nSecond = ArgToInt(args.GetAt(1));
}

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELPictureCtrl, "ZEL.Picture.1", CLSID_ZELPicture, IDS_ZELPICTURE,
                      IDB_ZELPICTURE)

#define ZEL_CONTROL_CLASS CZELPictureCtrl
#define ZEL_CONTROL_MEMBERS "controls/picture/ZELPictureMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELPictureCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDBLCLK()
ON_WM_MBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_SETCURSOR()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_TIMER()
ON_WM_DROPFILES()
END_MESSAGE_MAP()

CZELPictureCtrl::CZELPictureCtrl() {
  InitializeIIDs(&DIID__DZELPicture, &DIID__DZELPictureEvents);
  // A new control starts with 3DFace, while a load that finds no BackgroundColor entry falls back
  // to None, the default given in DoPropExchange.
  m_background.ParseText(L"3DFace");
  m_captionColor.Parse(L"None");
  // DoPropExchange builds its default font text from this same LOGFONT, so an untouched caption
  // font equals the default there.
  const LOGFONT lf = zel::DefaultControlLogFont();
  m_captionFont.CreateFontIndirect(&lf);
}

CZELPictureCtrl::~CZELPictureCtrl() = default;

void CZELPictureCtrl::Changed(bool bInvalidate) {
  // A null rectangle covers the whole control, and TRUE has the background erased as well.
  if (bInvalidate) InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

// --- Alignment, offsets, caption ---

BSTR CZELPictureCtrl::GetAlignment() {
  return ToBstr(JoinAlignment(m_nImageVertAlign, m_nImageHorzAlign));
}
// The vertical part comes first in the text, then the horizontal one. The two trailing ones are
// the centre values handed over as defaults.
void CZELPictureCtrl::SetAlignment(LPCTSTR lpszValue) {
  SplitAlignment(lpszValue, m_nImageVertAlign, m_nImageHorzAlign, 1, 1);
  Changed();
}
BSTR CZELPictureCtrl::GetCaptionAlignment() {
  return ToBstr(JoinAlignment(m_nCaptionVertAlign, m_nCaptionHorzAlign));
}
void CZELPictureCtrl::SetCaptionAlignment(LPCTSTR lpszValue) {
  SplitAlignment(lpszValue, m_nCaptionVertAlign, m_nCaptionHorzAlign, 1, 1);
  Changed();
}

namespace {
// An empty text leaves the value; else the table's value (unknown: centre).
bool SetAlignName(LPCTSTR lpszValue, int& nValue, bool bHorz) {
  const CString text = lpszValue;
  // False tells the setter that nothing changed, so it neither repaints nor marks the control
  // modified.
  if (text.IsEmpty()) return false;
  nValue = bHorz ? HorzAlignValue(text, 1) : VertAlignValue(text, 1);
  return true;
}
}  // namespace

BSTR CZELPictureCtrl::GetHorzAlign() { return ToBstr(HorzAlignName(m_nImageHorzAlign)); }
void CZELPictureCtrl::SetHorzAlign(LPCTSTR lpszValue) {
  if (SetAlignName(lpszValue, m_nImageHorzAlign, true)) Changed();
}
BSTR CZELPictureCtrl::GetVertAlign() { return ToBstr(VertAlignName(m_nImageVertAlign)); }
void CZELPictureCtrl::SetVertAlign(LPCTSTR lpszValue) {
  if (SetAlignName(lpszValue, m_nImageVertAlign, false)) Changed();
}
BSTR CZELPictureCtrl::GetCaptionHorzAlign() { return ToBstr(HorzAlignName(m_nCaptionHorzAlign)); }
void CZELPictureCtrl::SetCaptionHorzAlign(LPCTSTR lpszValue) {
  if (SetAlignName(lpszValue, m_nCaptionHorzAlign, true)) Changed();
}
BSTR CZELPictureCtrl::GetCaptionVertAlign() { return ToBstr(VertAlignName(m_nCaptionVertAlign)); }
void CZELPictureCtrl::SetCaptionVertAlign(LPCTSTR lpszValue) {
  if (SetAlignName(lpszValue, m_nCaptionVertAlign, false)) Changed();
}

long CZELPictureCtrl::GetCaptionHorzOffset() { return m_nCaptionHorzOffset; }
void CZELPictureCtrl::SetCaptionHorzOffset(long nValue) {
  m_nCaptionHorzOffset = nValue;
  Changed();
}
long CZELPictureCtrl::GetCaptionVertOffset() { return m_nCaptionVertOffset; }
void CZELPictureCtrl::SetCaptionVertOffset(long nValue) {
  m_nCaptionVertOffset = nValue;
  Changed();
}
BSTR CZELPictureCtrl::GetCaptionOffset() {
  return ToBstr(JoinPair(m_nCaptionHorzOffset, m_nCaptionVertOffset));
}
// Horizontal comes first here, the reverse of the alignment texts. A part left empty keeps its
// present offset.
void CZELPictureCtrl::SetCaptionOffset(LPCTSTR lpszValue) {
  SplitOffsets(lpszValue, m_nCaptionHorzOffset, m_nCaptionVertOffset);
  Changed();
}
long CZELPictureCtrl::GetImageHorzOffset() { return m_nImageHorzOffset; }
void CZELPictureCtrl::SetImageHorzOffset(long nValue) {
  m_nImageHorzOffset = nValue;
  Changed();
}
long CZELPictureCtrl::GetImageVertOffset() { return m_nImageVertOffset; }
void CZELPictureCtrl::SetImageVertOffset(long nValue) {
  m_nImageVertOffset = nValue;
  Changed();
}
BSTR CZELPictureCtrl::GetImageOffset() {
  return ToBstr(JoinPair(m_nImageHorzOffset, m_nImageVertOffset));
}
void CZELPictureCtrl::SetImageOffset(LPCTSTR lpszValue) {
  SplitOffsets(lpszValue, m_nImageHorzOffset, m_nImageVertOffset);
  Changed();
}

BSTR CZELPictureCtrl::GetCaption() { return ToBstr(m_strCaption); }
void CZELPictureCtrl::SetCaption(LPCTSTR lpszValue) {
  m_strCaption = lpszValue;
  Changed();
}
BSTR CZELPictureCtrl::GetCaptionColor() { return ToBstr(m_captionColor.GetText()); }
void CZELPictureCtrl::SetCaptionColor(LPCTSTR lpszValue) {
  // An empty text keeps the present colour; the word None is a value of its own and does get
  // parsed.
  if (lpszValue == nullptr || *lpszValue == 0) return;
  m_captionColor.Parse(lpszValue);
  Changed();
}

// --- Font ---

BSTR CZELPictureCtrl::GetFont() { return ToBstr(m_captionFont.ToString(g_chSVM)); }
void CZELPictureCtrl::SetFont(LPCTSTR lpszValue) {
  if (lpszValue == nullptr || *lpszValue == 0) return;
  // The separator must be the one GetFont and DoPropExchange use, or a font text read from the
  // control would not parse when set again.
  m_captionFont.FromString(lpszValue, g_chSVM);
  Changed();
}
long CZELPictureCtrl::GetFontBold() { return zel::FontBold(m_captionFont); }
void CZELPictureCtrl::SetFontBold(long nValue) {
  // The single font properties edit the one caption font in place, so a later GetFont reports them
  // too.
  zel::SetFontBold(m_captionFont, nValue);
  Changed();
}
long CZELPictureCtrl::GetFontItalic() { return zel::FontItalic(m_captionFont); }
void CZELPictureCtrl::SetFontItalic(long nValue) {
  zel::SetFontItalic(m_captionFont, nValue);
  Changed();
}
BSTR CZELPictureCtrl::GetFontName() { return ToBstr(zel::FontName(m_captionFont)); }
void CZELPictureCtrl::SetFontName(LPCTSTR lpszValue) {
  // An empty name is ignored and the font keeps its face.
  if (lpszValue == nullptr || *lpszValue == 0) return;
  zel::SetFontName(m_captionFont, lpszValue);
  Changed();
}
long CZELPictureCtrl::GetFontSize() { return zel::FontSize(m_captionFont); }
void CZELPictureCtrl::SetFontSize(long nValue) {
  zel::SetFontSize(m_captionFont, nValue);
  Changed();
}
long CZELPictureCtrl::GetFontUnderlined() { return zel::FontUnderlined(m_captionFont); }
void CZELPictureCtrl::SetFontUnderlined(long nValue) {
  zel::SetFontUnderlined(m_captionFont, nValue);
  Changed();
}

// --- Animation and frames ---

void CZELPictureCtrl::StopFrameTimer() {
  // The flag doubles as the record that a timer may be running. Call this before changing
  // m_bAnimated: once the flag is false, the timer would no longer be killed.
  if (m_bAnimated && GetSafeHwnd() != nullptr) KillTimer(kPictureFrameTimer);
}

void CZELPictureCtrl::StartFrameTimer() {
  // Without a window no timer is set and only the flag and delay are kept. Windows raises a delay
  // of 0 to its own minimum period.
  if (m_bAnimated && GetSafeHwnd() != nullptr)
    SetTimer(kPictureFrameTimer, static_cast<UINT>(m_nAnimationDelay), nullptr);
}

long CZELPictureCtrl::GetAnimated() { return m_bAnimated ? 1 : 0; }
// Stop, change, start, in that order. Going from on to off, the stop still sees the old flag and
// kills the timer, and the start then sees false and does nothing.
void CZELPictureCtrl::SetAnimated(long nValue) {
  StopFrameTimer();
  m_bAnimated = nValue != 0;
  StartFrameTimer();
  SetModifiedFlag(TRUE);
}
long CZELPictureCtrl::GetAnimationDelay() { return m_nAnimationDelay; }
// The restart puts the new period in force at once on a running animation. Negative delays count
// as 0.
void CZELPictureCtrl::SetAnimationDelay(long nValue) {
  StopFrameTimer();
  m_nAnimationDelay = nValue < 0 ? 0 : nValue;
  StartFrameTimer();
  SetModifiedFlag(TRUE);
}

// Takes the frame number as hosts see it, from 1. With 4 frames, 4 gives index 3, while 5 and 0
// are out of range and give index 0, the first frame, not the nearest one.
void CZELPictureCtrl::ApplyFrame(int nOneBased) {
  const int nIndex = nOneBased - 1;
  m_nFrame = nIndex >= 0 && nIndex < m_image.GetFrameCount() ? nIndex : 0;
}

// A frame beyond the new count moves to the last frame instead of the first: index 5 with a new
// count of 4 becomes 3.
void CZELPictureCtrl::ApplyFrameCount(int nCount) {
  m_image.SetFrameCount(nCount);
  // Against the count in force: a count the image refused is 1.
  if (m_nFrame >= m_image.GetFrameCount()) m_nFrame = m_image.GetFrameCount() - 1;
}

long CZELPictureCtrl::GetFrame() { return m_nFrame + 1; }
void CZELPictureCtrl::SetFrame(long nValue) {
  // An out-of-range number is not an error and selects the first frame.
  ApplyFrame(nValue);
  Changed();
}
long CZELPictureCtrl::GetFrameCount() { return m_image.GetFrameCount(); }
void CZELPictureCtrl::SetFrameCount(long nValue) {
  ApplyFrameCount(nValue);
  Changed();
}

void CZELPictureCtrl::GoToNextFrame() {
  // Wraps after the last frame: with 4 frames, index 3 becomes 4 and then 0. Changed is left out,
  // so stepping through frames does not mark the control modified, and just the rectangle in
  // m_rcLastImage is redrawn.
  if (++m_nFrame >= m_image.GetFrameCount()) m_nFrame = 0;
  RedrawNow(&m_rcLastImage);
}

void CZELPictureCtrl::RedrawNow(LPCRECT lpRect) {
  // RDW_UPDATENOW paints before the call returns instead of waiting for the next paint message.
  if (GetSafeHwnd() != nullptr)
    RedrawWindow(lpRect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// --- Image ---

long CZELPictureCtrl::GetHeight() { return HasImage() ? m_image.GetHeight() : 0; }
// The width of one frame, not of the whole strip of frames.
long CZELPictureCtrl::GetWidth() { return HasImage() ? m_image.GetFrameWidth() : 0; }
// Width first, then height; without an image the text is "0<FM>0".
BSTR CZELPictureCtrl::GetImageSize() { return ToBstr(JoinPair(GetWidth(), GetHeight())); }
BSTR CZELPictureCtrl::GetImage() { return ToBstr(m_image.GetSource()); }

void CZELPictureCtrl::SetImage(LPCTSTR lpszValue) {
  // The old image goes before the new text is looked at, so an empty text is the way to remove the
  // image.
  m_image.Clear();
  if (lpszValue == nullptr || *lpszValue == 0) return;
  m_image.Load(lpszValue);
  // A loaded image displaces the control part. When nothing was loaded, the part stays.
  if (HasImage()) m_nControlPart = kPartNone;
  // The new image may have fewer frames than the old one, and the index must stay below the count.
  if (m_nFrame >= m_image.GetFrameCount()) m_nFrame = 0;
  UpdateScrollBars();
  Changed();
}

// Returns 1 on success and 0 otherwise. The caller must keep nSize bytes readable at the address
// during the call. On 64-bit Windows an address of 0x80001000 arrives as a negative long, and
// going through ULONG keeps it 0x80001000 instead of 0xFFFFFFFF80001000.
long CZELPictureCtrl::LoadRawImage(long lpData, long nSize) {
  // The host passes a 32-bit address: read it without sign extension.
  const INT_PTR address = static_cast<INT_PTR>(static_cast<ULONG>(lpData));
  if (address == 0 || nSize <= 0 || !m_image.LoadFromAddress(address, nSize)) {
    // A null address or a size of 0 or less is taken as a request to remove the image; the call
    // still returns 0.
    if (address == 0 || nSize <= 0) m_image.Clear();
    return 0;
  }
  // Detection needs the new pixels, so it follows the load, and it is skipped when a fixed colour
  // was chosen.
  if (HasImage() && m_image.IsAutoTransparentColor()) m_image.DetectTransparentColor();
  if (m_nFrame >= m_image.GetFrameCount()) m_nFrame = 0;
  UpdateScrollBars();
  Changed();
  return 1;
}

BSTR CZELPictureCtrl::GetTransparentColor() { return ToBstr(m_image.GetTransparentColor()); }
void CZELPictureCtrl::SetTransparentColor(LPCTSTR lpszValue) {
  m_image.SetTransparentColor(lpszValue);
  Changed();
}

// Caption, layout, alignment and zoom stay as they are.
void CZELPictureCtrl::Clear() {
  m_nControlPart = kPartNone;
  m_image.Clear();
}

BSTR CZELPictureCtrl::GetMetaData(LPCTSTR lpszModel) {
  // The model name is first turned into the image class's own model value, and the tags come back
  // as one text separated by g_chFM.
  return ToBstr(m_image.GetMetadataTags(CZELImage::GetMetadataModel(lpszModel), g_chFM));
}
BSTR CZELPictureCtrl::GetMetaDataModels() { return ToBstr(m_image.GetMetadataModels(g_chFM)); }
BSTR CZELPictureCtrl::GetMetaDataTag(LPCTSTR lpszModel, LPCTSTR lpszKey) {
  return ToBstr(m_image.GetMetadataTag(CZELImage::GetMetadataModel(lpszModel), lpszKey, g_chFM));
}

// --- Layout, background, borders, control part ---

void CZELPictureCtrl::ApplyLayout(LPCTSTR lpszValue) {
  // An unknown name falls back to clip.
  m_nLayout = EnumNameToValue(lpszValue, kLayoutNames, kLayoutCount, kPictureClip);
  // Pan alone keeps the keyboard focus on the control.
  m_bPassFocusOn = m_nLayout != kPicturePan;
  UpdateScrollBars();
}

BSTR CZELPictureCtrl::GetLayout() {
  return ToBstr(EnumValueToName(m_nLayout, kLayoutNames, kLayoutCount, kPictureClip));
}
void CZELPictureCtrl::SetLayout(LPCTSTR lpszValue) {
  // Apply does the work and Changed follows here, so SetOmniProperty and DoPropExchange can use
  // ApplyLayout without a repaint for each field.
  ApplyLayout(lpszValue);
  Changed();
}

BSTR CZELPictureCtrl::GetBackgroundColor() { return ToBstr(m_background.GetText()); }
void CZELPictureCtrl::SetBackgroundColor(LPCTSTR lpszValue) {
  m_background.ParseText(lpszValue);
  Changed();
}

BSTR CZELPictureCtrl::GetBorderTypeText() { return ToBstr(GetBorderName()); }
void CZELPictureCtrl::SetBorderTypeText(LPCTSTR lpszValue) {
  ApplyBorder(lpszValue);
  Changed();
}

// Starts from no sides and adds the flag of each word found, by name or code and in either case:
// "Top L" gives 4 | 1 = 5. Unknown words add nothing, and an empty text leaves no sides.
void CZELPictureCtrl::ApplyBorderAlignment(LPCTSTR lpszValue) {
  m_dwBorderSides = 0;
  CStringArgs words(lpszValue, L' ');
  words.Trim();
  struct Word {
    LPCWSTR name, code;
    DWORD flags;
  };
  static const Word kWords[] = {{L"Top", L"T", kSideTop},
                                {L"Left", L"L", kSideLeft},
                                {L"Bottom", L"B", kSideBottom},
                                {L"Right", L"R", kSideRight},
                                {L"Inner_Horz", L"IH", kSideInnerHorz},
                                {L"Inner_Vert", L"IV", kSideInnerVert},
                                {L"Inner_Both", L"IB", kSideInnerHorz | kSideInnerVert}};
  for (int i = 0; i < words.GetCount(); ++i) {
    const CString word = words.GetAt(i);
    // None discards the words before it and ends the scan, so "Top None Left" gives no sides.
    if (word.CompareNoCase(L"None") == 0) {
      m_dwBorderSides = 0;
      break;
    }
    // All means the four outer sides, 1 | 2 | 4 | 8 = 15. It replaces flags already collected,
    // inner ones included, and later words are not read.
    if (word.CompareNoCase(L"All") == 0) {
      m_dwBorderSides = kSideLeft | kSideRight | kSideTop | kSideBottom;
      break;
    }
    for (const Word& w : kWords)
      if (word.CompareNoCase(w.name) == 0 || word.CompareNoCase(w.code) == 0)
        m_dwBorderSides |= w.flags;
  }
  RecalcFrame();
}

// Writes the words that ApplyBorderAlignment reads, so the text can be set again. 15 gives "All",
// but 15 | 16 = 31 is no exact match and is spelled out as "Top Left Bottom Right Inner_Horz".
BSTR CZELPictureCtrl::GetBorderAlignment() {
  const DWORD d = m_dwBorderSides;
  if (d == 0) return ToBstr(L"None");
  if (d == (kSideLeft | kSideRight | kSideTop | kSideBottom)) return ToBstr(L"All");
  CString s;
  if (d & kSideTop) s += L"Top ";
  if (d & kSideLeft) s += L"Left ";
  if (d & kSideBottom) s += L"Bottom ";
  if (d & kSideRight) s += L"Right ";
  // Both inner flags share one word, so they must be tested together before either is tested
  // alone.
  if ((d & kSideInnerHorz) && (d & kSideInnerVert))
    s += L"Inner_Both";
  else if (d & kSideInnerHorz)
    s += L"Inner_Horz ";
  else if (d & kSideInnerVert)
    s += L"Inner_Vert";
  // Most words bring a trailing blank: 5 builds "Top Left " and is returned as "Top Left".
  s.TrimRight();
  return ToBstr(s);
}
void CZELPictureCtrl::SetBorderAlignment(LPCTSTR lpszValue) {
  ApplyBorderAlignment(lpszValue);
  Changed();
}

// Selecting a real part takes over the control: the border and the image are removed. Callers that
// also set a border or an image must mind the order.
void CZELPictureCtrl::ApplyControlPart(LPCTSTR lpszValue) {
  if (lpszValue == nullptr || *lpszValue == 0) return;
  m_nControlPart = EnumNameToValue(lpszValue, kPartNames, kPartCount, kPartNone);
  // None just ends the part, leaving border and image alone. Saved texts with the part None rely
  // on this.
  if (m_nControlPart == kPartNone) return;
  // Before the window exists there are no styles to strip, and the border type below is set in
  // either case.
  if (GetSafeHwnd() != nullptr) {
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  }
  CZELOleBase::SetBorderType(kBorderNone);
  RecalcFrame();
  // The counterpart of the reset in SetImage: a part and an image are not kept together.
  m_image.Clear();
}

BSTR CZELPictureCtrl::GetControlPart() {
  return ToBstr(EnumValueToName(m_nControlPart, kPartNames, kPartCount, kPartNone));
}
void CZELPictureCtrl::SetControlPart(LPCTSTR lpszValue) {
  // Tested here as well as in ApplyControlPart, so an empty text does not reach Changed.
  if (lpszValue == nullptr || *lpszValue == 0) return;
  ApplyControlPart(lpszValue);
  Changed();
}

// --- Other properties ---

long CZELPictureCtrl::GetAutoLoadDropFile() { return m_bAutoLoadDropFile ? 1 : 0; }
// DoPropExchange does not store this flag, so there is nothing to mark as modified.
void CZELPictureCtrl::SetAutoLoadDropFile(long nValue) { m_bAutoLoadDropFile = nValue != 0; }

long CZELPictureCtrl::GetResizeUsingGDIPlus() { return m_bResizeUsingGdiPlus ? 1 : 0; }
void CZELPictureCtrl::SetResizeUsingGDIPlus(long nValue) {
  m_bResizeUsingGdiPlus = nValue != 0;
  Changed();
}

BSTR CZELPictureCtrl::GetMousePosition() {
  CString s;
  // The separator is a fixed bar, unlike the g_chFM used by the other pairs.
  s.Format(L"%d|%d", m_ptLastMouse.x, m_ptLastMouse.y);
  return ToBstr(s);
}

BSTR CZELPictureCtrl::GetScrollPosText() {
  // Scroll positions live in the window, so both read as 0 until it exists.
  const bool bWnd = GetSafeHwnd() != nullptr;
  return ToBstr(JoinPair(bWnd ? GetScrollPos(SB_HORZ) : 0, bWnd ? GetScrollPos(SB_VERT) : 0));
}
void CZELPictureCtrl::SetScrollPosText(LPCTSTR lpszValue) {
  const CString text = lpszValue;
  // Takes effect in the pan layout with a window; otherwise the text is dropped, not kept for
  // later.
  if (text.IsEmpty() || m_nLayout != kPicturePan || GetSafeHwnd() == nullptr) return;
  CStringArgs args(text, g_chFM);
  args.Trim();
  const DWORD dwStyle = GetStyle();
  // Each part is used when it is given and its scroll bar is present: "120<FM>" moves the
  // horizontal position to 120 and leaves the vertical one.
  if (!args.GetAt(0).IsEmpty() && (dwStyle & WS_HSCROLL))
    SetScrollPos(SB_HORZ, ArgToInt(args.GetAt(0)), TRUE);
  if (!args.GetAt(1).IsEmpty() && (dwStyle & WS_VSCROLL))
    SetScrollPos(SB_VERT, ArgToInt(args.GetAt(1)), TRUE);
  // SetScrollPos moves just the bar, so the image needs this repaint to follow.
  Changed();
}

double CZELPictureCtrl::GetZoom() { return m_dZoom; }
void CZELPictureCtrl::SetZoom(double dValue) {
  // Negative values become 0, and 0 is stored as it is. EffectiveZoom gives it a usable value.
  m_dZoom = dValue < 0 ? 0.0 : dValue;
  // The zoomed size decides how far the image can scroll.
  UpdateScrollBars();
  InvalidateControl(nullptr, TRUE);
}

// With the initial step, a stored zoom of 0 works as 0.25, while GetZoom still reports 0.
double CZELPictureCtrl::EffectiveZoom() const { return m_dZoom > 0 ? m_dZoom : m_dZoomStep; }

// --- OmniProperty ---

BSTR CZELPictureCtrl::GetOmniProperty() {
  // Writes eight fields separated by g_chFM: image, layout, alignment, border sides, border type,
  // control part, transparent colour, background. SetOmniProperty reads them by position, so the
  // two methods must change together.
  CString s = m_image.GetSource();
  s += g_chFM;
  s += EnumValueToName(m_nLayout, kLayoutNames, kLayoutCount, kPictureClip);
  s += g_chFM;
  s += VertAlignName(m_nImageVertAlign);
  // The two alignment names share one field, so they are parted by g_chVM; an FM here would shift
  // the later fields.
  s += g_chVM;
  s += HorzAlignName(m_nImageHorzAlign);
  s += g_chFM;
  // The getter hands over a BSTR, so it is freed once its text has been appended.
  BSTR bstrBorders = GetBorderAlignment();
  s += bstrBorders;
  ::SysFreeString(bstrBorders);
  s += g_chFM;
  s += GetBorderName();
  s += g_chFM;
  s += EnumValueToName(m_nControlPart, kPartNames, kPartCount, kPartNone);
  s += g_chFM;
  s += m_image.GetTransparentColor();
  s += g_chFM;
  s += m_background.GetText();
  return ToBstr(s);
}

void CZELPictureCtrl::SetOmniProperty(LPCTSTR lpszValue) {
  const CString text = lpszValue;
  // A text without any FM is split at bars, which can be typed by hand: "logo.bmp|Stretch||All"
  // sets image, layout and border sides, and the empty third field leaves the alignment alone.
  CStringArgs fields(text, text.Find(g_chFM) >= 0 ? g_chFM : L'|');
  fields.Trim();
  auto field = [&](int i) { return fields.GetAt(i); };
  if (!field(0).IsEmpty()) m_image.Load(field(0));
  if (!field(1).IsEmpty()) ApplyLayout(field(1));
  if (!field(2).IsEmpty()) {
    CString alignment = field(2);
    // Turns the field back into the FM form used by the Alignment property.
    alignment.Replace(g_chVM, g_chFM);
    SplitAlignment(alignment, m_nImageVertAlign, m_nImageHorzAlign, 1, 1);
  }
  if (!field(3).IsEmpty()) ApplyBorderAlignment(field(3));
  if (!field(4).IsEmpty()) ApplyBorder(field(4));
  // Comes after image and border on purpose of precedence: a real part removes both, even when the
  // same text has just set them.
  if (!field(5).IsEmpty()) ApplyControlPart(field(5));
  if (!field(6).IsEmpty()) m_image.SetTransparentColor(field(6));
  if (!field(7).IsEmpty()) m_background.ParseText(field(7));
  // Field 0 may have brought an image with fewer frames.
  if (m_nFrame >= m_image.GetFrameCount()) m_nFrame = 0;
  // One repaint for the whole text, however many fields it set.
  Changed();
}

// --- Events by method ---

void CZELPictureCtrl::DoClick(LPCTSTR lpszPoint, LPCTSTR lpszButton, long nShift, long nCtrl) {
  // Raises the event with the caller's arguments as given; no mouse input is involved.
  FireOnClick(lpszPoint, lpszButton, nShift, nCtrl);
}
void CZELPictureCtrl::DoDblClick(LPCTSTR lpszPoint, LPCTSTR lpszButton, long nShift, long nCtrl) {
  FireOnDblClick(lpszPoint, lpszButton, nShift, nCtrl);
}

// --- Persistence ---

void CZELPictureCtrl::DoPropExchange(CPropExchange* pPX) {
  // Saving writes 5.0. Loading data without a version yields the default 0, and the early return
  // then keeps the values the control already has.
  long nVerMajor = 5, nVerMinor = 0;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  const bool bLoading = pPX->IsLoading() != FALSE;
  if (bLoading && nVerMajor < 1) return;
  // Makes a save pass through all the version blocks below.
  if (!bLoading) nVerMajor = 5;

  // Members are copied into locals so that one list of PX_ calls serves both directions: saving
  // writes the locals, loading overwrites them, and the block after the list applies them.
  long nAnimated = m_bAnimated ? 1 : 0;
  long nDelay = m_nAnimationDelay;
  CString strBackground = m_background.GetText();
  BSTR bstrBorders = GetBorderAlignment();
  CString strBorderAlignment = bstrBorders;
  ::SysFreeString(bstrBorders);
  CString strBorderType = GetBorderName();
  CString strPart = EnumValueToName(m_nControlPart, kPartNames, kPartCount, kPartNone);
  // Stored counting from 1, as the Frame property does; ApplyFrame turns it back into an index.
  long nFrame = m_nFrame + 1;
  long nFrameCount = m_image.GetFrameCount();
  CString strAlignDefault;
  strAlignDefault.Format(L"Center%cCenter", g_chFM);
  CString strAlignment = JoinAlignment(m_nImageVertAlign, m_nImageHorzAlign);
  CString strImage = m_image.GetSource();
  CString strLayout = EnumValueToName(m_nLayout, kLayoutNames, kLayoutCount, kPictureClip);
  CString strTransparent = m_image.GetTransparentColor();

  // These names, their order and the defaults make up the stored form, and controls saved earlier
  // depend on them.
  PX_Long(pPX, L"Animated", nAnimated, 0);
  PX_Long(pPX, L"AnimationDelay", nDelay, 50);
  PX_String(pPX, L"BackgroundColor", strBackground, L"None");
  PX_String(pPX, L"BorderAlignment", strBorderAlignment, L"None");
  PX_String(pPX, L"BorderType", strBorderType, L"");
  PX_String(pPX, L"ControlPart", strPart, L"");
  PX_Long(pPX, L"Frame", nFrame, 1);
  PX_Long(pPX, L"FrameCount", nFrameCount, 1);
  PX_String(pPX, L"Alignment", strAlignment, strAlignDefault);
  PX_String(pPX, L"Image", strImage, L"");
  PX_String(pPX, L"Layout", strLayout, L"Clip");
  PX_String(pPX, L"TransparentColor", strTransparent, L"Auto");

  if (bLoading) {
    SplitAlignment(strAlignment, m_nImageVertAlign, m_nImageHorzAlign, 1, 1);
    // The timer is stopped under the old flag and started under the new one, as in SetAnimated.
    StopFrameTimer();
    m_bAnimated = nAnimated != 0;
    m_nAnimationDelay = nDelay < 0 ? 0 : nDelay;
    StartFrameTimer();
    m_background.ParseText(strBackground);
    ApplyBorderAlignment(strBorderAlignment);
    ApplyBorder(strBorderType);
    // After the border, since a real part switches the border off.
    ApplyControlPart(strPart);
    m_image.Clear();
    if (!strImage.IsEmpty()) m_image.Load(strImage);
    // Here the image is loaded after the part, so a stored image wins over a stored part.
    if (HasImage()) m_nControlPart = kPartNone;
    // The frames after the image: a count set on no image would be lost.
    ApplyFrameCount(nFrameCount);
    // Needs the count already in force: frame 3 of 4 checked against a count of 1 would fall back
    // to the first frame.
    ApplyFrame(nFrame);
    ApplyLayout(strLayout);
    m_image.SetTransparentColor(strTransparent);
  }

  // Each block below reads what its version added. Data of version 3, for example, supplies
  // caption and caption alignment, while the offsets and the GDI+ flag keep their present values.
  if (nVerMajor >= 2) {
    CString strFontDefault;
    {
      const LOGFONT lf = zel::DefaultControlLogFont();
      CZELFont def;
      def.CreateFontIndirect(&lf);
      strFontDefault = def.ToString(g_chSVM);
    }
    CString strCaptionColor = m_captionColor.GetText();
    CString strFont = m_captionFont.ToString(g_chSVM);
    double dZoom = m_dZoom;
    PX_String(pPX, L"Caption", m_strCaption, L"");
    PX_String(pPX, L"CaptionColor", strCaptionColor, L"None");
    PX_String(pPX, L"Font", strFont, strFontDefault);
    PX_Double(pPX, L"Zoom", dZoom, 1.0);
    if (bLoading) {
      // An empty text keeps the present colour, and the font below is treated alike.
      if (!strCaptionColor.IsEmpty()) m_captionColor.Parse(strCaptionColor);
      if (!strFont.IsEmpty()) m_captionFont.FromString(strFont, g_chSVM);
      // The same lower limit as in SetZoom.
      m_dZoom = dZoom < 0 ? 0.0 : dZoom;
    }
  }
  if (nVerMajor >= 3) {
    CString strCaptionAlignment = JoinAlignment(m_nCaptionVertAlign, m_nCaptionHorzAlign);
    PX_String(pPX, L"CaptionAlignment", strCaptionAlignment, strAlignDefault);
    if (bLoading)
      SplitAlignment(strCaptionAlignment, m_nCaptionVertAlign, m_nCaptionHorzAlign, 1, 1);
  }
  if (nVerMajor >= 4) {
    // PX_Long works on long variables and the members are int, so the values pass through this
    // array.
    long n[4] = {m_nCaptionHorzOffset, m_nCaptionVertOffset, m_nImageHorzOffset,
                 m_nImageVertOffset};
    PX_Long(pPX, L"CaptionHorzOffset", n[0], 0);
    PX_Long(pPX, L"CaptionVertOffset", n[1], 0);
    PX_Long(pPX, L"ImageHorzOffset", n[2], 0);
    PX_Long(pPX, L"ImageVertOffset", n[3], 0);
    if (bLoading) {
      m_nCaptionHorzOffset = n[0];
      m_nCaptionVertOffset = n[1];
      m_nImageHorzOffset = n[2];
      m_nImageVertOffset = n[3];
    }
  }
  if (nVerMajor >= 5) {
    long nGdiPlus = m_bResizeUsingGdiPlus ? 1 : 0;
    PX_Long(pPX, L"ResizeUsingGDIPlus", nGdiPlus, 1);
    if (bLoading) m_bResizeUsingGdiPlus = nGdiPlus != 0;
  }
  // ApplyLayout updated the bars before the zoom was read, so they are worked out again from the
  // final zoom.
  if (bLoading) UpdateScrollBars();
}
