// The merchandise top sellers: the ten workers of the player's promotion who
// sell the most merchandise, by a score from their popularity, charisma,
// place on the card and looks, each with his estimated share of all sales.
// Nothing is stored.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

class frmTopSellers : public forms::Form {
 public:
  frmTopSellers();
  void Form_Load() override;

  // A worker's selling score, with his card position and disposition for the
  // player's promotion.
  static int selling_score(const core::WrestlerRecord& worker, int16_t position, const std::string& disposition);
  // The percentage of all sales of each entry of a ranking (best first, 0
  // for an empty entry).
  static std::array<int, 10> shares(const std::array<int16_t, 10>& scores);

  forms::Image imgback{this, "imgback"};
  forms::Label lbltitle{this, "lbltitle"};
  forms::Label lblsubtitle{this, "lblsubtitle"};
  forms::Label lblnote{this, "lblnote"};
  forms::ControlArray<forms::Label> lblpos{this, "lblpos", 10};
  forms::ControlArray<forms::Label> lblperson{this, "lblperson", 10};
  forms::ControlArray<forms::Label> lblsales{this, "lblsales", 10};
  forms::CommandButton cmdback{this, "cmdback"};

  std::array<std::string, 10> seller_names;
  std::array<int16_t, 10> seller_scores{};

 private:
  void cmdback_Click();

  void rank_sellers();
  void add_seller(const std::string& name, int16_t score);
  void sort_sellers();
};
