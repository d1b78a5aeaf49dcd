# Every folder of src/ is in exactly one library, built from the sources of
# the folders it names (not their subfolders) and linked only to the
# libraries below it: PUBLIC names the libraries that the library's headers
# include, so that whoever links it sees them too; PRIVATE those that only
# its sources include. Libraries are declared bottom first, and a link to a
# project library not declared yet stops the configuration.
#
# What the generated build really does is checked where it shows, whatever
# way a link was written (a generator expression, an alias, a target that
# wraps it, a late target_link_libraries):
# - each compile of a library: the include trees on its command line are
#   those of the library and of the libraries it links below it, no include
#   folder shows src/ or all trees at once, and every file the compiler
#   opened (its dependency list) is a header of those libraries' folders, a
#   system header or a file generated for the library itself;
# - the archives: every symbol a library needs that a project library
#   defines is defined by the library itself or by one it links below it,
#   and no symbol is defined by two libraries.
# A link that brings neither headers nor symbols changes nothing in a
# library's build. Each library gets a tree of links to its headers under
# build/include/<name>, so including a header of a folder above does not
# even compile.
set(ORBANU_INCLUDE_TREES ${CMAKE_BINARY_DIR}/include)
set(ORBANU_CMAKE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})

# Once the whole project is configured: the libraries each one links (its
# declared links and theirs), the loop check of the top-level folders, and
# the checks of each compile and each archive.
function(orbanu_audit_links)
  get_property(declared GLOBAL PROPERTY ORBANU_LIBRARIES)
  file(REAL_PATH ${CMAKE_SOURCE_DIR} root)
  file(REAL_PATH ${CMAKE_BINARY_DIR} binary)
  set(folders)
  set(lists)
  set(closures "")
  foreach(name IN LISTS declared)
    get_property(top GLOBAL PROPERTY ORBANU_TOP_${name})
    list(APPEND folders ${top})
    get_property(links GLOBAL PROPERTY ORBANU_LINKS_${name})
    set(closure_${name} ${links})
    foreach(linked IN LISTS links)
      list(APPEND closure_${name} ${closure_${linked}})
      get_property(linkedTop GLOBAL PROPERTY ORBANU_TOP_${linked})
      if(NOT top STREQUAL linkedTop)
        list(APPEND edges_${top} ${linkedTop})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES closure_${name})
    get_property(allowed GLOBAL PROPERTY ORBANU_DIRS_${name})
    foreach(linked IN LISTS closure_${name})
      get_property(dirs GLOBAL PROPERTY ORBANU_DIRS_${linked})
      list(APPEND allowed ${dirs})
    endforeach()
    list(JOIN closure_${name} " " linkedText)
    string(APPEND closures "${name} ${linkedText}\n")
    # Each compile runs through the check of its command line and of the
    # files it opened.
    set(check sh ${ORBANU_CMAKE_SCRIPTS}/headers_from_links.sh ${name} ${root} ${binary}
              ${binary}/${name}_autogen ${allowed} -- ${name} ${closure_${name}} --)
    get_target_property(launcher ${name} CXX_COMPILER_LAUNCHER)
    if(launcher)
      list(APPEND check ${launcher})
    endif()
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "${check}")
    # The symbols each archive defines and needs, listed again when it changes.
    set(list ${CMAKE_BINARY_DIR}/symbols/${name}.txt)
    add_custom_command(OUTPUT ${list}
      COMMAND sh ${ORBANU_CMAKE_SCRIPTS}/symbols_below.sh list ${list} ${name} $<TARGET_FILE:${name}>
      DEPENDS ${name} ${ORBANU_CMAKE_SCRIPTS}/symbols_below.sh
      VERBATIM)
    list(APPEND lists ${list})
  endforeach()
  set(links ${CMAKE_BINARY_DIR}/symbols/links.txt)
  file(CONFIGURE OUTPUT ${links} CONTENT "${closures}" @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/symbols/checked
    COMMAND sh ${ORBANU_CMAKE_SCRIPTS}/symbols_below.sh check ${CMAKE_BINARY_DIR}/symbols/checked ${links} ${lists}
    DEPENDS ${lists} ${links}
    COMMENT "Checking that every library needs only symbols of itself and of the libraries it links below it"
    VERBATIM)
  add_custom_target(orbanu_symbols_below ALL DEPENDS ${CMAKE_BINARY_DIR}/symbols/checked)

  # The top-level folders of src/ link one way too: a folder whose libraries
  # link a folder that links it back (through any libraries) is a loop.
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
  set(links)
  foreach(linked IN LISTS ARG_PUBLIC ARG_PRIVATE)
    # Project libraries carry no "::"; those of packages are found, not declared.
    if(linked MATCHES "::")
      continue()
    elseif(NOT linked IN_LIST declared)
      message(FATAL_ERROR "${name} links ${linked}, which is not declared below it")
    endif()
    list(APPEND links ${linked})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ORBANU_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY ORBANU_LINKS_${name} ${links})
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
  # The check of each compile (set up once all links are known) runs again
  # when it changes, with any generator.
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${ORBANU_CMAKE_SCRIPTS}/headers_from_links.sh)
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

# Whether the compiles of this build write the debug information that the
# class check reads (-g, -g2, -g3, -ggdb, -gdwarf-4 ...; not -g0 or -g1),
# from the build type's flags and the options of the top folder.
function(orbanu_debug_information out)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  get_directory_property(options DIRECTORY ${CMAKE_SOURCE_DIR} COMPILE_OPTIONS)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  set(level 0)
  foreach(flag IN LISTS flags options)
    if(flag MATCHES "^-g(gdb|dwarf|dwarf-[0-9]+)?([0-9]?)$")
      if("${CMAKE_MATCH_2}" STREQUAL "")
        set(level 2)
      else()
        set(level ${CMAKE_MATCH_2})
      endif()
    endif()
  endforeach()
  if(level GREATER_EQUAL 2)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# One name, one class: two headers that define a class (or an inline
# function) under one name break the one-definition rule, and the linker
# keeps one vtable and one typeinfo for both without a word. Compiling
# every header of every library in one unit turns that into a redefinition
# error. Classes defined in two sources outside an anonymous namespace are
# found in the objects' debug information: where the build writes it, a
# class that two files define stops the build; where it does not (Release),
# the configuration says that this check is off. Call after the last
# library.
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

  orbanu_debug_information(debug)
  if(NOT debug)
    message(STATUS "The check that no class is defined in two source files is off: the objects of this build "
                   "(${CMAKE_BUILD_TYPE}) carry no debug information; RelWithDebInfo and Debug builds run it")
    return()
  endif()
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
