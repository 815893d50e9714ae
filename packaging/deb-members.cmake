# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS), before it copies
# them out: gives every member of each .deb's outer ar archive (debian-binary,
# control.tar.*, data.tar.*) the mode 0644 that dpkg-deb writes. CPack takes these modes
# from the files it has just written, that is from the packager's umask.
set(ar_magic "!<arch>\n")
set(header_size 60)
# The fields of a member's header: name 16, mtime 12, uid 6, gid 6, mode 8, size 10, "`\n".
set(mode_at 40)
set(size_at 48)
set(fixed_mode "100644  ")

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(READ "${package}" magic LIMIT 8)
  if(NOT magic STREQUAL ar_magic)
    message(FATAL_ERROR "${package} is no ar archive")
  endif()
  file(SIZE "${package}" package_size)
  set(offset 8)
  while(offset LESS package_size)
    file(READ "${package}" header OFFSET ${offset} LIMIT ${header_size})
    string(LENGTH "${header}" length)
    if(NOT length EQUAL header_size OR NOT header MATCHES "`\n$")
      message(FATAL_ERROR "${package}: no member header at byte ${offset}")
    endif()
    string(SUBSTRING "${header}" ${mode_at} 8 mode)
    string(SUBSTRING "${header}" ${size_at} 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT mode STREQUAL fixed_mode)
      math(EXPR mode_offset "${offset} + ${mode_at}")
      execute_process(
        COMMAND printf "%s" "${fixed_mode}"
        COMMAND dd "of=${package}" bs=1 seek=${mode_offset} count=8 conv=notrunc status=none
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    # Each member's data is padded to an even length.
    math(EXPR offset "${offset} + ${header_size} + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
