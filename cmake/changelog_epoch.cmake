# The date of data/changelog's newest entry in seconds since 1970, the epoch of a build from a
# release tarball. Included for kelvaro_changelog_epoch(OUT CHANGELOG); run as a script
# (cmake -DCHANGELOG=FILE -P changelog_epoch.cmake), it prints it.

# Days from 1970-01-01 to a day of the proleptic Gregorian calendar (the "days from civil"
# algorithm: years begin on 1 March, so that the leap day comes last).
function(kelvaro_days_since_1970 out year month day)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
    "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# The time of the first trailer line (" -- NAME <MAIL>  Fri, 18 Dec 2026 18:00:00 +0000").
function(kelvaro_changelog_epoch out changelog)
  file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT trailer MATCHES
      ", ([0-9]+) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([0-9]+) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "${changelog}: its newest entry has no date of the form "
      "\"Fri, 18 Dec 2026 18:00:00 +0000\" on its \" -- \" line")
  endif()
  set(day ${CMAKE_MATCH_1})
  list(FIND months ${CMAKE_MATCH_2} month)
  set(year ${CMAKE_MATCH_3})
  math(EXPR clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
  math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
  math(EXPR month "${month} + 1")
  kelvaro_days_since_1970(days ${year} ${month} ${day})
  math(EXPR epoch "${days} * 86400 + ${clock} - ${offset}")
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  kelvaro_changelog_epoch(epoch ${CHANGELOG})
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${epoch})  # on standard output
endif()
