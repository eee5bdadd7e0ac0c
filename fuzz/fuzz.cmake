# libFuzzer targets, built only in a build of their own configured with clang and
# -DNVQ_FUZZ=ON (scripts/fuzz.sh does that). Only the sources the targets need are compiled,
# with the address and undefined-behaviour sanitizers.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "NVQ_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
set(NVQ_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
file(GLOB _fuzz_core CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/common/*.cpp
  ${CMAKE_SOURCE_DIR}/mainscreen/clientfile*.cpp
  ${CMAKE_SOURCE_DIR}/mainscreen/clientpassword.cpp)
add_library(nvq_fuzz_core STATIC ${_fuzz_core})
target_include_directories(nvq_fuzz_core PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(nvq_fuzz_core PRIVATE ${NVQ_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_libraries(nvq_fuzz_core PUBLIC PkgConfig::SODIUM)

add_executable(clientfile_fuzz ${CMAKE_SOURCE_DIR}/fuzz/clientfile_fuzz.cpp)
target_compile_options(clientfile_fuzz PRIVATE ${NVQ_FUZZ_FLAGS} -fsanitize=fuzzer)
target_link_options(clientfile_fuzz PRIVATE ${NVQ_FUZZ_FLAGS} -fsanitize=fuzzer)
target_link_libraries(clientfile_fuzz PRIVATE nvq_fuzz_core)
set_target_properties(clientfile_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
