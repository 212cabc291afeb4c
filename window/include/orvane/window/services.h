#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// What the calculator window needs from outside itself. The program passes the
// real dialogs and the system clock; the tests pass fakes and recorders.
namespace orvane {

// Today's date (a four-digit year).
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
};

// The two modal message boxes.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Caption "Warning", exclamation icon, one OK button.
    virtual void Warning(const QString& text) = 0;
    // No icon, one OK button, the program's file name as caption. `text` is the
    // stored message, in which "&&" stands for one displayed "&".
    virtual void Plain(const QString& text) = 0;
};

// The program's dialogs, which live in the shell above the window.
class ShellDialogs {
public:
    virtual ~ShellDialogs() = default;
    virtual void ShowSplash() = 0; // modal; returns when the user continues
    virtual void ShowAbout() = 0;  // modal
    virtual void ShowHelp() = 0;   // non-modal; the program does not wait
    // The date picker, opened on `date`: 1 and the picked date for OK, 2 otherwise.
    virtual int PickDate(QDate& date) = 0;
};

// What the user keeps between runs: choices in the standard per-user
// settings, and files of the user's own in the configuration folder.
class UserConfig {
public:
    virtual ~UserConfig() = default;
    // The stored text of `key`; empty when nothing was ever stored.
    virtual QString Value(const QString& key) const = 0;
    virtual void SetValue(const QString& key, const QString& value) = 0;
    // Where the file `name` of the configuration folder is (or would be).
    virtual QString FilePath(const QString& name) const = 0;
    enum class FileState { Missing, Unreadable, Read };
    // The file's bytes into `bytes` when it is there and can be read.
    virtual FileState ReadFile(const QString& name, QByteArray& bytes) const = 0;
};

// The questions of the security master: the Save Security dialog, a Yes or
// No before a saved bond is replaced, and the CSV file to import or export.
class MasterDialogs {
public:
    virtual ~MasterDialogs() = default;
    struct SaveAs {
        QString id, issuer, description, notes;
    };
    // Opens filled with `fields`; true and the fields as the user left them
    // for Save, false for Cancel.
    virtual bool AskSaveAs(SaveAs& fields) = 0;
    // True for Yes.
    virtual bool Confirm(const QString& text) = 0;
    enum class FileUse { Import, Export };
    // The file chosen, `suggested` to start with; empty when cancelled.
    virtual QString ChooseCsv(FileUse use, const QString& caption, const QString& suggested) = 0;
};

} // namespace orvane
