// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace ui {
namespace {

const char* programName(char* argv0)
{
    const char* slash = argv0 ? std::strrchr(argv0, '/') : nullptr;
    return slash ? slash + 1 : (argv0 ? argv0 : "gallows");
}

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

QString environment(const char* variable) { return QString::fromLocal8Bit(qgetenv(variable)); }

// A message of the toolkit, kept whole until it can be handed on.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// What the toolkit said while the application object was being made.
struct Making {
    const char* program = nullptr;
    QStringList chosenPlatforms; // from QT_QPA_PLATFORM or "-platform", when given
    std::vector<HeldMessage> held;
};
std::mutex makingLock;
Making* making = nullptr;              // set only while the application object is being made
QtMessageHandler handedOnTo = nullptr; // the handler that was installed before

// The platforms that the toolkit tried: it names each one that it could not start.
QStringList platformsTried(const Making& m)
{
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
    QStringList tried;
    for (const HeldMessage& message : m.held) {
        const QRegularExpressionMatch match = named.match(message.text);
        if (match.hasMatch() && !tried.contains(match.captured(1)))
            tried << match.captured(1);
    }
    return tried.isEmpty() ? m.chosenPlatforms : tried;
}

// Names the display of each platform tried that could not be reached.
QString whatFailed(const Making& m)
{
    QStringList causes;
    for (const QString& platform : platformsTried(m)) {
        if (platform == QLatin1String("xcb")) {
            causes << (isSet("DISPLAY")
                           ? QStringLiteral("could not connect to the X display \"%1\"").arg(environment("DISPLAY"))
                           : QStringLiteral("could not connect to an X display: DISPLAY is not set"));
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            const QString name =
                isSet("WAYLAND_DISPLAY") ? environment("WAYLAND_DISPLAY") : QStringLiteral("wayland-0");
            causes << QStringLiteral("could not connect to the Wayland display \"%1\"").arg(name);
        } else {
            causes << QStringLiteral("the platform \"%1\" could not be started").arg(platform);
        }
    }
    if (causes.isEmpty() && isSet("DISPLAY"))
        causes << QStringLiteral("could not connect to the X display \"%1\"").arg(environment("DISPLAY"));
    if (causes.isEmpty())
        causes << QStringLiteral("the window system could not be started");
    return causes.join(QStringLiteral("; "));
}

// Holds every message while the application object is being made. The only fatal one
// then is the toolkit's finding that no platform could be started: it becomes one line.
void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock<std::mutex> guard(makingLock);
    if (!making) { // another thread's message, just as the application object was made
        guard.unlock();
        handedOnTo(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        making->held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                                QByteArray(context.category), text});
        return;
    }
    std::fprintf(stderr, "%s: cannot open a display: %s\n", making->program,
                 whatFailed(*making).toLocal8Bit().constData());
    std::fflush(stderr);
    // The toolkit is half made and would abort on return; leave without running its
    // clean-up, as the abort would have.
    std::_Exit(1);
}

// Installs holdOrEnd for its lifetime, and gives the handler before it back at its end.
class HoldingMessages {
public:
    explicit HoldingMessages(Making& m)
    {
        const std::lock_guard<std::mutex> guard(makingLock);
        making = &m;
        handedOnTo = qInstallMessageHandler(holdOrEnd);
    }
    ~HoldingMessages()
    {
        const std::lock_guard<std::mutex> guard(makingLock);
        qInstallMessageHandler(handedOnTo);
        making = nullptr;
    }
    HoldingMessages(const HoldingMessages&) = delete;
    HoldingMessages& operator=(const HoldingMessages&) = delete;
};

// The platforms named by "-platform NAME" or "-platform=NAME", else by QT_QPA_PLATFORM.
QStringList chosenPlatforms(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (std::strncmp(argv[i], "-platform=", 10) == 0)
            return QString::fromLocal8Bit(argv[i] + 10).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return environment("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// False, after one line on standard error, when no display can be reached: no DISPLAY,
// no WAYLAND_DISPLAY and no platform chosen (QT_QPA_PLATFORM or "-platform").
bool displayChosen(int argc, char* argv[])
{
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    }
    std::fprintf(stderr, "%s: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                 programName(argc > 0 ? argv[0] : nullptr));
    return false;
}

} // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char* argv[])
{
    if (!displayChosen(argc, argv))
        return nullptr;
    Making m;
    m.program = programName(argc > 0 ? argv[0] : nullptr);
    m.chosenPlatforms = chosenPlatforms(argc, argv);
    std::unique_ptr<QApplication> application;
    {
        const HoldingMessages holding(m);
        application = std::make_unique<QApplication>(argc, argv);
    }
    for (const HeldMessage& message : m.held) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        handedOnTo(message.type, context, message.text);
    }
    return application;
}

void installToolkitTranslation(QApplication& application)
{
    // The toolkit's own texts from the system, and what the window adds to the toolkit's
    // dialogs from the program itself.
    const std::pair<QString, QString> translations[] = {
        {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("trapelka"), QStringLiteral(":/translations")},
    };
    for (const auto& [name, folder] : translations) {
        auto* translator = new QTranslator(&application);
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator; // no translation for this locale: the texts stay English
    }
}

} // namespace ui
