// One pane of the StatusBar control: its fields with their defaults, its
// per-pane window timers on the owner's window, its text measuring and
// automatic width, its tooltip tool and its lock-key state. The owner draws
// it and lays it out (ZELStatusBarDraw.cpp). User-interface thread only.
#pragma once

#include <windows.h>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"
#include "core/graphics/ZELImage.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELStatusBarCtrl;

namespace zel::statusbar {

enum PaneType : int {
  kTypeNormal = 0,
  kTypeScrolling = 1,
  kTypeZelStatus = 2,
  kTypeProgressNormal = 3,
  kTypeProgressPercent = 4,
  kTypeProgressCaption = 5,
  kTypeProgressBlocks = 6,
  kTypeProgressMarquee = 7,
};
enum Behavior : int { kFixed = 0, kStretch = 1, kMinimum = 2, kMaximum = 3 };
enum Border : int {
  kPaneBorderNone = 0,
  kPaneBorderBevelRaised = 1,
  kPaneBorderBevelSunken = 2,
  kPaneBorderThinRaised = 3,
  kPaneBorderThinSunken = 4,
  kPaneBorderDivider = 5,
};
enum Effect : int {
  kEffectNormal = 0,
  kEffectAnimate = 1,
  kEffectDimmed = 2,
  kEffectDisabled = 3,
  kEffectInvisible = 4,
};
enum Justification : int { kLeft = 0, kCenter = 1, kRight = 2 };
enum LockKind : int { kLockNone = 0, kLockNum = 1, kLockCaps = 2, kLockScroll = 3 };

// The per-pane window timers: every pane owns eight ids of its own above
// every id the control base uses (1001, 893000 + an index), so no two panes
// and no base timer share one at any pane count.
enum TimerKind : int {
  kTimerScroll = 0,
  kTimerAnimate = 1,
  kTimerMarquee = 2,
  kTimerGlow = 3,
  kTimerGlowPause = 4
};
inline constexpr UINT_PTR kTimerBase = 0x40000000;
inline constexpr UINT_PTR kTimersPerPane = 8;
UINT_PTR PaneTimerId(int nIndex, int nKind);
// False for an id that is no pane timer.
bool DecodePaneTimerId(UINT_PTR nId, int& nIndex, int& nKind);

// The most panes a bar holds: each pane owns a font, and a count from the
// host must not use up the process's GDI handles.
inline constexpr long kMaxPanes = 1000;

// Millisecond interval of the moving highlight and of its pause.
inline constexpr UINT kGlowInterval = 33;
inline constexpr UINT kGlowPause = 1500;
inline constexpr int kGlowRestart = -150;

}  // namespace zel::statusbar

class CZELStatusBarPane : public CObject {
  DECLARE_DYNAMIC(CZELStatusBarPane)

 public:
  CZELStatusBarPane(CZELStatusBarCtrl* pOwner, int nIndex);
  // Empties the caption and kills the timers its type and effect keep
  // running, while the owner has a window.
  ~CZELStatusBarPane() override;
  CZELStatusBarPane(const CZELStatusBarPane&) = delete;
  CZELStatusBarPane& operator=(const CZELStatusBarPane&) = delete;

  // Every field back to its default (the index stays).
  void Reset();

  // Stops the old type's timer and starts the new one's.
  void SetType(int nType);
  void SetEffect(int nEffect);
  void SetCaption(LPCTSTR lpszCaption, BOOL bImmediate);
  void SetToolTip(LPCTSTR lpszText);
  void SetWidth(int nWidth, BOOL bAlsoBase);
  void SetScrollDelay(int nDelay);
  void SetAnimationDelay(int nDelay);
  void SetMarqueeDelay(int nDelay);
  // 0-based; outside the frame count the first frame.
  void SetFrame(int nFrame);
  void SetFrameCount(int nCount);
  // Text width from caption and font; a Minimum pane takes its automatic width.
  void MeasureText();
  int GetAutoWidth();
  // The tooltip tool follows the pane's strip over the client height.
  void UpdateToolRect();
  // The screen point at the strip's centre.
  CPoint GetCenter();
  // Re-reads the lock key of a lock pane; answers whether the on flag changed.
  BOOL RefreshLockState();
  void StepScroll();
  void DrawImage(CDC* pDC, CPoint pt);

  BOOL HasImage() const { return !m_image.IsEmpty(); }
  int GetImageWidth() const;
  int GetImageHeight() const;
  // Of type below 3 with background and progress fills None: the visual
  // style's pane part leaves its strip alone.
  BOOL IsPlain() const;
  BOOL IsProgress() const { return m_nType >= zel::statusbar::kTypeProgressNormal; }

  CZELStatusBarCtrl* m_pOwner;
  BYTE m_bImageLeft;
  BYTE m_bVisible;
  BYTE m_bLockOn;
  BYTE m_bWholeBarGradient;
  BYTE m_bWholeBarBorder;
  BYTE m_bThemedProgress;
  BYTE m_bThemedBackground;
  int m_nBorder;
  int m_nIndex;
  int m_nLeft;
  int m_nBlockSize;
  CColorFill m_background{L"3DFace", TRUE};
  CColorString m_textColor{COLOR_BTNTEXT, TRUE, TRUE};
  CColorFill m_progressFill{L"Select", TRUE};
  CColorString m_progressTextColor{COLOR_BTNFACE, TRUE, TRUE};
  CZELFont m_font;
  int m_nJustification;
  int m_nLockKind;
  int m_nLockOffEffect;
  CZELImage m_image;
  int m_nEffect;
  int m_nAnimationDelay;
  int m_nGlowPosition;
  int m_nTextWidth;
  int m_nFrame;
  int m_nPercent;
  int m_nScrollDelay;
  int m_nScrollPosition;
  int m_nScrollIncrement;
  int m_nWidth;
  int m_nBaseWidth;
  int m_nMarqueeDelay;
  int m_nMarqueePosition;
  CString m_strCaption;
  CString m_strToolTip;
  int m_nType;
  int m_nBehavior;

 private:
  HWND OwnerWindow() const;
  void MeasureTextWidth();
  void StartTimer(int nKind, UINT nDelay);
  void StopTimer(int nKind);
};
