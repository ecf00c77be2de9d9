// Promotion logos and web banners. Every promotion gets an emblem built from
// its initials; the emblem's shape and colours follow from a hash of the
// promotion's name, so the same name always draws the same pictures. The two
// laboratory promotions have logos of their own; the Japanese touring
// promotions, which have no record of their own, get theirs from their names.

#include "artwork.h"

#include "core/japan.h"

#include <QPolygonF>
#include <QStringList>

#include <cmath>
#include <numbers>

namespace art {

namespace {

// The five emblem outlines. look_of picks one with (hash >> 4) % 5, so reordering the enumerators
// changes which names get which shape.
enum class Shape { shield, badge, hexagon, diamond, star };

// Everything that differs between two promotions' emblems. look_of derives all of it from the name
// and initials, and japan_logos overwrites only the motto afterwards.
struct Look {
    Shape shape;
    QColor primary;  // the emblem's field
    QColor accent;   // rims and lettering: gold, silver or ivory
    QColor night;    // the background, a very dark tint of the primary
    QString initials;
    QString motto;   // the last word of the name on a ribbon, or empty
};

// Each choice takes a different shift of the one name hash, so shape, hue, saturation, brightness
// and accent all come from the name alone. A given name and initials therefore always give the
// same Look.
Look look_of(const std::string& name, const std::string& initials)
{
    const std::uint32_t hash = name_hash(name);
    Look look;
    look.shape = static_cast<Shape>((hash >> 4) % 5);
    // Twelve hues around the wheel, nudged a little, so that neighbours in
    // the database rarely share a colour.
    const int hue = int(hash % 12) * 30 + int((hash >> 8) % 13) - 6;
    // The hue runs from -6 to 336. For example, with hash % 12 == 3 and (hash >> 8) % 13 == 10 it
    // is 3*30 + 10 - 6 = 94. Saturation then falls in 150–229 and value in 150–209, from bits 12
    // and 16 up.
    look.primary = hsv(hue, 150 + int((hash >> 12) % 80), 150 + int((hash >> 16) % 60));
    const QColor accents[] = {QColor(236, 184, 70), QColor(214, 220, 230), QColor(246, 236, 210)};
    // (hash >> 20) % 3 picks gold, silver or ivory from the table above, in that order.
    look.accent = accents[(hash >> 20) % 3];
    // The same hue at fixed saturation 120 and value 30. Logos use it as their background
    // gradient, and banners use it as the middle stop of theirs.
    look.night = hsv(hue, 120, 30);
    // Initials that are given are trimmed and uppercased. Blank initials fall back to the first
    // character of the trimmed name, and if the name is blank too the initials stay empty.
    look.initials = QString::fromStdString(initials).trimmed().toUpper();
    if (look.initials.isEmpty())
        look.initials = QString::fromStdString(name).trimmed().left(1).toUpper();
    // simplified() collapses runs of white space, so splitting on single spaces yields the words.
    // A blank name yields a single empty word and so no motto.
    const QStringList words = QString::fromStdString(name).simplified().split(' ');
    // A ribbon needs at least two words, a last word of at most 12 characters and no more than
    // four initials. For example, "Grey Harbour Wrestling" with initials "GHW" gets the motto
    // WRESTLING.
    if (words.size() >= 2 && words.last().size() <= 12 && look.initials.size() <= 4)
        look.motto = words.last().toUpper();
    return look;
}

// Places `corners` points on a circle of `radius` in equal steps, starting at `turn_degrees`.
// Angles are in Qt's y-down space, so 90 points straight down and -90 straight up. With `inner`
// above zero the point count doubles, giving a star.
QPolygonF regular(QPointF centre, double radius, int corners, double turn_degrees, double inner = 0)
{
    QPolygonF polygon;
    const int points = inner > 0 ? corners * 2 : corners;
    for (int i = 0; i < points; ++i) {
        const double angle = (turn_degrees + i * 360.0 / points) * std::numbers::pi / 180.0;
        // Even indices sit on the outer radius and odd ones on the inner. For the eight-pointed
        // star that makes 16 points alternating between r and 0.78r.
        const double r = (inner > 0 && i % 2 == 1) ? inner : radius;
        polygon << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    return polygon;
}

QPainterPath outline_of(Shape shape, const QRectF& box)
{
    const QPointF c = box.center();
    // r is half the box's shorter side, so every shape fits a square centred in the box even when
    // the box is not square.
    const double r = std::min(box.width(), box.height()) / 2;
    QPainterPath path;
    switch (shape) {
    case Shape::shield:
        // The shield's top edge bows upward through a control point at 1.05r. Its straight sides
        // run down to 0.1r above centre, then two mirrored curves meet at the point c.y + r.
        path.moveTo(c.x() - r * 0.8, c.y() - r * 0.85);
        path.quadTo(c.x(), c.y() - r * 1.05, c.x() + r * 0.8, c.y() - r * 0.85);
        path.lineTo(c.x() + r * 0.8, c.y() - r * 0.1);
        path.cubicTo(c.x() + r * 0.8, c.y() + r * 0.5, c.x() + r * 0.3, c.y() + r * 0.8, c.x(), c.y() + r);
        path.cubicTo(c.x() - r * 0.3, c.y() + r * 0.8, c.x() - r * 0.8, c.y() + r * 0.5, c.x() - r * 0.8, c.y() - r * 0.1);
        path.closeSubpath();
        break;
    case Shape::badge:
        // The circle stops at 0.95r. Since r is 50 units (a unit being 1% of the shorter side),
        // that leaves 2.5 units, half the 5-unit outer rim pen in emblem.
        path.addEllipse(c, r * 0.95, r * 0.95);
        break;
    case Shape::hexagon:
        // A 30° start puts corners at 30, 90, 150 … degrees, so one corner points straight down
        // and one straight up.
        path.addPolygon(regular(c, r, 6, 30));
        path.closeSubpath();
        break;
    case Shape::diamond:
        // Four corners starting at 90° give points at the bottom, left, top and right.
        path.addPolygon(regular(c, r, 4, 90));
        path.closeSubpath();
        break;
    case Shape::star:
        // Starting at -90° puts the first of the eight outer points straight up, with the inner
        // points at 78% of r.
        path.addPolygon(regular(c, r, 8, -90, r * 0.78));
        path.closeSubpath();
        break;
    }
    return path;
}

// The emblem inside `box`: the shaped field with a double rim, the initials,
// and the motto ribbon across the bottom.
void emblem(QPainter& painter, const QRectF& box, const Look& look)
{
    const QPainterPath outline = outline_of(look.shape, box);
    const QRectF bounds = outline.boundingRect();
    // All pen widths and offsets below scale with this unit, so the same emblem draws at 108 px in
    // logos and 54 px in banners.
    const double unit = std::min(box.width(), box.height()) / 100.0;

    // Drop shadow: the outline shifted 2 units right and 3 down in translucent black. It is drawn
    // first, so the field covers all of it but the offset edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawPath(outline.translated(2 * unit, 3 * unit));
    // The field is stroked twice along the same outline: first with this 5-unit dark accent pen,
    // then with a 2.2-unit bright one. That leaves a dark band (5 - 2.2) / 2 = 1.4 units wide on
    // each side of the bright line.
    painter.setPen(QPen(look.accent.darker(160), 5 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient spans the outline's own bounds, lighter at the top and darker at the bottom,
    // whatever the shape.
    painter.setBrush(vertical_gradient(bounds.top(), bounds.bottom(),
                                       {{0.0, look.primary.lighter(130)}, {0.55, look.primary}, {1.0, look.primary.darker(190)}}));
    painter.drawPath(outline);
    painter.setPen(QPen(look.accent, 2.2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    // Third rim: the outline scaled to 86%. The translate, scale, translate order makes the centre
    // of the bounds the fixed point, so the copy stays centred inside the field.
    QTransform inner;
    inner.translate(bounds.center().x(), bounds.center().y());
    inner.scale(0.86, 0.86);
    inner.translate(-bounds.center().x(), -bounds.center().y());
    painter.setPen(QPen(look.accent, 0.9 * unit));
    painter.drawPath(inner.map(outline));

    // A sheen across the upper half.
    painter.save();
    // The clip keeps the sheen ellipse, centred on the top edge, inside the field. The surrounding
    // save/restore drops the clip again before the lettering.
    painter.setClipPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 34));
    painter.drawEllipse(QPointF(bounds.center().x(), bounds.top()), bounds.width() * 0.7, bounds.height() * 0.45);
    painter.restore();

    const QFont letters = sans_font(60, QFont::Black);
    // The letter box widens with the count of initials: 50% of the bounds for up to two letters,
    // 62% for three and 70% for four or more. It runs from 0.2 of the height above centre to 0.14
    // below.
    const double letter_width = look.initials.size() <= 2 ? 0.5 : (look.initials.size() == 3 ? 0.62 : 0.7);
    const QRectF letter_box(bounds.center().x() - bounds.width() * letter_width / 2, bounds.center().y() - bounds.height() * 0.2,
                            bounds.width() * letter_width, bounds.height() * 0.34);
    emboss_text(painter, fitted_text(letters, look.initials, letter_box),
                {{0.0, look.accent.lighter(125)}, {0.5, look.accent}, {1.0, look.accent.darker(135)}},
                QColor(20, 12, 8), 2.6 * unit, {1.2 * unit, 2 * unit});

    if (!look.motto.isEmpty()) {
        // The ribbon is 112% of the bounds' width, so it overhangs 6% on each side. It spans 0.2
        // to 0.37 of the height below centre, just under the letter box, which ends at 0.14.
        const QRectF ribbon(bounds.center().x() - bounds.width() * 0.56, bounds.center().y() + bounds.height() * 0.2,
                            bounds.width() * 1.12, bounds.height() * 0.17);
        painter.setPen(QPen(QColor(20, 10, 8), 1.2 * unit));
        painter.setBrush(vertical_gradient(ribbon.top(), ribbon.bottom(), {{0.0, QColor(200, 36, 46)}, {1.0, QColor(112, 12, 22)}}));
        painter.drawRoundedRect(ribbon, 2 * unit, 2 * unit);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 244, 230));
        // The motto is fitted to the ribbon inset by 12% of its width on each side and 20% of its
        // height top and bottom.
        painter.drawPath(fitted_text(condensed_font(30), look.motto, ribbon.adjusted(ribbon.width() * 0.12, ribbon.height() * 0.2,
                                                                                        -ribbon.width() * 0.12, -ribbon.height() * 0.2)));
    }
}

QImage laboratory_global()
{
    // Fixed artwork that uses no hash, so it does not change with any name.
    QImage image = blank(logo_width, logo_height);
    QPainter painter(&image);
    smooth(painter);
    fill_vertical(painter, image.rect(), {{0.0, QColor(30, 10, 44)}, {1.0, QColor(8, 2, 14)}});
    // The globe is centred at y 52 with radius 38, spanning y 14 to 90, which is exactly the range
    // of the gradient below.
    const QPointF centre(logo_width / 2.0, 52);
    glow(painter, centre, 70, QColor(80, 255, 120, 90));
    // The globe, held in a claw of three prongs.
    painter.setPen(QPen(QColor(30, 90, 40), 1.5));
    painter.setBrush(vertical_gradient(14, 90, {{0.0, QColor(140, 255, 150)}, {1.0, QColor(20, 110, 50)}}));
    painter.drawEllipse(centre, 38, 38);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(10, 60, 24, 180), 1.2));
    // The meridians are ellipses with the globe's full height and half-widths 12 and 26.
    for (double rx : {12.0, 26.0})
        painter.drawEllipse(centre, rx, 38.0);
    for (double dy : {-20.0, 0.0, 20.0}) {
        // Each parallel's half-length is the chord at that height, so the lines end on the rim.
        // For dy = ±20 it is sqrt(1444 - 400) ≈ 32.3.
        const double half = std::sqrt(38.0 * 38.0 - dy * dy);
        painter.drawLine(QPointF(centre.x() - half, centre.y() + dy), QPointF(centre.x() + half, centre.y() + dy));
    }
    painter.setPen(QPen(QColor(190, 196, 210), 4, Qt::SolidLine, Qt::RoundCap));
    // Angles from 30 to 150 degrees have a positive sine, so in y-down space the prongs sit below
    // the centre. Each runs from radius 30 to 46, crossing the globe's edge at 38.
    for (double angle : {150.0, 90.0, 30.0}) {
        const double a = angle * std::numbers::pi / 180.0;
        painter.drawLine(centre + QPointF(std::cos(a) * 30, std::sin(a) * 30), centre + QPointF(std::cos(a) * 46, std::sin(a) * 46));
    }
    emboss_text(painter, fitted_text(sans_font(60, QFont::Black), QStringLiteral("ZAD"), QRectF(30, 36, 100, 34)),
                {{0.0, QColor(250, 250, 255)}, {0.5, QColor(170, 176, 196)}, {1.0, QColor(110, 116, 136)}}, QColor(20, 0, 30), 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(170, 255, 180));
    painter.drawPath(fitted_text(sans_font(20, QFont::Bold), QStringLiteral("DEZEZ IDADOZODEZ UZIROVEZO"), QRectF(8, 100, 144, 10)));
    painter.end();
    return image;
}

QImage laboratory_backyard()
{
    QImage image = blank(logo_width, logo_height);
    QPainter painter(&image);
    smooth(painter);
    fill_vertical(painter, image.rect(), {{0.0, QColor(40, 60, 30)}, {1.0, QColor(14, 20, 10)}});
    // A plank sign, a little crooked, with two nails.
    painter.save();
    // Until the restore, everything is drawn in coordinates centred on the image and turned 4
    // degrees counter-clockwise. The plank rectangle is therefore given relative to the centre.
    painter.translate(logo_width / 2.0, logo_height / 2.0);
    painter.rotate(-4);
    const QRectF plank(-70, -40, 140, 80);
    painter.setPen(QPen(QColor(50, 30, 14), 2));
    painter.setBrush(vertical_gradient(plank.top(), plank.bottom(), {{0.0, QColor(176, 128, 78)}, {1.0, QColor(120, 80, 44)}}));
    painter.drawRect(plank);
    // The fixed seed gives the same grain and drip lengths on every run.
    Dice dice(740002u);
    for (int i = 0; i < 9; ++i) {
        const double y = plank.top() + 6 + i * 8.5 + dice.between(-2, 2);
        painter.setPen(QPen(QColor(90, 56, 26, 120), 1));
        painter.drawLine(QPointF(plank.left() + 2, y), QPointF(plank.right() - 2, y + dice.between(-2, 2)));
    }
    // The two nails sit 60 to each side of centre, near the top edge at y -32.
    for (double x : {-60.0, 60.0}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 60, 64));
        painter.drawEllipse(QPointF(x, -32), 2.5, 2.5);
    }
    // Hand-painted letters with drips.
    const QPainterPath letters = fitted_text(sans_font(60, QFont::Black), QStringLiteral("ZKW"), QRectF(-56, -30, 112, 42));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(196, 28, 32));
    painter.drawPath(letters);
    // The drips reuse the red brush set for the letters. They start at y 8, inside the letter box,
    // which ends at 12, and each runs 6–14 px down to a round drop.
    for (double x : {-38.0, -6.0, 30.0}) {
        const double length = dice.between(6, 14);
        painter.drawRoundedRect(QRectF(x, 8, 3, length), 1.5, 1.5);
        painter.drawEllipse(QPointF(x + 1.5, 8 + length), 2.2, 2.2);
    }
    painter.setBrush(QColor(30, 20, 10));
    painter.drawPath(fitted_text(serif_font(20, QFont::Bold), QStringLiteral("Zopp Kelb Wrestling"), QRectF(-58, 24, 116, 11)));
    // Restoring undoes the translate and rotate before the painter ends.
    painter.restore();
    painter.end();
    return image;
}

// The initials of a name: the first letter of each word.
std::string initials_of(const std::string& name)
{
    std::string initials;
    // SkipEmptyParts drops any empty pieces, so "  big   sky  pro " gives "BSP". An empty or blank
    // name gives an empty string.
    for (const QString& word : QString::fromStdString(name).simplified().split(' ', Qt::SkipEmptyParts))
        initials += word.left(1).toUpper().toStdString();
    return initials;
}

QImage logo_of(const Look& look)
{
    QImage image = blank(logo_width, logo_height);
    QPainter painter(&image);
    smooth(painter);
    // The background runs from the night colour lightened by 170% down to the night colour itself,
    // behind a glow of the primary at alpha 60.
    fill_vertical(painter, image.rect(), {{0.0, look.night.lighter(170)}, {1.0, look.night}});
    glow(painter, QPointF(logo_width / 2.0, logo_height / 2.0), logo_width * 0.6, QColor(look.primary.red(), look.primary.green(),
                                                                                      look.primary.blue(), 60));
    // A 108-px square centred in the logo, so the emblem's unit is 1.08 px.
    emblem(painter, QRectF((logo_width - 108) / 2.0, (logo_height - 108) / 2.0, 108, 108), look);
    painter.end();
    return image;
}

} // namespace

QImage promotion_logo(const std::string& name, const std::string& initials)
{
    // The result depends only on the two arguments, through look_of.
    return logo_of(look_of(name, initials));
}

QImage promotion_banner(const std::string& name, const std::string& initials)
{
    const Look look = look_of(name, initials);
    QImage image = blank(banner_width, banner_height);
    QPainter painter(&image);
    smooth(painter);
    // A horizontal gradient: dark primary at the left, the night colour in the middle and a darker
    // primary at the right.
    QLinearGradient back(0, 0, banner_width, 0);
    back.setColorAt(0.0, look.primary.darker(220));
    back.setColorAt(0.5, look.night);
    back.setColorAt(1.0, look.primary.darker(260));
    painter.fillRect(image.rect(), back);
    // Three slanted stripes in the accent colour behind the emblem.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QPolygonF stripe;
        // x is 50, 62 and 74. Each stripe is 6 px wide at the top and leans 30 px left by the
        // bottom, and the stripes fade through alpha 90, 65 and 40.
        const double x = 50 + i * 12;
        stripe << QPointF(x, 0) << QPointF(x + 6, 0) << QPointF(x - 24, banner_height) << QPointF(x - 30, banner_height);
        QColor colour = look.accent;
        colour.setAlpha(90 - i * 25);
        painter.setBrush(colour);
        painter.drawPolygon(stripe);
    }
    // A copy with the motto cleared, so the 54-px emblem in the banner's corner is drawn without a
    // ribbon.
    Look small = look;
    small.motto.clear();
    emblem(painter, QRectF(6, 3, 54, 54), small);

    const QString full_name = QString::fromStdString(name).simplified().toUpper();
    emboss_text(painter, fitted_text(condensed_font(40, QFont::Black), full_name, QRectF(78, 9, banner_width - 96, 28)),
                {{0.0, Qt::white}, {1.0, look.accent}}, QColor(10, 6, 4), 2, {1.5, 2});
    painter.setPen(QPen(look.accent, 1.2));
    // The rule sits at y 43, under the name's box, which ends at 37, and runs to 12 px from the
    // right edge.
    painter.drawLine(QPointF(78, 43), QPointF(banner_width - 12, 43));
    QFont tag = sans_font(9, QFont::Bold);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QPainterPath line;
    // addText puts the baseline at y 0, so the path is built at the origin and then shifted. Its
    // right edge lands 12 px from the banner's right side and its baseline at y 55, right-aligning
    // it whatever the font's width.
    line.addText(0, 0, tag, QStringLiteral("THE OFFICIAL WEB SITE"));
    line.translate(banner_width - 12 - line.boundingRect().right(), 55);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 230, 236));
    painter.drawPath(line);
    painter.end();
    return image;
}

std::vector<Picture> fantasy_logos()
{
    // Pairs fixed file names with the two hand-drawn laboratory logos.
    return {
        {QStringLiteral("fantasy_ZAD.jpg"), laboratory_global()},
        {QStringLiteral("fantasy_ZKW.jpg"), laboratory_backyard()},
    };
}

std::vector<Picture> japan_logos()
{
    std::vector<Picture> pictures;
    for (const core::TouringRoster& fed : core::touring_rosters) {
        // The whole name on the ribbon: several of them end in "Pro".
        const std::string name(fed.name);
        // The initials always come from the name here, one letter per word.
        Look look = look_of(name, initials_of(name));
        // Set after look_of, so the whole uppercased name goes on the ribbon, bypassing look_of's
        // two-word, 12-character and four-initial rules.
        look.motto = QString::fromStdString(name).toUpper();
        // The file name is built as Latin-1 from fed.logo's data with its explicit size.
        pictures.push_back({QString::fromLatin1(fed.logo.data(), static_cast<int>(fed.logo.size())), logo_of(look)});
    }
    return pictures;
}

} // namespace art
