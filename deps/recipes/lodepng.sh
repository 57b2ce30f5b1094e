# LodePNG: lodepng.cpp as a static library, nothing else of the package.
recipe_lodepng() {
  local src
  src=$(fetch_source lodepng)
  cmake_install "$BUILDFILES/lodepng" -DLODEPNG_SOURCE_DIR="$src"
}
