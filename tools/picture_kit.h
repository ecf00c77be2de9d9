// picture_kit: the drawing helpers shared by the build-time picture tools.
//
// Everything here is deterministic: the only randomness is `Dice`, a
// fixed-seed generator, so every build draws the same pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace art {

// A tiny deterministic generator (xorshift32), the same on every platform.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1u) {}

    // Uniform in [0, 1).
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xFFFFFFu) / double(0x1000000);
    }

    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

using Stops = std::vector<std::pair<double, QColor>>;

QLinearGradient vertical_gradient(double top, double bottom, const Stops& stops);
void fill_vertical(QPainter& painter, const QRectF& area, const Stops& stops);

// A soft round glow: `color` at the centre fading to nothing at `radius`.
void glow(QPainter& painter, QPointF centre, double radius, QColor color);

// Darkens the edges of the whole picture.
void vignette(QPainter& painter, const QSize& size, int edge_alpha);

// Adds a faint, even grain so wide gradients do not band once compressed.
void grain(QImage& image, int strength, std::uint32_t seed);

// The first of the wanted families this machine has, else the default font.
QFont pick_font(std::initializer_list<const char*> families, double pixel_size, QFont::Weight weight);

// The outline of `text` as a path, centred horizontally on `centre_x`
// with its baseline at `baseline`.
QPainterPath text_path(const QFont& font, const QString& text, double centre_x, double baseline);

// Strokes `path` several times with widening, fading pens: a soft halo.
void halo(QPainter& painter, const QPainterPath& path, QColor color, double width, int steps);

QImage blank(int width, int height);

// ---------------------------------------------------------------------------
// Helpers of the later picture families

// The fonts every tool draws with (fonts-dejavu-core).
QFont sans_font(double pixel_size, QFont::Weight weight = QFont::Bold);
QFont condensed_font(double pixel_size, QFont::Weight weight = QFont::Bold);
QFont serif_font(double pixel_size, QFont::Weight weight = QFont::Bold);

// `text` as a path scaled to fit `box` (keeping its proportions) and
// centred in it.
QPainterPath fitted_text(const QFont& font, const QString& text, const QRectF& box);

// A path filled with a vertical gradient over its own bounds, with a dark
// outline and a drop shadow: the lettering style of the game's pictures.
void emboss_text(QPainter& painter, const QPainterPath& path, const Stops& face, QColor outline,
                 double outline_width, QPointF shadow_offset = {2, 3});

// A painter with antialiasing on.
void smooth(QPainter& painter);

// A colour from hue (0-359), saturation and value (0-255).
QColor hsv(int hue, int saturation, int value);

// A stable 32-bit hash of a text (FNV-1a), for colours and shapes that
// follow a name.
std::uint32_t name_hash(const std::string& text);

// A picture to be written: its file name and the drawing.
struct Picture {
    QString name;
    QImage image;
};

// Writes `image` as a JPEG of quality 90 to `path`; reports a failure on
// standard error and answers false.
bool save_jpeg(const QImage& image, const QString& path);

// Starts the Qt side of a tool that runs during the build, where there may
// be no display at all.
void prepare_offscreen();

} // namespace art
