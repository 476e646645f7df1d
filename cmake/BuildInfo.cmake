# The facts compiled into the binary: version, identifier, the commit it was built from and
# where an installed game finds its data.
include(GNUInstallDirs)

set(DS_IDENTIFIER com.tolvo.dragonshaft)
set(DS_COMMIT unknown)  # a source tree without git (a release tarball)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=12 HEAD
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE commit ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(status EQUAL 0 AND commit)
    set(DS_COMMIT ${commit})
    # Configure again after a commit or a checkout, so the commit shown stays true.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE git_dir ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(EXISTS ${git_dir}/logs/HEAD)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    endif()
  endif()
endif()

# The installed data folder, absolute and as seen from the installed binary's folder: a
# moved or unpacked tree finds its data through the second.
set(DS_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/dragonshaft)
set(DS_FULL_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/dragonshaft)
file(RELATIVE_PATH DS_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${DS_FULL_DATA_DIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_info.h.in ${CMAKE_BINARY_DIR}/generated/build_info.h @ONLY)
