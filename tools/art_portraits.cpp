// Portraits: the default picture of a worker without one, the personal
// assistant Maelis, and Zaruv and Gorvy of the laboratory. Flat, stylised
// busts made of simple shapes.

#include "artwork.h"

#include <QPolygonF>

#include <tuple>

namespace art {

namespace {

constexpr int W = portrait_width;
constexpr int H = portrait_height;

// The backdrop: a dark studio wall with a coloured light behind the head.
void backdrop(QPainter& painter, QColor light)
{
    smooth(painter);
    fill_vertical(painter, QRectF(0, 0, W, H), {{0.0, QColor(24, 24, 34)}, {1.0, QColor(8, 8, 12)}});
    glow(painter, QPointF(W / 2.0, H * 0.42), W * 0.8, light);
}

void finish(QPainter& painter, QImage& image, std::uint32_t seed)
{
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
    painter.setPen(QPen(outline, 1.2));
    painter.setBrush(brush);
    painter.drawPath(path);
}

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// A lab coat: white body, lapels meeting in a V over a dark shirt.
void lab_coat(QPainter& painter, double neck_y, double half_width)
{
    fill(painter, shoulders(neck_y, half_width),
         vertical_gradient(neck_y, H, {{0.0, QColor(236, 240, 238)}, {1.0, QColor(170, 180, 178)}}));
    QPolygonF shirt;
    shirt << QPointF(W / 2.0 - 11, neck_y + 1) << QPointF(W / 2.0 + 11, neck_y + 1) << QPointF(W / 2.0, neck_y + 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 70, 60));
    painter.drawPolygon(shirt);
    painter.setPen(QPen(QColor(120, 130, 128), 1.2));
    painter.drawLine(QPointF(W / 2.0 - 11, neck_y + 1), QPointF(W / 2.0 - 2, neck_y + 36));
    painter.drawLine(QPointF(W / 2.0 + 11, neck_y + 1), QPointF(W / 2.0 + 2, neck_y + 36));
    // A pen in the breast pocket.
    painter.setPen(QPen(QColor(40, 90, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(W / 2.0 + 24, neck_y + 24), QPointF(W / 2.0 + 24, neck_y + 34));
}

// Bubbles rising from the bottom of a laboratory backdrop.
void lab_bubbles(QPainter& painter, std::uint32_t seed)
{
    Dice dice(seed);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 14; ++i) {
        const double r = dice.between(1.5, 4.5);
        painter.setPen(QPen(QColor(140, 255, 170, int(dice.between(40, 110))), 1));
        painter.drawEllipse(QPointF(dice.between(6, W - 6), dice.between(8, H * 0.6)), r, r);
    }
}

// An eye: white, iris and a highlight; `lid` covers the top part (0 to 1).
void eye(QPainter& painter, QPointF centre, double rx, double ry, QColor iris, double lid = 0.0, QColor skin = {})
{
    fill(painter, ellipse(centre, rx, ry), QColor(250, 250, 246), QColor(40, 30, 30, 180));
    painter.setPen(Qt::NoPen);
    painter.setBrush(iris);
    painter.drawEllipse(centre + QPointF(0, ry * 0.1), ry * 0.7, ry * 0.7);
    painter.setBrush(QColor(10, 10, 10));
    painter.drawEllipse(centre + QPointF(0, ry * 0.1), ry * 0.35, ry * 0.35);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre + QPointF(-ry * 0.25, -ry * 0.2), ry * 0.18, ry * 0.18);
    if (lid > 0) {
        painter.setBrush(skin);
        painter.setPen(QPen(QColor(40, 30, 30, 200), 1));
        painter.drawRect(QRectF(centre.x() - rx - 1, centre.y() - ry - 1, rx * 2 + 2, ry * 2 * lid + 1));
    }
}

QImage unknown_worker()
{
    QImage image = blank(W, H);
    QPainter painter(&image);
    backdrop(painter, QColor(90, 100, 130, 90));
    const Stops figure{{0.0, QColor(88, 94, 112)}, {1.0, QColor(44, 48, 60)}};
    fill(painter, shoulders(100, 52), vertical_gradient(100, H, figure), QColor(0, 0, 0, 0));
    QPainterPath neck;
    neck.addRect(QRectF(W / 2.0 - 11, 84, 22, 20));
    fill(painter, neck, vertical_gradient(84, 104, figure), QColor(0, 0, 0, 0));
    fill(painter, ellipse(QPointF(W / 2.0, 62), 25, 30), vertical_gradient(32, 92, figure), QColor(0, 0, 0, 0));
    // A thin rim of light on the left edge.
    painter.setPen(QPen(QColor(170, 180, 210, 90), 1.5));
    painter.setBrush(Qt::NoBrush);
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
    back_hair.moveTo(cx - 30, 50);
    back_hair.cubicTo(cx - 40, 80, cx - 40, 110, cx - 32, 120);
    back_hair.lineTo(cx + 32, 120);
    back_hair.cubicTo(cx + 40, 110, cx + 40, 80, cx + 30, 50);
    back_hair.closeSubpath();
    fill(painter, back_hair, hair.darker(130));

    // Crimson jacket over a white blouse.
    fill(painter, shoulders(104, 50), vertical_gradient(104, H, {{0.0, QColor(176, 30, 42)}, {1.0, QColor(100, 12, 22)}}));
    QPolygonF blouse;
    blouse << QPointF(cx - 12, 104) << QPointF(cx + 12, 104) << QPointF(cx, 134);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(244, 240, 236));
    painter.drawPolygon(blouse);
    painter.setBrush(QColor(232, 176, 64));
    painter.drawEllipse(QPointF(cx + 26, 122), 3, 3);  // a gold pin

    QPainterPath neck;
    neck.addRect(QRectF(cx - 8, 88, 16, 20));
    fill(painter, neck, skin.darker(110), QColor(0, 0, 0, 60));
    fill(painter, ellipse(QPointF(cx, 66), 22, 28), skin);

    // Fringe swept to one side.
    QPainterPath fringe;
    fringe.moveTo(cx - 24, 66);
    fringe.cubicTo(cx - 28, 30, cx + 10, 26, cx + 26, 50);
    fringe.cubicTo(cx + 24, 60, cx + 22, 66, cx + 24, 74);
    fringe.cubicTo(cx + 14, 52, cx - 4, 46, cx - 16, 50);
    fringe.cubicTo(cx - 20, 56, cx - 22, 62, cx - 24, 66);
    fill(painter, fringe, vertical_gradient(28, 74, {{0.0, hair.lighter(130)}, {1.0, hair}}));

    eye(painter, QPointF(cx - 9, 66), 5, 3.6, QColor(70, 110, 60));
    eye(painter, QPointF(cx + 9, 66), 5, 3.6, QColor(70, 110, 60));
    painter.setPen(QPen(hair.darker(150), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx - 14, 59), QPointF(cx - 5, 58));
    painter.drawLine(QPointF(cx + 5, 58), QPointF(cx + 14, 59));
    painter.setPen(QPen(QColor(170, 110, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx, 68), QPointF(cx - 1.5, 76));
    painter.setPen(QPen(QColor(180, 60, 70), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(cx - 7, 76, 14, 7), 200 * 16, 140 * 16);

    // A headset: a band over the hair and a microphone to the cheek.
    painter.setPen(QPen(QColor(30, 30, 36), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(cx - 26, 34, 52, 50), 10 * 16, 160 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 36));
    painter.drawRoundedRect(QRectF(cx + 21, 60, 8, 14), 3, 3);
    painter.setPen(QPen(QColor(30, 30, 36), 1.8, Qt::SolidLine, Qt::RoundCap));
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

    lab_coat(painter, 108, 46);
    QPainterPath neck;
    neck.addRect(QRectF(cx - 7, 96, 14, 14));
    fill(painter, neck, skin.darker(115), QColor(0, 0, 0, 60));
    // The great domed head, wider at the top.
    QPainterPath head;
    head.moveTo(cx - 14, 104);
    head.cubicTo(cx - 30, 98, cx - 44, 70, cx - 40, 46);
    head.cubicTo(cx - 36, 14, cx + 36, 14, cx + 40, 46);
    head.cubicTo(cx + 44, 70, cx + 30, 98, cx + 14, 104);
    head.closeSubpath();
    fill(painter, head, vertical_gradient(16, 104, {{0.0, skin.lighter(110)}, {1.0, skin.darker(110)}}));
    // The lines of deep thought.
    painter.setPen(QPen(skin.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(cx - 22, 30, 44, 20), 30 * 16, 120 * 16);
    painter.drawArc(QRectF(cx - 16, 38, 32, 14), 30 * 16, 120 * 16);

    // Narrow, scheming eyes under heavy brows; a thin, determined mouth.
    eye(painter, QPointF(cx - 12, 70), 6, 4, QColor(150, 40, 40), 0.45, skin);
    eye(painter, QPointF(cx + 12, 70), 6, 4, QColor(150, 40, 40), 0.45, skin);
    painter.setPen(QPen(QColor(60, 50, 44), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx - 20, 61), QPointF(cx - 5, 65));
    painter.drawLine(QPointF(cx + 5, 65), QPointF(cx + 20, 61));
    painter.setPen(QPen(skin.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx, 72), QPointF(cx - 2, 82));
    painter.setPen(QPen(QColor(110, 60, 60), 1.8, Qt::SolidLine, Qt::RoundCap));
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
        fill(painter, ellipse(QPointF(cx + side * 25, 60), 9, 13), skin.darker(105));
        fill(painter, ellipse(QPointF(cx + side * 25, 60), 4.5, 7), skin.darker(130), QColor(0, 0, 0, 0));
    }
    fill(painter, ellipse(QPointF(cx, 60), 21, 38), vertical_gradient(22, 98, {{0.0, skin.lighter(108)}, {1.0, skin.darker(108)}}));
    // Tufts of unruly hair.
    const QColor hair(230, 150, 60);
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
    painter.drawArc(QRectF(cx - 4, 54, 10, 18), 200 * 16, 160 * 16);
    QPainterPath grin;
    grin.moveTo(cx - 14, 76);
    grin.cubicTo(cx - 8, 94, cx + 8, 94, cx + 14, 76);
    grin.closeSubpath();
    fill(painter, grin, QColor(120, 30, 40), QColor(80, 20, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 244));
    painter.drawRect(QRectF(cx - 7, 77, 6, 5));
    painter.drawRect(QRectF(cx + 1, 77, 6, 5));
    finish(painter, image, 730004u);
    return image;
}

} // namespace

std::vector<Picture> portraits()
{
    return {
        {QStringLiteral("Unknown.jpg"), unknown_worker()},
        {QStringLiteral("Maelis.jpg"), assistant()},
        {QStringLiteral("Zaruv.jpg"), zaruv()},
        {QStringLiteral("Gorvy.jpg"), gorvy()},
    };
}

} // namespace art
