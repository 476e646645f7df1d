# Read by cpack once per generator.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)  # the font links of cmake/DebStaging.cmake
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
endif()
