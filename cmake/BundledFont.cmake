# The labels' font travels with the packaged data: DejaVu Sans from Debian's fonts-dejavu-core
# (scripts/install-deps.sh), copied with its licence into packaged/fonts at build time.
find_file(DS_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
find_file(DS_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
find_file(DS_FONT_LICENSE copyright PATHS /usr/share/doc/fonts-dejavu-core NO_DEFAULT_PATH)
if(NOT DS_FONT_REGULAR OR NOT DS_FONT_BOLD OR NOT DS_FONT_LICENSE)
  message(FATAL_ERROR "DejaVu Sans is missing: install fonts-dejavu-core (bash scripts/install-deps.sh)")
endif()

# ds_bundle_font(outputs_var folder): the copy rules; appends the files made to outputs_var.
function(ds_bundle_font outputs_var folder)
  set(made "")
  foreach(pair "${DS_FONT_REGULAR}|DejaVuSans.ttf" "${DS_FONT_BOLD}|DejaVuSans-Bold.ttf"
               "${DS_FONT_LICENSE}|LICENSE-DejaVu.txt")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 name)
    add_custom_command(OUTPUT ${folder}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${from} ${folder}/${name}
      DEPENDS ${from}
      VERBATIM)
    list(APPEND made ${folder}/${name})
  endforeach()
  set(${outputs_var} ${${outputs_var}} ${made} PARENT_SCOPE)
endfunction()
