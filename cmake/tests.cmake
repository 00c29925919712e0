# One GoogleTest program per source folder under tests/, each run by CTest.
find_package(GTest REQUIRED)

file(GLOB HP_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${HP_TEST_DIRS})
  get_filename_component(folder ${dir} NAME)
  if(NOT IS_DIRECTORY ${dir} OR folder STREQUAL "fixtures")
    continue()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    continue()
  endif()
  set(exe test_${folder})
  add_executable(${exe} ${sources})
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${exe} PRIVATE ${HP_LAYERS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${exe} PRIVATE
    HP_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    HP_EXEC_DIR="${HP_EXEC_DIR}")
  add_dependencies(${exe} hp_exec)  # tests read the program folder
  add_test(NAME ${folder} COMMAND ${exe})
  set_tests_properties(${folder} PROPERTIES ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1")
endforeach()
