# SPDX-License-Identifier: MIT
# Read by cpack before it packs: the time to stamp on every member of the
# package, unless SOURCE_DATE_EPOCH is set already.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(time "${CPACK_LJ_TABLE_RELEASE_EPOCH}")
  execute_process(COMMAND git -C "${CPACK_LJ_TABLE_SOURCE_DIR}" rev-parse --show-toplevel
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  # Only the project's own checkout: not a repository it was unpacked into.
  if(top AND top STREQUAL CPACK_LJ_TABLE_SOURCE_DIR)
    execute_process(COMMAND git -C "${top}" log -1 --format=%ct
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(commit_time MATCHES "^[0-9]+$")
      set(time ${commit_time})
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${time})
endif()
