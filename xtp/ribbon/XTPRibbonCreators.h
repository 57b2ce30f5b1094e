// Registers with the command bars how to build the ribbon painter, so that
// a paint manager asked for its ribbon painter makes one. Called by the
// module's start-up and by the test programs before any ribbon is made.
#pragma once

void XTPRegisterRibbonCreators();
