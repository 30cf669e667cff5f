# The icon, the menu entry, the software-centre entry, the palette file types
# with their icon and the man page, all in res/. res/huemix.svg is the one
# source of the icon: every PNG, the installed ones and the window icon
# compiled into the program, is rendered from it; so is the palette files'
# icon from res/application-x-huemix-palette.svg.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

set(HUEMIX_RES ${PROJECT_SOURCE_DIR}/res)
set(HUEMIX_ICON_SIZES 16 22 24 32 48 64 128 256)
# Qt's X11 plugin hands the window manager the sizes up to 128 only: the
# window icon leaves out larger ones, which would be decoded at start-up for
# nothing shown.
set(HUEMIX_WINDOW_ICON_SIZES 16 22 24 32 48 64 128)
set(HUEMIX_ICON_SVG ${HUEMIX_RES}/huemix.svg)

# The palette files' icon, named after their type as the desktop looks it up.
set(HUEMIX_PALETTE_ICON application-x-huemix-palette)

# huemix_render_icon(SVG NAME SIZE CONTEXT OUT): renders the SVG as
# icons/NAME-SIZE.png, installed as the theme's NAME.png of that size in the
# context (apps, mimetypes); OUT names the PNG.
function(huemix_render_icon svg name size context out)
  set(png ${PROJECT_BINARY_DIR}/icons/${name}-${size}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --format png --output ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering the ${size}x${size} ${name} icon"
    VERBATIM)
  install(FILES ${png}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${context}
          RENAME ${name}.png)
  set(${out} ${png} PARENT_SCOPE)
endfunction()

# huemix_gzip(FILE OUT): FILE.gz beside it, as Debian ships documentation:
# the best compression, no name or time stamp inside; OUT names it.
function(huemix_gzip file out)
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND ${GZIP} -9 -n -c ${file} > ${file}.gz
    DEPENDS ${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  get_filename_component(name ${file} NAME)
  add_custom_target(huemix_gzip_${name} ALL DEPENDS ${file}.gz)
  set(${out} ${file}.gz PARENT_SCOPE)
endfunction()

set(icon_pngs)
set(window_icon_pngs)
foreach(size IN LISTS HUEMIX_ICON_SIZES)
  huemix_render_icon(${HUEMIX_ICON_SVG} huemix ${size} apps png)
  list(APPEND icon_pngs ${png})
  if(size IN_LIST HUEMIX_WINDOW_ICON_SIZES)
    list(APPEND window_icon_pngs ${png})
  endif()
  huemix_render_icon(${HUEMIX_RES}/${HUEMIX_PALETTE_ICON}.svg ${HUEMIX_PALETTE_ICON} ${size} mimetypes png)
  list(APPEND icon_pngs ${png})
endforeach()

# Every size is installed, so every size is built.
add_custom_target(huemix_icon_pngs ALL DEPENDS ${icon_pngs})

# The window icon: the same PNGs, decoded here into the pixels the program
# compiles in (dialogkit/WindowIconPixels.h): its start then decodes no image
# and loads no image format plugin. The tool runs at build time only, so the
# sanitizers' leak check has no say in it.
add_executable(icon_pixels ${HUEMIX_RES}/icon_pixels.cpp)
target_link_libraries(icon_pixels PRIVATE Qt6::Gui)
huemix_strict(icon_pixels)
set(window_icon_source ${HUEMIX_GENERATED}/res/WindowIconPixels.cpp)
add_custom_command(
  OUTPUT ${window_icon_source}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:icon_pixels> ${window_icon_source}
          ${window_icon_pngs}
  DEPENDS icon_pixels ${window_icon_pngs}
  COMMENT "Writing the window icon's pixels"
  VERBATIM)
add_library(window_icon_pixels STATIC ${window_icon_source})
target_include_directories(window_icon_pixels PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(huemix_dialogkit PUBLIC window_icon_pixels)

install(FILES ${HUEMIX_RES}/huemix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${HUEMIX_RES}/${HUEMIX_PALETTE_ICON}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
install(FILES ${HUEMIX_RES}/huemix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo and the man page carry the project's version.
set(HUEMIX_GENERATED_RES ${HUEMIX_GENERATED}/res)
configure_file(${HUEMIX_RES}/huemix.metainfo.xml.in ${HUEMIX_GENERATED_RES}/huemix.metainfo.xml @ONLY)
configure_file(${HUEMIX_RES}/huemix.1.in ${HUEMIX_GENERATED_RES}/huemix.1 @ONLY)
install(FILES ${HUEMIX_GENERATED_RES}/huemix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Only the package file: the caches beside it belong to update-mime-database
# (run by shared-mime-info's dpkg trigger when the Debian package installs).
install(FILES ${HUEMIX_RES}/huemix.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME huemix.xml)
huemix_gzip(${HUEMIX_GENERATED_RES}/huemix.1 man_page_gz)
install(FILES ${man_page_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
