#include "controls/edittable/Cell.h"

#include <stdlib.h>

#include "core/graphics/ZELImage.h"
#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"

namespace {

// An own picture whose stored source no longer loads: empty, as a failed
// load leaves any image, but still carrying the frame count and transparent
// colour of its record, so that the next record does not lose them.
class CUnloadedPicture : public CZELImage {
 public:
  int m_nStoredFrames = 1;
  CString m_strStoredColor;
};

const CUnloadedPicture* AsUnloaded(const CZELImage* pImage) {
  return dynamic_cast<const CUnloadedPicture*>(pImage);
}

CZELImage* CopyPicture(const CZELImage& image) {
  if (const CUnloadedPicture* pUnloaded = AsUnloaded(&image)) {
    auto* pCopy = new CUnloadedPicture;
    pCopy->SetTransparentColor(pUnloaded->m_strStoredColor);
    pCopy->m_nStoredFrames = pUnloaded->m_nStoredFrames;
    pCopy->m_strStoredColor = pUnloaded->m_strStoredColor;
    return pCopy;
  }
  return image.Clone();
}

}  // namespace

CCell::CCell() = default;

// Masking with ~3 drops the check state and keeps the other flags: 6, enabled with state 2,
// becomes 4. As no count is raised, the caller must account for the copied references.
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
    // Each cell deletes its picture, so the copy needs one of its own.
    if (source.m_pImage) m_pImage = CopyPicture(*source.m_pImage);
  }
}

CCell::~CCell() { delete m_pImage; }

int CCell::GetPictureFrameCount() const {
  if (!m_pImage) return 1;
  const CUnloadedPicture* pUnloaded = AsUnloaded(m_pImage);
  return pUnloaded ? pUnloaded->m_nStoredFrames : m_pImage->GetFrameCount();
}

CString CCell::GetPictureTransparentColor() const {
  if (!m_pImage) return L"Auto";
  const CUnloadedPicture* pUnloaded = AsUnloaded(m_pImage);
  return pUnloaded ? pUnloaded->m_strStoredColor : m_pImage->GetTransparentColor();
}

bool CCell::Write(CZELBuffer& writer) {
  bool ok = writer.WriteInt(static_cast<int>(m_nFlags)) && writer.WriteString(m_strText, TRUE) &&
            writer.WriteInt(m_nImageIndex) && writer.WriteChar(m_nMergeCols) &&
            writer.WriteChar(m_nMergeRows) && writer.WriteBool(m_pImage != nullptr);
  if (ok && m_pImage) {
    ok = writer.WriteString(m_pImage->GetSource(), TRUE) &&
         writer.WriteInt(GetPictureFrameCount()) &&
         writer.WriteString(GetPictureTransparentColor(), TRUE);
  }
  return ok;
}

void CCell::Read(CZELReader& reader, int) {
  m_nFlags = static_cast<DWORD>(reader.ReadInt(static_cast<int>(m_nFlags)));
  m_strText = reader.ReadString();
  m_nImageIndex = reader.ReadInt(-1);
  m_nMergeCols = reader.ReadChar();
  m_nMergeRows = reader.ReadChar();
  // Cleared before the flag is read, so the early return cannot leave a dangling pointer.
  delete m_pImage;
  m_pImage = nullptr;
  if (!reader.ReadBool()) return;
  // All three fields are read before loading is tried, which keeps the reader in step when the
  // load fails.
  const CString strSource = reader.ReadString();
  const int nFrames = reader.ReadInt(1);
  const CString strTransparent = reader.ReadString();
  auto* pImage = new CZELImage;
  if (pImage->Load(strSource)) {
    pImage->SetFrameCount(nFrames);
    pImage->SetTransparentColor(strTransparent);
    m_pImage = pImage;
    return;
  }
  delete pImage;
  // A source that no longer loads still keeps its frame count and colour.
  // Both in the forms a loaded picture would report them.
  auto* pUnloaded = new CUnloadedPicture;
  pUnloaded->SetTransparentColor(strTransparent);
  // Counts below 1 become 1. Colours are normalised likewise: "none" to "None", an empty text to
  // "Auto", and "12abc" to "12" through _wtoi.
  pUnloaded->m_nStoredFrames = nFrames < 1 ? 1 : nFrames;
  if (strTransparent.CompareNoCase(L"None") == 0)
    pUnloaded->m_strStoredColor = L"None";
  else if (strTransparent.IsEmpty() || strTransparent.CompareNoCase(L"Auto") == 0)
    pUnloaded->m_strStoredColor = L"Auto";
  else
    pUnloaded->m_strStoredColor.Format(L"%d", _wtoi(strTransparent));
  m_pImage = pUnloaded;
}
