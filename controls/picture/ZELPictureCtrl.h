// The Picture control: one image (a strip of frames, optionally animated)
// in one of five layouts (clip, stretch, tile, thumbnail, pan), or, without
// an image, a caption or a drawn toolbar-style part. In the pan layout the
// user drags, zooms and scrolls the image.
//
// Sources: ZELPictureCtrl.cpp (properties, persistence), ZELPictureDraw.cpp
// (drawing and the border with omitted sides), ZELPictureInput.cpp (mouse,
// keys, scroll bars, frame timer, dropped files).
#pragma once

#include <windows.h>

#include "controls/picture/ZELPictureIds.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"
#include "core/graphics/ZELImage.h"
#include "server/ZELControl.h"

// Layouts and control parts (the name tables' values).
enum ZELPictureLayout : int {
  // Also the value ApplyLayout falls back to for an unknown name.
  kPictureClip = 0,
  kPictureStretch = 1,
  kPictureTile = 2,
  kPictureThumbnail = 3,
  // The layout in which SetScrollPosText takes effect and the control keeps the keyboard focus.
  kPicturePan = 4,
};

enum ZELPicturePart : int {
  // Means no part is drawn, and is the fallback for an unknown part name.
  kPartNone = 0,
  kPartTBDoubleGripper = 1,
  kPartTBSingleGripper = 2,
  kPartTBDivider = 3,
  kPartTBEndcap = 4,
  kPartTBMenuDivider = 5,
  kPartTBXPGripper = 6,
  kPartTBXPDivider = 7,
  kPartDivider = 8,
  kPartVerticalDivider = 9,
};

// BorderAlignment flags.
enum : DWORD {
  // Single bits that combine by OR. The four outer sides add up to 1 + 2 + 4 + 8 = 15, the value
  // reported as "All".
  kSideLeft = 1,
  kSideRight = 2,
  kSideTop = 4,
  kSideBottom = 8,
  // Not covered by "All". Together with the vertical flag it makes 16 + 32 = 48, written as
  // Inner_Both.
  kSideInnerHorz = 16,
  kSideInnerVert = 32,
};

// The frame timer's identifier on the control's window.
inline constexpr UINT_PTR kPictureFrameTimer = 101;

// Public members are mostly property pairs called by the host. Setters store a value and usually
// finish in Changed, while the private Apply methods store it without repainting, for use by
// loading and by the combined property. Getters that return a BSTR give the caller a new string to
// free.
class CZELPictureCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELPictureCtrl)
 protected:
#include "controls/picture/ZELPictureMembers.h"
#include "mfc/ole/MembersFire.h"

 public:
  CZELPictureCtrl();
  ~CZELPictureCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_PICTURE; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  void DrawBorder(CDC* pDC, CZELTheme* pTheme, CRect rect, int nPart, int nState) override;
  // The border's sides move by the window's size.
  BOOL IsBorderRingBySides() const override { return FALSE; }
  BOOL OnHookKeyDown(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, BOOL bRepeat,
                     LPARAM lParam) override;
  BOOL OnHookKeyUp(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, LPARAM lParam) override;

  // --- Dispatch members ---
  BSTR GetAlignment();
  // Vertical name first, then horizontal, separated by g_chFM.
  void SetAlignment(LPCTSTR lpszValue);
  long GetAnimated();
  void SetAnimated(long nValue);
  long GetAnimationDelay();
  void SetAnimationDelay(long nValue);
  long GetAutoLoadDropFile();
  // Kept for the life of the control and not saved with it.
  void SetAutoLoadDropFile(long nValue);
  BSTR GetBackgroundColor();
  void SetBackgroundColor(LPCTSTR lpszValue);
  BSTR GetBorderAlignment();
  void SetBorderAlignment(LPCTSTR lpszValue);
  BSTR GetBorderTypeText();
  void SetBorderTypeText(LPCTSTR lpszValue);
  BSTR GetCaption();
  void SetCaption(LPCTSTR lpszValue);
  BSTR GetCaptionAlignment();
  void SetCaptionAlignment(LPCTSTR lpszValue);
  BSTR GetCaptionColor();
  void SetCaptionColor(LPCTSTR lpszValue);
  BSTR GetCaptionHorzAlign();
  void SetCaptionHorzAlign(LPCTSTR lpszValue);
  long GetCaptionHorzOffset();
  void SetCaptionHorzOffset(long nValue);
  BSTR GetCaptionOffset();
  // Horizontal offset first, then vertical. An empty part leaves its offset unchanged.
  void SetCaptionOffset(LPCTSTR lpszValue);
  BSTR GetCaptionVertAlign();
  void SetCaptionVertAlign(LPCTSTR lpszValue);
  long GetCaptionVertOffset();
  void SetCaptionVertOffset(long nValue);
  BSTR GetControlPart();
  // A real part removes the border and the image; an empty text is ignored.
  void SetControlPart(LPCTSTR lpszValue);
  BSTR GetFont();
  void SetFont(LPCTSTR lpszValue);
  long GetFontBold();
  void SetFontBold(long nValue);
  long GetFontItalic();
  void SetFontItalic(long nValue);
  BSTR GetFontName();
  void SetFontName(LPCTSTR lpszValue);
  long GetFontSize();
  void SetFontSize(long nValue);
  long GetFontUnderlined();
  void SetFontUnderlined(long nValue);
  long GetFrame();
  // Counts from 1, unlike m_nFrame. A number out of range selects the first frame.
  void SetFrame(long nValue);
  long GetFrameCount();
  void SetFrameCount(long nValue);
  long GetHeight();
  BSTR GetHorzAlign();
  void SetHorzAlign(LPCTSTR lpszValue);
  BSTR GetImage();
  // An empty text removes the present image.
  void SetImage(LPCTSTR lpszValue);
  long GetImageHorzOffset();
  void SetImageHorzOffset(long nValue);
  BSTR GetImageOffset();
  void SetImageOffset(LPCTSTR lpszValue);
  BSTR GetImageSize();
  long GetImageVertOffset();
  void SetImageVertOffset(long nValue);
  BSTR GetLayout();
  void SetLayout(LPCTSTR lpszValue);
  BSTR GetMousePosition();
  BSTR GetOmniProperty();
  // Fields are read by position, and empty ones leave their property as it is.
  void SetOmniProperty(LPCTSTR lpszValue);
  long GetResizeUsingGDIPlus();
  void SetResizeUsingGDIPlus(long nValue);
  BSTR GetScrollPosText();
  // Ignored unless the layout is pan and the window exists.
  void SetScrollPosText(LPCTSTR lpszValue);
  BSTR GetTransparentColor();
  void SetTransparentColor(LPCTSTR lpszValue);
  BSTR GetVertAlign();
  void SetVertAlign(LPCTSTR lpszValue);
  long GetWidth();
  double GetZoom();
  // Accepts 0, which EffectiveZoom replaces in calculations; negative values are stored as 0.
  void SetZoom(double dValue);
  void Clear();
  void DoClick(LPCTSTR lpszPoint, LPCTSTR lpszButton, long nShift, long nCtrl);
  void DoDblClick(LPCTSTR lpszPoint, LPCTSTR lpszButton, long nShift, long nCtrl);
  BSTR GetMetaData(LPCTSTR lpszModel);
  BSTR GetMetaDataModels();
  BSTR GetMetaDataTag(LPCTSTR lpszModel, LPCTSTR lpszKey);
  // Wraps to the first frame and redraws at once, without marking the control modified.
  void GoToNextFrame();
  // The address travels in a long, which has 32 bits on Windows, so the data must lie in the lower
  // 4 GB. Returns 1 or 0.
  long LoadRawImage(long lpData, long nSize);

 protected:
  // State, in declaration order; tests reach it through
  // CZELPictureCtrlTestAccess.
  friend struct CZELPictureCtrlTestAccess;
  bool m_bPanning = false;
  bool m_bZoomSelecting = false;
  bool m_bAutoLoadDropFile = false;
  // Also tells StopFrameTimer whether there is a timer to kill, so stop the timer before changing
  // it.
  bool m_bAnimated = false;
  // Matches the default of 1 in DoPropExchange.
  bool m_bResizeUsingGdiPlus = true;
  CColorFill m_background;
  // The point that GetMousePosition reports.
  POINT m_ptLastMouse = {0, 0};
  POINT m_ptButtonDown = {0, 0};
  CZELImage m_image;
  // 1.0 is natural size and the stored default. May be 0, so divide by EffectiveZoom instead.
  double m_dZoom = 1.0;
  // Stands in for a zoom of 0.
  double m_dZoomStep = 0.25;
  // Starts as 15, all four outer sides, while a load without a BorderAlignment entry gives none.
  DWORD m_dwBorderSides = kSideLeft | kSideRight | kSideTop | kSideBottom;
  // 1 is centre, here and in the other three alignment members.
  int m_nImageHorzAlign = 1;
  int m_nCaptionHorzAlign = 1;
  POINT m_ptDragStartScroll = {0, 0};
  int m_nLayout = kPictureClip;
  // In milliseconds, as SetTimer takes it; not negative when set through the property or a load.
  int m_nAnimationDelay = 50;
  // Index from 0. It must stay below the image's frame count, so code that changes image or count
  // checks it again.
  int m_nFrame = 0;
  int m_nCaptionHorzOffset = 0;
  int m_nCaptionVertOffset = 0;
  int m_nImageHorzOffset = 0;
  int m_nImageVertOffset = 0;
  // Reset to none when SetImage or a load brings an image.
  int m_nControlPart = kPartNone;
  int m_nImageVertAlign = 1;
  int m_nCaptionVertAlign = 1;
  CRect m_rcSelection{0, 0, 0, 0};
  // The area GoToNextFrame redraws, so it has to match where the image was last drawn.
  CRect m_rcLastImage{0, 0, 0, 0};
  CString m_strCaption;
  CZELFont m_captionFont;
  // The constructor parses "None" into this after the initial value is set.
  CColorString m_captionColor{COLOR_BTNTEXT, TRUE, TRUE};

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnDropFiles(HDROP hDropInfo);

 private:
  // Pass false to mark the control modified without a repaint.
  void Changed(bool bInvalidate = true);
  bool HasImage() const { return !m_image.IsEmpty(); }
  // Layout, the focus hand-over and the scroll bars, as the Layout setter.
  void ApplyLayout(LPCTSTR lpszValue);
  // Returns without effect on an empty text. For a real part it also clears the border and the
  // image.
  void ApplyControlPart(LPCTSTR lpszValue);
  void ApplyBorderAlignment(LPCTSTR lpszValue);
  // The argument counts from 1; call it after the frame count is set, because the range check uses
  // that count.
  void ApplyFrame(int nOneBased);
  // Moves the current frame to the last one when the new count is smaller.
  void ApplyFrameCount(int nCount);
  // Stop and start enclose a change of the flag or the delay; both do nothing without a window or
  // with animation off.
  void StopFrameTimer();
  void StartFrameTimer();
  void UpdateScrollBars();
  // A null rectangle redraws the whole window.
  void RedrawNow(LPCRECT lpRect = nullptr);
  // Step and rectangle zoom (the factor kept in range) with their events.
  void ZoomBySteps(CPoint point, int nSteps);
  void FinishZoomRectangle();
  void ScrollToAfterZoom(double dOldZoom, int nOldH, int nOldV, int nNewH, int nNewV);
  void HandleScroll(int nBar, UINT nSBCode);
  void FireMouse(bool bDouble, CPoint point, LPCTSTR lpszButton, UINT nFlags);
  // GetKeyState sets the high bit of its short result while the key is down, which makes the value
  // negative.
  static bool IsCtrlDown() { return ::GetKeyState(VK_CONTROL) < 0; }
  // The zoom the arithmetic divides by: a host's 0 counts as one step.
  double EffectiveZoom() const;

  // Drawing (ZELPictureDraw.cpp).
  void DrawCaption(CDC* pDC, const CRect& rcBounds);
  void DrawControlPart(CDC* pDC, const CRect& rcBounds);
  void DrawDivider(CDC* pDC, const CRect& rcBounds);
  void DrawVerticalDivider(CDC* pDC, const CRect& rcBounds);
  void DrawImageLayout(CDC* pDC, const CRect& rcBounds);
  void DrawFrameInto(CDC* pDC, const CRect& rcTarget);
  bool DrawFrameResampled(CDC* pDC, const CRect& rcTarget);
  bool DrawMetaFileResampled(CDC* pDC, const CRect& rcTarget);
  bool DrawOpaqueFrame(CDC* pDC, const CRect& rcTarget);
  // Depends on the border type alone; the chosen sides do not enter into it.
  int GetBorderInset() const { return GetBorderRingWidth(m_nBorderType); }
  COLORREF CaptionTextColor() const;

  // Static, so the cursors are shared by all picture controls in the process and must not be
  // destroyed with a single one.
  static HCURSOR s_hZoomCursor;
  static HCURSOR s_hClosedHandCursor;
  static HCURSOR s_hOpenHandCursor;
  // GDI+ availability: 0 undecided, 1 absent, 2 present.
  static int s_nGdiPlus;

  DECLARE_MESSAGE_MAP()
};
