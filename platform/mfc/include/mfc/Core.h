// The whole non-GUI core of the framework layer.
#pragma once

#include "mfc/core/Object.h"
#include "mfc/core/String.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "mfc/core/Archive.h"
#include "mfc/core/Collections.h"
#include "mfc/core/OleDateTime.h"
#include "mfc/core/OleVariant.h"
#include "mfc/core/Geometry.h"
#include "mfc/core/Sync.h"
#include "mfc/core/ProcessLocal.h"
#include "mfc/core/ThreadLocal.h"
