# cmake -DROOT=<source tree> -P CheckLayers.cmake
# Fails when a file includes a header of a folder its own folder may not use.
# The table is the layering: the widget-free libraries (language/ among them,
# the user's language), then desktop/ (window-system facts), platform/ (the
# dialog layer), widgets/ (the palette and the preview), picker/, help/,
# then app/;
# res/Resource.h holds the identifiers both dialog folders use.
cmake_minimum_required(VERSION 3.21)

set(allowed_numbers "")
set(allowed_mixer numbers)
set(allowed_palette mixer numbers)
set(allowed_copystr mixer numbers)
set(allowed_settings numbers)
set(allowed_judge mixer numbers)
set(allowed_language "")
set(allowed_res "")
set(allowed_desktop "")
set(allowed_platform desktop language mixer numbers)
set(allowed_widgets platform desktop language mixer palette numbers)
set(allowed_picker platform desktop mixer numbers)
set(allowed_help res platform desktop language mixer)
set(allowed_details platform desktop language mixer judge palette copystr numbers)
set(allowed_app res help details judge picker widgets platform desktop language mixer palette copystr settings numbers)
include(${CMAKE_CURRENT_LIST_DIR}/SourceFolders.cmake)

set(faults "")
foreach(folder IN LISTS HUEMIX_SOURCE_FOLDERS)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^#include \"[^/\"]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^/\"]+)/.*" "\\1" used "${line}")
      if(NOT used STREQUAL folder AND NOT used IN_LIST allowed_${folder})
        string(APPEND faults "  ${source}: ${line} (${folder}/ may use: ${allowed_${folder}})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layering:\n${faults}")
endif()
message(STATUS "Layering holds for: ${HUEMIX_SOURCE_FOLDERS}")
