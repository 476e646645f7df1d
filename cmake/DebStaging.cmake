# Run by cpack in its staging folder before packing. A Debian package follows Debian's
# policy: a game's binary in /usr/games, and the font a link into the fonts package it
# depends on (cmake/PackageByGenerator.cmake) instead of a second copy.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root ${CPACK_TEMPORARY_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/dragonshaft ${root}/games/dragonshaft)
file(REMOVE_RECURSE ${root}/bin)
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  file(REMOVE ${root}/share/dragonshaft/fonts/${face})
  file(CREATE_LINK ../../fonts/truetype/dejavu/${face} ${root}/share/dragonshaft/fonts/${face} SYMBOLIC)
endforeach()
