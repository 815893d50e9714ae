# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs last in every install (cmake --install and CPack's alike): opens to every user each
# folder below the prefix that holds what the install put there, so that the game starts for
# everyone whatever the installer's umask (CMake makes these folders under the umask, even
# with CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS set). When the install made the prefix
# (TRAPELKA_PREFIX_MADE, set by the first install rule in the top CMakeLists.txt), every one
# of them is new and gets the mode 0755, the prefix too; in a prefix that was there, read and
# search are added for group and others and nothing is taken away, so a folder that was
# there keeps its own bits (a setgid /usr/local/share stays one).
block()
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  cmake_path(NORMAL_PATH root)
  set(folders "")
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    # The manifest names the files without DESTDIR.
    set(path "$ENV{DESTDIR}${file}")
    cmake_path(NORMAL_PATH path)
    cmake_path(GET path PARENT_PATH folder)
    while(1)
      cmake_path(IS_PREFIX root "${folder}" NORMALIZE below)
      if(NOT below OR folder STREQUAL root)
        break()
      endif()
      list(APPEND folders "${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  if(TRAPELKA_PREFIX_MADE)
    file(CHMOD "${root}" ${folders} DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  elseif(folders)
    execute_process(COMMAND chmod go+rx -- ${folders} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endblock()
