// make_logos: draws the promotions' logos and web banners at build time.
//
//   make_logos <game folder>
//
// Reads <game folder>/data/promos.dat with the game's own promotion record
// and draws, for every promotion, the logo file named by its record into
// logos/ and the banner file into banners/ (names that are "None", blank or
// not a bare file name are skipped). The logos of the two laboratory
// promotions and of the invented promotions that may open, which the game
// adds during play, and of the twelve Japanese
// touring promotions, which have no record, are always drawn. A picture
// whose bytes have not changed is left alone.

#include "artwork.h"
#include "database_pictures.h"

#include "core/fantasy_promotions.h"
#include "core/files.h"
#include "core/records.h"
#include "core/text.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_logos <game folder>\n");
        return 2;
    }
    art::prepare_offscreen();
    QGuiApplication app(argc, argv);
    const QDir game_folder(QString::fromLocal8Bit(argv[1]));
    const QString logos = game_folder.filePath(QStringLiteral("logos"));
    const QString banners = game_folder.filePath(QStringLiteral("banners"));
    if (!QDir().mkpath(logos) || !QDir().mkpath(banners)) {
        std::fprintf(stderr, "make_logos: cannot make the logo and banner folders in %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (const auto& family : {art::fantasy_logos(), art::japan_logos()})
        for (const art::Picture& picture : family)
            ok = art::store_picture(picture.image, QDir(logos).filePath(picture.name)) && ok;

    for (const core::FantasyPromotion& row : core::fantasy_promotions)
        ok = art::store_picture(art::promotion_logo(std::string(row.name), std::string(row.initials)),
                   QDir(logos).filePath(QString::fromUtf8(row.logo.data(), static_cast<qsizetype>(row.logo.size())))) &&
             ok;

    const std::string promos = core::resolve_path(std::string(argv[1]) + "/data/promos.dat");
    for (const core::PromotionRecord& promotion : art::read_records<core::PromotionRecord>(promos)) {
        const std::string name = core::trim(promotion.name);
        const std::string initials = core::trim(promotion.initials);
        if (const std::string logo = art::named_picture(promotion.logo); !logo.empty())
            ok = art::store_picture(art::promotion_logo(name, initials), QDir(logos).filePath(QString::fromStdString(logo))) && ok;
        if (const std::string banner = art::named_picture(promotion.banner); !banner.empty())
            ok = art::store_picture(art::promotion_banner(name, initials), QDir(banners).filePath(QString::fromStdString(banner))) && ok;
    }
    return ok ? 0 : 1;
}
