// make_portraits: draws the portraits of the database's workers and staff.
//
//   make_portraits <game folder>
//
// Reads <game folder>/data/wrestler.dat and staff.dat with the game's own
// records and draws, for every worker and staff member whose record names a
// picture, that file into pics/ (names that are "None", blank or not a bare
// file name are skipped). A portrait follows the name and a few traits of
// the record, so a worker keeps his face from one build to the next; a
// picture whose bytes have not changed is left alone.

#include "artwork.h"
#include "database_pictures.h"

#include "core/files.h"
#include "core/records.h"
#include "core/text.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The nationality codes of the worker record the portraits tell apart.
constexpr int japanese = 6;
constexpr int mexican = 7;

art::Sitter worker_sitter(const core::WrestlerRecord& w)
{
    art::Sitter sitter;
    sitter.name = core::trim(w.name);
    const int position = w.position[0];
    sitter.kind = position == core::card_position::manager || position == core::card_position::non_wrestler
                      ? art::Sitter::Kind::manager
                      : art::Sitter::Kind::wrestler;
    sitter.male = w.gender != 0;
    sitter.age = w.age;
    sitter.heavyweight = core::trim(w.weight) == "H";
    sitter.heel = core::trim(w.disposition[0]) == "H";
    sitter.heritage = w.nationality == japanese  ? art::Sitter::Heritage::japan
                      : w.nationality == mexican ? art::Sitter::Heritage::mexico
                                                 : art::Sitter::Heritage::other;
    return sitter;
}

art::Sitter staff_sitter(const core::StaffRecord& s)
{
    art::Sitter sitter;
    sitter.name = core::trim(s.name);
    sitter.kind = art::Sitter::Kind::staff;
    sitter.male = s.gender != 0;
    sitter.age = s.age;
    sitter.staff_role = s.role;
    return sitter;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_portraits <game folder>\n");
        return 2;
    }
    art::prepare_offscreen();
    QGuiApplication app(argc, argv);
    const std::string folder = argv[1];
    const QDir pics(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("pics")));
    if (!QDir().mkpath(pics.path())) {
        std::fprintf(stderr, "make_portraits: cannot make the folder %s\n", qPrintable(pics.path()));
        return 1;
    }
    bool ok = true;
    const auto draw = [&](const std::string& field, const art::Sitter& sitter) {
        if (const std::string file = art::named_picture(field); !file.empty())
            ok = art::store_picture(art::sitter_portrait(sitter), pics.filePath(QString::fromStdString(file))) && ok;
    };
    for (const auto& w : art::read_records<core::WrestlerRecord>(core::resolve_path(folder + "/data/wrestler.dat")))
        draw(w.picture, worker_sitter(w));
    for (const auto& s : art::read_records<core::StaffRecord>(core::resolve_path(folder + "/data/staff.dat")))
        draw(s.picture, staff_sitter(s));
    return ok ? 0 : 1;
}
