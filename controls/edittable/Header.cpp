#include "controls/edittable/Header.h"

#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"

CHeader::CHeader() = default;

CHeader::CHeader(const CHeader& source)
    : CCell(source, TRUE),
      m_nHeaderFlags(source.m_nHeaderFlags),
      m_lineColor(source.m_lineColor),
      m_nToolNumber(source.m_nToolNumber),
      m_fWidth(source.m_fWidth),
      m_fHeight(source.m_fHeight),
      m_fHeightCurrent(source.m_fHeightCurrent),
      m_fWidthCurrent(source.m_fWidthCurrent) {}

CHeader::~CHeader() = default;

namespace {
int Larger(float fSize, float fCurrent, BOOL bCurrent) {
  const int n = static_cast<int>(fSize);
  if (!bCurrent) return n;
  const int nCurrent = static_cast<int>(fCurrent);
  return nCurrent > n ? nCurrent : n;
}
}  // namespace

int CHeader::GetWidth(BOOL bCurrent) const {
  if (!(m_nHeaderFlags & kHeaderShown)) return 0;
  return Larger(m_fWidth, m_fWidthCurrent, bCurrent);
}

int CHeader::GetHeight(BOOL bCurrent) const {
  if (!(m_nHeaderFlags & kHeaderShown)) return 0;
  return Larger(m_fHeight, m_fHeightCurrent, bCurrent);
}

bool CHeader::Write(CZELBuffer& writer) {
  return writer.WriteByte(m_nHeaderFlags) && writer.WriteString(m_lineColor.GetText(), TRUE) &&
         writer.WriteInt(m_nToolNumber) && writer.WriteFloat(m_fWidth) &&
         writer.WriteFloat(m_fHeight) && writer.WriteFloat(m_fWidthCurrent) &&
         writer.WriteFloat(m_fHeightCurrent) && CCell::Write(writer);
}

void CHeader::Read(CZELReader& reader, int nVersion) {
  m_nHeaderFlags = reader.ReadByte(m_nHeaderFlags);
  m_lineColor.Parse(reader.ReadString(L"Auto"));
  m_nToolNumber = reader.ReadInt();
  m_fWidth = reader.ReadFloat();
  m_fHeight = reader.ReadFloat();
  if (nVersion >= 2) {
    m_fWidthCurrent = reader.ReadFloat(-1.0f);
    m_fHeightCurrent = reader.ReadFloat(-1.0f);
  }
  CCell::Read(reader, nVersion);
}
