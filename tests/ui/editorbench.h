// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of own word lists share: the real main window in a fresh folder of their
// own, word files written and read there, and the dialogs of "Vlastní" and the editor
// panel answered with a chosen file.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "tests/support/filebytes.h"
#include "tests/ui/windowfixture.h"
#include "words/cp1250.h"

namespace wintest {

inline QByteArray cp1250(const QString& text)
{
    const std::string bytes = words::toCp1250(text.toStdString());
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

struct EditorBench {
    Window fx;
    std::unique_ptr<QTemporaryDir> dir;

    // A fresh folder and the window shown; false when either could not be made.
    [[nodiscard]] bool open()
    {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            return false;
        fx.create();
        return fx.show();
    }
    void close()
    {
        fx.destroy();
        dir.reset();
    }

    Controls& f() { return fx.f(); }
    QString path(const QString& name) const { return dir->filePath(name); }

    bool write(const QString& name, const QByteArray& bytes) { return testsupport::writeFileBytes(path(name), bytes); }
    QByteArray read(const QString& name) { return testsupport::fileBytes(path(name)); }

    [[nodiscard]] bool loadForGame(const QString& file)
    {
        return answerFile("OpenDialog1", file, [&] { f().Vlastn1->trigger(); });
    }
    [[nodiscard]] bool openInEditor(const QString& file)
    {
        return answerFile("OpenDialog2", file, [&] { Window::click(f().Image17); });
    }
    [[nodiscard]] bool saveFromEditor(const QString& file)
    {
        return answerFile("SaveDialog1", file, [&] { Window::click(f().Image16); });
    }
    void showEditor() { f().Vytvoitvlastn1->trigger(); }
    // Every name in the test's folder, hidden ones too, sorted.
    QStringList entries() const
    {
        return QDir(dir->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }
    // The running row as Qt Test selects it on its command line: "function:tag".
    static std::string rowArgument()
    {
        return std::string(QTest::currentTestFunction()) + ':' + QTest::currentDataTag();
    }
};

} // namespace wintest
