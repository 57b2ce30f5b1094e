/*
 * Holds the constant name tables that turn a colour word into a value, and the comparison they are
 * sorted by. CColorString searches them in a fixed order: full system names, then short codes,
 * then HTML keywords. A short code leads to a row of the system table, whose number is a colour
 * index to be resolved later, while an HTML row holds a finished COLORREF. The spelling in a
 * system or HTML row also becomes the text of the parsed colour, so changing its case changes what
 * is stored. The arrays are built from constants and need no set-up call.
 */
#include "core/graphics/ColorNames.h"

namespace zel::colors {

// Row order is the case-folded name order; the binary search relies on it.
const SystemColorRow kSystemColors[] = {
    {L"3DDkShadow", COLOR_3DDKSHADOW},
    {L"3DFace", COLOR_BTNFACE},
    {L"3DHilight", COLOR_BTNHIGHLIGHT},
    {L"3DLight", COLOR_3DLIGHT},
    {L"3DShadow", COLOR_BTNSHADOW},
    {L"3DText", COLOR_BTNTEXT},
    {L"ActiveTitle", COLOR_ACTIVECAPTION},
    {L"ActiveTitle1", COLOR_ACTIVECAPTION},
    {L"ActiveTitle2", COLOR_GRADIENTACTIVECAPTION},
    {L"ActiveTitleText", COLOR_CAPTIONTEXT},
    {L"ActiveWindowBorder", COLOR_ACTIVEBORDER},
    {L"AppBackground", COLOR_APPWORKSPACE},
    {L"Desktop", COLOR_BACKGROUND},
    {L"GrayText", COLOR_GRAYTEXT},
    {L"HotItem", COLOR_HOTLIGHT},
    {L"InactiveTitle", COLOR_INACTIVECAPTION},
    {L"InactiveTitle1", COLOR_INACTIVECAPTION},
    {L"InactiveTitle2", COLOR_GRADIENTINACTIVECAPTION},
    {L"InactiveTitleText", COLOR_INACTIVECAPTIONTEXT},
    {L"InactiveWindowBorder", COLOR_INACTIVEBORDER},
    {L"Menu", COLOR_MENU},
    {L"MenuText", COLOR_MENUTEXT},
    {L"Office3DFace", 51},  // colour manager
    {L"Office3DShadow", 52},  // colour manager
    {L"OfficeCheckedText", 45},  // colour manager
    {L"OfficeDisabled", 40},  // colour manager
    {L"OfficeEditBorder", 53},  // colour manager
    {L"OfficeFrame", 54},  // colour manager
    {L"OfficeGrayText", 35},  // colour manager
    {L"OfficeIconShadow", 34},  // colour manager
    {L"OfficeLabel", 56},  // colour manager
    {L"OfficeMenu", 41},  // colour manager
    {L"OfficeMenuBorder", 43},  // colour manager
    {L"OfficeMenuExpanded", 42},  // colour manager
    {L"OfficeMenuText", 44},  // colour manager
    {L"OfficePushedText", 47},  // colour manager
    {L"OfficeSelect", 31},  // colour manager
    {L"OfficeSelectBorder", 32},  // colour manager
    {L"OfficeSelectChecked", 36},  // colour manager
    {L"OfficeSelectCheckedBorder", 37},  // colour manager
    {L"OfficeSelectPushed", 33},  // colour manager
    {L"OfficeSelectPushedBorder", 50},  // colour manager
    {L"OfficeSelectText", 45},  // colour manager
    {L"OfficeSeparator", 39},  // colour manager
    {L"OfficeSplitter", 55},  // colour manager
    {L"OfficeStaticFrame", 57},  // colour manager
    {L"OfficeTabInactive", 48},  // colour manager
    {L"OfficeTabInactiveText", 49},  // colour manager
    {L"OfficeToolbar", COLOR_MENUBAR},
    {L"OfficeToolbarGripper", 38},  // colour manager
    {L"OfficeToolbarText", 46},  // colour manager
    {L"ScrollBar", COLOR_SCROLLBAR},
    {L"Select", COLOR_HIGHLIGHT},
    {L"SelectText", COLOR_HIGHLIGHTTEXT},
    {L"ToolTip", COLOR_INFOBK},
    {L"ToolTipText", COLOR_INFOTEXT},
    {L"Window", COLOR_WINDOW},
    {L"WindowFrame", COLOR_WINDOWFRAME},
    {L"WindowText", COLOR_WINDOWTEXT},
};
// The count comes from the array itself, so an added row is included without further work; the
// header declares the array without a length and could not compute it. That extern declaration
// also gives the constants external linkage, since a const at namespace level is otherwise private
// to its source file. A new row must go to its sorted place, and each nRow in kShortCodes at or
// after that place must then be raised by one.
const int kSystemColorCount = static_cast<int>(sizeof(kSystemColors) / sizeof(kSystemColors[0]));

// nRow is the zero-based position in kSystemColors, not a Windows colour index: "W" holds 56, the
// row of Window, and that row holds COLOR_WINDOW. The codes are sorted by their own letters, so
// the row numbers do not rise steadily; OSEP with 43 stands before OSP with 40 because e comes
// before p. CColorString::Parse looks here before it tests for Transparent and None, so a code
// spelled T or N would take over those one-letter forms.
const ShortCodeRow kShortCodes[] = {
    {L"3D", 1},  // 3DFace
    {L"3DDK", 0},  // 3DDkShadow
    {L"3DH", 2},  // 3DHilight
    {L"3DL", 3},  // 3DLight
    {L"3DS", 4},  // 3DShadow
    {L"3DT", 5},  // 3DText
    {L"ABK", 11},  // AppBackground
    {L"AT", 6},  // ActiveTitle
    {L"AT1", 7},  // ActiveTitle1
    {L"AT2", 8},  // ActiveTitle2
    {L"ATT", 9},  // ActiveTitleText
    {L"AWB", 10},  // ActiveWindowBorder
    {L"DT", 12},  // Desktop
    {L"GT", 13},  // GrayText
    {L"HOT", 14},  // HotItem
    {L"IT", 15},  // InactiveTitle
    {L"IT1", 16},  // InactiveTitle1
    {L"IT2", 17},  // InactiveTitle2
    {L"ITT", 18},  // InactiveTitleText
    {L"IWB", 19},  // InactiveWindowBorder
    {L"M", 20},  // Menu
    {L"MT", 21},  // MenuText
    {L"O3D", 22},  // Office3DFace
    {L"O3DS", 23},  // Office3DShadow
    {L"OCT", 24},  // OfficeCheckedText
    {L"OD", 25},  // OfficeDisabled
    {L"OEB", 26},  // OfficeEditBorder
    {L"OF", 27},  // OfficeFrame
    {L"OGT", 28},  // OfficeGrayText
    {L"OIS", 29},  // OfficeIconShadow
    {L"OL", 30},  // OfficeLabel
    {L"OM", 31},  // OfficeMenu
    {L"OMB", 32},  // OfficeMenuBorder
    {L"OME", 33},  // OfficeMenuExpanded
    {L"OMT", 34},  // OfficeMenuText
    {L"OPT", 35},  // OfficePushedText
    {L"OS", 36},  // OfficeSelect
    {L"OSB", 37},  // OfficeSelectBorder
    {L"OSC", 38},  // OfficeSelectChecked
    {L"OSCB", 39},  // OfficeSelectCheckedBorder
    {L"OSEP", 43},  // OfficeSeparator
    {L"OSF", 45},  // OfficeStaticFrame
    {L"OSP", 40},  // OfficeSelectPushed
    {L"OSPB", 41},  // OfficeSelectPushedBorder
    {L"OSPL", 44},  // OfficeSplitter
    {L"OST", 42},  // OfficeSelectText
    {L"OTB", 48},  // OfficeToolbar
    {L"OTBG", 49},  // OfficeToolbarGripper
    {L"OTBT", 50},  // OfficeToolbarText
    {L"OTI", 46},  // OfficeTabInactive
    {L"OTIT", 47},  // OfficeTabInactiveText
    {L"S", 52},  // Select
    {L"SB", 51},  // ScrollBar
    {L"ST", 53},  // SelectText
    {L"TT", 54},  // ToolTip
    {L"TTT", 55},  // ToolTipText
    {L"W", 56},  // Window
    {L"WF", 57},  // WindowFrame
    {L"WT", 58},  // WindowText
};
// Equal to kSystemColorCount because each system row has one code. The lookup does not depend on
// that: a row without a code would still be found by its full name.
const int kShortCodeCount = static_cast<int>(sizeof(kShortCodes) / sizeof(kShortCodes[0]));

// Takes a colour in the web order 0xRRGGBB and turns it into a COLORREF, which keeps red in the
// lowest byte. For Tomato, 0xFF6347 splits into 0xFF, 0x63 and 0x47, and RGB joins them as
// 0x004763FF; without the split, red and blue would change places. L##name pastes the wide prefix
// onto the literal, so name must be a plain string literal.
#define ZEL_HTML(name, rgb) {L##name, RGB(((rgb) >> 16) & 0xFF, ((rgb) >> 8) & 0xFF, (rgb) & 0xFF)}
// The CSS 3 keywords; MediumPurple and PaleVioletRed keep the 216 of the
// colour tables our stored forms were written with, not 219.
const HtmlColorRow kHtmlColors[] = {
    ZEL_HTML("AliceBlue", 0xF0F8FF),
    ZEL_HTML("AntiqueWhite", 0xFAEBD7),
    ZEL_HTML("Aqua", 0x00FFFF),
    ZEL_HTML("Aquamarine", 0x7FFFD4),
    ZEL_HTML("Azure", 0xF0FFFF),
    ZEL_HTML("Beige", 0xF5F5DC),
    ZEL_HTML("Bisque", 0xFFE4C4),
    ZEL_HTML("Black", 0x000000),
    ZEL_HTML("BlanchedAlmond", 0xFFEBCD),
    ZEL_HTML("Blue", 0x0000FF),
    ZEL_HTML("BlueViolet", 0x8A2BE2),
    ZEL_HTML("Brown", 0xA52A2A),
    ZEL_HTML("BurlyWood", 0xDEB887),
    ZEL_HTML("CadetBlue", 0x5F9EA0),
    ZEL_HTML("Chartreuse", 0x7FFF00),
    ZEL_HTML("Chocolate", 0xD2691E),
    ZEL_HTML("Coral", 0xFF7F50),
    ZEL_HTML("CornflowerBlue", 0x6495ED),
    ZEL_HTML("Cornsilk", 0xFFF8DC),
    ZEL_HTML("Crimson", 0xDC143C),
    ZEL_HTML("Cyan", 0x00FFFF),
    ZEL_HTML("DarkBlue", 0x00008B),
    ZEL_HTML("DarkCyan", 0x008B8B),
    ZEL_HTML("DarkGoldenRod", 0xB8860B),
    ZEL_HTML("DarkGray", 0xA9A9A9),
    ZEL_HTML("DarkGreen", 0x006400),
    ZEL_HTML("DarkGrey", 0xA9A9A9),
    ZEL_HTML("DarkKhaki", 0xBDB76B),
    ZEL_HTML("DarkMagenta", 0x8B008B),
    ZEL_HTML("DarkOliveGreen", 0x556B2F),
    ZEL_HTML("Darkorange", 0xFF8C00),
    ZEL_HTML("DarkOrchid", 0x9932CC),
    ZEL_HTML("DarkRed", 0x8B0000),
    ZEL_HTML("DarkSalmon", 0xE9967A),
    ZEL_HTML("DarkSeaGreen", 0x8FBC8F),
    ZEL_HTML("DarkSlateBlue", 0x483D8B),
    ZEL_HTML("DarkSlateGray", 0x2F4F4F),
    ZEL_HTML("DarkSlateGrey", 0x2F4F4F),
    ZEL_HTML("DarkTurquoise", 0x00CED1),
    ZEL_HTML("DarkViolet", 0x9400D3),
    ZEL_HTML("DeepPink", 0xFF1493),
    ZEL_HTML("DeepSkyBlue", 0x00BFFF),
    ZEL_HTML("DimGray", 0x696969),
    ZEL_HTML("DimGrey", 0x696969),
    ZEL_HTML("DodgerBlue", 0x1E90FF),
    ZEL_HTML("FireBrick", 0xB22222),
    ZEL_HTML("FloralWhite", 0xFFFAF0),
    ZEL_HTML("ForestGreen", 0x228B22),
    ZEL_HTML("Fuchsia", 0xFF00FF),
    ZEL_HTML("Gainsboro", 0xDCDCDC),
    ZEL_HTML("GhostWhite", 0xF8F8FF),
    ZEL_HTML("Gold", 0xFFD700),
    ZEL_HTML("GoldenRod", 0xDAA520),
    ZEL_HTML("Gray", 0x808080),
    ZEL_HTML("Green", 0x008000),
    ZEL_HTML("GreenYellow", 0xADFF2F),
    ZEL_HTML("Grey", 0x808080),
    ZEL_HTML("HoneyDew", 0xF0FFF0),
    ZEL_HTML("HotPink", 0xFF69B4),
    ZEL_HTML("IndianRed", 0xCD5C5C),
    ZEL_HTML("Indigo", 0x4B0082),
    ZEL_HTML("Ivory", 0xFFFFF0),
    ZEL_HTML("Khaki", 0xF0E68C),
    ZEL_HTML("Lavender", 0xE6E6FA),
    ZEL_HTML("LavenderBlush", 0xFFF0F5),
    ZEL_HTML("LawnGreen", 0x7CFC00),
    ZEL_HTML("LemonChiffon", 0xFFFACD),
    ZEL_HTML("LightBlue", 0xADD8E6),
    ZEL_HTML("LightCoral", 0xF08080),
    ZEL_HTML("LightCyan", 0xE0FFFF),
    ZEL_HTML("LightGoldenRodYellow", 0xFAFAD2),
    ZEL_HTML("LightGray", 0xD3D3D3),
    ZEL_HTML("LightGreen", 0x90EE90),
    ZEL_HTML("LightGrey", 0xD3D3D3),
    ZEL_HTML("LightPink", 0xFFB6C1),
    ZEL_HTML("LightSalmon", 0xFFA07A),
    ZEL_HTML("LightSeaGreen", 0x20B2AA),
    ZEL_HTML("LightSkyBlue", 0x87CEFA),
    ZEL_HTML("LightSlateGray", 0x778899),
    ZEL_HTML("LightSlateGrey", 0x778899),
    ZEL_HTML("LightSteelBlue", 0xB0C4DE),
    ZEL_HTML("LightYellow", 0xFFFFE0),
    ZEL_HTML("Lime", 0x00FF00),
    ZEL_HTML("LimeGreen", 0x32CD32),
    ZEL_HTML("Linen", 0xFAF0E6),
    ZEL_HTML("Magenta", 0xFF00FF),
    ZEL_HTML("Maroon", 0x800000),
    ZEL_HTML("MediumAquaMarine", 0x66CDAA),
    ZEL_HTML("MediumBlue", 0x0000CD),
    ZEL_HTML("MediumOrchid", 0xBA55D3),
    ZEL_HTML("MediumPurple", 0x9370D8),
    ZEL_HTML("MediumSeaGreen", 0x3CB371),
    ZEL_HTML("MediumSlateBlue", 0x7B68EE),
    ZEL_HTML("MediumSpringGreen", 0x00FA9A),
    ZEL_HTML("MediumTurquoise", 0x48D1CC),
    ZEL_HTML("MediumVioletRed", 0xC71585),
    ZEL_HTML("MidnightBlue", 0x191970),
    ZEL_HTML("MintCream", 0xF5FFFA),
    ZEL_HTML("MistyRose", 0xFFE4E1),
    ZEL_HTML("Moccasin", 0xFFE4B5),
    ZEL_HTML("NavajoWhite", 0xFFDEAD),
    ZEL_HTML("Navy", 0x000080),
    ZEL_HTML("OldLace", 0xFDF5E6),
    ZEL_HTML("Olive", 0x808000),
    ZEL_HTML("OliveDrab", 0x6B8E23),
    ZEL_HTML("Orange", 0xFFA500),
    ZEL_HTML("OrangeRed", 0xFF4500),
    ZEL_HTML("Orchid", 0xDA70D6),
    ZEL_HTML("PaleGoldenRod", 0xEEE8AA),
    ZEL_HTML("PaleGreen", 0x98FB98),
    ZEL_HTML("PaleTurquoise", 0xAFEEEE),
    ZEL_HTML("PaleVioletRed", 0xD87093),
    ZEL_HTML("PapayaWhip", 0xFFEFD5),
    ZEL_HTML("PeachPuff", 0xFFDAB9),
    ZEL_HTML("Peru", 0xCD853F),
    ZEL_HTML("Pink", 0xFFC0CB),
    ZEL_HTML("Plum", 0xDDA0DD),
    ZEL_HTML("PowderBlue", 0xB0E0E6),
    ZEL_HTML("Purple", 0x800080),
    ZEL_HTML("Red", 0xFF0000),
    ZEL_HTML("RosyBrown", 0xBC8F8F),
    ZEL_HTML("RoyalBlue", 0x4169E1),
    ZEL_HTML("SaddleBrown", 0x8B4513),
    ZEL_HTML("Salmon", 0xFA8072),
    ZEL_HTML("SandyBrown", 0xF4A460),
    ZEL_HTML("SeaGreen", 0x2E8B57),
    ZEL_HTML("SeaShell", 0xFFF5EE),
    ZEL_HTML("Sienna", 0xA0522D),
    ZEL_HTML("Silver", 0xC0C0C0),
    ZEL_HTML("SkyBlue", 0x87CEEB),
    ZEL_HTML("SlateBlue", 0x6A5ACD),
    ZEL_HTML("SlateGray", 0x708090),
    ZEL_HTML("SlateGrey", 0x708090),
    ZEL_HTML("Snow", 0xFFFAFA),
    ZEL_HTML("SpringGreen", 0x00FF7F),
    ZEL_HTML("SteelBlue", 0x4682B4),
    ZEL_HTML("Tan", 0xD2B48C),
    ZEL_HTML("Teal", 0x008080),
    ZEL_HTML("Thistle", 0xD8BFD8),
    ZEL_HTML("Tomato", 0xFF6347),
    ZEL_HTML("Turquoise", 0x40E0D0),
    ZEL_HTML("Violet", 0xEE82EE),
    ZEL_HTML("Wheat", 0xF5DEB3),
    ZEL_HTML("White", 0xFFFFFF),
    ZEL_HTML("WhiteSmoke", 0xF5F5F5),
    ZEL_HTML("Yellow", 0xFFFF00),
    ZEL_HTML("YellowGreen", 0x9ACD32),
};
#undef ZEL_HTML
// Two names may share one colour, as Aqua and Cyan or Gray and Grey do, but each spelling needs
// its own row. With 147 rows a binary search takes at most eight comparisons.
const int kHtmlColorCount = static_cast<int>(sizeof(kHtmlColors) / sizeof(kHtmlColors[0]));

// Defines the order of the three tables as well as equality, so a change here may mean sorting
// them again. It uses no locale, which keeps the order the same on every system; a locale's own
// rules could place letters differently and make a binary search miss. Both pointers must be
// non-null and zero-terminated; the finders in CColorString test the searched name for null first.
int CompareNameNoCase(LPCWSTR a, LPCWSTR b) {
  for (;; ++a, ++b) {
    wchar_t ca = *a, cb = *b;
    // Folding changes the local copies, not the strings. D, code 68, becomes 68 - 65 + 97 = 100,
    // which is d. Digits and characters outside A to Z stay as they are, so an accented capital
    // does not match its small form.
    if (ca >= L'A' && ca <= L'Z') ca = static_cast<wchar_t>(ca - L'A' + L'a');
    if (cb >= L'A' && cb <= L'Z') cb = static_cast<wchar_t>(cb - L'A' + L'a');
    // The first difference decides. A name that is the beginning of another sorts before it,
    // because its terminating zero is the lowest value: "3d" against "3DFace" compares 0 with f
    // and answers -1.
    if (ca != cb) return ca < cb ? -1 : 1;
    // Here ca equals cb, so a zero means that both strings ended together. Leaving now keeps the
    // loop from stepping past the terminators.
    if (ca == 0) return 0;
  }
}

}  // namespace zel::colors
