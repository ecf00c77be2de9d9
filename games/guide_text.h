// The guide's chapters are plain text written for a fixed-width screen:
// paragraphs broken at a set column, headings underlined with "=" or "-",
// and indented blocks that are either lists ("- ", "1. ") or tables whose
// columns are set apart by two or more spaces, a cell's text going on under
// its column on the next lines. This turns such a text into blocks the guide
// box lays out to its own width.
#pragma once

#include <string>
#include <vector>

#include "forms/forms.h"

std::vector<forms::TextBlock> guide_blocks(const std::string& text);
