// The Tab control's automation surface: the control properties, the
// properties of single tabs addressed by an index text, and the methods.
#include <algorithm>

#include "controls/tab/ZELTabCtrl.h"
#include "controls/tab/ZELTabForm.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/ZELFontProperties.h"
#include "server/formsite/ZELParentWnd.h"

namespace {
// Allocates a new BSTR. The text getters return it to their automation caller, which then owns it
// and has to free it.
BSTR Bstr(const CString& s) { return s.AllocSysString(); }

// The fields of a text split at one delimiter.
CStringArray* SplitInto(CStringArray& parts, const CString& strText, WCHAR chDelim) {
  // Clearing first lets callers reuse one array inside a loop. There is at least one field: an
  // empty text gives a single empty one, and a text that ends in the delimiter gives an empty last
  // one.
  parts.RemoveAll();
  int nStart = 0;
  for (;;) {
    const int n = strText.Find(chDelim, nStart);
    if (n < 0) {
      parts.Add(strText.Mid(nStart));
      return &parts;
    }
    parts.Add(strText.Mid(nStart, n - nStart));
    nStart = n + 1;
  }
}

// A field past the end reads as empty, so the callers handle a short text and an empty field
// alike.
CString FieldOf(const CStringArray& parts, int i) {
  CString s = i < parts.GetSize() ? parts[i] : CString();
  s.Trim();
  return s;
}

// A decimal number as the host writes one: leading white space and a sign,
// reading stops at the first other character.
long ReadInteger(const CString& s) { return wcstol(s, nullptr, 10); }
}  // namespace

// A control DC with the measuring font selected, while the window exists.
class CZELTabCtrl::MeasureDC {
 public:
  // Without a window, or when no DC is to be had, get() answers null. The callers pass that null
  // on to the tab's measuring methods, so those have to cope with it.
  explicit MeasureDC(CZELTabCtrl* p) : m_p(p) {
    if (p->GetSafeHwnd() == nullptr) return;
    m_pDC = p->CWnd::GetDC();
    if (m_pDC != nullptr) m_pOld = m_pDC->SelectObject(p->GetMeasureFont(m_pDC));
  }
  // The previous font goes back in before the DC is released, so the measuring font is not left
  // selected in a DC the control has given up.
  ~MeasureDC() {
    if (m_pDC == nullptr) return;
    m_pDC->SelectObject(m_pOld);
    m_p->ReleaseDC(m_pDC);
  }
  MeasureDC(const MeasureDC&) = delete;
  MeasureDC& operator=(const MeasureDC&) = delete;
  CDC* get() const { return m_pDC; }

 private:
  CZELTabCtrl* m_p;
  CDC* m_pDC = nullptr;
  CFont* m_pOld = nullptr;
};

// For the getters, which answer for one tab. Both special results of ParseTabIndex, -1 for no tab
// and -99 for "ALL", are negative and give null, so a getter asked about "ALL" answers 0 or an
// empty text.
CTab* CZELTabCtrl::SingleTab(LPCTSTR lpszIndex) const {
  const int n = ParseTabIndex(lpszIndex);
  return n >= 0 ? m_tabs.GetTab(n) : nullptr;
}

// Runs fn with the 0-based index and the tab, for one tab or, on -99, for every tab in order.
// FALSE means only that the text parsed to -1. A position for which GetTab answers null skips fn
// and still gives TRUE, so the result does not tell whether a tab was changed.
template <class F>
BOOL CZELTabCtrl::ForAddressed(LPCTSTR lpszIndex, F&& fn) {
  const int n = ParseTabIndex(lpszIndex);
  if (n == -1) return FALSE;
  if (n == -99) {
    for (int i = 0; i < m_tabs.GetCount(); ++i) fn(i, m_tabs.GetTab(i));
  } else if (CTab* pTab = m_tabs.GetTab(n)) {
    fn(n, pTab);
  }
  return TRUE;
}

// RegisterMnemonic gets just the index, so the new caption has to be in the tab before it is
// called. The shortcut of the old caption is taken out first, and a new one is registered only
// while g_hWndActiveTab names this control's window.
void CZELTabCtrl::ApplyCaption(int nIndex, CTab* pTab, LPCTSTR lpszCaption, CDC* pDC) {
  pTab->SetCaption(lpszCaption, pDC, m_tabs.m_bCloseButtons);
  if (pTab->m_posAccel != nullptr) RemoveAccelerator(pTab->m_posAccel);
  // Without the null test, a control that has no window would match a g_hWndActiveTab that is null
  // too.
  if (GetSafeHwnd() != nullptr && g_hWndActiveTab == GetSafeHwnd()) RegisterMnemonic(nIndex);
}

// The tabs' extents depend on the font, so the font setters end here: measure every tab again,
// then report the change.
void CZELTabCtrl::FontChanged() {
  RemeasureAll();
  Changed();
}

// --- Control properties ---

long CZELTabCtrl::GetAllowXPTheme() { return m_bAllowXPTheme; }
// The siblings are walked before the form is redrawn, because RDW_UPDATENOW paints within the call
// and the subclasses should be in place by then. The walk and the redraw happen for either value.
void CZELTabCtrl::SetAllowXPTheme(long nValue) {
  m_bAllowXPTheme = nValue != 0 ? 1 : 0;
  WalkSiblings();
  if (m_hWndForm != nullptr)
    ::RedrawWindow(m_hWndForm, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  InvalidateControl(nullptr, TRUE);
  UpdateScrollButtons();
  SetModifiedFlag(TRUE);
}

BSTR CZELTabCtrl::GetCaptionListProp() { return Bstr(GetCaptionList()); }
void CZELTabCtrl::SetCaptionListProp(LPCTSTR lpszValue) { SetCaptionList(lpszValue); }

BSTR CZELTabCtrl::GetCustomPaneColor() { return Bstr(m_fillPane.GetText()); }
// A null or empty text keeps the present fill, but the pages are repainted and the change is
// reported all the same.
void CZELTabCtrl::SetCustomPaneColor(LPCTSTR lpszValue) {
  if (lpszValue != nullptr && *lpszValue != 0) m_fillPane.ParseText(lpszValue);
  RepaintPages();
  Changed();
}

long CZELTabCtrl::GetFillParentBackground() { return m_bFillParentBackground; }

// Answers whether a parent window object is there now; the value last set is not stored.
long CZELTabCtrl::GetFlickerFree() { return HasParentWnd() ? 1 : 0; }
// Works in one direction: a non-zero value attaches to the form if nothing is attached yet, and
// zero detaches nothing.
void CZELTabCtrl::SetFlickerFree(long nValue) {
  if (nValue != 0 && m_hWndForm != nullptr && !HasParentWnd()) CZELParentWnd::Attach(m_hWndForm);
  SetModifiedFlag(TRUE);
}

long CZELTabCtrl::GetFocusOnClick() { return m_bFocusOnClick; }
void CZELTabCtrl::SetFocusOnClick(long nValue) {
  m_bFocusOnClick = nValue != 0 ? 1 : 0;
  SetModifiedFlag(TRUE);
}

BSTR CZELTabCtrl::GetFont() { return Bstr(m_font.ToString(g_chSVM)); }
void CZELTabCtrl::SetFont(LPCTSTR lpszValue) {
  m_font.FromString(lpszValue != nullptr ? lpszValue : L"", g_chSVM);
  FontChanged();
}

long CZELTabCtrl::GetFontBold() { return zel::FontBold(m_font); }
void CZELTabCtrl::SetFontBold(long nValue) {
  zel::SetFontBold(m_font, nValue);
  FontChanged();
}
long CZELTabCtrl::GetFontItalic() { return zel::FontItalic(m_font); }
void CZELTabCtrl::SetFontItalic(long nValue) {
  zel::SetFontItalic(m_font, nValue);
  FontChanged();
}
BSTR CZELTabCtrl::GetFontName() { return Bstr(zel::FontName(m_font)); }
void CZELTabCtrl::SetFontName(LPCTSTR lpszValue) {
  zel::SetFontName(m_font, lpszValue);
  FontChanged();
}
long CZELTabCtrl::GetFontSize() { return zel::FontSize(m_font); }
void CZELTabCtrl::SetFontSize(long nValue) {
  zel::SetFontSize(m_font, nValue);
  FontChanged();
}
long CZELTabCtrl::GetFontUnderlined() { return zel::FontUnderlined(m_font); }
void CZELTabCtrl::SetFontUnderlined(long nValue) {
  zel::SetFontUnderlined(m_font, nValue);
  FontChanged();
}

long CZELTabCtrl::GetHeight() { return m_nHeight; }

// The opposite of the manager's m_bSingleLine, which is the flag that is stored.
BOOL CZELTabCtrl::GetMultiLined() { return m_tabs.m_bSingleLine ? FALSE : TRUE; }
// The scroll offset counts in the single-line layout only, so the scroll state is worked out again
// after the switch.
void CZELTabCtrl::SetMultiLined(BOOL bValue) {
  m_tabs.SetSingleLine(bValue ? FALSE : TRUE);
  RecalcScrollState();
  Changed();
}

// 1-based for the host, so an inner -1 reads as 0, no tab.
long CZELTabCtrl::GetSelectedTabProp() { return m_nSelectedTab + 1; }

BSTR CZELTabCtrl::GetSelectFont() { return Bstr(m_fontSelected.ToString(g_chSVM)); }
void CZELTabCtrl::SetSelectFont(LPCTSTR lpszValue) {
  m_fontSelected.FromString(lpszValue != nullptr ? lpszValue : L"", g_chSVM);
  FontChanged();
}

long CZELTabCtrl::GetShowFocus() { return m_bShowFocus; }
void CZELTabCtrl::SetShowFocus(long nValue) {
  m_bShowFocus = nValue != 0 ? 1 : 0;
  Changed();
}

long CZELTabCtrl::GetTabCount() { return m_tabs.GetCount(); }
long CZELTabCtrl::GetTopMost() { return IsTopMost() ? 1 : 0; }
long CZELTabCtrl::GetCloseButtons() { return m_tabs.m_bCloseButtons; }

// Four entries joined by g_chFM, in state order 0 to 3. Each is the text colour, g_chVM and the
// fill, the form SetCloseButtonColors reads back.
BSTR CZELTabCtrl::GetCloseButtonColors() {
  CString s;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) s += g_chFM;
    s += m_clrClose[i].GetText() + g_chVM + m_fillClose[i].GetText();
  }
  return Bstr(s);
}
// Fields are trimmed, and a missing or empty one keeps its present value. A text of two entries
// therefore changes states 0 and 1 at most, and entries after the fourth are ignored.
void CZELTabCtrl::SetCloseButtonColors(LPCTSTR lpszValue) {
  CStringArray parts, fields;
  SplitInto(parts, lpszValue != nullptr ? lpszValue : L"", g_chFM);
  for (int i = 0; i < 4 && i < parts.GetSize(); ++i) {
    SplitInto(fields, FieldOf(parts, i), g_chVM);
    const CString strColor = FieldOf(fields, 0), strFill = FieldOf(fields, 1);
    if (!strColor.IsEmpty()) m_clrClose[i].Parse(strColor);
    if (!strFill.IsEmpty()) m_fillClose[i].ParseText(strFill);
  }
  Changed();
}

// --- Tab properties ---

long CZELTabCtrl::GetTabEnabled(LPCTSTR lpszIndex) {
  const CTab* pTab = SingleTab(lpszIndex);
  return pTab != nullptr ? pTab->m_bEnabled : 0;
}
// Enabling changes no extent, so a repaint is enough and the strip is not laid out again.
void CZELTabCtrl::SetTabEnabled(LPCTSTR lpszIndex, long nValue) {
  if (ForAddressed(lpszIndex, [&](int, CTab* pTab) { pTab->m_bEnabled = nValue != 0 ? 1 : 0; }))
    InvalidateControl(nullptr, TRUE);
}

BSTR CZELTabCtrl::GetTabCaption(LPCTSTR lpszIndex) {
  const CTab* pTab = SingleTab(lpszIndex);
  return Bstr(pTab != nullptr ? pTab->m_strCaption : CString());
}
void CZELTabCtrl::SetTabCaption(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  // Tested up front so that an index naming no tab opens no DC and lays nothing out; the control
  // is still marked as modified.
  if (ParseTabIndex(lpszIndex) == -1) {
    SetModifiedFlag(TRUE);
    return;
  }
  {
    // The inner scope gives the DC back before LayoutStrip runs. With "ALL", one DC serves every
    // tab.
    MeasureDC dc(this);
    ForAddressed(lpszIndex, [&](int i, CTab* pTab) {
      ApplyCaption(i, pTab, lpszValue != nullptr ? lpszValue : L"", dc.get());
    });
  }
  LayoutStrip();
  Changed();
}

BSTR CZELTabCtrl::GetTabImage(LPCTSTR lpszIndex) {
  const CTab* pTab = SingleTab(lpszIndex);
  return Bstr(pTab != nullptr ? pTab->m_image.GetSource() : CString());
}
// Follows the same steps as SetTabCaption, since an image changes a tab's width and height just as
// a caption does.
void CZELTabCtrl::SetTabImage(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (ParseTabIndex(lpszIndex) == -1) {
    SetModifiedFlag(TRUE);
    return;
  }
  {
    MeasureDC dc(this);
    ForAddressed(lpszIndex, [&](int, CTab* pTab) {
      pTab->SetImage(lpszValue != nullptr ? lpszValue : L"", dc.get(), m_tabs.m_bCloseButtons);
    });
  }
  LayoutStrip();
  Changed();
}

BSTR CZELTabCtrl::GetTabTransparentColor(LPCTSTR lpszIndex) {
  const CTab* pTab = SingleTab(lpszIndex);
  return Bstr(pTab != nullptr ? pTab->m_image.GetTransparentColor() : CString());
}
// The transparent colour does not change the image's size, so nothing is measured or laid out.
void CZELTabCtrl::SetTabTransparentColor(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (ForAddressed(lpszIndex, [&](int, CTab* pTab) {
        pTab->m_image.SetTransparentColor(lpszValue != nullptr ? lpszValue : L"");
      }))
    InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

long CZELTabCtrl::GetTabVisible(LPCTSTR lpszIndex) {
  const CTab* pTab = SingleTab(lpszIndex);
  return pTab != nullptr ? pTab->m_bVisible : 0;
}
// "ALL" is one call to ShowAll instead of a ShowTab for each tab. An index of -1 changes no tab
// but still reaches Changed.
void CZELTabCtrl::SetTabVisible(LPCTSTR lpszIndex, long nValue) {
  const int n = ParseTabIndex(lpszIndex);
  if (n == -99)
    m_tabs.ShowAll(nValue != 0);
  else if (n >= 0)
    m_tabs.ShowTab(n, nValue != 0);
  if (m_tabs.m_bSingleLine) RecalcScrollState();
  Changed();
}

// Five fields joined by g_chFM: caption, image source, visible, enabled, transparent colour.
// SetTabOmniProperty reads them by these positions, so the order has to stay the same in both.
BSTR CZELTabCtrl::GetTabOmniProperty(LPCTSTR lpszIndex) {
  const CTab* pTab = SingleTab(lpszIndex);
  if (pTab == nullptr) return Bstr(CString());
  CString s = pTab->m_strCaption;
  s += g_chFM + pTab->m_image.GetSource();
  s += g_chFM + CString(pTab->m_bVisible ? L"1" : L"0");
  s += g_chFM + CString(pTab->m_bEnabled ? L"1" : L"0");
  s += g_chFM + pTab->m_image.GetTransparentColor();
  return Bstr(s);
}
// Only fields that hold something are applied. An empty field means "leave as it is", so a caption
// or an image cannot be cleared this way; SetTabCaption and SetTabImage take an empty text for
// that.
void CZELTabCtrl::SetTabOmniProperty(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const CString strText = lpszValue != nullptr ? lpszValue : L"";
  const int n = ParseTabIndex(lpszIndex);
  if (n == -1) {
    Changed();
    return;
  }
  CStringArray fields;
  // The bar is the delimiter only when the text has no g_chFM, so a caption with a bar in it
  // survives in the g_chFM form. With bars, "Home||0" sets the caption, keeps the image, hides the
  // tab and leaves the last two fields alone.
  SplitInto(fields, strText, strText.Find(g_chFM) >= 0 ? g_chFM : L'|');
  auto field = [&](int i) { return i < fields.GetSize() ? fields[i] : CString(); };
  {
    MeasureDC dc(this);
    ForAddressed(lpszIndex, [&](int i, CTab* pTab) {
      if (!field(0).IsEmpty()) ApplyCaption(i, pTab, field(0), dc.get());
      if (!field(1).IsEmpty()) pTab->SetImage(field(1), dc.get(), m_tabs.m_bCloseButtons);
      // A text that does not start with a number reads as 0: "yes" disables the tab, while "1" and
      // "2" both enable it.
      if (!field(3).IsEmpty()) pTab->m_bEnabled = ReadInteger(field(3)) != 0 ? 1 : 0;
      if (!field(4).IsEmpty()) pTab->m_image.SetTransparentColor(field(4));
    });
    // Visibility goes through the manager: once for "ALL".
    if (!field(2).IsEmpty()) {
      if (n == -99)
        m_tabs.ShowAll(ReadInteger(field(2)) != 0);
      else
        m_tabs.ShowTab(n, ReadInteger(field(2)) != 0);
    }
  }
  LayoutStrip();
  // Visibility may have changed, and in single-line mode that changes how far the strip can
  // scroll.
  if (m_tabs.m_bSingleLine) RecalcScrollState();
  Changed();
}

// Each of the four state pairs is followed by g_chFM, so the page's fill is always the fifth
// field, even when some of the texts are empty.
BSTR CZELTabCtrl::GetTabColors(LPCTSTR lpszIndex) {
  const CTab* pTab = SingleTab(lpszIndex);
  if (pTab == nullptr) return Bstr(CString());
  CString s;
  for (int i = 0; i < 4; ++i)
    s += pTab->m_clrText[i].GetText() + g_chVM + pTab->m_fill[i].GetText() + g_chFM;
  s += pTab->m_fill[4].GetText();
  return Bstr(s);
}
// Works by position like SetCloseButtonColors, with a fifth field for the page. With "ALL", the
// same parsed text is applied to each tab.
void CZELTabCtrl::SetTabColors(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (ParseTabIndex(lpszIndex) == -1) {
    SetModifiedFlag(TRUE);
    return;
  }
  CStringArray parts, pair;
  SplitInto(parts, lpszValue != nullptr ? lpszValue : L"", g_chFM);
  // Untrimmed, unlike the close buttons' colours: only an empty field keeps
  // its entry.
  auto field = [](const CStringArray& fields, int i) {
    return i < fields.GetSize() ? fields[i] : CString();
  };
  ForAddressed(lpszIndex, [&](int, CTab* pTab) {
    for (int i = 0; i < 4 && i < parts.GetSize(); ++i) {
      SplitInto(pair, parts[i], g_chVM);
      const CString strColor = field(pair, 0), strFill = field(pair, 1);
      if (!strColor.IsEmpty()) pTab->m_clrText[i].Parse(strColor);
      if (!strFill.IsEmpty()) pTab->m_fill[i].ParseText(strFill);
    }
    // The page has no text colour, so its field is a bare fill and is not split at g_chVM.
    const CString strPage = field(parts, 4);
    if (!strPage.IsEmpty()) pTab->m_fill[4].ParseText(strPage);
  });
  // The page's fill shows outside the strip, so the whole form is redrawn and not just this
  // control.
  if (m_hWndForm != nullptr)
    ::RedrawWindow(m_hWndForm, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Changed();
}

// Writes the effects with the same delimiter that SetTabImageEffects parses with, so the text can
// be set again as it was read.
BSTR CZELTabCtrl::GetTabImageEffects(LPCTSTR lpszIndex) {
  const CTab* pTab = SingleTab(lpszIndex);
  if (pTab == nullptr) return Bstr(CString());
  CZELStringBuffer buffer;
  pTab->m_effects.Write(buffer, g_chFM);
  return Bstr(buffer.GetString());
}
void CZELTabCtrl::SetTabImageEffects(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (ForAddressed(lpszIndex, [&](int, CTab* pTab) {
        // Parse leaves the list as it was on an empty text: an empty text
        // empties it here.
        pTab->m_effects.RemoveAll();
        if (lpszValue != nullptr && *lpszValue != 0)
          pTab->m_effects.Parse(&GetConditionEngine(), lpszValue, g_chFM);
      }))
    InvalidateControl(nullptr, TRUE);
  SetModifiedFlag(TRUE);
}

// --- Methods ---

long CZELTabCtrl::AddTab(LPCTSTR lpszCaption, LPCTSTR lpszImage, long bEnabled) {
  // The tab is appended with default values first, because ApplyCaption needs its index. Caption
  // and image are then filled in with one measuring DC.
  const int nIndex = m_tabs.AddTab();
  CTab* pTab = m_tabs.GetTab(nIndex);
  if (pTab == nullptr) return 0;
  {
    MeasureDC dc(this);
    if (lpszCaption != nullptr && *lpszCaption != 0)
      ApplyCaption(nIndex, pTab, lpszCaption, dc.get());
    if (lpszImage != nullptr && *lpszImage != 0) {
      // Loading straight into the image measures nothing, so the width and height are worked out
      // here; SetImage would do both.
      pTab->m_image.Load(lpszImage);
      pTab->CalcWidth(dc.get(), m_tabs.m_bCloseButtons);
      pTab->CalcHeight(dc.get(), m_tabs.m_bCloseButtons);
    }
    pTab->m_bEnabled = bEnabled != 0 ? 1 : 0;
  }
  LayoutStrip();
  RecalcScrollState();
  InvalidateControl(nullptr, TRUE);
  // The caller gets the handle and not the index: the handle still names this tab after an earlier
  // one is removed, when the indexes have shifted.
  return static_cast<long>(pTab->m_dwHandle);
}

// An inner result of -1 becomes 0, the number for no tab.
long CZELTabCtrl::HandleToIndexProp(long hTab) {
  return HandleToIndex(static_cast<DWORD>(hTab)) + 1;
}

// The reverse of HandleToIndexProp: 1 asks for the tab at 0, and 0 is passed on as -1.
long CZELTabCtrl::IndexToHandleProp(long nIndex) {
  return static_cast<long>(IndexToHandle(static_cast<int>(nIndex) - 1));
}

// Takes the address as a number in whatever type the host's language has for it. Null means that
// no address could be read, and LoadRawImage then loads nothing.
const BYTE* CZELTabCtrl::RawImageAddress(const VARIANT* pAddress) {
  if (pAddress == nullptr) return nullptr;
  switch (pAddress->vt) {
#ifdef _WIN64
    // 64-bit addresses come as 8-byte integers.
    case VT_I8:
      return reinterpret_cast<const BYTE*>(static_cast<INT_PTR>(pAddress->llVal));
    case VT_UI8:
      return reinterpret_cast<const BYTE*>(static_cast<UINT_PTR>(pAddress->ullVal));
#endif
    // Going through ulVal keeps the upper half zero: a VT_I4 of -65536 becomes address 0xFFFF0000,
    // where a signed widening would fill the upper 32 bits with ones.
    case VT_I4:
    case VT_UI4:
      // A 32-bit address, read without sign extension.
      return reinterpret_cast<const BYTE*>(static_cast<UINT_PTR>(pAddress->ulVal));
    default: {
      VARIANT v;
      ::VariantInit(&v);
      // Other types, such as a string of digits, are converted to 32 bits, and one that does not
      // convert gives null. Without _WIN64 the 8-byte integers come here too. The result is a
      // plain number, so v needs no VariantClear.
      if (FAILED(::VariantChangeType(&v, const_cast<VARIANT*>(pAddress), 0, VT_UI4)))
        return nullptr;
      return reinterpret_cast<const BYTE*>(static_cast<UINT_PTR>(v.ulVal));
    }
  }
}

long CZELTabCtrl::LoadRawImage(LPCTSTR lpszIndex, const VARIANT* pAddress, long nSize) {
  if (ParseTabIndex(lpszIndex) == -1) return 0;
  // The range is read only when the whole of it is committed readable
  // memory of the process.
  const BYTE* pData = RawImageAddress(pAddress);
  // The size is tested before the cast, since a negative long would turn into a huge SIZE_T. The
  // test does not depend on the tab, so it is made once, before the loop over the tabs.
  const BOOL bReadable = pData != nullptr && nSize > 0 &&
                         CZELImage::IsReadableMemory(pData, static_cast<SIZE_T>(nSize));
  long nResult = 0;
  {
    MeasureDC dc(this);
    ForAddressed(lpszIndex, [&](int, CTab* pTab) {
      if (bReadable) {
        // Overwritten for each tab, so with "ALL" the answer is that of the last tab. It stays 0
        // when no tab is reached.
        nResult =
            pTab->LoadRawImage(pData, static_cast<DWORD>(nSize), dc.get(), m_tabs.m_bCloseButtons)
                ? 1
                : 0;
      } else {
        nResult = 0;
      }
    });
  }
  LayoutStrip();
  InvalidateControl(nullptr, TRUE);
  return nResult;
}

long CZELTabCtrl::RemoveTab(long hTab) {
  const int nIndex = HandleToIndex(static_cast<DWORD>(hTab));
  CTab* pTab = m_tabs.GetTab(nIndex);
  if (pTab == nullptr) return 0;
  // ForgetTab takes the tab's pointer, so it runs while the manager still holds the tab. pTab is
  // not used after the removal below.
  ForgetTab(pTab);
  if (!m_tabs.RemoveTab(nIndex)) return 0;
  RecalcScrollState();
  InvalidateControl(nullptr, TRUE);
  return 1;
}

// Lets go of one sibling, found by its window handle. A handle that is not in the list changes
// nothing.
void CZELTabCtrl::UnsubclassCtrl(long hWnd) {
  const auto h = reinterpret_cast<HWND>(static_cast<INT_PTR>(static_cast<ULONG>(hWnd)));
  for (POSITION pos = m_listSiblings.GetHeadPosition(); pos != nullptr;) {
    // GetNext moves pos on to the following entry, so this entry's own position is kept for
    // RemoveAt.
    const POSITION at = pos;
    CSibSubclass* p = m_listSiblings.GetNext(pos);
    if (p->m_hWnd != h) continue;
    p->Release();
    delete p;
    m_listSiblings.RemoveAt(at);
    return;
  }
}

// Runs once for each form: g_mapSiblingForms remembers the forms already done, so a later call
// returns at once. The subclasses found go into the list of the control that made the walk, which
// is also the one that has to release them.
void CZELTabCtrl::WalkSiblings() {
  BOOL bWalked = FALSE;
  if (m_hWndForm == nullptr || !::IsWindow(m_hWndForm) ||
      g_mapSiblingForms.Lookup(m_hWndForm, bWalked))
    return;
  // The form procedure the control base recorded, not one a later subclass
  // put over the form.
  WNDPROC pfnForm = g_pfnFirstFormProc;
  if (pfnForm == nullptr)
    pfnForm = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWndForm, GWLP_WNDPROC));
  // The record can live on the stack because EnumChildWindows makes all its callbacks before it
  // returns.
  SiblingWalk walk{&m_listSiblings, m_hWndForm, pfnForm};
  ::EnumChildWindows(m_hWndForm, &SiblingEnumProc, reinterpret_cast<LPARAM>(&walk));
  g_mapSiblingForms.SetAt(m_hWndForm, TRUE);
}

// Each entry leaves the list before it is released and deleted, so the list holds no pointer to a
// deleted object while Release runs.
void CZELTabCtrl::ReleaseSiblings() {
  while (!m_listSiblings.IsEmpty()) {
    CSibSubclass* p = m_listSiblings.RemoveHead();
    p->Release();
    delete p;
  }
}
