// The picture checks of both test classes under one name; the run fails when either fails.
#include <QGuiApplication>

#include "tests/support/testentry.h"

int runPicturesTest(int argc, char** argv);
int runSkyBandTest(int argc, char** argv);

namespace {

int picturesMain(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int pictures = runPicturesTest(argc, argv);
    const int skyBand = runSkyBandTest(argc, argv);
    return pictures != 0 || skyBand != 0 ? 1 : 0;
}

} // namespace

[[maybe_unused]] static const bool picturesTestsAdded = testentry::add("pictures", &picturesMain);
