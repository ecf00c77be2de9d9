// The banners of the five news sites on the internet portal, each in the
// look of its own site: a news wire, an independent-scene site, a rumour
// mill, the player's own promotion's site and a columnists' paper.

#include "artwork.h"

#include <QPolygonF>

namespace art {

namespace {

// Short aliases for the shared banner size from artwork.h (468 by 60), so all five banners come
// out the same size.
constexpr int W = banner_width;
constexpr int H = banner_height;

// The text is laid out at the origin first, then shifted so that the left edge of its ink, not the
// pen origin, lands on `left`. Glyph side bearings would otherwise start the text a pixel or two
// to the right. addText puts the baseline at y = 0, so the vertical shift is just `baseline`.
QPainterPath left_text(const QFont& font, const QString& text, double left, double baseline)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(left - path.boundingRect().left(), baseline);
    return path;
}

// Fills the path with no outline. The painter keeps the cleared pen and the new brush afterwards,
// so any caller that draws lines later has to set its own pen again, as the banners below do.
void fill_path(QPainter& painter, const QPainterPath& path, const QBrush& brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(path);
}

// Site 1: a news wire in navy and white with a red tab and a ticker.
QImage matside_dispatch()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    // The background is navy, darkening from top to bottom. Everything after this is painted over
    // it.
    fill_vertical(painter, image.rect(), {{0.0, QColor(26, 52, 104)}, {1.0, QColor(8, 20, 48)}});
    // Faint world-map grid.
    painter.setPen(QPen(QColor(255, 255, 255, 14), 1));
    // There is one line every 14 px at alpha 14, faint enough to read as texture. Across 468 px
    // that makes 34 vertical lines, and down 60 px it makes 5 horizontal ones (at y 0, 14, 28, 42
    // and 56).
    for (int x = 0; x < W; x += 14)
        painter.drawLine(x, 0, x, H);
    for (int y = 0; y < H; y += 14)
        painter.drawLine(0, y, W, y);

    // The red "#1" tab.
    QPolygonF tab;
    // The top edge is 74 px wide and the bottom edge 60 px, so the right side slants inward. The
    // tab is 44 px tall, which is exactly where the ticker strip begins.
    tab << QPointF(0, 0) << QPointF(74, 0) << QPointF(60, 44) << QPointF(0, 44);
    painter.setPen(Qt::NoPen);
    painter.setBrush(vertical_gradient(0, 44, {{0.0, QColor(220, 36, 44)}, {1.0, QColor(140, 12, 20)}}));
    painter.drawPolygon(tab);
    // The "#1" path is built for the 40 by 28 box inside the tab and filled white on the red
    // gradient.
    fill_path(painter, fitted_text(sans_font(30, QFont::Black), QStringLiteral("#1"), QRectF(10, 8, 40, 28)), Qt::white);

    QFont masthead = condensed_font(30, QFont::Black);
    masthead.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    // The masthead starts at x = 84, 10 px past the widest point of the tab (74), with its
    // baseline at 34.
    const QPainterPath name = left_text(masthead, QStringLiteral("MATSIDE DISPATCH"), 84, 34);
    // The shadow is the same path moved 1.5 px right and 2 px down and drawn first. The gradient
    // letters then cover it everywhere except along their lower right.
    fill_path(painter, name.translated(1.5, 2), QColor(0, 0, 0, 150));
    fill_path(painter, name, vertical_gradient(10, 34, {{0.0, Qt::white}, {1.0, QColor(196, 212, 240)}}));
    // The tagline starts 12 px after the masthead's actual ink edge, so its box depends on how
    // wide the condensed font renders the name. The box width keeps a 10 px right margin.
    const double tag_left = name.boundingRect().right() + 12;
    fill_path(painter, fitted_text(sans_font(10, QFont::Bold), QStringLiteral("NEWS AROUND THE CLOCK"),
                                   QRectF(tag_left, 24, W - 10 - tag_left, 10)),
              QColor(150, 180, 230));

    // The ticker along the bottom.
    painter.fillRect(QRectF(0, 44, W, 16), QColor(236, 238, 244));
    // The red LATEST block covers the left 62 px of the light 16 px strip. The headline text
    // starts at x = 70, 8 px beyond it, and its width W - 78 leaves the same 8 px at the right.
    painter.fillRect(QRectF(0, 44, 62, 16), QColor(200, 24, 34));
    fill_path(painter, left_text(sans_font(10, QFont::Black), QStringLiteral("LATEST"), 8, 56), Qt::white);
    fill_path(painter,
              fitted_text(sans_font(10, QFont::Bold),
                          QStringLiteral("RESULTS  \u2022  SIGNINGS  \u2022  TITLE CHANGES  \u2022  INJURIES  \u2022  TV RATINGS"),
                          QRectF(70, 47, W - 78, 10)),
              QColor(20, 30, 60));
    // Painting is finished before the image is handed back.
    painter.end();
    return image;
}

// Site 2: the independent scene, hazard yellow on black, rough and loud.
QImage indie_groundswell()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    // Near-black background, shading slightly darker towards the bottom.
    fill_vertical(painter, image.rect(), {{0.0, QColor(26, 24, 20)}, {1.0, QColor(10, 10, 8)}});
    // Hazard stripes at both ends.
    painter.setPen(Qt::NoPen);
    // There are two passes, one per end. x0 = -40 clips to 0..52 (the clip is clamped at 0), and
    // x0 = W - 52 = 416 clips to 416..468.
    for (double x0 : {-40.0, double(W - 52)}) {
        // save/restore keeps each pass's clip from leaking into the other pass, the dust or the
        // title.
        painter.save();
        painter.setClipRect(QRectF(x0 < 0 ? 0 : x0, 0, 52, H));
        // Each stripe is a parallelogram 10 px wide whose top is shifted right by H (60 px) from
        // its bottom, so it leans at 45 degrees. Stripes repeat every 20 px. Starting 60 px before
        // x0 makes sure the clip area is covered edge to edge.
        for (double x = x0 - 60; x < x0 + 120; x += 20) {
            QPolygonF stripe;
            stripe << QPointF(x, H) << QPointF(x + 10, H) << QPointF(x + 10 + H, 0) << QPointF(x + H, 0);
            painter.setBrush(QColor(246, 196, 20));
            painter.drawPolygon(stripe);
        }
        painter.restore();
    }
    // Scuffs of dust.
    Dice dice(520002u);
    // Each of the 400 dots takes its alpha, position and two radii from a Dice built with a fixed
    // seed. Alpha 6 to 26 keeps every dot faint.
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor(255, 240, 200, int(dice.between(6, 26))));
        painter.drawEllipse(QPointF(dice.between(0, W), dice.between(0, H)), dice.between(0.5, 2), dice.between(0.5, 2));
    }

    QFont block = sans_font(30, QFont::Black);
    block.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // The title box runs from x 64 to 404, between the stripe bands at 0..52 and 416..468.
    QPainterPath name = fitted_text(block, QStringLiteral("INDIE GROUNDSWELL"), QRectF(64, 8, 340, 30));
    painter.save();
    // Translate, rotate, translate back: this tilts the title by -2 degrees about (234, 23), the
    // middle of the banner's width and of the title box. Rotating about the image corner instead
    // would swing the text far out of place.
    painter.translate(234, 23);
    painter.rotate(-2);
    painter.translate(-234, -23);
    // A solid black copy offset by (2, 2) is drawn under the yellow letters as a hard drop shadow.
    fill_path(painter, name.translated(2, 2), QColor(0, 0, 0));
    fill_path(painter, name, QColor(246, 196, 20));
    painter.restore();
    // The tagline box runs from 70 to 398, so it also stays clear of both stripe bands.
    fill_path(painter, fitted_text(sans_font(11, QFont::Bold), QStringLiteral("HIGH SCHOOL GYMS \u2022 BINGO HALLS \u2022 BACKYARDS \u2022 THE NEXT BIG THING"),
                                   QRectF(70, 44, 328, 10)),
              QColor(220, 214, 196));
    painter.end();
    return image;
}

// A round speech bubble with a mark in it.
void bubble(QPainter& painter, QPointF centre, double radius, const QString& mark, QColor fill, QColor ink)
{
    // The ellipse is 1.2 times wider than it is tall. The tail triangle points down and to the
    // left from the lower part of the ellipse.
    QPainterPath shape;
    shape.addEllipse(centre, radius * 1.2, radius);
    QPolygonF tail;
    tail << centre + QPointF(-radius * 0.4, radius * 0.6) << centre + QPointF(-radius * 1.1, radius * 1.35)
         << centre + QPointF(0, radius * 0.85);
    shape.addPolygon(tail);
    // With WindingFill, simplified() merges the ellipse and the tail into a single outline. The 1
    // px pen then traces their union without a line where the tail enters. Under odd-even filling
    // the overlap would become a hole.
    shape.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter.setBrush(fill);
    painter.drawPath(shape.simplified());
    // The mark's box is 1.4r by 1.2r, centred on the bubble. For radius 15 that is 21 by 18 px,
    // well inside the 36 by 30 ellipse.
    fill_path(painter, fitted_text(sans_font(20, QFont::Black), mark,
                                   QRectF(centre.x() - radius * 0.7, centre.y() - radius * 0.6, radius * 1.4, radius * 1.2)),
              ink);
}

// Site 3: the rumour mill, violet and magenta, whispers and speech bubbles.
QImage whispervane()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    // The gradient runs diagonally from the top-left corner to the bottom-right, brightest magenta
    // at 60% of the way.
    QLinearGradient back(0, 0, W, H);
    back.setColorAt(0.0, QColor(40, 8, 60));
    back.setColorAt(0.6, QColor(96, 16, 90));
    back.setColorAt(1.0, QColor(30, 6, 40));
    painter.fillRect(image.rect(), back);
    glow(painter, QPointF(250, 30), 180, QColor(255, 80, 200, 70));

    // One bubble sits at the left, ahead of the title box (62..362). Two sit at the right. The
    // small one at 396 reaches about 385..407, and the one at 436 reaches about 419..453.
    bubble(painter, QPointF(30, 24), 15, QStringLiteral("?"), QColor(255, 230, 250), QColor(110, 20, 100));
    bubble(painter, QPointF(436, 22), 14, QStringLiteral("!"), QColor(255, 230, 250), QColor(110, 20, 100));
    bubble(painter, QPointF(396, 26), 9, QStringLiteral("?"), QColor(230, 190, 240), QColor(80, 10, 80));

    QFont script = serif_font(32, QFont::Bold);
    script.setItalic(true);
    const QPainterPath name = fitted_text(script, QStringLiteral("Whispervane"), QRectF(62, 4, 300, 36));
    // Screen blending only ever lightens, so the pink halo brightens the background around the
    // letters without darkening anything. The mode is reset before the solid letters go on top.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    halo(painter, name, QColor(255, 120, 230, 160), 14, 5);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    fill_path(painter, name, vertical_gradient(4, 40, {{0.0, Qt::white}, {1.0, QColor(255, 200, 240)}}));
    // The tag font gets 2 px of extra letter spacing.
    QFont tag = sans_font(10, QFont::Bold);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    fill_path(painter, fitted_text(tag, QStringLiteral("THE HOTTEST RUMOURS \u2022 YOU HEARD IT HERE FIRST"), QRectF(66, 46, 346, 9)),
              QColor(240, 190, 235));
    painter.end();
    return image;
}

// Site 4: the stand-in for the player's own promotion's site, in the game's
// own night-and-gold look.
QImage promotion_site()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    // Dark violet-to-black background, in the same pattern as the other sites.
    fill_vertical(painter, image.rect(), {{0.0, QColor(30, 26, 40)}, {1.0, QColor(8, 7, 12)}});
    // The warm glow is centred at (40, 30), close to the middle of the ring mark at 16..56 by
    // 14..46.
    glow(painter, QPointF(40, 30), 80, QColor(255, 200, 100, 60));
    // A small ring as the site's mark.
    painter.setPen(QPen(QColor(232, 176, 64), 2));
    painter.setBrush(QColor(60, 10, 18));
    painter.drawRect(QRectF(16, 14, 40, 32));
    painter.setPen(QPen(QColor(236, 236, 242), 1.2));
    for (double inset : {4.0, 8.0})
        painter.drawRect(QRectF(16 + inset, 14 + inset, 40 - 2 * inset, 32 - 2 * inset));
    painter.setPen(QPen(QColor(220, 50, 56), 2));
    painter.drawRect(QRectF(18, 16, 36, 28));

    QFont title = sans_font(24, QFont::Black);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // The title box runs from x 70 to W - 16 = 452. The red rule and the tagline below use the
    // same span.
    const QPainterPath name = fitted_text(title, QStringLiteral("YOUR PROMOTION ONLINE"), QRectF(70, 12, W - 86, 22));
    // The three stops run from pale to deep gold down the letters, over a dark brown edge colour.
    emboss_text(painter, name, {{0.0, QColor(255, 246, 210)}, {0.5, QColor(240, 190, 80)}, {1.0, QColor(190, 120, 30)}},
                QColor(30, 12, 4), 2.5, {1.5, 2});
    painter.setPen(QPen(QColor(200, 40, 48), 1.5));
    // The 1.5 px red rule at y = 40 separates the title (12..34) from the tagline (45..54).
    painter.drawLine(QPointF(70, 40), QPointF(W - 16, 40));
    QFont tag = sans_font(10, QFont::Bold);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    fill_path(painter, fitted_text(tag, QStringLiteral("OFFICIAL SITE \u2022 ROSTER \u2022 RESULTS \u2022 EVENTS"), QRectF(70, 45, W - 86, 9)),
              QColor(220, 220, 232));
    painter.end();
    return image;
}

// Site 5: the columnists' paper, a masthead on newsprint.
QImage chairshot_chronicle()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    // Newsprint gradient, pale cream fading to a darker tan.
    fill_vertical(painter, image.rect(), {{0.0, QColor(240, 232, 212)}, {1.0, QColor(222, 210, 184)}});
    // grain works on the image itself, so the painter is closed around that call and reopened
    // afterwards. smooth is applied again because begin starts from default settings.
    painter.end();
    grain(image, 6, 520005u);
    painter.begin(&image);
    smooth(painter);

    painter.setPen(QPen(QColor(40, 34, 28), 2));
    painter.drawLine(QPointF(8, 5), QPointF(W - 8, 5));
    painter.drawLine(QPointF(8, 44), QPointF(W - 8, 44));
    painter.setPen(QPen(QColor(40, 34, 28), 0.8));
    painter.drawLine(QPointF(8, 8), QPointF(W - 8, 8));
    painter.drawLine(QPointF(8, 47), QPointF(W - 8, 47));

    // The masthead box (60..408, 11..40) sits between the rule pairs and between the two chairs at
    // x 30 and 438.
    fill_path(painter, fitted_text(serif_font(30, QFont::Black), QStringLiteral("The Chairshot Chronicle"), QRectF(60, 11, 348, 29)),
              QColor(24, 20, 16));
    // A folding chair on each side, the paper's emblem.
    for (double x : {30.0, double(W - 30)}) {
        // Each chair is a back (x - 8) and a seat at y = 27, with a rear leg, a front leg and a
        // round-capped brace, plus a red pad at the top of the back. Both chairs face the same
        // way.
        painter.setPen(QPen(QColor(40, 34, 28), 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x - 8, 14), QPointF(x - 8, 40));
        painter.drawLine(QPointF(x - 8, 27), QPointF(x + 8, 27));
        painter.drawLine(QPointF(x + 8, 27), QPointF(x + 10, 40));
        painter.drawLine(QPointF(x - 2, 27), QPointF(x - 6, 40));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(140, 24, 30));
        painter.drawRect(QRectF(x - 9, 14, 4, 11));
    }
    // The italic tagline box runs from 80 to 388, under the lower rule pair.
    QFont tag = serif_font(10, QFont::Normal);
    tag.setItalic(true);
    fill_path(painter, fitted_text(tag, QStringLiteral("Columns, postbags and top fives \u2014 written by fanatics, for fanatics"),
                                   QRectF(80, 49, 308, 9)),
              QColor(60, 50, 40));
    painter.end();
    return image;
}

} // namespace

// Pairs each file name with a newly drawn banner, in site order 1 to 5. Each call draws all five
// again.
std::vector<Picture> news_site_banners()
{
    return {
        {QStringLiteral("ZVD_net1.jpg"), matside_dispatch()},
        {QStringLiteral("ZVD_net2.jpg"), indie_groundswell()},
        {QStringLiteral("ZVD_net3.jpg"), whispervane()},
        {QStringLiteral("ZVD_net4.jpg"), promotion_site()},
        {QStringLiteral("ZVD_net5.jpg"), chairshot_chronicle()},
    };
}

} // namespace art
