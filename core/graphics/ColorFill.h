// CColorFill: the value behind every background, face and border property.
// A fill text ("Red", "Vertical(Gradient(3DFace, 3DFace), Border(3DShadow,
// 3DHilight))", "Horizontal(Gradient(White, Black, 30%), Margin(2),
// Rounded(4))", "Auto", "None") is parsed once into colour bands, four border
// colours, a margin and a corner radius, and painted on request. Parsing
// never fails. User-interface thread only.
#pragma once

#include <windows.h>

#include "core/graphics/ColorString.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELFunctionParser;

class CColorFill : public CObject {
  DECLARE_DYNAMIC(CColorFill)

 public:
  // One colour band, from the top (left) edge to the bottom (right) edge.
  struct CColorGradient {
    BOOL bPercent = FALSE;
    CColorString clrStart;
    CColorString clrEnd;
    int nSize = -1;  // pixels or percent; 0 or less: an equal share of the rest
  };

  enum : BYTE { kNone = 0x01, kNoneAllowed = 0x02, kHorizontal = 0x04 };

  // lpszDefault is parsed whenever the fill is "Auto"; bNone starts it None.
  // Without a default text the fill starts None.
  explicit CColorFill(LPCWSTR lpszDefault = nullptr, BOOL bNone = FALSE);
  // The copy has no default text.
  CColorFill(const CColorFill& other);
  ~CColorFill() override;

  CColorFill& operator=(const CColorFill& other);

  void ParseText(LPCWSTR lpszText);
  void Parse(CZELFunctionParser& parser);
  void SetNone(BOOL bNone);
  // The default text parsed, the text "Auto".
  void Reparse();
  void RemoveAll();

  void Draw(CDC* pDC, RECT rect);
  void FillBackground(CDC* pDC, RECT rect);
  // Draws the chosen edges; answers the area inside them.
  CRect DrawBorder(CDC* pDC, BOOL bLeft, BOOL bTop, BOOL bRight, BOOL bBottom, RECT rect);
  void DeflateRect(RECT& rect) const;

  BOOL HasBorder() const;
  // None, or nothing to paint.
  BOOL IsEmpty() const;
  // The None flag alone.
  BOOL IsNone() const { return (m_nFlags & kNone) != 0; }
  BOOL IsSolid() const;
  BOOL IsHorizontal() const { return (m_nFlags & kHorizontal) != 0; }
  COLORREF GetFirstColor() const;
  COLORREF GetLastColor() const;
  COLORREF GetDarkestColor() const;
  CColorString GetTopBorderColor() const { return m_clrTop; }
  CColorString GetRightBorderColor() const { return m_clrRight; }
  CColorString GetLeftBorderColor() const { return m_clrLeft; }
  CColorString GetBottomBorderColor() const { return m_clrBottom; }
  void Darken();

  const CString& GetText() const { return m_strText; }
  const CString& GetDefaultText() const { return m_strDefault; }
  int GetBandCount() const { return static_cast<int>(m_arrGradients.GetSize()); }
  // Null for an index out of range.
  const CColorGradient* GetBand(int nIndex) const;
  // The first band's start colour; "None" when there is no band.
  CColorString GetFirstStartColor() const;
  int GetRadius() const { return m_nRadius; }
  const RECT& GetMargin() const { return m_rcMargin; }

  bool operator==(const CColorFill& other) const;
  bool operator!=(const CColorFill& other) const { return !(*this == other); }

  void Serialize(CArchive& ar) override;

 private:
  void AddBand(const CColorString& clrStart, const CColorString& clrEnd, int nSize, BOOL bPercent);
  void ReadFunctionArgument(const CString& strArg);
  void PaintBand(CDC* pDC, const CColorGradient& band, const RECT& rcBand);

  BYTE m_nFlags = 0;
  CString m_strDefault;
  CString m_strText;
  BYTE m_nRadius = 0;
  CArray<CColorGradient*, CColorGradient*> m_arrGradients;
  CColorString m_clrLeft;
  CColorString m_clrTop;
  CColorString m_clrRight;
  CColorString m_clrBottom;
  RECT m_rcMargin = {0, 0, 0, 0};
};
