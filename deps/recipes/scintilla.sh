# Scintilla (Win32 platform) and a Lexilla with only the HTML lexers, from the
# scite source package. The folders we build from are copied to the scratch folder
# so that our patches never touch the shared source cache; the window classes
# are renamed by our build file.
#
# Patches: every deps/buildfiles/scintilla/patches/*.patch is applied in name
# order (number them 0001-..., 0002-...), with paths relative to the package
# root, e.g. a/scintilla/src/Editor.cxx.
recipe_scintilla() {
  local src tree="$WORK/scintilla/scite" p
  src=$(fetch_source scite)
  rm -rf "$tree"
  mkdir -p "$tree/scintilla" "$tree/lexilla"
  cp -a "$src/scintilla/include" "$src/scintilla/src" "$src/scintilla/win32" \
    "$tree/scintilla/"
  cp -a "$src/lexilla/include" "$src/lexilla/lexlib" "$src/lexilla/lexers" \
    "$src/lexilla/src" "$tree/lexilla/"
  local patches=()
  if [ -d "$BUILDFILES/scintilla/patches" ]; then
    mapfile -t patches < <(find "$BUILDFILES/scintilla/patches" -maxdepth 1 \
      -name '*.patch' -type f | LC_ALL=C sort)
  fi
  for p in "${patches[@]}"; do
    log "applying $(basename "$p")"
    patch -p1 --forward --batch --no-backup-if-mismatch -d "$tree" -i "$p"
  done
  cmake_install "$BUILDFILES/scintilla" -DSCITE_SOURCE_DIR="$tree"
}
