# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time for the Debian package, after its programs are installed and the
# variables set just before it: writes the manual pages compressed (gallows-large's as a
# link to gallows'), the changelog in Debian's format, compressed, and takes the
# compiler's notes out of the programs, as Debian policy wants them.
# Its own variables stay inside, but for the files it installs, which join the install's
# manifest: the install script that includes it runs on.
block(PROPAGATE CMAKE_INSTALL_MANIFEST_FILES)
  include("${TRAPELKA_PACKAGING_SOURCE_DIR}/maintainer.cmake")

  set(prefix "${CMAKE_INSTALL_PREFIX}")
  string(MD5 key "$ENV{DESTDIR}|${prefix}")
  set(work "${TRAPELKA_PACKAGING_WORK_DIR}/${key}-debian")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")

  # Compressed the way dh_compress does: best compression, no name or time inside.
  function(compress source target)
    execute_process(COMMAND gzip -9n -c "${source}" OUTPUT_FILE "${target}" COMMAND_ERROR_IS_FATAL ANY)
  endfunction()

  compress("${TRAPELKA_MANUAL_PAGE}" "${work}/gallows.6.gz")
  file(CREATE_LINK gallows.6.gz "${work}/gallows-large.6.gz" SYMBOLIC)
  file(INSTALL DESTINATION "${prefix}/${TRAPELKA_MANDIR}/man6" TYPE FILE
       FILES "${work}/gallows.6.gz" "${work}/gallows-large.6.gz")

  # The changelog of the tree holds "VERSION (YYYY-MM-DD)" over the lines of each release;
  # a Debian changelog heads each release with the package and version and signs it with
  # the packager and the release day. UNRELEASED: no Debian archive carries the package.
  file(READ "${TRAPELKA_CHANGELOG}" text)
  string(REGEX MATCHALL "\n\n[0-9][0-9.]* \\([0-9]+-[0-9]+-[0-9]+\\)\n" headings "${text}")
  if(NOT headings)
    message(FATAL_ERROR "${TRAPELKA_CHANGELOG} names no release")
  endif()
  trapelka_packager(packager "${TRAPELKA_CONTACT}")
  set(starts "")
  foreach(heading IN LISTS headings)
    string(FIND "${text}" "${heading}" start)
    list(APPEND starts ${start})
  endforeach()
  string(LENGTH "${text}" end)
  list(APPEND starts ${end})
  set(debian "")
  list(LENGTH headings count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET headings ${i} heading)
    list(GET starts ${i} start)
    math(EXPR next "${i} + 1")
    list(GET starts ${next} stop)
    string(LENGTH "${heading}" length)
    math(EXPR body_start "${start} + ${length}")
    math(EXPR body_length "${stop} - ${body_start}")
    string(SUBSTRING "${text}" ${body_start} ${body_length} body)
    string(REGEX REPLACE "^\n+|\n+$" "" body "${body}")
    string(REGEX MATCH "([0-9][0-9.]*) \\(([0-9-]+)\\)" _ "${heading}")
    set(version "${CMAKE_MATCH_1}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${CMAKE_MATCH_2}"
                    OUTPUT_VARIABLE day OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND debian "${TRAPELKA_PACKAGE} (${version}) UNRELEASED; urgency=medium\n\n"
                         "${body}\n\n -- ${packager}  ${day}\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" debian "${debian}")
  file(WRITE "${work}/changelog" "${debian}")
  compress("${work}/changelog" "${work}/changelog.gz")
  file(INSTALL DESTINATION "${prefix}/${TRAPELKA_DOCDIR}" TYPE FILE FILES "${work}/changelog.gz")

  # The .comment and .note sections hold only the compiler's notes.
  foreach(program IN LISTS TRAPELKA_PROGRAMS)
    execute_process(COMMAND "${TRAPELKA_OBJCOPY}" --remove-section=.comment --remove-section=.note
                            "$ENV{DESTDIR}${prefix}/${TRAPELKA_GAMESDIR}/${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endblock()
