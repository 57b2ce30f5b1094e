// ZelLauncher's application object; the framework's program entry runs it.
#include "LauncherApp.h"

CZELLauncherApp theApp;
