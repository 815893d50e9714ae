// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which layout the running Qt test program carries: qt_tests_large the large-font one.
namespace testsupport {

bool largeLayout();

} // namespace testsupport
