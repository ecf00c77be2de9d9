/*
 * Shows the writers' fixed list of name ideas for stables and tag teams in a sorted list box, with
 * a Back button. On load it turns off the opener that name_ideas_for_teams picks from
 * name_idea_openers, and Back turns that same opener on again before unloading. This means
 * name_ideas_for_teams must be set before the form loads and must not change until Back.
 * stable_name_ideas hands out the same array that fills the list.
 */
#include "roster/frmStableNames.h"

#include "core/globals.h"
#include "games/skinning.h"
#include "roster/side_screen_openers.h"

using namespace core;

namespace frmStableNames_screen {

// The openers by name_ideas_for_teams: 0 the stables, 1 the tag teams.
constexpr std::string_view name_idea_openers[] = {"frmStables", "frmTagTeams"};

// stable_name_ideas hands this array out as it stands, so its order here is the order its callers
// see; the list box sorts its own copy for display.
constexpr std::string_view ideas[] = {
    "7 Deadly Sins", "A* Alliance", "Absolutely Perfect", "Acts of God", "Adrenaline Rush", "Alpha Males",
    "Anarchy", "Angels Of Death", "Asian Invasion", "Bare Knuckle Union", "Big Sexy Freaks", "Blackout",
    "Blast Crew", "Bleeding Souls", "Blood Brothers", "Borrowed Heroes", "Canadian Violence", "City Ranchers",
    "Dark Side", "Dark Souls", "Dark Tendencies", "Dark Warriors", "Death Cell", "Death Inc.",
    "Death Metal Connection", "Death Squad", "Decimation", "Defenders Of The State", "Demonology",
    "Destiny Warriors", "Dissident Movement", "Dominance", "Eastern Triad", "Elite", "Embers", "Endtimes Today",
    "Evil Unlimited", "Exiles", "Featured Attraction", "Femme Fatales", "Feral Pack", "Five Fighters Of Doom",
    "Five Star Attraction", "Followers", "Freak Factory", "Fresh Blood", "Full Force", "Full Throttle",
    "Gathering Storm", "Generation Overdrive", "Golden Ambition", "Grand Coalition", "Gravestone Gang",
    "Grinding Wheel", "Gutter Rats", "Hall Of Bruises", "Hard Living", "Hardcore Household", "Hardcore Uproar",
    "Hostile Intent", "Hydra", "Iron Regiment", "Justice Squad", "Last Resort", "Masked Assembly", "Mayhem Limited",
    "New Originals", "New Revolution", "New Wave", "New Yakuza", "Next Step Revolt", "Nightshade", "Old School",
    "Old Skool", "Opposition", "Originals", "Outlaws Of The Realm", "Rat Race", "Reapers", "Rebel Cell",
    "Rebels With Attitude", "Reckless Abandon", "Riot Squadron", "Rough Justice", "S.I.N.", "School of Hard Knocks",
    "Search Party", "Servants Of Darkness", "Servants Of The Damned", "Show Stealers", "Showstoppaz", "Showtime!",
    "Sick And Twisted", "Siege Engine", "Sinister Youth", "Sons Of The Storm", "Starving Wreckers", "Steel Brigade",
    "Storm Warning", "Suicide Syndicate", "SWAT Team", "Sweet Pain", "Syndicate", "Technically Superior",
    "Temple Of Darkness", "The Graceless", "The Last Hard Cases", "Third Dimension", "Too Good", "Total Ruin",
    "Tribe", "Unholy", "Unruly Youth", "Uprising", "Velvet Vipers", "Violent Conduct", "Wild And Wicked",
    "Wreckage Ltd.", "X-Rated", "XxXPlosive",
};

}  // namespace frmStableNames_screen

// The span views an array with static storage whose entries point at string literals, so it stays
// valid for the whole program and copies nothing.
std::span<const std::string_view> stable_name_ideas() { return frmStableNames_screen::ideas; }

frmStableNames::frmStableNames() : Form("frmStableNames") {
  set_caption("Tarnvale: Team Names");
  set_size(5400, 7200);
  //  control               left   top  width  height
  imgback.place(0, 0, 5400, 7200);
  lblheader.place(360, 240, 4680, 420);
  lstidea.place(360, 840, 4680, 5280);
  cmdback.place(1620, 6360, 2160, 450);

  lblheader.set_caption("Ideas For Team Names");
  set_title_style(lblheader, 12);
  // Sorting here means the order on screen does not depend on the order of the array.
  lstidea.set_sorted(true);
  cmdback.set_caption("Back");

  cmdback.on_click([this] { cmdback_Click(); });
  set_way_out(cmdback);
}

void frmStableNames::Form_Load() {
  skin_form(imgback);
  skin_buttons(*this);
  // The opener stays off for as long as this screen is up; cmdback_Click turns the same entry back
  // on, so both calls must see the same index.
  side_screen_openers::set_opener_enabled(frmStableNames_screen::name_idea_openers, name_ideas_for_teams, false);
  // Cleared first so that a second load does not list every idea twice.
  lstidea.clear();
  for (std::string_view idea : frmStableNames_screen::ideas) lstidea.add_item(std::string(idea));
  show();
}

void frmStableNames::cmdback_Click() {
  side_screen_openers::set_opener_enabled(frmStableNames_screen::name_idea_openers, name_ideas_for_teams, true);
  unload();
}
