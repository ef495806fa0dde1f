# Writes the man page of vuma-cli from its --help text, compressed as Debian wants it.
#   cmake -DCLI=path/to/vuma-cli -DVERSION=x.y -DOUT=vuma-cli.1 -P ManPage.cmake
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "vuma-cli --help failed: ${status}")
endif()
# roff: backslashes and minus signs escaped, no line may start with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" help "${help}")
string(REGEX REPLACE "^usage: [^\n]*\n\n" "" help "${help}")
file(WRITE ${OUT}
".TH VUMA\\-CLI 1 \"2012\\-05\\-25\" \"vuma ${VERSION}\" \"User Commands\"
.SH NAME
vuma\\-cli \\- the VUMA altitude logger from the command line
.SH SYNOPSIS
.B vuma\\-cli
.I COMMAND
.RI [ ARGUMENTS ]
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
