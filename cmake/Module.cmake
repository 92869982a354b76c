# libmavuSysMgr.so, the library the host loads. Every folder of the module is a static library, which its
# tests link, and every object of it is also a source of the module: an exported entry point or a load
# hook that nothing inside the module calls is never dropped by the linker.
add_library(mavuSysMgr SHARED)

# Declares the static library `name` of a module folder and joins its objects to the module.
function(mavu_module_library name)
    add_library(${name} STATIC ${ARGN})
    target_sources(mavuSysMgr PRIVATE $<TARGET_OBJECTS:${name}>)
    target_link_libraries(mavuSysMgr PRIVATE ${name})
endfunction()
