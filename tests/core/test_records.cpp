// Record layouts of the data files: lengths, field offsets, round trips,
// new-record values and the rules that work on a record alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/record_codec.h"
#include "core/records.h"

namespace core {
namespace test_records {
namespace {

// Fills every field of a record with a marker derived from the field's byte
// offset in the file layout, and remembers where each marker must land on disk.
class Layout {
 public:
  // A one-byte field gets a single printable character from '!' to '~' picked by offset; wider
  // fields get the offset in decimal, with "-field" added above width 4, so offset 127 width 3
  // gives "127" and offset 189 width 25 gives "189-field".
  void text(std::string& field, int offset, int width) {
    std::string marker;
    if (width == 1)
      marker = std::string(1, static_cast<char>('!' + offset % 94));
    else
      marker = std::to_string(offset) + (width > 4 ? "-field" : "");
    // fixed_text brings the marker to the field's width, so the stored field is exactly what the
    // bytes at the offset must hold.
    field = fixed_text(marker, static_cast<std::size_t>(width));
    fields_.push_back({offset, width, Kind::text, field, 0, 0});
  }
  void i16(int16_t& field, int offset) {
    // The value moves by 37 per byte of offset, so neighbouring fields differ; offset 1 gives
    // -19963, and offset 431, the largest given to i16 here, gives -4053, still within int16
    // range.
    field = static_cast<int16_t>(offset * 37 - 20000);
    fields_.push_back({offset, 2, Kind::i16, {}, field, 0});
  }
  void i32(int32_t& field, int offset) {
    // Offset 61, the staff wage, gives 61 × 1000003 − 500000000 = −438999817, a value that needs
    // all four bytes.
    field = offset * 1000003 - 500000000;
    fields_.push_back({offset, 4, Kind::i32, {}, field, 0});
  }
  void date(double& field, int offset) {
    // The quarter-day fraction makes the whole double matter: offset 173 gives 29221.25 + 259.5 =
    // 29480.75.
    field = 29221.25 + offset * 1.5;
    fields_.push_back({offset, 8, Kind::date, {}, 0, field});
  }

  // The fields tile the record from byte 0 to its length without gaps, and
  // every marker stands at its field's offset.
  void check(const std::vector<uint8_t>& bytes, int length) {
    // Fields are registered in call order, which need not be offset order, so they are sorted
    // before the walk.
    std::ranges::sort(fields_, {}, &Field::offset);
    int next = 0;
    for (const Field& f : fields_) {
      SCOPED_TRACE("field at offset " + std::to_string(f.offset));
      // next holds the end of the previous field; a mismatch means bytes that no field covers or
      // two fields sharing bytes.
      EXPECT_EQ(f.offset, next) << "gap or overlap before this field";
      next = f.offset + f.size;
      // Asserted rather than expected, because the reader below would otherwise be set up past the
      // end of the buffer.
      ASSERT_LE(static_cast<std::size_t>(next), bytes.size());
      // The reader is given only this field's bytes, starting at its offset, so each field is read
      // on its own.
      RecordReader r(bytes.data() + f.offset, static_cast<std::size_t>(f.size));
      switch (f.kind) {
        case Kind::text: EXPECT_EQ(r.text(static_cast<std::size_t>(f.size)), f.text); break;
        case Kind::i16: EXPECT_EQ(r.i16(), f.number); break;
        case Kind::i32: EXPECT_EQ(r.i32(), f.number); break;
        case Kind::date: EXPECT_EQ(r.date(), f.day); break;
      }
    }
    // After the last field next is the end of the layout, which must equal the length the filler
    // returned.
    EXPECT_EQ(next, length) << "last field does not end at the record length";
  }

 private:
  enum class Kind { text, i16, i32, date };
  // One entry per registered field; number holds either integer width and day holds dates, and the
  // member a kind does not use stays zero.
  struct Field {
    int offset;
    int size;
    Kind kind;
    std::string text;
    int64_t number;
    double day;
  };
  std::vector<Field> fields_;
};

// One filler per record type, with the byte offsets of the file layouts; each
// returns the record length on disk.

int fill(WrestlerRecord& r, Layout& L) {
  // The version is the one-byte field at 0 and the id follows at 1; every later field follows the
  // one before without padding, which is what check confirms.
  L.text(r.version, 0, 1);
  L.i16(r.id, 1);
  L.text(r.name, 3, 25);
  L.text(r.short_name, 28, 10);
  L.i16(r.gender, 38);
  L.i16(r.birth_month, 40);
  L.i16(r.age, 42);
  L.text(r.weight, 44, 1);
  L.text(r.picture, 45, 20);
  // The three employer slots are adjacent i16 fields at 65, 67 and 69; the view tests pair them
  // with the positions at 82 to 87 and the managers at 121 to 126.
  L.i16(r.employer[0], 65);
  L.i16(r.employer[1], 67);
  L.i16(r.employer[2], 69);
  L.text(r.contract, 71, 3);
  L.i16(r.contract_months, 74);
  L.text(r.japan, 76, 2);
  L.i16(r.creative_control, 78);
  L.i16(r.wage, 80);
  L.i16(r.position[0], 82);
  L.i16(r.position[1], 84);
  L.i16(r.position[2], 86);
  L.text(r.disposition[0], 88, 1);
  L.text(r.disposition[1], 89, 1);
  L.text(r.disposition[2], 90, 1);
  L.text(r.split[0], 91, 10);
  L.text(r.split[1], 101, 10);
  L.text(r.split[2], 111, 10);
  L.i16(r.manager[0], 121);
  L.i16(r.manager[1], 123);
  L.i16(r.manager[2], 125);
  // Status at 127 is the field that the short-record view test cuts through.
  L.text(r.status, 127, 3);
  L.i16(r.out_months, 130);
  L.text(r.injury, 132, 15);
  L.i16(r.brawl, 147);
  L.i16(r.tech, 149);
  L.i16(r.speed, 151);
  L.i16(r.stiff, 153);
  L.i16(r.sell, 155);
  L.i16(r.over, 157);
  L.i16(r.charisma, 159);
  L.i16(r.high_spots, 161);
  L.i16(r.attitude, 163);
  L.i16(r.shooter, 165);
  L.i16(r.gimmick[0], 167);
  L.i16(r.gimmick[1], 169);
  L.i16(r.gimmick[2], 171);
  // Dates take 8 bytes, so gimmick_freshness starts at 173 + 8 = 181.
  L.date(r.gimmick_date, 173);
  L.i16(r.gimmick_freshness, 181);
  L.i16(r.proposed_gimmick, 183);
  L.i16(r.proposed_gimmick_score, 185);
  L.i16(r.speaks, 187);
  L.text(r.finisher1, 189, 25);
  // The three finisher type flags follow each 25-byte finisher name: 189 + 25 = 214, and 214 + 6 =
  // 220 where the second name starts.
  for (int k = 0; k < 3; ++k) L.i16(r.finisher1_type[k], 214 + 2 * k);
  L.text(r.finisher2, 220, 25);
  for (int k = 0; k < 3; ++k) L.i16(r.finisher2_type[k], 245 + 2 * k);
  L.i16(r.condition, 251);
  L.i16(r.morale, 253);
  L.i16(r.behaviour, 255);
  L.i16(r.player_opinion, 257);
  L.i16(r.unsackable, 259);
  L.i16(r.turn_prepared, 261);
  L.date(r.last_turn_date, 263);
  L.i16(r.trainer, 271);
  L.i16(r.superstar_look, 273);
  L.i16(r.nationality, 275);
  L.i16(r.menacing, 277);
  L.i16(r.fonz_factor, 279);
  L.i16(r.announcer, 281);
  L.i16(r.booker, 283);
  L.i16(r.dev_over_cap, 285);
  L.i16(r.over_floor, 287);
  L.i16(r.debuted, 289);
  L.i16(r.retiring, 291);
  L.i16(r.diva, 293);
  L.i16(r.in_development, 295);
  L.i16(r.move_fed, 297);
  L.i16(r.move_wage, 299);
  L.i16(r.move_creative, 301);
  L.i16(r.move_months, 303);
  L.i16(r.move_position, 305);
  // move_position at 305 takes two bytes, ending the record at 307.
  return 307;
}

int fill(StaffRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.i16(r.id, 1);
  L.text(r.name, 3, 25);
  L.i16(r.gender, 28);
  L.i16(r.birth_month, 30);
  L.i16(r.age, 32);
  L.text(r.picture, 34, 20);
  L.i16(r.employer, 54);
  L.i16(r.contract_months, 56);
  L.text(r.contract, 58, 3);
  // The staff wage is a four-byte field, unlike the wrestler's two-byte wage, so role starts at 61
  // + 4 = 65.
  L.i32(r.wage, 61);
  L.i16(r.role, 65);
  L.i16(r.talent, 67);
  L.i16(r.morale, 69);
  L.i16(r.backstage, 71);
  L.i16(r.player_opinion, 73);
  L.i16(r.unsackable, 75);
  L.i16(r.booker, 77);
  return 79;
}

int fill(AlterEgoRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.text(r.primary_name, 1, 25);
  // Nine alter-ego slots of 25 bytes follow the 25-byte primary name at 26 + 25k; the last ends at
  // 226 + 25 = 251.
  const std::array<int, 9> offsets{26, 51, 76, 101, 126, 151, 176, 201, 226};
  for (int k = 0; k < 9; ++k) L.text(r.alter_ego[k], offsets[k], 25);
  return 251;
}

int fill(RelationshipRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.text(r.name, 1, 30);
  L.i16(r.wres1, 31);
  L.i16(r.wres2, 33);
  L.i16(r.kind, 35);
  return 37;
}

// A month's figures are nine i32 fields, 36 bytes, matching MonthFinance::length; at is the
// block's start within the record.
void fill_finance(MonthFinance& f, Layout& L, int at) {
  L.i32(f.ticket_sales, at + 0);
  L.i32(f.merch_sales, at + 4);
  L.i32(f.ppv_revenue, at + 8);
  L.i32(f.sponsor_money, at + 12);
  L.i32(f.worker_costs, at + 16);
  L.i32(f.staff_costs, at + 20);
  L.i32(f.production_costs, at + 24);
  L.i32(f.advertising_costs, at + 28);
  L.i32(f.merch_costs, at + 32);
}

int fill(PromotionRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.i16(r.id, 1);
  L.text(r.name, 3, 40);
  L.text(r.initials, 43, 6);
  L.text(r.logo, 49, 20);
  L.text(r.banner, 69, 20);
  L.i16(r.size, 89);
  L.i16(r.base, 91);
  L.i32(r.money, 93);
  L.i16(r.price_house, 97);
  L.i16(r.price_tv, 99);
  L.i16(r.price_large, 101);
  L.i16(r.image, 103);
  L.i16(r.reserved_a, 105);
  L.i16(r.production, 107);
  L.i16(r.risk, 109);
  L.i16(r.advertising, 111);
  L.i16(r.merchandising, 113);
  // Five two-byte status entries end at 125, where the five four-byte money entries begin; those
  // end at 145, where the loan fields start.
  for (int k = 0; k < 5; ++k) L.i16(r.status_history[k], 115 + 2 * k);
  for (int k = 0; k < 5; ++k) L.i32(r.money_history[k], 125 + 4 * k);
  L.i32(r.loan_amount, 145);
  L.i16(r.loan_term, 149);
  L.i32(r.loan_repaid, 151);
  L.i16(r.loan_missed, 155);
  // Three month blocks at 157, 193 and 229 lie back to back; the last ends at 265, where
  // event_announcer starts.
  fill_finance(r.finance[0], L, 157);
  fill_finance(r.finance[1], L, 193);
  fill_finance(r.finance[2], L, 229);
  L.i16(r.event_announcer, 265);
  L.i16(r.event_colour, 267);
  L.i16(r.event_colour_is_wrestler, 269);
  L.text(r.split_name[0], 271, 10);
  L.text(r.split_name[1], 281, 10);
  L.text(r.split_name[2], 291, 10);
  L.text(r.split_name[3], 301, 10);
  L.i16(r.sponsor_main, 311);
  L.i16(r.sponsor_minor[0], 313);
  L.i16(r.sponsor_minor[1], 315);
  L.i16(r.sponsor_minor[2], 317);
  L.text(r.camp_name, 319, 25);
  L.i16(r.camp_facilities, 344);
  L.i16(r.camp_trainer, 346);
  L.text(r.camp_graduation, 348, 12);
  L.text(r.dev_name, 360, 35);
  L.i16(r.dev_booker, 395);
  return 397;
}

int fill(BeltRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.text(r.name, 1, 30);
  L.i16(r.singles, 31);
  L.i16(r.fed_id, 33);
  L.i16(r.holder1, 35);
  L.i16(r.holder2, 37);
  L.i16(r.lightweight, 39);
  L.i16(r.womens, 41);
  L.i16(r.image, 43);
  L.i16(r.suspended, 45);
  for (int k = 1; k <= 10; ++k) {
    // Each history entry is 41 bytes, a won date of 8, a name of 25 and a lost date of 8; entry 10
    // starts at 47 + 369 = 416 and ends at 457.
    const int at = 47 + 41 * (k - 1);
    BeltHistoryEntry& e = r.history[k - 1];
    L.date(e.won_date, at + 0);
    L.text(e.holder_name, at + 8, 25);
    L.date(e.lost_date, at + 33);
  }
  return 457;
}

int fill(TvShowRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.text(r.name, 1, 20);
  L.i16(r.fed_id, 21);
  // day is a 9-byte text and slot a one-byte code, the kind of code the time_slots table in the
  // code-text test lists.
  L.text(r.day, 23, 9);
  L.text(r.slot, 32, 1);
  L.i16(r.net_id, 33);
  L.i16(r.weeks_left, 35);
  L.i16(r.announcer, 37);
  L.i16(r.colour, 39);
  L.i16(r.colour_is_wrestler, 41);
  L.i16(r.best_rating, 43);
  L.i16(r.worst_rating, 45);
  L.i16(r.last_rating, 47);
  L.i16(r.strikes, 49);
  return 51;
}

int fill(NetworkRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.i16(r.id, 1);
  L.text(r.name, 3, 20);
  // Four audience values and then four max_risk values, two bytes each, run from 23 to 39.
  L.i16(r.audience[0], 23);
  L.i16(r.audience[1], 25);
  L.i16(r.audience[2], 27);
  L.i16(r.audience[3], 29);
  L.i16(r.max_risk[0], 31);
  L.i16(r.max_risk[1], 33);
  L.i16(r.max_risk[2], 35);
  L.i16(r.max_risk[3], 37);
  L.i16(r.production, 39);
  L.i16(r.generic, 41);
  return 43;
}

int fill(EventRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.text(r.name, 1, 32);
  L.i16(r.fed_id, 33);
  L.i16(r.month, 35);
  L.i16(r.type, 37);
  // The event date is an 8-byte date field that ends the record at 39 + 8 = 47.
  L.date(r.date, 39);
  return 47;
}

int fill(StableRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.text(r.name, 1, 25);
  L.i16(r.fed_id, 26);
  L.i16(r.leader, 28);
  // Member k sits at 30 + 2(k − 1); twenty members end at 70.
  for (int k = 1; k <= 20; ++k) L.i16(r.members[k - 1], 30 + 2 * (k - 1));
  return 70;
}

int fill(TeamRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.text(r.name, 1, 25);
  L.i16(r.wres1, 26);
  L.i16(r.wres2, 28);
  L.text(r.finisher, 30, 25);
  L.i16(r.experience, 55);
  L.i16(r.active, 57);
  return 59;
}

int fill(SponsorRecord& r, Layout& L) {
  L.text(r.version, 0, 1);
  L.i16(r.id, 1);
  L.text(r.name, 3, 20);
  L.text(r.slogan, 23, 40);
  L.i16(r.fed_id, 63);
  L.i16(r.months_left, 65);
  L.i16(r.morality, 67);
  // pay is the only four-byte number in the sponsor record, so it ends the record at 73.
  L.i32(r.pay, 69);
  return 73;
}

int fill(GameInfoRecord& r, Layout& L) {
  // The game-info record has no version byte: the player name starts at 0.
  L.text(r.player_name, 0, 25);
  L.i16(r.goodwill, 25);
  L.date(r.start_date, 27);
  for (int k = 0; k < 15; ++k) L.i16(r.shortlist[k], 35 + 2 * k);
  L.i16(r.breakaway_done, 65);
  for (int k = 1; k <= 5; ++k) {
    // Each job entry is 56 bytes, a 40-byte name, an 8-byte date and four i16 values; entry 5
    // starts at 67 + 224 = 291 and ends at 347, where save_name begins.
    const int at = 67 + 56 * (k - 1);
    JobEntry& j = r.jobs[k - 1];
    L.text(j.fed_name, at + 0, 40);
    L.date(j.start_date, at + 40);
    L.i16(j.start_image, at + 48);
    L.i16(j.start_size, at + 50);
    L.i16(j.end_image, at + 52);
    L.i16(j.end_size, at + 54);
  }
  L.text(r.save_name, 347, 30);
  L.i16(r.graphics_set, 377);
  L.i16(r.promo_tape_network, 379);
  L.i16(r.tv_offer_network, 381);
  L.i16(r.player_fed_id, 383);
  L.i16(r.difficulty, 385);
  L.date(r.current_date, 387);
  L.i16(r.mail_owners, 395);
  L.i16(r.show_progress, 397);
  L.i16(r.mail_wres_hire, 399);
  L.i16(r.mail_wres_leave, 401);
  L.i16(r.mail_staff_hire, 403);
  L.i16(r.mail_staff_leave, 405);
  L.i16(r.mail_tv, 407);
  L.i16(r.mail_retirement, 409);
  L.i16(r.mail_bankruptcy, 411);
  L.i16(r.mail_sponsor, 413);
  L.i16(r.end_code, 415);
  L.i16(r.mail_big_events, 417);
  L.i16(r.mail_tv_shows, 419);
  L.i16(r.mail_staff_retire, 421);
  L.i16(r.mail_dev, 423);
  L.i16(r.commentary_voice, 425);
  L.i16(r.industry_state, 427);
  L.i16(r.industry_rising, 429);
  L.i16(r.notepad_bold, 431);
  // version_text takes 11 bytes, the length of the "Version 4.0" text that new_game_info writes
  // there.
  L.text(r.version_text, 433, 11);
  L.text(r.skin_back, 444, 30);
  L.text(r.skin_button, 474, 30);
  L.text(r.skin_button_down, 504, 30);
  L.text(r.skin_button_off, 534, 30);
  return 564;
}

int fill(FeudRecord& r, Layout& L) {
  // Feud records start directly with a number; there is no version byte.
  L.i16(r.singles, 0);
  L.i16(r.wres1, 2);
  L.i16(r.wres2, 4);
  L.i16(r.wres3, 6);
  L.i16(r.wres4, 8);
  L.i16(r.clean_wins1, 10);
  L.i16(r.cheap_wins1, 12);
  L.i16(r.other_wins1, 14);
  L.i16(r.ambush_wins1, 16);
  L.i16(r.clean_wins2, 18);
  L.i16(r.cheap_wins2, 20);
  L.i16(r.other_wins2, 22);
  L.i16(r.ambush_wins2, 24);
  L.i16(r.heat, 26);
  L.date(r.start_date, 28);
  return 36;
}

int fill(MailRecord& r, Layout& L) {
  L.text(r.sender, 0, 30);
  L.text(r.date_text, 30, 10);
  // The message body is a single 350-byte text field.
  L.text(r.text, 40, 350);
  L.text(r.picture, 390, 20);
  return 410;
}

int fill(HistoryRecord& r, Layout& L) {
  L.text(r.title, 0, 50);
  L.date(r.show_date, 50);
  L.i16(r.show_rating, 58);
  L.text(r.fed_initials, 60, 6);
  // Eleven 98-byte segment lines fill bytes 66 to 1143; eleven 4-byte rating texts then start at
  // 1144 and run to 1188.
  for (int k = 0; k < 11; ++k) L.text(r.segment_lines[k], 66 + 98 * k, 98);
  for (int k = 0; k < 11; ++k) L.text(r.segment_ratings[k], 1144 + 4 * k, 4);
  return 1188;
}

int fill(SegmentRecord& r, Layout& L) {
  L.i16(r.rating, 0);
  L.i16(r.segment_type, 2);
  L.i16(r.style, 4);
  L.i16(r.match_type, 6);
  L.i16(r.purpose, 8);
  L.i16(r.winner_id, 10);
  // Nine loser ids run from 12 to 30; later, thirty participant ids run from 72 to 132.
  for (int k = 0; k < 9; ++k) L.i16(r.loser_ids[k], 12 + 2 * k);
  L.i16(r.finish, 30);
  L.text(r.title_name, 32, 30);
  L.i16(r.run_in1, 62);
  L.i16(r.run_in2, 64);
  L.i16(r.attacker1, 66);
  L.i16(r.attacker2, 68);
  L.i16(r.aftermath, 70);
  for (int k = 0; k < 30; ++k) L.i16(r.participants[k], 72 + 2 * k);
  L.i16(r.referee_id, 132);
  L.text(r.stable_name, 134, 25);
  return 159;
}

int fill(IncidentRecord& r, Layout& L) {
  // The incident record is only two i16 fields.
  L.i16(r.kind, 0);
  L.i16(r.subject_id, 2);
  return 4;
}

// The previous data version's layouts, read only by the data converter.

int fill(OldWrestlerRecord& r, Layout& L) {
  // The older layout has no version byte and only one employer, position, manager, disposition and
  // split, so its offsets differ from the current layout.
  L.i16(r.id, 0);
  L.text(r.name, 2, 25);
  L.text(r.short_name, 27, 10);
  L.i16(r.gender, 37);
  L.i16(r.birth_month, 39);
  L.i16(r.age, 41);
  L.text(r.weight, 43, 1);
  L.i16(r.employer, 44);
  L.text(r.contract, 46, 3);
  L.i16(r.contract_months, 49);
  L.i16(r.creative_control, 51);
  // wage takes four bytes in this layout, against two in the current wrestler record.
  L.i32(r.wage, 53);
  L.i16(r.position, 57);
  L.text(r.status, 59, 3);
  L.i16(r.out_months, 62);
  L.text(r.injury, 64, 15);
  L.i16(r.brawl, 79);
  L.i16(r.tech, 81);
  L.i16(r.speed, 83);
  L.i16(r.stiff, 85);
  L.i16(r.sell, 87);
  L.i16(r.over, 89);
  L.i16(r.charisma, 91);
  L.i16(r.high_spots, 93);
  L.i16(r.attitude, 95);
  L.i16(r.gimmick, 97);
  L.date(r.gimmick_date, 99);
  L.i16(r.gimmick_freshness, 107);
  L.i16(r.proposed_gimmick, 109);
  L.i16(r.proposed_gimmick_score, 111);
  L.i16(r.speaks, 113);
  L.text(r.disposition, 115, 1);
  L.text(r.finisher1, 116, 25);
  for (int k = 0; k < 3; ++k) L.i16(r.finisher1_type[k], 141 + 2 * k);
  L.text(r.finisher2, 147, 25);
  for (int k = 0; k < 3; ++k) L.i16(r.finisher2_type[k], 172 + 2 * k);
  L.text(r.unused_text, 178, 25);
  L.i16(r.manager, 203);
  L.text(r.split, 205, 10);
  L.i16(r.condition, 215);
  L.i16(r.morale, 217);
  L.i16(r.behaviour, 219);
  L.i16(r.player_opinion, 221);
  L.i16(r.unsackable, 223);
  L.i16(r.turn_prepared, 225);
  L.date(r.last_turn_date, 227);
  L.i16(r.trainer, 235);
  L.i16(r.superstar_look, 237);
  L.i16(r.american, 239);
  L.i16(r.menacing, 241);
  L.i16(r.fonz_factor, 243);
  L.i16(r.announcer, 245);
  L.i16(r.booker, 247);
  L.i16(r.dev_over_cap, 249);
  L.i16(r.over_floor, 251);
  L.i16(r.debuted, 253);
  L.i16(r.retiring, 255);
  L.i16(r.diva, 257);
  return 259;
}

int fill(OldStaffRecord& r, Layout& L) {
  L.i16(r.id, 0);
  L.text(r.name, 2, 25);
  L.i16(r.gender, 27);
  L.i16(r.birth_month, 29);
  L.i16(r.age, 31);
  L.i16(r.employer, 33);
  L.i16(r.contract_months, 35);
  L.text(r.contract, 37, 3);
  L.i32(r.wage, 40);
  L.i16(r.role, 44);
  L.i16(r.talent, 46);
  L.i16(r.morale, 48);
  L.i16(r.backstage, 50);
  L.i16(r.player_opinion, 52);
  L.i16(r.unsackable, 54);
  L.i16(r.booker, 56);
  return 58;
}

int fill(OldPromotionRecord& r, Layout& L) {
  L.i16(r.id, 0);
  L.i16(r.unused_a, 2);
  L.text(r.name, 4, 40);
  L.text(r.initials, 44, 6);
  L.i16(r.size, 50);
  L.i32(r.money, 52);
  L.i16(r.price, 56);
  L.i16(r.image, 58);
  L.i16(r.reserved_a, 60);
  L.i16(r.unused_b, 62);
  L.i16(r.production, 64);
  L.i16(r.risk, 66);
  L.i16(r.advertising, 68);
  L.i16(r.merchandising, 70);
  L.text(r.unused_text, 72, 9);
  for (int k = 0; k < 5; ++k) L.i16(r.status_history[k], 81 + 2 * k);
  for (int k = 0; k < 5; ++k) L.i32(r.money_history[k], 91 + 4 * k);
  L.i32(r.loan_amount, 111);
  L.i16(r.loan_term, 115);
  L.i32(r.loan_repaid, 117);
  L.i16(r.loan_missed, 121);
  for (int m = 0; m < 2; ++m) {
    MonthFinance& f = r.finance[m];
    // The older layout keeps two month blocks, at 123 and 159, ending at 195 where the split names
    // start.
    const int at = 123 + 36 * m;
    L.i32(f.ticket_sales, at);
    L.i32(f.merch_sales, at + 4);
    L.i32(f.ppv_revenue, at + 8);
    L.i32(f.sponsor_money, at + 12);
    L.i32(f.worker_costs, at + 16);
    L.i32(f.staff_costs, at + 20);
    L.i32(f.production_costs, at + 24);
    L.i32(f.advertising_costs, at + 28);
    L.i32(f.merch_costs, at + 32);
  }
  // Four 10-byte split names run from 195 to 235.
  for (int k = 0; k < 4; ++k) L.text(r.split_name[k], 195 + 10 * k, 10);
  L.i16(r.sponsor_main, 235);
  for (int k = 0; k < 3; ++k) L.i16(r.sponsor_minor[k], 237 + 2 * k);
  L.text(r.camp_name, 243, 25);
  L.i16(r.camp_facilities, 268);
  L.i16(r.camp_trainer, 270);
  L.text(r.dev_name, 272, 35);
  L.i16(r.dev_booker, 307);
  return 309;
}

int fill(OldBeltRecord& r, Layout& L) {
  L.text(r.name, 0, 30);
  L.i16(r.singles, 30);
  L.i16(r.fed_id, 32);
  L.i16(r.holder1, 34);
  L.i16(r.holder2, 36);
  L.i16(r.lightweight, 38);
  L.i16(r.womens, 40);
  L.i16(r.image, 42);
  L.i16(r.suspended, 44);
  for (int k = 1; k <= 5; ++k) {
    // Five 41-byte history entries start at 46; the last ends at 46 + 205 = 251.
    const int at = 46 + 41 * (k - 1);
    BeltHistoryEntry& e = r.history[k - 1];
    L.date(e.won_date, at + 0);
    L.text(e.holder_name, at + 8, 25);
    L.date(e.lost_date, at + 33);
  }
  return 251;
}

int fill(OldTvShowRecord& r, Layout& L) {
  L.text(r.name, 0, 20);
  L.i16(r.fed_id, 20);
  L.text(r.day, 22, 9);
  L.text(r.slot, 31, 1);
  L.i16(r.net_id, 32);
  L.i16(r.weeks_left, 34);
  L.i16(r.announcer, 36);
  L.i16(r.colour, 38);
  L.i16(r.colour_is_wrestler, 40);
  L.i16(r.best_rating, 42);
  L.i16(r.worst_rating, 44);
  L.i16(r.last_rating, 46);
  L.i16(r.strikes, 48);
  return 50;
}

int fill(OldNetworkRecord& r, Layout& L) {
  L.i16(r.id, 0);
  L.text(r.name, 2, 20);
  // Audience takes bytes 22 to 29 and max_risk 30 to 37, one byte before their places in the
  // current layout.
  for (int k = 0; k < 4; ++k) L.i16(r.audience[k], 22 + 2 * k);
  for (int k = 0; k < 4; ++k) L.i16(r.max_risk[k], 30 + 2 * k);
  L.i16(r.production, 38);
  L.i16(r.generic, 40);
  return 42;
}

int fill(OldEventRecord& r, Layout& L) {
  L.text(r.name, 0, 32);
  L.i16(r.fed_id, 32);
  L.i16(r.month, 34);
  L.i16(r.type, 36);
  // The older event record has no date; it ends after type at 36 + 2 = 38.
  return 38;
}

int fill(OldStableRecord& r, Layout& L) {
  L.text(r.name, 0, 25);
  L.i16(r.fed_id, 25);
  L.i16(r.leader, 27);
  // The older stable record stores no members, only name, fed_id and leader.
  return 29;
}

int fill(OldTeamRecord& r, Layout& L) {
  L.text(r.name, 0, 25);
  L.i16(r.wres1, 25);
  L.i16(r.wres2, 27);
  L.text(r.finisher, 29, 25);
  L.i16(r.experience, 54);
  return 56;
}

int fill(OldSponsorRecord& r, Layout& L) {
  L.i16(r.id, 0);
  L.text(r.name, 2, 20);
  L.text(r.slogan, 22, 40);
  L.i16(r.fed_id, 62);
  L.i16(r.months_left, 64);
  L.i16(r.morality, 66);
  L.i32(r.pay, 68);
  return 72;
}

// The fixture is empty; it only lets the typed tests below run once for each listed record type.
template <class Rec>
class RecordLayout : public ::testing::Test {};

using RecordTypes =
    ::testing::Types<WrestlerRecord, StaffRecord, AlterEgoRecord, RelationshipRecord, PromotionRecord, BeltRecord,
                     TvShowRecord, NetworkRecord, EventRecord, StableRecord, TeamRecord, SponsorRecord,
                     GameInfoRecord, FeudRecord, MailRecord, HistoryRecord, SegmentRecord, IncidentRecord,
                     OldWrestlerRecord, OldStaffRecord, OldPromotionRecord, OldBeltRecord, OldTvShowRecord,
                     OldNetworkRecord, OldEventRecord, OldStableRecord, OldTeamRecord, OldSponsorRecord>;
TYPED_TEST_SUITE(RecordLayout, RecordTypes);

// Every field at its offset on disk, the record exactly its length on disk,
// and reading gives back every value written.
TYPED_TEST(RecordLayout, FieldsLandAtTheirOffsetsAndRoundTrip) {
  TypeParam rec;
  Layout layout;
  // fill sets every field and registers the bytes it must produce; the returned length is where
  // the layout ends.
  const int disk_length = fill(rec, layout);
  // The declared length constant must agree with the layout that fill walks.
  EXPECT_EQ(TypeParam::length, disk_length);

  std::vector<uint8_t> bytes;
  RecordWriter writer(bytes);
  // Writing through RecordWriter and through encode_record must give the same bytes, exactly
  // disk_length of them.
  rec.write(writer);
  // The size is asserted because the offset checks and the read-back below assume exactly
  // disk_length bytes.
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(disk_length));
  EXPECT_EQ(encode_record(rec), bytes);
  layout.check(bytes, disk_length);

  TypeParam back;
  RecordReader reader(bytes);
  back.read(reader);
  // The reader's offset after read shows the decoder took exactly the record's bytes, no more and
  // no fewer.
  EXPECT_EQ(reader.offset(), static_cast<std::size_t>(disk_length));
  EXPECT_EQ(back, rec);
}

// A default record reads back as itself: its texts are already blank fields.
TYPED_TEST(RecordLayout, DefaultRecordRoundTrips) {
  const TypeParam rec{};
  EXPECT_EQ(decode_record<TypeParam>(encode_record(rec)), rec);
}

TEST(RecordLayout, LengthsMatchTheFileTable) {
  struct Row {
    const char* file;
    int32_t length;
    int32_t expected;
  };
  // Current and previous versions share file names, so the name in each row only labels a failure.
  const Row rows[] = {
      {"wrestler.dat", WrestlerRecord::length, 307}, {"staff.dat", StaffRecord::length, 79},
      {"alter.dat", AlterEgoRecord::length, 251},    {"relate.dat", RelationshipRecord::length, 37},
      {"promos.dat", PromotionRecord::length, 397},  {"belt.dat", BeltRecord::length, 457},
      {"tv.dat", TvShowRecord::length, 51},          {"network.dat", NetworkRecord::length, 43},
      {"event.dat", EventRecord::length, 47},        {"stables.dat", StableRecord::length, 70},
      {"teams.dat", TeamRecord::length, 59},         {"sponsor.dat", SponsorRecord::length, 73},
      {"gameinfo.dat", GameInfoRecord::length, 564}, {"feudinfo.dat", FeudRecord::length, 36},
      {"news.dat", MailRecord::length, 410},         {"history.dat", HistoryRecord::length, 1188},
      {"match.dat", SegmentRecord::length, 159},     {"incident.tmp", IncidentRecord::length, 4},
      // The previous data version's files.
      {"wrestler.dat", OldWrestlerRecord::length, 259}, {"staff.dat", OldStaffRecord::length, 58},
      {"promos.dat", OldPromotionRecord::length, 309},  {"belt.dat", OldBeltRecord::length, 251},
      {"tv.dat", OldTvShowRecord::length, 50},          {"network.dat", OldNetworkRecord::length, 42},
      {"event.dat", OldEventRecord::length, 38},        {"stables.dat", OldStableRecord::length, 29},
      {"teams.dat", OldTeamRecord::length, 56},         {"sponsor.dat", OldSponsorRecord::length, 72},
  };
  for (const Row& row : rows) EXPECT_EQ(row.length, row.expected) << row.file;
  // These are the sub-record sizes the fillers step by: 36-byte month blocks, 41-byte title
  // entries and 56-byte job entries.
  EXPECT_EQ(MonthFinance::length, 36);
  EXPECT_EQ(BeltHistoryEntry::length, 41);
  EXPECT_EQ(JobEntry::length, 56);
}

TEST(WrestlerRecordTest, SpotFieldsOnDisk) {
  WrestlerRecord rec = WrestlerRecord::new_record();
  rec.id = 258;
  rec.name = "Abcdefghijklmnopqrstuvwxyz0123";  // 30 characters, kept to 25
  rec.employer = {7, 0, 12};
  const auto bytes = encode_record(rec);
  EXPECT_EQ(bytes[0], '4');
  EXPECT_EQ(bytes[1], 2);  // 258 little-endian
  EXPECT_EQ(bytes[2], 1);
  // Only the first 25 of the 30 characters reach bytes 3 to 27.
  EXPECT_EQ(std::string(bytes.begin() + 3, bytes.begin() + 28), "Abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(bytes[28], ' ');  // short name blank
  // Only the low byte of each little-endian employer slot is checked; 7, 0 and 12 all fit in it.
  EXPECT_EQ(bytes[65], 7);
  EXPECT_EQ(bytes[67], 0);
  EXPECT_EQ(bytes[69], 12);
}

TEST(WrestlerRecordTest, NoProposedGimmickIsAllBitsSet) {
  std::vector<uint8_t> bytes(WrestlerRecord::length, 0);
  // Bytes 183 and 184 hold proposed_gimmick in the layout; every other byte stays zero.
  bytes[183] = 0xFF;
  bytes[184] = 0xFF;
  EXPECT_EQ(decode_record<WrestlerRecord>(bytes).proposed_gimmick, no_proposed_gimmick);
}

TEST(NewRecords, Wrestler) {
  const WrestlerRecord rec = WrestlerRecord::new_record();
  // new_record values are stored already padded to field width, as the fixed_text comparisons
  // below show.
  EXPECT_EQ(rec.version, "4");
  EXPECT_EQ(rec.gender, -1);
  EXPECT_EQ(rec.age, 22);
  EXPECT_EQ(rec.weight, "H");
  EXPECT_EQ(rec.picture, fixed_text("None", 20));
  EXPECT_EQ(rec.contract, "Non");
  EXPECT_EQ(rec.wage, 30);
  EXPECT_EQ(rec.position, (std::array<int16_t, 3>{3, 0, 0}));
  for (const auto& d : rec.disposition) EXPECT_EQ(d, "F");
  for (const auto& s : rec.split) EXPECT_EQ(s, fixed_text("None", 10));
  EXPECT_EQ(rec.status, "Nor");
  EXPECT_EQ(rec.speaks, -1);
  EXPECT_EQ(rec.nationality, 1);
  EXPECT_EQ(rec.over, 0);
  // A new record's name is a blank 25-character field, not an empty string.
  EXPECT_EQ(rec.name, std::string(25, ' '));
  // The round trip confirms that every default fits its field unchanged.
  EXPECT_EQ(decode_record<WrestlerRecord>(encode_record(rec)), rec);
}

TEST(NewRecords, Promotion) {
  const PromotionRecord rec = PromotionRecord::new_record();
  EXPECT_EQ(rec.version, "4");
  EXPECT_EQ(rec.logo, fixed_text("None", 20));
  EXPECT_EQ(rec.banner, fixed_text("None", 20));
  EXPECT_EQ(rec.size, 2);
  EXPECT_EQ(rec.base, 1);
  EXPECT_EQ(rec.image, 50);
  EXPECT_EQ(rec.production, 50);
  EXPECT_EQ(rec.risk, 50);
  EXPECT_EQ(rec.advertising, 50);
  EXPECT_EQ(rec.merchandising, 50);
  for (const auto& s : rec.split_name) EXPECT_EQ(s, fixed_text("None", 10));
  EXPECT_EQ(rec.camp_name, fixed_text("Training Camp", 25));
  EXPECT_EQ(rec.camp_graduation, fixed_text("None", 12));
  EXPECT_EQ(rec.dev_name, fixed_text("Development Camp", 35));
  // All three month blocks of a new promotion start at zero.
  EXPECT_EQ(rec.finance, (std::array<MonthFinance, 3>{}));
}

TEST(NewRecords, NetworkStaffAndTeam) {
  const NetworkRecord net = NetworkRecord::new_record();
  EXPECT_EQ(net.audience, (std::array<int16_t, 4>{400, 700, 400, 50}));
  EXPECT_EQ(net.max_risk, (std::array<int16_t, 4>{50, 20, 70, 90}));
  EXPECT_EQ(net.production, 50);
  EXPECT_EQ(net.generic, 0);

  const StaffRecord staff = StaffRecord::new_record();
  EXPECT_EQ(staff.age, 25);
  EXPECT_EQ(staff.gender, -1);
  // Role 0 is outside the staff_roles table, whose codes run from 1 to 8.
  EXPECT_EQ(staff.role, 0);
  EXPECT_EQ(staff.contract, "Non");

  const TeamRecord team = TeamRecord::new_record();
  EXPECT_EQ(team.finisher, fixed_text("None", 25));
  EXPECT_EQ(team.active, -1);
}

TEST(NewRecords, TitleShowEventStableSponsorAlterEgoRelationship) {
  const BeltRecord belt = BeltRecord::new_record();
  EXPECT_EQ(belt.version, "4");
  EXPECT_EQ(belt.name, std::string(30, ' '));
  EXPECT_EQ(belt.singles, -1);
  EXPECT_EQ(belt.fed_id, 0);
  EXPECT_EQ(belt.holder1, 0);
  EXPECT_EQ(belt.holder2, 0);
  EXPECT_EQ(belt.lightweight, 0);
  EXPECT_EQ(belt.womens, 0);
  EXPECT_EQ(belt.image, 50);
  EXPECT_EQ(belt.suspended, 0);

  const TvShowRecord tv = TvShowRecord::new_record();
  EXPECT_EQ(tv.version, "4");
  EXPECT_EQ(tv.day, fixed_text("Monday", 9));
  EXPECT_EQ(tv.net_id, 1);
  EXPECT_EQ(tv.weeks_left, 0);
  EXPECT_EQ(tv.strikes, 0);
  EXPECT_EQ(tv.best_rating, 0);

  const EventRecord event = EventRecord::new_record();
  EXPECT_EQ(event.version, "4");
  // A blank event name spans the full 32 bytes of its field.
  EXPECT_EQ(event.name, std::string(32, ' '));

  const StableRecord stable = StableRecord::new_record();
  EXPECT_EQ(stable.version, "4");
  EXPECT_EQ(stable.members, (std::array<int16_t, 20>{}));

  const SponsorRecord sponsor = SponsorRecord::new_record();
  EXPECT_EQ(sponsor.version, "4");
  EXPECT_EQ(sponsor.slogan, std::string(40, ' '));
  EXPECT_EQ(sponsor.fed_id, 0);
  EXPECT_EQ(sponsor.months_left, 0);
  EXPECT_EQ(sponsor.morality, 0);
  EXPECT_EQ(sponsor.pay, 0);

  const AlterEgoRecord alter = AlterEgoRecord::new_record();
  EXPECT_EQ(alter.version, "4");
  for (const auto& slot : alter.alter_ego) EXPECT_EQ(slot, std::string(25, ' '));

  const RelationshipRecord relate = RelationshipRecord::new_record();
  EXPECT_EQ(relate.version, "4");
  EXPECT_EQ(relate.kind, 0);

  const StaffRecord staff = StaffRecord::new_record();
  EXPECT_EQ(staff.version, "4");
  EXPECT_EQ(staff.picture, fixed_text("None", 20));
  EXPECT_EQ(staff.wage, 0);
  EXPECT_EQ(staff.talent, 0);
  EXPECT_EQ(staff.backstage, 0);
}

// The words the screens show for the codes stored in the records.
TEST(CodeTexts, EveryCodeTableReadsAsTheGameShowsIt) {
  struct Row {
    const char* table;
    // Each row views one table through a span and is compared entry by entry, so the order of a
    // table is part of what is checked.
    std::span<const CodeText> entries;
    std::vector<std::pair<int16_t, std::string_view>> expected;
  };
  const Row rows[] = {
      {"card positions", card_positions,
       {{1, "Main Event"}, {2, "Upper Midcard"}, {3, "Midcard"}, {4, "Lower Midcard"}, {5, "Opener"}, {6, "Jobber"},
        {7, "Development Deal"}, {25, "Non-wrestler"}, {50, "Manager"}}},
      {"nationalities", nationalities,
       {{0, "Other"}, {1, "American"}, {2, "Australian"}, {3, "British"}, {4, "Canadian"}, {5, "European"},
        {6, "Japanese"}, {7, "Mexican"}}},
      {"staff roles", staff_roles,
       {{1, "Owner"}, {2, "Announcer"}, {3, "Referee"}, {4, "Production"}, {5, "Medical"}, {6, "Writer"},
        {7, "Road Agent"}, {8, "Trainer"}}},
      {"owner preferences", owner_preferences,
       {{0, "Normal"}, {1, "Prefers Brawling"}, {2, "Prefers High Flying"}, {3, "Prefers Technical Skill"},
        {4, "Prefers Characters"}, {5, "Prefers Glamour"}, {6, "Prefers Veterans"},
        {7, "Prefers Mixed Martial Arts"}}},
      {"relationship kinds", relationship_kinds,
       {{0, "Blood Relative"}, {1, "Love"}, {2, "Hate"}, {3, "Loyalty"}, {4, "Dislike"}, {5, "Friendship"}}},
      {"promotion sizes", promotion_sizes,
       {{1, "Global"}, {2, "National"}, {3, "Cult"}, {4, "Regional"}, {5, "Small"}, {6, "Backyard"}}},
      {"promotion bases", promotion_bases, {{1, "America"}, {2, "Canada"}, {3, "Mexico"}}},
      {"camp facilities", camp_facility_levels,
       {{0, "None"}, {1, "Poor"}, {2, "Average"}, {3, "Good"}, {4, "Superb"}}},
      {"event types", event_types, {{1, "Pay-Per-View"}, {2, "Large"}, {3, "Medium"}, {4, "Small"}}},
      {"mail options", mail_option_texts, {{0, "Always"}, {1, "Only for direct rivals or above"}, {2, "Never"}}},
      {"difficulty levels", difficulty_levels, {{1, "Easy"}, {2, "Medium"}, {3, "Hard"}, {4, "Rock Hard"}}},
      {"segment kinds", segment_kinds, {{1, "Match"}, {2, "Interview"}, {3, "Angle"}}},
      {"match layouts", match_layouts,
       {{1, "1 vs 1"}, {2, "2 vs 2"}, {3, "1 vs 1 vs 1"}, {4, "2 vs 2 vs 2"}, {5, "1 vs 1 vs 1 vs 1"},
        {6, "2 vs 2 vs 2 vs 2"}, {7, "3 vs 3"}, {8, "4 vs 4"}, {9, "Special"}, {10, "Handicap"}, {11, "5 vs 5"}}},
      {"interview types", interview_types,
       {{1, "Single Worker"}, {2, "Tag Team"}, {3, "Single Worker With Manager"}, {4, "Tag Team With Manager"},
        {5, "Stable"}}},
  };
  for (const Row& row : rows) {
    // The sizes are asserted because the inner loop indexes entries by the expected count.
    ASSERT_EQ(row.entries.size(), row.expected.size()) << row.table;
    for (std::size_t i = 0; i < row.expected.size(); ++i) {
      EXPECT_EQ(row.entries[i].code, row.expected[i].first) << row.table;
      EXPECT_EQ(row.entries[i].text, row.expected[i].second) << row.table;
    }
  }

  const std::vector<std::pair<std::string_view, std::string_view>> slots = {
      {"E", "Early Evening"}, {"P", "Prime Time"}, {"L", "Late Night"}, {"G", "Graveyard"}};
  // Time-slot codes are one-letter strings, unlike the numeric codes of the other tables, so they
  // are checked in a loop of their own.
  ASSERT_EQ(time_slots.size(), slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(time_slots[i].code, slots[i].first);
    EXPECT_EQ(time_slots[i].text, slots[i].second);
  }
  EXPECT_EQ(month_finance_captions,
            (std::array<std::string_view, 9>{"Ticket Sales", "Merchandise Sales", "Pay-Per-View Revenue",
                                             "Sponsorship Money", "Worker Costs", "Staff Costs", "Production Costs",
                                             "Advertising Costs", "Merchandise Costs"}));
  EXPECT_EQ(reserved_owner_names, (std::array<std::string_view, 2>{"The Zaruv", "Gorvy"}));
  EXPECT_EQ(reserved_promotions[0].name, "Dezez Idadozodez Uzirovezo");
  EXPECT_EQ(reserved_promotions[0].initials, "ZAD");
  EXPECT_EQ(reserved_promotions[1].name, "Zopp Kelb Wrestling");
  EXPECT_EQ(reserved_promotions[1].initials, "ZKW");
}

TEST(BlankRecords, FeudSegmentHistoryIncident) {
  const FeudRecord feud = FeudRecord::blank();
  EXPECT_EQ(feud.singles, -1);
  EXPECT_EQ(feud.wres1, 0);
  EXPECT_EQ(feud.heat, 0);
  // The blank feud start date is 29221, the same value that reset title histories and cleared
  // events use.
  EXPECT_EQ(feud.start_date, 29221);
  EXPECT_TRUE(feud.is_empty());

  const SegmentRecord seg = SegmentRecord::blank();
  EXPECT_EQ(seg.segment_type, 0);
  // Blank segment texts are "None" padded to field width, not spaces.
  EXPECT_EQ(seg.title_name, fixed_text("None", 30));
  EXPECT_EQ(seg.stable_name, fixed_text("None", 25));
  EXPECT_EQ(seg.participants, (std::array<int16_t, 30>{}));

  const HistoryRecord hist = HistoryRecord::blank();
  for (const auto& line : hist.segment_lines) EXPECT_EQ(line, fixed_text("None", 98));
  // Each rating text is exactly four characters and fills its 4-byte field.
  for (const auto& rating : hist.segment_ratings) EXPECT_EQ(rating, "0%  ");

  // A blank incident is kind 0 and subject 0, the same as a value-initialised entry, which is
  // where pending_incident_count stops.
  EXPECT_EQ(IncidentRecord::blank(), (IncidentRecord{0, 0}));
}

TEST(GameInfoRules, NewGame) {
  // The arguments are the player name, fed id, difficulty and start date, then three more; the
  // start date fills start_date, current_date and the first job's start.
  const GameInfoRecord rec = new_game_info("Dana Korr", 3, 2, 38000, 4, 20, 2);
  EXPECT_EQ(rec.player_name, fixed_text("Dana Korr", 25));
  EXPECT_EQ(rec.goodwill, 80);
  EXPECT_EQ(rec.start_date, 38000);
  EXPECT_EQ(rec.current_date, 38000);
  EXPECT_EQ(rec.player_fed_id, 3);
  EXPECT_EQ(rec.difficulty, 2);
  EXPECT_EQ(rec.commentary_voice, 3);
  EXPECT_EQ(rec.industry_state, 70);
  EXPECT_EQ(rec.industry_rising, 0);
  EXPECT_EQ(rec.mail_owners, 1);
  EXPECT_EQ(rec.mail_staff_retire, 1);
  EXPECT_EQ(rec.mail_dev, 0);
  EXPECT_EQ(rec.end_code, 0);
  EXPECT_EQ(rec.version_text, "Version 4.0");
  EXPECT_EQ(rec.skin_back, fixed_text("ZVD_Back.jpg", 30));
  EXPECT_EQ(rec.skin_button_off, fixed_text("ZVD_Buttonoff.jpg", 30));
  EXPECT_EQ(rec.jobs[0].start_date, 38000);
  // Jobs 1 to 4 start unused, with "None" names and a zero date.
  for (int k = 1; k < 5; ++k) {
    EXPECT_EQ(rec.jobs[k].fed_name, fixed_text("None", 40));
    EXPECT_EQ(rec.jobs[k].start_date, 0);
  }
  // Easy always starts with the industry rising.
  EXPECT_EQ(new_game_info("A", 1, 1, 38000, 1, 1, 2).industry_rising, -1);
  // Difficulty 3 with a last argument of 1 also starts with the industry rising; the same call
  // gives commentary voice 0 and industry state 51, where the first call gave 3 and 70.
  EXPECT_EQ(new_game_info("A", 1, 3, 38000, 1, 1, 1).industry_rising, -1);
  EXPECT_EQ(new_game_info("A", 1, 3, 38000, 1, 1, 1).commentary_voice, 0);
  EXPECT_EQ(new_game_info("A", 1, 3, 38000, 1, 1, 1).industry_state, 51);
}

TEST(GameInfoRules, SixthJobChangeDropsTheOldest) {
  GameInfoRecord rec = new_game_info("A", 1, 2, 100, 1, 1, 1);
  rec.jobs[0].fed_name = fixed_text("Job 0", 40);
  // Each call passes the image and size being left, then the new job's name, fed id (n + 1), start
  // image, start size and date; so after n = 6 the player is at fed 7.
  for (int n = 1; n <= 6; ++n)
    record_job_change(rec, static_cast<int16_t>(n * 10), static_cast<int16_t>(n % 6 + 1), "Job " + std::to_string(n),
                      static_cast<int16_t>(n + 1), 50, 3, 100 + n);
  // Five slots hold the five newest jobs, newest first; Job 0 and Job 1 have been pushed out.
  EXPECT_EQ(rec.jobs[0].fed_name, fixed_text("Job 6", 40));
  EXPECT_EQ(rec.jobs[0].start_date, 106);
  // The newest job has not ended, so its end image stays 0.
  EXPECT_EQ(rec.jobs[0].end_image, 0);
  EXPECT_EQ(rec.jobs[1].fed_name, fixed_text("Job 5", 40));
  EXPECT_EQ(rec.jobs[1].end_image, 60);  // image when the sixth move was made
  EXPECT_EQ(rec.jobs[4].fed_name, fixed_text("Job 2", 40));
  EXPECT_EQ(rec.player_fed_id, 7);
}

TEST(GameInfoRules, JobChangeClearsPromoTapes) {
  GameInfoRecord rec = GameInfoRecord::new_record();
  rec.promo_tape_network = 4;
  record_job_change(rec, 40, 3, "New", 9, 55, 2, 200);
  // Taking a new job clears the promo tape network.
  EXPECT_EQ(rec.promo_tape_network, 0);
  // The job being left, now in slot 1, gets the end image and size; the new job in slot 0 gets the
  // start image and size.
  EXPECT_EQ(rec.jobs[1].end_image, 40);
  EXPECT_EQ(rec.jobs[1].end_size, 3);
  EXPECT_EQ(rec.jobs[0].start_image, 55);
  EXPECT_EQ(rec.jobs[0].start_size, 2);
}

TEST(GameInfoRules, MailOptions) {
  struct Case {
    int16_t option, about, player;
    bool sent;
  };
  // Option 0 always sends; option 1 sends when about is at most player (2 against 2, 1 against 2)
  // and not for 3 against 2; option 2 and the out-of-table values 3 and -1 never send.
  const Case cases[] = {
      {0, 6, 1, true},  {1, 2, 2, true},  {1, 1, 2, true},  {1, 3, 2, false},
      {2, 1, 6, false}, {3, 1, 6, false}, {-1, 1, 6, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mail_option_sends(c.option, c.about, c.player), c.sent) << c.option << " " << c.about << " " << c.player;
}

TEST(GameInfoRules, Shortlist) {
  GameInfoRecord rec;
  // A default record has an empty shortlist of 15 entries, so the first add succeeds and a repeat
  // is refused as already listed.
  EXPECT_EQ(add_to_shortlist(rec, 5), ShortlistAdd::added);
  EXPECT_EQ(add_to_shortlist(rec, 5), ShortlistAdd::already_listed);
  // Clearing slot 0 removes 5, so the next add reuses that slot rather than taking a later one.
  rec.shortlist[0] = 0;  // a freed entry is taken first
  EXPECT_EQ(add_to_shortlist(rec, 6), ShortlistAdd::added);
  EXPECT_EQ(rec.shortlist[0], 6);
  // Fourteen more ids fill slots 1 to 14, so all 15 are taken and the next add is refused as full.
  for (int16_t id = 100; id < 114; ++id) EXPECT_EQ(add_to_shortlist(rec, id), ShortlistAdd::added);
  EXPECT_EQ(add_to_shortlist(rec, 200), ShortlistAdd::full);
  // Set 0 has its own caption; other set numbers are shown in decimal.
  EXPECT_EQ(graphics_set_text(0), "Graphics Set Default");
  EXPECT_EQ(graphics_set_text(10), "Graphics Set 10");
}

TEST(WrestlerRules, OverFloorLadder) {
  struct Case {
    int16_t over, floor, expected;
  };
  // Over from 91 to 99 gives 70, and each ten lower gives ten less, down to 30 for 51 to 60; 50
  // gives 0. Only exactly 100 reaches 80, as 101 and 120 give 70. A floor already above the ladder
  // step is kept.
  const Case cases[] = {
      {100, 0, 80}, {99, 0, 70}, {91, 0, 70}, {90, 0, 60}, {81, 0, 60}, {80, 0, 50}, {71, 0, 50},
      {70, 0, 40},  {61, 0, 40}, {60, 0, 30}, {51, 0, 30}, {50, 0, 0},  {50, 45, 45}, {90, 65, 65},
      {100, 85, 85}, {101, 0, 70}, {120, 0, 70},
  };
  for (const Case& c : cases) EXPECT_EQ(raised_over_floor(c.over, c.floor), c.expected) << c.over << " " << c.floor;
}

TEST(WrestlerRules, BoundedOver) {
  // Over is clamped to the range from floor to 100: 120 becomes 100, -5 rises to 0 or to a floor
  // of 30, and 40 rises to a floor of 60.
  EXPECT_EQ(bounded_over(120, 0), 100);
  EXPECT_EQ(bounded_over(-5, 0), 0);
  EXPECT_EQ(bounded_over(-5, 30), 30);
  EXPECT_EQ(bounded_over(40, 60), 60);
  EXPECT_EQ(bounded_over(75, 60), 75);
}

TEST(WrestlerRules, FinisherKinds) {
  // Each table row must convert both ways, from flags to kind and from kind back to the same
  // flags.
  for (const auto& row : finisher_kinds) {
    EXPECT_EQ(finisher_kind(row.flags), row.kind) << row.text;
    EXPECT_EQ(finisher_flags(row.kind), row.flags) << row.text;
  }
  // Flag sets that are not table rows still map to a kind, here impact.
  EXPECT_EQ(finisher_kind({-1, 0, -1}), FinisherKind::impact);
  EXPECT_EQ(finisher_kind({-1, -1, -1}), FinisherKind::impact);
}

TEST(WrestlerRules, PendingMoveTakesEffectWhenContractRunsOut) {
  WrestlerRecord rec = WrestlerRecord::new_record();
  rec.contract = "Wri";
  // A contract with 0 months left lets the move happen; the copy below with one month left must
  // stay unchanged.
  rec.contract_months = 0;
  rec.employer = {4, 0, 0};
  rec.split[0] = fixed_text("Blue", 10);
  rec.status = "Hom";
  rec.debuted = -1;
  rec.turn_prepared = -1;
  rec.morale = 20;
  rec.move_fed = 9;
  rec.move_wage = 45;
  rec.move_creative = -1;
  rec.move_months = 24;
  rec.move_position = 2;

  WrestlerRecord waiting = rec;
  waiting.contract_months = 1;
  // With a month still to run nothing changes, which the unchanged first employer shows.
  EXPECT_FALSE(take_pending_move(waiting));
  EXPECT_EQ(waiting.employer[0], 4);

  // After the move the first slot takes the pending fed, position and terms; the split and status
  // go back to new-record values, debut and turn flags go to 0, morale goes to 100, and every move
  // field is cleared.
  ASSERT_TRUE(take_pending_move(rec));
  EXPECT_EQ(rec.employer[0], 9);
  EXPECT_EQ(rec.position[0], 2);
  EXPECT_EQ(rec.split[0], fixed_text("None", 10));
  EXPECT_EQ(rec.wage, 45);
  EXPECT_EQ(rec.contract_months, 24);
  EXPECT_EQ(rec.creative_control, -1);
  EXPECT_EQ(rec.debuted, 0);
  EXPECT_EQ(rec.turn_prepared, 0);
  EXPECT_EQ(rec.morale, 100);
  EXPECT_EQ(rec.status, "Nor");
  EXPECT_EQ(rec.move_fed, 0);
  EXPECT_EQ(rec.move_wage, 0);
  EXPECT_EQ(rec.move_creative, 0);
  EXPECT_EQ(rec.move_months, 0);
  EXPECT_EQ(rec.move_position, 0);
}

TEST(WrestlerRules, EditorEmptiesASlot) {
  WrestlerRecord rec = WrestlerRecord::new_record();
  rec.employer[1] = 3;
  rec.position[1] = 1;
  rec.gimmick[1] = 40;
  rec.manager[1] = 77;
  rec.disposition[1] = "H";
  rec.split[1] = fixed_text("Red", 10);
  // Slot 1 is emptied across all six parallel arrays; disposition and split go back to their
  // new-record values, not to blanks.
  clear_employer_slot(rec, 1);
  EXPECT_EQ(rec.employer[1], 0);
  EXPECT_EQ(rec.position[1], 0);
  EXPECT_EQ(rec.gimmick[1], 0);
  EXPECT_EQ(rec.manager[1], 0);
  EXPECT_EQ(rec.disposition[1], "F");
  EXPECT_EQ(rec.split[1], fixed_text("None", 10));
}

TEST(PromotionRules, MonthEndRoll) {
  PromotionRecord rec = PromotionRecord::new_record();
  rec.size = 3;
  rec.image = 47;
  rec.money = 200'000'000;
  rec.status_history = {1, 2, 3, 4, 5};
  rec.money_history = {10, 20, 30, 40, 50};
  rec.finance[0].ticket_sales = 111;
  rec.finance[0].merch_costs = 119;
  rec.finance[1].ticket_sales = 222;
  rec.finance[2].ticket_sales = 333;

  roll_month_end(rec);
  // The new first status entry is 347, which for size 3 and image 47 equals (6 − size) × 100 +
  // image; older entries shift one place and the fifth is dropped.
  EXPECT_EQ(rec.status_history, (std::array<int16_t, 5>{347, 1, 2, 3, 4}));
  // The money history records the balance of 200,000,000 as it was before the limit below cuts it.
  EXPECT_EQ(rec.money_history, (std::array<int32_t, 5>{200'000'000, 10, 20, 30, 40}));
  // Finance blocks shift one month older: block 0 is zeroed, old 0 becomes 1, old 1 becomes 2, and
  // old 2 is dropped.
  EXPECT_EQ(rec.finance[0], MonthFinance{});
  EXPECT_EQ(rec.finance[1].ticket_sales, 111);
  EXPECT_EQ(rec.finance[1].merch_costs, 119);
  EXPECT_EQ(rec.finance[2].ticket_sales, 222);
  // A balance of 200,000,000 is cut to 150,000,000; below, -160,000,000 is raised to -150,000,000.
  EXPECT_EQ(rec.money, 150'000'000);

  rec.money = -160'000'000;
  roll_month_end(rec);
  EXPECT_EQ(rec.money, -150'000'000);
}

TEST(PromotionRules, GameCreatedHistories) {
  PromotionRecord rec = PromotionRecord::new_record();
  rec.size = 5;
  rec.image = 30;
  rec.money = 25000;
  start_histories(rec);
  // Only the first entry is filled, and -1 marks months with no history; 130 agrees with (6 −
  // size) × 100 + image for size 5 and image 30.
  EXPECT_EQ(rec.status_history, (std::array<int16_t, 5>{130, -1, -1, -1, -1}));
  EXPECT_EQ(rec.money_history, (std::array<int32_t, 5>{25000, -1, -1, -1, -1}));
}

TEST(PromotionRules, SizeFollowsImage) {
  struct Case {
    int16_t size, image, new_size, new_image;
  };
  // Image 100 below the top size moves one size up (a smaller number) and resets image to 10;
  // image 0 above the bottom size moves one size down with image 80; sizes 1 and 6 stay at their
  // edge, and image 50 changes nothing.
  const Case cases[] = {
      {2, 100, 1, 10}, {1, 100, 1, 100}, {3, 0, 4, 80}, {6, 0, 6, 0}, {3, 50, 3, 50}, {6, 100, 5, 10}, {1, 0, 2, 80},
  };
  for (const Case& c : cases) {
    PromotionRecord rec;
    rec.size = c.size;
    rec.image = c.image;
    settle_size(rec);
    EXPECT_EQ(rec.size, c.new_size) << c.size << " " << c.image;
    EXPECT_EQ(rec.image, c.new_image) << c.size << " " << c.image;
  }
}

TEST(BeltRules, TitleChangeShiftsTheHistory) {
  BeltRecord rec = BeltRecord::new_record();
  // Reset puts the named holder in entry 0 with both dates 29221 and fills the other entries with
  // "None".
  reset_title_history(rec, "Rook Malden");
  EXPECT_EQ(rec.history[0].holder_name, fixed_text("Rook Malden", 25));
  EXPECT_EQ(rec.history[0].won_date, 29221);
  EXPECT_EQ(rec.history[0].lost_date, 29221);
  EXPECT_EQ(rec.history[9].holder_name, fixed_text("None", 25));

  // Each change shifts every entry one place older and writes the new holder at 0 with its won
  // date; the previous holder's lost date becomes that same date.
  for (int n = 1; n <= 10; ++n) record_title_change(rec, 40000 + n, "Holder " + std::to_string(n));
  EXPECT_EQ(rec.history[0].holder_name, fixed_text("Holder 10", 25));
  EXPECT_EQ(rec.history[0].won_date, 40010);
  // The current holder has not lost, so the lost date stays 29221.
  EXPECT_EQ(rec.history[0].lost_date, 29221);
  EXPECT_EQ(rec.history[1].holder_name, fixed_text("Holder 9", 25));
  EXPECT_EQ(rec.history[1].won_date, 40009);
  EXPECT_EQ(rec.history[1].lost_date, 40010);
  // The starting champion has dropped out; the oldest kept reign is the first change.
  EXPECT_EQ(rec.history[9].holder_name, fixed_text("Holder 1", 25));
  // Holder 1 lost when Holder 2 won, on 40002.
  EXPECT_EQ(rec.history[9].lost_date, 40002);

  // vacant_holder is written like any other holder, under the name Vacant.
  record_title_change(rec, 40020, vacant_holder);
  EXPECT_EQ(rec.history[0].holder_name, fixed_text("Vacant", 25));
}

TEST(EventRules, ClearedEntryAndWeeklyDates) {
  EventRecord rec = EventRecord::new_record();
  // A new event starts in month 1; clear_event sets the month to 0 instead.
  EXPECT_EQ(rec.month, 1);
  EXPECT_EQ(rec.type, 1);
  rec.name = "Harvest Brawl";
  rec.fed_id = 4;
  clear_event(rec);
  EXPECT_EQ(rec.name, std::string(32, ' '));
  EXPECT_EQ(rec.fed_id, 0);
  EXPECT_EQ(rec.month, 0);
  EXPECT_EQ(rec.date, 29221);
  EXPECT_EQ(weekly_event_dates.front().date, 37654);  // Sunday 2 February 2003
  // The last weekly date is six days after the first.
  EXPECT_EQ(weekly_event_dates.back().date, 37660);
  // The index follows the order E, P, L, G of time_slots; an unknown code gives -1.
  EXPECT_EQ(time_slot_index("P"), 1);
  EXPECT_EQ(time_slot_index("G"), 3);
  EXPECT_EQ(time_slot_index("X"), -1);
}

TEST(StaffRules, AlterEgoMatchesIgnoringCaseAndSpaces) {
  // new_entry fills the primary name and one alter ego; slot 1 stays blank, and slot 4 is set by
  // hand.
  AlterEgoRecord rec = AlterEgoRecord::new_entry("Vance Tolliver", "The Iron Wraith");
  rec.alter_ego[4] = fixed_text("Kid Tolliver", 25);
  EXPECT_TRUE(rec.matches("vance tolliver"));
  // Matching trims and ignores case, so surrounding spaces and capitals still match.
  EXPECT_TRUE(rec.matches("  THE IRON WRAITH "));
  EXPECT_TRUE(rec.matches("kid tolliver"));
  // A whole name must match; part of one is not enough.
  EXPECT_FALSE(rec.matches("Iron Wraith"));
  // A blank query matches nothing, even though the record's unused slots are blank.
  EXPECT_FALSE(rec.matches("   "));
  EXPECT_EQ(rec.alter_ego[1], std::string(25, ' '));
}

TEST(StaffRules, RelationshipsInEitherOrder) {
  RelationshipRecord rec = RelationshipRecord::new_record();
  rec.wres1 = 7;
  rec.wres2 = 9;
  // joins accepts the two ids in either order.
  EXPECT_TRUE(rec.joins(9, 7));
  EXPECT_TRUE(rec.joins(7, 9));
  EXPECT_FALSE(rec.joins(7, 8));
  // The key joins the two ids in decimal with the date text: 12, 345 and "030304" give
  // "12345030304".
  EXPECT_EQ(relationship_key(12, 345, "030304"), "12345030304");

  TeamRecord team;
  team.wres1 = 3;
  team.wres2 = 4;
  EXPECT_TRUE(team.joins(4, 3));
  // Both ids of the team must be given; one id given twice does not match.
  EXPECT_FALSE(team.joins(3, 3));
}

TEST(IncidentRules, ListEndsAtTheFirstBlank) {
  std::array<IncidentRecord, incident_slots> list{};
  // A value-initialised list is all blanks, so nothing is pending.
  EXPECT_EQ(pending_incident_count(list), 0u);
  list[0] = {1, 40};
  list[1] = {6, 3};
  list[2] = {9, 1};
  EXPECT_EQ(pending_incident_count(list), 3u);
  list[5] = {2, 8};  // after a blank: not part of the list
  EXPECT_EQ(pending_incident_count(list), 3u);
  list.fill({4, 1});
  // With every slot filled the count is 10, so incident_slots is 10.
  EXPECT_EQ(pending_incident_count(list), 10u);
}

TEST(RecordExtremes, ExtremeValuesRoundTripAndLongTextsAreCut) {
  WrestlerRecord w = WrestlerRecord::new_record();
  w.id = 32767;
  // Both ends of the int16 range come back unchanged.
  w.age = -32768;
  w.gender = -1;
  w.creative_control = 0;
  w.name = "A name much longer than twenty-five characters";
  w.employer = {-1, 32767, 0};
  const WrestlerRecord back = decode_record<WrestlerRecord>(encode_record(w));
  EXPECT_EQ(back.id, 32767);
  EXPECT_EQ(back.age, -32768);
  EXPECT_EQ(back.gender, -1);
  EXPECT_EQ(back.creative_control, 0);
  // The encoder keeps the first 25 characters, and all 25 come back with nothing to trim.
  EXPECT_EQ(back.name, "A name much longer than t");
  EXPECT_EQ(back.employer, (std::array<int16_t, 3>{-1, 32767, 0}));

  PromotionRecord p = PromotionRecord::new_record();
  p.money = INT32_MIN;
  // Both ends of the int32 range come back unchanged from the four-byte money field.
  EXPECT_EQ(decode_record<PromotionRecord>(encode_record(p)).money, INT32_MIN);
  p.money = INT32_MAX;
  EXPECT_EQ(decode_record<PromotionRecord>(encode_record(p)).money, INT32_MAX);

  BeltRecord b = BeltRecord::new_record();
  b.history[0].won_date = 0;
  b.history[0].lost_date = 29221;
  const BeltRecord belt = decode_record<BeltRecord>(encode_record(b));
  // Dates of 0 and 29221 both come back exactly.
  EXPECT_EQ(belt.history[0].won_date, 0.0);
  EXPECT_EQ(belt.history[0].lost_date, 29221.0);
}

}  // namespace
}  // namespace test_records
}  // namespace core
