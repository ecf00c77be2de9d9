#include "games/guide_text.h"

#include <algorithm>
#include <cstddef>

namespace {

using Kind = forms::TextBlock::Kind;

int indent_of(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? 0 : static_cast<int>(first);
}

bool blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

bool underline(const std::string& line) {
  return !line.empty() && (line.find_first_not_of('=') == std::string::npos ||
                           line.find_first_not_of('-') == std::string::npos);
}

// Words joined by single spaces (one line's run of spaces counts as one).
void append_words(std::string& to, const std::string& words) {
  if (words.empty()) return;
  if (!to.empty()) to += ' ';
  to += words;
}

struct Cell {
  int start;
  std::string text;
};

// The line's cells: runs of text set apart by two or more spaces.
std::vector<Cell> cells_of(const std::string& line) {
  std::vector<Cell> cells;
  std::size_t at = line.find_first_not_of(' ');
  while (at != std::string::npos) {
    std::size_t end = line.find("  ", at);
    if (end == std::string::npos) end = line.size();
    std::string text = line.substr(at, end - at);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    cells.push_back({static_cast<int>(at), text});
    at = line.find_first_not_of(' ', end);
  }
  return cells;
}

// The width of a list item's marker ("- ", "1. ", "12. "), 0 when none.
int marker_width(const std::string& text) {
  if (text.rfind("- ", 0) == 0 || text.rfind("* ", 0) == 0) return 2;
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits > 0 && text.compare(digits, 2, ". ") == 0) return static_cast<int>(digits) + 2;
  return 0;
}

// An indented block: a table when a line holds a gap of two spaces or more,
// else a list whose items go on on deeper lines.
void add_indented(const std::vector<std::string>& lines, std::vector<forms::TextBlock>& blocks) {
  int left = indent_of(lines.front());
  for (const auto& line : lines) left = std::min(left, indent_of(line));
  const bool table = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return cells_of(line).size() > 1;
  });

  if (!table) {
    // An item starts at the block's left edge (or with its own marker); a
    // line reaching at least the item's text goes on with it.
    bool started = false;
    for (const auto& line : lines) {
      const int indent = indent_of(line);
      const std::string text = line.substr(static_cast<std::size_t>(indent));
      const forms::TextBlock& item = blocks.back();
      if (!started || indent == left || indent < item.indent + item.hang ||
          (marker_width(text) > 0 && indent != item.indent + item.hang)) {
        blocks.push_back({Kind::paragraph, indent, marker_width(text), {{""}}});
        started = true;
      }
      append_words(blocks.back().rows.back().back(), text);
    }
    return;
  }

  forms::TextBlock block{Kind::table, left, 0, {}};
  std::vector<int> column_starts;  // where each column's text begins, from the rows seen
  for (const auto& line : lines) {
    const std::vector<Cell> cells = cells_of(line);
    if (indent_of(line) == left || block.rows.empty()) {
      block.rows.emplace_back();
      for (std::size_t k = 0; k < cells.size(); ++k) {
        block.rows.back().push_back(cells[k].text);
        if (column_starts.size() <= k) column_starts.push_back(cells[k].start);
        column_starts[k] = cells[k].start;
      }
      continue;
    }
    // A line going on under a column of the row above.
    for (const Cell& cell : cells) {
      std::size_t column = 0;
      while (column + 1 < column_starts.size() && column_starts[column + 1] <= cell.start) ++column;
      auto& row = block.rows.back();
      if (row.size() <= column) row.resize(column + 1);
      append_words(row[column], cell.text);
    }
  }
  std::size_t columns = 0;
  for (const auto& row : block.rows) columns = std::max(columns, row.size());
  for (auto& row : block.rows) row.resize(columns);
  blocks.push_back(std::move(block));
}

}  // namespace

std::vector<forms::TextBlock> guide_blocks(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    std::erase(line, '\r');
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }

  // A sentinel paragraph keeps back() valid; it is dropped at the end.
  std::vector<forms::TextBlock> blocks{{Kind::heading, 0, 0, {{""}}}};
  bool in_paragraph = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (blank(line)) {
      in_paragraph = false;
      continue;
    }
    if (i + 1 < lines.size() && indent_of(line) == 0 && underline(lines[i + 1]) && !underline(line)) {
      blocks.push_back({Kind::heading, 0, 0, {{line}}});
      ++i;
      in_paragraph = false;
      continue;
    }
    if (indent_of(line) > 0) {
      std::vector<std::string> block;
      while (i < lines.size() && !blank(lines[i]) && indent_of(lines[i]) > 0) block.push_back(lines[i++]);
      --i;
      add_indented(block, blocks);
      in_paragraph = false;
      continue;
    }
    if (!in_paragraph) blocks.push_back({Kind::paragraph, 0, 0, {{""}}});
    append_words(blocks.back().rows.back().back(), line);
    in_paragraph = true;
  }
  blocks.erase(blocks.begin());
  return blocks;
}
