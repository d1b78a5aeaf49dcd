# Every folder of src/ is in exactly one library, built from the sources of
# the folders it names (not their subfolders) and linked only to the
# libraries below it. A library
# sees only its own headers and those of the libraries it links: each gets a
# tree of links to its headers under build/include/<name>, so including a
# header of a folder above fails to compile, and an include that would find
# a header another way (with "..", from /, or beside the including file)
# stops the build before the library compiles. PUBLIC names the libraries that
# the library's headers include, so that whoever links it sees them too;
# PRIVATE those that only its sources include. Libraries are declared bottom
# first: a link to a project library not declared yet is a link upwards and
# stops the configuration, and so does one added later with
# target_link_libraries (every library's links are read again once the
# whole project is configured), or one hidden in a generator expression, an
# archive's path or an include tree; so does a library that sees a folder of
# src/ or all include trees at once.
set(ORBANU_INCLUDE_TREES ${CMAKE_BINARY_DIR}/include)
set(ORBANU_CMAKE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})

# The project libraries that one entry of a library's links, link options,
# sources or include directories reaches: by its name, by a name inside a
# generator expression ($<LINK_ONLY:x>, $<$<BOOL:1>:x>, $<TARGET_FILE:x>,
# $<TARGET_PROPERTY:x,...>), by its archive (libx.a, -lx) or by its include
# tree. Each counts as a link, so none gets past the order of the layers.
function(orbanu_reached_libraries out entry declared)
  set(words "${entry}")
  if(entry MATCHES "\\$<")
    string(REGEX MATCHALL "[^$<>:,]+" parts "${entry}")
    list(APPEND words ${parts})
  endif()
  set(reached)
  foreach(word IN LISTS words)
    get_filename_component(file "${word}" NAME)
    string(FIND "${word}" "${ORBANU_INCLUDE_TREES}/" tree)
    if(file MATCHES "^lib([^.]+)\\.(a|so)$")
      list(APPEND reached ${CMAKE_MATCH_1})
    elseif(word MATCHES "^-l(.+)$")
      list(APPEND reached ${CMAKE_MATCH_1})
    elseif(tree EQUAL 0)
      string(LENGTH "${ORBANU_INCLUDE_TREES}/" length)
      string(SUBSTRING "${word}" ${length} -1 rest)
      string(REGEX REPLACE "/.*" "" rest "${rest}")
      list(APPEND reached ${rest})
    else()
      list(APPEND reached ${word})
    endif()
  endforeach()
  list(FILTER reached INCLUDE REGEX ".")
  set(known)
  foreach(name IN LISTS reached)
    if(name IN_LIST declared)
      list(APPEND known ${name})
    endif()
  endforeach()
  set(${out} ${known} PARENT_SCOPE)
endfunction()

# The top-level folders of src/ link one way too: a folder whose libraries
# link a folder that links it back (through any libraries) is a loop.
function(orbanu_audit_links)
  get_property(declared GLOBAL PROPERTY ORBANU_LIBRARIES)
  set(below)
  set(folders)
  foreach(name IN LISTS declared)
    get_property(top GLOBAL PROPERTY ORBANU_TOP_${name})
    list(APPEND folders ${top})
    set(entries)
    foreach(property IN ITEMS LINK_LIBRARIES LINK_OPTIONS SOURCES INCLUDE_DIRECTORIES)
      foreach(scope IN ITEMS "" INTERFACE_)
        get_target_property(values ${name} ${scope}${property})
        if(values)
          list(APPEND entries ${values})
        endif()
      endforeach()
    endforeach()
    # Headers are seen through the include trees alone: a folder of the
    # sources, or the folder that holds every tree, would show them all.
    foreach(property IN ITEMS INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(folders_seen ${name} ${property})
      foreach(folder IN LISTS folders_seen)
        string(FIND "${folder}/" "${CMAKE_SOURCE_DIR}/src/" inSources)
        if(inSources EQUAL 0 OR folder STREQUAL CMAKE_SOURCE_DIR OR folder STREQUAL ORBANU_INCLUDE_TREES)
          message(FATAL_ERROR "${name} sees headers past the include trees: ${folder}")
        endif()
      endforeach()
    endforeach()
    set(reached)
    foreach(entry IN LISTS entries)
      orbanu_reached_libraries(names "${entry}" "${declared}")
      list(APPEND reached ${names})
    endforeach()
    list(REMOVE_DUPLICATES reached)
    list(REMOVE_ITEM reached ${name})
    foreach(linked IN LISTS reached)
      if(NOT linked IN_LIST below)
        message(FATAL_ERROR "${name} links ${linked}, which is not declared below it")
      endif()
      get_property(linkedTop GLOBAL PROPERTY ORBANU_TOP_${linked})
      if(NOT top STREQUAL linkedTop)
        list(APPEND edges_${top} ${linkedTop})
      endif()
    endforeach()
    list(APPEND below ${name})
  endforeach()
  # Take away, again and again, the folders that link no folder left and
  # those that no folder left links; what stays is a loop.
  list(REMOVE_DUPLICATES folders)
  set(left ${folders})
  set(removed TRUE)
  while(removed)
    set(removed FALSE)
    foreach(folder IN LISTS left)
      set(linking FALSE)
      set(linked FALSE)
      foreach(other IN LISTS left)
        if(other IN_LIST edges_${folder})
          set(linking TRUE)
        endif()
        if(folder IN_LIST edges_${other})
          set(linked TRUE)
        endif()
      endforeach()
      if(NOT linking OR NOT linked)
        list(REMOVE_ITEM left ${folder})
        set(removed TRUE)
      endif()
    endforeach()
  endwhile()
  if(left)
    list(JOIN left ", " loop)
    message(FATAL_ERROR "The folders ${loop} of src/ link each other in a loop")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orbanu_audit_links)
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
  list(GET ARG_DIRS 0 first)
  string(REGEX REPLACE "^src/([^/]+).*" "\\1" top "${first}")
  set_property(GLOBAL PROPERTY ORBANU_TOP_${name} ${top})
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
  # The include trees hold only if every include goes through them: the
  # library compiles after its includes are checked, again on each change.
  set(checked ${sources})
  list(FILTER checked INCLUDE REGEX "\\.(cpp|h)$")
  set(stamp ${CMAKE_BINARY_DIR}/include_checks/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND sh ${ORBANU_CMAKE_SCRIPTS}/includes_through_links.sh ${stamp} ${checked}
    DEPENDS ${checked} ${ORBANU_CMAKE_SCRIPTS}/includes_through_links.sh
    VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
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
# error. Classes defined in two sources outside an anonymous namespace are
# found in the objects' debug information: a class that two files define
# stops the build. Call after the last library.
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

  # Each library's symbols with the files that define them, listed again
  # only when the library changes; then the lists are compared.
  set(lists)
  foreach(library IN LISTS libraries)
    set(list ${CMAKE_BINARY_DIR}/class_places/${library}.txt)
    add_custom_command(OUTPUT ${list}
      COMMAND sh ${ORBANU_CMAKE_SCRIPTS}/one_place_per_class.sh places ${list} $<TARGET_FILE:${library}>
      DEPENDS ${library} ${ORBANU_CMAKE_SCRIPTS}/one_place_per_class.sh
      VERBATIM)
    list(APPEND lists ${list})
  endforeach()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}.classes
    COMMAND sh ${ORBANU_CMAKE_SCRIPTS}/one_place_per_class.sh check ${CMAKE_BINARY_DIR}/${name}.classes ${lists}
    DEPENDS ${lists}
    COMMENT "Checking that no class is defined in two source files"
    VERBATIM)
  add_custom_target(${name}_classes ALL DEPENDS ${CMAKE_BINARY_DIR}/${name}.classes)
endfunction()
