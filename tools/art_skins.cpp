// The alternative skins of the options screen: "Steel" (brushed gunmetal)
// and "Gold" (black velvet with gold trim). Each has a background and the
// three button faces: normal, pressed and disabled. Button faces use only
// vertical gradients and thin edges, so they stretch to any button size.

#include "artwork.h"

#include <cmath>

namespace art {

namespace {

// The size of the skin backgrounds, and the size of the button faces that are later stretched to
// fit real buttons.
constexpr int back_width = 800;
constexpr int back_height = 600;
constexpr int button_width = 200;
constexpr int button_height = 40;

// One button state. body fills the whole face top to bottom. border and the two edge colours are 1
// px lines.
struct Face {
    Stops body;
    QColor border;
    QColor top_edge;
    QColor bottom_edge;
    int gloss_alpha;   // sheen over the upper half
    int inset_shadow;  // darkness pressed in from the top edge
};

// Layers are drawn in this order: body, optional gloss, optional inset shadow, the two inner edge
// lines, then the border last so it sits on top. No smoothing is set, so the 1 px lines stay on
// whole pixels.
QImage button_face(const Face& face)
{
    QImage image = blank(button_width, button_height);
    QPainter painter(&image);
    fill_vertical(painter, QRectF(0, 0, button_width, button_height), face.body);
    // The gloss covers the top 48% (19.2 px), starting at y = 1 below the border. It fades to a
    // fifth of its alpha: 40 fades to 8. A value of 0 skips the layer.
    if (face.gloss_alpha > 0)
        fill_vertical(painter, QRectF(0, 1, button_width, button_height * 0.48),
                      {{0.0, QColor(255, 255, 255, face.gloss_alpha)}, {1.0, QColor(255, 255, 255, face.gloss_alpha / 5)}});
    // The shadow fades to transparent over the top 35% (14 px). The pressed faces use 150, so the
    // top looks pushed in.
    if (face.inset_shadow > 0)
        fill_vertical(painter, QRectF(0, 0, button_width, button_height * 0.35),
                      {{0.0, QColor(0, 0, 0, face.inset_shadow)}, {1.0, QColor(0, 0, 0, 0)}});
    painter.setPen(face.top_edge);
    // The top line (y = 1) and the bottom line (y = 38) run from x 1 to 198, just inside the
    // border rectangle at 0..199 by 0..39.
    painter.drawLine(1, 1, button_width - 2, 1);
    painter.setPen(face.bottom_edge);
    painter.drawLine(1, button_height - 2, button_width - 2, button_height - 2);
    painter.setPen(face.border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, button_width - 1, button_height - 1);
    painter.end();
    return image;
}

// A round bolt head with a slot, lit from the top left.
void bolt(QPainter& painter, QPointF centre, double radius)
{
    // The gradient's centre sits 0.4r up and to the left of the head's centre, with radius 1.6r.
    // The light spot is therefore at the upper left, and the lower right edge comes out darkest.
    QRadialGradient head(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    head.setColorAt(0.0, QColor(190, 196, 206));
    head.setColorAt(1.0, QColor(40, 44, 52));
    painter.setPen(QPen(QColor(10, 12, 16), 1));
    painter.setBrush(head);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(20, 22, 28), 1.5));
    // The slot passes through the centre, tilted up to the right: from (-0.6r, +0.3r) to (+0.6r,
    // -0.3r).
    painter.drawLine(centre + QPointF(-radius * 0.6, radius * 0.3), centre + QPointF(radius * 0.6, -radius * 0.3));
}

QImage steel_back()
{
    QImage image = blank(back_width, back_height);
    QPainter painter(&image);
    smooth(painter);
    fill_vertical(painter, image.rect(), {{0.0, QColor(46, 50, 58)}, {0.5, QColor(32, 35, 42)}, {1.0, QColor(20, 22, 27)}});
    // Brushed streaks.
    Dice dice(630001u);
    for (int i = 0; i < 1400; ++i) {
        const double y = dice.between(0, back_height);
        const double x = dice.between(-100, back_width);
        const int shade = dice.next() < 0.5 ? 0 : 255;
        painter.setPen(QPen(QColor(shade, shade, shade, int(dice.between(4, 14))), 1));
        painter.drawLine(QPointF(x, y), QPointF(x + dice.between(60, 260), y));
    }
    // Panel seams and bolts.
    painter.setPen(QPen(QColor(10, 12, 16, 200), 2));
    painter.drawLine(QPointF(0, 300), QPointF(back_width, 300));
    painter.setPen(QPen(QColor(120, 128, 140, 60), 1));
    painter.drawLine(QPointF(0, 302), QPointF(back_width, 302));
    // Twelve bolts: rows 16 and 284 frame the upper panel, rows 318 and 584 the lower one. The
    // columns at 16, 400 and 784 sit 16 px in from each side and in the middle.
    for (double y : {16.0, 284.0, 318.0, 584.0})
        for (double x : {16.0, 400.0, 784.0})
            bolt(painter, QPointF(x, y), 6);
    // The cool glow is centred 80 px above the top edge, so only its lower part lights the upper
    // panel.
    glow(painter, QPointF(back_width * 0.3, -80), 520, QColor(120, 150, 200, 40));
    vignette(painter, image.size(), 170);
    painter.end();
    // The grain is added after the painter has ended, because grain works on the image itself.
    grain(image, 2, 630002u);
    return image;
}

QImage gold_back()
{
    QImage image = blank(back_width, back_height);
    QPainter painter(&image);
    smooth(painter);
    // Near-black velvet, darkest at the bottom.
    fill_vertical(painter, image.rect(), {{0.0, QColor(26, 16, 30)}, {0.6, QColor(14, 8, 16)}, {1.0, QColor(8, 4, 8)}});
    glow(painter, QPointF(back_width / 2.0, back_height * 0.45), 460, QColor(120, 60, 30, 45));
    // A faint damask of diamonds.
    painter.setPen(QPen(QColor(232, 176, 64, 10), 1));
    // Diamonds repeat every 40 px. Odd rows start at x = 20 ((y / 40) % 2 * 20), which gives a
    // staggered lattice. Each diamond is 20 px across, drawn as an outline at alpha 10.
    for (int y = 0; y < back_height; y += 40)
        for (int x = (y / 40) % 2 * 20; x < back_width; x += 40) {
            QPolygonF diamond;
            diamond << QPointF(x, y - 10) << QPointF(x + 10, y) << QPointF(x, y + 10) << QPointF(x - 10, y);
            painter.drawPolygon(diamond);
        }
    // A double gold frame with corner ornaments.
    const QRectF outer(14, 14, back_width - 28, back_height - 28);
    // The outer frame sits 14 px in from every edge (14..786 by 14..586). The thinner inner frame
    // sits 6 px further in.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 150, 60, 150), 2));
    painter.drawRect(outer);
    painter.setPen(QPen(QColor(200, 150, 60, 80), 1));
    painter.drawRect(outer.adjusted(6, 6, -6, -6));
    // Each corner diamond is 18 px across and centred on one corner of the outer frame. Its
    // gradient spans that diamond's own y range, so all four diamonds are lit the same way.
    for (QPointF corner : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
        QPolygonF diamond;
        diamond << corner + QPointF(0, -9) << corner + QPointF(9, 0) << corner + QPointF(0, 9) << corner + QPointF(-9, 0);
        painter.setPen(QPen(QColor(90, 56, 10), 1));
        painter.setBrush(vertical_gradient(corner.y() - 9, corner.y() + 9, {{0.0, QColor(255, 230, 150)}, {1.0, QColor(170, 110, 26)}}));
        painter.drawPolygon(diamond);
    }
    vignette(painter, image.size(), 160);
    painter.end();
    grain(image, 2, 630003u);
    return image;
}

} // namespace

// The normal faces have a sharp step in the body between stops 0.5 and 0.52, a crease across the
// middle, plus gloss and no shadow. The pressed faces run dark to light instead, swap the edge
// colours (dark top, light bottom) and add a 150 inset shadow. The disabled faces are flat greys
// with neither layer. The pictures come per skin: background, then normal, pressed and disabled.
std::vector<Picture> skin_pictures()
{
    const Face steel_up{{{0.0, QColor(128, 136, 150)}, {0.5, QColor(92, 100, 114)}, {0.52, QColor(78, 86, 100)}, {1.0, QColor(52, 58, 70)}},
                        QColor(14, 16, 20), QColor(200, 210, 226, 200), QColor(26, 30, 36), 40, 0};
    const Face steel_down{{{0.0, QColor(36, 40, 48)}, {0.5, QColor(52, 58, 68)}, {1.0, QColor(70, 78, 90)}},
                          QColor(10, 12, 14), QColor(6, 8, 10), QColor(120, 130, 146, 160), 0, 150};
    const Face steel_off{{{0.0, QColor(62, 64, 68)}, {1.0, QColor(50, 52, 56)}},
                         QColor(26, 27, 30), QColor(80, 82, 86), QColor(40, 41, 44), 0, 0};
    const Face gold_up{{{0.0, QColor(176, 128, 44)}, {0.5, QColor(138, 94, 26)}, {0.52, QColor(120, 80, 20)}, {1.0, QColor(84, 54, 12)}},
                       QColor(30, 18, 4), QColor(255, 220, 140, 200), QColor(50, 30, 6), 44, 0};
    const Face gold_down{{{0.0, QColor(60, 38, 8)}, {0.5, QColor(88, 58, 14)}, {1.0, QColor(110, 74, 20)}},
                         QColor(20, 12, 2), QColor(14, 8, 0), QColor(170, 120, 50, 160), 0, 150};
    const Face gold_off{{{0.0, QColor(70, 62, 56)}, {1.0, QColor(56, 50, 45)}},
                        QColor(30, 26, 22), QColor(90, 82, 74), QColor(44, 40, 36), 0, 0};
    return {
        {QStringLiteral("Steel_Back.jpg"), steel_back()},
        {QStringLiteral("Steel_Button.jpg"), button_face(steel_up)},
        {QStringLiteral("Steel_Buttondown.jpg"), button_face(steel_down)},
        {QStringLiteral("Steel_Buttonoff.jpg"), button_face(steel_off)},
        {QStringLiteral("Gold_Back.jpg"), gold_back()},
        {QStringLiteral("Gold_Button.jpg"), button_face(gold_up)},
        {QStringLiteral("Gold_Buttondown.jpg"), button_face(gold_down)},
        {QStringLiteral("Gold_Buttonoff.jpg"), button_face(gold_off)},
    };
}

} // namespace art
