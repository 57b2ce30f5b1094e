// The shared theme sets of the library's own looks: one each, separate
// from XTPResourceImages(), bound to the library's resources on the first
// call and never loaded again.
#pragma once

#include "xtp/common/XTPResourceImages.h"

CXTPResourceImages* GetResourceImagesOffice2010Black();
CXTPResourceImages* GetResourceImagesOffice2010Silver();
CXTPResourceImages* GetResourceImagesOffice2010Blue();
CXTPResourceImages* GetResourceImagesOffice2007Black();
CXTPResourceImages* GetResourceImagesOffice2007Silver();
CXTPResourceImages* GetResourceImagesOffice2007Aqua();
CXTPResourceImages* GetResourceImagesOffice2007Blue();
CXTPResourceImages* GetResourceImagesWindows7Blue();
