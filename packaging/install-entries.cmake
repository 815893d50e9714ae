# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, after the variables set just before it: writes the two menu
# entries, which name the programs by their absolute path in the prefix installed to.
# Its own variables stay inside, but for the files it installs, which join the install's
# manifest: the install script that includes it runs on.
block(PROPAGATE CMAKE_INSTALL_MANIFEST_FILES)
  set(prefix "${CMAKE_INSTALL_PREFIX}")
  if(IS_ABSOLUTE "${TRAPELKA_BINDIR}")
    set(TRAPELKA_BIN_DIR "${TRAPELKA_BINDIR}")
  else()
    set(TRAPELKA_BIN_DIR "${prefix}/${TRAPELKA_BINDIR}")
  endif()
  if(IS_ABSOLUTE "${TRAPELKA_DATADIR}")
    set(full_DATADIR "${TRAPELKA_DATADIR}")
  else()
    set(full_DATADIR "${prefix}/${TRAPELKA_DATADIR}")
  endif()

  # Parallel installs (a test's and CPack's) each write into a folder of their own.
  string(MD5 key "$ENV{DESTDIR}|${prefix}")
  set(work "${TRAPELKA_PACKAGING_WORK_DIR}/${key}")
  file(REMOVE_RECURSE "${work}")

  foreach(entry net.trapelka.gallows net.trapelka.gallows_large)
    configure_file("${TRAPELKA_PACKAGING_SOURCE_DIR}/${entry}.desktop.in" "${work}/${entry}.desktop" @ONLY)
  endforeach()
  file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE
       FILES "${work}/net.trapelka.gallows.desktop" "${work}/net.trapelka.gallows_large.desktop")
endblock()
