# Every folder of src/ is in exactly one library, built from the sources of
# the folders it names (not their subfolders) and linked only to the
# libraries below it. A library
# sees only its own headers and those of the libraries it links: each gets a
# tree of links to its headers under build/include/<name>, so including a
# header of a folder above fails to compile. PUBLIC names the libraries that
# the library's headers include, so that whoever links it sees them too;
# PRIVATE those that only its sources include.
set(ORBANU_INCLUDE_TREES ${CMAKE_BINARY_DIR}/include)
function(orbanu_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND sources ${found})
    get_property(claimed GLOBAL PROPERTY ORBANU_CLAIMED_DIRS)
    if(${CMAKE_SOURCE_DIR}/${dir} IN_LIST claimed)
      message(FATAL_ERROR "${dir} is in two libraries")
    endif()
    set_property(GLOBAL APPEND PROPERTY ORBANU_CLAIMED_DIRS ${CMAKE_SOURCE_DIR}/${dir})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    file(WRITE ${CMAKE_BINARY_DIR}/${name}_empty.cpp "// The folder has no sources yet.\n")
    set(sources ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  set(tree ${ORBANU_INCLUDE_TREES}/${name})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  foreach(file IN LISTS sources)
    if(file MATCHES "\\.h$" AND file MATCHES "^${CMAKE_SOURCE_DIR}/src/")
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${file})
      get_filename_component(folder ${tree}/${rel} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${file} ${tree}/${rel} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${name} PUBLIC ${tree})
endfunction()
