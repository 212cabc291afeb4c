// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// What a call into the security master reports back: a code for the caller to
// act on and, when it is not Ok, a sentence for the user that names the file
// or the security concerned. Nothing is thrown across this layer.
namespace orvane::store {

enum class Code {
    Ok = 0,
    NotFound,     // no security under that identifier
    Refused,      // the input itself is wrong: an identifier, a date, a CSV line
    Busy,         // another copy of the program held the file past the busy timeout
    NotADatabase, // the file is no SQLite database, or another program's
    Damaged,      // a database whose pages do not hold together
    Newer,        // written by a newer program: its schema version is above ours
    Failed,       // the file could not be read or written (permissions, disk full, ...)
};

struct Outcome {
    Code code = Code::Ok;
    std::string message; // empty when Ok

    bool ok() const { return code == Code::Ok; }
    static Outcome Success() { return {}; }
};

} // namespace orvane::store
