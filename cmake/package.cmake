# SPDX-License-Identifier: MIT
# The Debian package, lj-table (a Debian name cannot hold "_"), made by
# CPack: "cmake --workflow --preset package" builds it in build/package/.

set(CPACK_PACKAGE_NAME lj-table)
set(CPACK_PACKAGE_CONTACT "${LJ_TABLE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# CPack has no setting for Multi-Arch; its control file writes the Section
# value as it is given, so the field rides on it, on its own line.
set(CPACK_DEBIAN_PACKAGE_SECTION "science\nMulti-Arch: foreign")
set(CPACK_PACKAGE_DESCRIPTION
  "lj_table writes the Lennard-Jones 12-6 pair energy
U(r) = 4 epsilon ((sigma/r)^12 - (sigma/r)^6), with sigma = 0.3401 and
4 epsilon = 3.914552, for r = 0, 0.005, ..., 2 as 401 tab-separated rows
on standard output, ready for awk, gnuplot, numpy or pandas.")
set(CPACK_STRIP_FILES ON)
# A static executable needs no shared libraries; a dynamic one has its
# dependencies read off it.
if(NOT lj_table_link_option)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# The same source gives the same package: every time stamped in it is
# SOURCE_DATE_EPOCH, which, when the environment does not set it, is the
# last commit's time, or the release date outside a git checkout. It is
# settled when cpack runs (package_time.cmake), so a new commit counts.
set(CPACK_LJ_TABLE_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_LJ_TABLE_RELEASE_EPOCH "${lj_table_release_epoch}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/package_time.cmake")
# CPack's own source package, should anyone ask for it, leaves out what
# git does not track; "dist" below is the way to make one.
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build/" "/out/" "/Testing/" "/_CPack_Packages/")

include(CPack)

# The source tarball: "git archive" of the commit checked out, which holds
# exactly the files git tracks ("cmake --build DIR --target dist").
add_custom_target(dist
  COMMAND git -C ${PROJECT_SOURCE_DIR} archive --format=tar.gz --prefix=lj_table-${PROJECT_VERSION}/
          -o ${PROJECT_BINARY_DIR}/lj_table-${PROJECT_VERSION}.tar.gz HEAD
  COMMENT "Packing the source of HEAD into lj_table-${PROJECT_VERSION}.tar.gz"
  VERBATIM)
