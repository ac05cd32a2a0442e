# Makes the player's zip: the three programs (the game, the question editor
# and the bank tool) stripped of their debugging
# symbols, the shipped banks and the guide in Windows' own text form (UTF-8
# with a byte order mark, CR LF line ends), under one folder.
#   cmake -DZIP=... -DFOLDER=... -DGAME=... -DEDITOR=... -DBANK_TOOL=... -DBANKS=...
#         -DGUIDE=... -DSTRIP=... -P make_zip.cmake
get_filename_component(stage ${ZIP} DIRECTORY)
set(stage ${stage}/zip-stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/${FOLDER})

foreach(program ${GAME} ${EDITOR} ${BANK_TOOL})
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${STRIP} -o ${stage}/${FOLDER}/${name} ${program} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip ${program}")
  endif()
endforeach()
file(COPY ${BANKS}/bank0.txt ${BANKS}/bank.txt DESTINATION ${stage}/${FOLDER})

file(READ ${GUIDE} guide)
string(REPLACE "\n" "\r\n" guide "${guide}")
string(ASCII 239 187 191 bom)
file(WRITE ${stage}/${FOLDER}/README.txt "${bom}${guide}")

# A fixed date, so that the same files give the same zip.
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip "--mtime=2000-01-01 00:00:00 UTC" ${FOLDER}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write ${ZIP}")
endif()
