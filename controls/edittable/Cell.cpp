#include "controls/edittable/Cell.h"

#include "core/graphics/ZELImage.h"
#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"

CCell::CCell() = default;

CCell::CCell(const CCell& source, BOOL bKeepContent)
    : CObject(),
      m_pAppearance(source.m_pAppearance),
      m_pType(source.m_pType),
      m_pComboData(source.m_pComboData),
      m_nMergeCols(source.m_nMergeCols),
      m_nMergeRows(source.m_nMergeRows),
      m_nFlags(source.m_nFlags & ~3u) {
  if (bKeepContent) {
    m_nImageIndex = source.m_nImageIndex;
    if (source.m_pImage) m_pImage = source.m_pImage->Clone();
  }
}

CCell::~CCell() { delete m_pImage; }

bool CCell::Write(CZELBuffer& writer) {
  bool ok = writer.WriteInt(static_cast<int>(m_nFlags)) && writer.WriteString(m_strText, TRUE) &&
            writer.WriteInt(m_nImageIndex) && writer.WriteChar(m_nMergeCols) &&
            writer.WriteChar(m_nMergeRows) && writer.WriteBool(m_pImage != nullptr);
  if (ok && m_pImage) {
    ok = writer.WriteString(m_pImage->GetSource(), TRUE) &&
         writer.WriteInt(m_pImage->GetFrameCount()) &&
         writer.WriteString(m_pImage->GetTransparentColor(), TRUE);
  }
  return ok;
}

void CCell::Read(CZELReader& reader, int) {
  m_nFlags = static_cast<DWORD>(reader.ReadInt(static_cast<int>(m_nFlags)));
  m_strText = reader.ReadString();
  m_nImageIndex = reader.ReadInt(-1);
  m_nMergeCols = reader.ReadChar();
  m_nMergeRows = reader.ReadChar();
  delete m_pImage;
  m_pImage = nullptr;
  if (!reader.ReadBool()) return;
  const CString strSource = reader.ReadString();
  const int nFrames = reader.ReadInt(1);
  const CString strTransparent = reader.ReadString();
  // A source that no longer loads still keeps its frame count and colour.
  m_pImage = new CZELImage;
  m_pImage->Load(strSource);
  m_pImage->SetFrameCount(nFrames);
  m_pImage->SetTransparentColor(strTransparent);
}
