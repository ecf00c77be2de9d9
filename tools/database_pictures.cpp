/*
 * Turns a record's picture field into a bare file name, or "" when it names none, and encodes an
 * image as a JPEG of quality 90 in memory, writing the file only when its bytes differ.
 */
#include "database_pictures.h"

#include "core/files.h"
#include "core/text.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <cstdio>

namespace art {

std::string named_picture(const std::string& field)
{
    const std::string name = core::trim(field);
    if (name.empty() || core::iequals(name, "None") || !core::is_bare_file_name(name))
        return {};
    return name;
}

bool store_picture(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot encode %s\n", qPrintable(path));
        return false;
    }
    QFile file(path);
    // An unchanged file is not rewritten. A file that cannot be opened for reading, such as one
    // not there yet, falls through to the write.
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return true;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace art
