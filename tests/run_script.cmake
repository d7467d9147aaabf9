# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one driver script in a fresh directory and compares its output with SCRIPT.expected
# (when present; otherwise the script must only succeed). The driver writes each state object
# on one line; PRETTY writes it one field a line, as the .expected files hold it. To take a
# new expected output, copy script-work/NAME/actual.txt of the build over NAME.expected.
get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(dir ${SCRIPT} DIRECTORY)
set(work ${CMAKE_CURRENT_BINARY_DIR}/script-work/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND ${SIM} script ${SCRIPT}
    COMMAND ${PRETTY}
    WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULTS_VARIABLE rcs)
list(GET rcs 0 rc)
list(GET rcs 1 pretty_rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${name} exited ${rc}\n${out}\n${err}")
endif()
if(NOT pretty_rc EQUAL 0)
    message(FATAL_ERROR "script ${name}: its output could not be rewritten (${pretty_rc})\n${err}")
endif()
file(WRITE ${work}/actual.txt "${out}")
if(EXISTS ${dir}/${name}.expected)
    file(READ ${dir}/${name}.expected expected)
    if(NOT out STREQUAL expected)
        message(FATAL_ERROR "script ${name}: output differs from ${name}.expected; see ${work}/actual.txt\n${out}")
    endif()
endif()
