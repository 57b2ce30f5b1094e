/*
 * Turns a colour text into a stored value and, on request, into a COLORREF. Parse reads the base
 * colour first, from components, a decimal number or a name, and hands the rest to ParseModifiers,
 * which records changes of lightness, saturation, hue and grey without applying them. GetColor
 * resolves the base and applies the changes on each call, so a system colour follows the current
 * Windows settings. Parsing also rebuilds the text in a normal form, and that text is what
 * Serialize stores. Two replaceable function pointers, shared by all instances, supply the higher
 * colour indexes and the state of gradient captions.
 */
#include "core/graphics/ColorString.h"

#include "core/graphics/ColorIndexLookup.h"
#include "core/graphics/ColorNames.h"
#include "core/graphics/ColorUtils.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELFunctionParser.h"

using zel::colors::CompareNameNoCase;

IMPLEMENT_DYNAMIC(CColorString, CObject)

namespace {

BOOL SystemGradientCaptions() {
  BOOL bOn = FALSE;
  // A failed query counts as gradients off, so Parse then uses the plain caption colours.
  if (!::SystemParametersInfoW(SPI_GETGRADIENTCAPTIONS, 0, &bOn, 0)) return FALSE;
  return bOn;
}

// Digits only (checked by the caller); the value modulo `modulus`, so that
// very long numbers keep exactly their low bits.
DWORD DigitsModulo(const CString& digits, DWORD modulus) {
  // Reducing after each digit gives the same result as reducing the whole number. "300" modulo 256
  // runs 3, 30, 300 - 256 = 44; without digits the answer is 0.
  DWORD value = 0;
  for (int i = 0; i < digits.GetLength(); ++i)
    value = static_cast<DWORD>((static_cast<unsigned long long>(value) * 10 + (digits[i] - L'0')) % modulus);
  return value;
}

// Digits only; the value, 255 at most.
BYTE DigitsClamped(const CString& digits) {
  unsigned value = 0;
  // The loop ends once 255 is passed, so value stays at 2559 or less however long the text is.
  // "999" runs 9, 99, 999 and answers 255.
  for (int i = 0; i < digits.GetLength() && value <= 255; ++i) value = value * 10 + (digits[i] - L'0');
  return static_cast<BYTE>(value > 255 ? 255 : value);
}

wchar_t Upper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c; }

// The member pointer lets one search serve the three row types. The rows must be in
// CompareNameNoCase order; the answer is the row number, or -1 for no match or an empty table.
template <class Row>
int BinarySearch(const Row* rows, int count, LPCWSTR name, LPCWSTR Row::*field) {
  int lo = 0, hi = count - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int cmp = CompareNameNoCase(name, rows[mid].*field);
    if (cmp == 0) return mid;
    if (cmp < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return -1;
}

// value runs from 0 to 255 and amount is a percentage of that full range, not of value. Set wins
// over up, and up over down; with none of them value is unchanged. Fractions are cut off: 10
// percent is 25.5, so d is 25 and 100 becomes 125 or 75.
BYTE AdjustByPercent(BYTE value, BYTE amount, bool set, bool up, bool down) {
  if (set) {
    const int a = amount > 100 ? 100 : amount;
    return static_cast<BYTE>(static_cast<int>(a * 255.0 / 100.0));
  }
  const int d = static_cast<int>(amount * 255.0 / 100.0);
  // d stays an int because an amount above 100 makes it larger than a BYTE. The result stops at
  // the end of the range: 200 raised by 30 percent has d = 76 but only 55 left, so it becomes 255.
  if (up) return (255 - value <= d) ? 255 : static_cast<BYTE>(value + d);
  if (down) return (value <= d) ? 0 : static_cast<BYTE>(value - d);
  return value;
}

COLORREF SystemColorIndex(UINT nIndex) { return ::GetSysColor(static_cast<int>(nIndex)); }

zel::colors::ColorIndexLookup g_pfnColorIndex = &SystemColorIndex;

}  // namespace

void zel::colors::SetColorIndexLookup(ColorIndexLookup pfnLookup) {
  // Null selects the default, so GetColor can call the pointer without a test.
  g_pfnColorIndex = pfnLookup ? pfnLookup : &SystemColorIndex;
}

CColorString::GradientCaptionsQuery CColorString::s_pfnGradientCaptions = &SystemGradientCaptions;

void CColorString::SetGradientCaptionsQuery(GradientCaptionsQuery pfnQuery) {
  s_pfnGradientCaptions = pfnQuery ? pfnQuery : &SystemGradientCaptions;
}

CColorString::CColorString(LPCWSTR lpszColor)
    : m_nFlags(kNoneAllowed | kNone), m_strText(L"None") {
  if (lpszColor) Parse(lpszColor);
}

// Starts as Auto, with the default as the current colour. bDefaultIndex says that clrDefault is a
// colour index, so both the default and the current value are marked as one.
CColorString::CColorString(DWORD clrDefault, BOOL bDefaultIndex, BOOL bNoneAllowed)
    : m_clrDefault(clrDefault), m_clrColor(clrDefault), m_strText(L"Auto") {
  if (bDefaultIndex) m_nFlags |= kDefaultIndex | kColorIndex;
  if (bNoneAllowed) m_nFlags |= kNoneAllowed;
}

CColorString::CColorString(const CColorString& other)
    : CObject(),
      m_clrDefault(other.m_clrDefault),
      m_clrColor(other.m_clrColor),
      m_nFlags(other.m_nFlags),
      m_strText(other.m_strText),
      m_nModifiers(other.m_nModifiers),
      m_nLightness(other.m_nLightness),
      m_nSaturation(other.m_nSaturation) {}

CColorString::~CColorString() = default;

CColorString& CColorString::operator=(const CColorString& other) {
  if (this == &other) return *this;
  // The target keeps its own default colour and its own rule on whether None is allowed; only the
  // current value is taken over. Assigning None to a target that does not allow it therefore gives
  // Auto with the target's default.
  if (!other.IsNone()) {
    // The Transparent flag travels with the value: keeping the target's
    // would turn a copied fade solid, or a copied colour invisible.
    m_nFlags = static_cast<BYTE>((m_nFlags & ~(kColorIndex | kNone | kTransparent)) |
                                 (other.m_nFlags & (kColorIndex | kTransparent)));
    m_clrColor = other.m_clrColor;
    m_nModifiers = other.m_nModifiers;
    m_nLightness = other.m_nLightness;
    m_nSaturation = other.m_nSaturation;
    m_strText = other.m_strText;
  } else {
    SetDefaultValue();
    m_nModifiers = m_nLightness = m_nSaturation = 0;
    m_nFlags &= static_cast<BYTE>(~kTransparent);
    if (IsNoneAllowed()) {
      m_nFlags |= kNone;
      m_strText = L"None";
    } else {
      m_nFlags &= static_cast<BYTE>(~kNone);
      m_strText = L"Auto";
    }
  }
  return *this;
}

void CColorString::SetDefaultValue() {
  m_clrColor = m_clrDefault;
  // The index flag must change together with the colour, or GetColor would read an index as RGB or
  // the reverse.
  if (m_nFlags & kDefaultIndex)
    m_nFlags |= kColorIndex;
  else
    m_nFlags &= static_cast<BYTE>(~kColorIndex);
}

void CColorString::Parse(LPCWSTR lpszColor) {
  m_strText.Empty();
  m_nModifiers = m_nLightness = m_nSaturation = 0;
  m_nFlags &= static_cast<BYTE>(~(kNone | kTransparent));

  CZELFunctionParser parser(lpszColor ? lpszColor : L"");
  const int nArgs = parser.GetCount();
  CString strModifiers;

  if (nArgs >= 3) {
    strModifiers = parser.m_strTail;
    BYTE bytes[3];
    for (int i = 0; i < 3; ++i) {
      const CString arg = parser.GetArg(i);
      // Components that are empty or not plain digits count as 0, and large ones stop at 255: 300,
      // x, 5 gives 255, 0, 5.
      bytes[i] = (!arg.IsEmpty() && IsNumber(arg)) ? DigitsClamped(arg) : 0;
    }
    m_nFlags &= static_cast<BYTE>(~kColorIndex);
    if (parser.m_strName.CompareNoCase(L"HSL") == 0) {
      m_clrColor = HSLToRGB(bytes[0], bytes[1], bytes[2]);
      m_strText.Format(L"HSL{%d, %d, %d}", bytes[0], bytes[1], bytes[2]);
    } else {
      m_clrColor = RGB(bytes[0], bytes[1], bytes[2]);
      m_strText.Format(L"RGB{%d, %d, %d}", bytes[0], bytes[1], bytes[2]);
    }
  } else if (nArgs > 0) {
    // One or two arguments: the previous colour stays, the text is empty.
    return;
  } else {
    CString strName(lpszColor ? lpszColor : L"");
    strName.Trim();
    const int nBlank = strName.Find(L' ');
    if (nBlank >= 0) {
      strModifiers = strName.Mid(nBlank);
      strName = strName.Left(nBlank);
    }

    int nRow;
    if (!strName.IsEmpty() && IsNumber(strName)) {
      m_nFlags &= static_cast<BYTE>(~kColorIndex);
      // The number is a decimal COLORREF with red in the low byte, so "255" is pure red and
      // becomes RGB{255, 0, 0}.
      m_clrColor = DigitsModulo(strName, 0x1000000);
      m_strText.Format(L"RGB{%d, %d, %d}", GetRValue(m_clrColor), GetGValue(m_clrColor),
                       GetBValue(m_clrColor));
    } else if ((nRow = FindSystemColor(strName)) >= 0) {
      m_nFlags |= kColorIndex;
      m_clrColor = zel::colors::kSystemColors[nRow].nIndex;
      m_strText = zel::colors::kSystemColors[nRow].pszName;
      // The choice is made at parse time and changes the index alone. The text keeps the gradient
      // name, so parsing it again can pick the gradient colour once captions use it.
      if ((m_clrColor == COLOR_GRADIENTACTIVECAPTION || m_clrColor == COLOR_GRADIENTINACTIVECAPTION) &&
          !s_pfnGradientCaptions())
        m_clrColor = (m_clrColor == COLOR_GRADIENTACTIVECAPTION) ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION;
    } else if ((nRow = FindHtmlColor(strName)) >= 0) {
      m_nFlags &= static_cast<BYTE>(~kColorIndex);
      m_clrColor = zel::colors::kHtmlColors[nRow].clr;
      m_strText = zel::colors::kHtmlColors[nRow].pszName;
    } else if (strName.CompareNoCase(L"Transparent") == 0 || strName.CompareNoCase(L"T") == 0) {
      SetDefaultValue();
      m_nFlags |= kTransparent;
      m_strText = L"Transparent";
    } else if (IsNoneAllowed() && (strName.CompareNoCase(L"None") == 0 || strName.CompareNoCase(L"N") == 0)) {
      SetDefaultValue();
      m_nFlags |= kNone;
      m_strText = L"None";
    } else {
      // Unknown names end here, and so does None where it is not allowed.
      SetDefaultValue();
      m_strText = L"Auto";
    }
  }

  if (!strModifiers.IsEmpty() && !IsNone() && !IsTransparent()) ParseModifiers(strModifiers);
}

void CColorString::ParseModifiers(const CString& strModifiers) {
  CStringArgs parts(strModifiers, L' ');
  for (int i = 0; i < parts.GetCount(); ++i) {
    CString part = parts.GetAt(i);
    part.Trim();
    if (part.IsEmpty()) continue;
    // The first letter decides, in either case, and each accepted part is added to m_strText in
    // normal form: "l+=20" becomes " L+=20". Other parts are skipped.
    const wchar_t letter = Upper(part[0]);
    if (letter == L'C') {
      m_nModifiers |= kComplement;
      m_strText += L" C";
    } else if (letter == L'G') {
      m_nModifiers |= kGrey;
      m_strText += L" G";
    } else if (letter == L'L' || letter == L'S') {
      const int nEquals = part.Find(L'=');
      if (nEquals < 0) continue;
      const CString amountText = part.Mid(nEquals + 1);
      if (!IsNumber(amountText)) continue;
      const BYTE amount = static_cast<BYTE>(DigitsModulo(amountText, 256));
      const wchar_t op = part.GetLength() > 1 ? part[1] : 0;
      const bool light = letter == L'L';
      BYTE flag;
      LPCWSTR format;
      if (op == L'+') {
        flag = light ? kLightUp : kSatUp;
        format = light ? L" L+=%d" : L" S+=%d";
      } else if (op == L'-') {
        flag = light ? kLightDown : kSatDown;
        format = light ? L" L-=%d" : L" S-=%d";
      } else {
        flag = light ? kLightSet : kSatSet;
        format = light ? L" L=%d" : L" S=%d";
      }
      (light ? m_nLightness : m_nSaturation) = amount;
      m_nModifiers |= flag;
      CString piece;
      piece.Format(format, amount);
      m_strText += piece;
    }
  }
}

// Does not test for None or Transparent; it answers the stored colour for them too, so callers
// that care must ask first.
COLORREF CColorString::GetColor() const {
  COLORREF clr;
  if (!IsColorIndex())
    clr = m_clrColor;
  else if (m_clrColor <= 30)
    clr = ::GetSysColor(static_cast<int>(m_clrColor));
  else
    clr = g_pfnColorIndex(m_clrColor);
  return ApplyModifiers(clr);
}

COLORREF CColorString::ApplyModifiers(COLORREF clr) const {
  // Leaving early keeps the exact colour, which the trip through HSL and back could round.
  if (m_nModifiers == 0) return clr;
  BYTE h, s, l;
  RGBToHSL(clr, h, s, l);
  // Half a turn of the hue circle. The cast wraps modulo 256, so 43 becomes 171.
  if (m_nModifiers & kComplement) h = static_cast<BYTE>(h - 128);
  s = AdjustByPercent(s, m_nSaturation, m_nModifiers & kSatSet, m_nModifiers & kSatUp,
                      m_nModifiers & kSatDown);
  l = AdjustByPercent(l, m_nLightness, m_nModifiers & kLightSet, m_nModifiers & kLightUp,
                      m_nModifiers & kLightDown);
  COLORREF result = HSLToRGB(h, s, l);
  if (m_nModifiers & kGrey) {
    // The weights add up to 1 and follow the eye's response to each primary. Pure red gives 0.299
    // * 255 = 76.2, cut to 76.
    const float g = 0.587f * GetGValue(result) + 0.299f * GetRValue(result) + 0.114f * GetBValue(result);
    const BYTE grey = static_cast<BYTE>(static_cast<int>(g));
    result = RGB(grey, grey, grey);
  }
  return result;
}

// Takes ten percentage points off the lightness change, testing the flags in the order
// AdjustByPercent uses: a set 50 becomes 40, and a decrease of 95 stops at 100.
void CColorString::Darken() {
  if (m_nModifiers & kLightSet) {
    m_nLightness = static_cast<BYTE>(m_nLightness > 10 ? m_nLightness - 10 : 0);
  } else if (m_nModifiers & kLightUp) {
    if (m_nLightness > 10) {
      m_nLightness = static_cast<BYTE>(m_nLightness - 10);
    } else {
      // A raise of 10 or less turns into a decrease by the remainder: up 4 becomes down 6. The up
      // flag must go, as it would win over down.
      m_nModifiers = static_cast<BYTE>((m_nModifiers & ~kLightUp) | kLightDown);
      m_nLightness = static_cast<BYTE>(10 - m_nLightness);
    }
  } else if (m_nModifiers & kLightDown) {
    m_nLightness = static_cast<BYTE>(m_nLightness + 10 > 100 ? 100 : m_nLightness + 10);
  } else {
    m_nModifiers |= kLightDown;
    m_nLightness = 10;
  }
}

bool CColorString::operator==(const CColorString& other) const {
  // Two None values are equal whatever colour lies beneath. Otherwise neither text nor default is
  // compared, so Aqua equals Cyan, but an index never equals a fixed colour.
  if (IsNone() || other.IsNone()) return IsNone() && other.IsNone();
  // Transparent counts: "Transparent" must not equal the colour it stands on.
  return IsColorIndex() == other.IsColorIndex() && IsTransparent() == other.IsTransparent() &&
         m_clrColor == other.m_clrColor && m_nModifiers == other.m_nModifiers &&
         m_nLightness == other.m_nLightness && m_nSaturation == other.m_nSaturation;
}

void CColorString::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strText;
  } else {
    CString strText;
    ar >> strText;
    // Loading goes through Parse, so "Auto" takes this object's own default.
    Parse(strText);
  }
}

bool CColorString::IsNumber(LPCWSTR lpszText) {
  // Null and empty text count as numbers; Parse tests for empty text itself where that matters.
  if (!lpszText) return true;
  for (; *lpszText; ++lpszText)
    if (*lpszText < L'0' || *lpszText > L'9') return false;
  return true;
}

int CColorString::FindSystemColor(LPCWSTR lpszName) {
  if (!lpszName) return -1;
  const int nRow = BinarySearch(zel::colors::kSystemColors, zel::colors::kSystemColorCount, lpszName,
                                &zel::colors::SystemColorRow::pszName);
  if (nRow >= 0) return nRow;
  // Full names are tried first. A code gives a row in kSystemColors, so "o3d" answers 22, the row
  // of Office3DFace.
  const int nCode = BinarySearch(zel::colors::kShortCodes, zel::colors::kShortCodeCount, lpszName,
                                 &zel::colors::ShortCodeRow::pszCode);
  return nCode >= 0 ? zel::colors::kShortCodes[nCode].nRow : -1;
}

int CColorString::FindHtmlColor(LPCWSTR lpszName) {
  if (!lpszName) return -1;
  return BinarySearch(zel::colors::kHtmlColors, zel::colors::kHtmlColorCount, lpszName,
                      &zel::colors::HtmlColorRow::pszName);
}
