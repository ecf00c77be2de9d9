/*
 * Carries out the header's open and close steps, switching the portal off and on only while
 * frmInternet is loaded, so a site opened without it still opens and closes.
 */
#include "news/news_site.h"

#include "games/skinning.h"
#include "mainscreen/frmInternet.h"

namespace news_site {

namespace {

void set_portal_enabled(bool enabled) {
  if (forms::is_loaded<frmInternet>()) forms::instance<frmInternet>().set_enabled(enabled);
}

}  // namespace

void open_site(forms::Form& site, forms::Image& imgback, forms::Image& imgtitle, const std::string& title_picture,
               const std::function<void()>& build_page) {
  skin_form(imgback);
  imgtitle.set_picture(title_picture);
  skin_buttons(site);
  build_page();
  site.show();
  set_portal_enabled(false);
}

void close_site(forms::Form& site) {
  set_portal_enabled(true);
  site.unload();
}

// Example: site 3 gives "gfx/ZVD_net3.jpg".
std::string site_banner(int n) { return "gfx/ZVD_net" + std::to_string(n) + ".jpg"; }

}  // namespace news_site
