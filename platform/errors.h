#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace ql {

// Why a file-system call did not act.
enum class GateError {
    None,
    Refused,      // outside the root, a link or special file on the way, or not the kind asked for
    Exists,       // the new name is taken
    NotFound,     // nothing of that name
    NoSpace,      // the disk or the user's quota is full
    NoPermission, // no right to read or write there
    Io,           // any other failure of the system
};

// Why a name written into the skin file would not read back as spelled.
struct NameFault {
    enum class Kind {
        None,
        EdgeBlank, // a blank at either end, which the readers drop
        NotInAnsi, // a character windows-1251 lacks (written as "?")
        Comma,     // splits the definition line's fields
        Bar,       // starts a fragment's rectangle; no Windows file name has it
    };
    Kind kind = Kind::None;
    QString character; // NotInAnsi: the first character the code page lacks

    explicit operator bool() const { return kind != Kind::None; }
};

// What went wrong, for the layer that shows it to word. The names each code
// carries are listed beside it, in order.
enum class ErrorCode {
    Text,                       // a text shown as it is: the host's own, or one the showing layer worded
    WriteFailed,                // path; cause
    OpenFailed,                 // path; cause (NotFound, Refused: not a regular file, NoPermission, Io)
    PictureUnreadable,          //
    UndoCopyFailed,             // picture; cause
    RedoCopyFailed,             // picture; cause
    BadSkinName,                // name
    BadPictureFolderName,       // name
    BadPreviewName,             // name
    UnsavablePictureFolderName, // name; fault
    NoSaveFolder,               //
    NoSkinName,                 //
    SkinFileNotFound,           // path
    SaveIntoWorkFolder,         // work folder
    SaveFolderNotMade,          // folder
    SaveFolderMissing,          // folder
    SkinFolderNotFolder,        // picture folder
    SkinFileNotFile,            // skin file
    PicturesMissing,            // picture folder, the pictures joined by ", "
    SaveFailed,                 // what failed, target folder; cause
    SaveFailedNotRestored,      // what failed, the old pictures joined by ", ", where they lie; cause
};

// The program's own error: says what happened and the names involved; the
// top-level handler words it for the user. See OsError and ConversionError
// for the two it drops.
class Error : public std::runtime_error {
public:
    // A text shown as it is (ErrorCode::Text).
    explicit Error(const QString &text);
    explicit Error(ErrorCode code, const QStringList &names = {}, GateError cause = GateError::None);
    Error(ErrorCode code, const QStringList &names, const NameFault &fault);

    ErrorCode code() const { return m_code; }
    const QStringList &names() const { return m_names; }
    QString name(int i = 0) const { return m_names.value(i); }
    GateError cause() const { return m_cause; }
    const NameFault &fault() const { return m_fault; }

private:
    ErrorCode m_code;
    QStringList m_names;
    GateError m_cause = GateError::None;
    NameFault m_fault;
};

// An operating-system failure outside the program's own checks. The
// top-level handler drops exactly this kind without a word.
class OsError : public Error {
public:
    using Error::Error;
};

// A failed input/output operation that the user must hear about (for
// instance a folder that cannot be removed).
class IoError : public Error {
public:
    using Error::Error;
};

} // namespace ql
