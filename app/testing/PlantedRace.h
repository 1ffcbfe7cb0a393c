#pragma once
// A data race left in on purpose, against which the threaded tests'
// ThreadSanitizer settings are checked: a worker thread writes a model's
// field with no lock while the interface thread reads it in code that Qt's
// event loop delivers, as it delivers the models' own. Each threaded test
// program plays it in its test function plantedRace when TS_PLANTED_RACE is
// set, and the ThreadSanitizer build's checks <test>_planted_race and
// <test>_planted_race_lambda expect its report there: a setting or
// suppression that would hide a race of the program's own code fails them.
//
// TS_PLANTED_RACE names where the interface thread reads: "slot", a slot of
// the model that a queued signal calls, or "lambda", the body of a lambda
// the worker posts to the model (QMetaObject::invokeMethod, queued), which
// Qt calls through the slot object that holds the lambda's captures.

namespace apptest {

// Whether this run asked for the race (TS_PLANTED_RACE set).
bool PlantedRaceAsked();

// Plays the race a few rounds, in the receiver TS_PLANTED_RACE names. True
// when in each the interface thread has read the field and the worker has
// written it again; a sanitizer that sees the race has stopped the program
// before then.
bool RunPlantedRace();

}  // namespace apptest
