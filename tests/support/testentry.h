// Several Qt test classes share one program: each source adds an entry under its name, and
// the program's main (testmain.cpp) runs the entry that its first argument names, passing
// the remaining arguments on to Qt Test.
#pragma once

#include <QApplication>
#include <QTest>

namespace testentry {

using Main = int (*)(int argc, char** argv);

// Records `main` under `name`; returns true so that a source can call it from a static.
bool add(const char* name, Main main);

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

// Makes the program run `Test` when it is started with `name` as its first argument.
#define TRAPELKA_TEST_MAIN(name, Test) \
    [[maybe_unused]] static const bool trapelkaTestEntry##Test = testentry::add(name, &testentry::qtestMain<Test>)
