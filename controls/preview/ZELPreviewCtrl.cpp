/*
 * Shows a file inside the control's window through the preview handler registered for its
 * extension, and draws a centred caption on its own surface, which is what remains when no handler
 * is loaded. Creating the window fills a table from extension to handler CLSID; Preview looks up
 * the extension, creates the handler, hands it the file by path or as a stream in memory, and
 * attaches it to the window. The handler, its interfaces, the stream and its memory block are
 * members that ReleaseHandler takes down together. Property setters finish in Changed, and
 * DoPropExchange stores their values as text.
 */
#include "controls/preview/ZELPreviewCtrl.h"

#include <propsys.h>

#include "core/helpers/ZELDelimiters.h"
#include "server/ZELFontProperties.h"
#include "server/formsite/ZELParentWnd.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

namespace zel::preview {

// A function-local static, built on first use and shared by all the preview controls in the
// process.
CZELStringMap& ExtensionTable() {
  static CZELStringMap s_table;
  return s_table;
}

void FillExtensionTable() {
  CZELStringMap& table = ExtensionTable();
  // The registry scan runs once per process; later controls reuse the result. A scan that found
  // nothing leaves the table empty and is repeated by the next control.
  if (!table.IsEmpty()) return;
  WCHAR name[261];
  for (DWORD i = 0; ::RegEnumKeyW(HKEY_CLASSES_ROOT, i, name, 261) == ERROR_SUCCESS; ++i) {
    if (name[0] != L'.') continue;
    CString key = name;
    key += kHandlerKey;
    WCHAR value[260] = {};  // 520 bytes
    // RegQueryValueW takes and returns its size in bytes, not characters, and writes to cb, so cb
    // is set again for every key.
    LONG cb = sizeof(value);
    if (::RegQueryValueW(HKEY_CLASSES_ROOT, key, value, &cb) == ERROR_SUCCESS) {
      // Forces a terminator, since registry data need not end in one.
      value[259] = 0;
      table.SetValue(name, value);
    }
  }
}

bool IsForwardedToForm(UINT message) {
  // WM_COMMAND lies below WM_USER, so the range test that follows would reject it.
  if (message == WM_COMMAND) return true;
  // Lets through 0x400 to 0xBFFF, the private window and application messages. Numbers from 0xC000
  // up are registered messages and stay here.
  if (message < WM_USER || message >= 0xC000) return false;
  // Not the library's own messages (the base's 0x467 to 0x474 with the
  // Escape query 0x46D, the focus query, the form hook's identity, the
  // registered ones): their parameters may point at memory that is valid
  // only while they are sent, and a posted copy would reach the form later.
  if (message >= ZEL_WM_TABPAGERECT && message <= ZEL_WM_HOOKKEYUP) return false;
  if (message == ZEL_WM_QUERYKEEPFOCUS || message == ZEL_WM_PARENTWND_IDENTITY) return false;
  return true;
}

}  // namespace zel::preview

namespace {

// Allocates a new BSTR, which the caller of the property getter has to free.
BSTR ToBstr(const CString& s) { return s.AllocSysString(); }

// Takes the pointer by reference and clears it, so releasing the same member twice does nothing
// the second time.
template <class T>
void ReleaseInterface(T*& p) {
  if (p != nullptr) p->Release();
  p = nullptr;
}

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELPreviewCtrl, "ZEL.Preview.1", CLSID_ZELPreview, IDS_ZELPREVIEW,
                      IDB_ZELPREVIEW)

#define ZEL_CONTROL_CLASS CZELPreviewCtrl
#define ZEL_CONTROL_MEMBERS "controls/preview/ZELPreviewMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELPreviewCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZELPreviewCtrl::CZELPreviewCtrl() {
  InitializeIIDs(&DIID__DZELPreview, &DIID__DZELPreviewEvents);
  m_background.ParseText(L"3DFace");
  m_captionColor.Parse(L"Auto");
  // The same source as the default in DoPropExchange, so an untouched control's font equals the
  // stored default.
  const LOGFONT lf = zel::DefaultControlLogFont();
  m_captionFont.CreateFontIndirect(&lf);
}

// A handler may still be loaded if no window was ever destroyed. After OnDestroy all the members
// are already null and this does nothing.
CZELPreviewCtrl::~CZELPreviewCtrl() { ReleaseHandler(); }

void CZELPreviewCtrl::Changed() {
  InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

int CZELPreviewCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  // Whatever border was stored: "XP", its client edge alone, the frame recalculated.
  if (GetSafeHwnd() != nullptr) CZELOleBase::SetBorderType(kBorderXP);
  zel::preview::FillExtensionTable();
  return 0;
}

void CZELPreviewCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);
  if (m_pHandler != nullptr) {
    const RECT rc = {0, 0, cx, cy};
    m_pHandler->SetRect(&rc);
  }
}

void CZELPreviewCtrl::OnDestroy() {
  // Comes before the base class so that the handler unloads while the window it was attached to
  // still exists.
  ReleaseHandler();
  CZELOleBase::OnDestroy();
}

LRESULT CZELPreviewCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The form gets a posted copy, which it handles later and whose result is dropped. The control
  // still processes the message itself, whether or not it was forwarded.
  if (m_hWndForm != nullptr && zel::preview::IsForwardedToForm(message))
    ::PostMessageW(m_hWndForm, message, wParam, lParam);
  return CZELOleBase::WindowProc(message, wParam, lParam);
}

// --- Preview ---

void CZELPreviewCtrl::ReleaseHandler() {
  ReleaseInterface(m_pInitWithFile);
  ReleaseInterface(m_pInitWithStream);
  if (m_pFileStream != nullptr) {
    ReleaseInterface(m_pFileStream);  // frees the block under it
    // The stream was created to own the block, so the handle is just forgotten. Keeping it would
    // make the next call free the block a second time.
    m_hFileData = nullptr;
  } else if (m_hFileData != nullptr) {
    ::GlobalFree(m_hFileData);
    m_hFileData = nullptr;
  }
  if (m_pHandler != nullptr) {
    // Unload comes before the last Release, so the handler can drop its window and file while it
    // is still referenced.
    m_pHandler->Unload();
    ReleaseInterface(m_pHandler);
  }
}

void CZELPreviewCtrl::Clear() {
  ReleaseHandler();
  if (GetSafeHwnd() != nullptr) InvalidateRect(nullptr, TRUE);
}

// Copies the whole file into memory, so the file is closed again before the handler reads from the
// stream. Returns null if the file can't be opened, is too large, or can't be read in full. On
// success m_hFileData and the returned stream go together, and ReleaseHandler expects both to be
// members.
IStream* CZELPreviewCtrl::OpenFileStream(LPCWSTR lpszFile) {
  HANDLE hFile =
      ::CreateFileW(lpszFile, FILE_READ_DATA, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return nullptr;
  IStream* pStream = nullptr;
  LARGE_INTEGER size = {};
  // GlobalAlloc's size could be wider, but ReadFile counts in a DWORD, so a file of 4 GB or more
  // is refused instead of being cut short by the cast.
  if (::GetFileSizeEx(hFile, &size) && size.QuadPart >= 0 && size.QuadPart <= 0xFFFFFFFFLL) {
    const DWORD dwSize = static_cast<DWORD>(size.QuadPart);
    // An empty file still needs a block for its stream.
    m_hFileData = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, dwSize > 0 ? dwSize : 1);
    if (m_hFileData != nullptr) {
      DWORD dwRead = 0;
      // An empty file skips the read. dwRead stays 0 and equals dwSize, so the stream is still
      // created.
      const BOOL bRead = dwSize == 0 || ::ReadFile(hFile, static_cast<void*>(m_hFileData), dwSize,
                                                   &dwRead, nullptr);
      if (bRead && dwRead == dwSize &&
          SUCCEEDED(::CreateStreamOnHGlobal(m_hFileData, TRUE, &pStream))) {
        ULARGE_INTEGER exact;
        exact.QuadPart = dwSize;
        // A stream takes its first size from the block, which may be larger than the file. This
        // sets the true length, for example 0 for an empty file with its one-byte block.
        pStream->SetSize(exact);
      } else {
        pStream = nullptr;
        ::GlobalFree(m_hFileData);
        m_hFileData = nullptr;
      }
    }
  }
  ::CloseHandle(hFile);
  return pStream;
}

void CZELPreviewCtrl::Preview(LPCTSTR lpszFile) {
  if (lpszFile == nullptr) return;
  const CString file = lpszFile;
  const int nDot = file.ReverseFind(L'.');
  // A name without a dot returns before anything is released, so the current preview stays. An
  // extension with no handler, in contrast, ends it.
  if (nDot < 0) return;
  // The last dot counts, and it stays in the key: "a.tar.gz" looks up ".gz", matching the names
  // the registry scan stored.
  const CString handler = zel::preview::ExtensionTable().GetValue(file.Mid(nDot));
  ReleaseHandler();
  if (handler.IsEmpty()) {
    if (GetSafeHwnd() != nullptr) InvalidateRect(nullptr, TRUE);
    return;
  }
  CLSID clsid;
  // The old handler is already released here, so m_pHandler is null if either call fails, and the
  // code below falls back to the caption.
  if (SUCCEEDED(::CLSIDFromString(const_cast<LPWSTR>(static_cast<LPCWSTR>(handler)), &clsid)) &&
      SUCCEEDED(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                   IID_IPreviewHandler, reinterpret_cast<void**>(&m_pHandler)))) {
    m_pHandler->QueryInterface(IID_IInitializeWithFile, reinterpret_cast<void**>(&m_pInitWithFile));
    m_pHandler->QueryInterface(IID_IInitializeWithStream,
                               reinterpret_cast<void**>(&m_pInitWithStream));
    bool bInitialized = false;
    // A handler that takes a path is preferred, as it spares loading the file into memory. The
    // stream is used just for handlers without that interface.
    if (m_pInitWithFile != nullptr) {
      m_pInitWithFile->Initialize(file, STGM_READ);
      bInitialized = true;
    } else if (m_pInitWithStream != nullptr) {
      m_pFileStream = OpenFileStream(file);
      if (m_pFileStream != nullptr) {
        m_pInitWithStream->Initialize(m_pFileStream, STGM_READ);
        bInitialized = true;
      }
    }
    // A handler that could not be given the file shows nothing: the caption does.
    if (!bInitialized) ReleaseHandler();
  }
  if (m_pHandler != nullptr && GetSafeHwnd() != nullptr) {
    CRect rc;
    GetClientRect(&rc);
    // The order matters: the handler must know its parent window and rectangle before DoPreview
    // renders into them. Later size changes reach it through OnSize.
    m_pHandler->SetWindow(GetSafeHwnd(), &rc);
    m_pHandler->DoPreview();
  } else if (GetSafeHwnd() != nullptr) {
    InvalidateRect(nullptr, TRUE);
  }
}

// --- Drawing ---

void CZELPreviewCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  if (!m_background.IsEmpty()) {
    m_background.FillBackground(pDC, rcBounds);
    m_background.DrawBorder(pDC, TRUE, TRUE, TRUE, TRUE, rcBounds);
  }
  CFont* pOldFont = pDC->SelectObject(&m_captionFont);
  const COLORREF clrOld = pDC->SetTextColor(m_captionColor.IsNone() ? ::GetSysColor(COLOR_BTNTEXT)
                                                                    : m_captionColor.GetColor());
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  CRect rc = rcBounds;
  // DT_CALCRECT draws nothing; it shrinks or grows rc to the wrapped text, and the real drawing
  // follows once rc is centred.
  pDC->DrawText(m_strCaption, &rc, DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS | DT_CALCRECT);
  // Centres a text that fits. In bounds 100 high, a text 20 high has 0 above and 80 below, so it
  // moves down by 40. A text that is too tall stays at the top, and the same goes for the width
  // and the left edge.
  if (rc.bottom < rcBounds.bottom)
    rc.OffsetRect(0, ((rc.top - rcBounds.top) + (rcBounds.bottom - rc.bottom)) / 2);
  if (rc.right < rcBounds.right)
    rc.OffsetRect(((rc.left - rcBounds.left) + (rcBounds.right - rc.right)) / 2, 0);
  pDC->DrawText(m_strCaption, &rc, DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS);
  pDC->SetBkMode(nOldMode);
  pDC->SetTextColor(clrOld);
  pDC->SelectObject(pOldFont);
}

// --- Properties ---

BSTR CZELPreviewCtrl::GetBackground() { return ToBstr(m_background.GetText()); }
void CZELPreviewCtrl::SetBackground(LPCTSTR lpszValue) {
  m_background.ParseText(lpszValue);
  Changed();
}
BSTR CZELPreviewCtrl::GetCaption() { return ToBstr(m_strCaption); }
void CZELPreviewCtrl::SetCaption(LPCTSTR lpszValue) {
  m_strCaption = lpszValue;
  Changed();
}
BSTR CZELPreviewCtrl::GetCaptionColor() { return ToBstr(m_captionColor.GetText()); }
void CZELPreviewCtrl::SetCaptionColor(LPCTSTR lpszValue) {
  // An empty value is ignored and leaves the control unmodified, unlike an empty background or
  // caption, which is applied.
  if (lpszValue == nullptr || *lpszValue == 0) return;
  m_captionColor.Parse(lpszValue);
  Changed();
}
BSTR CZELPreviewCtrl::GetFont() { return ToBstr(m_captionFont.ToString(g_chSVM)); }
void CZELPreviewCtrl::SetFont(LPCTSTR lpszValue) {
  if (lpszValue == nullptr || *lpszValue == 0) return;
  m_captionFont.FromString(lpszValue, g_chSVM);
  Changed();
}
long CZELPreviewCtrl::GetFontBold() { return zel::FontBold(m_captionFont); }
void CZELPreviewCtrl::SetFontBold(long nValue) {
  zel::SetFontBold(m_captionFont, nValue);
  Changed();
}
long CZELPreviewCtrl::GetFontItalic() { return zel::FontItalic(m_captionFont); }
void CZELPreviewCtrl::SetFontItalic(long nValue) {
  zel::SetFontItalic(m_captionFont, nValue);
  Changed();
}
BSTR CZELPreviewCtrl::GetFontName() { return ToBstr(zel::FontName(m_captionFont)); }
void CZELPreviewCtrl::SetFontName(LPCTSTR lpszValue) {
  if (lpszValue == nullptr || *lpszValue == 0) return;
  zel::SetFontName(m_captionFont, lpszValue);
  Changed();
}
long CZELPreviewCtrl::GetFontSize() { return zel::FontSize(m_captionFont); }
void CZELPreviewCtrl::SetFontSize(long nValue) {
  zel::SetFontSize(m_captionFont, nValue);
  Changed();
}
long CZELPreviewCtrl::GetFontUnderlined() { return zel::FontUnderlined(m_captionFont); }
void CZELPreviewCtrl::SetFontUnderlined(long nValue) {
  zel::SetFontUnderlined(m_captionFont, nValue);
  Changed();
}

// --- Persistence ---

void CZELPreviewCtrl::DoPropExchange(CPropExchange* pPX) {
  long nVerMajor = 1, nVerMinor = 0;
  PX_Long(pPX, L"VerMajor", nVerMajor, 0);
  PX_Long(pPX, L"VerMinor", nVerMinor, 0);
  const bool bLoading = pPX->IsLoading() != FALSE;
  // The version defaults to 0, so a stored state without one ends here and the control keeps its
  // constructor values. When saving, version 1.0 is written.
  if (bLoading && nVerMajor < 1) return;
  CString strFontDefault;
  {
    // The default is built as a font and turned to text the same way as the current font, so the
    // two can be compared as strings.
    const LOGFONT lf = zel::DefaultControlLogFont();
    CZELFont def;
    def.CreateFontIndirect(&lf);
    strFontDefault = def.ToString(g_chSVM);
  }
  CString strBorder = GetBorderName();
  CString strBackground = m_background.GetText();
  CString strCaptionColor = m_captionColor.GetText();
  CString strFont = m_captionFont.ToString(g_chSVM);
  PX_String(pPX, L"BorderType", strBorder, L"");
  // A stored state without a background loads as "None", not as the 3DFace that a new control
  // starts with.
  PX_String(pPX, L"BackgroundColor", strBackground, L"None");
  PX_String(pPX, L"Caption", m_strCaption, L"");
  PX_String(pPX, L"CaptionColor", strCaptionColor, L"None");
  PX_String(pPX, L"Font", strFont, strFontDefault);
  // The strings are applied after all of them are read. An empty colour or font keeps the current
  // one, while background and border are applied as they are.
  if (bLoading) {
    m_background.ParseText(strBackground);
    ApplyBorder(strBorder);
    if (!strCaptionColor.IsEmpty()) m_captionColor.Parse(strCaptionColor);
    if (!strFont.IsEmpty()) m_captionFont.FromString(strFont, g_chSVM);
  }
}
