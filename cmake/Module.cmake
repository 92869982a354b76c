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

# Declares the static library `name` GUI-free: a shared library of its objects alone, linked with every symbol
# resolved, shows that its link closure holds no widget library; scripts/check-core-links fails when one of these
# probes, listed in core-links.txt of the build folder, needs Qt Gui or Widgets.
function(mavu_core_link_check name)
    add_library(${name}_links SHARED $<TARGET_OBJECTS:${name}>)
    target_link_libraries(${name}_links PRIVATE ${name})
    target_link_options(${name}_links PRIVATE "LINKER:-z,defs")
    set_property(GLOBAL APPEND PROPERTY MAVU_CORE_LINK_CHECKS $<TARGET_FILE:${name}_links>)
endfunction()
