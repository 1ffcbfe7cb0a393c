#pragma once
// A data race left in on purpose, against which the threaded tests'
// ThreadSanitizer settings are checked: a worker thread writes a model's
// field with no lock while the interface thread reads it in a slot that Qt's
// event loop delivers, as it delivers the models' own slots. Each threaded
// test program plays it in its test function plantedRace when
// TS_PLANTED_RACE is set, and the ThreadSanitizer build's check
// <test>_planted_race expects its report there: a setting or suppression
// that would hide a race of the program's own code fails that check.

namespace apptest {

// Whether this run asked for the race (TS_PLANTED_RACE set).
bool PlantedRaceAsked();

// Plays the race a few rounds. True when in each the slot has read the field
// and the worker has written it again; a sanitizer that sees the race has
// stopped the program before then.
bool RunPlantedRace();

}  // namespace apptest
