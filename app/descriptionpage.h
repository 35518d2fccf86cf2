#pragma once

#include "skinfile/skinwriter.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ql {

// The description page: what the skin file's description section holds,
// and the work-folder group.
class DescriptionPage : public QWidget {
    Q_OBJECT
public:
    explicit DescriptionPage(QWidget *parent = nullptr);

    // The seven fields of the skin file's description, and the Preview text
    // a loaded skin keeps without a field.
    SkinDescription description() const;
    void setDescription(const SkinDescription &description);
    void clear();

    QString pictureFolderName() const;
    void setPictureFolderName(const QString &name);
    // Back to the standard work folder's text.
    void resetWorkFolderText();
    // Raises ql::Error naming the first description line the host would
    // read as a new section or as another key, and why.
    void requireDescriptionReadBack() const;

    // The Russian source of the standard work folder's text.
    static const QString StandardWorkDirText;
    // A field as edited() names it, in the language shown now.
    static QString fieldName(const QString &field);

signals:
    void skinInfoRequested();
    void showWorkFolderRequested();
    void resetWorkFolderRequested();
    // The author changed field `field` ("Имя скина", ..., in the program's
    // own words: fieldName() shows it); `which` tells the fields apart. Not
    // sent for text the program sets.
    void edited(const QString &field, int which);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildDescription();
    QWidget *buildTechnical();
    void retranslate();

    QGroupBox *m_fieldsGroup = nullptr;
    QLabel *m_fieldLabels[5] = {};
    QGroupBox *m_folderGroup = nullptr;
    QPushButton *m_skinInfoButton = nullptr;
    QGroupBox *m_descriptionGroup = nullptr;
    QGroupBox *m_technicalGroup = nullptr;
    QGroupBox *m_workGroup = nullptr;
    QLabel *m_workCaption = nullptr;
    QToolButton *m_showWorkFolder = nullptr;
    QToolButton *m_resetWorkFolder = nullptr;
    QToolButton *m_changeWorkFolder = nullptr;
    QLabel *m_workWarning = nullptr;

    QLineEdit *m_nameEdit = nullptr;             // Edit1
    QLineEdit *m_styleEdit = nullptr;            // Edit2
    QLineEdit *m_authorEdit = nullptr;           // Edit3
    QLineEdit *m_contactEdit = nullptr;          // Edit4
    QLineEdit *m_urlEdit = nullptr;              // Edit5
    QLineEdit *m_pictureFolderEdit = nullptr;    // SkinFolderPach
    QPlainTextEdit *m_descriptionEdit = nullptr; // Memo1
    QLineEdit *m_workFolderEdit = nullptr;       // WorkDirEdit
    QString m_keptPreview;
    bool m_setting = false; // the program fills the fields
};

// The sample information window's text: parts joined with LF CR.
QString skinInfoText(const QString &name, const QString &description, const QString &author, const QString &email,
                     const QString &url);

} // namespace ql
