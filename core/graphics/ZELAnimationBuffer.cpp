#include "core/graphics/ZELAnimationBuffer.h"

#include "core/graphics/ZELMemDC.h"
#include "core/helpers/ZELRuntimeLink.h"

namespace {

CArray<CZELAnimationBuffer*, CZELAnimationBuffer*>& Buffers() {
  static CArray<CZELAnimationBuffer*, CZELAnimationBuffer*> buffers;
  return buffers;
}

int g_nLiveBuffers = 0;
CZELAnimationBuffer::PFNCLOCK g_pfnClock = nullptr;

}  // namespace

HMODULE CZELAnimationBuffer::m_hMsimg32 = nullptr;
CZELAnimationBuffer::PFNALPHABLEND CZELAnimationBuffer::m_pfnAlphaBlend = nullptr;

DWORD CZELAnimationBuffer::Now() { return g_pfnClock ? g_pfnClock() : ::GetTickCount(); }

void CZELAnimationBuffer::SetClock(PFNCLOCK pfnClock) { g_pfnClock = pfnClock; }

CZELAnimationBuffer* CZELAnimationBuffer::GetBuffer(int nIndex) {
  auto& buffers = Buffers();
  return nIndex >= 0 && nIndex < buffers.GetSize() ? buffers[nIndex] : nullptr;
}

int CZELAnimationBuffer::GetBufferCount() { return static_cast<int>(Buffers().GetSize()); }

double CZELAnimationBuffer::LinearProgress(DWORD dwStart, DWORD dwEnd, DWORD dwCurrent) {
  // Differences, so that a tick count wrapping past 2^32 still counts forward.
  DWORD dwSpan = dwEnd - dwStart;
  if (dwSpan == 0 || dwSpan > 0x7FFFFFFF) return 0.0;
  return static_cast<double>(static_cast<LONG>(dwCurrent - dwStart)) / dwSpan;
}

CZELAnimationBuffer::CZELAnimationBuffer(BOOL bFrameRedraw) : m_bFrameRedraw(bFrameRedraw) {
  m_nIndex = static_cast<int>(Buffers().Add(this));
  if (g_nLiveBuffers++ == 0) {
    m_hMsimg32 = zel::Msimg32Module().Acquire();
    m_pfnAlphaBlend = zel::FindProc<PFNALPHABLEND>(m_hMsimg32, "AlphaBlend");
  }
}

CZELAnimationBuffer::~CZELAnimationBuffer() {
  // The timer procedure finds buffers by index: neither the timer nor the
  // entry may outlive this object.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::KillTimer(m_hWnd, GetTimerId());
  auto& buffers = Buffers();
  if (m_nIndex >= 0 && m_nIndex < buffers.GetSize() && buffers[m_nIndex] == this)
    buffers[m_nIndex] = nullptr;
  // Trailing free entries can go: their timers are dead.
  INT_PTR nSize = buffers.GetSize();
  while (nSize > 0 && buffers[nSize - 1] == nullptr) --nSize;
  buffers.SetSize(nSize);

  if (--g_nLiveBuffers == 0) {
    m_pfnAlphaBlend = nullptr;
    zel::Msimg32Module().Release();
    m_hMsimg32 = nullptr;
  }
  m_bmpFrom.DeleteObject();
  m_bmpTo.DeleteObject();
}

BOOL CZELAnimationBuffer::Setup(CWnd* pWnd, CDC* pDC, DWORD dwDuration, CRect rect) {
  if (!pWnd || !pWnd->GetSafeHwnd() || !pDC || !pDC->GetSafeHdc() || dwDuration == 0)
    return FALSE;
  m_pWnd = pWnd;
  m_hWnd = pWnd->GetSafeHwnd();
  m_pTargetDC = pDC;
  m_dwDuration = dwDuration;
  m_rect = rect;
  m_pfnProgress = &CZELAnimationBuffer::LinearProgress;
  m_bFrozen = FALSE;
  return TRUE;
}

BOOL CZELAnimationBuffer::BeginFrame(CDC& dc, CBitmap& bitmap, CBitmap*& pOld) {
  if (!m_pTargetDC || bitmap.m_hObject || dc.m_hDC) return FALSE;
  if (!bitmap.CreateCompatibleBitmap(m_pTargetDC, m_rect.Width(), m_rect.Height())) return FALSE;
  if (!dc.CreateCompatibleDC(m_pTargetDC)) {
    bitmap.DeleteObject();
    return FALSE;
  }
  pOld = dc.SelectObject(&bitmap);
  dc.SetMapMode(m_pTargetDC->GetMapMode());
  dc.SetWindowOrg(m_rect.left, m_rect.top);
  return TRUE;
}

void CZELAnimationBuffer::EndFrame(CDC& dc, CBitmap*& pOld) {
  if (!dc.m_hDC) return;
  if (pOld) dc.SelectObject(static_cast<HGDIOBJ>(pOld->GetSafeHandle()));
  pOld = nullptr;
  dc.DeleteDC();
}

BOOL CZELAnimationBuffer::BeginFromFrame(CDC& dc) { return BeginFrame(dc, m_bmpFrom, m_pOldFrom); }
void CZELAnimationBuffer::EndFromFrame(CDC& dc) { EndFrame(dc, m_pOldFrom); }
BOOL CZELAnimationBuffer::BeginToFrame(CDC& dc) { return BeginFrame(dc, m_bmpTo, m_pOldTo); }
void CZELAnimationBuffer::EndToFrame(CDC& dc) { EndFrame(dc, m_pOldTo); }

void CZELAnimationBuffer::Start() {
  if (!m_pWnd || !m_hWnd || !IsRunning()) return;
  m_dwStartTick = m_dwCurrentTick = Now();
  if (m_pTargetDC) {
    Draw(m_pTargetDC);
    m_pTargetDC = nullptr;
  }
  ::SetTimer(m_hWnd, GetTimerId(), kTimerPeriod, &CZELAnimationBuffer::TimerProc);
}

void CZELAnimationBuffer::Compose(CDC* pDC, bool bFinish) {
  CDC memDC;
  if (!memDC.CreateCompatibleDC(pDC)) return;
  const int cx = m_rect.Width(), cy = m_rect.Height();
  HGDIOBJ hOld = ::SelectObject(memDC.m_hDC, m_bmpTo.m_hObject);
  pDC->BitBlt(m_rect.left, m_rect.top, cx, cy, &memDC, 0, 0, SRCCOPY);
  if (bFinish && m_dwCurrentTick - m_dwStartTick >= m_dwDuration) {
    ::SelectObject(memDC.m_hDC, hOld);
    m_bmpFrom.DeleteObject();
    m_bmpTo.DeleteObject();
  }
  if (m_bmpFrom.m_hObject) {
    PFNPROGRESS pfnProgress = m_pfnProgress ? m_pfnProgress : &LinearProgress;
    double p = pfnProgress(m_dwStartTick, m_dwStartTick + m_dwDuration, m_dwCurrentTick);
    double dAlpha = (1.0 - p) * 255.0;
    int nAlpha = dAlpha <= 0.0 ? 0 : dAlpha >= 255.0 ? 255 : static_cast<int>(dAlpha);
    ::SelectObject(memDC.m_hDC, m_bmpFrom.m_hObject);
    if (m_pfnAlphaBlend) {
      BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(nAlpha), 0};
      m_pfnAlphaBlend(pDC->m_hDC, m_rect.left, m_rect.top, cx, cy, memDC.m_hDC, 0, 0, cx, cy,
                      blend);
    } else {
      pDC->StretchBlt(m_rect.left, m_rect.top, cx, cy, &memDC, 0, 0, cx, cy, SRCCOPY);
    }
  }
  ::SelectObject(memDC.m_hDC, hOld);
}

BOOL CZELAnimationBuffer::Draw(CDC* pDC) {
  if (!pDC || !pDC->GetSafeHdc() || !IsRunning()) return FALSE;
  if (::GetObjectType(pDC->m_hDC) == OBJ_MEMDC) {
    Compose(pDC, true);
  } else {
    CZELMemDC memDC(pDC, m_rect);
    Compose(&memDC, true);
  }
  return TRUE;
}

void CZELAnimationBuffer::Stop() {
  m_bmpFrom.DeleteObject();
  m_bmpTo.DeleteObject();
  if (m_hWnd && ::IsWindow(m_hWnd)) ::KillTimer(m_hWnd, GetTimerId());
}

void CZELAnimationBuffer::FreezeCurrentFrame() {
  if (!m_pWnd || !m_hWnd || m_bFrozen) return;
  m_bFrozen = TRUE;
  if (m_bmpFrom.m_hObject) {
    HDC hWindowDC = ::GetDC(m_hWnd);
    if (hWindowDC) {
      CDC captureDC;
      CBitmap capture;
      CDC* pWindowDC = CDC::FromHandle(hWindowDC);
      if (m_bmpTo.m_hObject && captureDC.CreateCompatibleDC(pWindowDC) &&
          capture.CreateCompatibleBitmap(pWindowDC, m_rect.Width(), m_rect.Height())) {
        HGDIOBJ hOld = ::SelectObject(captureDC.m_hDC, capture.m_hObject);
        captureDC.SetWindowOrg(m_rect.left, m_rect.top);
        Compose(&captureDC, false);
        ::SelectObject(captureDC.m_hDC, hOld);
        m_bmpFrom.DeleteObject();
        m_bmpFrom.Attach(capture.Detach());
      }
      ::ReleaseDC(m_hWnd, hWindowDC);
    }
  }
  m_bmpTo.DeleteObject();
}

void CALLBACK CZELAnimationBuffer::TimerProc(HWND hWnd, UINT /*nMsg*/, UINT_PTR nIDEvent,
                                             DWORD dwTime) {
  zel::mfc::CallAtBoundary(0, [&] {
    Step(hWnd, nIDEvent, dwTime);
    return 0;
  });
}

void CZELAnimationBuffer::Step(HWND hWnd, UINT_PTR nIDEvent, DWORD dwTime) {
  if (nIDEvent < kTimerBase) return;
  const int nIndex = static_cast<int>(nIDEvent - kTimerBase);
  CZELAnimationBuffer* pBuffer = GetBuffer(nIndex);
  if (!pBuffer) return;
  pBuffer->m_dwCurrentTick = g_pfnClock ? g_pfnClock() : dwTime;
  const DWORD dwTick = pBuffer->m_dwCurrentTick;
  const DWORD dwStart = pBuffer->m_dwStartTick, dwDuration = pBuffer->m_dwDuration;
  CRect rect = pBuffer->m_rect;
  UINT nFlags = RDW_INVALIDATE | RDW_UPDATENOW |
                (pBuffer->m_bFrameRedraw ? RDW_FRAME : RDW_INTERNALPAINT);
  ::RedrawWindow(hWnd, &rect, nullptr, nFlags);
  // The paint may have destroyed the buffer; the values above were copied.
  if (dwTick - dwStart > dwDuration) ::KillTimer(hWnd, nIDEvent);
}
