// The bitmap-backed caption of a day, group or week with a left, a right
// and a centred text; the headers of all views derive from it.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFontColorSetValue.h"

class CXTPCalendarViewDay;
class CXTPCalendarViewGroup;

class CXTPCalendarTheme::CTOHeader : public virtual CXTPCalendarThemePart {
 public:
  // Header state flags.
  static constexpr DWORD kSelected = 0x1;
  static constexpr DWORD kToday = 0x2;
  static constexpr DWORD kHot = 0x4;
  static constexpr DWORD kBitmapState0 = 0x10;
  static constexpr DWORD kBitmapState2 = 0x20;
  static constexpr int kBitmapStates = 6;

  class CHeaderBackground {
   public:
    CHeaderBackground() = default;
    virtual ~CHeaderBackground() = default;
    CHeaderBackground(const CHeaderBackground&) = delete;
    CHeaderBackground& operator=(const CHeaderBackground&) = delete;

    virtual void SetStandardFrom(const CHeaderBackground* pSrc);
    virtual void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszName, CXTPCalendarTheme* pTheme);
    virtual void Serialize(CArchive& ar);

    // An id of the theme's resource image list.
    CXTPCalendarThemeIntValue nBitmapID;
    // The nine-grid sizing margins.
    CXTPCalendarThemeRectValue rcBitmapBorder;
  };

  class CHeaderText {
   public:
    CHeaderText() = default;
    virtual ~CHeaderText() = default;
    CHeaderText(const CHeaderText&) = delete;
    CHeaderText& operator=(const CHeaderText&) = delete;

    // dwFlags & 0xB: 0 Normal, 1 Selected, 2 Today, 3 TodaySelected, any
    // other (bit 3) Normal; the hot bit is ignored.
    virtual CThemeFontColorSetValue* GetFontColorSet(DWORD dwFlags);
    virtual void SetStandardFrom(const CHeaderText* pSrc);
    virtual void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszName, CXTPCalendarTheme* pTheme);
    virtual void Serialize(CArchive& ar);

    CThemeFontColorSetValue fcsetNormal;
    CThemeFontColorSetValue fcsetSelected;
    CThemeFontColorSetValue fcsetToday;
    CThemeFontColorSetValue fcsetTodaySelected;
  };

  CTOHeader() = default;
  ~CTOHeader() override = default;

  virtual void SetStandardFrom(const CTOHeader* pSrc);
  virtual void AdjustLayout(CCmdTarget* /*pObject*/, CDC* /*pDC*/, const CRect& /*rc*/) {}
  // The tallest of the eight fonts through the height formula; 19
  // without a formula.
  virtual int CalcHeight(CDC* pDC, int nWidth);
  virtual BOOL IsToday(CXTPCalendarViewDay* pViewDay);
  virtual BOOL IsSelected(CXTPCalendarViewGroup* pViewGroup);
  virtual BOOL IsSelected(CXTPCalendarViewDay* pViewDay);
  virtual void Draw(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszLeftText,
                    LPCTSTR pcszCenterText, LPCTSTR pcszRightText, BOOL bNoBackground = FALSE);
  virtual void DrawBackground(CDC* pDC, const CRect& rc, DWORD dwFlags);
  virtual void DrawLeftRightText(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszText,
                                 UINT uFormat, int* pnWidth = nullptr);
  virtual void DrawCenterText(CDC* pDC, const CRect& rc, DWORD dwFlags, LPCTSTR pcszText,
                              int* pnWidth = nullptr);
  virtual CTOFormula_MulDivC* GetHeightFormula() { return nullptr; }

  using CXTPCalendarThemePart::Draw;
  using CXTPCalendarThemePart::RefreshMetrics;
  void Serialize(CArchive& ar) override;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  // Section "Header".
  void DoPropExchange(CXTPPropExchange* pPX) override;

  CXTPPaintManagerColor m_clrBaseColor;
  CXTPPaintManagerColor m_clrTodayBaseColor;
  CHeaderBackground m_bkNormal;
  CHeaderBackground m_bkSelected;
  CHeaderBackground m_bkToday;
  CHeaderBackground m_bkTodaySelected;
  CHeaderText m_TextLeftRight;
  CHeaderText m_TextCenter;
};
