# The fuzz build (make fuzz): every library instrumented for clang's libFuzzer when the compiler
# has it, else built for the plain driver of fuzz/ under the sanitizers only. Included by the
# top CMakeLists.txt before the folders, so that the decoders the targets run are instrumented.
# VELT_FUZZ_PLAIN chooses the plain driver even where libFuzzer is there.
include(CheckCXXSourceCompiles)
option(VELT_FUZZ_PLAIN "Build the fuzz targets for the plain driver even where libFuzzer is available" OFF)

set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, std::size_t) { return 0; }
]] VELT_HAVE_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)

if(VELT_HAVE_LIBFUZZER AND NOT VELT_FUZZ_PLAIN)
  set(VELT_FUZZ_ENGINE "libFuzzer")
  add_compile_options(-fsanitize=fuzzer-no-link)
else()
  set(VELT_FUZZ_ENGINE "plain")
endif()
message(STATUS "Fuzz targets built for: ${VELT_FUZZ_ENGINE}")
