# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one driver script in a fresh directory and compares its output with SCRIPT.expected
# (when present; otherwise the script must only succeed).
get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(dir ${SCRIPT} DIRECTORY)
set(work ${CMAKE_CURRENT_BINARY_DIR}/script-work/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND ${SIM} script ${SCRIPT}
    WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${name} exited ${rc}\n${out}\n${err}")
endif()
if(EXISTS ${dir}/${name}.expected)
    file(READ ${dir}/${name}.expected expected)
    if(NOT out STREQUAL expected)
        file(WRITE ${work}/actual.txt "${out}")
        message(FATAL_ERROR "script ${name}: output differs from ${name}.expected; see ${work}/actual.txt\n${out}")
    endif()
endif()
