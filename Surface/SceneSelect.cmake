# The surface's scene relays, a library of their own beside the surface core.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/Core/SceneSelect ${CMAKE_CURRENT_BINARY_DIR}/Core/SceneSelect)
