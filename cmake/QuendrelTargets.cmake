# JUCE's modules, compiled once per build and shared by the plug-in and the tests.
add_library(quendrel_juce STATIC)

target_link_libraries(quendrel_juce
    PRIVATE
        juce::juce_audio_processors
        juce::juce_audio_devices
        juce::juce_recommended_config_flags)   # our targets take the build type's own flags

# Debian's framework leaves out its bundled zlib, libpng and libjpeg: it decodes
# images with the system's libraries on Linux, and with static copies built for
# the target on Windows (scripts/build-windows.sh).
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsImageLibraries.cmake)
    target_link_libraries(quendrel_juce PUBLIC quendrel_windows_image_libraries)
else()
    target_link_libraries(quendrel_juce PUBLIC juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()

# The framework's X11 layer decodes its dragging-hand cursor with the
# framework's GIF reader, which indexes its own table at -2 on the way: a fault
# of the framework, not ours. Its module file is built without the bounds check
# so the sanitizer build can show that cursor; every file of ours keeps it.
if(QUENDREL_SANITIZE)
    set_source_files_properties("${JUCE_MODULES_DIR}/juce_graphics/juce_graphics.cpp"
        PROPERTIES COMPILE_OPTIONS "-fno-sanitize=bounds")
endif()

target_compile_definitions(quendrel_juce
    PUBLIC
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_PLUGINHOST_VST3=1
        JUCE_FORCE_USE_LEGACY_PARAM_IDS=1   # VST3 parameter ids 0-316 are the host indices
    INTERFACE
        $<TARGET_PROPERTY:quendrel_juce,COMPILE_DEFINITIONS>)

target_include_directories(quendrel_juce
    INTERFACE
        $<TARGET_PROPERTY:quendrel_juce,INCLUDE_DIRECTORIES>)

set_target_properties(quendrel_juce PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    VISIBILITY_INLINES_HIDDEN ON
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden)

# One library per folder of the system's code: every .cpp below the folder.
function(quendrel_add_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
    else()
        add_library(${name} INTERFACE)
    endif()
    quendrel_use_juce(${name})
    quendrel_unity_build(${name})
    set(link_args ${ARGN})
    if(NOT sources)
        list(TRANSFORM link_args REPLACE "^(PUBLIC|PRIVATE)$" "INTERFACE")
    endif()
    target_link_libraries(${name} ${link_args})
endfunction()

# Code of ours that includes the framework: the project root as include path,
# the framework's recommended warnings, and the shared module library.
function(quendrel_use_juce name)
    get_target_property(kind ${name} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE quendrel_juce)
        return()
    endif()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name}
        PUBLIC quendrel_juce
        PRIVATE juce::juce_recommended_warning_flags)
    set_target_properties(${name} PROPERTIES
        VISIBILITY_INLINES_HIDDEN ON
        CXX_VISIBILITY_PRESET hidden)
    quendrel_precompile_framework(${name} ${ARGN})
endfunction()

# Our files share no file-local names, so a target's files compile a dozen to
# a compiler run: each run pays for loading the framework's headers once.
# A file's anonymous namespace is then shared with the others of its batch:
# file-local names must differ between files, and a file-scope
# `using namespace` reaches the files after it.
function(quendrel_unity_build name)
    set_target_properties(${name} PROPERTIES
        UNITY_BUILD ${QUENDREL_UNITY_BUILD}
        UNITY_BUILD_BATCH_SIZE 12)
    if(QUENDREL_UNITY_BUILD)
        # types of one file's anonymous namespace used by the next file's tests
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# The framework's headers cost most of every file's compile time: they are
# parsed once into a precompiled header that the targets of one kind share.
# Extra headers (the test framework's, say) can be named after the target.
# The compiler takes a header only where it was made with the same code model
# (-fPIC for libraries, -fPIE for programs), so each kind and header list has
# its own; the first target of a kind makes it, the others wait for it.
function(quendrel_precompile_framework name)
    if(NOT QUENDREL_PRECOMPILED_HEADERS)
        return()
    endif()
    set(code_model "")
    if(NOT WIN32)
        get_target_property(kind ${name} TYPE)
        get_target_property(pic ${name} POSITION_INDEPENDENT_CODE)
        if(kind STREQUAL "EXECUTABLE" OR NOT pic)
            set(code_model "pie")
        else()
            set(code_model "pic")
        endif()
    endif()
    string(MAKE_C_IDENTIFIER "quendrel_pch_${code_model}_${ARGN}" key)
    get_property(owner GLOBAL PROPERTY ${key})
    if(owner)
        target_precompile_headers(${name} REUSE_FROM ${owner})
    else()
        set_property(GLOBAL PROPERTY ${key} ${name})
        target_precompile_headers(${name} PRIVATE
            <juce_audio_processors/juce_audio_processors.h>
            <juce_audio_devices/juce_audio_devices.h>
            ${ARGN})
    endif()
endfunction()
