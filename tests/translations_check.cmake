# SPDX-License-Identifier: GPL-3.0-or-later
# The translation file holds every text the sources mark, and no other, each with a finished
# English: lupdate run over the sources must leave a copy of it unchanged.
set(work ${CMAKE_CURRENT_BINARY_DIR}/translations-check)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(COPY ${TS} DESTINATION ${work})
get_filename_component(name ${TS} NAME)
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} ${SOURCES} -ts ${work}/${name}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${rc}):\n${out}\n${err}")
endif()
file(READ ${TS} committed)
file(READ ${work}/${name} updated)
if(NOT committed STREQUAL updated)
    execute_process(COMMAND diff -u ${TS} ${work}/${name} OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "${name} is not up to date with the sources: build the target "
        "update_translations and translate what it adds.\n${difference}")
endif()
string(FIND "${committed}" "type=\"unfinished\"" unfinished)
if(NOT unfinished EQUAL -1)
    message(FATAL_ERROR "${name} has texts without a finished translation")
endif()
