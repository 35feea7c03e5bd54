# The game is built as a ladder of static libraries, one for each folder that src/layers.txt lists. Each layer links
# the one below it, and through it all the others below.
#
# A layer compiles against an include root of its own, build/*/layers/<layer>, that holds a link to its own folder and
# to each folder below it and to nothing else. So a header of a higher layer is not found there, and the compiler
# refuses the include. tools/check_layers.py names such includes before the build, spellings with ../ among them.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/layers.txt layers REGEX "^[a-z_]+$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/layers.txt)

file(REMOVE_RECURSE ${PROJECT_BINARY_DIR}/layers)
set(folders_so_far "")
foreach(layer ${layers})
    list(APPEND folders_so_far ${layer})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/layers/${layer})
    foreach(folder ${folders_so_far})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${PROJECT_BINARY_DIR}/layers/${layer}/${folder} SYMBOLIC)
    endforeach()
endforeach()

# Makes the calling folder's layer: every source below the folder, its own include root, and the layer below it.
# A layer that has no sources yet passes the one below it on.
function(add_layer layer)
    list(FIND layers ${layer} rank)
    if(rank EQUAL -1)
        message(FATAL_ERROR "${layer} is not a layer of src/layers.txt")
    endif()
    set(below "")
    if(rank GREATER 0)
        math(EXPR rank "${rank} - 1")
        list(GET layers ${rank} below)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        add_library(${layer} INTERFACE)
        target_link_libraries(${layer} INTERFACE ${below})
        return()
    endif()
    add_library(${layer} STATIC ${sources})
    target_include_directories(${layer} PRIVATE ${PROJECT_BINARY_DIR}/layers/${layer})
    target_link_libraries(${layer} PUBLIC ${below})
endfunction()
