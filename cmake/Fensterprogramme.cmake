# SPDX-License-Identifier: MIT
# A window is two files: its command PREFIX/bin/NAME (starter/starter.cpp),
# which holds back the ending signals from its first instruction and execs
# the window's program PREFIX/libexec/wuerfel/NAME in its place. The command
# finds the program from its own path, as the programs find the catalogues
# (cmake/Sprachen.cmake): the build tree, any prefix and DESTDIR alike. The
# build tree puts the programs where an installation does, seen from bin/.
file(RELATIVE_PATH WUERFEL_PROGRAMM_VOM_BEFEHL ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/wuerfel)
set(WUERFEL_PROGRAMMORDNER_INSTALLIERT ${CMAKE_INSTALL_LIBEXECDIR}/wuerfel)
get_filename_component(WUERFEL_PROGRAMMORDNER_IM_BAUBAUM
                       ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${WUERFEL_PROGRAMM_VOM_BEFEHL} ABSOLUTE)

# wuerfel_fenster(NAME SOURCE...): the window's program, target NAME_programm,
# from the sources, and its command, target NAME. The command is linked
# statically, so it is built without the sanitizers, whose runtimes cannot
# be; the program it starts has them.
function(wuerfel_fenster name)
    add_executable(${name}_programm ${ARGN})
    set_target_properties(${name}_programm PROPERTIES OUTPUT_NAME ${name}
                                                      RUNTIME_OUTPUT_DIRECTORY ${WUERFEL_PROGRAMMORDNER_IM_BAUBAUM})
    install(TARGETS ${name}_programm RUNTIME DESTINATION ${WUERFEL_PROGRAMMORDNER_INSTALLIERT})

    add_executable(${name} ${PROJECT_SOURCE_DIR}/starter/starter.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    add_dependencies(${name} ${name}_programm)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/starter)
    target_compile_definitions(${name} PRIVATE WUERFEL_PROGRAMM="${name}"
                                               WUERFEL_PROGRAMM_VOM_BEFEHL="${WUERFEL_PROGRAMM_VOM_BEFEHL}")
    foreach(art COMPILE_OPTIONS LINK_OPTIONS)
        get_target_property(optionen ${name} ${art})
        if(optionen)
            list(FILTER optionen EXCLUDE REGEX "^-f(no-)?sanitize")
            set_target_properties(${name} PROPERTIES ${art} "${optionen}")
        endif()
    endforeach()
    # No C++ runtime, so that the static file holds the C library's start
    # and this alone; on x86-64 the entry is the code that holds the signals
    # back (starter/starter.cpp), before the C library's.
    target_compile_options(${name} PRIVATE -fno-exceptions -fno-rtti)
    target_link_options(${name} PRIVATE -static-pie)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        target_link_options(${name} PRIVATE -Wl,-e,wuerfelHalteEndsignaleZurueck)
        target_compile_definitions(${name} PRIVATE WUERFEL_EINSPRUNG_VOR_DER_C_BIBLIOTHEK)
    endif()
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    wuerfel_warnungen(${name} ${name}_programm)
endfunction()
