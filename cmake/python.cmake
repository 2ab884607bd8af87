# kelvaro_find_python(VARIABLE [REQUIRED] [MODULE...]): VARIABLE names the first python3 on the
# PATH that imports every MODULE. The first python3 on a developer's PATH may be a virtual
# environment's or pyenv's, without the modules that the system's packages give the system's
# Python. A build can be given one instead (-DVARIABLE=...).
#
# Without REQUIRED, where none imports them all, VARIABLE names the first python3 on the PATH, and
# a test that needs a module that one lacks is skipped (tests/support/needs.sh). That answer is
# left out of the cache, so that the next configure, after the modules are installed, looks again.
function(kelvaro_find_python variable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "REQUIRED" "" "")
  set(modules ${arg_UNPARSED_ARGUMENTS})
  set(wanted "runs")
  if(modules)
    list(JOIN modules ", " named)
    set(wanted "imports ${named}")
  endif()
  find_program(${variable} python3 VALIDATOR kelvaro_python_imports NO_CMAKE_FIND_ROOT_PATH
    DOC "A python3 that ${wanted}")
  if(${variable})
    return()
  endif()
  if(arg_REQUIRED)
    message(FATAL_ERROR "No python3 on the PATH ${wanted}: install what it lacks, or name a "
      "python3 that does with -D${variable}=...")
  endif()
  find_program(any_python python3 NO_CACHE NO_CMAKE_FIND_ROOT_PATH)
  message(STATUS "No python3 on the PATH ${wanted}: ${variable} is ${any_python}")
  set(${variable} ${any_python} PARENT_SCOPE)
endfunction()

# find_program's VALIDATOR: whether the python3 CANDIDATE imports `modules`, which its caller,
# kelvaro_find_python, holds.
function(kelvaro_python_imports ok candidate)
  list(JOIN modules ", " imports)
  if(NOT imports)
    set(imports sys)  # that it runs at all: a shim may name a Python that is not installed
  endif()
  execute_process(COMMAND ${candidate} -c "import ${imports}" RESULT_VARIABLE status
    OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(${ok} FALSE PARENT_SCOPE)
  endif()
endfunction()
