// CZELDraw's tagged rich text: counters for the style tags, a font tag, line
// breaks and named entities, drawn run by run.
#include <cwchar>
#include <string>

#include "core/graphics/ColorString.h"
#include "core/graphics/ZELDraw.h"

// The codes stay 0 until CZELDraw::Initialize numbers them by position, so "&lt;" at index 10 gets
// 12. The null name ends every loop over the table.
CZELDraw::Entity CZELDraw::m_entities[] = {
    {L"&amp;", 0, 0x0026},   {L"&bull;", 0, 0x2022},   {L"&cent;", 0, 0x00A2},
    {L"&copy;", 0, 0x00A9},  {L"&deg;", 0, 0x00B0},    {L"&euro;", 0, 0x20AC},
    {L"&frac12;", 0, 0x00BD}, {L"&frac14;", 0, 0x00BC}, {L"&gt;", 0, 0x003E},
    {L"&iquest;", 0, 0x00BF}, {L"&lt;", 0, 0x003C},     {L"&micro;", 0, 0x00B5},
    {L"&middot;", 0, 0x00B7}, {L"&nbsp;", 0, 0x0020},   {L"&para;", 0, 0x00B6},
    {L"&plusmn;", 0, 0x00B1}, {L"&pound;", 0, 0x00A3},  {L"&quot;", 0, 0x0022},
    {L"&reg;", 0, 0x00AE},   {L"&sect;", 0, 0x00A7},   {L"&sup1;", 0, 0x00B9},
    {L"&sup2;", 0, 0x00B2},  {L"&times;", 0, 0x00D7},  {L"&trade;", 0, 0x2122},
    {nullptr, 0, 0},
};

LPCWSTR FindNoCase(LPCWSTR lpszText, LPCWSTR lpszWanted) {
  if (!lpszWanted || !*lpszWanted) return lpszText;
  if (!lpszText || !*lpszText) return nullptr;
  const size_t n = wcslen(lpszWanted);
  for (LPCWSTR p = lpszText; *p; ++p) {
    // The comparison stops at the terminator, so a short tail of the text is not read past its
    // end. The returned pointer leads into the caller's text.
    if (_wcsnicmp(p, lpszWanted, n) == 0) return p;
  }
  return nullptr;
}

namespace {

// False when nothing was replaced (or an argument is null or empty).
bool ReplaceAll(LPCWSTR lpszText, LPCWSTR lpszWanted, LPCWSTR lpszReplacement,
                std::wstring& result) {
  if (!lpszText || !*lpszText || !lpszWanted || !*lpszWanted || !lpszReplacement ||
      !*lpszReplacement)
    return false;
  const size_t nWanted = wcslen(lpszWanted);
  result.clear();
  bool bFound = false;
  LPCWSTR p = lpszText;
  while (LPCWSTR hit = FindNoCase(p, lpszWanted)) {
    result.append(p, hit);
    result.append(lpszReplacement);
    // Scanning resumes after the match in the source text, so replacements are not searched again
    // and matches do not overlap: "aa" is found once in "aaa".
    p = hit + nWanted;
    bFound = true;
  }
  result.append(p);
  return bFound;
}

enum class Tag {
  kBold, kBoldEnd, kItalic, kItalicEnd, kUnderline, kUnderlineEnd, kStrike, kStrikeEnd,
  kSub, kSubEnd, kSup, kSupEnd, kBig, kBigEnd, kSmall, kSmallEnd, kBreak, kFontEnd,
};

struct TagEntry {
  const wchar_t* pszText;
  Tag tag;
};

// Each entry includes its closing bracket, so "<S>" cannot match the start of "<SUB>" or "<SMALL>"
// and the order of the entries does not matter.
const TagEntry kTags[] = {
    {L"<B>", Tag::kBold},         {L"</B>", Tag::kBoldEnd},       {L"<I>", Tag::kItalic},
    {L"</I>", Tag::kItalicEnd},   {L"<U>", Tag::kUnderline},      {L"</U>", Tag::kUnderlineEnd},
    {L"<S>", Tag::kStrike},       {L"</S>", Tag::kStrikeEnd},     {L"<SUB>", Tag::kSub},
    {L"</SUB>", Tag::kSubEnd},    {L"<SUP>", Tag::kSup},          {L"</SUP>", Tag::kSupEnd},
    {L"<BIG>", Tag::kBig},        {L"</BIG>", Tag::kBigEnd},      {L"<SMALL>", Tag::kSmall},
    {L"</SMALL>", Tag::kSmallEnd}, {L"<BR>", Tag::kBreak},        {L"</FONT>", Tag::kFontEnd},
};

// Stops at 0, so a surplus closing tag does not cancel a later opening one.
void Lower(int& counter) {
  if (counter > 0) --counter;
}

// <BIG> and </SMALL>: larger whatever the sign of the height.
void Grow(LOGFONT& lf) { lf.lfHeight += lf.lfHeight < 1 ? -2 : 2; }
// Reduces the size by 2 for either sign: -12 becomes -10 and 12 becomes 10.
void Shrink(LOGFONT& lf) { lf.lfHeight += lf.lfHeight > 0 ? -2 : 2; }

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The attribute list of a font tag, consumed from the front.
void ApplyFontAttributes(const std::wstring& list, LOGFONT& lf, COLORREF& clr) {
  static const wchar_t* const kNames[] = {L"COLOR", L"FACE", L"SIZE"};
  size_t i = 0;
  const size_t n = list.size();
  while (i < n) {
    if (IsBlank(list[i])) {
      ++i;
      continue;
    }
    int nAttr = -1;
    for (int a = 0; a < 3; ++a) {
      if (_wcsnicmp(list.c_str() + i, kNames[a], wcslen(kNames[a])) == 0) {
        nAttr = a;
        break;
      }
    }
    // An unknown word is skipped up to the next blank, and parsing continues after it.
    if (nAttr < 0) {
      while (i < n && !IsBlank(list[i])) ++i;
      continue;
    }
    // The value is whatever stands between the next two quotes, so it may contain blanks, as font
    // names do. Without an opening quote parsing ends, but attributes already applied stay in
    // force.
    const size_t open = list.find(L'"', i + wcslen(kNames[nAttr]));
    if (open == std::wstring::npos) return;
    const size_t close = list.find(L'"', open + 1);
    if (close == std::wstring::npos) {
      // With no closing quote, this attribute is dropped and the text after the opening quote is
      // read as further attributes.
      i = open + 1;
      continue;
    }
    const std::wstring value = list.substr(open + 1, close - open - 1);
    i = close + 1;
    switch (nAttr) {
      case 0:
        clr = CColorString(value.c_str()).GetColor();
        break;
      case 1: {
        // The face field holds 32 characters with its terminator.
        const size_t nCopy = value.size() < LF_FACESIZE - 1 ? value.size() : LF_FACESIZE - 1;
        wmemcpy(lf.lfFaceName, value.c_str(), nCopy);
        lf.lfFaceName[nCopy] = L'\0';
        break;
      }
      default:
        // The size is relative to the current height, not absolute: SIZE="4" turns a height of -12
        // into -16, which is larger.
        lf.lfHeight -= _wtoi(value.c_str());
        break;
    }
  }
}

// Clears the flag on every way out of the scope, so an exception cannot leave rich text blocked
// for good.
struct BusyScope {
  explicit BusyScope(BOOL& flag) : m_flag(flag) { m_flag = TRUE; }
  ~BusyScope() { m_flag = FALSE; }
  BOOL& m_flag;
};

}  // namespace

int ReplaceAllNoCase(LPCWSTR lpszText, LPCWSTR lpszWanted, LPCWSTR lpszReplacement,
                     LPWSTR lpszOut, size_t cchOut) {
  std::wstring result;
  if (!ReplaceAll(lpszText, lpszWanted, lpszReplacement, result)) return 0;
  // The length is returned even when the result does not fit, so a caller can pass a null buffer
  // first and then allocate the returned length plus 1.
  if (lpszOut && result.size() + 1 <= cchOut) wmemcpy(lpszOut, result.c_str(), result.size() + 1);
  return static_cast<int>(result.size());
}

void CZELDraw::DecodeEntities(LPWSTR lpszBuffer, int nLength) {
  if (!lpszBuffer || nLength <= 0) return;
  int nScan = 0;
  while (nScan < nLength && lpszBuffer[nScan] && lpszBuffer[nScan] != kEntityMark) ++nScan;
  // Text without a mark is left untouched. This also guarantees room for the terminator written at
  // the end, because from here on at least one character is dropped.
  if (nScan >= nLength || lpszBuffer[nScan] != kEntityMark) return;
  int nOut = 0;
  for (int i = 0; i < nLength && lpszBuffer[i];) {
    const WCHAR c = lpszBuffer[i];
    if (c != kEntityMark) {
      lpszBuffer[nOut++] = c;
      ++i;
      continue;
    }
    // A mark with no code after it is discarded together with the rest of the buffer.
    if (i + 1 >= nLength || !lpszBuffer[i + 1]) break;
    const WORD nCode = lpszBuffer[i + 1];
    WCHAR chValue = L' ';
    for (int e = 0; m_entities[e].pszName; ++e) {
      if (m_entities[e].nCode == nCode) {
        chValue = m_entities[e].chValue;
        break;
      }
    }
    // Two characters shrink to one, so writing stays behind reading and the work can be done in
    // place. A code missing from the table becomes a space.
    lpszBuffer[nOut++] = chValue;
    i += 2;
  }
  lpszBuffer[nOut] = L'\0';
}

CRect CZELDraw::DrawRichText(CDC* pDC, CString strText, UINT nFormat, RECT rect) {
  const CRect rcNothing(rect.left, rect.top, rect.left, rect.top);
  HDC hDC = pDC ? pDC->GetSafeHdc() : nullptr;
  // s_bBusy is shared by all DCs, so a nested call for a different DC is turned away too.
  if (s_bBusy || !hDC || strText.IsEmpty()) return rcNothing;
  BusyScope busy(s_bBusy);
  // Needed for the entity codes as well: with codes still 0, each placeholder would end right
  // after its mark.
  EnsureBound();

  // Everything changed on the DC below, such as background mode and text colour, is undone by the
  // RestoreDC at the end, which must be reached with this same value.
  const int nSaved = pDC->SaveDC();
  pDC->SetBkMode(TRANSPARENT);
  LOGFONT lfBase = {};
  HGDIOBJ hFont = GetCurrentObject(hDC, OBJ_FONT);
  // If the current font cannot be read in full, the system font serves as the base.
  if (!hFont || GetObjectW(hFont, sizeof(lfBase), &lfBase) != sizeof(lfBase))
    GetObjectW(GetStockObject(SYSTEM_FONT), sizeof(lfBase), &lfBase);
  const COLORREF clrBase = pDC->GetTextColor();
  LOGFONT lf = lfBase;
  COLORREF clr = clrBase;
  // The counters start from the base font, so with a bold font a lone </B> turns bold off. They
  // also allow nesting: after <B><B></B> the count is 1 and the text is still bold.
  int nBold = lfBase.lfWeight > 699 ? 1 : 0;
  int nItalic = lfBase.lfItalic ? 1 : 0;
  int nUnderline = lfBase.lfUnderline ? 1 : 0;
  int nStrike = lfBase.lfStrikeOut ? 1 : 0;
  int nSub = 0;
  int nSup = 0;

  std::wstring work(static_cast<LPCWSTR>(strText));
  // Entities are hidden before tags are looked for, so "&lt;B&gt;" shows as text and is not taken
  // for a tag. Since "&amp;" is replaced first, "&amp;lt;" shows as "&lt;" and is not decoded
  // twice.
  for (int e = 0; m_entities[e].pszName; ++e) {
    const WCHAR placeholder[3] = {kEntityMark, static_cast<WCHAR>(m_entities[e].nCode), 0};
    std::wstring replaced;
    if (ReplaceAll(work.c_str(), m_entities[e].pszName, placeholder, replaced)) work.swap(replaced);
  }

  const CRect rcStart(rect);
  CRect rcDraw(rect);
  CRect rcUnion(0, 0, 0, 0);
  bool bUnionSet = false;

  auto drawRun = [&](std::wstring run) {
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    // Read before the run's font is selected, so subscript and superscript move by half the ascent
    // of the DC's own font, whatever size the run has. An ascent of 12 gives 6.
    const int nShift = tm.tmAscent / 2;
    LOGFONT lfRun = lf;
    lfRun.lfWeight = nBold ? FW_BOLD : FW_NORMAL;
    lfRun.lfItalic = static_cast<BYTE>(nItalic & 0xFF);
    lfRun.lfUnderline = static_cast<BYTE>(nUnderline & 0xFF);
    lfRun.lfStrikeOut = static_cast<BYTE>(nStrike & 0xFF);
    CFont font;
    font.CreateFontIndirect(&lfRun);
    // If the font could not be created, the run is drawn in the font the DC already has.
    CFont* pOldFont = font.GetSafeHandle() ? pDC->SelectObject(&font) : nullptr;
    pDC->SetTextColor(clr);

    // The length includes the terminator. The string is then cut to its decoded length, so that
    // extent and drawing do not count leftover characters.
    DecodeEntities(run.data(), static_cast<int>(run.size()) + 1);
    run.resize(wcslen(run.c_str()));
    SIZE size = {};
    GetTextExtentPoint32W(hDC, run.c_str(), static_cast<int>(run.size()), &size);

    // The vertical position is saved because the shift applies to this run alone; the next one
    // starts from the unshifted line.
    const int nTop = rcDraw.top;
    const int nBottom = rcDraw.bottom;
    if (nSub) rcDraw.OffsetRect(0, nShift);
    if (nSup) rcDraw.OffsetRect(0, -nShift);
    const CString strRun(run.c_str());
    CRect rcOut(rcDraw);
    // The markup writes an ampersand as an entity: after decoding it must
    // show as itself, not as a mnemonic prefix.
    const UINT nRunFormat = nFormat | DT_NOPREFIX;
    pDC->DrawText(strRun, &rcOut, nRunFormat);
    // Starts as a point at the drawing position, so the measured rectangle is the size of the text
    // and not of the whole box.
    CRect rcMeasure(rcDraw.left, rcDraw.top, rcDraw.left, rcDraw.top);
    pDC->DrawText(strRun, &rcMeasure, nRunFormat | DT_CALCRECT);
    // The first run replaces the initial zeros; merging with them would stretch the union to 0,0.
    if (!bUnionSet) {
      rcUnion = rcMeasure;
      bUnionSet = true;
    } else {
      rcUnion.left = rcUnion.left < rcMeasure.left ? rcUnion.left : rcMeasure.left;
      rcUnion.top = rcUnion.top < rcMeasure.top ? rcUnion.top : rcMeasure.top;
      rcUnion.right = rcUnion.right > rcMeasure.right ? rcUnion.right : rcMeasure.right;
      rcUnion.bottom = rcUnion.bottom > rcMeasure.bottom ? rcUnion.bottom : rcMeasure.bottom;
    }
    rcDraw.top = nTop;
    rcDraw.bottom = nBottom;
    // The run's font must leave the DC before the local CFont is destroyed.
    if (pOldFont) pDC->SelectObject(pOldFont);
    // Moves the pen to the end of this run, which is where the next one begins on the same line.
    rcDraw.left += size.cx;
  };

  const wchar_t* const pBegin = work.c_str();
  const wchar_t* p = pBegin;
  while (*p) {
    bool bTag = false;
    for (const TagEntry& t : kTags) {
      const size_t n = wcslen(t.pszText);
      if (_wcsnicmp(p, t.pszText, n) != 0) continue;
      bTag = true;
      p += n;
      switch (t.tag) {
        case Tag::kBold: ++nBold; break;
        case Tag::kBoldEnd: Lower(nBold); break;
        case Tag::kItalic: ++nItalic; break;
        case Tag::kItalicEnd: Lower(nItalic); break;
        case Tag::kUnderline: ++nUnderline; break;
        case Tag::kUnderlineEnd: Lower(nUnderline); break;
        case Tag::kStrike: ++nStrike; break;
        case Tag::kStrikeEnd: Lower(nStrike); break;
        case Tag::kSub: ++nSub; break;
        case Tag::kSubEnd: Lower(nSub); break;
        case Tag::kSup: ++nSup; break;
        case Tag::kSupEnd: Lower(nSup); break;
        case Tag::kBig: case Tag::kSmallEnd: Grow(lf); break;
        case Tag::kBigEnd: case Tag::kSmall: Shrink(lf); break;
        case Tag::kBreak:
          // Before anything is drawn there is no line to break below.
          rcDraw = rcStart;
          // The new line starts below everything drawn so far, including a lowered subscript, and
          // returns to the original left edge.
          if (bUnionSet) rcDraw.top = rcUnion.bottom;
          break;
        case Tag::kFontEnd:
          // Font tags do not nest: one closing tag restores the base font and colour, and with
          // them undoes any <BIG> or <SMALL>. The style counters are kept.
          lf = lfBase;
          clr = clrBase;
          break;
      }
      break;
    }
    if (bTag) continue;
    if (_wcsnicmp(p, L"<FONT", 5) == 0) {
      const wchar_t* pEnd = wcschr(p + 5, L'>');
      if (!pEnd) {
        // Without a closing bracket, only the five characters of the tag's start are dropped and
        // the rest is handled as text.
        p += 5;
        continue;
      }
      size_t nList = static_cast<size_t>(pEnd - (p + 5));
      // Only the attribute list is cut at 1023 characters; parsing still resumes after the real
      // closing bracket.
      if (nList > 1023) nList = 1023;
      ApplyFontAttributes(std::wstring(p + 5, nList), lf, clr);
      p = pEnd + 1;
      continue;
    }
    if (*p == L'<') {
      // An unknown tag: the rest is literal text.
      drawRun(std::wstring(p));
      break;
    }
    const wchar_t* pNext = wcschr(p, L'<');
    if (!pNext) pNext = p + wcslen(p);
    drawRun(std::wstring(p, pNext));
    p = pNext;
  }

  pDC->RestoreDC(nSaved);
  return bUnionSet ? rcUnion : rcNothing;
}

void CZELDraw::DrawRichTextLine(CDC* pDC, CString strText, RECT rect) {
  DrawRichText(pDC, strText, DT_SINGLELINE | DT_NOCLIP, rect);
}

int CZELDraw::CalcRichTextWidth(CDC* pDC, RECT& rect, CString strText) {
  // DT_CALCRECT reaches the drawing calls of each run, so nothing is painted. A union from 10 to
  // 60 sets the right edge to 68 and returns 58; an empty text returns 8.
  CRect rc = DrawRichText(pDC, strText, DT_SINGLELINE | DT_NOCLIP | DT_CALCRECT, rect);
  rc.right += 8;
  rect = rc;
  return rc.Width();
}
