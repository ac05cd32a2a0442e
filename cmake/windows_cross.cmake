# A Windows build made on Linux: its programs run under Wine (tests, and the
# bank tool that builds the shipped banks), and none may need a DLL that a
# bare Windows lacks.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(VORNAKS_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  set(VORNAKS_WINE_FONTS ${CMAKE_CURRENT_LIST_DIR}/wine-fonts.reg)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()

if(VORNAKS_BUILD_TESTS)
  add_test(NAME windows_imports_only_system_dlls
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DOBJDUMP=${CMAKE_OBJDUMP}
            -P ${CMAKE_CURRENT_LIST_DIR}/check_windows_imports.cmake)
endif()
