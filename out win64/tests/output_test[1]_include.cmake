if(EXISTS "/work/main/out win64/tests/output_test.exe")
  if(NOT EXISTS "/work/main/out win64/tests/output_test[1]_tests.cmake" OR
     NOT "/work/main/out win64/tests/output_test[1]_tests.cmake" IS_NEWER_THAN "/work/main/out win64/tests/output_test.exe" OR
     NOT "/work/main/out win64/tests/output_test[1]_tests.cmake" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    include("/usr/share/cmake-3.25/Modules/GoogleTestAddTests.cmake")
    gtest_discover_tests_impl(
      TEST_EXECUTABLE [==[/work/main/out win64/tests/output_test.exe]==]
      TEST_EXECUTOR [==[/usr/bin/cmake;-E;env;WINEDEBUG=-all;WINEDLLOVERRIDES=winewayland.drv,winex11.drv=d;sh;/work/main/cmake/time-limit.sh;60;/usr/bin/wine]==]
      TEST_WORKING_DIR [==[/work/main/out win64/tests]==]
      TEST_EXTRA_ARGS [==[]==]
      TEST_PROPERTIES [==[SKIP_REGULAR_EXPRESSION;[[]  SKIPPED []];TIMEOUT;300]==]
      TEST_PREFIX [==[]==]
      TEST_SUFFIX [==[]==]
      TEST_FILTER [==[]==]
      NO_PRETTY_TYPES [==[FALSE]==]
      NO_PRETTY_VALUES [==[FALSE]==]
      TEST_LIST [==[output_test_TESTS]==]
      CTEST_FILE [==[/work/main/out win64/tests/output_test[1]_tests.cmake]==]
      TEST_DISCOVERY_TIMEOUT [==[120]==]
      TEST_XML_OUTPUT_DIR [==[]==]
    )
  endif()
  include("/work/main/out win64/tests/output_test[1]_tests.cmake")
else()
  add_test(output_test_NOT_BUILT output_test_NOT_BUILT)
endif()
