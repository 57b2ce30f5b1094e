# Scintilla (Win32, window classes "ZelScintilla", "ZelCallTip", "ZELListBoxX")
# and Lexilla with the HTML lexers only. Both use the headers in
# include/scintilla: Scintilla.h, Sci_Position.h, ILexer.h, SciLexer.h, Lexilla.h.
zel_import_static(Zel::Scintilla "${ZEL_DEPS_PREFIX}/lib/libscintilla.a"
  "${ZEL_DEPS_PREFIX}/include/scintilla"
  LINK gdi32 user32 imm32 ole32 uuid oleaut32 msimg32)
zel_import_static(Zel::Lexilla "${ZEL_DEPS_PREFIX}/lib/liblexilla.a"
  "${ZEL_DEPS_PREFIX}/include/scintilla")
