// The progress line of the please-wait window while the day advance and its
// steps run.
#pragma once

#include <cstdint>
#include <string>

// Shows "<percentage>% done: <text>" on the please-wait window and repaints it
// at once, while the caller keeps working.
void progress(int16_t percentage, const std::string& text);
