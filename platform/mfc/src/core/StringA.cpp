// The 8-bit string (ANSI code page text, or bytes when built with a length).
#include "StringT.h"

template class CStringT<char>;
