#include "xtp/common/XTPResourceImageSets.h"

namespace {

// The flag is cleared before the load, so a failed load is not retried.
CXTPResourceImages* Bound(CXTPResourceImages& images, bool& bLoadPending, LPCTSTR lpszIni) {
  if (bLoadPending) {
    bLoadPending = false;
    images.SetResourceModule(AfxGetInstanceHandle(), lpszIni, nullptr, FALSE);
  }
  return &images;
}

}  // namespace

#define XTP_RESOURCE_IMAGE_SET(Function, Ini)           \
  CXTPResourceImages* Function() {                      \
    static CXTPResourceImages images;                   \
    static bool bLoadPending = true;                    \
    return Bound(images, bLoadPending, L##Ini);         \
  }

XTP_RESOURCE_IMAGE_SET(GetResourceImagesOffice2010Black, "OFFICE2010BLACK_INI")
XTP_RESOURCE_IMAGE_SET(GetResourceImagesOffice2010Silver, "OFFICE2010SILVER_INI")
XTP_RESOURCE_IMAGE_SET(GetResourceImagesOffice2010Blue, "OFFICE2010BLUE_INI")
XTP_RESOURCE_IMAGE_SET(GetResourceImagesOffice2007Black, "OFFICE2007BLACK_INI")
XTP_RESOURCE_IMAGE_SET(GetResourceImagesOffice2007Silver, "OFFICE2007SILVER_INI")
XTP_RESOURCE_IMAGE_SET(GetResourceImagesOffice2007Aqua, "OFFICE2007AQUA_INI")
XTP_RESOURCE_IMAGE_SET(GetResourceImagesOffice2007Blue, "OFFICE2007BLUE_INI")
XTP_RESOURCE_IMAGE_SET(GetResourceImagesWindows7Blue, "WINDOWS7BLUE_INI")
