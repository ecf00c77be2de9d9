// The frame every record editor of the data editor is built on: one record
// file of "data/", a sorted record list, a record counter, the seven buttons
// First, Previous, Next, Last, New, Delete and Back, and the store / check /
// remove-invalid flow that runs before any move away from a record.
//
// How to build an editor on it:
//
//   class frmEditThing : public forms::Form, record_editor::RecordEditor<ThingRecord> {
//     // the controls, among them the record list, the counter label, the
//     // name box and the seven buttons, with the names the screen gives them
//     record_editor::Frame<ThingRecord> frame{*this, *this,
//         {lstthings, lblrecnum, txtname, cmdfirst, cmdprev, cmdnext, cmdlast, cmdnew, cmdel, cmdback},
//         {thing_stem, &ThingRecord::name, 25, nullptr}};
//     // the screen's own part of the record, called by the frame:
//     void show_fields(const ThingRecord& rec) override;   // a record into the controls
//     void show_empty() override;                          // the controls of an empty file
//     void take_fields(ThingRecord& rec) override;         // the controls into the buffer
//     bool check_record() override;                        // one "Error!" box, false when refused
//     ThingRecord new_record() override;                   // what New appends
//   };
//
// - The constructor of the frame binds the seven buttons and the list click,
//   captions the buttons, caps the name box at the listed field's width (what
//   is typed is what is stored, so the duplicate check compares stored names)
//   and gives the form its Back as the title-bar close. The screen lays the
//   controls out (frame.place_buttons puts the seven in a row).
// - Form_Load: skin_form, skin_buttons, then frame.load(), which opens the
//   file (kept open under <stem>_file until Back), shows the editor in the
//   menu's place, runs load_lookups(), show_record and fill_record_list. A
//   file that cannot be opened is reported and the menu stays.
// - The frame puts the listed field into the name box ("No Record Found" for
//   an empty file) and takes it back trimmed and cut to its width; every
//   other field is the screen's. frame.name_check(duplicate, blank) is the
//   common rule on the name, for check_record to use where its screen says.
// - read_records<Rec>("file.dat") reads another file whole for a pick list
//   or a look-up; select_entry picks a list entry by its exact text.
// - The other hooks are optional: load_lookups (pick lists filled once at
//   load), list_filled (counts beside the list) and closing (files of its
//   own to close). An editor whose Delete first changes other files binds
//   its own Delete and ends it with frame.remove_shown_record().
// - frame.edit_state and frame.shown_name are the form-level state of the
//   flow; frame.store_record(), show_record(), fill_record_list() and
//   remove_invalid_record() are there for the screen's own handlers.
// - Every failed write is reported ("Error!" naming the file) and leaves the
//   editor on its record with the file as it was: a store writes one record
//   in place; New, Delete and the removal of an invalid record write the
//   whole file to "<stem>.tmp" and rename it over the file in one step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/record_codec.h"
#include "core/record_file.h"
#include "core/records.h"
#include "core/text.h"
#include "editor/frmEditor.h"
#include "forms/forms.h"
#include "games/questions.h"
#include "games/skinning.h"

namespace record_editor {

inline constexpr std::string_view no_record_text = "No Record Found";

// The outcome of the last store: written (or nothing to store), invalid and
// to be removed, invalid and kept on screen.
inline constexpr int16_t stored = 0;
inline constexpr int16_t remove_it = 1;
inline constexpr int16_t stay = 2;

// A whole number as the editor writes it into a label: one blank before a
// number that is not negative (" 5", "-3").
inline std::string number_text(long long value) { return (value >= 0 ? " " : "") + std::to_string(value); }

// Selects the entry whose text is exactly `text` (letter case counts), or
// nothing when the box has no such entry. Selecting fires the box's Click.
inline void select_entry(forms::ComboBox& box, const std::string& text) {
  for (int i = 0; i < box.list_count(); ++i) {
    if (box.list(i) == text) {
      box.set_list_index(i);
      return;
    }
  }
  box.set_list_index(-1);
}
inline void select_entry(forms::ListBox& box, const std::string& text) {
  for (int i = 0; i < box.list_count(); ++i) {
    if (box.list(i) == text) {
      box.set_list_index(i);
      return;
    }
  }
  box.set_list_index(-1);
}

// Empties a pick list and gives it one entry, selected.
inline void only_entry(forms::ComboBox& box, const std::string& text) {
  box.clear();
  box.add_item(text);
  box.set_list_index(0);
}

// A label of the editor's fields in the light text of the editor screens.
inline void field_label(forms::Label& label, const char* caption, const char* tip = "") {
  label.set_caption(caption);
  label.set_tool_tip(tip);
  label.set_fore_color(light_text);
}

// A code table of the record files both ways: the code of a text (`missing`
// for any other text) and the text of a code ("" for any other code).
template <std::size_t N>
int16_t code_of(const std::array<core::CodeText, N>& table, const std::string& text, int16_t missing) {
  for (const core::CodeText& row : table)
    if (text == row.text) return row.code;
  return missing;
}
template <std::size_t N>
std::string text_of(const std::array<core::CodeText, N>& table, int16_t code) {
  for (const core::CodeText& row : table)
    if (row.code == code) return std::string(row.text);
  return "";
}

// Shows a check's message: an OK box titled "Error!". Always false.
inline bool refuse(std::string_view message) {
  forms::msg_box(message, forms::Buttons::ok, forms::Icon::none, "Error!");
  return false;
}

// Every record of a file of the data folder, read through a file number of
// its own: the working buffers and the files the editor holds are left
// alone. None when the file cannot be opened (reported).
template <class Rec>
std::vector<Rec> read_records(const char* file_name) {
  std::vector<Rec> all;
  const int16_t file = core::raw_open(core::data_path(file_name), Rec::length);
  if (file == 0) return all;
  const int32_t count = core::raw_count(file);
  for (int32_t p = 1; p <= count; ++p) {
    const auto bytes = core::raw_record(file, p);
    if (!bytes) break;
    all.push_back(core::decode_stored_record<Rec>(*bytes));
  }
  core::raw_close(file);
  return all;
}

// Look-ups of the editors' pick lists, each reading its file afresh: the first
// promotion or worker whose trimmed name is the trimmed name (0 when none),
// and the trimmed name of the first with that id ("" when none).
int16_t promotion_id(const std::string& name);
std::string promotion_name(int16_t id);
int16_t worker_id(const std::string& name);
std::string worker_name(int16_t id);

// Puts every promotion of "promos.dat" into the box by its trimmed name or
// initials (the field given) and selects the first of the file; answers that
// promotion's id, 0 when the file holds none.
int16_t fill_promotion_box(forms::ComboBox& box, std::string core::PromotionRecord::*shown);

// The screen's own part of its record.
template <class Rec>
class RecordEditor {
 public:
  virtual ~RecordEditor() = default;
  virtual void show_fields(const Rec& rec) = 0;
  virtual void show_empty() = 0;
  virtual void take_fields(Rec& rec) = 0;
  virtual bool check_record() = 0;
  virtual Rec new_record() = 0;
  virtual void load_lookups() {}
  virtual void list_filled() {}
  virtual void closing() {}
};

// The frame's controls, owned by the screen.
struct FrameControls {
  forms::ListBox& list;
  forms::Label& counter;
  forms::TextBox& name_box;
  forms::CommandButton& first;
  forms::CommandButton& previous;
  forms::CommandButton& next;
  forms::CommandButton& last;
  forms::CommandButton& add;
  forms::CommandButton& remove;
  forms::CommandButton& back;
};

template <class Rec>
struct FrameSettings {
  core::Stem<Rec> stem;
  std::string Rec::*listed;  // the field the list shows and the name box edits
  std::size_t listed_width;
  // Delete on a file of fewer than two records shows this ("Empty File");
  // nullptr when the file may be emptied.
  const char* keep_one_message;
};

template <class Rec>
class Frame {
 public:
  Frame(forms::Form& form, RecordEditor<Rec>& editor, FrameControls controls, FrameSettings<Rec> settings)
      : form_(form), editor_(editor), c_(controls), s_(settings) {
    c_.list.set_sorted(true);
    c_.name_box.set_max_length(static_cast<int>(s_.listed_width));
    c_.first.set_caption("First");
    c_.previous.set_caption("Previous");
    c_.next.set_caption("Next");
    c_.last.set_caption("Last");
    c_.add.set_caption("New");
    c_.remove.set_caption("Delete");
    c_.back.set_caption("Back");
    c_.first.on_click([this] { cmdfirst_Click(); });
    c_.previous.on_click([this] { cmdprev_Click(); });
    c_.next.on_click([this] { cmdnext_Click(); });
    c_.last.on_click([this] { cmdlast_Click(); });
    c_.add.on_click([this] { cmdnew_Click(); });
    c_.remove.on_click([this] { delete_Click(); });
    c_.back.on_click([this] { cmdback_Click(); });
    c_.list.on_click([this] { list_Click(); });
    form_.set_way_out(c_.back);
  }

  // An editor unloaded without Back (the program ending) still lets its file go.
  ~Frame() {
    if (open_) core::close_file(s_.stem);
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  int16_t edit_state = stored;
  std::string shown_name;

  // The seven buttons in one row from `left`, each `width` wide, a button
  // every `step` twips.
  void place_buttons(int left, int top, int width, int height, int step) {
    forms::CommandButton* row[] = {&c_.first, &c_.previous, &c_.next, &c_.last, &c_.add, &c_.remove, &c_.back};
    for (forms::CommandButton* button : row) {
      button->place(left, top, width, height);
      left += step;
    }
  }

  // ---- Loading -----------------------------------------------------------------

  // Opens the file and shows the editor in the menu's place. False (with the
  // failure reported and the form unloaded) when the file cannot be opened.
  bool load() {
    if (!core::open_file(s_.stem)) {
      form_.unload();
      return false;
    }
    open_ = true;
    s_.stem.pos = 1;
    core::read_record(s_.stem, 1);
    form_.show();
    // The name box takes the keyboard first: a list given the focus by the
    // window would pick its first entry by itself.
    c_.name_box.set_focus();
    if (forms::is_loaded<frmEditor>()) forms::instance<frmEditor>().hide();
    editor_.load_lookups();
    show_record();
    fill_record_list();
    return true;
  }

  // ---- The moves -----------------------------------------------------------------

  void cmdfirst_Click() {
    if (!leave_record()) return;
    if (s_.stem.count != 0) s_.stem.pos = 1;
    show_record();
  }

  void cmdlast_Click() {
    if (!leave_record()) return;
    s_.stem.pos = s_.stem.count;
    show_record();
  }

  // Nothing at all on the first record.
  void cmdprev_Click() {
    if (s_.stem.pos <= 1) return;
    if (!leave_record()) return;
    // A removal already left the position on the record after the removed one.
    if (edit_state == stored) --s_.stem.pos;
    show_record();
  }

  // Nothing at all on the last record.
  void cmdnext_Click() {
    if (s_.stem.pos >= s_.stem.count) return;
    if (!leave_record()) return;
    if (edit_state == stored) ++s_.stem.pos;
    show_record();
  }

  // Appends a new record and shows it; it joins the list at its first store.
  void cmdnew_Click() {
    if (!leave_record()) return;
    append(editor_.new_record());
  }

  // Appends the record at the end of the file and shows it; a failed write
  // (reported) leaves the file and the record shown as they were.
  void append(const Rec& rec) {
    std::vector<std::vector<uint8_t>> records = all_records();
    ++s_.stem.count;
    s_.stem.rec = rec;
    records.push_back(core::encode_record(s_.stem.rec));
    if (!rewrite(records)) {
      --s_.stem.count;
      show_record();
      return;
    }
    s_.stem.pos = s_.stem.count;
    show_record();
  }

  // Deletes the record shown after a question; its edits are lost.
  void delete_Click() {
    if (s_.keep_one_message != nullptr && s_.stem.count < 2) {
      forms::msg_box(s_.keep_one_message, forms::Buttons::ok, forms::Icon::none, "Empty File");
      return;
    }
    if (s_.stem.count == 0) return;
    if (!questions::ask(questions::delete_record)) return;
    remove_shown_record();
  }

  // Takes the record shown out of the file and its entry out of the list,
  // then shows the record now at its place. False (reported, nothing
  // changed) when the file could not be replaced.
  bool remove_shown_record() {
    if (!rewrite_without_current()) return false;
    remove_list_entry(shown_name);
    show_record();
    return true;
  }

  // Shows the record of the clicked entry (the last record of that name).
  void list_Click() { show_clicked(false); }

  // Shows the record of the clicked entry: the first record of that name in
  // the editors whose lists mean the first, else the last.
  void show_clicked(bool first_of_name) {
    if (s_.stem.count == 0) return;
    const std::string wanted = core::trim(c_.list.text());
    if (find_listed(wanted, first_of_name) == 0) return;
    if (!leave_record()) return;
    // A removal moves the records after it: look the name up again. When the
    // removed record was the one clicked, the position the removal left stays.
    if (const int32_t found = find_listed(wanted, first_of_name); found != 0) s_.stem.pos = found;
    show_record();
  }

  // Stores the record, closes the file and goes back to the menu; an invalid
  // record kept on screen keeps the editor open.
  void cmdback_Click() {
    if (!leave_record()) return;
    editor_.closing();
    core::close_file(s_.stem);
    open_ = false;
    forms::instance<frmEditor>().show();
    form_.unload();
  }

  // ---- The procedures ----------------------------------------------------------

  // Reads record pos into the buffer and shows it, or shows the empty file.
  void show_record() {
    if (s_.stem.count < 0) s_.stem.count = 0;
    if (s_.stem.pos < 0) s_.stem.pos = 0;
    if (s_.stem.count != 0) {
      if (s_.stem.pos < 1) s_.stem.pos = 1;
      core::read_record(s_.stem, s_.stem.pos);
      const std::string& listed = s_.stem.rec.*s_.listed;
      shown_name = core::trim(listed);
      // Shown without the blanks that pad it, so that the box has room to type in.
      c_.name_box.set_text(shown_name);
      editor_.show_fields(s_.stem.rec);
      c_.counter.set_caption(number_text(s_.stem.pos) + "/" + number_text(s_.stem.count));
    } else {
      shown_name.clear();
      c_.name_box.set_text(std::string(no_record_text));
      editor_.show_empty();
      c_.counter.set_caption("0/0");
    }
  }

  // Takes the controls into the buffer and writes it when it passes its
  // check; otherwise asks whether it is to be removed. Sets edit_state. A
  // write that fails keeps the editor on the record (stay).
  void store_record() {
    if (s_.stem.count == 0) {
      edit_state = stored;
      return;
    }
    editor_.take_fields(s_.stem.rec);
    s_.stem.rec.*s_.listed = core::fixed_text(typed_name(), s_.listed_width);
    if (!editor_.check_record()) {
      edit_state = questions::ask(questions::remove_invalid_record) ? remove_it : stay;
      return;
    }
    if (!core::write_record(s_.stem, s_.stem.pos)) {
      edit_state = stay;
      return;
    }
    edit_state = stored;
    const std::string name = core::trim(s_.stem.rec.*s_.listed);
    if (name == shown_name) return;
    if (!shown_name.empty()) remove_list_entry(shown_name);
    c_.list.add_item(s_.stem.rec.*s_.listed);
  }

  // The common rule on the name box: refused with `duplicate` when another
  // record has the name, with `blank` when it is empty (blank wins).
  bool name_check(std::string_view duplicate, std::string_view blank) {
    const std::string name = typed_name();
    if (name.empty()) return refuse(blank);
    for (int32_t p = 1; p <= s_.stem.count; ++p) {
      if (p != s_.stem.pos && core::trim(record_at(p).*s_.listed) == name) return refuse(duplicate);
    }
    return true;
  }

  // Rewrites the file without the record shown, then shows what is left.
  // False (reported, nothing changed) when the file could not be replaced.
  bool remove_invalid_record() {
    if (!rewrite_without_current()) return false;
    show_record();
    fill_record_list();
    return true;
  }

  void fill_record_list() {
    c_.list.clear();
    for (int32_t p = 1; p <= s_.stem.count; ++p) c_.list.add_item(record_at(p).*s_.listed);
    editor_.list_filled();
  }

  // ---- For the screen's own routines ---------------------------------------------

  // Record p of the file as stored, without touching the working buffer.
  Rec record_at(int32_t p) const {
    const auto bytes = core::raw_record(s_.stem.file, p);
    return bytes ? core::decode_stored_record<Rec>(*bytes) : Rec{};
  }

  // The name box's text, trimmed.
  std::string typed_name() const { return core::trim(c_.name_box.text()); }

 private:
  // The store that runs before a move, and the removal it may lead to. True
  // when the move goes on.
  bool leave_record() {
    store_record();
    if (edit_state == stay) return false;
    if (edit_state == remove_it) return remove_invalid_record();
    return true;
  }

  // The last (or the first) record whose listed field is that name, 0 when none.
  int32_t find_listed(const std::string& name, bool first = false) const {
    int32_t found = 0;
    for (int32_t p = 1; p <= s_.stem.count; ++p) {
      if (core::trim(record_at(p).*s_.listed) != name) continue;
      found = p;
      if (first) break;
    }
    return found;
  }

  void remove_list_entry(const std::string& name) {
    for (int i = 0; i < c_.list.list_count(); ++i) {
      if (core::trim(c_.list.list(i)) == name) {
        c_.list.remove_item(i);
        return;
      }
    }
  }

  // Every record of the file, byte for byte as stored (a short last one
  // padded with zeros).
  std::vector<std::vector<uint8_t>> all_records() const {
    std::vector<std::vector<uint8_t>> records;
    records.reserve(static_cast<std::size_t>(s_.stem.count));
    for (int32_t p = 1; p <= s_.stem.count; ++p) {
      const auto bytes = core::raw_record(s_.stem.file, p);
      std::vector<uint8_t> record;
      if (bytes) record.assign(bytes->begin(), bytes->end());
      record.resize(static_cast<std::size_t>(s_.stem.len), 0);
      records.push_back(std::move(record));
    }
    return records;
  }

  // The whole file through "<stem>.tmp", renamed over it in one step; the
  // file held open sees the new bytes.
  // A failure reported once the new file has taken the old one's place (its
  // folder not flushed) still leaves the new file: the editor goes on from
  // it, so that it never writes a record at a place another one now holds.
  bool rewrite(const std::vector<std::vector<uint8_t>>& records) {
    if (core::write_whole_file(core::raw_path(s_.stem.file), s_.stem.len, records)) return true;
    // New and Delete change the count: the count on file tells which file is there.
    return core::raw_count(s_.stem.file) == static_cast<int32_t>(records.size());
  }

  bool rewrite_without_current() {
    std::vector<std::vector<uint8_t>> records = all_records();
    records.erase(records.begin() + (s_.stem.pos - 1));
    if (!rewrite(records)) return false;
    --s_.stem.count;
    if (s_.stem.pos > s_.stem.count) s_.stem.pos = s_.stem.count;
    return true;
  }

  forms::Form& form_;
  RecordEditor<Rec>& editor_;
  FrameControls c_;
  FrameSettings<Rec> s_;
  bool open_ = false;
};

}  // namespace record_editor
