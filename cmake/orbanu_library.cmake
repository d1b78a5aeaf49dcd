# Every folder of src/ is in exactly one library, built from the sources of
# the folders it names (not their subfolders) and linked only to the
# libraries below it. A library
# sees only its own headers and those of the libraries it links: each gets a
# tree of links to its headers under build/include/<name>, so including a
# header of a folder above fails to compile. PUBLIC names the libraries that
# the library's headers include, so that whoever links it sees them too;
# PRIVATE those that only its sources include. Libraries are declared bottom
# first: a link to a project library not declared yet is a link upwards and
# stops the configuration.
set(ORBANU_INCLUDE_TREES ${CMAKE_BINARY_DIR}/include)
function(orbanu_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  get_property(declared GLOBAL PROPERTY ORBANU_LIBRARIES)
  foreach(linked IN LISTS ARG_PUBLIC ARG_PRIVATE)
    # Project libraries carry no "::"; those of packages are found, not declared.
    if(NOT linked MATCHES "::" AND NOT linked IN_LIST declared)
      message(FATAL_ERROR "${name} links ${linked}, which is not declared below it")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ORBANU_LIBRARIES ${name})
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
      set_property(GLOBAL APPEND PROPERTY ORBANU_HEADERS ${rel})
    endif()
  endforeach()
  target_include_directories(${name} PUBLIC ${tree})
endfunction()

# One name, one class: two headers that define a class (or an inline
# function) under one name break the one-definition rule, and the linker
# keeps one vtable and one typeinfo for both without a word. Compiling
# every header of every library in one unit turns that into a redefinition
# error. Call after the last library.
function(orbanu_one_name_per_class name)
  get_property(headers GLOBAL PROPERTY ORBANU_HEADERS)
  get_property(libraries GLOBAL PROPERTY ORBANU_LIBRARIES)
  set(content "// Every header of the libraries, so that no name is defined twice.\n")
  foreach(header IN LISTS headers)
    string(APPEND content "#include \"${header}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "${content}" @ONLY)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_link_libraries(${name} PRIVATE ${libraries})
endfunction()
