# ts_add_catalogues(<var> <output folder> <.ts file>...)
#
# Builds each translation source into the Qt catalogue (.qm) of the same name
# in <output folder> with Qt's lrelease (Debian: qt6-l10n-tools), at build
# time; <var> receives the catalogues' paths for a resource or a test. The
# lrelease beside Qt's own tools is taken first, so a Qt 5 one on the path is
# never used.
function(ts_add_catalogues var outdir)
  if(NOT TS_LRELEASE)
    set(qt_bins)
    if(TARGET Qt6::qmake)
      get_target_property(qmake Qt6::qmake IMPORTED_LOCATION)
      get_filename_component(qt_bins "${qmake}" DIRECTORY)
    endif()
    find_program(TS_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${qt_bins} /usr/lib/qt6/bin REQUIRED)
  endif()
  set(catalogues)
  foreach(ts IN LISTS ARGN)
    get_filename_component(stem "${ts}" NAME_WE)
    set(qm "${outdir}/${stem}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${outdir}"
      COMMAND ${TS_LRELEASE} -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}"
      COMMENT "Catalogue ${stem}.qm"
      VERBATIM)
    list(APPEND catalogues "${qm}")
  endforeach()
  set(${var} ${catalogues} PARENT_SCOPE)
endfunction()
