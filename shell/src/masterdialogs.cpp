// SPDX-License-Identifier: GPL-3.0-or-later
#include "masterdialogs.h"

#include <orvane/store/identifier.h>
#include <orvane/window/system_services.h>

#include <QApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

TSaveSecurity::TSaveSecurity(QWidget* parent) : QDialog(parent) {
    setObjectName("SaveSecurity");
    setWindowTitle("Save Security");
    const struct {
        QLineEdit** field;
        const char* name;
        const char* caption;
        const char* accessible;
    } fields[] = {{&id_, "SaveSecurityId", "&Identifier (CUSIP or ISIN):", "Identifier"},
                  {&issuer_, "SaveSecurityIssuer", "I&ssuer:", "Issuer"},
                  {&description_, "SaveSecurityDescription", "&Description:", "Description"},
                  {&notes_, "SaveSecurityNotes", "&Notes:", "Notes"}};
    auto* form = new QFormLayout;
    for (const auto& f : fields) {
        *f.field = new QLineEdit(this);
        (*f.field)->setObjectName(f.name);
        (*f.field)->setAccessibleName(f.accessible);
        (*f.field)->setMinimumWidth(320);
        auto* label = new QLabel(f.caption, this);
        label->setBuddy(*f.field);
        form->addRow(label, *f.field);
    }
    id_->setMaxLength(12);
    problem_ = new QLabel(this);
    problem_->setObjectName("SaveSecurityProblem");
    problem_->setWordWrap(true);
    save_ = new QPushButton("&Save", this);
    save_->setObjectName("SaveSecuritySave");
    save_->setDefault(true);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("SaveSecurityCancel");
    connect(save_, &QPushButton::clicked, this, &TSaveSecurity::SaveClick);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(problem_);
    v->addLayout(buttons);
}

void TSaveSecurity::SetFields(const MasterDialogs::SaveAs& f) {
    id_->setText(f.id);
    issuer_->setText(f.issuer);
    description_->setText(f.description);
    notes_->setText(f.notes);
    problem_->clear();
    id_->setFocus(Qt::OtherFocusReason);
    id_->selectAll();
}

MasterDialogs::SaveAs TSaveSecurity::Fields() const {
    return {id_->text(), issuer_->text(), description_->text(), notes_->text()};
}

// A wrong identifier keeps the dialog open and says why.
void TSaveSecurity::SaveClick() {
    const store::IdentifierCheck check = store::CheckIdentifier(id_->text().toStdString());
    if (!check.ok) {
        problem_->setText(QString::fromStdString(check.message));
        id_->setFocus(Qt::OtherFocusReason);
        id_->selectAll();
        return;
    }
    id_->setText(QString::fromStdString(check.id));
    accept();
}

bool TMasterDialogs::AskSaveAs(SaveAs& fields) {
    TSaveSecurity dialog(main_);
    dialog.SetFields(fields);
    if (RunModal(dialog, main_) != QDialog::Accepted)
        return false;
    fields = dialog.Fields();
    return true;
}

bool TMasterDialogs::Confirm(const QString& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, main_);
    box.setDefaultButton(QMessageBox::No);
    return RunModal(box, main_) == QMessageBox::Yes;
}

QString TMasterDialogs::ChooseCsv(FileUse use, const QString& caption, const QString& suggested) {
    QFileDialog dialog(main_, caption);
    dialog.setNameFilter("CSV files (*.csv)");
    dialog.setDefaultSuffix("csv");
    if (use == FileUse::Export) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.selectFile(suggested);
    if (RunModal(dialog, main_) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace orvane
