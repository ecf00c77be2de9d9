// The loading pictures: the default picture and graphics sets 1 ("Fight
// Night": ring, entrance, title belt) and 2 ("Behind the Curtain": backstage,
// the commentary desk, the empty arena after the show).

#include "artwork.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <tuple>

namespace art {

namespace {

// Most coordinates in the scenes below are fixed numbers that do not follow W and H; only shapes
// drawn to W, H or W / 2 move with them.
constexpr int W = loading_width;
constexpr int H = loading_height;

// These golds are shared by the signature, the engraved ring on the video wall, the belt's
// lettering, the desk's wordmark and the bell.
const QColor gold_light(255, 236, 170);
const QColor gold(232, 176, 64);
const QColor gold_dark(150, 96, 20);
const QColor crimson(178, 28, 38);

// ---------------------------------------------------------------------------
// Shared scenery

// A beam of light from `source` widening down to the span [left, right] at `floor`.
void beam(QPainter& painter, QPointF source, double left, double right, double floor, QColor color)
{
    // The cone is 10 pixels wide at the source and opens to the span from left to right at floor;
    // the gradient runs from the source to the middle of that span.
    QPolygonF cone;
    cone << source + QPointF(-5, 0) << source + QPointF(5, 0) << QPointF(right, floor) << QPointF(left, floor);
    QLinearGradient gradient(source, QPointF((left + right) / 2, floor));
    gradient.setColorAt(0.0, color);
    // Both faded stops are taken from the original alpha, not from each other: a colour of alpha
    // 95 falls to about 28 at 0.65 and about 9 at the floor.
    QColor faded = color;
    faded.setAlphaF(color.alphaF() * 0.3);
    gradient.setColorAt(0.65, faded);
    faded.setAlphaF(color.alphaF() * 0.1);
    gradient.setColorAt(1.0, faded);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPolygon(cone);
}

// Dark stands between `top` and `bottom`: heads of the far crowd and the
// little lights of cameras and phones.
void stands(QPainter& painter, Dice& dice, double top, double bottom, int people)
{
    // The band starts fully transparent at top and reaches solid dark by a fifth of the way down,
    // so the stands fade in from the background.
    fill_vertical(painter, QRectF(0, top, W, bottom - top),
                  {{0.0, QColor(12, 11, 26, 0)}, {0.2, QColor(22, 20, 40)}, {1.0, QColor(12, 10, 20)}});
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < people; ++i) {
        const double y = dice.between(top + 8, bottom);
        // Heads grow with depth in the band, from 1.1 at top to 2.9 at bottom; with top 150 and
        // bottom 300 a head at y 225 has radius 2.0.
        const double r = 1.1 + (y - top) / (bottom - top) * 1.8;
        painter.setBrush(QColor(5, 5, 10, 210));
        // x runs 4 pixels past each edge so heads are cut by the frame rather than stopping short
        // of it.
        painter.drawEllipse(QPointF(dice.between(-4, W + 4), y), r, r);
    }
    // One light per seven heads, by integer division: 900 people give 128 lights.
    for (int i = 0; i < people / 7; ++i) {
        const QPointF at(dice.between(0, W), dice.between(top + 8, bottom));
        const double brightness = dice.next();
        // About one light in seventeen becomes a glow; the rest are dots whose alpha runs from 50
        // up to about 172 with brightness.
        if (brightness > 0.94) {
            glow(painter, at, 8, QColor(255, 255, 240, 160));
        } else {
            painter.setBrush(QColor(255, 236, 205, int(50 + brightness * 130)));
            painter.drawEllipse(at, 0.9, 0.9);
        }
    }
}

// The four mat corners in picture coordinates, the two post heights in pixels, and how far the
// apron hangs below the front edge; every scene here leaves ropes at true.
struct RingView {
    QPointF back_left, back_right, front_left, front_right;
    double back_post, front_post, apron_depth;
    QColor apron_top, apron_bottom;
    QColor canvas_far, canvas_near;
    bool ropes = true;
};

// Parts are painted back to front: apron skirt and sides, the gold edge, the mat, then back posts
// and ropes, side ropes, front posts and front ropes, so each nearer part covers the ends of the
// farther ones.
void ring(QPainter& painter, const RingView& view)
{
    const QPointF apron(0, view.apron_depth);
    painter.setPen(Qt::NoPen);
    QPolygonF skirt;
    skirt << view.front_left << view.front_right << view.front_right + apron << view.front_left + apron;
    painter.setBrush(vertical_gradient(view.front_left.y(), view.front_left.y() + view.apron_depth,
                                       {{0.0, view.apron_top}, {1.0, view.apron_bottom}}));
    painter.drawPolygon(skirt);
    QPolygonF left_side, right_side;
    // The side panels hang only 0.7 of the apron depth at the back corners, which slants their
    // lower edge toward the far side.
    left_side << view.back_left << view.front_left << view.front_left + apron << view.back_left + apron * 0.7;
    right_side << view.back_right << view.front_right << view.front_right + apron << view.back_right + apron * 0.7;
    painter.setBrush(view.apron_bottom);
    painter.drawPolygon(left_side);
    painter.drawPolygon(right_side);
    painter.setPen(QPen(QColor(210, 160, 70, 190), 1.5));
    painter.drawLine(view.front_left + QPointF(0, 2), view.front_right + QPointF(0, 2));
    painter.setPen(Qt::NoPen);

    QPolygonF mat;
    mat << view.back_left << view.back_right << view.front_right << view.front_left;
    painter.setBrush(vertical_gradient(view.back_left.y(), view.front_left.y(),
                                       {{0.0, view.canvas_far}, {1.0, view.canvas_near}}));
    painter.drawPolygon(mat);
    if (!view.ropes)
        return;

    // The three rope levels, as fractions of a post's height, used both for the ropes and for the
    // turnbuckle pads on each post.
    const double heights[] = {0.36, 0.64, 0.92};
    auto post = [&](QPointF foot, double height, double width) {
        QLinearGradient metal(foot.x() - width / 2, 0, foot.x() + width / 2, 0);
        metal.setColorAt(0.0, QColor(40, 42, 48));
        metal.setColorAt(0.4, QColor(170, 175, 185));
        metal.setColorAt(1.0, QColor(30, 32, 38));
        painter.setPen(Qt::NoPen);
        painter.setBrush(metal);
        painter.drawRect(QRectF(foot.x() - width / 2, foot.y() - height, width, height + 4));
        for (double at : heights) {
            // Each pad is centred on its rope level, 1.8 post widths wide and 1.1 tall.
            const QRectF pad(foot.x() - width * 0.9, foot.y() - height * at - width * 0.55, width * 1.8, width * 1.1);
            painter.setBrush(vertical_gradient(pad.top(), pad.bottom(),
                                               {{0.0, QColor(205, 40, 48)}, {1.0, QColor(110, 14, 22)}}));
            painter.drawRoundedRect(pad, width * 0.3, width * 0.3);
        }
    };
    auto rope = [&](QPointF from, double from_height, QPointF to, double to_height, double at, double thickness) {
        // A rope joins the same fraction of both posts' heights, so a side rope between a back
        // post of 52 and a front post of 88 slopes down toward the viewer.
        const QPointF a = from - QPointF(0, from_height * at);
        const QPointF b = to - QPointF(0, to_height * at);
        painter.setPen(QPen(QColor(20, 10, 14, 190), thickness + 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(a + QPointF(0, 1), b + QPointF(0, 1));
        painter.setPen(QPen(at > 0.9 ? QColor(225, 60, 66) : QColor(236, 236, 242), thickness, Qt::SolidLine,
                            Qt::RoundCap));
        painter.drawLine(a, b);
    };
    // Post width follows post height: in main_event the back posts are 52 / 8.5, about 6.1, and
    // the front posts 88 / 9.5, about 9.3, and rope thickness is a fraction of those widths.
    const double back_width = view.back_post / 8.5, front_width = view.front_post / 9.5;
    post(view.back_left, view.back_post, back_width);
    post(view.back_right, view.back_post, back_width);
    for (double at : heights)
        rope(view.back_left, view.back_post, view.back_right, view.back_post, at, back_width * 0.28);
    for (double at : heights) {
        rope(view.back_left, view.back_post, view.front_left, view.front_post, at, front_width * 0.25);
        rope(view.back_right, view.back_post, view.front_right, view.front_post, at, front_width * 0.25);
    }
    post(view.front_left, view.front_post, front_width);
    post(view.front_right, view.front_post, front_width);
    for (double at : heights)
        rope(view.front_left, view.front_post, view.front_right, view.front_post, at, front_width * 0.3);
}

// The nearest row of the crowd: black heads and shoulders along `baseline`.
void front_row(QPainter& painter, Dice& dice, double baseline, double head, QColor body, QColor rim)
{
    std::vector<QPainterPath> shapes;
    // Heads are spaced 2.6 head sizes apart, varied by 0.8 to 1.1, from x -20 to past W + 30 so
    // the row runs off both edges; head 10 gives steps of 20.8 to 28.6.
    for (double x = -20; x < W + 30; x += head * 2.6 * dice.between(0.8, 1.1)) {
        const double size = head * dice.between(0.85, 1.15);
        // top is the centre of the head, 2.3 to 2.9 sizes above the baseline.
        const double top = baseline - size * dice.between(2.3, 2.9);
        QPainterPath person;
        // The body starts just under the head and is 5 sizes tall, so it reaches 3.0 to 3.6 sizes
        // below the baseline, past the bottom of the picture for the nearest rows.
        person.addRoundedRect(QRectF(x - size * 1.6, top + size * 0.9, size * 3.2, size * 5), size, size);
        person.addEllipse(QPointF(x, top), size * 0.8, size);
        // One person in five raises an arm, on a side chosen by a further draw; each raised arm
        // takes four extra draws from the dice.
        if (dice.next() < 0.2) {
            const double side = dice.next() < 0.5 ? -1 : 1;
            QPainterPath arm;
            arm.moveTo(x + side * size * 1.1, top + size * 1.4);
            arm.lineTo(x + side * size * dice.between(1.5, 2.4), top - size * dice.between(1.5, 2.4));
            QPainterPathStroker stroker;
            stroker.setWidth(size * 0.8);
            stroker.setCapStyle(Qt::RoundCap);
            person.addPath(stroker.createStroke(arm));
        }
        // With winding fill the overlapping body, head and arm stroke fill solid; the default
        // odd-even rule would leave holes where they overlap.
        person.setFillRule(Qt::WindingFill);
        shapes.push_back(person);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    // Every shape is drawn once 1.3 pixels higher in the rim colour, then in the body colour over
    // it, leaving a thin lit edge along the tops of the heads.
    for (const QPainterPath& shape : shapes)
        painter.drawPath(shape.translated(0, -1.3));
    painter.setBrush(body);
    for (const QPainterPath& shape : shapes)
        painter.drawPath(shape);
}

// The small gold name of the game in the bottom right corner.
void signature(QPainter& painter)
{
    QFont font = sans_font(15, QFont::Black);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QPainterPath name;
    // The path is built at the origin, with the baseline at y 0, so its bounds can place it
    // afterwards.
    name.addText(0, 0, font, QStringLiteral("TARNVALE"));
    const QRectF bounds = name.boundingRect();
    // The right end of the text lands 16 pixels from the right edge and its baseline 14 pixels
    // above the bottom.
    name.translate(W - bounds.right() - 16, H - 14);
    emboss_text(painter, name, {{0.0, gold_light}, {1.0, gold}}, QColor(30, 12, 4), 2.5, {1.5, 2});
}

// The vignette is painted, then the painter is ended so that all painting is finished before grain
// receives the image; each picture passes its own grain seed, and 190 is the default vignette
// strength.
void finish(QPainter& painter, QImage& image, std::uint32_t grain_seed, int vignette_alpha = 190)
{
    vignette(painter, image.size(), vignette_alpha);
    painter.end();
    grain(image, 2, grain_seed);
}

// ---------------------------------------------------------------------------
// The default picture: two wrestlers square off under the lights.

QImage main_event()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    // A fixed seed makes the picture the same on every run; stands and both front rows draw from
    // this one dice in order, so changing a count in one shifts every draw after it.
    Dice dice(410001u);

    fill_vertical(painter, image.rect(), {{0.0, QColor(5, 4, 14)}, {0.55, QColor(18, 12, 34)}, {1.0, QColor(4, 3, 8)}});
    glow(painter, QPointF(320, 300), 320, QColor(120, 30, 60, 80));
    stands(painter, dice, 150, 300, 900);

    // Screen mode only lightens, so the beams brighten what lies under them; SourceOver is
    // restored right after, before the ring.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    beam(painter, QPointF(320, -20), 180, 460, 360, QColor(255, 236, 190, 95));
    beam(painter, QPointF(40, -10), 200, 300, 350, QColor(255, 90, 90, 45));
    beam(painter, QPointF(600, -10), 340, 440, 350, QColor(120, 150, 255, 45));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The back of the mat spans 150 to 490 at y 275 and the front 70 to 570 at y 372, which gives
    // the trapezoid its perspective; the front posts, 88, stand taller than the back ones, 52.
    ring(painter, {{150, 275}, {490, 275}, {70, 372}, {570, 372}, 52, 88, 44,
                   QColor(72, 12, 20), QColor(24, 4, 8), QColor(120, 122, 144), QColor(182, 184, 200)});
    // Inside save and restore, the glow is centred on (320, 330) and squashed to 0.3 in height, so
    // a radius of 200 makes a pool about 400 wide and 120 high on the canvas.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.translate(320, 330);
    painter.scale(1.0, 0.3);
    glow(painter, QPointF(0, 0), 200, QColor(255, 240, 210, 170));
    painter.restore();

    // The two wrestlers stand 130 apart on the same line, the second mirrored by facing_left so
    // they face each other.
    draw_figure(painter, QPointF(255, 340), 118, Pose::ready, QColor(10, 8, 14), QColor(255, 140, 120));
    draw_figure(painter, QPointF(385, 340), 124, Pose::ready, QColor(10, 8, 14), QColor(140, 170, 255), true);

    // The nearer row sits lower, with larger heads and a darker body, drawn last so it covers the
    // farther row.
    front_row(painter, dice, 450, 10, QColor(10, 8, 14), QColor(110, 95, 140));
    front_row(painter, dice, 494, 15, QColor(2, 2, 4), QColor(90, 80, 120));
    signature(painter);
    finish(painter, image, 17u);
    return image;
}

// ---------------------------------------------------------------------------
// Set 1, "Fight Night"

// The ring seen from the lighting rig, the crowd all around it.
QImage ring_from_above()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    Dice dice(410101u);

    fill_vertical(painter, image.rect(), {{0.0, QColor(14, 12, 24)}, {1.0, QColor(8, 7, 14)}});
    // The crowd: rings of heads around the floor.
    painter.setPen(Qt::NoPen);
    // The seat skips any point inside the floor rectangle before its tone is drawn, so the number
    // of dice draws per point varies; a bright phone dot appears on about 7 in 100 of the heads
    // drawn.
    for (int i = 0; i < 2600; ++i) {
        const QPointF at(dice.between(0, W), dice.between(0, H));
        if (QRectF(120, 60, 400, 360).contains(at))
            continue;
        const double tone = dice.next();
        painter.setBrush(QColor(int(30 + tone * 40), int(26 + tone * 30), int(44 + tone * 40)));
        painter.drawEllipse(at, 3.2, 3.2);
        if (dice.next() > 0.93) {
            painter.setBrush(QColor(255, 240, 210, 200));
            painter.drawEllipse(at, 1.2, 1.2);
        }
    }
    // The floor around the ring and the barricade.
    painter.setBrush(QColor(20, 18, 26));
    // The floor is the same rectangle the crowd loop leaves empty.
    painter.drawRect(QRectF(120, 60, 400, 360));
    painter.setPen(QPen(QColor(70, 70, 80), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(120, 60, 400, 360));

    // Apron, canvas and the pool of light.
    const QRectF apron(190, 110, 260, 260);
    // The canvas is the apron less 14 pixels on each side: 204 to 436 in both directions.
    const QRectF canvas = apron.adjusted(14, 14, -14, -14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(96, 14, 24));
    painter.drawRect(apron);
    painter.setBrush(QColor(190, 192, 206));
    painter.drawRect(canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    glow(painter, canvas.center(), 190, QColor(255, 244, 215, 150));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(170, 30, 40, 150), 6));
    painter.drawEllipse(canvas.center(), 52, 52);
    painter.setPen(QPen(QColor(170, 30, 40, 90), 2));
    painter.drawEllipse(canvas.center(), 42, 42);

    // Ropes, three to a side, and the corner posts with their pads.
    for (int k = 0; k < 3; ++k) {
        // The insets 2, 6 and 10 less the 6 in adjusted put the ropes 4 pixels inside the canvas
        // edge, on it, and 4 pixels outside; the innermost, k 0, is red.
        const double inset = 2 + k * 4;
        painter.setPen(QPen(k == 0 ? QColor(225, 60, 66) : QColor(236, 236, 242), 2.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(canvas.adjusted(-inset + 6, -inset + 6, inset - 6, inset - 6));
    }
    painter.setPen(Qt::NoPen);
    // A pad is drawn on each of the four canvas corners, over the ends of the ropes.
    for (QPointF corner : {canvas.topLeft(), canvas.topRight(), canvas.bottomLeft(), canvas.bottomRight()}) {
        QRadialGradient pad(corner, 9);
        pad.setColorAt(0.0, QColor(230, 60, 70));
        pad.setColorAt(1.0, QColor(110, 14, 22));
        painter.setBrush(pad);
        painter.drawEllipse(corner, 8, 8);
    }

    // Two wrestlers circling each other, seen from above: shoulders, arms
    // raised, heads; then the referee beside them.
    const QPointF centre = canvas.center();
    // One drawing serves both wrestlers: side -1 and 1 mirror the offset and turn the figure by 15
    // or 195 degrees, half a turn apart, so they face each other.
    for (double side : {-1.0, 1.0}) {
        painter.save();
        painter.translate(centre);
        painter.scale(1.8, 1.8);
        // The offset is applied after the scale, so it is in scaled units: 20 becomes 36 pixels
        // from the centre.
        painter.translate(side * 20, side * 4);
        painter.rotate(side < 0 ? 15 : 195);
        // The arms are drawn first so the shoulders and then the head cover their inner ends.
        painter.setPen(QPen(QColor(150, 96, 70), 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(-2, -15), QPointF(9, -8));
        painter.drawLine(QPointF(-2, 15), QPointF(9, 8));
        painter.setPen(Qt::NoPen);
        painter.setBrush(side < 0 ? QColor(170, 110, 80) : QColor(120, 78, 56));
        painter.drawEllipse(QPointF(-4, 0), 9, 19);
        painter.setBrush(QColor(28, 20, 16));
        painter.drawEllipse(QPointF(-3, 0), 6.5, 6.5);
        painter.restore();
    }
    painter.save();
    // The referee stands 52 right and 62 up from the canvas centre at scale 1.6; the four dark
    // lines across the white ellipse are his stripes.
    painter.translate(centre + QPointF(52, -62));
    painter.scale(1.6, 1.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 235, 235));
    painter.drawEllipse(QPointF(0, 0), 6, 11);
    painter.setPen(QPen(QColor(20, 20, 20), 1.5));
    for (double dy : {-7.0, -2.0, 3.0, 8.0})
        painter.drawLine(QPointF(-5, dy), QPointF(5, dy));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 24, 20));
    painter.drawEllipse(QPointF(0, 0), 4.5, 4.5);
    painter.restore();

    signature(painter);
    // This scene uses a lighter vignette, 170, than the default.
    finish(painter, image, 23u, 170);
    return image;
}

// Sparks of a pyro fountain rising from `base`.
void fountain(QPainter& painter, Dice& dice, QPointF base, double height)
{
    // The whole fountain is drawn in screen mode, and the function leaves the painter in
    // SourceOver, whatever mode it had before.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    glow(painter, base - QPointF(0, height * 0.4), height * 0.6, QColor(255, 170, 60, 70));
    for (int i = 0; i < 260; ++i) {
        const double up = dice.next();
        // up is the spark's height as a fraction of the fountain, and the spread widens with it
        // from 5 percent of the height either side at the base to 27 percent at the top; height
        // 210 gives about 10 and 57 pixels.
        const double spread = (dice.next() - 0.5) * 2 * (0.05 + up * 0.22) * height;
        const QPointF at = base + QPointF(spread, -up * height);
        // Sparks dim with height: at the base green is 240 and alpha 220, at the top green is 120
        // and alpha 88; each spark takes three draws, 780 per fountain.
        const double brightness = 1.0 - up * 0.6;
        glow(painter, at, 2.5 + dice.next() * 2.5, QColor(255, int(200 * brightness + 40), 120, int(220 * brightness)));
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The entrance: a wrestler at the top of the ramp, arms raised, pyro on both sides.
QImage entrance()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    Dice dice(410102u);

    fill_vertical(painter, image.rect(), {{0.0, QColor(6, 4, 12)}, {1.0, QColor(16, 8, 18)}});
    // The video wall behind the stage.
    const QRectF wall(150, 60, 340, 170);
    painter.setPen(Qt::NoPen);
    // The gradient reaches past the wall's corners, so its darkest stop lies outside the wall and
    // the corners stay a deep red.
    QRadialGradient screen(wall.center(), 240);
    screen.setColorAt(0.0, QColor(210, 60, 40));
    screen.setColorAt(0.6, QColor(90, 16, 24));
    screen.setColorAt(1.0, QColor(30, 6, 12));
    painter.setBrush(screen);
    painter.drawRect(wall);
    // Thin dark lines every 5 pixels both ways lay a grid over the wall.
    painter.setPen(QPen(QColor(0, 0, 0, 70), 1));
    for (double x = wall.left(); x < wall.right(); x += 5)
        painter.drawLine(QPointF(x, wall.top()), QPointF(x, wall.bottom()));
    for (double y = wall.top(); y < wall.bottom(); y += 5)
        painter.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
    // A gold ring on the wall, framing whoever stands on the stage.
    QPainterPath ring_mark;
    // Two circles in one path fill only the band between them under the default odd-even rule,
    // which makes a ring 12 pixels wide.
    ring_mark.addEllipse(QPointF(320, 150), 62, 62);
    ring_mark.addEllipse(QPointF(320, 150), 50, 50);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    // The halo is drawn in screen mode behind the ring, then the ring itself is embossed in normal
    // mode.
    halo(painter, ring_mark, QColor(255, 200, 90, 150), 22, 6);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    emboss_text(painter, ring_mark, {{0.0, gold_light}, {0.5, gold}, {1.0, gold_dark}}, QColor(40, 14, 4), 2);

    // Stage, ramp and light towers.
    painter.setPen(Qt::NoPen);
    painter.setBrush(vertical_gradient(230, 262, {{0.0, QColor(40, 38, 48)}, {1.0, QColor(16, 14, 20)}}));
    painter.drawRect(QRectF(110, 230, 420, 32));
    QPolygonF ramp;
    // The ramp is 100 pixels wide at the stage edge, 270 to 370, and 300 wide at the bottom, 170
    // to 470.
    ramp << QPointF(270, 262) << QPointF(370, 262) << QPointF(470, H) << QPointF(170, H);
    painter.setBrush(vertical_gradient(262, H, {{0.0, QColor(50, 46, 58)}, {1.0, QColor(14, 12, 18)}}));
    painter.drawPolygon(ramp);
    painter.setPen(QPen(QColor(230, 180, 80, 140), 2));
    painter.drawLine(QPointF(270, 262), QPointF(170, H));
    painter.drawLine(QPointF(370, 262), QPointF(470, H));
    painter.setPen(Qt::NoPen);
    // Towers stand at x 95 and 545, each with six lights at y 36, 70, 104, 138, 172 and 206; the
    // next, 240, fails the loop's test.
    for (double x : {95.0, 545.0}) {
        painter.setBrush(QColor(28, 26, 32));
        painter.drawRect(QRectF(x - 8, 20, 16, 242));
        for (double y = 36; y < 240; y += 34) {
            painter.setCompositionMode(QPainter::CompositionMode_Screen);
            glow(painter, QPointF(x, y), 14, QColor(255, 240, 200, 200));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }

    // Back light through the haze, then the wrestler.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    glow(painter, QPointF(320, 180), 170, QColor(255, 220, 170, 120));
    beam(painter, QPointF(320, 240), 150, 490, H, QColor(255, 220, 170, 40));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The figure's feet are on the front edge of the stage, y 262, the same line as the fountains'
    // bases.
    draw_figure(painter, QPointF(320, 262), 150, Pose::arms_raised, QColor(8, 6, 10), QColor(255, 214, 150));

    // The taller outer pair frames the stage ends and the shorter inner pair flanks the wrestler;
    // all four share the scene's dice in this order.
    fountain(painter, dice, QPointF(150, 262), 210);
    fountain(painter, dice, QPointF(490, 262), 210);
    fountain(painter, dice, QPointF(230, 262), 130);
    fountain(painter, dice, QPointF(410, 262), 130);

    front_row(painter, dice, 470, 13, QColor(4, 3, 6), QColor(200, 130, 80));
    front_row(painter, dice, 500, 18, QColor(1, 1, 2), QColor(160, 100, 70));
    signature(painter);
    finish(painter, image, 29u);
    return image;
}

// A faceted red stone.
void gem(QPainter& painter, QPointF centre, double radius, QColor colour)
{
    // The highlight is moved up and left by 0.35 of the radius, and the gradient reaches 1.3
    // radii, so the lower right edge stays in the darkest stop.
    QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    shine.setColorAt(0.0, colour.lighter(190));
    shine.setColorAt(0.4, colour);
    shine.setColorAt(1.0, colour.darker(300));
    painter.setPen(QPen(gold_dark, 1.5));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
}

// A plate of polished gold with an engraved rim, clipped to `shape`.
void gold_plate(QPainter& painter, const QPainterPath& shape)
{
    const QRectF bounds = shape.boundingRect();
    // The gradient runs corner to corner over the shape's bounds, alternating light and dark bands
    // to look polished.
    QLinearGradient metal(bounds.topLeft(), bounds.bottomRight());
    metal.setColorAt(0.0, QColor(255, 240, 180));
    metal.setColorAt(0.3, QColor(226, 168, 58));
    metal.setColorAt(0.55, QColor(255, 226, 140));
    metal.setColorAt(0.8, QColor(170, 110, 26));
    metal.setColorAt(1.0, QColor(236, 186, 80));
    painter.setPen(QPen(QColor(90, 56, 10), 2.5));
    painter.setBrush(metal);
    painter.drawPath(shape);
}

// The title belt laid out on dark velvet.
QImage title_belt()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);

    // Velvet with soft folds.
    fill_vertical(painter, image.rect(), {{0.0, QColor(40, 4, 10)}, {1.0, QColor(16, 2, 6)}});
    // Seven soft folds cross the picture diagonally at 0.10, 0.23 and so on up to 0.88, each a red
    // band fading to nothing 0.06 either side; qMax and qMin keep those stops inside 0 to 1.
    for (int i = 0; i < 7; ++i) {
        QLinearGradient fold(0, 0, W, H);
        const double at = 0.1 + i * 0.13;
        fold.setColorAt(qMax(0.0, at - 0.06), QColor(0, 0, 0, 0));
        fold.setColorAt(at, QColor(120, 20, 34, 70));
        fold.setColorAt(qMin(1.0, at + 0.06), QColor(0, 0, 0, 0));
        painter.fillRect(image.rect(), fold);
    }
    glow(painter, QPointF(320, 230), 300, QColor(255, 200, 150, 60));

    // The leather strap, gently curved, with stitching.
    QPainterPath strap;
    // The top edge runs from y 250 at both sides and bows up toward 196 in the middle; the bottom
    // edge is the same curve 90 lower, and both ends start 20 pixels outside the frame.
    strap.moveTo(-20, 250);
    strap.cubicTo(200, 196, 440, 196, W + 20, 250);
    strap.lineTo(W + 20, 340);
    strap.cubicTo(440, 286, 200, 286, -20, 340);
    strap.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 140));
    // A shadow copy 10 pixels lower is drawn first, under the strap.
    painter.drawPath(strap.translated(0, 10));
    painter.setBrush(vertical_gradient(200, 340, {{0.0, QColor(40, 36, 36)}, {0.5, QColor(16, 14, 14)}, {1.0, QColor(6, 5, 5)}}));
    painter.drawPath(strap);
    QPen stitch(QColor(200, 160, 90, 170), 1.4, Qt::DashLine);
    painter.setPen(stitch);
    painter.setBrush(Qt::NoBrush);
    // The stitches follow the top curve 10 and 80 pixels down, 10 inside each edge of the 90-pixel
    // strap.
    for (double offset : {10.0, 80.0}) {
        QPainterPath line;
        line.moveTo(-20, 250 + offset);
        line.cubicTo(200, 196 + offset, 440, 196 + offset, W + 20, 250 + offset);
        painter.drawPath(line);
    }

    // Side plates.
    for (double x : {110.0, 530.0}) {
        QPainterPath plate;
        // Each side plate is 92 by 76, centred on x with its gem at y 250.
        plate.addRoundedRect(QRectF(x - 46, 212, 92, 76), 14, 14);
        gold_plate(painter, plate);
        painter.setPen(QPen(QColor(120, 76, 14), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(x - 38, 220, 76, 60), 10, 10);
        gem(painter, QPointF(x, 250), 11, crimson);
    }

    // The centre plate: a shield with a crown of points.
    QPainterPath shield;
    // The outline runs from the crown's middle point at the top down to the tip at (320, 378),
    // with points at 232 and 408 on either side.
    shield.moveTo(320, 96);
    shield.lineTo(352, 126);
    shield.lineTo(408, 112);
    shield.lineTo(420, 170);
    shield.cubicTo(436, 250, 400, 330, 320, 378);
    shield.cubicTo(240, 330, 204, 250, 220, 170);
    shield.lineTo(232, 112);
    shield.lineTo(288, 126);
    shield.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawPath(shield.translated(4, 8));
    gold_plate(painter, shield);
    // Translating to (320, 240), scaling by 0.86 and translating back shrinks the shield toward
    // that point: the tip (320, 378) maps to about (320, 358.7), giving an engraved border inside
    // the plate.
    QTransform inner;
    inner.translate(320, 240);
    inner.scale(0.86, 0.86);
    inner.translate(-320, -240);
    painter.setPen(QPen(QColor(120, 76, 14), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(inner.map(shield));

    // A globe engraved in the middle, a banner with the word, gems on the points.
    painter.setPen(QPen(QColor(130, 84, 16), 2));
    painter.setBrush(vertical_gradient(180, 280, {{0.0, QColor(250, 220, 140)}, {1.0, QColor(190, 130, 40)}}));
    painter.drawEllipse(QPointF(320, 228), 48, 48);
    painter.setBrush(Qt::NoBrush);
    // The two narrower ellipses and the line through the centre are the globe's meridian and
    // equator.
    painter.drawEllipse(QPointF(320, 228), 48, 18);
    painter.drawEllipse(QPointF(320, 228), 18, 48);
    painter.drawLine(QPointF(272, 228), QPointF(368, 228));
    const QRectF ribbon(236, 270, 168, 34);
    painter.setPen(QPen(QColor(60, 6, 10), 2));
    painter.setBrush(vertical_gradient(ribbon.top(), ribbon.bottom(), {{0.0, QColor(200, 40, 50)}, {1.0, QColor(110, 12, 20)}}));
    painter.drawRoundedRect(ribbon, 4, 4);
    // The word is fitted into the ribbon less 12 pixels at the ends and 7 at top and bottom.
    const QPainterPath word = fitted_text(serif_font(30, QFont::Black), QStringLiteral("CHAMPION"), ribbon.adjusted(12, 7, -12, -7));
    emboss_text(painter, word, {{0.0, gold_light}, {1.0, gold}}, QColor(50, 10, 4), 1.5, {1, 1.5});
    // Three red gems sit on the crown's points and a blue one low on the shield.
    for (QPointF at : {QPointF(320, 112), QPointF(236, 124), QPointF(404, 124)})
        gem(painter, at, 8, crimson);
    gem(painter, QPointF(320, 340), 9, QColor(30, 90, 200));

    // Glints.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    for (QPointF at : {QPointF(262, 150), QPointF(380, 200), QPointF(140, 226)}) {
        glow(painter, at, 16, QColor(255, 255, 230, 220));
        painter.setPen(QPen(QColor(255, 255, 240, 200), 1));
        painter.drawLine(at - QPointF(14, 0), at + QPointF(14, 0));
        painter.drawLine(at - QPointF(0, 14), at + QPointF(0, 14));
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    signature(painter);
    // This scene uses no dice, so apart from grain seed 31 it is fixed by the code alone.
    finish(painter, image, 31u, 210);
    return image;
}

// ---------------------------------------------------------------------------
// Set 2, "Behind the Curtain"

// A sign plate with a word on it, for doors and cases.
void sign(QPainter& painter, const QRectF& plate, const QString& text, QColor back, QColor ink)
{
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.setBrush(back);
    painter.drawRect(plate);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The word is fitted inside the plate less 3 pixels at the sides and 2 at top and bottom.
    painter.drawPath(fitted_text(condensed_font(20), text, plate.adjusted(3, 2, -3, -2)));
}

// The corridor under the arena that leads to the curtain.
QImage backstage_corridor()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    Dice dice(410201u);

    // The corridor is drawn in one-point perspective toward vanish, which lies inside the far end,
    // just above its centre at (330, 216).
    const QPointF vanish(330, 214);
    const QRectF far_end(290, 186, 80, 60);
    // Ceiling, walls and floor as four trapezoids running to the far end.
    auto quad = [&](QPointF a, QPointF b, QPointF c, QPointF d, const QBrush& brush) {
        QPolygonF shape;
        shape << a << b << c << d;
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawPolygon(shape);
    };
    // The ceiling, two walls and floor are four trapezoids that each share an edge with the far
    // end and one edge of the picture.
    quad({0, 0}, {W, 0}, far_end.topRight(), far_end.topLeft(), QColor(22, 22, 28));
    QLinearGradient left_wall(0, 0, far_end.left(), 0);
    left_wall.setColorAt(0.0, QColor(64, 62, 70));
    left_wall.setColorAt(1.0, QColor(26, 25, 30));
    quad({0, 0}, far_end.topLeft(), far_end.bottomLeft(), {0, H}, left_wall);
    // The right wall's gradient runs leftward from W, so both walls darken toward the far end.
    QLinearGradient right_wall(W, 0, far_end.right(), 0);
    right_wall.setColorAt(0.0, QColor(58, 56, 64));
    right_wall.setColorAt(1.0, QColor(24, 23, 28));
    quad({W, 0}, far_end.topRight(), far_end.bottomRight(), {W, H}, right_wall);
    quad({0, H}, far_end.bottomLeft(), far_end.bottomRight(), {W, H},
         vertical_gradient(far_end.bottom(), H, {{0.0, QColor(30, 28, 32)}, {1.0, QColor(70, 66, 72)}}));

    // The curtain at the far end, glowing with the arena behind it.
    painter.setBrush(vertical_gradient(far_end.top(), far_end.bottom(), {{0.0, QColor(120, 20, 30)}, {1.0, QColor(60, 8, 14)}}));
    painter.drawRect(far_end);
    painter.setPen(QPen(QColor(30, 4, 8, 150), 1));
    // Dark lines every 7 pixels make the curtain's folds.
    for (double x = far_end.left() + 5; x < far_end.right(); x += 7)
        painter.drawLine(QPointF(x, far_end.top()), QPointF(x, far_end.bottom()));
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    glow(painter, far_end.center(), 110, QColor(255, 160, 120, 120));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // A row of ceiling lights and their reflections on the floor.
    auto along = [&](QPointF near, double t) { return near + (vanish - near) * t; };
    // The lights crowd together as t grows, and their size 60 * (1 - t) shrinks from 57 at t 0.05
    // to about 14 at t 0.77.
    for (double t : {0.05, 0.35, 0.55, 0.68, 0.77}) {
        const QPointF at = along(QPointF(330, 0), t);
        const double size = 60 * (1 - t);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 248, 230));
        painter.drawRect(QRectF(at.x() - size / 2, at.y() + 2, size, size * 0.12 + 1));
        painter.setCompositionMode(QPainter::CompositionMode_Screen);
        glow(painter, at + QPointF(0, size * 0.2), size * 1.4, QColor(255, 245, 220, 90));
        // Each reflection is at the same t on the line from the bottom centre, so it mirrors its
        // light's depth on the floor.
        const QPointF floor = along(QPointF(330, H), t);
        glow(painter, floor - QPointF(0, size * 0.2), size * 1.2, QColor(255, 245, 220, 50));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    // Doors with signs on both walls.
    const QString signs[] = {QStringLiteral("LOCKER ROOM"), QStringLiteral("TALENT"), QStringLiteral("PRODUCTION"),
                             QStringLiteral("MEDICAL")};
    int k = 0;
    // Left-wall doors come first, then right, each at t 0.12 and 0.5, so k gives LOCKER ROOM and
    // TALENT on the left, PRODUCTION and MEDICAL on the right.
    for (double side : {-1.0, 1.0}) {
        for (double t : {0.12, 0.5}) {
            const double x_near = side < 0 ? 0 : W;
            // A door spans t to t + 0.18 between the lines from the wall's edge at heights 120 and
            // H, so farther doors come out narrower and shorter.
            const QPointF top_a = along(QPointF(x_near, 120), t), top_b = along(QPointF(x_near, 120), t + 0.18);
            const QPointF bottom_a = along(QPointF(x_near, H), t), bottom_b = along(QPointF(x_near, H), t + 0.18);
            quad(top_a, top_b, bottom_b, bottom_a, QColor(34, 40, 52));
            painter.setPen(QPen(QColor(12, 12, 16), 2));
            painter.setBrush(Qt::NoBrush);
            QPolygonF frame;
            frame << top_a << top_b << bottom_b << bottom_a;
            painter.drawPolygon(frame);
            // The sign hangs over the door's middle, at t + 0.09 on the line from height 100,
            // scaled by 1 - (t + 0.09): 0.79 for the near doors, making signs about 82 wide, and
            // 0.41 for the far ones.
            const QPointF sign_at = along(QPointF(x_near, 100), t + 0.09);
            const double scale = 1 - (t + 0.09);
            sign(painter, QRectF(sign_at.x() - 52 * scale, sign_at.y() - 12 * scale, 104 * scale, 22 * scale),
                 signs[k++], QColor(230, 222, 200), QColor(30, 24, 20));
        }
    }

    // Road cases along the left wall, cables on the floor.
    for (const auto& [x, y, w, h] : {std::tuple{60.0, 380.0, 110.0, 80.0}, std::tuple{150.0, 340.0, 70.0, 56.0}}) {
        // Each road case gets an outline, two bars 4 pixels inside its sides and a gold TARNVALE
        // plate across its middle.
        painter.setPen(QPen(QColor(10, 10, 12), 1.5));
        painter.setBrush(vertical_gradient(y, y + h, {{0.0, QColor(44, 44, 48)}, {1.0, QColor(20, 20, 24)}}));
        painter.drawRect(QRectF(x, y, w, h));
        painter.setPen(QPen(QColor(160, 160, 170), 2));
        for (double cx : {x + 4, x + w - 4})
            painter.drawLine(QPointF(cx, y + 4), QPointF(cx, y + h - 4));
        sign(painter, QRectF(x + w * 0.2, y + h * 0.3, w * 0.6, h * 0.22), QStringLiteral("TARNVALE"),
             QColor(232, 176, 64), QColor(30, 16, 4));
    }
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath cable;
        // The three cables start below the bottom edge and end near (335, 260) at the foot of the
        // far end; the one random control point per cable is the only use of the dice in this
        // scene.
        cable.moveTo(380 + i * 30, H + 5);
        cable.cubicTo(420 + i * 20, 400 - i * 10, 300 + dice.between(-40, 40), 330, 335 + i * 6, 260);
        painter.setPen(QPen(QColor(8, 8, 10), 3 - i * 0.6));
        painter.drawPath(cable);
    }

    // Someone heading for the curtain.
    draw_figure(painter, QPointF(318, 300), 96, Pose::walking, QColor(10, 9, 12), QColor(255, 170, 140));

    signature(painter);
    finish(painter, image, 37u);
    return image;
}

// Ringside: the commentary desk, its monitors and headsets, the ring behind.
QImage commentary_desk()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);
    Dice dice(410202u);

    fill_vertical(painter, image.rect(), {{0.0, QColor(6, 5, 14)}, {1.0, QColor(14, 10, 22)}});
    // The stands run from y 40 to 200, above the ring, with 800 heads.
    stands(painter, dice, 40, 200, 800);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    beam(painter, QPointF(200, -10), 120, 420, 260, QColor(255, 236, 190, 60));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The ring behind the desk, close and large.
    ring(painter, {{70, 168}, {570, 168}, {-30, 236}, {670, 236}, 46, 70, 40,
                   QColor(80, 12, 22), QColor(26, 4, 8), QColor(130, 132, 152), QColor(170, 172, 190)});
    // A pointing figure in the ring, mirrored to face left.
    draw_figure(painter, QPointF(430, 206), 92, Pose::pointing, QColor(12, 10, 14), QColor(255, 200, 150), true);

    // The desk: a dark top and a front with the promotion's mark.
    painter.setPen(Qt::NoPen);
    // Top, front and red band are painted in that order, the band from 372 to 412 over the front;
    // each spans past both edges by 10 pixels.
    painter.setBrush(vertical_gradient(318, 340, {{0.0, QColor(60, 58, 66)}, {1.0, QColor(30, 28, 34)}}));
    painter.drawRect(QRectF(-10, 318, W + 20, 22));
    painter.setBrush(vertical_gradient(340, H, {{0.0, QColor(26, 22, 30)}, {1.0, QColor(8, 6, 10)}}));
    painter.drawRect(QRectF(-10, 340, W + 20, H - 340));
    painter.setBrush(vertical_gradient(360, 420, {{0.0, QColor(170, 26, 36)}, {1.0, QColor(90, 10, 18)}}));
    painter.drawRect(QRectF(-10, 372, W + 20, 40));
    QFont wordmark = sans_font(26, QFont::Black);
    wordmark.setLetterSpacing(QFont::AbsoluteSpacing, 8);
    emboss_text(painter, text_path(wordmark, QStringLiteral("TARNVALE"), W / 2.0, 402),
                {{0.0, gold_light}, {1.0, gold}}, QColor(40, 10, 4), 2);

    // Two monitors showing the match, a laptop, two headsets, a bell.
    for (double x : {150.0, 490.0}) {
        // The monitors are centred at x 150 and 490, 124 by 70, resting on the desk top at 332
        // with a small stand.
        const QRectF screen(x - 62, 262, 124, 70);
        painter.setPen(QPen(QColor(6, 6, 8), 5));
        painter.setBrush(QColor(20, 20, 24));
        painter.drawRect(screen);
        QLinearGradient glow_face(screen.topLeft(), screen.bottomRight());
        glow_face.setColorAt(0.0, QColor(90, 120, 190));
        glow_face.setColorAt(1.0, QColor(30, 40, 80));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow_face);
        painter.drawRect(screen.adjusted(3, 3, -3, -3));
        painter.setBrush(QColor(200, 200, 214));
        // The light rectangle in the lower half of the screen stands for the ring, with two small
        // figures facing each other on it.
        painter.drawRect(QRectF(screen.left() + 22, screen.top() + 36, 80, 22));
        draw_figure(painter, QPointF(screen.center().x() - 10, screen.top() + 56), 34, Pose::ready, QColor(20, 16, 30),
                    QColor(255, 255, 255));
        draw_figure(painter, QPointF(screen.center().x() + 14, screen.top() + 56), 34, Pose::ready, QColor(20, 16, 30),
                    QColor(255, 255, 255), true);
        painter.setBrush(QColor(14, 14, 16));
        painter.drawRect(QRectF(x - 10, 332, 20, 6));
    }
    for (double x : {250.0, 390.0}) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(14, 14, 18), 6, Qt::SolidLine, Qt::RoundCap));
        // drawArc counts in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
        // ellipse: the headband.
        painter.drawArc(QRectF(x - 30, 296, 60, 56), 0, 180 * 16);
        painter.setPen(Qt::NoPen);
        for (double side : {-1.0, 1.0}) {
            painter.setBrush(QColor(24, 24, 30));
            painter.drawEllipse(QPointF(x + side * 30, 326), 12, 15);
            painter.setBrush(crimson);
            painter.drawEllipse(QPointF(x + side * 30, 326), 6, 8);
        }
        painter.setPen(QPen(QColor(14, 14, 18), 3, Qt::SolidLine, Qt::RoundCap));
        // A short line from the left cup ends in a small dark ellipse under it.
        painter.drawLine(QPointF(x - 30, 334), QPointF(x - 8, 346));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 46));
        painter.drawEllipse(QPointF(x - 6, 346), 5, 4);
    }
    // The timekeeper's bell, gold.
    painter.setBrush(vertical_gradient(300, 338, {{0.0, gold_light}, {1.0, gold_dark}}));
    painter.setPen(QPen(QColor(80, 50, 10), 1.5));
    // The chord from 0 to 180 degrees is the upper half of a 40 by 64 ellipse, a dome 32 high
    // standing on the base drawn at y 334.
    painter.drawChord(QRectF(300, 304, 40, 64), 0, 180 * 16);
    painter.setBrush(QColor(60, 30, 16));
    painter.drawRect(QRectF(296, 334, 48, 6));

    // No signature is drawn here; the desk front already carries the wordmark.
    finish(painter, image, 41u);
    return image;
}

// The arena after the show: rows of empty chairs, one work light on the ring.
QImage empty_arena()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    smooth(painter);

    fill_vertical(painter, image.rect(), {{0.0, QColor(8, 9, 14)}, {0.5, QColor(16, 18, 26)}, {1.0, QColor(10, 10, 14)}});
    // Empty stands: tier lines only.
    painter.setPen(QPen(QColor(60, 64, 84, 70), 1));
    // Twelve tier lines every 11 pixels from y 90 to 211, crossed by fainter verticals every 26
    // pixels.
    for (double y = 90; y < 220; y += 11)
        painter.drawLine(QPointF(0, y), QPointF(W, y));
    painter.setPen(QPen(QColor(60, 64, 84, 40), 1));
    for (double x = 0; x < W; x += 26)
        painter.drawLine(QPointF(x, 90), QPointF(x, 220));

    // The work light hanging over the ring.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    // The beam falls from the lamp at (330, 20) to the span 200 to 470 at y 270, just below the
    // ring's front edge.
    beam(painter, QPointF(330, 20), 200, 470, 270, QColor(220, 230, 255, 90));
    glow(painter, QPointF(330, 20), 26, QColor(240, 245, 255, 230));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(40, 40, 46), 2));
    // A short line from the top edge down to the lamp stands for its hanger.
    painter.drawLine(QPointF(330, 0), QPointF(330, 16));

    // The ring is far and small: posts of 34 and 48 against 52 and 88 in the default picture.
    ring(painter, {{230, 226}, {430, 226}, {190, 272}, {470, 272}, 34, 48, 26,
                   QColor(54, 12, 18), QColor(20, 4, 8), QColor(120, 124, 140), QColor(168, 172, 190)});

    // Folding chairs in rows, nearer rows larger.
    for (int row = 0; row < 7; ++row) {
        const double t = row / 6.0;
        // Rows bunch at the back and spread toward the front: row 3 has t 0.5, y 300 + 47.5 + 24 =
        // 371.5, size 18 and spacing 37.8.
        const double y = 300 + t * t * 190 + row * 8;
        const double size = 8 + t * 20;
        const double spacing = size * 2.1;
        const QColor seat(int(44 + t * 40), int(46 + t * 40), int(56 + t * 40));
        // The start, fmod(row * 13, spacing) less one spacing, shifts each row sideways so chairs
        // do not line up column by column, and starts left of the frame.
        for (double x = std::fmod(row * 13.0, spacing) - spacing; x < W + spacing; x += spacing) {
            // The aisle is the band within 1.6 chair sizes of x 330: about 13 pixels either side
            // in the back row and 45 in the front.
            if (std::abs(x - 330) < size * 1.6)
                continue;  // the aisle
            painter.setPen(Qt::NoPen);
            // Backrest in the seat colour darkened, seat in the plain colour, legs darker again
            // and at least one pixel thick.
            painter.setBrush(seat.darker(140));
            painter.drawRect(QRectF(x - size * 0.5, y - size * 1.4, size, size * 0.9));
            painter.setBrush(seat);
            painter.drawRect(QRectF(x - size * 0.55, y - size * 0.45, size * 1.1, size * 0.3));
            painter.setPen(QPen(seat.darker(180), qMax(1.0, size * 0.08)));
            painter.drawLine(QPointF(x - size * 0.45, y - size * 0.15), QPointF(x - size * 0.5, y + size * 0.6));
            painter.drawLine(QPointF(x + size * 0.45, y - size * 0.15), QPointF(x + size * 0.5, y + size * 0.6));
        }
    }
    // A forgotten sign in the aisle.
    painter.save();
    painter.translate(370, 430);
    // The sign is drawn in a frame moved to (370, 430) and turned 8 degrees, restored afterwards.
    painter.rotate(-8);
    sign(painter, QRectF(-50, -16, 100, 30), QStringLiteral("WE WANT GOLD"), QColor(236, 232, 214), crimson);
    painter.restore();

    signature(painter);
    finish(painter, image, 43u, 210);
    return image;
}

} // namespace

// ---------------------------------------------------------------------------
// Wrestler silhouettes

void draw_figure(QPainter& painter, QPointF feet, double height, Pose pose, QColor body, QColor rim, bool facing_left)
{
    // Joint positions in units of the height, x to the figure's front, y up negative.
    struct Limb {
        // A limb is a shoulder or hip, an elbow or knee and a hand or foot, with the widths of its
        // two bones as fractions of the height.
        QPointF from, joint, to;
        double upper, lower;
    };
    QPointF left_elbow, left_hand, right_elbow, right_hand, left_knee, left_foot, right_knee, right_foot;
    // Joints are in units of the height with y negative upward, so -0.6 is 60 percent of the way
    // up from the feet.
    switch (pose) {
    case Pose::ready:
        left_elbow = {-0.22, -0.6}, left_hand = {-0.16, -0.47}, right_elbow = {0.22, -0.6}, right_hand = {0.18, -0.47};
        left_knee = {-0.12, -0.25}, left_foot = {-0.17, 0}, right_knee = {0.12, -0.25}, right_foot = {0.17, 0};
        break;
    case Pose::arms_raised:
        left_elbow = {-0.24, -0.95}, left_hand = {-0.22, -1.12}, right_elbow = {0.24, -0.95}, right_hand = {0.22, -1.12};
        left_knee = {-0.09, -0.25}, left_foot = {-0.13, 0}, right_knee = {0.09, -0.25}, right_foot = {0.13, 0};
        break;
    case Pose::walking:
        left_elbow = {-0.17, -0.6}, left_hand = {-0.15, -0.43}, right_elbow = {0.17, -0.61}, right_hand = {0.2, -0.45};
        left_knee = {-0.05, -0.25}, left_foot = {-0.11, 0}, right_knee = {0.08, -0.26}, right_foot = {0.1, 0};
        break;
    case Pose::pointing:
        left_elbow = {-0.2, -0.62}, left_hand = {-0.09, -0.52}, right_elbow = {0.27, -0.88}, right_hand = {0.42, -0.98};
        left_knee = {-0.1, -0.25}, left_foot = {-0.14, 0}, right_knee = {0.1, -0.25}, right_foot = {0.15, 0};
        break;
    }
    // direction mirrors every x offset, so a figure facing left is the right-facing one flipped
    // about its feet.
    const double direction = facing_left ? -1 : 1;
    // at turns a joint into picture coordinates: feet (255, 340), height 118 and (-0.22, -0.6)
    // give about (229.0, 269.2).
    auto at = [&](QPointF p) { return feet + QPointF(p.x() * height * direction, p.y() * height); };

    // Shoulders are at x ±0.13, 0.78 up, and hips at ±0.06, half way up; the arms' bones are
    // thinner than the legs'.
    const Limb limbs[] = {
        {{-0.13, -0.78}, left_elbow, left_hand, 0.075, 0.062},
        {{0.13, -0.78}, right_elbow, right_hand, 0.075, 0.062},
        {{-0.06, -0.5}, left_knee, left_foot, 0.1, 0.075},
        {{0.06, -0.5}, right_knee, right_foot, 0.1, 0.075},
    };
    std::vector<QPainterPath> shapes;
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    for (const Limb& limb : limbs) {
        // Each limb yields two bones, each stroked with round caps and joins so the pieces meet
        // smoothly at elbows, knees and ends.
        for (const auto& [a, b, width] : {std::tuple{limb.from, limb.joint, limb.upper}, std::tuple{limb.joint, limb.to, limb.lower}}) {
            QPainterPath bone;
            bone.moveTo(at(a));
            bone.lineTo(at(b));
            stroker.setWidth(width * height);
            QPainterPath stroke = stroker.createStroke(bone);
            // Winding fill keeps a stroke's outline solid where it overlaps itself.
            stroke.setFillRule(Qt::WindingFill);
            shapes.push_back(stroke);
        }
    }
    // Fists and boots.
    for (QPointF hand : {left_hand, right_hand}) {
        QPainterPath fist;
        fist.addEllipse(at(hand), 0.04 * height, 0.04 * height);
        shapes.push_back(fist);
    }
    for (QPointF foot : {left_foot, right_foot}) {
        QPainterPath boot;
        const QPointF p = at(foot);
        // A boot is 0.09 of the height wide and 0.045 tall, its top 0.04 above the foot.
        boot.addRoundedRect(QRectF(p.x() - 0.045 * height, p.y() - 0.04 * height, 0.09 * height, 0.045 * height),
                            0.02 * height, 0.02 * height);
        shapes.push_back(boot);
    }
    // Torso: broad shoulders, a narrow waist, trunks.
    QPolygonF torso;
    // Ten points, mirrored about the middle, trace neck, shoulders, waist and trunks down to 0.45
    // up.
    for (QPointF p : {QPointF(-0.04, -0.85), QPointF(-0.16, -0.8), QPointF(-0.13, -0.66), QPointF(-0.085, -0.55),
                      QPointF(-0.1, -0.45), QPointF(0.1, -0.45), QPointF(0.085, -0.55), QPointF(0.13, -0.66),
                      QPointF(0.16, -0.8), QPointF(0.04, -0.85)})
        torso << at(p);
    QPainterPath chest;
    chest.addPolygon(torso);
    chest.closeSubpath();
    shapes.push_back(chest);
    QPainterPath head;
    // The head is centred 0.905 up, a little taller than wide.
    head.addEllipse(at({0.0, -0.905}), 0.055 * height, 0.066 * height);
    shapes.push_back(head);

    // The rim offset is at least 1 pixel and grows with height: a figure 150 tall gets about 1.67.
    const double rim_offset = std::max(1.0, height / 90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    for (const QPainterPath& shape : shapes)
        painter.drawPath(shape.translated(-rim_offset * direction * 0.6, -rim_offset));
    painter.setBrush(body);
    for (const QPainterPath& shape : shapes)
        painter.drawPath(shape);
}

std::vector<Picture> loading_pictures()
{
    // Each call renders all seven pictures, in this order, each paired with its file name.
    return {
        {QStringLiteral("ZVD_load1.jpg"), main_event()},
        {QStringLiteral("ZVD_Set1_01.jpg"), ring_from_above()},
        {QStringLiteral("ZVD_Set1_02.jpg"), entrance()},
        {QStringLiteral("ZVD_Set1_03.jpg"), title_belt()},
        {QStringLiteral("ZVD_Set2_01.jpg"), backstage_corridor()},
        {QStringLiteral("ZVD_Set2_02.jpg"), commentary_desk()},
        {QStringLiteral("ZVD_Set2_03.jpg"), empty_arena()},
    };
}

} // namespace art
