// The columns that pick one worker of the whole file for their subject: the
// independent round-up, the next big star and women's wrestling.
//
// Not written yet: each shows its writer's unavailable text for now.
#include "news/net5_columns.h"

namespace net5 {

Column indi_column(const ColumnTopics&) { return {columnist_names[2], unavailable_column(columnist_first_names[2])}; }

Column star_column(const ColumnTopics&) { return {columnist_names[4], unavailable_column(columnist_first_names[4])}; }

Column women_column(const ColumnTopics&) { return {columnist_names[5], unavailable_column(columnist_first_names[5])}; }

}  // namespace net5
