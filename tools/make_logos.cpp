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
// whose bytes have not changed is left alone, so the tool can run on every
// build without touching the files.

#include "artwork.h"

#include "core/fantasy_promotions.h"
#include "core/files.h"
#include "core/records.h"
#include "core/text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Writes the picture as a JPEG of quality 90 unless the file already holds
// exactly those bytes.
bool store(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_logos: cannot encode %s\n", qPrintable(path));
        return false;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return true;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_logos: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The promotions of the database; none when the file is not there yet.
std::vector<core::PromotionRecord> read_promotions(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<core::PromotionRecord> promotions;
    const std::size_t length = core::PromotionRecord::length;
    for (std::size_t at = 0; at < bytes.size(); at += length) {
        const std::size_t end = std::min(bytes.size(), at + length);
        promotions.push_back(core::decode_record<core::PromotionRecord>({bytes.begin() + long(at), bytes.begin() + long(end)}));
    }
    return promotions;
}

// The picture file a record names, or "" when it names none.
std::string picture_name(const std::string& field)
{
    const std::string name = core::trim(field);
    if (name.empty() || core::iequals(name, "None") || !core::is_bare_file_name(name))
        return {};
    return name;
}

} // namespace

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
            ok = store(picture.image, QDir(logos).filePath(picture.name)) && ok;

    for (const core::FantasyPromotion& row : core::fantasy_promotions)
        ok = store(art::promotion_logo(std::string(row.name), std::string(row.initials)),
                   QDir(logos).filePath(QString::fromUtf8(row.logo.data(), static_cast<qsizetype>(row.logo.size())))) &&
             ok;

    const std::string promos = core::resolve_path(std::string(argv[1]) + "/data/promos.dat");
    for (const core::PromotionRecord& promotion : read_promotions(promos)) {
        const std::string name = core::trim(promotion.name);
        const std::string initials = core::trim(promotion.initials);
        if (const std::string logo = picture_name(promotion.logo); !logo.empty())
            ok = store(art::promotion_logo(name, initials), QDir(logos).filePath(QString::fromStdString(logo))) && ok;
        if (const std::string banner = picture_name(promotion.banner); !banner.empty())
            ok = store(art::promotion_banner(name, initials), QDir(banners).filePath(QString::fromStdString(banner))) && ok;
    }
    return ok ? 0 : 1;
}
