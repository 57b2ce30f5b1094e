// CZELScheduleNewTimeBlock: a dated period with an identifier that the host
// adds to an entity (AddTimeBlocks, TimeBlockList) and that travels in the
// records of the ZEL Sync Server. An item: m_strId is its identifier,
// m_strText and m_strText2 its texts, m_pParent the entity it is attached to
// (null when detached), which keeps it in start order like an appointment.
#pragma once

#include "controls/schedule/model/ZELScheduleItem.h"
#include "controls/schedule/model/ZELScheduleTime.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"

class CZELStringBuffer;

class CZELScheduleNewTimeBlock : public CZELScheduleItem {
 public:
  CZELScheduleNewTimeBlock();
  CZELScheduleNewTimeBlock(const CZELScheduleNewTimeBlock&) = delete;
  // Identifier, texts, fill, colour, start and end; the copy stays where it
  // was (owner, entity index, level, index and tree item are kept).
  CZELScheduleNewTimeBlock& operator=(const CZELScheduleNewTimeBlock& other);
  ~CZELScheduleNewTimeBlock() override;

  bool IsGroup() const override { return false; }
  bool IsAppt() const override { return false; }
  bool IsNewTimeBlock() const override { return true; }
  void Serialize(CArchive& ar) override;
  void Write(CZELBinaryBuffer& buffer) const override;
  void Read(CZELBinaryReader& reader) override;

  // Seven fields split at the delimiter (id, start, end, fill, colour,
  // text, second text); an empty or missing field keeps its value.
  void SetDefinition(LPCWSTR text, WCHAR delimiter);
  void GetDefinition(CZELStringBuffer& buffer, WCHAR delimiter) const;
  // Closed intervals: a block touching the range at one end is in it.
  bool IsInRange(CZELDataDateTime from, CZELDataDateTime to) const;

  CColorFill GetFill() const { return m_fillBack; }
  CColorString GetTextColor() const { return m_clrText; }

  int m_nEntityIndex = -1;
  CColorFill m_fillBack{L"S L=90"};
  CColorString m_clrText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CZELScheduleTime m_dtStart{this};
  CZELScheduleTime m_dtEnd{this};
};
