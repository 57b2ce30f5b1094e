# Compile settings of the project's own code (not of the dependencies).
add_library(zel_options INTERFACE)
target_compile_definitions(zel_options INTERFACE
  UNICODE _UNICODE
  WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0800)
target_compile_options(zel_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
  # Framework code calls members such as GetSafeHwnd() through null pointers
  # on purpose; gcc must not delete the null checks that follow.
  -fno-delete-null-pointer-checks)
