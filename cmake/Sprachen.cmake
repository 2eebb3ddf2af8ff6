# SPDX-License-Identifier: MIT
# Where the catalogues lie: PREFIX/share/wuerfel/sprachen, found from the
# program's own path (sprache/sprache.cpp), so that the build tree, an
# installation under any prefix and one under DESTDIR find them alike. The
# build tree puts them where an installation does, seen from bin/.
file(RELATIVE_PATH WUERFEL_SPRACHORDNER_VOM_PROGRAMM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/wuerfel/sprachen)
get_filename_component(WUERFEL_SPRACHORDNER_IM_BAUBAUM
                       ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${WUERFEL_SPRACHORDNER_VOM_PROGRAMM} ABSOLUTE)
# A window's program, which lies in PREFIX/libexec/wuerfel
# (cmake/Fensterprogramme.cmake), finds them from there.
file(RELATIVE_PATH WUERFEL_SPRACHORDNER_VOM_FENSTERPROGRAMM ${CMAKE_INSTALL_FULL_LIBEXECDIR}/wuerfel
     ${CMAKE_INSTALL_FULL_DATADIR}/wuerfel/sprachen)
set(WUERFEL_SPRACHORDNER_INSTALLIERT ${CMAKE_INSTALL_DATADIR}/wuerfel/sprachen)
