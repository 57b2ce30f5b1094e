// The base look of the task panel: it draws the panel, its groups and items
// and gives the metrics their layout uses. The themes derive from it.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/taskpanel/XTPTaskPanelDefines.h"

class CXTPTaskPanel;
class CXTPTaskPanelGroup;
class CXTPTaskPanelGroupItem;
class CXTPTaskPanelItem;
class CZELImage;

// The colours of one kind of group.
struct XTP_TASKPANEL_GROUP_PALETTE {
  CXTPPaintManagerColorGradient clrClientBack;  // drawn top to bottom
  CXTPPaintManagerColorGradient clrHeadBack;    // drawn left to right
  CXTPPaintManagerColor clrClientBorder;
  double dHeadGradientStart = 0.0;  // fraction of the width where the gradient begins
  CXTPPaintManagerColor clrHead;
  CXTPPaintManagerColor clrHeadHot;
  CXTPPaintManagerColor clrClientText;
  CXTPPaintManagerColor clrClientLink;
  CXTPPaintManagerColor clrClientLinkHot;
  CXTPPaintManagerColor clrClientLinkSelected;
};

// A client background whose dark colour is this shows the panel through.
constexpr COLORREF XTP_TASKPANEL_TRANSPARENT_CLIENT = 0x1FFFFFFF;

enum XTPTaskPanelExpandButtonStyle {
  xtpTaskPanelExpandButtonNone = 0,
  xtpTaskPanelExpandButtonBitmap = 1,
  xtpTaskPanelExpandButtonChevrons = 2,
  xtpTaskPanelExpandButtonTriangle = 3,
};

class CXTPTaskPanelPaintManager {
 public:
  CXTPTaskPanelPaintManager();
  virtual ~CXTPTaskPanelPaintManager();
  CXTPTaskPanelPaintManager(const CXTPTaskPanelPaintManager&) = delete;
  CXTPTaskPanelPaintManager& operator=(const CXTPTaskPanelPaintManager&) = delete;

  // --- The virtual operations, in slot order ---
  virtual void FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel);
  virtual void DrawGroupClient(CDC* pDC, CXTPTaskPanelGroup* pGroup);
  virtual int DrawGroupCaption(CDC* pDC, CXTPTaskPanelGroup* pGroup, BOOL bDraw);
  virtual CRect DrawGroupItem(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc, BOOL bDraw);
  virtual void RefreshMetrics();
  virtual XTP_TASKPANEL_GROUP_PALETTE* GetGroupColors(CXTPTaskPanelGroup* pGroup);
  virtual void DrawItemSelection(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc);
  virtual CRect GetControlItemMargins(CXTPTaskPanelGroupItem* pItem);
  virtual CRect GetItemOuterMargins(CXTPTaskPanelGroupItem* pItem);
  virtual CRect GetGroupOuterMargins(CXTPTaskPanelGroup* pGroup);
  virtual CRect GetItemIconMargins(CXTPTaskPanelItem* pItem);
  virtual CRect GetGroupInnerMargins(CXTPTaskPanelGroup* pGroup);
  virtual CRect GetPanelMargins(CXTPTaskPanel* pPanel);
  virtual int GetGroupSpacing(CXTPTaskPanel* pPanel);
  virtual void DrawScrollButton(CDC* pDC, XTP_TASKPANEL_SCROLLBUTTON* pScrollButton);
  virtual CFont* GetItemFont(CXTPTaskPanelItem* pItem);
  virtual void FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc);
  virtual void DrawGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc);
  virtual void DrawGroupItems(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc);
  virtual CRect DrawCaptionButton(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc);
  virtual int GetCaptionButtonWidth(CXTPTaskPanelGroup* pGroup, CRect rc);
  virtual void DrawItemCaption(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc, UINT nFormat);
  virtual void DrawItemImage(CDC* pDC, CXTPTaskPanelItem* pItem, int x, int y, CZELImage* pImage,
                             int cx, int cy);
  virtual CSize GetItemTextOffset(CXTPTaskPanelGroupItem* pItem);
  virtual void DrawDragArrow(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc, BOOL bAfter);
  virtual void DrawFocusRect(CDC* pDC, CRect rc);

  // --- Fonts, icons and colours ---
  // Records bSystem; with a font, recreates the caption font and measures
  // the caption height (at least 25).
  void SetCaptionFont(LOGFONT* pLogFont, BOOL bSystem);
  void CreateItemFonts(LOGFONT* pLogFont);
  // A 19 x 19 bitmap of the kit recoloured towards clrTarget, as an icon
  // in *phIcon (the icon it held is destroyed).
  void CreateExpandIcon(HICON* phIcon, UINT nBitmapID, COLORREF clrTarget);
  // The style's eight expand-button bitmaps, else both recoloured icons.
  void LoadShellStyleBitmaps();
  // Per channel (a * nWeight + b * (255 - nWeight)) / 255.
  static COLORREF BlendColors(COLORREF clrA, COLORREF clrB, int nWeight);

  // The effective hot-tracking style of the panel the item belongs to.
  static int GetHotTrackStyle(CXTPTaskPanelItem* pItem);
  CFont* GetCaptionFont() { return &m_fntCaption; }
  int GetCaptionHeight() const { return m_nCaptionHeight; }

  // --- Fields, in the order of the look's description ---
  BOOL m_bUseThemedLook = TRUE;
  int m_eExpandButtonStyle = xtpTaskPanelExpandButtonChevrons;
  BOOL m_bBoldCaption = TRUE;
  CRect m_rcGroupOuterMargins = CRect(0, 0, 0, 0);
  CRect m_rcGroupInnerMargins = CRect(11, 8, 11, 8);
  CRect m_rcControlItemMargins = CRect(0, 0, 0, 0);
  CRect m_rcItemOuterMargins = CRect(2, 2, 2, 2);
  CRect m_rcControlMargins = CRect(12, 12, 12, 12);
  int m_nGroupSpacing = 15;
  CRect m_rcImageLayoutIconPadding = CRect(6, 6, 6, 6);
  CRect m_rcItemIconPadding = CRect(0, 0, 0, 0);
  CRect m_rcGroupIconPadding = CRect(0, 0, 0, 0);
  int m_nHighlightStyle = 0;  // 0 3D frames, else fills; 2 with the scheme's colours
  BOOL m_bInvertDragRect = FALSE;
  BOOL m_bOfficeCaption = FALSE;  // classic scroll buttons
  BOOL m_bEmbossedDisabledText = FALSE;
  BOOL m_bShellStyleBitmaps = FALSE;
  HICON m_hExpandIcon = nullptr;
  HICON m_hExpandIconSpecial = nullptr;
  HBITMAP m_hExpandBitmaps[8] = {};
  CFont m_fntCaption;
  CFont m_fntItem;
  CFont m_fntItemUnderline;
  CFont m_fntItemBold;
  CFont m_fntItemBoldUnderline;
  CXTPPaintManagerColorGradient m_clrBackground;
  XTP_TASKPANEL_GROUP_PALETTE m_groupNormal;
  XTP_TASKPANEL_GROUP_PALETTE m_groupSpecial;
  CXTPPaintManagerColor m_clrHighlightHot;
  CXTPPaintManagerColor m_clrHighlightSelected;
  CXTPPaintManagerColor m_clrHighlightPressed;
  CXTPPaintManagerColorGradient m_clrHighlightBorder;
  BOOL m_bClosedClientFrame = FALSE;
  BOOL m_bLeftRoundedCorner = FALSE;
  BOOL m_bRightRoundedCorner = FALSE;
  int m_nCaptionHeight = 25;
  BOOL m_bUseStandardCaptionFont = TRUE;
  BOOL m_bUseStandardItemsFont = TRUE;
  UINT m_nItemTextFormat = DT_WORDBREAK | DT_NOPREFIX;
  UINT m_nCaptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

  // The least caption height of this look.
  int m_nMinCaptionHeight = 25;

 protected:
  // Both classic scroll buttons and the filled look need this.
  BOOL IsClassicScrollButtons() const { return m_bOfficeCaption; }
  void DrawExpandChevrons(CDC* pDC, CPoint pt, BOOL bExpanded, COLORREF clr);
  void FreeExpandImages();
  CRect DrawGroupItemImageWithText(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc, BOOL bDraw);
  CRect DrawGroupItemImageWithTextBelow(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc,
                                        BOOL bDraw);
  CRect DrawGroupItemImage(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc, BOOL bDraw);
  static void Draw3dFrame(CDC* pDC, const CRect& rc, COLORREF clrTopLeft, COLORREF clrBottomRight);
};
