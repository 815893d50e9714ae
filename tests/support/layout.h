#pragma once
// Which layout the running Qt test program carries: qt_tests_large the large-font one.
namespace testsupport {

bool largeLayout();

} // namespace testsupport
