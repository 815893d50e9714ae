# Runs at install time, after the variables set just before it: writes the two launchers
# and the two menu entries for the prefix being installed to.
set(prefix "${CMAKE_INSTALL_PREFIX}")
foreach(dir BINDIR DATADIR PROGRAM_DIR SOUND_SUBDIR)
  if(IS_ABSOLUTE "${TRAPELKA_${dir}}")
    set(full_${dir} "${TRAPELKA_${dir}}")
  else()
    set(full_${dir} "${prefix}/${TRAPELKA_${dir}}")
  endif()
endforeach()
set(TRAPELKA_SOUND_DIR "${full_SOUND_SUBDIR}")
set(TRAPELKA_BIN_DIR "${full_BINDIR}")

# Parallel installs (a test's and CPack's) each write into a folder of their own.
string(MD5 key "$ENV{DESTDIR}|${prefix}")
set(work "${TRAPELKA_PACKAGING_WORK_DIR}/${key}")
file(REMOVE_RECURSE "${work}")

foreach(program gallows gallows-large)
  set(TRAPELKA_PROGRAM "${full_PROGRAM_DIR}/${program}")
  configure_file("${TRAPELKA_PACKAGING_SOURCE_DIR}/launcher.sh.in" "${work}/bin/${program}" @ONLY)
endforeach()
file(INSTALL DESTINATION "${full_BINDIR}" TYPE PROGRAM FILES "${work}/bin/gallows" "${work}/bin/gallows-large")

foreach(entry net.trapelka.gallows net.trapelka.gallows_large)
  configure_file("${TRAPELKA_PACKAGING_SOURCE_DIR}/${entry}.desktop.in" "${work}/${entry}.desktop" @ONLY)
endforeach()
file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE
     FILES "${work}/net.trapelka.gallows.desktop" "${work}/net.trapelka.gallows_large.desktop")
