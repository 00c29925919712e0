# One GoogleTest program per source folder under tests/, each run by CTest.
find_package(GTest REQUIRED)

# Each program runs its tests shuffled in the order this seed makes
# (scripts/test picks a new one for every run and prints it).
set(HP_TEST_SEED 1 CACHE STRING "Seed of the shuffled order of the tests")

# How many test sources are compiled together as one.
set(HP_TEST_BATCH 16 CACHE STRING "Test sources compiled together in one batch")

# The main of every test program puts every layer back to its start state
# before each test.
# The display tests talk to the display server themselves.
add_library(hp_testmain STATIC ${CMAKE_SOURCE_DIR}/tests/testmain.cpp)
pkg_check_modules(HP_TEST_X11 REQUIRED IMPORTED_TARGET x11)
# Some tests read pictures and PDFs back with cairo themselves.
target_link_libraries(hp_testmain PUBLIC ${HP_LAYERS} GTest::gtest PkgConfig::HP_TEST_X11
                      PkgConfig::HOST_GRAPHICS)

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
  target_link_libraries(${exe} PRIVATE hp_testmain)
  # Test sources are mostly expanded assertion macros: without optimisation
  # they compile in well under half the time, and they run quickly anyway.
  target_compile_options(${exe} PRIVATE -O0)
  # A test source is small beside GoogleTest and the standard headers it
  # starts with, which take seconds to read: compiled in batches of several
  # files, a program reads them a few times instead of once per file.  A file
  # whose own names would meet another file's keeps them in a namespace named
  # after it.  The classes of the tests derive from fixtures in unnamed
  # namespaces, which is sound here although the compiler warns of it in a
  # file that is included.
  set_target_properties(${exe} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HP_TEST_BATCH})
  # The window's tests ask the display server themselves; the display
  # headers' names (Window, Screen, None, ...) are macros and types that no
  # namespace holds, so that file is compiled alone.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/host/hostwindow_test.cpp
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_compile_options(${exe} PRIVATE -Wno-subobject-linkage)
  target_compile_definitions(${exe} PRIVATE
    HP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    HP_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    HP_EXEC_DIR="${HP_EXEC_DIR}")
  add_dependencies(${exe} hp_exec)  # tests read the program folder
  # Each program runs with folders of its own, made empty before and checked
  # empty after it: a temporary folder, a home folder, a user data folder
  # and a working folder, so that a test leaves nothing behind anywhere.
  set(base ${CMAKE_BINARY_DIR}/testtmp/${folder})
  set(dirs ${base}/tmp ${base}/home ${base}/dram ${base}/work)
  set(env "TMPDIR=${base}/tmp;HOME=${base}/home;DRAM=${base}/dram"
          "UBSAN_OPTIONS=print_stacktrace=1")
  set(command ${exe} --gtest_shuffle --gtest_random_seed=${HP_TEST_SEED})
  add_test(NAME ${folder} COMMAND ${command} WORKING_DIRECTORY ${base}/work)
  # A suite that cannot run with the others of its folder runs as a program
  # of its own beside them: the suite, the name it runs under and whether
  # the leak check runs at its end.
  set(own_suite "")
  if(folder STREQUAL "host")
    # The real window loads the display's libraries at run time; the leak
    # check at the end of such a process can trip over their thread-local
    # blocks and crash, depending only on where things happen to lie.  The
    # window's tests run as a program of their own without the leak check.
    set(own_suite Window)
    set(own_name window)
    set(own_leaks 0)
  elseif(folder STREQUAL "app")
    # The window's save of every data file of the tests, each opened and
    # saved as a user does it, takes minutes: it runs as a program of its
    # own beside the other tests of the folder.
    set(own_suite WindowSave)
    set(own_name window_save)
    set(own_leaks 1)
  endif()
  if(own_suite)
    set_tests_properties(${folder} PROPERTIES FIXTURES_REQUIRED tmp_${folder} ENVIRONMENT
      "${env};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;GTEST_FILTER=-${own_suite}.*")
    add_test(NAME ${folder}_${own_name} COMMAND ${command} WORKING_DIRECTORY ${base}/work)
    set_tests_properties(${folder}_${own_name} PROPERTIES FIXTURES_REQUIRED tmp_${folder} ENVIRONMENT
      "${env};ASAN_OPTIONS=detect_leaks=${own_leaks}:abort_on_error=0;GTEST_FILTER=${own_suite}.*")
  else()
    set_tests_properties(${folder} PROPERTIES FIXTURES_REQUIRED tmp_${folder} ENVIRONMENT
      "${env};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0")
  endif()
  add_test(NAME ${folder}_temp_folder_made
           COMMAND sh -c "rm -rf \"$0\" && mkdir -p \"$@\"" ${base} ${dirs})
  set_tests_properties(${folder}_temp_folder_made PROPERTIES FIXTURES_SETUP tmp_${folder})
  add_test(NAME ${folder}_temp_folder_left_empty
           COMMAND sh -c [[
left=0
for d in "$@"; do
  if [ -n "$(ls -A "$d")" ]; then echo "left in $d:"; ls -A "$d"; left=1; fi
done
[ $left = 0 ] && rm -r "$0"
]] ${base} ${dirs})
  set_tests_properties(${folder}_temp_folder_left_empty PROPERTIES FIXTURES_CLEANUP tmp_${folder})
endforeach()

# The shell's tests run the module program and the proof benchmark.
if(TARGET test_app AND TARGET hohlprofil)
  add_dependencies(test_app hohlprofil proofbench)
  target_compile_definitions(test_app PRIVATE HP_MODULE_PROGRAM="$<TARGET_FILE:hohlprofil>"
                             HP_PROOFBENCH="$<TARGET_FILE:proofbench>")
endif()
