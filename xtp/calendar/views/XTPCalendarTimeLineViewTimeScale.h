// The timeline's time axis: the scale parameters (how much time one
// labelled interval covers, how wide it is, how a date aligns to an
// interval's start) and the scale strip at the top of the view, which
// keeps the first visible point in time and owns the current parameters.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/CmdTarget.h"

class CXTPCalendarTimeLineView;
class CXTPCalendarTimeLineViewTimeScale;
class CXTPCalendarViewPart;

// The unit of one interval; other values make the interval empty.
enum XTPCalendarTimeScaleIntervalKind {
  xtpDTScale_Sec = 1,
  xtpDTScale_Min = 2,
  xtpDTScale_Hour = 4,
  xtpDTScale_Day = 16,
  xtpDTScale_WorkWeek = 21,
  xtpDTScale_Week = 32,
  xtpDTScale_Month = 64,
  xtpDTScale_Year = 128,
};

enum XTPCalendarTimeLineScaleID {
  xtpTSPID_Day = 1,
  xtpTSPID_Week = 2,
  xtpTSPID_Month = 3,
  xtpTSPID_WorkWeek = 4,
};

// Reference counted: its holder releases it.
class CXTPCalendarTLV_TimeScaleParams : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarTLV_TimeScaleParams)
 public:
  struct XTP_SCALE_INTERVAL {
    int nKind;
    int nCount;
  };

  CXTPCalendarTLV_TimeScaleParams(CXTPCalendarTimeLineViewTimeScale* pTimeScale, int nKind,
                                  int nCount, int nWidth, int nScaleID);
  ~CXTPCalendarTLV_TimeScaleParams() override = default;

  virtual int GetScaleID() const { return m_nScaleID; }
  virtual XTP_SCALE_INTERVAL GetScaleInterval() const { return {m_nKind, m_nCount}; }
  // count units of the kind; zero for an unknown kind.
  virtual COleDateTimeSpan GetScaleIntervalSpan() const;
  virtual int GetScaleIntervalWidth() const { return m_nWidth; }
  // The interval's span over its width (at least one pixel); invalid
  // beyond the calendar's range.
  virtual COleDateTimeSpan GetTimePerPixel() const;
  // The start of the interval that holds the date.
  virtual COleDateTime CalcScaleIntervalBegin(const COleDateTime& dt) const;
  // The painter's part that measures and draws this scale, null without.
  virtual CXTPCalendarViewPart* GetPart() const = 0;

  CXTPCalendarTimeLineViewTimeScale* GetTimeScale() const { return m_pTimeScale; }

 protected:
  // The painter of the view the scale belongs to.
  CXTPCalendarViewPart* GetPainterPart() const;

  int m_nKind;
  int m_nCount;
  int m_nWidth;
  CXTPCalendarTimeLineViewTimeScale* m_pTimeScale;
  int m_nScaleID;
};

// Half hours 31 pixels apart.
class CXTPCalendarTLV_TimeScaleParams_Day : public CXTPCalendarTLV_TimeScaleParams {
 public:
  explicit CXTPCalendarTLV_TimeScaleParams_Day(CXTPCalendarTimeLineViewTimeScale* pTimeScale)
      : CXTPCalendarTLV_TimeScaleParams(pTimeScale, xtpDTScale_Min, 30, 31, xtpTSPID_Day) {}
  CXTPCalendarViewPart* GetPart() const override { return GetPainterPart(); }
};

// Days 86 pixels apart.
class CXTPCalendarTLV_TimeScaleParams_Week : public CXTPCalendarTLV_TimeScaleParams {
 public:
  explicit CXTPCalendarTLV_TimeScaleParams_Week(CXTPCalendarTimeLineViewTimeScale* pTimeScale)
      : CXTPCalendarTLV_TimeScaleParams(pTimeScale, xtpDTScale_Day, 1, 86, xtpTSPID_Week) {}
  CXTPCalendarViewPart* GetPart() const override { return GetPainterPart(); }
};

// Days 30 pixels apart.
class CXTPCalendarTLV_TimeScaleParams_Month : public CXTPCalendarTLV_TimeScaleParams {
 public:
  explicit CXTPCalendarTLV_TimeScaleParams_Month(CXTPCalendarTimeLineViewTimeScale* pTimeScale)
      : CXTPCalendarTLV_TimeScaleParams(pTimeScale, xtpDTScale_Day, 1, 30, xtpTSPID_Month) {}
  CXTPCalendarViewPart* GetPart() const override { return GetPainterPart(); }
};

class CXTPCalendarTimeLineViewTimeScale : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarTimeLineViewTimeScale)
 public:
  // Starts at the system clock's local time on the day scale.
  explicit CXTPCalendarTimeLineViewTimeScale(CXTPCalendarTimeLineView* pView);
  ~CXTPCalendarTimeLineViewTimeScale() override;

  virtual CXTPCalendarTLV_TimeScaleParams* GetTimeScaleParams() const { return m_pTimeScaleParams; }
  // 1 day, 2 and 4 week, 3 month; any other value the day scale.
  virtual void SetTimeScaleID(int nScaleID);
  // Takes over the caller's reference and releases the object it
  // replaces, so that the scale holds exactly one; null is ignored.
  virtual void SetTimeScaleParams(CXTPCalendarTLV_TimeScaleParams* pParams);
  virtual COleDateTime GetStartViewDate() const { return m_dtStartViewDate; }
  virtual void SetStartViewDate(const COleDateTime& dt) { m_dtStartViewDate = dt; }
  // 68 pixels high, or as high as the painter's part measures it.
  virtual void AdjustLayout(const CRect& rcParent);
  virtual CRect GetScaleRect(int nOffsetY) const;
  virtual CRect GetRect() const { return m_rcLayout; }
  virtual void Draw(CDC* pDC);
  virtual BOOL HitTest(CPoint pt) const { return m_rcDrawn.PtInRect(pt); }

  CXTPCalendarTimeLineView* GetView() const { return m_pView; }

  static constexpr int kDefaultHeight = 68;

 protected:
  CRect m_rcDrawn;
  CXTPCalendarTimeLineView* m_pView;
  COleDateTime m_dtStartViewDate;
  CRect m_rcLayout;
  CXTPCalendarTLV_TimeScaleParams* m_pTimeScaleParams;
};
