// Portraits: the default picture of a worker without one, the personal
// assistant Maelis, Zaruv and Gorvy of the laboratory, and every worker and
// staff member of the database. Flat, stylised busts made of simple shapes.

#include "artwork.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>
#include <tuple>

namespace art {

namespace {

// Short aliases for the portrait size. All geometry below is in these pixels, with sitters placed
// about the centre line W / 2.
constexpr int W = portrait_width;
constexpr int H = portrait_height;

// The backdrop: a dark studio wall with a coloured light behind the head.
void backdrop(QPainter& painter, QColor light)
{
    // smooth is applied here, so each portrait function gets it by calling backdrop before
    // anything else.
    smooth(painter);
    fill_vertical(painter, QRectF(0, 0, W, H), {{0.0, QColor(24, 24, 34)}, {1.0, QColor(8, 8, 12)}});
    glow(painter, QPointF(W / 2.0, H * 0.42), W * 0.8, light);
}

void finish(QPainter& painter, QImage& image, std::uint32_t seed)
{
    // finish ends the painter and then applies grain to the image itself, so it must be the last
    // call on that painter. The 2-px border is inset 1 px, so its stroke covers the outermost
    // pixels.
    vignette(painter, image.size(), 150);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, W - 2, H - 2));
    painter.end();
    grain(image, 2, seed);
}

// Shoulders and chest: a rounded trapezoid from the neck down to the bottom edge.
QPainterPath shoulders(double neck_y, double half_width)
{
    // From the neck at W/2 ± 12, the sides curve out to ± half_width and drop to H + 2. Going two
    // pixels past the bottom edge leaves no sliver of backdrop under the body.
    QPainterPath body;
    body.moveTo(W / 2.0 - 12, neck_y);
    body.cubicTo(W / 2.0 - half_width * 0.7, neck_y + 4, W / 2.0 - half_width, neck_y + 12, W / 2.0 - half_width, H + 2);
    body.lineTo(W / 2.0 + half_width, H + 2);
    body.cubicTo(W / 2.0 + half_width, neck_y + 12, W / 2.0 + half_width * 0.7, neck_y + 4, W / 2.0 + 12, neck_y);
    body.closeSubpath();
    return body;
}

void fill(QPainter& painter, const QPainterPath& path, const QBrush& brush, QColor outline = QColor(0, 0, 0, 120))
{
    // Every shape gets a 1.2-px stroke in `outline`. Passing a fully transparent outline gives an
    // edgeless shape.
    painter.setPen(QPen(outline, 1.2));
    painter.setBrush(brush);
    painter.drawPath(path);
}

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    // Returned as a path so callers can unite, intersect or clip with it.
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// A lab coat: white body, lapels meeting in a V over a dark shirt.
void lab_coat(QPainter& painter, double neck_y, double half_width)
{
    // The coat is the shoulder shape with a white-to-grey gradient running from the neck to the
    // bottom edge.
    fill(painter, shoulders(neck_y, half_width),
         vertical_gradient(neck_y, H, {{0.0, QColor(236, 240, 238)}, {1.0, QColor(170, 180, 178)}}));
    QPolygonF shirt;
    // The dark shirt is a triangle 22 px wide at the neck and 30 px deep. The lapel lines start at
    // its top corners and end 2 px either side of centre, 36 px down, below its tip.
    shirt << QPointF(W / 2.0 - 11, neck_y + 1) << QPointF(W / 2.0 + 11, neck_y + 1) << QPointF(W / 2.0, neck_y + 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 70, 60));
    painter.drawPolygon(shirt);
    painter.setPen(QPen(QColor(120, 130, 128), 1.2));
    painter.drawLine(QPointF(W / 2.0 - 11, neck_y + 1), QPointF(W / 2.0 - 2, neck_y + 36));
    painter.drawLine(QPointF(W / 2.0 + 11, neck_y + 1), QPointF(W / 2.0 + 2, neck_y + 36));
    // A pen in the breast pocket.
    painter.setPen(QPen(QColor(40, 90, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The pen sits 24 px right of centre, 24 to 34 px below the neck line.
    painter.drawLine(QPointF(W / 2.0 + 24, neck_y + 24), QPointF(W / 2.0 + 24, neck_y + 34));
}

// Bubbles rising from the bottom of a laboratory backdrop.
void lab_bubbles(QPainter& painter, std::uint32_t seed)
{
    // A fixed seed per portrait keeps the bubbles the same on every run.
    Dice dice(seed);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 14; ++i) {
        const double r = dice.between(1.5, 4.5);
        painter.setPen(QPen(QColor(140, 255, 170, int(dice.between(40, 110))), 1));
        // Bubbles fall anywhere across the width, 6 px in from each side, and between y 8 and 60%
        // of the height. Each has its own radius of 1.5–4.5 and alpha of 40–110.
        painter.drawEllipse(QPointF(dice.between(6, W - 6), dice.between(8, H * 0.6)), r, r);
    }
}

// An eye: white, iris and a highlight; `lid` covers the top part (0 to 1).
void eye(QPainter& painter, QPointF centre, double rx, double ry, QColor iris, double lid = 0.0, QColor skin = {})
{
    fill(painter, ellipse(centre, rx, ry), QColor(250, 250, 246), QColor(40, 30, 30, 180));
    painter.setPen(Qt::NoPen);
    painter.setBrush(iris);
    // Iris and pupil are sized from ry, not rx: with ry 3.6 the iris radius is 2.52 and the
    // pupil's 1.26. Both sit 0.1ry below the centre.
    painter.drawEllipse(centre + QPointF(0, ry * 0.1), ry * 0.7, ry * 0.7);
    painter.setBrush(QColor(10, 10, 10));
    painter.drawEllipse(centre + QPointF(0, ry * 0.1), ry * 0.35, ry * 0.35);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre + QPointF(-ry * 0.25, -ry * 0.2), ry * 0.18, ry * 0.18);
    if (lid > 0) {
        painter.setBrush(skin);
        painter.setPen(QPen(QColor(40, 30, 30, 200), 1));
        // The lid is a skin-coloured rectangle starting 1 px above the eye and covering `lid` of
        // its height plus a pixel. For example, 0.45 on an eye with ry 4 covers 3.6 + 1 px.
        // Callers that pass a lid also pass the skin.
        painter.drawRect(QRectF(centre.x() - rx - 1, centre.y() - ry - 1, rx * 2 + 2, ry * 2 * lid + 1));
    }
}

QImage unknown_worker()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    backdrop(painter, QColor(90, 100, 130, 90));
    const Stops figure{{0.0, QColor(88, 94, 112)}, {1.0, QColor(44, 48, 60)}};
    // All three parts share one set of stops and a transparent outline, so head, neck and body
    // merge into one silhouette.
    fill(painter, shoulders(100, 52), vertical_gradient(100, H, figure), QColor(0, 0, 0, 0));
    QPainterPath neck;
    neck.addRect(QRectF(W / 2.0 - 11, 84, 22, 20));
    fill(painter, neck, vertical_gradient(84, 104, figure), QColor(0, 0, 0, 0));
    fill(painter, ellipse(QPointF(W / 2.0, 62), 25, 30), vertical_gradient(32, 92, figure), QColor(0, 0, 0, 0));
    // A thin rim of light on the left edge.
    painter.setPen(QPen(QColor(170, 180, 210, 90), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Qt arc angles are sixteenths of a degree, counter-clockwise from three o'clock. A start of
    // 100° with a span of 110° runs from just left of the top round to the lower left.
    painter.drawArc(QRectF(W / 2.0 - 25, 32, 50, 60), 100 * 16, 110 * 16);
    finish(painter, image, 730001u);
    return image;
}

QImage assistant()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    backdrop(painter, QColor(200, 150, 80, 110));
    const QColor skin(232, 190, 160);
    const QColor hair(112, 44, 26);
    const double cx = W / 2.0;

    // Hair behind the head, falling to the shoulders.
    QPainterPath back_hair;
    // The back hair is drawn first, so the jacket and head drawn afterwards cover all but its
    // sides.
    back_hair.moveTo(cx - 30, 50);
    back_hair.cubicTo(cx - 40, 80, cx - 40, 110, cx - 32, 120);
    back_hair.lineTo(cx + 32, 120);
    back_hair.cubicTo(cx + 40, 110, cx + 40, 80, cx + 30, 50);
    back_hair.closeSubpath();
    fill(painter, back_hair, hair.darker(130));

    // Crimson jacket over a white blouse.
    fill(painter, shoulders(104, 50), vertical_gradient(104, H, {{0.0, QColor(176, 30, 42)}, {1.0, QColor(100, 12, 22)}}));
    QPolygonF blouse;
    // A V-shaped blouse 24 px wide at the neck and 30 px deep, drawn over the jacket.
    blouse << QPointF(cx - 12, 104) << QPointF(cx + 12, 104) << QPointF(cx, 134);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(244, 240, 236));
    painter.drawPolygon(blouse);
    painter.setBrush(QColor(232, 176, 64));
    painter.drawEllipse(QPointF(cx + 26, 122), 3, 3);  // a gold pin

    QPainterPath neck;
    neck.addRect(QRectF(cx - 8, 88, 16, 20));
    // The neck goes on after the jacket so it overlaps the collar, and the head then covers its
    // top.
    fill(painter, neck, skin.darker(110), QColor(0, 0, 0, 60));
    fill(painter, ellipse(QPointF(cx, 66), 22, 28), skin);

    // Fringe swept to one side.
    QPainterPath fringe;
    // A closed band: from the left temple over the crown to the right cheek, then back inward
    // along the forehead to the start.
    fringe.moveTo(cx - 24, 66);
    fringe.cubicTo(cx - 28, 30, cx + 10, 26, cx + 26, 50);
    fringe.cubicTo(cx + 24, 60, cx + 22, 66, cx + 24, 74);
    fringe.cubicTo(cx + 14, 52, cx - 4, 46, cx - 16, 50);
    fringe.cubicTo(cx - 20, 56, cx - 22, 62, cx - 24, 66);
    fill(painter, fringe, vertical_gradient(28, 74, {{0.0, hair.lighter(130)}, {1.0, hair}}));

    // No lid is given, so the default skin colour is never used.
    eye(painter, QPointF(cx - 9, 66), 5, 3.6, QColor(70, 110, 60));
    eye(painter, QPointF(cx + 9, 66), 5, 3.6, QColor(70, 110, 60));
    painter.setPen(QPen(hair.darker(150), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx - 14, 59), QPointF(cx - 5, 58));
    painter.drawLine(QPointF(cx + 5, 58), QPointF(cx + 14, 59));
    painter.setPen(QPen(QColor(170, 110, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx, 68), QPointF(cx - 1.5, 76));
    painter.setPen(QPen(QColor(180, 60, 70), 2, Qt::SolidLine, Qt::RoundCap));
    // An arc from 200° spanning 140° is the lower part of the ellipse, so the mouth curves upward
    // at the ends.
    painter.drawArc(QRectF(cx - 7, 76, 14, 7), 200 * 16, 140 * 16);

    // A headset: a band over the hair and a microphone to the cheek.
    painter.setPen(QPen(QColor(30, 30, 36), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // An arc from 10° spanning 160° runs over the top of the head from ear to ear.
    painter.drawArc(QRectF(cx - 26, 34, 52, 50), 10 * 16, 160 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 36));
    painter.drawRoundedRect(QRectF(cx + 21, 60, 8, 14), 3, 3);
    painter.setPen(QPen(QColor(30, 30, 36), 1.8, Qt::SolidLine, Qt::RoundCap));
    // The boom runs from the earpiece at the right cheek down to the microphone beside the mouth.
    painter.drawLine(QPointF(cx + 24, 72), QPointF(cx + 8, 82));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 70));
    painter.drawEllipse(QPointF(cx + 8, 82), 2.5, 2.5);
    finish(painter, image, 730002u);
    return image;
}

QImage zaruv()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    backdrop(painter, QColor(60, 200, 110, 90));
    lab_bubbles(painter, 730101u);
    const QColor skin(214, 206, 190);
    const double cx = W / 2.0;

    // The coat goes first so the neck and head overlap its collar.
    lab_coat(painter, 108, 46);
    QPainterPath neck;
    neck.addRect(QRectF(cx - 7, 96, 14, 14));
    fill(painter, neck, skin.darker(115), QColor(0, 0, 0, 60));
    // The great domed head, wider at the top.
    QPainterPath head;
    // Mirrored cubics run from the neck at ±14 out to ±44 and up to ±40 at y 46, then over the
    // crown. The crown curve's controls at y 14 put its peak at (46 + 3·14 + 3·14 + 46) / 8 = 22.
    head.moveTo(cx - 14, 104);
    head.cubicTo(cx - 30, 98, cx - 44, 70, cx - 40, 46);
    head.cubicTo(cx - 36, 14, cx + 36, 14, cx + 40, 46);
    head.cubicTo(cx + 44, 70, cx + 30, 98, cx + 14, 104);
    head.closeSubpath();
    fill(painter, head, vertical_gradient(16, 104, {{0.0, skin.lighter(110)}, {1.0, skin.darker(110)}}));
    // The lines of deep thought.
    painter.setPen(QPen(skin.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Two arcs from 30° spanning 120°, the upper parts of their ellipses, across the forehead.
    painter.drawArc(QRectF(cx - 22, 30, 44, 20), 30 * 16, 120 * 16);
    painter.drawArc(QRectF(cx - 16, 38, 32, 14), 30 * 16, 120 * 16);

    // Narrow, scheming eyes under heavy brows; a thin, determined mouth.
    eye(painter, QPointF(cx - 12, 70), 6, 4, QColor(150, 40, 40), 0.45, skin);
    eye(painter, QPointF(cx + 12, 70), 6, 4, QColor(150, 40, 40), 0.45, skin);
    painter.setPen(QPen(QColor(60, 50, 44), 3, Qt::SolidLine, Qt::RoundCap));
    // Each brow's inner end is 4 px lower than its outer end, so the brows slope down toward the
    // nose.
    painter.drawLine(QPointF(cx - 20, 61), QPointF(cx - 5, 65));
    painter.drawLine(QPointF(cx + 5, 65), QPointF(cx + 20, 61));
    painter.setPen(QPen(skin.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx, 72), QPointF(cx - 2, 82));
    painter.setPen(QPen(QColor(110, 60, 60), 1.8, Qt::SolidLine, Qt::RoundCap));
    // An arc from 20° spanning 120° is the upper part of its ellipse, so the mouth's ends turn
    // down.
    painter.drawArc(QRectF(cx - 8, 88, 16, 8), 20 * 16, 140 * 16);
    finish(painter, image, 730003u);
    return image;
}

QImage gorvy()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    backdrop(painter, QColor(90, 200, 230, 90));
    lab_bubbles(painter, 730102u);
    const QColor skin(236, 196, 170);
    const double cx = W / 2.0;

    lab_coat(painter, 112, 44);
    QPainterPath neck;
    neck.addRect(QRectF(cx - 6, 92, 12, 22));
    fill(painter, neck, skin.darker(112), QColor(0, 0, 0, 60));
    // Big round ears, then a long face.
    for (double side : {-1.0, 1.0}) {
        // The ears are drawn before the face so the long face covers their inner halves. The inner
        // ear is edgeless.
        fill(painter, ellipse(QPointF(cx + side * 25, 60), 9, 13), skin.darker(105));
        fill(painter, ellipse(QPointF(cx + side * 25, 60), 4.5, 7), skin.darker(130), QColor(0, 0, 0, 0));
    }
    fill(painter, ellipse(QPointF(cx, 60), 21, 38), vertical_gradient(22, 98, {{0.0, skin.lighter(108)}, {1.0, skin.darker(108)}}));
    // Tufts of unruly hair.
    const QColor hair(230, 150, 60);
    // Each tuft is a triangle built about its own base point, then rotated by its angle. The
    // save/restore keeps one tuft's transform from carrying over to the next.
    for (const auto& [x, y, angle] : {std::tuple{cx - 10, 24.0, -30.0}, std::tuple{cx, 20.0, 0.0}, std::tuple{cx + 10, 24.0, 30.0}}) {
        painter.save();
        painter.translate(x, y);
        painter.rotate(angle);
        QPolygonF tuft;
        tuft << QPointF(-6, 6) << QPointF(0, -12) << QPointF(6, 6);
        painter.setPen(QPen(hair.darker(150), 1));
        painter.setBrush(hair);
        painter.drawPolygon(tuft);
        painter.restore();
    }
    // Wide, happy eyes looking different ways; a long nose; a huge grin.
    eye(painter, QPointF(cx - 9, 50), 7, 8, QColor(60, 120, 200));
    eye(painter, QPointF(cx + 9, 52), 7, 8, QColor(60, 120, 200));
    painter.setPen(QPen(skin.darker(140), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The nose is an arc from 200° spanning 160°, curving below its box.
    painter.drawArc(QRectF(cx - 4, 54, 10, 18), 200 * 16, 160 * 16);
    QPainterPath grin;
    // The grin is closed along a cubic that dips 18 px below its ends at 76, then drawn as a
    // filled dark mouth.
    grin.moveTo(cx - 14, 76);
    grin.cubicTo(cx - 8, 94, cx + 8, 94, cx + 14, 76);
    grin.closeSubpath();
    fill(painter, grin, QColor(120, 30, 40), QColor(80, 20, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 244));
    // Two front teeth, 6 × 5 each, either side of centre just under the top edge of the grin.
    painter.drawRect(QRectF(cx - 7, 77, 6, 5));
    painter.drawRect(QRectF(cx + 1, 77, 6, 5));
    finish(painter, image, 730004u);
    return image;
}

// ---------------------------------------------------------------------------
// The people of the database: a bust drawn from a few traits of the record
// and dice seeded from the name.

// Picks an index by weight.
int pick(Dice& dice, std::initializer_list<double> weights)
{
    // Chooses an index with chance in proportion to its weight: a dice draw is scaled by the
    // total, then each weight is subtracted until the remainder falls below one. With {3, 1}, a
    // roll of 2.5 gives 0, and 3.5 gives 1 (3.5 - 3 = 0.5 < 1). A zero weight is never chosen
    // while the roll stays non-negative.
    double total = 0;
    for (double w : weights)
        total += w;
    double roll = dice.next() * total;
    int index = 0;
    for (double w : weights) {
        if (roll < w)
            return index;
        roll -= w;
        ++index;
    }
    // Reached only when the roll isn't below any weight on the way through, in which case the last
    // index is returned.
    return index - 1;
}

// True with probability p, and always costs one dice draw.
bool chance(Dice& dice, double p) { return dice.next() < p; }

// Ordered from lightest (0) to darkest (7). skin_tone's weights and the index thresholds in
// hair_colour and eye_colour depend on this order.
const QColor skin_tones[] = {{250, 222, 198}, {240, 200, 166}, {228, 180, 142}, {206, 152, 110},
                             {178, 122, 84},  {144, 94, 62},   {112, 72, 48},   {84, 54, 38}};

int skin_tone(Dice& dice, Sitter::Heritage heritage)
{
    switch (heritage) {
    // Japanese heritage draws only from the four lightest tones, and Mexican heritage only from
    // tones 1 to 5. Every other sitter can get any of the eight.
    case Sitter::Heritage::japan: return pick(dice, {3, 4, 3, 1, 0, 0, 0, 0});
    case Sitter::Heritage::mexico: return pick(dice, {0, 1, 3, 4, 3, 2, 0, 0});
    case Sitter::Heritage::other: break;
    }
    return pick(dice, {3, 3, 3, 2, 2, 2, 2, 1.5});
}

QColor hair_colour(Dice& dice, int skin, Sitter::Heritage heritage, int age)
{
    // From age 46 the chance of grey rises 4 points a year: 25% at 46, 41% at 50, and certain from
    // 65 on. Younger sitters skip this draw entirely, so age changes which dice values every later
    // trait receives.
    if (age >= 46 && chance(dice, 0.25 + (age - 46) * 0.04))
        return chance(dice, 0.5) ? QColor(150, 150, 154) : QColor(212, 212, 214);
    // 7% of the remaining sitters get one of six vivid hues, each equally likely.
    if (chance(dice, 0.07)) {  // dyed
        const int hues[] = {215, 330, 140, 275, 0, 190};
        return hsv(hues[pick(dice, {1, 1, 1, 1, 1, 1})], 190, 210);
    }
    const QColor natural[] = {{28, 22, 20},   {58, 38, 26},    {98, 64, 38},  {128, 58, 30},
                              {214, 172, 96}, {236, 220, 176}, {176, 72, 34}};
    // Japanese heritage or tone 5 and up gives almost always the two darkest shades. Indices with
    // weight 0 are never chosen.
    if (heritage == Sitter::Heritage::japan || skin >= 5)
        return natural[pick(dice, {5, 2, 0.3, 0, 0, 0.2, 0})];
    // Mexican heritage or tone 3 and up gives mostly dark shades. The last shade is still
    // excluded.
    if (heritage == Sitter::Heritage::mexico || skin >= 3)
        return natural[pick(dice, {4, 3, 1, 0.3, 0.3, 0.2, 0})];
    // Everyone else can get any of the seven shades.
    return natural[pick(dice, {2, 3, 3, 1, 2.5, 1, 1})];
}

QColor eye_colour(Dice& dice, int skin)
{
    const QColor eyes[] = {{70, 44, 26}, {40, 28, 20}, {60, 110, 170}, {70, 120, 70}, {120, 100, 50}, {110, 130, 140}};
    // From tone 4 up, only indices 0, 1 and 4 of the table can come out.
    if (skin >= 4)
        return eyes[pick(dice, {3, 3, 0, 0, 0.5, 0})];
    return eyes[pick(dice, {3, 1, 2, 1.2, 1, 0.8})];
}

// A vivid colour of ring gear, and an accent that stands out against it.
QColor gear_colour(Dice& dice) { return hsv(int(dice.between(0, 360)), int(dice.between(170, 235)), int(dice.between(130, 215))); }

QColor accent_for(Dice& dice, QColor main)
{
    // Gold has weight 3 of 9; white, near-black and a contrasting hue have 2 each. The near-black
    // value (24, 24, 28) is compared against later to avoid near-black jackets and headbands.
    switch (pick(dice, {3, 2, 2, 2})) {
    case 0: return QColor(236, 196, 72);  // gold
    case 1: return QColor(240, 240, 236);
    case 2: return QColor(24, 24, 28);
    // The contrasting hue is the gear's hue plus 150 to 210 degrees.
    default: return hsv(main.hsvHue() + 150 + int(dice.between(0, 60)), 200, 220);
    }
}

struct Head {
    // The defaults are overwritten in sitter_portrait. cy is the head centre, rx and ry its
    // half-width and half-height.
    double cx = W / 2.0, cy = 54, rx = 20, ry = 25;
    int shape = 0;  // 0 oval, 1 square jaw, 2 round, 3 long chin
    double top() const { return cy - ry; }
    double chin() const { return cy + ry; }
};

QPainterPath head_path(const Head& h)
{
    // Shapes 0 and 2 are plain ellipses, with 2 made 6% wider.
    if (h.shape == 0 || h.shape == 2)
        return ellipse(QPointF(h.cx, h.cy), h.shape == 2 ? h.rx * 1.06 : h.rx, h.ry);
    const double jaw = h.shape == 1 ? 0.8 : 0.45;  // how wide the jaw stays at the chin
    QPainterPath p;
    p.moveTo(h.cx - h.rx, h.cy);
    // For shapes 1 and 3, the upper half is one cubic with controls 1.33ry above the centre. A
    // cubic's midpoint is (P0 + 3P1 + 3P2 + P3) / 8, so the crown peaks at 0.75 × 1.33 ≈ 1.0ry,
    // matching the ellipse.
    p.cubicTo(h.cx - h.rx, h.cy - h.ry * 1.33, h.cx + h.rx, h.cy - h.ry * 1.33, h.cx + h.rx, h.cy);
    // The lower half narrows to the chin through controls at rx·jaw: 0.8rx keeps a wide square
    // jaw, while 0.45rx draws a long pointed chin.
    p.cubicTo(h.cx + h.rx, h.cy + h.ry * 0.55, h.cx + h.rx * jaw, h.cy + h.ry, h.cx, h.cy + h.ry);
    p.cubicTo(h.cx - h.rx * jaw, h.cy + h.ry, h.cx - h.rx, h.cy + h.ry * 0.55, h.cx - h.rx, h.cy);
    p.closeSubpath();
    return p;
}

// The part of a hair cap above the hairline: the head grown by `thickness`,
// cut along a line from the temples (`side_y`) up to `line_y` at the middle.
QPainterPath hair_cap(const Head& h, double thickness, double line_y, double side_y, double part = 0)
{
    // Growing the head by `thickness` and raising it by 0.4 of that makes the cap stand
    // 1.4·thickness above the crown but only 0.6·thickness beyond the lower head.
    QPainterPath outer = ellipse(QPointF(h.cx, h.cy - thickness * 0.4), h.rx + thickness, h.ry + thickness);
    QPolygonF cut;
    // The cut starts 30 px beyond each side at side_y, sits 5 px lower at ±0.7rx than at the
    // middle, and peaks at line_y, shifted sideways by `part`. It closes along y -10, above the
    // image, so intersecting keeps what lies above the hairline. A larger side_y brings the hair
    // further down the temples.
    cut << QPointF(h.cx - h.rx - 30, side_y) << QPointF(h.cx - h.rx * 0.7, line_y + 5) << QPointF(h.cx + part, line_y)
        << QPointF(h.cx + h.rx * 0.7, line_y + 5) << QPointF(h.cx + h.rx + 30, side_y) << QPointF(h.cx + h.rx + 30, -10)
        << QPointF(h.cx - h.rx - 30, -10);
    QPainterPath region;
    region.addPolygon(cut);
    return outer.intersected(region);
}

// The upper body: neck to the bottom edge, with shoulders rounded by the deltoids.
QPainterPath torso(double neck_half, double neck_y, double half, double shoulder_y)
{
    QPainterPath p;
    // The path starts at the left of the neck. The side -1 pass draws the left shoulder down to
    // the bottom-left corner; the +1 pass lines across the bottom, then climbs the right side back
    // to the neck.
    p.moveTo(W / 2.0 - neck_half, neck_y);
    for (double side : {-1.0, 1.0}) {
        // The lambda mirrors offsets from the centre line, so both passes share the same numbers.
        const auto x = [&](double from_middle) { return W / 2.0 + side * from_middle; };
        if (side > 0) {
            p.lineTo(x(half), H + 2);
            // Deltoid: the side bows 3–4 px outward near the bottom, rounds over the shoulder 4 px
            // inside `half` at shoulder_y + 4, then slopes in to the neck.
            p.cubicTo(x(half + 3), H - 20, x(half + 4), shoulder_y + 16, x(half - 4), shoulder_y + 4);
            p.cubicTo(x(half - 14), shoulder_y - 6, x(neck_half + 10), neck_y + 6, x(neck_half), neck_y);
        } else {
            p.cubicTo(x(neck_half + 10), neck_y + 6, x(half - 14), shoulder_y - 6, x(half - 4), shoulder_y + 4);
            p.cubicTo(x(half + 4), shoulder_y + 16, x(half + 3), H - 20, x(half), H + 2);
        }
    }
    p.closeSubpath();
    return p;
}

struct Body {
    double neck_half, neck_y, half, shoulder_y;
    // The torso path is rebuilt on every call. Garment code calls this repeatedly to clip to the
    // same outline.
    QPainterPath shape() const { return torso(neck_half, neck_y, half, shoulder_y); }
};

void draw_ropes(QPainter& painter, Dice& dice)
{
    const QColor sets[][3] = {{{200, 40, 44}, {236, 236, 236}, {40, 70, 190}},
                              {{236, 236, 236}, {236, 236, 236}, {236, 236, 236}},
                              {{40, 40, 46}, {40, 40, 46}, {40, 40, 46}},
                              {{200, 40, 44}, {200, 40, 44}, {200, 40, 44}},
                              {{40, 70, 190}, {40, 70, 190}, {40, 70, 190}}};
    // The mixed red, white and blue set has weight 3 of 8, all white 2, and the three single
    // colours 1 each.
    const auto& ropes = sets[pick(dice, {3, 2, 1, 1, 1})];
    // The top rope lies at y 86–96 and the others follow 19 px apart, so the lowest is at 124–134.
    const double first = dice.between(86, 96);
    for (int i = 0; i < 3; ++i) {
        const double y = first + i * 19;
        // The middle control sits `sag` from y, while the right end moves by half that the other
        // way, so each rope tilts slightly as well as bending.
        const double sag = dice.between(-3, 3);
        QPainterPath rope;
        rope.moveTo(-2, y);
        rope.quadTo(W / 2.0, y + sag, W + 2, y - sag * 0.5);
        QColor c = ropes[i];
        c = c.darker(150);  // behind the sitter, out of the light
        painter.setBrush(Qt::NoBrush);
        // Each rope takes three strokes along one path: a wider translucent shadow 1.5 px lower,
        // the 4-px rope, then a 1-px highlight 1 px higher.
        painter.setPen(QPen(QColor(0, 0, 0, 120), 5.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(rope.translated(0, 1.5));
        painter.setPen(QPen(c, 4, Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(rope);
        painter.setPen(QPen(c.lighter(140), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(rope.translated(0, -1));
    }
}

void draw_lights(QPainter& painter, Dice& dice)
{
    // Six small warm glows scattered in the top 40 px, each with its own size and strength.
    for (int i = 0; i < 6; ++i)
        glow(painter, QPointF(dice.between(4, W - 4), dice.between(6, 40)), dice.between(3, 7),
             QColor(255, 250, 220, int(dice.between(60, 140))));
}

// Muscle lines on a bare chest and shoulders.
void muscles(QPainter& painter, const Body& b, QColor skin, bool male)
{
    const double cx = W / 2.0;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(skin.darker(135), 1.4, Qt::SolidLine, Qt::RoundCap));
    // For each side: the curve between shoulder and chest, the pectoral curve on men only, and the
    // collarbone from beside the neck out to the shoulder.
    for (double side : {-1.0, 1.0}) {
        // The line between shoulder and chest.
        QPainterPath delt;
        delt.moveTo(cx + side * (b.half - 10), b.shoulder_y + 2);
        delt.cubicTo(cx + side * (b.half - 20), b.shoulder_y + 14, cx + side * (b.half - 22), b.shoulder_y + 30,
                     cx + side * (b.half - 16), b.shoulder_y + 44);
        painter.drawPath(delt);
        if (male) {
            QPainterPath pec;
            pec.moveTo(cx + side * 2, b.shoulder_y + 14);
            pec.cubicTo(cx + side * 4, b.shoulder_y + 34, cx + side * 22, b.shoulder_y + 38, cx + side * (b.half - 20),
                        b.shoulder_y + 28);
            painter.drawPath(pec);
        }
        // The collarbone.
        painter.drawLine(QPointF(cx + side * (b.neck_half + 2), b.neck_y + 10), QPointF(cx + side * (b.half - 22), b.shoulder_y + 2));
    }
    // Light on the shoulders.
    for (double side : {-1.0, 1.0})
        glow(painter, QPointF(cx + side * (b.half - 10), b.shoulder_y + 10), 12, QColor(255, 255, 255, 40));
}

// Tattoo strokes on one shoulder.
void tattoo(QPainter& painter, const Body& b, Dice& dice)
{
    // The shoulder is chosen with one draw. The strokes sit 12 px inside the body's edge, starting
    // 16 px below shoulder_y.
    const double side = chance(dice, 0.5) ? -1 : 1;
    const double x = W / 2.0 + side * (b.half - 12), y = b.shoulder_y + 16;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 30, 40, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Three S-shaped strokes 9 px apart, mirrored by `side` so they face the same way on either
    // shoulder.
    for (int i = 0; i < 3; ++i) {
        QPainterPath stroke;
        stroke.moveTo(x - side * 2, y - 8 + i * 9);
        stroke.cubicTo(x + side * 6, y - 4 + i * 9, x - side * 4, y + i * 9, x + side * 4, y + 6 + i * 9);
        painter.drawPath(stroke);
    }
}

// Clothing that covers the whole upper body, cut around the neck.
void shirt(QPainter& painter, const Body& b, QColor colour)
{
    // A gradient over the whole torso, from 112% lightness at the neck to darker at the bottom,
    // with a 140-alpha outline.
    fill(painter, b.shape(), vertical_gradient(b.neck_y, H, {{0.0, colour.lighter(112)}, {1.0, colour.darker(125)}}),
         QColor(0, 0, 0, 140));
}

void neck(QPainter& painter, const Head& h, const Body& b, QColor skin)
{
    QPainterPath n;
    // The neck runs from 0.4ry below the head's centre to 8 px past neck_y. The head drawn later
    // hides its top and the garment hides its bottom.
    n.addRect(QRectF(W / 2.0 - b.neck_half, h.cy + h.ry * 0.4, b.neck_half * 2, b.neck_y - h.cy - h.ry * 0.4 + 8));
    // Darkest at the chin, a shadow under the jaw, lightening toward the chest.
    fill(painter, n, vertical_gradient(h.chin() - 4, b.neck_y + 8, {{0.0, skin.darker(135)}, {0.5, skin.darker(112)}, {1.0, skin.darker(105)}}),
         QColor(0, 0, 0, 70));
}

// A neckline of a garment: the skin of the neck and chest shows inside it.
void neckline(QPainter& painter, const Body& b, QColor skin, QColor trim, double depth, bool round)
{
    const double cx = W / 2.0;
    QPainterPath open;
    open.moveTo(cx - b.neck_half - 2, b.neck_y - 2);
    // `round` curves the opening down by about three quarters of `depth`; otherwise it is a V
    // whose point reaches exactly `depth` below neck_y. Both start 2 px outside the neck and 2 px
    // above neck_y.
    if (round)
        open.cubicTo(cx - b.neck_half, b.neck_y + depth, cx + b.neck_half, b.neck_y + depth, cx + b.neck_half + 2, b.neck_y - 2);
    else {
        open.lineTo(cx, b.neck_y + depth);
        open.lineTo(cx + b.neck_half + 2, b.neck_y - 2);
    }
    open.closeSubpath();
    // The opening is filled with slightly shaded skin, then stroked with the trim along the same
    // closed path, including the top edge.
    fill(painter, open, skin.darker(108), QColor(0, 0, 0, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(trim, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(open);
}

// Straps from the shoulders down to a garment below the chest.
void strap(QPainter& painter, QPointF from, QPointF to, double width, QColor colour, QColor trim)
{
    QPainterPath s;
    s.moveTo(from);
    s.lineTo(to);
    painter.setBrush(Qt::NoBrush);
    // Three strokes along one line: a dark edge 2 px wider, the strap colour, and a 1-px trim
    // shifted 30% of the width to the right.
    painter.setPen(QPen(QColor(0, 0, 0, 150), width + 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(s);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(s);
    painter.setPen(QPen(trim, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(s.translated(width * 0.3, 0));
}

// A garment below a line across the chest: a singlet's top or a crop top.
void band(QPainter& painter, const Body& b, double top, double bottom, double dip, QColor colour, QColor trim)
{
    QPainterPath cut;
    const double cx = W / 2.0;
    cut.moveTo(-5, top);
    // The top edge dips `dip` px at the centre. The region extends 5 px past each side of the
    // image and down to `bottom`.
    cut.cubicTo(cx - 20, top - 2, cx - 10, top + dip, cx, top + dip);
    cut.cubicTo(cx + 10, top + dip, cx + 20, top - 2, W + 5, top);
    cut.lineTo(W + 5, bottom);
    cut.lineTo(-5, bottom);
    cut.closeSubpath();
    // The arms stay outside the garment.
    QPainterPath chest;
    // The chest strip stops 16 px inside `half` on each side, and the torso intersection makes the
    // garment follow the body's outline.
    chest.addRect(QRectF(cx - b.half + 16, 0, (b.half - 16) * 2, H + 4));
    const QPainterPath garment = cut.intersected(chest).intersected(b.shape());
    fill(painter, garment, vertical_gradient(top, bottom, {{0.0, colour.lighter(115)}, {1.0, colour.darker(120)}}),
         QColor(0, 0, 0, 150));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(trim, 1.6));
    QPainterPath edge;
    // The trim repeats only the middle of the top curve, between the chest's limits, drawn 1.5 px
    // lower.
    edge.moveTo(cx - b.half + 17, top);
    edge.cubicTo(cx - 20, top - 2, cx - 10, top + dip, cx, top + dip);
    edge.cubicTo(cx + 10, top + dip, cx + 20, top - 2, cx + b.half - 17, top);
    painter.drawPath(edge.translated(0, 1.5));
}

// An open jacket or vest: two panels from the shoulders, the chest showing between.
void open_jacket(QPainter& painter, const Body& b, QColor colour, QColor trim, bool sleeves, bool sparkle, Dice& dice)
{
    const double cx = W / 2.0;
    for (double side : {-1.0, 1.0}) {
        QPainterPath panel;
        // The inner edge curves from beside the neck to 16 px from the centre line at the bottom.
        // The outer edge is at half + 8 with sleeves, cut back by the torso intersection so the
        // arms are covered. Without sleeves it is at half - 15, leaving the arms bare.
        const double inner_top = b.neck_half + 2, inner_bottom = 16;
        const double outer = sleeves ? b.half + 8 : b.half - 15;
        panel.moveTo(cx + side * inner_top, b.neck_y - 2);
        panel.cubicTo(cx + side * (inner_top + 8), b.neck_y + 20, cx + side * (inner_bottom + 4), b.neck_y + 36,
                      cx + side * inner_bottom, H + 2);
        panel.lineTo(cx + side * outer, H + 2);
        panel.lineTo(cx + side * outer, b.shoulder_y - 10);
        panel.lineTo(cx + side * (inner_top + 6), b.neck_y - 6);
        panel.closeSubpath();
        const QPainterPath cloth = panel.intersected(b.shape());
        fill(painter, cloth, vertical_gradient(b.neck_y, H, {{0.0, colour.lighter(118)}, {1.0, colour.darker(130)}}),
             QColor(0, 0, 0, 150));
        // The trim along the opening, and an upturned collar.
        QPainterPath edge;
        // The trim follows the same curve as the panel's inner edge.
        edge.moveTo(cx + side * inner_top, b.neck_y - 2);
        edge.cubicTo(cx + side * (inner_top + 8), b.neck_y + 20, cx + side * (inner_bottom + 4), b.neck_y + 36,
                     cx + side * inner_bottom, H + 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(trim, 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(edge);
        QPolygonF collar;
        // The collar is a triangle rising 12 px above neck_y beside the neck, filled with the
        // trim.
        collar << QPointF(cx + side * (b.neck_half + 1), b.neck_y + 4) << QPointF(cx + side * (b.neck_half + 3), b.neck_y - 12)
               << QPointF(cx + side * (b.neck_half + 14), b.neck_y + 2);
        painter.setPen(QPen(QColor(0, 0, 0, 150), 1));
        painter.setBrush(trim);
        painter.drawPolygon(collar);
        if (sparkle) {
            painter.setPen(Qt::NoPen);
            for (int i = 0; i < 10; ++i) {
                // Ten tries per side. A point is drawn only if it lands inside the cloth, and only
                // then is its alpha drawn, so how many draws this consumes depends on the geometry
                // and shifts every later value.
                const QPointF at(cx + side * dice.between(inner_bottom + 8, outer - 4), dice.between(b.shoulder_y, H - 4));
                if (cloth.contains(at)) {
                    painter.setBrush(QColor(255, 255, 240, int(dice.between(120, 230))));
                    painter.drawEllipse(at, 1.1, 1.1);
                }
            }
        }
    }
}

// A suit jacket over a shirt and tie (or an open collar).
void suit(QPainter& painter, const Body& b, QColor cloth, QColor shirt_colour, QColor tie, bool with_tie)
{
    const double cx = W / 2.0;
    fill(painter, b.shape(), vertical_gradient(b.neck_y, H, {{0.0, cloth.lighter(115)}, {1.0, cloth.darker(125)}}),
         QColor(0, 0, 0, 150));
    QPolygonF front;
    front << QPointF(cx - b.neck_half - 2, b.neck_y - 3) << QPointF(cx + b.neck_half + 2, b.neck_y - 3) << QPointF(cx + 10, H + 2)
          << QPointF(cx - 10, H + 2);
    QPainterPath shirt_front;
    shirt_front.addPolygon(front);
    QPolygonF v;
    // The shirt shows through a V 44 px deep below the neck line, over the suit's fill.
    v << QPointF(cx - b.neck_half - 4, b.neck_y - 4) << QPointF(cx + b.neck_half + 4, b.neck_y - 4) << QPointF(cx, b.neck_y + 44);
    QPainterPath opening;
    opening.addPolygon(v);
    fill(painter, opening, shirt_colour, QColor(0, 0, 0, 100));
    if (with_tie) {
        QPolygonF knot;
        // The knot sits over the top 6 px. The blade below widens to ±5 and ends in a point 42 px
        // down.
        knot << QPointF(cx - 4, b.neck_y) << QPointF(cx + 4, b.neck_y) << QPointF(cx + 2.5, b.neck_y + 6) << QPointF(cx - 2.5, b.neck_y + 6);
        QPolygonF blade;
        blade << QPointF(cx - 2.5, b.neck_y + 6) << QPointF(cx + 2.5, b.neck_y + 6) << QPointF(cx + 5, b.neck_y + 36)
              << QPointF(cx, b.neck_y + 42) << QPointF(cx - 5, b.neck_y + 36);
        painter.setPen(QPen(tie.darker(160), 0.8));
        painter.setBrush(tie);
        // The blade is drawn before the knot so the knot covers its top.
        painter.drawPolygon(blade);
        painter.drawPolygon(knot);
    }
    // Shirt collar points and the lapels.
    painter.setPen(QPen(shirt_colour.darker(140), 0.8));
    painter.setBrush(shirt_colour);
    // The collar points start beside the neck and meet 2 px from the centre line.
    for (double side : {-1.0, 1.0}) {
        QPolygonF point;
        point << QPointF(cx + side * (b.neck_half + 2), b.neck_y - 4) << QPointF(cx + side * 2, b.neck_y + 2)
              << QPointF(cx + side * (b.neck_half - 1), b.neck_y + 9);
        painter.drawPolygon(point);
    }
    painter.setBrush(cloth.darker(115));
    painter.setPen(QPen(QColor(0, 0, 0, 140), 1));
    // The lapels go on last, over the shirt, the tie's edges and the collar points. Each runs from
    // beside the neck to a point 46 px down near the centre.
    for (double side : {-1.0, 1.0}) {
        QPolygonF lapel;
        lapel << QPointF(cx + side * (b.neck_half + 4), b.neck_y - 4) << QPointF(cx + side * 2, b.neck_y + 46)
              << QPointF(cx + side * 12, b.neck_y + 22) << QPointF(cx + side * (b.neck_half + 16), b.neck_y + 10);
        painter.drawPolygon(lapel);
    }
}

// A headset band over the head and a microphone by the mouth.
void headset(QPainter& painter, const Head& h)
{
    painter.setPen(QPen(QColor(30, 30, 36), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The band is an arc from 5° spanning 170° over a box 4 px wider than the head, with its top 4
    // px above the head.
    painter.drawArc(QRectF(h.cx - h.rx - 4, h.top() - 4, (h.rx + 4) * 2, h.ry * 2), 5 * 16, 170 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 36));
    painter.drawRoundedRect(QRectF(h.cx + h.rx - 2, h.cy - 6, 8, 14), 3, 3);
    painter.setPen(QPen(QColor(30, 30, 36), 1.8, Qt::SolidLine, Qt::RoundCap));
    // The boom runs from the earpiece at the right side of the head to the microphone 7 px right
    // of centre, 0.62ry below the head's centre.
    painter.drawLine(QPointF(h.cx + h.rx + 1, h.cy + 6), QPointF(h.cx + 7, h.cy + h.ry * 0.62));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 70));
    painter.drawEllipse(QPointF(h.cx + 7, h.cy + h.ry * 0.62), 2.5, 2.5);
}

void glasses(QPainter& painter, const Head& h, double eye_y, double eye_dx, bool dark)
{
    painter.setPen(QPen(QColor(20, 20, 24), 1.6));
    // Dark lenses are almost opaque; clear ones are a faint blue tint.
    painter.setBrush(dark ? QBrush(QColor(16, 16, 22, 235)) : QBrush(QColor(200, 220, 255, 50)));
    for (double side : {-1.0, 1.0})
        painter.drawRoundedRect(QRectF(h.cx + side * eye_dx - 7, eye_y - 4.5, 14, 9), 3, 3);
    // The bridge joins the inner edges of the two 14-px lenses, 1 px above the eye line.
    painter.drawLine(QPointF(h.cx - eye_dx + 7, eye_y - 1), QPointF(h.cx + eye_dx - 7, eye_y - 1));
    if (dark) {
        painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
        for (double side : {-1.0, 1.0})
            painter.drawLine(QPointF(h.cx + side * eye_dx - 4, eye_y - 2), QPointF(h.cx + side * eye_dx - 1, eye_y - 3));
    }
}

// A wrestling mask over the whole head, eyes and mouth open.
void mask(QPainter& painter, const Head& h, QColor colour, QColor trim, Dice& dice, double eye_y, double eye_dx)
{
    QPainterPath head = head_path(h);
    // The mask is the head united with an ellipse 1.5 px larger and 1 px higher, so its edge
    // covers the head's own outline and rounds off square jaws.
    const QPainterPath covered = ellipse(QPointF(h.cx, h.cy - 1), h.rx + 1.5, h.ry + 1.5).united(head);
    fill(painter, covered, vertical_gradient(h.top(), h.chin(), {{0.0, colour.lighter(120)}, {1.0, colour.darker(120)}}),
         QColor(0, 0, 0, 170));
    painter.save();
    painter.setClipPath(covered);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trim);
    // Three designs with equal odds, all in the trim colour and clipped to the mask.
    switch (pick(dice, {1, 1, 1})) {
    case 0: {  // a stripe over the crown
        painter.drawRect(QRectF(h.cx - 3, h.top() - 2, 6, h.ry * 0.9));
        break;
    }
    case 1: {  // flames up from the eyes
        for (double side : {-1.0, 1.0}) {
            QPainterPath flame;
            flame.moveTo(h.cx + side * (eye_dx - 6), eye_y - 4);
            flame.cubicTo(h.cx + side * (eye_dx + 2), eye_y - 14, h.cx + side * 4, eye_y - 16, h.cx + side * 6, h.top() - 2);
            flame.cubicTo(h.cx + side * 12, eye_y - 14, h.cx + side * (eye_dx + 10), eye_y - 10, h.cx + side * (eye_dx + 8), eye_y - 2);
            flame.closeSubpath();
            painter.drawPath(flame);
        }
        break;
    }
    default: {  // a star on the forehead
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternating between radius 8 and 3.5, 36° apart and starting straight up.
            // The star is centred 13 px above the eye line.
            const double r = i % 2 == 0 ? 8 : 3.5, a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            star << QPointF(h.cx + r * std::cos(a), eye_y - 13 + r * std::sin(a));
        }
        painter.drawPolygon(star);
    }
    }
    // The trim around the eyes and the mouth.
    for (double side : {-1.0, 1.0}) {
        QPainterPath patch;
        // Each eye patch is a closed shape from beside the nose round the eye and back, mirrored
        // by `side`, stroked in dark.
        patch.moveTo(h.cx + side * 2, eye_y - 2);
        patch.cubicTo(h.cx + side * 4, eye_y - 10, h.cx + side * (eye_dx + 12), eye_y - 10, h.cx + side * (eye_dx + 11), eye_y - 1);
        patch.cubicTo(h.cx + side * (eye_dx + 8), eye_y + 7, h.cx + side * 4, eye_y + 6, h.cx + side * 2, eye_y - 2);
        fill(painter, patch, trim, QColor(0, 0, 0, 150));
    }
    // The restore lifts the mask's clip before the face's eyes and mouth are drawn over it.
    painter.restore();
}

struct Features {
    QColor skin, hair, eyes;
    // eye_y is the absolute height of both eyes, and eye_dx each eye's distance from the head's
    // centre line.
    double eye_y, eye_dx;
    bool heel, male;
};

void face(QPainter& painter, const Head& h, const Features& f, Dice& dice, bool masked)
{
    const double cx = h.cx;
    // Heels always get a 0.35 lid. Others get 0.18 with 30% odds, and only non-heels spend a draw
    // here.
    const double lid = f.heel ? 0.35 : (chance(dice, 0.3) ? 0.18 : 0.0);
    for (double side : {-1.0, 1.0})
        eye(painter, QPointF(cx + side * f.eye_dx, f.eye_y), 4.6, 3.0, f.eyes, lid, f.skin);
    if (!f.male) {  // lashes
        painter.setPen(QPen(QColor(20, 16, 16), 1.3, Qt::SolidLine, Qt::RoundCap));
        for (double side : {-1.0, 1.0})
            painter.drawLine(QPointF(cx + side * (f.eye_dx + 4), f.eye_y - 1.5), QPointF(cx + side * (f.eye_dx + 7), f.eye_y - 3.5));
    }
    // Brows: a scowl slopes down to the nose.
    const double thick = f.male ? dice.between(2.2, 3.4) : dice.between(1.4, 2.0);
    // The brow values are drawn before the masked check, so a mask doesn't change the dice
    // sequence. A positive `inner` lowers the brow's inner end (y grows down): heels get 3.5 px, a
    // scowl, and others -1.5 to 1.
    const double inner = f.heel ? 3.5 : dice.between(-1.5, 1.0);
    if (!masked) {
        // Hair brighter than value 120 is darkened more (150 against 110), so light hair still
        // gives visible brows.
        painter.setPen(QPen(f.hair.darker(f.hair.value() > 120 ? 150 : 110), thick, Qt::SolidLine, Qt::RoundCap));
        for (double side : {-1.0, 1.0})
            painter.drawLine(QPointF(cx + side * (f.eye_dx + 6), f.eye_y - 7), QPointF(cx + side * (f.eye_dx - 5), f.eye_y - 7 + inner));
    }
    // Nose.
    const QColor shade = f.skin.darker(140);
    painter.setPen(QPen(shade, 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The nose's tip lies 9–12 px below the eye line, and the mouth 6–8 px below that.
    const double nose = f.eye_y + dice.between(9, 12);
    QPainterPath n;
    n.moveTo(cx - 1, f.eye_y + 2);
    n.cubicTo(cx - 2, nose - 3, cx - 5, nose, cx - 2, nose + 1);
    n.lineTo(cx + 3, nose + 0.5);
    painter.drawPath(n);
    // Mouth.
    const double mouth = nose + dice.between(6, 8);
    // Men's lips are shaded skin; women's take a hue drawn from 330 to 380 at fixed saturation.
    const QColor lips = f.male ? f.skin.darker(160) : hsv(int(dice.between(330, 380)), 170, int(dice.between(130, 200)));
    const int kind = f.heel ? pick(dice, {2, 2, 1}) : pick(dice, {3, 1, 1, 2});
    painter.setPen(QPen(lips, f.male ? 1.6 : 2.4, Qt::SolidLine, Qt::RoundCap));
    if (kind == 0 && !f.heel) {  // a smile
        painter.drawArc(QRectF(cx - 8, mouth - 5, 16, 8), 200 * 16, 140 * 16);
    } else if (kind == 1) {  // a smirk
        QPainterPath s;
        s.moveTo(cx - 6, mouth + 0.5);
        s.quadTo(cx + 2, mouth + 1.5, cx + 7, mouth - 2.5);
        painter.drawPath(s);
    } else if (kind == 2 && f.heel) {  // a snarl, teeth bared
        QPainterPath open;
        open.moveTo(cx - 8, mouth);
        open.quadTo(cx, mouth - 3, cx + 8, mouth);
        open.quadTo(cx, mouth + 6, cx - 8, mouth);
        fill(painter, open, QColor(244, 240, 230), QColor(90, 30, 30));
        painter.setPen(QPen(QColor(120, 110, 100), 0.7));
        painter.drawLine(QPointF(cx - 7, mouth + 0.8), QPointF(cx + 7, mouth + 0.8));
    } else if (kind == 3) {  // a grin
        QPainterPath open;
        open.moveTo(cx - 8, mouth - 1);
        open.quadTo(cx, mouth + 1, cx + 8, mouth - 1);
        open.quadTo(cx, mouth + 8, cx - 8, mouth - 1);
        fill(painter, open, QColor(250, 248, 240), lips);
    } else {  // set hard
        // Both a heel's 0 and a non-heel's 2 end up here. For heels the line sits 1 px lower with
        // both corners pulled down.
        painter.drawLine(QPointF(cx - 7, mouth + (f.heel ? 1 : 0)), QPointF(cx + 7, mouth + (f.heel ? 1 : 0)));
        if (f.heel) {
            painter.drawLine(QPointF(cx - 7, mouth + 1), QPointF(cx - 9, mouth + 3));
            painter.drawLine(QPointF(cx + 7, mouth + 1), QPointF(cx + 9, mouth + 3));
        }
    }
}

void facial_hair(QPainter& painter, const Head& h, const Features& f, int kind)
{
    // kind 0 is clean-shaven, 1 stubble, 2 a goatee, 3 a full beard, and anything above 3 a
    // horseshoe moustache.
    if (kind == 0)
        return;
    const double cx = h.cx;
    // The mouth height is fixed at eye_y + 17 rather than read from face, which places it 15–20 px
    // below the eyes. The gaps cut below are approximate.
    const double mouth = f.eye_y + 17;
    QColor hair = f.hair;
    painter.save();
    // The clip is the head plus an ellipse under the chin, so the goatee can reach 3 px past the
    // chin.
    painter.setClipPath(head_path(h).united(ellipse(QPointF(cx, h.chin()), h.rx * 0.7, 6)));
    if (kind == 1) {  // stubble
        hair.setAlpha(90);
        QPainterPath lower;
        lower.addRect(QRectF(cx - h.rx - 2, mouth - 8, h.rx * 2 + 4, h.ry + 10));
        // The stubble covers the head from 8 px above the mouth line down, at alpha 90.
        fill(painter, lower.intersected(head_path(h)), hair, QColor(0, 0, 0, 0));
    } else if (kind == 2) {  // goatee
        QPainterPath g;
        g.moveTo(cx - 8, mouth - 4);
        g.quadTo(cx, mouth - 7, cx + 8, mouth - 4);
        g.lineTo(cx + 9, mouth + 1);
        g.lineTo(cx + 5, h.chin() + 3);
        g.lineTo(cx - 5, h.chin() + 3);
        g.lineTo(cx - 9, mouth + 1);
        g.closeSubpath();
        // A flat ellipse is cut out around the mouth so the lips show through the goatee.
        QPainterPath gap = ellipse(QPointF(cx, mouth + 0.5), 6.5, 2.2);
        fill(painter, g.subtracted(gap), hair, hair.darker(140));
    } else if (kind == 3) {  // full beard
        // The beard and the moustache turn clipping off to reach beyond the head. The restore at
        // the end brings the earlier clip state back.
        painter.setClipping(false);
        QPainterPath b;
        // The beard runs from the cheeks beside the eyes down to 10 px below the chin, then back
        // up along the upper lip.
        b.moveTo(cx - h.rx, f.eye_y + 2);
        b.cubicTo(cx - h.rx, h.chin() + 4, cx - 10, h.chin() + 10, cx, h.chin() + 10);
        b.cubicTo(cx + 10, h.chin() + 10, cx + h.rx, h.chin() + 4, cx + h.rx, f.eye_y + 2);
        b.lineTo(cx + h.rx - 4, f.eye_y + 4);
        b.cubicTo(cx + h.rx - 6, mouth - 6, cx + 6, mouth - 9, cx, mouth - 7);
        b.cubicTo(cx - 6, mouth - 9, cx - h.rx + 6, mouth - 6, cx - h.rx + 4, f.eye_y + 4);
        b.closeSubpath();
        QPainterPath gap = ellipse(QPointF(cx, mouth + 0.5), 6.5, 2.2);
        fill(painter, b.subtracted(gap), vertical_gradient(f.eye_y, h.chin() + 10, {{0.0, hair.lighter(110)}, {1.0, hair.darker(115)}}),
             hair.darker(150));
    } else {  // a horseshoe moustache
        painter.setClipping(false);
        painter.setPen(QPen(hair, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        QPainterPath m;
        // A single stroke from 9 px below the mouth, up and over the lip, and down the other side.
        m.moveTo(cx - 8, mouth + 9);
        m.lineTo(cx - 8, mouth - 2);
        m.quadTo(cx, mouth - 6, cx + 8, mouth - 2);
        m.lineTo(cx + 8, mouth + 9);
        painter.drawPath(m);
    }
    painter.restore();
}

void face_paint(QPainter& painter, const Head& h, const Features& f, Dice& dice)
{
    painter.save();
    // Clipped to the head so the paint never spills onto the ears or backdrop.
    painter.setClipPath(head_path(h));
    painter.setPen(Qt::NoPen);
    // Bars under the eyes have weight 2; the half-face colour and dark eye rings have weight 1
    // each.
    switch (pick(dice, {2, 1, 1})) {
    case 0:  // bars under the eyes
        painter.setBrush(QColor(16, 16, 18, 220));
        for (double side : {-1.0, 1.0})
            for (int i = 0; i < 2; ++i)
                painter.drawRect(QRectF(h.cx + side * f.eye_dx - 5, f.eye_y + 5 + i * 4, 10, 2));
        break;
    case 1: {  // half the face in a colour
        QColor c = hsv(int(dice.between(0, 360)), 200, 170);
        c.setAlpha(200);
        painter.setBrush(c);
        // The colour covers the right half of the head, from the centre line outward.
        painter.drawRect(QRectF(h.cx, h.top() - 2, h.rx + 4, h.ry * 2 + 4));
        break;
    }
    default:  // dark round the eyes
        painter.setBrush(QColor(14, 12, 16, 230));
        for (double side : {-1.0, 1.0})
            painter.drawEllipse(QPointF(h.cx + side * f.eye_dx, f.eye_y), 8, 6.5);
    }
    painter.restore();
}

// front_hair draws every style. back_hair adds a part behind the head only for long_hair, braids,
// side_shave, curly and ponytail.
enum class Hair { bald, buzz, crew, spiky, mohawk, slick, shaggy, long_hair, bun, ponytail, bob, pixie, curly, side_shave, braids };

// Wrestlers wear their hair wilder than the people behind the curtain.
Hair hair_style(Dice& dice, bool male, int age, bool wrestler)
{
    // Non-wrestlers get a tenth of the weight on spiky, mohawk, long hair and bun for men, and on
    // the side shave for women. A male non-wrestler under 40 has weights totalling 8.77, of which
    // spiky is 0.1, about 1.1%.
    const double wild = wrestler ? 1 : 0.1;
    if (male) {
        // From age 40, bald's weight rises from 1.2 to 3.
        const double bald = age >= 40 ? 3 : 1.2;
        const Hair styles[] = {Hair::bald, Hair::buzz, Hair::crew, Hair::spiky, Hair::mohawk, Hair::slick, Hair::shaggy, Hair::long_hair, Hair::bun};
        return styles[pick(dice, {bald, 2, 2.5, wild, 0.6 * wild, 1.5, 1.2, 1.5 * wild, 0.6 * wild})];
    }
    const Hair styles[] = {Hair::long_hair, Hair::ponytail, Hair::bob, Hair::pixie, Hair::curly, Hair::side_shave, Hair::braids};
    // Women's styles are drawn from their own table; bald and the other short men's styles never
    // appear.
    return styles[pick(dice, {4, 2, 1.5, 1, 1.2, 0.7 * wild, 0.8})];
}

// Hair that falls behind the head and shoulders, drawn before the body.
void back_hair(QPainter& painter, const Head& h, Hair style, QColor hair, Dice& dice)
{
    const double cx = h.cx;
    // One gradient from the top of the head to the bottom edge, darkening as the hair falls.
    const QBrush brush = vertical_gradient(h.top(), H, {{0.0, hair}, {1.0, hair.darker(140)}});
    if (style == Hair::long_hair || style == Hair::braids || style == Hair::side_shave) {
        // The hair ends at y 112–140. Only this branch draws from the dice, so which style was
        // chosen changes the later sequence.
        const double reach = dice.between(112, 140);
        QPainterPath p;
        p.moveTo(cx - h.rx - 3, h.cy - 6);
        p.cubicTo(cx - h.rx - 10, h.cy + 30, cx - h.rx - 12, reach - 20, cx - h.rx - 6, reach);
        p.lineTo(cx + h.rx + 6, reach);
        p.cubicTo(cx + h.rx + 12, reach - 20, cx + h.rx + 10, h.cy + 30, cx + h.rx + 3, h.cy - 6);
        p.closeSubpath();
        fill(painter, p, brush, hair.darker(170));
    } else if (style == Hair::curly) {
        QPainterPath p;
        for (int i = 0; i < 18; ++i) {  // curls round the head, down past the ears
            // Curl angles run from -0.5 to π + 0.5 in 17 steps. The minus sign on the sine makes
            // positive angles point up, so the curls arch over the crown and reach 0.5 rad below
            // level on each side.
            const double a = -0.5 + i * (std::numbers::pi + 1.0) / 17;
            p.addEllipse(QPointF(cx + std::cos(a) * (h.rx + 11), h.cy + 6 - std::sin(a) * (h.ry + 10)), 11, 11);
        }
        p.addEllipse(QPointF(cx, h.cy + 4), h.rx + 14, h.ry + 10);
        // A large ellipse fills the middle, and simplified() merges all the overlapping circles
        // into one outline before filling.
        fill(painter, p.simplified(), brush, hair.darker(170));
    } else if (style == Hair::ponytail) {
        QPainterPath p;
        // The ponytail falls from behind the right side of the head to about 62 px below the
        // head's centre.
        p.moveTo(cx + h.rx - 6, h.cy - 10);
        p.cubicTo(cx + h.rx + 18, h.cy - 6, cx + h.rx + 14, h.cy + 40, cx + h.rx + 4, h.cy + 62);
        p.cubicTo(cx + h.rx + 2, h.cy + 40, cx + h.rx, h.cy + 10, cx + h.rx - 10, h.cy);
        p.closeSubpath();
        fill(painter, p, brush, hair.darker(170));
    }
}

// Hair over the head, drawn after the face.
void front_hair(QPainter& painter, const Head& h, Hair style, QColor hair, Dice& dice)
{
    const double cx = h.cx;
    const QBrush brush = vertical_gradient(h.top() - 8, h.cy, {{0.0, hair.lighter(125)}, {1.0, hair}});
    const QColor edge = hair.darker(170);
    // The hairline is drawn for every style, bald included, so front_hair always spends one draw
    // here. It lies 28–40% of ry below the top of the head.
    const double line = h.top() + h.ry * dice.between(0.28, 0.4);
    switch (style) {
    case Hair::bald:
        // Bald heads get only a highlight near the crown.
        glow(painter, QPointF(cx - 6, h.top() + 7), 9, QColor(255, 255, 255, 70));
        break;
    case Hair::buzz: {
        QColor thin = hair;
        thin.setAlpha(150);
        // A buzz cut is a thin cap, barely grown, drawn translucent and without an edge.
        fill(painter, hair_cap(h, 0.5, line, h.cy - 4), thin, QColor(0, 0, 0, 0));
        break;
    }
    case Hair::crew:
    case Hair::long_hair:
    case Hair::bun:
    case Hair::braids:
        // Crew cuts end at the temples 2 px above the head's centre; the others reach 10 px below
        // it. Every one of these styles draws a parting from -6 to 6.
        fill(painter, hair_cap(h, 3.5, line, h.cy - (style == Hair::crew ? 2 : -10), dice.between(-6, 6)), brush, edge);
        if (style == Hair::bun)
            fill(painter, ellipse(QPointF(cx, h.top() - 6), 8, 6), brush, edge);
        if (style == Hair::braids) {
            for (double side : {-1.0, 1.0})
                for (int i = 0; i < 6; ++i)
                    fill(painter, ellipse(QPointF(cx + side * (h.rx + 3), h.cy + 8 + i * 8), 4.5, 5), hair, edge);
        }
        if (style == Hair::long_hair) {  // locks in front of the ears
            for (double side : {-1.0, 1.0}) {
                QPainterPath lock;
                lock.moveTo(cx + side * (h.rx - 6), line + 2);
                // A lock falls in front of each ear from the hairline to 10 px below the chin.
                lock.cubicTo(cx + side * (h.rx + 2), h.cy, cx + side * (h.rx + 2), h.cy + 20, cx + side * (h.rx + 8), h.chin() + 10);
                lock.lineTo(cx + side * (h.rx + 8), h.cy - 10);
                lock.closeSubpath();
                fill(painter, lock, brush, edge);
            }
        }
        break;
    case Hair::spiky: {
        QPainterPath spikes = hair_cap(h, 3, line, h.cy - 4);
        for (int i = 0; i < 7; ++i) {
            // Seven spikes spread evenly from 2 px inside one side of the head to 2 px inside the
            // other, each rising 8–13 px above the top.
            const double x = cx - h.rx + 2 + i * (h.rx * 2 - 4) / 6.0;
            QPolygonF s;
            s << QPointF(x - 6, h.top() + 6) << QPointF(x + dice.between(-3, 3), h.top() - dice.between(8, 13)) << QPointF(x + 6, h.top() + 6);
            QPainterPath sp;
            sp.addPolygon(s);
            spikes = spikes.united(sp);
        }
        fill(painter, spikes, brush, edge);
        break;
    }
    case Hair::mohawk: {
        QColor thin = hair;
        thin.setAlpha(70);
        // The mohawk's sides are a faint cap at alpha 70, under a crest rising 18 px above the
        // head.
        fill(painter, hair_cap(h, 0.5, line, h.cy - 4), thin, QColor(0, 0, 0, 0));
        QPainterPath crest;
        crest.moveTo(cx - 5, line + 2);
        crest.cubicTo(cx - 9, h.top() - 10, cx - 2, h.top() - 16, cx + 2, h.top() - 18);
        crest.cubicTo(cx + 8, h.top() - 10, cx + 7, h.top(), cx + 5, line + 2);
        crest.closeSubpath();
        fill(painter, crest, brush, edge);
        break;
    }
    case Hair::slick: {
        // The slicked cap reaches 2 px above the hairline, with a flat ellipse on top for the
        // swept-back mass and a light arc for shine.
        QPainterPath cap = hair_cap(h, 4, line - 2, h.cy - 2);
        cap = cap.united(ellipse(QPointF(cx - 4, h.top() + 2), h.rx * 0.8, 7));
        fill(painter, cap, brush, edge);
        painter.setPen(QPen(hair.lighter(160), 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(cx - h.rx + 4, h.top() - 2, h.rx * 1.6, 16), 40 * 16, 100 * 16);
        break;
    }
    case Hair::shaggy:
    case Hair::bob:
    case Hair::pixie:
    case Hair::curly:
    case Hair::side_shave:
    case Hair::ponytail: {
        // The lowest point at the temples: the chin - 4 for a bob, the head's centre - 2 for a
        // pixie, centre - 6 for a ponytail, and centre + 6 for shaggy, curly and side shave.
        const double low = style == Hair::bob ? h.chin() - 4 : style == Hair::pixie ? h.cy - 2 : style == Hair::ponytail ? h.cy - 6 : h.cy + 6;
        QPainterPath cap = hair_cap(h, style == Hair::curly ? 7 : 4, line, low);
        if (style != Hair::ponytail) {
            // A fringe cut in points over the forehead.
            QPainterPath fringe;
            fringe.moveTo(cx - h.rx, line - 6);
            const double sweep = dice.between(-4, 4);
            // Seven points rx/3 apart across the forehead, alternately 8 and 2 px below the
            // hairline with -1 to 2 px of jitter. All are shifted sideways by one `sweep` draw.
            for (int i = 0; i <= 6; ++i) {
                const double x = cx - h.rx + i * h.rx / 3.0;
                fringe.lineTo(x + sweep, line + (i % 2 == 0 ? 8 : 2) + dice.between(-1, 2));
            }
            fringe.lineTo(cx + h.rx, line - 6);
            fringe.closeSubpath();
            cap = cap.united(fringe);
        }
        if (style == Hair::bob || style == Hair::shaggy || style == Hair::curly) {
            for (double side : {-1.0, 1.0}) {
                QPainterPath curtain;
                // A curtain on each side runs from the hairline down to `low`, 6 px further for
                // shaggy. It is 11 px wide, or 16 for curly, which also starts 5 px further out on
                // the left.
                curtain.addRect(QRectF(side < 0 ? cx - h.rx - (style == Hair::curly ? 10 : 5) : cx + h.rx - 6, line, 11 + (style == Hair::curly ? 5 : 0),
                                       low - line + (style == Hair::shaggy ? 6 : 0)));
                cap = cap.united(curtain);
            }
        }
        if (style == Hair::side_shave) {  // one side cut short
            QPainterPath keep;
            // Only the part from 4 px left of centre rightward is kept, so the left side of the
            // head shows.
            keep.addRect(QRectF(cx - 4, -10, W, H));
            cap = cap.intersected(keep);
        }
        fill(painter, cap, brush, edge);
        break;
    }
    }
}

QColor backdrop_light(QColor gear)
{
    // The gear colour at alpha 120 as the glow behind the head.
    QColor light = gear;
    light.setAlpha(120);
    return light;
}

} // namespace

QImage sitter_portrait(const Sitter& sitter)
{
    // The name hash is mixed with two constants and the first three draws are discarded. Every
    // trait below comes off this one dice stream in a fixed order, so adding, removing or
    // reordering a draw, even one inside a condition, changes the look of every later trait.
    Dice dice(name_hash(sitter.name) * 2654435761u ^ 0x5bd1e995u);
    for (int i = 0; i < 3; ++i)
        dice.next();
    const bool male = sitter.male;
    const bool wrestler = sitter.kind == Sitter::Kind::wrestler;
    const int skin_index = skin_tone(dice, sitter.heritage);
    const QColor skin = skin_tones[skin_index];
    const QColor hair = hair_colour(dice, skin_index, sitter.heritage, sitter.age);
    const QColor gear = gear_colour(dice);
    const QColor trim = accent_for(dice, gear);

    Head head;
    head.rx = male ? dice.between(19, 22) : dice.between(17, 19.5);
    head.ry = male ? dice.between(24, 27) : dice.between(22.5, 25);
    head.cy = 54 + dice.between(-2, 2);
    head.shape = male ? pick(dice, {2, 3, 1, 1}) : pick(dice, {4, 0, 1, 1.5});
    // Sitters not flagged as heavyweight get 15% odds, and only wrestlers spend that draw.
    const bool heavy = wrestler && (sitter.heavyweight || chance(dice, 0.15));
    if (heavy) {
        head.rx += 1.5;
        // A heavy head grows 1.5 px wider, and a long chin becomes a square jaw.
        head.shape = head.shape == 3 ? 1 : head.shape;
    }

    Body body;
    // With rx 20, the neck's half-width is 14 for a male wrestler, 17 when heavy and 11.6 for
    // other men; women take 0.46 of rx.
    body.neck_half = male ? head.rx * (heavy ? 0.85 : wrestler ? 0.7 : 0.58) : head.rx * 0.46;
    // With cy 54 and ry 25 the chin is at 79, so a man's neck line falls at 91 and his shoulders
    // at 99, or 95 when heavy.
    body.neck_y = head.chin() + (male ? 12 : 14);
    // Shoulder half-width: heavy male wrestlers 58–64, other male wrestlers 50–56, other men
    // 44–50, women wrestlers 40–46, other women 38–43.
    body.half = male ? (wrestler ? (heavy ? dice.between(58, 64) : dice.between(50, 56)) : dice.between(44, 50))
                     : (wrestler ? dice.between(40, 46) : dice.between(38, 43));
    body.shoulder_y = body.neck_y + (heavy ? 4 : 8);

    Features features;
    features.skin = skin;
    features.hair = hair;
    features.eyes = eye_colour(dice, skin_index);
    features.eye_y = head.cy + dice.between(-1, 2);
    // The eyes sit 0.42 of the head's half-width either side of centre, 8.4 px for rx 20.
    features.eye_dx = head.rx * 0.42;
    features.heel = sitter.heel;
    features.male = male;

    QImage image = blank(W, H);
    QPainter painter(&image);
    const int role = sitter.staff_role;
    const bool in_ring = wrestler || role == 3;  // the referee works in the ring
    QColor studio = hsv(gear.hsvHue(), 150, 200);  // a softer light than the ring's
    studio.setAlpha(80);
    // Sitters in the ring get a red light if they are heels and the gear colour otherwise, at
    // alpha 120. Everyone else gets the softer studio tint at alpha 80.
    backdrop(painter, in_ring ? backdrop_light(sitter.heel ? QColor(220, 40, 40) : gear) : studio);
    if (in_ring) {
        draw_lights(painter, dice);
        draw_ropes(painter, dice);
    }

    // The sitter a little closer than the backdrop: the face reads at the
    // size the roster shows a portrait.
    painter.translate(W / 2.0, 24);
    // Translate, scale, translate makes (W/2, 24) the fixed point of a 1.14 scale. A chin at y 79
    // lands at 24 + 55 × 1.14 ≈ 86.7, and the body's H + 2 edge is pushed further past the bottom.
    // resetTransform before finish keeps the vignette and border at true size.
    painter.scale(1.14, 1.14);
    painter.translate(-W / 2.0, -24);
    // The style is chosen once and used by both back_hair now and front_hair after the face.
    const Hair style = hair_style(dice, male, sitter.age, wrestler);
    back_hair(painter, head, style, hair, dice);

    // The body and what it wears.
    fill(painter, body.shape(), vertical_gradient(body.neck_y, H, {{0.0, skin}, {1.0, skin.darker(125)}}), QColor(0, 0, 0, 150));
    // The neck goes over the bare torso and under whatever garment follows.
    neck(painter, head, body, skin);
    if (wrestler) {
        // Men have six outfits, 0 to 5; women have five, 0 to 4.
        const int outfit = male ? pick(dice, {3, 2.5, 1, 1.5, 1, 1.2}) : pick(dice, {3.5, 1.5, 2, 1, 1.2});
        if (male) {
            // Outfit 5 is a full shirt, so the muscles would be covered and are skipped.
            if (outfit != 5)
                muscles(painter, body, skin, true);
            // The tattoo is drawn before the clothing, so straps or a jacket can cover part of it.
            if (chance(dice, 0.3))
                tattoo(painter, body, dice);
            switch (outfit) {
            case 0:  // bare, perhaps a chain
                if (chance(dice, 0.35)) {
                    painter.setPen(QPen(QColor(226, 190, 80), 2.2));
                    painter.setBrush(Qt::NoBrush);
                    // The chain is an arc from 200° spanning 140°, hanging below the neck.
                    painter.drawArc(QRectF(W / 2.0 - body.neck_half - 4, body.neck_y - 14, (body.neck_half + 4) * 2, 36), 200 * 16, 140 * 16);
                }
                break;
            case 1:  // a singlet's straps
                for (double side : {-1.0, 1.0})
                    strap(painter, QPointF(W / 2.0 + side * (body.neck_half + 9), body.neck_y - 2), QPointF(W / 2.0 + side * 22, H + 2), 7, gear, trim);
                band(painter, body, body.shoulder_y + 38, H + 4, 6, gear, trim);
                break;
            case 2:  // one strap across the chest
                strap(painter, QPointF(W / 2.0 - body.neck_half - 10, body.neck_y - 2), QPointF(W / 2.0 + 26, H + 2), 10, gear, trim);
                break;
            case 3:  // a ring jacket with glitter
                open_jacket(painter, body, gear, trim, true, true, dice);
                break;
            case 4:  // a leather vest
                open_jacket(painter, body, chance(dice, 0.5) ? QColor(34, 28, 26) : QColor(92, 58, 34), QColor(170, 170, 176), false, false, dice);
                break;
            default: {  // a shirt of his own, his initial on the chest
                shirt(painter, body, gear);
                neckline(painter, body, skin, trim, 8, true);
                // The first byte of the name, fitted to a 24-px square on the chest.
                const QString initial = QString::fromStdString(sitter.name.substr(0, 1));
                QPainterPath letter = fitted_text(sans_font(24), initial, QRectF(W / 2.0 - 12, body.shoulder_y + 14, 24, 24));
                emboss_text(painter, letter, {{0.0, trim.lighter(110)}, {1.0, trim}}, QColor(0, 0, 0, 200), 1.2, {1, 1});
            }
            }
        } else {
            muscles(painter, body, skin, false);
            switch (outfit) {
            case 0:  // a crop top
            // Outfits 0 and 3 share the straps and band. For 0 the band stops 46 px below the
            // shoulders; for 3 it runs to the bottom under a sleeved jacket. That jacket takes the
            // near-black accent when the trim is near-black, and dark gear otherwise.
            case 3:
                for (double side : {-1.0, 1.0})
                    strap(painter, QPointF(W / 2.0 + side * (body.neck_half + 10), body.neck_y - 2), QPointF(W / 2.0 + side * 16, body.shoulder_y + 26), 4, gear, trim);
                band(painter, body, body.shoulder_y + 22, outfit == 3 ? H + 4 : body.shoulder_y + 46, 5, gear, trim);
                if (outfit == 3)
                    open_jacket(painter, body, trim == QColor(24, 24, 28) ? QColor(24, 24, 28) : gear.darker(150), trim, true, true, dice);
                break;
            case 1:  // one shoulder
                strap(painter, QPointF(W / 2.0 - body.neck_half - 10, body.neck_y - 2), QPointF(W / 2.0 + 4, body.shoulder_y + 26), 9, gear, trim);
                band(painter, body, body.shoulder_y + 22, H + 4, 4, gear, trim);
                break;
            case 2:  // a tank top
                shirt(painter, body, gear);
                neckline(painter, body, skin, trim, 14, true);
                for (double side : {-1.0, 1.0}) {
                    QPainterPath arm;
                    // The arms beyond 20 px inside the shoulder's edge are refilled with skin,
                    // clipped to the torso, so the shirt becomes a tank top.
                    arm.addRect(side < 0 ? QRectF(-5, body.shoulder_y - 20, W / 2.0 - body.half + 20 + 5, H)
                                         : QRectF(W / 2.0 + body.half - 20, body.shoulder_y - 20, W, H));
                    fill(painter, arm.intersected(body.shape()), vertical_gradient(body.neck_y, H, {{0.0, skin}, {1.0, skin.darker(125)}}), QColor(0, 0, 0, 120));
                }
                break;
            default:  // a shirt of her own
                shirt(painter, body, gear);
                neckline(painter, body, skin, trim, 10, false);
            }
        }
    } else if (sitter.kind == Sitter::Kind::manager || role == 1 || role == 2) {
        const QColor cloths[] = {{40, 42, 52}, {30, 36, 70}, {90, 24, 32}, {230, 230, 226}, {60, 60, 64}, gear.darker(170)};
        // A white suit has weight 1 for managers but 0.2 for the two staff roles.
        const QColor cloth = cloths[pick(dice, {3, 3, 1, sitter.kind == Sitter::Kind::manager ? 1.0 : 0.2, 2, 1})];
        // 75% white. Otherwise half black and half a pale random hue; the second draw is made only
        // when the first fails.
        const QColor shirt_colour = chance(dice, 0.75) ? QColor(242, 242, 238) : (chance(dice, 0.5) ? QColor(24, 24, 28) : hsv(int(dice.between(0, 360)), 90, 230));
        // The tie is gear or trim, with even odds. Only men spend the 80% tie draw, and women get
        // an open collar.
        suit(painter, body, cloth, shirt_colour, chance(dice, 0.5) ? gear : trim, male && chance(dice, 0.8));
        if (!male && chance(dice, 0.6)) {  // a necklace
            painter.setPen(QPen(QColor(236, 226, 200), 1.6));
            painter.setBrush(Qt::NoBrush);
            // An arc from 200° spanning 140°, hanging below the neck.
            painter.drawArc(QRectF(W / 2.0 - body.neck_half - 4, body.neck_y - 16, (body.neck_half + 4) * 2, 30), 200 * 16, 140 * 16);
        }
    } else if (role == 3) {  // the referee's stripes
        shirt(painter, body, QColor(236, 236, 232));
        painter.save();
        painter.setClipPath(body.shape());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 22));
        // Stripes start 63 px left of centre and repeat every 14 px, so one 7-px stripe ends
        // exactly on the centre line. They are clipped to the torso.
        for (double x = W / 2.0 - 7 - 14 * 4; x < W; x += 14)
            painter.drawRect(QRectF(x, body.neck_y - 10, 7, H));
        painter.restore();
        neckline(painter, body, skin, QColor(20, 20, 22), 10, false);
    } else if (role == 5) {  // medical scrubs and a stethoscope
        shirt(painter, body, chance(dice, 0.5) ? QColor(60, 150, 150) : QColor(70, 110, 170));
        neckline(painter, body, skin, QColor(0, 0, 0, 80), 16, false);
        painter.setPen(QPen(QColor(40, 40, 46), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QPainterPath tube;
        // Two tubes from behind each side of the neck meet at one point, where the chest piece
        // hangs.
        tube.moveTo(W / 2.0 - body.neck_half - 4, body.neck_y - 6);
        tube.cubicTo(W / 2.0 - body.neck_half - 8, body.neck_y + 30, W / 2.0 + 10, body.neck_y + 34, W / 2.0 + 14, body.neck_y + 40);
        tube.moveTo(W / 2.0 + body.neck_half + 4, body.neck_y - 6);
        tube.cubicTo(W / 2.0 + body.neck_half + 8, body.neck_y + 20, W / 2.0 + 16, body.neck_y + 30, W / 2.0 + 14, body.neck_y + 40);
        painter.drawPath(tube);
        painter.setPen(QPen(QColor(60, 60, 60), 1));
        painter.setBrush(QColor(200, 204, 210));
        painter.drawEllipse(QPointF(W / 2.0 + 14, body.neck_y + 43), 4, 4);
    } else if (role == 8) {  // a track jacket with a whistle
        shirt(painter, body, gear.darker(120));
        painter.setPen(QPen(QColor(240, 240, 236), 2.5));
        // One white stripe down each sleeve, from the shoulder to the bottom edge.
        for (double side : {-1.0, 1.0})
            painter.drawLine(QPointF(W / 2.0 + side * (body.half - 10), body.shoulder_y + 2), QPointF(W / 2.0 + side * (body.half + 2), H));
        painter.setPen(QPen(QColor(220, 220, 220), 1.2));
        // The zip runs down the centre from 6 px below the neck line.
        painter.drawLine(QPointF(W / 2.0, body.neck_y + 6), QPointF(W / 2.0, H));
        neckline(painter, body, skin, trim, 6, false);
        painter.setPen(QPen(QColor(30, 30, 30), 1));
        // A cord down to the whistle at neck_y + 20.
        painter.drawLine(QPointF(W / 2.0 - 6, body.neck_y), QPointF(W / 2.0 - 2, body.neck_y + 22));
        painter.setBrush(QColor(200, 204, 210));
        painter.drawRoundedRect(QRectF(W / 2.0 - 6, body.neck_y + 20, 9, 5), 2, 2);
    } else {  // writers, road agents and the production crew
        const QColor tops[] = {{30, 30, 34}, gear.darker(140), {110, 90, 70}, {70, 80, 60}};
        // Role 4 has weight 4 for the near-black top; every other role has 1.
        shirt(painter, body, tops[pick(dice, {role == 4 ? 4.0 : 1.0, 2, 1, 1})]);
        if (role == 7) {  // a polo collar
            neckline(painter, body, skin, QColor(0, 0, 0, 90), 14, false);
        } else {
            neckline(painter, body, skin, QColor(0, 0, 0, 90), 7, true);
        }
    }

    // The head.
    for (double side : {-1.0, 1.0})
        fill(painter, ellipse(QPointF(head.cx + side * head.rx, head.cy + 3), 4.5, 7), skin.darker(108));
    // The ears are drawn first at the head's sides, so the head covers their inner halves.
    fill(painter, head_path(head), vertical_gradient(head.top(), head.chin(), {{0.0, skin.lighter(106)}, {1.0, skin.darker(108)}}),
         QColor(0, 0, 0, 150));
    // Only male wrestlers are masked and only they spend this draw: 45% for Mexican heritage, 5%
    // otherwise. Face paint, at 8%, is tried only when there is no mask.
    const bool masked = wrestler && male && chance(dice, sitter.heritage == Sitter::Heritage::mexico ? 0.45 : 0.05);
    if (masked)
        mask(painter, head, gear, trim, dice, features.eye_y, features.eye_dx);
    else if (wrestler && chance(dice, 0.08))
        face_paint(painter, head, features, dice);
    // The face is drawn over the mask, so eyes, nose and mouth show on it. Masked sitters get no
    // brows.
    face(painter, head, features, dice, masked);
    if (!masked) {
        // Weights for none, stubble, goatee, full beard and horseshoe. Under 30, none has weight
        // 4; under 28, a full beard has 0.4; the horseshoe has 0.6 for wrestlers and 0.2 for
        // others. Women spend no draw and get none.
        const int beard = male ? pick(dice, {sitter.age < 30 ? 4.0 : 2.5, 1.5, 1.2, sitter.age < 28 ? 0.4 : 1.5, wrestler ? 0.6 : 0.2}) : 0;
        facial_hair(painter, head, features, beard);
        if (chance(dice, 0.06)) {  // an old scar
            painter.setPen(QPen(skin.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap));
            const double side = chance(dice, 0.5) ? -1 : 1;
            // The scar runs diagonally through the brow above one eye.
            painter.drawLine(QPointF(head.cx + side * (features.eye_dx + 6), features.eye_y - 11),
                             QPointF(head.cx + side * (features.eye_dx - 1), features.eye_y - 2));
        }
        // Front hair comes after the face and beard so the fringe can cover the brows.
        front_hair(painter, head, style, hair, dice);
        // The headband is a dark stroke with a 5-px band on top, tilted 1 px. Its colour is the
        // gear when the trim is the near-black accent.
        if (wrestler && chance(dice, 0.08)) {  // a headband
            painter.setPen(QPen(QColor(0, 0, 0, 140), 6.5, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(head.cx - head.rx - 2, features.eye_y - 12), QPointF(head.cx + head.rx + 2, features.eye_y - 13));
            painter.setPen(QPen(trim == QColor(24, 24, 28) ? gear : trim, 5, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(head.cx - head.rx - 2, features.eye_y - 12), QPointF(head.cx + head.rx + 2, features.eye_y - 13));
        }
        if (!male && chance(dice, 0.4)) {  // earrings
            painter.setPen(QPen(QColor(120, 90, 30), 0.8));
            painter.setBrush(QColor(236, 200, 90));
            for (double side : {-1.0, 1.0})
                painter.drawEllipse(QPointF(head.cx + side * (head.rx + 1), head.cy + 11), 2, 2);
        }
        // Among wrestlers, only heels can get glasses, 12% of them, always dark. Other sitters
        // have 15% odds of clear lenses.
        if (wrestler ? (sitter.heel && chance(dice, 0.12)) : chance(dice, 0.15))
            glasses(painter, head, features.eye_y, features.eye_dx, wrestler);
    }
    // Roles 2 and 4 wear a headset, masked or not.
    if (role == 2 || role == 4)
        headset(painter, head);
    painter.resetTransform();
    // Finishing uses the raw name hash, unmixed, as the grain's seed.
    finish(painter, image, name_hash(sitter.name));
    return image;
}

std::vector<Picture> portraits()
{
    // The fixed characters, each with its file name. None depends on a name.
    return {
        {QStringLiteral("Unknown.jpg"), unknown_worker()},
        {QStringLiteral("Maelis.jpg"), assistant()},
        {QStringLiteral("Zaruv.jpg"), zaruv()},
        {QStringLiteral("Gorvy.jpg"), gorvy()},
    };
}

} // namespace art
