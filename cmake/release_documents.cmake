# SPDX-License-Identifier: MIT
# The documents that go with the program, made from the project's version,
# its release date, NEWS and LICENSE, in the forms Debian installs them:
#   lj_table.1.gz   the manual page, dated and versioned
#   changelog.gz    NEWS as a Debian changelog
#   copyright       LICENSE in Debian's machine-readable copyright format
# Everything compressed with gzip -9n, which stores no name or time, so that
# the same source gives the same bytes. Sets lj_table_release_epoch, the
# release date in seconds since 1970 (UTC midnight).

# Seconds since 1970-01-01 of the date YYYY-MM-DD (days from the civil
# calendar, valid for every year from 1970 on).
function(lj_table_date_to_epoch date out)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "not a date of the form YYYY-MM-DD: '${date}'")
  endif()
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  if(m LESS_EQUAL 2) # count the year from March, so that leap days come last
    math(EXPR y "${y} - 1")
    math(EXPR m "${m} + 9")
  else()
    math(EXPR m "${m} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR year_of_era "${y} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${m} + 2) / 5 + ${d} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR seconds "${days} * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# The date in the form of Debian changelogs (RFC 5322), "Fri, 18 Dec 2026 ...".
function(lj_table_changelog_date date out)
  lj_table_date_to_epoch(${date} seconds)
  set(saved "$ENV{SOURCE_DATE_EPOCH}") # string(TIMESTAMP) formats this time
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
  string(TIMESTAMP text "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

lj_table_date_to_epoch(${LJ_TABLE_RELEASE_DATE} lj_table_release_epoch)

# NEWS: entries headed "lj_table VERSION (YYYY-MM-DD)", newest first, each
# followed by its "  * " items. The newest must be this version. In the
# Debian changelog each entry ends with its maintainer and date.
set(news_file ${PROJECT_SOURCE_DIR}/NEWS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news_file})
file(STRINGS ${news_file} news_lines)
set(changelog "")
set(entry_end "")
macro(end_changelog_entry)
  string(REGEX REPLACE "\n+$" "\n" changelog "${changelog}")
  string(APPEND changelog "${entry_end}")
endmacro()
foreach(line IN LISTS news_lines)
  if(line MATCHES "^lj_table ([^ ]+) \\(([0-9-]+)\\)$")
    set(version ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    if(changelog STREQUAL "" AND NOT (version STREQUAL PROJECT_VERSION AND date STREQUAL LJ_TABLE_RELEASE_DATE))
      message(FATAL_ERROR
        "NEWS begins with lj_table ${version} (${date}), but this is lj_table "
        "${PROJECT_VERSION} (${LJ_TABLE_RELEASE_DATE}): add its entry to NEWS.")
    endif()
    end_changelog_entry()
    lj_table_changelog_date(${date} changelog_date)
    string(APPEND changelog "lj-table (${version}) unstable; urgency=medium\n\n")
    set(entry_end "\n -- ${LJ_TABLE_MAINTAINER}  ${changelog_date}\n\n")
  elseif(changelog STREQUAL "")
    message(FATAL_ERROR "NEWS must begin with a line 'lj_table VERSION (YYYY-MM-DD)', not '${line}'")
  elseif(NOT line STREQUAL "")
    string(APPEND changelog "${line}\n")
  endif()
endforeach()
end_changelog_entry()
string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
file(CONFIGURE OUTPUT changelog CONTENT "@changelog@" @ONLY)

# LICENSE as the Expat licence paragraph of a Debian copyright file.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(Permission.*)$")
  message(FATAL_ERROR "LICENSE is not the MIT licence with one copyright line")
endif()
set(copyright_holders "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n+$" "" license_text "${CMAKE_MATCH_2}")
string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text "${license_text}")
file(CONFIGURE OUTPUT copyright @ONLY CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: lj_table

Files: *
Copyright: @copyright_holders@
License: Expat
 @license_text@
]])

configure_file(${PROJECT_SOURCE_DIR}/docs/lj_table.1.in lj_table.1 @ONLY)

foreach(document lj_table.1 changelog)
  add_custom_command(OUTPUT ${document}.gz
    COMMAND gzip -9nkf ${document}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${document}
    COMMENT "Compressing ${document}")
endforeach()
add_custom_target(lj_table_documents ALL DEPENDS lj_table.1.gz changelog.gz)
