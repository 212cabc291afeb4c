// SPDX-License-Identifier: MIT
// Imports a CSV file of securities into a master, as the window's import
// does, for the tests of the readers in other languages.
//
//   orvane_store_import DATABASE CSV
//
// Prints the counts and each refused line; exit status 0 when the file was
// imported, 1 when it was refused as a whole or could not be saved.
#include "orvane/store/csv.h"

#include <cstdio>

using namespace orvane::store;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE CSV\n", argv[0]);
        return 2;
    }
    Opened opened = Database::Open(argv[1]);
    if (!opened.outcome.ok()) {
        std::fprintf(stderr, "%s\n", opened.outcome.message.c_str());
        return 1;
    }
    const Result<std::string> text = ReadWholeFile(argv[2]);
    if (!text.outcome.ok()) {
        std::fprintf(stderr, "%s\n", text.outcome.message.c_str());
        return 1;
    }
    const ImportReport r = ImportSecurities(*opened.database, text.value);
    for (const std::string& p : r.problems)
        std::printf("%s\n", p.c_str());
    if (!r.outcome.ok()) {
        std::fprintf(stderr, "%s\n", r.outcome.message.c_str());
        return 1;
    }
    std::printf("added %d, replaced %d, refused %d\n", r.added, r.replaced, r.refused);
    return 0;
}
