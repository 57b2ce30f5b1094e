// What the Base64 subset needs from dll.cpp and integer.cpp. Both files drag in
// most of the library (hashes, public-key code, Integer), so the explicit
// template instantiations and the two small functions are provided here.
#define CRYPTOPP_MANUALLY_INSTANTIATE_TEMPLATES
#define CRYPTOPP_DEFAULT_NO_DLL

#include "config.h"
#include "misc.h"
#include "algparam.h"
#include "filters.h"

#include <string>
#include <typeinfo>

NAMESPACE_BEGIN(CryptoPP)

// Same conversion as integer.cpp: the high bit of base asks for upper case.
template <> CRYPTOPP_DLL
std::string IntToString<word64>(word64 value, unsigned int base)
{
	static const unsigned int HIGH_BIT = (1U << 31);
	const char CH = !!(base & HIGH_BIT) ? 'A' : 'a';
	base &= ~HIGH_BIT;

	CRYPTOPP_ASSERT(base >= 2);
	if (value == 0)
		return "0";

	std::string result;
	while (value > 0)
	{
		word64 digit = value % base;
		result = char((digit < 10 ? '0' : (CH - 10)) + digit) + result;
		value /= base;
	}
	return result;
}

#ifndef CRYPTOPP_NO_ASSIGN_TO_INTEGER
// Without integer.cpp no parameter can ask for an Integer, so an int parameter
// is never converted; the caller then checks the type as usual.
bool AssignIntToInteger(const std::type_info &, void *, const void *)
{
	return false;
}
#endif

NAMESPACE_END
