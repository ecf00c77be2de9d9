// Copies the pictures a document shows from the smoke walk's screenshots into
// the document's picture folder, made small enough to keep in the repository:
// a palette of the picture's most used colours, no dithering (flat screens and
// lettering pack far better so), and never wider than the width given.
//
//   doc_pictures <walk's picture folder> <document.md> <picture folder> [max width]
//
// A picture is named in the document as "pictures/<file>.png"; <file> is the
// name the walk saved it under. Pictures of the folder the document no longer
// names are removed. A picture the walk did not save fails the run.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int palette_size = 64;

// The file names of the pictures the document shows, in order of appearance.
std::vector<std::string> pictures_named(const fs::path& document) {
  std::ifstream in(document);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static const std::regex link(R"(pictures/([A-Za-z0-9_.-]+\.png))");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// The picture's most used colours: pixels binned by their top four bits per
// channel, each bin standing for the average of its pixels.
QList<QRgb> palette_of(const QImage& image) {
  struct Bin {
    long long r = 0, g = 0, b = 0, n = 0;
  };
  std::map<int, Bin> bins;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      Bin& bin = bins[((qRed(p) >> 4) << 8) | ((qGreen(p) >> 4) << 4) | (qBlue(p) >> 4)];
      bin.r += qRed(p);
      bin.g += qGreen(p);
      bin.b += qBlue(p);
      ++bin.n;
    }
  }
  std::vector<Bin> sorted;
  for (const auto& [key, bin] : bins) sorted.push_back(bin);
  std::sort(sorted.begin(), sorted.end(), [](const Bin& a, const Bin& b) { return a.n > b.n; });
  if (sorted.size() > palette_size) sorted.resize(palette_size);
  QList<QRgb> colours;
  for (const Bin& bin : sorted)
    colours.push_back(qRgb(static_cast<int>(bin.r / bin.n), static_cast<int>(bin.g / bin.n),
                           static_cast<int>(bin.b / bin.n)));
  return colours;
}

bool shrink(const fs::path& from, const fs::path& to, int max_width) {
  QImage image(QString::fromStdString(from.string()));
  if (image.isNull()) return false;
  image = image.convertToFormat(QImage::Format_RGB32);
  if (image.width() > max_width) image = image.scaledToWidth(max_width, Qt::SmoothTransformation);
  const QImage small =
      image.convertToFormat(QImage::Format_Indexed8, palette_of(image), Qt::ThresholdDither | Qt::AvoidDither);
  return small.save(QString::fromStdString(to.string()), "PNG", 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <walk's picture folder> <document.md> <picture folder> [max width]\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  const fs::path shots = argv[1], document = argv[2], folder = argv[3];
  const int max_width = argc > 4 ? std::max(100, std::atoi(argv[4])) : 800;
  const std::vector<std::string> names = pictures_named(document);
  fs::create_directories(folder);

  int failed = 0;
  for (const std::string& name : names) {
    if (!shrink(shots / name, folder / name, max_width)) {
      std::fprintf(stderr, "%s: the walk saved no picture %s\n", document.string().c_str(), name.c_str());
      ++failed;
      continue;
    }
    std::printf("%-28s %7ju bytes\n", name.c_str(), static_cast<std::uintmax_t>(fs::file_size(folder / name)));
  }
  const std::set<std::string> kept(names.begin(), names.end());
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".png" && !kept.count(entry.path().filename().string())) {
      std::printf("removed %s\n", entry.path().filename().string().c_str());
      fs::remove(entry.path());
    }
  }
  return failed == 0 ? 0 : 1;
}
