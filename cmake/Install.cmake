# What `cmake --install` puts where, and the packages CPack makes of it (a .deb and a .tar.gz).
# GNUInstallDirs comes from BuildInfo.cmake, which compiled the same folders into the binary.
set(DS_HOMEPAGE "https://games.example.invalid/dragonshaft/" CACHE STRING "the game's web page, ending in a slash")
set(DS_ICON_SIZES 16 22 24 32 48 64 128 256 512)

install(TARGETS dragonshaft RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/packaged/ DESTINATION ${DS_INSTALL_DATA_DIR})

# The icon at each size, drawn by the game's own art.
add_executable(make_icons ${CMAKE_SOURCE_DIR}/packaging/make_icons.cpp)
target_link_libraries(make_icons PRIVATE ds_frontend)
set(icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files "")
foreach(size IN LISTS DS_ICON_SIZES)
  list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/${DS_IDENTIFIER}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen $<TARGET_FILE:make_icons> ${icon_dir} ${DS_IDENTIFIER}
          ${DS_ICON_SIZES}
  DEPENDS make_icons
  COMMENT "Drawing the icons"
  VERBATIM)

# Manual pages go compressed, without a time stamp, so the package builds the same twice.
# So is the changelog.
set(compressed "")
foreach(file dragonshaft.6 changelog)
  set(out ${CMAKE_BINARY_DIR}/packaging/${file}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "gzip -9nc '${CMAKE_SOURCE_DIR}/packaging/${file}' > '${out}'"
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${file}
    VERBATIM)
  list(APPEND compressed ${out})
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${icon_files} ${compressed})

configure_file(${CMAKE_SOURCE_DIR}/packaging/${DS_IDENTIFIER}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${DS_IDENTIFIER}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${DS_IDENTIFIER}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${DS_IDENTIFIER}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/packaging/dragonshaft.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME dragonshaft)
set(CPACK_PACKAGE_VENDOR "The Dragonshaft developers")
set(CPACK_PACKAGE_CONTACT "The Dragonshaft developers <games@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle production game of creatures, coins and an elevator")
set(CPACK_PACKAGE_DESCRIPTION "Creatures mine coins on a column of habitat floors, an elevator carries
them up and a cart turns them into cash, which levels everything up.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${DS_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# A .deb installs below /usr; the tarball unpacks anywhere and finds its data from bin/.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackageByGenerator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebStaging.cmake)
include(CPack)
