// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orvane/store/database.h"

#include <QString>
#include <memory>

// The security master as the program opened it at start-up: the database,
// or the reason it runs without one.
namespace orvane {

struct MasterFile {
    QString path;
    std::unique_ptr<store::Database> database; // none: the program runs without the master
    QString problem;                           // why not, naming the file; shown once

    // Opens (or makes) the master at `path`. A file that is refused is left
    // as it is and `problem` says why.
    static MasterFile Open(const QString& path);
    bool Available() const { return database != nullptr; }
};

} // namespace orvane
