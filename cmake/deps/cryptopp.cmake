# The Crypto++ subset behind Base64Decoder; headers as <cryptopp/base64.h>.
zel_import_static(Zel::CryptoPP "${ZEL_DEPS_PREFIX}/lib/libcryptopp.a" "${ZEL_DEPS_PREFIX}/include")
