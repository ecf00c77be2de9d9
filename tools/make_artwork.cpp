// make_artwork: draws the game folder's fixed pictures at build time.
//
//   make_artwork <game folder>
//
// Writes into <game folder>/gfx the news-site banners, the loading pictures
// and the alternative skins, and into <game folder>/pics the default
// portrait and the portraits of the game's own characters. Every picture is
// drawn with QPainter from fixed seeds, so every build draws the same files.

#include "artwork.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork <game folder>\n");
        return 2;
    }
    art::prepare_offscreen();
    QGuiApplication app(argc, argv);
    const QDir game_folder(QString::fromLocal8Bit(argv[1]));

    struct Family {
        const char* folder;
        std::vector<art::Picture> pictures;
    };
    const Family families[] = {
        {"gfx", art::news_site_banners()},
        {"gfx", art::loading_pictures()},
        {"gfx", art::skin_pictures()},
        {"pics", art::portraits()},
    };
    bool ok = true;
    for (const Family& family : families) {
        const QString folder = game_folder.filePath(QString::fromLatin1(family.folder));
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "make_artwork: cannot make folder %s\n", qPrintable(folder));
            return 1;
        }
        for (const art::Picture& picture : family.pictures)
            ok = art::save_jpeg(picture.image, QDir(folder).filePath(picture.name)) && ok;
    }
    return ok ? 0 : 1;
}
