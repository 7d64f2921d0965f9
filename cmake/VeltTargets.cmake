# Helpers shared by every folder's CMakeLists.txt.

# The test build links our libraries as shared objects: each of its hundred test programs then
# carries only its own code, not a copy of the whole stack with its debug information, which
# saves most of the build's disk and link time. The program builds keep static libraries, so that
# an installed program is its executables alone.
# Every library names the libraries it uses: a shared library with a reference that none of them
# resolves does not link (the same reference in the static program build would fail only where
# a program happens to pull that object in).
if(VELT_SHARED_LIBS)
  set(VELT_LIBRARY_KIND SHARED)
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
  # An installed copy finds its libraries beside it (see the install rules).
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib/velt")
else()
  set(VELT_LIBRARY_KIND STATIC)
endif()

# velt_logic_library(name SOURCES ... DEPS ...): a library of plain C++ (no Qt).
function(velt_logic_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} ${VELT_LIBRARY_KIND} ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY VELT_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# velt_qt_library(name SOURCES ... DEPS ...): a library of windows or platform code on Qt.
function(velt_qt_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} ${VELT_LIBRARY_KIND} ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY VELT_LIBRARIES ${name})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${A_DEPS} Qt6::Core Qt6::Gui Qt6::Widgets)
endfunction()

# velt_test(name SOURCES ... DEPS ... [QT] [WIRED] [SCREEN file]): one GoogleTest program, every
# test registered with CTest. Tests run offscreen, with their own folders, and find the shared real
# files and our fixtures through compile definitions. WIRED: the hooks of the lower layers are
# installed as the program installs them at start-up (the program links velt_app, which links every
# layer). SCREEN: the offscreen screen is the one described by that file of testdata/screens (a
# wide screen, where a maximised window is wider than the drawing's own page), instead of the
# platform's square default.
function(velt_test name)
  if(NOT VELT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "QT;WIRED" "TIMEOUT;SCREEN" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_WIRED)
    target_sources(${name} PRIVATE "${CMAKE_SOURCE_DIR}/app/tests/support/WiredTests.cpp")
    list(APPEND A_DEPS velt_app)
    list(REMOVE_DUPLICATES A_DEPS)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  # No test reaches the machine's print system: the spooler the programs see is out of reach,
  # built into each program (as the sanitizer options are) so that a run by CTest, by
  # scripts/run-whole or by hand is kept from it alike.
  target_sources(${name} PRIVATE "${CMAKE_SOURCE_DIR}/core/tests/support/NoPrintSpooler.cpp")
  if(VELT_SANITIZE)
    # The test code itself is compiled without optimisation: under the sanitizers that halves the
    # compile time of the assertion-heavy test files, while the libraries they exercise keep the
    # build's own optimisation.
    target_compile_options(${name} PRIVATE -O0)
    # The sanitizer options travel with the program rather than with CTest's environment.
    target_sources(${name} PRIVATE "${CMAKE_SOURCE_DIR}/core/tests/support/SanitizerOptions.cpp")
  endif()
  if(A_QT)
    # velt_testsupport_qt brings a main() that creates the QApplication first.
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets velt_testsupport_qt)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE velt_testsupport ${A_DEPS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VELT_TESTDATA_DIR="${VELT_TESTDATA_DIR}"
    VELT_FIXTURES_DIR="${VELT_FIXTURES_DIR}"
    VELT_BIN_DIR="${VELT_BIN_DIR}"
    VELT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  # One variable only: gtest_discover_tests cannot hand a list on (the second item of an
  # ENVIRONMENT list becomes the name of a property, and the variable is never set), which is why
  # the sanitizer options live in the programs (core/tests/support/SanitizerOptions.cpp).
  set(platform "offscreen")
  if(A_SCREEN)
    set(platform "offscreen:configfile=${VELT_FIXTURES_DIR}/screens/${A_SCREEN}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      TIMEOUT ${A_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=${platform}")
endfunction()
