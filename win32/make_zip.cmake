# Makes the player's zip: the three programs (the game, the question editor
# and the bank tool) stripped of their debugging
# symbols, the shipped banks and the guide in Windows' own text form (UTF-8
# with a byte order mark, CR LF line ends), under one folder.
# The template for one's own questions gets the guide's text form too, which
# every Notepad reads and the bank tool takes.
#   cmake -DZIP=... -DFOLDER=... -DGAME=... -DEDITOR=... -DBANK_TOOL=... -DBANKS=...
#         -DTEMPLATE=... -DGUIDE=... -DSTRIP=... -P make_zip.cmake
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

string(ASCII 239 187 191 bom)
function(write_windows_text source name)
  file(READ ${source} content)
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${stage}/${FOLDER}/${name} "${bom}${content}")
endfunction()
write_windows_text(${GUIDE} README.txt)
write_windows_text(${TEMPLATE} template.txt)

# A fixed date, so that the same files give the same zip.
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip "--mtime=2000-01-01 00:00:00 UTC" ${FOLDER}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write ${ZIP}")
endif()
