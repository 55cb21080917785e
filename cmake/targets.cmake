add_custom_target(programs)

# quorvanta_library(NAME [LIBRARY...]): the sources of the current folder, but for the programs' *main.cpp.
function(quorvanta_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# quorvanta_program(NAME MAIN LIBRARY...): a program in bin/ of the build folder.
function(quorvanta_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  if(NOT QUORVANTA_SANITIZE)
    # The programs start one another all day, and loading the C++ library would be most of each start.
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  add_dependencies(programs ${name})

  # Only the start command is for the search path; it links the others into the installation.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(name STREQUAL "quorvanta")
    install(TARGETS ${name} DESTINATION bin)
  elseif(folder MATCHES "^src/")
    install(TARGETS ${name} DESTINATION libexec/quorvanta)
  endif()
endfunction()
