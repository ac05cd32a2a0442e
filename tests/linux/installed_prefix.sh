# Sourced by the tests of an installed program: puts the program where a
# player gets it, from a build tree (cmake --install) or from the Debian
# package (unpacked), and sets `prefix` to the tree's usr folder.
#   installed_prefix --build BUILD_DIR WORK | --deb PACKAGE WORK
# Returns 2 for any other mode, having set nothing; ends the test when the
# tree cannot be made.
installed_prefix() {
  case $1 in
    --build)
      cmake --install "$2" --prefix "$3/prefix" >/dev/null || { echo "FAIL: cannot install $2" >&2; exit 1; }
      prefix=$3/prefix ;;
    --deb)
      dpkg-deb -x "$2" "$3/root" || { echo "FAIL: cannot unpack $2" >&2; exit 1; }
      prefix=$3/root/usr ;;
    *) return 2 ;;
  esac
}
