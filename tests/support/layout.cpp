// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled into each Qt test program with its own TRAPELKA_LARGE_LAYOUT.
#include "tests/support/layout.h"

namespace testsupport {

bool largeLayout() { return TRAPELKA_LARGE_LAYOUT; }

} // namespace testsupport
