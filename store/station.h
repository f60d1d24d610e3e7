#pragma once

#include "store/store.h"

class SysInfo;

// Moving the station between the sequence and the working configuration.
namespace station {

// Clears the sequence and appends BN, pos1, ... while the fields are not empty, each module with
// the notes the working configuration holds for its field; the first empty field ends the
// station. The station gets the base bytes of the working configuration. Nothing happens while
// the store is closed.
void load(Store& store, SysInfo& sysInfo);
// Writes all 65 fields: the sequence's positions 0 to 64 and the empty text for the rest
// (later entries are dropped), so the working configuration never mixes the fields of two
// stations. The notes of the modules stored replace those the working configuration had, in the
// same transaction, and so do its base bytes. Every redraw and the exit store this way. Nothing
// happens while the store is closed.
void storeFull(Store& store, const SysInfo& sysInfo);
// The 65 fields storeFull writes, BN first, as pairs of field name and text.
Store::Pairs fieldsOf(const SysInfo& sysInfo);
// The notes of the modules storeFull writes, by their fields.
Store::ConfigNotes notesOf(const SysInfo& sysInfo);

}  // namespace station
