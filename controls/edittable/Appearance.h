// A cell's display and behaviour attributes, shared by every cell that looks
// alike. Attributes are numbered by one bit in one of two groups; each has a
// text form that the Cell and Header properties read and write.
#pragma once

#include <windows.h>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"

class CZELBuffer;
class CZELReader;

// Bits of CAppearance::m_dwFlags.
enum : DWORD {
  kAppMultiline = 0x1,
  kAppMultiline2 = 0x2,
  kAppProtectFull = 0x4,
  kAppProtectReadOnly = 0x8,
  kAppProtectSelectable = 0x10,
  // Each mask covers a group of alternatives. Clear the group with its mask before setting another
  // bit, because the bits of a group are not meant to be combined.
  kAppProtectMask = 0x1C,
  kAppHorzLeft = 0x20,
  kAppHorzCenter = 0x40,
  kAppHorzRight = 0x80,
  kAppHorzMask = 0xE0,
  kAppVertTop = 0x100,
  kAppVertCenter = 0x200,
  kAppVertBottom = 0x400,
  kAppVertMask = 0x700,
  kAppImageLeft = 0x800,
  kAppImageRight = 0x1000,
  kAppImageTop = 0x2000,
  kAppImageBottom = 0x4000,
  kAppImageWatermark = 0x8000,
  // DrawCellContent compares the masked value with one position at a time. Two bits set together
  // match none of its tests, and the image is then laid out as if it stood on the left.
  kAppImageMask = 0xF800,
  kAppEditCurrent = 0x10000,
  kAppEditEdit = 0x20000,
  kAppEditNavigation = 0x40000,
  kAppEditMask = 0x70000,
  kAppTypeOverwrite = 0x80000,
  kAppTypeInsert = 0x100000,
  kAppTypeMask = 0x180000,
  kAppCaseLower = 0x200000,
  kAppCaseUpper = 0x400000,
  kAppCaseMask = 0x600000,
  kAppShowMessage = 0x800000,
  kAppMessageCancel2 = 0x1000000,
  kAppFlatHeader = 0x2000000,
  kAppLayoutStretch = 0x4000000,
  kAppLayoutTile = 0x8000000,
  kAppLayoutThumbnail = 0x10000000,
  kAppLayoutMask = 0x1C000000,
  kAppValidationOff = 0x80000000,
};

// Bits of CAppearance::m_dwFlags2.
enum : DWORD {
  // These four reuse the DrawText format values, so DrawDataCell can mask them out of m_dwFlags2
  // and hand them straight to DrawText. With none of them set the prompt sits at the top left.
  kApp2PromptCenter = DT_CENTER,
  kApp2PromptRight = DT_RIGHT,
  kApp2PromptVCenter = DT_VCENTER,
  kApp2PromptBottom = DT_BOTTOM,
  kApp2PromptOnlyEmpty = 0x10000000,
  // With neither this bit nor kApp2PromptRow the prompt shows wherever the cell is; one of them
  // limits it to the selected column or row, and both together to the current cell.
  kApp2PromptColumn = 0x20000000,
  kApp2PromptRow = 0x40000000,
};

// Attribute bits of group 1 (mask word 0).
enum : DWORD {
  // These name attributes, not their values, and differ from the kApp bits: 0x20 is the vertical
  // alignment here but kAppHorzLeft in m_dwFlags. The compiler accepts one for the other, as all
  // are plain DWORD values.
  kAttrMultiline = 0x1,
  kAttrMultiline2 = 0x2,
  kAttrProtected = 0x4,
  kAttrReadOnly = 0x8,
  kAttrProtection = 0x10,
  kAttrVertAlign = 0x20,
  kAttrHorzAlign = 0x40,
  kAttrImagePos = 0x80,
  kAttrPadLeft = 0x100,
  kAttrPadTop = 0x200,
  kAttrPadRight = 0x400,
  kAttrPadBottom = 0x800,
  kAttrImageGap = 0x1000,
  kAttrTextColor = 0x2000,
  kAttrBackFill = 0x4000,
  kAttrLeftLine = 0x8000,
  kAttrTopLine = 0x10000,
  kAttrRightLine = 0x20000,
  kAttrBottomLine = 0x40000,
  kAttrHeaderText = 0x80000,
  kAttrHeaderFill = 0x100000,
  kAttrFrameColor = 0x200000,
  kAttrFont = 0x400000,
  kAttrEditMode = 0x800000,
  kAttrTypingMode = 0x1000000,
  kAttrPattern = 0x2000000,
  kAttrConversion = 0x4000000,
  kAttrMessage = 0x8000000,
  kAttrShowMessage = 0x10000000,
  kAttrCancel2 = 0x20000000,
  kAttrValidationOff = 0x40000000,
  kAttrFlatHeader = 0x80000000,
};

// Attribute bits of group 2 (mask word 4).
enum : DWORD {
  // Group 1 uses all 32 bits of its word, hence the second one. A bit means nothing without its
  // group: 0x1 is kAttrMultiline there and the image layout here.
  kAttr2ImageLayout = 0x1,
  kAttr2PromptText = 0x2,
  kAttr2PromptFont = 0x4,
  kAttr2PromptColor = 0x8,
  kAttr2PromptHorz = 0x10,
  kAttr2PromptVert = 0x20,
  kAttr2PromptOnlyEmpty = 0x40,
  kAttr2PromptVisibility = 0x80,
  kAttr2CurText = 0x100,
  kAttr2CurFill = 0x200,
  kAttr2RowText = 0x400,
  kAttr2RowFill = 0x800,
  kAttr2ColText = 0x1000,
  kAttr2ColFill = 0x2000,
  kAttr2CurPadding = 0x4000,
  kAttr2RowPadding = 0x8000,
  kAttr2ColPadding = 0x10000,
  kAttr2Case = 0x20000,
};

// Padding sides, in the order they are stored.
enum { kPadLeft = 0, kPadTop = 1, kPadRight = 2, kPadBottom = 3 };
// Takes the top value of the BYTE fields, so 255 cannot be used as a real padding.
inline constexpr BYTE kPaddingUnset = 255;

class CAppearance {
 public:
  CAppearance();
  // Every field but the reference count, which starts at 0.
  CAppearance(const CAppearance& other);
  virtual ~CAppearance();
  // Cells share these objects, so assigning over one would restyle every cell that refers to it.
  CAppearance& operator=(const CAppearance&) = delete;

  bool operator==(const CAppearance& other) const;
  bool operator!=(const CAppearance& other) const { return !(*this == other); }

  // Group 1 with nGroup 0, group 2 with nGroup 4; one attribute bit.
  CString GetAttribute(int nGroup, DWORD dwAttr) const;
  void SetAttribute(int nGroup, DWORD dwAttr, const CString& strValue);

  int GetPadding(int nSide, BOOL bInSelRow, BOOL bInSelCol) const;
  // Changes the rectangle in place; the painters pass a copy where they still need the outer cell.
  // Both flags TRUE means the current cell.
  void ApplyPadding(RECT& rect, BOOL bInSelRow, BOOL bInSelCol) const;

  bool Write(CZELBuffer& writer);
  void Read(CZELReader& reader, int nVersion);

  // The case setting: 0 none, 1 lower, 2 upper.
  int GetCase() const;

  int m_nRefs = 0;
  // Sets 0x2, left and vertically centred alignment, image on the left, kAppEditCurrent, overwrite
  // typing, kAppShowMessage and kAppMessageCancel2.
  DWORD m_dwFlags = 0x01890A22;
  DWORD m_dwFlags2 = 0;
  BYTE m_nImageGap = 3;
  CColorFill m_backFill{L"Window", TRUE};
  CColorString m_textColor{COLOR_WINDOWTEXT, TRUE, TRUE};
  CColorFill m_selRowFill{L"Select", TRUE};
  CColorString m_selRowText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorFill m_selColFill{L"Select", TRUE};
  CColorString m_selColText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorFill m_curCellFill{L"Select", TRUE};
  CColorString m_curCellText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorString m_bottomLine{COLOR_BTNSHADOW, TRUE};
  CColorString m_rightLine{COLOR_BTNSHADOW, TRUE};
  CColorFill m_headerFill{L"Window", TRUE};
  CColorString m_headerText{COLOR_WINDOWTEXT, TRUE, TRUE};
  CColorString m_frameColor{COLOR_WINDOWTEXT, TRUE, TRUE};
  CColorString m_promptColor{COLOR_GRAYTEXT, TRUE, TRUE};
  // Without a font handle the painters leave the font already selected in the device context.
  CZELFont m_font;
  CZELFont m_promptFont;
  CString m_strPattern;
  CString m_strConversion;
  CString m_strMessage;
  CString m_strPrompt;
  BYTE m_padding[4] = {4, 1, 3, 1};
  BYTE m_curPadding[4] = {kPaddingUnset, kPaddingUnset, kPaddingUnset, kPaddingUnset};
  BYTE m_rowPadding[4] = {kPaddingUnset, kPaddingUnset, kPaddingUnset, kPaddingUnset};
  BYTE m_colPadding[4] = {kPaddingUnset, kPaddingUnset, kPaddingUnset, kPaddingUnset};

  // The icon-title font with height -11.
  static LOGFONT DefaultLogFont();
};
