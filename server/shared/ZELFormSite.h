// What the control base asks of the site that the host-form library puts on
// a form (CZELParentWnd), without linking that library: only the controls
// that place forms or bars on it link it. The site registers itself as the
// first one is made, so until then every form is answered as one without a
// site, which it is.
#pragma once

#include <windows.h>

class CDC;

class IZELFormSite {
 public:
  // Whether the form has a site.
  virtual BOOL HasSite(HWND hWndForm) = 0;
  // The site's window of the form, or null.
  virtual HWND GetSiteWindow(HWND hWndForm) = 0;
  // Paints the form's background into pDC, whose window origin the caller
  // moved to its control's place; nothing for a form without a site.
  virtual void PaintFormBackground(HWND hWndForm, CDC* pDC) = 0;

 protected:
  ~IZELFormSite() = default;
};

// The registered site, or null before one registers.
IZELFormSite* ZELGetFormSite();
void ZELRegisterFormSite(IZELFormSite* pSite);
