include(GoogleTest)
find_package(GTest REQUIRED)

# Shared test main: fixed locale and time zone, offscreen Qt and a private temporary HOME/XDG per
# process, so that no test touches the real user's data.
add_library(nautex_testmain STATIC ${PROJECT_SOURCE_DIR}/src/testmain/TestMain.cpp)
target_link_libraries(nautex_testmain PUBLIC GTest::gtest GTest::gmock Qt6::Core)
add_library(nautex_testmain_gui STATIC ${PROJECT_SOURCE_DIR}/src/testmain/TestMain.cpp)
target_compile_definitions(nautex_testmain_gui PRIVATE NAUTEX_TEST_GUI=1)
target_link_libraries(nautex_testmain_gui PUBLIC GTest::gtest GTest::gmock Qt6::Widgets)

set(NAUTEX_TESTDATA_DIR "${PROJECT_SOURCE_DIR}/../shared/testdata" CACHE PATH "Third-party exchange files")

# nautex_add_test(<target> [GUI] SOURCES ... LIBS ...)
function(nautex_add_test target)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${A_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  if(A_GUI)
    target_link_libraries(${target} PRIVATE nautex_testmain_gui Qt6::Test ${A_LIBS})
  else()
    target_link_libraries(${target} PRIVATE nautex_testmain ${A_LIBS})
  endif()
  # Readable QString values in every failure message.
  target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/src/testmain/QStringAusgabe.h)
  target_compile_definitions(${target} PRIVATE
    NAUTEX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    NAUTEX_SHARED_TESTDATA_DIR="${NAUTEX_TESTDATA_DIR}")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=Europe/Berlin"
               LABELS "${target}")
endfunction()
