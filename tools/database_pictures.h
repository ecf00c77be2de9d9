// What the tools that draw pictures for the built database share: reading
// its record files, the picture file a record names, and writing a picture
// only when its bytes changed.
#pragma once

#include "core/record_codec.h"

#include <QImage>
#include <QString>

#include <algorithm>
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
std::string named_picture(const std::string& field);

// Writes the picture as a JPEG of quality 90 unless the file already holds
// exactly those bytes; reports a failure on standard error and answers false.
bool store_picture(const QImage& image, const QString& path);

} // namespace art
