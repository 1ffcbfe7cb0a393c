#pragma once
// ISAAC, Bob Jenkins' 32-bit pseudorandom generator with 256-word tables,
// over a state record that the caller owns. ISAAC only spreads the seed it
// is given: its output is exactly as secret as that seed, so keys and
// nonces must come from a seed drawn from the system's secure source.

#include <cstdint>

struct IsaacContext {
    uint32_t count;        // results not yet drawn from the table
    uint32_t results[256]; // current block of results; the seed before IsaacInit
    uint32_t memory[256];  // internal state
    uint32_t a;            // accumulator
    uint32_t b;            // last result of the previous block
    uint32_t c;            // block counter
};

// With seedFlag set the 256 seed words must already stand in results.
// Leaves one generated block in results and count = 256.
void IsaacInit(IsaacContext* ctx, bool seedFlag);
// Replaces results with the next block; count is left as it is.
void IsaacGenerate(IsaacContext* ctx);
// Draws one word; the table is handed out from results[255] down to results[0].
uint32_t IsaacNext(IsaacContext* ctx);

// Seeds from the system's secure source (getrandom) and initialises. Fails
// closed: false, with the context wiped, when the source cannot deliver.
bool IsaacSeedFromSystem(IsaacContext* ctx);
// Wipes the whole state; the generator's output is as secret as its seed.
void IsaacWipe(IsaacContext* ctx);
