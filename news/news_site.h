// What every news site of the internet portal shares: the frame a site opens
// and closes by, and the small pieces of wording its stories are built from.
//
// A site opens over the portal: it skins itself, loads its title picture,
// builds its whole page from the slot's files, shows itself and takes the
// portal out of use, which stays on screen behind it. Its Back gives the
// portal its input again and unloads the site. A page is built once a visit
// and nothing of it is stored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records.h"
#include "forms/forms.h"

namespace news_site {

// Opens `site` by the frame above; `title_picture` is the site's banner in "gfx".
void open_site(forms::Form& site, forms::Image& imgback, forms::Image& imgtitle, const std::string& title_picture,
               const std::function<void()>& build_page);

// The site's Back: the portal takes input again and the site unloads.
void close_site(forms::Form& site);

// The picture path of site n's banner (1 to 5), as the portal shows it.
std::string site_banner(int n);

// The text of a teaser or story that has nothing to show.
inline const std::string unavailable_text = "Sorry, this article is temporarily unavailable.";

// The man's words for gender -1, the woman's for any other value.
inline const char* by_gender(int16_t gender, const char* man, const char* woman) {
  return gender == -1 ? man : woman;
}

// The highest of the worker's brawling, technical and speed skills.
int16_t best_ring_skill(const core::WrestlerRecord& w);

}  // namespace news_site
