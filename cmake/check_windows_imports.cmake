# Fails when a program of the Windows build imports a DLL that is not part of
# Windows itself (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll or
# any other), so that every program runs on a bare Windows. DLLs a program
# loads only when first needed count as well.
#   cmake -DBUILD_DIR=... -DOBJDUMP=... -P check_windows_imports.cmake
set(system_dlls
  kernel32 user32 gdi32 comctl32 comdlg32 advapi32 shell32 shlwapi ole32 oleaut32
  uxtheme dwmapi msimg32 winmm imm32 version ws2_32 bcrypt crypt32 shcore
  oleacc msvcrt ucrtbase)

cmake_minimum_required(VERSION 3.25)  # links are not followed while globbing

# Every folder of the build but the Wine prefix, whose drive Z: is a link to
# the whole file system and whose own programs are Wine's.
file(GLOB folders LIST_DIRECTORIES true ${BUILD_DIR}/*)
list(FILTER folders EXCLUDE REGEX "/(wineprefix|CMakeFiles)$")
set(programs "")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${folder})
    file(GLOB_RECURSE found ${folder}/*.exe)
    list(APPEND programs ${found})
  endif()
endforeach()
list(FILTER programs EXCLUDE REGEX "/CMakeFiles/")
if(NOT programs)
  message(FATAL_ERROR "no programs found in ${BUILD_DIR}")
endif()

set(faults "")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(APPEND faults "${program}: objdump failed\n")
    continue()
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${dump}")
  list(TRANSFORM names REPLACE "DLL Name: " "")
  # DLLs loaded on first use are named in the program but not in its import
  # table: every DLL name the program holds counts.
  file(STRINGS ${program} named REGEX "^[A-Za-z0-9_.+-]+\\.[dD][lL][lL]$")
  list(APPEND names ${named})
  list(REMOVE_DUPLICATES names)
  foreach(dll IN LISTS names)
    string(TOLOWER "${dll}" dll)
    string(REGEX REPLACE "\\.dll$" "" base "${dll}")
    if(NOT base IN_LIST system_dlls AND NOT base MATCHES "^api-ms-win-")
      string(APPEND faults "${program}: imports ${dll}\n")
    endif()
  endforeach()
  message(STATUS "checked ${program}")
endforeach()
if(faults)
  message(FATAL_ERROR "DLLs that a bare Windows lacks:\n${faults}")
endif()
