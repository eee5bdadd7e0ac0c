# libFuzzer targets, built only in a build of their own configured with clang and
# -DNVQ_FUZZ=ON (scripts/fuzz.sh does that). The core (and, for the RTF reader, richtext/)
# is compiled again with the address and undefined-behaviour sanitizers.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "NVQ_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
set(NVQ_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_library(nvq_fuzz_core STATIC ${NVQ_CORE_SOURCES})
target_include_directories(nvq_fuzz_core PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(nvq_fuzz_core PRIVATE ${NVQ_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_libraries(nvq_fuzz_core PUBLIC PkgConfig::SODIUM)

file(GLOB _fuzz_richtext CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/richtext/*.cpp)
add_library(nvq_fuzz_richtext STATIC ${_fuzz_richtext})
target_compile_options(nvq_fuzz_richtext PRIVATE ${NVQ_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_libraries(nvq_fuzz_richtext PUBLIC nvq_fuzz_core Qt6::Gui Qt6::PrintSupport)

# One target per reader; fuzz/<name>_fuzz.cpp. scripts/fuzz.sh lists them again with their
# seeds.
foreach(target clientfile rtf schedule settings helprecords surtax updatelist)
  add_executable(${target}_fuzz ${CMAKE_SOURCE_DIR}/fuzz/${target}_fuzz.cpp)
  target_compile_options(${target}_fuzz PRIVATE ${NVQ_FUZZ_FLAGS} -fsanitize=fuzzer)
  target_link_options(${target}_fuzz PRIVATE ${NVQ_FUZZ_FLAGS} -fsanitize=fuzzer)
  target_compile_definitions(${target}_fuzz PRIVATE NVQ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target}_fuzz PRIVATE nvq_fuzz_core)
  set_target_properties(${target}_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endforeach()
target_link_libraries(rtf_fuzz PRIVATE nvq_fuzz_richtext)
