#include "controls/editor/ZELEditorExport.h"

#include <cstdio>

// Where a pasted fragment finds DelimFM.gif and the other delimiter images
// (a build setting, relative to the page by default).
#ifndef ZEL_EDITOR_IMAGE_BASE
#define ZEL_EDITOR_IMAGE_BASE "images/"
#endif
#define ZEL_WIDEN2(x) L##x
#define ZEL_WIDEN(x) ZEL_WIDEN2(x)

#include "core/helpers/ZELDelimiters.h"

namespace {

constexpr UINT32 kNoChar = 0xFFFFFFFF;
constexpr UINT32 kReplacement = 0xFFFD;

// The texts of one rendering mode.
struct Templates {
  const wchar_t* space;
  const wchar_t* spanOpen;
  const wchar_t* spanOpenEnd;
  const wchar_t* spanClose;
  const wchar_t* lineBreak;
  const wchar_t* resetBreak;  // %s: face
  const wchar_t* firstSpan;   // %s face, %d size, %06X colour
  const wchar_t* lessThan;
  const wchar_t* greaterThan;
  const wchar_t* ampersand;
  const wchar_t* imageOpen;
  const wchar_t* imageClose;
  const wchar_t* tableOpen;
  const wchar_t* tableMiddle;
  const wchar_t* tableEnd;
};

constexpr Templates kHtml = {
    L"&nbsp;",
    L"<font style=\"",
    L" \">",
    L"</font>",
    L"<br/>",
    L"</font><br/><font style=\"font-family: '%s'; font-size: 10pt; color: #000000;\">",
    L"<font style=\"font-family: '%s'; font-size: %dpt; color: #%06X;\">",
    L"&lt;",
    L"&gt;",
    L"&amp;",
    L"",
    L"",
    L"<table> <tr> <td> <pre>",
    L" </font> </pre> </td> <td> <pre>",
    L" </font></pre></td></tr></table>",
};

constexpr Templates kBoard = {
    L" ",
    L"[<font style=\"",
    L" \">]",
    L"[</font>]",
    L" [<br>]",
    L"[</font>][<font style=\"font-family: '%s'; font-size: 10pt; color: #000000;\">] [<br>]",
    L"[<font style=\"font-family: '%s'; font-size: %dpt; color: #%06X;\">]",
    L"<",
    L">",
    L"&",
    L"[",
    L"]",
    L"[<table>] [<tr>] [<td>] [<pre>]",
    L" [</font>] [</td>] [<td>] [<pre>]",
    L" [<br>][</font>][</td>][</tr>][</table>]",
};

// The delimiters from @RM down with their image names and print tags.
struct Delimiter {
  WCHAR* pch;
  const wchar_t* image;
  const wchar_t* tag;
};
const Delimiter kDelimiters[] = {
    {&g_chRM, L"DelimRM.gif", L"<rm>"}, {&g_chFM, L"DelimFM.gif", L"<fm>"},
    {&g_chVM, L"DelimVM.gif", L"<vm>"}, {&g_chSVM, L"DelimSVM.gif", L"<svm>"},
    {&g_chTM, L"DelimTM.gif", L"<tm>"}, {&g_chSTM, L"DelimSTM.gif", L"<stm>"},
};

const Delimiter* DelimiterOf(UINT32 ch) {
  for (const Delimiter& d : kDelimiters)
    if (ch == *d.pch) return &d;
  return nullptr;
}

void Put(CZELStringBuffer& out, const wchar_t* text) { out.WriteString(text); }
void Put(CZELStringBuffer& out, const CString& text) {
  out.Append(text.GetString(), static_cast<UINT>(text.GetLength()) * sizeof(WCHAR));
}

// A code point as UTF-16: a character beyond U+FFFF as its surrogate pair.
void PutChar(CZELStringBuffer& out, UINT32 ch) {
  if (ch > 0xFFFF) {
    ch -= 0x10000;
    out.WriteWChar(static_cast<WCHAR>(0xD800 + (ch >> 10)));
    out.WriteWChar(static_cast<WCHAR>(0xDC00 + (ch & 0x3FF)));
  } else {
    out.WriteWChar(static_cast<WCHAR>(ch));
  }
}

const EDITOR_STYLE& StyleOf(const EDITOR_STYLE* pStyles, int nStyle) {
  return pStyles[nStyle >= 0 && nStyle < ZEL_EDITOR_STYLE_COUNT ? nStyle : 0];
}

CString FaceOf(const EDITOR_STYLE& style) {
  const std::string face = GetStyleFace(style);
  int cch =
      ::MultiByteToWideChar(CP_UTF8, 0, face.data(), static_cast<int>(face.size()), nullptr, 0);
  CString s;
  if (cch > 0) {
    ::MultiByteToWideChar(CP_UTF8, 0, face.data(), static_cast<int>(face.size()), s.GetBuffer(cch),
                          cch);
    s.ReleaseBuffer(cch);
  }
  return s;
}

UINT32 ApplyCase(UINT32 ch, int nCase) {
  if (nCase == 1 && ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
  if (nCase == 2 && ch >= 'A' && ch <= 'Z') return ch - 'A' + 'a';
  return ch;
}

// The stored colour's red and blue bytes exchanged.
unsigned ToRgb(COLORREF clr) {
  return ((clr & 0xFF) << 16) | (clr & 0xFF00) | ((clr >> 16) & 0xFF);
}

unsigned ColourBits(COLORREF clr) { return clr & 0xFFFFFF; }

CString Hex6(unsigned value) {
  CString s;
  s.Format(L"%06X", value);
  return s;
}

int TabSpaces(int nColumn, int nTabWidth) {
  if (nTabWidth < 1) nTabWidth = 1;
  return nTabWidth - nColumn % nTabWidth;
}

}  // namespace

std::vector<ZELStyledChar> DecodeStyledCells(const char* pCells, size_t nCells) {
  std::vector<ZELStyledChar> chars;
  chars.reserve(nCells);
  const auto byteAt = [pCells](size_t i) { return static_cast<unsigned char>(pCells[2 * i]); };
  const auto styleAt = [pCells](size_t i) { return static_cast<BYTE>(pCells[2 * i + 1]); };
  size_t i = 0;
  while (i < nCells) {
    const unsigned b0 = byteAt(i);
    size_t nLength = 1;
    UINT32 ch = b0;
    UINT32 nMin = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      nLength = 2;
      ch = b0 & 0x1F;
      nMin = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      nLength = 3;
      ch = b0 & 0x0F;
      nMin = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      nLength = 4;
      ch = b0 & 0x07;
      nMin = 0x10000;
    } else if (b0 >= 0x80) {
      nLength = 0;
    }
    bool bValid = nLength > 0 && i + nLength <= nCells;
    for (size_t k = 1; bValid && k < nLength; ++k) {
      const unsigned b = byteAt(i + k);
      if ((b & 0xC0) != 0x80)
        bValid = false;
      else
        ch = (ch << 6) | (b & 0x3F);
    }
    if (bValid && (ch < nMin || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))) bValid = false;
    if (!bValid) {
      chars.push_back({kReplacement, styleAt(i)});
      ++i;
      continue;
    }
    chars.push_back({ch, styleAt(i + nLength - 1)});
    i += nLength;
  }
  return chars;
}

void RenderHtml(CZELStringBuffer& out, const ZELHtmlSource& source, BOOL bBoard) {
  const Templates& t = bBoard ? kBoard : kHtml;
  const EDITOR_STYLE* pStyles = source.pStyles;
  const EDITOR_STYLE& base = pStyles[0];
  const CString strBaseFace = FaceOf(base);
  CString strReset, strFirst;
  strReset.Format(t.resetBreak, strBaseFace.GetString());
  strFirst.Format(t.firstSpan, strBaseFace.GetString(), base.nSize, ToRgb(base.clrFore));

  if (source.bRecordMode) {
    Put(out, t.tableOpen);
    Put(out, strFirst);
    for (size_t l = 0; l < source.entries.size(); ++l) {
      if (l > 0) Put(out, t.lineBreak);
      const CString& entry = source.entries[l];
      for (int i = 0; i < entry.GetLength(); ++i) {
        const WCHAR ch = entry[i];
        if (ch == L'<')
          Put(out, t.lessThan);
        else if (ch == L'>')
          Put(out, t.greaterThan);
        else if (ch == L' ')
          Put(out, t.space);
        else
          out.WriteWChar(ch);
      }
    }
    Put(out, t.tableMiddle);
  }
  Put(out, strFirst);

  int nSpaceRun = 0;
  int nBreakRun = 0;
  int nPrevStyle = 0;
  UINT32 chPrev = kNoChar;
  int nColumn = source.nStartColumn;
  const auto space = [&] {
    if (nSpaceRun == 0)
      out.WriteWChar(L' ');
    else
      Put(out, t.space);
    ++nSpaceRun;
  };
  for (const ZELStyledChar& cell : source.chars) {
    const int s = cell.nStyle;
    const EDITOR_STYLE& style = StyleOf(pStyles, s);
    const UINT32 c = ApplyCase(cell.nChar, style.nCase);
    if (style.clrFore != StyleOf(pStyles, nPrevStyle).clrFore) {
      Put(out, t.spanClose);
      Put(out, t.spanOpen);
      Put(out, L" font-size: 10pt; font-family: '");
      Put(out, FaceOf(style));
      Put(out, L"';");
      CString strColour;
      strColour.Format(L" color: #%06X;", ToRgb(style.clrFore));
      Put(out, strColour);
      Put(out, t.spanOpenEnd);
    }
    const Delimiter* pDelimiter = DelimiterOf(c);
    if (c == L'\t') {
      const int n = TabSpaces(nColumn, source.nTabWidth);
      for (int k = 0; k < n; ++k) space();
      nColumn += n;
      nBreakRun = 0;
    } else if (c == L' ') {
      space();
      ++nColumn;
    } else if (c == L'<' || c == L'>') {
      Put(out, c == L'<' ? t.lessThan : t.greaterThan);
      nSpaceRun = 0;
      ++nColumn;
    } else if (pDelimiter != nullptr) {
      Put(out, t.imageOpen);
      Put(out, L"<img src=\"" ZEL_WIDEN(ZEL_EDITOR_IMAGE_BASE));
      Put(out, pDelimiter->image);
      Put(out, L"\" align=bottom>");
      Put(out, t.imageClose);
      nSpaceRun = 0;
      ++nColumn;
    } else if (c == L'\r' || (c == L'\n' && chPrev != L'\r')) {
      if (nBreakRun == 1 && s != 6)
        Put(out, strReset);
      else
        Put(out, t.lineBreak);
      ++nBreakRun;
      nSpaceRun = 0;
      nColumn = 0;
    } else if (c == L'\n') {
      // The LF of a CR LF: the CR broke the line.
    } else {
      // Escaped: a raw "&" before a name ("&lt;") would show as another character.
      if (c == L'&')
        Put(out, t.ampersand);
      else
        PutChar(out, c);
      nSpaceRun = 0;
      nBreakRun = 0;
      ++nColumn;
    }
    nPrevStyle = s;
    chPrev = c;
  }
  Put(out, t.spanClose);
  if (source.bRecordMode) Put(out, t.tableEnd);
}

void RenderPrintFormat(CZELStringBuffer& out, const ZELPrintSource& source) {
  const EDITOR_STYLE* pStyles = source.pStyles;
  const EDITOR_STYLE& base = pStyles[0];
  Put(out, L"<font=");
  Put(out, FaceOf(base));
  Put(out, L">");
  CString strSize;
  strSize.Format(L"<size=%d>", base.nSize);
  Put(out, strSize);
  Put(out, L"<clr=" + Hex6(ColourBits(base.clrFore)) + L">");
  Put(out, L"<backclr=" + Hex6(ColourBits(base.clrBack)) + L">");
  if (base.nBold == 1) Put(out, L"<b>");
  if (base.nItalic == 1) Put(out, L"<i>");
  if (base.nUnderline == 1) Put(out, L"<u>");
  int nCurrent = 0;

  CString strCount;
  strCount.Format(L"%d", source.nLineCount);
  const int nWidth = strCount.GetLength() + 1;
  const auto label = [&](int nLine) {
    if (source.bRecordMode) {
      if (nLine < 0 || static_cast<size_t>(nLine) >= source.labels.size()) return;
      Put(out, L"<ln=");
      const CString& entry = source.labels[static_cast<size_t>(nLine)];
      for (int i = 0; i < entry.GetLength(); ++i) {
        if (entry[i] == L'<')
          Put(out, L"&lt;");
        else if (entry[i] == L'>')
          Put(out, L"&gt;");
        else
          out.WriteWChar(entry[i]);
      }
      Put(out, L">");
    } else if (source.bLineNumbers) {
      CString strNumber;
      strNumber.Format(L"%d", nLine + 1);
      while (strNumber.GetLength() < nWidth) strNumber.Insert(0, L' ');
      Put(out, L"<ln=" + strNumber + L" >");
    }
  };
  label(0);

  int nLine = 0;
  int nColumn = 0;
  for (const ZELStyledChar& cell : source.chars) {
    const int s = cell.nStyle;
    const UINT32 c = ApplyCase(cell.nChar, StyleOf(pStyles, s).nCase);
    const Delimiter* pDelimiter = DelimiterOf(c);
    if (c == L'\t') {
      const int n = TabSpaces(nColumn, source.nTabWidth);
      for (int k = 0; k < n; ++k) out.WriteWChar(L' ');
      nColumn += n;
    } else if (c == L'<' || c == L'>') {
      Put(out, c == L'<' ? L"&lt;" : L"&gt;");
      ++nColumn;
    } else if (pDelimiter != nullptr) {
      Put(out, pDelimiter->tag);
      ++nColumn;
    } else if (c == L'\n') {
      ++nLine;
      nColumn = 0;
      out.WriteWChar(L'\n');
      if (nLine == source.nSelStartLine) Put(out, source.bStartIsCaret ? L"<pos>" : L"<anc>");
      if (nLine - 1 == source.nSelEndLine) Put(out, source.bEndIsCaret ? L"<pos>" : L"<anc>");
      label(nLine);
      if (nLine >= 0 && static_cast<size_t>(nLine) < source.headers.size() &&
          source.headers[static_cast<size_t>(nLine)])
        Put(out, L"<hl>");
    } else {
      if (s != nCurrent && s != 9) {
        const EDITOR_STYLE& from = StyleOf(pStyles, nCurrent);
        const EDITOR_STYLE& to = StyleOf(pStyles, s);
        if (GetStyleFace(from) != GetStyleFace(to)) Put(out, L"<font=" + FaceOf(to) + L">");
        if (from.nSize != to.nSize) {
          strSize.Format(L"<size=%d>", to.nSize);
          Put(out, strSize);
        }
        if (from.clrBack != to.clrBack && ColourBits(to.clrBack) != 0xFFFFFF)
          Put(out, L"<backclr=" + Hex6(ColourBits(to.clrBack)) + L">");
        if (from.clrFore != to.clrFore) Put(out, L"<clr=" + Hex6(ColourBits(to.clrFore)) + L">");
        if (from.nBold != to.nBold) Put(out, to.nBold == 1 ? L"<b>" : L"</b>");
        if (from.nItalic != to.nItalic) Put(out, to.nItalic == 1 ? L"<i>" : L"</i>");
        if (from.nUnderline != to.nUnderline) Put(out, to.nUnderline == 1 ? L"<u>" : L"</u>");
        nCurrent = s;
      }
      PutChar(out, c);
      if (c != L'\r') ++nColumn;
    }
  }
}

std::string BuildHtmlClipboardBlock(const std::string& fragment) {
  static constexpr char kStart[] = "<html><body>\r\n<!--StartFragment -->\r\n";
  static constexpr char kEnd[] = "<!--EndFragment-->\r\n\r\n</body>\r\n</html>";
  const size_t cbFragment = fragment.size();
  char header[128];
  const int cbHeader = std::snprintf(
      header, sizeof(header),
      "Version:0.9\r\nStartHTML:%08d\r\nEndHTML:%08d\r\nStartFragment:%08d\r\nEndFragment:%08d\r\n",
      97, static_cast<int>(172 + cbFragment), 134, static_cast<int>(134 + cbFragment));
  std::string block(header, static_cast<size_t>(cbHeader > 0 ? cbHeader : 0));
  block += kStart;
  block += fragment;
  block += kEnd;
  block += '\0';
  return block;
}
