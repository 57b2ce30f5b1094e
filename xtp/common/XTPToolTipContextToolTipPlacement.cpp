// Where a tip goes: below the cursor's visible pixels, inside the work area.
#include <cstring>

#include "xtp/common/XTPMonitorHelper.h"
#include "xtp/common/XTPToolTipContextToolTip.h"

CRect XTPToolTipWorkAreaAt(POINT pt) { return XTPMonitorHelper()->GetWorkArea(pt); }

int CXTPToolTipContextToolTip::GetCursorHeight() { return GetCursorHeight(::GetCursor()); }

int CXTPToolTipContextToolTip::GetCursorHeight(HCURSOR hCursor) {
  constexpr int kUnreadable = 21;
  ICONINFO ii{};
  if (!hCursor || !::GetIconInfo(hCursor, &ii)) return kUnreadable;
  struct Bitmaps {
    ICONINFO& ii;
    ~Bitmaps() {
      if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
      if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
    }
  } owned{ii};

  BITMAP bm{};
  if (!ii.hbmMask || !::GetObjectW(ii.hbmMask, sizeof(bm), &bm) || bm.bmWidth <= 0)
    return kUnreadable;
  WORD words[128];
  std::memset(words, 0xFF, sizeof(words));
  if (!::GetBitmapBits(ii.hbmMask, sizeof(words), words)) return kUnreadable;

  int n = ::MulDiv(bm.bmWidth, bm.bmHeight, 16);
  int iXor = -1;
  if (!ii.hbmColor) {
    // A monochrome cursor: the AND half, then the XOR half.
    n /= 2;
    iXor = 2 * n - 1;
  }
  if (n > 127) n = 127;
  if (iXor >= 128) iXor = -1;
  int i = n - 1;
  for (; i >= 0; --i) {
    if (words[i] != 0xFFFF) break;
    if (iXor >= 0) {
      if (words[iXor] != 0) break;
      --iXor;
    }
  }
  return ::MulDiv(i + 1, 16, bm.bmWidth) - static_cast<int>(ii.yHotspot);
}

void CXTPToolTipContextToolTip::FitToWorkArea(CRect& rc) {
  POINT ptCursor{};
  m_env.pfnGetCursorPos(&ptCursor);
  const CRect rcWork = m_env.pfnGetWorkArea(ptCursor);
  if (rc.right > rcWork.right - 4) rc.OffsetRect(rcWork.right - 4 - rc.right, 0);
  if (rc.left < rcWork.left) rc.OffsetRect(rcWork.left - rc.left, 0);
  if (rc.bottom > rcWork.bottom - 4) rc.OffsetRect(0, ptCursor.y - 3 - rc.bottom);
}
