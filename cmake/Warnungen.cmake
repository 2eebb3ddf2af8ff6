# SPDX-License-Identifier: MIT
# The house's warnings, given to each target written here rather than to the
# whole tree, so that code others generate into our targets (moc's, the period
# table's) is compiled without them: its warnings are not ours to mend.

option(WUERFEL_WERROR "Warnings fail the build (as in CI)" OFF)

function(wuerfel_warnungen)
    foreach(ziel IN LISTS ARGN)
        target_compile_options(${ziel} PRIVATE -Wall -Wextra -Wpedantic -Wshadow $<$<BOOL:${WUERFEL_WERROR}>:-Werror>)
        set_target_properties(${ziel} PROPERTIES WUERFEL_WARNUNGEN ON)
        get_target_property(mit_moc ${ziel} AUTOMOC)
        if(mit_moc)
            get_target_property(ordner ${ziel} BINARY_DIR)
            set_source_files_properties(${ordner}/${ziel}_autogen/mocs_compilation.cpp
                                        TARGET_DIRECTORY ${ziel} PROPERTIES COMPILE_OPTIONS -w)
        endif()
    endforeach()
endfunction()

# A target added without the warnings would go unchecked in silence: every
# compiled target of the tree must have them.
function(wuerfel_pruefe_warnungen)
    set(ordner_liste ${PROJECT_SOURCE_DIR})
    while(ordner_liste)
        list(POP_FRONT ordner_liste ordner)
        get_property(unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
        list(APPEND ordner_liste ${unterordner})
        get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(ziel IN LISTS ziele)
            get_target_property(art ${ziel} TYPE)
            get_target_property(mit_warnungen ${ziel} WUERFEL_WARNUNGEN)
            if(art MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$" AND NOT mit_warnungen)
                message(FATAL_ERROR "${ziel} wird ohne die Warnungen des Hauses übersetzt: wuerfel_warnungen(${ziel})")
            endif()
        endforeach()
    endwhile()
endfunction()
