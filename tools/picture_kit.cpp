// picture_kit: the drawing helpers shared by the build-time picture tools.

#include "picture_kit.h"

#include <QFontDatabase>
#include <QImageWriter>
#include <QRadialGradient>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace art {

// Provides the shared drawing helpers for the build-time picture tools: gradients, glows,
// vignettes, grain, font choice, text outlines and JPEG output. A tool paints onto an image from
// blank with a painter set up by smooth, layers fills, glows and lettering, then adds grain and
// passes the image to save_jpeg. The only randomness is the seeded Dice, and colours or shapes can
// follow name_hash. Several helpers change the painter's pen and brush and leave them changed, so
// each later drawing call must set its own.
QLinearGradient vertical_gradient(double top, double bottom, const Stops& stops)
{
    QLinearGradient gradient(0, top, 0, bottom);
    for (const auto& [at, color] : stops)
        gradient.setColorAt(at, color);
    return gradient;
}

// The gradient spans the area's own top and bottom, so stop 0 is the top edge and stop 1 the
// bottom edge wherever the area sits.
void fill_vertical(QPainter& painter, const QRectF& area, const Stops& stops)
{
    painter.fillRect(area, vertical_gradient(area.top(), area.bottom(), stops));
}

// A soft round glow: `color` at the centre fading to nothing at `radius`.
void glow(QPainter& painter, QPointF centre, double radius, QColor color)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0.0, color);
    QColor half = color;
    // At 45% of the radius the alpha is 35% of the centre's; a centre alpha of 200 gives 70 there.
    half.setAlphaF(color.alphaF() * 0.35);
    gradient.setColorAt(0.45, half);
    QColor none = color;
    none.setAlpha(0);
    gradient.setColorAt(1.0, none);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

// Darkens the edges of the whole picture.
void vignette(QPainter& painter, const QSize& size, int edge_alpha)
{
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // Half the diagonal would reach the corners exactly, so at 0.55 the corners fall short of the
    // last stop. For 400x300 the radius is 275 and the corners sit at 250/275, about 0.91.
    const double radius = std::hypot(size.width(), size.height()) * 0.55;
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0.0, QColor(0, 0, 0, 0));
    // Integer division, so an edge_alpha of 90 gives 22 at this stop.
    gradient.setColorAt(0.6, QColor(0, 0, 0, edge_alpha / 4));
    gradient.setColorAt(1.0, QColor(0, 0, 0, edge_alpha));
    painter.fillRect(QRectF(QPointF(0, 0), size), gradient);
}

// Adds a faint, even grain so wide gradients do not band once compressed.
void grain(QImage& image, int strength, std::uint32_t seed)
{
    Dice dice(seed);
    for (int y = 0; y < image.height(); ++y) {
        // Treats each pixel as a 32-bit QRgb, which matches the Format_RGB32 images from blank.
        // Every channel gets the same whole-number shift in [-strength, strength], so only
        // brightness changes, and qRgb writes full alpha.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int shift = int(std::lround(dice.between(-strength, strength)));
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + shift, 255),
                           qBound(0, qGreen(pixel) + shift, 255),
                           qBound(0, qBlue(pixel) + shift, 255));
        }
    }
}

// The first of the wanted families this machine has, else the default font.
QFont pick_font(std::initializer_list<const char*> families, double pixel_size, QFont::Weight weight)
{
    QFont font;
    const QStringList installed = QFontDatabase::families();
    for (const char* family : families) {
        // The match ignores case, but the family is set with the spelling asked for. If nothing
        // matches, the default family keeps the size and weight set below.
        if (installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive)) {
            font.setFamily(QString::fromLatin1(family));
            break;
        }
    }
    // The size is truncated, so 13.8 becomes 13.
    font.setPixelSize(int(pixel_size));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The outline of `text` as a path, centred horizontally on `centre_x`
// with its baseline at `baseline`.
QPainterPath text_path(const QFont& font, const QString& text, double centre_x, double baseline)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // addText puts the baseline at y = 0, so the vertical shift places it. The horizontal centring
    // uses the ink bounds, not the advance width.
    path.translate(centre_x - bounds.center().x(), baseline);
    return path;
}

// Strokes `path` several times with widening, fading pens: a soft halo.
void halo(QPainter& painter, const QPainterPath& path, QColor color, double width, int steps)
{
    painter.setBrush(Qt::NoBrush);
    // Pen widths run from widest to narrowest; with width 8 and 4 steps they are 8, 6, 4 and 2.
    // Each pass has 1/steps of the alpha, so the strokes add up to the darkest colour nearest the
    // path.
    for (int step = steps; step >= 1; --step) {
        QColor ring = color;
        ring.setAlphaF(color.alphaF() / steps);
        painter.setPen(QPen(ring, width * step / steps, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// ---------------------------------------------------------------------------

QFont sans_font(double pixel_size, QFont::Weight weight)
{
    return pick_font({"DejaVu Sans", "Liberation Sans", "FreeSans"}, pixel_size, weight);
}

QFont condensed_font(double pixel_size, QFont::Weight weight)
{
    QFont font = pick_font({"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans Narrow"}, pixel_size, weight);
    // Condensed stretch is applied even when a family is already narrow.
    font.setStretch(QFont::Condensed);
    return font;
}

QFont serif_font(double pixel_size, QFont::Weight weight)
{
    return pick_font({"DejaVu Serif", "Liberation Serif", "FreeSerif"}, pixel_size, weight);
}

QPainterPath fitted_text(const QFont& font, const QString& text, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Empty or blank text has empty bounds. It is returned unscaled, which avoids dividing by
    // zero.
    if (bounds.isEmpty())
        return path;
    // Using the smaller ratio keeps the whole text inside the box. Bounds of 200x50 in a 100x40
    // box give 0.5, so the text ends up 100x25.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

void emboss_text(QPainter& painter, const QPainterPath& path, const Stops& face, QColor outline,
                 double outline_width, QPointF shadow_offset)
{
    const QRectF bounds = path.boundingRect();
    painter.setPen(Qt::NoPen);
    // The shadow goes down first, then the outline. The face fill then covers the inner half of
    // the outline stroke, so only its outer half shows.
    painter.setBrush(QColor(0, 0, 0, 190));
    painter.drawPath(path.translated(shadow_offset));
    painter.setPen(QPen(outline, outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(vertical_gradient(bounds.top(), bounds.bottom(), face));
    painter.drawPath(path);
}

void smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QColor hsv(int hue, int saturation, int value)
{
    // The double modulo wraps negative hues: -30 becomes 330.
    return QColor::fromHsv(((hue % 360) + 360) % 360, qBound(0, saturation, 255), qBound(0, value, 255));
}

std::uint32_t name_hash(const std::string& text)
{
    // These are the 32-bit FNV-1a offset basis and prime. Bytes are read as unsigned, so bytes
    // above 127 are not sign-extended.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

bool save_jpeg(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

void prepare_offscreen()
{
    // Only an unset or empty value is replaced, so a platform chosen by the caller wins. The call
    // must come before the QGuiApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace art
