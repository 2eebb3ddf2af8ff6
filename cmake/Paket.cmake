# SPDX-License-Identifier: MIT
# The Debian package: cpack -G DEB in the build tree (script/package does it all).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wuerfel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Wuerfel developers <wuerfel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice simulation: at least one double six in 24 throws?")
set(CPACK_PACKAGE_DESCRIPTION
    "A pair of dice is thrown 24 times: how likely is at least one double six?
Wuerfel answers the old question by simulation, in a window with German
texts: it throws the dice over and over from a fixed, reproducible random
sequence and shows the number of trials, the share of hits and a nominal
rate; buttons start, stop, continue and speed up the run.

The command-line program wuerfel-sim runs the same simulation without a
window and prints checkpoints exactly as the window shows them, optionally
with the theoretical value and the deviation in standard errors beside each
(--theorie). It draws the running share of hits as an SVG chart with the
theory and its 2-sigma band (--verlauf), and takes the throws per trial
(--wuerfe, such as 25 instead of 24) and the generator's start state
(--start), so that everyone gets a run of their own that anyone can repeat.

Würfellabor (wuerfellabor), under Education in the menu, is the classroom's
window: up to four series, such as 24 against 25 throws, run side by side,
their share of hits drawn live on a logarithmic axis, each with its theory
and its 2-sigma band. Every series names its start state, from which
wuerfel-sim repeats it exactly; a large view for the projector, copying to the
clipboard and export as PNG, SVG and CSV come with it.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window opens only with a Qt platform plugin, which no library links to;
# its form is laid out for the Liberation faces (ui/formular.cpp); Qt's own
# texts (file dialog, question boxes) are German with Qt's translations. On
# a Wayland desktop it opens natively with Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
# A stripped install drops the compilers' notes in .comment as well, as
# Debian's own packages do (lintian: binary-has-unneeded-section).
foreach(programm Wuerfel wuerfel-sim wuerfellabor)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${programm}>\"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()")
endforeach()
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only the programs and their data: no development files of other projects.
set(CPACK_DEB_COMPONENT_INSTALL OFF)
include(CPack)
