# The Debian package of the installed tree: `cpack -G DEB` in the build
# folder, or scripts/package.
set(CPACK_PACKAGE_NAME vornaks)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vornaks developers")
set(CPACK_PACKAGE_CONTACT "The Vornaks developers <vornaks-team@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz game: fifteen questions on the way to a million points")
set(CPACK_PACKAGE_DESCRIPTION "\
Vornaks (Ворнакс) is a quiz game with a Russian interface. One player
answers up to fifteen multiple-choice questions, each with four answers,
climbing a prize ladder from 100 to 1 000 000 points; a wrong answer ends
the game with the guaranteed sum reached, and the player may stop at any
question and take the points won so far. Three lifelines help once a game:
50:50, the audience vote and a call to a friend.

The menu entry starts the game in a folder of the player's own, with
question banks the player may edit. The package also holds vornaks-editor,
a question editor with a menu entry of its own, for a teacher preparing a
class quiz or anyone playing with their own questions, and vornaks-bank,
the tool that builds, decodes and checks question banks.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vornaks.example.org/")
# The Qt and C++ libraries come from the linked programs; the fonts are the
# stand-ins the window asks for by name, and do not show up in linking.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-comic-neue, fonts-texgyre, fonts-urw-base35")
set(CPACK_STRIP_FILES ON)
# One package of everything but the programs in bin/: it has its own copy of
# them in games/.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian_programs)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
