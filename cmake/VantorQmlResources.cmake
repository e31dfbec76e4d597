# vantor_add_qml_resources(<variable> <resource files...>)
# Bundles resource files as qt5_add_resources does, with the QML and JavaScript they hold compiled
# at build time by Qt's qmlcachegen: a screen's first showing loads compiled units instead of
# compiling its QML while a person waits, and neither reads nor fills the QML disk cache for it.
# The files stay in the bundle too, so a check that one exists (QFile::exists), a folder's implicit
# types and a Qt whose compiled form differs from this one's all still find them.
# Sets <variable> to the sources to list in the target's SOURCES: per resource file its bundle, one
# source of its compiled units (cmake/VantorCompileQml.cmake) and a loader that registers them
# when the resource is initialised, under the resource file's own name (Q_INIT_RESOURCE(<name>) as
# before). The target links Qt5::Qml (the loader includes <QtQml/qqmlprivate.h>). A resource file
# without QML or JavaScript is bundled as it is.
#
# Unlike qtquick_compiler_add_resources (Qt5QuickCompiler), every resource file gets a loader of
# its own name, so that a folder may give its resource files to different targets.
set(_vantorCompileQml "${CMAKE_CURRENT_LIST_DIR}/VantorCompileQml.cmake")

function(vantor_add_qml_resources out)
  get_target_property(rcc Qt5::rcc IMPORTED_LOCATION)
  if(NOT VANTOR_QMLCACHEGEN)
    get_filename_component(qtTools "${rcc}" DIRECTORY)
    find_program(VANTOR_QMLCACHEGEN qmlcachegen HINTS "${qtTools}" NO_DEFAULT_PATH)
    if(NOT VANTOR_QMLCACHEGEN)
      message(FATAL_ERROR "Qt's QML compiler qmlcachegen is not beside ${rcc} "
                          "(Debian package qtdeclarative5-dev-tools)")
    endif()
  endif()
  set(sources)
  foreach(resource IN LISTS ARGN)
    get_filename_component(input "${resource}" ABSOLUTE)
    get_filename_component(name "${resource}" NAME_WE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${input}")
    execute_process(COMMAND "${rcc}" -list "${input}" OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "rcc could not list ${input}")
    endif()
    string(REGEX REPLACE "[\r\n]+" ";" listed "${listed}")
    set(compiled)
    foreach(file IN LISTS listed)
      if(file MATCHES "\\.(qml|js|mjs)$")
        list(APPEND compiled "${file}")
      endif()
    endforeach()
    set(units)
    if(compiled)
      set(units "${CMAKE_CURRENT_BINARY_DIR}/${name}_qmlcache_units.cpp")
      string(REPLACE ";" "|" files "${compiled}")
      add_custom_command(OUTPUT "${units}"
        COMMAND "${CMAKE_COMMAND}" "-DQMLCACHEGEN=${VANTOR_QMLCACHEGEN}" "-DRESOURCE=${input}"
                "-DFILES=${files}" "-DOUTPUT=${units}" -P "${_vantorCompileQml}"
        DEPENDS ${compiled} "${input}" "${_vantorCompileQml}"
        COMMENT "Compiling the QML of ${name}"
        VERBATIM)
    endif()
    # qt5_add_resources appends to the variable it is given.
    set(bundleSources)
    if(NOT units)
      qt5_add_resources(bundleSources "${input}")
      list(APPEND sources ${bundleSources})
      continue()
    endif()
    # The bundle takes another name than the resource file, whose name the loader's
    # initialisation takes; qmlcachegen tells a loader by the end of its file name.
    set(bundle "${CMAKE_CURRENT_BINARY_DIR}/${name}_qmlcache.qrc")
    execute_process(COMMAND "${VANTOR_QMLCACHEGEN}" --filter-resource-file "${input}" -o "${bundle}"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "qmlcachegen could not copy ${input} to ${bundle}")
    endif()
    set(loader "${CMAKE_CURRENT_BINARY_DIR}/${name}_qmlcache_loader.cpp")
    add_custom_command(OUTPUT "${loader}"
      COMMAND "${VANTOR_QMLCACHEGEN}" "--resource-file-mapping=${input}=${bundle}" "${input}" -o "${loader}"
      DEPENDS "${input}"
      COMMENT "Writing the loader of ${name}'s compiled QML"
      VERBATIM)
    qt5_add_resources(bundleSources "${bundle}")
    list(APPEND sources ${bundleSources} ${units} "${loader}")
  endforeach()
  # moc has nothing to read in them, and its scan would want them before the build writes them.
  # Each loader holds a registry of its own in an unnamed namespace: no two share a batch.
  set_source_files_properties(${sources} PROPERTIES SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
