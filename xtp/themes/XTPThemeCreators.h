// Registers with the command bars how to build the themes of this library,
// so that their theme numbers give these themes. Called by the module's
// start-up and by the test programs before any theme is made.
#pragma once

void XTPRegisterThemeCreators();
