// The layout items of an appointment's face: each places one text of the
// appointment (CZELScheduleLayoutAppt) or a row of state images chosen by
// its flag word (CZELScheduleLayoutStateImages) at its own position inside
// the rectangle a view gives the appointment, its lead or its trail part.
// A layout manager (ZELScheduleLayoutManager.h) keeps, draws and reads them.
#pragma once

#include <windows.h>

#include "core/graphics/ZELFont.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELDataDate;
class CZELImage;
class CZELScheduleAppt;
class CZELStringBuffer;

// The system's icon-title font at the given height: the starting point of
// every layout item's font and of the views' fonts.
LOGFONT ZELIconTitleLogFont(LONG nHeight);
void ZELCreateFont(CFont& font, const LOGFONT& lf);

class CZELScheduleLayout {
 public:
  // DrawText meanings of m_nFormat's bits.
  enum : UINT {
    kCenter = 0x1,
    kRight = 0x2,
    kVCenter = 0x4,
    kBottom = 0x8,
    kWordBreak = 0x10,
    kSingleLine = 0x20,
    kNoPrefix = 0x800,
    kEndEllipsis = 0x8000,
    kDefaultFormat = 0x8830,
  };
  enum { styleNone = 0, styleSunken = 1, styleRaised = 2 };
  enum { typeText = 1, typeStateImages = 2 };

  CZELScheduleLayout();
  CZELScheduleLayout(const CZELScheduleLayout&) = delete;
  CZELScheduleLayout& operator=(const CZELScheduleLayout&) = delete;

  // Virtual operations, in slot order.
  virtual ~CZELScheduleLayout();
  virtual int GetLayoutType() const = 0;
  virtual void Draw(CDC* pDC, RECT rc, CZELScheduleAppt* pAppt, const CZELDataDate* pDate,
                    COLORREF clrFrame, COLORREF clrText) = 0;
  virtual CString GetName() const = 0;
  virtual void SetName(const wchar_t* pszName) = 0;
  virtual void WriteData(CZELStringBuffer& buf, wchar_t chDelim) const = 0;
  virtual void SetData(CString strData, wchar_t chDelim) = 0;

  // m_rcPos resolved against rc (negative parts count from the right or
  // bottom edge, -1 being the edge) and clipped to it.
  RECT GetItemRect(RECT rc) const;
  // The same position before clipping.
  RECT ResolvePos(RECT rc) const;
  // The sunken or raised frame in shades of clr; nothing for style 0.
  void DrawFrame(CDC* pDC, RECT rc, COLORREF clr) const;
  void DrawText(CDC* pDC, CString strText, RECT rc) const;
  // Text that fits the rectangle: a multi-line text with the end-ellipsis
  // flag is shortened until it fits, then placed by the alignment flags.
  static void DrawTextFit(CDC* pDC, CString strText, RECT* pRect, UINT nFormat);

  int m_nStyle = styleNone;
  UINT m_nFormat = kDefaultFormat;
  CZELFont m_font;
  RECT m_rcPos = {0, 0, 0, 0};

 protected:
  // The base fields of other (the font rebuilt from its LOGFONT).
  void CopyBaseFrom(const CZELScheduleLayout& other);
};

class CZELScheduleLayoutAppt : public CZELScheduleLayout {
 public:
  enum {
    itemNone = 0,
    itemName = 1,
    itemDesc = 2,
    itemStart = 3,
    itemEnd = 4,
    itemLead = 5,
    itemTrail = 6,
    itemSpan = 7,
    itemLeadText = 8,
    itemTrailText = 9,
  };

  CZELScheduleLayoutAppt() = default;

  int GetLayoutType() const override { return typeText; }
  void Draw(CDC* pDC, RECT rc, CZELScheduleAppt* pAppt, const CZELDataDate* pDate,
            COLORREF clrFrame, COLORREF clrText) override;
  CString GetName() const override;
  void SetName(const wchar_t* pszName) override;
  void WriteData(CZELStringBuffer& buf, wchar_t chDelim) const override;
  void SetData(CString strData, wchar_t chDelim) override;

  void CopyFrom(const CZELScheduleLayoutAppt& other);
  // Draw at a place the manager chose instead of the item's own rectangle.
  void DrawAt(CDC* pDC, RECT item, CZELScheduleAppt* pAppt, const CZELDataDate* pDate,
              COLORREF clrFrame, COLORREF clrText);
  // The text the item shows for the appointment on the view's date.
  CString GetText(const CZELScheduleAppt* pAppt, const CZELDataDate* pDate) const;

  BYTE m_bLeadOption = 0;
  BYTE m_bTrailOption = 0;
  CString m_strPattern;
  CString m_strPatternSameDay;
  int m_nItem = itemNone;
};

class CZELScheduleLayoutStateImages : public CZELScheduleLayout {
 public:
  CZELScheduleLayoutStateImages() = default;
  ~CZELScheduleLayoutStateImages() override;

  int GetLayoutType() const override { return typeStateImages; }
  void Draw(CDC* pDC, RECT rc, CZELScheduleAppt* pAppt, const CZELDataDate* pDate,
            COLORREF clrFrame, COLORREF clrText) override;
  CString GetName() const override;
  // Replaces the image by one loaded from the text (file, archive entry
  // or module resource).
  void SetName(const wchar_t* pszName) override;
  void WriteData(CZELStringBuffer& buf, wchar_t chDelim) const override;
  void SetData(CString strData, wchar_t chDelim) override;

  int m_nSpacing = 1;
  CZELImage* m_pImage = nullptr;
};
