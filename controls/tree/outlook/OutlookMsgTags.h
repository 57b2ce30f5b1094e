// The texts the message reader looks for in a message storage: MAPI property
// ids as four upper-case hex digits (the plain, 8-bit and Unicode names of a
// string property share one id), the element names of the message format, and
// the reader's own table of ids in its fixed order.
#pragma once

#include <windows.h>

namespace OutlookMsgTag {

// Properties of the message.
inline constexpr LPCWSTR PidTagSubject = L"0037";
inline constexpr LPCWSTR PidTagClientSubmitTime = L"0039";
inline constexpr LPCWSTR PidTagSentRepresentingName = L"0042";
inline constexpr LPCWSTR PidTagProviderSubmitTime = L"0048";
inline constexpr LPCWSTR PidTagSentRepresentingAddressType = L"0064";
inline constexpr LPCWSTR PidTagSentRepresentingEmailAddress = L"0065";
inline constexpr LPCWSTR PidTagTransportMessageHeaders = L"007D";
inline constexpr LPCWSTR PidTagRecipientType = L"0C15";
inline constexpr LPCWSTR PidTagSenderName = L"0C1A";
inline constexpr LPCWSTR PidTagSenderAddressType = L"0C1E";
inline constexpr LPCWSTR PidTagSenderEmailAddress = L"0C1F";
inline constexpr LPCWSTR PidTagBody = L"1000";
inline constexpr LPCWSTR PidTagSenderSmtpAddress = L"5D01";
inline constexpr LPCWSTR PidLidInternetAccountName = L"8580";

// Properties of a recipient.
inline constexpr LPCWSTR PidTagDisplayName = L"3001";
inline constexpr LPCWSTR PidTagAddressType = L"3002";
inline constexpr LPCWSTR PidTagEmailAddress = L"3003";
inline constexpr LPCWSTR PidTagDisplayTypeEx = L"3905";
inline constexpr LPCWSTR PidTagSmtpAddress = L"39FE";
inline constexpr LPCWSTR PidTagRecipientAddressFallback = L"403E";

// Element names.
inline constexpr LPCWSTR RecipientStoragePrefix = L"__recip_version1.0_#";
inline constexpr LPCWSTR AttachmentStoragePrefix = L"__attach_version1.0_#";
inline constexpr LPCWSTR SubstgBase = L"__substg1.0";
inline constexpr LPCWSTR SubstgPrefix = L"__substg1.0_";
inline constexpr LPCWSTR TransportHeadersStream = L"__substg1.0_007D001F";
inline constexpr LPCWSTR FixedPropertiesStream = L"__properties_version1.0";
inline constexpr LPCWSTR NamedPropertiesStorage = L"__nameid_version1.0";
inline constexpr LPCWSTR NamedGuidStream = L"__substg1.0_00020102";
inline constexpr LPCWSTR NamedEntryStream = L"__substg1.0_00030102";
inline constexpr LPCWSTR NamedStringStream = L"__substg1.0_00040102";

// The reader's own table, in its fixed order (element names, then the ids of
// named and other properties it knows).
extern const LPCWSTR g_arrOwnConstants[];
extern const int g_nOwnConstantCount;

}  // namespace OutlookMsgTag
