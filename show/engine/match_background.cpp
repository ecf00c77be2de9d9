// Voice 4's background notes on a match: what is special about the bout
// (its stipulation, debuts and farewells, teams, old friends from Japan, the
// guest referee, the feuds between the workers, the title at stake and the
// champions in it), read live from the files as the match begins.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/globals.h"
#include "core/japan.h"
#include "core/random.h"
#include "core/stables.h"
#include "core/text.h"
#include "show/engine/show_engine.h"

using namespace core;

namespace show {

namespace {

// Reads the 1-based match slot n, so participant(1) is participants[0]; slots 1 to 10 are the ones
// the notes below read.
int16_t participant(int n) { return match_rec.participants[static_cast<std::size_t>(n - 1)]; }

// The stipulation of each layout's match types as the notes word it, from
// type 1; "" for a match without one.
const std::array<std::vector<std::string_view>, 11>& stipulations() {
  // Indexed by layout - 1, then by match type - 1. Example: layout 2, type 3 gives "a cage", and
  // stipulation_note makes "This will be a cage bout. ". Layouts 7 and 9 have empty lists and ""
  // entries are trimmed to nothing, so those give no stipulation sentence.
  static const std::array<std::vector<std::string_view>, 11> phrases{{
      {"", "a submission", "an iron man", "a hardcore", "a cage", "a texas death", "a last man standing",
       "a falls count anywhere", "a ladder", "a tables", "a bra and panties", "an I Quit", "a first blood",
       "an inferno", "a devil's cage", "a high incident", "a barbed wire", "a death match", "a buck naked",
       "a special guest referee"},
      {"", "a hardcore", "a cage", "a ladder", "a tables", "a special guest referee"},
      {"an elimination", "a triangle", "a hardcore", "a cage"},
      {"an elimination", "a triangle", "a ladder", "a ladder chaos"},
      {"an elimination", "a four corners"},
      {"an elimination", "a ladder chaos"},
      {},
      {"", "a survivor", "a cage siege"},
      {},
      {"a 2 on 1 handicap", "a 3 on 2 handicap"},
      {"", "a cage siege", "a survivor"},
  }};
  return phrases;
}

// The text of a reign's start: "" when it shows as the empty date.
std::string reign_date(Date won) {
  // The short form is tested first; a match returns "". title_notes reads an empty result as "no
  // start known" and drops its "since" clause.
  if (format_date(won, "dd mmmm yy") == "01 January 80") return "";
  return trim(format_date(won, "dd mmmm yyyy"));
}

}  // namespace

std::string ShowEngine::background_notes() {
  // Appends worker_notes for slots first to last in order. Only the slot-1 worker gets the
  // stipulation sentence, so it comes before the debut and retirement notes.
  const auto workers = [this](int first, int last) {
    std::string notes;
    for (int n = first; n <= last; ++n) notes += worker_notes(participant(n));
    return notes;
  };
  // Each entry n pairs slots n and n + 1. Example: {1, 3} asks about the teams in slots 1–2 and
  // 3–4; {2} asks only about slots 2–3.
  const auto teams = [this](std::initializer_list<int> firsts) {
    std::string notes;
    for (int n : firsts) notes += tag_team_note(participant(n), participant(n + 1));
    return notes;
  };
  const auto japan = [this](int a, int b, int c, int d) {
    // A slot number of 0 passes id 0, which japan_connection_note skips, so layouts with fewer
    // than four workers pass 0 for the unused places.
    const auto p = [](int n) { return n == 0 ? int16_t{0} : participant(n); };
    return japan_connection_note(p(a), p(b), p(c), p(d));
  };
  const auto referee = [this] {
    const int16_t id = match_rec.referee_id;
    // No sentence without a guest referee; with one, the full name is used, not the short name.
    return id == 0 ? std::string() : lookup_wres_name(id) + " will be the referee for this match. ";
  };
  // Size 4 names the two sides as slots 1–4 and 5–8; any other size is treated as two sides of
  // five, slots 1–5 and 6–10. Each group name falls back to "Team" plus its first worker when no
  // stable holds the whole side.
  const auto members = [this](int size) {
    if (size == 4) {
      return lookup_four_name(participant(1), participant(2), participant(3), participant(4)) + " consists of " +
             side_members_four(1) + ". " +
             lookup_four_name(participant(5), participant(6), participant(7), participant(8)) + " consists of " +
             side_members_four(2) + ". ";
    }
    return lookup_five_name(participant(1), participant(2), participant(3), participant(4), participant(5)) +
           " consists of " + side_members_five(1) + ". " +
           lookup_five_name(participant(6), participant(7), participant(8), participant(9), participant(10)) +
           " consists of " + side_members_five(2) + ". ";
  };

  // Each step is written as its own statement: the notes read the files
  // (and draw random numbers) in this order.
  std::string notes;
  // Only layouts 1 and 2 add a referee sentence, and only layouts 1, 2, 3, 5 and 10 type 1 add
  // Japan notes. Layout 9, and layout 10 with a type other than 1 or 2, add nothing here, so only
  // the title notes remain.
  switch (match_rec.style) {
    case 1:
      notes += workers(1, 2);
      notes += japan(1, 2, 0, 0);
      notes += referee();
      notes += feud_history_notes();
      break;
    case 2:
      notes += workers(1, 4);
      notes += teams({1, 3});
      notes += japan(1, 2, 3, 4);
      notes += referee();
      notes += feud_history_notes();
      break;
    case 3:
      notes += workers(1, 3);
      notes += japan(1, 2, 3, 0);
      notes += feud_history_notes();
      break;
    case 4:
      notes += workers(1, 6);
      notes += teams({1, 3, 5});
      notes += feud_history_notes();
      break;
    case 5:
      notes += workers(1, 4);
      notes += japan(1, 2, 3, 4);
      notes += feud_history_notes();
      break;
    case 6:
      notes += workers(1, 8);
      notes += teams({1, 3, 5, 7});
      notes += feud_history_notes();
      break;
    case 7:
      notes += workers(1, 6);
      notes += feud_history_notes();
      break;
    case 8:
      notes += members(4);
      notes += workers(1, 8);
      notes += feud_history_notes();
      break;
    case 10:
      if (match_rec.match_type == 1) {
        notes += workers(1, 3);
        notes += teams({2});
        notes += japan(1, 2, 3, 0);
        notes += feud_history_notes();
      } else if (match_rec.match_type == 2) {
        notes += workers(1, 5);
        notes += teams({1});
        notes += feud_history_notes();
      }
      break;
    case 11:
      notes += members(5);
      notes += workers(1, 10);
      notes += feud_history_notes();
      break;
    default:
      break;
  }
  // Runs for every layout, including the ones the switch skips.
  notes += title_notes();
  return notes;
}

std::string ShowEngine::worker_notes(int16_t id) {
  // The test is by id, so any later slot holding the same id as slot 1 would also get the
  // stipulation.
  std::string notes = id == participant(1) ? stipulation_note() : std::string();
  notes += debut_note(id);
  notes += retirement_note(id);
  return notes;
}

std::string ShowEngine::stipulation_note() {
  const int16_t layout = match_rec.style;
  const int16_t type = match_rec.match_type;
  // A layout outside 1–11, a type of 0 or less, or a type past the end of its list gives no
  // sentence. This keeps the index into the table in range.
  if (layout < 1 || layout > 11) return "";
  const std::vector<std::string_view>& phrases = stipulations()[static_cast<std::size_t>(layout - 1)];
  if (type < 1 || static_cast<std::size_t>(type) > phrases.size()) return "";
  const std::string phrase = trim(phrases[static_cast<std::size_t>(type - 1)]);
  return phrase.empty() ? std::string() : "This will be " + phrase + " bout. ";
}

std::string ShowEngine::debut_note(int16_t id) {
  // Only workers found on file who have not debuted get the note. A gender of -1 gives "his"/"He";
  // any other value gives "her"/"She".
  if (id == 0 || !lookup_wres_record(id) || wres_rec.debuted != 0) return "";
  const bool man = wres_rec.gender == -1;
  std::string note = lookup_wres_short_name(id) + (man ? " is making his debut at this show. "
                                                       : " is making her debut at this show. ");
  // The worker's other employers, in slot order, beside the player's.
  const std::array<int16_t, 3> employers = wres_rec.employer;
  // Finds the first employer slot that holds the player's promotion. It stays at 3 (the array
  // size) if there is none; then only the debut sentence is returned.
  std::size_t mine = employers.size();
  for (std::size_t k = 0; k < employers.size() && mine == employers.size(); ++k) {
    if (employers[k] == player_fed_id) mine = k;
  }
  if (mine == employers.size()) return note;
  // fed_initials searches promo_stem without opening it, so the file must be open for the whole
  // loop; if it cannot be opened, the debut sentence alone is returned.
  if (!open_file(promo_stem)) return note;
  std::vector<std::string> others;
  for (std::size_t k = 0; k < employers.size(); ++k) {
    if (k == mine || employers[k] == 0) continue;
    // A promotion that is no longer on file is no employer to speak of.
    const std::string initials = fed_initials(employers[k]);
    if (!initials.empty()) others.push_back(initials);
  }
  close_file(promo_stem);
  const std::string pronoun = man ? "He" : "She";
  // With three employer slots and one of them the player's, there are at most two others. No
  // others, or only unknown ones, add no sentence.
  if (others.size() == 1) note += pronoun + " is a regular with " + others[0] + ". ";
  if (others.size() == 2) note += pronoun + " also works for " + others[0] + " and " + others[1] + ". ";
  return note;
}

// The caller must have promo_stem open. Whether or not the id is found, the second search leaves
// the player's promotion as the current record, and the result is "" for an id not on file.
std::string ShowEngine::fed_initials(int16_t id) {
  std::string initials;
  if (find_record<PromotionRecord>(promo_stem, [id](const PromotionRecord& p) { return p.id == id; })) {
    initials = trim(promo_rec.initials);
  }
  // The player's promotion goes back into the buffer, where the show keeps it.
  find_record<PromotionRecord>(promo_stem, [](const PromotionRecord& p) { return p.id == player_fed_id; });
  return initials;
}

std::string ShowEngine::retirement_note(int16_t id) {
  if (id == 0 || !lookup_wres_record(id) || wres_rec.retiring == 0) return "";
  return lookup_wres_short_name(id) + " will be retiring shortly. ";
}

std::string ShowEngine::tag_team_note(int16_t a, int16_t b) {
  if (!open_file(team_stem)) return "";
  const bool found = find_record<TeamRecord>(team_stem, [&](const TeamRecord& t) { return t.joins(a, b); });
  // The note is built from this copy. Checks run in order: experience 0 gives "first time" even
  // for an inactive team, then inactive, then experience of 81 or more; any other team gives "".
  const TeamRecord team = team_rec;
  close_file(team_stem);
  if (!found) return "";
  const std::string name = trim(team.name);
  if (team.experience == 0) {
    return lookup_wres_short_name(a) + " and " + lookup_wres_short_name(b) + " are teaming up as " + name +
           " for the first time tonight. ";
  }
  if (team.active == 0) {
    return name + " used to be a regular team, but have been inactive for a while. Whether this match will lead "
                  "to a reformation as an active unit remains to be seen. ";
  }
  if (team.experience >= 81) return name + " are one of the most experienced teams in the promotion. ";
  return "";
}

std::string ShowEngine::japan_connection_note(int16_t a, int16_t b, int16_t c, int16_t d) {
  const std::array<int16_t, 4> ids{a, b, c, d};
  std::array<std::string, 4> codes;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    // A slot with id 0 or a worker not on file keeps an empty code and never leads or joins a
    // sentence.
    if (ids[k] != 0 && lookup_wres_record(ids[k])) codes[k] = trim(wres_rec.japan);
  }
  std::string notes;
  // Each of the first three leads a sentence naming the later workers of his
  // promotion, who then say nothing of their own.
  for (std::size_t lead = 0; lead < 3; ++lead) {
    // Example: codes A, B, A, A. Slot 1 leads "X knows Z and W", and the codes of slots 3 and 4
    // are cleared. Slot 2 finds no B after it, and slot 3 is now empty, so there is one sentence.
    // Three known workers are joined as "a, b and c" by the countdown in left.
    if (codes[lead].empty()) continue;
    std::vector<std::size_t> known;
    for (std::size_t k = lead + 1; k < ids.size(); ++k) {
      if (codes[k] == codes[lead]) known.push_back(k);
    }
    if (known.empty()) continue;
    notes += lookup_wres_short_name(ids[lead]) + " knows ";
    std::size_t left = known.size();
    for (std::size_t k : known) {
      --left;
      codes[k].clear();
      notes += lookup_wres_short_name(ids[k]);
      if (left == 2) notes += ", ";
      if (left == 1) notes += " and ";
    }
    // The leader's own code is never cleared, so it still names the promotion here.
    const std::string fed = japan_fed_name(codes[lead]);
    // Results 1 and 2 choose the first two wordings; any other result takes the battles wording.
    // With the third slot as leader, "both" is left out.
    switch (random_number(3)) {
      case 1:
        notes += (lead == 2 ? " very well as they work for " : " very well as they both work for ") + fed +
                 " in Japan. ";
        break;
      case 2:
        notes += " well from " + fed + " in Japan. ";
        break;
      default:
        notes += " from their battles for " + fed + " in Japan. ";
        break;
    }
  }
  return notes;
}

bool ShowEngine::is_match_participant(int16_t id) {
  if (id == 0) return false;
  // All ten slots are checked whatever the layout, so a stale id in an unused slot would count; id
  // 0 never matches.
  for (int n = 1; n <= 10; ++n) {
    if (participant(n) == id) return true;
  }
  return false;
}

std::string ShowEngine::shared_stable_name(int16_t a, int16_t b) {
  if (!open_file(stb_stem)) return "";
  std::string name;
  // Only stables of the player's promotion count, and the first one holding both workers wins; no
  // match or an unopened file gives "".
  if (find_record<StableRecord>(stb_stem, [&](const StableRecord& s) {
        return s.fed_id == player_fed_id && stb_member_exists(a) && stb_member_exists(b);
      })) {
    name = trim(stb_rec.name);
  }
  close_file(stb_stem);
  return name;
}

std::string ShowEngine::feud_history_notes() {
  // All live feuds are copied out and the file is closed before any sentence is built, since the
  // name and stable lookups below open their own files. Reading stops at the first failed read,
  // and records with wres1 = 0 are skipped.
  if (!open_file(feud_stem)) return "";
  std::vector<FeudRecord> feuds;
  for (int32_t p = 1; p <= feud_count; ++p) {
    if (!read_record(feud_stem, p)) break;
    if (feud_rec.wres1 != 0) feuds.push_back(feud_rec);
  }
  close_file(feud_stem);

  std::string notes;
  for (const FeudRecord& f : feuds) {
    // total counts every kind of win for both sides and picks the length phrase, while wins1/wins2
    // count only clean and cheap wins. Example: clean_wins1 = 2, other_wins2 = 3 gives total 5, so
    // "feuding recently", and wins1 = 2 with wins2 = 0 adds "b has yet to get an in-ring victory".
    const int total = f.clean_wins1 + f.cheap_wins1 + f.other_wins1 + f.ambush_wins1 + f.clean_wins2 +
                      f.cheap_wins2 + f.other_wins2 + f.ambush_wins2;
    const int wins1 = f.clean_wins1 + f.cheap_wins1;
    const int wins2 = f.clean_wins2 + f.cheap_wins2;
    if (f.singles != 0) {
      const bool in1 = is_match_participant(f.wres1);
      const bool in2 = is_match_participant(f.wres2);
      // Both workers must be in the match; the length bands are 0, 1–5, 6–10, 11–15 and above 15.
      if (in1 && in2) {
        const std::string a = lookup_wres_short_name(f.wres1);
        const std::string b = lookup_wres_short_name(f.wres2);
        if (total == 0) {
          notes += a + " and " + b + " are currently feuding. ";
        } else if (total <= 5) {
          notes += a + " and " + b + " have been feuding recently. ";
        } else if (total <= 10) {
          notes += "This is a continuation of the " + a + " vs " + b + " feud. ";
        } else if (total <= 15) {
          notes += a + " and " + b + " have been feuding for quite some time now. ";
        } else {
          notes += "This is another chapter in the long-running " + a + " vs " + b + " feud. ";
        }
        if (wins1 == 0 && wins2 == 0) notes += "Neither has managed to get an in-ring victory in this feud. ";
        if (wins1 == 0 && wins2 > 0) {
          notes += "So far, " + a + " hasn't managed to get a pin or submission over " + b + " since the feud started. ";
        }
        if (wins1 > 0 && wins2 == 0) notes += b + " has yet to get an in-ring victory in this feud. ";
      }
      // A worker of the match feuding with a stable mate of his opponent.
      const std::array<std::array<int16_t, 2>, 2> sides{{{f.wres1, f.wres2}, {f.wres2, f.wres1}}};
      // Only the case where exactly one feuder is in the match is handled, and only if that worker
      // is in slot 1 or 2. q is the other of those two slots. Example: wres1 is slot 1 and wres2
      // is absent, so it asks for a player stable holding wres2 and slot 2.
      const std::array<bool, 2> inside{in1 && !in2, in2 && !in1};
      for (std::size_t k = 0; k < sides.size(); ++k) {
        const int16_t p = sides[k][0];
        const int16_t rival = sides[k][1];
        if (!inside[k] || (p != participant(1) && p != participant(2))) continue;
        const int16_t q = p == participant(1) ? participant(2) : participant(1);
        const std::string stable = trim(shared_stable_name(rival, q));
        if (stable.empty()) continue;
        notes += lookup_wres_short_name(p) + " has been feuding with " + lookup_wres_name(rival) +
                 " recently, who is a stable mate of " + lookup_wres_short_name(q) + " in " + stable + ". ";
      }
    } else if ((is_match_participant(f.wres1) || is_match_participant(f.wres2)) &&
               (is_match_participant(f.wres3) || is_match_participant(f.wres4))) {
      const std::string t1 = lookup_team_name(f.wres1, f.wres2);
      const std::string t2 = lookup_team_name(f.wres3, f.wres4);
      if (total == 0) {
        notes += t1 + " and " + t2 + " are currently feuding. ";
      } else if (total <= 8) {
        notes += t1 + " and " + t2 + " have been feuding recently. ";
      } else if (total <= 14) {
        notes += "This is a continuation of the " + t1 + " vs " + t2 + " feud. ";
      } else if (total <= 20) {
        notes += t1 + " and " + t2 + " have been feuding for quite some time now. ";
      } else {
        notes += "This is another chapter in the long-running " + t1 + " vs " + t2 + " feud. ";
      }
      if (wins1 == 0 && wins2 == 0) notes += "Neither team holds an in-ring victory since the feud started. ";
      if (wins1 == 0 && wins2 > 0) {
        notes += t2 + " hold the edge, as they have yet to be beaten in the ring by " + t1 + " during the feud. ";
      }
      if (wins1 > 0 && wins2 == 0) notes += t2 + " have yet to beat their rivals in the ring since the feud began. ";
    }
  }
  return notes;
}

std::string ShowEngine::title_notes() {
  const std::string title = trim(match_rec.title_name);
  // A title name of "None" means nothing is at stake; layouts 2, 4 and 6 say "titles".
  const bool at_stake = title != none_text;
  const bool tag_layout = match_rec.style == 2 || match_rec.style == 4 || match_rec.style == 6;
  std::string notes;
  if (at_stake) notes = "This match is for the " + title + (tag_layout ? " titles. " : " title. ");
  // Without the belt file, only the "This match is for" sentence can be returned.
  if (!open_file(belt_stem)) return notes;
  std::vector<BeltRecord> belts;
  for (int32_t p = 1; p <= belt_count; ++p) {
    if (!read_record(belt_stem, p)) break;
    belts.push_back(belt_rec);
    // Only the player's own title of that name is the one at stake; the
    // titles stored after it are not looked at.
    if (at_stake && trim(belt_rec.name) == title && belt_rec.fed_id == player_fed_id) break;
  }
  close_file(belt_stem);

  for (const BeltRecord& b : belts) {
    const std::string name = trim(b.name);
    // Only the start date of the first history entry is used.
    const std::string since = reign_date(b.history[0].won_date);
    const bool singles = b.singles != 0;
    const auto holders = [&] {
      return singles ? lookup_wres_name(b.holder1) : lookup_team_name(b.holder1, b.holder2);
    };
    // The belt at stake gets a "since" sentence only when it is held and its date is known.
    // Example: "Name has been X champion since 05 March 2001. "
    if (at_stake && name == title && b.fed_id == player_fed_id) {
      if (b.holder1 != 0 && !since.empty()) {
        notes += holders() + (singles ? " has been " + title + " champion since " : " have been " + title +
                                                                                    " champions since ") +
                 since + ". ";
      }
    } else if (b.fed_id == player_fed_id && b.suspended == 0 && b.holder1 != 0) {
      const bool taking_part =
          singles ? is_match_participant(b.holder1) : is_match_participant(b.holder1) && is_match_participant(b.holder2);
      if (!taking_part) continue;
      notes += holders() + (singles ? " is the reigning " + name + " champion" : " are the reigning " + name +
                                                                                 " champions");
      if (since.empty()) {
        notes += ". ";
      } else {
        notes += (singles ? ", and has been since " : ", and have been since ") + since + ". ";
      }
    }
  }
  return notes;
}

}  // namespace show
