// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the security master is: `--database PATH` (or `--database=PATH`) on
// the command line, else ORVANE_DATABASE, else Orvane/orvane.db in the
// user's data folder ($XDG_DATA_HOME, ~/.local/share by default).
namespace orvane {

struct MasterPlace {
    QString path;
    QString error; // a command line that names no file: what to say, and the program stops
};

MasterPlace FindMasterPath(const QStringList& arguments, const QProcessEnvironment& environment);

} // namespace orvane
