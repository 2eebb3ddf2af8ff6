# SPDX-License-Identifier: MIT
# The house's warnings, given to each source file the house wrote rather than
# to whole targets, so that code generated into our targets (moc's, rcc's,
# uic's, the period table's) is compiled without them: its warnings are not
# ours to mend. CMake names some of those files only when it generates the
# build system (rcc's output lies in a folder named by a hash), so the
# warnings go to the sources a target lists, never to those it gets later.

option(WUERFEL_WERROR "Warnings fail the build (as in CI)" OFF)
set(WUERFEL_WARNUNGEN_DES_HAUSES -Wall -Wextra -Wpedantic -Wshadow)
set(WUERFEL_WARNUNGSOPTIONEN ${WUERFEL_WARNUNGEN_DES_HAUSES} $<$<BOOL:${WUERFEL_WERROR}>:-Werror>)

# Marks the targets as the house's: wuerfel_vergib_warnungen() gives their
# sources the warnings.
function(wuerfel_warnungen)
    set_target_properties(${ARGN} PROPERTIES WUERFEL_WARNUNGEN ON)
endfunction()

# Once every target of the tree stands with all its sources (at the end of the
# top CMakeLists.txt): gives the warnings to every C++ source each marked
# target lists and that the build does not generate, and takes the folder
# where moc and uic put their headers (ui_Unit1.h, a test's .moc) as a system
# folder, so that the generated code included from our sources stays quiet
# too. A target added without the mark would go unchecked in silence: every
# compiled target of the tree must have it, or the configure step stops.
function(wuerfel_vergib_warnungen)
    set(ordner_liste ${PROJECT_SOURCE_DIR})
    while(ordner_liste)
        list(POP_FRONT ordner_liste ordner)
        get_property(unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
        list(APPEND ordner_liste ${unterordner})
        get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(ziel IN LISTS ziele)
            get_target_property(art ${ziel} TYPE)
            if(NOT art MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
                continue()
            endif()
            get_target_property(mit_warnungen ${ziel} WUERFEL_WARNUNGEN)
            if(NOT mit_warnungen)
                message(FATAL_ERROR "${ziel} wird ohne die Warnungen des Hauses übersetzt: wuerfel_warnungen(${ziel})")
            endif()
            get_target_property(quellordner ${ziel} SOURCE_DIR)
            get_target_property(quellen ${ziel} SOURCES)
            foreach(quelle IN LISTS quellen)
                if(NOT quelle MATCHES "\\.cpp$")
                    continue()
                endif()
                cmake_path(ABSOLUTE_PATH quelle BASE_DIRECTORY ${quellordner})
                get_source_file_property(erzeugt ${quelle} TARGET_DIRECTORY ${ziel} GENERATED)
                if(NOT erzeugt)
                    set_property(SOURCE ${quelle} TARGET_DIRECTORY ${ziel}
                                 APPEND PROPERTY COMPILE_OPTIONS ${WUERFEL_WARNUNGSOPTIONEN})
                endif()
            endforeach()
            get_target_property(mit_moc ${ziel} AUTOMOC)
            get_target_property(mit_uic ${ziel} AUTOUIC)
            if(mit_moc OR mit_uic)
                get_target_property(zielordner ${ziel} BINARY_DIR)
                target_include_directories(${ziel} SYSTEM PRIVATE ${zielordner}/${ziel}_autogen/include)
            endif()
        endforeach()
    endwhile()
endfunction()
