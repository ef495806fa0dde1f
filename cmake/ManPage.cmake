# Writes the man page of a command-line program from its --help text, compressed as Debian
# wants it.
#   cmake -DPROGRAM=path/to/vuma-cli -DNAME=vuma-cli -DSUMMARY="..." -DVERSION=x.y -DOUT=vuma-cli.1
#         -P ManPage.cmake
# The man page is English, whatever language the build runs in.
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{LANGUAGE})
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NAME} --help failed: ${status}")
endif()
# The first paragraph is the usage line(s): it becomes the synopsis.
string(FIND "${help}" "\n\n" split)
string(SUBSTRING "${help}" 0 ${split} synopsis)
math(EXPR split "${split} + 2")
string(SUBSTRING "${help}" ${split} -1 help)
string(REGEX REPLACE "^usage: " "" synopsis "${synopsis}")
# roff: backslashes and minus signs escaped, no line may start with a control character.
foreach(var synopsis help)
    string(REPLACE "\\" "\\e" ${var} "${${var}}")
    string(REPLACE "-" "\\-" ${var} "${${var}}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" ${var} "${${var}}")
endforeach()
string(TOUPPER "${NAME}" title)
string(REPLACE "-" "\\-" title "${title}")
string(REPLACE "-" "\\-" name "${NAME}")
string(REPLACE "-" "\\-" SUMMARY "${SUMMARY}")
file(WRITE ${OUT}
".TH ${title} 1 \"2012\\-05\\-25\" \"vuma ${VERSION}\" \"User Commands\"
.SH NAME
${name} \\- ${SUMMARY}
.SH SYNOPSIS
.nf
${synopsis}
.fi
.SH DESCRIPTION
.nf
${help}.fi
.SH SEE ALSO
.BR vuma (1)
")
execute_process(COMMAND gzip -9nf ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed: ${status}")
endif()
