// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole file's bytes read or written in one step, by a Qt path, for the Qt tests.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

// The file's bytes, or "<unreadable>" when it cannot be opened: an assertion on the bytes
// then fails with a message that says so.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes `bytes` as the whole file, made or emptied first; false when any of it is not written.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace testsupport
