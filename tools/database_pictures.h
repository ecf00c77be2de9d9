// What the tools that draw pictures for the built database share: reading
// its record files, the picture file a record names, and writing a picture
// only when its bytes changed. Kept in the header: each tool compiles it with
// the Qt headers it reads anyway, and no library needs a file of its own.
#pragma once

#include "core/files.h"
#include "core/record_codec.h"
#include "core/text.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace art {

// The records of a database file; none when the file is not there yet.
template <class Record>
std::vector<Record> read_records(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<Record> records;
    const std::size_t length = Record::length;
    for (std::size_t at = 0; at < bytes.size(); at += length) {
        const std::size_t end = std::min(bytes.size(), at + length);
        records.push_back(core::decode_record<Record>({bytes.begin() + long(at), bytes.begin() + long(end)}));
    }
    return records;
}

// The picture file a record's field names, or "" when it names none ("None",
// blank, or not a bare file name).
inline std::string named_picture(const std::string& field)
{
    const std::string name = core::trim(field);
    if (name.empty() || core::iequals(name, "None") || !core::is_bare_file_name(name))
        return {};
    return name;
}

// Writes the picture as a JPEG of quality 90 unless the file already holds
// exactly those bytes; reports a failure on standard error and answers false.
inline bool store_picture(const QImage& image, const QString& path)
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
