# Boost.Multiprecision is header-only: the prefix gets a folder holding only a
# link to the boost headers, so the system include folder never joins the path.
recipe_boost() {
  test -f /usr/include/boost/multiprecision/cpp_int.hpp
  mkdir -p "$PREFIX/boost-include"
  ln -sfn /usr/include/boost "$PREFIX/boost-include/boost"
}
