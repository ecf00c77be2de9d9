// A larger world for the benchmarks: the shipped database with every worker
// of "wrestler.dat" there several times over, each copy a free worker of his
// own (a new id and a new name), so that the costs that grow with the number
// of workers can be seen.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

// Copies every file of the database folder `from` into `to` (made when
// missing), writing "wrestler.dat" with each worker followed, after the
// last one, by `copies - 1` copies of every worker: the same skills and
// character, without an employer, a manager, a contract or a Japanese tour,
// under ids after the highest one and names made from the game's name tables
// that no other worker bears. False, with `failed` saying why, when the files
// could not be read or written.
bool scale_database(const std::filesystem::path& from, const std::filesystem::path& to, int copies,
                    std::string& failed);

}  // namespace bench
