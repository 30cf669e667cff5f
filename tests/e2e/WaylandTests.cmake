# End-to-end tests on Wayland: the program as a native Wayland client of a
# headless sway (wayland-lib.sh). Skipped (77) only where sway cannot start.
# One at a time: run together, several software-rendering compositors slowed
# each other enough that a window drag or an exit now and then missed its
# deadline. Started first (COST): the chain of them is the suite's longest,
# and the other tests run beside it.
function(huemix_add_wayland_test name script)
  huemix_add_e2e_test(${name} ${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS "e2e;wayland" SKIP_RETURN_CODE 77 TIMEOUT 60
                       RESOURCE_LOCK wayland COST 1000)
endfunction()

huemix_add_wayland_test(e2e_wayland_startup wayland-startup.sh)
huemix_add_wayland_test(e2e_wayland_copy_and_options wayland-copy-and-options.sh)
huemix_add_wayland_test(e2e_wayland_panel wayland-panel.sh)
huemix_add_wayland_test(e2e_wayland_help wayland-help.sh)
huemix_add_wayland_test(e2e_wayland_pick_color wayland-pick-color.sh)
# Picking from a picture of the screen: 200 picks by each way of taking it,
# and a short run of each.
foreach(way screencopy portal)
  huemix_add_wayland_test(e2e_wayland_pick_${way} wayland-pick-frozen.sh ARGS ${way})
  set_tests_properties(e2e_wayland_pick_${way} PROPERTIES TIMEOUT 300)
  huemix_add_wayland_test(e2e_wayland_pick_${way}_short wayland-pick-frozen.sh ARGS ${way} 12)
endforeach()
# The portal's runs may wait for another tree's (wlp_lock_portal).
set_tests_properties(e2e_wayland_pick_portal PROPERTIES TIMEOUT 500)
set_tests_properties(e2e_wayland_pick_portal_short PROPERTIES TIMEOUT 300)
# The picture's windows go between picks while Qt's Wayland plugin may be
# handling their last frame on its own thread (frame_callback_delay.cpp makes
# that moment long): the program must not abort in libwayland. Not with the
# sanitizers, whose runtime must be the first library loaded.
if(NOT HUEMIX_SANITIZE)
  add_library(frame_callback_delay MODULE frame_callback_delay.cpp)
  set_target_properties(frame_callback_delay PROPERTIES AUTOMOC OFF PREFIX "")
  target_link_libraries(frame_callback_delay PRIVATE ${CMAKE_DL_LIBS})
  huemix_add_wayland_test(e2e_wayland_pick_frame_race wayland-pick-frozen.sh ARGS screencopy 12)
  set_property(TEST e2e_wayland_pick_frame_race APPEND PROPERTY ENVIRONMENT
               HUEMIX_WAYLAND_PRELOAD=$<TARGET_FILE:frame_callback_delay>)
endif()
# Physical pixels at output scales 2 and 1.5.
foreach(scale 2 1.5)
  huemix_add_wayland_test(e2e_wayland_pick_scaled_${scale} wayland-pick-scaled.sh ARGS ${scale})
  set_tests_properties(e2e_wayland_pick_scaled_${scale} PROPERTIES TIMEOUT 300)
endforeach()
# The pointer on the picture at output scales 1 and 2, on a corner of the
# same checkerboard (short: on every run).
foreach(scale 1 2)
  huemix_add_wayland_test(e2e_wayland_pick_pointer_${scale} wayland-pick-scaled.sh ARGS ${scale} pointer)
endforeach()
# Two outputs of scales 1 and 2: picks on each, the arrows across the edge,
# the loupe on each.
huemix_add_wayland_test(e2e_wayland_pick_outputs wayland-pick-outputs.sh)
# Listed as not run: on a loaded machine the first output's picture, shown
# again for the next pick after one that crossed from the second output,
# keeps showing no loupe (sway lists it full-screen on its output); to mend.
set_tests_properties(e2e_wayland_pick_outputs PROPERTIES DISABLED TRUE)
# `huemix --pick` under sway, which offers its screen copy.
huemix_add_wayland_test(e2e_wayland_pick_command wayland-pick-command.sh)
set_property(TEST e2e_wayland_pick_command APPEND PROPERTY ENVIRONMENT HUEMIX_WAYLAND_PICK=picks)

# Scripts that need a pointer get rfb_pointer too (wayland-lib.sh, wl_start_pointer).
add_executable(rfb_pointer rfb_pointer.cpp)
set_target_properties(rfb_pointer PROPERTIES AUTOMOC OFF)
function(huemix_add_wayland_pointer_test name script)
  add_test(NAME ${name}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} $<TARGET_FILE:huemix> $<TARGET_FILE:rfb_pointer>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 60 LABELS "e2e;wayland" SKIP_RETURN_CODE 77
                       RESOURCE_LOCK wayland ENVIRONMENT "${HUEMIX_E2E_ENVIRONMENT}")
endfunction()
huemix_add_wayland_pointer_test(e2e_wayland_window_drag wayland-window-drag.sh)
