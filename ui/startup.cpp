#include "ui/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace ui {
namespace {

constexpr const char* Version = "Trapelka 0.3";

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

} // namespace

int answerCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            std::printf("%s\n", Version);
            return 0;
        }
        if (argument == "--help") {
            const char* name = programName(argv[0]);
            std::printf("Usage: %s [--help] [--version]\n"
                        "Trapelka, a Czech hangman game. Guess the word by clicking the letter keys\n"
                        "or by typing the letters; Czech letters press the key that reveals them.\n"
                        "The sound files are taken from the current folder, or else from\n"
                        "../share/trapelka beside the program's folder.\n"
                        "\n"
                        "  --help     show this help and exit\n"
                        "  --version  show the version and exit\n",
                        name);
            return 0;
        }
    }
    return -1;
}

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

void installToolkitTranslation(QApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator; // no translation for this locale: the toolkit keeps its English
}

} // namespace ui
