# End-to-end journeys: the real programs under Xvfb and openbox, driven with X input by
# tests/e2e/journeys.py. Each journey is its own test with its own X server, so ctest runs
# them side by side.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_executable(e2e_expected_support ${CMAKE_CURRENT_LIST_DIR}/expectedsupport.cpp)
set_target_properties(e2e_expected_support PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(e2e_expected_support PRIVATE nvq_core)
add_dependencies(e2e_expected_support nvq_data)

set(NVQ_E2E_JOURNEYS first_start lawyer_list affidavit password_file form1_preview every_window scenarios
  xdg_open unreadable_lawyer_list two_copies alt_f9 printer_selection
  focus_follows_mouse icon_message_above_chooser)
foreach(journey ${NVQ_E2E_JOURNEYS})
  add_test(NAME e2e_${journey}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/journeys.py ${journey}
            --program-folder ${NVQ_PROGRAM_DIR}
            --screenshots ${CMAKE_BINARY_DIR}/e2e-screenshots
            --expected-support $<TARGET_FILE:e2e_expected_support>)
  set_tests_properties(e2e_${journey} PROPERTIES TIMEOUT 240 LABELS e2e)
endforeach()
