// Orvane: the program's start. The help file is found by the help viewer;
// the security master is where --database, ORVANE_DATABASE or the user's data
// folder put it.
#include "masterpath.h"
#include "program.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const orvane::MasterPlace place = orvane::FindMasterPath(
        QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment());
    if (!place.error.isEmpty()) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(place.error));
        return 2;
    }
    orvane::TProgram program(place.path);
    return program.Run();
}
