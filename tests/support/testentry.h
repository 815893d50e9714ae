// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Several Qt test classes share one program: each source adds an entry under its own file
// name without the extension ("tst_window"), and the program's main (testmain.cpp) runs the
// entry that its first argument names, passing the remaining arguments on to Qt Test. The
// CMake function trapelka_add_qt_test passes that same file name, so no name is written twice.
#pragma once

#include <QApplication>
#include <QTest>

namespace testentry {

using Main = int (*)(int argc, char** argv);

// Records `main` under the file name `source` (__FILE_NAME__) without its extension; returns
// true so that a source can call it from a static.
bool add(const char* source, Main main);

// The name of the entry this program runs, for a test that starts the program once more.
const char* running();

// What QTEST_MAIN does for one class: the application with 96 dpi fonts, then the run.
template <class Test> int qtestMain(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace testentry

// Makes the program run `Test` when it is started with this source's name as its first argument.
#define TRAPELKA_TEST_MAIN(Test)                                 \
    [[maybe_unused]] static const bool trapelkaTestEntry##Test = \
        testentry::add(__FILE_NAME__, &testentry::qtestMain<Test>)

// The same for a source with a main of its own, which makes the application itself.
#define TRAPELKA_TEST_MAIN_FUNCTION(main) \
    [[maybe_unused]] static const bool trapelkaTestEntry##main = testentry::add(__FILE_NAME__, &main)
