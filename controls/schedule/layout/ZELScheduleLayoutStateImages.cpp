/*
 * Draws one frame of an image strip for each flag bit set in the appointment. SetName creates the
 * image and has to run before SetData, which sets the image's frame count and transparent colour
 * as well as the spacing. Draw then lays the cells out in rows inside the item's rectangle.
 */
#include "controls/schedule/layout/ZELScheduleLayout.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"

CZELScheduleLayoutStateImages::~CZELScheduleLayoutStateImages() { delete m_pImage; }

CString CZELScheduleLayoutStateImages::GetName() const {
  return m_pImage ? m_pImage->GetSource() : CString();
}

void CZELScheduleLayoutStateImages::SetName(const wchar_t* pszName) {
  delete m_pImage;
  m_pImage = new CZELImage;
  m_pImage->Load(pszName ? pszName : L"");
}

void CZELScheduleLayoutStateImages::SetData(CString strData, wchar_t chDelim) {
  CStringArgs args(strData, chDelim);
  args.Trim();
  if (m_pImage) {
    if (!args.GetAt(0).IsEmpty()) m_pImage->SetFrameCount(_wtoi(args.GetAt(0)));
    if (!args.GetAt(1).IsEmpty()) m_pImage->SetTransparentColor(args.GetAt(1));
  }
  // Empty parts keep the current value, and the spacing is stored even when there is no image.
  if (!args.GetAt(2).IsEmpty()) m_nSpacing = _wtoi(args.GetAt(2));
}

void CZELScheduleLayoutStateImages::WriteData(CZELStringBuffer& buf, wchar_t chDelim) const {
  if (m_pImage) buf.WriteInt(m_pImage->GetFrameCount());
  // The delimiters are written without an image too, so the spacing stays the third part.
  buf.WriteWChar(chDelim);
  if (m_pImage) buf.WriteString(m_pImage->GetTransparentColor(), FALSE);
  buf.WriteWChar(chDelim);
  buf.WriteInt(m_nSpacing);
}

void CZELScheduleLayoutStateImages::Draw(CDC* pDC, RECT rc, CZELScheduleAppt* pAppt,
                                         const CZELDataDate*, COLORREF clrFrame, COLORREF) {
  if (!pAppt || !m_pImage || !pDC) return;
  RECT area = GetItemRect(rc);
  if (m_nStyle != styleNone) {
    DrawFrame(pDC, area, clrFrame);
    ::InflateRect(&area, -2, -2);
  }
  const int w = m_pImage->GetFrameWidth();
  const int h = m_pImage->GetHeight();
  // Both alignment bits are tested together: only kRight alone fills from the right edge leftward.
  const int d = (m_nFormat & (kCenter | kRight)) == kRight ? -1 : 1;
  const int x0 = d < 0 ? area.right - w : area.left;
  RECT cell = {x0, area.top, x0 + w, area.top + h};
  // At least 32 steps, so each flag bit is looked at once; an image with 40 frames tests bits 0 to
  // 7 a second time.
  const int n = m_pImage->GetFrameCount() > 32 ? m_pImage->GetFrameCount() : 32;
  for (int i = 0; i < n; ++i) {
    if (!(pAppt->m_dwFlags & (1u << (i % 32)))) continue;
    m_pImage->Draw(i, pDC, &cell);
    ::OffsetRect(&cell, d * (w + m_nSpacing), 0);
    // The edge test follows the step, so it decides where the next cell goes; the first cell is
    // placed untested.
    if (cell.left < area.left || cell.right > area.right) {
      cell.left = x0;
      cell.right = x0 + w;
      ::OffsetRect(&cell, 0, h + m_nSpacing);
    }
  }
}
