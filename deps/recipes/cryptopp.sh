# Crypto++: only what Base64Decoder needs. The whole library takes minutes; the
# subset (our build file plus a small glue file) about ten files.
recipe_cryptopp() {
  local src
  src=$(fetch_source libcrypto++)
  cmake_install "$BUILDFILES/cryptopp" -DCRYPTOPP_SOURCE_DIR="$src"
}
