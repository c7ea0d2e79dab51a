# The browser build compiles against emscripten's own system headers, so the distro's include
# folder must stay out of its way; the header-only libraries are reached through a folder of
# links to just them, under the names the native build finds them by.
set(browser_include ${CMAKE_BINARY_DIR}/distro-headers)
file(MAKE_DIRECTORY ${browser_include})
foreach(library glm nlohmann stb CLI)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK /usr/include/${library} ${browser_include}/${library} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${browser_include})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${browser_include})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${browser_include})
set(STB_INCLUDE_DIR ${browser_include}/stb)
