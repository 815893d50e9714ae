// The picture checks of both test classes in one program; it fails when either fails.
#include <QGuiApplication>

int runPicturesTest(int argc, char **argv);
int runSkyBandTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int pictures = runPicturesTest(argc, argv);
    const int skyBand = runSkyBandTest(argc, argv);
    return pictures != 0 || skyBand != 0 ? 1 : 0;
}
