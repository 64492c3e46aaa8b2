#pragma once

// What a fuzz target asserts beyond the sanitizers: a broken promise stops the run.
inline void check(bool holds) {
    if (!holds) __builtin_trap();
}
