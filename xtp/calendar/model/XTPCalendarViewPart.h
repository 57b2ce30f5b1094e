// A painted element of the calendar (control background, day header, event
// box ...): its text colour, background colour and text font, each with a
// standard value the painter sets and a custom value the application sets,
// falling back to a parent part when it has neither. Also the property
// exchanges of fonts and colours that the painters' settings are saved
// and restored with.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/base/XTPPaintManagerColor.h"

class CXTPCalendarPaintManager;
class CXTPCalendarThemeFontValue;
class CXTPPropExchange;

class CXTPCalendarViewPart : public CCmdTarget {
 public:
  explicit CXTPCalendarViewPart(CXTPCalendarViewPart* pParentPart = nullptr);
  ~CXTPCalendarViewPart() override;

  virtual void RefreshMetrics() {}
  // The first value set along the parent chain, custom before standard; 0
  // when no part of the chain has one.
  virtual COLORREF GetBackgroundColor();
  virtual COLORREF GetTextColor();
  // The first font along the chain, custom before standard; with none, the
  // part's own (empty) standard font object.
  virtual CFont* GetTextFont();
  // The part's pictures; a part without any has nothing to make.
  virtual void CreateImageObjects() {}
  void OnPartHook() { CreateImageObjects(); }

  // Measured with GetTextFont, the DC's font restored.
  CSize GetTextExtent(CDC* pDC, LPCTSTR pcszText);
  // Each draws in GetTextFont and GetTextColor, the font restored and the
  // text colour left as set; never a prefix.
  void DrawText(CDC* pDC, const CString& strText, LPRECT prc, UINT nFormat);
  // One line, vertically centred, right-aligned (or centred) while it fits
  // the width, else left-aligned so that its start stays visible.
  void DrawTextFitRight(CDC* pDC, const CString& strText, LPRECT prc);
  void DrawTextFitCenter(CDC* pDC, const CString& strText, LPRECT prc);

  CXTPCalendarViewPart* GetParentPart() const { return m_pParentPart; }

  // Each opens section (or property) pcszName of pPX.
  static BOOL PX_LogFont(CXTPPropExchange* pPX, LPCTSTR pcszName, LOGFONT& rLogFont);
  static BOOL PX_Font(CXTPPropExchange* pPX, LPCTSTR pcszName, CXTPCalendarThemeFontValue& rFont);
  // "-1" for an unset colour, else "%06X" of the COLORREF (red last).
  static BOOL PX_ColorValue(CXTPPropExchange* pPX, LPCTSTR pcszName, COLORREF& rColor);
  static BOOL PX_Color(CXTPPropExchange* pPX, LPCTSTR pcszName, CXTPPaintManagerColor& rColor);
  static BOOL PX_GradientColor(CXTPPropExchange* pPX, LPCTSTR pcszName,
                               CXTPPaintManagerColorGradient& rColor);

  CXTPPaintManagerColor m_clrTextColor;
  CXTPPaintManagerColor m_clrBackground;
  CFont m_fntStandardText;
  CFont m_fntCustomText;
  CXTPCalendarViewPart* m_pParentPart;
  CXTPCalendarPaintManager* m_pPaintManager;
};
