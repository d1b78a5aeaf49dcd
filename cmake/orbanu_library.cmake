# Every folder of src/ is in exactly one library, built from the sources of
# the folders it names (not their subfolders) and linked only to the
# libraries below it. A library
# sees only its own headers and those of the libraries it links: each gets a
# tree of links to its headers under build/include/<name>, so including a
# header of a folder above fails to compile, and an include that would find
# a header another way (with "..", from /, or beside the including file)
# stops the build before the library compiles; whatever the spelling (a
# macro, a symlink), a compile that opened a file of src/ outside the
# library and the libraries it reaches stops it too, read from the
# compiler's dependency list. PUBLIC names the libraries that
# the library's headers include, so that whoever links it sees them too;
# PRIVATE those that only its sources include. Libraries are declared bottom
# first: a link to a project library not declared yet is a link upwards and
# stops the configuration, and so does one added later with
# target_link_libraries (every library's links are read again once the
# whole project is configured), or one hidden in a generator expression, an
# alias, a target that wraps it, an archive's path, a source or an include
# tree; so does a library that sees a folder of src/ or all include trees at
# once, however the folder is spelled.
set(ORBANU_INCLUDE_TREES ${CMAKE_BINARY_DIR}/include)
set(ORBANU_CMAKE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})

# The project libraries that a library reaches, each counted as a link so
# that none gets past the order of the layers: by name or alias, by a name
# inside a generator expression ($<LINK_ONLY:x>, $<$<BOOL:1>:x>,
# $<TARGET_FILE:x>, $<TARGET_PROPERTY:x,...>), by its archive (libx.a, -lx,
# an imported file), by its include tree or by a source of its folders,
# directly or through any other target it links (an INTERFACE, imported or
# plain CMake target passes on what it links). Paths count as the compiler
# opens them: ".", "..", doubled slashes and symlinks resolved. An include
# folder in src/, or one holding src/ or every include tree, stops the
# configuration: it would show headers past the trees.
function(orbanu_reached_libraries out name declared)
  file(REAL_PATH ${CMAKE_SOURCE_DIR}/src sources)
  file(REAL_PATH ${ORBANU_INCLUDE_TREES} trees)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  set(reached)
  set(queue ${name})
  set(seen ${name})
  while(queue)
    list(POP_FRONT queue target)
    get_target_property(base ${target} SOURCE_DIR)
    set(properties LINK_LIBRARIES LINK_OPTIONS SOURCES INCLUDE_DIRECTORIES COMPILE_OPTIONS)
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      list(APPEND properties IMPORTED_LOCATION IMPORTED_LOCATION_${config})
    endif()
    foreach(property IN LISTS properties)
      foreach(scope IN ITEMS "" INTERFACE_)
        get_target_property(entries ${target} ${scope}${property})
        if(NOT entries)
          continue()
        endif()
        foreach(entry IN LISTS entries)
          set(words "${entry}")
          if(entry MATCHES "\\$<")
            # Split the expression at its punctuation, keeping the "::" of names.
            string(REPLACE "::" "@@" entry "${entry}")
            string(REGEX MATCHALL "[^$<>:,]+" words "${entry}")
            list(TRANSFORM words REPLACE "@@" "::")
          endif()
          foreach(word IN LISTS words)
            string(REGEX REPLACE "^-(I|isystem|iquote|idirafter)" "" path "${word}")
            get_filename_component(file "${word}" NAME)
            if(TARGET "${word}")
              get_target_property(aliased ${word} ALIASED_TARGET)
              if(aliased)
                set(word ${aliased})
              endif()
              if(word IN_LIST declared)
                list(APPEND reached ${word})
              elseif(NOT word IN_LIST seen)
                list(APPEND seen ${word})
                list(APPEND queue ${word})
              endif()
            elseif(file MATCHES "^lib([^.]+)\\.(a|so)$")
              list(APPEND reached ${CMAKE_MATCH_1})
            elseif(word MATCHES "^-l(.+)$")
              list(APPEND reached ${CMAKE_MATCH_1})
            elseif(IS_ABSOLUTE "${path}" OR (property STREQUAL "SOURCES" AND base))
              file(REAL_PATH "${path}" real BASE_DIRECTORY "${base}")
              cmake_path(IS_PREFIX sources "${real}" NORMALIZE inSources)
              cmake_path(IS_PREFIX real "${sources}" NORMALIZE holdsSources)
              cmake_path(IS_PREFIX real "${trees}" NORMALIZE holdsTrees)
              cmake_path(IS_PREFIX trees "${real}" NORMALIZE inTrees)
              if(property MATCHES "INCLUDE_DIRECTORIES|COMPILE_OPTIONS"
                 AND (inSources OR holdsSources OR holdsTrees))
                message(FATAL_ERROR "${name} sees headers past the include trees: ${word}")
              elseif(inTrees)
                file(RELATIVE_PATH rest ${trees} ${real})
                string(REGEX REPLACE "/.*" "" rest "${rest}")
                list(APPEND reached ${rest})
              elseif(inSources AND NOT IS_DIRECTORY "${real}")
                file(RELATIVE_PATH rest ${sources} ${real})
                get_filename_component(folder src/${rest} DIRECTORY)
                get_property(owner GLOBAL PROPERTY ORBANU_OWNER_${folder})
                list(APPEND reached ${owner})
              endif()
            else()
              list(APPEND reached ${word})
            endif()
          endforeach()
        endforeach()
      endforeach()
    endforeach()
  endwhile()
  list(FILTER reached INCLUDE REGEX ".")
  set(known)
  foreach(linked IN LISTS reached)
    if(linked IN_LIST declared AND NOT linked STREQUAL name)
      list(APPEND known ${linked})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES known)
  set(${out} ${known} PARENT_SCOPE)
endfunction()

# The top-level folders of src/ link one way too: a folder whose libraries
# link a folder that links it back (through any libraries) is a loop.
function(orbanu_audit_links)
  get_property(declared GLOBAL PROPERTY ORBANU_LIBRARIES)
  file(REAL_PATH ${CMAKE_SOURCE_DIR} root)
  set(below)
  set(folders)
  foreach(name IN LISTS declared)
    get_property(top GLOBAL PROPERTY ORBANU_TOP_${name})
    list(APPEND folders ${top})
    orbanu_reached_libraries(reached ${name} "${declared}")
    get_property(allowed GLOBAL PROPERTY ORBANU_DIRS_${name})
    set(closure_${name} ${reached})
    foreach(linked IN LISTS reached)
      if(NOT linked IN_LIST below)
        message(FATAL_ERROR "${name} links ${linked}, which is not declared below it")
      endif()
      get_property(linkedTop GLOBAL PROPERTY ORBANU_TOP_${linked})
      if(NOT top STREQUAL linkedTop)
        list(APPEND edges_${top} ${linkedTop})
      endif()
      list(APPEND closure_${name} ${closure_${linked}})
    endforeach()
    list(REMOVE_DUPLICATES closure_${name})
    foreach(linked IN LISTS closure_${name})
      get_property(dirs GLOBAL PROPERTY ORBANU_DIRS_${linked})
      list(APPEND allowed ${dirs})
    endforeach()
    # Whatever an include's spelling, the compiler's list of the headers it
    # opened shows where each came from: each compile checks that list
    # against the folders of the library and of the libraries it reaches.
    set(check sh ${ORBANU_CMAKE_SCRIPTS}/headers_from_links.sh ${name} ${root} ${allowed} --)
    get_target_property(launcher ${name} CXX_COMPILER_LAUNCHER)
    if(launcher)
      list(APPEND check ${launcher})
    endif()
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "${check}")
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
    set_property(GLOBAL PROPERTY ORBANU_OWNER_${dir} ${name})
    set_property(GLOBAL APPEND PROPERTY ORBANU_DIRS_${name} ${dir})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    file(WRITE ${CMAKE_BINARY_DIR}/${name}_empty.cpp "// The folder has no sources yet.\n")
    set(sources ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  # The check of each compile's headers (set up once all links are known)
  # runs again when it changes, with any generator.
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${ORBANU_CMAKE_SCRIPTS}/headers_from_links.sh)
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
