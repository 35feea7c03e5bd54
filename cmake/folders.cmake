# Adds every source below the calling folder to a target, so that a new file needs no entry anywhere.
function(add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()
