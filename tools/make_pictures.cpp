// make_pictures: draws Tarnvale's interface pictures at build time.
//
//   make_pictures <output folder>
//
// Writes the title picture, the screen background and the three button faces
// as JPEG files. Everything is drawn here with QPainter; nothing is loaded.
// Randomness comes from a fixed-seed generator, so every build draws the same
// pictures.

#include "picture_kit.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using namespace art;

// ---------------------------------------------------------------------------
// The title picture

constexpr int title_width = 640;
constexpr int title_height = 480;

// The far stands: tiers of dim seats dotted with the lights of the crowd.
void draw_stands(QPainter& painter, Dice& dice)
{
    const QRectF stands(0, 190, title_width, 150);
    fill_vertical(painter, stands, {{0.0, QColor(10, 10, 22, 0)},
                                    {0.25, QColor(22, 20, 40)},
                                    {1.0, QColor(14, 12, 24)}});

    // Faint tier lines across the stands.
    painter.setPen(QPen(QColor(60, 55, 95, 50), 1));
    for (double y = 215; y < 335; y += 14)
        painter.drawLine(QPointF(0, y), QPointF(title_width, y));

    // Heads in the far rows: tiny, tight, dim.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const double y = dice.between(205, 335);
        const double x = dice.between(-5, title_width + 5);
        const double r = 1.2 + (y - 205) / 130 * 1.6;
        painter.setBrush(QColor(6, 6, 12, 200));
        painter.drawEllipse(QPointF(x, y), r, r);
    }

    // Camera flashes and phone lights.
    for (int i = 0; i < 140; ++i) {
        const QPointF at(dice.between(0, title_width), dice.between(205, 335));
        const double brightness = dice.next();
        if (brightness > 0.93) {
            glow(painter, at, 9, QColor(255, 255, 240, 170));
            painter.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
            painter.drawLine(at - QPointF(7, 0), at + QPointF(7, 0));
            painter.drawLine(at - QPointF(0, 7), at + QPointF(0, 7));
            painter.setPen(Qt::NoPen);
        } else {
            const int alpha = int(60 + brightness * 140);
            painter.setBrush(QColor(255, 240 - int(brightness * 40), 210, alpha));
            painter.drawEllipse(at, 0.9, 0.9);
        }
    }
}

// A beam of light from `source` widening down to the span [left, right] at `floor`.
void draw_beam(QPainter& painter, QPointF source, double left, double right, double floor, QColor color)
{
    QPolygonF cone;
    cone << source + QPointF(-6, 0) << source + QPointF(6, 0) << QPointF(right, floor)
         << QPointF(left, floor);
    QLinearGradient gradient(source, QPointF((left + right) / 2, floor));
    QColor start = color;
    gradient.setColorAt(0.0, start);
    start.setAlphaF(color.alphaF() * 0.35);
    gradient.setColorAt(0.6, start);
    start.setAlphaF(color.alphaF() * 0.15);
    gradient.setColorAt(1.0, start);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPolygon(cone);
}

// The ring in perspective: mat, apron, posts, turnbuckles and three ropes a side.
void draw_ring(QPainter& painter)
{
    // Corners of the mat: back edge is narrower and higher up.
    const QPointF back_left(168, 300), back_right(472, 300);
    const QPointF front_left(92, 382), front_right(548, 382);
    const double apron_depth = 40;

    // Apron skirt below the front edge and the two sides.
    QPolygonF apron;
    apron << front_left << front_right << front_right + QPointF(0, apron_depth)
          << front_left + QPointF(0, apron_depth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(vertical_gradient(front_left.y(), front_left.y() + apron_depth,
                                       {{0.0, QColor(70, 12, 18)}, {1.0, QColor(22, 4, 8)}}));
    painter.drawPolygon(apron);
    QPolygonF side_left, side_right;
    side_left << back_left << front_left << front_left + QPointF(0, apron_depth)
              << back_left + QPointF(0, apron_depth * 0.7);
    side_right << back_right << front_right << front_right + QPointF(0, apron_depth)
               << back_right + QPointF(0, apron_depth * 0.7);
    painter.setBrush(QColor(30, 6, 10));
    painter.drawPolygon(side_left);
    painter.drawPolygon(side_right);

    // A thin gold trim along the top of the apron.
    painter.setPen(QPen(QColor(200, 150, 60, 200), 1.5));
    painter.drawLine(front_left + QPointF(0, 2), front_right + QPointF(0, 2));
    painter.setPen(Qt::NoPen);

    // The canvas, lit from above.
    QPolygonF mat;
    mat << back_left << back_right << front_right << front_left;
    painter.setBrush(vertical_gradient(back_left.y(), front_left.y(),
                                       {{0.0, QColor(120, 124, 144)}, {1.0, QColor(176, 180, 198)}}));
    painter.drawPolygon(mat);

    // The spotlight's pool on the canvas.
    painter.save();
    painter.setClipRegion(QRegion(mat.toPolygon()));
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.translate(320, 345);
    painter.scale(1.0, 0.32);
    glow(painter, QPointF(0, 0), 210, QColor(255, 246, 220, 210));
    // A faint emblem ring in the middle of the canvas.
    painter.setPen(QPen(QColor(170, 30, 40, 110), 5));
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawEllipse(QPointF(0, 0), 70, 70);
    painter.setPen(QPen(QColor(170, 30, 40, 70), 2));
    painter.drawEllipse(QPointF(0, 0), 58, 58);
    painter.restore();

    // Shade towards the back of the canvas.
    painter.setBrush(vertical_gradient(back_left.y(), front_left.y(),
                                       {{0.0, QColor(0, 0, 10, 120)}, {0.5, QColor(0, 0, 10, 0)}}));
    painter.drawPolygon(mat);

    const double back_post = 50, front_post = 84;
    const double rope_heights[] = {0.36, 0.64, 0.92};

    auto draw_post = [&](QPointF foot, double height, double width) {
        const QRectF post(foot.x() - width / 2, foot.y() - height, width, height + 4);
        QLinearGradient metal(post.left(), 0, post.right(), 0);
        metal.setColorAt(0.0, QColor(40, 42, 48));
        metal.setColorAt(0.4, QColor(170, 175, 185));
        metal.setColorAt(1.0, QColor(30, 32, 38));
        painter.setPen(Qt::NoPen);
        painter.setBrush(metal);
        painter.drawRect(post);
        for (double at : rope_heights) {
            const QRectF pad(foot.x() - width * 0.9, foot.y() - height * at - width * 0.55,
                             width * 1.8, width * 1.1);
            painter.setBrush(vertical_gradient(pad.top(), pad.bottom(),
                                               {{0.0, QColor(205, 40, 48)}, {1.0, QColor(110, 14, 22)}}));
            painter.drawRoundedRect(pad, width * 0.3, width * 0.3);
        }
    };

    auto draw_rope = [&](QPointF from, double from_height, QPointF to, double to_height, double at,
                         double thickness) {
        const QPointF a = from - QPointF(0, from_height * at);
        const QPointF b = to - QPointF(0, to_height * at);
        painter.setPen(QPen(QColor(20, 10, 14, 200), thickness + 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(a + QPointF(0, 1), b + QPointF(0, 1));
        const QColor rope = at > 0.9 ? QColor(225, 60, 66) : QColor(238, 238, 244);
        painter.setPen(QPen(rope, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(a, b);
    };

    // Back posts and the ropes behind the canvas first, then the sides, then the front.
    draw_post(back_left, back_post, 6);
    draw_post(back_right, back_post, 6);
    for (double at : rope_heights)
        draw_rope(back_left, back_post, back_right, back_post, at, 1.6);
    for (double at : rope_heights) {
        draw_rope(back_left, back_post, front_left, front_post, at, 2.0);
        draw_rope(back_right, back_post, front_right, front_post, at, 2.0);
    }
    draw_post(front_left, front_post, 9);
    draw_post(front_right, front_post, 9);
    for (double at : rope_heights)
        draw_rope(front_left, front_post, front_right, front_post, at, 2.6);
}

// The nearest rows of the crowd, black against the lit ring.
void draw_front_crowd(QPainter& painter, Dice& dice)
{
    struct Row {
        double baseline, head, spread;
        QColor body;
    };
    const Row rows[] = {
        {452, 9.0, 22, QColor(12, 10, 16)},
        {472, 12.0, 30, QColor(6, 5, 9)},
        {494, 15.0, 38, QColor(2, 2, 4)},
    };
    for (const Row& row : rows) {
        // Simple shapes, painted one by one so their overlaps merge.
        std::vector<QPainterPath> shapes;
        auto add_ellipse = [&](QPointF centre, double rx, double ry) {
            QPainterPath shape;
            shape.addEllipse(centre, rx, ry);
            shapes.push_back(shape);
        };
        for (double x = -20; x < title_width + 30; x += row.spread * dice.between(0.75, 1.1)) {
            const double head = row.head * dice.between(0.85, 1.15);
            const double top = row.baseline - head * dice.between(2.4, 3.0);
            QPainterPath body;
            body.addRoundedRect(QRectF(x - head * 1.6, top + head * 0.9, head * 3.2, head * 4),
                                head, head);
            shapes.push_back(body);
            add_ellipse(QPointF(x, top), head * 0.8, head);
            // Now and then a raised fist.
            if (dice.next() < 0.22) {
                const double side = dice.next() < 0.5 ? -1 : 1;
                const QPointF shoulder(x + side * head * 1.2, top + head * 1.4);
                const QPointF fist(x + side * head * dice.between(1.6, 2.6),
                                   top - head * dice.between(1.6, 2.6));
                QPainterPath arm;
                arm.moveTo(shoulder);
                arm.lineTo(fist);
                QPainterPathStroker stroker;
                stroker.setWidth(head * 0.8);
                stroker.setCapStyle(Qt::RoundCap);
                QPainterPath stroke = stroker.createStroke(arm);
                stroke.setFillRule(Qt::WindingFill);
                shapes.push_back(stroke);
                add_ellipse(fist, head * 0.55, head * 0.55);
            }
        }
        // The row's rim of ring light along the top edges, then the bodies over it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(120, 105, 150));
        for (const QPainterPath& shape : shapes)
            painter.drawPath(shape.translated(0, -1.3));
        painter.setBrush(row.body);
        for (const QPainterPath& shape : shapes)
            painter.drawPath(shape);
    }
}

void draw_title_text(QPainter& painter)
{
    const QFont name_font = pick_font({"DejaVu Sans", "Liberation Sans", "FreeSans"}, 92, QFont::Black);
    QFont spaced = name_font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    const QPainterPath name = text_path(spaced, QStringLiteral("TARNVALE"), title_width / 2.0, 150);
    const QRectF bounds = name.boundingRect();

    // Warm glow behind the letters, then a hard drop shadow.
    halo(painter, name, QColor(255, 120, 30, 110), 26, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 200));
    painter.drawPath(name.translated(3, 5));

    // Dark outline, then the gold face with a bright upper half.
    painter.setPen(QPen(QColor(30, 12, 4), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(name);
    painter.setPen(Qt::NoPen);
    painter.setBrush(vertical_gradient(bounds.top(), bounds.bottom(),
                                       {{0.0, QColor(255, 248, 214)},
                                        {0.45, QColor(246, 196, 82)},
                                        {0.52, QColor(196, 120, 26)},
                                        {1.0, QColor(252, 200, 90)}}));
    painter.drawPath(name);
    painter.setPen(QPen(QColor(255, 250, 230, 140), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(name.translated(0, -0.8));

    // Subtitle between two red rules.
    QFont sub_font = pick_font({"DejaVu Sans", "Liberation Sans", "FreeSans"}, 17, QFont::Bold);
    sub_font.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    const QString subtitle = QStringLiteral("WRESTLING PROMOTION MANAGER");
    const QPainterPath sub = text_path(sub_font, subtitle, title_width / 2.0, 190);
    const QRectF sub_bounds = sub.boundingRect();
    const double rule_y = sub_bounds.center().y();
    for (double side : {-1.0, 1.0}) {
        const double inner = side < 0 ? sub_bounds.left() - 14 : sub_bounds.right() + 14;
        const double outer = inner + side * 60;
        QLinearGradient fade(inner, 0, outer, 0);
        fade.setColorAt(0.0, QColor(220, 50, 56, 230));
        fade.setColorAt(1.0, QColor(220, 50, 56, 0));
        painter.setPen(QPen(QBrush(fade), 2));
        painter.drawLine(QPointF(inner, rule_y), QPointF(outer, rule_y));
    }
    painter.setPen(QPen(QColor(0, 0, 0, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(sub);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 236, 244));
    painter.drawPath(sub);
}

QImage draw_title()
{
    QImage image = blank(title_width, title_height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Dice dice(20240611u);

    // Night-time arena: deep blue-black, a violet haze over the ring.
    fill_vertical(painter, image.rect(), {{0.0, QColor(4, 4, 12)},
                                          {0.5, QColor(14, 12, 30)},
                                          {1.0, QColor(4, 3, 8)}});
    glow(painter, QPointF(320, 300), 330, QColor(70, 40, 120, 90));

    draw_stands(painter, dice);

    // Spotlights from the rigging, added light on light.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    draw_beam(painter, QPointF(70, -10), 250, 360, 350, QColor(255, 240, 200, 80));
    draw_beam(painter, QPointF(570, -10), 280, 390, 350, QColor(255, 240, 200, 80));
    draw_beam(painter, QPointF(320, -30), 250, 390, 345, QColor(150, 180, 255, 55));
    glow(painter, QPointF(70, -4), 40, QColor(255, 250, 230, 220));
    glow(painter, QPointF(570, -4), 40, QColor(255, 250, 230, 220));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    draw_ring(painter);
    draw_front_crowd(painter, dice);

    vignette(painter, image.size(), 200);
    draw_title_text(painter);
    painter.end();
    grain(image, 2, 7u);
    return image;
}

// ---------------------------------------------------------------------------
// The screen background

QImage draw_background()
{
    constexpr int width = 800, height = 600;
    QImage image = blank(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    fill_vertical(painter, image.rect(), {{0.0, QColor(24, 27, 38)},
                                          {0.55, QColor(15, 17, 25)},
                                          {1.0, QColor(9, 10, 15)}});
    // A faint light from above and a cold hint of red low on one side.
    glow(painter, QPointF(width * 0.5, -60), 520, QColor(50, 60, 90, 70));
    glow(painter, QPointF(width * 0.9, height * 1.05), 420, QColor(90, 20, 28, 45));

    // A fine diamond weave, just visible.
    painter.setPen(QPen(QColor(255, 255, 255, 7), 1));
    for (int offset = -height; offset < width; offset += 12) {
        painter.drawLine(QPointF(offset, 0), QPointF(offset + height, height));
        painter.drawLine(QPointF(offset + height, 0), QPointF(offset, height));
    }

    vignette(painter, image.size(), 150);
    painter.end();
    grain(image, 2, 11u);
    return image;
}

// ---------------------------------------------------------------------------
// The button faces. Only vertical gradients and thin edges, so a face still
// looks right when the game stretches it to another button's size.

constexpr int button_width = 200;
constexpr int button_height = 40;

struct ButtonLook {
    Stops body;
    QColor border;
    QColor top_edge;     // the bevel's lit top line (or the inset shadow)
    QColor bottom_edge;  // the bevel's bottom line
    int gloss_alpha;     // sheen over the upper half
    int inset_shadow;    // darkness pressed in from the top edge
};

QImage draw_button(const ButtonLook& look)
{
    QImage image = blank(button_width, button_height);
    QPainter painter(&image);
    const QRectF face(0, 0, button_width, button_height);

    fill_vertical(painter, face, look.body);

    if (look.gloss_alpha > 0)
        fill_vertical(painter, QRectF(0, 1, button_width, button_height * 0.48),
                      {{0.0, QColor(255, 255, 255, look.gloss_alpha)},
                       {1.0, QColor(255, 255, 255, look.gloss_alpha / 5)}});
    if (look.inset_shadow > 0)
        fill_vertical(painter, QRectF(0, 0, button_width, button_height * 0.35),
                      {{0.0, QColor(0, 0, 0, look.inset_shadow)}, {1.0, QColor(0, 0, 0, 0)}});

    // Bevel lines inside a one-pixel border.
    painter.setPen(look.top_edge);
    painter.drawLine(1, 1, button_width - 2, 1);
    painter.setPen(look.bottom_edge);
    painter.drawLine(1, button_height - 2, button_width - 2, button_height - 2);
    painter.setPen(look.border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, button_width - 1, button_height - 1);
    painter.end();
    return image;
}

QImage draw_button_up()
{
    return draw_button({{{0.0, QColor(168, 36, 44)},
                         {0.5, QColor(128, 22, 30)},
                         {0.52, QColor(112, 16, 24)},
                         {1.0, QColor(78, 10, 16)}},
                        QColor(20, 4, 6),
                        QColor(240, 130, 130, 200),
                        QColor(40, 4, 8),
                        46,
                        0});
}

QImage draw_button_down()
{
    return draw_button({{{0.0, QColor(58, 8, 12)},
                         {0.5, QColor(84, 12, 18)},
                         {1.0, QColor(104, 18, 26)}},
                        QColor(14, 2, 4),
                        QColor(10, 0, 2),
                        QColor(150, 60, 64, 160),
                        0,
                        150});
}

QImage draw_button_off()
{
    return draw_button({{{0.0, QColor(72, 74, 80)}, {1.0, QColor(58, 60, 65)}},
                        QColor(30, 31, 35),
                        QColor(92, 94, 100),
                        QColor(46, 47, 52),
                        0,
                        0});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    prepare_offscreen();
    QGuiApplication app(argc, argv);
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_pictures: cannot make folder %s\n", argv[1]);
        return 1;
    }

    const std::pair<const char*, QImage> pictures[] = {
        {"ZVD_Title.jpg", draw_title()},
        {"ZVD_Back.jpg", draw_background()},
        {"ZVD_Button.jpg", draw_button_up()},
        {"ZVD_Buttondown.jpg", draw_button_down()},
        {"ZVD_Buttonoff.jpg", draw_button_off()},
    };
    bool ok = true;
    for (const auto& [name, image] : pictures)
        ok = save_jpeg(image, folder.filePath(QString::fromLatin1(name))) && ok;
    return ok ? 0 : 1;
}
