# End-to-end tests on Wayland: the program as a native Wayland client of a
# headless sway (wayland-lib.sh). Skipped (77) only where sway cannot start.
function(huemix_add_wayland_test name script)
  huemix_add_e2e_test(${name} ${script})
  set_tests_properties(${name} PROPERTIES LABELS "e2e;wayland" SKIP_RETURN_CODE 77 TIMEOUT 60)
endfunction()

huemix_add_wayland_test(e2e_wayland_startup wayland-startup.sh)
huemix_add_wayland_test(e2e_wayland_copy_and_options wayland-copy-and-options.sh)
huemix_add_wayland_test(e2e_wayland_panel wayland-panel.sh)
huemix_add_wayland_test(e2e_wayland_help wayland-help.sh)
