# GoogleTest and GoogleMock from the sources the googletest package installs.
recipe_googletest() {
  test -f /usr/src/googletest/CMakeLists.txt
  cmake_install /usr/src/googletest -DINSTALL_GTEST=ON -DBUILD_GMOCK=ON \
    -Dgtest_disable_pthreads=ON
}
