# Runs lupdate over the program's source folders into a copy of each translation file and fails
# when the copy holds a message without its translation ("unfinished") or one whose text is gone
# from the code ("vanished", "obsolete"). With EXTRA_SOURCE, that file is read too.
foreach(var LUPDATE SOURCE_DIR FOLDERS TS_FILES WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_translations: ${var} is not set")
    endif()
endforeach()

foreach(var FOLDERS TS_FILES LUPDATE_OPTIONS)
    string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(inputs)
foreach(folder ${FOLDERS})
    list(APPEND inputs ${SOURCE_DIR}/${folder})
endforeach()
if(DEFINED EXTRA_SOURCE)
    configure_file(${EXTRA_SOURCE} ${WORK_DIR}/extra/untranslated_text.cpp COPYONLY)
    list(APPEND inputs ${WORK_DIR}/extra)
endif()

set(failures 0)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    configure_file(${ts} ${copy} COPYONLY)
    execute_process(
        COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} -extensions cpp,h -I ${SOURCE_DIR} ${inputs} -ts ${copy}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name} (${status}):\n${output}")
    endif()
    file(READ ${copy} content)
    string(REGEX MATCHALL "<message[^>]*>" all "${content}")
    list(LENGTH all total)
    if(total EQUAL 0)
        message(FATAL_ERROR "${name}: lupdate found no message at all:\n${output}")
    endif()
    foreach(kind unfinished vanished obsolete)
        string(REGEX MATCHALL "type=\"${kind}\"" found "${content}")
        list(LENGTH found count_${kind})
    endforeach()
    message(STATUS "${name}: ${total} messages, ${count_unfinished} untranslated, "
                   "${count_vanished} vanished, ${count_obsolete} obsolete")
    # The messages at fault, one line each, so whoever breaks the check sees what to translate
    # or remove. Entities and semicolons go first: a semicolon would split CMake's list.
    set(readable "${content}")
    foreach(pair "&quot\\;|\"" "&apos\\;|'" "&lt\\;|<" "&gt\\;|>" "&amp\\;|&" "\\;|," "\n| ")
        string(REPLACE "|" ";" pair "${pair}")
        list(GET pair 0 from)
        list(GET pair 1 to)
        string(REPLACE "${from}" "${to}" readable "${readable}")
    endforeach()
    string(REGEX MATCHALL "<message[^>]*> *<source>[^<]*</source> *(<comment>[^<]*</comment> *)?<translation[^>]*type=\"(unfinished|vanished|obsolete)\""
           faulty "${readable}")
    foreach(entry ${faulty})
        string(REGEX REPLACE ".*<source>([^<]*)</source>.*type=\"([a-z]+)\"" "\\2: \\1" line "${entry}")
        string(SUBSTRING "${line}" 0 120 line)
        message(STATUS "  ${line}")
    endforeach()
    math(EXPR bad "${count_unfinished} + ${count_vanished} + ${count_obsolete}")
    if(bad GREATER 0)
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "Translations are behind the code: run \"ninja update_translations\", "
                        "translate the new texts and remove the vanished ones.")
endif()
