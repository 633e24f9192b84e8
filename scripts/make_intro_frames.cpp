// Writes the intro clip's frames as numbered PNG files (frame_0000.png, ...) into
// the folder given on the command line, and prints the clip's frame rate, width and
// height for scripts/make-intro.sh, which encodes them.
#include "assets/artwork.h"
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 0; i < art::IntroFrameCount; ++i) {
        const QString file = out.filePath(QString("frame_%1.png").arg(i, 4, 10, QChar('0')));
        if (!art::introFrame(i, art::IntroFrameCount, art::IntroFrameSize).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    std::printf("%d %d %d\n", art::IntroFramesPerSecond, art::IntroFrameSize.width(), art::IntroFrameSize.height());
    return 0;
}
