// The frame every news site of the internet portal opens and closes by.
//
// A site opens over the portal: it skins itself, loads its title picture,
// builds its whole page from the slot's files, shows itself and takes the
// portal out of use, which stays on screen behind it. Its Back gives the
// portal its input again and unloads the site. A page is built once a visit
// and nothing of it is stored. What the pages say is written by the story
// modules beside the sites (story_parts.h and the net*_ files), which need
// no window.
#pragma once

#include <functional>
#include <string>

#include "forms/forms.h"

namespace news_site {

// Opens `site` by the frame above; `title_picture` is the site's banner in "gfx".
void open_site(forms::Form& site, forms::Image& imgback, forms::Image& imgtitle, const std::string& title_picture,
               const std::function<void()>& build_page);

// The site's Back: the portal takes input again and the site unloads.
void close_site(forms::Form& site);

// The picture path of site n's banner (1 to 5), as the portal shows it.
std::string site_banner(int n);

}  // namespace news_site
