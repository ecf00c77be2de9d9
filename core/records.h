// Every record type of the game's data files.
#pragma once

#include "core/records/belt_record.h"
#include "core/records/event_record.h"
#include "core/records/game_state_records.h"
#include "core/records/gameinfo_record.h"
#include "core/records/old_records.h"
#include "core/records/promotion_record.h"
#include "core/records/record_common.h"
#include "core/records/sponsor_record.h"
#include "core/records/staff_records.h"
#include "core/records/stable_team_records.h"
#include "core/records/tv_records.h"
#include "core/records/wrestler_record.h"
