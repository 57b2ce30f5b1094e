// Every visual setting of a tab strip, its four caption fonts, its
// appearance and its colour set; lays strips out and draws them.
#pragma once

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPTabManager;
class CXTPTabManagerAtom;
class CXTPTabManagerItem;
class CXTPTabManagerNavigateButton;
class CXTPTabPaintManagerTheme;
class CXTPTabPaintManagerColorSet;

// Layouts of a strip.
enum XTPTabLayoutStyle {
  xtpTabLayoutAutoSize = 0,
  xtpTabLayoutSizeToFit = 1,
  // Tabs take m_nFixedTabWidth plus the button margins, whatever their caption.
  xtpTabLayoutFixed = 2,
  // Only the selected tab shows its caption; the others shrink to icon size.
  xtpTabLayoutCompressed = 3,
  xtpTabLayoutMultiRow = 4,
  // Captions are drawn turned even when the strip itself is horizontal.
  xtpTabLayoutRotated = 5,
};

// Colour styles of SetColorStyle.
enum XTPTabColorStyle {
  // The values are single bits, but SetColorStyle compares the whole number, so they cannot be
  // combined.
  xtpTabColorDefault = 0x0001,
  xtpTabColorVisualStudio2003 = 0x0002,
  xtpTabColorOffice2003 = 0x0004,
  xtpTabColorWinNative = 0x0008,
  xtpTabColorVisualStudio2005 = 0x0010,
  xtpTabColorOffice2007 = 0x0020,
  xtpTabColorVisualStudio2008 = 0x0040,
  xtpTabColorOffice2007Access = 0x0080,
  xtpTabColorVisualStudio2010 = 0x0100,
  xtpTabColorVisualStudio2012 = 0x0200,
  xtpTabColorVisualStudio2012Dark = 0x0400,
  xtpTabColorOffice2013 = 0x0800,
};

// Can serve several tab managers at once: they are listed in m_arrTabManagers and told of changes,
// but not owned. The appearance and the colour set are owned and deleted here.
class CXTPTabPaintManager : public CCmdTarget {
 public:
  CXTPTabPaintManager();
  ~CXTPTabPaintManager() override;

  virtual void DrawTabControl(CXTPTabManager* pTabManager, CDC* pDC, CRect rcControl);
  virtual void AdjustClientRect(CXTPTabManager* pTabManager, CRect& rcClient);
  virtual void RepositionTabControl(CXTPTabManager* pTabManager, CDC* pDC, CRect rcClient);
  virtual void DrawNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton, CRect& rc);
  // With bDraw FALSE it only measures and answers the length the tab wants, and pDC may then be
  // null. With bDraw TRUE it draws and answers 0.
  virtual int DrawSingleButtonIconAndText(CDC* pDC, CXTPTabManagerItem* pItem, CRect rcItem,
                                          BOOL bDraw);
  virtual void RefreshMetrics();
  virtual void OnPropertyChanged();
  virtual void DrawFocusRect(CDC* pDC, CXTPTabManagerItem* pItem, CRect rcItem);

  CXTPTabPaintManagerColorSet* SetColorStyle(int nColorStyle);
  // Installs pAppearance (taking ownership) under the style id nStyle.
  CXTPTabPaintManagerTheme* SetAppearanceSet(CXTPTabPaintManagerTheme* pAppearance, int nStyle);
  // Rebuilds the four caption fonts from *pLogFont.
  void SetFontIndirect(LOGFONT* pLogFont);
  static COLORREF GetPaletteColor(COLORREF clr);
  // rcMargins is given as for a top strip; negative values shrink rc.
  static void InflateRectForPosition(CRect& rc, int nPosition, CRect rcMargins);
  void EnsureVisible(CXTPTabManager* pTabManager, CXTPTabManagerItem* pItem);
  void DrawTabControlEx(CXTPTabManager* pTabManager, CDC* pDC, CRect rcControl);
  void DrawRowItems(CXTPTabManager* pTabManager, CDC* pDC, LPCRECT lpClip, int nRow);
  void DrawTextEllipsis(CDC* pDC, CXTPTabManager* pManager, const CString& strCaption,
                        UINT nFormat, CRect rc);
  int GetTextWidth(CDC* pDC, const CString& strCaption, UINT nFormat);
  void RepositionTabControlEx(CXTPTabManager* pTabManager, CDC* pDC, CRect rcClient);
  CRect RepositionNavigateButtons(CXTPTabManager* pTabManager, CRect rcClient);
  void SizeToFit(CXTPTabManager* pTabManager, int nLength);
  void RepositionMultiRow(CXTPTabManager* pTabManager, CDC* pDC, CRect rcClient);
  void CreateRows(CXTPTabManager* pTabManager, CDC* pDC, int nWidth);
  int CalcRowCount(CXTPTabManager* pTabManager, int nRows, int nWidth, int nTotal);
  void FillRowsBalanced(CXTPTabManager* pTabManager, int nWidth, int nTotal);
  BOOL FillRowsGreedy(CXTPTabManager* pTabManager, int nWidth, int nRow, int nTotal);

  CXTPTabPaintManagerTheme* GetAppearanceSet() const { return m_pAppearanceSet; }
  CXTPTabPaintManagerColorSet* GetColorSet() const { return m_pColorSet; }
  int GetAppearance() const { return m_nAppearance; }
  int GetColor() const { return m_nColor; }
  int GetPosition() const { return m_tabPosition; }
  void SetPosition(int nPosition) { m_tabPosition = nPosition; }
  int GetLayout() const { return m_tabLayout; }
  void SetLayout(int nLayout) { m_tabLayout = nLayout; }
  // The CFont object stays the same, but SetFontIndirect gives it a new handle, so callers should
  // not keep the HFONT.
  CFont* GetFont() { return &m_fntNormal; }
  CFont* GetBoldFont() { return &m_fntBold; }
  CFont* GetVerticalFont() { return &m_fntVerticalNormal; }
  CFont* GetVerticalBoldFont() { return &m_fntVerticalBold; }
  // The palette id that the next added tab gets.
  COLORREF GetNextItemColor();

  BOOL m_bHotTracking = FALSE;
  BOOL m_bShowIcons = TRUE;
  // Applies only while the strip is also active.
  BOOL m_bBoldSelected = FALSE;
  // Read when the fonts are built, so a change shows only after SetFontIndirect or a
  // RefreshMetrics that rebuilds them. The same goes for m_bClearTypeTextQuality and
  // m_bVerticalTextTopToBottom.
  BOOL m_bBoldNormal = FALSE;
  BOOL m_bDisableLunaColors = FALSE;
  BOOL m_bOneNoteColors = FALSE;
  int m_nClientFrame = 0;
  BOOL m_bStaticFrame = FALSE;
  CRect m_rcClientMargin{0, 0, 0, 0};
  CRect m_rcControlMargin{0, 0, 0, 0};
  // Left and right count along the strip; top and bottom change places for strips at the bottom or
  // the right.
  CRect m_rcButtonMargin{0, 0, 0, 0};
  CRect m_rcButtonTextPadding{6, 0, 6, 0};
  BOOL m_bInvertGradient = FALSE;
  BOOL m_bFillBackground = TRUE;
  CSize m_szIcon{16, 16};
  // Goes before m_bDrawTextEndEllipsis: when both are set, captions are shortened in the middle.
  BOOL m_bDrawTextPathEllipsis = FALSE;
  BOOL m_bDrawTextEndEllipsis = TRUE;
  BOOL m_bDrawTextNoPrefix = TRUE;
  UINT m_nDrawTextFormat = DT_VCENTER;
  // Takes the ampersands out of horizontal plain captions and also turns prefix handling off.
  BOOL m_bDrawTextHidePrefix = FALSE;
  BOOL m_bMultiRowFixedSelection = FALSE;
  BOOL m_bMultiRowJustified = TRUE;
  BOOL m_bDrawFocusRect = TRUE;
  int m_nButtonExtraLength = 0;
  // When off, a tab is selected on release through TrackClick. Not looked at when reordering is
  // allowed.
  BOOL m_bSelectOnButtonDown = TRUE;
  BOOL m_bClearTypeTextQuality = FALSE;
  BOOL m_bRotateImageOnVerticalDraw = FALSE;
  BOOL m_bClipHeader = TRUE;
  CSize m_szNavigateButton{14, 15};
  BOOL m_bShowTabs = TRUE;
  BOOL m_bMultiRowGreedy = TRUE;
  // Zero or less means no limit. The maximum is applied after the minimum, so it wins if the two
  // conflict: 80 and 60 give 60.
  int m_nMinTabWidth = 0;
  int m_nMaxTabWidth = 0;
  int m_nFixedTabWidth = 70;
  // Tooltips of tabs: 0 shows none, 2 only for tabs too short for their content, other values for
  // any tab with a tip text.
  int m_toolBehaviour = 2;
  BOOL m_bVerticalTextTopToBottom = TRUE;

  // Replaced only through SetAppearanceSet, which also deletes the old one.
  CXTPTabPaintManagerTheme* m_pAppearanceSet = nullptr;
  CXTPTabPaintManagerColorSet* m_pColorSet = nullptr;
  std::vector<CXTPTabManagerAtom*> m_arrTabManagers;
  int m_nAppearance = 0;
  int m_nColor = 0;
  int m_tabPosition = 0;
  int m_tabLayout = 0;
  CFont m_fntNormal;
  CFont m_fntBold;
  CFont m_fntVerticalNormal;
  CFont m_fntVerticalBold;
  // While this is on, RefreshMetrics overwrites a caller's font with the system's icon font.
  BOOL m_bUseStandardFont = TRUE;
  // Counts the colours handed out and is never wound back by GetNextItemColor.
  int m_nItemColor = 0;

 private:
  // The balanced fill of nRows rows into the table (pRows) or only counted
  // (null); answers the rows that received tabs.
  int FillRowsBalancedInto(CXTPTabManager* pTabManager, int nRows, int nWidth, int nTotal,
                           bool bRecord);
  // (row, first tab) pairs the greedy fill found no fill for.
  std::vector<std::vector<bool>> m_arrGreedyFailed;
};
