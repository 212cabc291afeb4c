// SPDX-License-Identifier: GPL-3.0-or-later
// The security master opened at start-up.
#include "orvane/window/master.h"

namespace orvane {

// Either way a MasterFile comes back with its path set: on success the opened database is moved
// in, otherwise problem joins the store's message to what the user loses.
MasterFile MasterFile::Open(const QString& path) {
    MasterFile m;
    m.path = path;
    store::Opened opened = store::Database::Open(path.toStdString());
    if (opened.outcome.ok())
        m.database = std::move(opened.database);
    else
        m.problem = QString::fromStdString(opened.outcome.message) +
                    " Orvane runs without the security master: nothing can be saved or found.";
    return m;
}

} // namespace orvane
