// A header cell: a cell of grid row 0, grid column 0 or a header line. The
// header cell of a column (row 0) holds the column's width and flags, that
// of a row (column 0) the row's height and flags.
#pragma once

#include "controls/edittable/Cell.h"
#include "core/graphics/ColorString.h"

// Bits of CHeader::m_nHeaderFlags and of the control's two flag bytes.
enum : BYTE {
  kHeaderShown = 0x01,
  kHeaderResizable = 0x02,
  kHeaderLine = 0x04,
  kHeaderFill = 0x08,
  kHeaderHighlight = 0x10,
  kHeaderSortUp = 0x20,
  kHeaderSortDown = 0x40,
  kHeaderCopy = 0x80,
};

class CHeader : public CCell {
 public:
  CHeader();
  // The cell copy with its content, then every header field.
  explicit CHeader(const CHeader& source);
  ~CHeader() override;

  bool Write(CZELBuffer& writer) override;
  void Read(CZELReader& reader, int nVersion) override;
  BOOL IsHeader() const override { return TRUE; }

  // 0 while hidden; with bCurrent the larger of the size and the size when
  // current.
  int GetWidth(BOOL bCurrent) const;
  int GetHeight(BOOL bCurrent) const;

  BYTE m_nHeaderFlags = 0x83;
  CColorString m_lineColor{COLOR_BTNSHADOW, TRUE};
  int m_nToolNumber = 0;
  float m_fWidth = 0;
  float m_fHeight = 0;
  float m_fHeightCurrent = -1.0f;
  float m_fWidthCurrent = -1.0f;
};
