// SPDX-License-Identifier: GPL-3.0-or-later
#include "masterpath.h"

#include <QDir>

namespace orvane {

MasterPlace FindMasterPath(const QStringList& arguments, const QProcessEnvironment& environment) {
    const QString option = QStringLiteral("--database");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == option) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return {{}, "--database needs the path of the database file."};
            return {arguments[i + 1], {}};
        }
        if (a.startsWith(option + '=')) {
            const QString path = a.mid(option.size() + 1);
            if (path.isEmpty())
                return {{}, "--database needs the path of the database file."};
            return {path, {}};
        }
    }
    const QString chosen = environment.value("ORVANE_DATABASE");
    if (!chosen.isEmpty())
        return {chosen, {}};
    // The XDG rule: a data home that is not an absolute path is ignored.
    QString data = environment.value("XDG_DATA_HOME");
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = environment.value("HOME", QDir::homePath()) + "/.local/share";
    return {data + "/Orvane/orvane.db", {}};
}

} // namespace orvane
