# The project's own headers are included by their path from the work-tree
# root ("core/graphics/ZELDraw.h", "xtp/common/XTPColorManager.h"), so an
# include tells where its header lives; the platform libraries keep their own
# public include folders ("mfc/...", "zel/testing/..."). Every library of the
# project's own code links this.
add_library(zel_source_root INTERFACE)
target_include_directories(zel_source_root INTERFACE "${CMAKE_SOURCE_DIR}")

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
