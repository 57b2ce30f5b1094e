// CZELTreeItemStyle: the appearance that the items of a tree usually have in
// common (colours, font, row height, alignment, flags, swatch size, value
// type and display conversion). Items hold a counted reference to a style
// listed by CZELTreeItemStyleManager; a listed style is never changed: an
// item edits a copy and hands it to the manager, which shares an equal
// style when one is listed. User-interface thread only.
#pragma once

#include <windows.h>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"
#include "mfc/Core.h"

class CZELTreeItemStyleManager;

class CZELTreeItemStyle : public CObject {
  DECLARE_SERIAL(CZELTreeItemStyle)

 public:
  // Flag bits.
  enum : WORD {
    kSortAscending = 0x0001,  // clear: descending
    kSorted = 0x0002,
    kCheckBoxLeft = 0x0004,
    kCheckBoxRight = 0x0008,
    kVisible = 0x0010,
    kExpandable = 0x0020,
    kHyperlink = 0x0040,
    kSelectable = 0x0080,
    kDragAlways = 0x0100,  // neither drag bit: the tree's DragCondition decides
    kDragNever = 0x0200,
    kDropAlways = 0x0400,  // neither drop bit: the tree's DropCondition decides
    kDropNever = 0x0800,
    kEnabled = 0x1000,
    kSwatchRight = 0x2000,  // clear: left
    kCloseButton = 0x4000,
  };
  static constexpr WORD kCheckBoxMask = kCheckBoxLeft | kCheckBoxRight;
  static constexpr WORD kDragMask = kDragAlways | kDragNever;
  static constexpr WORD kDropMask = kDropAlways | kDropNever;
  // Ascending without sorting, Visible, Expandable, Selectable, Enabled.
  static constexpr WORD kDefaultFlags = 0x10B1;
  static constexpr int kDefaultHeight = 16;
  static constexpr int kDefaultSwatchSize = 13;
  // DrawText bits: left, vertically centred.
  static constexpr int kDefaultAlignment = DT_LEFT | DT_VCENTER;
  static constexpr int kHorzAlignMask = DT_CENTER | DT_RIGHT;
  static constexpr int kVertAlignMask = DT_VCENTER | DT_BOTTOM;
  // The icon-title font at this height.
  static constexpr LONG kDefaultFontHeight = -11;
  // Stored archives carry the swatch size from this version on.
  static constexpr int kArchiveVersion = 2;

  CZELTreeItemStyle();
  // An unlisted copy with count 0.
  CZELTreeItemStyle(const CZELTreeItemStyle& source);
  ~CZELTreeItemStyle() override;
  CZELTreeItemStyle& operator=(const CZELTreeItemStyle&) = delete;

  // Every appearance member; list position and count stay.
  void CopyFrom(const CZELTreeItemStyle& source);
  // All appearance members equal; of the font only height, weight, italic,
  // underline, strike-out and face name count.
  bool operator==(const CZELTreeItemStyle& other) const;
  bool operator!=(const CZELTreeItemStyle& other) const { return !(*this == other); }

  // Version 2: flags, height, conversion, alignment, fill, text colour,
  // swatch width and height. The data type and the font are not archived.
  void Serialize(CArchive& ar) override;

  BOOL HasFlag(WORD flag) const { return (m_nFlags & flag) != 0; }
  void SetFlag(WORD flag, BOOL on);
  // Replaces the bits of mask by bits.
  void SetFlags(WORD mask, WORD bits) {
    m_nFlags = static_cast<WORD>((m_nFlags & ~mask) | (bits & mask));
  }

  // The users counted by the manager; 0 while unlisted.
  int GetRefCount() const { return m_nRefCount; }
  BOOL IsListed() const { return m_position != nullptr; }

  // The built-in default style: what every item without a style looks like.
  // One process-wide object, never listed.
  static const CZELTreeItemStyle& GetDefault();

  // Appearance, for the tree's layout and drawing; change only unlisted
  // copies.
  int m_nHeight = kDefaultHeight;
  CColorFill m_fillBack;
  CColorString m_clrText;
  WORD m_nFlags = kDefaultFlags;
  int m_nSwatchWidth = kDefaultSwatchSize;
  int m_nSwatchHeight = kDefaultSwatchSize;
  CZELFont m_font;
  CString m_strConversion;
  int m_nAlignment = kDefaultAlignment;
  int m_nDataType;

 private:
  friend class CZELTreeItemStyleManager;

  POSITION m_position = nullptr;
  int m_nRefCount = 0;
};
