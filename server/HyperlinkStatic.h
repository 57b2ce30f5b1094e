// A static text that works like a link: blue and underlined, the hand cursor
// over its caption, and a click opens its target.
#pragma once

#include "mfc/Win.h"

class CHyperlinkStatic : public CStatic {
 public:
  CHyperlinkStatic();
  ~CHyperlinkStatic() override = default;

  // What a click opens (a URL, a file, a mail address).
  void SetLinkTarget(const CString& strTarget) { m_strLink = strTarget; }
  const CString& GetLinkTarget() const { return m_strLink; }

  // The caption in the underlined font, blue on a transparent background.
  void DrawCaption(CDC* pDC);
  // The caption's rectangle from (0, 0), measured once with the underlined font.
  CRect GetCaptionRect();

  CString m_strCaption;
  CString m_strLink;
  CFont m_fontUnderline;
  int m_nCaptionWidth = 0;
  int m_nCaptionHeight = 0;
  BYTE m_bFontCreated = 0;
  BYTE m_bTracking = 0;
  BYTE m_bSizeMeasured = 0;
  HCURSOR m_hHandCursor = nullptr;
  HCURSOR m_hArrowCursor = nullptr;

 protected:
  void PreSubclassWindow() override;
  // The click's action; ShellExecuteW with "open".
  virtual void OpenLinkTarget();

  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnDestroy();

 private:
  void CreateUnderlineFont();

  DECLARE_MESSAGE_MAP()
};
