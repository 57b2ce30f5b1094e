// Owner-drawn scroll-bar logic shared by every window that carries a bar:
// the geometry of its parts, hit testing and the modal press loop.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBASE_H
#define ZEL_XTP_COMMON_XTPSCROLLBASE_H

#include <windows.h>

#include <vector>

class CWnd;
class CXTPScrollBarPaintManager;

// Hit codes of the parts of a bar.
enum XTPScrollBarHit {
  XTP_HTNONE = 0,
  XTP_HTSCROLLUP = 60,
  XTP_HTSCROLLDOWN = 61,
  XTP_HTSCROLLUPPAGE = 62,
  XTP_HTSCROLLDOWNPAGE = 63,
  XTP_HTSCROLLTHUMB = 64,
  XTP_HTSCROLLPOPUP = 65,
};

// "Along" is the scrolling direction: y for a vertical bar, x otherwise.
struct SCROLLBAR_GEOMETRY {
  int nMin, nMax, nPage, nPos;
  int startPx, endPx;
  int crossStartPx, crossEndPx;
  int thumbSize;
  int arrow1End;
  int arrow2Start;
  int dragStartPx;
  int thumbEnd;
  int thumbStart;
  int trackLimit;  // 0: no limit
  int trackSpan;
  int trackStart;
  RECT rcBar;
  int hotPart;
  BOOL bVertical;
  BOOL bSizeBox;
};

struct SCROLLBAR_TRACKING {
  BOOL bInside;
  RECT rcTrack;
  int nCommand;
  UINT_PTR nTimer;
  int thumbOffset;
  int lastPx;
  int lastPos;
  int newPos;
  HWND hwndTrack;
  BOOL bThumb;
  SCROLLBAR_GEOMETRY* pGeometry;
};

// The rectangles a theme draws.
struct SCROLLBAR_PARTS {
  BOOL bEnabled;
  RECT rcBar;
  RECT rcArrow1;
  RECT rcArrow2;
  RECT rcTrack;
  RECT rcPage1;
  RECT rcThumb;
  RECT rcPage2;
};

class CXTPScrollBase {
 public:
  CXTPScrollBase();
  virtual ~CXTPScrollBase();

  virtual CWnd* GetParentWindow() const = 0;
  virtual BOOL IsScrollBarEnabled() const = 0;
  virtual CXTPScrollBarPaintManager* GetScrollBarPaintManager() const = 0;
  virtual void GetScrollBarRect(RECT* pRect) const = 0;
  virtual void GetScrollInfo(SCROLLINFO* pInfo) const = 0;
  virtual void RedrawScrollBar() = 0;
  virtual void OnAnimationTick() {}
  // The tick values a slider marks on its track, in list order; none by
  // default.
  virtual const std::vector<double>* GetTicks() const { return nullptr; }
  virtual void DoScroll(int nCommand, int nPos) = 0;
  virtual void CalcScrollBarLayout(const RECT& rc, SCROLLBAR_GEOMETRY* pGeometry,
                                   const SCROLLINFO* pInfo) const;

  // Lays the own geometry out from the bar rectangle and the scroll info.
  void UpdateScrollBarLayout();
  // Hit code of a point in the bar's coordinates.
  int HitTestScrollBar(POINT pt) const;
  // The part rectangles of the own geometry.
  void CalcScrollBarParts(SCROLLBAR_PARTS* pParts) const;

  // Position that a thumb starting at px stands for.
  static int PosFromThumbStart(const SCROLLBAR_GEOMETRY& g, int px);

  // Modal loop after a press at pt (client coordinates of pWnd): repeats
  // arrow and page commands, drags the thumb; returns once pWnd loses the
  // capture. bJump drags the thumb from a press on a page area.
  void TrackScrollBar(CWnd* pWnd, SCROLLBAR_GEOMETRY* pGeometry, BOOL bJump, POINT pt);

  SCROLLBAR_GEOMETRY m_spi;
  SCROLLBAR_TRACKING* m_pSBTrack;
  int m_nScrollBarStyle;
  int m_nLastRepeatDelay;
  BOOL m_bAnimating;

 private:
  void TrackArrowPage(POINT pt, UINT message);
  void TrackRepeat();
  void TrackThumb(POINT pt, UINT message, WPARAM wParam, BOOL bFirst);
  void MoveThumb(int px);
  void CutPageToThumb();
  void StartRepeat(UINT nDelay);
  void EndTracking();

  CXTPScrollBase(const CXTPScrollBase&);
  CXTPScrollBase& operator=(const CXTPScrollBase&);
};

#endif
