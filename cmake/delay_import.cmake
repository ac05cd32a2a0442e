# Delay-import libraries for the Windows build: a program linked with one
# loads its DLL when it first calls one of the DLL's functions, not before
# its first line runs. The functions taken are listed in a .def file.
#   add_delay_import(<target> <dll> <def file>)
# makes the library target <target>, to link in place of the DLL's own.
function(add_delay_import target dll def)
  set(library ${CMAKE_CURRENT_BINARY_DIR}/lib${target}.a)
  add_custom_command(
    OUTPUT ${library}
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${dll} --output-delaylib ${library}
    DEPENDS ${def}
    VERBATIM)
  add_custom_target(${target}_library DEPENDS ${library})
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${library})
  add_dependencies(${target} ${target}_library)
endfunction()
