# The scene front end of the surface side, in a library of its own; included by the Surface
# area's CMakeLists.txt.
add_subdirectory(Core/SceneFrontEnd)
