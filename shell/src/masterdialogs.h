// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <orvane/window/services.h>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The security master's questions as the program asks them: the Save
// Security dialog, a Yes or No box, and the file dialog for CSV files.
namespace orvane {

// The identifier (checked before the dialog closes: a wrong check digit is
// named there), the issuer, a description and notes of a bond saved the
// first time.
class TSaveSecurity : public QDialog {
    Q_OBJECT
public:
    explicit TSaveSecurity(QWidget* parent = nullptr);
    void SetFields(const MasterDialogs::SaveAs& fields);
    MasterDialogs::SaveAs Fields() const;

private:
    void SaveClick();

    QLineEdit *id_, *issuer_, *description_, *notes_;
    QLabel* problem_;
    QPushButton *save_, *cancel_;
};

class TMasterDialogs : public MasterDialogs {
public:
    void Attach(QWidget* mainWindow) { main_ = mainWindow; }
    bool AskSaveAs(SaveAs& fields) override;
    bool Confirm(const QString& text) override;
    QString ChooseCsv(FileUse use, const QString& caption, const QString& suggested) override;

private:
    QWidget* main_ = nullptr;
};

} // namespace orvane
