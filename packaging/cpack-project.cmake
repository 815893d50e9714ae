# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack for every package it makes: the Maintainer field names the packager
# given by DEBFULLNAME and DEBEMAIL at the time the package is made.
include("${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake")
trapelka_packager(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
