// ZelLauncher's application object; the framework's program entry runs it.
#include "launcher/LauncherApp.h"

CZELLauncherApp theApp;
