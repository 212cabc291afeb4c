// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis_save.h"

#include "orvane/window/export.h"
#include "orvane/window/orvwin.h"

#include <QDir>

namespace orvane {

namespace {

void CouldNotSave(TOrvMain& main, const QString& what, const QString& path, const QString& error) {
    main.Boxes().Warning(what + " could not be saved to " + QDir::toNativeSeparators(path) + ": " +
                         error + ".");
}

} // namespace

void SaveAnalysisPdf(const QWidget& analysis, TOrvMain& main) {
    const QString path =
        main.Dialogs().ChooseFile(ShellDialogs::FileUse::Save, "Save the Analysis as PDF",
                                  "analysis.pdf", "PDF files (*.pdf)");
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteAnalysisPdf(ReportOf(analysis), path, error))
        CouldNotSave(main, "The analysis", path, error);
}

void SaveCashFlowsCsv(const FlowsPicture& flows, TOrvMain& main) {
    const QString path = main.Dialogs().ChooseFile(
        ShellDialogs::FileUse::Save, "Save the Cash Flows as CSV", "cashflows.csv", CsvFiles);
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteCashFlowsCsv(flows, path, error))
        CouldNotSave(main, "The cash flows", path, error);
}

} // namespace orvane
