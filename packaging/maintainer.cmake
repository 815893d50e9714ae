# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packager named the Debian way: DEBFULLNAME and DEBEMAIL, where DEBEMAIL may also
# read "Name <address>" (its name gives way to DEBFULLNAME). Sets <out> to
# "Name <address>" (the address alone when no name is given), or to <fallback> when
# DEBEMAIL is not set.
function(trapelka_packager out fallback)
  set(name "$ENV{DEBFULLNAME}")
  set(address "$ENV{DEBEMAIL}")
  if(address MATCHES "^(.*[^ ]) *<([^<>]+)>$")
    if(name STREQUAL "")
      set(name "${CMAKE_MATCH_1}")
    endif()
    set(address "${CMAKE_MATCH_2}")
  endif()
  string(STRIP "${name}" name)
  string(STRIP "${address}" address)
  if(address STREQUAL "")
    set(${out} "${fallback}" PARENT_SCOPE)
  elseif(name STREQUAL "")
    set(${out} "${address}" PARENT_SCOPE)
  else()
    set(${out} "${name} <${address}>" PARENT_SCOPE)
  endif()
endfunction()
