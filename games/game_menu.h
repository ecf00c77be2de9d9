// The game menu as the windows it opens reach it. The menu gives these itself
// (frmGameMenu.cpp): a window it opens, such as the data editor, needs them
// alone and so does not depend on every window the menu opens.
#pragma once

namespace forms {
class Form;
}

// The game menu, loaded first when it is not (as touching any screen does).
forms::Form& game_menu();
// The game menu while it is loaded, else nullptr.
forms::Form* loaded_game_menu();
