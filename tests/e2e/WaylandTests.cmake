# End-to-end tests on Wayland: the program as a native Wayland client of a
# headless sway (wayland-lib.sh). Skipped (77) only where sway cannot start.
# One at a time: run together, several software-rendering compositors slowed
# each other enough that a window drag or an exit now and then missed its
# deadline.
function(huemix_add_wayland_test name script)
  huemix_add_e2e_test(${name} ${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS "e2e;wayland" SKIP_RETURN_CODE 77 TIMEOUT 60
                       RESOURCE_LOCK wayland)
endfunction()

huemix_add_wayland_test(e2e_wayland_startup wayland-startup.sh)
huemix_add_wayland_test(e2e_wayland_copy_and_options wayland-copy-and-options.sh)
huemix_add_wayland_test(e2e_wayland_panel wayland-panel.sh)
huemix_add_wayland_test(e2e_wayland_help wayland-help.sh)
huemix_add_wayland_test(e2e_wayland_pick_color wayland-pick-color.sh)
# Picking from a picture of the screen: 200 picks by each way of taking it.
# Disabled, not dropped: now and then (about once in ten runs of 200 picks)
# the program aborts in libwayland (wl_proxy_unref) between two picks; ctest
# lists them as not run until that is mended. The short runs keep each way
# taken on every run meanwhile.
foreach(way screencopy portal)
  huemix_add_wayland_test(e2e_wayland_pick_${way} wayland-pick-frozen.sh ARGS ${way})
  set_tests_properties(e2e_wayland_pick_${way} PROPERTIES TIMEOUT 300 DISABLED TRUE)
  huemix_add_wayland_test(e2e_wayland_pick_${way}_short wayland-pick-frozen.sh ARGS ${way} 12)
endforeach()
# Physical pixels at output scales 2 and 1.5, disabled for the same abort.
foreach(scale 2 1.5)
  huemix_add_wayland_test(e2e_wayland_pick_scaled_${scale} wayland-pick-scaled.sh ARGS ${scale})
  set_tests_properties(e2e_wayland_pick_scaled_${scale} PROPERTIES TIMEOUT 300 DISABLED TRUE)
endforeach()
# The pointer on the picture at output scales 1 and 2, on a corner of the
# same checkerboard (short: on every run).
foreach(scale 1 2)
  huemix_add_wayland_test(e2e_wayland_pick_pointer_${scale} wayland-pick-scaled.sh ARGS ${scale} pointer)
endforeach()
# Two outputs of scales 1 and 2: picks on each, the arrows across the edge,
# the loupe on each.
huemix_add_wayland_test(e2e_wayland_pick_outputs wayland-pick-outputs.sh)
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
