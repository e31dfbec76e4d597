# cmake -DQMLCACHEGEN=<qmlcachegen> -DRESOURCE=<resource file> -DFILES=<file|file|...>
#       -DOUTPUT=<source> -P VantorCompileQml.cmake
# Compiles the QML and JavaScript files of one resource file (vantor_add_qml_resources) into one
# source: one compile of a resource file's units in place of one per file, which cost the tree
# more than qmlcachegen itself. qmlcachegen writes C++ only to a file whose name ends ".cpp".
string(REPLACE "|" ";" files "${FILES}")
set(units "")
foreach(file IN LISTS files)
  execute_process(COMMAND "${QMLCACHEGEN}" "--resource=${RESOURCE}" "${file}" -o "${OUTPUT}.unit.cpp"
                  RESULT_VARIABLE failed)
  if(failed)
    file(REMOVE "${OUTPUT}.unit.cpp")
    message(FATAL_ERROR "qmlcachegen could not compile ${file}")
  endif()
  file(READ "${OUTPUT}.unit.cpp" unit)
  string(APPEND units "${unit}")
endforeach()
file(REMOVE "${OUTPUT}.unit.cpp")
file(WRITE "${OUTPUT}" "${units}")
